/*
 * Closes a season and opens the next. encerraliga records each league division's final order,
 * titles, prizes and ranking points. avancaestadual refreshes the state tables each round; after
 * round 6 it sets up the group-1 final, closes the other groups and, in regional mode, gathers
 * clubs outside the national divisions into jogo.candidatosquarta. campeoesestaduais then decides
 * each final and can build Brazil's 4th division from those candidates. fimdetemporada runs
 * promotion and relegation, clears the season's records, ages the players, renews the state
 * groups, advances the year and sets temporadaencerrada, which iniciaproximatemporada clears
 * before picking the first day.
 */
#include "gestao/temporada.h"

#include <algorithm>
#include <array>
#include <vector>

#include "competicoes/calendario.h"
#include "competicoes/classificacao.h"
#include "competicoes/historico.h"
#include "competicoes/ordena.h"
#include "competicoes/selecoes.h"
#include "competicoes/tabelas.h"
#include "competicoes/temporada.h"
#include "dados/vocabulario.h"
#include "gestao/amistosos.h"
#include "gestao/carreira.h"
#include "gestao/condicao.h"
#include "gestao/convites.h"
#include "gestao/financas.h"

namespace quintaro {

namespace {

// State indices that montaquartadivisao serves first, one candidate each, in this order, before
// any round over all active states.
constexpr int SP = 25, RJ = 18, MG = 10, RS = 22;

// Club indices of -1 mark empty slots throughout, so this check guards every clube() call on a
// value read from a table.
bool valido(const Jogo& jogo, int c) { return c >= 0 && c < static_cast<int>(jogo.times.size()); }
time_& clube(Jogo& jogo, int c) { return jogo.times[static_cast<size_t>(c)]; }

// The first league whose country is PAIS_BRASIL, or -1 when there is none.
int ligadobrasil(const Jogo& jogo) {
    for (size_t i = 0; i < jogo.ligas.size(); ++i)
        if (jogo.ligas[i].pais == PAIS_BRASIL) return static_cast<int>(i);
    return -1;
}

bool tecnicovalido(const Jogo& jogo, int t) { return t >= 0 && t < static_cast<int>(jogo.tecnicos.size()); }

// Scans colocacoes from the newest entry and stops at the first one from an earlier season, so it
// relies on entries being appended in season order. A first place already recorded this season
// makes encerradivisao return without paying or recording twice.
bool jaregistrado(const Jogo& jogo, int competicao) {
    for (auto it = jogo.colocacoes.rbegin(); it != jogo.colocacoes.rend(); ++it) {
        if (it->temporada != jogo.estado.temporada) break;
        if (it->competicao == competicao && it->lugar == 1) return true;
    }
    return false;
}

void encerradivisao(Jogo& jogo, const liga_& l, int d) {
    const int competicao = achacompeticao(jogo, 1, l.pais, d);
    const int* ordem = l.ordemfinal[d - 1];
    const int campeao = ordem[0], vice = ordem[1];
    // An empty champion slot also skips everything below, including the standings history.
    if (!valido(jogo, campeao) || jaregistrado(jogo, competicao)) return;

    registracolocacao(jogo, competicao, campeao, 1);
    registracolocacao(jogo, competicao, vice, 2);
    registracampeao(jogo, 1, campeao, clube(jogo, campeao).tecnico, l.pais, 1, -1);
    if (valido(jogo, vice)) registracampeao(jogo, 1, vice, clube(jogo, vice).tecnico, l.pais, 2, -1);
    // Every place of the division gets a history row, so ordem must hold timespordivisao entries.
    for (int s = 0; s < timespordivisao(jogo); ++s) registrahistorico(jogo, ordem[s], s + 1, 1, d);

    const int tecnico = clube(jogo, campeao).tecnico;
    if (tecnicovalido(jogo, tecnico)) {
        tecnico_& t = jogo.tecnicos[static_cast<size_t>(tecnico)];
        // Division 1 counts in titulos[1]; divisions 2 and 3 have their own counters, and any
        // other d falls to titulosdiv4.
        switch (d) {
            case 1: t.titulos[1] += 1; break;
            case 2: t.titulosdiv2 += 1; break;
            case 3: t.titulosdiv3 += 1; break;
            default: t.titulosdiv4 += 1; break;
        }
    }
    registratecnico(jogo, tecnico, campeao, 1, "tit");
    if (d == 1) registratecnico(jogo, tecnico, campeao, 25, "pr");

    registraartilheiro(jogo, competicao);

    // Rows are indexed by division, so row 0 is never read; column 0 is the champion's prize and
    // column 1 the runner-up's. For d = 3 the clubs get 1,500,000 and 1,000,000.
    static constexpr int64_t PREMIOS[5][2] = {{0, 0}, {7000000, 3500000}, {2500000, 2000000}, {1500000, 1000000},
                                              {750000, 500000}};
    // Only the division-1 champion varies: 5,000,000 unless formato20, otherwise the table's
    // 7,000,000.
    const int64_t primeiro = d == 1 && !formato20(jogo) ? 5000000 : PREMIOS[d][0];
    pagapremio(jogo, campeao, primeiro);
    pagapremio(jogo, vice, PREMIOS[d][1]);

    if (d == 1) {
        // The ten best of division 1 get 12 down to 1 ranking points, so ordem needs at least ten
        // entries.
        static constexpr int PONTOS[10] = {12, 10, 8, 7, 6, 5, 4, 3, 2, 1};
        for (int s = 0; s < 10; ++s) somaranking(jogo, ordem[s], 1, PONTOS[s]);
    }
}

// The best remaining 4th-division candidate of a state, or -1.
int melhorcandidato(const std::vector<candidatoquarta_>& c, const std::vector<bool>& tomado, int estado) {
    // The list is already sorted by group and place, so the first untaken match is the state's
    // best remaining candidate.
    for (size_t i = 0; i < c.size(); ++i)
        if (!tomado[i] && c[i].estado == estado) return static_cast<int>(i);
    return -1;
}

// Three-way comparison, negative when a ranks first. With pelogrupo, group and then place decide
// first; after that human clubs lead, then more points, then more goals.
int comparacandidato(const candidatoquarta_& a, const candidatoquarta_& b, bool pelogrupo) {
    if (pelogrupo) {
        if (a.grupo != b.grupo) return a.grupo < b.grupo ? -1 : 1;
        if (a.lugar != b.lugar) return a.lugar < b.lugar ? -1 : 1;
    }
    if (a.humano != b.humano) return a.humano ? -1 : 1;
    if (a.pontos != b.pontos) return a.pontos > b.pontos ? -1 : 1;
    if (a.gols != b.gols) return a.gols > b.gols ? -1 : 1;
    return 0;
}

// The two newcomers of a league: the best clubs of its country outside the divisions,
// picked with some luck among the ten best.
std::array<int, 2> novatos(Jogo& jogo, const liga_& l) {
    struct Candidato {
        // sorteio is a random 0 to 99 that only breaks ties between clubs of equal nivel.
        int time, nivel, sorteio;
    };
    std::vector<Candidato> lista;
    // Only clubs below numtimesligas with divisao 0 of the league's country can come up.
    const int fim = std::min(jogo.estado.numtimesligas, static_cast<int>(jogo.times.size()));
    for (int c = 0; c < fim; ++c) {
        const time_& t = jogo.times[static_cast<size_t>(c)];
        if (t.pais == l.pais && t.divisao == 0) lista.push_back({c, t.nivel, jogo.aleatorio(100)});
    }
    ordena(lista, [](const Candidato& a, const Candidato& b) {
        if (a.nivel != b.nivel) return a.nivel > b.nivel ? -1 : 1;
        if (a.sorteio != b.sorteio) return a.sorteio > b.sorteio ? -1 : 1;
        return 0;
    });
    // Slots past the end of a short list hold -1, so with no candidates both newcomers are -1.
    int dez[10];
    for (int i = 0; i < 10; ++i) dez[i] = i < static_cast<int>(lista.size()) ? lista[static_cast<size_t>(i)].time : -1;
    // Each slot swaps with a random one unless either is empty. With three candidates only the
    // first three slots move, so the two returned always come from the ten best.
    for (int i = 0; i < 10; ++i) {
        const int k = jogo.aleatorio(10);
        if (dez[i] >= 0 && dez[k] >= 0) std::swap(dez[i], dez[k]);
    }
    return {dez[0], dez[1]};
}

// A newcomer without a coach takes the one of the first computer club outside the divisions.
void tecniconovato(Jogo& jogo, int novato) {
    // Returns for an invalid newcomer or one that already has a coach.
    if (!valido(jogo, novato) || clube(jogo, novato).tecnico >= 0) return;
    const int fim = std::min(jogo.inicioselecoes(), static_cast<int>(jogo.times.size()));
    for (int c = 0; c < fim; ++c) {
        time_& t = clube(jogo, c);
        // Skipped clubs: the newcomer itself, clubs inside a division, human clubs and clubs
        // without a valid coach. The donor club is left without a coach, and if no club qualifies
        // the newcomer stays without one.
        if (c == novato || t.divisao != 0 || t.humano || !tecnicovalido(jogo, t.tecnico)) continue;
        const int tecnico = t.tecnico;
        deixaclube(jogo, c, tecnico);
        assumeclube(jogo, novato, tecnico);
        return;
    }
}

// Computer coaches whose club no longer names them as its coach lose the job. Human coaches are
// never touched here.
void desempregaorfaos(Jogo& jogo) {
    for (size_t i = 0; i < jogo.tecnicos.size(); ++i) {
        tecnico_& t = jogo.tecnicos[i];
        if (t.humano || t.time < 0) continue;
        if (!valido(jogo, t.time) || jogo.times[static_cast<size_t>(t.time)].tecnico != static_cast<int>(i)) {
            t.time = -1;
            t.empregado = 0;
        }
    }
}

} // namespace

void encerraliga(Jogo& jogo) {
    // Runs first so that ordemfinal holds the current order before any division is closed.
    atualizaposicoesliga(jogo);
    for (const liga_& l : jogo.ligas)
        for (int d = 1; d <= l.numdivisoes && d <= 4; ++d) encerradivisao(jogo, l, d);
}

void avancaestadual(Jogo& jogo) {
    estadojogo_& e = jogo.estado;
    // The 27 state championships, each skipped unless active.
    for (int s = 0; s < 27; ++s) {
        estadual_& est = jogo.estaduais[static_cast<size_t>(s)];
        if (!est.ativo) continue;
        std::vector<timesort_> tabelas[4];
        for (int g = 1; g <= est.numgrupos && g <= 4; ++g) {
            const std::vector<int> clubes(std::begin(est.grupos[g - 1]), std::end(est.grupos[g - 1]));
            // colocacao[3] keeps each club's place inside its state group; renovaestaduais later
            // reads it to move clubs between groups.
            tabelas[g - 1] = montaclassificacao(jogo, clubes, 3);
            for (size_t k = 0; k < tabelas[g - 1].size(); ++k)
                clube(jogo, tabelas[g - 1][k].time).colocacao[3] = static_cast<int>(k) + 1;
        }

        // Happens once: the check for an existing round-8 match of the state stops a second setup,
        // and group 1 needs at least two clubs for a final.
        if (e.rodadaestadual == 6 && achapartida(jogo, s, 3, 8) < 0 && tabelas[0].size() >= 2) {
            const std::vector<timesort_>& g1 = tabelas[0];
            for (size_t k = 2; k < g1.size(); ++k) {
                registrahistorico(jogo, g1[k].time, static_cast<int>(k) + 1, 3, 1);
                clube(jogo, g1[k].time).noestadual = 0;
            }
            est.finalista1 = g1[0].time;
            est.finalista2 = g1[1].time;
            est.golslider1 = est.golsvice1 = est.golslider2 = est.golsvice2 = 0;
            const std::vector<data> datas = datasdacompeticao(jogo, 3);
            // Legs fall on the 11th and 12th dates of the state calendar, or date 0 when the
            // calendar is shorter.
            const data ida = datas.size() > 10 ? datas[10] : 0, volta = datas.size() > 11 ? datas[11] : 0;
            // The runner-up hosts leg 1 (turno 1) and the leader leg 2, which is how the scores
            // are read back below.
            addpartida(jogo, est.finalista2, est.finalista1, 8, 3, s, 1, -1, ida);
            addpartida(jogo, est.finalista1, est.finalista2, 8, 3, s, 2, -1, volta);

            // The other groups end with their tables, each a competition of its own.
            for (int g = 2; g <= est.numgrupos && g <= 4; ++g) {
                const std::vector<timesort_>& t = tabelas[g - 1];
                const int competicao = achacompeticao(jogo, 3, s, g);
                if (t.size() >= 1) registracolocacao(jogo, competicao, t[0].time, 1);
                if (t.size() >= 2) registracolocacao(jogo, competicao, t[1].time, 2);
                for (size_t k = 0; k < t.size(); ++k) {
                    registrahistorico(jogo, t[k].time, static_cast<int>(k) + 1, 3, g);
                    clube(jogo, t[k].time).noestadual = 0;
                }
            }

            // Regional mode only: every club outside the national divisions, from any group,
            // becomes a candidate with its state, group, place, points and goals.
            if (e.regional)
                for (int g = 1; g <= est.numgrupos && g <= 4; ++g)
                    for (size_t k = 0; k < tabelas[g - 1].size(); ++k) {
                        const timesort_& linha = tabelas[g - 1][k];
                        const time_& t = jogo.times[static_cast<size_t>(linha.time)];
                        if (t.divisao != 0) continue;
                        candidatoquarta_ c = registrozerado<candidatoquarta_>();
                        c.time = linha.time;
                        c.estado = s;
                        c.lugar = static_cast<int>(k) + 1;
                        c.grupo = g;
                        c.pontos = linha.pg;
                        c.gols = linha.gp;
                        c.humano = t.humano ? 1 : 0;
                        jogo.candidatosquarta.push_back(c);
                    }
        }

        // The final's scores, from the runner-up's home leg and the leader's.
        if (e.rodadaestadual >= 7)
            for (const partida_& p : jogo.partidas) {
                if (p.competicao != 3 || p.pais != s || p.rodada != 8 || !p.jogado) continue;
                // Leg 1 was hosted by the runner-up, so its home goals are the runner-up's; leg 2
                // is the reverse. This is reread on every call from round 7.
                if (p.turno == 1) {
                    est.golsvice1 = p.golsmandante;
                    est.golslider1 = p.golsvisitante;
                } else {
                    est.golslider2 = p.golsmandante;
                    est.golsvice2 = p.golsvisitante;
                }
            }
    }
}

void campeoesestaduais(Jogo& jogo) {
    // State titles never count in the world-wide coach ranking, whatever day follows.
    const int anterior = jogo.estado.competicaoatual;
    // The previous value is restored after the loop, so the caller's current day is left as it
    // was.
    jogo.estado.competicaoatual = 3;
    for (int s = 0; s < 27; ++s) {
        const estadual_& est = jogo.estaduais[static_cast<size_t>(s)];
        if (!est.ativo || est.numgrupos < 1) continue;
        int clubeartilheiro = -1;
        // Every group's top scorer is recorded, but only group 1's club earns the prize; it is
        // taken from historicoartilheiros.back(), which must be the entry just added.
        for (int g = 1; g <= est.numgrupos && g <= 4; ++g)
            if (registraartilheiro(jogo, achacompeticao(jogo, 3, s, g)) >= 0 && g == 1)
                clubeartilheiro = jogo.historicoartilheiros.back().time;

        const int lider = est.finalista1, vice = est.finalista2;
        if (!valido(jogo, lider) || !valido(jogo, vice)) continue;
        // Wins come first, then aggregate goals. Leader wins 1-0 and loses 0-3: one win each,
        // totals 1 to 3, so the runner-up is champion. Leader wins 2-1 and loses 0-1: totals 2 to
        // 2, and the leader keeps it.
        const int vitoriaslider = (est.golslider1 > est.golsvice1) + (est.golslider2 > est.golsvice2);
        const int vitoriasvice = (est.golsvice1 > est.golslider1) + (est.golsvice2 > est.golslider2);
        const int totallider = est.golslider1 + est.golslider2, totalvice = est.golsvice1 + est.golsvice2;
        // No away goals and no penalties: the group leader keeps the title on a level final.
        bool lidercampeao;
        if (vitoriaslider != vitoriasvice) lidercampeao = vitoriaslider > vitoriasvice;
        else lidercampeao = totallider >= totalvice;
        const int campeao = lidercampeao ? lider : vice;
        const int segundo = lidercampeao ? vice : lider;

        const int competicao = achacompeticao(jogo, 3, s, 1);
        registracolocacao(jogo, competicao, campeao, 1);
        registracolocacao(jogo, competicao, segundo, 2);
        const int tecnico = clube(jogo, campeao).tecnico;
        registracampeao(jogo, 3, campeao, tecnico, clube(jogo, campeao).pais, 1, s);
        registracampeao(jogo, 3, segundo, clube(jogo, segundo).tecnico, clube(jogo, segundo).pais, 2, s);
        // State titles go to titulos[3]; only the champion's coach counts one.
        if (tecnicovalido(jogo, tecnico)) jogo.tecnicos[static_cast<size_t>(tecnico)].titulos[3] += 1;
        registratecnico(jogo, tecnico, campeao, 1, "tit");
        registratecnico(jogo, tecnico, campeao, 15, "pr");
        clube(jogo, campeao).titulosestaduais += 1;
        registrahistorico(jogo, campeao, 1, 3, 1);
        registrahistorico(jogo, segundo, 2, 3, 1);

        pagapremio(jogo, campeao, 1000000);
        pagapremio(jogo, segundo, 500000);
        if (valido(jogo, clubeartilheiro)) pagapremio(jogo, clubeartilheiro, 500000);
        somaranking(jogo, campeao, 3, 5);
        somaranking(jogo, segundo, 3, 3);
    }
    jogo.estado.competicaoatual = anterior;
    // In regional mode the 4th division is built from the candidates and clubs without a coach are
    // filled.
    if (jogo.estado.regional) {
        montaquartadivisao(jogo);
        completatecnicos(jogo);
    }
    // Leaving the champions screen, a human coach whose club has no national division is
    // dismissed: the cycle does it once the screen is closed.
}

void montaquartadivisao(Jogo& jogo) {
    // Returns early outside regional mode, with no Brazilian league, or when a 4th division
    // already exists, so a second call builds nothing.
    if (!jogo.estado.regional) return;
    const int liga = ligadobrasil(jogo);
    if (liga < 0 || jogo.ligas[static_cast<size_t>(liga)].numdivisoes >= 4) return;

    std::vector<candidatoquarta_> c = jogo.candidatosquarta;
    // A copy sorted by group and then place, so each state's group-1 leaders come before the lower
    // places.
    ordena(c, [](const candidatoquarta_& a, const candidatoquarta_& b) { return comparacandidato(a, b, true); });
    std::vector<bool> tomado(c.size(), false);
    std::vector<int> escolhidos;
    auto toma = [&](int i) {
        if (i < 0) return;
        tomado[static_cast<size_t>(i)] = true;
        escolhidos.push_back(c[static_cast<size_t>(i)].time);
    };
    for (int estado : {SP, RJ, MG, RS}) toma(melhorcandidato(c, tomado, estado));
    // Two rounds in which each active state gives its best remaining candidate. Each round is
    // ranked humans first, then points, then goals, and appended. Many active states fill the
    // twenty places before the second round, so its picks are cut.
    for (int vez = 0; vez < 2; ++vez) {
        std::vector<candidatoquarta_> rodada;
        for (int s = 0; s < 27; ++s) {
            if (!jogo.estaduais[static_cast<size_t>(s)].ativo) continue;
            const int i = melhorcandidato(c, tomado, s);
            if (i < 0) continue;
            tomado[static_cast<size_t>(i)] = true;
            rodada.push_back(c[static_cast<size_t>(i)]);
        }
        ordena(rodada, [](const candidatoquarta_& a, const candidatoquarta_& b) { return comparacandidato(a, b, false); });
        for (const candidatoquarta_& r : rodada) escolhidos.push_back(r.time);
    }
    // When the rounds give fewer than twenty clubs, the rest are taken in sorted order; fewer than
    // twenty overall leaves Brazil without a 4th division.
    if (escolhidos.size() < 20)
        for (size_t i = 0; i < c.size(); ++i)
            if (!tomado[i]) toma(static_cast<int>(i));
    if (escolhidos.size() < 20) return;

    liga_& l = jogo.ligas[static_cast<size_t>(liga)];
    // Only the first twenty chosen clubs enter; the table and the final order start out identical.
    for (int s = 0; s < 20; ++s) {
        const int time = escolhidos[static_cast<size_t>(s)];
        l.divisoes[3][s] = l.ordemfinal[3][s] = time;
        clube(jogo, time).divisao = 4;
    }
    l.numdivisoes = 4;
    geraquartadivisao(jogo, liga);
}

void promoverebaixa(Jogo& jogo, int indice) {
    if (indice < 0 || indice >= static_cast<int>(jogo.ligas.size())) return;
    // Newcomers are drawn before taking the reference, as novatos also draws random numbers.
    const std::array<int, 2> novo = novatos(jogo, jogo.ligas[static_cast<size_t>(indice)]);
    liga_& l = jogo.ligas[static_cast<size_t>(indice)];
    const int n = std::clamp(l.numdivisoes, 1, 4);
    const int N = timespordivisao(jogo);
    // Twenty-club divisions swap four clubs between neighbours, other sizes two.
    const int sobem = N == 20 ? 4 : 2;
    auto lugar = [&](int d, int p) { return l.ordemfinal[d - 1][p - 1]; };

    // Example with N = 20 and n = 3: division 2 gets places 17-20 of division 1, its own places
    // 5-16 and places 1-4 of division 3. The bottom division keeps places 17-18 and takes the two
    // newcomers, so it loses only two clubs.
    std::vector<int> listas[4];
    std::vector<int> saem;
    for (int d = 1; d <= n; ++d) {
        std::vector<int>& v = listas[d - 1];
        if (d == 1) {
            for (int p = 1; p <= N - sobem; ++p) v.push_back(lugar(1, p));
        } else {
            for (int p = N - sobem + 1; p <= N; ++p) v.push_back(lugar(d - 1, p));
            for (int p = sobem + 1; p <= N - sobem; ++p) v.push_back(lugar(d, p));
        }
        if (d < n) {
            for (int p = 1; p <= sobem; ++p) v.push_back(lugar(d + 1, p));
        } else {
            for (int p = N - sobem + 1; p <= N - 2; ++p) v.push_back(lugar(d, p));
            // The last two leave for the newcomers; a missing newcomer keeps his place taken.
            for (int k = 0; k < 2; ++k) {
                const int ultimo = lugar(d, N - 1 + k);
                if (valido(jogo, novo[k])) {
                    v.push_back(novo[k]);
                    saem.push_back(ultimo);
                } else {
                    v.push_back(ultimo);
                }
            }
        }
    }

    // Leaving clubs drop to divisao 0 first; every club still placed gets its new divisao in the
    // loop below.
    for (int c : saem)
        if (valido(jogo, c)) clube(jogo, c).divisao = 0;
    // Divisions past n are cleared to -1, as are slots beyond a short list.
    for (int d = 1; d <= 4; ++d)
        for (int s = 0; s < 20; ++s) {
            const int c = d <= n && s < static_cast<int>(listas[d - 1].size()) ? listas[d - 1][s] : -1;
            l.divisoes[d - 1][s] = c;
            if (valido(jogo, c)) clube(jogo, c).divisao = d;
        }
    // Newcomers start with full board and fan confidence and the default prices of their new
    // division, clamped to 0-4.
    for (int c : novo) {
        if (!valido(jogo, c)) continue;
        time_& t = clube(jogo, c);
        t.confdiretoria = t.conftorcida = 100;
        const int div = std::clamp(t.divisao, 0, 4);
        for (int s = 0; s < 4; ++s) t.precos[s] = jogo.precospadrao[static_cast<size_t>(div)].setor[s];
    }
    jogo.estado.rodadaliga = jogo.estado.turnoliga = 1;

    // Brazil's 4th division is formed again from the state championships. Its table order
    // stays until then: the job offers of the state championship days are drawn from it.
    if (l.pais == PAIS_BRASIL && jogo.estado.regional) {
        // The old 4th-division clubs return to divisao 0, which lets them come back as state
        // candidates, and numdivisoes drops so that montaquartadivisao builds it again.
        for (int s = 0; s < 20; ++s) {
            const int c = l.divisoes[3][s];
            if (valido(jogo, c)) clube(jogo, c).divisao = 0;
            l.divisoes[3][s] = -1;
        }
        l.numdivisoes = std::min(l.numdivisoes, 3);
    }

    // Coaches move to newcomers only after divisions are set; desempregaorfaos then clears any
    // coach whose club no longer names him.
    for (int c : novo) tecniconovato(jogo, c);
    desempregaorfaos(jogo);
}

void renovaestaduais(Jogo& jogo) {
    for (int s = 0; s < 27; ++s) {
        estadual_& est = jogo.estaduais[static_cast<size_t>(s)];
        if (!est.ativo) continue;
        const int g = std::clamp(est.numgrupos, 0, 4);
        // The slot in group grupo whose club has state place lugar, or -1.
        auto slotcom = [&](int grupo, int lugar) {
            for (int k = 0; k < 6; ++k) {
                const int c = est.grupos[grupo][k];
                if (valido(jogo, c) && jogo.times[static_cast<size_t>(c)].colocacao[3] == lugar) return k;
            }
            return -1;
        };
        for (int t = 1; t <= g; ++t) {
            // The 6th of group t swaps with the 1st of the group below; the group past the last
            // playing one has no places, so its slot 0 is used.
            const int a = slotcom(t - 1, 6);
            // Below the last playing group, the slot-1 club of the group that does not play.
            const int b = t < g ? slotcom(t, 1) : (valido(jogo, est.grupos[t][0]) ? 0 : -1);
            if (a < 0 || b < 0) continue;
            std::swap(est.grupos[t - 1][a], est.grupos[t][b]);
            // Zeroed so that a club moved down with place 6 is not found again as the next group's
            // 6th.
            clube(jogo, est.grupos[t - 1][a]).colocacao[3] = 0;
            clube(jogo, est.grupos[t][b]).colocacao[3] = 0;
        }
        // Each group, including the one that does not play, is shuffled in place; empty slots
        // never move.
        for (int grupo = 0; grupo <= g; ++grupo)
            for (int k = 0; k < 6; ++k) {
                const int outro = jogo.aleatorio(6);
                if (est.grupos[grupo][k] >= 0 && est.grupos[grupo][outro] >= 0)
                    std::swap(est.grupos[grupo][k], est.grupos[grupo][outro]);
            }
        est.temhumano = 0;
        // temhumano is rebuilt from scratch, as are each club's state group and entry flag.
        for (int grupo = 0; grupo <= g; ++grupo)
            for (int c : est.grupos[grupo]) {
                if (!valido(jogo, c)) continue;
                time_& t = clube(jogo, c);
                t.grupoestadual = grupo + 1;
                t.noestadual = 1;
                if (t.humano) est.temhumano = 1;
            }
        est.golslider1 = est.golsvice1 = est.golslider2 = est.golsvice2 = 0;
        est.finalista1 = est.finalista2 = -1;
        est.rodadajogada = 0;
    }
    jogo.estado.rodadaestadual = jogo.estado.turnoestadual = 1;
    for (time_& t : jogo.times) t.colocacao[3] = 0;
}

void fimdetemporada(Jogo& jogo) {
    estadojogo_& e = jogo.estado;

    iniciotemporada(jogo, 1);
    // Every coach gets marcacarreira set to 1 before the new year begins.
    for (tecnico_& t : jogo.tecnicos) t.marcacarreira = 1;

    // Each league promotes and relegates in turn, before completatecnicos fills any club left
    // without a coach.
    for (int p = 0; p < static_cast<int>(jogo.ligas.size()); ++p) promoverebaixa(jogo, p);
    completatecnicos(jogo);

    // The season's match records, scorers, line-ups and 4th-division candidates are dropped;
    // candidates are gathered again during the next state championships.
    jogo.sumulas.clear();
    jogo.artilheiros.clear();
    jogo.presencas.clear();
    jogo.notasjogo.clear();
    jogo.notassubst.clear();
    jogo.rodada = Rodada{};
    jogo.partidas.clear();
    jogo.candidatosquarta.clear();

    iniciojogadores(jogo);

    // The world matches are reset only when jogacontinental1 is set.
    if (e.jogacontinental1)
        for (jogomundial_& m : jogo.jogosmundial) {
            m.time1 = m.time2 = -1;
            m.vencedor = -1;
        }
    if (e.jogaestaduais) renovaestaduais(jogo);

    e.fasecopa = e.jogocopa = 1;
    zeraclassificacoes(jogo);
    e.ligaencerrada = 0;
    e.passesrecalculados = 0;
    e.energiatorneio = 0;

    envelhecejogadores(jogo);
    // The wage bills once the new wages are set and the veterans have made way for youths.
    iniciotemporada(jogo, 3);
    iniciotemporada(jogo, 4);

    // The year advances after everything is cleared and before montatemporada builds the new
    // calendar.
    e.temporada += 1;
    for (auto& grupo : e.gruposselecoes)
        for (int& t : grupo) t = -1;
    for (tecnico_& t : jogo.tecnicos) t.convite = 0;
    // No national team keeps a human coach into a new year.
    deixaselecoes(jogo);

    montatemporada(jogo);
    // The new year's national-team tournament is drawn once its calendar exists.
    sorteiaselecoes(jogo);
    e.escalacoesencerradas = 0;
    // Stays set until iniciaproximatemporada clears it.
    e.temporadaencerrada = 1;
}

// Opens the new year at day 1 with fresh friendlies and events, chooses the next day, and returns
// what ajustaprimeirodia returns.
bool iniciaproximatemporada(Jogo& jogo) {
    jogo.estado.temporadaencerrada = 0;
    demitesemdivisao(jogo, true);
    definediaatual(jogo, 1);
    jogo.amistosos.clear();
    jogo.historicoeventos.clear();
    ofereceamistosospretemporada(jogo);
    jogo.estado.competicaoatual = proximodia(jogo);
    return ajustaprimeirodia(jogo);
}

// When the first day is competition 2 but it has no round-1 match, play moves to competition 1 at
// day 45 with fasecopa at 2. Returns true only when it makes this change.
bool ajustaprimeirodia(Jogo& jogo) {
    if (jogo.estado.competicaoatual != 2) return false;
    for (const partida_& p : jogo.partidas)
        if (p.competicao == 2 && p.rodada == 1) return false;
    jogo.estado.fasecopa = 2;
    jogo.estado.competicaoatual = 1;
    definediaatual(jogo, 45);
    return true;
}

} // namespace quintaro
