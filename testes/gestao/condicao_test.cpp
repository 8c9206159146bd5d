/*
 * Checks the player-condition rules: daily energy recovery, training gains and veteran decline,
 * squad morale classes and conflicts, the start-of-season reset, retirement with a youth
 * replacement, and the death check for human clubs. Each test builds a fresh Jogo with novojogo
 * and novoclube, adds players through the local novojogador helper, and calls one rule directly.
 * No calendar or current date exists unless montacalendario or definediaatual is called first.
 * Random rules run over a range of fixed seeds and are judged by bounds or by how often an outcome
 * occurs, not by exact values.
 */
#include <gtest/gtest.h>

#include "competicoes/calendario.h"
#include "competicoes/mundo.h"
#include "dados/dinheiro.h"
#include "gestao/condicao.h"
#include "gestao/financas.h"

using namespace quintaro;
using namespace quintaro::teste;

namespace {

// Appends a player to jogo.jogadores and returns his index. When the list is empty it first pushes
// a zeroed placeholder with time -1, so real players start at index 1 and index 0 belongs to no
// club. The fixed habilidade1 4, habilidade2 11, energy 100 and morale 2 are the baseline later
// tests compare against, such as the kept habilidade1 of 4 after a same-position retirement.
int novojogador(Jogo& jogo, int clube, int idade, int forca, int posicao = MEIO_CAMPO) {
    if (jogo.jogadores.empty()) {
        jogador_ zero = registrozerado<jogador_>();
        zero.time = -1;
        jogo.jogadores.push_back(zero);
    }
    jogador_ j = registrozerado<jogador_>();
    j.nome.define("Jogador " + std::to_string(jogo.jogadores.size()));
    j.time = clube;
    j.idade = idade;
    j.forca = forca;
    j.posicao = posicao;
    j.habilidade1 = 4;
    j.habilidade2 = 11;
    j.energia = 100;
    j.moral = 2;
    jogo.jogadores.push_back(j);
    return static_cast<int>(jogo.jogadores.size()) - 1;
}

// Screens that record the death notices.
class TelasObito : public Telas {
public:
    // Every player passed to falecimento, in call order; the obituary test expects exactly one
    // entry after a single death check.
    std::vector<int> mortos;
    // Only the last notice is kept, its two parts joined by a space, so the test can search it for
    // the cause of death.
    std::string texto;
    void falecimento(Jogo&, int jogador, const std::string& t1, const std::string& t2) override {
        mortos.push_back(jogador);
        texto = t1 + " " + t2;
    }
};

} // namespace

// Each case sets an energy and expects one exact value after a single recuperaenergia call, with
// marcajogo cleared every time. Traced gains: a 30-year-old goalkeeper who played goes from 50 to
// 60, a 20-year-old who sat out goes from 40 to 95, and the same player starting at 60 stops at
// 100. Every club here is set to human, unlike the next test.
TEST(Condicao, RecuperacaoDeEnergia) {
    struct Caso {
        const char* nome;
        int idade, posicao;
        bool jogou, humano, estrela;
        int antes, depois;
    } casos[] = {
        {"goleiro de 30 que jogou", 30, GOLEIRO, true, true, false, 50, 60},
        {"meia de 20 que nao jogou", 20, MEIO_CAMPO, false, true, false, 40, 95},
        {"nunca passa de 100", 20, MEIO_CAMPO, false, true, false, 60, 100},
        {"26 anos fora do jogo", 26, ATACANTE, false, true, false, 10, 50},
        {"35 anos que jogou", 35, ZAGUEIRO, true, true, false, 40, 70},
        {"estrela ganha 3", 24, ATACANTE, true, true, true, 40, 53},
        {"72 anos fora do jogo", 72, LATERAL, false, true, false, 50, 55},
        {"goleiro de 60 que jogou", 60, GOLEIRO, true, true, false, 50, 70},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Jogo jogo = novojogo(FORMATO_20);
        const int t = novoclube(jogo, PAIS_BRASIL, 15);
        jogo.times[t].humano = c.humano;
        const int j = novojogador(jogo, t, c.idade, 50, c.posicao);
        jogo.jogadores[j].energia = c.antes;
        jogo.jogadores[j].marcajogo = c.jogou;
        jogo.jogadores[j].estrela = c.estrela;
        recuperaenergia(jogo, j);
        EXPECT_EQ(jogo.jogadores[j].energia, c.depois);
        EXPECT_EQ(jogo.jogadores[j].marcajogo, 0);
    }
}

