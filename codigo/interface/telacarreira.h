#pragma once
// The coach's career screens: job offers, dismissals, the human coaches and the
// coach moves.
#include <QString>
#include <vector>

#include "interface/telabase.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace quintaro {

struct Jogo;
class RotuloHtml;

// "Convite para ser técnico": the offering clubs, the squad of the one picked,
// "Assumir time" and "Rejeitar todos".
class TelaConvite : public TelaBase {
    Q_OBJECT
public:
    TelaConvite(Jogo& jogo, int tecnico, const std::vector<int>& convites, QWidget* pai = nullptr);
    // The club taken, or -1 when every offer was rejected.
    int escolhido() const { return escolhido_; }
    QTableWidget* clubes() const { return clubes_; }
    QTableWidget* plantel() const { return plantel_; }
    QPushButton* botaoassumir() const { return assumir_; }
    QPushButton* botaorejeitar() const { return rejeitar_; }
    QString pergunta() const;

private:
    void mostraplantel();

    Jogo& jogo_;
    std::vector<int> convites_;
    int escolhido_ = -1;
    RotuloHtml* pergunta_;
    QTableWidget *clubes_, *plantel_;
    QPushButton *assumir_, *rejeitar_;
};

// "Demitido!" for a human coach, or "Técnico Demitido!" ("Troca de técnicos") for a
// computer club: the board's letter and the successor.
class TelaDemitido : public TelaBase {
    Q_OBJECT
public:
    TelaDemitido(const QString& titulo, const QString& texto, const QString& substituto, const QString& fim,
                 QWidget* pai = nullptr);
    QString texto() const;

private:
    RotuloHtml* texto_;
};

// "Técnicos Humanos:": every human coach and his club; adding and removing.
class TelaTecnicosHumanos : public TelaBase {
    Q_OBJECT
public:
    explicit TelaTecnicosHumanos(Jogo& jogo, QWidget* pai = nullptr);
    QTableWidget* grade() const { return grade_; }
    // "Adicionar novo" with the name typed; "Remover selecionado" on the selected row.
    // Each returns the refusal shown, empty when done.
    QString adiciona(const QString& nome);
    QString removeselecionado();

private:
    void preenche();

    Jogo& jogo_;
    QTableWidget* grade_;
    std::vector<int> tecnicos_;
};

// "Últimas contratações de técnicos": every coach move, newest first.
class TelaContratacoesTecnicos : public TelaBase {
    Q_OBJECT
public:
    explicit TelaContratacoesTecnicos(const Jogo& jogo, QWidget* pai = nullptr);
    QTableWidget* grade() const { return grade_; }

private:
    QTableWidget* grade_;
};

} // namespace quintaro
