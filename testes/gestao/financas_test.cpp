#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "dados/vocabulario.h"
#include "gestao/amistosos.h"
#include "gestao/ciclo.h"
#include "gestao/financas.h"
#include "gestao/valores.h"
#include "mundociclo.h"
#include "utils/data.h"

using namespace quintaro;

namespace {
struct Mundo {
    Jogo jogo;
    Mundo() {
        jogo.rng = Aleatorio(77);
        for (int d = 0; d < 5; ++d) jogo.precospadrao[static_cast<size_t>(d)] = PRECOS_PADRAO[d];
        jogo.estado.formato = 2;
        jogo.estado.temporada = 1;
        jogo.estado.numtimesligas = 2;
        for (int c = 0; c < 2; ++c) {
            time_ t = registrozerado<time_>();
            t.divisao = 1;
            t.conftorcida = 100;
            t.pais = PAIS_ESPANHA;
            const int32_t capacidade[4] = {10000, 20000, 3000, 400};
            for (int s = 0; s < 4; ++s) {
                t.capacidades[s] = capacidade[s];
                t.precos[s] = PRECOS_PADRAO[1].setor[s];
            }
            jogo.times.push_back(t);
        }
        jogo.financas.resize(2, financas_{});
    }
    int partida(int competicao, double data, int32_t renda) {
        partida_ p = registrozerado<partida_>();
        p.mandante = 0;
        p.visitante = 1;
        p.competicao = competicao;
        p.data = data;
        p.renda = renda;
        jogo.partidas.push_back(p);
        return static_cast<int>(jogo.partidas.size()) - 1;
    }
};
} // namespace

TEST(Financas, PublicoDaLigaFicaNaFaixaDaConfiancaEDaCapacidade) {
    Mundo m;
    m.jogo.estado.rodadaliga = 5;
    m.jogo.estado.turnoliga = 1;
    for (int k = 0; k < 200; ++k) {
        Setores a = publico(m.jogo, 0, 1, 1);
        for (int s = 0; s < 4; ++s) {
            // (random 0..19 + 100 x 0.8) % of the sector, never above it
            EXPECT_LE(a[s], m.jogo.times[0].capacidades[s]) << s;
            EXPECT_GE(a[s], arredonda(0.80 * m.jogo.times[0].capacidades[s])) << s;
        }
        const int32_t r = renda(m.jogo, 0, a);
        EXPECT_EQ(r, a[0] * 10 + a[1] * 15 + a[2] * 25 + a[3] * 80);
    }
}

TEST(Financas, PublicoDeDivisaoPequenaTemTetoEHumanoComPrecoBaixoEnche) {
    Mundo m;
    m.jogo.estado.rodadaliga = 1;
    m.jogo.estado.turnoliga = 1;
    m.jogo.times[0].divisao = 4;
    m.jogo.times[0].capacidades[0] = 20000;
    Setores a = publico(m.jogo, 0, 1, 1);
    EXPECT_LT(a[0], 3000);  // Ger. of a 4th-division club never above 2 000..2 999

    Mundo h;
    h.jogo.estado.rodadaliga = 3;
    h.jogo.times[0].humano = 1;
    for (int s = 0; s < 4; ++s) h.jogo.times[0].precos[s] = 1;  // far cheaper than the default: the crowd fills the ground
    Setores b = publico(h.jogo, 0, 1, 1);
    for (int s = 0; s < 4; ++s) EXPECT_EQ(b[s], h.jogo.times[0].capacidades[s]) << s;
}

