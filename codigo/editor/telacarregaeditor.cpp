/*
 * Shows the load screen for a BaseEquipes. The first showEvent schedules carrega on a 100 ms
 * one-shot timer. carrega reads the clubs one by one, updates the count, the bar and the
 * aoavancar_ callback every 25 files and at the last one, then reads the national teams, sets
 * concluida_ and closes with Accepted.
 */
#include "editor/telacarregaeditor.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

#include "editor/baseequipes.h"
#include "interface/estilo.h"
#include "interface/textoqt.h"

namespace quintaro {

TelaCarregaEditor::TelaCarregaEditor(BaseEquipes& base, QWidget* pai) : JanelaEditor(pai), base_(base) {
    setWindowTitle(tq("Carregando equipes..."));
    setObjectName("telacarregaeditor");
    setFixedSize(360, 120);
    auto* l = new QVBoxLayout(this);
    l->addWidget(titulo(tq("Carregando equipes..."), this), 0, Qt::AlignCenter);
    auto* linha = new QHBoxLayout;
    linha->addWidget(rotulocampo(tq("Total de Equipes:"), this));
    total_ = rotulocampo("0", this);
    total_->setObjectName("labtotal");
    linha->addWidget(total_);
    linha->addStretch();
    l->addLayout(linha);
    barra_ = new QProgressBar(this);
    // The range 0..1 shows an empty bar until the club count is known; a 0..0 range would make Qt
    // draw a busy indicator.
    barra_->setRange(0, 1);
    barra_->setValue(0);
    l->addWidget(barra_);
}

void TelaCarregaEditor::showEvent(QShowEvent* e) {
    JanelaEditor::showEvent(e);
    // This guard keeps a second show from scheduling a second load.
    if (iniciada_) return;
    iniciada_ = true;
    QTimer::singleShot(100, this, [this] { carrega(); });
}

void TelaCarregaEditor::carrega() {
    // Setting the flag here means a direct call to carrega also stops a later showEvent from
    // starting another load.
    iniciada_ = true;
    const int n = base_.listaclubes();
    // The floor of 1 keeps the bar out of Qt's busy mode when there are no club files.
    barra_->setRange(0, std::max(1, n));
    for (int k = 0; k < n; ++k) {
        base_.lerclube(k);
        // The count moves every few files: a repaint per file would cost more than the reading.
        if ((k + 1) % 25 == 0 || k + 1 == n) {
            total_->setText(QString::number(k + 1));
            barra_->setValue(k + 1);
            // The read loop blocks the event loop, so the repaint is forced synchronously.
            if (isVisible()) repaint();
            if (aoavancar_) aoavancar_(k + 1);
        }
    }
    base_.lerselecoes();
    // The flag is set before fechar so that executaeditor sees a finished load and skips exec.
    concluida_ = true;
    fechar(QDialog::Accepted);
}

} // namespace quintaro
