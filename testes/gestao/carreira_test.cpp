/*
 * Exercises coach careers. `atualizaconfianca` moves board and fan confidence after a result.
 * `verificademissoes`, `substitutocomputador` and `substitutohumano` cover dismissal and
 * succession. Offers and moves go through `ofertasempregado`, `ofertasfimtemporada`,
 * `ofertasdesempregado`, `convitesdodia`, `mostraconvites` and `aceitaconvite`, and the human
 * roster through its own functions. `daotecnicos` gives every club its own coach, `TelasCarreira`
 * records what would be shown and answers offers, and `verificavinculos` checks that club, coach
 * and human-slot links still agree after every move.
 */
#include <gtest/gtest.h>

#include "dados/elenco.h"
#include "dados/vocabulario.h"
#include "gestao/caixapostal.h"
#include "gestao/carreira.h"
#include "gestao/ciclo.h"
#include "mundociclo.h"
#include "utils/data.h"

using namespace quintaro;
using namespace quintaro::teste;

namespace {

// Writes the career screens down and answers the offers as told.
struct TelasCarreira : Telas {
    // `demissoes` keeps each dismissal as "text | replacement line", `trocas` the reasons for
    // computer coach changes, and `convites` every offer list shown.
    std::vector<std::string> demissoes, trocas;
    std::vector<std::vector<int>> convites;
    int aceita = -1;  // index of the offer taken, -1 rejects all
    void demitido(Jogo&, int, const std::string& texto, const std::string& substituto) override {
        demissoes.push_back(texto + " | " + substituto);
    }
    void trocatecnico(Jogo&, int, int, int, const std::string& motivo) override { trocas.push_back(motivo); }
    // Returns the club at position `aceita` of the offer list, or -1 (not an empty optional) to
    // reject. The list must have that position.
    std::optional<int> convitetecnico(Jogo&, int, bool, const std::vector<int>& c) override {
        convites.push_back(c);
        return aceita >= 0 ? c[static_cast<size_t>(aceita)] : -1;
    }
};

// Every club gets its own coach (coach c manages club c); the first `humanos` are human.
void daotecnicos(Jogo& jogo, int humanos) {
    // Replaces any coaches the world had, so coach index equals club index.
    jogo.tecnicos.assign(jogo.times.size(), registrozerado<tecnico_>());
    for (size_t c = 0; c < jogo.times.size(); ++c) {
        tecnico_& k = jogo.tecnicos[c];
        k.nome.define("Técnico " + std::to_string(c));
        k.time = static_cast<int>(c);
        k.timeanterior = -1;
        k.pais = jogo.times[c].pais;
        // The coach's level is his club's division.
        k.nivel = jogo.times[c].divisao;
        k.empregado = 1;
        k.humano = static_cast<int>(c) < humanos ? 1 : 0;
        jogo.times[c].tecnico = static_cast<int>(c);
    }
    // The human slots 0..humanos-1 get coaches 0..humanos-1.
    for (int h = 0; h < humanos; ++h) jogo.estado.tecnicoshumanos[h] = h;
}

// Appends a coach with no club and no previous club and returns his index. The zeroed record
// leaves him not employed and not human.
int desempregado(Jogo& jogo, const char* nome, int pais, int nivel) {
    tecnico_ k = registrozerado<tecnico_>();
    k.nome.define(nome);
    k.time = k.timeanterior = -1;
    k.pais = pais;
    k.nivel = nivel;
    jogo.tecnicos.push_back(k);
    return static_cast<int>(jogo.tecnicos.size()) - 1;
}

// A second league of `n` clubs of another country, appended to the world.
void segundaliga(Jogo& jogo, int pais, int n) {
    liga_ l = registrozerado<liga_>();
    for (int d = 0; d < 4; ++d)
        for (int s = 0; s < 20; ++s) l.divisoes[d][s] = l.ordemfinal[d][s] = -1;
    l.pais = pais;
    const int pordivisao = timespordivisao(jogo);
    // Ceiling division. For example, 20 clubs with 20 per division give 1 division, and 25 would
    // give 2.
    l.numdivisoes = (n + pordivisao - 1) / pordivisao;
    for (int k = 0; k < n; ++k) {
        const int c = clubecompleto(jogo, ("Estrangeiro " + std::to_string(k)).c_str(), 50);
        // The first `pordivisao` clubs go to division 1, the next ones to division 2, and so on.
        preparaclube(jogo, c, pais, k / pordivisao + 1, 12);
        l.divisoes[k / pordivisao][k % pordivisao] = l.ordemfinal[k / pordivisao][k % pordivisao] = c;
    }
    jogo.ligas.push_back(l);
    // The league club count and the finance records are extended to the new clubs. `assign` also
    // resets every existing club's finances.
    jogo.estado.numtimesligas = static_cast<int>(jogo.times.size());
    jogo.financas.assign(jogo.times.size(), registrozerado<financas_>());
}

// Every club names its coach and every employed coach his club; human slots match the clubs.
void verificavinculos(const Jogo& jogo) {
    for (size_t c = 0; c < jogo.times.size(); ++c) {
        // A club with a negative coach index is skipped.
        const int k = jogo.times[c].tecnico;
        if (k < 0) continue;
        ASSERT_EQ(jogo.tecnicos[static_cast<size_t>(k)].time, static_cast<int>(c));
        ASSERT_TRUE(jogo.tecnicos[static_cast<size_t>(k)].empregado);
        ASSERT_EQ(jogo.times[c].humano, jogo.tecnicos[static_cast<size_t>(k)].humano) << c;
    }
    for (size_t k = 0; k < jogo.tecnicos.size(); ++k) {
        const int c = jogo.tecnicos[k].time;
        // A coach is employed exactly when he has a club.
        ASSERT_EQ(jogo.tecnicos[k].empregado != 0, c >= 0) << k;
        if (c >= 0) ASSERT_EQ(jogo.times[static_cast<size_t>(c)].tecnico, static_cast<int>(k));
    }
    // Filled human slots must be contiguous from 0, with increasing club indices. Each must name a
    // human club and that club's coach, and their number must equal `numhumanos`.
    int usados = 0, anterior = -1;
    for (int s = 0; s < MAX_HUMANOS; ++s) {
        const int c = jogo.estado.timeshumanos[s];
        if (c < 0) continue;
        ASSERT_EQ(s, usados++) << "empty slots come last";
        ASSERT_GT(c, anterior);
        anterior = c;
        ASSERT_TRUE(jogo.times[static_cast<size_t>(c)].humano);
        ASSERT_EQ(jogo.estado.tecnicoshumanos[s], jogo.times[static_cast<size_t>(c)].tecnico);
    }
    ASSERT_EQ(usados, jogo.estado.numhumanos);
}

} // namespace

