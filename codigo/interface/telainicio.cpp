/*
 * Provides the start screen: a fixed 600x400 window with four entries. Each entry is a RotuloHtml
 * caption placed over a rounded box drawn on one rectangle of AREAS. A click reaches aciona in two
 * ways: through a caption's clicado signal, or through a left-button release inside a rectangle,
 * found by areaem. aciona turns the entry into a signal, or closes the window for Sair, and
 * closeEvent then emits fechada. Hovering a caption sets it in italics, and hovering a rectangle
 * shows a pointing hand. On the first show, the screen warns once when the display is not at 96
 * DPI.
 */
#include "interface/telainicio.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLinearGradient>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include "interface/recursos.h"
#include "interface/rotulohtml.h"
#include "interface/telabase.h"
#include "interface/textoqt.h"
#include "utils/traducao.h"

namespace quintaro {

namespace {
constexpr QSize TAMANHO(600, 400);
// Clickable rectangles of the start picture (left, top, right, bottom), in entry order;
// the screen draws each entry's box on exactly its rectangle.
const QRect AREAS[4] = {QRect(QPoint(51, 154), QPoint(225, 181)), QRect(QPoint(51, 187), QPoint(225, 220)),
                        QRect(QPoint(51, 225), QPoint(225, 258)), QRect(QPoint(489, 347), QPoint(548, 363))};
// These are the top-left corners of the first three captions only; the exit caption is centred in
// its rectangle instead.
const QPoint POSICOES[3] = {QPoint(100, 160), QPoint(88, 195), QPoint(88, 233)};
// The captions are in Entrada order, so index k is also the entry that k stands for.
const char* TEXTOS[4] = {TRADUZIVEL("Novo jogo"), TRADUZIVEL("Carregar jogo"), TRADUZIVEL("Editar times"), TRADUZIVEL("Sair")};
} // namespace

TelaInicio::TelaInicio(QWidget* pai) : QWidget(pai) {
    setWindowTitle("Quintaro 2010");
    setFixedSize(TAMANHO);
    setMouseTracking(true);
    QFont fonte("Arial", 11);
    fonte.setBold(true);
    // k runs over the Entrada values 0 to 3, which index AREAS, TEXTOS, textos_ and rotulos_
    // alike.
    for (int k = 0; k < 4; ++k) {
        textos_[k] = tq(TEXTOS[k]);
        auto* r = new RotuloHtml(this);
        r->setObjectName(QString("labinii%1").arg(k + 1));
        r->setFont(fonte);
        r->setCorPadrao(Qt::white);
        r->setText("<shad>" + textos_[k] + "</shad>");
        r->setClicavel(true);
        if (k == Sair) {
            // The exit box is small: its caption a size smaller, centred in it.
            QFont menor = fonte;
            menor.setPointSize(9);
            r->setFont(menor);
            r->resize(r->sizeHint());
            // Centring works like this: AREAS[3].center() is (518, 355). Subtracting half the
            // caption's size, minus one pixel in height, sets the caption one pixel lower than
            // exact centring.
            r->move(AREAS[k].center() - QPoint(r->width() / 2, r->height() / 2 - 1));
        } else {
            r->move(POSICOES[k]);
            r->resize(r->sizeHint());
        }
        // k is captured by value, so each caption's lambda keeps its own entry.
        connect(r, &RotuloHtml::clicado, this, [this, k] { aciona(static_cast<Entrada>(k)); });
        connect(r, &RotuloHtml::entrou, this, [this, r, k] {
            // The caption is rebuilt from the plain text kept in textos_. The resize follows
            // because italic text changes the caption's width.
            r->setText("<shad><i>" + textos_[k] + "</i></shad>");
            r->resize(r->sizeHint());
        });
        connect(r, &RotuloHtml::saiu, this, [this, r, k] {
            r->setText("<shad>" + textos_[k] + "</shad>");
            r->resize(r->sizeHint());
        });
        rotulos_[k] = r;
    }
    // This note stays hidden until mostraCarregando(true) is called.
    carregando_ = new RotuloHtml("<shad>" + tq("carregando...") + "</shad>", this);
    carregando_->setFont(fonte);
    carregando_->setCorPadrao(Qt::white);
    carregando_->move(100, 290);
    carregando_->resize(carregando_->sizeHint());
    carregando_->hide();
}

void TelaInicio::aciona(Entrada e) {
    switch (e) {
        case NovoJogo: emit novoJogo(); break;
        case CarregarJogo: emit carregarJogo(); break;
        case Editor: emit editor(); break;
        case Sair: close(); break;
    }
}

void TelaInicio::mostraCarregando(bool mostrar) {
    carregando_->setVisible(mostrar);
    // Qt stacks override cursors, so each call with true needs a matching call with false to bring
    // the normal cursor back.
    if (mostrar) QApplication::setOverrideCursor(Qt::WaitCursor);
    else QApplication::restoreOverrideCursor();
}

// The drawing and the hit test read this same table, so the returned rectangle is the clickable
// box.
QRect TelaInicio::area(Entrada e) { return AREAS[e]; }

void TelaInicio::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QPixmap& inicio = Recursos::instancia().inicio();
    if (!inicio.isNull()) p.drawPixmap(0, 0, inicio);
    else desenhafundo(p);
    // The entries' boxes, one per clickable rectangle (a QRect's right and bottom are inside it).
    p.setRenderHint(QPainter::Antialiasing);
    for (int k = 0; k < 4; ++k) {
        // QRectF(QRect) takes the width, not right minus left. For AREAS[3] this gives (489, 347,
        // 60x17), and the half-pixel inset becomes (489.5, 347.5, 59x16). This puts the 1-pixel
        // pen on the centres of the rectangle's outer pixels.
        const QRectF caixa = QRectF(AREAS[k]).adjusted(0.5, 0.5, -0.5, -0.5);
        p.setPen(QPen(QColor(200, 215, 255, 170), 1));
        p.setBrush(QColor(10, 30, 90, 200));
        p.drawRoundedRect(caixa, 5, 5);
    }
}

