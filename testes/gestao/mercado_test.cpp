// The transfer market: the two primitives, the human coach's deals with their rules and
// texts, loans, listed sales, replacements, auctions, the computer market and the search.
#include <gtest/gtest.h>

#include <algorithm>

#include "dados/elenco.h"
#include "utils/numeros.h"
#include "gestao/caixapostal.h"
#include "gestao/computador.h"
#include "gestao/mercado.h"
#include "mundociclo.h"

using namespace quintaro;
using namespace quintaro::teste;

namespace {

// 20 Brazilian clubs in two divisions of 10 (clubs 0..9 first division); club 0 human.
Jogo mundomercado(int humanos = 1, int formato = 4, uint64_t semente = 7) {
    // Every club starts with the same 20,000,000 in cash, so the tests can check exact balances
    // after a deal.
    Jogo jogo = mundociclo(semente, humanos, 20, formato);
    for (size_t c = 0; c < jogo.times.size(); ++c) jogo.times[c].caixa = paramoeda(int64_t{20000000});
    // Index 0 is skipped here and in jogadoresde, so only entries from 1 upward are treated as
    // players.
    for (size_t i = 1; i < jogo.jogadores.size(); ++i) {
        jogador_& j = jogo.jogadores[i];
        // Every player is worth 1,000,000, earns 10,000 and asks his value. Each acceptance factor
        // then becomes a round figure: 2.2 times the value is 2,200,000.
        j.passe = paramoeda(int64_t{1000000});
        j.salario = paramoeda(int64_t{10000});
        j.precopedido = j.passe;
    }
    // The stored weekly payroll is rebuilt from the new wages, so a test that reads it as a
    // baseline sees the same figure the market code works from.
    for (size_t c = 0; c < jogo.times.size(); ++c)
        jogo.financas[c].folhasemanal = folhasalarial(jogo, static_cast<int>(c));
    return jogo;
}

// Returns, in ascending order, the indices of a club's players, optionally of one position; -1
// means any position. The result is empty when nobody matches, and callers that index [0] rely on
// there being at least one.
std::vector<int> jogadoresde(const Jogo& jogo, int clube, int posicao = -1) {
    std::vector<int> r;
    for (size_t i = 1; i < jogo.jogadores.size(); ++i)
        if (jogo.jogadores[i].time == clube && (posicao < 0 || jogo.jogadores[i].posicao == posicao))
            r.push_back(static_cast<int>(i));
    return r;
}

// Moves players out of a club to a spare club outside the league (test set-up only).
int depositode(Jogo& jogo) {
    // The spare club starts from a zeroed record. It needs a matching finances entry pushed
    // alongside, because finances are indexed by club number.
    time_ t = registrozerado<time_>();
    t.nome.define("Depósito");
    t.pais = PAIS_BRASIL;
    t.humano = 1;  // no computer rule ever picks it
    jogo.times.push_back(t);
    jogo.financas.push_back(registrozerado<financas_>());
    // Counts the new club among those outside the divisions. The returned index is the last slot,
    // where esvazia looks for it.
    jogo.estado.numtimesoutros += 1;
    return static_cast<int>(jogo.times.size()) - 1;
}

void esvazia(Jogo& jogo, int clube, int posicao, int deixa) {
    // Reuses the spare club when it is already the last one, so repeated calls in one world share
    // a single spare club.
    const int dep = jogo.times.back().nome == "Depósito" ? static_cast<int>(jogo.times.size()) - 1 : depositode(jogo);
    std::vector<int> v = jogadoresde(jogo, clube, posicao);
    // Keeps the first `deixa` matching players and moves the rest out. For example, esvazia(jogo,
    // 4, GOLEIRO, 1) leaves club 4 with exactly one goalkeeper.
    for (size_t k = static_cast<size_t>(deixa); k < v.size(); ++k) mudaclube(jogo, v[k], dep);
    // Both squads are recounted, but only the emptied club's payroll is recomputed; the spare
    // club's payroll is left as it was.
    recontaelenco(jogo, clube);
    recontaelenco(jogo, dep);
    jogo.financas[static_cast<size_t>(clube)].folhasemanal = folhasalarial(jogo, clube);
}

void reduz(Jogo& jogo, int clube, int ate) {
    // A position of -1 trims across all positions. reduz(jogo, 0, 14) leaves club 0 with its first
    // 14 players.
    esvazia(jogo, clube, -1, ate);
}

void enche(Jogo& jogo, int clube, int ate) {
    // Adds one midfielder at a time. The recount after each one refreshes elenco, which the loop
    // condition reads. Nothing is added when the club is already at or above `ate`.
    while (jogo.times[static_cast<size_t>(clube)].elenco < ate) {
        novojogador(jogo, clube, {MEIO_CAMPO});
        recontaelenco(jogo, clube);
    }
    jogo.financas[static_cast<size_t>(clube)].folhasemanal = folhasalarial(jogo, clube);
}

// Scripted answers of the people at the screens.
struct TelasMercado : Telas {
    std::vector<int64_t> lances;
    size_t proximo = 0;
    std::optional<bool> proposta;
    std::vector<std::string> leiloes;
    std::optional<int64_t> lanceleilao(Jogo&, int, int, int64_t) override {
        if (proximo < lances.size()) return lances[proximo++];
        return std::nullopt;
    }
    std::optional<bool> propostacompra(Jogo&, int, int, int64_t) override { return proposta; }
    void fimleilao(Jogo&, int, const std::string& texto, bool) override { leiloes.push_back(texto); }
};

// Cash in reais, so tests can compare it against plain integers.
int64_t caixa(const Jogo& jogo, int c) { return reais(jogo.times[static_cast<size_t>(c)].caixa); }

} // namespace

