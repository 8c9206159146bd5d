/*
 * Tests the cup rules: how a two-legged tie is decided, the national cup running from phase 2 to
 * its final, penalty draws, the continental group stage and its knock-out, and the club world cup.
 * The helpers in the anonymous namespace read state from Jogo (cash, prizes, history rows, final
 * placings, the fixture rows of a phase) or write results into it (placar scores a fixture row,
 * partidamundial adds a match to the current day). Most tests first build a small world with the
 * mundo.h helpers and then call montacompeticoes, montacalendario and geratabela, in the order
 * each test needs. Each test then sets the phase counters in jogo.estado, writes scores and calls
 * the advance function for that phase.
 */
#include <gtest/gtest.h>

#include <set>

#include "competicoes/calendario.h"
#include "competicoes/copas.h"
#include "competicoes/historico.h"
#include "competicoes/sorteios.h"
#include "competicoes/tabelas.h"
#include "mundo.h"

using namespace quintaro;
using namespace quintaro::teste;

namespace {

// Money of a club in whole $.
int64_t caixa(const Jogo& jogo, int c) { return reais(jogo.times[c].caixa); }
// Returns 0 when the club index lies past the end of jogo.financas, so a club with no finance
// record reads as having no prizes.
int32_t premios(const Jogo& jogo, int c) { return c < static_cast<int>(jogo.financas.size()) ? jogo.financas[c].premios : 0; }

// Returns the first history row that matches both the club and the competition type, or nullptr
// when there is none; callers ASSERT_NE before they dereference it.
const historicotime_* historico(const Jogo& jogo, int time, int tipo) {
    for (const historicotime_& h : jogo.historicotimes)
        if (h.time == time && h.tipo == tipo) return &h;
    return nullptr;
}

// Scans the placings for the given competition and place; -1 means no club was placed there.
int colocado(const Jogo& jogo, int competicao, int lugar) {
    for (const colocacao_& c : jogo.colocacoes)
        if (c.competicao == competicao && c.lugar == lugar) return c.time;
    return -1;
}

// Rows of one phase of one cup, in row order.
std::vector<int> fase(const Jogo& jogo, int codigo, int alvo, int rodada) {
    // Row order matters to the tests: rows k and k+1 of a phase are read as the two legs of one
    // tie.
    std::vector<int> v;
    for (size_t i = 0; i < jogo.partidas.size(); ++i) {
        const partida_& p = jogo.partidas[i];
        if (p.competicao == codigo && p.pais == alvo && p.rodada == rodada) v.push_back(static_cast<int>(i));
    }
    return v;
}

// Sets both scores and marks the row as played; penalty fields are left untouched, so a drawn tie
// still has to be settled by the code under test.
void placar(Jogo& jogo, int linha, int gm, int gv) {
    partida_& p = jogo.partidas[linha];
    p.golsmandante = gm;
    p.golsvisitante = gv;
    p.jogado = 1;
}

// One club world cup match of the day as the round leaves it.
void partidamundial(Jogo& jogo, int casa, int fora, int gc, int gf) {
    // The record is value-initialised; slots 1 and 2 hold the home and away sides, and slot 0 is
    // not used here.
    jogo_ j{};
    j.time[1] = casa;
    j.time[2] = fora;
    j.gols[1] = gc;
    j.gols[2] = gf;
    // The match is appended to the current day's list, which is where avancamundial reads results
    // from.
    jogo.rodada.jogosdarodada.push_back(j);
}

} // namespace

