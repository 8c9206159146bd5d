// The club screen's way into the history screens: the club's fixtures, the champions,
// the top scorers, the rankings, the head-to-head history, the retrospect and the
// player's history.
#include <QAction>
#include <QMenu>
#include <QToolButton>
#include <QTableWidget>
#include <QToolBar>

#include "dados/jogo.h"
#include "gestao/painelclube.h"
#include "interface/quadrosqt.h"
#include "interface/rotulohtml.h"
#include "interface/telaclube.h"
#include "interface/telasmercado.h"
#include "interface/telagraficos.h"
#include "interface/telahistorico.h"
#include "interface/textoqt.h"

namespace quintaro {

namespace {

// The popup menu of a toolbar entry, found by its object name (the caption follows the language).
QMenu* menudabarra(QToolBar* barra, const QString& nome) {
    for (QAction* a : barra->actions())
        if (a->objectName() == nome && a->menu()) return a->menu();
    return nullptr;
}

} // namespace

void TelaClube::montabarrahistorico() {
    // "Ranking de Técnicos" heads the coaches' menu.
    auto* ranking = new QAction(tq("Ranking de Técnicos"), this);
    ranking->setObjectName("rankingdetecnicos");
    connect(ranking, &QAction::triggered, this, [this] { abretela(new TelaRankingTecnicos(jogo_, this)); });
    if (QMenu* m = menudabarra(barra_, "rankingtecnicos")) m->insertAction(m->actions().value(0), ranking);

    auto* campeoes = barra_->addAction(tq("Campeões"));
    campeoes->setObjectName("campeoes");
    campeoes->setToolTip(tq("Campeões"));
    connect(campeoes, &QAction::triggered, this, [this] { abretela(new TelaCampeoes(jogo_, this)); });
    auto* artilheiros = barra_->addAction(tq("Artilheiros"));
    artilheiros->setObjectName("artilheiros");
    artilheiros->setToolTip(tq("Artilheiros"));
    connect(artilheiros, &QAction::triggered, this, [this] { abretela(new TelaArtilheiros(jogo_, this)); });

    // The rankings menu: the club ranking first, the head-to-head history after the transfers,
    // then the club's retrospect and its charts.
    QMenu* rankings = menudabarra(barra_, "rankings");
    if (!rankings) return;
    auto* clubes = new QAction(tq("Ranking de clubes"), rankings);
    connect(clubes, &QAction::triggered, this, [this] { abretela(new TelaRankingClubes(jogo_, this)); });
    rankings->insertAction(rankings->actions().value(0), clubes);
    QAction* confrontos = rankings->addAction(tq("Histórico completo de confrontos"));
    connect(confrontos, &QAction::triggered, this, [this] {
        const int adversario = proximojogo(jogo_, clube_).adversario;
        abreconfrontos(jogo_, clube_, adversario >= 0 ? adversario : clube_, this);
    });
    rankings->addSeparator();
    connect(rankings->addAction(tq("Retrospecto do time")), &QAction::triggered, this,
            [this] { abreretrospecto(jogo_, clube_, this); });
    connect(rankings->addAction(tq("Gráfico - posição por rodada")), &QAction::triggered, this,
            [this] { abregrafico(jogo_, TelaGrafico::Tipo::rodadas, clube_, this); });
    connect(rankings->addAction(tq("Gráfico - temporadas")), &QAction::triggered, this,
            [this] { abregrafico(jogo_, TelaGrafico::Tipo::temporadas, clube_, this); });
}

void TelaClube::ligahistorico() {
    // The coach's name in the header opens the coach ranking.
    tecnico_->setClicavel(true);
    connect(tecnico_, &RotuloHtml::clicado, this, [this] { abretela(new TelaRankingTecnicos(jogo_, this)); });
    // "(ver todos os confrontos)" leads to every meeting of the two clubs; each club's line
    // under "Últimas temporadas" to its retrospective.
    verconfrontos_->setClicavel(true);
    connect(verconfrontos_, &RotuloHtml::clicado, this, [this] {
        const int adversario = proximojogo(jogo_, clube_).adversario;
        if (adversario >= 0) abreconfrontos(jogo_, clube_, adversario, this);
    });
    for (int k = 0; k < 2; ++k)
        connect(ultimas_[k], &RotuloHtml::clicado, this, [this, k] {
            const int clube = k == 0 ? clube_ : proximojogo(jogo_, clube_).adversario;
            if (clube >= 0 && clube < jogo_.estado.numtimesligas) abreretrospecto(jogo_, clube, this);
        });
    // The head-to-head lines open the opponent's squad, as the next-match panel does.
    confrontos_->setClicavel(true);
    connect(confrontos_, &RotuloHtml::clicado, this, [this] {
        const int adversario = proximojogo(jogo_, clube_).adversario;
        if (adversario >= 0) abreelencoclube(jogo_, adversario, this);
    });
    // The player panel's picture opens the picked player's history.
    connect(foto_, &QToolButton::clicked, this, [this] {
        if (selecionado_ > 0) abrehistoricojogador(jogo_, selecionado_, this);
    });
    // A double click on a squad row opens the player's history.
    connect(lista_, &QTableWidget::cellDoubleClicked, this, [this](int linha, int) {
        const int j = jogadordalinha(linha);
        if (j > 0) abrehistoricojogador(jogo_, j, this);
    });
}

void TelaClube::menuhistorico(QMenu* menu, int jogador) {
    if (jogador <= 0) return;
    connect(menu->addAction(tq("Histórico do Jogador")), &QAction::triggered, this,
            [this, jogador] { abrehistoricojogador(jogo_, jogador, this); });
}

} // namespace quintaro