TEST(Mercado, TransferenciaMoveDinheiroFolhaElencoEHistorico) {
    Jogo jogo = mundomercado();
    const int humano = 0, comprador = 5;
    const int j = jogadoresde(jogo, humano, ATACANTE)[0];
    jogador_& p = jogo.jogadores[static_cast<size_t>(j)];
    // 200 days left falls in the 181..360 band, so the seller pays a 25 % fine on the fee.
    p.fimcontrato = jogo.dataatual + 200;
    p.camisa = 9;
    // The player is listed and appears in a saved line-up, so the test can check that a transfer
    // clears both.
    p.avenda = 1;
    escalacaosalva_ s{};
    s.time = humano;
    for (int32_t& k : s.jogadores) k = -1;
    s.jogadores[0] = j;
    jogo.escalacoessalvas.push_back(s);
    const int32_t folhaorigem = jogo.financas[humano].folhasemanal, folhadestino = jogo.financas[comprador].folhasemanal;

    // On a 1,000,000 fee the seller keeps 1,000,000 minus the 250,000 fine, which is 750,000.
    ASSERT_TRUE(transfere(jogo, j, comprador, 1000000, false));
    EXPECT_EQ(p.time, comprador);
    EXPECT_EQ(p.camisa, 0);
    EXPECT_EQ(p.avenda, 0);
    EXPECT_EQ(p.fimcontrato, jogo.dataatual + 70);  // 10 weeks with 10-club divisions
    // 200 days left: a 25 % fine; the seller also gets 0.41.
    EXPECT_EQ(jogo.times[humano].caixa, paramoeda(int64_t{20000000 + 750000}) + 4100);
    EXPECT_EQ(jogo.financas[humano].multas, 250000);
    EXPECT_EQ(jogo.financas[humano].vendas, 1000000);
    EXPECT_EQ(caixa(jogo, comprador), 19000000);
    EXPECT_EQ(jogo.financas[comprador].compras, 1000000);
    // Each payroll shifts by exactly the moving player's 10,000 wage.
    EXPECT_EQ(jogo.financas[humano].folhasemanal, folhaorigem - 10000);
    EXPECT_EQ(jogo.financas[comprador].folhasemanal, folhadestino + 10000);
    // The seller drops from 20 players to 19 and the buyer rises to 21; the attacker counts move
    // from 4 to 3 and from 4 to 5.
    EXPECT_EQ(jogo.times[humano].elenco, 19);
    EXPECT_EQ(jogo.times[humano].numatacantes, 3);
    EXPECT_EQ(jogo.times[comprador].elenco, 21);
    EXPECT_EQ(jogo.times[comprador].numatacantes, 5);
    // The player's slot in the seller's saved line-up is cleared to -1.
    EXPECT_EQ(jogo.escalacoessalvas[0].jogadores[0], -1);
    ASSERT_EQ(jogo.transferencias.size(), 1u);
    EXPECT_EQ(jogo.transferencias[0].origem, humano);
    EXPECT_EQ(jogo.transferencias[0].destino, comprador);
    EXPECT_EQ(jogo.transferencias[0].valor, 1000000);

    // A full club takes nobody, and nothing changes.
    enche(jogo, 3, 28);
    const size_t historico = jogo.transferencias.size();
    const moeda caixa4 = jogo.times[4].caixa;
    EXPECT_FALSE(transfere(jogo, jogadoresde(jogo, 4)[0], 3, 500000, true));
    EXPECT_FALSE(moveemprestimo(jogo, jogadoresde(jogo, 4)[0], 3, jogo.dataatual + 10));
    EXPECT_EQ(jogo.times[3].elenco, 28);
    EXPECT_EQ(jogo.times[4].elenco, 20);
    EXPECT_EQ(jogo.transferencias.size(), historico);
    EXPECT_EQ(jogo.times[4].caixa, caixa4);
}

TEST(Mercado, FaixasDaMultaDeRescisao) {
    // Expected bands: 0 days or fewer gives 0 %, 1..30 gives 12, 31..60 gives 15, 61..90 gives 20,
    // 91..180 gives 22, 181..360 gives 25, and more than 360 gives 30. Each boundary day is tested
    // on both sides.
    struct Caso { double dias; int pct; } casos[] = {{-1, 0}, {0, 0}, {1, 12}, {30, 12}, {31, 15}, {60, 15}, {61, 20},
                                                     {90, 20}, {91, 22}, {180, 22}, {181, 25}, {360, 25}, {361, 30}};
    for (const Caso& c : casos) EXPECT_EQ(percentualmulta(c.dias), c.pct) << c.dias;
}

TEST(Mercado, ComputadorAceitaOfertaPelaPosicaoEPeloNumero) {
    struct Caso {
        const char* nome;
        int posicao, deixa;
        double fator;  // smallest accepted offer in multiples of the value
        bool repoe;
    } casos[] = {
        {"único goleiro", GOLEIRO, 1, 2.5, true},   {"dois goleiros", GOLEIRO, 2, 2.0, false},
        {"único lateral", LATERAL, 1, 2.2, true},   {"três laterais", LATERAL, 3, 2.0, false},
        {"quatro zagueiros", ZAGUEIRO, 4, 1.2, false}, {"dois meias", MEIO_CAMPO, 2, 2.2, false},
        {"quatro meias", MEIO_CAMPO, 4, 2.0, false},   {"três meias", MEIO_CAMPO, 3, 1.2, false},
        {"único atacante", ATACANTE, 1, 2.2, true}, {"três atacantes", ATACANTE, 3, 1.3, false},
    };
    // Each case trims club 4 to `deixa` players in one position. It then checks that one unit
    // below the limit is refused and the limit itself is accepted.
    for (const Caso& c : casos) {
        Jogo jogo = mundomercado();
        esvazia(jogo, 4, c.posicao, c.deixa);
        const int j = jogadoresde(jogo, 4, c.posicao)[0];
        bool repoe = false;
        // Rounding keeps a factor such as 2.2 from landing one unit off because of floating-point
        // error.
        const int64_t limite = arredonda(1000000 * c.fator);
        EXPECT_FALSE(aceitaoferta(jogo, j, limite - 1, repoe)) << c.nome;
        // The fourth argument is an output flag. It is expected true only when the sale would
        // leave the club with none of that position, which is what makes the club buy a
        // replacement.
        EXPECT_TRUE(aceitaoferta(jogo, j, limite, repoe)) << c.nome;
        EXPECT_EQ(repoe, c.repoe) << c.nome;
    }
    // A listed player goes for his value.
    Jogo jogo = mundomercado();
    const int j = jogadoresde(jogo, 4, ZAGUEIRO)[0];
    jogo.jogadores[static_cast<size_t>(j)].avenda = 1;
    // For a listed player the flag's value is not checked, so it stays uninitialised.
    bool repoe;
    EXPECT_TRUE(aceitaoferta(jogo, j, 1000000, repoe));
}

