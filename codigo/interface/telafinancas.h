#pragma once
// The club's money screens: the balance sheet, the bank loan and the stadium with
// its ticket prices and expansion. Each is painted in the club's colours.
#include "gestao/financas.h"
#include "interface/telabase.h"

#include <QStringList>

class QLabel;
class QLineEdit;
class QPushButton;

namespace quintaro {

struct Jogo;

// Amounts as "$" and the digits in groups of three ("# ### ### ##0").
QString textoconta(int64_t valor);

// A screen over the club screen, in the club's colours, with plain-text labels.
class TelaDoClube : public TelaBase {
    Q_OBJECT
public:
    TelaDoClube(Jogo& jogo, int clube, QWidget* pai);

protected:
    void paintEvent(QPaintEvent*) override;
    QLabel* rotulo(const QString& texto = {}, bool negrito = false);
    Jogo& jogo_;
    int clube_;
};

class TelaBalanco : public TelaDoClube {
    Q_OBJECT
public:
    TelaBalanco(Jogo& jogo, int clube, QWidget* pai = nullptr);
    // Every caption with its amount, one per line, as shown.
    QString texto() const;

private:
    QStringList linhas_;
};

class TelaEmprestimo : public TelaDoClube {
    Q_OBJECT
public:
    TelaEmprestimo(Jogo& jogo, int clube, QWidget* pai = nullptr);
    QPushButton* botaopegar() const { return pegar_; }
    QPushButton* botaopagar() const { return pagar_; }
    QString texto() const;

private:
    void atualiza();
    QLabel *caixa_, *emprestado_, *juros_;
    QPushButton *pegar_, *pagar_;
};

class TelaEstadio : public TelaDoClube {
    Q_OBJECT
public:
    TelaEstadio(Jogo& jogo, int clube, QWidget* pai = nullptr);
    QPushButton* botaomais(int setor) const { return mais_[setor]; }
    QPushButton* botaomenos(int setor) const { return menos_[setor]; }
    QLineEdit* campolugares(int setor) const { return pedidos_[setor]; }
    QPushButton* botaoorcamento() const { return pedir_; }
    QPushButton* botaoconstruir() const { return construir_; }
    QString textocapacidade() const;
    QString textoresposta() const;
    QString textopreco(int setor) const;

private:
    void atualiza();
    void pedeorcamento();
    void constroi();
    QLabel *capacidade_, *resposta_, *obra_;
    QLabel *lugares_[4], *precos_[4], *maximos_[4];
    QPushButton *mais_[4], *menos_[4];
    QLineEdit* pedidos_[4];
    QPushButton *pedir_, *construir_;
    QWidget* expansao_;
    Orcamento orcamento_;
};

} // namespace quintaro
