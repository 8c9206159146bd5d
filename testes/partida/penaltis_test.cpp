/*
 * Checks the penalty shoot-out code: the chance of one kick, the quick draw that settles a
 * shoot-out with no kicks listed, and desempate, which either plays kick by kick into
 * jogo.rodada.disputa or draws a score and records it. Duelo builds the two computer clubs most
 * tests use. confereparada replays a listed shoot-out to prove it stopped on the deciding kick.
 * Roteiro answers the screen calls so a test can supply takers and count how often the shoot-out
 * is shown.
 */
#include <gtest/gtest.h>

#include "competicoes/tabelas.h"
#include "partida/mundopartida.h"
#include "partida/penaltis.h"

using namespace quintaro;
using namespace quintaro::teste;

// Each row sets only the taker's two traits and star flag and the keeper's. Chances rise from 70
// with the taker and fall with the keeper: the last row's 60 equals the best taker's +20 and the
// best keeper's -30 from the rows above.
TEST(Penaltis, ChanceDaCobranca) {
    struct Caso {
        const char* nome;
        int h1, h2;
        bool estrela;
        int g1, g2;
        bool goleiroestrela;
        int chance;
    };
    const Caso casos[] = {
        {"batedor comum, goleiro comum", 0, 0, false, 0, 0, false, 70},
        {"finalizador", 9, 0, false, 0, 0, false, 80},
        {"finalização dupla e estrela", 9, 9, true, 0, 0, false, 90},
        {"só a segunda característica", 0, 9, false, 0, 0, false, 75},
        {"goleiro que defende pênaltis", 0, 0, false, 1, 0, false, 55},
        {"goleiro completo", 0, 0, false, 1, 1, true, 40},
        {"os dois no máximo", 9, 9, true, 1, 1, true, 60},
    };
    for (const Caso& c : casos) {
        jogador_ t = registrozerado<jogador_>(), k = registrozerado<jogador_>();
        t.habilidade1 = c.h1;
        t.habilidade2 = c.h2;
        t.estrela = c.estrela;
        k.habilidade1 = c.g1;
        k.habilidade2 = c.g2;
        k.estrela = c.goleiroestrela;
        EXPECT_EQ(chancepenalti(t, k), c.chance) << c.nome;
    }
}

// For each competition code, 2000 quick draws must never tie and must end one goal apart, with the
// winner reaching the row's minimum; the second side must win at least once.
TEST(Penaltis, SorteiosRapidos) {
    struct Caso {
        const char* nome;
        int codigo;
        int minimo;  // the winner scores at least this
    };
    const Caso casos[] = {{"copa nacional", 2, 1}, {"continental", 4, 1}, {"mundial", 5, 3}, {"copa do mundo", 7, 3},
                          {"eurocopa", 9, 3}};
    for (const Caso& c : casos) {
        Jogo jogo = mundo(17);
        bool umazero = false, segundovence = false;
        for (int k = 0; k < 2000; ++k) {
            const PlacarPenaltis p = sorteiorapido(jogo, c.codigo);
            ASSERT_NE(p.primeiro, p.segundo) << c.nome;
            EXPECT_EQ(std::abs(p.primeiro - p.segundo), 1) << c.nome;
            EXPECT_GE(std::max(p.primeiro, p.segundo), c.minimo) << c.nome;
            umazero = umazero || (p.primeiro == 1 && p.segundo == 0);
            segundovence = segundovence || p.segundo > p.primeiro;
        }
        // A 1x0 result is expected exactly when the minimum is 1. With a minimum of 3 it would
        // already fail the check above, and with 1 the test counts on 2000 draws to produce one.
        EXPECT_EQ(umazero, c.minimo == 1) << c.nome;
        EXPECT_TRUE(segundovence) << c.nome;
    }
}