// Runs thirty seeds because the result for this club is random. The club is left as novoclube made
// it, not set human, and every seed must land the player who played with energy 2 between 20 and
// 39.
TEST(Condicao, ClubeDoComputadorNaoFicaSemEnergia) {
    for (uint32_t semente = 1; semente <= 30; ++semente) {
        Jogo jogo = novojogo(FORMATO_20);
        jogo.rng.defineSemente(semente);
        const int t = novoclube(jogo, PAIS_BRASIL, 15);
        const int j = novojogador(jogo, t, 20, 50);
        jogo.jogadores[j].energia = 2;  // +10 after playing: still below 30
        jogo.jogadores[j].marcajogo = 1;
        recuperaenergia(jogo, j);
        EXPECT_GE(jogo.jogadores[j].energia, 20);
        EXPECT_LE(jogo.jogadores[j].energia, 39);
    }
}

// Expected evolucao after one treinamento call, with strength unchanged because one day's gain
// stays below a whole point. Traced: a 17-year-old of strength 45 at a level-21 club in the
// ten-club format gains 11/15 - 0.03, about 0.703 a day. At level 20 the same player gains 11/18 -
// 0.03. A 16-year-old, or a strong player at a weak club, gets only the 0.01 minimum.
TEST(Condicao, TreinamentoDosJovens) {
    struct Caso {
        const char* nome;
        int formato, nivel, idade, forca, moral;
        bool estaduais;
        double ganho;  // per league day
    } casos[] = {
        // 11 / 15, minus 0.03 for strength 41..50.
        {"17 anos, nivel 21, 10 clubes", FORMATO_10, 21, 17, 45, 2, false, 11.0 / 15 - 0.03},
        {"17 anos, nivel 20, 10 clubes", FORMATO_10, 20, 17, 45, 2, false, 11.0 / 18 - 0.03},
        {"nivel 20, 20 clubes, com estaduais", FORMATO_20, 20, 17, 20, 2, true, 11.0 / 37},
        {"nivel 12, moral 3", FORMATO_10, 12, 23, 35, 3, false, 6.0 / 20 + 0.01 - 0.02},
        {"nivel 5, forte demais: o minimo", FORMATO_10, 5, 30, 90, 2, false, 0.01},
        {"16 anos nao treina: o minimo", FORMATO_10, 22, 16, 20, 2, false, 0.01},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Jogo jogo = novojogo(c.formato);
        jogo.estado.jogaestaduais = c.estaduais;
        const int t = novoclube(jogo, PAIS_BRASIL, c.nivel);
        // Division 1 with one league counted lets the club train on an ordinary league day; the
        // next test shows a club without a division gaining nothing on such a day.
        jogo.times[t].divisao = 1;
        jogo.estado.numtimesligas = 1;
        const int j = novojogador(jogo, t, c.idade, c.forca);
        jogo.jogadores[j].moral = c.moral;
        treinamento(jogo, false);
        EXPECT_NEAR(jogo.jogadores[j].evolucao, c.ganho, 1e-6);
        EXPECT_EQ(jogo.jogadores[j].forca, c.forca);
    }
}

// From strength 36, forty days at roughly 0.7 a day would add well over four points, so ending at
// exactly 40 shows the division-4 ceiling holding the gain.
TEST(Condicao, TreinamentoSobeForcaAteOTetoDaDivisao) {
    Jogo jogo = novojogo(FORMATO_10);
    const int t = novoclube(jogo, PAIS_BRASIL, 21);
    jogo.times[t].divisao = 4;
    jogo.estado.numtimesligas = 1;
    const int j = novojogador(jogo, t, 17, 36);
    for (int dia = 0; dia < 40; ++dia) treinamento(jogo, false);
    EXPECT_EQ(jogo.jogadores[j].forca, 40);
    // A club without a division trains only on state-championship days.
    const int sem = novoclube(jogo, PAIS_BRASIL, 21);
    const int k = novojogador(jogo, sem, 17, 36);
    treinamento(jogo, false);
    EXPECT_EQ(jogo.jogadores[k].evolucao, 0.0f);
    // The earlier call with false left this player's evolucao at exactly zero; only the call with
    // true and two leagues counted moves it.
    jogo.estado.numtimesligas = 2;
    treinamento(jogo, true);
    EXPECT_GT(jogo.jogadores[k].evolucao, 0.0f);
}

