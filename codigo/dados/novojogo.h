#pragma once
// Setting up a new game's world.
#include "dados/jogo.h"

namespace quintaro {

// Strength base by level: 7 for levels 1..5, 12 for 6..10, and for 11..25 the table's entry;
// 0 for any other level. Clubs outside the chosen leagues and national teams have a table
// each: the strongest national teams stand a step above the strongest clubs.
constexpr int FORCA_CLUBE_POR_NIVEL[15] = {15, 17, 19, 22, 25, 27, 30, 35, 37, 40, 45, 50, 55, 60, 65};
constexpr int FORCA_SELECAO_POR_NIVEL[15] = {15, 17, 19, 22, 25, 27, 30, 35, 37, 40, 50, 55, 60, 65, 70};
int forcapornivel(int nivel, const int (&tabela)[15]);

// Starting strength of every player of the club, from its level and division.
void calculaforcas(Jogo& jogo, int clube);

} // namespace quintaro
