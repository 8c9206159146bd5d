// The money screens and the contract screen, clicked as a person would.
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "apoiotelas.h"
#include "dados/vocabulario.h"
#include "gestao/contratos.h"
#include "gestao/financas.h"
#include "interface/telacontrato.h"
#include "interface/telafinancas.h"
#include "utils/data.h"

using namespace quintaro;
using quintaro::teste::TelasRoteiro;

namespace {
// One-club world for the money and contract screens: a human Brazilian club in the given division
// with the given cash. The club's messages go to TelasRoteiro, and the tests read them back
// through telas.mensagens.
struct Clube {
    Jogo jogo;
    TelasRoteiro telas;
    Clube(int divisao = 3, int64_t caixa = 100000) {
        jogo.telas = &telas;
        jogo.dataatual = codificadata(2010, 6, 1);
        jogo.estado.temporada = 1;
        // Copies the five default price rows. The club's own sector prices are then taken from the
        // row of its division, so divisao must index one of these five rows.
        for (int d = 0; d < 5; ++d) jogo.precospadrao[static_cast<size_t>(d)] = PRECOS_PADRAO[d];
        // Keeps a zeroed player at index 0, so the players added by jogador() get indices from 1
        // up.
        if (jogo.jogadores.empty()) jogo.jogadores.push_back(registrozerado<jogador_>());
        time_ t = registrozerado<time_>();
        t.nome.define("Vila Serrana");
        t.estadio.define("Estádio da Serra");
        t.pais = PAIS_BRASIL;
        t.divisao = divisao;
        t.humano = 1;
        t.colocacao[1] = 9;
        t.cor = 0x00204080;
        t.cortexto = 0x00FFFFFF;
        t.caixa = paramoeda(caixa);
        const int32_t capacidades[4] = {10000, 35000, 2000, 100};
        for (int s = 0; s < 4; ++s) {
            t.capacidades[s] = capacidades[s];
            t.precos[s] = PRECOS_PADRAO[divisao].setor[s];
        }
        jogo.times.push_back(t);
        // A single finance record to match the single team at index 0.
        jogo.financas.assign(1, financas_{});
        jogo.estado.numtimesligas = 1;
    }
    // Adds a midfielder to club 0 with the given wage and a contract ending dias days from today,
    // and returns his index. A negative dias makes the contract already ended, which the contract
    // screen shows as "expirado".
    int jogador(int64_t salario, double dias) {
        jogador_ j = registrozerado<jogador_>();
        j.nome.define("Zé <b>Carlos</b>");
        j.time = 0;
        j.posicao = MEIO_CAMPO;
        j.forca = 50;  // formula wage 50 x 600 = 30 000 in the first division
        j.idade = 25;
        j.moral = 2;
        j.salario = paramoeda(salario);
        j.fimcontrato = jogo.dataatual + dias;
        jogo.jogadores.push_back(j);
        return static_cast<int>(jogo.jogadores.size()) - 1;
    }
    const time_& t() const { return jogo.times[0]; }
    const financas_& f() const { return jogo.financas[0]; }
};
} // namespace

