/*
 * Exercises the contract rules on one human Brazilian first-division club built by the local
 * Elenco fixture. It covers the wage a player demands for each duration, the answer to a proposal,
 * what signing changes, the end-of-contract notices, and a contract left to run out. Wages are
 * given and compared in whole currency through paramoeda and reais. Contract ends are the
 * fixture's current date plus a number of days.
 */
#include <gtest/gtest.h>

#include "dados/vocabulario.h"
#include "gestao/caixapostal.h"
#include "gestao/contratos.h"
#include "gestao/financas.h"
#include "utils/data.h"

using namespace quintaro;

namespace {
// A Brazilian first-division club with modest cash: a midfielder of strength 50 has the
// formula wage 50 x 600 = 30 000.
struct Elenco {
    Jogo jogo;
    int clube = 0;
    // Seeds the generator with 5 and fixes the current date so contract ends are exact. Player 0
    // is a zeroed placeholder, so real players start at index 1. colocacao[1] is the league place
    // the demand reads; 0 stands for no place yet, which the cases expect to be priced like 8th.
    // financas gets one entry so club 0 has an account.
    Elenco(int lugar = 8) {
        jogo.rng = Aleatorio(5);
        jogo.dataatual = codificadata(2010, 6, 1);
        if (jogo.jogadores.empty()) jogo.jogadores.push_back(registrozerado<jogador_>());
        time_ t = registrozerado<time_>();
        t.nome.define("Clube");
        t.pais = PAIS_BRASIL;
        t.divisao = 1;
        t.nivel = 10;
        t.humano = 1;
        t.colocacao[1] = lugar;
        jogo.times.push_back(t);
        jogo.financas.assign(1, financas_{});
        jogo.estado.numtimesligas = 1;
    }
    // Adds a 25-year-old midfielder of morale 2 to club 0, with the given wage and a contract
    // ending diasdecontrato days from now; negative days give an already ended contract.
    int jogador(int64_t salario, double diasdecontrato, int forca = 50) {
        jogador_ j = registrozerado<jogador_>();
        j.nome.define("Jogador " + std::to_string(jogo.jogadores.size()));
        j.time = clube;
        j.posicao = MEIO_CAMPO;
        j.forca = forca;
        j.idade = 25;
        j.moral = 2;
        j.salario = paramoeda(salario);
        j.fimcontrato = jogo.dataatual + diasdecontrato;
        jogo.jogadores.push_back(j);
        return static_cast<int>(jogo.jogadores.size()) - 1;
    }
    jogador_& j(int i) { return jogo.jogadores[static_cast<size_t>(i)]; }
};
} // namespace

// pedidos holds the demand for duration indices 0..2 as passed to exigencia. Traced for 8th place:
// the formula 30 000 less 10 % is 27 000, less 5 % is 28 500, plus 10 % is 33 000. A player paid
// 40 000 with 31 days left asks 40 000 plus 10 % of each: 42 700, 42 850, 43 300. At exactly 30
// days left, or after the end, he asks the plain demand.
TEST(Contratos, ExigenciaPelaColocacaoEPelaDuracao) {
    struct Caso {
        const char* nome;
        int lugar;
        int64_t salario;
        double dias;
        int64_t pedidos[3];
    } casos[] = {
        // 8th: 10 % less for 6 months, 5 % less for a year, 10 % more for two years
        {"oitavo colocado", 8, 1000, 10, {27000, 28500, 33000}},
        {"sem colocação ainda", 0, 1000, 10, {27000, 28500, 33000}},
        // 1..6: 10, 20, 30 % more
        {"terceiro colocado", 3, 1000, 10, {33000, 36000, 39000}},
        {"sexto colocado", 6, 1000, 10, {33000, 36000, 39000}},
        // already earning the demand with more than 30 days left: his wage + 10 % of the demand
        {"bem pago e longe do fim", 8, 40000, 31, {42700, 42850, 43300}},
        {"bem pago a 30 dias do fim", 8, 40000, 30, {27000, 28500, 33000}},
        {"contrato expirado", 8, 40000, -5, {27000, 28500, 33000}},
    };
    for (const Caso& c : casos) {
        Elenco e(c.lugar);
        const int j = e.jogador(c.salario, c.dias);
        for (int d = 0; d < 3; ++d) EXPECT_EQ(exigencia(e.jogo, j, d), c.pedidos[d]) << c.nome << " " << NOMES_DURACAO[d];
    }
}

