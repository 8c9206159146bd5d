/*
 * Tests the end-of-season steps on worlds built in memory: promotion and relegation with
 * newcomers, closing the league with its prizes and history, the state championship final and
 * regrouping, forming a fourth division from state candidates, and skipping a cup day at the start
 * of a season. Helpers in the anonymous namespaces read division slots and final tables by 1-based
 * division and place. invertetabelas runs before promoverebaixa so that expected places cannot be
 * mistaken for slot order. Each test builds a fresh Jogo, sets the estado flags it needs, calls
 * the function under test and then checks clubs, coaches, cash and history.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "competicoes/calendario.h"
#include "competicoes/classificacao.h"
#include "competicoes/historico.h"
#include "competicoes/mundo.h"
#include "competicoes/sorteios.h"
#include "competicoes/tabelas.h"
#include "competicoes/temporada.h"
#include "gestao/carreira.h"
#include "gestao/financas.h"
#include "gestao/temporada.h"

using namespace quintaro;
using namespace quintaro::teste;

namespace {

// Used both as the estado argument when creating clubs and candidates and as indices into
// jogo.estaduais; the MundoEstadual worlds use SP only.
constexpr int SP = 25, RJ = 18, MG = 10, RS = 22, BA = 4;

// Clubs of the league's country outside the divisions (newcomer candidates), with levels.
std::vector<int> foradasdivisoes(Jogo& jogo, int pais, std::initializer_list<int> niveis) {
    std::vector<int> v;
    for (int n : niveis) {
        // One club per entry of niveis, in the same order, so the returned vector follows niveis.
        const int c = novoclube(jogo, pais, n, 0, true);
        v.push_back(c);
    }
    // Counts every club made so far, these included, as a league club; tests that add clubs
    // afterwards set this count again.
    jogo.estado.numtimesligas = static_cast<int>(jogo.times.size());
    return v;
}

// Scans all 20 slots whatever the format and skips negatives; the 10-club cases expect exactly 10
// entries, so unused slots must hold negatives.
std::vector<int> divisao(const Jogo& jogo, int liga, int d) {
    const liga_& l = jogo.ligas[liga];
    std::vector<int> v;
    for (int s = 0; s < 20; ++s)
        if (l.divisoes[d - 1][s] >= 0) v.push_back(l.divisoes[d - 1][s]);
    return v;
}

// Place p (1-based) of division d in the final table.
int lugar(const Jogo& jogo, int liga, int d, int p) { return jogo.ligas[liga].ordemfinal[d - 1][p - 1]; }

// Inclusive range: lugares(jogo, liga, 1, 1, 16) gives 16 clubs, and de greater than ate gives an
// empty vector.
std::vector<int> lugares(const Jogo& jogo, int liga, int d, int de, int ate) {
    std::vector<int> v;
    for (int p = de; p <= ate; ++p) v.push_back(lugar(jogo, liga, d, p));
    return v;
}

// Concatenates the parts in argument order, keeping duplicates.
std::vector<int> junta(std::initializer_list<std::vector<int>> partes) {
    std::vector<int> v;
    for (const auto& p : partes) v.insert(v.end(), p.begin(), p.end());
    return v;
}

// Reverses every division's final table, so that final places differ from slots.
void invertetabelas(Jogo& jogo, int liga) {
    liga_& l = jogo.ligas[liga];
    const int n = timespordivisao(jogo);
    // Only the first timespordivisao entries are reversed, so place 1 and place N swap: the slot-1
    // club, which led, now finishes last.
    for (int d = 0; d < l.numdivisoes; ++d) std::reverse(l.ordemfinal[d], l.ordemfinal[d] + n);
}

// Cash converted by reais, so the expected figures below are whole currency units.
int64_t caixa(const Jogo& jogo, int c) { return reais(jogo.times[c].caixa); }

} // namespace

TEST(FimDeTemporada, PromocaoERebaixamento) {
    struct Caso {
        const char* nome;
        int formato, porDivisao, clubes;
    } casos[] = {
        {"20 clubes, 2 divisoes", FORMATO_20, 20, 40},
        {"20 clubes, uma divisao", FORMATO_20, 20, 20},
        {"10 clubes, 3 divisoes", FORMATO_10, 10, 30},
        {"10 clubes, 4 divisoes", FORMATO_10, 10, 40},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Jogo jogo = novojogo(c.formato);
        // One price row per division index with four sectors each; the newcomers are checked
        // against row n.
        jogo.precospadrao = {{{{3, 12, 15, 25}}, {{10, 15, 25, 80}}, {{7, 13, 20, 70}}, {{5, 12, 17, 40}},
                              {{3, 12, 15, 30}}}};
        // 40 clubs at 20 per division gives two divisions; 30 or 40 at 10 per division gives three
        // or four.
        const int liga = novaliga(jogo, PAIS_BRASIL, c.clubes, c.porDivisao, true);
        const std::vector<int> fora = foradasdivisoes(jogo, PAIS_BRASIL, {5, 4});
        novoclube(jogo, PAIS_ARGENTINA, 25);  // another country's club is never a newcomer
        // Counted again after the foreign club is added.
        jogo.estado.numtimesligas = static_cast<int>(jogo.times.size());
        invertetabelas(jogo, liga);
        const int n = jogo.ligas[liga].numdivisoes;
        // sobem clubs move between each pair of adjacent divisions: 4 for 20-club divisions, 2 for
        // 10-club ones.
        const int N = c.porDivisao, sobem = N == 20 ? 4 : 2;
        std::vector<std::vector<int>> esperado(n);
        for (int d = 1; d <= n; ++d) {
            // Division d expects: for d = 1, places 1..N-sobem; below that, the division above's
            // last sobem places, then its own places sobem+1..N-sobem; then either the next
            // division's top sobem places or, for the lowest division, its places N-sobem+1..N-2.
            // With N = 20 and two divisions, division 2 gets 4 + 12 + 2 = 18 clubs, and two
            // newcomers make 20.
            std::vector<int> cima = d == 1 ? lugares(jogo, liga, 1, 1, N - sobem)
                                           : junta({lugares(jogo, liga, d - 1, N - sobem + 1, N),
                                                    lugares(jogo, liga, d, sobem + 1, N - sobem)});
            std::vector<int> baixo = d < n ? lugares(jogo, liga, d + 1, 1, sobem)
                                           : lugares(jogo, liga, d, N - sobem + 1, N - 2);
            esperado[d - 1] = junta({cima, baixo});
        }
        // The lowest division's last two places make room for the two newcomers and must end with
        // divisao 0.
        const int saem[2] = {lugar(jogo, liga, n, N - 1), lugar(jogo, liga, n, N)};
        promoverebaixa(jogo, liga);
        for (int d = 1; d <= n; ++d) {
            SCOPED_TRACE(d);
            std::vector<int> nova = divisao(jogo, liga, d);
            ASSERT_EQ(nova.size(), static_cast<size_t>(N));
            if (d == n) {
                // The two newcomers close the lowest division, in a drawn order.
                EXPECT_EQ(std::set<int>(nova.end() - 2, nova.end()), std::set<int>(fora.begin(), fora.end()));
                // The newcomers' order is random, so only the first N-2 slots are compared
                // exactly.
                nova.resize(N - 2);
            }
            EXPECT_EQ(nova, esperado[d - 1]);
            // Every slotted club's divisao must agree with the division it sits in.
            for (int t : divisao(jogo, liga, d)) EXPECT_EQ(jogo.times[t].divisao, d);
        }
        for (int t : saem) EXPECT_EQ(jogo.times[t].divisao, 0);
        for (int t : fora) {
            // Newcomers start with confdiretoria 100 and take the default price of sector 3 from
            // row n.
            EXPECT_EQ(jogo.times[t].confdiretoria, 100);
            EXPECT_EQ(jogo.times[t].precos[3], jogo.precospadrao[n].setor[3]);
        }
        // The final tables stay for the continental qualification.
        EXPECT_EQ(lugar(jogo, liga, 1, 1), esperado[0][0]);
    }
}

TEST(FimDeTemporada, SemNovatosOsUltimosFicam) {
    Jogo jogo = novojogo(FORMATO_20);
    const int liga = novaliga(jogo, PAIS_BRASIL, 20, 20);
    // A single club outside the divisions, so only one newcomer can come in.
    const std::vector<int> fora = foradasdivisoes(jogo, PAIS_BRASIL, {3});
    invertetabelas(jogo, liga);
    // Read before promoverebaixa, while the reversed final table still holds them.
    const int penultimo = lugar(jogo, liga, 1, 19), ultimo = lugar(jogo, liga, 1, 20);
    promoverebaixa(jogo, liga);
    const std::vector<int> d1 = divisao(jogo, liga, 1);
    ASSERT_EQ(d1.size(), 20u);
    // One newcomer only: it takes the 19th place's slot, the 20th stays.
    EXPECT_EQ(d1[18], fora[0]);
    EXPECT_EQ(d1[19], ultimo);
    // Only the 19th place leaves; the 20th keeps its slot because no second newcomer exists.
    EXPECT_EQ(jogo.times[penultimo].divisao, 0);
    EXPECT_EQ(jogo.times[ultimo].divisao, 1);
}

TEST(FimDeTemporada, NovatoSemTecnicoHerdaODeUmClubeSemDivisao) {
    Jogo jogo = novojogo(FORMATO_20);
    // First in club order, ahead of the clubs the league relegates.
    const int doador = novoclube(jogo, PAIS_ARGENTINA, 1, 0, true);
    const int liga = novaliga(jogo, PAIS_BRASIL, 20, 20, true);
    // Both clubs of Brazil outside the divisions become newcomers; a is the one the test expects
    // to receive a coach.
    const int a = novoclube(jogo, PAIS_BRASIL, 9, 0, false);
    const int b = novoclube(jogo, PAIS_BRASIL, 8, 0, true);
    jogo.estado.numtimesligas = static_cast<int>(jogo.times.size());
    // A computer coach whose club names another coach is out of work.
    tecnico_ perdido = registrozerado<tecnico_>();
    // This coach claims a division-1 club whose own tecnico field points elsewhere, so the link
    // holds in one direction only.
    perdido.time = jogo.ligas[liga].divisoes[0][5];
    perdido.empregado = 1;
    // Pushed last, so tecnicos.back() finds it after the move.
    jogo.tecnicos.push_back(perdido);
    // Read before promoverebaixa, which leaves the donor without a coach.
    const int tecnicodoador = jogo.times[doador].tecnico;
    promoverebaixa(jogo, liga);
    EXPECT_EQ(jogo.times[a].divisao, 1);
    EXPECT_EQ(jogo.times[b].divisao, 1);
    // The coach of the first club without a division, not those of the relegated clubs after it.
    const int tecnico = jogo.times[a].tecnico;
    ASSERT_GE(tecnico, 0);
    EXPECT_EQ(tecnico, tecnicodoador);
    EXPECT_EQ(jogo.tecnicos[tecnico].time, a);
    // The donor loses its coach instead of sharing it with a.
    EXPECT_EQ(jogo.times[doador].tecnico, -1);
    // The relegated clubs keep their own coaches even though they lose their division.
    for (int r : {jogo.ligas[liga].ordemfinal[0][18], jogo.ligas[liga].ordemfinal[0][19]})
        EXPECT_GE(jogo.times[r].tecnico, 0) << "rebaixado " << r;
    // The coach whose club did not name him ends without a club and with empregado cleared.
    EXPECT_EQ(jogo.tecnicos.back().time, -1);
    EXPECT_EQ(jogo.tecnicos.back().empregado, 0);
    // Each employed coach's club names that coach back.
    for (size_t t = 0; t < jogo.tecnicos.size(); ++t)
        if (jogo.tecnicos[t].time >= 0) EXPECT_EQ(jogo.times[jogo.tecnicos[t].time].tecnico, static_cast<int>(t));
}

TEST(FimDeTemporada, EncerraLiga) {
    Jogo jogo = novojogo(FORMATO_20);
    // competicaoatual is set before encerraliga runs.
    jogo.estado.competicaoatual = 1;
    // 40 clubs at 20 per division: clubs 0..19 fill division 1 and 20..39 fill division 2 in slot
    // order.
    const int liga = novaliga(jogo, PAIS_BRASIL, 40, 20, true);
    montacompeticoes(jogo);
    // Points by slot: slot 1 best.
    for (int c = 0; c < 40; ++c) jogo.times[c].pontos[1] = 100 - c % 20;
    // A scorer of division 1 at slot 5, a rival with as many goals in more matches.
    jogo.jogadores.push_back(registrozerado<jogador_>());
    jogo.jogadores.push_back(registrozerado<jogador_>());
    jogo.jogadores.push_back(registrozerado<jogador_>());
    jogo.jogadores[1].time = 4;
    jogo.jogadores[2].time = 6;
    const int d1 = achacompeticao(jogo, 1, PAIS_BRASIL, 1);
    // Both players have 20 goals; player 2 has 30 matches and player 1 has 28, so player 1 wins
    // the award.
    jogo.artilheiros.push_back({2, 20, d1, 6});
    jogo.artilheiros.push_back({1, 20, d1, 4});
    jogo.presencas.push_back({2, 30, d1, 6});
    jogo.presencas.push_back({1, 28, d1, 4});
    encerraliga(jogo);

    // With 100 - c % 20 points, clubs 0 and 1 score 100 and 99 and lead division 1; clubs 20 and
    // 21 lead division 2.
    const int campeao = 0, vice = 1;
    // No cup was played, so competition type 2 has no champion.
    EXPECT_EQ(campeaodecopa(jogo, 2, PAIS_BRASIL, 1), -1);
    int lugares1 = 0;
    for (const colocacao_& c : jogo.colocacoes)
        if (c.competicao == d1) lugares1 += c.lugar == 1 ? c.time == campeao : c.time == vice;
    EXPECT_EQ(lugares1, 2);
    // Prizes: 7,000,000 and 3,500,000 for the first two of division 1, 2,500,000 and 2,000,000 for
    // the first two of division 2.
    EXPECT_EQ(caixa(jogo, campeao), 7000000);
    EXPECT_EQ(caixa(jogo, vice), 3500000);
    EXPECT_EQ(caixa(jogo, 20), 2500000);
    EXPECT_EQ(caixa(jogo, 21), 2000000);
    // Ranking points run from 12 for the champion down to 1 for 10th, with none from 11th down or
    // in division 2.
    EXPECT_EQ(jogo.times[campeao].pontosranking[0], 12);
    EXPECT_EQ(jogo.times[9].pontosranking[0], 1);
    EXPECT_EQ(jogo.times[10].pontosranking[0], 0);
    EXPECT_EQ(jogo.times[20].pontosranking[0], 0);
    EXPECT_EQ(jogo.tecnicos[jogo.times[campeao].tecnico].titulos[1], 1);
    EXPECT_EQ(jogo.tecnicos[jogo.times[20].tecnico].titulosdiv2, 1);
    // The top scorer with fewer matches: his club's prize and the star.
    ASSERT_FALSE(jogo.historicoartilheiros.empty());
    EXPECT_EQ(jogo.historicoartilheiros[0].jogador, 1);
    EXPECT_EQ(jogo.jogadores[1].estrela, 1);
    // Club 4 finished 5th and earned no place prize, so its whole cash is the scorer prize, also
    // booked in its finances.
    EXPECT_EQ(caixa(jogo, 4), 1500000);
    EXPECT_EQ(jogo.financas[4].premios, 1500000);
    size_t entradas = 0;
    for (const historicotime_& h : jogo.historicotimes) entradas += h.tipo == 1;
    // One type-1 history entry for each of the 40 clubs.
    EXPECT_EQ(entradas, 40u);
    // Closing twice pays nothing twice.
    encerraliga(jogo);
    EXPECT_EQ(caixa(jogo, campeao), 7000000);
    // The history stays at 40 entries, so the second call adds no entries.
    EXPECT_EQ(jogo.historicotimes.size(), 40u);
}

namespace {

// Brazil with one playing group in a state of 6 clubs (and a second group that plays).
struct MundoEstadual {
    Jogo jogo = novojogo(FORMATO_20);
    // Set by estadual; g1 and g2 hold group 1's and group 2's clubs in slot order.
    int liga = -1;
    std::vector<int> g1, g2;
};

MundoEstadual estadual(bool doisgrupos) {
    MundoEstadual m;
    Jogo& jogo = m.jogo;
    auto& e = jogo.estado;
    e.jogaestaduais = 1;
    m.liga = novaliga(jogo, PAIS_BRASIL, 20, 20, true);
    // 6 clubs of state SP, or 12 when a second group is wanted.
    for (int k = 0; k < (doisgrupos ? 12 : 6); ++k) {
        const int c = novoclube(jogo, PAIS_BRASIL, 10, SP, true);
        (k < 6 ? m.g1 : m.g2).push_back(c);
    }
    e.numtimesligas = static_cast<int>(jogo.times.size());
    estadual_& s = jogo.estaduais[SP];
    // Every group slot is cleared first, so only the clubs placed below appear in any group.
    for (auto& g : s.grupos)
        for (int& c : g) c = -1;
    s.ativo = 1;
    s.numgrupos = doisgrupos ? 2 : 1;
    for (int k = 0; k < 6; ++k) {
        s.grupos[0][k] = m.g1[k];
        if (doisgrupos) s.grupos[1][k] = m.g2[k];
    }
    // grupoestadual is 1-based while s.grupos is 0-based.
    for (int c : m.g1) jogo.times[c].grupoestadual = 1, jogo.times[c].noestadual = 1;
    for (int c : m.g2) jogo.times[c].grupoestadual = 2, jogo.times[c].noestadual = 1;
    // Competitions and calendar are built only after the groups are in place.
    montacompeticoes(jogo);
    montacalendario(jogo);
    // Slot k of a group finishes k + 1.
    for (const auto* g : {&m.g1, &m.g2})
        for (size_t k = 0; k < g->size(); ++k) jogo.times[(*g)[k]].pontos[3] = 30 - 3 * static_cast<int>(k);
    return m;
}

} // namespace

TEST(FimDeTemporada, FinalDoEstadual) {
    struct Caso {
        const char* nome;
        int lider1, vice1, lider2, vice2;  // leader's and runner-up's goals in each leg
        bool lidercampeao;
    } casos[] = {
        {"1-1 e 2-2: o lider", 1, 1, 2, 2, true},
        {"0-0 e 1-1: sem gols fora, o lider", 0, 0, 1, 1, true},
        {"vice vence as duas", 0, 1, 0, 2, false},
        {"uma vitoria cada, agregado do vice", 1, 0, 0, 3, false},
        {"uma vitoria cada, agregado igual: o lider", 2, 0, 0, 2, true},
        {"vice vence uma e empata outra", 1, 1, 0, 1, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        MundoEstadual m = estadual(false);
        Jogo& jogo = m.jogo;
        // With round 6 set, the next avancaestadual closes the groups and schedules the final.
        jogo.estado.rodadaestadual = 6;
        jogo.estado.competicaoatual = 1;  // the champions screen follows another day's code
        avancaestadual(jogo);
        const int lider = m.g1[0], vice = m.g1[1];
        const estadual_& s = jogo.estaduais[SP];
        EXPECT_EQ(s.finalista1, lider);
        EXPECT_EQ(s.finalista2, vice);
        // Places 3 to 6 of the group leave the championship.
        for (size_t k = 2; k < 6; ++k) EXPECT_EQ(jogo.times[m.g1[k]].noestadual, 0);
        EXPECT_EQ(jogo.times[lider].noestadual, 1);
        const int ida = achapartida(jogo, SP, 3, 8);
        ASSERT_GE(ida, 0);
        const std::vector<data> datas = datasdacompeticao(jogo, 3);
        // The runner-up hosts the first leg on the competition's date 10, and the leader hosts the
        // second (turno 2) on date 11.
        EXPECT_EQ(jogo.partidas[ida].mandante, vice);
        EXPECT_EQ(jogo.partidas[ida].data, datas[10]);
        EXPECT_EQ(jogo.partidas[ida + 1].mandante, lider);
        EXPECT_EQ(jogo.partidas[ida + 1].turno, 2);
        EXPECT_EQ(jogo.partidas[ida + 1].data, datas[11]);
        const size_t partidas = jogo.partidas.size();
        avancaestadual(jogo);  // once only
        EXPECT_EQ(jogo.partidas.size(), partidas);

        // The runner-up is at home in the first leg, so its goals are the home score.
        jogo.partidas[ida].golsmandante = c.vice1;
        jogo.partidas[ida].golsvisitante = c.lider1;
        jogo.partidas[ida].jogado = 1;
        jogo.partidas[ida + 1].golsmandante = c.lider2;
        jogo.partidas[ida + 1].golsvisitante = c.vice2;
        jogo.partidas[ida + 1].jogado = 1;
        jogo.estado.rodadaestadual = 8;
        // Round 8 makes avancaestadual record both legs' scores in the estadual.
        avancaestadual(jogo);
        EXPECT_EQ(s.golslider1, c.lider1);
        EXPECT_EQ(s.golsvice2, c.vice2);
        campeoesestaduais(jogo);
        // For example, 1-0 and 0-3 gives the runner-up a 3-1 aggregate, so it wins; 2-0 and 0-2
        // ties at 2-2, and the leader wins.
        const int campeao = c.lidercampeao ? lider : vice, segundo = c.lidercampeao ? vice : lider;
        EXPECT_EQ(jogo.times[campeao].titulosestaduais, 1);
        EXPECT_EQ(jogo.times[segundo].titulosestaduais, 0);
        // Prizes of 1,000,000 and 500,000, with 5 and 3 ranking points in slot 2.
        EXPECT_EQ(caixa(jogo, campeao), 1000000);
        EXPECT_EQ(caixa(jogo, segundo), 500000);
        EXPECT_EQ(jogo.times[campeao].pontosranking[2], 5);
        EXPECT_EQ(jogo.times[segundo].pontosranking[2], 3);
        // Two entries, the champion first with its state.
        ASSERT_EQ(jogo.campeoes.size(), 2u);
        EXPECT_EQ(jogo.campeoes[0].time, campeao);
        EXPECT_EQ(jogo.campeoes[0].estado, SP);
        EXPECT_EQ(jogo.estado.competicaoatual, 1);
        // The champion's 15 points do not count world-wide.
        const tecnico_& t = jogo.tecnicos[jogo.times[campeao].tecnico];
        EXPECT_EQ(t.pontosinternacional, 0);
    }
}

TEST(FimDeTemporada, GruposDoEstadualNaProximaTemporada) {
    // Two playing groups and 14 clubs: the third group has two clubs and does not play.
    MundoEstadual m = estadual(true);
    Jogo& jogo = m.jogo;
    estadual_& s = jogo.estaduais[SP];
    // a is the weaker club at level 5 against b's 9, yet a goes up because it holds slot 1.
    const int a = novoclube(jogo, PAIS_BRASIL, 5, SP), b = novoclube(jogo, PAIS_BRASIL, 9, SP);
    s.grupos[2][0] = a;
    s.grupos[2][1] = b;
    jogo.times[a].grupoestadual = jogo.times[b].grupoestadual = 3;
    jogo.estado.rodadaestadual = 6;
    // Closes the groups, so the final tables that renovaestaduais reads are set.
    avancaestadual(jogo);
    const int ultimo1 = m.g1[5], primeiro2 = m.g2[0], ultimo2 = m.g2[5];
    renovaestaduais(jogo);
    // Group 1's last drops to group 2, group 2's first rises, and group 2's last drops to group 3.
    EXPECT_EQ(jogo.times[ultimo1].grupoestadual, 2);
    EXPECT_EQ(jogo.times[primeiro2].grupoestadual, 1);
    EXPECT_EQ(jogo.times[ultimo2].grupoestadual, 3);
    EXPECT_EQ(jogo.times[a].grupoestadual, 2);  // slot 1 of the third group, not its best
    EXPECT_EQ(jogo.times[b].grupoestadual, 3);
    for (int c : m.g1) EXPECT_EQ(jogo.times[c].noestadual, 1);
    // Last season's state places are cleared for every club.
    for (const time_& t : jogo.times) EXPECT_EQ(t.colocacao[3], 0);
    EXPECT_EQ(jogo.estado.rodadaestadual, 1);
    std::set<int> todos;
    for (int g = 0; g < 3; ++g)
        for (int c : s.grupos[g])
            if (c >= 0) todos.insert(c);
    // All 14 clubs still sit in some group after the moves.
    EXPECT_EQ(todos.size(), 14u);
}

TEST(FimDeTemporada, QuartaDivisaoDosEstaduais) {
    Jogo jogo = novojogo(FORMATO_20);
    jogo.estado.regional = 1;
    jogo.estado.jogaestaduais = 1;
    // 60 clubs at 20 per division: three divisions before the fourth is formed.
    const int liga = novaliga(jogo, PAIS_BRASIL, 60, 20);
    montacompeticoes(jogo);
    montacalendario(jogo);
    for (int s : {SP, RJ, MG, RS, BA}) jogo.estaduais[s].ativo = 1;
    // Candidates: per state, group 1 places 1..6; São Paulo also a group 2.
    auto candidato = [&](int estado, int grupo, int lugar, int pontos, bool humano = false) {
        const int c = novoclube(jogo, PAIS_BRASIL, 5, estado);
        jogo.times[c].humano = humano;
        candidatoquarta_ k = registrozerado<candidatoquarta_>();
        k.time = c;
        k.estado = estado;
        k.grupo = grupo;
        k.lugar = lugar;
        k.pontos = pontos;
        k.gols = 10;
        k.humano = humano;
        jogo.candidatosquarta.push_back(k);
        return c;
    };
    std::map<std::pair<int, int>, int> clube;  // (state, place) of group 1
    for (int s : {BA, RS, MG, RJ, SP})
        for (int l = 1; l <= 4; ++l) clube[{s, l}] = candidato(s, 1, l, 30 - 5 * l + s % 3);
    // 40 points, the most of all, yet it is still left out.
    const int sp2 = candidato(SP, 2, 1, 40);
    // Four clubs for each of five states, plus sp2 and this human club, make the 22 candidates.
    const int humano = candidato(BA, 1, 5, 1, true);
    jogo.estado.numtimesligas = static_cast<int>(jogo.times.size());
    const size_t partidas = jogo.partidas.size();
    montaquartadivisao(jogo);

    const liga_& l = jogo.ligas[liga];
    ASSERT_EQ(l.numdivisoes, 4);
    std::vector<int> d4(l.divisoes[3], l.divisoes[3] + 20);
    // The four big states' champions first.
    EXPECT_EQ(std::vector<int>(d4.begin(), d4.begin() + 4),
              (std::vector<int>{clube[{SP, 1}], clube[{RJ, 1}], clube[{MG, 1}], clube[{RS, 1}]}));
    // Then, twice, each active state's best remaining, by points (Bahia's first: higher points).
    const int t1[5] = {clube[{BA, 1}], clube[{SP, 2}], clube[{RJ, 2}], clube[{MG, 2}], clube[{RS, 2}]};
    // Indices 4 to 8 hold the first round, one club per active state.
    std::vector<int> rodada1(d4.begin() + 4, d4.begin() + 9);
    EXPECT_EQ(std::set<int>(rodada1.begin(), rodada1.end()), std::set<int>(std::begin(t1), std::end(t1)));
    EXPECT_EQ(rodada1[0], (clube[{BA, 1}]));
    // Then the rest in candidate order (by group, then place): 22 candidates for 20 places,
    // so the 5th place and the second group's winner stay out.
    EXPECT_EQ(d4[14], (clube[{BA, 3}]));
    EXPECT_EQ(std::count(d4.begin(), d4.end(), sp2), 0);
    EXPECT_EQ(std::count(d4.begin(), d4.end(), humano), 0);
    for (int c : d4) EXPECT_EQ(jogo.times[c].divisao, 4);
    // 20 clubs playing each other home and away: 20 * 19 = 380 new matches.
    EXPECT_EQ(jogo.partidas.size(), partidas + 380);

    // Fewer than 20 candidates: no 4th division this season.
    Jogo pouco = novojogo(FORMATO_20);
    pouco.estado.regional = 1;
    novaliga(pouco, PAIS_BRASIL, 60, 20);
    // Three divisions are set by hand, so the check below sees whether a fourth was added.
    pouco.ligas[0].numdivisoes = 3;
    for (int k = 0; k < 19; ++k) {
        const int c = novoclube(pouco, PAIS_BRASIL, 5, SP);
        // 19 candidates: one short of a full division.
        pouco.candidatosquarta.push_back({c, SP, k + 1, 1, 0, 0, 0, {}});
    }
    montaquartadivisao(pouco);
    EXPECT_EQ(pouco.ligas[0].numdivisoes, 3);
}

// Brazil's regional 4th division is formed again from the state championships; until then
// its last table order stays, so that an unemployed coach rated at the 4th division (or at
// none) gets offers from its clubs during the state championship.
TEST(FimDeTemporada, QuartaDivisaoRegionalGuardaAOrdemAteSerFormada) {
    Jogo jogo = novojogo(FORMATO_20);
    jogo.estado.regional = 1;
    jogo.estado.jogaestaduais = 1;
    // 80 clubs at 20 per division: four divisions before the season ends.
    const int liga = novaliga(jogo, PAIS_BRASIL, 80, 20, true);
    // Read before promoverebaixa, which empties the fourth division's slots.
    const std::vector<int> ordem = lugares(jogo, liga, 4, 1, 20);
    promoverebaixa(jogo, liga);
    // The league drops to three divisions, but the fourth's final table stays unchanged.
    EXPECT_EQ(jogo.ligas[liga].numdivisoes, 3);
    EXPECT_TRUE(divisao(jogo, liga, 4).empty());
    EXPECT_EQ(lugares(jogo, liga, 4, 1, 20), ordem);
    // The clubs are marked as playing the state championship, the period when the offers below are
    // made.
    for (int c : ordem) jogo.times[c].noestadual = 1;
    for (int nivel : {4, 0}) {
        SCOPED_TRACE(nivel);
        tecnico_ k = registrozerado<tecnico_>();
        k.nome.define("Sem Clube");
        k.humano = 1;
        k.time = k.timeanterior = -1;
        k.pais = PAIS_BRASIL;
        k.nivel = nivel;
        jogo.tecnicos.push_back(k);
        const int t = static_cast<int>(jogo.tecnicos.size()) - 1;
        // The first offer must name a club, and every club offered comes from the kept
        // fourth-division order.
        const std::vector<int> convites = ofertasdesempregado(jogo, t, true);
        ASSERT_GE(convites[0], 0);
        for (int c : convites)
            if (c >= 0) EXPECT_NE(std::find(ordem.begin(), ordem.end(), c), ordem.end());
    }
}

TEST(FimDeTemporada, PrimeiroDiaDeCopaSemPrimeiraFaseEPulado) {
    Jogo jogo = novojogo(FORMATO_10);
    jogo.estado.jogacopanacional = 1;
    novaliga(jogo, PAIS_BRASIL, 20, 10);
    montatemporada(jogo);
    // After montatemporada, this world starts on day 34 with competition 2.
    ASSERT_EQ(jogo.estado.competicaoatual, 2);
    ASSERT_EQ(jogo.estado.diaatual, 34);
    iniciaproximatemporada(jogo);
    // The new season starts on day 45 with competition 1 and cup phase 2, and dataatual follows
    // that calendar day.
    EXPECT_EQ(jogo.estado.diaatual, 45);
    EXPECT_EQ(jogo.estado.competicaoatual, 1);
    EXPECT_EQ(jogo.estado.fasecopa, 2);
    EXPECT_EQ(jogo.dataatual, jogo.calendario[45].data);
}
