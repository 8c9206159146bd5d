/*
 * Lists, for the current season, one row per state championship that is active, has at least one
 * group and has a champion. Each row gives the state, champion, runner-up and top scorer, with a
 * fixed prize legend below. "Continuar >>", Return or Enter closes the screen.
 */
#include "interface/telacampeoesestaduais.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "competicoes/calendario.h"
#include "competicoes/historico.h"
#include "competicoes/quadros.h"
#include "interface/estilo.h"
#include "interface/quadrosqt.h"
#include "interface/textoqt.h"

namespace quintaro {

TelaCampeoesEstaduais::TelaCampeoesEstaduais(Jogo& jogo, QWidget* pai) : TelaBase(pai) {
    setWindowTitle(tq("Campeões Estaduais"));
    setFixedSize(1000, 640);
    auto* geral = new QVBoxLayout(this);
    titulo_ = quintaro::titulo(tq("Campeões Estaduais %1").arg(ano(jogo)), this);
    geral->addWidget(titulo_, 0, Qt::AlignHCenter);
    grade_ = gradeleitura(this, {tq("Estado"), tq("Campeão"), tq("Vice-Campeão"), tq("Artilheiro")});
    // Widths follow the column enum order: state, champion, runner-up, top scorer.
    const int larguras[NUM_COLUNAS] = {150, 230, 230, 300};
    for (int c = 0; c < NUM_COLUNAS; ++c) grade_->setColumnWidth(c, larguras[c]);
    grade_->horizontalHeader()->setStretchLastSection(true);
    geral->addWidget(grade_, 1);

    const int temporada = jogo.estado.temporada;
    // Each s indexes jogo.estaduais and is also the state passed to achacompeticao and
    // nomeestadual.
    for (int s = 0; s < 27; ++s) {
        const estadual_& est = jogo.estaduais[static_cast<size_t>(s)];
        if (!est.ativo || est.numgrupos < 1) continue;
        const CampeoesCompeticao c = campeoesdacompeticao(jogo, achacompeticao(jogo, 3, s, 1), temporada);
        // A negative champion means the competition has none this season, so no row is added.
        if (c.campeao < 0) continue;
        // Rows are appended, so table order follows the state index, with skipped states leaving
        // no gap.
        const int l = grade_->rowCount();
        grade_->insertRow(l);
        grade_->setItem(l, ESTADO, new QTableWidgetItem(q(nomeestadual(s))));
        auto* campeao = new QTableWidgetItem(iconeescudo(jogo, c.campeao), nomeclube(jogo, c.campeao));
        grade_->setItem(l, CAMPEAO, campeao);
        grade_->setItem(l, VICE, new QTableWidgetItem(iconeescudo(jogo, c.vice), nomeclube(jogo, c.vice)));
        QString artilheiro;
        // Player index 0 and indices past the end leave the scorer cell empty. Otherwise the cell
        // reads like "Name (Club) 12 gols".
        if (c.artilheiro > 0 && c.artilheiro < static_cast<int>(jogo.jogadores.size()))
            artilheiro = QString::fromStdString(jogo.jogadores[static_cast<size_t>(c.artilheiro)].nome.utf8()) + " (" +
                         nomeclube(jogo, c.clubeartilheiro) + ") " + tq("%1 gols").arg(c.gols);
        grade_->setItem(l, ARTILHEIRO, new QTableWidgetItem(artilheiro));
    }

    auto* baixo = new QHBoxLayout;
    legenda_ = new RotuloHtml(
        "<shad>" + tq("Prêmios:Campeão 1 milhão; Vice-campeão: 500 mil; Time do artilheiro: 500 mil.") + "</shad>", this);
    legenda_->setCorPadrao(Qt::white);
    baixo->addWidget(legenda_, 1);
    continuar_ = new QPushButton(tq("Continuar >>"), this);
    continuar_->setMinimumSize(180, 40);
    continuar_->setDefault(true);
    connect(continuar_, &QPushButton::clicked, this, [this] { fechar(); });
    baixo->addWidget(continuar_);
    geral->addLayout(baixo);
}

QString TelaCampeoesEstaduais::titulo() const { return titulo_->textoSimples(); }
QString TelaCampeoesEstaduais::legenda() const { return legenda_->textoSimples(); }

// Return and Enter close the screen wherever focus is. Other keys go to TelaBase, which swallows
// Escape because this screen is not closable.
void TelaCampeoesEstaduais::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        fechar();
        return;
    }
    TelaBase::keyPressEvent(e);
}

} // namespace quintaro
