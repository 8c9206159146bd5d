/*
 * Edits a pair of colours kept in cores_ from construction, through two swatch buttons. A click
 * calls escolhe, which asks either the chooser set by defineescolha or QColorDialog, and stores
 * and repaints the swatch only when the answer is a valid colour. OK and Cancelar close with
 * Accepted or Rejected; cores_ may already hold new colours either way, so only the result code
 * separates keeping from discarding.
 */
#include "interface/telacorestime.h"

#include <QColorDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "interface/estilo.h"
#include "interface/textoqt.h"
#include "utils/traducao.h"

namespace quintaro {

TelaCoresTime::TelaCoresTime(const QColor& principal, const QColor& secundaria, QWidget* pai)
    : TelaBase(pai), cores_{principal, secundaria} {
    setWindowTitle(tq("Cores do time"));
    setFechavel(true);
    auto* v = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    const char* rotulos[2] = {TRADUZIVEL("Cor principal:"), TRADUZIVEL("Cor secundária:")};
    for (int i = 0; i < 2; ++i) {
        amostras_[i] = new QPushButton(this);
        amostras_[i]->setFixedSize(90, 36);
        amostras_[i]->setToolTip(tq(rotulos[i]));
        connect(amostras_[i], &QPushButton::clicked, this, [this, i] { escolhe(i); });
        form->addRow(rotulo(tq(rotulos[i]), this), amostras_[i]);
        // Each swatch is painted inside the loop so it shows its starting colour at once.
        pinta(i);
    }
    v->addLayout(form);
    auto* botoes = new QHBoxLayout;
    ok_ = new QPushButton(tq("OK"), this);
    cancelar_ = new QPushButton(tq("Cancelar"), this);
    ok_->setDefault(true);
    botoes->addStretch(1);
    botoes->addWidget(ok_);
    botoes->addWidget(cancelar_);
    v->addLayout(botoes);
    connect(ok_, &QPushButton::clicked, this, [this] { fechar(QDialog::Accepted); });
    connect(cancelar_, &QPushButton::clicked, this, [this] { fechar(QDialog::Rejected); });
}

void TelaCoresTime::escolhe(int i) {
    const QString titulo = i == 0 ? tq("Cor principal:") : tq("Cor secundária:");
    // A cancelled QColorDialog returns an invalid QColor, and so may the injected chooser; the
    // check below then keeps the old colour.
    const QColor c = escolha_ ? escolha_(cores_[i], titulo) : QColorDialog::getColor(cores_[i], this, titulo);
    if (!c.isValid()) return;
    cores_[i] = c;
    pinta(i);
}

void TelaCoresTime::pinta(int i) {
    // name() gives the colour as "#rrggbb" for the style sheet.
    amostras_[i]->setStyleSheet(
        QString("QPushButton{background:%1;border:2px solid #202020;border-radius:3px;}").arg(cores_[i].name()));
}

} // namespace quintaro
