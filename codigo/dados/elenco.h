#pragma once
// Small operations on the records that many rules share.
#include <span>
#include <vector>

#include "dados/jogo.h"

namespace quintaro {

// What the availability recount found, for the line-up logic.
struct Disponiveis {
    int total = 0;
    int porposicao[5] = {};
    int volantes = 0;  // midfielders with role 0
};

// Takes the round's squad index from the players table as it stands.
void indexaelencos(Jogo& jogo);
// The same index, for a caller that keeps it while no player changes club.
ElencosRodada indiceelencos(const Jogo& jogo);
// Club `clube`'s players from such an index (empty outside it).
std::span<const int32_t> elencodoindice(const ElencosRodada& x, int clube);
// The club's players from the round's index, in table order; false (and nothing
// touched) when there is no index, the club is outside it or the table has grown.
bool elencodarodada(const Jogo& jogo, int clube, std::span<const int32_t>& elenco);

// Recount `elenco` and the per-position counts, then the availability.
void recontaelenco(Jogo& jogo, int clube);
// The same recount for many clubs in one pass over the players table.
void recontaelencos(Jogo& jogo, const std::vector<int>& clubes);
// Recount `disponiveis` for the current competition type.
Disponiveis recontadisponiveis(Jogo& jogo, int clube);
int derivaestilo(const jogador_& j);
void escolhecapitao(Jogo& jogo, int clube);
void escolhebatedorfalta(Jogo& jogo, int clube);
// The same from the club's players in table order (an index of `indiceelencos`).
void escolhecapitao(Jogo& jogo, int clube, std::span<const int32_t> elenco);
void escolhebatedorfalta(Jogo& jogo, int clube, std::span<const int32_t> elenco);
void defineContratoSemanas(Jogo& jogo, int semanas, int jogador);
void defineContratoMeses(Jogo& jogo, int meses, int jogador);
bool lesionado(const Jogo& jogo, int jogador);
// Mends characteristics outside 0..13 before a squad list is drawn.
void reparahabilidades(jogador_& j);

} // namespace quintaro
