/*
 * Gives each player of one club a strength: a base from the club's level (league clubs add a
 * division bonus, others use a level table), plus random increments for starters and stars, capped
 * at 100.
 */
#include "dados/novojogo.h"

#include <algorithm>

#include "dados/elenco.h"

namespace quintaro {

// Levels 11 to 25 map to the 15 table entries, e.g. level 13 reads tabela[2]; any other level
// outside 1 to 25 gives 0.
int forcapornivel(int nivel, const int (&tabela)[15]) {
    if (nivel >= 1 && nivel <= 5) return 7;
    if (nivel >= 6 && nivel <= 10) return 12;
    if (nivel >= 11 && nivel <= 25) return tabela[nivel - 11];
    return 0;
}

void calculaforcas(Jogo& jogo, int clube) {
    time_& t = jogo.times.at(static_cast<size_t>(clube));
    if (t.nivel > 25) t.nivel = 9;
    int base = 0;
    if (clube < jogo.estado.numtimesligas) {
        const bool dez = jogo.estado.formato == 4;
        const int divisao = t.divisao >= 1 && t.divisao <= 4 ? t.divisao : 4;  // the regional pool plays as 4
        static constexpr int BONUS_DEZ[5] = {0, 20, 15, 10, 0};
        static constexpr int BONUS_VINTE[5] = {0, 20, 15, 5, 1};
        // With format 4 a level-10 club in division 2 starts at 10 + 15 = 25.
        base = t.nivel + (dez ? BONUS_DEZ : BONUS_VINTE)[divisao];
    } else {
        base = forcapornivel(t.nivel, FORCA_CLUBE_POR_NIVEL);
    }
    for (const int32_t i : elencode(jogo, clube)) {
        jogador_& j = jogo.jogadores[static_cast<size_t>(i)];
        int f = base + jogo.aleatorio(6);
        if (j.titular == 1) f += 8 + jogo.aleatorio(2);
        if (j.estrela) f += 7 + jogo.aleatorio(5);
        // The cap holds even when the base and the bonuses add up past 100.
        j.forca = std::min(f, 100);
    }
}

} // namespace quintaro
