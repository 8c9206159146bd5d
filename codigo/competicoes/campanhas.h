#pragma once
// What a club's history screens read: its retrospect season by season, its titles, its
// fixtures this season, its meetings with another club, and the champions and top
// scorers of every competition.
#include <string>
#include <vector>

#include "dados/jogo.h"

namespace quintaro {

// One competition of one season in a club's retrospect.
struct LinhaRetrospecto {
    int temporada = 0;
    int codigo = 0;             // competition code 1..6
    std::string campeonato;     // "Camp. Brasileiro", "Copa do Brasil", ...
    std::string colocacao;      // "3º - 1ª divisão", "Elim. na Quartas", "Campeão", ...
    bool titulo = false;        // won: league 1st of any division, state 1st of the 1st, cup champion
    int j = 0, v = 0, d = 0, e = 0, gp = 0, gc = 0;  // from the results history
};
// Newest season first; within a season in competition-code order.
std::vector<LinhaRetrospecto> retrospecto(const Jogo& jogo, int clube);
// The league division the club played in season `temporada` (its present one for this
// season or when the history does not say); 0 when it plays no league.
int divisaonatemporada(const Jogo& jogo, int clube, int temporada);
// The club's last `n` finished league seasons, newest first: "2011: 3º - 1ª divisão; 2010: ...",
// or "Nenhuma temporada encerrada".
std::string ultimastemporadas(const Jogo& jogo, int clube, int n);

// Stage names of the cups: national cup phase 1..5 ("1ª fase" .. "Final"), 6 "Campeão";
// continental phase 3 ("1ª fase"), 4..7 ("Oitavas" .. "Final"), 8 "Campeão".
std::string nomefasecopa(int codigo, int fase);

// Title counts of a club: league titles by division, cups by code, state titles.
struct TitulosClube {
    int divisao[5] = {0, 0, 0, 0, 0};  // 1..4
    int copa = 0, continental1 = 0, continental2 = 0, mundial = 0, estadual = 0;
};
TitulosClube titulosdoclube(const Jogo& jogo, int clube);
// "Nacional: 2", "2ª divisão: 1", "Copa: 1", "Libertadores: 1", ..., "Estadual: 3", counts above zero.
std::vector<std::string> linhastitulosclube(const Jogo& jogo, int clube);
// The titles table: one column per competition with its count as "(01)".
struct ColunaTitulos {
    std::string titulo;
    int quantidade = 0;
    std::string texto;  // "(01)"
};
std::vector<ColunaTitulos> quadrotitulos(const Jogo& jogo, int clube);

// The club fixtures list.
enum class FiltroJogos { todos, amistosos, nacional, estadual, copa, continental1, continental2, mundial, selecoes };
// "Todos os jogos", "Amistosos", "Nacional", "Estadual", "Copa", the two continental cups of the
// club's continent, "Mundial Interclubes", "Seleções".
std::string nomefiltro(const Jogo& jogo, int clube, FiltroJogos f);
struct JogoDoClube {
    data dia = 0;
    int codigo = 0;
    bool emcasa = true;
    int adversario = -1;
    bool jogado = false;
    int golspro = 0, golscontra = 0;
    int publico = 0, renda = 0;
    int sumula = -1;            // the match sheet of a played match, -1 when none
    std::string campeonato;     // "Campeonato Brasileiro", "Copa do Brasil", "Amistoso", ...
};
// Every match of the club this season (fixtures, friendlies, club world cup), by date.
std::vector<JogoDoClube> jogosdoclube(const Jogo& jogo, int clube, FiltroJogos filtro);
// "dom", "seg", "ter", "qua", "qui", "sex", "sáb".
std::string_view abreviacaodia(data d);
// "12/05/2010 qua".
std::string textodatajogo(data d);
// "2x1", "-" before the match.
std::string textoresultado(const JogoDoClube& j);

// Meetings of two clubs, from the results history, oldest first.
struct Confronto {
    int temporada = 0, codigo = 0;
    int mandante = -1, visitante = -1, golsmandante = 0, golsvisitante = 0;
};
struct ResumoConfrontos {
    std::vector<Confronto> jogos;
    int vitorias = 0, empates = 0, derrotas = 0, golspro = 0, golscontra = 0;  // from the first club's side
};
ResumoConfrontos historicoconfrontos(const Jogo& jogo, int clube1, int clube2);
// "5 jogos: v 2, e 1, d 2, gp 7, gc 6" from the first club's side.
std::string textoresumoconfrontos(const ResumoConfrontos& r);

// Champion and runner-up of one competition (index into `competicoes`) season by season,
// newest first.
struct LinhaCampeao {
    int temporada = 0;
    int campeao = -1, vice = -1, tecnico = -1;
};
std::vector<LinhaCampeao> campeoesde(const Jogo& jogo, int competicao);
// Registry entries that have at least one champion, in registry order.
std::vector<int> competicoescomcampeao(const Jogo& jogo);

// Top scorers of one competition this season (goals, then fewer matches), or, with
// `competicao` <= 0, the goals and matches of every season summed per player.
struct LinhaArtilheiro {
    int jogador = -1, time = -1, gols = 0, jogos = 0;
};
std::vector<LinhaArtilheiro> artilheirosde(const Jogo& jogo, int competicao);
// The past seasons' top scorers: season, competition, player, club, goals (newest first).
std::vector<historicoartilheiro_> artilheirosanteriores(const Jogo& jogo);

} // namespace quintaro