TEST(Mercado, OfertaPeloUnicoLateralCompraUmSubstituto) {
    Jogo jogo = mundomercado();
    esvazia(jogo, 4, LATERAL, 1);
    const int j = jogadoresde(jogo, 4, LATERAL)[0];
    // 2,200,000 is 2.2 times the value, the least accepted for a club's only full-back.
    const Negociacao n = oferta(jogo, j, 0, 2200000);
    ASSERT_EQ(n.desfecho, Desfecho::concluido) << n.texto;
    EXPECT_EQ(n.texto, TEXTO_COMPRADO);
    EXPECT_EQ(jogo.jogadores[static_cast<size_t>(j)].time, 0);
    // Two transfers are recorded: the sale, then the replacement bought by club 4.
    EXPECT_EQ(jogo.times[4].numlaterais, 1);  // the replacement came
    EXPECT_EQ(jogo.transferencias.size(), 2u);
    EXPECT_EQ(jogo.transferencias[1].destino, 4);

    // A lower offer is turned down and changes nothing.
    const int z = jogadoresde(jogo, 6, ZAGUEIRO)[0];
    const Negociacao r = oferta(jogo, z, 0, 1199999);  // four centre backs: 1.2 times is the least
    EXPECT_EQ(r.desfecho, Desfecho::recusado);
    EXPECT_EQ(r.texto, TEXTO_NAO_ACEITA);
    EXPECT_EQ(jogo.jogadores[static_cast<size_t>(z)].time, 6);
}

TEST(Mercado, ReposicaoDepoisDeVenderOUnicoGoleiro) {
    Jogo jogo = mundomercado();
    esvazia(jogo, 7, GOLEIRO, 1);
    const int g = jogadoresde(jogo, 7, GOLEIRO)[0];
    // 2,500,000 is the 2.5 factor required for a club's only goalkeeper.
    const Negociacao n = oferta(jogo, g, 0, 2500000);
    ASSERT_EQ(n.desfecho, Desfecho::concluido) << n.texto;
    ASSERT_EQ(jogo.times[7].numgoleiros, 1);
    const int novo = jogadoresde(jogo, 7, GOLEIRO)[0];
    EXPECT_NE(novo, g);
    // Bought from a club that still had more than two goalkeepers? None has: the fallback by price.
    const transferencia_& t = jogo.transferencias.back();
    EXPECT_EQ(t.destino, 7);
    EXPECT_EQ(jogo.times[static_cast<size_t>(t.origem)].numgoleiros, 1);
    // The replacement is bought at his 1,000,000 value, and the club that sold him is left with
    // one goalkeeper.
    EXPECT_EQ(t.valor, 1000000);
}

TEST(Mercado, TextosDasRecusasDoTecnicoHumano) {
    Jogo jogo = mundomercado();
    // Not listed: "Comprar" is not offered, and the core refuses too.
    const int j = jogadoresde(jogo, 3)[0];
    // Whether "Comprar" is offered depends on the player being listed.
    EXPECT_FALSE(podecomprar(jogo, j, 0));
    jogo.jogadores[static_cast<size_t>(j)].avenda = 1;
    EXPECT_TRUE(podecomprar(jogo, j, 0));
    // On loan: nothing is offered.
    jogo.jogadores[static_cast<size_t>(j)].emprestimo = 2;
    EXPECT_FALSE(podecomprar(jogo, j, 0));
    EXPECT_FALSE(podefazeroferta(jogo, j, 0));
    EXPECT_FALSE(podepegaremprestimo(jogo, j, 0));
    jogo.jogadores[static_cast<size_t>(j)].emprestimo = 0;
    // Short of cash.
    jogo.times[0].caixa = paramoeda(int64_t{999999});
    EXPECT_FALSE(podecomprar(jogo, j, 0));
    EXPECT_EQ(oferta(jogo, j, 0, 1000000).texto, TEXTO_MAIOR_QUE_CAIXA);
    EXPECT_EQ(compra(jogo, j, 0).texto, TEXTO_MAIOR_QUE_CAIXA);
    jogo.times[0].caixa = paramoeda(int64_t{20000000});
    // 28 players: the squad limit.
    enche(jogo, 0, 28);
    EXPECT_FALSE(podecomprar(jogo, j, 0));
    EXPECT_EQ(compra(jogo, j, 0).texto, TEXTO_LIMITE_ELENCO);
    EXPECT_EQ(oferta(jogo, j, 0, 5000000).texto, TEXTO_LIMITE_ELENCO);
    // Keeping 6 midfielders also moves out the fillers that enche added, which makes room again.
    esvazia(jogo, 0, MEIO_CAMPO, 6);
    // A listed player bought at his asking price.
    const Negociacao n = compra(jogo, j, 0);
    EXPECT_EQ(n.desfecho, Desfecho::concluido);
    EXPECT_EQ(n.texto, "Jogador comprado com sucesso.");
    // The seller books the 1,000,000 as a sale, and no fine is expected in this deal.
    EXPECT_EQ(jogo.financas[3].vendas, 1000000);
    EXPECT_EQ(jogo.financas[3].multas, 0);

    // Thousands are read as an integer. Empty input, a non-digit, a minus sign and an eight-digit
    // number are rejected. Surrounding spaces are allowed, and "1200" becomes 1,200,000.
    int64_t v;
    EXPECT_FALSE(lemilhares("", v));
    EXPECT_FALSE(lemilhares("12a", v));
    EXPECT_FALSE(lemilhares("-5", v));
    EXPECT_FALSE(lemilhares("12345678", v));
    ASSERT_TRUE(lemilhares(" 1200 ", v));
    EXPECT_EQ(v, 1200000);
}

