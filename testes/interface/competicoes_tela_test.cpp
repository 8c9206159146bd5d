// The test world first: its helpers use a name Qt defines as a macro.
#include "gestao/mundociclo.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

#include "competicoes/quadros.h"
#include "competicoes/tabelas.h"
#include "gestao/ciclo.h"
#include "gestao/temporada.h"
#include "interface/sessao.h"
#include "interface/telacampeoesestaduais.h"
#include "interface/telachave.h"
#include "interface/telaclassificacao.h"
#include "interface/telaclube.h"
#include "interface/telafimtemporada.h"
#include "interface/telaposrodada.h"
#include "interface/telarodadas.h"
#include "interface/telaselecoes.h"
#include "interface/rotulohtml.h"
#include "apoiotelas.h"

using namespace quintaro;
using namespace quintaro::teste;

namespace {

// Club name as a QString, for comparison with cell texts; c indexes jogo.times directly.
QString nome(const Jogo& jogo, int c) { return QString::fromStdString(jogo.times[static_cast<size_t>(c)].nome.utf8()); }

// Plays `dias` league match days with no screen (the human club's friendlies come between).
void jogadias(Jogo& jogo, int dias) {
    // Each step moves the world by one stage. A match day counts when the cycle reaches the
    // post-round stage while the league is the current competition. Steps are capped at 400 per
    // requested day, so a world that never gets there still ends the loop.
    for (int passos = 0; dias > 0 && passos < 400 * dias; ++passos) {
        avancasemtela(jogo);
        if (jogo.ciclo.etapa == Etapa::posrodada && jogo.estado.competicaoatual == LIGA) --dias;
    }
}

} // namespace