// A 35-year-old of strength 60 in division 2 loses 4 x 1.2 / 60 = 0.08 a day. Strength drops by
// one once the sum reaches a whole point: 12 days give 0.96 and the 13th gives 1.04. The loop
// counts the first call, so it stops at dias 13 with strength 59. Its cap of 100 only ends the
// test if no drop ever comes.
TEST(Condicao, DeclinioDosVeteranos) {
    Jogo jogo = novojogo(FORMATO_20);
    const int t = novoclube(jogo, PAIS_BRASIL, 15);
    jogo.times[t].divisao = 2;
    jogo.estado.numtimesligas = 1;
    const int j = novojogador(jogo, t, 35, 60);
    const int fraco = novojogador(jogo, t, 35, 20);  // division 2 keeps 20 and below
    const int jovemveterano = novojogador(jogo, t, 32, 40);  // 0.8: below 1, nothing
    treinamento(jogo, false);
    EXPECT_NEAR(jogo.jogadores[j].evolucao, 4 * 1.2 / 60, 1e-6);
    int dias = 1;
    while (jogo.jogadores[j].forca == 60 && dias < 100) {
        treinamento(jogo, false);
        ++dias;
    }
    EXPECT_EQ(dias, 13);
    EXPECT_EQ(jogo.jogadores[j].forca, 59);
    EXPECT_EQ(jogo.jogadores[fraco].forca, 20);
    EXPECT_EQ(jogo.jogadores[fraco].evolucao, 0.0f);
    EXPECT_EQ(jogo.jogadores[jovemveterano].evolucao, 0.0f);
}