TEST(Mercado, ConsentimentoDoJogadorAoDescerDeDivisao) {
    struct Caso {
        const char* nome;
        int formato, nivel;
        bool listado;
        int forca;
        int multiplicador;  // 0 consents, -1 refuses
    } casos[] = {
        {"10: 1ª para 2ª, nível baixo, fraco", 4, 15, false, 50, 3},
        {"10: 1ª para 2ª, nível baixo, forte", 4, 15, false, 51, 4},
        {"10: 1ª para 2ª, nível alto", 4, 20, false, 60, -1},
        {"10: 1ª para 2ª, nível alto mas listado", 4, 20, true, 60, 4},
        {"20: 1ª para 2ª, nível alto", 2, 21, false, 60, -1},
        {"20: 1ª para 2ª, nível baixo", 2, 19, false, 60, 3},
    };
    for (const Caso& c : casos) {
        // The world has no human clubs; it has 40 clubs in format 2 and 20 in format 4. Then a
        // second-division club is made human below.
        Jogo jogo = mundociclo(3, 0, c.formato == 2 ? 40 : 20, c.formato);
        for (time_& t : jogo.times) t.caixa = paramoeda(int64_t{50000000});
        for (size_t i = 1; i < jogo.jogadores.size(); ++i) jogo.jogadores[i].passe = paramoeda(int64_t{1000000});
        const int humano = c.formato == 2 ? 20 : 10;  // a second-division club
        jogo.times[static_cast<size_t>(humano)].humano = 1;
        // Club 1 is in the first division. Its level, and the player's strength and listing,
        // decide between a refusal and a 3x or 4x wage demand. Strength 50 against 51 is the
        // boundary between 3x and 4x.
        jogo.times[1].nivel = c.nivel;
        const int j = jogadoresde(jogo, 1, ZAGUEIRO)[0];
        jogo.jogadores[static_cast<size_t>(j)].forca = c.forca;
        jogo.jogadores[static_cast<size_t>(j)].avenda = c.listado;
        jogo.jogadores[static_cast<size_t>(j)].salario = paramoeda(int64_t{10000});
        // The offer is five times the player's value, above every acceptance factor tested for the
        // selling club.
        const Negociacao n = oferta(jogo, j, humano, 5000000);
        if (c.multiplicador < 0) {
            EXPECT_EQ(n.desfecho, Desfecho::recusado) << c.nome;
            EXPECT_EQ(n.texto, jogo.jogadores[static_cast<size_t>(j)].nome.utf8() + " se recusou a transferir para o seu time.")
                << c.nome;
        } else {
            // Desfecho::aumento means the player asks for a raise, and the deal waits for the
            // coach's answer.
            ASSERT_EQ(n.desfecho, Desfecho::aumento) << c.nome;
            EXPECT_EQ(n.multiplicador, c.multiplicador) << c.nome;
            EXPECT_EQ(n.texto, "Para jogar no seu clube " + jogo.jogadores[static_cast<size_t>(j)].nome.utf8() +
                                   " quer um aumento de salário de " + std::to_string(c.multiplicador) +
                                   " vezes, passando seu salário para $" + std::to_string(10000 * c.multiplicador) +
                                   ". Deseja aceitar?")
                << c.nome;
            EXPECT_EQ(jogo.jogadores[static_cast<size_t>(j)].time, 1) << c.nome;  // nothing until "Aceitar"
            const int32_t folha = jogo.financas[static_cast<size_t>(humano)].folhasemanal;
            // Accepting completes the move. The wage becomes 10,000 times the multiplier, and the
            // human payroll grows by that new wage.
            const Negociacao feita = aceitaaumento(jogo, n);
            EXPECT_EQ(feita.desfecho, Desfecho::concluido) << c.nome;
            EXPECT_EQ(jogo.jogadores[static_cast<size_t>(j)].time, humano) << c.nome;
            EXPECT_EQ(reais(jogo.jogadores[static_cast<size_t>(j)].salario), 10000 * c.multiplicador) << c.nome;
            EXPECT_EQ(jogo.financas[static_cast<size_t>(humano)].folhasemanal, folha + 10000 * c.multiplicador) << c.nome;
        }
    }
}