TEST(TelaClassificacao, DivisoesDosDoisFormatosComSuasZonas) {
    struct Caso {
        const char* nome;
        int formato, clubes;
        const char* titulo2;
        // Zone of each place from the top; only the first n entries are read.
        Zona div1[20];  // expected zone of each place of division 1
        Zona div2[20];
    };
    using Z = Zona;
    // One-letter aliases keep the zone tables below readable.
    const Z N = Z::normal, L = Z::continental1, S = Z::continental2, P = Z::promocao, R = Z::rebaixamento;
    // Worked numbers: with 20 clubs per division, the first division has 3 Libertadores, 4
    // Sul-Americana, 9 plain and 4 relegation places, and the second has 4 promotion and 2
    // relegation places. With 10 clubs these are 3, 4, 1 and 2 places, then 2 promotion and 2
    // relegation.
    const Caso casos[] = {
        {"20 clubes", 2, 40, "2ª divisão",
         {L, L, L, S, S, S, S, N, N, N, N, N, N, N, N, N, R, R, R, R},
         {P, P, P, P, N, N, N, N, N, N, N, N, N, N, N, N, N, N, R, R}},
        {"10 clubes", 4, 20, "2ª divisão",
         {L, L, L, S, S, S, S, N, R, R},
         {P, P, N, N, N, N, N, N, R, R}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Format 2 spreads 40 clubs over two divisions of 20 and format 4 spreads 20 clubs over
        // two divisions of 10, which is what n below follows.
        Jogo jogo = mundociclo(5, 1, c.clubes, c.formato);
        // The cups are switched on before entering the game, so the top places take continental
        // zones.
        jogo.estado.jogacontinental1 = jogo.estado.jogacontinental2 = 1;
        entranojogo(jogo);
        // Three match days are played, so every row's J column must read 3.
        jogadias(jogo, 3);
        const int n = c.formato == 2 ? 20 : 10;

        TelaClassificacao t(jogo);
        EXPECT_EQ(t.visao(), TelaClassificacao::NACIONAL);
        EXPECT_EQ(t.titulo(), "Campeonato Brasileiro");
        EXPECT_EQ(t.selecao()->currentText(), "Brasil");
        // The national view shows one division's table at a time.
        ASSERT_EQ(t.tabelas().size(), 1);
        for (int d = 1; d <= 2; ++d) {
            SCOPED_TRACE(d);
            // On the second pass the "Ver 2ª divisão" link is followed first. links[k] leads to
            // division k+1, and the link of the division on show is hidden.
            if (d == 2) {
                ASSERT_TRUE(t.links()[1]->isVisibleTo(&t));
                EXPECT_EQ(t.links()[1]->text(), "Ver 2ª divisão");
                EXPECT_FALSE(t.links()[0]->isVisibleTo(&t));  // the division shown
                EXPECT_FALSE(t.links()[2]->isVisibleTo(&t));  // no 3rd division
                QTest::mouseClick(t.links()[1], Qt::LeftButton);
                EXPECT_EQ(t.titulo(), c.titulo2);
                ASSERT_EQ(t.tabelas().size(), 1);
                // And back to the first.
                ASSERT_TRUE(t.links()[0]->isVisibleTo(&t));
                EXPECT_EQ(t.links()[0]->text(), "Ver 1ª divisão");
            }
            QTableWidget* g = t.tabelas()[0];
            // The expected order, places and points come from tabela() over the division's clubs
            // and are compared with the grid row by row.
            const std::vector<timesort_> linhas = tabela(jogo, clubesdivisao(jogo, 0, d), 1);
            ASSERT_EQ(g->rowCount(), n);
            EXPECT_EQ(g->horizontalHeaderItem(TelaClassificacao::PG)->text(), "PG");
            EXPECT_EQ(g->horizontalHeaderItem(TelaClassificacao::PG)->toolTip(), "Pontos ganhos");
            EXPECT_EQ(g->horizontalHeaderItem(TelaClassificacao::SG)->toolTip(), "Saldo gols");
            EXPECT_EQ(g->item(0, TelaClassificacao::LUGAR)->text(), "1º");
            for (int i = 0; i < n; ++i) {
                const timesort_& l = linhas[static_cast<size_t>(i)];
                EXPECT_EQ(g->item(i, TelaClassificacao::TIME)->text(), nome(jogo, l.time));
                EXPECT_EQ(g->item(i, TelaClassificacao::LUGAR)->text(), QString::fromStdString(l.colocacao));
                EXPECT_EQ(g->item(i, TelaClassificacao::PG)->text().toInt(), l.pg);
                EXPECT_EQ(g->item(i, TelaClassificacao::J)->text().toInt(), 3);
                const Zona z = (d == 1 ? c.div1 : c.div2)[i];
                // Zone colour is read from the background of the club-name cell, place by place.
                EXPECT_EQ(g->item(i, TelaClassificacao::TIME)->background().color(), TelaClassificacao::corzona(z)) << "lugar " << i + 1;
            }
        }

        // Without the continental cups the top places are plain.
        jogo.estado.jogacontinental1 = jogo.estado.jogacontinental2 = 0;
        // A screen built after clearing both flags must show the top place in the plain zone and
        // disable the Libertadores view.
        TelaClassificacao sem(jogo);
        EXPECT_EQ(sem.tabelas()[0]->item(0, TelaClassificacao::TIME)->background().color(),
                  TelaClassificacao::corzona(Zona::normal));
        EXPECT_FALSE(sem.botao(TelaClassificacao::LIBERTADORES)->isEnabled());
    }
}

TEST(TelaClassificacao, GruposContinentaisAindaNaoSorteados) {
    // No draw has been made, so each continental view can only show empty placeholder groups.
    Jogo jogo = mundociclo(5, 1);
    jogo.estado.jogacontinental1 = jogo.estado.jogacontinental2 = 1;
    TelaClassificacao t(jogo);
    struct Caso {
        TelaClassificacao::Visao visao;
        const char* titulo;
    };
    const Caso casos[] = {
        {TelaClassificacao::LIBERTADORES, "Taça Libertadores (grupos ainda não sorteados)"},
        {TelaClassificacao::SULAMERICANA, "Copa Sul-Americana (grupos ainda não sorteados)"},
        {TelaClassificacao::LIGACAMPEOES, "Liga dos Campeões da Europa (grupos ainda não sorteados)"},
        {TelaClassificacao::LIGAEUROPA, "Liga Europa (grupos ainda não sorteados)"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.titulo);
        // Switches the screen to that cup's view.
        QTest::mouseClick(t.botao(c.visao), Qt::LeftButton);
        EXPECT_EQ(t.titulo(), c.titulo);
        // Every undrawn cup shows eight group tables, titled Grupo 1 to Grupo 8, with the country
        // selector hidden.
        ASSERT_EQ(t.tabelas().size(), 8);
        EXPECT_EQ(t.titulostabelas().first(), "Grupo 1");
        EXPECT_EQ(t.titulostabelas().last(), "Grupo 8");
        EXPECT_FALSE(t.selecao()->isVisibleTo(&t));
    }
    // Once drawn, a group lists its clubs in table order.
    for (int k = 0; k < 4; ++k) jogo.estado.gruposcontinentais[0][0][k] = k;
    // Groups 2 to 8 get -1 in every slot, which leaves them with no rows; only group 1, filled
    // above with clubs 0 to 3 in gruposcontinentais[0][0], gets rows.
    for (int g = 1; g < 8; ++g)
        for (int k = 0; k < 4; ++k) jogo.estado.gruposcontinentais[0][g][k] = -1;
    addpartida(jogo, 0, 1, 1, 4, 1, 1, -1, 0);
    // The 3 points given to club 2 are what must lift it to row 0 of group 1.
    jogo.times[2].pontos[4] = 3;
    QTest::mouseClick(t.botao(TelaClassificacao::LIBERTADORES), Qt::LeftButton);
    // With a group drawn, the title loses the "not yet drawn" suffix.
    EXPECT_EQ(t.titulo(), "Taça Libertadores");
    ASSERT_EQ(t.tabelas()[0]->rowCount(), 4);
    EXPECT_EQ(t.tabelas()[0]->item(0, TelaClassificacao::TIME)->text(), nome(jogo, 2));
    EXPECT_EQ(t.tabelas()[1]->rowCount(), 0);
}

TEST(TelaChave, CopaNacionalDepoisDaFinal) {
    // The cup is built from scratch: competitions are rebuilt, old matches dropped, the season
    // rescheduled and its first day set, all before entering the game.
    Jogo jogo = mundociclo(11, 1, 20, 4);
    jogo.estado.jogacopanacional = 1;
    montacompeticoes(jogo);
    jogo.partidas.clear();
    montatemporada(jogo);
    ajustaprimeirodia(jogo);
    entranojogo(jogo);
    // Steps on until the cup phase passes 5, capped at 4000 steps; phase 6 is expected once the
    // final is over.
    for (int passos = 0; passos < 4000 && jogo.estado.fasecopa <= 5; ++passos) avancasemtela(jogo);
    ASSERT_EQ(jogo.estado.fasecopa, 6);
    const int campeao = campeaodecopa(jogo, 2, PAIS_BRASIL, 1);
    ASSERT_GE(campeao, 0);

    TelaChave t(jogo, 2, 0);
    EXPECT_EQ(t.titulo(), "Tabela da Copa do Brasil");
    // 31 boxes make a 32-club bracket: 16 + 8 + 4 + 2 + 1 ties.
    ASSERT_EQ(t.numcaixas(), 31);
    // 20 clubs: the cup starts at phase 2 and leaves the phase-1 boxes empty.
    for (int i = 0; i < 16; ++i) EXPECT_TRUE(t.textocaixa(i).isEmpty()) << i;
    const std::vector<ConfrontoChave> chave = chavecopa(jogo, 0);
    // Boxes 16 to 30 are the 8 + 4 + 2 + 1 ties from phase 2 to the final, and box i matches entry
    // i of chavecopa.
    for (int i = 16; i < 31; ++i) {
        SCOPED_TRACE(i);
        const ConfrontoChave& c = chave[static_cast<size_t>(i)];
        const QStringList linhas = t.textocaixa(i).split('\n');
        ASSERT_EQ(linhas.size(), 3);
        EXPECT_EQ(linhas[0], nome(jogo, c.mandante));
        EXPECT_EQ(linhas[1], nome(jogo, c.visitante));
        const partida_& ida = jogo.partidas[static_cast<size_t>(c.ida)];
        const partida_& volta = jogo.partidas[static_cast<size_t>(c.volta)];
        // The score line is the first leg as home x away, then the second leg with the visiting
        // side's goals first. For example, a 2x1 first leg and a return won 1x3 by the visitors
        // read "2x1-3x1". Penalties are appended only when the first leg records any.
        QString placar = QString("%1x%2-%3x%4").arg(ida.golsmandante).arg(ida.golsvisitante).arg(volta.golsvisitante).arg(volta.golsmandante);
        if (ida.penaltismandante || ida.penaltisvisitante)
            placar += QString(";P:%1x%2").arg(ida.penaltismandante).arg(ida.penaltisvisitante);
        EXPECT_EQ(linhas[2], placar);
        EXPECT_GE(c.vencedor, 0);
    }
    // Each tie of a phase is fed by the winners of two ties of the phase before.
    for (int k = 0; k < 4; ++k) {
        // Tie 24+k of the quarter-finals is fed by ties 16+2k and 17+2k; for k = 0 these are boxes
        // 16 and 17.
        const ConfrontoChave& c = chave[static_cast<size_t>(24 + k)];
        EXPECT_EQ(c.mandante, chave[static_cast<size_t>(16 + 2 * k)].vencedor);
        EXPECT_EQ(c.visitante, chave[static_cast<size_t>(17 + 2 * k)].vencedor);
    }
    // Box 30 is the final, so its winner is the cup champion.
    EXPECT_EQ(chave[30].vencedor, campeao);
    EXPECT_EQ(t.campeao(), nome(jogo, campeao));
    EXPECT_EQ(t.corcampeao(), corbgr(jogo.times[static_cast<size_t>(campeao)].cor));
    EXPECT_EQ(t.cortextocampeao(), corbgr(jogo.times[static_cast<size_t>(campeao)].cortexto));

    // Before the final nobody is shown as champion; the titles of the continental brackets.
    Jogo outro = mundociclo(11, 1);
    outro.estado.jogacopanacional = 1;
    // A fresh world has not played the final, so no champion is shown.
    EXPECT_TRUE(TelaChave(outro, 2, 0).campeao().isEmpty());
    // The second constructor argument picks the continent: 1 gives South American titles and 2
    // European ones.
    EXPECT_EQ(TelaChave(outro, 4, 1).titulo(), "Libertadores - 2ª Fase");
    EXPECT_EQ(TelaChave(outro, 4, 2).titulo(), "Liga dos Campeões - 2ª Fase");
    EXPECT_EQ(TelaChave(outro, 6, 1).titulo(), "Copa Sul-Americana - 2ª Fase");
    // The Europa League bracket from phase 2 holds 8 + 4 + 2 + 1 = 15 boxes.
    EXPECT_EQ(TelaChave(outro, 6, 2).numcaixas(), 15);
    EXPECT_EQ(TelaChave(outro, 6, 2).titulo(), "Liga Europa da UEFA - 2ª Fase");
}

TEST(TelaFimTemporada, MostraOsCampeoesELevaATemporada2) {
    // Held by unique_ptr because the session takes ownership of it through retoma.
    auto jogo = std::make_unique<Jogo>(mundociclo(9, 1));
    entranojogo(*jogo);
    for (int passos = 0; passos < 4000 && jogo->ciclo.etapa != Etapa::fimtemporada; ++passos) avancasemtela(*jogo);
    ASSERT_EQ(jogo->ciclo.etapa, Etapa::fimtemporada);
    // The season counter already reads 2 when the end-of-season screen is due, and that screen is
    // titled 2010.
    ASSERT_EQ(jogo->estado.temporada, 2);
    const CampeoesCompeticao c = campeoesdacompeticao(*jogo, achacompeticao(*jogo, 1, PAIS_BRASIL, 1), 1);
    ASSERT_GE(c.campeao, 0);
    ASSERT_GE(c.vice, 0);

    Telas telas;
    SessaoJogo sessao(telas);
    // With the automatic clock off, the session only moves when the test acts.
    sessao.defineclockautomatico(false);
    sessao.retoma(std::move(jogo));
    // Moving the unique_ptr leaves the Jogo where it was, so this reference reaches the session's
    // world.
    Jogo& j = *sessao.jogo();
    TelaFimTemporada* t = sessao.fimtemporada();
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->isVisible());
    EXPECT_EQ(t->titulo(), "Temporada 2010");
    EXPECT_EQ(t->paises()->currentText(), "Brasil");
    QTableWidget* g = t->grade();
    ASSERT_EQ(g->rowCount(), 1);
    EXPECT_EQ(g->item(0, TelaFimTemporada::COMPETICAO)->text(), "1ª Divisão");
    // Prizes are appended to the names: 5 million for the champion, 3.5 million for the runner-up
    // and 1.5 million on the top scorer's goal count.
    EXPECT_EQ(g->item(0, TelaFimTemporada::CAMPEAO)->text(), nome(j, c.campeao) + " ($5 milhões)");
    EXPECT_EQ(g->item(0, TelaFimTemporada::VICE)->text(), nome(j, c.vice) + " ($3.5 milhões)");
    // The top-scorer columns are checked only when a scorer with an index above 0 is recorded.
    if (c.artilheiro > 0) {
        EXPECT_EQ(g->item(0, TelaFimTemporada::ARTILHEIRO)->text(),
                  QString::fromStdString(j.jogadores[static_cast<size_t>(c.artilheiro)].nome.utf8()));
        EXPECT_EQ(g->item(0, TelaFimTemporada::TIMEARTILHEIRO)->text(), nome(j, c.clubeartilheiro));
        EXPECT_EQ(g->item(0, TelaFimTemporada::GOLS)->text(), QString::number(c.gols) + " gols - $1.5 milhão");
    }
    EXPECT_FALSE(t->gradecontinental()->isVisibleTo(t));  // season 1 has no continental cups

    // "Continuar >>" (or Enter) goes into season 2.
    tecla(t, Qt::Key_Return);
    // Lets the queued reaction to Enter run before the session is inspected.
    QApplication::processEvents();
    EXPECT_EQ(sessao.fimtemporada(), nullptr);
    EXPECT_NE(j.ciclo.etapa, Etapa::fimtemporada);
    EXPECT_EQ(j.estado.temporada, 2);
    // The season number stays 2, but play has moved past its first day.
    EXPECT_GT(j.estado.diaatual, 1);
    ASSERT_NE(sessao.telaatual(), nullptr);
    EXPECT_TRUE(sessao.clube() || sessao.rodada());
}