// In each case, esperado 1 means X goes through, 2 means Y goes through and 3 means penalties are
// needed. Example "2-1 e 0-1": the aggregate is 2-2; X scored 0 away (x2) and Y scored 1 away
// (y1), so Y goes through and the result is 2.
TEST(Copas, ConfrontoDeIdaEVolta) {
    struct Caso {
        const char* nome;
        int x1, y1, x2, y2;  // leg 1 X at home, leg 2 Y at home (X's goals first)
        int esperado;
    } casos[] = {
        {"2-0 e 0-1: uma vitoria cada, agregado 2-1", 2, 0, 0, 1, 1},
        {"1-1 e 2-2: gols fora 2 a 1", 1, 1, 2, 2, 1},
        {"0-0 e 0-0: penaltis", 0, 0, 0, 0, 3},
        {"3-0 e 0-1: agregado 3-1", 3, 0, 0, 1, 1},
        {"1-0 e 0-1: penaltis", 1, 0, 0, 1, 3},
        {"2-1 e 0-1: gols fora do visitante", 2, 1, 0, 1, 2},
        {"0-1 e 1-1: Y ganha uma, empata outra", 0, 1, 1, 1, 2},
        {"0-0 e 1-1: gols fora de X", 0, 0, 1, 1, 1},
    };
    for (const Caso& c : casos) EXPECT_EQ(decideconfronto(c.x1, c.y1, c.x2, c.y2), c.esperado) << c.nome;
}

