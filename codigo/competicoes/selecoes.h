#pragma once
// The national-team tournaments: World Cup (code 7), Copa América (8) and Euro (9). The
// draw of the year, the group stage on the first three tournament days, the knock-out
// bracket, the call-ups from the clubs and the end of the tournament.
//
// Matches are ordinary fixtures of `partidas` with the tournament's code: group matches
// carry the matchday in `rodada` and the group (1..8) in `pais`; knock-out matches carry
// the phase in `rodada` and the number of their `jogosselecoes` record (1..16) in `chave`.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dados/jogo.h"

namespace quintaro {

// The tournament held in the current season's year with its option on (7, 8, 9), or 0.
int torneiodoano(const Jogo& jogo);
// Groups and the last phase of a tournament: World Cup 8 groups, final at phase 7;
// Copa América 3 and Euro 4 groups, final at phase 6.
int gruposdotorneio(int codigo);
int fasefinal(int codigo);
// A tournament is under way: drawn and its final not yet played.
bool torneioemandamento(const Jogo& jogo);
// The club-table entry of a country's national team, or -1.
int selecaodopais(const Jogo& jogo, int pais);
// Country code of a country name as the game writes it, or -1.
int codigodopais(std::string_view nome);

// The draws. Each resets the phase and the knock-out records, fills `gruposselecoes`,
// marks the drawn teams (group, slot, `emtorneio`) and appends the group fixtures. The
// World Cup draw answers false, and the tournament is off for the season, when a group
// slot stays empty (a country without a national team in the game).
bool sorteiacopadomundo(Jogo& jogo);
bool sorteiacopaamerica(Jogo& jogo);
bool sorteiaeurocopa(Jogo& jogo);
// The draw of the season's tournament, if any (at the new game and at every season start).
void sorteiaselecoes(Jogo& jogo);

// AI call-up of one national team: the strongest players of that nationality at real
// clubs, up to 3 goalkeepers, 4 full-backs, 4 centre-backs, 8 midfielders, 6 forwards
// (players already called up to the team count against those limits).
void convocaselecao(Jogo& jogo, int pais, int time);
// Calls up a player chosen by hand; false when he cannot be called up.
bool convocajogador(Jogo& jogo, int time, int jogador);
// Sends a hand-picked player back; false when he was not called up.
bool dispensajogador(Jogo& jogo, int jogador);
// The search of the call-up screen: players of the team's nationality at real clubs, not
// yet called up, strongest first. Empty or negative fields do not filter.
struct FiltroConvocacao {
    std::string nome;          // part of the name
    int posicao = -1;
    int idademaxima = 0;
    int64_t valormaximo = 0;   // whole $
    int forcaminima = 0;
    int habilidade1 = -1, habilidade2 = -1;
    bool estrelas = false;     // "Só mostrar estrelas"
};
std::vector<int> candidatosconvocacao(const Jogo& jogo, int time, const FiltroConvocacao& filtro);
// The players called up to a team, goalkeepers first.
std::vector<int> convocadosdotime(const Jogo& jogo, int time);
// Every team of the tournament that no human coaches, when the tournament starts.
void convocaselecoes(Jogo& jogo);
// Every called-up player back to the club he came from; the list is emptied.
void devolveconvocados(Jogo& jogo);
// Whether a national team is coached by a human coach in this tournament.
bool selecaohumana(const Jogo& jogo, int time);

// Knock-out result of a fixture: the `jogosselecoes` record (0-based) when the match was
// drawn and goes to penalties, otherwise -1 (winner written, loser out).
int registrajogoselecao(Jogo& jogo, int partida);
// After matchday 3: places, eliminations and the first knock-out round.
void fechagruposselecoes(Jogo& jogo);
// After each knock-out day: the next round's matches (or the end of the tournament).
void avancaselecoes(Jogo& jogo);
// After the final: placings, champion, top scorer, the next host; squads go home on the
// next results screen.
void encerratorneio(Jogo& jogo);
// After every tournament day: the phase moves on with what the day decided.
void fimdiaselecoes(Jogo& jogo);

// "Copa do Mundo", "Copa América", "Eurocopa".
std::string nometorneio(int codigo);
// Round caption: "Copa do Mundo - 2ª rodada", "Eurocopa - Quartas de final", ...
std::string legendaselecoes(const Jogo& jogo, int codigo);
// Host country of the current (or next) tournament of that code, and its cities.
int sedetorneio(const Jogo& jogo, int codigo);
std::vector<std::string_view> cidadessede(const Jogo& jogo, int codigo);
// Venue of a tournament fixture: a city of the host.
std::string cidadedojogo(const Jogo& jogo, int partida);
// Bracket label of a knock-out slot (1-based match, side 1 or 2): "1º Grupo A",
// "2º melhor 3º col.", "Vencedor jogo 1", "Perdedor jogo 5".
std::string rotulochave(int codigo, int jogo, int lado);

} // namespace quintaro
