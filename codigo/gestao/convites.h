#pragma once
// National-team invitations of the human coaches: the board's rumour, the invitations of
// the first half of a tournament year, the coach leading a national team through the
// tournament (keeping his club) and his going back to the club alone afterwards.
//
// A national team led by a human coach names him as its `tecnico`, is `humano` and sits in
// `selecoeshumanas`; the coach's own `time` stays his club.
#include <cstddef>
#include <vector>

#include "dados/jogo.h"

namespace quintaro {

// The tournament whose invitations are due on the current day (7, 8, 9), or 0: a league day
// of the first half, rounds 5..9 for the World Cup, 6..9 for the Copa América and the Euro.
int torneiodosconvites(const Jogo& jogo);

// The board's rumour to `clube` on the league day of round 5 of the first half of a World
// Cup year (World Cup option on).
void boatoconvites(Jogo& jogo, int clube);

// The national teams inviting the coach to the tournament `codigo`, strongest first, at
// most 8. Draws from the game's generator.
std::vector<int> selecoesqueconvidam(Jogo& jogo, int tecnico, int codigo);

// The invitations of the coach of `clube` (the coach in turn), when due and not yet received:
// the invitation screen, and the team taken when one is accepted.
void convitesselecoes(Jogo& jogo, int clube);

// The human `tecnico` leads `selecao` in this year's tournament; false (nothing changed) when
// the team is not in the tournament, already has a human coach or the coach leads another.
bool assumeselecao(Jogo& jogo, int tecnico, int selecao);
// The national team the coach leads, or -1.
int selecaodotecnico(const Jogo& jogo, int tecnico);
// A coach who leaves the game leaves his national team too.
void deixaselecao(Jogo& jogo, int tecnico);
// After the tournament: every national team led by a human coach loses him; the coaches
// keep only their clubs.
void deixaselecoes(Jogo& jogo);

// What a coach calls up on the call-up screen when he follows the computer's order: its
// squad, cut to the 20 outfield players and 3 goalkeepers the screen takes.
constexpr size_t MAX_CONVOCADOS_LINHA = 20;
void convocacaoautomatica(Jogo& jogo, int selecao);
// The call-ups when the tournament starts: the computer's for every team without a human
// coach, the call-up screen for the others (the computer's order when no screen is shown).
// A human squad left without eleven players is completed by the computer's order.
void convocacoesdotorneio(Jogo& jogo);

} // namespace quintaro