TEST(Contratos, OfertaAcimaDoLimiteRecusadaOuAssinada) {
    Elenco e;
    // strength 50 x 600 = 30 000 -> two years 33 000; strength 100 x 600 = 60 000 -> 66 000 -> limit 330 000
    const int j = e.jogador(20000, 100);
    const int craque = e.jogador(20000, 100, 100);
    const Proposta limite = propoecontrato(e.jogo, craque, 330001, DOIS_ANOS);
    EXPECT_EQ(limite.resposta, RespostaContrato::acimadolimite);
    EXPECT_EQ(limite.mensagem, "Salário maior que o limite para este jogador que é $330000");
    // 100 000 or less never meets the limit, however small the demand
    EXPECT_EQ(propoecontrato(e.jogo, j, 100000, DOIS_ANOS).resposta, RespostaContrato::assinado);

    const int outro = e.jogador(20000, 100);
    // 32 999 is one below the two-year demand of 33 000, the largest refused offer; the answer
    // carries that demand in exigencia.
    const Proposta baixa = propoecontrato(e.jogo, outro, 32999, DOIS_ANOS);
    EXPECT_EQ(baixa.resposta, RespostaContrato::recusado);
    EXPECT_EQ(baixa.exigencia, 33000);
    EXPECT_EQ(baixa.mensagem, "Jogador recusou, exige um mínimo de: ");
    for (const int64_t absurda : {int64_t{0}, int64_t{-500}}) {
        const Proposta p = propoecontrato(e.jogo, outro, absurda, UM_ANO);
        EXPECT_EQ(p.resposta, RespostaContrato::invalido);
        EXPECT_FALSE(p.mensagem.empty());
    }
    e.j(outro).emprestimo = 2;  // held on loan: no contract from this club
    EXPECT_EQ(propoecontrato(e.jogo, outro, 50000, UM_ANO).resposta, RespostaContrato::invalido);
    // The refused loan offer leaves both the wage and the contract end as they were.
    EXPECT_EQ(reais(e.j(outro).salario), 20000);
    EXPECT_EQ(e.j(outro).fimcontrato, e.jogo.dataatual + 100);
}

// The contract ended three days ago. Signing sets the new end from the current date by the
// duration and sets the new wage. It also clears the sale flag and the three contrato fields,
// resets precopedido to passe, and recomputes folhasemanal with the colleague's 7 000. A raise
// over 30 % adds a morale point, capped at 3, plus one thanks message: 30 000 to 39 000 is exactly
// 30 % and gets none, while 39 001 gets both.
TEST(Contratos, AssinaturaMudaDataSalarioFolhaEAgradeceOAumento) {
    struct Caso {
        const char* nome;
        int64_t velho, novo;
        int duracao;
        int mes, ano;  // new end date, from 1 June 2010
        bool agradece;
    } casos[] = {
        {"6 meses sem aumento", 30000, 30000, SEIS_MESES, 12, 2010, false},
        {"1 ano, 30 % exatos", 30000, 39000, UM_ANO, 6, 2011, false},
        {"2 anos, mais de 30 %", 30000, 39001, DOIS_ANOS, 6, 2012, true},
        {"moral já no máximo", 10000, 50000, UM_ANO, 6, 2011, true},
    };
    for (const Caso& c : casos) {
        Elenco e;
        const int j = e.jogador(c.velho, -3);
        const int colega = e.jogador(7000, 100);
        e.j(j).avenda = 1;
        e.j(j).passe = paramoeda(int64_t{900000});
        e.j(j).precopedido = paramoeda(int64_t{2000000});
        e.j(j).contrato1 = 4;
        e.j(j).contrato2 = 1;
        e.j(j).contrato3 = 2;
        if (c.velho == 10000) e.j(j).moral = 3;
        const int moral = e.j(j).moral;
        assinacontrato(e.jogo, j, c.novo, c.duracao);
        const jogador_& p = e.j(j);
        EXPECT_EQ(p.fimcontrato, codificadata(c.ano, c.mes, 1)) << c.nome;
        EXPECT_EQ(reais(p.salario), c.novo) << c.nome;
        EXPECT_EQ(p.avenda, 0) << c.nome;
        EXPECT_EQ(p.precopedido, p.passe) << c.nome;
        EXPECT_EQ(p.contrato1, 0);
        EXPECT_EQ(p.contrato2, 0);
        EXPECT_EQ(p.contrato3, 0);
        EXPECT_EQ(p.moral, c.agradece ? std::min(moral + 1, 3) : moral) << c.nome;
        EXPECT_EQ(e.jogo.financas[0].folhasemanal, c.novo + 7000) << c.nome;
        ASSERT_EQ(e.jogo.mensagens.size(), c.agradece ? 1u : 0u) << c.nome;
        if (c.agradece) {
            EXPECT_EQ(e.jogo.mensagens[0].texto, 67);  // "Agradecimento"
            EXPECT_EQ(e.jogo.mensagens[0].jogador, j);
        }
        (void)colega;
    }
}