namespace {

// Two clubs on the pitch with the computer's line-ups, playing match 0.
struct Duelo {
    Jogo jogo;
    int a, b;
    explicit Duelo(uint64_t semente) : jogo(mundo(semente)) {
        a = clubecompleto(jogo, "Primeiro", 60);
        b = clubecompleto(jogo, "Segundo", 60);
        escalacaocomputador(jogo, a);
        escalacaocomputador(jogo, b);
        novojogodarodada(jogo, b, a, 3);  // the tie's second leg: the second club at home
    }
};

// The shoot-out stops at the first kick that decides it, never earlier or later.
void confereparada(const Disputa& d) {
    // rodada counts rounds by the first side's kicks, so the second side's kick belongs to the
    // same round as the first side's last one.
    int placar[2] = {0, 0}, rodada = 0;
    for (size_t k = 0; k < d.cobrancas.size(); ++k) {
        const Cobranca& c = d.cobrancas[k];
        if (c.lado == 1) ++rodada;
        placar[c.lado - 1] += c.gol;
        const int x = placar[0], y = placar[1];
        bool decidido;
        // After the first side's kick in round r it has 5-r kicks left and the other side 6-r, so
        // a lead beyond what the trailer can still score ends it. For example, 3-0 in round 3 is
        // still open here (3 > 0+3 fails), but a miss by the second side then gives 3 > 0+2 and
        // ends it. Past round five, the first kick of a round never decides.
        if (c.lado == 1) decidido = rodada <= 5 && (x > y + (6 - rodada) || y > x + (5 - rodada));
        else decidido = rodada <= 5 ? (y > x + (5 - rodada) || x > y + (5 - rodada)) : x != y;
        ASSERT_EQ(decidido, k + 1 == d.cobrancas.size()) << "cobrança " << k;
    }
    EXPECT_EQ(placar[0], d.placar[0]);
    EXPECT_EQ(placar[1], d.placar[1]);
    EXPECT_EQ(d.vencedor, placar[0] > placar[1] ? 1 : 2);
}

// Every taker request is counted and answered with pedida as it stands; each shown shoot-out is
// counted and nothing is displayed.
class Roteiro final : public Telas {
public:
    std::vector<int> pedida;
    int pedidos = 0, mostradas = 0;
    std::optional<std::vector<int>> escolhebatedores(Jogo&, const Disputa&, int) override {
        ++pedidos;
        return pedida;
    }
    void disputapenaltis(Jogo&, const Disputa&) override { ++mostradas; }
};

} // namespace

// With automatico off and the watch option on, every kick of these 150 computer-only shoot-outs is
// listed.
TEST(Penaltis, DisputaEntreClubesDoComputadorNuncaEmpata) {
    for (uint64_t semente = 1; semente <= 150; ++semente) {
        SCOPED_TRACE(semente);
        Duelo duelo(semente);
        Jogo& jogo = duelo.jogo;
        jogo.rodada.automatico = false;
        jogo.estado.op_verpenalty = 1;  // shown: every kick is taken
        const int vencedor = desempate(jogo, 2, -1, duelo.a, duelo.b);
        const Disputa& d = jogo.rodada.disputa;
        ASSERT_NE(d.placar[0], d.placar[1]);
        EXPECT_EQ(vencedor, d.vencedor);
        confereparada(d);
        // Forwards first, the goalkeeper last, each side's order cycling on its own.
        EXPECT_EQ(d.ordem[0], ordemcomputador(jogo, duelo.a));
        EXPECT_EQ(jogo.jogadores[static_cast<size_t>(d.ordem[0].back())].posicao, GOLEIRO);
        const jogo_& m = jogo.rodada.jogosdarodada[0];
        EXPECT_EQ(m.decididopenaltis, 1);
        EXPECT_EQ(m.golspenaltis[1], d.placar[0]);
        EXPECT_EQ(m.golspenaltis[2], d.placar[1]);
    }
}

// With automatico on, a quick draw lists no kicks and writes its score to the archived first leg
// passed as ida; that record's home tally also goes to match 0's golspenaltis[1].
TEST(Penaltis, DesempateRapidoGravaNaIda) {
    Duelo duelo(5);
    Jogo& jogo = duelo.jogo;
    const int ida = addpartida(jogo, duelo.a, duelo.b, 2, 2, 0, 1, 15, 0);
    addpartida(jogo, duelo.b, duelo.a, 2, 2, 0, 1, 15, 0);
    jogo.rodada.automatico = true;
    const int vencedor = desempate(jogo, 2, ida, duelo.a, duelo.b);
    const partida_& p = jogo.partidas[static_cast<size_t>(ida)];
    EXPECT_NE(p.penaltismandante, p.penaltisvisitante);
    EXPECT_EQ(vencedor, p.penaltismandante > p.penaltisvisitante ? 1 : 2);
    EXPECT_TRUE(jogo.rodada.disputa.cobrancas.empty());
    EXPECT_EQ(jogo.rodada.jogosdarodada[0].golspenaltis[1], p.penaltismandante);
}

