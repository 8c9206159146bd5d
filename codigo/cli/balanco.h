#pragma once
// The balance of a long game, for whoever tunes the default world: season by season, the
// first division's strength per league, the age pyramid, retirements and youths, the
// champions, and what each division earns against what it pays; at the end, the same
// figures set side by side.
#include <map>
#include <vector>

#include "dados/jogo.h"

namespace quintaro::cli {

class Balanco {
public:
    // The world as a season begins (the new game, or right after a season end).
    void inicio(const Jogo& jogo);
    // After every played day, before "Continuar >>" (which may close the season and
    // clear its accounts): the accounts and divisions last seen.
    void observa(const Jogo& jogo);
    // The season just closed: champions, retirements and youths, income against wages.
    void fim(const Jogo& jogo, int temporada);
    // Every season side by side with the first, and the champions of the whole run.
    void resumo(const Jogo& jogo) const;

private:
    struct Forca {
        double media = 0, p90 = 0;
        int cem = 0;
    };
    struct Retrato {
        int temporada = 0;
        std::map<int, Forca> forca;   // by league country
        double veteranos = 0;         // share of league players aged 33 and more
        int aposentados = 0, jovens = 0;
        std::map<int, double> cobertura;  // median income / wages of the first division, by league
    };
    std::vector<Retrato> retratos_;
    std::vector<int32_t> clubes_;     // each player's club when the season began
    size_t jogadores_ = 0;
    std::vector<financas_> contas_;
    std::vector<int32_t> divisoes_;
};

} // namespace quintaro::cli