// Cup, state championship and continental crowds: every sector a drawn share of its capacity,
// the share worked by hand from the case's rule (capacities 10 000, 20 000, 3 000 and 400, a
// crowd's confidence of 100 unless said, 20-club divisions). Across the draws both ends of the
// range are reached, so a range one wider or narrower shows.
TEST(Financas, PublicoDaCopaDoEstadualEDasContinentais) {
    struct Caso {
        const char* nome;
        int competicao;
        std::function<void(Jogo&)> prepara;
        int minimo, maximo;  // % of each sector
    } casos[] = {
        {"copa, 1ª fase, dois clubes da 1ª divisão: 55 + 0..24", 2, [](Jogo& j) { j.estado.fasecopa = 1; }, 55, 79},
        {"copa, 1ª fase, grande recebe pequeno: 40 + 0..14", 2,
         [](Jogo& j) { j.estado.fasecopa = 1; j.times[1].divisao = 2; }, 40, 54},
        {"copa, 4ª fase, pequeno recebe grande: 100 + 0", 2,
         [](Jogo& j) { j.estado.fasecopa = 4; j.times[0].divisao = 2; }, 100, 100},
        {"copa, sem divisão recebe a 2ª: 0..29 + torcida x 0,5", 2,
         [](Jogo& j) { j.estado.fasecopa = 2; j.times[0].divisao = 0; j.times[1].divisao = 2; }, 50, 79},
        {"estadual, 1ª contra 1ª: 70 + 0..29", 3, [](Jogo& j) { j.estado.rodadaestadual = 1; }, 70, 99},
        {"estadual, 1ª recebe a 2ª: 0..29 + torcida x 0,2", 3,
         [](Jogo& j) { j.estado.rodadaestadual = 1; j.times[1].divisao = 2; }, 20, 49},
        {"estadual, 3ª contra 3ª: 0..19 + torcida x 0,5", 3,
         [](Jogo& j) { j.estado.rodadaestadual = 2; j.times[0].divisao = j.times[1].divisao = 3; }, 50, 69},
        {"estadual, fase final, 3ª contra 3ª: 70 + 0..29", 3,
         [](Jogo& j) { j.estado.rodadaestadual = 6; j.times[0].divisao = j.times[1].divisao = 3; }, 70, 99},
        {"Liga dos Campeões, 7ª rodada: 85 + 0..14", 4, [](Jogo& j) { j.estado.rodadalib = 7; }, 85, 99},
        {"Libertadores, 1ª rodada: 45 - 5 + 0..14", 4,
         [](Jogo& j) { j.estado.rodadalib = 1; j.times[0].pais = j.times[1].pais = PAIS_BRASIL; }, 40, 54},
        {"Liga dos Campeões, torcida 60, 4ª rodada: 60 + 0..14", 4,
         [](Jogo& j) { j.estado.rodadalib = 4; j.times[0].conftorcida = 60; }, 60, 74},
        {"Liga Europa, mesmo país, 4ª rodada: 30 + 5 + 0..14", 6, [](Jogo& j) { j.estado.rodadasul = 4; }, 35, 49},
        {"Sul-Americana, Brasil recebe Argentina, torcida 30, 7ª rodada: 60 + 0..14", 6,
         [](Jogo& j) {
             j.estado.rodadasul = 7;
             j.times[0].conftorcida = 30;
             j.times[0].pais = PAIS_BRASIL;
             j.times[1].pais = PAIS_ARGENTINA;
         },
         60, 74},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Mundo m;
        c.prepara(m.jogo);
        const int32_t* cap = m.jogo.times[0].capacidades;
        Setores menor, maior;
        menor.fill(INT32_MAX);
        maior.fill(INT32_MIN);
        for (int k = 0; k < 400; ++k) {
            const Setores a = publico(m.jogo, 0, 1, c.competicao);
            for (int s = 0; s < 4; ++s) {
                menor[s] = std::min(menor[s], a[s]);
                maior[s] = std::max(maior[s], a[s]);
            }
        }
        for (int s = 0; s < 4; ++s) {
            EXPECT_EQ(menor[s], arredonda(c.minimo / 100.0 * cap[s])) << "setor " << s;
            EXPECT_EQ(maior[s], arredonda(c.maximo / 100.0 * cap[s])) << "setor " << s;
        }
    }
}

// A state championship closes its crowd in its own order: the minimums come before the
// ticket prices, so tickets far dearer than the default can empty a sector, where a league
// match raises it back to its minimum of 50..99 (Cad.).
TEST(Financas, EstadualComIngressoCaroEsvaziaOSetor) {
    for (int competicao : {1, 3}) {
        SCOPED_TRACE(competicao);
        Mundo m;
        m.jogo.estado.rodadaliga = m.jogo.estado.rodadaestadual = 2;
        m.jogo.estado.turnoliga = 1;
        time_& casa = m.jogo.times[0];
        casa.humano = 1;
        casa.precos[2] = PRECOS_PADRAO[1].setor[2] + 10;  // each extra $ takes 12 % of the crowd
        for (int k = 0; k < 50; ++k) {
            const Setores a = publico(m.jogo, 0, 1, competicao);
            if (competicao == 3) {
                EXPECT_EQ(a[2], 0);
            } else {
                EXPECT_GE(a[2], 50);
                EXPECT_LE(a[2], 99);
            }
        }
    }
}

