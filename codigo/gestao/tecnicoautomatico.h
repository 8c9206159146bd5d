#pragma once
// The coach of a human club when nobody sits at the screen (the simulator, tests,
// long runs): he does what a sensible person would with the screens' own actions,
// so that the club stays a real club over decades.
#include <cstdint>
#include <vector>

#include "dados/jogo.h"
#include "partida/escalacao.h"

namespace quintaro {

// Between two match days, on the club screen: retires the veterans, lends the youths who
// do not play, lists the surplus for sale, renews the contracts the squad needs, borrows
// a player where a position runs short, strengthens the weakest line now and then, sets
// the ticket prices from the last gate, starts stadium works when the cash allows, and
// takes or repays the bank loan.
void administrasemtela(Jogo& jogo, int clube);

// The line-up screen: the automatic 4-4-2, each shirt to the fittest player of its group,
// tired players resting on the bench (and the regulars in friendlies).
TelaEscalacao escalacaoautomatica(Jogo& jogo, int clube);

// Half time of match m of the round with nobody at the tactics screen: a human side sends
// fresher bench players of the same group on for its tired starters, keeping one
// substitution in hand.
void intervaloautomatico(Jogo& jogo, int m);

// "Convite para ser técnico": the offer a sensible coach takes, -1 for none. Without a
// club he takes the biggest club offering; with one, only a clearly bigger club.
int conviteautomatico(const Jogo& jogo, int tecnico, const std::vector<int>& convites);

// "Proposta de compra": whether the coach sells `jogador` for `valor` whole $. Surplus
// players go at their value, reserves at a premium, the regulars only for far more.
bool vendaautomatica(const Jogo& jogo, int jogador, int64_t valor);

} // namespace quintaro