TEST(TelaCampeoesEstaduais, ListaCadaEstadoEFechaComContinuar) {
    Jogo jogo = mundociclo(3, 1);
    // State 25 is the one the grid is expected to call "Paulista"; it is switched on with a single
    // group.
    estadual_& sp = jogo.estaduais[25];
    sp.ativo = 1;
    sp.numgrupos = 1;
    // The competition is appended last, so its index is size - 1.
    jogo.competicoes.push_back({3, 25, 1});
    const int competicao = static_cast<int>(jogo.competicoes.size()) - 1;
    // Club 4 is recorded as champion and club 6 as runner-up of that competition.
    jogo.colocacoes.push_back({1, competicao, 4, 1, -1});
    jogo.colocacoes.push_back({1, competicao, 6, 2, -1});
    int artilheiro = -1;
    // The loop keeps overwriting, so the scorer ends up being club 6's player with the highest
    // index.
    for (size_t p = 1; p < jogo.jogadores.size(); ++p)
        if (jogo.jogadores[p].time == 6) artilheiro = static_cast<int>(p);
    ASSERT_GT(artilheiro, 0);
    // The scorer is recorded with 9 goals, which the last cell must show after his club's name.
    jogo.historicoartilheiros.push_back({1, competicao, 6, artilheiro, 0, 9, 0});

    TelaCampeoesEstaduais t(jogo);
    EXPECT_EQ(t.titulo(), "Campeões Estaduais 2010");
    QTableWidget* g = t.grade();
    const QStringList colunas = {"Estado", "Campeão", "Vice-Campeão", "Artilheiro"};
    for (int c = 0; c < colunas.size(); ++c) EXPECT_EQ(g->horizontalHeaderItem(c)->text(), colunas[c]);
    ASSERT_EQ(g->rowCount(), 1);
    EXPECT_EQ(g->item(0, 0)->text(), "Paulista");
    EXPECT_EQ(g->item(0, 1)->text(), nome(jogo, 4));
    EXPECT_EQ(g->item(0, 2)->text(), nome(jogo, 6));
    EXPECT_EQ(g->item(0, 3)->text(), QString::fromStdString(jogo.jogadores[static_cast<size_t>(artilheiro)].nome.utf8()) +
                                         " (" + nome(jogo, 6) + ") 9 gols");
    EXPECT_EQ(t.legenda(), "Prêmios:Campeão 1 milhão; Vice-campeão: 500 mil; Time do artilheiro: 500 mil.");
    t.show();
    tecla(&t, Qt::Key_Return);
    EXPECT_FALSE(t.isVisible());
    // Enter accepts the dialog, which hides it.
    EXPECT_EQ(t.result(), QDialog::Accepted);
}

