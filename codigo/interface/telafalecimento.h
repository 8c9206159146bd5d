#pragma once
// "Falecimento do jogador": a human club's player died after training; the club
// has already lost him and the league points.
#include <QString>

#include "interface/telabase.h"

namespace quintaro {

struct Jogo;
class RotuloHtml;

class TelaFalecimento : public TelaBase {
    Q_OBJECT
public:
    TelaFalecimento(const Jogo& jogo, int jogador, const QString& texto, const QString& pontos, QWidget* pai = nullptr);
    QString nome() const;
    QString texto() const;
    QString pontos() const;

private:
    RotuloHtml *nome_, *texto_, *pontos_;
};

} // namespace quintaro
