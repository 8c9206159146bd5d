#pragma once
// "Jogos do seu time": every fixture of the season of one club, in date order, with the
// score once played.
#include "interface/telafinancas.h"

class QTableWidget;

namespace quintaro {

struct Jogo;

class TelaJogosTime : public TelaDoClube {
    Q_OBJECT
public:
    enum Coluna { DATA = 0, COMPETICAO, LOCAL, ADVERSARIO, PLACAR, NUM_COLUNAS };
    TelaJogosTime(Jogo& jogo, int clube, QWidget* pai = nullptr);
    QTableWidget* grade() const { return grade_; }

private:
    QTableWidget* grade_;
};

} // namespace quintaro