TEST(TelasCompeticoes, AbertasDoClubeEDoPosRodada) {
    Telas telas;
    SessaoJogo sessao(telas);
    sessao.defineclockautomatico(false);
    // Entering a new world opens on the club screen.
    sessao.entra(std::make_unique<Jogo>(mundociclo(7, 1)));
    TelaClube* clube = sessao.clube();
    ASSERT_NE(clube, nullptr);

    // F5: the standings, on the club's league.
    QAction* classificacao = clube->findChild<QAction*>("classificacao");
    // The standings action is found by object name, and the round browser's action below by its
    // text.
    ASSERT_NE(classificacao, nullptr);
    EXPECT_EQ(classificacao->toolTip(), "Tabela de classificação - F5");
    EXPECT_EQ(classificacao->shortcut(), QKeySequence(Qt::Key_F5));
    classificacao->trigger();
    TelaClassificacao* t = clube->findChild<TelaClassificacao*>();
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->isVisible());
    EXPECT_EQ(t->titulo(), "Campeonato Brasileiro");
    // The last push button on the standings screen is expected to be "Fechar".
    QTest::mouseClick(t->findChildren<QPushButton*>().last(), Qt::LeftButton);  // "Fechar"
    QApplication::processEvents();

    // Ctrl+T: the round browser on the round to be played.
    QAction* rodadas = nullptr;
    // Looks the action up by its visible text among the club screen's actions.
    for (QAction* a : clube->actions())
        if (a->text() == "Tabela de jogos") rodadas = a;
    ASSERT_NE(rodadas, nullptr);
    EXPECT_EQ(rodadas->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
    rodadas->trigger();
    TelaRodadas* r = clube->findChild<TelaRodadas*>();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->textorodadaatual(), "1ª rodada - 1º turno");
    EXPECT_EQ(r->subdivisao()->currentText(), "1ª divisão");
    // The first round of the first division lists five matches.
    ASSERT_EQ(r->grade()->rowCount(), 5);
    // Nothing has been played yet, so the score cell is empty and "<" is off on round 1.
    EXPECT_TRUE(r->grade()->item(0, TelaRodadas::PLACAR)->text().isEmpty());
    EXPECT_FALSE(r->anterior()->isEnabled());
    QTest::mouseClick(r->proxima(), Qt::LeftButton);
    EXPECT_EQ(r->textorodadaatual(), "2ª rodada - 1º turno");
    EXPECT_EQ(r->grade()->horizontalHeaderItem(TelaRodadas::PUBLICO)->text(), "Público");
    EXPECT_EQ(r->grade()->horizontalHeaderItem(TelaRodadas::RENDA)->text(), "Renda");
    r->fechar();
    QApplication::processEvents();

    // After the day: the played results in the browser, and the post-round way to the standings.
    Jogo& jogo = *sessao.jogo();
    while (jogo.ciclo.etapa != Etapa::posrodada) avancasemtela(jogo);
    // Builds the post-round screen directly, with an empty string, on the world stopped at the
    // post-round stage.
    TelaPosRodada pos(jogo, "");
    ASSERT_TRUE(pos.botaoclassificacao()->isVisibleTo(&pos));
    QTest::mouseClick(pos.botaoclassificacao(), Qt::LeftButton);
    TelaClassificacao* depois = pos.findChild<TelaClassificacao*>();
    ASSERT_NE(depois, nullptr);
    // After one played day, the leader's J column reads 1.
    EXPECT_EQ(depois->tabelas()[0]->item(0, TelaClassificacao::J)->text(), "1");
    // The browser opens on the round to be played; "<" goes back to the one just played.
    TelaRodadas navegador(jogo);
    // Round 1 is already played, so a new browser opens on round 2.
    EXPECT_EQ(navegador.textorodadaatual(), "2ª rodada - 1º turno");
    QTest::mouseClick(navegador.anterior(), Qt::LeftButton);
    EXPECT_EQ(navegador.textorodadaatual(), "1ª rodada - 1º turno");
    ASSERT_EQ(navegador.grade()->rowCount(), 5);
    for (int l = 0; l < navegador.grade()->rowCount(); ++l) {
        const partida_& p = jogo.partidas[static_cast<size_t>(navegador.partidadalinha(l))];
        EXPECT_EQ(navegador.grade()->item(l, TelaRodadas::PLACAR)->text(),
                  QString::number(p.golsmandante) + " x " + QString::number(p.golsvisitante));
    }
    // Double-clicking a played match opens its report; a match still to play opens nothing.
    emit navegador.grade()->cellDoubleClicked(0, TelaRodadas::MANDANTE);
    // The emitted double-click on a played match must leave a report open.
    TelaRelatorio* rel = navegador.relatorioaberto();
    ASSERT_NE(rel, nullptr);
    const partida_& primeira = jogo.partidas[static_cast<size_t>(navegador.partidadalinha(0))];
    EXPECT_EQ(rel->textoplacar(), QString::number(primeira.golsmandante) + " x " + QString::number(primeira.golsvisitante));
    QTest::mouseClick(rel->botaofechar(), Qt::LeftButton);
    // The report closed with its button only goes once deferred deletions are delivered, so they
    // are flushed before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(navegador.relatorioaberto(), nullptr);
    // Round 2 is still to be played, so double-clicking its first match must open no report.
    QTest::mouseClick(navegador.proxima(), Qt::LeftButton);
    emit navegador.grade()->cellDoubleClicked(0, TelaRodadas::MANDANTE);
    EXPECT_EQ(navegador.relatorioaberto(), nullptr);
}