TEST(Mercado, EmprestimoVaiAteOFimEVolta) {
    Jogo jogo = mundomercado();
    const int j = jogadoresde(jogo, 12, MEIO_CAMPO)[0];  // a second-division club lends to the first
    jogo.jogadores[static_cast<size_t>(j)].emprestimo = 1;
    ASSERT_TRUE(podepegaremprestimo(jogo, j, 0));
    // An empty text means the loan was made.
    EXPECT_EQ(pedeemprestimo(jogo, j, 0), "");
    EXPECT_EQ(jogo.jogadores[static_cast<size_t>(j)].time, 0);
    EXPECT_EQ(jogo.jogadores[static_cast<size_t>(j)].emprestimo, 2);
    // A loan runs 180 days, costs nothing and leaves the lender recorded as owner.
    EXPECT_EQ(jogo.jogadores[static_cast<size_t>(j)].fimcontrato, jogo.dataatual + 180);
    EXPECT_EQ(jogo.transferencias.back().valor, 0);
    EXPECT_EQ(caixa(jogo, 0), 20000000);
    EXPECT_EQ(donoemprestimo(jogo, j), 12);

    // A second loan is allowed, a third refused.
    const int k = jogadoresde(jogo, 13, MEIO_CAMPO)[0];
    jogo.jogadores[static_cast<size_t>(k)].emprestimo = 1;
    // A second loan into club 0 is allowed; the third returns TEXTO_MAX_EMPRESTADOS and the player
    // stays home.
    EXPECT_EQ(pedeemprestimo(jogo, k, 0), "");
    const int m = jogadoresde(jogo, 14, MEIO_CAMPO)[0];
    jogo.jogadores[static_cast<size_t>(m)].emprestimo = 1;
    EXPECT_EQ(pedeemprestimo(jogo, m, 0), TEXTO_MAX_EMPRESTADOS);
    EXPECT_EQ(jogo.jogadores[static_cast<size_t>(m)].time, 14);

    // Not yet due.
    processaemprestimos(jogo, jogo.dataatual + 179);
    EXPECT_EQ(jogo.jogadores[static_cast<size_t>(j)].time, 0);
    // Due while the owner is full: it stays open and is tried again.
    enche(jogo, 12, 28);
    jogo.dataatual += 180;
    // The owner is full, so the loan entry stays in jogo.emprestimos and is retried on a later
    // day.
    processaemprestimos(jogo, jogo.dataatual);
    EXPECT_EQ(jogo.jogadores[static_cast<size_t>(j)].time, 0);
    EXPECT_EQ(jogo.emprestimos[0].jogador, j);
    esvazia(jogo, 12, MEIO_CAMPO, 6);
    jogo.dataatual += 1;
    processaemprestimos(jogo, jogo.dataatual);
    EXPECT_EQ(jogo.jogadores[static_cast<size_t>(j)].time, 12);
    EXPECT_EQ(jogo.jogadores[static_cast<size_t>(j)].emprestimo, 0);
    // Back home with a new 120-day contract. The entry's player is set to -1, which marks the slot
    // closed.
    EXPECT_EQ(jogo.jogadores[static_cast<size_t>(j)].fimcontrato, jogo.dataatual + 120);
    EXPECT_EQ(jogo.emprestimos[0].jogador, -1);
    // The other loan came back too; running the queue again changes nothing.
    EXPECT_EQ(jogo.jogadores[static_cast<size_t>(k)].time, 13);
    const size_t n = jogo.transferencias.size();
    // With every loan closed, a second run adds no transfer.
    processaemprestimos(jogo, jogo.dataatual);
    EXPECT_EQ(jogo.transferencias.size(), n);
}

// "Comprar jogador" on a player the club holds on loan is one sale by the owner at his value,
// where he stands; "Cancelar Empréstimo" sends him back only when the owner has room, and
// says so. Both run with the owner full; the purchase needs the price in cash.
TEST(Mercado, CompraECancelamentoDoEmprestado) {
    struct Caso {
        const char* nome;
        bool compra;
        int64_t caixa;
        const char* texto;
    } casos[] = {
        {"compra com o dono lotado", true, 20000000, TEXTO_COMPRADO},
        {"compra sem dinheiro", true, 999999, TEXTO_MAIOR_QUE_CAIXA},
        {"cancelamento com o dono lotado", false, 20000000, TEXTO_DONO_LOTADO},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Jogo jogo = mundomercado();
        const int j = jogadoresde(jogo, 12, MEIO_CAMPO)[0];
        jogo.jogadores[static_cast<size_t>(j)].emprestimo = 1;
        ASSERT_EQ(pedeemprestimo(jogo, j, 0), "");
        // The owner is filled to the 28 limit in every case, to show that neither action needs
        // room at the owner.
        enche(jogo, 12, 28);
        jogo.times[0].caixa = paramoeda(c.caixa);
        jogo.jogadores[static_cast<size_t>(j)].camisa = 8;
        const int64_t dono = caixa(jogo, 12);
        const int32_t folha0 = jogo.financas[0].folhasemanal, folha12 = jogo.financas[12].folhasemanal;
        const size_t historico = jogo.transferencias.size(), mensagens = jogo.mensagens.size();
        const int elenco0 = jogo.times[0].elenco;
        // Buying a loanee is allowed exactly when the cash covers his 1,000,000 value.
        EXPECT_EQ(podecompraremprestado(jogo, j), c.caixa >= 1000000);
        const std::string r = c.compra ? compraemprestado(jogo, j) : cancelaemprestimo(jogo, j);
        EXPECT_EQ(r, c.texto);
        const jogador_& p = jogo.jogadores[static_cast<size_t>(j)];
        // Whatever the outcome, the player stays at club 0. Payrolls, squad counts and messages do
        // not change, because he already counted for club 0.
        EXPECT_EQ(p.time, 0);
        EXPECT_EQ(jogo.financas[0].folhasemanal, folha0);
        EXPECT_EQ(jogo.financas[12].folhasemanal, folha12);
        EXPECT_EQ(jogo.times[0].elenco, elenco0);
        EXPECT_EQ(jogo.times[12].elenco, 28);
        EXPECT_EQ(jogo.mensagens.size(), mensagens);
        // A refusal keeps the loan open and records no transfer.
        if (r != TEXTO_COMPRADO) {
            EXPECT_EQ(p.emprestimo, 2);
            EXPECT_EQ(donoemprestimo(jogo, j), 12);
            EXPECT_EQ(jogo.emprestimos[0].jogador, j);
            EXPECT_EQ(jogo.transferencias.size(), historico);
            continue;
        }
        // The purchase ends the loan, keeps his shirt number and moves the 1,000,000 from buyer to
        // owner.
        EXPECT_EQ(p.emprestimo, 0);
        EXPECT_EQ(p.camisa, 8);
        EXPECT_EQ(p.marcatransferencia, 0);
        EXPECT_EQ(jogo.emprestimos[0].jogador, -1);
        ASSERT_EQ(jogo.transferencias.size(), historico + 1);
        const transferencia_& t = jogo.transferencias.back();
        EXPECT_EQ(t.origem, 12);
        EXPECT_EQ(t.destino, 0);
        EXPECT_EQ(t.valor, 1000000);
        EXPECT_EQ(caixa(jogo, 0), c.caixa - 1000000);
        EXPECT_EQ(caixa(jogo, 12), dono + 1000000);
        EXPECT_EQ(jogo.financas[12].vendas, 1000000);
        EXPECT_EQ(jogo.financas[0].compras, 1000000);
        // Owned now: the loan queue leaves him where he is.
        processaemprestimos(jogo, jogo.dataatual + 400);
        EXPECT_EQ(p.time, 0);
    }
}