TEST(Copas, CopaNacionalQueComecaNaFase2TerminaDepoisDaFase5) {
    Jogo jogo = novojogo(FORMATO_20);
    // The national cup flag is set before montacompeticoes builds the competitions.
    jogo.estado.jogacopanacional = 1;
    const int liga = novaliga(jogo, PAIS_BRASIL, 20, 20, true);
    montacompeticoes(jogo);
    montacalendario(jogo);
    geratabela(jogo, 2, liga);
    // With 20 clubs the cup has no first phase, so the draw starts it at phase 2.
    ASSERT_FALSE(copacomprimeirafase(jogo, liga));
    sorteiacopanacional(jogo, liga);
    // Every club starts at 50 supporter and board confidence, so the sums checked at the end have
    // a known base.
    for (time_& t : jogo.times) t.conftorcida = t.confdiretoria = 50;

    // Phase 1 has no ties here: advancing it changes nothing.
    jogo.estado.fasecopa = 1;
    // No phase 1 rows exist, so this advance must write no history.
    avancamatamata(jogo, 2, liga);
    EXPECT_TRUE(jogo.historicotimes.empty());

    int campeao = -1, vice = -1;
    for (int f = 2; f <= 5; ++f) {
        SCOPED_TRACE(f);
        jogo.estado.fasecopa = f;
        const std::vector<int> linhas = fase(jogo, 2, liga, f);
        // The row count halves each phase: f=2 gives 2*(16>>1)=16 rows (8 ties), and f=5 gives
        // 2*(16>>4)=2 rows, which is the final.
        ASSERT_EQ(linhas.size(), static_cast<size_t>(2 * (16 >> (f - 1))));
        std::vector<int> vencedores;
        for (size_t k = 0; k < linhas.size(); k += 2) {
            // X wins 2-0 and loses 0-1: through on aggregate.
            placar(jogo, linhas[k], 2, 0);
            // The leg 2 row has Y at home, so 1-0 is a Y win; the aggregate is 2-1 to X, and X
            // (the leg 1 home side) goes through.
            placar(jogo, linhas[k + 1], 1, 0);
            vencedores.push_back(jogo.partidas[linhas[k]].mandante);
            // vice is overwritten on every pass; in phase 5 there is a single tie, so it ends as
            // the loser of the final.
            vice = jogo.partidas[linhas[k]].visitante;
        }
        avancamatamata(jogo, 2, liga);
        if (f < 5) {
            const std::vector<int> proxima = fase(jogo, 2, liga, f + 1);
            // The winners of ties 2k and 2k+1 meet in the next phase: the first winner is at home
            // in leg 1 and the sides swap for leg 2.
            for (size_t k = 0; k < proxima.size() / 2; ++k) {
                EXPECT_EQ(jogo.partidas[proxima[2 * k]].mandante, vencedores[2 * k]);
                EXPECT_EQ(jogo.partidas[proxima[2 * k]].visitante, vencedores[2 * k + 1]);
                EXPECT_EQ(jogo.partidas[proxima[2 * k + 1]].mandante, vencedores[2 * k + 1]);
                EXPECT_EQ(jogo.partidas[proxima[2 * k + 1]].visitante, vencedores[2 * k]);
            }
            // The loser of the first tie must have a history row whose result is the phase it went
            // out in, and its nacopa flag must be cleared.
            const int perdedor = jogo.partidas[linhas[0]].visitante;
            ASSERT_NE(historico(jogo, perdedor, 2), nullptr);
            EXPECT_EQ(historico(jogo, perdedor, 2)->resultado, f);
            EXPECT_EQ(jogo.times[perdedor].nacopa, 0);
        } else {
            campeao = vencedores[0];
        }
    }
    ASSERT_GE(campeao, 0);
    const int competicao = achacompeticao(jogo, 2, PAIS_BRASIL, -1);
    EXPECT_EQ(colocado(jogo, competicao, 1), campeao);
    EXPECT_EQ(colocado(jogo, competicao, 2), vice);
    EXPECT_EQ(campeaodecopa(jogo, 2, PAIS_BRASIL, 1), campeao);
    const historicotime_* h = historico(jogo, campeao, 2);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->resultado, 1);
    EXPECT_EQ(h->detalhe, 6);
    EXPECT_EQ(historico(jogo, vice, 2)->resultado, 5);  // out in the final
    EXPECT_EQ(jogo.times[campeao].nacopa, 0);
    for (const time_& t : jogo.times) EXPECT_EQ(t.nacopa, 0);
    // Clubs start from zeroed records, so the cash equals the prize paid: 4,000,000 to the
    // champion and 2,000,000 to the runner-up.
    EXPECT_EQ(caixa(jogo, campeao), 4000000);
    EXPECT_EQ(premios(jogo, campeao), 4000000);
    EXPECT_EQ(caixa(jogo, vice), 2000000);
    EXPECT_EQ(jogo.times[campeao].pontosranking[1], 10);
    EXPECT_EQ(jogo.times[vice].pontosranking[1], 7);
    EXPECT_EQ(jogo.tecnicos[jogo.times[campeao].tecnico].titulos[2], 1);
    // Four ties won: 50 + 5 + 7 + 10 + 12, capped at 100; the board gets 3 less each time.
    EXPECT_EQ(jogo.times[campeao].conftorcida, 84);
    // The board gains 3 less than the supporters each time: 50 + 2 + 4 + 7 + 9 = 72.
    EXPECT_EQ(jogo.times[campeao].confdiretoria, 72);
    // The runner-up won three ties, then lost the final: 1 + 3 and 1.
    EXPECT_EQ(jogo.times[vice].conftorcida, 50 + 5 + 7 + 10 - 4);
    EXPECT_EQ(jogo.times[vice].confdiretoria, 50 + 2 + 4 + 7 - 1);
    size_t champions = 0;
    for (const campeao_& c : jogo.campeoes) champions += c.tipo == 2;
    EXPECT_EQ(champions, 2u);  // both finalists
}