// a, b and c are how many players get morale 1, 2 and 3 before classemoral sets moralelenco of the
// human club. Traced: 2/5/9 gives 3; more than four at morale 1, or more than seven at morale 2,
// gives 2; a majority at 2 gives 2; fewer at 3 than at 1 gives 1; a tie gives 2.
TEST(Condicao, ClasseDeMoralDoElenco) {
    struct Caso {
        const char* nome;
        int a, b, c;  // players with morale 1, 2, 3
        int esperado;
    } casos[] = {
        {"A=2 B=5 C=9", 2, 5, 9, 3},
        {"A=5 B=1 C=9: A acima de 4", 5, 1, 9, 2},
        {"B acima de 7", 0, 8, 9, 2},
        {"maioria 2", 2, 9, 3, 2},
        {"C menor que A", 6, 4, 5, 1},
        {"empate", 4, 4, 4, 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Jogo jogo = novojogo(FORMATO_20);
        const int t = novoclube(jogo, PAIS_BRASIL, 15);
        jogo.times[t].humano = 1;
        for (int m = 1; m <= 3; ++m)
            for (int k = 0; k < (m == 1 ? c.a : m == 2 ? c.b : c.c); ++k)
                jogo.jogadores[novojogador(jogo, t, 25, 50)].moral = m;
        classemoral(jogo, t);
        EXPECT_EQ(jogo.times[t].moralelenco, c.esperado);
    }
}

// Ten players all at morale 3 class as 3 without a defeat, as the end of this test shows, so
// moralelenco 2 marks a drop. resultado is consumed to 0 on every seed, and at least 15 of the 20
// seeds must drop.
TEST(Condicao, GoleadaDerrubaOMoralQueVoltaDepois) {
    // A heavy defeat of class 4 lowers the mood unless the draw is 5 or less.
    int caiu = 0;
    for (uint32_t semente = 1; semente <= 20; ++semente) {
        Jogo jogo = novojogo(FORMATO_20);
        jogo.rng.defineSemente(semente);
        const int t = novoclube(jogo, PAIS_BRASIL, 15);
        jogo.times[t].humano = 1;
        for (int k = 0; k < 10; ++k) jogo.jogadores[novojogador(jogo, t, 25, 50)].moral = 3;
        jogo.times[t].resultado = 4;
        classemoral(jogo, t);
        EXPECT_EQ(jogo.times[t].resultado, 0);
        if (jogo.times[t].moralelenco == 2) {
            ++caiu;
            // 5 weeks to come back: 4 countdown steps in this and the next weeks.
            EXPECT_EQ(jogo.times[t].recuperamoral, 4);
        }
    }
    EXPECT_GE(caiu, 15);
    Jogo jogo = novojogo(FORMATO_20);
    const int t = novoclube(jogo, PAIS_BRASIL, 15);
    for (int k = 0; k < 10; ++k) jogo.jogadores[novojogador(jogo, t, 25, 50)].moral = 3;
    // The last countdown step returns the lost point to a club at class 1, and the class is then
    // computed from the ten morale-3 players.
    jogo.times[t].recuperamoral = 1;
    jogo.times[t].moralelenco = 1;
    classemoral(jogo, t);
    EXPECT_EQ(jogo.times[t].moralelenco, 3);  // clamped after the point comes back
    EXPECT_EQ(jogo.times[t].recuperamoral, 0);
}

// Each moraldoelenco call lowers a conflict by one. The player at conflict 4 needs four calls to
// reach 0 and then reads morale 2 instead of 1. The one at conflict 1 clears on the first call,
// and the +1 to his morale of 3 is held at 3.
TEST(Condicao, ConflitosSeDesfazemComOTempo) {
    Jogo jogo = novojogo(FORMATO_20);
    const int t = novoclube(jogo, PAIS_BRASIL, 15);
    jogo.times[t].humano = 1;
    jogo.times[t].conftorcida = 100;
    const int j = novojogador(jogo, t, 25, 50);
    jogo.jogadores[j].moral = 1;
    jogo.jogadores[j].conflito = 4;
    const int k = novojogador(jogo, t, 25, 50);
    jogo.jogadores[k].moral = 3;
    jogo.jogadores[k].conflito = 1;
    moraldoelenco(jogo, t);
    EXPECT_EQ(jogo.jogadores[j].conflito, 3);
    EXPECT_EQ(jogo.jogadores[k].moral, 3);  // +1, clamped
    EXPECT_EQ(jogo.jogadores[k].conflito, 0);
    moraldoelenco(jogo, t);
    moraldoelenco(jogo, t);
    moraldoelenco(jogo, t);
    EXPECT_EQ(jogo.jogadores[j].conflito, 0);
    EXPECT_EQ(jogo.jogadores[j].moral, 2);
}

// montacalendario is needed because contract ends are compared with
// calendario[DIAS_TEMPORADA].data. Before temporadajogadores runs, every player gets cards and
// suspensions of 2 in all competitions, energy 40, a wage of 1 and both market flags. The free
// player at time -1 must come out with his age 25 and energy 40 untouched.
TEST(Condicao, InicioDeTemporadaDosJogadores) {
    Jogo jogo = novojogo(FORMATO_20);
    montacalendario(jogo);
    const int computador = novoclube(jogo, PAIS_BRASIL, 15);
    const int humano = novoclube(jogo, PAIS_BRASIL, 15);
    jogo.times[humano].humano = 1;
    jogo.times[computador].divisao = jogo.times[humano].divisao = 1;
    const int a = novojogador(jogo, computador, 25, 50);
    const int b = novojogador(jogo, humano, 25, 50);
    const int c = novojogador(jogo, humano, 25, 50);
    const int semclube = novojogador(jogo, -1, 25, 50);
    for (int j : {a, b, c, semclube}) {
        jogador_& p = jogo.jogadores[j];
        for (int k = 0; k < NUM_COMPETICOES; ++k) p.cartoes[k] = p.suspensao[k] = 2;
        p.energia = 40;
        p.salario = paramoeda(int64_t{1});
        p.avenda = 1;
        p.emprestimo = 1;
    }
    jogo.jogadores[b].fimcontrato = jogo.calendario[DIAS_TEMPORADA].data;       // still running
    jogo.jogadores[c].fimcontrato = jogo.calendario[DIAS_TEMPORADA].data - 1;   // ended
    temporadajogadores(jogo);
    // For the three club players, competition 0 keeps its cards and suspension and every other
    // competition is cleared. Energy refills to 100, age rises to 26, and a transfer value is set.
    for (int j : {a, b, c}) {
        const jogador_& p = jogo.jogadores[j];
        EXPECT_EQ(p.cartoes[0], 2);
        EXPECT_EQ(p.suspensao[0], 2);
        for (int k = 1; k < NUM_COMPETICOES; ++k) EXPECT_EQ(p.cartoes[k] + p.suspensao[k], 0);
        EXPECT_EQ(p.energia, 100);
        EXPECT_EQ(p.idade, 26);
        EXPECT_GT(p.passe, 0);
    }
    // The computer club's player and the human player whose contract ended are both reset to the
    // formula wage: strength 50 x 600 = 30 000. Player b's running contract keeps his wage of 1
    // and his sale flag.
    EXPECT_EQ(reais(jogo.jogadores[a].salario), 50 * 600);
    EXPECT_EQ(reais(jogo.jogadores[b].salario), 1);
    EXPECT_EQ(reais(jogo.jogadores[c].salario), 50 * 600);
    EXPECT_EQ(jogo.jogadores[a].avenda, 0);
    EXPECT_EQ(jogo.jogadores[a].emprestimo, 0);
    EXPECT_EQ(jogo.jogadores[b].avenda, 1);
    EXPECT_EQ(jogo.jogadores[semclube].idade, 25);
    EXPECT_EQ(jogo.jogadores[semclube].energia, 40);
}

// definediaatual gives the current date a base. envelhecejogadores must add exactly one player:
// the computer goalkeeper who turns 49 retires, and a goalkeeper aged 17 to 20 with his name joins
// the same club, leaving elenco at 2. The 35-year-old stays, and the human club's 60-year-old is
// not retired by this call.
TEST(Condicao, AposentadoriaAutomatica) {
    Jogo jogo = novojogo(FORMATO_20);
    montacalendario(jogo);
    definediaatual(jogo, 1);
    const int computador = novoclube(jogo, PAIS_BRASIL, 20);
    const int humano = novoclube(jogo, PAIS_BRASIL, 20);
    jogo.times[humano].humano = 1;
    const int velho = novojogador(jogo, computador, 48, 70, GOLEIRO);  // 49 after ageing: always
    const int jovem = novojogador(jogo, computador, 34, 70);            // 35: never
    const int humanovelho = novojogador(jogo, humano, 60, 70);
    const size_t antes = jogo.jogadores.size();
    envelhecejogadores(jogo);
    ASSERT_EQ(jogo.jogadores.size(), antes + 1);
    EXPECT_EQ(jogo.jogadores[velho].time, -1);
    EXPECT_EQ(jogo.jogadores[jovem].time, computador);
    EXPECT_EQ(jogo.jogadores[humanovelho].time, humano);
    const jogador_& novo = jogo.jogadores.back();
    EXPECT_EQ(novo.time, computador);
    EXPECT_GE(novo.idade, 17);
    EXPECT_LE(novo.idade, 20);
    EXPECT_EQ(novo.posicao, GOLEIRO);
    EXPECT_EQ(novo.nome.utf8(), jogo.jogadores[velho].nome.utf8());
    EXPECT_EQ(jogo.times[computador].elenco, 2);
}

// aposenta gets the replacement's name and position directly and returns his index, past the
// retiree's. The youth takes the club, LATERAL and one of the three listed skill pairs. Every
// statistic, evolution, conflict and loan counter starts at zero, with energy 100 and morale 3.
// His injury date equals the current date and his contract ends 28 days later.
TEST(Condicao, JuvenilQueSubstituiOAposentado) {
    Jogo jogo = novojogo(FORMATO_20);
    montacalendario(jogo);
    definediaatual(jogo, 10);
    const int t = novoclube(jogo, PAIS_BRASIL, 22);
    jogo.times[t].divisao = 1;
    const int j = novojogador(jogo, t, 36, 95, ATACANTE);
    jogador_& v = jogo.jogadores[j];
    v.gols = 300;
    v.jogos = 500;
    v.cartoes[2] = 2;
    v.conflito = 3;
    v.evolucao = 0.7f;
    v.emprestimo = 2;
    const int n = aposenta(jogo, j, "Zé da Base", LATERAL);
    ASSERT_GT(n, j);
    const jogador_& p = jogo.jogadores[n];
    EXPECT_EQ(jogo.jogadores[j].time, -1);
    EXPECT_EQ(p.time, t);
    EXPECT_EQ(p.nome.utf8(), "Zé da Base");
    EXPECT_EQ(p.posicao, LATERAL);
    const std::pair<int, int> pares[] = {{6, 10}, {6, 13}, {10, 11}};
    EXPECT_TRUE(std::find(std::begin(pares), std::end(pares), std::make_pair(p.habilidade1, p.habilidade2)) !=
                std::end(pares));
    // Computer club of level 22: base 10..26, a bonus of 10..30 from a retiring 95.
    EXPECT_GE(p.forca, 20);
    EXPECT_LE(p.forca, 75);
    EXPECT_EQ(p.gols + p.jogos + p.cartoes[2] + p.conflito + p.emprestimo, 0);
    EXPECT_EQ(p.evolucao, 0.0f);
    EXPECT_EQ(p.energia, 100);
    EXPECT_EQ(p.moral, 3);
    EXPECT_EQ(p.lesaoate, jogo.dataatual);
    EXPECT_EQ(p.fimcontrato, jogo.dataatual + 28);
    EXPECT_GT(p.passe, 0);
    EXPECT_GE(reais(p.salario), 500);
}

// Each of 400 seeds retires one star and one ordinary 37-year-old, with an empty name and position
// -1. The star's replacement must be a star in 40 % to 60 % of seeds and the ordinary player's in
// under 5 %, so only a chance far from a half or from near zero fails.
TEST(Condicao, EstrelaESubstituidaPorEstrelaMetadeDasVezes) {
    int estrelas = 0, estrelasnormais = 0;
    const int vezes = 400;
    for (int k = 0; k < vezes; ++k) {
        Jogo jogo = novojogo(FORMATO_20);
        jogo.rng.defineSemente(static_cast<uint32_t>(1000 + k));
        const int t = novoclube(jogo, PAIS_BRASIL, 15);
        const int estrela = novojogador(jogo, t, 37, 60);
        jogo.jogadores[estrela].estrela = 1;
        const int comum = novojogador(jogo, t, 37, 60);
        estrelas += jogo.jogadores[aposenta(jogo, estrela, "", -1)].estrela;
        estrelasnormais += jogo.jogadores[aposenta(jogo, comum, "", -1)].estrela;
    }
    EXPECT_GT(estrelas, vezes * 4 / 10);
    EXPECT_LT(estrelas, vezes * 6 / 10);
    EXPECT_LT(estrelasnormais, vezes / 20);
}

// The local screen returns whatever pair is stored in resposta, so each aposentajogador call sees
// a chosen answer. ZAGUEIRO is the retiree's own position, so the appended youth keeps habilidade1
// 4 from novojogador.
TEST(Condicao, AposentadoriaPelaTelaDoClube) {
    class TelasAposenta : public Telas {
    public:
        std::pair<std::string, int> resposta;
        std::optional<std::pair<std::string, int>> aposentadoria(Jogo&, int) override { return resposta; }
    } telas;
    Jogo jogo = novojogo(FORMATO_20);
    jogo.telas = &telas;
    const int t = novoclube(jogo, PAIS_BRASIL, 15);
    jogo.times[t].humano = 1;
    const int j = novojogador(jogo, t, 30, 60, ZAGUEIRO);
    telas.resposta = {"", 1};
    EXPECT_FALSE(aposentajogador(jogo, j));  // empty name: nothing happens
    EXPECT_EQ(jogo.jogadores[j].time, t);
    telas.resposta = {"Novato", ZAGUEIRO};   // same position: characteristics kept
    EXPECT_TRUE(aposentajogador(jogo, j));
    EXPECT_EQ(jogo.jogadores.back().habilidade1, 4);
    EXPECT_EQ(jogo.jogadores.back().nome.utf8(), "Novato");
    // Without anyone at the screens nothing is retired.
    Jogo outro = novojogo(FORMATO_20);
    const int u = novoclube(outro, PAIS_BRASIL, 15);
    EXPECT_FALSE(aposentajogador(outro, novojogador(outro, u, 30, 60)));
}

// Over 300 seeds, a human club with a 52-year-old and a 53-year-old must see a death in more than
// a quarter but fewer than 42 % of checks. With players aged 30, 61 and 70, the 61-year-old is the
// one removed. pontos[1] drops by five, from 12 to 7, elenco drops to 2, and one notice is
// recorded.
TEST(Condicao, ObitoDeVeteranoDeClubeHumano) {
    int mortes = 0;
    const int vezes = 300;
    for (int k = 0; k < vezes; ++k) {
        Jogo jogo = novojogo(FORMATO_20);
        jogo.rng.defineSemente(static_cast<uint32_t>(7 + k));
        const int t = novoclube(jogo, PAIS_BRASIL, 15);
        jogo.times[t].humano = 1;
        novojogador(jogo, t, 52, 60);  // too young to die
        novojogador(jogo, t, 53, 60);
        mortes += verificaobito(jogo, t) >= 0;
    }
    EXPECT_GT(mortes, vezes / 4);
    EXPECT_LT(mortes, vezes * 42 / 100);

    TelasObito telas;
    Jogo jogo = novojogo(FORMATO_20);
    jogo.telas = &telas;
    const int t = novoclube(jogo, PAIS_BRASIL, 15);
    jogo.times[t].humano = 1;
    jogo.times[t].pontos[1] = 12;
    novojogador(jogo, t, 30, 60);
    const int velho = novojogador(jogo, t, 61, 60);
    const int outro = novojogador(jogo, t, 70, 60);
    EXPECT_EQ(verificaobito(jogo, t), velho);  // at most one a check
    EXPECT_EQ(jogo.jogadores[velho].time, -1);
    EXPECT_EQ(jogo.jogadores[outro].time, t);
    EXPECT_EQ(jogo.times[t].pontos[1], 7);
    EXPECT_EQ(jogo.times[t].elenco, 2);
    ASSERT_EQ(telas.mortos.size(), 1u);
    EXPECT_NE(telas.texto.find("teve um infarto cardíaco"), std::string::npos);
    // A computer club is never checked.
    jogo.times[t].humano = 0;
    EXPECT_EQ(verificaobito(jogo, t), -1);
}

// A retired or dead player stops being paid and the youth who replaces a retired one
// starts: the weekly wage bill stays the squad's wages.
TEST(Condicao, FolhaSemanalSegueOElencoNaAposentadoriaENoObito) {
    // Answers every retirement screen with Novato and position -1 and inherits the death recorder,
    // so one screen class serves both cases.
    class TelasCasos : public TelasObito {
    public:
        std::optional<std::pair<std::string, int>> aposentadoria(Jogo&, int) override {
            return std::make_pair(std::string("Novato"), -1);
        }
    };
    struct Caso {
        const char* nome;
        bool obito;
    } casos[] = {{"aposentadoria pela tela do clube", false}, {"óbito de um veterano", true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TelasCasos telas;
        Jogo jogo = novojogo(FORMATO_20);
        jogo.telas = &telas;
        const int t = novoclube(jogo, PAIS_BRASIL, 15);
        jogo.times[t].humano = 1;
        jogo.times[t].divisao = 1;
        const int moco = novojogador(jogo, t, 25, 60);
        const int velho = novojogador(jogo, t, 61, 70);
        jogo.jogadores[moco].salario = paramoeda(int64_t{20000});
        jogo.jogadores[velho].salario = paramoeda(int64_t{73340});
        // The stored bill is set before the event: 20 000 + 73 340 = 93 340. Afterwards it must
        // equal a fresh sum of wages of the players still at the club, with the loop skipping
        // placeholder 0. After a death that sum is 20 000; after a retirement it is more, because
        // the youth is paid.
        defineconta(jogo, t, &financas_::folhasemanal, folhasalarial(jogo, t));
        ASSERT_EQ(contadoclube(jogo, t).folhasemanal, 93340);
        if (c.obito) ASSERT_EQ(verificaobito(jogo, t), velho);
        else ASSERT_TRUE(aposentajogador(jogo, velho));
        EXPECT_EQ(jogo.jogadores[velho].time, -1);
        int64_t elenco = 0;
        for (size_t i = 1; i < jogo.jogadores.size(); ++i)
            if (jogo.jogadores[i].time == t) elenco += reais(jogo.jogadores[i].salario);
        EXPECT_EQ(contadoclube(jogo, t).folhasemanal, elenco);
        if (c.obito) EXPECT_EQ(elenco, 20000);
        else EXPECT_GT(elenco, 20000);  // the youth's wage
    }
}
