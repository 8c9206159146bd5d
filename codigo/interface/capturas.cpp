/*
 * Plays a scripted game with no user and saves a picture of each screen it reaches as a PNG in the
 * destination folder. capturatelas walks through the start screen, championship and club choice,
 * the club screen and its small windows, the line-up, a round with its penalty and tactics
 * screens, the post-round report, the competition and career screens and the rest of the season,
 * then the season end, market and history. TelasCaptura stands in for the game's dialogs so
 * nothing waits for input, and holds one-shot hooks for screens raised inside the game's own
 * calls. Every helper takes the same salva callback, which counts failed saves.
 */
#include "interface/capturas.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <algorithm>
#include <cstdio>
#include <functional>

#include "competicoes/selecoes.h"
#include "dados/telas.h"
#include "gestao/carreira.h"
#include "gestao/ciclo.h"
#include "gestao/condicao.h"
#include "gestao/convites.h"
#include "interface/fluxonovojogo.h"
#include "interface/sessao.h"
#include "interface/telacampeonato.h"
#include "interface/telaamistoso.h"
#include "interface/telaarbitro.h"
#include "interface/telacaixapostal.h"
#include "interface/telacarreira.h"
#include "interface/telaclube.h"
#include "interface/rotulohtml.h"
#include "interface/telacorestime.h"
#include "interface/telaopcoes.h"
#include "interface/telaselenco.h"
#include "interface/telacontrato.h"
#include "interface/telafalecimento.h"
#include "interface/telafinancas.h"
#include "interface/telaescalacao.h"
#include "interface/teladisputa.h"
#include "interface/telaescolhatime.h"
#include "interface/telacampeoesestaduais.h"
#include "interface/telachave.h"
#include "interface/telaclassificacao.h"
#include "interface/telafimtemporada.h"
#include "interface/telagraficos.h"
#include "interface/telahistorico.h"
#include "competicoes/series.h"
#include "interface/telainicio.h"
#include "interface/telaposrodada.h"
#include "interface/telapenalti.h"
#include "interface/telarelatorio.h"
#include "interface/telarodada.h"
#include "partida/penaltis.h"
#include "interface/telarodadas.h"
#include "interface/telaselecoes.h"
#include "interface/telasmercado.h"
#include "interface/telasubstituto.h"
#include "interface/telaconviteselecao.h"
#include "interface/telaconvocacao.h"
#include "interface/telatorneio.h"
#include "interface/telatatica.h"
#include "interface/textoqt.h"
#include "partida/arbitros.h"
#include "partida/motor.h"
#include "partida/registros.h"
#include "utils/traducao.h"