TEST(Financas, ContabilizaSalariosRendaEJuros) {
    Mundo m;
    const double domingo = codificadata(2010, 1, 10);
    ASSERT_EQ(diadasemana(domingo), 1);
    m.jogo.financas[0].folhasemanal = 100000;
    m.jogo.financas[1].folhasemanal = -5000;  // a negative bill still lowers the cash
    m.jogo.financas[1].emprestimo = 1000000;
    const moeda antes0 = m.jogo.times[0].caixa, antes1 = m.jogo.times[1].caixa;
    contabilizapartida(m.jogo, m.partida(1, domingo, 250000));
    EXPECT_EQ(reais(m.jogo.times[0].caixa - antes0), 250000 - 100000);
    EXPECT_EQ(reais(m.jogo.times[1].caixa - antes1), -5000 - 30000);
    EXPECT_EQ(m.jogo.financas[0].ingressos, 250000);
    EXPECT_EQ(m.jogo.financas[0].salarios, 100000);
    EXPECT_EQ(m.jogo.financas[1].juros, 30000);

    // Cup: each side gets half; on a Wednesday nobody pays wages.
    Mundo c;
    const double quarta = codificadata(2010, 1, 6);
    c.jogo.financas[0].folhasemanal = 100000;
    contabilizapartida(c.jogo, c.partida(2, quarta, 100001));
    EXPECT_EQ(reais(c.jogo.times[0].caixa), 50000);
    EXPECT_EQ(reais(c.jogo.times[1].caixa), 50000);
    EXPECT_EQ(c.jogo.financas[1].ingressos, 50000);  // 50 000.5 rounds to even
    EXPECT_EQ(c.jogo.financas[0].salarios, 0);

    // National teams: no money at all.
    Mundo s;
    contabilizapartida(s.jogo, s.partida(7, domingo, 99999));
    EXPECT_EQ(s.jogo.times[0].caixa, 0);
}

TEST(Financas, EmprestimoBancarioRespeitaOLimiteDaDivisao) {
    Mundo m;
    m.jogo.times[0].divisao = 3;  // limit 2 000 000
    int vezes = 0;
    while (pegaemprestimo(m.jogo, 0)) ++vezes;
    EXPECT_EQ(vezes, 4);
    EXPECT_EQ(m.jogo.financas[0].emprestimo, 2000000);
    EXPECT_EQ(jurossemanais(m.jogo, 0), 60000);
    for (int k = 0; k < 4; ++k) EXPECT_TRUE(pagaemprestimo(m.jogo, 0));
    EXPECT_FALSE(pagaemprestimo(m.jogo, 0));
    EXPECT_EQ(m.jogo.times[0].caixa, 0);
}

TEST(Financas, OrcamentoEObraDoEstadio) {
    Mundo m;
    m.jogo.dataatual = codificadata(2010, 3, 1);
    Orcamento longe = orcamento(m.jogo, 0, {100000, 0, 0, 0});
    EXPECT_FALSE(longe.valido);
    EXPECT_NE(longe.mensagem.find("tecnologia suficiente"), std::string::npos);
    EXPECT_TRUE(orcamento(m.jogo, 0, {0, 0, 0, 0}).mensagem.empty());

    // Ger. 10 000 + 2 000 = 12 000 < 15 000: 75 a seat; division 1 multiplies by 4.
    Orcamento o = orcamento(m.jogo, 0, {2000, 0, 0, 0});
    ASSERT_TRUE(o.valido);
    EXPECT_EQ(o.custo, 75 * 2000 * 4 + 100000);
    EXPECT_EQ(o.fim, m.jogo.dataatual + 3 + 2);
    EXPECT_EQ(iniciaobra(m.jogo, 0, o), "Dinheiro insuficiente para esta obra.");
    credita(m.jogo, 0, 1000000);
    EXPECT_EQ(iniciaobra(m.jogo, 0, o), "");
    EXPECT_EQ(m.jogo.financas[0].estadio, o.custo);
    concluiobras(m.jogo, 0);
    EXPECT_EQ(m.jogo.times[0].capacidades[0], 10000);  // not yet
    m.jogo.dataatual = o.fim;
    concluiobras(m.jogo, 0);
    EXPECT_EQ(m.jogo.times[0].capacidades[0], 12000);
    alterapreco(m.jogo, 0, 0, -50);
    EXPECT_EQ(m.jogo.times[0].precos[0], 1);
}

