// A human coach invited to lead a national team: the invitation screen, the call-up screen
// when the tournament starts and the team's own screen on its match day.
#include "gestao/mundociclo.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

#include "competicoes/calendario.h"
#include "competicoes/selecoes.h"
#include "competicoes/tabelas.h"
#include "dados/vocabulario.h"
#include "gestao/ciclo.h"
#include "gestao/convites.h"
#include "interface/telaconviteselecao.h"
#include "interface/telaconvocacao.h"
#include "interface/sessao.h"
#include "interface/telabase.h"
#include "interface/telaescalacao.h"
#include "interface/telaposrodada.h"
#include "interface/telarodada.h"
#include "interface/telasqt.h"
#include "interface/telatorneio.h"

using namespace quintaro;
using namespace quintaro::teste;

namespace {
// Adds a national team for pais at the given level with no coach, line-up or free-kick taker, puts
// it in slot vaga of the first World Cup group and returns its index in jogo.times.
int selecao(Jogo& jogo, int pais, int nivel, int vaga) {
    time_ t = registrozerado<time_>();
    t.nome.define(std::string(nomepais(pais)));
    t.pais = pais;
    t.nivel = nivel;
    t.tecnico = t.escalacao = t.batedorfalta = -1;
    t.emtorneio = 1;
    t.grupo = 1;
    jogo.times.push_back(t);
    // A finances record is added along with the team.
    jogo.financas.push_back(registrozerado<financas_>());
    const int s = static_cast<int>(jogo.times.size()) - 1;
    jogo.estado.gruposselecoes[0][vaga] = s;
    return s;
}
} // namespace

