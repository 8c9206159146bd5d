#pragma once
// The national-team tournament's tables: one table per group ("Grupo A" ...), ordered
// for display by points, goal difference, goals scored and wins, and the knock-out
// bracket with the labels of its slots until the teams are known.
#include "interface/telabase.h"

class QTabWidget;
class QTableWidget;

namespace quintaro {

struct Jogo;

class TelaSelecoes : public TelaBase {
    Q_OBJECT
public:
    TelaSelecoes(const Jogo& jogo, int codigo, QWidget* pai = nullptr);

    QString titulo() const { return titulo_; }
    QTableWidget* grupo(int g) const;
    QTableWidget* chave() const { return chave_; }
    QTabWidget* abas() const { return abas_; }

private:
    QString titulo_;
    QTabWidget* abas_;
    QList<QTableWidget*> grupos_;
    QTableWidget* chave_;
};

// Opens the tables of the year's tournament above `pai`.
void abreselecoes(const Jogo& jogo, QWidget* pai);

} // namespace quintaro
