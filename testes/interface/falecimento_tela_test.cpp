// The test world first: its helpers use a name Qt defines as a macro.
#include "gestao/mundociclo.h"

#include <QApplication>
#include <QPushButton>
#include <gtest/gtest.h>

#include "dados/elenco.h"
#include "gestao/condicao.h"
#include "interface/telafalecimento.h"
#include "interface/telasqt.h"

using namespace quintaro;
using namespace quintaro::teste;

// A human club's old player dies after training: the notice names him and says what the club
// lost, and the club is short of him and of five league points when it closes.
TEST(TelaFalecimento, AvisoDoJogadorQueMorreu) {
    Jogo jogo = mundociclo(11, 1);
    TelasQt telas;
    jogo.telas = &telas;
    const std::span<const int32_t> elenco = elencode(jogo, 0);
    ASSERT_FALSE(elenco.empty());
    const int velho = elenco[elenco.size() / 2];
    jogo.jogadores[static_cast<size_t>(velho)].idade = 61;  // past 60: no draw spares him
    jogo.jogadores[static_cast<size_t>(velho)].nome.define("Zé Mário");
    const int antes = jogo.times[0].elenco, pontos = jogo.times[0].pontos[1];
    struct Visto {
        QString titulo, nome, texto, pontos;
        bool aberta = false;
        int elenco = -1, clube = 0;
    } visto;
    telas.defineaoabrirfalecimento([&](TelaBase* t) {
        auto* f = qobject_cast<TelaFalecimento*>(t);
        ASSERT_NE(f, nullptr);
        visto = {f->windowTitle(), f->nome(), f->texto(), f->pontos(), f->isVisible(), jogo.times[0].elenco,
                 jogo.jogadores[static_cast<size_t>(velho)].time};
        f->findChild<QPushButton*>()->click();
    });
    EXPECT_EQ(verificaobito(jogo, 0), velho);
    EXPECT_TRUE(visto.aberta);
    EXPECT_EQ(visto.titulo, "Falecimento do jogador");
    EXPECT_EQ(visto.nome, "Zé Mário");
    EXPECT_EQ(visto.texto, "Temos o pesar de comunicar que o jogador faleceu após o treinamento de hoje, teve um "
                           "infarto cardíaco. Sua idade avançada contribuiu pra isso.");
    EXPECT_EQ(visto.pontos, "O seu clube foi responsabilizado pela morte e irá perder 5 pontos no campeonato.");
    // Shown once the club has lost him.
    EXPECT_EQ(visto.clube, -1);
    EXPECT_EQ(visto.elenco, antes - 1);
    EXPECT_EQ(jogo.times[0].pontos[1], pontos - 5);
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_FALSE(qobject_cast<TelaFalecimento*>(w) && w->isVisible());
}
