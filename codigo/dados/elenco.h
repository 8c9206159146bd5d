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

// Club `clube`'s players in table order (empty for no club). The view holds until a
// player changes club or joins the table: copy it first to move players while walking it.
std::span<const int32_t> elencode(const Jogo& jogo, int clube);
// The same as a list of its own, for a walk that may move players (sell, retire, release).
std::vector<int32_t> copiaelenco(const Jogo& jogo, int clube);
// Moves player `jogador` to club `clube` (-1 for none) in the table and in the index.
// Rules move players through the market's primitives, which come here. False, and
// nothing moved, for a player or a club that does not exist.
bool mudaclube(Jogo& jogo, int jogador, int clube);
// Appends a player to the table and to his club's squad; returns his index.
int acrescentajogador(Jogo& jogo, const jogador_& novo);
// Clears every player's line-up marks (`escalado`, `posescalacao`): those of the players with
// a club and of those who left since the last clearing; the others are clear already.
void limpamarcasescalacao(Jogo& jogo);
// True when the kept index matches the players table (for the soak's daily checks).
bool elencosconferem(const Jogo& jogo);

// Recount `elenco` and the per-position counts, then the availability.
void recontaelenco(Jogo& jogo, int clube);
// The same recount for each of `clubes`.
void recontaelencos(Jogo& jogo, const std::vector<int>& clubes);
// Recount `disponiveis` for the current competition type.
Disponiveis recontadisponiveis(Jogo& jogo, int clube);
int derivaestilo(const jogador_& j);
void escolhecapitao(Jogo& jogo, int clube);
void escolhebatedorfalta(Jogo& jogo, int clube);
// The same from the club's players in table order (from `elencode`).
void escolhecapitao(Jogo& jogo, int clube, std::span<const int32_t> elenco);
void escolhebatedorfalta(Jogo& jogo, int clube, std::span<const int32_t> elenco);
void defineContratoSemanas(Jogo& jogo, int semanas, int jogador);
void defineContratoMeses(Jogo& jogo, int meses, int jogador);
bool lesionado(const Jogo& jogo, int jogador);
// Mends characteristics outside 0..13 before a squad list is drawn.
void reparahabilidades(jogador_& j);

} // namespace quintaro