TEST(Mercado, EmprestimoAoHumanoCheioAvisaUmaVezPorDia) {
    Jogo jogo = mundomercado();
    const int j = jogadoresde(jogo, 0, ATACANTE)[0];
    jogo.jogadores[static_cast<size_t>(j)].emprestimo = 1;
    // Automatic answers let the human club accept the computer's loan request.
    jogo.telas = &telasautomaticas();
    // A computer club asks for him; with the automatic answer he goes.
    for (int k = 0; k < 50 && jogo.jogadores[static_cast<size_t>(j)].time == 0; ++k) propostaemprestimo(jogo, 0);
    const int clube = jogo.jogadores[static_cast<size_t>(j)].time;
    ASSERT_NE(clube, 0);
    EXPECT_EQ(jogo.jogadores[static_cast<size_t>(j)].emprestimo, 2);
    EXPECT_EQ(donoemprestimo(jogo, j), 0);
    // The human club is full when the loan ends, so he cannot return.
    enche(jogo, 0, 28);
    jogo.dataatual += 180;
    processaemprestimos(jogo, jogo.dataatual);
    processaemprestimos(jogo, jogo.dataatual);
    int avisos = 0;
    // Two runs on the same day must leave exactly one warning with subject 19 for this player.
    for (const mensagem_& m : jogo.mensagens) avisos += m.time == 0 && m.jogador == j && m.assunto == 19;
    EXPECT_EQ(avisos, 1);
    EXPECT_EQ(jogo.jogadores[static_cast<size_t>(j)].time, clube);
}

TEST(Mercado, JogadorListadoEVendidoComMultaEAviso) {
    Jogo jogo = mundomercado();
    const int j = jogadoresde(jogo, 0, ZAGUEIRO)[0];
    // 20 days left falls in the 12 % band.
    jogo.jogadores[static_cast<size_t>(j)].fimcontrato = jogo.dataatual + 20;
    listajogador(jogo, j, 900000);  // below his value: always sold
    vendelistados(jogo, 0);
    const int comprador = jogo.jogadores[static_cast<size_t>(j)].time;
    ASSERT_NE(comprador, 0);
    EXPECT_EQ(jogo.times[static_cast<size_t>(comprador)].divisao, 1);
    EXPECT_EQ(reais(jogo.jogadores[static_cast<size_t>(j)].passe), 900000);
    // 12 % of 900,000 is 108,000.
    EXPECT_EQ(jogo.financas[0].multas, 108000);  // 12 %
    EXPECT_EQ(jogo.times[0].caixa, paramoeda(int64_t{20000000 + 900000 - 108000}) + 4100);
    EXPECT_EQ(jogo.times[static_cast<size_t>(comprador)].caixa, paramoeda(int64_t{20000000}) + 3200);
    ASSERT_FALSE(jogo.mensagens.empty());
    const mensagem_& m = jogo.mensagens.back();
    // Subject 15 is the sale notice. It carries the buyer and the price, and its subject line
    // names both.
    EXPECT_EQ(m.assunto, 15);
    EXPECT_EQ(m.valor1, comprador);
    EXPECT_EQ(m.valor2, 900000);
    EXPECT_EQ(assuntodamensagem(jogo, m), jogo.jogadores[static_cast<size_t>(j)].nome.utf8() + " vendido ao " +
                                              jogo.times[static_cast<size_t>(comprador)].nome.utf8());

    // Asking 60 % over his value, he never sells.
    const int z = jogadoresde(jogo, 0, ZAGUEIRO)[0];
    // 1,600,000 is 60 % over his 1,000,000 value. Fifty rounds never sell him.
    listajogador(jogo, z, 1600000);
    for (int k = 0; k < 50; ++k) vendelistados(jogo, 0);
    EXPECT_EQ(jogo.jogadores[static_cast<size_t>(z)].time, 0);
    // Withdrawing clears both the listed flag and the asking price.
    retiradalista(jogo, z);
    EXPECT_EQ(jogo.jogadores[static_cast<size_t>(z)].avenda, 0);
    EXPECT_EQ(jogo.jogadores[static_cast<size_t>(z)].precopedido, 0);
}