void TelaInicio::desenhafundo(QPainter& p) {
    // Without the start picture: a pitch-green backdrop with the title.
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, QColor(18, 92, 40));
    g.setColorAt(1, QColor(8, 40, 18));
    p.fillRect(rect(), g);
    p.setPen(QPen(QColor(255, 255, 255, 60), 2));
    p.drawEllipse(QPoint(420, 200), 80, 80);
    p.drawLine(420, 0, 420, height());
    QFont f("Arial", 28);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::black);
    // The black copy, offset by 2 pixels and drawn first, becomes a shadow under the white title.
    p.drawText(QRect(42, 42, 520, 60), Qt::AlignLeft, "Quintaro 2010");
    p.setPen(Qt::white);
    p.drawText(QRect(40, 40, 520, 60), Qt::AlignLeft, "Quintaro 2010");
}

int TelaInicio::areaem(const QPoint& pt) const {
    for (int k = 0; k < 4; ++k)
        if (AREAS[k].contains(pt)) return k;
    return -1;
}

void TelaInicio::mouseMoveEvent(QMouseEvent* e) {
    setCursor(areaem(e->position().toPoint()) >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TelaInicio::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    const int k = areaem(e->position().toPoint());
    // Only the release position counts; where the press happened is not checked.
    if (k >= 0) aciona(static_cast<Entrada>(k));
}

void TelaInicio::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    TelaBase::centraliza(this);
    // The window is centred on every show, but the DPI warning appears only once for the widget's
    // lifetime.
    if (avisoexibido_) return;
    avisoexibido_ = true;
    const QScreen* tela = screen();
    // The check is skipped when there is no screen, or on the offscreen platform where no one sees
    // the dialog. For example, a logical DPI of 120 triggers the warning, and 96.4 rounds to 96
    // and does not.
    if (tela && qRound(tela->logicalDotsPerInch()) != 96 && QGuiApplication::platformName() != "offscreen") {
        QMessageBox::warning(this, "Quintaro 2010",
                             tq("O seu sistema está usando fontes grandes, o que deixará as telas do jogo cortadas.\n"
                                "Vá em propriedades de vídeo do Windows e mude a fonte para normal 96 DPI, e reinicie o "
                                "computador para jogar."));
    }
}

void TelaInicio::closeEvent(QCloseEvent* e) {
    // fechada is emitted on every close, whether through Sair via aciona or through the window's
    // own close.
    QWidget::closeEvent(e);
    emit fechada();
}

} // namespace quintaro
