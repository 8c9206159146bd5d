/*
 * Shows one referee's name and two gauges, technique and strictness, in a small dialog that can be
 * closed. The constructor reads everything from the referee table once. The three getters read
 * back what the widgets show. An index outside 0..NUM_ARBITROS-1 leaves the name empty and both
 * gauges at zero.
 */
#include "interface/telaarbitro.h"

#include <QGridLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "partida/arbitros.h"
#include "interface/rotulohtml.h"
#include "interface/textoqt.h"
#include "utils/traducao.h"

namespace quintaro {

namespace {
// The gauges' full scale: the referees' values run from 2 to 5.
constexpr int ESCALA = 5;
} // namespace

TelaArbitro::TelaArbitro(int arbitro, QWidget* pai) : TelaBase(pai) {
    setWindowTitle(tq("Árbitro"));
    setFechavel(true);
    setFixedSize(340, 170);
    // Every lookup into the referee table below is guarded by this flag, so a bad index never
    // reaches quintaro::arbitro.
    const bool valido = arbitro >= 0 && arbitro < NUM_ARBITROS;
    auto* v = new QVBoxLayout(this);
    nome_ = new RotuloHtml(this);
    QFont f("Arial", 12);
    f.setBold(true);
    nome_->setFont(f);
    nome_->setCorPadrao(Qt::white);
    if (valido) {
        const std::string_view n = quintaro::arbitro(arbitro).nome;
        nome_->setText("<shad>" + QString::fromUtf8(n.data(), static_cast<int>(n.size())).toHtmlEscaped() + "</shad>");
    }
    v->addWidget(nome_);
    auto* g = new QGridLayout;
    // Builds one grid row: a label with the title and the raw number, and a bar clamped to
    // 0..ESCALA. A value of 7 would read "7" in the label but fill the bar only up to 5.
    auto linha = [&](int l, const char* titulo, int valor) {
        auto* r = new RotuloHtml("<shad>" + tq(titulo) + " " + QString::number(valor) + "</shad>", this);
        r->setCorPadrao(Qt::white);
        auto* b = new QProgressBar(this);
        b->setRange(0, ESCALA);
        b->setValue(std::clamp(valor, 0, ESCALA));
        b->setTextVisible(false);
        b->setFixedHeight(14);
        g->addWidget(r, l, 0);
        g->addWidget(b, l, 1);
        return b;
    };
    tecnica_ = linha(0, TRADUZIVEL("Técnica:"), valido ? quintaro::arbitro(arbitro).tecnica : 0);
    rigor_ = linha(1, TRADUZIVEL("Rigor:"), valido ? quintaro::arbitro(arbitro).rigor : 0);
    v->addLayout(g);
    auto* ok = new QPushButton("OK", this);
    connect(ok, &QPushButton::clicked, this, [this] { fechar(QDialog::Accepted); });
    v->addWidget(ok, 0, Qt::AlignRight);
}

QString TelaArbitro::textonome() const { return nome_->textoSimples(); }
// These read the bars, so they return the clamped value, not the raw one in the label.
int TelaArbitro::tecnica() const { return tecnica_->value(); }
int TelaArbitro::rigor() const { return rigor_->value(); }

} // namespace quintaro