TEST(TelasFinancas, EmprestimoAteOLimiteEPagoAteAUltimaParcela) {
    Clube c(3);  // third division: up to 2 000 000
    TelaEmprestimo tela(c.jogo, 0);
    tela.show();
    // Four clicks reach the third-division ceiling of 2 000 000 (balance test: one loan is 500
    // 000). Cash rises by the same amount, 100 000 + 2 000 000 = 2 100 000, and the button is
    // disabled at the limit.
    for (int k = 0; k < 4; ++k) QTest::mouseClick(tela.botaopegar(), Qt::LeftButton);
    EXPECT_EQ(c.f().emprestimo, 2000000);
    EXPECT_FALSE(tela.botaopegar()->isEnabled());
    QTest::mouseClick(tela.botaopegar(), Qt::LeftButton);  // refused at the limit
    EXPECT_EQ(c.f().emprestimo, 2000000);
    EXPECT_EQ(reais(c.t().caixa), 2100000);
    // Weekly interest of 60 000 on 2 000 000 is 3 %, the same rate as 15 000 on 500 000 in the
    // balance test.
    EXPECT_EQ(tela.texto(), "Dinheiro em caixa: $2 100 000\nValor já emprestado: $2 000 000\nJuros semanais: $60 000");
    for (int k = 0; k < 4; ++k) QTest::mouseClick(tela.botaopagar(), Qt::LeftButton);
    EXPECT_EQ(c.f().emprestimo, 0);
    EXPECT_FALSE(tela.botaopagar()->isEnabled());
    // Paying back four times returns the loan to zero and the cash to its starting 100 000, and
    // leaves the pay button disabled.
    EXPECT_EQ(reais(c.t().caixa), 100000);
}

TEST(TelasFinancas, EstadioPrecosEObraRecusadaIniciadaEConcluida) {
    Clube c(2, 100000);
    TelaEstadio tela(c.jogo, 0);
    tela.show();
    EXPECT_EQ(tela.textocapacidade(), "Capacidade atual:G:10000 A:35000 C:2000 Cm:100");
    // Prices: one $ a click, never below 1.
    QTest::mouseClick(tela.botaomais(1), Qt::LeftButton);
    // One click moves sector 1 exactly one unit up from its division-2 default.
    EXPECT_EQ(c.t().precos[1], 14);
    EXPECT_EQ(tela.textopreco(1), "$14 35000 lugares");
    // Six clicks down are enough to reach the floor of 1 from the default price. At the floor the
    // minus button is disabled, so further clicks cannot take the price lower.
    for (int k = 0; k < 6; ++k) QTest::mouseClick(tela.botaomenos(0), Qt::LeftButton);
    EXPECT_EQ(c.t().precos[0], 1);
    EXPECT_FALSE(tela.botaomenos(0)->isEnabled());

    // Nonsense typed asks for nothing; too many seats meet the engineers.
    QTest::keyClicks(tela.campolugares(1), "muitos");
    // Text that is not a positive whole number gives only the hint. No budget is made, and the
    // build button stays hidden.
    QTest::mouseClick(tela.botaoorcamento(), Qt::LeftButton);
    EXPECT_EQ(tela.textoresposta(), "Digite os lugares a acrescentar em números inteiros positivos.");
    EXPECT_FALSE(tela.botaoconstruir()->isVisibleTo(&tela));
    tela.campolugares(1)->setText("70000");
    QTest::mouseClick(tela.botaoorcamento(), Qt::LeftButton);
    EXPECT_NE(tela.textoresposta().indexOf("tecnologia suficiente"), -1);

    // 5 000 Arq. seats on 35 000 in division 2: 5 000 x 150 x 3 + 100 000, 8 days.
    tela.campolugares(1)->setText("5000");
    QTest::mouseClick(tela.botaoorcamento(), Qt::LeftButton);
    // 5 000 × 150 × 3 = 2 250 000 for the seats, plus 100 000 for the project, gives 2 350 000.
    // The finish date is 1 June 2010 plus 8 days, which is 9 June.
    EXPECT_EQ(tela.textoresposta(), "Custo total da obra, incluindo o custo do projeto inicial: $2350000\n"
                                    "Data prevista para o fim da obra:09/06/2010");
    ASSERT_TRUE(tela.botaoconstruir()->isVisibleTo(&tela));
    QTest::mouseClick(tela.botaoconstruir(), Qt::LeftButton);
    // With only 100 000 in cash the build is refused with a message, no work is created, and the
    // cash is untouched.
    ASSERT_EQ(c.telas.mensagens, std::vector<std::string>{"Dinheiro insuficiente para esta obra."});
    EXPECT_TRUE(c.jogo.obras.empty());
    EXPECT_EQ(reais(c.t().caixa), 100000);

    credita(c.jogo, 0, 3000000);
    QTest::mouseClick(tela.botaoconstruir(), Qt::LeftButton);
    ASSERT_EQ(c.jogo.obras.size(), 1u);
    // After crediting 3 000 000 the cash is 3 100 000, and paying 2 350 000 leaves 750 000. While
    // work is under way the budget button is hidden.
    EXPECT_EQ(reais(c.t().caixa), 750000);
    EXPECT_EQ(tela.textoresposta(), "\nExpansão em andamento, previsão de término:09/06/2010");
    EXPECT_FALSE(tela.botaoorcamento()->isVisibleTo(&tela));
    // Moving the date on by eight days reaches the forecast, so concluiobras adds the 5 000 seats:
    // 35 000 + 5 000 = 40 000. A fresh screen shows the new capacity and offers budgets again.
    c.jogo.dataatual += 8;
    concluiobras(c.jogo, 0);
    EXPECT_EQ(c.t().capacidades[1], 40000);
    TelaEstadio depois(c.jogo, 0);
    EXPECT_EQ(depois.textocapacidade(), "Capacidade atual:G:10000 A:40000 C:2000 Cm:100");
    EXPECT_TRUE(depois.botaoorcamento()->isVisibleTo(&depois));
}

