// A national team coached by a human: the squad called up on the call-up screen, then a
// knock-out match of the World Cup played with it.
#include "gestao/mundociclo.h"

#include <QComboBox>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

#include "competicoes/selecoes.h"
#include "competicoes/tabelas.h"
#include "gestao/ciclo.h"
#include "interface/telaconvocacao.h"

using namespace quintaro;
using namespace quintaro::teste;

namespace {
// Appends a bare national side for the given country, with its other fields zeroed, no coach,
// line-up or free-kick taker (-1) and the tournament flag set. It also pushes a zeroed finance
// record so times and financas keep the same indices. Returns the new team's index, which is the
// last one.
int selecao(Jogo& jogo, int pais, const char* nome) {
    time_ t = registrozerado<time_>();
    t.nome.define(nome);
    t.pais = pais;
    t.tecnico = t.escalacao = t.batedorfalta = -1;
    t.emtorneio = 1;
    jogo.times.push_back(t);
    jogo.financas.push_back(registrozerado<financas_>());
    return static_cast<int>(jogo.times.size()) - 1;
}
} // namespace

TEST(TelaConvocacao, TecnicoHumanoConvocaEJogaPelaSelecao) {
    Jogo jogo = mundociclo(21, 1);
    for (size_t j = 1; j < jogo.jogadores.size(); ++j)
        jogo.jogadores[j].nacionalidade = jogo.jogadores[j].time < 5 ? PAIS_BRASIL : PAIS_ARGENTINA;
    const int bra = selecao(jogo, PAIS_BRASIL, "Brasil"), arg = selecao(jogo, PAIS_ARGENTINA, "Argentina");
    estadojogo_& e = jogo.estado;
    e.jogacopamundo = 1;
    montacalendario(jogo);
    e.faseselecoes = 4;
    // Clears every national-team fixture so that only slot 0, Brazil against Argentina, has teams.
    // After the day is played the test reads the winner there and in slot 8, the match the winner
    // moves on to.
    for (jogoselecao_& s : jogo.jogosselecoes) s.time1 = s.time2 = s.vencedor = -1;
    jogo.jogosselecoes[0].time1 = bra;
    jogo.jogosselecoes[0].time2 = arg;
    addpartida(jogo, bra, arg, 4, 7, -1, 1, 1, jogo.calendario[82].data);
    jogo.times[static_cast<size_t>(bra)].humano = 1;
    e.selecoeshumanas[0] = bra;

    TelaConvocacao tela(jogo, bra);
    EXPECT_EQ(tela.aviso(), "Você pode convocar até 20 jogadores de linha e 3 goleiros");
    const int brasileiros = tela.candidatos()->rowCount();
    EXPECT_GT(brasileiros, 40);
    // Goalkeepers only: the fourth is refused.
    tela.posicao()->setCurrentIndex(tela.posicao()->findData(GOLEIRO));
    tela.botaoprocurar()->click();
    for (int k = 0; k < tela.candidatos()->rowCount(); ++k)
        EXPECT_EQ(jogo.jogadores[static_cast<size_t>(tela.jogadordalinha(tela.candidatos(), k))].posicao, GOLEIRO);
    for (int k = 0; k < 4; ++k) {
        tela.candidatos()->setCurrentCell(0, 1);
        tela.botaoconvocar()->click();
    }
    EXPECT_EQ(tela.convocados()->rowCount(), 3);
    // Then the twenty best outfield players, and no more.
    tela.posicao()->setCurrentIndex(0);
    tela.botaoprocurar()->click();
    int linha = 0;
    // Each call-up first skips any goalkeeper rows, since the keeper places are full. Twenty-five
    // attempts exceed the limit of 20 outfield players, so a count that stays at 3 + 20 = 23 shows
    // the extra calls were refused.
    for (int k = 0; k < 25 && linha < tela.candidatos()->rowCount(); ++k) {
        while (linha < tela.candidatos()->rowCount() &&
               jogo.jogadores[static_cast<size_t>(tela.jogadordalinha(tela.candidatos(), linha))].posicao == GOLEIRO)
            ++linha;
        tela.candidatos()->setCurrentCell(linha, 1);
        tela.botaoconvocar()->click();
    }
    EXPECT_EQ(tela.convocados()->rowCount(), 23);
    // One goes back to his club.
    const int dispensado = tela.jogadordalinha(tela.convocados(), 22);
    tela.convocados()->setCurrentCell(22, 1);
    tela.botaodispensar()->click();
    EXPECT_EQ(tela.convocados()->rowCount(), 22);
    EXPECT_LT(jogo.jogadores[static_cast<size_t>(dispensado)].time, 5);

    // The opposing squad is called up by the game itself before the round begins.
    convocaselecao(jogo, PAIS_ARGENTINA, arg);
    definediaatual(jogo, 82);
    e.competicaoatual = 7;
    iniciarodada(jogo);
    ASSERT_EQ(jogo.rodada.jogosdarodada.size(), 1u);
    EXPECT_FALSE(jogo.rodada.humanas.empty());
    const jogo_& m = jogo.rodada.jogosdarodada[0];
    const escalacao_& l = jogo.rodada.escalacoes[static_cast<size_t>(m.escalacao[1])];
    // Every starter on side 1 of the match must belong to Brazil's team, so the line-up was built
    // from the players called up on the screen.
    for (int s = 1; s <= NUM_TITULARES; ++s) EXPECT_EQ(jogo.jogadores[static_cast<size_t>(l.titulares[s])].time, bra);
    jogadia(jogo);
    const int vencedor = jogo.jogosselecoes[0].vencedor;
    EXPECT_TRUE(vencedor == bra || vencedor == arg);
    EXPECT_EQ(e.faseselecoes, 5);
    EXPECT_EQ(jogo.jogosselecoes[8].time1, vencedor);
}