// Over eight seeds, every 0-0/0-0 tie is level on aggregate and on away goals, so the code must
// draw a shoot-out that differs by exactly one goal.
TEST(Copas, PenaltisSemDisputaNaRodadaSaoSorteadosENuncaEmpatam) {
    for (uint32_t semente : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        Jogo jogo = novojogo(FORMATO_20);
        jogo.rng.defineSemente(semente);
        const int liga = novaliga(jogo, PAIS_BRASIL, 20, 20);
        montacalendario(jogo);
        geratabela(jogo, 2, liga);
        sorteiacopanacional(jogo, liga);
        jogo.estado.fasecopa = 2;
        const std::vector<int> linhas = fase(jogo, 2, liga, 2);
        for (int l : linhas) placar(jogo, l, 0, 0);
        avancamatamata(jogo, 2, liga);
        const std::vector<int> proxima = fase(jogo, 2, liga, 3);
        for (size_t k = 0; k < linhas.size(); k += 2) {
            const partida_& ida = jogo.partidas[linhas[k]];
            EXPECT_NE(ida.penaltismandante, ida.penaltisvisitante);
            EXPECT_EQ(std::abs(ida.penaltismandante - ida.penaltisvisitante), 1);
            const int vencedor = ida.penaltismandante > ida.penaltisvisitante ? ida.mandante : ida.visitante;
            // Tie t = k/2 feeds next-phase tie k/4, whose leg 1 row is proxima[2*(k/4)]; an even t
            // places its winner at home. Example: k=6 is tie 3, which is odd, so its winner is the
            // visitante of proxima[2].
            const partida_& seguinte = jogo.partidas[proxima[(k / 4) * 2]];
            EXPECT_EQ((k / 2) % 2 == 0 ? seguinte.mandante : seguinte.visitante, vencedor);
        }
    }
    // A shoot-out already held at the end of leg 2 decides the tie.
    Jogo jogo = novojogo(FORMATO_20);
    const int liga = novaliga(jogo, PAIS_BRASIL, 20, 20);
    montacalendario(jogo);
    geratabela(jogo, 2, liga);
    sorteiacopanacional(jogo, liga);
    jogo.estado.fasecopa = 2;
    const std::vector<int> linhas = fase(jogo, 2, liga, 2);
    // Every leg ends 1-1, so nothing but penalties separates any tie.
    for (int l : linhas) placar(jogo, l, 1, 1);
    jogo.partidas[linhas[0]].penaltismandante = 2;
    // The first tie's visitante wins the stored shoot-out 4-2; tie 0 is even, so that club must be
    // at home in its next fixture.
    jogo.partidas[linhas[0]].penaltisvisitante = 4;
    // The seed is saved to show that the random generator was drawn on for the ties that have no
    // stored shoot-out.
    const uint32_t antes = jogo.rng.semente();
    // Only the first tie had its shoot-out; the others need the quick draw.
    avancamatamata(jogo, 2, liga);
    EXPECT_NE(jogo.rng.semente(), antes);
    EXPECT_EQ(jogo.partidas[fase(jogo, 2, liga, 3)[0]].mandante, jogo.partidas[linhas[0]].visitante);
}

