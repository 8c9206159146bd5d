#pragma once
// The start screen: new game, load game, team editor, exit.
#include <QWidget>
#include <QRect>
#include <array>

class QPainter;

namespace quintaro {

class RotuloHtml;

class TelaInicio : public QWidget {
    Q_OBJECT
public:
    enum Entrada { NovoJogo = 0, CarregarJogo = 1, Editor = 2, Sair = 3 };
    explicit TelaInicio(QWidget* pai = nullptr);

    RotuloHtml* rotulo(Entrada e) const { return rotulos_[e]; }
    // The entry's box: drawn on the screen and clickable, both exactly this rectangle.
    static QRect area(Entrada e);
    // Runs an entry as a click would.
    void aciona(Entrada e);
    // The "carregando..." note while the next screen is being built.
    void mostraCarregando(bool mostrar);

signals:
    void novoJogo();
    void carregarJogo();
    void editor();
    // The screen was closed ("Sair" or the window's close): the program ends.
    void fechada();

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void showEvent(QShowEvent*) override;
    void closeEvent(QCloseEvent*) override;

private:
    int areaem(const QPoint& p) const;
    // Without the start picture: a pitch-green backdrop with the title.
    void desenhafundo(QPainter& p);
    std::array<RotuloHtml*, 4> rotulos_{};
    std::array<QString, 4> textos_;
    RotuloHtml* carregando_ = nullptr;
    bool avisoexibido_ = false;
};

} // namespace quintaro
