// Friendlies: free dates, the fee table, arranging, a friendly day, cancellation.
#include <gtest/gtest.h>

#include "gestao/amistosos.h"
#include "gestao/ciclo.h"
#include "gestao/mundociclo.h"
#include "utils/numeros.h"

using namespace quintaro;
using namespace quintaro::teste;

namespace {

// Lists in ascending order the calendar days whose competition is AMISTOSO, from `depois + 1`
// through `ate` inclusive. The tests compare `datasamistoso` against this list. For example,
// `diasdocodigo0(jogo, 1, hoje)` covers days 2..hoje, and `hoje` itself is never included when it
// is a league day.
std::vector<int> diasdocodigo0(const Jogo& jogo, int depois, int ate) {
    std::vector<int> v;
    for (int n = depois + 1; n <= ate; ++n)
        if (jogo.calendario[n].competicao == AMISTOSO) v.push_back(n);
    return v;
}

} // namespace

// Checks that `datasamistoso` offers exactly the calendar's friendly slots after today. Booking
// one slot removes it for both the booking club and its opponent, while an uninvolved club still
// sees every slot. In pre-season mode (third argument true) the range shrinks to the days after
// day 1 up to the first league day, and the optional string receives the league start date.
TEST(Amistosos, DatasSaoDiasLivresDepoisDeHojeAindaNaoOcupados) {
    Jogo jogo = mundociclo(3, 1);
    const int hoje = jogo.estado.diaatual;
    // The world from `mundociclo(3, 1)` must stand on a league day. Offered dates start strictly
    // after today, so this fixes where the list begins.
    ASSERT_EQ(jogo.calendario[hoje].competicao, LIGA);
    const std::vector<int> livres = diasdocodigo0(jogo, hoje, DIAS_TEMPORADA);
    // Two or more slots are needed so that, after `livres[0]` is taken, the shorter list compared
    // below is not empty.
    ASSERT_GE(livres.size(), 2u);
    EXPECT_EQ(datasamistoso(jogo, 0, false), livres);

    // The cash is set far above any fee in the fee table, so the booking can only be refused for
    // reasons other than money.
    jogo.times[0].caixa = paramoeda(int64_t{1000000});
    ASSERT_EQ(marcaamistoso(jogo, 0, 5, livres[0], true), ResultadoAmistoso::marcado);
    std::vector<int> depois(livres.begin() + 1, livres.end());
    EXPECT_EQ(datasamistoso(jogo, 0, false), depois);
    EXPECT_EQ(datasamistoso(jogo, 5, false), depois);   // the opponent is engaged that day too
    // Club 6 has no friendly booked, so it still sees the full list.
    EXPECT_EQ(datasamistoso(jogo, 6, false), livres);

    // Pre-season: from the day after day 1 up to the first league day.
    definediaatual(jogo, 1);
    // The friendly booked above is dropped, so the pre-season list is compared against the bare
    // calendar.
    jogo.amistosos.clear();
    std::string inicio;
    EXPECT_EQ(datasamistoso(jogo, 0, true, &inicio), diasdocodigo0(jogo, 1, hoje));
    EXPECT_EQ(inicio, "Camp. nacional se inicia em " + textodata(jogo.calendario[hoje].data));
}

