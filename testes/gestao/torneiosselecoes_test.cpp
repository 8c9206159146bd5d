// The national-team tournaments through the match-day cycle on the default world:
// World Cup 2010, Copa América 2011, Euro 2012, no tournament in 2013, World Cup 2014; the
// human coach, invited, leads a national team through its tournament days.
#include <gtest/gtest.h>

#include <map>

#include "competicoes/selecoes.h"
#include "gestao/ciclo.h"
#include "gestao/escolhas.h"
#include "mundonovojogo.h"
#include "temporadasciclo.h"

using namespace quintaro;
using namespace quintaro::teste;
namespace fs = std::filesystem;

namespace {
const fs::path PASTA = QUINTARO_PASTA_JOGO;
}

TEST(TorneiosSelecoes, CincoAnosDoMundoPadraoComCampeoesEConvocados) {
    if (!fs::is_directory(PASTA / "teams")) GTEST_SKIP() << "mundo padrão não gerado em " << PASTA;
    NovoJogo novo(PASTA, 2014);
    OpcoesCampeonato op;
    op.ligas = {PAIS_BRASIL, PAIS_ARGENTINA};
    op.pais = PAIS_BRASIL;
    op.formato = FORMATO_10;
    op.numhumanos = 1;
    op.continental1 = op.continental2 = false;
    ASSERT_EQ(montacampeonato(novo.jogo, novo.prep, op), "");
    Jogo& jogo = novo.jogo;
    if (escolhaporlistas(jogo)) aplicaregional(jogo);
    ASSERT_EQ(escolhetime(jogo, novo.prep, 0, jogo.ligas[0].divisoes[0][0], "Humano"), "");
    novo.inicializa();

    // The World Cup of the first year is drawn with the new game, in its real 2010 groups.
    ASSERT_EQ(jogo.estado.faseselecoes, 1);
    EXPECT_EQ(jogo.times[static_cast<size_t>(jogo.estado.gruposselecoes[0][0])].nome.utf8(), "Africa do Sul");
    int fixtures = 0;
    for (const partida_& p : jogo.partidas) fixtures += p.competicao == 7;
    EXPECT_EQ(fixtures, 48);

    std::map<int, int> torneio;       // season -> code of its tournament champion
    std::map<int, int> diasjogados;   // code -> days played
    bool convocadosnodia = false, devolvidos = false;
    int clubecomvarios = -1;
    std::vector<int> seusconvocados;
    int temporadas = 0;
    // The human coach is invited in 2010 and leads a national team on its days; his club (if
    // the board keeps him meanwhile) stays his.
    const int clubehumano = jogo.estado.timeshumanos[0];
    const int humano = jogo.times[static_cast<size_t>(clubehumano)].tecnico;
    int liderada = -1, turnosdaselecao = 0;
    bool liberada = false;
    entranojogo(jogo);
    for (int passos = 0; temporadas < 5 && passos < 100000; ++passos) {
        avancasemtela(jogo);
        const estadojogo_& e = jogo.estado;
        if (jogo.ciclo.etapa == Etapa::rodada && e.competicaoatual >= 7 && e.competicaoatual <= 9 &&
            !jogo.convocados.empty() && clubecomvarios < 0) {
            // A club that gave several players to the national teams.
            std::map<int, std::vector<int>> porclube;
            for (const convocado_& c : jogo.convocados)
                if (jogo.clubereal(c.timeorigem) && jogo.times[static_cast<size_t>(c.timeorigem)].divisao >= 1)
                    porclube[c.timeorigem].push_back(c.jogador);
            for (const auto& [clube, js] : porclube)
                if (js.size() >= 3) {
                    clubecomvarios = clube;
                    seusconvocados = js;
                    break;
                }
            convocadosnodia = true;
            for (int j : seusconvocados) EXPECT_GE(jogo.jogadores[static_cast<size_t>(j)].time, jogo.inicioselecoes());
        }
        if (jogo.ciclo.etapa == Etapa::posrodada && e.competicaoatual >= 7 && e.competicaoatual <= 9)
            ++diasjogados[e.competicaoatual];
        if (jogo.ciclo.etapa == Etapa::escalacao && e.timeatual >= jogo.inicioselecoes() && e.temporada == 1) {
            if (liderada < 0) liderada = e.timeatual;
            EXPECT_EQ(e.timeatual, liderada);
            EXPECT_EQ(jogo.times[static_cast<size_t>(liderada)].tecnico, humano);
            EXPECT_EQ(e.tecnicoatual, humano);
            // His club, if the board has kept him, is still his: the national team is not his club.
            EXPECT_LT(jogo.tecnicos[static_cast<size_t>(humano)].time, jogo.inicioselecoes());
            ++turnosdaselecao;
        }
        if (liderada >= 0 && !liberada && e.competicaoatual == LIGA) {
            EXPECT_EQ(jogo.times[static_cast<size_t>(liderada)].tecnico, -1);
            EXPECT_FALSE(jogo.times[static_cast<size_t>(liderada)].humano);
            const int clube = jogo.tecnicos[static_cast<size_t>(humano)].time;
            EXPECT_LT(clube, jogo.inicioselecoes());
            if (clube >= 0) EXPECT_EQ(jogo.times[static_cast<size_t>(clube)].tecnico, humano);
            for (int s : e.selecoeshumanas) EXPECT_EQ(s, -1);
            liberada = true;
        }
        // The first league day after the tournament: the players are back and their club plays.
        if (clubecomvarios >= 0 && !devolvidos && e.competicaoatual == LIGA && jogo.ciclo.etapa == Etapa::rodada) {
            EXPECT_TRUE(jogo.convocados.empty());
            for (int j : seusconvocados) EXPECT_EQ(jogo.jogadores[static_cast<size_t>(j)].time, clubecomvarios);
            EXPECT_GE(jogo.times[static_cast<size_t>(clubecomvarios)].escalacao, 0);
            devolvidos = true;
        }
        if (jogo.ciclo.etapa == Etapa::posrodada) ASSERT_NO_FATAL_FAILURE(verificainvariantes(jogo));
        if (jogo.ciclo.etapa == Etapa::fimtemporada) {
            const int s = e.temporada - 1;
            for (const campeao_& k : jogo.campeoes)
                if (k.temporada == s && k.lugar == 1 && k.tipo >= 7) torneio[s] = k.tipo;
            ++temporadas;
        }
    }
    EXPECT_EQ(temporadas, 5);
    EXPECT_GE(liderada, 0) << "the human coach led no national team";
    EXPECT_GE(turnosdaselecao, 3);
    EXPECT_TRUE(liberada);
    int boatos = 0;
    for (const mensagem_& m : jogo.mensagens) boatos += m.texto == 70;
    EXPECT_GE(boatos, 1);
    EXPECT_EQ(torneio, (std::map<int, int>{{1, 7}, {2, 8}, {3, 9}, {5, 7}}));
    EXPECT_TRUE(convocadosnodia);
    EXPECT_GE(clubecomvarios, 0);
    EXPECT_TRUE(devolvidos);
    // Seven World Cup days and six of the others (the seventh is skipped).
    EXPECT_EQ(diasjogados[7], 14);
    EXPECT_EQ(diasjogados[8], 6);
    EXPECT_EQ(diasjogados[9], 6);
    for (int s : {1, 2, 3, 5}) {
        int lugares = 0;
        for (const colocacao_& c : jogo.colocacoes)
            if (c.temporada == s && jogo.competicoes[static_cast<size_t>(c.competicao)].tipo >= 7) ++lugares;
        EXPECT_EQ(lugares, 4) << s;
    }
    EXPECT_EQ(jogo.estado.sedecopa, 2);
    EXPECT_EQ(jogo.estado.sedecopaamerica, 1);
    EXPECT_EQ(jogo.estado.sedeeurocopa, 1);
}
