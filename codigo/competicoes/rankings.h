#pragma once
// The rankings the history screens show: clubs by the points of their titles and
// placings, clubs by their all-time points, and coaches by their ranking points, each
// in a national view (one country) and an international one (no state championships).
#include <array>
#include <string>
#include <vector>

#include "dados/jogo.h"

namespace quintaro {

// Ranking points of a club by competition code 1..6 (index c - 1: league, national cup,
// state championship, first continental cup, club world cup, second continental cup).
struct LinhaRankingClube {
    int time = -1;
    std::array<int, 6> pontos{};
    int total = 0;
};
// `pais` >= 0: the clubs of that country (those in its divisions now and those with
// points), the state column counted; `pais` < 0: every club with points, the state
// column left out. Highest total first; ties keep the clubs' table order.
std::vector<LinhaRankingClube> rankingcolocacao(const Jogo& jogo, int pais);

// All-time points, goals scored and conceded of a club, by competition code 1..6 and summed.
struct LinhaPontosCorridos {
    int time = -1;
    std::array<std::array<int, 3>, 6> porcodigo{};  // points, goals scored, goals conceded
    int pontos = 0, golspro = 0, golscontra = 0;
};
// `pais` as above: the international view sums without the state championship. Clubs that
// never played are left out. Points, then goal difference, then goals scored, descending.
std::vector<LinhaPontosCorridos> rankingpontoscorridos(const Jogo& jogo, int pais);
// "(PG/GP/GC)" cell text.
std::string textopontoscorridos(int pontos, int golspro, int golscontra);

// A coach's titles counted from the placings history (entries with him and place 1).
struct TitulosTecnico {
    int copadomundo = 0, copaamerica = 0, eurocopa = 0, mundial = 0;
    int libertadores = 0, ligacampeoes = 0, sulamericana = 0, ligaeuropa = 0;
    std::array<int, 5> divisao{};           // league titles of divisions 1..4
    std::vector<std::array<int, 2>> nacionalporpais;  // first-division titles: country, count
    int copa = 0, estadual = 0;
    // Columns "M", "L", "S", "N", "C", "E".
    int continental1() const { return libertadores + ligacampeoes; }
    int continental2() const { return sulamericana + ligaeuropa; }
};
TitulosTecnico titulosdotecnico(const Jogo& jogo, int tecnico);
// "Copa do Mundo: 1", ..., "Nacional 1ª divisão: 3 (Brasileiro: 2, Inglês: 1)", one line per
// kind of title held, in the ranking's order.
std::vector<std::string> linhastitulos(const TitulosTecnico& t);

struct LinhaRankingTecnico {
    int tecnico = -1;
    int time = -1;  // club now, -1 unemployed
    int pontos = 0;
    TitulosTecnico titulos;
};
// The country a coach is ranked in: his club's, or his own when unemployed.
int paisdotecnico(const Jogo& jogo, int tecnico);
// `pais` >= 0: the coaches of that country with `pontosranking`; `pais` < 0: every coach
// with `pontosinternacional` (state championships left out). Coaches with a club or with
// points are listed; most points first, ties in the coaches' table order.
std::vector<LinhaRankingTecnico> rankingtecnicos(const Jogo& jogo, int pais);

} // namespace quintaro
