/*
 * Tests for the match-day round: the clock that turns a tick counter into a minute of play, how
 * each event is shown on the match screen, the crowd and receipts a match is set up with, and what
 * the match sheets record for each competition. Worlds come from mundociclo or mundo, and the
 * tests drive the round through tiquedia, exibeevento, publicojogo, preparapartida and
 * folhadacompeticao. The attendance tests either copy the random generator or build a second
 * identical world, so they can replay the same draws and compare exact counts.
 */
#include <gtest/gtest.h>

#include "gestao/ciclo.h"
#include "gestao/mundociclo.h"
#include "partida/registros.h"
#include "partida/rodada.h"

using namespace quintaro;
using namespace quintaro::teste;

// The table shows two counter steps per minute in each half. Counters 2 and 92 read minutes 1 and
// 46. The count then restarts after the break: 94 reads 1, 100 reads 4 (six steps, three minutes)
// and 180 reads 44.
TEST(Rodada, MinutoDoRelogio) {
    struct Caso {
        const char* nome;
        int contador, minuto;
    };
    const Caso casos[] = {{"primeiro tique", 1, 1},   {"um minuto", 2, 1},      {"fim do 1º tempo", 92, 46},
                          {"início do 2º", 94, 1},   {"contador 100", 100, 4}, {"contador 180", 180, 44},
                          {"acréscimos", 182, 45}};
    for (const Caso& c : casos) EXPECT_EQ(minutodocontador(c.contador), c.minuto) << c.nome;
}

TEST(Rodada, RelogioDeUmaCompeticaoExibida) {
    Jogo jogo = mundociclo(21, 0);
    jogo.ligas[0].visualiza = 1;  // watched although no human club plays
    // Entering the game with a watched league should open the round screen in its shown,
    // non-automatic mode.
    entranojogo(jogo);
    ASSERT_EQ(telaatual(jogo).etapa, Etapa::rodada);
    ASSERT_TRUE(jogo.rodada.exibida);
    EXPECT_FALSE(jogo.rodada.automatico);
    EXPECT_EQ(legendarodada(jogo), "Campeonato Brasileiro - 1º turno - 1ª rodada");

    int finais = 0;
    // Drives the round one tick at a time up to PASSO_FIM; each check picks out a tick by its
    // number c.
    for (int c = 1; c <= PASSO_FIM; ++c) {
        const Tique t = tiquedia(jogo);
        if (c == 1) EXPECT_EQ(t.minuto, 1);
        if (c == 100) EXPECT_EQ(t.minuto, 4);
        if (c == 180) EXPECT_EQ(t.minuto, 44);
        // At 183, one step past the stoppage-time reading of 182, the tick is expected to report
        // -1 as its minute.
        if (c == 183) EXPECT_EQ(t.minuto, -1);
        // The half-time tick relabels the clock for the second half, empties the bar and moves
        // rodada.tempo to 2.
        if (c == PASSO_INTERVALO) {
            EXPECT_TRUE(t.intervalo);
            EXPECT_EQ(t.rotulo, "2º tempo");
            EXPECT_EQ(t.barra, 0);
            EXPECT_EQ(jogo.rodada.tempo, 2);
        }
        if (c == PASSO_ACRESCIMOS) EXPECT_EQ(t.rotulo, "Acréscimos");
        // Between stoppage time and the end, each match's step follows the counter but stops at
        // its own passofinal, so a match that ended earlier keeps its last step.
        if (c > PASSO_ACRESCIMOS && c < PASSO_FIM)
            for (const jogo_& m : jogo.rodada.jogosdarodada) EXPECT_EQ(m.passo, std::min(c, m.passofinal));
        // The tick's counter matches the loop until the last tick, which resets it to 0.
        if (c < PASSO_FIM) EXPECT_EQ(t.contador, c);
        if (t.fimdacompeticao) {
            ++finais;
            EXPECT_EQ(c, PASSO_FIM);
            EXPECT_EQ(t.rotulo, "Fim de Jogo");
            EXPECT_EQ(t.contador, 0);
        }
    }
    // The end-of-competition flag must fire exactly once, on the last tick, after which the screen
    // moves to posrodada.
    EXPECT_EQ(finais, 1);
    EXPECT_EQ(telaatual(jogo).etapa, Etapa::posrodada);
    // Every fixture of the day must have been marked as played.
    for (int i : partidasdodia(jogo)) EXPECT_TRUE(jogo.partidas[static_cast<size_t>(i)].jogado);
}

