#pragma once
// "Carregando equipes...": counts the club files as they are read ("Total de Equipes:"
// and a progress bar over their number), then reads the national teams and closes.
// The reading starts from a one-shot timer, once the window has been painted.
#include <functional>

#include "editor/apoioeditor.h"

class QLabel;
class QProgressBar;

namespace quintaro {

class BaseEquipes;

class TelaCarregaEditor : public JanelaEditor {
    Q_OBJECT
public:
    explicit TelaCarregaEditor(BaseEquipes& base, QWidget* pai = nullptr);
    QProgressBar* barra() const { return barra_; }
    QLabel* total() const { return total_; }
    bool concluida() const { return concluida_; }
    // Reads every file with the screen's count and bar (the timer's work).
    void carrega();
    // Called each time the count moves (captures watch it).
    void defineaoavancar(std::function<void(int lidos)> f) { aoavancar_ = std::move(f); }

protected:
    void showEvent(QShowEvent*) override;

private:
    BaseEquipes& base_;
    QProgressBar* barra_;
    QLabel* total_;
    bool iniciada_ = false;
    bool concluida_ = false;
    std::function<void(int)> aoavancar_;
};

} // namespace quintaro
