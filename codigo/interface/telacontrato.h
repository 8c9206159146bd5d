#pragma once
// "Propor contrato": the coach offers a player a weekly wage and a length; the
// player signs, names his minimum, or says the offer is beyond his limit.
#include "interface/telafinancas.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quintaro {

class TelaContrato : public TelaDoClube {
    Q_OBJECT
public:
    TelaContrato(Jogo& jogo, int jogador, QWidget* pai = nullptr);
    QLineEdit* camposalario() const { return salario_; }
    QComboBox* duracao() const { return duracao_; }
    QPushButton* botaomais() const { return mais_; }
    QPushButton* botaomenos() const { return menos_; }
    QPushButton* botaooferecer() const { return oferecer_; }
    // The refusal: "Jogador recusou, exige um mínimo de: " and the demand, with "Aceitar" and "Recusar".
    QFrame* recusa() const { return recusa_; }
    QPushButton* botaoaceitar() const { return aceitar_; }
    QPushButton* botaorecusar() const { return recusar_; }
    QString textorecusa() const;
    QString textotermino() const;
    // Whether a contract was signed while the screen was open.
    bool assinou() const { return assinou_; }

private:
    void oferece();
    void mostra();
    int indice_;
    QLabel *atual_, *termino_, *exigido_;
    QLineEdit* salario_;
    QComboBox* duracao_;
    QPushButton *mais_, *menos_, *oferecer_, *aceitar_, *recusar_;
    QFrame* recusa_;
    int64_t exigencia_ = 0;
    int duracaoexigida_ = 0;  // "Contrato por:" of the offer refused
    bool assinou_ = false;
};

} // namespace quintaro