// Table-driven check of the confidence update. As the case names read, `competicao` 1, 3 and 4 are
// league, state and continental, `desfecho` 0, 1 and 2 are draw, win and loss, and `lado` 1 and 2
// are home and away. Worked row: last place (20) losing at home to a side 3 levels weaker takes
// the board from 50 to 41 and the fans from 80 to 68. Being in debt lowers the board to 29, and
// fans starting at 45 end at 33 and pull the board to 33. Results clamp to 0..100.
TEST(Carreira, ConfiancaPorResultado) {
    struct Caso {
        const char* nome;
        int competicao;
        bool vinte, humano, devendo;
        int P, nivel, diretoria0, torcida0, desfecho, lado, difnivel;
        int diretoria, torcida;
    };
    const Caso casos[] = {
        {"20: lanterna perde em casa para um mais fraco", 1, true, true, false, 20, 10, 50, 80, 2, 2, 3, 41, 68},
        {"20: o mesmo devendo", 1, true, true, true, 20, 10, 50, 80, 2, 2, 3, 29, 68},
        {"20: o mesmo com a torcida caindo abaixo de 40", 1, true, true, false, 20, 10, 50, 45, 2, 2, 3, 33, 33},
        {"20: empate fora em 3º contra um mais forte", 1, true, false, false, 3, 10, 50, 80, 0, 2, -1, 52, 80},
        {"20: empate em casa em 12º", 1, true, false, false, 12, 10, 50, 80, 0, 1, 0, 48, 77},
        {"20: vitória em 5º contra um mais forte", 1, true, false, false, 5, 10, 50, 60, 1, 1, -2, 55, 65},
        {"10: líder vence", 1, false, false, false, 1, 10, 50, 60, 1, 1, 0, 57, 70},
        {"10: vitória devendo (humano)", 1, false, true, true, 1, 10, 50, 60, 1, 1, 0, 48, 70},
        {"10: perde fora em 9º, clube grande", 1, false, false, false, 9, 22, 50, 80, 2, 1, 0, 41, 65},
        {"10: empate em 8º", 1, false, false, false, 8, 10, 50, 80, 0, 2, 0, 47, 75},
        {"estadual: líder vence", 3, false, false, false, 1, 10, 50, 60, 1, 1, 0, 55, 67},
        {"estadual: 5º perde", 3, false, false, false, 5, 10, 50, 60, 2, 2, 0, 45, 53},
        {"estadual: empate em 2º", 3, false, false, false, 2, 10, 50, 60, 0, 1, 0, 53, 62},
        {"continental: perde para um mais fraco", 4, false, false, false, 1, 10, 50, 30, 2, 2, 1, 48, 30},
        {"teto de 100", 1, false, false, false, 1, 10, 98, 99, 1, 1, -1, 100, 100},
        {"piso de 0", 1, true, true, true, 20, 10, 5, 3, 2, 2, 2, 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // `vinte` picks the last `mundociclo` argument, 2 or 4, which the case names call 20-club
        // and 10-club divisions.
        Jogo jogo = mundociclo(7, 0, 10, c.vinte ? 2 : 4);
        time_& t = jogo.times[0];
        t.humano = c.humano;
        t.caixa = paramoeda(int64_t{c.devendo ? -1000 : 1000});
        // The placing is written into slots 1 and 3, so both league and state cases read it.
        t.colocacao[1] = t.colocacao[3] = c.P;
        t.nivel = c.nivel;
        t.confdiretoria = c.diretoria0;
        t.conftorcida = c.torcida0;
        atualizaconfianca(jogo, c.competicao, 0, c.desfecho, c.lado, c.difnivel);
        EXPECT_EQ(t.confdiretoria, c.diretoria);
        EXPECT_EQ(t.conftorcida, c.torcida);
    }
    // A club of a country whose league is not played is left alone.
    Jogo jogo = mundociclo(7, 0, 10, 4);
    // With its country switched, club 1 keeps the 50/50 confidence it was created with.
    jogo.times[1].pais = PAIS_ESPANHA;
    atualizaconfianca(jogo, 1, 1, 2, 2, 5);
    EXPECT_EQ(jogo.times[1].confdiretoria, 50);
    EXPECT_EQ(jogo.times[1].conftorcida, 50);
}

// Board confidence below 10 dismisses a human coach, while exactly 10 does not. A computer club is
// dismissed only at a low enough place: 4th stays and 7th goes. Each replacement is the next free
// coach. The human's inbox leaves the club, and the computer club's confidence restarts at 100 and
// 80.
TEST(Carreira, DemissaoAbaixoDeDezNaoEmDez) {
    Jogo jogo = mundociclo(7, 1, 10, 4);
    daotecnicos(jogo, 1);
    TelasCarreira telas;
    jogo.telas = &telas;
    const int livre = desempregado(jogo, "Reserva", PAIS_BRASIL, 1);
    const int livre2 = desempregado(jogo, "Outro", PAIS_BRASIL, 1);
    // Club c is placed c+1 in the league.
    for (size_t c = 0; c < jogo.times.size(); ++c) jogo.times[c].colocacao[1] = static_cast<int>(c) + 1;
    // A message for club 0, used to check that it stops belonging to the club.
    novamensagem(jogo, 0, MSG_BOASVINDAS, 0);
    // Positive cash keeps the debt reason out of the dismissal text.
    jogo.times[0].caixa = paramoeda(int64_t{1000});
    jogo.times[0].confdiretoria = 9;   // human: out
    jogo.times[0].conftorcida = 30;
    jogo.times[1].confdiretoria = 10;  // stays
    jogo.times[3].confdiretoria = 9;   // computer in 4th: stays
    jogo.times[6].confdiretoria = 9;   // computer in 7th: out
    jogo.times[6].conftorcida = 10;

    verificademissoes(jogo, 1);

    ASSERT_EQ(telas.demissoes.size(), 1u);
    EXPECT_EQ(telas.demissoes[0],
              "Técnico 0, Clube 0 resolveu lhe demitir,você não foi aprovado como treinador de nosso clube, da próxima "
              "vez tente ter melhores resultados. | Para seu lugar foi contratado Reserva");
    // The dismissed coach loses his club but remembers it as his previous one.
    EXPECT_EQ(jogo.tecnicos[0].time, -1);
    EXPECT_EQ(jogo.tecnicos[0].timeanterior, 0);
    EXPECT_EQ(jogo.times[0].tecnico, livre);
    EXPECT_FALSE(jogo.times[0].humano);
    EXPECT_EQ(jogo.estado.numhumanos, 0);
    EXPECT_EQ(jogo.mensagens[0].time, -1) << "the inbox goes with the coach";
    EXPECT_EQ(jogo.times[1].tecnico, 1);
    EXPECT_EQ(jogo.times[3].tecnico, 3);
    // "Reserva" went to club 0, so club 6 gets the next free coach, "Outro".
    EXPECT_EQ(jogo.times[6].tecnico, livre2);
    EXPECT_EQ(jogo.tecnicos[6].time, -1);
    EXPECT_EQ(jogo.times[6].confdiretoria, 100);
    EXPECT_EQ(jogo.times[6].conftorcida, 80);
    EXPECT_EQ(jogo.ciclo.demissoes[0], 1);
    EXPECT_EQ(jogo.ciclo.demissoes[1], 1);
    // With the option off nothing is shown for the computer club.
    EXPECT_TRUE(telas.trocas.empty());
    ASSERT_NO_FATAL_FAILURE(verificavinculos(jogo));
    // Hired coaches are remembered, newest first.
    ASSERT_EQ(jogo.contratacoestecnicos.size(), 2u);
    // The hire for club 6 was made last, and the newest-first order puts it first.
    EXPECT_EQ(jogo.contratacoestecnicos[contratacoesrecentes(jogo)[0]].tecnico, livre2);
}

// Negative cash gives the debt reason even with fans at 30. Fans at 14 with negative cash still
// give the fan-pressure reason to the human. The computer wording differs slightly.
TEST(Carreira, MotivosDaDemissao) {
    time_ t = registrozerado<time_>();
    t.conftorcida = 30;
    t.caixa = paramoeda(int64_t{-5});
    EXPECT_EQ(motivodemissaohumano(t), "pois você estava levando nosso clube para um pântano de dívidas sem fim");
    t.conftorcida = 14;
    EXPECT_EQ(motivodemissaohumano(t), "porque a pressão da torcida foi grande pois seus resultados não estavam sendo bons");
    EXPECT_EQ(motivodemissaocomputador(t), "porque a pressão da torcida foi grande pois os resultados não estavam sendo nada bons");
}

// `substitutocomputador` for club 4 tries, in this order: a free coach whose level matches the
// division, a coach poached from the same league, a free coach of the same country, then a foreign
// one, and gives -1 when none is found. The candidates are created in the reverse of that order,
// so creation order cannot decide the result. `carencia` 5 on all existing coaches blocks
// poaching.
TEST(Carreira, OrdemDoSubstituto) {
    struct Caso {
        const char* nome;
        bool nivelcerto, comcarencia, dopais, estrangeiro;
        int esperado;  // 0 right level, 1 poached, 2 same country, 3 foreign, -1 none
    };
    const Caso casos[] = {
        {"desempregado do nível da divisão", true, false, true, true, 0},
        {"aliciado na mesma liga", false, false, true, true, 1},
        {"carência impede: do mesmo país", false, true, true, true, 2},
        {"só um estrangeiro", false, true, false, true, 3},
        {"ninguém", false, true, false, false, -1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Jogo jogo = mundociclo(7, 0, 10, 4);
        daotecnicos(jogo, 0);
        if (c.comcarencia)
            for (tecnico_& k : jogo.tecnicos) k.carencia = 5;
        const int estrangeiro = c.estrangeiro ? desempregado(jogo, "Estrangeiro", PAIS_ESPANHA, 1) : -1;
        const int dopais = c.dopais ? desempregado(jogo, "Do país", PAIS_BRASIL, 3) : -1;
        const int certo = c.nivelcerto ? desempregado(jogo, "Certo", PAIS_BRASIL, 1) : -1;
        const Substituto s = substitutocomputador(jogo, 4, true);
        switch (c.esperado) {
            case 0: EXPECT_EQ(s.tecnico, certo); break;
            case 1: {
                // One division: the places 10, 9, .. 3 of the own division, the club itself skipped.
                EXPECT_TRUE(s.aliciado);
                // `ordemfinal[0][9]` is 10th place in the single division.
                EXPECT_EQ(s.tecnico, jogo.times[static_cast<size_t>(jogo.ligas[0].ordemfinal[0][9])].tecnico);
                break;
            }
            case 2: EXPECT_EQ(s.tecnico, dopais); break;
            case 3: EXPECT_EQ(s.tecnico, estrangeiro); break;
            default: EXPECT_EQ(s.tecnico, -1); break;
        }
        if (c.esperado != 1) EXPECT_FALSE(s.aliciado);
    }
}

// With 20-club divisions only the 2nd division (and a league of one division) always looks
// in its own division; a club of a lower last division looks below half of the time, where
// there is nobody.
TEST(Carreira, AliciamentoNaUltimaDivisao) {
    // Sixty clubs in 20-club divisions give three divisions. Club 25 sits in the 2nd division and
    // club 45 in the 3rd, which is the last.
    Jogo jogo = mundociclo(7, 0, 60, 2);
    daotecnicos(jogo, 0);
    ASSERT_EQ(jogo.ligas[0].numdivisoes, 3);
    struct Caso {
        const char* nome;
        int clube;
        bool sempre;
    } casos[] = {{"2ª divisão, a do formato", 25, true}, {"3ª e última divisão", 45, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        int aliciados = 0;
        const int vezes = 60;
        for (int k = 0; k < vezes; ++k) {
            // A new seed each round gives 60 different but repeatable draws.
            jogo.rng = Aleatorio(static_cast<uint64_t>(100 + k));
            const Substituto s = substitutocomputador(jogo, c.clube, false);
            if (!s.aliciado) continue;
            ++aliciados;
            const int de = jogo.tecnicos[static_cast<size_t>(s.tecnico)].time;
            // Any poached coach comes from the club's own division.
            EXPECT_EQ(jogo.times[static_cast<size_t>(de)].divisao, jogo.times[static_cast<size_t>(c.clube)].divisao);
        }
        if (c.sempre) {
            EXPECT_EQ(aliciados, vezes);
        } else {
            // For the last division, poaching must happen in more than 15 and fewer than 45 of the
            // 60 rounds.
            EXPECT_GT(aliciados, vezes / 4);
            EXPECT_LT(aliciados, vezes * 3 / 4);
        }
    }
}

// "Assumir time": after the coach takes the club, every player gets morale 3 and a contract
// of 10..39 weeks drawn afresh, one draw each in squad order.
TEST(Carreira, AssumirTimeSorteiaOsContratosDepoisDaChegada) {
    // Builds the same world twice, so both copies hold the same generator state before the move.
    auto mundo = [] {
        Jogo jogo = mundociclo(7, 1, 20, 4);
        daotecnicos(jogo, 1);
        return jogo;
    };
    const int novo = 5;
    // The same world up to the coach's arrival, through the doors alone.
    Jogo ate = mundo();
    TelasCarreira telas;
    ate.telas = &telas;
    // Repeating the two departures and two arrivals by hand reaches the generator state at the
    // moment the coach arrives. The contract draws must start from that state.
    deixaclube(ate, novo, novo);
    deixaclube(ate, 0, 0);
    assumeclube(ate, 0, novo);
    assumeclube(ate, novo, 0);
    const uint32_t depois = ate.rng.semente();

    Jogo jogo = mundo();
    jogo.telas = &telas;
    // Morale is set to 1 first, so the reset to 3 can be seen.
    for (const int32_t i : elencode(jogo, novo)) jogo.jogadores[static_cast<size_t>(i)].moral = 1;
    aceitaconvite(jogo, 0, novo);
    ASSERT_EQ(jogo.tecnicos[0].time, novo);
    ASSERT_EQ(jogo.times[0].tecnico, novo);
    // Reproduces one draw per player, in squad order: the state becomes `s * 134775813 + 1` modulo
    // 2^32, and the weeks are 10 plus the top 32 bits of `s * 30`, giving 10..39. For example, a
    // state of 0 steps to 1, and 30 >> 32 is 0, so the contract runs 10 weeks.
    uint32_t s = depois;
    for (const int32_t i : elencode(jogo, novo)) {
        s = s * 134775813u + 1u;
        const int semanas = 10 + static_cast<int>((static_cast<uint64_t>(s) * 30u) >> 32);
        const jogador_& j = jogo.jogadores[static_cast<size_t>(i)];
        EXPECT_EQ(j.fimcontrato, somasemanas(jogo.dataatual, semanas)) << i;
        EXPECT_EQ(j.moral, 3);
        EXPECT_EQ(j.contadormoral, 1);
    }
}

// `substitutohumano` for club 0 with nobody free returns the coach of the first club outside any
// division, but only when club 0 is below the first division. In the first division it appends a
// new computer coach: his name has a space, he has no club, his country is Brazil and his level is
// 1. A free coach of the club's level is preferred, taken in coach order.
TEST(Carreira, SubstitutoDeClubeHumano) {
    // Nobody free: the coach of the first club with no division of the country, once the
    // club is below the first division; otherwise a new coach with a name from the lists.
    Jogo jogo = mundociclo(7, 1, 20, 4);
    daotecnicos(jogo, 1);
    // Coach 15 manages club 15, so with this setup the expected result is 15.
    jogo.times[15].divisao = 0;
    jogo.times[0].divisao = 2;
    EXPECT_EQ(substitutohumano(jogo, 0), 15);
    jogo.times[0].divisao = 1;
    const size_t antes = jogo.tecnicos.size();
    const int novo = substitutohumano(jogo, 0);
    ASSERT_EQ(novo, static_cast<int>(antes));
    const tecnico_& k = jogo.tecnicos[static_cast<size_t>(novo)];
    EXPECT_NE(k.nome.utf8().find(' '), std::string::npos);
    EXPECT_EQ(k.time, -1);
    EXPECT_EQ(k.pais, PAIS_BRASIL);
    EXPECT_EQ(k.nivel, 1);
    EXPECT_FALSE(k.humano);
    // With a computer coach free of the club's level, he comes first.
    const int livre = desempregado(jogo, "Livre", PAIS_BRASIL, 1);
    EXPECT_EQ(substitutohumano(jogo, 0), novo) << "the new coach is free too and comes first in coach order";
    // Moving the new coach to level 2 leaves "Livre" as the only free coach at level 1.
    jogo.tecnicos[static_cast<size_t>(novo)].nivel = 2;
    EXPECT_EQ(substitutohumano(jogo, 0), livre);
}

// After the league title with full board confidence, the coach is offered a first-division club of
// the other league. The answer is a list of 4 entries with -1 for unused ones. At 80 confidence no
// offer comes. Accepting through `convitesdodia` swaps the two coaches, moves the human flag and
// slot, releases the old inbox, and adds a board welcome for the new club.
TEST(Carreira, ConviteDepoisDeTituloTrocaOsTecnicos) {
    Jogo jogo = mundociclo(7, 1, 20, 2);
    segundaliga(jogo, PAIS_ARGENTINA, 20);
    daotecnicos(jogo, 1);
    TelasCarreira telas;
    telas.aceita = 0;
    jogo.telas = &telas;
    estadojogo_& e = jogo.estado;
    e.temporada = 2;
    e.turnoliga = 2;
    e.rodadaliga = 4;
    time_& campeao = jogo.times[0];
    campeao.colocacao[1] = 1;
    campeao.confdiretoria = 100;
    novamensagem(jogo, 0, MSG_GOLEADA, 0);

    const std::vector<int> ofertas = ofertasempregado(jogo, 0);
    ASSERT_EQ(ofertas.size(), 4u);
    const int oferta = ofertas[0];
    // Clubs 0..19 form the home league, so any index of 20 or more is in the second league.
    ASSERT_GE(oferta, 20) << "a first-division club of the other league";
    EXPECT_EQ(jogo.times[static_cast<size_t>(oferta)].divisao, 1);
    EXPECT_EQ(ofertas[1], -1);
    // Not at 80 of board confidence.
    jogo.times[0].confdiretoria = 80;
    EXPECT_EQ(ofertasempregado(jogo, 0)[0], -1);
    jogo.times[0].confdiretoria = 100;

    // The same seed before both calls makes `convitesdodia` draw the same list as
    // `ofertasempregado`.
    jogo.rng = Aleatorio(7);
    const std::vector<int> denovo = ofertasempregado(jogo, 0);
    ASSERT_GE(denovo[0], 0);
    const int escolhido = denovo[0];
    const int outro = jogo.times[static_cast<size_t>(escolhido)].tecnico;
    jogo.rng = Aleatorio(7);
    convitesdodia(jogo, LIGA);
    ASSERT_FALSE(telas.convites.empty());
    EXPECT_EQ(telas.convites[0], denovo);
    EXPECT_EQ(jogo.tecnicos[0].time, escolhido);
    EXPECT_TRUE(jogo.times[static_cast<size_t>(escolhido)].humano);
    EXPECT_FALSE(jogo.times[0].humano);
    EXPECT_EQ(jogo.times[0].tecnico, outro) << "the offering club's coach takes the old club";
    EXPECT_EQ(jogo.estado.timeshumanos[0], escolhido);
    EXPECT_EQ(jogo.mensagens[0].time, -1);
    ASSERT_EQ(jogo.mensagens.size(), 2u);
    EXPECT_EQ(jogo.mensagens[1].time, escolhido);
    EXPECT_EQ(jogo.mensagens[1].texto, 1) << "the board's welcome";
    EXPECT_EQ(assuntodamensagem(jogo, jogo.mensagens[1]), "Bem vindo ao " + jogo.times[static_cast<size_t>(escolhido)].nome.utf8());
    ASSERT_NO_FATAL_FAILURE(verificavinculos(jogo));
}

// A champion with board confidence 95 gets a foreign first-division offer in more than 25 of 40
// tries, always from the second league. At 5th place none comes in 10 tries.
TEST(Carreira, OfertasDeFimDeTemporadaAoCampeao) {
    Jogo jogo = mundociclo(7, 1, 20, 2);
    segundaliga(jogo, PAIS_ARGENTINA, 20);
    daotecnicos(jogo, 1);
    jogo.times[0].colocacao[1] = 1;
    jogo.times[0].confdiretoria = 95;
    int com = 0;
    for (int vez = 0; vez < 40; ++vez) {
        const std::vector<int> o = ofertasfimtemporada(jogo, 0);
        ASSERT_EQ(o.size(), 4u);
        if (o[0] < 0) continue;
        ++com;
        const time_& t = jogo.times[static_cast<size_t>(o[0])];
        EXPECT_EQ(t.pais, PAIS_ARGENTINA);
        EXPECT_EQ(t.divisao, 1);
    }
    EXPECT_GT(com, 25) << "nine in ten seasons bring a foreign offer";
    jogo.times[0].colocacao[1] = 5;
    for (int vez = 0; vez < 10; ++vez) EXPECT_EQ(ofertasfimtemporada(jogo, 0)[0], -1);
}

// A requested resignation shows the matching text and leaves the coach without a club at level 1.
// He is listed as a human without a club, and his old club gets a computer coach. Offers then
// never come from the old club or from a human club. Accepting the first offer restores one human
// and records the hire.
TEST(Carreira, DemissaoPedidaEReemprego) {
    Jogo jogo = mundociclo(7, 1, 20, 4);
    daotecnicos(jogo, 1);
    TelasCarreira telas;
    jogo.telas = &telas;
    jogo.estado.timeatual = 0;
    sedemite(jogo);
    ASSERT_EQ(telas.demissoes.size(), 1u);
    EXPECT_NE(telas.demissoes[0].find("resolveu lhe demitir,conforme você solicitou, boa sorte no próximo clube."),
              std::string::npos);
    EXPECT_EQ(jogo.tecnicos[0].time, -1);
    EXPECT_EQ(jogo.tecnicos[0].nivel, 1);
    EXPECT_EQ(tecnicoshumanossemclube(jogo), std::vector<int>{0});
    ASSERT_GE(jogo.times[0].tecnico, 0);
    EXPECT_FALSE(jogo.times[0].humano);

    // Without a club he still gets offers, never from his old club nor from a human one.
    bool alguma = false;
    // Thirty rounds for each mode, state and non-state, with club 5 marked as taking part in the
    // state championship before each call.
    for (int vez = 0; vez < 30; ++vez)
        for (bool estadual : {false, true}) {
            jogo.times[5].noestadual = 1;
            for (int c : ofertasdesempregado(jogo, 0, estadual)) {
                if (c < 0) continue;
                alguma = true;
                EXPECT_NE(c, 0);
                EXPECT_FALSE(jogo.times[static_cast<size_t>(c)].humano);
            }
        }
    ASSERT_TRUE(alguma);
    const std::vector<int> o = ofertasdesempregado(jogo, 0, false);
    ASSERT_GE(o[0], 0);
    // Accepts the first offer shown.
    telas.aceita = 0;
    ASSERT_TRUE(mostraconvites(jogo, 0, o));
    EXPECT_EQ(jogo.tecnicos[0].time, o[0]);
    EXPECT_EQ(jogo.estado.numhumanos, 1);
    EXPECT_EQ(jogo.estado.timeshumanos[0], o[0]);
    EXPECT_EQ(jogo.contratacoestecnicos.back().tecnico, 0);
    ASSERT_NO_FATAL_FAILURE(verificavinculos(jogo));
}

// A club with no division for the next championship dismisses its human coach with the matching
// text. The coach takes the club's division, 0, as his level. "Livre" is a free coach at level 0.
TEST(Carreira, SemDivisaoPerdeOClube) {
    Jogo jogo = mundociclo(7, 1, 10, 4);
    daotecnicos(jogo, 1);
    TelasCarreira telas;
    jogo.telas = &telas;
    desempregado(jogo, "Livre", PAIS_BRASIL, 0);
    jogo.times[0].divisao = 0;
    demitesemdivisao(jogo, true);
    ASSERT_EQ(telas.demissoes.size(), 1u);
    EXPECT_NE(telas.demissoes[0].find("demitir,nosso time está fora do próximo campeonato nacional. Boa sorte em um novo clube. |"),
              std::string::npos);
    EXPECT_EQ(jogo.tecnicos[0].time, -1);
    EXPECT_EQ(jogo.tecnicos[0].nivel, 0);
}

// Adding a human coach returns an empty string on success, and the new coach has no club. Removal
// is refused while he holds a club, and a removed coach is no longer employed. One existing plus
// five added reaches the limit, so a seventh is refused, as is an empty name.
TEST(Carreira, TecnicosHumanosAdicionarERemover) {
    Jogo jogo = mundociclo(7, 1, 10, 4);
    daotecnicos(jogo, 1);
    EXPECT_EQ(adicionatecnicohumano(jogo, "Novato"), "");
    const int novato = static_cast<int>(jogo.tecnicos.size()) - 1;
    EXPECT_EQ(tecnicoshumanos(jogo), (std::vector<int>{0, novato}));
    EXPECT_EQ(jogo.tecnicos[static_cast<size_t>(novato)].time, -1);
    EXPECT_EQ(removetecnicohumano(jogo, 0), "Para remover um técnico antes é necessário demiti-lo do time.");
    EXPECT_TRUE(jogo.tecnicos[0].humano);
    EXPECT_EQ(removetecnicohumano(jogo, novato), "");
    EXPECT_EQ(tecnicoshumanos(jogo), std::vector<int>{0});
    EXPECT_FALSE(jogo.tecnicos[static_cast<size_t>(novato)].empregado);
    // Six at most, one per turn slot.
    for (int k = 0; k < 5; ++k) EXPECT_EQ(adicionatecnicohumano(jogo, "H" + std::to_string(k)), "");
    EXPECT_NE(adicionatecnicohumano(jogo, "Sétimo"), "");
    EXPECT_NE(adicionatecnicohumano(jogo, ""), "");
}

TEST(Carreira, MensagensDaRodadaSoParaClubesHumanos) {
    Jogo jogo = mundociclo(7, 1, 10, 4);
    daotecnicos(jogo, 1);
    // From here the match notices become inbox messages.
    instalaavisos(jogo);
    int dohumano = -1, docomputador = -1;
    // Finds the first player of club 0 (human) and of club 1 (computer), starting from index 1.
    for (size_t j = 1; j < jogo.jogadores.size(); ++j) {
        if (jogo.jogadores[j].time == 0 && dohumano < 0) dohumano = static_cast<int>(j);
        if (jogo.jogadores[j].time == 1 && docomputador < 0) docomputador = static_cast<int>(j);
    }
    AvisosPartida& a = jogo.rodada.avisos;
    a.suspensao(dohumano, 5);
    a.suspensao(docomputador, 5);
    a.contusao(dohumano, 3);
    a.cansado(dohumano);
    a.goleada(0);
    a.goleada(1);
    // Only the human club's four notices become messages. The computer club's suspension and rout
    // produce none.
    ASSERT_EQ(jogo.mensagens.size(), 4u);
    for (const mensagem_& m : jogo.mensagens) EXPECT_EQ(m.time, 0);
    // The body ranges show which notice produced each message: suspension, injury, tiredness, then
    // rout. Only the suspension asks about a fine.
    EXPECT_TRUE(jogo.mensagens[0].texto >= 4 && jogo.mensagens[0].texto <= 6);
    EXPECT_TRUE(jogo.mensagens[0].multavel);
    EXPECT_EQ(jogo.mensagens[0].jogador, dohumano);
    EXPECT_TRUE(jogo.mensagens[1].texto >= 28 && jogo.mensagens[1].texto <= 29);
    EXPECT_TRUE(jogo.mensagens[2].texto >= 62 && jogo.mensagens[2].texto <= 63);
    EXPECT_EQ(jogo.mensagens[2].remetente, 3);
    EXPECT_TRUE(jogo.mensagens[3].texto >= 46 && jogo.mensagens[3].texto <= 48);
    EXPECT_EQ(remetentedamensagem(jogo, jogo.mensagens[3]), "Torcida");
}
