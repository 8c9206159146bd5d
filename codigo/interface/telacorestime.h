#pragma once
// "Cores do time": the club's two colours as swatches; a click on a swatch opens
// a colour chooser, "OK" keeps what was chosen, "Cancelar" nothing.
#include <QColor>
#include <functional>

#include "interface/telabase.h"

class QPushButton;

namespace quintaro {

class TelaCoresTime : public TelaBase {
    Q_OBJECT
public:
    TelaCoresTime(const QColor& principal, const QColor& secundaria, QWidget* pai = nullptr);

    QColor principal() const { return cores_[0]; }
    QColor secundaria() const { return cores_[1]; }
    // Swatch 0 "Cor principal:", 1 "Cor secundária:".
    QPushButton* amostra(int i) const { return amostras_[i]; }
    QPushButton* botaook() const { return ok_; }
    QPushButton* botaocancelar() const { return cancelar_; }
    // The chooser a swatch opens; by default the desktop's colour dialog (tests answer it).
    void defineescolha(std::function<QColor(const QColor&, const QString&)> f) { escolha_ = std::move(f); }
    // What a click on a swatch does.
    void escolhe(int i);

private:
    void pinta(int i);

    QColor cores_[2];
    QPushButton* amostras_[2];
    QPushButton *ok_, *cancelar_;
    std::function<QColor(const QColor&, const QString&)> escolha_;
};

} // namespace quintaro