TEST(Financas, InicioDeTemporadaECaixaDeNovoTecnico) {
    Mundo m;
    m.jogo.times[0].humano = 1;
    m.jogo.times[1].divisao = 4;
    m.jogo.times[0].conftorcida = 30;
    m.jogo.financas[0].emprestimo = 500000;
    m.jogo.financas[0].ingressos = 123;
    iniciotemporada(m.jogo, 1);
    EXPECT_EQ(m.jogo.financas[0].ingressos, 0);
    EXPECT_EQ(m.jogo.financas[0].emprestimo, 500000);
    EXPECT_EQ(m.jogo.times[0].conftorcida, 80);
    iniciotemporada(m.jogo, 4);
    EXPECT_EQ(reais(m.jogo.times[0].caixa), 3000000);
    EXPECT_EQ(m.jogo.financas[0].patrocinio, 3000000);
    EXPECT_GE(reais(m.jogo.times[1].caixa), 500000);
    EXPECT_LT(reais(m.jogo.times[1].caixa), 1000000);

    caixanovotecnico(m.jogo, 1);
    EXPECT_GE(reais(m.jogo.times[1].caixa), 1000000);
    EXPECT_EQ(m.jogo.times[1].precos[3], 30);
    EXPECT_EQ(m.jogo.financas[1].emprestimo, 0);
    Balanco b = balanco(m.jogo, 0);
    EXPECT_EQ(b.entradas, 3000000 + 500000);
}

TEST(Financas, ContaDaTemporadaFechaComOCaixa) {
    // A season of twenty clubs (their league has Sunday rounds, when wages are paid), one
    // of them human with money enough never to borrow.
    Jogo jogo = teste::mundociclo(31, 1, 20, 2);
    credita(jogo, 0, 50000000);
    for (size_t j = 1; j < jogo.jogadores.size(); ++j)  // the fixture's players come unpaid
        jogo.jogadores[j].salario = paramoeda(salariobase(jogo, static_cast<int>(j)));
    for (size_t c = 0; c < jogo.times.size(); ++c) defineconta(jogo, static_cast<int>(c), &financas_::folhasemanal,
                                                               folhasalarial(jogo, static_cast<int>(c)));
    std::vector<moeda> inicio;
    for (const time_& t : jogo.times) inicio.push_back(t.caixa);
    std::vector<moeda> caixa;
    std::vector<financas_> conta;
    entranojogo(jogo);
    for (int passos = 0; passos < 20000 && jogo.ciclo.etapa != Etapa::fimtemporada; ++passos) {
        if (jogo.ciclo.etapa == Etapa::posrodada) {
            caixa.clear();
            for (const time_& t : jogo.times) caixa.push_back(t.caixa);
            conta = jogo.financas;
        }
        avancasemtela(jogo);
    }
    ASSERT_EQ(jogo.ciclo.etapa, Etapa::fimtemporada);
    // Money that moves outside the season account: a computer club buying a human club's
    // player is first given the price, and a friendly's fee is paid from the cash alone.
    std::vector<int64_t> fora(jogo.times.size(), 0);
    for (const transferencia_& t : jogo.transferencias)
        if (t.valor > 0 && jogo.times[static_cast<size_t>(t.origem)].humano && !jogo.times[static_cast<size_t>(t.destino)].humano)
            fora[static_cast<size_t>(t.destino)] += t.valor;
    for (const amistoso_& a : jogo.amistosos) {
        if (a.mandante < 0) continue;
        const bool emcasa = jogo.times[static_cast<size_t>(a.mandante)].humano;
        const int h = emcasa ? a.mandante : a.visitante, adversario = emcasa ? a.visitante : a.mandante;
        fora[static_cast<size_t>(h)] -= cotaamistoso(jogo, h, adversario, emcasa);
    }
    int compremios = 0;
    for (size_t c = 0; c < jogo.times.size(); ++c) {
        const financas_& f = conta[c];
        ASSERT_EQ(f.emprestimo, 0) << c;
        EXPECT_GT(f.salarios, 0) << c;
        compremios += f.premios > 0;
        // cash change == receipts + sales + prizes + sponsorship - wages - purchases - works - fines
        const int64_t contas = int64_t{f.ingressos} + f.vendas + f.premios + f.patrocinio - f.salarios - f.compras -
                               f.estadio - f.multas + fora[c];
        // A transfer also leaves the seller and the buyer a few cents, which the account in
        // whole $ does not show: at most $1 of difference per transfer of the club.
        int64_t transferencias = 0;
        for (const transferencia_& t : jogo.transferencias)
            transferencias += (t.origem == static_cast<int>(c)) + (t.destino == static_cast<int>(c));
        EXPECT_LE(std::llabs(reais(caixa[c] - inicio[c]) - contas), transferencias) << jogo.times[c].nome.utf8();
    }
    EXPECT_GE(compremios, 2);  // champion and runner-up
}
