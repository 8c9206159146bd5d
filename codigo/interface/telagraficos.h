#pragma once
// The history charts, in the club's colours, each point's exact value shown under the
// pointer: a club's league place round by round this season, its final place and
// division season by season with its titles, and a player's goals and ratings.
#include <QString>
#include <functional>

#include "interface/telafinancas.h"

class QAbstractSeries;
class QChart;
class QChartView;
class QXYSeries;

namespace quintaro {

struct Jogo;

class TelaGrafico : public TelaDoClube {
    Q_OBJECT
public:
    enum class Tipo { rodadas, temporadas, jogador };
    // `alvo`: the club (rodadas, temporadas) or the player (jogador).
    TelaGrafico(Jogo& jogo, Tipo tipo, int alvo, QWidget* pai = nullptr);
    Tipo tipo() const { return tipo_; }
    QChart* grafico() const { return grafico_; }
    QChartView* vista() const { return vista_; }
    // The text under the pointer the last time it stopped on a point (empty before).
    QString dica() const { return dica_; }
    // Whether the chart has anything to show ("Sem dados" otherwise).
    bool vazio() const { return vazio_; }
    // What an empty chart says over its plot (empty when it has data).
    QString textovazio() const;

private:
    void montarodadas(int clube);
    void montatemporadas(int clube);
    void montajogador(int jogador);
    // Shows `texto(i)` for the point of `serie` nearest the pointer.
    void dicasde(QXYSeries* serie, std::function<QString(int)> texto);
    void mostradica(const QString& texto);

    Tipo tipo_;
    QChart* grafico_;
    QChartView* vista_;
    QString dica_;
    bool vazio_ = true;
    class RotuloHtml* avisovazio_ = nullptr;
};

TelaGrafico* abregrafico(Jogo& jogo, TelaGrafico::Tipo tipo, int alvo, QWidget* pai);

} // namespace quintaro
