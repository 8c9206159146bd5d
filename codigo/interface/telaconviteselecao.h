#pragma once
// The invitation of a human coach to lead a national team in the year's tournament: the
// inviting teams with their flags, the one taken or none.
#include <QString>
#include <vector>

#include "interface/telabase.h"

class QPushButton;
class QTableWidget;

namespace quintaro {

struct Jogo;
class RotuloHtml;

class TelaConviteSelecao : public TelaBase {
    Q_OBJECT
public:
    TelaConviteSelecao(const Jogo& jogo, int tecnico, int codigo, const std::vector<int>& selecoes,
                       QWidget* pai = nullptr);
    // The team taken, or -1 when every invitation was declined.
    int escolhida() const { return escolhida_; }
    QString titulo() const { return titulo_; }
    QString texto() const;
    QTableWidget* selecoes() const { return selecoes_; }
    QPushButton* botaoaceitar() const { return aceitar_; }
    QPushButton* botaorecusar() const { return recusar_; }

private:
    std::vector<int> convites_;
    int escolhida_ = -1;
    QString titulo_;
    RotuloHtml* texto_;
    QTableWidget* selecoes_;
    QPushButton *aceitar_, *recusar_;
};

} // namespace quintaro
