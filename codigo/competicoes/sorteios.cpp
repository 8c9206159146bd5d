/*
 * Draws that fill the season's competitions: league divisions ranked by club level, Brazilian
 * state groups, national cup pairings, the group stages of two continental cups on two continents,
 * and the pairings of the world club tournament. The continental and world draws read qualifiers
 * through classificado. classificado reads the lists built by montaclassificados: real leagues
 * take their final order with the cup winner moved up, and countries without a league get a
 * ranking of their clubs' levels. montaclassificados must therefore run before any classificado
 * call; sorteiacontinentais builds the lists for the previous season and sorteiamundial for the
 * current one. Every random choice comes from jogo.aleatorio.
 */
#include "competicoes/sorteios.h"

#include <algorithm>

#include "competicoes/calendario.h"
#include "competicoes/historico.h"
#include "competicoes/ordena.h"
#include "competicoes/tabelas.h"
#include "utils/traducao.h"

namespace quintaro {

using namespace paises;

// MEXICO appears both here and in PAISES_OUTROS; montaclassificados builds its list only once.
const std::vector<int> PAISES_AMERICA_DO_SUL = {BRASIL, ARGENTINA, URUGUAI, PARAGUAI, CHILE, COLOMBIA,
                                                EQUADOR, MEXICO, PERU, BOLIVIA, VENEZUELA};
const std::vector<int> PAISES_EUROPA = {INGLATERRA, ESPANHA, ITALIA,    ALEMANHA, FRANCA,     HOLANDA,  PORTUGAL,
                                        RUSSIA,     UCRANIA, GRECIA,    ROMENIA,  ESCOCIA,    BELGICA,  REP_TCHECA,
                                        TURQUIA,    AUSTRIA, CROACIA,   BULGARIA, HUNGRIA,    SERVIA,   SUECIA,
                                        POLONIA,    SUICA,   GEORGIA,   NORUEGA,  BOSNIA,     DINAMARCA};
const std::vector<int> PAISES_OUTROS = {JAPAO,      ARABIA_SAUDITA, CHINA, COREIA_DO_SUL, EGITO,
                                        MARROCOS,   AFRICA_DO_SUL,  TUNISIA, COSTA_RICA,  CANADA,
                                        EUA,        AUSTRALIA,      NOVA_ZELANDIA, MEXICO, CONGO_RD};

namespace {

// A candidate of a ranked list: sort key and tie-breaking draw.
struct candidato_ {
    int time;
    // Primary key, higher first: a club level or a level adjusted by the draw.
    int chave;
    // Random number that orders clubs with equal keys.
    int sorteio;
};

time_& clube(Jogo& jogo, int i) { return jogo.times[static_cast<size_t>(i)]; }
bool valido(const Jogo& jogo, int i) { return i >= 0 && i < static_cast<int>(jogo.times.size()); }

// Clubs of the league's country among the league clubs, in club order.
std::vector<int> clubesdopais(const Jogo& jogo, int pais) {
    std::vector<int> v;
    // Only league clubs count, those with an index below numtimesligas.
    const int fim = std::min(jogo.estado.numtimesligas, static_cast<int>(jogo.times.size()));
    for (int i = 0; i < fim; ++i)
        if (jogo.times[static_cast<size_t>(i)].pais == pais) v.push_back(i);
    return v;
}

classificados_ listavazia() {
    classificados_ c;
    // Every place starts at -1, so a place no club fills reads as no club.
    std::fill(std::begin(c.times), std::end(c.times), -1);
    c.num = 0;
    return c;
}

// List of a country whose league is not played, from its clubs' levels.
void classificadosvirtuais(Jogo& jogo, int pais, int temporada) {
    std::vector<candidato_> lista;
    // Only clubs before inicioselecoes() are ranked.
    const int fim = std::min(jogo.inicioselecoes(), static_cast<int>(jogo.times.size()));
    for (int i = 0; i < fim; ++i) {
        const time_& t = jogo.times[static_cast<size_t>(i)];
        if (t.pais != pais) continue;
        // Levels are bucketed: 20 and above give 20, 18 and 19 give 18, 16 and 17 give 17, and
        // lower levels stay as they are. For example, level 19 gives 18 and level 12 gives 12.
        int chave = t.nivel >= 20 ? 20 : (t.nivel >= 18 ? 18 : (t.nivel >= 16 ? 17 : t.nivel));
        // From season 2, a strong club loses 2 (level 18 up) or 1 (level 16 or 17) when
        // aleatorio(12) returns 1. For example, level 18 can drop from 18 to 16.
        if (temporada >= 2 && t.nivel >= 16 && jogo.aleatorio(12) == 1) chave -= t.nivel >= 18 ? 2 : 1;
        lista.push_back({i, chave, jogo.aleatorio(100)});
    }
    // Ranked by key and then by draw, both descending. Only the top 10 enter the list.
    ordena(lista, [](const candidato_& a, const candidato_& b) {
        if (a.chave != b.chave) return a.chave > b.chave ? -1 : 1;
        if (a.sorteio != b.sorteio) return a.sorteio > b.sorteio ? -1 : 1;
        return 0;
    });
    classificados_ c = listavazia();
    for (size_t k = 0; k < lista.size() && k < 10; ++k) c.times[k] = lista[k].time;
    c.num = static_cast<int>(std::min<size_t>(lista.size(), 10));
    jogo.classificadosvirtuais[static_cast<size_t>(pais)] = c;
}

// One continental cup of one continent: shuffles seeds and others and fills the 8 groups.
void sorteiagrupos(Jogo& jogo, std::vector<int> cabecas, std::vector<int> outros, int tabela, bool primeira) {
    // The vectors are taken by value, so shuffling leaves the caller's pots untouched. Filling the
    // groups needs at least 8 seeds and 24 others.
    embaralha(jogo, cabecas);
    embaralha(jogo, outros);
    auto& grupos = jogo.estado.gruposcontinentais[tabela];
    for (int g = 0; g < 8; ++g) {
        grupos[g][0] = cabecas[static_cast<size_t>(g)];
        // Group g takes others 3g..3g+2, so group 2 takes others 6, 7 and 8. The seed goes in slot
        // 0.
        for (int k = 0; k < 3; ++k) grupos[g][k + 1] = outros[static_cast<size_t>(3 * g + k)];
        for (int s = 0; s < 4; ++s) {
            const int c = grupos[g][s];
            // A -1 in a pot still occupies its group slot, but no club is flagged for it.
            if (!valido(jogo, c)) continue;
            // The first cup sets the libertadores-named fields on either continent, including
            // Europe's table 1; the second cup sets the sulamericana-named fields.
            if (primeira) {
                clube(jogo, c).grupolibertadores = g + 1;
                clube(jogo, c).nalibertadores = 1;
            } else {
                clube(jogo, c).gruposulamericana = g + 1;
                clube(jogo, c).nasulamericana = 1;
            }
        }
    }
}

// Places of a country's list, appended to a pot.
void poe(const Jogo& jogo, std::vector<int>& pote, int pais, std::initializer_list<int> lugares) {
    // A place the country's list does not fill is pushed as -1.
    for (int l : lugares) pote.push_back(classificado(jogo, pais, l));
}

void sorteioamericadosul(Jogo& jogo) {
    static const int TRES[] = {URUGUAI, PARAGUAI, CHILE, COLOMBIA, EQUADOR, MEXICO};
    static const int DOIS[] = {PERU, BOLIVIA, VENEZUELA};
    std::vector<int> cabecas, outros;
    // 8 seeds from Brazil and Argentina, and 6*3 + 3*2 = 24 others, exactly what sorteiagrupos
    // reads.
    poe(jogo, cabecas, BRASIL, {1, 2, 3, 4});
    poe(jogo, cabecas, ARGENTINA, {1, 2, 3, 4});
    for (int p : TRES) poe(jogo, outros, p, {1, 2, 3});
    for (int p : DOIS) poe(jogo, outros, p, {1, 2});
    sorteiagrupos(jogo, cabecas, outros, 0, true);
    // The second cup is drawn only when jogacontinental2 is on.
    if (!jogo.estado.jogacontinental2) return;
    cabecas.clear();
    outros.clear();
    // The second cup takes the places just below those of the first: 5..8 for the seeds, 4..6 and
    // 3..4 for the others.
    poe(jogo, cabecas, BRASIL, {5, 6, 7, 8});
    poe(jogo, cabecas, ARGENTINA, {5, 6, 7, 8});
    for (int p : TRES) poe(jogo, outros, p, {4, 5, 6});
    for (int p : DOIS) poe(jogo, outros, p, {3, 4});
    sorteiagrupos(jogo, cabecas, outros, 2, false);
}

// One place for the champions of small countries: a human club first, else up to 50
// draws among the candidates, stopping at the first that names a club.
int convidado(Jogo& jogo, std::initializer_list<int> candidatos) {
    std::vector<int> c;
    for (int p : candidatos) c.push_back(classificado(jogo, p, 1));
    // A human club among the candidate champions always takes the place.
    for (int t : c)
        if (valido(jogo, t) && clube(jogo, t).humano) return t;
    for (int tentativa = 0; tentativa < 50; ++tentativa) {
        const int t = c[static_cast<size_t>(jogo.aleatorio(static_cast<int>(c.size())))];
        if (valido(jogo, t)) return t;
    }
    // Returns -1 when all 50 draws miss a valid club. The -1 then sits in the pot like any missing
    // place.
    return -1;
}

void sorteioeuropa(Jogo& jogo) {
    std::vector<int> cabecas, outros;
    // 8 seeds. The others add up to 2+2+2+1+3+2+2+8 = 22, and the two invited places make 24.
    for (int p : {INGLATERRA, ESPANHA, ITALIA, ALEMANHA}) poe(jogo, cabecas, p, {1, 2});
    poe(jogo, outros, INGLATERRA, {3, 4});
    poe(jogo, outros, ESPANHA, {3, 4});
    poe(jogo, outros, ITALIA, {3, 4});
    poe(jogo, outros, ALEMANHA, {3});
    poe(jogo, outros, FRANCA, {1, 2, 3});
    poe(jogo, outros, HOLANDA, {1, 2});
    poe(jogo, outros, PORTUGAL, {1, 2});
    for (int p : {RUSSIA, UCRANIA, GRECIA, ROMENIA, ESCOCIA, BELGICA, REP_TCHECA, TURQUIA}) poe(jogo, outros, p, {1});
    outros.push_back(convidado(jogo, {DINAMARCA, CROACIA, BULGARIA}));
    outros.push_back(convidado(jogo, {HUNGRIA, SERVIA, SUECIA, AUSTRIA}));
    sorteiagrupos(jogo, cabecas, outros, 1, true);
    if (!jogo.estado.jogacontinental2) return;
    cabecas.clear();
    outros.clear();
    poe(jogo, cabecas, INGLATERRA, {5, 6});
    poe(jogo, cabecas, ESPANHA, {5, 6});
    poe(jogo, cabecas, ITALIA, {5, 6});
    // Germany has 3 first-cup places, so its second-cup seeds start at place 4. The other three
    // start at place 5.
    poe(jogo, cabecas, ALEMANHA, {4, 5});
    poe(jogo, outros, INGLATERRA, {7});
    poe(jogo, outros, ESPANHA, {7});
    poe(jogo, outros, ITALIA, {7});
    poe(jogo, outros, FRANCA, {4, 5});
    poe(jogo, outros, HOLANDA, {3});
    poe(jogo, outros, PORTUGAL, {3, 4});
    poe(jogo, outros, RUSSIA, {2, 3});
    for (int p : {UCRANIA, GRECIA, ROMENIA, ESCOCIA, BELGICA, TURQUIA}) poe(jogo, outros, p, {2});
    for (int p : {POLONIA, SUICA, GEORGIA, NORUEGA, BOSNIA}) poe(jogo, outros, p, {1});
    poe(jogo, outros, HOLANDA, {4});
    poe(jogo, outros, ALEMANHA, {7});
    poe(jogo, outros, TURQUIA, {3});
    sorteiagrupos(jogo, cabecas, outros, 3, false);
}

// Place 1 of the country drawn by `faixas` (upper limits of random 0..99, exclusive), or
// of the first country of `reserva` that has a club.
int representante(Jogo& jogo, std::initializer_list<std::pair<int, int>> faixas, std::initializer_list<int> reserva) {
    // Bands are cumulative. With {50, JAPAO}, {90, ARABIA_SAUDITA}, a draw of 72 fails 50 and
    // passes 90, so Saudi Arabia is picked.
    const int r = jogo.aleatorio(100);
    int pais = -1;
    for (auto [limite, p] : faixas)
        if (r < limite) {
            pais = p;
            break;
        }
    int t = classificado(jogo, pais, 1);
    if (valido(jogo, t)) return t;
    // Reserve countries are tried in order when the drawn country's place 1 is not a valid club.
    for (int p : reserva) {
        t = classificado(jogo, p, 1);
        if (valido(jogo, t)) return t;
    }
    return -1;
}

} // namespace

void embaralha(Jogo& jogo, std::vector<int>& v) {
    const int n = static_cast<int>(v.size());
    // Each position is swapped with a random position in 0..n-1. An empty vector is left as it is,
    // and aleatorio is not called.
    for (int i = 0; i < n; ++i) std::swap(v[static_cast<size_t>(i)], v[static_cast<size_t>(jogo.aleatorio(n))]);
}

// Places in cup 1 and cup 2. For example, RUSSIA gets 1 and 2, REP_TCHECA gets 1 and 0, and
// unlisted countries or any other cup number get 0.
int vagascontinentais(int pais, int copa) {
    int v1 = 0, v2 = 0;
    switch (pais) {
        case ARGENTINA: case BRASIL: v1 = 4; v2 = 4; break;
        case CHILE: case COLOMBIA: case EQUADOR: case MEXICO: case PARAGUAI: case URUGUAI: v1 = 3; v2 = 3; break;
        case BOLIVIA: case PERU: case VENEZUELA: v1 = 2; v2 = 2; break;
        case ESPANHA: case INGLATERRA: case ITALIA: v1 = 4; v2 = 3; break;
        case ALEMANHA: case FRANCA: v1 = 3; v2 = 3; break;
        case HOLANDA: case PORTUGAL: v1 = 2; v2 = 2; break;
        case RUSSIA: case TURQUIA: v1 = 1; v2 = 2; break;
        case BELGICA: case ESCOCIA: case GRECIA: case ROMENIA: case UCRANIA: v1 = 1; v2 = 1; break;
        case REP_TCHECA: v1 = 1; break;
        case BOSNIA: case GEORGIA: case NORUEGA: case POLONIA: case SUICA: v2 = 1; break;
        default: break;
    }
    return copa == 1 ? v1 : (copa == 2 ? v2 : 0);
}

void sorteiadivisoes(Jogo& jogo, int liga) {
    if (liga < 0 || liga >= static_cast<int>(jogo.ligas.size())) return;
    const int pais = jogo.ligas[static_cast<size_t>(liga)].pais;
    const std::vector<int> clubes = clubesdopais(jogo, pais);

    std::vector<candidato_> lista;
    // The key is the club level. The draw (aleatorio(50)) breaks ties in ascending order, unlike
    // the other rankings in this file.
    for (int c : clubes) lista.push_back({c, clube(jogo, c).nivel, jogo.aleatorio(50)});
    ordena(lista, [](const candidato_& a, const candidato_& b) {
        if (a.chave != b.chave) return a.chave > b.chave ? -1 : 1;
        if (a.sorteio != b.sorteio) return a.sorteio < b.sorteio ? -1 : 1;
        return 0;
    });

    const int n = static_cast<int>(lista.size());
    int divisoes;
    // In the 20-club format, 70 clubs give 3 divisions: 60 are placed and the 10 weakest keep
    // division 0. In the other format, 35 clubs give 3 divisions.
    if (formato20(jogo)) divisoes = n >= 82 ? 4 : n >= 62 ? 3 : n >= 42 ? 2 : 1;
    else divisoes = n >= 42 ? 4 : n >= 32 ? 3 : 2;
    const int porDivisao = timespordivisao(jogo);

    liga_& l = jogo.ligas[static_cast<size_t>(liga)];
    for (int d = 0; d < 4; ++d)
        for (int s = 0; s < 20; ++s) l.divisoes[d][s] = l.ordemfinal[d][s] = -1;
    l.numdivisoes = divisoes;
    // Clubs beyond divisoes * porDivisao keep division 0.
    for (int c : clubes) clube(jogo, c).divisao = 0;
    for (int k = 0; k < n && k < divisoes * porDivisao; ++k) {
        const int d = k / porDivisao, s = k % porDivisao;
        const int c = lista[static_cast<size_t>(k)].time;
        l.divisoes[d][s] = l.ordemfinal[d][s] = c;
        clube(jogo, c).divisao = d + 1;
    }
    // Clears marcatransferencia for players at this country's league clubs.
    for (jogador_& j : jogo.jogadores)
        if (valido(jogo, j.time) && clube(jogo, j.time).pais == pais && j.time < jogo.estado.numtimesligas)
            j.marcatransferencia = 0;
}

void sorteiaestaduais(Jogo& jogo) {
    // One list per state, 0..26. Clubs with a state outside that range get their flags reset but
    // join no list.
    std::vector<int> brasileiros[27];
    const int fim = std::min(jogo.inicioselecoes(), static_cast<int>(jogo.times.size()));
    for (int i = 0; i < fim; ++i) {
        time_& t = clube(jogo, i);
        if (t.pais != BRASIL) continue;
        t.grupoestadual = 0;
        t.noestadual = 0;
        if (t.estado >= 0 && t.estado < 27) brasileiros[t.estado].push_back(i);
    }
    for (int s = 0; s < 27; ++s) {
        estadual_& e = jogo.estaduais[static_cast<size_t>(s)];
        const int n = static_cast<int>(brasileiros[s].size());
        // One group per 6 clubs, at most 4: 20 clubs give 3 groups and 30 give 4. States with
        // fewer than 6 clubs stay inactive.
        e.numgrupos = std::min(n / 6, 4);
        e.ativo = 0;
        e.temhumano = 0;
        for (auto& g : e.grupos)
            for (int& c : g) c = -1;
    }

    for (int s = 0; s < 27; ++s) {
        estadual_& e = jogo.estaduais[static_cast<size_t>(s)];
        if (e.numgrupos < 1) continue;
        e.ativo = 1;
        std::vector<candidato_> lista;
        for (int c : brasileiros[s]) lista.push_back({c, clube(jogo, c).nivel, jogo.aleatorio(100)});
        ordena(lista, [](const candidato_& a, const candidato_& b) {
            if (a.chave != b.chave) return a.chave > b.chave ? -1 : 1;
            if (a.sorteio != b.sorteio) return a.sorteio > b.sorteio ? -1 : 1;
            return 0;
        });
        // The playing groups, then one more that does not play.
        for (int k = 0; k < static_cast<int>(lista.size()) && k < 6 * (e.numgrupos + 1); ++k)
            e.grupos[k / 6][k % 6] = lista[static_cast<size_t>(k)].time;
    }

    for (int s = 0; s < 27; ++s) {
        estadual_& e = jogo.estaduais[static_cast<size_t>(s)];
        if (!e.ativo) continue;
        // A swap happens only when both slots hold a club, so empty slots never move inside a
        // group.
        for (int g = 0; g <= e.numgrupos; ++g)
            for (int k = 0; k < 6; ++k) {
                const int outro = jogo.aleatorio(6);
                if (e.grupos[g][k] >= 0 && e.grupos[g][outro] >= 0) std::swap(e.grupos[g][k], e.grupos[g][outro]);
            }
    }

    bool algum = false;
    for (int s = 0; s < 27; ++s) {
        estadual_& e = jogo.estaduais[static_cast<size_t>(s)];
        if (!e.ativo) continue;
        algum = true;
        // Clubs of the extra row are flagged as well, with group numgrupos+1.
        for (int g = 0; g <= e.numgrupos; ++g)
            for (int c : e.grupos[g]) {
                if (!valido(jogo, c)) continue;
                clube(jogo, c).grupoestadual = g + 1;
                clube(jogo, c).noestadual = 1;
                if (clube(jogo, c).humano) e.temhumano = 1;
            }
    }
    // State championships are switched off when no state reached 6 clubs.
    if (jogo.estado.jogaestaduais && !algum) jogo.estado.jogaestaduais = 0;
}

void sorteiacopanacional(Jogo& jogo, int liga) {
    if (liga < 0 || liga >= static_cast<int>(jogo.ligas.size())) return;
    const liga_ l = jogo.ligas[static_cast<size_t>(liga)];
    const int pais = l.pais;
    const bool vinte = formato20(jogo);
    const std::vector<int> clubes = clubesdopais(jogo, pais);
    // Division and slot are 1-based. A division outside numdivisoes (or above 4) gives -1.
    auto div = [&](int d, int s) { return d >= 1 && d <= l.numdivisoes && d <= 4 ? l.divisoes[d - 1][s - 1] : -1; };
    auto humano = [&](int c) { return valido(jogo, c) && clube(jogo, c).humano != 0; };

    std::vector<int> a, b;
    // A pot takes at most 16 clubs, and invalid entries are skipped.
    auto poepote = [&](std::vector<int>& pote, int c) {
        if (valido(jogo, c) && pote.size() < 16) pote.push_back(c);
    };
    // In the 32-club format, pot a meets pot b (a[k] against b[k]). Otherwise 16 clubs from pot a
    // meet as a[k] against a[k+8].
    const bool trintaedois = copacomprimeirafase(jogo, liga);
    if (trintaedois) {
        if (vinte && pais == BRASIL && jogo.estado.temporada >= 2) {
            // The Brazilian cup leaves out the clubs of the Libertadores.
            for (int d = 1; d <= 2; ++d)
                for (int s = 1; s <= 20; ++s) {
                    const int c = div(d, s);
                    if (!valido(jogo, c) || clube(jogo, c).nalibertadores) continue;
                    // These clubs were already checked, so the first 16 go straight to pot a and
                    // the rest to pot b.
                    if (a.size() < 16) a.push_back(c);
                    else poepote(b, c);
                }
        } else if (vinte) {
            for (int s = 1; s <= 16; ++s) poepote(a, div(1, s));
            for (int s = 17; s <= 20; ++s) poepote(b, div(1, s));
            // Human clubs in division 2 enter pot b before the other division-2 clubs, so the 16
            // cap cannot leave them out.
            for (int c : clubes)
                if (humano(c) && clube(jogo, c).divisao == 2) poepote(b, c);
            for (int s = 1; s <= 20; ++s)
                if (!humano(div(2, s))) poepote(b, div(2, s));
        } else {
            for (int s = 1; s <= 10; ++s) poepote(a, div(1, s));
            for (int s = 1; s <= 6; ++s) poepote(a, div(2, s));
            for (int s = 7; s <= 10; ++s) poepote(b, div(2, s));
            // Human clubs below division 2 enter first. A human club with division 0 is not
            // included by this loop.
            for (int c : clubes)
                if (humano(c) && clube(jogo, c).divisao > 2) poepote(b, c);
            for (int s = 1; s <= 10; ++s)
                if (!humano(div(3, s))) poepote(b, div(3, s));
            if (l.numdivisoes >= 4) {
                for (int s = 1; s <= 10; ++s)
                    if (!humano(div(4, s))) poepote(b, div(4, s));
            } else {
                // With fewer than four divisions, clubs without a division fill the rest of pot b.
                for (int c : clubes)
                    if (clube(jogo, c).divisao == 0) poepote(b, c);
            }
        }
    } else {
        const int ultima = vinte ? 1 : 2;
        // Human clubs within the cup's divisions enter pot a first; the non-human clubs of
        // divisions 1..ultima then fill it.
        for (int c : clubes)
            if (humano(c) && clube(jogo, c).divisao >= 1 && clube(jogo, c).divisao <= (vinte ? 1 : 4)) poepote(a, c);
        for (int d = 1; d <= ultima; ++d)
            for (int s = 1; s <= 20; ++s)
                if (!humano(div(d, s))) poepote(a, div(d, s));
    }
    // Pots are padded to 16 with -1. An unfilled place puts -1 into a fixture.
    a.resize(16, -1);
    if (trintaedois) b.resize(16, -1);

    // The flags are reset before the fixtures are checked, so on the early return below no club of
    // the country is marked as in the cup.
    for (int c : clubes) clube(jogo, c).nacopa = 0;
    embaralha(jogo, a);
    if (trintaedois) embaralha(jogo, b);

    // Needs 2 * confrontos consecutive fixtures starting at the first fixture found for the phase.
    const int base = achapartida(jogo, liga, 2, trintaedois ? 1 : 2);
    const int confrontos = trintaedois ? 16 : 8;
    if (base < 0 || base + 2 * confrontos > static_cast<int>(jogo.partidas.size())) return;
    for (int k = 0; k < confrontos; ++k) {
        const int x = a[static_cast<size_t>(k)];
        const int y = trintaedois ? b[static_cast<size_t>(k)] : a[static_cast<size_t>(k + 8)];
        partida_& ida = jogo.partidas[static_cast<size_t>(base + 2 * k)];
        partida_& volta = jogo.partidas[static_cast<size_t>(base + 2 * k + 1)];
        // Each tie is two legs: x hosts the first leg and y hosts the second.
        ida.mandante = x;
        ida.visitante = y;
        volta.mandante = y;
        volta.visitante = x;
        for (int c : {x, y})
            if (valido(jogo, c)) clube(jogo, c).nacopa = 1;
    }
}

void montaclassificados(Jogo& jogo, int temporada) {
    // One list per league, with every place starting at -1.
    jogo.classificados.assign(jogo.ligas.size(), listavazia());
    for (size_t p = 0; p < jogo.ligas.size(); ++p) {
        const liga_& l = jogo.ligas[p];
        const int campeaocopa = campeaodecopa(jogo, 2, l.pais, temporada);
        classificados_& c = jogo.classificados[p];
        // The cup winner is moved up only when the country has more than one cup-1 place. With
        // final order A, B, C, W and W the cup winner, the list becomes A, W, B, C. If W finished
        // outside the top 8, the 9-club list is cut at 8.
        if (campeaocopa >= 0 && vagascontinentais(l.pais, 1) > 1) {
            // The cup winner takes the second place of the list, after the best other club.
            std::vector<int> f;
            for (int s = 0; s < 8; ++s)
                if (l.ordemfinal[0][s] != campeaocopa) f.push_back(l.ordemfinal[0][s]);
            std::vector<int> lista;
            if (!f.empty()) lista.push_back(f[0]);
            lista.push_back(campeaocopa);
            for (size_t k = 1; k < f.size(); ++k) lista.push_back(f[k]);
            for (size_t k = 0; k < 8 && k < lista.size(); ++k) c.times[k] = lista[k];
        } else {
            for (int s = 0; s < 8; ++s) c.times[s] = l.ordemfinal[0][s];
        }
        // The count is 8 whatever the list holds.
        c.num = 8;
    }

    for (auto& v : jogo.classificadosvirtuais) v = listavazia();
    std::vector<bool> feito(jogo.classificadosvirtuais.size(), false);
    for (const auto* lista : {&PAISES_AMERICA_DO_SUL, &PAISES_EUROPA, &PAISES_OUTROS})
        for (int pais : *lista) {
            // A country with a league, or one already listed (MEXICO a second time), is skipped.
            if (feito[static_cast<size_t>(pais)] || ligadopais(jogo, pais) >= 0) continue;
            feito[static_cast<size_t>(pais)] = true;
            classificadosvirtuais(jogo, pais, temporada);
        }
}

const classificados_* listaclassificados(const Jogo& jogo, int pais) {
    const int liga = ligadopais(jogo, pais);
    if (liga >= 0) return liga < static_cast<int>(jogo.classificados.size()) ? &jogo.classificados[static_cast<size_t>(liga)] : nullptr;
    if (pais < 0 || pais >= static_cast<int>(jogo.classificadosvirtuais.size())) return nullptr;
    return &jogo.classificadosvirtuais[static_cast<size_t>(pais)];
}

int classificado(const Jogo& jogo, int pais, int lugar) {
    const classificados_* c = listaclassificados(jogo, pais);
    // Places run from 1 to 10. Real leagues fill only 1..8, so places 9 and 10 there give -1.
    if (!c || lugar < 1 || lugar > 10) return -1;
    return c->times[lugar - 1];
}

void sorteiacontinentais(Jogo& jogo) {
    estadojogo_& e = jogo.estado;
    // No continental draw happens in the first season or with the continental cups off.
    if (!e.jogacontinental1 || e.temporada <= 1) return;
    // The qualifiers come from the previous season's final standings.
    montaclassificados(jogo, e.temporada - 1);

    for (time_& t : jogo.times) {
        t.grupolibertadores = 0;
        t.gruposulamericana = 0;
        t.nalibertadores = 0;
        t.nasulamericana = 0;
        t.nomundial = 0;
    }
    // Round, leg and match counters of both cups, and the world phase, restart at 1.
    e.rodadalib = e.turnolib = e.jogolib = 1;
    e.rodadasul = e.turnosul = e.jogosul = 1;
    e.fasemundial = 1;
    for (auto& tabela : e.gruposcontinentais)
        for (auto& grupo : tabela)
            for (int& c : grupo) c = -1;

    sorteioamericadosul(jogo);
    sorteioeuropa(jogo);
    // The fixtures of the first cup are generated, and those of the second only when it is played.
    geratabela(jogo, 4, 0);
    if (e.jogacontinental2) geratabela(jogo, 6, 0);
}

bool sorteiamundial(Jogo& jogo) {
    const int temporada = jogo.estado.temporada;
    for (jogomundial_& m : jogo.jogosmundial) {
        m.time1 = m.time2 = -1;
        m.vencedor = -1;
    }
    // The world draw uses the current season's lists.
    montaclassificados(jogo, temporada);

    const int libertadores = campeaodecopa(jogo, 4, 1, temporada);
    const int campeoes = campeaodecopa(jogo, 4, 0, temporada);
    const int asia = representante(jogo, {{50, JAPAO}, {90, ARABIA_SAUDITA}, {95, CHINA}, {100, COREIA_DO_SUL}},
                                   {JAPAO, ARABIA_SAUDITA, CHINA, COREIA_DO_SUL});
    const int africa = representante(
        jogo, {{20, EGITO}, {40, MARROCOS}, {50, AFRICA_DO_SUL}, {80, CONGO_RD}, {100, TUNISIA}},
        {CONGO_RD, EGITO, MARROCOS, AFRICA_DO_SUL, TUNISIA});
    const bool mexicano = valido(jogo, libertadores) && clube(jogo, libertadores).pais == MEXICO;
    // When the Libertadores winner is Mexican, Mexico is left out of the North American draw (50
    // Costa Rica, 5 Canada, 45 EUA). Otherwise the weights are 20, 5, 10 and 65, with Mexico the
    // likeliest.
    const int norte = mexicano
        ? representante(jogo, {{50, COSTA_RICA}, {55, CANADA}, {100, EUA}}, {COSTA_RICA, CANADA, EUA})
        : representante(jogo, {{20, COSTA_RICA}, {25, CANADA}, {35, EUA}, {100, MEXICO}}, {COSTA_RICA, CANADA, EUA});
    int oceania = classificado(jogo, AUSTRALIA, 1);
    const int novazelandia = classificado(jogo, NOVA_ZELANDIA, 1);
    // New Zealand replaces Australia in 40 of the 100 draw outcomes, when it has a valid club.
    if (valido(jogo, novazelandia) && jogo.aleatorio(100) >= 60) oceania = novazelandia;
    // Without an Australian club New Zealand goes, as the other continents fall back.
    if (!valido(jogo, oceania)) oceania = novazelandia;

    // A missing representative shows an error and returns false. The pairings stay cleared and no
    // club is flagged.
    for (int c : {libertadores, campeoes, asia, africa, norte, oceania})
        if (!valido(jogo, c)) {
            jogo.telas->erro(traduz("Erro no jogo, reinstale os times"));
            return false;
        }

    // The coin decides whether Asia meets Africa or North America; the continent not drawn meets
    // Oceania in the second match.
    const bool africacontraasia = jogo.aleatorio(2) == 0;
    auto& m = jogo.jogosmundial;
    m[0].time1 = asia;
    m[0].time2 = africacontraasia ? africa : norte;
    m[1].time1 = africacontraasia ? norte : africa;
    m[1].time2 = oceania;
    const bool libertadoresprimeiro = jogo.aleatorio(2) == 0;
    // Another coin places the two continental champions. Their time2 slots stay -1 in this draw.
    m[2].time1 = libertadoresprimeiro ? libertadores : campeoes;
    m[3].time1 = libertadoresprimeiro ? campeoes : libertadores;
    for (int c : {libertadores, campeoes, asia, africa, norte, oceania}) clube(jogo, c).nomundial = 1;
    return true;
}

} // namespace quintaro
