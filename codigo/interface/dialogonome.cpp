/*
 * A modal dialog that asks for a file name the first time a game is saved. Its Save button accepts
 * the dialog, and is on only while the field holds something other than blanks. The caller can
 * fill the field first with setTexto and reads the result back with texto().
 */
#include "interface/dialogonome.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "interface/telabase.h"
#include "interface/textoqt.h"

namespace quintaro {

DialogoNome::DialogoNome(QWidget* pai) : QDialog(pai) {
    setWindowTitle(tq("Salvar"));
    setModal(true);
    auto* l = new QVBoxLayout(this);
    auto* texto = new QLabel(tq("Como é a primeira vez que vai salvar você tem que escolher  um nome para o arquivo a ser salvo:"), this);
    texto->setWordWrap(true);
    l->addWidget(texto);
    campo_ = new QLineEdit(this);
    campo_->setMaxLength(46);
    l->addWidget(campo_);
    salvar_ = new QPushButton(tq("Salvar"), this);
    salvar_->setDefault(true);
    // The field starts empty and textChanged has not fired yet, so the button has to start off by
    // hand. A name set later through setTexto emits textChanged and turns the button on if it is
    // not blank.
    salvar_->setEnabled(false);
    l->addWidget(salvar_, 0, Qt::AlignRight);
    // A name of blanks alone would make a file with no name.
    connect(campo_, &QLineEdit::textChanged, this, [this](const QString& t) { salvar_->setEnabled(!t.trimmed().isEmpty()); });
    connect(salvar_, &QPushButton::clicked, this, &QDialog::accept);
    setFixedWidth(380);
}

void DialogoNome::setTexto(const QString& t) { campo_->setText(t); }
// Trimmed, so the name returned is the same text the button check accepted.
QString DialogoNome::texto() const { return campo_->text().trimmed(); }

} // namespace quintaro