TEST(TelasFinancas, BalancoMostraContaESaldo) {
    Clube c(1);
    // Cash is 100 000 + 900 000 = 1 000 000, and the loan adds 500 000 to give 1 500 000. The
    // lancaconta entries appear in the statement without moving the cash, which still reads 1 500
    // 000.
    credita(c.jogo, 0, 900000);
    lancaconta(c.jogo, 0, &financas_::ingressos, 1234567);
    lancaconta(c.jogo, 0, &financas_::salarios, 234567);
    pegaemprestimo(c.jogo, 0);
    TelaBalanco tela(c.jogo, 0);
    const QString t = tela.texto();
    EXPECT_NE(t.indexOf("Ingressos...........: $1 234 567"), -1) << t.toStdString();
    EXPECT_NE(t.indexOf("Empréstimo........: $500 000"), -1);
    EXPECT_NE(t.indexOf("Salários...............: $234 567"), -1);
    EXPECT_NE(t.indexOf("Saldo: $1 500 000"), -1);
    EXPECT_NE(t.indexOf("Dinheiro em caixa: $1 500 000"), -1);
    EXPECT_NE(t.indexOf("Juros semanais: $15 000"), -1);
}

// "Aceitar" signs at the length the demand was made for: "Contrato por:" is locked while
// the refusal shows, and a length changed behind the lock does not count either.
TEST(TelasFinancas, ContratoAceitoNaDuracaoDaExigencia) {
    Clube c(1);
    const int j = c.jogador(20000, -3);  // ended: asks the formula, 8th place 6 months: 27 000
    TelaContrato tela(c.jogo, j);
    tela.show();
    // Six months at the formula gives a demand of 27 000. After the refusal the length box is
    // disabled, so the Down key leaves it on SEIS_MESES.
    tela.duracao()->setCurrentIndex(SEIS_MESES);
    QTest::mouseClick(tela.botaooferecer(), Qt::LeftButton);
    EXPECT_EQ(tela.textorecusa(), "Jogador recusou, exige um mínimo de: $27000");
    EXPECT_FALSE(tela.duracao()->isEnabled());
    QTest::keyClick(tela.duracao(), Qt::Key_Down);
    EXPECT_EQ(tela.duracao()->currentIndex(), SEIS_MESES);
    tela.duracao()->setCurrentIndex(DOIS_ANOS);
    // The length is changed to two years by code behind the lock, yet accepting still signs at 27
    // 000 for six months, ending on 1 December 2010.
    QTest::mouseClick(tela.botaoaceitar(), Qt::LeftButton);
    EXPECT_TRUE(tela.assinou());
    const jogador_& p = c.jogo.jogadores[static_cast<size_t>(j)];
    EXPECT_EQ(reais(p.salario), 27000);
    EXPECT_EQ(p.fimcontrato, codificadata(2010, 12, 1));

    // A new offer unlocks the length.
    TelaContrato outra(c.jogo, j);
    outra.show();
    outra.camposalario()->setText("1000");
    // A low offer on the new screen locks the length. A later offer of 30 000 is above the demand
    // and signs at once, with the screen's initial length, ending the contract one year on.
    QTest::mouseClick(outra.botaooferecer(), Qt::LeftButton);
    EXPECT_FALSE(outra.duracao()->isEnabled());
    outra.camposalario()->setText("30000");
    QTest::mouseClick(outra.botaooferecer(), Qt::LeftButton);
    EXPECT_TRUE(outra.assinou());
    EXPECT_EQ(p.fimcontrato, codificadata(2011, 6, 1));
}