// The World Cup tables read: the "Grupos" tab caption and each "Grupo X - cidade" heading
// stand out from what is behind them.
TEST(TelaSelecoes, TextosDosGruposSeLeem) {
    Jogo jogo = mundociclo(21, 1);
    jogo.estado.jogacopamundo = 1;
    montacalendario(jogo);
    // Every group slot is set to -1: no team drawn, yet all eight headings are still expected.
    for (auto& g : jogo.estado.gruposselecoes) std::fill(std::begin(g), std::end(g), -1);
    TelaSelecoes tela(jogo, 7);
    tela.show();
    QApplication::processEvents();
    const QImage imagem = tela.grab().toImage();
    // Lightest and darkest pixel inside a widget's rectangle on the screen's picture.
    auto contraste = [&](const QWidget* w, QRect r) {
        // The rectangle is local to w, so it is shifted into the screen's picture before the
        // lightest and darkest pixel lightness (0 to 255) are taken.
        r.translate(w->mapTo(&tela, QPoint(0, 0)));
        int claro = 0, escuro = 255;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const int l = imagem.pixelColor(x, y).lightness();
                claro = std::max(claro, l);
                escuro = std::min(escuro, l);
            }
        return claro - escuro;
    };
    QTabBar* abas = tela.abas()->tabBar();
    ASSERT_EQ(abas->tabText(0), "Grupos");
    // Insetting the tab by 4 pixels per side keeps its frame out of the sample; caption against
    // background must differ by more than 120.
    EXPECT_GT(contraste(abas, abas->tabRect(0).adjusted(4, 4, -4, -4)), 120);
    int grupos = 0;
    for (const QLabel* l : tela.abas()->widget(0)->findChildren<QLabel*>()) {
        if (!l->text().startsWith("Grupo ")) continue;
        SCOPED_TRACE(l->text().toStdString());
        ++grupos;
        EXPECT_GT(contraste(l, l->contentsRect()), 120);
    }
    // Exactly eight group headings must be found.
    EXPECT_EQ(grupos, 8);
}

// F5 opens on the coach's own division, with a link to the first.
TEST(TelaClassificacao, AbreNaDivisaoDoTecnico) {
    Jogo jogo = mundociclo(5, 1, 20, 4);
    entranojogo(jogo);
    // The current club, 12, sits in division 2, which is what F5 must open on.
    jogo.estado.timeatual = 12;  // a club of the second division
    ASSERT_EQ(jogo.times[12].divisao, 2);
    TelaClassificacao t(jogo);
    EXPECT_EQ(t.divisao(), 2);
    EXPECT_EQ(t.titulo(), "2ª divisão");
    ASSERT_TRUE(t.links()[0]->isVisibleTo(&t));
    EXPECT_EQ(t.links()[0]->text(), "Ver 1ª divisão");
    EXPECT_FALSE(t.links()[1]->isVisibleTo(&t));
    QTest::mouseClick(t.links()[0], Qt::LeftButton);
    // The first division is titled "Campeonato Brasileiro", not "1ª divisão".
    EXPECT_EQ(t.titulo(), "Campeonato Brasileiro");
}