// Three contracts end in 20, 21 and -1 days; 20 is under three weeks and 21 is not. Calling
// avisoscontrato twice proves each notice comes at most once per contract. opemails 0 gives both
// kinds and 1 only the ended one. 2 gives only the three-week one, to both the nearly ended and
// the ended contract. 3 gives none.
TEST(Contratos, AvisosPelasOpcoesUmaVezPorContrato) {
    struct Caso {
        const char* nome;
        int opemails;
        int terminando, encerrado;  // messages of kind 0 and kind 1 after two club screens
    } casos[] = {
        {"Sim", 0, 1, 1},
        {"Só término", 1, 0, 1},
        // with only the 3-week notice, an ended contract still gets it, once
        {"Só faltando 3 semanas", 2, 2, 0},
        {"Não", 3, 0, 0},
    };
    for (const Caso& c : casos) {
        Elenco e;
        e.jogo.estado.opemails = c.opemails;
        e.jogador(30000, 20);   // ends in less than 3 weeks
        e.jogador(30000, 21);   // not yet
        e.jogador(30000, -1);   // ended
        for (int vez = 0; vez < 2; ++vez) avisoscontrato(e.jogo, 0);
        int tipos[2] = {};
        for (const mensagem_& m : e.jogo.mensagens) {
            ASSERT_TRUE(m.assunto == 17 || m.assunto == 18);  // "Contrato se encerrando: " / "encerrado: "
            ++tipos[m.assunto - 17];
        }
        EXPECT_EQ(tipos[0], c.terminando) << c.nome;
        EXPECT_EQ(tipos[1], c.encerrado) << c.nome;
    }
}

// Each player is paid 45 000 with a contract ended ten days ago. The one-year demand is the
// formula 30 000 less 5 % = 28 500, not his wage. 28 500 signs for one year from now; 28 000 is
// refused and changes nothing.
TEST(Contratos, ContratoEncerradoRenovadoRecusadoOuDeixadoAcabar) {
    Elenco e;
    const int renovado = e.jogador(45000, -10);
    const int recusado = e.jogador(45000, -10);
    const int largado = e.jogador(45000, -10);
    // Ended contracts ask the formula again, even from a player paid above it.
    ASSERT_EQ(exigencia(e.jogo, renovado, UM_ANO), 28500);
    EXPECT_EQ(propoecontrato(e.jogo, renovado, 28500, UM_ANO).resposta, RespostaContrato::assinado);
    EXPECT_EQ(e.j(renovado).fimcontrato, codificadata(2011, 6, 1));
    EXPECT_EQ(propoecontrato(e.jogo, recusado, 28000, UM_ANO).resposta, RespostaContrato::recusado);
    EXPECT_LT(e.j(recusado).fimcontrato, e.jogo.dataatual);
    EXPECT_EQ(reais(e.j(recusado).salario), 45000);

    // Left to run out, the player stays with his wage; the automatic renewal gives 12 weeks.
    avisoscontrato(e.jogo, 0);
    EXPECT_EQ(e.j(largado).time, 0);
    EXPECT_LT(e.j(largado).fimcontrato, e.jogo.dataatual);
    EXPECT_EQ(e.j(largado).contrato3, 2);
    e.jogo.estado.opcontrato = 1;
    // With opcontrato 1 the ended contract is renewed at the same wage and contrato3 is cleared.
    avisoscontrato(e.jogo, 0);
    EXPECT_EQ(e.j(largado).fimcontrato, e.jogo.dataatual + 84);
    EXPECT_EQ(reais(e.j(largado).salario), 45000);
    EXPECT_EQ(e.j(largado).contrato3, 0);
    EXPECT_EQ(e.j(renovado).fimcontrato, codificadata(2011, 6, 1));  // running contracts untouched
}