TEST(TelasFinancas, ContratoRecusadoLimiteEAceito) {
    Clube c(1);
    const int j = c.jogador(20000, -3);  // ended: asks the formula, 8th place 1 year: 28 500
    {
        TelaContrato tela(c.jogo, j);
        tela.show();
        EXPECT_EQ(tela.textotermino(), "Contrato termina em: expirado");
        // One click on plus adds 500 to the current wage: 20 000 becomes 20 500, still below the
        // one-year demand of 28 500.
        QTest::mouseClick(tela.botaomais(), Qt::LeftButton);
        EXPECT_EQ(tela.camposalario()->text(), "20500");
        QTest::mouseClick(tela.botaooferecer(), Qt::LeftButton);
        EXPECT_EQ(tela.textorecusa(), "Jogador recusou, exige um mínimo de: $28500");
        // Refusing the demand signs nothing, and the player keeps his old wage of 20 000.
        QTest::mouseClick(tela.botaorecusar(), Qt::LeftButton);
        EXPECT_FALSE(tela.assinou());
        EXPECT_EQ(reais(c.jogo.jogadores[static_cast<size_t>(j)].salario), 20000);
    }
    {
        TelaContrato tela(c.jogo, j);
        tela.show();
        tela.camposalario()->setText("vinte mil");
        // A wage in words is rejected with the first message. The offer of 600 000 then exceeds
        // the limit of 5 × 27 000 = 135 000 and adds the second message.
        QTest::mouseClick(tela.botaooferecer(), Qt::LeftButton);
        tela.camposalario()->setText("600000");
        tela.duracao()->setCurrentIndex(SEIS_MESES);  // demand 27 000: limit 135 000
        QTest::mouseClick(tela.botaooferecer(), Qt::LeftButton);
        ASSERT_EQ(c.telas.mensagens.size(), 2u);
        EXPECT_EQ(c.telas.mensagens[1], "Salário maior que o limite para este jogador que é $135000");
        EXPECT_FALSE(tela.assinou());
        tela.camposalario()->setText("1000");
        tela.duracao()->setCurrentIndex(DOIS_ANOS);
        // An offer of 1 000 for two years is refused. Accepting then signs at the two-year demand
        // of 33 000 until 1 June 2012, and the weekly payroll equals that one wage.
        QTest::mouseClick(tela.botaooferecer(), Qt::LeftButton);
        QTest::mouseClick(tela.botaoaceitar(), Qt::LeftButton);
        EXPECT_TRUE(tela.assinou());
    }
    const jogador_& p = c.jogo.jogadores[static_cast<size_t>(j)];
    EXPECT_EQ(reais(p.salario), 33000);
    EXPECT_EQ(p.fimcontrato, codificadata(2012, 6, 1));
    EXPECT_EQ(c.f().folhasemanal, 33000);
}