TEST(Copas, FaseDeGruposEOitavas) {
    // Season 2 is passed to novojogo here.
    Jogo jogo = novojogo(FORMATO_20, 2);
    auto& e = jogo.estado;
    e.jogacontinental1 = 1;
    montacompeticoes(jogo);
    // 64 clubs: 32 South American, 32 European, in groups A..H of four by club order.
    for (int i = 0; i < 32; ++i) novoclube(jogo, PAIS_BRASIL, 15, 0, true);
    for (int i = 0; i < 32; ++i) novoclube(jogo, PAIS_ESPANHA, 15, 0, true);
    // All 64 clubs are counted as league clubs.
    e.numtimesligas = 64;
    for (int tabela = 0; tabela < 2; ++tabela)
        for (int g = 0; g < 8; ++g)
            for (int s = 0; s < 4; ++s) {
                // Table 0 takes clubs 0..31 and table 1 takes clubs 32..63, four per group by
                // slot. Example: table 1, group 2, slot 3 is club 32+8+3 = 43.
                const int c = (tabela == 0 ? 0 : 32) + 4 * g + s;
                e.gruposcontinentais[tabela][g][s] = c;
                jogo.times[c].nalibertadores = 1;
                jogo.times[c].grupolibertadores = g + 1;
            }
    montacalendario(jogo);
    geratabela(jogo, 4, 0);
    // Points that reverse the slot order, except group A whose clubs are all level.
    for (int c = 0; c < 64; ++c) {
        const int s = c % 4, g = (c % 32) / 4;
        // Example: club 43 has s=3 and g=(43%32)/4=2, so it gets 9 points and tops group C; every
        // club in group A gets 0.
        jogo.times[c].pontos[4] = g == 0 ? 0 : 3 * s;
    }
    e.rodadalib = 3;  // not yet after the sixth group matchday: nothing happens
    e.jogolib = 1;
    fechagrupos(jogo, 4);
    // The early call leaves placings unset.
    EXPECT_EQ(jogo.times[0].colocacao[4], 0);
    e.rodadalib = 4;
    fechagrupos(jogo, 4);

    for (int continente = 1; continente <= 2; ++continente) {
        SCOPED_TRACE(continente);
        const int base = continente == 1 ? 0 : 32;
        // The group A ties are expected to keep slot order, so clubs base and base+1 go through;
        // in every other group, slot index 3 has the most points and finishes first.
        auto primeiro = [&](int g) { return g == 0 ? base : base + 4 * g + 3; };
        auto segundo = [&](int g) { return g == 0 ? base + 1 : base + 4 * g + 2; };
        for (int g = 0; g < 8; ++g) {
            EXPECT_EQ(jogo.times[primeiro(g)].colocacao[4], 1);
            EXPECT_EQ(jogo.times[segundo(g)].colocacao[4], 2);
            for (int c : {primeiro(g), segundo(g)}) EXPECT_EQ(jogo.times[c].nalibertadores, 1);
        }
        // Group A tied: its slots 3 and 4 go out; elsewhere the first two slots.
        for (int c : {base + 2, base + 3, base + 4, base + 5}) {
            EXPECT_EQ(jogo.times[c].nalibertadores, 0) << c;
            const historicotime_* h = historico(jogo, c, 4);
            ASSERT_NE(h, nullptr);
            EXPECT_EQ(h->resultado, 3);
            EXPECT_EQ(h->detalhe, continente);
        }
        const std::vector<int> oitavas = fase(jogo, 4, continente, 4);
        ASSERT_EQ(oitavas.size(), 16u);
        // Each round-of-16 tie pairs the second of one group with the first of the group four
        // letters away; the second is at home in leg 1.
        const int esperado[8][2] = {{segundo(4), primeiro(0)}, {segundo(0), primeiro(4)},
                                    {segundo(5), primeiro(1)}, {segundo(1), primeiro(5)},
                                    {segundo(6), primeiro(2)}, {segundo(2), primeiro(6)},
                                    {segundo(7), primeiro(3)}, {segundo(3), primeiro(7)}};
        for (int k = 0; k < 8; ++k) {
            EXPECT_EQ(jogo.partidas[oitavas[2 * k]].mandante, esperado[k][0]) << k;
            EXPECT_EQ(jogo.partidas[oitavas[2 * k]].visitante, esperado[k][1]) << k;
            EXPECT_EQ(jogo.partidas[oitavas[2 * k + 1]].mandante, esperado[k][1]) << k;
        }
    }
    const size_t registros = jogo.historicotimes.size();
    fechagrupos(jogo, 4);  // a second call changes nothing
    EXPECT_EQ(jogo.historicotimes.size(), registros);

    // The knock-out runs on to the final; the Libertadores pays its own amounts.
    for (int f = 4; f <= 7; ++f) {
        e.rodadalib = f;
        for (int continente = 1; continente <= 2; ++continente) {
            const std::vector<int> linhas = fase(jogo, 4, continente, f);
            for (size_t k = 0; k < linhas.size(); k += 2) {
                // Y wins 1-0 away in leg 1 and 1-0 at home in leg 2, so the club at home in leg 1
                // goes out of every tie.
                placar(jogo, linhas[k], 0, 1);  // Y wins both legs
                placar(jogo, linhas[k + 1], 1, 0);
            }
            avancamatamata(jogo, 4, continente);
        }
    }
    // One champion must come from clubs 0..31 and the other from 32..63; the prizes of 5,000,000
    // and 7,000,000 show that the two continents pay different amounts.
    const int libertadores = campeaodecopa(jogo, 4, 1, 2);
    const int europa = campeaodecopa(jogo, 4, 0, 2);
    ASSERT_GE(libertadores, 0);
    ASSERT_GE(europa, 32);
    EXPECT_LT(libertadores, 32);
    EXPECT_EQ(caixa(jogo, libertadores), 5000000);
    EXPECT_EQ(caixa(jogo, europa), 7000000);
    EXPECT_EQ(jogo.times[libertadores].pontosranking[3], 20);
    EXPECT_EQ(historico(jogo, libertadores, 4)->detalhe, 8);
    // Every champion record for the first continent's winner must carry pais 1.
    for (const campeao_& c : jogo.campeoes)
        if (c.time == libertadores) EXPECT_EQ(c.pais, 1);
}