// The fee depends on the opponent, which here is club 1, and on who hosts. The cases named "same
// country" use country 29. For those, the fee follows the division and home or away: first
// division gives 150000 at home and 50000 away. For a foreign opponent the fee follows its level.
// Levels 0 and 26 yield a fee of 0.
TEST(Amistosos, TabelaDeCotas) {
    Jogo jogo = mundociclo(3, 1);
    time_& adv = jogo.times[1];
    struct Caso {
        const char* nome;
        int pais, divisao, nivel;
        bool emcasa;
        int64_t cota;
    } casos[] = {
        {"mesmo país, 1ª divisão, em casa", 29, 1, 5, true, 150000},
        {"mesmo país, 1ª divisão, fora", 29, 1, 5, false, 50000},
        {"mesmo país, 2ª divisão, em casa", 29, 2, 5, true, 100000},
        {"mesmo país, 3ª divisão, fora", 29, 3, 5, false, 20000},
        {"mesmo país, 4ª divisão, em casa", 29, 4, 5, true, 15000},
        {"mesmo país, fora da liga, em casa", 29, 0, 5, true, 20000},
        {"estrangeiro nível 12, fora", 11, 1, 12, false, 20000},
        {"estrangeiro nível 10, em casa", 11, 1, 10, true, 60000},
        {"estrangeiro nível 16, em casa", 11, 1, 16, true, 200000},
        {"estrangeiro nível 25, fora", 11, 1, 25, false, 100000},
        {"estrangeiro nível 0", 11, 1, 0, true, 0},
        {"estrangeiro nível 26", 11, 1, 26, true, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The same opponent record is rewritten in place for each case, so every case sets
        // country, division and level together.
        adv.pais = c.pais;
        adv.divisao = c.divisao;
        adv.nivel = c.nivel;
        // `emcasa` true means club 0 hosts club 1.
        EXPECT_EQ(cotaamistoso(jogo, 0, 1, c.emcasa), c.cota);
    }
}

TEST(Amistosos, MarcarCobraACotaERecusaAdversarioOcupadoOuSemDinheiro) {
    Jogo jogo = mundociclo(3, 2);
    // `front()` is the earliest free date for club 0.
    const int dia = datasamistoso(jogo, 0, false).front();
    const int64_t cota = 150000;  // at home against a first-division club of the same country
    // Pins the fee, so a change to the fee table shows up here first rather than as a cash
    // mismatch further down.
    ASSERT_EQ(cotaamistoso(jogo, 0, 5, true), cota);

    // Not enough cash: nothing happens.
    jogo.times[0].caixa = paramoeda(cota - 1);
    // One unit short of the fee is refused before any question is asked. The later successful
    // booking shows that nothing was kept from this attempt.
    EXPECT_EQ(marcaamistoso(jogo, 0, 5, dia, true), ResultadoAmistoso::semdinheiro);
    EXPECT_EQ(textoresultadoamistoso(jogo, ResultadoAmistoso::semdinheiro, 5, cota),
              "dinheiro insuficiente para a cota de " + textodinheiro(cota));
    // "Não" in the confirmation.
    jogo.times[0].caixa = paramoeda(cota);
    std::string pergunta;
    // The callback receives the confirmation text. Returning false gives `recusado` and books
    // nothing.
    EXPECT_EQ(marcaamistoso(jogo, 0, 5, dia, true, [&](const std::string& t) { pergunta = t; return false; }),
              ResultadoAmistoso::recusado);
    EXPECT_EQ(pergunta, "O clube " + jogo.times[5].nome.utf8() + " quer uma cota de " + textodinheiro(cota) +
                            "\nO dinheiro será descontado imediatamente. Confirmar o amistoso?");
    EXPECT_TRUE(jogo.amistosos.empty());
    // Cash exactly equal to the fee: arranged, cash left at 0, fixture appended.
    const size_t fixtures = jogo.partidas.size();
    EXPECT_EQ(marcaamistoso(jogo, 0, 5, dia, true), ResultadoAmistoso::marcado);
    // Cash equal to the fee is enough, which is the boundary case, and it leaves the club at 0.
    EXPECT_EQ(jogo.times[0].caixa, 0);
    ASSERT_EQ(jogo.amistosos.size(), 1u);
    EXPECT_EQ(jogo.amistosos[0].mandante, 0);
    EXPECT_EQ(jogo.amistosos[0].visitante, 5);
    ASSERT_EQ(jogo.partidas.size(), fixtures + 1);
    const partida_& f = jogo.partidas.back();
    EXPECT_EQ(f.competicao, AMISTOSO);
    EXPECT_EQ(f.data, jogo.calendario[dia].data);
    // A friendly fixture belongs to no table, so its round, turn, key and country are all -1.
    EXPECT_EQ(f.rodada, -1);
    EXPECT_EQ(f.turno, -1);
    EXPECT_EQ(f.chave, -1);
    EXPECT_EQ(f.pais, -1);
    // Three queries all see the booking: the opponent is engaged that day, the day is a friendly
    // day, and a human club plays on it.
    EXPECT_TRUE(temamistoso(jogo, 5, dia));
    EXPECT_TRUE(diadeamistoso(jogo, dia));
    EXPECT_TRUE(humanoemamistoso(jogo, dia));

    // Another human club wants the same opponent that day.
    jogo.times[1].caixa = paramoeda(int64_t{10000000});
    // Club 5 already plays club 0 on `dia`, so club 1 gets `ocupado` whatever its cash.
    EXPECT_EQ(marcaamistoso(jogo, 1, 5, dia, false), ResultadoAmistoso::ocupado);
    EXPECT_EQ(textoresultadoamistoso(jogo, ResultadoAmistoso::ocupado, 5, 0),
              jogo.times[5].nome.utf8() + " já tem amistoso nesta data");
    // Two human clubs: nobody pays, but the cash must still cover the fee.
    const int outro = datasamistoso(jogo, 1, false).back();
    // This equals the away fee against a first-division club of the same country, the minimum that
    // still passes the cash check.
    jogo.times[1].caixa = paramoeda(int64_t{50000});  // away at a first-division club of the same country
    std::string humana;
    EXPECT_EQ(marcaamistoso(jogo, 1, 0, outro, false, [&](const std::string& t) { humana = t; return true; }),
              ResultadoAmistoso::marcado);
    EXPECT_EQ(humana, "Este será um amistoso entre dois times humanos, clique em sim para que seja marcado.");
    // Between two human clubs no fee is taken, so the cash is unchanged.
    EXPECT_EQ(jogo.times[1].caixa, paramoeda(int64_t{50000}));
    // Club 1 asked to play away (`false`), so club 0 is recorded as host.
    EXPECT_EQ(jogo.amistosos.back().mandante, 0);
}

// Plays a booked friendly day end to end. Only the friendly is played. The whole gate goes to the
// host and the visitor's cash is unchanged. Confidence and per-competition games and points stay
// as they were. An unbooked friendly slot is then skipped by `continuar`.
TEST(Amistosos, DiaDeAmistosoJogaSoOAmistosoSemTabelaNemConfianca) {
    Jogo jogo = mundociclo(5, 1);
    entranojogo(jogo);
    const int dia = datasamistoso(jogo, 0, false).front();
    // The second free slot is left unbooked and is used at the end to show that empty slots are
    // skipped.
    const int vazio = datasamistoso(jogo, 0, false)[1];  // a code-0 day nobody arranged
    jogo.times[0].caixa = paramoeda(int64_t{5000000});
    ASSERT_EQ(marcaamistoso(jogo, 0, 7, dia, true), ResultadoAmistoso::marcado);
    // Up to the start of the friendly day, then through it.
    for (int passos = 0; passos < 200 && jogo.estado.diaatual < dia; ++passos) avancasemtela(jogo);
    // The walk above gives up after 200 steps, so a day that is never reached fails here instead
    // of looping forever.
    ASSERT_EQ(jogo.estado.diaatual, dia);
    // Past the club screen, where the coach may still spend.
    while (jogo.ciclo.etapa != Etapa::rodada) avancasemtela(jogo);
    // Snapshots are taken after the club screen, so spending the coach may still do there does not
    // count against the gate check.
    const moeda caixa = jogo.times[0].caixa, caixavisitante = jogo.times[7].caixa;
    const time_ antes = jogo.times[0];
    while (jogo.ciclo.etapa != Etapa::posrodada) avancasemtela(jogo);
    ASSERT_EQ(jogo.rodada.jogosdarodada.size(), 1u);
    const jogo_& m = jogo.rodada.jogosdarodada[0];
    // Slot 1 of the match is the host (club 0) and slot 2 the visitor (club 7).
    EXPECT_EQ(m.time[1], 0);
    EXPECT_EQ(m.time[2], 7);
    EXPECT_TRUE(jogo.partidas[static_cast<size_t>(m.partida)].jogado);
    EXPECT_TRUE(jogo.amistosos[0].jogado);
    // The whole gate to the home club; no table, no confidence.
    EXPECT_GT(m.renda, 0);
    // The host's cash grows by exactly the match's gate, converted with `paramoeda`.
    EXPECT_EQ(jogo.times[0].caixa, caixa + paramoeda(static_cast<int64_t>(m.renda)));
    EXPECT_EQ(jogo.times[7].caixa, caixavisitante);
    const time_& depois = jogo.times[0];
    EXPECT_EQ(depois.confdiretoria, antes.confdiretoria);
    EXPECT_EQ(depois.conftorcida, antes.conftorcida);
    // No competition's games or points change for the host.
    for (int c = 0; c < NUM_COMPETICOES; ++c) {
        EXPECT_EQ(depois.jogos[c], antes.jogos[c]) << c;
        EXPECT_EQ(depois.pontos[c], antes.pontos[c]) << c;
    }
    // The next code-0 day has no friendly: the game goes past it.
    continuar(jogo);
    // The unbooked slot `vazio` must not become the current day, and the game lands on a league
    // day.
    EXPECT_NE(jogo.estado.diaatual, vazio);
    EXPECT_EQ(jogo.calendario[jogo.estado.diaatual].competicao, LIGA);
}

// Cancels every friendly of club 0. Nothing is cancelled while today is itself a friendly day.
// From the day before, each entry is marked played with both sides -1, the fixtures lose their
// host, and the fee already paid is not returned.
TEST(Amistosos, CancelarNumDiaSemAmistosoNaoDevolveACota) {
    Jogo jogo = mundociclo(3, 1);
    const std::vector<int> dias = datasamistoso(jogo, 0, false);
    jogo.times[0].caixa = paramoeda(int64_t{5000000});
    ASSERT_EQ(marcaamistoso(jogo, 0, 4, dias[0], true), ResultadoAmistoso::marcado);
    // The second booking is away, so club 0 owes no fee for it. Only the first booking's fee is at
    // stake in the refund check.
    ASSERT_EQ(marcaamistoso(jogo, 0, 6, dias[1], false), ResultadoAmistoso::marcado);
    const moeda caixa = jogo.times[0].caixa;

    // On a friendly day nothing is cancelled.
    definediaatual(jogo, dias[0]);
    // Today is the first friendly's day, and that booking survives the call.
    cancelaamistosos(jogo, 0);
    EXPECT_TRUE(temamistoso(jogo, 0, dias[0]));

    definediaatual(jogo, dias[0] - 1);
    cancelaamistosos(jogo, 0);
    // Every booked entry, home or away, is marked played with both sides set to -1.
    for (const amistoso_& a : jogo.amistosos) {
        EXPECT_TRUE(a.jogado);
        EXPECT_EQ(a.mandante, -1);
        EXPECT_EQ(a.visitante, -1);
    }
    // The fee is not refunded.
    EXPECT_EQ(jogo.times[0].caixa, caixa);
    EXPECT_FALSE(diadeamistoso(jogo, dias[0]));
    for (const partida_& p : jogo.partidas)
        if (p.competicao == AMISTOSO) EXPECT_EQ(p.mandante, -1);
    // The next day is no longer reported as a friendly day.
    EXPECT_NE(proximodia(jogo), AMISTOSO);
}