// Code 5 with index 2 targets jogosmundial[2]: the winner is stored there, the loser's nomundial
// drops to 0, and the winning tally of at least 3 matches the minimum SorteiosRapidos expects for
// code 5.
TEST(Penaltis, MundialGravaOVencedor) {
    Duelo duelo(8);
    Jogo& jogo = duelo.jogo;
    jogo.estado.fasemundial = 2;
    jogo.jogosmundial[2].time1 = duelo.a;
    jogo.jogosmundial[2].time2 = duelo.b;
    jogo.jogosmundial[2].vencedor = -1;
    jogo.times[static_cast<size_t>(duelo.a)].nomundial = jogo.times[static_cast<size_t>(duelo.b)].nomundial = 1;
    const int v = desempate(jogo, 5, 2, duelo.a, duelo.b);
    const int ganhou = v == 1 ? duelo.a : duelo.b, perdeu = v == 1 ? duelo.b : duelo.a;
    EXPECT_EQ(jogo.jogosmundial[2].vencedor, ganhou);
    EXPECT_EQ(jogo.times[static_cast<size_t>(perdeu)].nomundial, 0);
    EXPECT_EQ(jogo.times[static_cast<size_t>(ganhou)].nomundial, 1);
    EXPECT_GE(std::max(jogo.rodada.disputa.placar[0], jogo.rodada.disputa.placar[1]), 3);
}

TEST(Penaltis, HumanoEscolheOsBatedores) {
    Duelo duelo(9);
    Jogo& jogo = duelo.jogo;
    jogo.rodada.automatico = false;
    jogo.times[static_cast<size_t>(duelo.a)].humano = 1;
    Roteiro roteiro;
    const std::vector<int32_t> campo = jogadoresemcampo(jogo, duelo.a);
    ASSERT_EQ(campo.size(), 11u);
    EXPECT_EQ(jogo.jogadores[static_cast<size_t>(campo.front())].posicao, GOLEIRO);
    // The goalkeeper first, then a player from another club (left out), then two more.
    roteiro.pedida = {campo[0], jogo.times[static_cast<size_t>(duelo.b)].escalacao >= 0 ? ordemcomputador(jogo, duelo.b)[0] : -1,
                      campo[5], campo[0], campo[3]};
    jogo.telas = &roteiro;
    desempate(jogo, 4, -1, duelo.a, duelo.b);
    EXPECT_EQ(roteiro.pedidos, 1);  // only the human club chooses
    EXPECT_EQ(roteiro.mostradas, 1);
    const Disputa& d = jogo.rodada.disputa;
    // Of the five requested, the other club's player and the repeated goalkeeper are dropped, and
    // the other three keep the order given.
    EXPECT_EQ(d.ordem[0], (std::vector<int32_t>{campo[0], campo[5], campo[3]}));
    // The short order starts again from its first taker.
    for (size_t k = 0, n = 0; k < d.cobrancas.size(); ++k)
        if (d.cobrancas[k].lado == 1) EXPECT_EQ(d.cobrancas[k].batedor, d.ordem[0][n++ % 3]);
    confereparada(d);
}

// With the option to watch shoot-outs on, a single knock-out match between computer clubs
// shows its shoot-out even when its competition is played silently; a two-legged tie of a
// silent competition, or any tie with the option off, gets the quick draw.
TEST(Penaltis, QuandoADisputaEMostrada) {
    struct Caso {
        const char* nome;
        int codigo;
        bool opcao, automatico, mostrada;
    } casos[] = {
        {"mundial silencioso, opção ligada", 5, true, true, true},
        {"mundial na tela, opção ligada", 5, true, false, true},
        {"mundial silencioso, opção desligada", 5, false, true, false},
        {"copa silenciosa, opção ligada", 2, true, true, false},
        {"copa na tela, opção ligada", 2, true, false, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Duelo duelo(12);
        Jogo& jogo = duelo.jogo;
        jogo.estado.fasemundial = 1;
        jogo.estado.op_verpenalty = c.opcao;
        jogo.rodada.automatico = c.automatico;
        Roteiro roteiro;
        jogo.telas = &roteiro;
        // Code 5 needs a world-cup tie index, here 0 with fasemundial 1; other codes pass -1. No
        // club is human, so takers are never requested.
        desempate(jogo, c.codigo, c.codigo == 5 ? 0 : -1, duelo.a, duelo.b);
        EXPECT_EQ(roteiro.mostradas, c.mostrada ? 1 : 0);
        EXPECT_EQ(roteiro.pedidos, 0);
        EXPECT_EQ(jogo.rodada.disputa.cobrancas.empty(), !c.mostrada);
        EXPECT_NE(jogo.rodada.disputa.placar[0], jogo.rodada.disputa.placar[1]);
    }
}