TEST(Copas, MundialComSemifinalEmpatada) {
    Jogo jogo = novojogo(FORMATO_20, 2);
    jogo.rng = Aleatorio(1);  // a shoot-out the Libertadores champion wins: the runner-up is paid
    jogo.estado.jogacontinental1 = 1;
    montacompeticoes(jogo);
    const int b = novoclube(jogo, PAIS_BRASIL, 20, 0, true);   // Libertadores champion
    const int e = novoclube(jogo, PAIS_ESPANHA, 22, 0, true);  // Champions League champion
    // Only b and e, clubs 0 and 1, count as league clubs; the four clubs created after them are
    // not.
    jogo.estado.numtimesligas = 2;
    const int j = novoclube(jogo, paises::JAPAO, 15, 0, true);
    const int eg = novoclube(jogo, paises::EGITO, 14, 0, true);
    const int us = novoclube(jogo, paises::EUA, 13, 0, true);
    const int au = novoclube(jogo, paises::AUSTRALIA, 12, 0, true);
    jogo.estado.numtimesoutros = 4;
    auto& m = jogo.jogosmundial;
    // All world cup slots are cleared to -1 so that only the slots filled below take part.
    for (auto& p : m) p.time1 = p.time2 = p.vencedor = -1;
    // Slots 0 and 1 are the first-round matches; slots 2 and 3 are the semi-finals, with the
    // continental champions already placed as time1.
    m[0].time1 = j;
    m[0].time2 = eg;
    m[1].time1 = us;
    m[1].time2 = au;
    m[2].time1 = b;
    m[3].time1 = e;
    for (int c : {b, e, j, eg, us, au}) jogo.times[c].nomundial = 1;

    jogo.estado.fasemundial = 1;
    partidamundial(jogo, j, eg, 2, 0);
    // j wins 2-0 and au wins 1-0 away; the winners fill time2 of semi-finals 2 and 3, and the
    // losers leave with result 10.
    partidamundial(jogo, us, au, 0, 1);
    avancamundial(jogo);
    EXPECT_EQ(m[2].time2, j);
    EXPECT_EQ(m[3].time2, au);
    EXPECT_EQ(jogo.times[eg].nomundial, 0);
    EXPECT_EQ(jogo.times[us].nomundial, 0);
    EXPECT_EQ(historico(jogo, eg, 5)->resultado, 10);

    // The round is reset so that phase 2 sees only its own matches.
    jogo.rodada = Rodada{};
    jogo.estado.fasemundial = 2;
    partidamundial(jogo, b, j, 1, 1);  // drawn semi-final
    partidamundial(jogo, e, au, 3, 0);
    avancamundial(jogo);
    const jogo_& semi = jogo.rodada.jogosdarodada[0];
    EXPECT_TRUE(semi.decididopenaltis);
    // The shoot-out winner scores at least 3 and wins by exactly one.
    EXPECT_GE(std::max(semi.golspenaltis[1], semi.golspenaltis[2]), 3);
    EXPECT_EQ(std::abs(semi.golspenaltis[1] - semi.golspenaltis[2]), 1);
    const int finalista = semi.golspenaltis[1] > semi.golspenaltis[2] ? b : j;
    ASSERT_EQ(finalista, b);
    const int outro = j;
    EXPECT_EQ(m[2].vencedor, finalista);
    // Slot 4 is the final between the semi-final winners, and slot 5 is the third-place match
    // between the losers.
    EXPECT_EQ(m[4].time1, finalista);
    EXPECT_EQ(m[4].time2, e);
    EXPECT_EQ(m[5].time1, outro);
    EXPECT_EQ(m[5].time2, au);
    EXPECT_EQ(jogo.times[outro].nomundial, 0);

    jogo.rodada = Rodada{};
    jogo.estado.fasemundial = 3;
    // e wins the final 2-0 away, and j beats au 2-1 for third place.
    partidamundial(jogo, finalista, e, 0, 2);
    partidamundial(jogo, outro, au, 2, 1);
    avancamundial(jogo);
    const int competicao = achacompeticao(jogo, 5, -1, -1);
    EXPECT_EQ(colocado(jogo, competicao, 1), e);
    EXPECT_EQ(colocado(jogo, competicao, 2), finalista);
    EXPECT_EQ(colocado(jogo, competicao, 3), outro);
    EXPECT_EQ(colocado(jogo, competicao, 4), au);
    EXPECT_EQ(historico(jogo, e, 5)->resultado, 1);
    EXPECT_EQ(historico(jogo, au, 5)->resultado, 4);
    EXPECT_EQ(jogo.times[e].pontosranking[4], 30);
    EXPECT_EQ(jogo.times[finalista].pontosranking[4], 15);
    EXPECT_EQ(jogo.times[outro].pontosranking[4], 10);
    // Cash only, and only for the clubs of the played leagues.
    EXPECT_EQ(caixa(jogo, e), 5000000);
    EXPECT_EQ(premios(jogo, e), 0);
    EXPECT_EQ(caixa(jogo, b), 3000000);  // the runner-up of a played league
    // j is not a league club (numtimesligas is 2), so it gets no cash for third place.
    EXPECT_EQ(caixa(jogo, j), 0);
    EXPECT_EQ(jogo.tecnicos[jogo.times[e].tecnico].titulos[5], 1);
}

