/*
 * Builds three history rankings from the game state: clubs by their ranking points for competition
 * codes 1..6, clubs by their all-time points and goals, and coaches by ranking points together
 * with the titles counted from the placings list. Club rankings scan only the club part of
 * `jogo.times`, ending where the national teams start. Coach rankings scan every coach. A `pais`
 * >= 0 keeps one country, while a negative `pais` gives the international view, which drops the
 * state-championship column. Each list is stable-sorted in descending order, so ties keep their
 * table order. `linhastitulos` turns a coach's counted titles into translated display lines.
 */
#include "competicoes/rankings.h"

#include <algorithm>

#include "dados/vocabulario.h"
#include "utils/traducao.h"

namespace quintaro {

namespace {

// Arrays here are indexed by competition code minus one, so this index is the state championship
// that the international views skip.
constexpr int ESTADUAL_INDICE = 2;  // code 3 in the arrays by code 1..6

// Clubs only: the national teams share the table but play none of codes 1..6.
int fimclubes(const Jogo& jogo) { return std::min(jogo.inicioselecoes(), static_cast<int>(jogo.times.size())); }

// Bounds check on the coach index, done before every access to `jogo.tecnicos` in this file.
bool tecnicovalido(const Jogo& jogo, int t) { return t >= 0 && t < static_cast<int>(jogo.tecnicos.size()); }

} // namespace

// Copies each counted code's ranking points into its column and adds them to `total`. In the
// international view the state column stays zero and is left out of the total.
std::vector<LinhaRankingClube> rankingcolocacao(const Jogo& jogo, int pais) {
    std::vector<LinhaRankingClube> linhas;
    const bool internacional = pais < 0;
    for (int c = 0; c < fimclubes(jogo); ++c) {
        const time_& t = jogo.times[static_cast<size_t>(c)];
        if (!internacional && t.pais != pais) continue;
        LinhaRankingClube l;
        l.time = c;
        for (int k = 0; k < 6; ++k) {
            if (internacional && k == ESTADUAL_INDICE) continue;
            l.pontos[static_cast<size_t>(k)] = t.pontosranking[k];
            l.total += t.pontosranking[k];
        }
        // A club with no points is kept only in the national view and only while it sits in a
        // division (`divisao` >= 1). For example, a national-view club with total 0 and `divisao`
        // 2 is listed, and the same club with `divisao` 0 is dropped.
        if (l.total == 0 && (internacional || t.divisao < 1)) continue;
        linhas.push_back(l);
    }
    // Stable sort, so clubs with equal totals stay in ascending club-index order.
    std::stable_sort(linhas.begin(), linhas.end(),
                     [](const LinhaRankingClube& a, const LinhaRankingClube& b) { return a.total > b.total; });
    return linhas;
}

// Sums points, goals scored and goals conceded over the counted codes and keeps the per-code
// triples for the detail columns.
std::vector<LinhaPontosCorridos> rankingpontoscorridos(const Jogo& jogo, int pais) {
    std::vector<LinhaPontosCorridos> linhas;
    const bool internacional = pais < 0;
    for (int c = 0; c < fimclubes(jogo); ++c) {
        const time_& t = jogo.times[static_cast<size_t>(c)];
        if (!internacional && t.pais != pais) continue;
        LinhaPontosCorridos l;
        l.time = c;
        bool jogou = false;
        for (int k = 0; k < 6; ++k) {
            if (internacional && k == ESTADUAL_INDICE) continue;
            for (int x = 0; x < 3; ++x) l.porcodigo[static_cast<size_t>(k)][static_cast<size_t>(x)] = t.totais[k][x];
            l.pontos += t.totais[k][0];
            l.golspro += t.totais[k][1];
            l.golscontra += t.totais[k][2];
            // A club counts as having played when any counted code has a nonzero entry. In the
            // international view, a club that only has state-championship numbers drops out.
            jogou = jogou || t.totais[k][0] || t.totais[k][1] || t.totais[k][2];
        }
        if (jogou) linhas.push_back(l);
    }
    // Tie-break example: two clubs on 10 points with goals 8/5 and 6/3 both have a difference of
    // +3, so the one with 8 goals scored comes first. Full ties keep table order.
    std::stable_sort(linhas.begin(), linhas.end(), [](const LinhaPontosCorridos& a, const LinhaPontosCorridos& b) {
        if (a.pontos != b.pontos) return a.pontos > b.pontos;
        const int sa = a.golspro - a.golscontra, sb = b.golspro - b.golscontra;
        if (sa != sb) return sa > sb;
        return a.golspro > b.golspro;
    });
    return linhas;
}

// For example, 12 points, 9 scored and 4 conceded give "(12/9/4)".
std::string textopontoscorridos(int pontos, int golspro, int golscontra) {
    return "(" + std::to_string(pontos) + "/" + std::to_string(golspro) + "/" + std::to_string(golscontra) + ")";
}

// Counts, by competition type, the placings where this coach finished first. An invalid coach
// index returns all counters at zero.
TitulosTecnico titulosdotecnico(const Jogo& jogo, int tecnico) {
    TitulosTecnico t;
    if (!tecnicovalido(jogo, tecnico)) return t;
    for (const colocacao_& k : jogo.colocacoes) {
        if (k.tecnico != tecnico || k.lugar != 1) continue;
        // Index 0 and indices past the competitions table are skipped.
        if (k.competicao <= 0 || k.competicao >= static_cast<int>(jogo.competicoes.size())) continue;
        const competicao_& c = jogo.competicoes[static_cast<size_t>(k.competicao)];
        switch (c.tipo) {
            case 1:
                // `chave2` is read as the division 1..4, so `divisao[0]` is never incremented.
                if (c.chave2 >= 1 && c.chave2 <= 4) t.divisao[static_cast<size_t>(c.chave2)] += 1;
                // First-division titles are also tallied per country (`chave1`). The country list
                // is kept in the order each country first appears in `jogo.colocacoes`.
                if (c.chave2 == 1) {
                    auto it = std::find_if(t.nacionalporpais.begin(), t.nacionalporpais.end(),
                                           [&](const std::array<int, 2>& p) { return p[0] == c.chave1; });
                    if (it == t.nacionalporpais.end()) t.nacionalporpais.push_back({c.chave1, 1});
                    else (*it)[1] += 1;
                }
                break;
            case 2: t.copa += 1; break;
            // Only the title itself: the other groups of a state end with a table of their own.
            case 3: t.estadual += c.chave2 == 1; break;
            // `chave2` 1 counts as a Libertadores title; any other value counts as a Champions
            // League title. Type 6 is split the same way.
            case 4: (c.chave2 == 1 ? t.libertadores : t.ligacampeoes) += 1; break;
            case 5: t.mundial += 1; break;
            case 6: (c.chave2 == 1 ? t.sulamericana : t.ligaeuropa) += 1; break;
            case 7: t.copadomundo += 1; break;
            case 8: t.copaamerica += 1; break;
            case 9: t.eurocopa += 1; break;
            default: break;
        }
    }
    return t;
}

// Appends one line per title kind with a count above zero, in the order written below. A coach
// with no titles gets an empty vector.
std::vector<std::string> linhastitulos(const TitulosTecnico& t) {
    std::vector<std::string> v;
    auto linha = [&](const char* rotulo, int n) {
        if (n > 0) v.push_back(std::string(rotulo) + " " + std::to_string(n));
    };
    linha(traduz("Copa do Mundo:"), t.copadomundo);
    linha(traduz("Copa América:"), t.copaamerica);
    linha(traduz("Eurocopa:"), t.eurocopa);
    linha(traduz("Mundial:"), t.mundial);
    linha(traduz("Libertadores:"), t.libertadores);
    linha(traduz("Liga Campeões:"), t.ligacampeoes);
    linha(traduz("Sul-Americana:"), t.sulamericana);
    linha(traduz("Liga Europa:"), t.ligaeuropa);
    // The first-division line also lists the per-country counts. For example, `divisao[1]` = 3
    // with the list {(p, 2), (q, 1)} gives "Nacional 1ª divisão: 3 (<adjective of p>: 2,
    // <adjective of q>: 1)".
    if (t.divisao[1] > 0) {
        std::string paises;
        for (size_t i = 0; i < t.nacionalporpais.size(); ++i)
            paises += (i ? ", " : "") + adjetivocompeticao(t.nacionalporpais[i][0]) + ": " +
                      std::to_string(t.nacionalporpais[i][1]);
        v.push_back(preenche(traduz("Nacional 1ª divisão: %1 (%2)"), {std::to_string(t.divisao[1]), paises}));
    }
    linha(traduz("Copa:"), t.copa);
    linha(traduz("Estadual:"), t.estadual);
    linha(traduz("Nacional 2ª divisão:"), t.divisao[2]);
    linha(traduz("Nacional 3ª divisão:"), t.divisao[3]);
    linha(traduz("Nacional 4ª divisão:"), t.divisao[4]);
    return v;
}

// Returns -1 for an invalid coach. A club index outside the table is treated as unemployed, so the
// coach's own `pais` is used.
int paisdotecnico(const Jogo& jogo, int tecnico) {
    if (!tecnicovalido(jogo, tecnico)) return -1;
    const tecnico_& t = jogo.tecnicos[static_cast<size_t>(tecnico)];
    if (t.time >= 0 && t.time < static_cast<int>(jogo.times.size())) return jogo.times[static_cast<size_t>(t.time)].pais;
    return t.pais;
}

// The national view uses `pontosranking`, and the international view uses `pontosinternacional`.
// Titles are counted for every listed coach by scanning all placings.
std::vector<LinhaRankingTecnico> rankingtecnicos(const Jogo& jogo, int pais) {
    std::vector<LinhaRankingTecnico> linhas;
    const bool internacional = pais < 0;
    for (int i = 0; i < static_cast<int>(jogo.tecnicos.size()); ++i) {
        const tecnico_& t = jogo.tecnicos[static_cast<size_t>(i)];
        // The country comes from `paisdotecnico`, so an employed coach is ranked in his club's
        // country rather than his own.
        if (!internacional && paisdotecnico(jogo, i) != pais) continue;
        LinhaRankingTecnico l;
        l.tecnico = i;
        // An out-of-range club index is stored as -1, the same as unemployed.
        l.time = t.time >= 0 && t.time < static_cast<int>(jogo.times.size()) ? t.time : -1;
        l.pontos = internacional ? t.pontosinternacional : t.pontosranking;
        // Unemployed coaches with zero points are left out. Coaches with a club are listed even
        // with zero points.
        if (l.time < 0 && l.pontos == 0) continue;
        l.titulos = titulosdotecnico(jogo, i);
        linhas.push_back(std::move(l));
    }
    std::stable_sort(linhas.begin(), linhas.end(),
                     [](const LinhaRankingTecnico& a, const LinhaRankingTecnico& b) { return a.pontos > b.pontos; });
    return linhas;
}

} // namespace quintaro
