// "Marcar amistoso": a friendly arranged on the screen and then played by the cycle.
// The test world first: its helpers use a word Qt keeps as a macro.
#include "gestao/mundociclo.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "gestao/amistosos.h"
#include "gestao/ciclo.h"
#include "interface/telaamistoso.h"

using namespace quintaro;
using namespace quintaro::teste;

namespace {
void escolhe(QComboBox* c, int indice) {
    c->setCurrentIndex(indice);
    emit c->activated(indice);
}
} // namespace

TEST(TelaAmistoso, MarcaOAmistosoQueOCicloJoga) {
    Jogo jogo = mundociclo(11, 1);
    entranojogo(jogo);
    jogo.times[0].caixa = paramoeda(int64_t{3000000});
    TelaAmistoso tela(jogo, 0, false);
    EXPECT_EQ(tela.windowTitle(), "Marcar amistoso");
    const int datas = tela.datas()->count();
    ASSERT_GE(datas, 2);
    EXPECT_FALSE(tela.adversarios()->isEnabled());
    EXPECT_FALSE(tela.botaomarcar()->isEnabled());

    escolhe(tela.datas(), 0);
    const int dia = tela.datas()->currentData().toInt();
    EXPECT_TRUE(tela.adversarios()->isEnabled());
    const int adversario = tela.adversarios()->findData(4);
    ASSERT_GE(adversario, 0);
    escolhe(tela.adversarios(), adversario);
    EXPECT_TRUE(tela.botaomarcar()->isEnabled());
    tela.emcasa()->setChecked(true);

    // "Não" first, then "Sim".
    QString pergunta;
    tela.defineconfirmacao([&](const QString& t) { pergunta = t; return false; });
    tela.botaomarcar()->click();
    EXPECT_EQ(tela.resultado(), "amistoso rejeitado");
    EXPECT_TRUE(pergunta.startsWith("O clube " + QString::fromStdString(jogo.times[4].nome.utf8()) + " quer uma cota de "));
    tela.defineconfirmacao([](const QString&) { return true; });
    tela.botaomarcar()->click();
    EXPECT_EQ(tela.resultado(), "amistoso marcado");
    EXPECT_EQ(tela.datas()->count(), datas - 1);
    EXPECT_FALSE(tela.adversarios()->isEnabled());
    EXPECT_FALSE(tela.botaomarcar()->isEnabled());
    // The fee at home against a first-division club of the same country: $150 000.
    EXPECT_EQ(jogo.times[0].caixa, paramoeda(int64_t{3000000 - 150000}));

    // Another club's screen: the opponent is engaged that day.
    TelaAmistoso outra(jogo, 2, false);
    outra.defineconfirmacao([](const QString&) { return true; });
    escolhe(outra.datas(), outra.datas()->findData(dia));
    escolhe(outra.adversarios(), outra.adversarios()->findData(4));
    outra.botaomarcar()->click();
    EXPECT_EQ(outra.resultado(), QString::fromStdString(jogo.times[4].nome.utf8()) + " já tem amistoso nesta data");

    // The cycle stops on that day and plays the friendly.
    for (int passos = 0; passos < 500 && !(jogo.estado.diaatual == dia && jogo.ciclo.etapa == Etapa::posrodada); ++passos)
        avancasemtela(jogo);
    ASSERT_EQ(jogo.estado.diaatual, dia);
    ASSERT_EQ(jogo.rodada.jogosdarodada.size(), 1u);
    EXPECT_EQ(jogo.rodada.jogosdarodada[0].time[1], 0);
    EXPECT_TRUE(jogo.amistosos[0].jogado);
}

TEST(TelaAmistoso, PreTemporadaMostraOInicioDoCampeonato) {
    Jogo jogo = mundociclo(11, 1);
    definediaatual(jogo, 1);
    TelaAmistoso tela(jogo, 0, true);
    EXPECT_EQ(tela.windowTitle(), "Marcar amistosos pré-temporada");
    EXPECT_TRUE(tela.inicio().startsWith("Camp. nacional se inicia em "));
    for (int k = 0; k < tela.datas()->count(); ++k) EXPECT_LT(tela.datas()->itemData(k).toInt(), 45);
}
