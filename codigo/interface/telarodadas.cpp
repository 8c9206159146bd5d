/*
 * Shows a competition's fixture list one round at a time, filtered by place and division or group.
 * The constructor builds the competition buttons, the place and sub-selection combos, round
 * navigation and a read-only table. mostra resets a view through preenchelocais, preenchesub and
 * preenche. codigoealvo turns the view and the chosen place into the competition code and target
 * that every query uses. rodadas_ caches the competition's rounds, and clearing it makes preenche
 * reload them and jump to the current round. partidas_ maps table rows to match indices for double
 * clicks.
 */
#include "interface/telarodadas.h"
#include "interface/telasmercado.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "competicoes/classificacao.h"
#include "competicoes/historico.h"
#include "dados/vocabulario.h"
#include "interface/estilo.h"
#include "interface/quadrosqt.h"
#include "interface/telacampeonato.h"
#include "interface/telachave.h"
#include "interface/telarelatorio.h"
#include "interface/textoqt.h"
#include "partida/posrodada.h"
#include "utils/numeros.h"
#include "utils/traducao.h"

namespace quintaro {

TelaRodadas::TelaRodadas(Jogo& jogo, QWidget* pai) : TelaBase(pai), jogo_(jogo) {
    setWindowTitle(tq("Tabela de jogos"));
    setFixedSize(1000, 700);
    auto* geral = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    // Shown in the player's language where the buttons are made.
    static const char* const nomes[NUM_VISOES] = {TRADUZIVEL("Nacional"),      TRADUZIVEL("Estadual"),
                                                  TRADUZIVEL("Libertadores"),  TRADUZIVEL("Sul-Americana"),
                                                  TRADUZIVEL("Liga Campeões"), TRADUZIVEL("Copa UEFA")};
    // The clicked button's index is used directly as a Visao.
    botoescompeticoes(this, topo, jogo_, nomes, botoes_, [this](int v) { mostra(static_cast<Visao>(v)); });
    geral->addLayout(topo);

    auto* selecao = new QHBoxLayout;
    local_ = new QComboBox(this);
    local_->setMinimumWidth(200);
    local_->setIconSize(QSize(20, 14));
    sub_ = new QComboBox(this);
    sub_->setMinimumWidth(120);
    selecao->addWidget(local_);
    selecao->addWidget(sub_);
    selecao->addSpacing(30);
    selecao->addWidget(rotulo(tq("Rodada:"), this));
    anterior_ = new QPushButton("<", this);
    proxima_ = new QPushButton(">", this);
    anterior_->setFixedWidth(32);
    proxima_->setFixedWidth(32);
    rodada_ = rotulo({}, this);
    rodada_->setMinimumWidth(170);
    rodada_->setAlignment(Qt::AlignCenter);
    selecao->addWidget(anterior_);
    selecao->addWidget(rodada_);
    selecao->addWidget(proxima_);
    selecao->addStretch(1);
    chave_ = new QPushButton(tq("Tabela 2ª fase"), this);
    selecao->addWidget(chave_);
    geral->addLayout(selecao);
    // A new place gives new divisions or groups, and clearing rodadas_ loads that competition's
    // rounds again.
    connect(local_, &QComboBox::activated, this, [this] {
        preenchesub();
        rodadas_.clear();
        preenche();
    });
    // Changing only the division or group keeps the round index and refilters the clubs.
    connect(sub_, &QComboBox::activated, this, [this] { preenche(); });
    connect(anterior_, &QPushButton::clicked, this, [this] {
        // The index is clamped at both ends; preenche also disables the button that would pass an
        // end.
        if (indice_ > 0) --indice_;
        preenche();
    });
    connect(proxima_, &QPushButton::clicked, this, [this] {
        if (indice_ + 1 < static_cast<int>(rodadas_.size())) ++indice_;
        preenche();
    });
    connect(chave_, &QPushButton::clicked, this, [this] {
        int codigo, alvo;
        codigoealvo(codigo, alvo);
        // Only codes 4 and 6 have a second-phase bracket; mostra enables the button only for views
        // from LIBERTADORES on.
        if (codigo == 4 || codigo == 6) abrechave(jogo_, codigo, alvo, this);
    });

    grade_ = gradeleitura(this, {"", "", "", "", "", tq("Público"), tq("Renda")});
    const int larguras[NUM_COLUNAS] = {28, 250, 70, 250, 28, 90, 110};
    for (int c = 0; c < NUM_COLUNAS; ++c) grade_->setColumnWidth(c, larguras[c]);
    grade_->horizontalHeader()->setStretchLastSection(true);
    // A played match opens its report.
    // A crest opens that club's squad.
    connect(grade_, &QTableWidget::cellDoubleClicked, this, [this](int linha, int coluna) {
        // Rows map to matches through partidas_; a row outside it gives -1 and is ignored.
        const int partida = partidadalinha(linha);
        if (partida < 0) return;
        if (coluna == ESCUDO1 || coluna == ESCUDO2) {
            const partida_& p = jogo_.partidas[static_cast<size_t>(partida)];
            abreelencoclube(jogo_, coluna == ESCUDO1 ? p.mandante : p.visitante, this);
            return;
        }
        // A match for which sumuladapartida finds no report (s < 0) opens nothing.
        const int s = sumuladapartida(jogo_, jogo_.partidas[static_cast<size_t>(partida)]);
        if (s < 0) return;
        auto* r = new TelaRelatorio(jogo_, s, 1, this);
        r->setAttribute(Qt::WA_DeleteOnClose);
        // A closed report is no longer open, even before its deferred deletion has run.
        connect(r, &QDialog::finished, this, [this, r] {
            // Cleared only if it is still this report, so closing an older report cannot clear a
            // newer one.
            if (relatorio_ == r) relatorio_.clear();
        });
        relatorio_ = r;
        r->open();
    });
    geral->addWidget(grade_, 1);

    rodapefechar(this, geral);
    mostra(NACIONAL);
}

void TelaRodadas::codigoealvo(int& codigo, int& alvo) const {
    switch (visao_) {
        // National and state views take the target from the place combo's data; the continental
        // views use fixed pairs: code 4 with target 1 or 2, code 6 with target 1 or 2.
        case NACIONAL: codigo = 1; alvo = local_->currentData().toInt(); break;
        case ESTADUAL: codigo = 3; alvo = local_->currentData().toInt(); break;
        case LIBERTADORES: codigo = 4; alvo = 1; break;
        case LIGACAMPEOES: codigo = 4; alvo = 2; break;
        case SULAMERICANA: codigo = 6; alvo = 1; break;
        default: codigo = 6; alvo = 2; break;
    }
}

std::vector<int> TelaRodadas::clubes() const {
    int codigo, alvo;
    codigoealvo(codigo, alvo);
    // The combo index is 0-based and division or group numbers are 1-based; an empty combo gives n
    // = 0.
    const int n = sub_->currentIndex() + 1;
    switch (codigo) {
        case 1: return clubesdivisao(jogo_, alvo, n);
        case 3: return clubesgrupoestadual(jogo_, alvo, n);
        default: return clubesgrupocontinental(jogo_, codigo, alvo, n);
    }
}

void TelaRodadas::mostra(Visao visao) {
    visao_ = visao;
    for (int v = 0; v < NUM_VISOES; ++v) botoes_[v]->setChecked(v == visao_);
    preenchelocais();
    preenchesub();
    rodadas_.clear();
    chave_->setEnabled(visao_ >= LIBERTADORES);
    preenche();
}

void TelaRodadas::preenchelocais() {
    // The place combo exists only for the national and state views; otherwise it is cleared and
    // hidden.
    if (visao_ == NACIONAL || visao_ == ESTADUAL) quintaro::preenchelocais(local_, jogo_, visao_ == ESTADUAL);
    else local_->clear();
    local_->setVisible(visao_ == NACIONAL || visao_ == ESTADUAL);
}

void TelaRodadas::preenchesub() {
    sub_->clear();
    int codigo, alvo;
    codigoealvo(codigo, alvo);
    if (codigo == 1) {
        // A target outside jogo_.ligas counts as zero divisions, leaving sub_ empty and skipping
        // the preset below.
        const int n = alvo >= 0 && alvo < static_cast<int>(jogo_.ligas.size()) ? jogo_.ligas[static_cast<size_t>(alvo)].numdivisoes : 0;
        for (int d = 1; d <= n; ++d) sub_->addItem(q(nomedivisao(d)));
        // Start at the division of the coach's club when it plays in this league.
        const int clube = clubereferencia(jogo_);
        if (clube >= 0 && n > 0 && alvo < static_cast<int>(jogo_.ligas.size()) &&
            jogo_.times[static_cast<size_t>(clube)].pais == jogo_.ligas[static_cast<size_t>(alvo)].pais)
            sub_->setCurrentIndex(std::clamp(jogo_.times[static_cast<size_t>(clube)].divisao, 1, n) - 1);
    } else {
        // State groups are capped at 4, with the target clamped to 0..26; continental views always
        // list 8 groups.
        const int n = codigo == 3 ? std::min(jogo_.estaduais[static_cast<size_t>(std::clamp(alvo, 0, 26))].numgrupos, 4) : 8;
        for (int g = 1; g <= n; ++g) sub_->addItem(tq("Grupo %1").arg(g));
    }
}

void TelaRodadas::preenche() {
    int codigo, alvo;
    codigoealvo(codigo, alvo);
    // Only after a reset: reload the rounds and select the current one, e.g. a current round in
    // third place gives indice_ 2; with no match the first round is selected.
    if (rodadas_.empty()) {
        rodadas_ = rodadasdacompeticao(jogo_, codigo, alvo);
        const RodadaQuadro atual = rodadaatual(jogo_, codigo, alvo);
        indice_ = 0;
        for (size_t i = 0; i < rodadas_.size(); ++i)
            if (rodadas_[i] == atual) indice_ = static_cast<int>(i);
    }
    anterior_->setEnabled(indice_ > 0);
    proxima_->setEnabled(indice_ + 1 < static_cast<int>(rodadas_.size()));
    partidas_.clear();
    // With no rounds the label is blank and the table ends with no rows.
    if (indice_ < static_cast<int>(rodadas_.size())) {
        const RodadaQuadro r = rodadas_[static_cast<size_t>(indice_)];
        rodada_->setText(q(textorodada(r)));
        // clubes() narrows the round's matches to the chosen division or group.
        partidas_ = partidasdarodada(jogo_, codigo, alvo, r, clubes());
    } else {
        rodada_->setText({});
    }
    // clearContents deletes the previous items before the row count is set and new ones are
    // created.
    grade_->clearContents();
    grade_->setRowCount(static_cast<int>(partidas_.size()));
    for (int l = 0; l < static_cast<int>(partidas_.size()); ++l) {
        const partida_& p = jogo_.partidas[static_cast<size_t>(partidas_[static_cast<size_t>(l)])];
        auto poe = [&](int c, const QString& s, Qt::Alignment a = Qt::AlignVCenter | Qt::AlignLeft) {
            auto* it = new QTableWidgetItem(s);
            it->setTextAlignment(a);
            grade_->setItem(l, c, it);
            return it;
        };
        poe(ESCUDO1, {})->setIcon(iconeescudo(jogo_, p.mandante));
        poe(MANDANTE, nomeclube(jogo_, p.mandante), Qt::AlignVCenter | Qt::AlignRight);
        // An unplayed match shows a blank score, attendance and income.
        poe(PLACAR, p.jogado ? QString::number(p.golsmandante) + " x " + QString::number(p.golsvisitante) : QString(),
            Qt::AlignCenter);
        poe(VISITANTE, nomeclube(jogo_, p.visitante));
        poe(ESCUDO2, {})->setIcon(iconeescudo(jogo_, p.visitante));
        poe(PUBLICO, p.jogado ? q(milhares(p.publico)) : QString(), Qt::AlignVCenter | Qt::AlignRight);
        poe(RENDA, p.jogado ? "$ " + q(milhares(p.renda)) : QString(), Qt::AlignVCenter | Qt::AlignRight);
    }
}

QString TelaRodadas::textorodadaatual() const { return rodada_->text(); }

int TelaRodadas::partidadalinha(int linha) const {
    // Bounds-checked, unlike a direct index into partidas_: -1 outside the listed rows.
    return linha >= 0 && linha < static_cast<int>(partidas_.size()) ? partidas_[static_cast<size_t>(linha)] : -1;
}

// Builds the screen, hands it to abretela and returns it to the caller.
TelaRodadas* abrerodadas(Jogo& jogo, QWidget* pai) {
    auto* t = new TelaRodadas(jogo, pai);
    abretela(t);
    return t;
}

} // namespace quintaro
