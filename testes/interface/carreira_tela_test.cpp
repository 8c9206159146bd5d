// The test world first: its helpers use a name Qt defines as a macro.
#include "gestao/mundociclo.h"

#include <QApplication>
#include <QPushButton>
#include <QTableWidget>
#include <QWidget>
#include <gtest/gtest.h>

#include "gestao/caixapostal.h"
#include "gestao/carreira.h"
#include "gestao/ciclo.h"
#include "interface/telacaixapostal.h"
#include "interface/telacarreira.h"
#include "interface/telaclube.h"
#include "interface/telasqt.h"

using namespace quintaro;
using namespace quintaro::teste;

namespace {

// Twenty Brazilian clubs in two divisions of ten, each with its coach; club 0 is human.
Jogo mundocomtecnicos() {
    // One coach per club with the same index, so coach c manages club c. Only coach 0 is human,
    // and the first human slot points at him.
    Jogo jogo = mundociclo(11, 1, 20, 4);
    jogo.tecnicos.assign(jogo.times.size(), registrozerado<tecnico_>());
    for (size_t c = 0; c < jogo.times.size(); ++c) {
        tecnico_& k = jogo.tecnicos[c];
        k.nome.define("Técnico " + std::to_string(c));
        k.time = static_cast<int>(c);
        k.timeanterior = -1;
        k.pais = jogo.times[c].pais;
        k.nivel = jogo.times[c].divisao;
        k.empregado = 1;
        k.humano = c == 0;
        jogo.times[c].tecnico = static_cast<int>(c);
    }
    jogo.estado.tecnicoshumanos[0] = 0;
    return jogo;
}

template <typename T>
T* aberta() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = qobject_cast<T*>(w); t && t->isVisible()) return t;
    return nullptr;
}

} // namespace

TEST(TelaCarreira, DemitidoRecebeConvitesAssumeOutroClubeEJoga) {
    Jogo jogo = mundocomtecnicos();
    TelasQt telas;
    jogo.telas = &telas;
    QStringList vistos;
    int plantel = 0;
    // Records each career screen's title and text. The dismissal notice is closed, and the first
    // invitation is accepted, with its squad table size noted.
    telas.defineaoabrircarreira([&](TelaBase* t) {
        if (auto* d = qobject_cast<TelaDemitido*>(t)) {
            vistos << d->windowTitle() + ": " + d->texto();
            d->fechar();
        } else if (auto* c = qobject_cast<TelaConvite*>(t)) {
            vistos << c->windowTitle() + ": " + c->pergunta();
            c->clubes()->selectRow(0);
            plantel = c->plantel()->rowCount();
            c->botaoassumir()->click();
        }
    });
    // Low board and fan confidence make verificademissoes dismiss the human coach. The notice
    // names fan pressure as the reason.
    jogo.times[0].confdiretoria = 3;
    jogo.times[0].conftorcida = 10;
    verificademissoes(jogo, 1);
    ASSERT_EQ(vistos.size(), 1);
    EXPECT_TRUE(vistos[0].startsWith("Demitido!: Técnico 0, Clube 0 resolveu lhe demitir,porque a pressão da torcida"));
    EXPECT_EQ(jogo.tecnicos[0].time, -1);
    // The human leaves the human slots when he has no club.
    EXPECT_EQ(jogo.estado.numhumanos, 0);

    const std::vector<int> convites = ofertasdesempregado(jogo, 0, false);
    ASSERT_GE(convites[0], 0);
    // Returns true once an invitation is accepted, which moves coach 0 to that club and marks it
    // human.
    EXPECT_TRUE(mostraconvites(jogo, 0, convites));
    ASSERT_EQ(vistos.size(), 2);
    EXPECT_EQ(vistos[1], "Convite para ser técnico: Os clubes abaixo lhe convidaram para ser técnico, deseja aceitar "
                         "algum convite?");
    EXPECT_EQ(plantel, jogo.times[static_cast<size_t>(convites[0])].elenco);
    const int novo = convites[0];
    EXPECT_EQ(jogo.tecnicos[0].time, novo);
    EXPECT_TRUE(jogo.times[static_cast<size_t>(novo)].humano);
    EXPECT_EQ(jogo.estado.timeshumanos[0], novo);

    // And he plays on: his new club's screen, line-up and match of the day.
    jogo.telas = &telasautomaticas();
    entranojogo(jogo);
    ASSERT_EQ(jogo.ciclo.etapa, Etapa::clube);
    ASSERT_EQ(jogo.estado.timeatual, novo);
    {
        TelaClube tela(jogo, novo);
        EXPECT_EQ(tela.textonoticias(), "1 notícia não lida") << "the board's welcome";
    }
    while (jogo.ciclo.etapa != Etapa::posrodada) avancasemtela(jogo);
    bool jogou = false;
    for (const partida_& p : jogo.partidas)
        if (p.jogado && (p.mandante == novo || p.visitante == novo)) jogou = true;
    EXPECT_TRUE(jogou);
}

