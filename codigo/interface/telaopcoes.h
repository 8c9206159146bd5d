#pragma once
// "Opções": the running game's options, each change applied at once and remembered in
// the settings file for the next new game (the language, "Idioma", from the next start); and "Cores de fundo da Lista", the squad
// list's background colour of each position.
#include <QColor>
#include <functional>

#include "interface/telafinancas.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace quintaro {

struct Jogo;

// The club whose colours a game-wide screen wears: the coach in turn's, else the first human's.
int clubedascores(const Jogo& jogo);

class TelaOpcoes : public TelaDoClube {
    Q_OBJECT
public:
    enum Lista { VELOCIDADE = 0, VELOCIDADENH, INTERVALO, PENALTIS, TROCATECNICOS, SALVAR, EMAILS, VER41, VER42, VER61, VER62, IDIOMA, NUM_LISTAS };
    enum Marca { SOM = 0, CONTRATO, CORNALISTA, NEGRITO, NUM_MARCAS };

    TelaOpcoes(Jogo& jogo, QWidget* pai = nullptr);

    QTabWidget* secoes() const { return secoes_; }
    QComboBox* lista(Lista l) const { return listas_[l]; }
    QCheckBox* marca(Marca m) const { return marcas_[m]; }
    QTableWidget* ligas() const { return ligas_; }
    QPushButton* botaocores() const { return cores_; }
    QPushButton* botaofechar() const { return fechar_; }
    // Runs when the squad list must be painted again (colours switched on or off, or changed).
    void definerepintalista(std::function<void()> f) { repinta_ = std::move(f); }
    // Runs when the list-colour screen is opened (tests drive it from here).
    void defineaoabrircores(std::function<void(class TelaCores&)> f) { aoabrircores_ = std::move(f); }
    // "Fechar" or Esc: an automatic save chosen for a game with no name yet saves it now.
    void encerra();

protected:
    void keyPressEvent(QKeyEvent*) override;

private:
    QWidget* montagerais();
    QWidget* montacoressons();
    QWidget* montaligas();
    void grava(const char* chave, int valor);
    void abrecores();

    QTabWidget* secoes_;
    QComboBox* listas_[NUM_LISTAS] = {};
    QCheckBox* marcas_[NUM_MARCAS] = {};
    QTableWidget* ligas_ = nullptr;
    QPushButton *cores_ = nullptr, *fechar_ = nullptr;
    std::function<void()> repinta_;
    std::function<void(TelaCores&)> aoabrircores_;
};

class TelaCores : public TelaDoClube {
    Q_OBJECT
public:
    TelaCores(Jogo& jogo, QWidget* pai = nullptr);

    // Swatch of position 0..4 ("Goleiros:" .. "Atacantes:").
    QPushButton* amostra(int posicao) const { return amostras_[posicao]; }
    QPushButton* botaopadrao() const { return padrao_; }
    QPushButton* botaofechar() const { return fechar_; }
    QColor cor(int posicao) const;
    // The chooser a swatch opens; by default the desktop's colour dialog (tests answer it).
    void defineescolha(std::function<QColor(const QColor&, const QString&)> f) { escolha_ = std::move(f); }
    void escolhe(int posicao);
    // "Cores Padrão".
    void padrao();

private:
    void poe(int posicao, int32_t bgr);

    QPushButton* amostras_[5] = {};
    QPushButton *padrao_, *fechar_;
    std::function<QColor(const QColor&, const QString&)> escolha_;
};

} // namespace quintaro