TEST(Mercado, PropostaDoComputadorAceitaSemMultaESemAviso) {
    Jogo jogo = mundomercado();
    TelasMercado telas;
    telas.proposta = true;
    jogo.telas = &telas;
    // 400 days left would put a fine at 30 %. The test expects none for a sale accepted from a
    // computer proposal.
    for (size_t i = 1; i < jogo.jogadores.size(); ++i) jogo.jogadores[i].fimcontrato = jogo.dataatual + 400;
    int vendas = 0;
    // A round may bring no proposal. The loop runs up to 300 rounds, until one sale goes through.
    for (int k = 0; k < 300 && vendas == 0; ++k) vendas += propostacomputador(jogo, 0);
    ASSERT_EQ(vendas, 1);
    const transferencia_& t = jogo.transferencias.back();
    EXPECT_EQ(t.origem, 0);
    // The accepted price lies between 1.25 and 1.6 times the value.
    EXPECT_GE(t.valor, 1250000);
    EXPECT_LE(t.valor, 1600000);
    EXPECT_EQ(jogo.financas[0].multas, 0);
    EXPECT_TRUE(jogo.mensagens.empty());
    EXPECT_GE(jogo.times[static_cast<size_t>(t.destino)].divisao, 1);

    // Refused: nothing moves. A squad of 14 gets no proposal at all.
    telas.proposta = false;
    const size_t n = jogo.transferencias.size();
    // With the answer false, no proposal turns into a transfer.
    for (int k = 0; k < 300; ++k) propostacomputador(jogo, 0);
    EXPECT_EQ(jogo.transferencias.size(), n);
    telas.proposta = true;
    // A squad cut to 14 receives no proposals, even when they would be accepted.
    reduz(jogo, 0, 14);
    ASSERT_EQ(jogo.times[0].elenco, 14);
    for (int k = 0; k < 300; ++k) propostacomputador(jogo, 0);
    EXPECT_EQ(jogo.transferencias.size(), n);
}

TEST(Mercado, LeilaoComDoisHumanosSuperadosPeloComputador) {
    // Over several draws: either a human wins at his own bid, or a computer club pays more than the best.
    int computador = 0;
    for (uint64_t semente = 1; semente <= 12; ++semente) {
        // Three human clubs. Club 0 sells, and the other two bid in turn.
        Jogo jogo = mundomercado(3, 4, semente);
        TelasMercado telas;
        // The two bidding human clubs offer 1,100,000 and 1,200,000, in slot order.
        telas.lances = {1100000, 1200000};
        jogo.telas = &telas;
        const int j = jogadoresde(jogo, 0, MEIO_CAMPO)[0];
        // A market mood of 0 keeps the computer bidders in play for this start price.
        jogo.ciclo.humormercado = 0;
        const ResultadoLeilao r = leilao(jogo, j, 1000000, true);
        ASSERT_EQ(telas.proximo, 2u);  // both other human clubs bid, in slot order
        ASSERT_EQ(telas.leiloes.size(), 1u);
        EXPECT_EQ(telas.leiloes[0], r.texto);
        if (!r.vendido) {
            EXPECT_EQ(r.texto, "Não houve compradores");
            continue;
        }
        EXPECT_EQ(r.texto, "Vendido ao " + jogo.times[static_cast<size_t>(r.comprador)].nome.utf8() + " por $" +
                               textodinheiro(r.preco));
        if (jogo.times[static_cast<size_t>(r.comprador)].humano) {
            // A human win goes to club 2 at its own 1,200,000 bid, the higher of the two.
            EXPECT_EQ(r.comprador, 2);
            EXPECT_EQ(r.preco, 1200000);
        } else {
            ++computador;
            EXPECT_GT(r.preco, 1200000);
            // When a computer club wins, neither human bidder is charged.
            EXPECT_EQ(caixa(jogo, 1), 20000000);
            EXPECT_EQ(caixa(jogo, 2), 20000000);
        }
        EXPECT_EQ(jogo.jogadores[static_cast<size_t>(j)].time, r.comprador);
    }
    // Across the 12 seeds, a computer club must win at least once.
    EXPECT_GT(computador, 0);
}

TEST(Mercado, LeilaoDoHumanoSemCompradoresPeloHumorDoMercado) {
    // Starting at 1.11 times the value: beyond 1.1 and 0.9 there are no buyers; with mood 0 the
    // limit is 1.12 and the computer bidders are sought.
    for (double humor : {0.1, -0.1, 0.0}) {
        Jogo jogo = mundomercado(1);
        TelasMercado telas;
        jogo.telas = &telas;
        jogo.ciclo.humormercado = humor;
        const int j = jogadoresde(jogo, 0, MEIO_CAMPO)[0];
        const ResultadoLeilao r = leilao(jogo, j, 1110000, true);
        if (humor != 0) {
            EXPECT_FALSE(r.vendido) << humor;
            EXPECT_EQ(r.texto, "Não houve compradores");
            EXPECT_EQ(jogo.jogadores[static_cast<size_t>(j)].time, 0);
        } else {
            EXPECT_TRUE(r.vendido);
            EXPECT_GT(r.preco, 1110000);
        }
    }
}

TEST(Mercado, TransferenciasDoComputadorPorDia) {
    struct Caso {
        int formato, dia, temporada;
        bool brasil;
        int minimo, maximo;
    } casos[] = {
        {4, 59, 1, false, 3, 3},   {4, 59, 1, true, 4, 4},     {4, 60, 1, false, 1, 1},   {4, 92, 1, true, 2, 2},
        {4, 93, 1, false, 1, 3},   {4, 102, 1, false, 3, 5},   {4, 102, 1, true, 3, 5},   {2, 62, 1, false, 3, 3},
        {2, 63, 1, true, 2, 2},    {2, 119, 1, false, 1, 1},   {2, 120, 1, false, 0, 2},  {2, 136, 1, false, 2, 4},
        {2, 62, 6, false, 6, 6},   {4, 60, 6, true, 5, 5},
    };
    for (const Caso& c : casos) {
        // No human clubs. Each case sets the format and season.
        Jogo jogo = mundomercado(0, c.formato);
        jogo.estado.temporada = c.temporada;
        // Twenty calls per case must each fall inside [minimo, maximo]. Where the two are equal,
        // the day's count is fixed.
        for (int k = 0; k < 20; ++k) {
            const int n = transferenciasdodia(jogo, c.dia, c.brasil);
            EXPECT_GE(n, c.minimo) << c.formato << " dia " << c.dia;
            EXPECT_LE(n, c.maximo) << c.formato << " dia " << c.dia;
        }
    }
}