TEST(TelaCarreira, CaixaPostalLidaEContadorCaindo) {
    Jogo jogo = mundocomtecnicos();
    int jogador = 0;
    // Takes the lowest-index player of club 0. If the club has none, jogador stays 0.
    for (size_t j = 1; j < jogo.jogadores.size() && !jogador; ++j)
        if (jogo.jogadores[j].time == 0) jogador = static_cast<int>(j);
    novamensagem(jogo, 0, MSG_EXPULSAO, 10, 0, 0, jogador);
    novamensagem(jogo, 0, MSG_GOLEADA, 0);
    novamensagem(jogo, 1, MSG_GOLEADA, 0);  // someone else's: never counted nor shown

    TelaClube clube(jogo, 0);
    EXPECT_EQ(clube.textonoticias(), "2 notícias não lidas");
    clube.abrecaixapostal();
    auto* caixa = aberta<TelaCaixaPostal>();
    ASSERT_NE(caixa, nullptr);
    QTableWidget* g = caixa->grade();
    ASSERT_EQ(g->rowCount(), 2);
    // The later rout message comes first, so row 1 is the sending-off.
    EXPECT_EQ(g->item(0, TelaCaixaPostal::DE)->text(), "Torcida") << "newest first";
    const QString nome = QString::fromStdString(jogo.jogadores[static_cast<size_t>(jogador)].nome.utf8());
    EXPECT_EQ(g->item(1, TelaCaixaPostal::ASSUNTO)->text(), nome + " expulso");
    EXPECT_EQ(g->item(1, TelaCaixaPostal::LIDO)->text(), "");

    // Selecting a row marks its message read, both in the grid and in jogo.mensagens.
    g->selectRow(1);
    EXPECT_TRUE(caixa->corpo().contains("10 jogos"));
    EXPECT_EQ(g->item(1, TelaCaixaPostal::LIDO)->text(), "lido");
    EXPECT_TRUE(jogo.mensagens[0].lido);
    ASSERT_FALSE(caixa->painelmulta()->isHidden()) << "Deseja multar o jogador em 30% do salário?";
    // Answering clears multavel, so the fine question is not offered again for that message.
    caixa->botaosim()->click();
    EXPECT_TRUE(caixa->painelmulta()->isHidden());
    EXPECT_FALSE(jogo.mensagens[0].multavel);
    g->selectRow(0);
    EXPECT_TRUE(caixa->painelmulta()->isHidden());
    g->selectRow(1);
    EXPECT_TRUE(caixa->painelmulta()->isHidden()) << "answered once";

    // Row 0 was read at its selection. Marking it unread again lets the counter show one unread
    // message after the box closes.
    jogo.mensagens[1].lido = 0;
    caixa->fechar();
    QApplication::processEvents();
    EXPECT_EQ(clube.textonoticias(), "1 notícia não lida");
}

TEST(TelaCarreira, TecnicosHumanosEContratacoes) {
    Jogo jogo = mundocomtecnicos();
    TelaTecnicosHumanos tela(jogo);
    ASSERT_EQ(tela.grade()->rowCount(), 1);
    EXPECT_EQ(tela.grade()->item(0, 1)->text(), "Clube 0");
    // An empty return means success. The new coach has no club, shown as "-".
    EXPECT_EQ(tela.adiciona("Novo Técnico"), "");
    ASSERT_EQ(tela.grade()->rowCount(), 2);
    EXPECT_EQ(tela.grade()->item(1, 0)->text(), "Novo Técnico");
    EXPECT_EQ(tela.grade()->item(1, 1)->text(), "-");
    tela.grade()->selectRow(0);
    // A coach who holds a club cannot be removed, so the human coach of club 0 stays.
    EXPECT_EQ(tela.removeselecionado(), "Para remover um técnico antes é necessário demiti-lo do time.");
    tela.grade()->selectRow(1);
    EXPECT_EQ(tela.removeselecionado(), "");
    EXPECT_EQ(tela.grade()->rowCount(), 1);

    // Coach 5 leaves club 5 and the newly added coach, the last index, takes it. This is the only
    // hiring the table lists.
    deixaclube(jogo, 5, 5);
    assumeclube(jogo, 5, static_cast<int>(jogo.tecnicos.size()) - 1);
    TelaContratacoesTecnicos moves(jogo);
    ASSERT_EQ(moves.grade()->rowCount(), 1);
    EXPECT_EQ(moves.grade()->item(0, 0)->text(), "Novo Técnico");
    EXPECT_EQ(moves.grade()->item(0, 1)->text(), "Clube 5");
    EXPECT_EQ(moves.grade()->item(0, 2)->text(), "2010");
}
