// The history screens on a small world: the head-to-head by division, and what the gallery
// and the charts say while there is nothing to show yet.
// The small world first: its helpers name a variable as Qt names a keyword.
#include "gestao/mundociclo.h"

#include <QCategoryAxis>
#include <QChart>
#include <QFontMetrics>
#include <QTableWidget>
#include <QValueAxis>
#include <cmath>
#include <gtest/gtest.h>

#include "competicoes/campanhas.h"
#include "dados/vocabulario.h"
#include "interface/telagraficos.h"
#include "interface/telahistorico.h"

using namespace quintaro;
using namespace quintaro::teste;

// The full head-to-head names each league meeting by the division it was played in, and
// its "Resultado" column holds both long names and the score.
TEST(TelasHistorico, ConfrontosNomeiamADivisaoEMostramOResultadoInteiro) {
    Jogo jogo = mundociclo(7, 1, 20, 4);
    jogo.estado.temporada = 2;
    const int a = 10, b = 11;  // second division now
    jogo.times[a].nome.define("Sociedade Esportiva Vila Serrana");
    jogo.times[b].nome.define("Associação Atlética Porto Alto");
    jogo.historicotimes.push_back({a, 1, 1, 9, 1});  // last season: 9th of the first division
    jogo.resultados.push_back({a, b, 2, 1, 1, 1});
    jogo.resultados.push_back({b, a, 0, 0, 2, 1});
    TelaConfrontos t(jogo, a, b);
    t.show();
    ASSERT_EQ(t.grade()->rowCount(), 2);
    // Newest first.
    EXPECT_EQ(t.grade()->item(0, TelaConfrontos::COMPETICAO)->text(), QString::fromStdString(nomeliga(jogo.times[b].pais, 2)));
    EXPECT_EQ(t.grade()->item(1, TelaConfrontos::COMPETICAO)->text(), QString::fromStdString(nomeliga(jogo.times[a].pais, 1)));
    EXPECT_NE(nomeliga(jogo.times[a].pais, 1), nomeliga(jogo.times[a].pais, 2));
    for (int l = 0; l < 2; ++l) {
        const QTableWidgetItem* r = t.grade()->item(l, TelaConfrontos::RESULTADO);
        const int largura = QFontMetrics(t.grade()->font()).horizontalAdvance(r->text());
        EXPECT_GE(t.grade()->columnWidth(TelaConfrontos::RESULTADO), largura + 8) << r->text().toStdString();
        const int direita = t.grade()->columnViewportPosition(TelaConfrontos::RESULTADO) + t.grade()->columnWidth(TelaConfrontos::RESULTADO);
        EXPECT_LE(direita, t.grade()->viewport()->width() + 1);
    }
}

// A new game has no champions, no finished season and no rated match yet: the gallery and
// the charts say so, and the charts count rounds and matches in whole numbers.
TEST(TelasHistorico, TelasVaziasDizemPorQue) {
    Jogo jogo = mundociclo(7, 1, 20, 4);
    jogo.estado.timeatual = 0;
    TelaCampeoes campeoes(jogo);
    EXPECT_EQ(campeoes.grade()->rowCount(), 0);
    EXPECT_TRUE(campeoes.textovazio().startsWith("Nenhum campeão ainda")) << campeoes.textovazio().toStdString();

    int jogador = -1;
    for (size_t j = 1; j < jogo.jogadores.size() && jogador < 0; ++j)
        if (jogo.jogadores[j].time == 0) jogador = static_cast<int>(j);
    struct Caso {
        const char* nome;
        TelaGrafico::Tipo tipo;
        int alvo;
        const char* texto;
    } casos[] = {
        {"rodadas", TelaGrafico::Tipo::rodadas, 0, "Nenhuma rodada"},
        {"temporadas", TelaGrafico::Tipo::temporadas, 0, "Nenhuma temporada encerrada"},
        {"jogador", TelaGrafico::Tipo::jogador, jogador, "só na temporada atual"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TelaGrafico g(jogo, c.tipo, c.alvo);
        ASSERT_TRUE(g.vazio());
        EXPECT_TRUE(g.textovazio().contains(QString::fromUtf8(c.texto))) << g.textovazio().toStdString();
        for (QAbstractAxis* a : g.grafico()->axes(Qt::Horizontal)) {
            auto* v = qobject_cast<QValueAxis*>(a);
            if (!v) continue;
            EXPECT_EQ(v->tickType(), QValueAxis::TicksDynamic);
            EXPECT_GE(v->tickInterval(), 1);
            EXPECT_EQ(v->tickInterval(), std::floor(v->tickInterval()));
        }
    }
    // The seasons chart shows the division being played, here the second.
    TelaGrafico temporadas(jogo, TelaGrafico::Tipo::temporadas, 12);
    QStringList faixas;
    for (QAbstractAxis* a : temporadas.grafico()->axes(Qt::Vertical))
        if (auto* c = qobject_cast<QCategoryAxis*>(a)) faixas = c->categoriesLabels();
    EXPECT_TRUE(faixas.contains("2ª divisão")) << faixas.join(", ").toStdString();

    TelaHistoricoJogador h(jogo, jogador);
    EXPECT_EQ(h.textonotas(), "Nenhum jogo nesta temporada ainda.");
}
