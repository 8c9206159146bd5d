#pragma once
// Whole seasons with no screen: every decision the computer's way, each season's
// champions, cup winners, top scorers, promotions and relegations printed.
#include "dados/jogo.h"

namespace quintaro::cli {

// Plays `n` complete seasons from where the game rests; the game is left on the
// season-end screen of the last one. Returns the number of seasons completed. With
// `perfil`, the matches per CPU second and the share of each phase go to the terminal; with
// `balanco`, only the balance of the world is printed (strength, ages, retirements,
// champions, income against wages), season by season and side by side at the end.
int jogatemporadas(Jogo& jogo, int n, bool perfil = false, bool balanco = false);

} // namespace quintaro::cli