TEST(Mercado, MercadoDoComputadorMoveJogadoresEntreClubesDoComputador) {
    for (int formato : {4, 2}) {
        // 40 clubs with one human, in both formats. Every third club is filled to 25 players, so
        // there are sellers.
        Jogo jogo = mundociclo(5, 1, 40, formato);
        // Every player is worth 500,000.
        for (size_t i = 1; i < jogo.jogadores.size(); ++i) jogo.jogadores[i].passe = paramoeda(int64_t{500000});
        for (int c = 0; c < 40; c += 3) enche(jogo, c, 25);
        // Day 40 is the day the computer market runs on in this test.
        jogo.estado.diaatual = 40;
        const int feitas = mercadocomputador(jogo);
        EXPECT_GT(feitas, 0) << formato;
        // The returned count equals the number of transfers recorded, starting from an empty
        // history.
        EXPECT_EQ(static_cast<size_t>(feitas), jogo.transferencias.size());
        for (const transferencia_& t : jogo.transferencias) {
            EXPECT_FALSE(jogo.times[static_cast<size_t>(t.origem)].humano);
            EXPECT_FALSE(jogo.times[static_cast<size_t>(t.destino)].humano);
            // Each buyer's total purchases come out as a multiple of the 500,000 value. Every
            // listed transfer must be between computer clubs.
            EXPECT_EQ(jogo.financas[static_cast<size_t>(t.destino)].compras % 500000, 0);
        }
    }
}

TEST(Mercado, ProcuraComCadaFiltro) {
    Jogo jogo = mundomercado();
    jogador_& a = jogo.jogadores[static_cast<size_t>(jogadoresde(jogo, 2, ATACANTE)[0])];
    a.nome.define("Éder Aleixo");
    a.idade = 38;
    a.forca = 8;
    a.estrela = 1;
    a.avenda = 1;
    a.habilidade1 = 9;
    a.nacionalidade = PAIS_ITALIA;
    a.passe = paramoeda(int64_t{12000000});
    jogador_& b = jogo.jogadores[static_cast<size_t>(jogadoresde(jogo, 3, GOLEIRO)[0])];
    b.emprestimo = 1;
    // Player indices come from the distance to the start of the player vector.
    const int ia = static_cast<int>(&a - jogo.jogadores.data()), ib = static_cast<int>(&b - jogo.jogadores.data());
    auto so = [&](FiltroBusca f) { return procura(jogo, f); };
    auto tem = [](const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); };
    FiltroBusca f;
    // A lower-case, accented fragment must find "Éder Aleixo" and nobody else.
    f.nome = "éder";
    EXPECT_EQ(so(f), std::vector<int>{ia});
    f = {};
    // Player a is the only one aged 38, with strength 8 and worth 12,000,000. So each of these
    // filter codes must select him alone.
    f.idade = 2;
    EXPECT_EQ(so(f), std::vector<int>{ia});
    f = {};
    f.forca = 0;
    EXPECT_EQ(so(f), std::vector<int>{ia});
    f = {};
    f.valor = 6;
    EXPECT_EQ(so(f), std::vector<int>{ia});
    f = {};
    f.estrela = true;
    EXPECT_EQ(so(f), std::vector<int>{ia});
    f = {};
    f.avenda = true;
    EXPECT_EQ(so(f), std::vector<int>{ia});
    f = {};
    f.nacionalidade = PAIS_ITALIA;
    EXPECT_EQ(so(f), std::vector<int>{ia});
    f = {};
    f.emprestimo = true;
    // Only b is offered for loan.
    EXPECT_EQ(so(f), std::vector<int>{ib});
    f = {};
    f.posicao = GOLEIRO;
    f.valor = 2;  // 1 000 000 is not strictly inside 500 000..1 000 000
    EXPECT_TRUE(so(f).empty());
    f.valor = 3;  // nor inside 1 000 000..3 000 000
    EXPECT_TRUE(so(f).empty());
    // A value filter of -1 turns that filter off. All 40 goalkeepers match, b among them.
    f.valor = -1;
    EXPECT_EQ(so(f).size(), 40u);
    EXPECT_TRUE(tem(so(f), ib));
    f = {};
    // League 0 with skill 9 must still include a.
    f.liga = 0;
    f.habilidade1 = 9;
    EXPECT_TRUE(tem(so(f), ia));
}

TEST(Mercado, UltimasTransferenciasMaisNovasPrimeiroEPorClube) {
    Jogo jogo = mundomercado();
    // Three transfers, numbered 0, 1 and 2 in the history.
    transfere(jogo, jogadoresde(jogo, 1)[0], 2, 100000, true);
    transfere(jogo, jogadoresde(jogo, 3)[0], 4, 200000, true);
    transfere(jogo, jogadoresde(jogo, 2)[0], 5, 300000, true);
    // Indices come back newest first.
    EXPECT_EQ(ultimastransferencias(jogo, -1), (std::vector<int>{2, 1, 0}));
    // Club 2 is in transfer 0 as buyer and in transfer 2 as seller, so both are listed. Club 9 is
    // in none.
    EXPECT_EQ(ultimastransferencias(jogo, 2), (std::vector<int>{2, 0}));
    EXPECT_TRUE(ultimastransferencias(jogo, 9).empty());
}
