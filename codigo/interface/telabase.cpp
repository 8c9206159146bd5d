/*
 * Base dialog for every screen. It sets a dark green palette and paints the tiled background when
 * there is one. It re-centres the window on each show. Close events are refused unless the screen
 * was made closable or the close comes through fechar, which raises podefechar_ only while done()
 * runs.
 */
#include "interface/telabase.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "interface/recursos.h"
#include "interface/textoqt.h"

namespace quintaro {

TelaBase::TelaBase(QWidget* pai) : QDialog(pai) {
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(24, 60, 36));
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);
}

void TelaBase::centraliza(QWidget* w) {
    // If the widget has no screen yet, the primary screen is used. With no screen at all the
    // window is not moved.
    const QScreen* tela = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    if (!tela) return;
    const QRect area = tela->availableGeometry();
    const QSize t = w->frameGeometry().size();
    // On a 1366-wide area starting at x 0, a 340-wide window goes to x 513. Odd remainders are
    // dropped by integer division.
    w->move(area.x() + (area.width() - t.width()) / 2, area.y() + (area.height() - t.height()) / 2);
}

void TelaBase::paintEvent(QPaintEvent*) {
    const QPixmap& fundo = Recursos::instancia().fundo();
    // Without a picture, the palette colour filled by setAutoFillBackground is what shows.
    if (fundo.isNull()) return;
    QPainter p(this);
    p.drawTiledPixmap(rect(), fundo);
}

void TelaBase::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Centring runs on every show, so a screen that was moved is centred again when it reappears.
    centraliza(this);
}

void TelaBase::closeEvent(QCloseEvent* e) {
    if (fechavel_ || podefechar_) {
        QDialog::closeEvent(e);
        return;
    }
    // An ignored event keeps the window open; this is how Alt+F4 and the title-bar button are
    // refused.
    e->ignore();
}

void TelaBase::keyPressEvent(QKeyEvent* e) {
    // Escape would close a dialog behind the game's back.
    if (e->key() == Qt::Key_Escape && !fechavel_) return;
    QDialog::keyPressEvent(e);
}

// The flag is true only while done() runs, so a close event raised in that span is accepted and
// every other close path stays blocked.
void TelaBase::fechar(int resultado) {
    podefechar_ = true;
    done(resultado);
    podefechar_ = false;
}

void TelaBase::linhaok(QVBoxLayout* geral) {
    auto* baixo = new QHBoxLayout;
    baixo->addStretch(1);
    auto* ok = new QPushButton(tq("OK"), this);
    ok->setMinimumSize(120, 34);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { fechar(); });
    baixo->addWidget(ok);
    geral->addLayout(baixo);
}

} // namespace quintaro
