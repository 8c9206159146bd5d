/*
 * Shows a small frameless, always-on-top window with a progress bar, and runs the game's start-up
 * once the window is first shown. The constructor builds the caption and a bar from 0 to 100.
 * showEvent centres the window on every show, but schedules executa only on the first. executa
 * runs inicializajogo and moves the bar to each position it reports. It then emits concluido with
 * the screen to open first.
 */
#include "interface/telainicializacao.h"

#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

#include "dados/vocabulario.h"
#include "interface/estilo.h"
#include "interface/recursos.h"
#include "interface/telabase.h"
#include "interface/textoqt.h"

namespace quintaro {

TelaInicializacao::TelaInicializacao(Jogo& jogo, PreparacaoJogo& prep, QWidget* pai)
    : QWidget(pai, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), jogo_(jogo), prep_(prep) {
    setWindowTitle(tq("Inicializando o jogo..."));
    setObjectName("telainicializacao");
    setFixedSize(340, 90);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(24, 60, 36));
    setPalette(pal);
    setAutoFillBackground(true);
    auto* l = new QVBoxLayout(this);
    auto* rot = titulo(tq("Inicializando o jogo..."), this);
    l->addWidget(rot, 0, Qt::AlignCenter);
    barra_ = new QProgressBar(this);
    barra_->setRange(0, 100);
    barra_->setValue(0);
    l->addWidget(barra_);
}

void TelaInicializacao::paintEvent(QPaintEvent*) {
    const QPixmap& fundo = Recursos::instancia().fundoeditor();
    // Without the picture, the palette's dark green fill set in the constructor stays as the
    // background.
    if (fundo.isNull()) return;
    QPainter p(this);
    p.drawTiledPixmap(rect(), fundo);
}

void TelaInicializacao::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    TelaBase::centraliza(this);
    // This guard means a second show never restarts the initialisation.
    if (iniciada_) return;
    iniciada_ = true;
    // The half-second delay lets the shown window reach the screen before executa starts its work.
    QTimer::singleShot(500, this, [this] { executa(); });
}

void TelaInicializacao::executa() {
    const PrimeiraTela tela = inicializajogo(jogo_, prep_, [this](int posicao) {
        posicoes_.push_back(posicao);
        barra_->setValue(posicao);
        // repaint draws at once. A scheduled update would wait for the event loop, and
        // inicializajogo holds that loop until it returns.
        barra_->repaint();
    });
    concluida_ = true;
    emit concluido(tela);
}

} // namespace quintaro
