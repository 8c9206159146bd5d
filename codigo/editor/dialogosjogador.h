#pragma once
// The editor's player dialogs: "Adicionar" / "Editar jogador" and "Transferir jogador".
#include <functional>

#include "editor/apoioeditor.h"
#include "editor/baseequipes.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;
class QTableWidget;

namespace quintaro {

class ComboPaises;

class DialogoJogador : public JanelaEditor {
    Q_OBJECT
public:
    // `novo`: "Adicionar"; otherwise "Editar jogador". A national team's players have
    // its country: the country list is hidden.
    DialogoJogador(bool novo, Modo modo, const DadosJogador& inicial, Bandeiras* bandeiras, QWidget* pai = nullptr);
    void defineaceite(std::function<bool(const DadosJogador&)> f) { aceite_ = std::move(f); }
    DadosJogador dados() const;

    QLineEdit* camponome() const { return nome_; }
    QComboBox* comboposicao() const { return posicao_; }
    ComboPaises* combopais() const { return pais_; }
    QSpinBox* campoidade() const { return idade_; }
    QComboBox* combocarac1() const { return carac1_; }
    QComboBox* combocarac2() const { return carac2_; }
    QComboBox* combolado() const { return lado_; }
    QCheckBox* marcaestrela() const { return estrela_; }
    QPushButton* botaook() const { return ok_; }
    QPushButton* botaocancelar() const { return cancelar_; }
    bool paisvisivel() const;

protected:
    // F1..F10 pick the first characteristic.
    void keyPressEvent(QKeyEvent*) override;
    // The digit keys pick the second one.
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // The characteristic lists of the position, keeping the choices that still fit.
    void montacaracteristicas(int h1, int h2);

    DadosJogador inicial_;
    QLineEdit* nome_;
    QComboBox* posicao_;
    QLabel* rotulopais_;
    ComboPaises* pais_;
    QSpinBox* idade_;
    QComboBox* carac1_;
    QComboBox* carac2_;
    QComboBox* lado_;
    QCheckBox* estrela_;
    QPushButton* ok_;
    QPushButton* cancelar_;
    std::function<bool(const DadosJogador&)> aceite_;
};

class DialogoTransferencia : public JanelaEditor {
    Q_OBJECT
public:
    // Every club of the editor (position, name, country); the player's own is left out.
    DialogoTransferencia(const BaseEquipes& base, int origem, const QString& jogador, QWidget* pai = nullptr);
    void defineaceite(std::function<bool(int destino)> f) { aceite_ = std::move(f); }
    QTableWidget* lista() const { return lista_; }
    QPushButton* botaotransferir() const { return transferir_; }
    // Selects the row of a club position; false when it is not listed.
    bool seleciona(int clube);

private:
    QTableWidget* lista_;
    QPushButton* transferir_;
    std::function<bool(int)> aceite_;
};

} // namespace quintaro
