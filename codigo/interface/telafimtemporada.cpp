/*
 * Shows the end-of-season summary for the season just finished: a table of domestic titles for the
 * country picked in the combo, and a table of continental cups. linha appends one row with the
 * champion and runner-up plus their prize labels, and optionally the top scorer, his club and
 * goals. mostrapais rebuilds the domestic table whenever the country changes, while
 * preenchecontinental fills the continental table once, in the constructor. "Continuar >>" or
 * Return/Enter calls continuartemporada and then emits continuou.
 */
#include "interface/telafimtemporada.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "competicoes/historico.h"
#include "competicoes/quadros.h"
#include "dados/vocabulario.h"
#include "gestao/ciclo.h"
#include "interface/estilo.h"
#include "interface/quadrosqt.h"
#include "interface/telacampeonato.h"
#include "interface/textoqt.h"
#include "utils/traducao.h"

namespace quintaro {

namespace {

// One row: competition, champion and runner-up with their prize labels, top scorer.
void linha(QTableWidget* g, const Jogo& jogo, const QString& nome, const CampeoesCompeticao& c, const QString& premio1,
           const QString& premio2, const QString& premioartilheiro, bool comartilheiro) {
    // The row is appended at the end; its champion, runner-up and scorer cells stay empty when the
    // record has no value for them.
    const int l = g->rowCount();
    g->insertRow(l);
    g->setItem(l, TelaFimTemporada::COMPETICAO, new QTableWidgetItem(nome));
    if (c.campeao >= 0)
        g->setItem(l, TelaFimTemporada::CAMPEAO, new QTableWidgetItem(iconeescudo(jogo, c.campeao), nomeclube(jogo, c.campeao) + premio1));
    if (c.vice >= 0)
        g->setItem(l, TelaFimTemporada::VICE, new QTableWidgetItem(iconeescudo(jogo, c.vice), nomeclube(jogo, c.vice) + premio2));
    // Scorer cells need comartilheiro and an index from 1 to jogadores.size()-1. Continental rows
    // pass false and never show a scorer.
    if (comartilheiro && c.artilheiro > 0 && c.artilheiro < static_cast<int>(jogo.jogadores.size())) {
        g->setItem(l, TelaFimTemporada::ARTILHEIRO,
                   new QTableWidgetItem(q(jogo.jogadores[static_cast<size_t>(c.artilheiro)].nome.utf8())));
        g->setItem(l, TelaFimTemporada::TIMEARTILHEIRO, new QTableWidgetItem(nomeclube(jogo, c.clubeartilheiro)));
        g->setItem(l, TelaFimTemporada::GOLS, new QTableWidgetItem(tq("%1 gols").arg(c.gols) + premioartilheiro));
    }
}
} // namespace

TelaFimTemporada::TelaFimTemporada(Jogo& jogo, QWidget* pai)
    : TelaBase(pai), jogo_(jogo), temporada_(jogo.estado.temporada - 1) {
    setWindowTitle(tq("Fim de temporada"));
    setFixedSize(1200, 700);
    auto* geral = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    titulo_ = quintaro::titulo(tq("Temporada %1").arg(2009 + temporada_), this);
    topo->addWidget(titulo_, 1);
    paises_ = new QComboBox(this);
    paises_->setMinimumWidth(200);
    paises_->setIconSize(QSize(20, 14));
    topo->addWidget(paises_);
    geral->addLayout(topo);

    const QStringList colunas = {"", tq("Campeão"), tq("Vice-Campeão"), tq("Artilheiro"), tq("Time"), tq("Gols")};
    const int larguras[NUM_COLUNAS] = {190, 250, 250, 180, 160, 130};
    grade_ = gradeleitura(this, colunas);
    continental_ = gradeleitura(this, colunas);
    for (QTableWidget* g : {grade_, continental_}) {
        for (int c = 0; c < NUM_COLUNAS; ++c) g->setColumnWidth(c, larguras[c]);
        g->horizontalHeader()->setStretchLastSection(true);
    }
    geral->addWidget(grade_, 1);
    geral->addWidget(continental_, 1);

    // The first human coach's country, Brasil otherwise.
    int paisinicial = PAIS_BRASIL;
    // The initial country is the first human club's, if that club passes clubereal, and Brasil
    // otherwise.
    const int humano = jogo_.estado.numhumanos > 0 ? jogo_.estado.timeshumanos[0] : -1;
    if (jogo_.clubereal(humano)) paisinicial = jogo_.times[static_cast<size_t>(humano)].pais;
    int inicial = 0;
    for (int l = 0; l < static_cast<int>(jogo_.ligas.size()); ++l) {
        const int pais = jogo_.ligas[static_cast<size_t>(l)].pais;
        paises_->addItem(QIcon(bandeira(jogo_, pais)), q(nomepais(pais)), l);
        // If several leagues share the country, the last one wins. With no match, inicial stays 0.
        if (pais == paisinicial) inicial = l;
    }
    // Each item's data is its league index, which mostrapais receives.
    connect(paises_, &QComboBox::currentIndexChanged, this, [this] { mostrapais(paises_->currentData().toInt()); });

    auto* baixo = new QHBoxLayout;
    baixo->addStretch(1);
    continuar_ = new QPushButton(tq("Continuar >>"), this);
    continuar_->setMinimumSize(180, 40);
    continuar_->setDefault(true);
    connect(continuar_, &QPushButton::clicked, this, [this] { continua(); });
    baixo->addWidget(continuar_);
    geral->addLayout(baixo);

    // When inicial is already the current index, setCurrentIndex emits no change, so mostrapais is
    // called explicitly. A double fill is harmless because mostrapais clears the table first.
    preenchecontinental();
    if (paises_->count() > 0) {
        paises_->setCurrentIndex(inicial);
        mostrapais(paises_->currentData().toInt());
    }
}

void TelaFimTemporada::mostrapais(int liga) {
    grade_->setRowCount(0);
    // Clearing before the range check leaves an invalid league with an empty table.
    if (liga < 0 || liga >= static_cast<int>(jogo_.ligas.size())) return;
    const int pais = jogo_.ligas[static_cast<size_t>(liga)].pais;
    // Row 0 is empty so division d (1..4) indexes its own row. Element 0 is the champion's prize,
    // element 1 the runner-up's.
    static const char* premios[5][2] = {{},
                                        {TRADUZIVEL("5 milhões"), TRADUZIVEL("3.5 milhões")},
                                        {TRADUZIVEL("2.5 milhões"), TRADUZIVEL("2 milhões")},
                                        {TRADUZIVEL("1.5 milhão"), TRADUZIVEL("1 milhão")},
                                        {TRADUZIVEL("750 mil"), TRADUZIVEL("500 mil")}};
    static const char* divisoes[4] = {TRADUZIVEL("1ª Divisão"), TRADUZIVEL("2ª Divisão"), TRADUZIVEL("3ª Divisão"),
                                      TRADUZIVEL("4ª Divisão")};
    for (int d = 1; d <= 4; ++d) {
        const CampeoesCompeticao c = campeoesdacompeticao(jogo_, achacompeticao(jogo_, 1, pais, d), temporada_);
        // Divisions with no recorded champion this season are skipped, so a country with two
        // divisions shows two division rows.
        if (c.campeao < 0) continue;
        linha(grade_, jogo_, tq(divisoes[d - 1]), c, " ($" + tq(premios[d][0]) + ")", " ($" + tq(premios[d][1]) + ")",
              d == 1 ? tq(" - $1.5 milhão") : QString(), true);
    }
    const CampeoesCompeticao copa = campeoesdacompeticao(jogo_, achacompeticao(jogo_, 2, pais, -1), temporada_);
    if (copa.campeao >= 0)
        linha(grade_, jogo_, q(nomecopanacional(pais)), copa, tq(" ($4 milhões)"), tq(" ($2 milhões)"), "", true);
}

void TelaFimTemporada::preenchecontinental() {
    continental_->setRowCount(0);
    // The continental table stays hidden until temporada_ reaches 2 and jogacontinental1 is set.
    const bool mostra = temporada_ >= 2 && jogo_.estado.jogacontinental1;
    continental_->setVisible(mostra);
    if (!mostra) return;
    struct Copa {
        int codigo, chave;
        const char *premio1, *premio2;
    };
    const Copa copas[] = {{4, 1, TRADUZIVEL(" ($5 milhões)"), TRADUZIVEL(" ($3 milhões)")},
                          {4, 0, TRADUZIVEL(" ($5 milhões)"), TRADUZIVEL(" ($3 milhões)")},
                          {6, 1, TRADUZIVEL(" ($3 milhões)"), TRADUZIVEL(" ($1.5 milhão)")},
                          {6, 0, TRADUZIVEL(" ($3 milhões)"), TRADUZIVEL(" ($1.5 milhão)")},
                          {5, -1, TRADUZIVEL(" ($5 milhões)"), TRADUZIVEL(" ($3 milhões)")}};
    for (const Copa& c : copas) {
        // Each entry pairs a competition code with a key for achacompeticao; entries without a
        // champion this season add no row.
        const int indice = achacompeticao(jogo_, c.codigo, -1, c.chave);
        const CampeoesCompeticao k = campeoesdacompeticao(jogo_, indice, temporada_);
        if (k.campeao < 0) continue;
        linha(continental_, jogo_, q(nomedacompeticao(jogo_, indice)), k, tq(c.premio1), tq(c.premio2), "",
              false);
    }
}

QString TelaFimTemporada::titulo() const { return titulo_->textoSimples(); }

void TelaFimTemporada::continua() {
    // The season is advanced before continuou is emitted, so listeners see the new state.
    continuartemporada(jogo_);
    emit continuou();
}

void TelaFimTemporada::keyPressEvent(QKeyEvent* e) {
    // Return and Enter both continue here; every other key goes to TelaBase.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        continua();
        return;
    }
    TelaBase::keyPressEvent(e);
}

} // namespace quintaro
