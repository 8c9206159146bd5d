#pragma once
// The screen of a national team's turn on tournament days, for the human coach who leads
// it: the tournament's tables, the options, the line-up, the save, the squad called up, the
// coach and the next opponent.
#include <QString>

#include "interface/telabase.h"

class QPushButton;
class QTableWidget;

namespace quintaro {

struct Jogo;

class TelaTorneio : public TelaBase {
    Q_OBJECT
public:
    TelaTorneio(Jogo& jogo, int selecao, QWidget* pai = nullptr);

    int selecao() const { return selecao_; }
    QString titulo() const { return titulo_; }
    QString textotecnico() const { return tecnico_; }
    QString textoproximo() const { return proximo_; }
    QTableWidget* elenco() const { return elenco_; }
    QPushButton* botaoescalar() const { return escalar_; }
    QPushButton* botaotabela() const { return tabela_; }
    QPushButton* botaosalvar() const { return salvar_; }
    QPushButton* botaoopcoes() const { return opcoes_; }

signals:
    void escalarTime();

private:
    Jogo& jogo_;
    int selecao_;
    QString titulo_, tecnico_, proximo_;
    QTableWidget* elenco_;
    QPushButton *escalar_, *tabela_, *salvar_, *opcoes_;
};

} // namespace quintaro
