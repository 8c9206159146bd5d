#pragma once
// Two small screens of the squad list: the shirt number ("Escolher número") and the
// retirement of a player with the youth player promoted in his place.
#include <optional>
#include <string>
#include <utility>

#include "interface/telafinancas.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace quintaro {

struct Jogo;

class TelaNumero : public TelaDoClube {
    Q_OBJECT
public:
    TelaNumero(Jogo& jogo, int jogador, QWidget* pai = nullptr);
    // "Sem número" and 1..28, each with the name of the club's player who wears it.
    QComboBox* numeros() const { return numeros_; }
    QPushButton* botaook() const { return ok_; }
    QPushButton* botaocancelar() const { return cancelar_; }

private:
    QComboBox* numeros_;
    QPushButton *ok_, *cancelar_;
};

class TelaAposentar : public TelaDoClube {
    Q_OBJECT
public:
    TelaAposentar(Jogo& jogo, int jogador, QWidget* pai = nullptr);
    QLineEdit* nome() const { return nome_; }
    QComboBox* posicao() const { return posicao_; }
    QPushButton* botaook() const { return ok_; }
    QPushButton* botaocancelar() const { return cancelar_; }
    // The typed name and the chosen position, after "OK".
    std::optional<std::pair<std::string, int>> pedido() const { return pedido_; }

private:
    QLineEdit* nome_;
    QComboBox* posicao_;
    QPushButton *ok_, *cancelar_;
    std::optional<std::pair<std::string, int>> pedido_;
};

} // namespace quintaro
