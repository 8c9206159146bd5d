#pragma once
// The coach of a human club when nobody sits at the screen (the simulator, tests,
// long runs): between two match days he does what a sensible person would with the
// club screen's own actions, so that the club stays a real club over decades.
#include "dados/jogo.h"

namespace quintaro {

// Retires the veterans, renews the contracts about to end, and takes or repays the
// bank loan to keep the cash above zero without paying interest for nothing.
void administrasemtela(Jogo& jogo, int clube);

} // namespace quintaro