// When a human club plays, the drawn match must go through the Telas shoot-out screen exactly
// once.
TEST(Copas, MundialComClubeHumanoUsaAsTelasDePenaltis) {
    class TelasPenaltis : public Telas {
    public:
        int chamadas = 0, vencedor = 0;
        void disputapenaltis(Jogo&, const Disputa& d) override {
            ++chamadas;
            // The recorder notes which side the Disputa reports as the winner: vencedor 1 is
            // primeiro, otherwise segundo.
            vencedor = d.vencedor == 1 ? d.primeiro : d.segundo;
        }
    } telas;
    Jogo jogo = novojogo(FORMATO_20, 2);
    // The screen object outlives every use of jogo in this test.
    jogo.telas = &telas;
    const int a = novoclube(jogo, PAIS_BRASIL, 20), b = novoclube(jogo, PAIS_ESPANHA, 20);
    jogo.times[a].humano = 1;
    for (auto& p : jogo.jogosmundial) p.time1 = p.time2 = p.vencedor = -1;
    jogo.jogosmundial[0].time1 = a;
    jogo.jogosmundial[0].time2 = b;
    jogo.estado.fasemundial = 1;
    // A 0-0 draw between the human club and b forces penalties.
    partidamundial(jogo, a, b, 0, 0);
    avancamundial(jogo);
    EXPECT_EQ(telas.chamadas, 1);
    ASSERT_GE(telas.vencedor, 0);
    EXPECT_EQ(jogo.jogosmundial[0].vencedor, telas.vencedor);
    // The shoot-out winner must fill time2 of semi-final slot 2.
    EXPECT_EQ(jogo.jogosmundial[2].time2, telas.vencedor);
    EXPECT_TRUE(jogo.rodada.jogosdarodada[0].decididopenaltis);
}