TEST(TelaConviteSelecao, AceitaConvocaEJogaPelaSelecaoNoDiaDoTorneio) {
    QTemporaryDir pasta;
    auto novo = std::make_unique<Jogo>(mundociclo(5, 1));
    Jogo& jogo = *novo;
    jogo.pasta = pasta.path().toStdString();
    estadojogo_& e = jogo.estado;
    // Clears every group slot and every human-led national team, so only the two teams added below
    // take part.
    for (auto& g : e.gruposselecoes) std::fill(std::begin(g), std::end(g), -1);
    for (int& s : e.selecoeshumanas) s = -1;
    // Players of clubs 0 to 4 are made Brazilian and the rest Argentine, so both teams have
    // players to call up.
    for (size_t j = 1; j < jogo.jogadores.size(); ++j)
        jogo.jogadores[j].nacionalidade = jogo.jogadores[j].time < 5 ? PAIS_BRASIL : PAIS_ARGENTINA;
    const int bra = selecao(jogo, PAIS_BRASIL, 6, 0), arg = selecao(jogo, PAIS_ARGENTINA, 5, 1);
    tecnico_ k = registrozerado<tecnico_>();
    k.nome.define("Zé <b>Humano</b>");
    k.time = 0;
    k.timeanterior = -1;
    k.humano = k.empregado = 1;
    k.pais = PAIS_BRASIL;
    jogo.tecnicos.push_back(k);
    // The human coach leads club 0 and is both the first human coach and the current one.
    jogo.times[0].tecnico = e.tecnicoshumanos[0] = e.tecnicoatual = 0;
    jogo.times[0].confdiretoria = 100;
    e.jogacopamundo = 1;
    e.faseselecoes = 1;
    e.competicaoatual = LIGA;
    e.rodadaliga = 5;
    e.timeatual = 0;

    TelasQt telas;
    jogo.telas = &telas;
    QString titulo, texto;
    std::vector<int> linhas;
    // One callback answers whichever screen opens: first the invitation, then the call-up.
    telas.defineaoabrircarreira([&](TelaBase* t) {
        if (auto* c = qobject_cast<TelaConviteSelecao*>(t)) {
            titulo = c->titulo();
            texto = c->texto();
            // Records the team index held in each row's UserRole, expected to be Brazil then
            // Argentina.
            for (int l = 0; l < c->selecoes()->rowCount(); ++l) linhas.push_back(c->selecoes()->item(l, 0)->data(Qt::UserRole).toInt());
            // Argentina, the second in the list, is taken.
            c->selecoes()->selectRow(1);
            c->botaoaceitar()->click();
        } else if (auto* v = qobject_cast<TelaConvocacao*>(t)) {
            EXPECT_EQ(v->aviso(), "Você pode convocar até 20 jogadores de linha e 3 goleiros");
            // Twenty clicks, each on row 0 column 1 of the candidates, call up twenty players, the
            // outfield limit the warning states.
            for (int n = 0; n < 20; ++n) {
                v->candidatos()->setCurrentCell(0, 1);
                v->botaoconvocar()->click();
            }
            v->fechar();
        }
    });
    // Running the club's events is what opens the invitation through the callback above.
    eventosdaclube(jogo);
    EXPECT_EQ(titulo, "Escolha da seleção para treinar na Copa do Mundo");
    EXPECT_EQ(texto, "Várias seleções lhe convidaram para treina-las na próxima copa.");
    ASSERT_EQ(linhas, (std::vector<int>{bra, arg}));
    EXPECT_EQ(selecaodotecnico(jogo, 0), arg);
    // Accepting the national team keeps the coach at club 0 as well.
    EXPECT_EQ(jogo.tecnicos[0].time, 0);

    // The tournament starts: his twenty, not the computer's squad.
    convocacoesdotorneio(jogo);
    // The human's team has his twenty players, while the computer-run team has 25.
    EXPECT_EQ(convocadosdotime(jogo, arg).size(), 20u);
    EXPECT_EQ(convocadosdotime(jogo, bra).size(), 25u);

    // The team's day: its own screen, with the coach's name as plain text and the opponent.
    montacalendario(jogo);
    // Searches the calendar for the first World Cup day.
    int dia = 1;
    while (dia < DIAS_TEMPORADA && jogo.calendario[static_cast<size_t>(dia)].competicao != COPADOMUNDO) ++dia;
    definediaatual(jogo, dia);
    // Schedules Brazil against Argentina on that date.
    addpartida(jogo, bra, arg, 1, COPADOMUNDO, 1, 1, -1, jogo.dataatual);
    e.competicaoatual = COPADOMUNDO;
    EXPECT_TRUE(humanojoga(jogo));
    // On a World Cup day, opening the club screen leads to the coach's national team, and he stays
    // the current coach.
    const ProximaTela p = abretelaclube(jogo);
    ASSERT_EQ(p.clube, arg);
    EXPECT_EQ(e.tecnicoatual, 0);
    TelaTorneio tela(jogo, arg);
    EXPECT_EQ(tela.titulo(), "Copa do Mundo");
    EXPECT_EQ(tela.textotecnico(), "Zé <b>Humano</b>");
    EXPECT_EQ(tela.textoproximo(), "Brasil");
    EXPECT_EQ(tela.elenco()->rowCount(), 20);
    QSignalSpy escalar(&tela, &TelaTorneio::escalarTime);
    tela.botaoescalar()->click();
    EXPECT_EQ(escalar.count(), 1);
    // "Opções" opens the same options screen as the club screen does.
    std::string aberta;
    // The options dialog runs modally, so this timer, queued first, records its class and closes
    // it from inside that loop.
    QTimer::singleShot(0, [&] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            aberta = d->metaObject()->className();
            if (auto* b = qobject_cast<TelaBase*>(d)) b->fechar(QDialog::Rejected);
            else d->done(QDialog::Rejected);
        }
    });
    tela.botaoopcoes()->click();
    EXPECT_EQ(aberta, "quintaro::TelaOpcoes");

    // Through the game's screens: the team's screen, its line-up, the round, the results.
    SessaoJogo sessao(telas);
    sessao.defineclockautomatico(false);
    // Only the pointer moves; jogo still refers to the world the session now runs.
    sessao.retoma(std::move(novo));
    TelaTorneio* hub = sessao.torneio();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->selecao(), arg);
    hub->botaoescalar()->click();
    TelaEscalar* esc = sessao.escalacao();
    ASSERT_NE(esc, nullptr);
    const int formacao = esc->formacoes()->findText("4-4-2");
    ASSERT_GE(formacao, 0);
    esc->formacoes()->setCurrentIndex(formacao);
    // setCurrentIndex does not emit activated, so the test emits it to stand for the user's
    // choice.
    emit esc->formacoes()->activated(formacao);
    // Each starter, shirts 1 to NUM_TITULARES, must be an Argentina player.
    for (int k = 1; k <= NUM_TITULARES; ++k) {
        const int j = esc->camisas().jogadores[k];
        ASSERT_GT(j, 0);
        EXPECT_EQ(jogo.jogadores[static_cast<size_t>(j)].time, arg);
    }
    esc->botaojogar()->click();
    TelaRodada* r = sessao.rodada();
    ASSERT_NE(r, nullptr);
    EXPECT_FALSE(jogo.rodada.humanas.empty());
    while (sessao.rodada() == r) r->tique();
    // Ticking until the session leaves that round screen must lead to the post-round screen, with
    // the added match marked as played.
    EXPECT_NE(sessao.posrodada(), nullptr);
    EXPECT_EQ(jogo.partidas.back().jogado, 1);
}