// One fixture is built with the human club a in slot 1 and b in slot 2; each case puts a single
// event in rodada.eventos and reads how exibeevento shows it. Events are {code, club, player,
// second value, clock counter, 0}. The second value carries the card kind (1, 2 or 3 in the cases)
// or the second player of a substitution.
TEST(Rodada, EventoNaTela) {
    Jogo jogo = mundo();
    // Not automatic, so sounds and the human-expulsion flag are produced; the last check turns
    // this off.
    jogo.rodada.automatico = false;
    // With opnegrito set, the human club's event lines are drawn in bold.
    jogo.estado.opnegrito = 1;
    const int a = novoclube(jogo, "Casa"), b = novoclube(jogo, "Fora");
    jogo.times[static_cast<size_t>(a)].humano = 1;
    const int pa = novojogador(jogo, a, {ATACANTE}), pa2 = novojogador(jogo, a, {MEIO_CAMPO});
    const int pb = novojogador(jogo, b, {ZAGUEIRO});
    jogo_ m = registrozerado<jogo_>();
    m.time[1] = a;
    m.time[2] = b;
    jogo.rodada.jogosdarodada.push_back(m);
    const std::string na = jogo.jogadores[static_cast<size_t>(pa)].nome.utf8();
    const std::string na2 = jogo.jogadores[static_cast<size_t>(pa2)].nome.utf8();
    const std::string nb = jogo.jogadores[static_cast<size_t>(pb)].nome.utf8();

    struct Caso {
        const char* nome;
        evento_ evento;
        std::string texto, cor, icone, som;
        bool expulsao;
    };
    const Caso casos[] = {
        {"gol do humano", {4, a, pa, -1, 10, 0}, na, "clwhite", "i_gol", "gol", false},
        {"gol contra do adversário", {8, b, pb, -1, 100, 0}, nb + " (contra)", "#DFDF00", "i_golv", "goladv", false},
        {"gol de falta do adversário", {14, b, pb, -1, 30, 0}, nb + " (de falta)", "clwhite", "i_gol", "goladv", false},
        {"pênalti convertido", {15, a, pa, -1, 30, 0}, na + " (de penalti)", "clwhite", "i_gol", "", false},
        {"pênalti perdido", {16, b, pb, 2, 30, 0}, nb + " (perdeu penalti)", "#DFDF00", "i_golv", "", false},
        {"amarelo", {13, b, pb, 1, 30, 0}, nb, "clyellow", "i_ca", "", false},
        {"vermelho do humano", {13, a, pa, 2, 30, 0}, na, "clred", "i_cv", "", true},
        {"segundo amarelo do humano", {13, a, pa, 3, 30, 0}, na, "clred", "i_cacv", "", true},
        {"contusão", {18, a, pa, -1, 30, 0}, na, "clred", "i_ct", "", false},
        {"substituição", {19, a, pa, pa2, 30, 0}, "(" + na + ") " + na2, "clwhite", "i_sub", "", false},
        {"substituição por contusão", {20, a, pa, pa2, 30, 0}, "(" + na + ") " + na2, "clred", "i_sub", "", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        jogo.rodada.eventos = {c.evento};
        const ExibicaoEvento x = exibeevento(jogo, 0);
        EXPECT_EQ(x.texto, c.texto);
        EXPECT_EQ(x.cor, c.cor);
        EXPECT_EQ(x.icone, c.icone);
        EXPECT_EQ(x.som, c.som);
        EXPECT_EQ(x.expulsaohumana, c.expulsao);
        // The side follows the slot the event's club holds: 1 for a, 2 for b.
        EXPECT_EQ(x.lado, c.evento.time == a ? 1 : 2);
    }
    // The fifth field is shown through the same minute rule as the clock: counter 100 reads 4' and
    // counter 10 reads 5'. Only the human club's line gets the <b> tag.
    jogo.rodada.eventos = {{4, a, pa, -1, 100, 0}};
    EXPECT_EQ(exibeevento(jogo, 0).linha,
              "<FONT color=\"clwhite\"  size=\"11\" face=\"Arial\"><shad><b>" + na + " 4'</shad></font>");
    jogo.rodada.eventos = {{4, b, pb, -1, 10, 0}};
    EXPECT_EQ(exibeevento(jogo, 0).linha,
              "<FONT color=\"clwhite\"  size=\"11\" face=\"Arial\"><shad>" + nb + " 5'</shad></font>");
    // Silent rounds make no sound and stop for nobody.
    jogo.rodada.automatico = true;
    jogo.rodada.eventos = {{13, a, pa, 2, 30, 0}};
    EXPECT_FALSE(exibeevento(jogo, 0).expulsaohumana);
}

// A worked case: two clubs of one country, the home club human with cheaper seats.
TEST(Rodada, PublicoERendaDeUmAmistoso) {
    Jogo jogo = mundociclo(31, 0);
    time_& casa = jogo.times[0];
    casa.humano = 1;
    casa.divisao = 1;
    casa.conftorcida = 50;
    casa.nivel = 10;
    jogo.times[1].nivel = 10;
    jogo.times[1].divisao = 1;
    // Four sectors with their capacities and prices; the expected counts below are computed from
    // these.
    const int32_t capacidade[4] = {10000, 40000, 2000, 100};
    const int32_t precos[4] = {9, 15, 25, 80};  // Ger. $1 below the division's $10
    for (int s = 0; s < 4; ++s) {
        casa.capacidades[s] = capacidade[s];
        casa.precos[s] = precos[s];
    }
    // The draws the rule makes, in its order, from a copy of the generator.
    Aleatorio copia(0);
    copia.defineSemente(jogo.rng.semente());
    int32_t esperado[4];
    for (int s = 0; s < 4; ++s) {
        // Each sector takes one draw below 20 and fills (r + 10)% of its capacity, rounded half to
        // even: r = 5 on 10000 seats gives 1500.
        const int r = copia.aleatorio(20);
        esperado[s] = static_cast<int32_t>(arredonda((r + 10.0) / 100.0 * capacidade[s]));
    }
    // Sector 0 then gains 12% of its own count, rounded: 1500 becomes 1680.
    esperado[0] = static_cast<int32_t>(esperado[0] + arredonda(esperado[0] * 0.12));
    const auto a = publicojogo(jogo, 0, 1);
    for (int s = 0; s < 4; ++s) EXPECT_EQ(a[s], esperado[s]) << "setor " << s;
    // Equal seeds show that publicojogo made exactly the four draws, in sector order.
    EXPECT_EQ(jogo.rng.semente(), copia.semente());

    // The set-up of a friendly adds the sectors and prices them at the home club's prices.
    jogo.estado.competicaoatual = AMISTOSO;
    // Fixture index -1: the friendly is set up with no calendar fixture behind it.
    const int m = preparapartida(jogo, 0, 1, -1, AMISTOSO);
    const jogo_& p = jogo.rodada.jogosdarodada[static_cast<size_t>(m)];
    // The totals are rebuilt from the sectors: attendance sums them, and receipts sum each
    // sector's count times its price, in 64 bits.
    int64_t publico = 0, renda = 0;
    for (int s = 0; s < 4; ++s) {
        publico += p.publicosetor[s];
        renda += static_cast<int64_t>(p.publicosetor[s]) * precos[s];
    }
    EXPECT_EQ(p.publico, publico);
    EXPECT_EQ(p.renda, renda);
    // A friendly allows side 1 five substitutions, carries competition id 0 and is listed as the
    // round's only human match.
    EXPECT_EQ(p.substituicoes[1], 5);
    EXPECT_EQ(p.idcompeticao, 0);
    EXPECT_EQ(jogo.rodada.humanas, std::vector<int32_t>{m});
}

// A league match: attendance by the league's rule, receipts to the fixture and the home club.
TEST(Rodada, PublicoERendaDaLiga) {
    Jogo jogo = mundociclo(33, 0);
    // Takes the first fixture of the day and its home and away clubs.
    const int f = partidasdodia(jogo).front();
    const int h = jogo.partidas[static_cast<size_t>(f)].mandante, v = jogo.partidas[static_cast<size_t>(f)].visitante;
    // The same world, the same draws: the league's rule gives the sectors.
    Jogo outro = mundociclo(33, 0);
    // Both worlds pick the computer line-ups in the same order before attendance is drawn, keeping
    // the two generators at the same point.
    escalacaocomputador(outro, h);
    escalacaocomputador(outro, v);
    const Setores s2 = publico(outro, h, v, LIGA);
    instalaganchos(jogo);
    escalacaocomputador(jogo, h);
    escalacaocomputador(jogo, v);
    const int m = preparapartida(jogo, h, v, f, LIGA);
    const jogo_& p = jogo.rodada.jogosdarodada[static_cast<size_t>(m)];
    int64_t renda = 0;
    for (int s = 0; s < 4; ++s) {
        // Each sector must equal the league rule's count, and receipts use the home club's prices.
        EXPECT_EQ(p.publicosetor[s], s2[s]);
        renda += static_cast<int64_t>(s2[s]) * jogo.times[static_cast<size_t>(h)].precos[s];
    }
    EXPECT_EQ(p.renda, renda);
    // The match takes its competition id from the home club's league and its stadium from the home
    // club; a league match allows side 2 three substitutions.
    EXPECT_EQ(p.idcompeticao, competicaodoclube(jogo, LIGA, h));
    EXPECT_EQ(p.estadio.utf8(), jogo.times[static_cast<size_t>(h)].estadio.utf8());
    EXPECT_EQ(p.substituicoes[2], 3);
}

// What the match sheets record as round or phase, half or leg and sub-competition, from
// the counters of the day.
TEST(Rodada, FolhaDaCompeticao) {
    // Each case sets every round, phase, turn and leg counter to the same values and expects the
    // sheet's number, turn and sub-competition for one competition code and target.
    struct Caso {
        const char* nome;
        int codigo, alvo, formato, rodada, turno, perna;
        FolhaRodada folha;
    } casos[] = {
        {"liga de 20, 1º turno", LIGA, 0, FORMATO_20, 7, 1, 1, {7, 1, 0}},
        {"liga de 20, 2º turno", LIGA, 1, FORMATO_20, 3, 2, 1, {22, 2, 1}},
        {"liga de 10, 2º turno", LIGA, 0, FORMATO_10, 9, 2, 1, {18, 2, 0}},
        {"copa, semifinal, volta", COPANACIONAL, 1, FORMATO_10, 4, 1, 2, {4, 2, 1}},
        {"estadual, 2º turno", ESTADUAL, 25, FORMATO_10, 5, 2, 1, {5, 2, 25}},
        {"estadual, final, volta", ESTADUAL, 18, FORMATO_10, 7, 2, 1, {12, 2, 18}},
        {"Libertadores, grupos", CONTINENTAL1, 1, FORMATO_10, 3, 2, 1, {3, 2, 1}},
        {"Liga Europa, quartas, volta", CONTINENTAL2, 2, FORMATO_10, 5, 2, 2, {8, 2, 2}},
        {"mundial", MUNDIAL, -1, FORMATO_10, 2, 1, 1, {1, 0, 0}},
        {"amistosos", AMISTOSO, -1, FORMATO_10, 1, 1, 1, {0, 0, 0}},
    };
    // Second-turn league sheets add a full first turn: round 3 of FORMATO_20 is sheet 22 (3 + 19),
    // and round 9 of FORMATO_10 is sheet 18 (9 + 9). For cup and continental ties the sheet's turn
    // is the leg. The world-cup row records 1 for round 2, and friendlies record zeros throughout.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A fresh Jogo per case keeps one case's counters out of the next.
        Jogo jogo;
        estadojogo_& e = jogo.estado;
        e.formato = c.formato;
        // All counters take the same value, so only the competition code decides which one is
        // read.
        e.rodadaliga = e.fasecopa = e.rodadaestadual = e.rodadalib = e.rodadasul = e.fasemundial = c.rodada;
        e.turnoliga = e.turnoestadual = e.turnolib = e.turnosul = c.turno;
        e.jogocopa = e.jogolib = e.jogosul = c.perna;
        const FolhaRodada f = folhadacompeticao(jogo, {c.codigo, c.alvo});
        EXPECT_EQ(f.numero, c.folha.numero);
        EXPECT_EQ(f.turno, c.folha.turno);
        EXPECT_EQ(f.subcompeticao, c.folha.subcompeticao);
    }
}
