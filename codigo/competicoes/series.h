#pragma once
// Series for the history charts and the player history, all derived from what the game
// already keeps: this season's fixtures, the history tables and the match ratings.
#include <string>
#include <vector>

#include "competicoes/quadros.h"
#include "dados/jogo.h"

namespace quintaro {

// A club's league place after each round of this season, rebuilt from the division's
// played fixtures with the standings' own order.
struct PosicaoRodada {
    int numero = 0;         // 1.. in playing order
    RodadaQuadro rodada;
    int posicao = 0;        // 1..
    int pontos = 0;
};
std::vector<PosicaoRodada> posicaoporrodada(const Jogo& jogo, int clube);

// A club's final league place season by season (from the history), with the season's titles.
struct TemporadaClube {
    int temporada = 0, divisao = 0, lugar = 0;
    int geral = 0;                      // place counted down the divisions: (division - 1) x clubs + place
    std::vector<std::string> titulos;   // names of the competitions won that season
};
std::vector<TemporadaClube> temporadasdoclube(const Jogo& jogo, int clube);

// A player's match ratings this season (the ratings of past seasons are not kept).
struct NotaJogo {
    int sumula = -1;
    data dia = 0;
    int time = -1, adversario = -1;
    bool emcasa = true;
    int golspro = 0, golscontra = 0;
    float nota = 0;                     // 0: not rated
};
std::vector<NotaJogo> notasdojogador(const Jogo& jogo, int jogador);

// A player's season by season: goals and matches from the statistics history, and the
// rating average where the ratings are kept (this season), -1 elsewhere.
struct TemporadaJogador {
    int temporada = 0, gols = 0, jogos = 0;
    double media = -1;
};
std::vector<TemporadaJogador> temporadasdojogador(const Jogo& jogo, int jogador);

} // namespace quintaro
