#pragma once
// Setting up a new game's world.
#include <span>

#include "dados/jogo.h"

namespace quintaro {

// Starting strength of every player of the club, from its level and division.
void calculaforcas(Jogo& jogo, int clube);
// The same from the club's players in table order.
void calculaforcas(Jogo& jogo, int clube, std::span<const int32_t> elenco);

} // namespace quintaro