namespace quintaro {

namespace {
// Messages are printed, questions get the computer's answer: nothing may block.
struct TelasCaptura : Telas {
    // Prints the text and keeps it in ultima, so capturatelas can show in a message box a refusal
    // that no real box displayed.
    void mensagem(const std::string& t) override {
        std::fprintf(stderr, "mensagem: %s\n", t.c_str());
        ultima = t;
    }
    // Cleared before a click, so any text found afterwards came from that click.
    std::string ultima;
    // Errors are only printed, not kept.
    void erro(const std::string& t) override { std::fprintf(stderr, "erro: %s\n", t.c_str()); }
    // The state champions screen, the first time the season crowns them.
    void campeoesestaduais(Jogo& jogo) override {
        // The hook runs once and is cleared, so later seasons' state champions make no new
        // picture.
        if (estaduais) estaduais(jogo);
        estaduais = nullptr;
    }
    std::function<void(Jogo&)> estaduais;
    // The invitation to lead a national team and its call-up, the first time they come.
    int conviteselecao(Jogo& jogo, int tecnico, int codigo, const std::vector<int>& selecoes) override {
        // The hook only takes the picture; the answer is whatever the base Telas gives.
        if (convite) convite(jogo, tecnico, codigo, selecoes);
        convite = nullptr;
        return Telas::conviteselecao(jogo, tecnico, codigo, selecoes);
    }
    std::function<void(Jogo&, int, int, const std::vector<int>&)> convite;
    bool convocacao(Jogo& jogo, int selecao) override {
        // The squad is chosen automatically before the hook, so the call-up picture shows a filled
        // list; the answer is always true.
        convocacaoautomatica(jogo, selecao);
        if (convoca) convoca(jogo, selecao);
        convoca = nullptr;
        return true;
    }
    std::function<void(Jogo&, int)> convoca;
};

// Keeps the event loop running for ms milliseconds (50 by default) so queued paints and layouts
// finish before a grab; it does not sleep.
void espera(int ms = 50) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Processes events until cond holds, returning false once ms milliseconds pass first. cond is
// checked before the clock, so one already true returns at once; most callers ignore the result
// and carry on after the timeout.
template <class F>
bool esperaate(F cond, int ms) {
    QElapsedTimer t;
    t.start();
    while (!cond()) {
        if (t.elapsed() > ms) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// The club screen's own small screens and the options, none of them changing the game.
template <class S>
void capturaopcoes(Jogo& jogo, TelaClube* clube, S salva) {
    // The first listed player, or -1 on an empty list; player 0 is skipped, as the player loops in
    // this file start at 1.
    const int jogador = clube->lista()->rowCount() > 0 ? clube->jogadordalinha(0) : -1;
    if (jogador > 0) {
        // The squad menu open over the club screen, drawn into one picture.
        clube->selecionajogador(jogador);
        // A popup menu is its own top-level window, so the club's grab leaves it out: the menu is
        // grabbed separately and painted over the club picture at its position mapped into club
        // coordinates.
        QMenu menu(clube);
        clube->montamenuelenco(&menu, jogador);
        const QRect linha = clube->lista()->visualItemRect(clube->lista()->item(0, TelaClube::NOME));
        menu.popup(clube->lista()->viewport()->mapToGlobal(linha.center()));
        espera();
        QPixmap tudo = clube->grab();
        {
            QPainter p(&tudo);
            p.drawPixmap(clube->mapFromGlobal(menu.pos()), menu.grab());
        }
        // Hidden before the next windows open so it covers none of them.
        menu.hide();
        QLabel quadro;
        quadro.setPixmap(tudo);
        quadro.resize(tudo.size());
        salva(&quadro, "04g-clube-menu-elenco");
        TelaNumero numero(jogo, jogador, clube);
        numero.show();
        salva(&numero, "04l-numero");
        numero.fechar();
        TelaAposentar aposentar(jogo, jogador, clube);
        aposentar.show();
        salva(&aposentar, "04o-aposentar");
        aposentar.fechar();
        TelaFalecimento falecimento(jogo, jogador, traduz(TEXTO_FALECIMENTO), traduz(TEXTO_FALECIMENTO_PONTOS), clube);
        falecimento.show();
        salva(&falecimento, "04p-falecimento");
        falecimento.fechar();
    }
    TelaOpcoes opcoes(jogo, clube);
    opcoes.show();
    // One picture per tab of the options screen, switched through secoes.
    const char* abas[3] = {"04h-opcoes-gerais", "04i-opcoes-cores-sons", "04j-opcoes-ligas"};
    for (int k = 0; k < 3; ++k) {
        opcoes.secoes()->setCurrentIndex(k);
        salva(&opcoes, abas[k]);
    }
    opcoes.fechar();
    TelaCores cores(jogo, clube);
    cores.show();
    salva(&cores, "04k-cores-lista");
    cores.fechar();
    const time_& t = jogo.times.at(static_cast<size_t>(clube->clube()));
    TelaCoresTime corestime(corbgr(t.cor), corbgr(t.cortexto), clube);
    corestime.show();
    salva(&corestime, "04m-cores-time");
    corestime.fechar();
    TelaJogosTime jogos(jogo, clube->clube(), clube);
    jogos.show();
    salva(&jogos, "04n-jogos-do-time");
    jogos.fechar();
}

// The market's screens after a season of trading, over no other screen.
template <class S>
void capturamercado(Jogo& jogo, S salva) {
    const int humano = jogo.estado.timeshumanos[0];
    if (!jogo.clubereal(humano)) return;
    // The human club becomes the current one before the market screens are built.
    jogo.estado.timeatual = humano;
    int outro = -1, meu = -1;
    // The first other first-division club of the human club's country, searched only below
    // inicioselecoes; with none, or no player at the human club, the market is skipped.
    for (int c = 0; c < jogo.inicioselecoes() && outro < 0; ++c)
        if (c != humano && jogo.times[static_cast<size_t>(c)].pais == jogo.times[static_cast<size_t>(humano)].pais &&
            jogo.times[static_cast<size_t>(c)].divisao == 1)
            outro = c;
    for (size_t i = 1; i < jogo.jogadores.size() && meu < 0; ++i)
        if (jogo.jogadores[i].time == humano) meu = static_cast<int>(i);
    if (outro < 0 || meu < 0) return;
    {
        TelaElencoClube elenco(jogo, outro);
        elenco.show();
        // The fourth row is picked so that, when it yields a player, the offer screen opens for
        // him with 1500 typed in.
        elenco.lista()->selectRow(3);
        salva(&elenco, "18-elenco-outro-clube");
        const int j = elenco.jogadorselecionado();
        elenco.fechar();
        if (j > 0) {
            TelaOferta oferta(jogo, j, humano);
            oferta.show();
            oferta.campo()->setText("1500");
            salva(&oferta, "19-oferta");
            oferta.fechar();
        }
    }
    {
        TelaVenda venda(jogo, meu);
        venda.show();
        salva(&venda, "20-venda");
        venda.fechar();
        // The auction screen for the human club's first player, opened with 500000.
        TelaLeilao leilao(jogo, meu, 500000);
        leilao.show();
        salva(&leilao, "21-leilao");
        leilao.fechar();
    }
    {
        TelaTransferencias t(jogo);
        t.show();
        salva(&t, "22-ultimas-transferencias");
        t.fechar();
        TelaProcurar p(jogo);
        p.show();
        // The search runs with the position box at its sixth entry and option 2 ticked, before the
        // picture, so results are listed.
        p.combo(TelaProcurar::POSICAO)->setCurrentIndex(5);
        p.opcao(2)->setChecked(true);
        p.procura();
        salva(&p, "23-procurar");
        p.fechar();
    }
}

// The penalty, takers and shoot-out screens over the clubs of the round's first
// match, while their line-ups are on the pitch; their pauses run at a tenth.
// The money screens of the human club and the contract screen of its first player.
template <class S>
void capturafinancas(Jogo& jogo, int clube, int jogador, S salva) {
    TelaBalanco balanco(jogo, clube);
    balanco.show();
    salva(&balanco, "04c-balanco");
    balanco.fechar();
    TelaEmprestimo emprestimo(jogo, clube);
    emprestimo.show();
    salva(&emprestimo, "04d-emprestimo");
    emprestimo.fechar();
    TelaEstadio estadio(jogo, clube);
    estadio.show();
    // 5000 typed in the seat field with index 1 and the budget button pressed, so the picture
    // shows a computed budget.
    estadio.campolugares(1)->setText("5000");
    estadio.botaoorcamento()->click();
    salva(&estadio, "04e-estadio");
    estadio.fechar();
    // With no player, only the money screens are taken.
    if (jogador <= 0) return;
    TelaContrato contrato(jogo, jogador);
    contrato.show();
    contrato.camposalario()->setText("500");
    contrato.botaooferecer()->click();
    salva(&contrato, "04f-contrato");
    contrato.fechar();
}

template <class S>
void capturapenaltis(Jogo& jogo, S salva) {
    // No match in the round, no penalty pictures; this returns before the pace is changed, so
    // nothing needs restoring.
    if (jogo.rodada.jogosdarodada.empty()) return;
    // The clubs in time[1] and time[2] of the round's first match.
    const int a = jogo.rodada.jogosdarodada[0].time[1], b = jogo.rodada.jogosdarodada[0].time[2];
    // Set to 10 for these screens and back to 100 at the end.
    defineritmopenaltis(10);
    {
        TelaPenalti t(jogo, 0, a, b, true);
        t.show();
        salva(&t, "06a-penalti");
        // The last listed taker is picked and sent to shoot; the picture waits up to five seconds
        // for three lines of text.
        if (t.lista()->rowCount() > 0) {
            t.lista()->selectRow(t.lista()->rowCount() - 1);
            t.botaobater()->click();
            esperaate([&] { return t.textos().size() >= 3; }, 5000);
            salva(&t, "06b-penalti-cobranca");
        }
        // The screen closes itself after the kick; waiting lets it finish before it goes out of
        // scope.
        esperaate([&] { return !t.isVisible(); }, 5000);
    }
    {
        // The same screen with the sides swapped and false as the last argument, captured once
        // three lines have come without any click.
        TelaPenalti t(jogo, 0, b, a, false);
        t.show();
        esperaate([&] { return t.textos().size() >= 3; }, 5000);
        salva(&t, "06c-penalti-contra");
        esperaate([&] { return !t.isVisible(); }, 5000);
    }
    {
        TelaBatedores t(jogo);
        // Connected before escolhe, since the two pictures, the two moves and the clicks on
        // automatic and next are made from this handler while escolhe runs.
        QObject::connect(&t, &TelaBatedores::escolhendo, &t, [&] {
            salva(&t, "06d-batedores");
            if (t.disponiveis()->rowCount() > 0) {
                t.disponiveis()->selectRow(0);
                t.botaomover()->click();
                t.disponiveis()->selectRow(t.disponiveis()->rowCount() - 1);
                t.botaomover()->click();
            }
            salva(&t, "06e-batedores-ordem");
            t.botaoautomatico()->click();
            t.botaoproximo()->click();
        });
        t.escolhe(a, 1);
        t.fechar();
    }
    {
        // The shoot-out is settled by batepenaltis with both clubs' computer orders before the
        // screen shows it; the waits let five kicks appear, then the end, then the screen close,
        // each with its own limit.
        Disputa d;
        d.primeiro = a;
        d.segundo = b;
        d.codigo = 2;
        d.ordem[0] = ordemcomputador(jogo, a);
        d.ordem[1] = ordemcomputador(jogo, b);
        batepenaltis(jogo, d);
        TelaDisputa t(jogo, d);
        t.show();
        esperaate([&] { return t.mostradas() >= 5; }, 10000);
        salva(&t, "06f-disputa");
        esperaate([&] { return t.terminou(); }, 10000);
        salva(&t, "06g-disputa-fim");
        esperaate([&] { return !t.isVisible(); }, 5000);
    }
    defineritmopenaltis(100);
}
// The post-round screen at its fullest: the selected match's home side made five changes,
// had a player sent off and both sides were booked often, so the longest player list, a
// red card and full card lists are on show. The archive is put back as it was afterwards.
template <class S>
void capturalistalonga(Jogo& jogo, TelaPosRodada* pos, S salva) {
    // Nothing when no report is selected.
    const int s = pos->sumulaselecionada();
    if (s < 0) return;
    // Sizes of the two appended lists and a full copy of notasjogo, whose entries are edited in
    // place, so everything can be put back after the picture.
    const size_t trocas = jogo.notassubst.size(), eventos = jogo.historicoeventos.size();
    const std::vector<notajogo_> notas = jogo.notasjogo;
    const int casa = jogo.sumulas[static_cast<size_t>(s)].v[sumula::MANDANTE];
    const int fora = jogo.sumulas[static_cast<size_t>(s)].v[sumula::VISITANTE];
    std::vector<int> emcampo, banco;
    // Home players in this match other than those at posicao 1.
    for (const notajogo_& n : jogo.notasjogo)
        if (n.sumula == s && n.time == casa && n.posicao != 1) emcampo.push_back(n.jogador);
    // Up to five home-club players outside that list with a posicao other than 0.
    for (size_t j = 1; j < jogo.jogadores.size() && banco.size() < 5; ++j)
        if (jogo.jogadores[j].time == casa && std::find(emcampo.begin(), emcampo.end(), static_cast<int>(j)) == emcampo.end() &&
            jogo.jogadores[j].posicao != 0)
            banco.push_back(static_cast<int>(j));
    // k + 1 < emcampo.size() keeps the last home player out of the changes, as he is the one sent
    // off below. With 10 in emcampo and 5 on the bench, emcampo[0] to [4] are replaced at steps
    // 100, 112, 124, 136 and 148, each rated 5.5.
    for (size_t k = 0; k < banco.size() && k + 1 < emcampo.size(); ++k) {
        notasubst_ t{};
        t.jogador = banco[k];
        t.substituto = emcampo[k];
        t.passo = 100 + 12 * static_cast<int>(k);
        t.nota = 5.5f;
        t.sumula = s;
        t.time = casa;
        jogo.notassubst.push_back(t);
    }
    if (!emcampo.empty()) {
        for (notajogo_& n : jogo.notasjogo)
            if (n.sumula == s && n.jogador == emcampo.back()) n.escalado = 0;
        jogo.historicoeventos.push_back({EV_CARTAO, casa, emcampo.back(), 2, 150, s});
    }
    // Four rounds of card events with 1: home player k at step 20 + 30k and the away player at
    // posicao 2 + 5k at 40 + 30k; for k = 3 that is step 110, and posicao 17 at step 130.
    for (int k = 0; k < 4; ++k) {
        if (static_cast<size_t>(k) < emcampo.size()) jogo.historicoeventos.push_back({EV_CARTAO, casa, emcampo[static_cast<size_t>(k)], 1, 20 + 30 * k, s});
        for (const notajogo_& n : jogo.notasjogo)
            if (n.sumula == s && n.time == fora && n.posicao == 2 + k * 5) jogo.historicoeventos.push_back({EV_CARTAO, fora, n.jogador, 1, 40 + 30 * k, s});
    }
    // A fresh screen with the same caption reads the changed records; the open one is left as it
    // was.
    TelaPosRodada longa(jogo, pos->legenda());
    longa.show();
    salva(&longa, "07b-posrodada-lista-longa-expulsao");
    longa.hide();
    // Truncating restores the lists because the additions were only appended.
    jogo.notassubst.resize(trocas);
    jogo.historicoeventos.resize(eventos);
    jogo.notasjogo = notas;
}

// The coach's career screens and the inbox of the first human club.
template <class S>
void capturacarreira(Jogo& jogo, S salva) {
    const int clube = jogo.estado.timeshumanos[0];
    // With no human club, none of these screens.
    if (clube < 0) return;
    {
        TelaCaixaPostal t(jogo, clube);
        t.show();
        // The first mail is selected so its text shows.
        if (t.grade()->rowCount() > 0) t.grade()->selectRow(0);
        salva(&t, "18-caixa-de-emails");
        t.fechar();
    }
    const time_& c = jogo.times[static_cast<size_t>(clube)];
    const int tecnico = c.tecnico;
    // Empty when the club has no coach.
    const std::string nome = tecnico >= 0 ? jogo.tecnicos[static_cast<size_t>(tecnico)].nome.utf8() : std::string();
    {
        // The dismissal screen, filled with the coach, the club, the reason motivodemissaohumano
        // gives and a fixed successor name.
        TelaDemitido t(tq("Demitido!"),
                       q(preenche(traduz("%1, %2 resolveu lhe demitir,%3."), {nome, c.nome.utf8(), motivodemissaohumano(c)})),
                       q(preenche(traduz("Para seu lugar foi contratado %1"), {"João Silva"})),
                       tq("Espere agora que outro time resolva contrata-lo."));
        t.show();
        salva(&t, "19-demitido");
        t.fechar();
    }
    {
        // The offers for the coach as if unemployed, with false as the last argument.
        std::vector<int> convites = ofertasdesempregado(jogo, tecnico, false);
        TelaConvite t(jogo, tecnico, convites);
        t.show();
        salva(&t, "20-convite");
        t.fechar();
    }
    {
        TelaTecnicosHumanos t(jogo);
        t.show();
        salva(&t, "21-tecnicos-humanos");
        t.fechar();
    }
    {
        TelaContratacoesTecnicos t(jogo);
        t.show();
        salva(&t, "22-contratacoes-tecnicos");
        t.fechar();
    }
}
// The history screens and charts, two more seasons on (three in all) and a few match days
// into the next, so that every table and chart has something to show.
template <class S>
void capturahistorico(Jogo& jogo, S salva) {
    int temporadas = 0, dias = 0;
    // Into the next season until its league has played a few rounds.
    auto jogando = [&] { return jogo.estado.turnoliga == 1 && jogo.estado.rodadaliga < 7; };
    // Counts steps that land on the season end and, after two of them, post-round days; it stops
    // once two seasons, twelve days and round 7 or the second turn are reached, or after 400000
    // steps.
    for (int passos = 0; passos < 400000 && (temporadas < 2 || dias < 12 || jogando()); ++passos) {
        avancasemtela(jogo);
        if (jogo.ciclo.etapa == Etapa::fimtemporada) ++temporadas;
        else if (jogo.ciclo.etapa == Etapa::posrodada && temporadas == 2) ++dias;
    }
    const int clube = jogo.estado.timeshumanos[0];
    if (!jogo.clubereal(clube)) return;
    jogo.estado.timeatual = clube;
    // Shows, saves and closes one screen.
    auto mostra = [&](TelaBase* t, const char* nome) {
        t->show();
        salva(t, nome);
        t->fechar();
    };
    {
        TelaRetrospecto t(jogo, clube);
        mostra(&t, "40-retrospecto");
    }
    {
        TelaJogosTime t(jogo, clube);
        mostra(&t, "41-jogos-do-time");
    }
    {
        int rival = -1;
        // The first other club with more than three past meetings; with none, the screen compares
        // the club with itself.
        for (size_t c = 0; c < jogo.times.size() && rival < 0; ++c)
            if (static_cast<int>(c) != clube && historicoconfrontos(jogo, clube, static_cast<int>(c)).jogos.size() > 3) rival = static_cast<int>(c);
        TelaConfrontos t(jogo, clube, rival >= 0 ? rival : clube);
        mostra(&t, "42-confrontos");
    }
    {
        // The club screen's head-to-head view with the next opponent, seasons behind them.
        TelaClube t(jogo, clube);
        // Switched on and captured only when its button is enabled.
        if (t.botaoconfrontos()->isEnabled()) {
            t.botaoconfrontos()->setChecked(true);
            mostra(&t, "42b-clube-confrontos");
        }
    }
    int jogador = -1;
    // A player with several seasons kept and this season's ratings.
    for (size_t j = 1; j < jogo.jogadores.size() && jogador < 0; ++j)
        if (jogo.jogadores[j].time == clube && jogo.jogadores[j].gols > 1 &&
            notasdojogador(jogo, static_cast<int>(j)).size() >= 4 && temporadasdojogador(jogo, static_cast<int>(j)).size() >= 3)
            jogador = static_cast<int>(j);
    if (jogador > 0) {
        TelaHistoricoJogador t(jogo, jogador);
        mostra(&t, "43-historico-jogador");
    }
    {
        TelaCampeoes t(jogo);
        mostra(&t, "44-galeria-de-trofeus");
    }
    {
        TelaArtilheiros t(jogo);
        mostra(&t, "45-artilheiros");
    }
    {
        TelaRankingClubes t(jogo);
        t.show();
        salva(&t, "46-ranking-colocacao");
        // The second tab gives a second picture.
        t.abas()->setCurrentIndex(1);
        salva(&t, "47-ranking-pontos-corridos");
        t.fechar();
    }
    {
        TelaRankingTecnicos t(jogo);
        mostra(&t, "48-ranking-tecnicos");
    }
    {
        TelaGrafico t(jogo, TelaGrafico::Tipo::rodadas, clube);
        mostra(&t, "49-grafico-posicao-por-rodada");
    }
    {
        TelaGrafico t(jogo, TelaGrafico::Tipo::temporadas, clube);
        mostra(&t, "50-grafico-temporadas");
    }
    if (jogador > 0) {
        TelaGrafico t(jogo, TelaGrafico::Tipo::jogador, jogador);
        mostra(&t, "51-grafico-jogador");
    }
}

} // namespace

int capturatelas(const QString& pastajogo, const QString& destino) {
    QDir().mkpath(destino);
    int falhas = 0;
    // Missing widgets and failed saves both count as failures; each save first runs 50 ms of
    // events, and prints the file path on success.
    auto salva = [&](QWidget* w, const char* nome) {
        if (!w) {
            std::fprintf(stderr, "tela ausente: %s\n", nome);
            ++falhas;
            return;
        }
        espera();
        const QString arq = QDir(destino).filePath(QString(nome) + ".png");
        if (!w->grab().save(arq)) ++falhas;
        else std::printf("%s\n", qPrintable(arq));
    };

    TelasCaptura telas;
    // One-shot hooks called from inside the game's own turns; they hide their screen rather than
    // close it.
    telas.estaduais = [&](Jogo& jogo) {
        TelaCampeoesEstaduais t(jogo);
        t.show();
        salva(&t, "15-campeoes-estaduais");
        t.hide();
    };
    telas.convite = [&](Jogo& jogo, int tecnico, int codigo, const std::vector<int>& selecoes) {
        TelaConviteSelecao t(jogo, tecnico, codigo, selecoes);
        t.show();
        salva(&t, "35-convite-selecao");
        t.hide();
    };
    telas.convoca = [&](Jogo& jogo, int selecao) {
        TelaConvocacao t(jogo, selecao);
        t.show();
        salva(&t, "36-convocacao");
        t.hide();
    };
    TelaInicio inicio;
    // The start screen at a fixed 1024 by 768.
    inicio.resize(1024, 768);
    inicio.show();
    salva(&inicio, "01-inicio");
    inicio.hide();

    FluxoNovoJogo fluxo(pastajogo, telas);
    fluxo.definesemente(2010);
    SessaoJogo sessao(telas);
    // The round advances only through the explicit tique calls below.
    sessao.defineclockautomatico(false);
    fluxo.defineentrega([&](std::unique_ptr<Jogo> j) { sessao.entra(std::move(j)); });
    fluxo.comeca();
    TelaCampeonato* camp = fluxo.campeonato();
    if (!camp) return 1;
    // Marks every league row whose third column reads Brasil, then turns on the cup and the state
    // championships.
    for (int i = 0; i < camp->gridligas()->rowCount(); ++i)
        if (camp->gridligas()->item(i, 2) && camp->gridligas()->item(i, 2)->text() == "Brasil") camp->alternamarca(i);
    camp->copa()->setChecked(true);
    camp->estaduais()->setChecked(true);
    salva(camp, "02-campeonato");
    camp->botaoiniciar()->click();

    TelaEscolhaTime* esc = fluxo.escolha();
    if (!esc) return 1;
    esc->nome()->setText("Treinador");
    int clube = -1;
    // The second entry of the first list when choosing by lists, else the first club of the first
    // division of the first league; failing either, the run ends with 1.
    if (esc->porlistas()) {
        if (esc->lista(0)->count() > 1) clube = esc->lista(0)->itemData(1).toInt();
    } else if (fluxo.jogo() && !fluxo.jogo()->ligas.empty()) {
        clube = fluxo.jogo()->ligas[0].divisoes[0][0];
    }
    if (clube < 0 || !esc->seleciona(clube)) return 1;
    salva(esc, "03-escolha");
    esc->botaoescolher()->click();

    // Up to three minutes for the built game to reach the session; past that the run ends with 1.
    if (!esperaate([&] { return sessao.jogo() != nullptr; }, 180000)) return 1;
    // A first day without a human match goes straight to the round.
    if (sessao.clube()) {
        salva(sessao.clube(), "04-clube");
        // The same screen with a player picked: his card fills the right panel.
        if (QTableWidget* l = sessao.clube()->lista()) {
            l->selectRow(0);
            salva(sessao.clube(), "04b-clube-jogador");
            l->clearSelection();
        }
        // The referee window of the next match.
        TelaArbitro arb(std::max(0, arbitrodavez(*sessao.jogo(), sessao.jogo()->ciclo.vezatual, sessao.clube()->clube())));
        arb.show();
        salva(&arb, "04a-arbitro");
        arb.fechar();
        capturaopcoes(*sessao.jogo(), sessao.clube(), salva);
        capturafinancas(*sessao.jogo(), sessao.clube()->clube(),
                        sessao.clube()->lista()->rowCount() > 0 ? sessao.clube()->jogadordalinha(0) : -1, salva);
        // Emitted directly, as the club screen's own button would, so the session opens the
        // line-up screen; a null screen is logged as a failure by salva.
        emit sessao.clube()->escalarTime();
        TelaEscalar* esc2 = sessao.escalacao();
        salva(esc2, "05-escalacao");
        if (esc2) {
            // "Jogar >>" with an injured player on the bench: refused, the game says why.
            jogador_& j = sessao.jogo()->jogadores[static_cast<size_t>(std::max(0, esc2->camisas().jogadores[NUM_TITULARES + 1]))];
            const data lesao = j.lesaoate;
            // Injured for nine more days only for this click, then the old date is put back.
            j.lesaoate = sessao.jogo()->dataatual + 9;
            telas.ultima.clear();
            esc2->botaojogar()->click();
            j.lesaoate = lesao;
            // The refusal is pictured only if the screen stayed and a message came; otherwise it
            // counts as a failure. The second click, with the injury undone, starts the match.
            if (sessao.escalacao() == esc2 && !telas.ultima.empty()) {
                QMessageBox caixa(QMessageBox::Information, "Quintaro 2010", QString::fromStdString(telas.ultima), QMessageBox::Ok, esc2);
                caixa.show();
                salva(&caixa, "05a-escalacao-recusada");
                caixa.hide();
            } else {
                salva(nullptr, "05a-escalacao-recusada");
            }
            if (sessao.escalacao() == esc2) esc2->botaojogar()->click();
        }
        espera();
    }
    TelaRodada* r = sessao.rodada();
    if (r) {
        while (sessao.rodada() == r && sessao.jogo()->rodada.contador < 130) r->tique();
        salva(r, "06-rodada");
        capturapenaltis(*sessao.jogo(), salva);
        // The in-match screens of the first human match: tactics and the injury substitution picker.
        Jogo& jogo = *sessao.jogo();
        if (!jogo.rodada.humanas.empty()) {
            const int m = jogo.rodada.humanas.front();
            const jogo_& p = jogo.rodada.jogosdarodada[static_cast<size_t>(m)];
            // Side 1 when the home club is human, else 2.
            const int lado = jogo.times[static_cast<size_t>(p.time[1])].humano ? 1 : 2;
            TelaTatica tat(jogo, m, lado);
            tat.show();
            salva(&tat, "06h-tatica");
            tat.botaoestatisticas()->click();
            salva(&tat, "06i-tatica-estatisticas");
            tat.fechar();
            const escalacao_& e = jogo.rodada.escalacoes[static_cast<size_t>(p.escalacao[lado])];
            // The substitute picker for the place of the sixth starter.
            TelaSubstituto sub(jogo, e.titulares[5], p.time[lado]);
            sub.show();
            salva(&sub, "06j-substituto");
            sub.fechar();
        } else {
            std::fprintf(stderr, "sem partida humana: telas de tática ausentes\n");
        }
        while (sessao.rodada() == r) r->tique();
    } else {
        // No round screen counts as one failure.
        ++falhas;
    }
    espera();
    salva(sessao.posrodada(), "07-posrodada");
    // The long list is taken before the report; it restores the data, so the later pictures are
    // unaffected.
    if (TelaPosRodada* p = sessao.posrodada()) capturalistalonga(*sessao.jogo(), p, salva);
    if (TelaPosRodada* p = sessao.posrodada()) {
        // The report of the human club's match (the first one selected).
        p->botaorelatorio()->click();
        TelaRelatorio* rel = p->relatorioaberto();
        salva(rel, "08-relatorio");
        if (rel) {
            // The report again, for side 2.
            rel->mostralado(2);
            salva(rel, "08-relatorio-visitante");
            rel->botaofechar()->click();
        }
        // Continuing leads to the next day's screen.
        p->botaocontinuar()->click();
        espera();
        salva(sessao.telaatual(), "09-proximo-dia");
    }
    if (Jogo* jogo = sessao.jogo()) {
        QWidget* pai = sessao.telaatual();
        // The competition screens over the day's screen.
        TelaClassificacao* classificacao = abreclassificacao(*jogo, 1, pai);
        salva(classificacao, "10-classificacao");
        classificacao->mostra(TelaClassificacao::LIBERTADORES);
        salva(classificacao, "11-classificacao-libertadores");
        classificacao->fechar();
        TelaRodadas* rodadas = abrerodadas(*jogo, pai);
        salva(rodadas, "12-tabela-de-jogos");
        rodadas->fechar();
        TelaChave* chave = abrechave(*jogo, 2, 0, pai);
        salva(chave, "13-tabela-copa");
        chave->fechar();
        chave = abrechave(*jogo, 4, 1, pai);
        salva(chave, "14-libertadores-2a-fase");
        chave->fechar();
        capturacarreira(*jogo, salva);
        {
            // The friendly screen of the first human club, with a date and an opponent chosen.
            TelaAmistoso amistoso(*jogo, jogo->estado.timeshumanos[0], false, pai);
            amistoso.show();
            amistoso.datas()->setCurrentIndex(0);
            amistoso.adversarios()->setEnabled(true);
            amistoso.adversarios()->setCurrentIndex(0);
            salva(&amistoso, "23-amistoso");
            amistoso.fechar();
        }
        // The rest of the season with no screen, then its end.
        if (QWidget* w = sessao.telaatual()) w->hide();
        // The turn of the national team the coach leads, the first time it comes.
        bool selecaovista = false;
        // One step, then, the first time the current team is at or past inicioselecoes during a
        // club stage, a picture of its tournament screen.
        auto avanca = [&] {
            avancasemtela(*jogo);
            if (selecaovista || jogo->ciclo.etapa != Etapa::clube || jogo->estado.timeatual < jogo->inicioselecoes()) return;
            TelaTorneio t(*jogo, jogo->estado.timeatual);
            t.show();
            salva(&t, "37-selecao-humana");
            t.hide();
            selecaovista = true;
        };
        // The cup's bracket once its final is played (the season end redraws it).
        for (int passos = 0; passos < 20000 && jogo->estado.fasecopa <= 5 && jogo->ciclo.etapa != Etapa::fimtemporada; ++passos)
            avanca();
        chave = abrechave(*jogo, 2, 0, nullptr);
        salva(chave, "16-tabela-copa-final");
        chave->fechar();
        // The year's national-team tournament, played by then: its groups and its bracket.
        if (const int torneio = torneiodoano(*jogo)) {
            TelaSelecoes selecoes(*jogo, torneio);
            selecoes.show();
            salva(&selecoes, "19-selecoes-grupos");
            selecoes.abas()->setCurrentIndex(1);
            salva(&selecoes, "20-selecoes-chave");
            selecoes.fechar();
        }
        // The rest of the season, same limit.
        for (int passos = 0; passos < 20000 && jogo->ciclo.etapa != Etapa::fimtemporada; ++passos) avanca();
        if (jogo->ciclo.etapa == Etapa::fimtemporada) {
            TelaFimTemporada fim(*jogo);
            fim.show();
            salva(&fim, "17-fim-de-temporada");
            fim.hide();
            capturamercado(*jogo, salva);
            capturahistorico(*jogo, salva);
        } else {
            // No season end within the limit counts as a failure, and the market and history are
            // skipped.
            ++falhas;
        }
    }
    // 0 when every picture was saved, 2 otherwise; 1 comes only from the early returns.
    return falhas == 0 ? 0 : 2;
}

} // namespace quintaro
