// The automatic coach of a human club: line-ups that rest the tired, half-time changes,
// the squad's surplus lent or listed, offers and job offers answered as a sensible coach.
#include <gtest/gtest.h>

#include <algorithm>

#include "dados/elenco.h"
#include "gestao/ciclo.h"
#include "gestao/financas.h"
#include "gestao/tecnicoautomatico.h"
#include "mundociclo.h"
#include "partida/controle.h"

using namespace quintaro;
using namespace quintaro::teste;

namespace {

// Slots are numbered from 1 to NUM_TITULARES; titular searches only the starters, natela also
// searches the bench that follows them.
bool titular(const TelaEscalacao& t, int j) { return std::find(t.jogadores + 1, t.jogadores + NUM_TITULARES + 1, j) != t.jogadores + NUM_TITULARES + 1; }
bool natela(const TelaEscalacao& t, int j) {
    return std::find(t.jogadores + 1, t.jogadores + NUM_TITULARES + NUM_RESERVAS + 1, j) != t.jogadores + NUM_TITULARES + NUM_RESERVAS + 1;
}

// The club's players of a position, in table order.
std::vector<int> daposicao(const Jogo& jogo, int clube, int posicao) {
    std::vector<int> r;
    // elencode lists the club's player indices; keeping the order lets tests name "the first
    // attacker" and so on.
    for (const int32_t i : elencode(jogo, clube))
        if (jogo.jogadores[static_cast<size_t>(i)].posicao == posicao) r.push_back(i);
    return r;
}

} // namespace

TEST(TecnicoAutomatico, EscalacaoPoupaCansadosELesionadosEFicaSalva) {
    // The first two attackers are the subjects: one worn out at energy 25 and one injured for 20
    // days; the third is expected to start in their place.
    Jogo jogo = mundociclo(7, 1);
    const std::vector<int> atacantes = daposicao(jogo, 0, ATACANTE);
    ASSERT_EQ(atacantes.size(), 4u);
    jogo.jogadores[static_cast<size_t>(atacantes[0])].energia = 25;  // worn out: rests
    jogo.jogadores[static_cast<size_t>(atacantes[1])].lesaoate = jogo.dataatual + 20;
    entranojogo(jogo);
    ASSERT_EQ(telaatual(jogo).etapa, Etapa::clube);
    // The first advance leaves the club screen for the line-up screen, where the automatic coach's
    // line-up can be read.
    avancasemtela(jogo);
    ASSERT_EQ(telaatual(jogo).etapa, Etapa::escalacao);

    const TelaEscalacao tela = escalacaosemtela(jogo, 0);
    for (int k = 1; k <= NUM_TITULARES; ++k) EXPECT_GT(tela.jogadores[k], 0) << "camisa " << k;
    EXPECT_FALSE(titular(tela, atacantes[0]));
    // The worn-out attacker may sit on the bench, but the injured one must not appear on the
    // screen at all.
    EXPECT_FALSE(natela(tela, atacantes[1]));
    EXPECT_TRUE(titular(tela, atacantes[2]));
    EXPECT_EQ(jogo.jogadores[static_cast<size_t>(tela.jogadores[1])].posicao, GOLEIRO);

    // Confirmed with "Salvar escalação" ticked: the line-up is stored for the next match.
    avancasemtela(jogo);
    EXPECT_EQ(telaatual(jogo).etapa, Etapa::rodada);
    EXPECT_TRUE(jogo.estado.opescalacao);
    const auto salva = std::find_if(jogo.escalacoessalvas.begin(), jogo.escalacoessalvas.end(),
                                    [](const escalacaosalva_& s) { return s.time == 0; });
    ASSERT_NE(salva, jogo.escalacoessalvas.end());
    EXPECT_EQ(salva->jogadores[1], tela.jogadores[2]);
}

TEST(TecnicoAutomatico, NoIntervaloOsCansadosSaemGuardandoUmaSubstituicao) {
    Jogo jogo = mundociclo(7, 1);
    entranojogo(jogo);
    while (telaatual(jogo).etapa != Etapa::rodada) avancasemtela(jogo);
    Tique t;
    while (!t.intervalo) t = tiquedia(jogo);
    ASSERT_FALSE(jogo.rodada.humanas.empty());
    const int m = jogo.rodada.humanas[0];
    const jogo_& p = jogo.rodada.jogosdarodada[static_cast<size_t>(m)];
    // A match row stores its clubs in time[1] and time[2]; lado picks the side of club 0 for the
    // escalacao and substituicoes arrays.
    const int lado = p.time[1] == 0 ? 1 : 2;
    escalacao_& l = jogo.rodada.escalacoes[static_cast<size_t>(p.escalacao[lado])];
    // Three field players worn out; the bench is fresh.
    std::vector<int> cansados;
    for (int s = 1; s <= 3; ++s) {
        cansados.push_back(l.titulares[s]);
        jogo.jogadores[static_cast<size_t>(l.titulares[s])].energia = 30;
    }
    const int antes = p.substituicoes[lado];
    // At least three substitutions must be left for the check below: with three, two tired players
    // go off and one substitution is kept, so fora equals antes - 1.
    ASSERT_GE(antes, 3);
    intervaloautomatico(jogo, m);
    EXPECT_EQ(p.substituicoes[lado], 1);
    int fora = 0;
    for (const int j : cansados) fora += std::find(l.titulares + 1, l.titulares + NUM_TITULARES + 1, j) == l.titulares + NUM_TITULARES + 1;
    EXPECT_EQ(fora, antes - 1);
    // Nobody tired is left: nothing more happens.
    for (int s = 1; s <= NUM_TITULARES; ++s) jogo.jogadores[static_cast<size_t>(l.titulares[s])].energia = 90;
    intervaloautomatico(jogo, m);
    EXPECT_EQ(p.substituicoes[lado], 1);
}

TEST(TecnicoAutomatico, JovensEmprestadosEExcedentesAVenda) {
    Jogo jogo = mundociclo(7, 1);
    // Six more midfielders: two youths and four seasoned players the squad does not need.
    std::vector<int> jovens, excedentes;
    // The twenty-six-man squad is more than the automatic coach keeps, so the surplus must go out
    // on loan or be listed.
    for (int k = 0; k < 2; ++k) jovens.push_back(novojogador(jogo, 0, {MEIO_CAMPO, 0, 7, 20, 100, 19}));
    for (int k = 0; k < 4; ++k) excedentes.push_back(novojogador(jogo, 0, {MEIO_CAMPO, 0, 7, 25, 100, 27}));
    for (int j : jovens) jogo.jogadores[static_cast<size_t>(j)].passe = paramoeda(int64_t{50000});
    for (int j : excedentes) jogo.jogadores[static_cast<size_t>(j)].passe = paramoeda(int64_t{123456});
    recontaelenco(jogo, 0);
    ASSERT_EQ(jogo.times[0].elenco, 26);
    // Five million in cash keeps money out of the decision; the squad size alone drives it.
    jogo.times[0].caixa = paramoeda(int64_t{5000000});
    administrasemtela(jogo, 0);
    for (int j : jovens) EXPECT_EQ(jogo.jogadores[static_cast<size_t>(j)].emprestimo, 1);
    for (int j : excedentes) {
        EXPECT_TRUE(jogo.jogadores[static_cast<size_t>(j)].avenda);
        // The asking price is the player's value 123456 cut down to whole thousands, 123000.
        EXPECT_EQ(reais(jogo.jogadores[static_cast<size_t>(j)].precopedido), 123000);  // in whole thousands
    }
    // The regulars stay.
    for (int j : daposicao(jogo, 0, MEIO_CAMPO))
        if (std::find(excedentes.begin(), excedentes.end(), j) == excedentes.end() &&
            std::find(jovens.begin(), jovens.end(), j) == jovens.end())
            EXPECT_FALSE(jogo.jogadores[static_cast<size_t>(j)].avenda);
}

TEST(TecnicoAutomatico, PropostasDeCompraPeloPrecoJusto) {
    Jogo jogo = mundociclo(7, 1);
    const std::vector<int> a = daposicao(jogo, 0, ATACANTE);
    // With values equal, strength alone sets the ranking: a[0] at 70 is a starter, a[2] at 50 a
    // reserve, and the extra attacker at 30 is surplus.
    const int forcas[4] = {70, 60, 50, 40};
    for (int k = 0; k < 4; ++k) {
        jogo.jogadores[static_cast<size_t>(a[static_cast<size_t>(k)])].forca = forcas[k];
        jogo.jogadores[static_cast<size_t>(a[static_cast<size_t>(k)])].passe = paramoeda(int64_t{1000000});
    }
    const int extra = novojogador(jogo, 0, {ATACANTE, 0, 9, 30, 100, 28});
    jogo.jogadores[static_cast<size_t>(extra)].passe = paramoeda(int64_t{1000000});
    recontaelenco(jogo, 0);
    struct Caso {
        const char* nome;
        int jogador;
        int64_t valor;
        bool vende;
    } casos[] = {
        {"titular por 1,6 vez", a[0], 1600000, false},
        {"titular pelo dobro", a[0], 2000000, true},
        {"reserva por 1,2 vez", a[2], 1200000, false},
        {"reserva por 1,25 vez", a[2], 1250000, true},
        {"excedente pelo valor", extra, 1000000, true},
        {"excedente abaixo do valor", extra, 900000, false},
    };
    // The accepted ranges shown: a starter is sold at double his value but not at 1.6 times, a
    // reserve at 1.25 times but not 1.2, a surplus player at his value but not below it.
    for (const Caso& c : casos) EXPECT_EQ(vendaautomatica(jogo, c.jogador, c.valor), c.vende) << c.nome;
}

TEST(TecnicoAutomatico, ConvitesDeEmprego) {
    // Twenty clubs: division 1 is clubs 0..9, division 2 clubs 10..19; levels 5..14.
    Jogo jogo = mundociclo(7, 1, 20);
    // Only two coach records are needed: coach 0 employed at club 0 and coach 1 without a club.
    jogo.tecnicos.assign(2, registrozerado<tecnico_>());
    jogo.tecnicos[0].time = 0;   // employed at club 0: division 1, level 5
    jogo.tecnicos[1].time = -1;  // without a club
    struct Caso {
        const char* nome;
        int tecnico;
        std::vector<int> convites;
        int aceito;
    } casos[] = {
        {"empregado recusa a 2ª divisão", 0, {15}, -1},
        {"empregado recusa clube pouco maior", 0, {1}, -1},         // level 6
        {"empregado aceita clube bem maior", 0, {1, 4}, 4},         // level 9
        {"desempregado aceita o maior", 1, {15, 12, 3}, 3},
        {"desempregado aceita a 2ª divisão", 1, {12, -1}, 12},
    };
    // An answer of -1 means every offer is refused; the employed coach takes only a division-1
    // club well above his own level, the unemployed one the biggest offer, even from division 2.
    for (const Caso& c : casos) EXPECT_EQ(conviteautomatico(jogo, c.tecnico, c.convites), c.aceito) << c.nome;
}

// With the bank's limit reached and the cash under two weeks of wages, the next match would be
// played in debt: the dearest player who does not start goes to auction, the regulars stay.
TEST(TecnicoAutomatico, SemCaixaLeiloaUmReservaAntesDeJogarDevendo) {
    Jogo jogo = mundociclo(7, 1);
    const std::vector<int> a = daposicao(jogo, 0, ATACANTE);
    for (size_t k = 0; k < a.size(); ++k) {
        jogador_& j = jogo.jogadores[static_cast<size_t>(a[k])];
        // The attackers get strengths 80, 75, 70, … and values 1, 2, 3 million, …, so the weakest,
        // last attacker is also the dearest.
        j.forca = 80 - 5 * static_cast<int>(k);
        j.idade = 25;
        j.passe = paramoeda(int64_t{1000000} * static_cast<int64_t>(k + 1));  // the reserves dearest
    }
    ASSERT_GE(a.size(), 3u);
    const int caro = a.back();
    recontaelenco(jogo, 0);
    const int elenco = jogo.times[0].elenco;
    ASSERT_GT(elenco, 19);
    for (const int32_t i : elencode(jogo, 0)) jogo.jogadores[static_cast<size_t>(i)].salario = paramoeda(int64_t{20000});
    jogo.financas[0].folhasemanal = folhasalarial(jogo, 0);
    ASSERT_GT(jogo.financas[0].folhasemanal, 0);
    // The bank loan is set to the division's limit so no more credit can cover the shortfall.
    lancaconta(jogo, 0, &financas_::emprestimo, LIMITE_EMPRESTIMO[jogo.times[0].divisao]);
    // caixa is in game money and folhasemanal in whole units, so this is exactly one week of
    // wages, under the two weeks that trigger the sale.
    jogo.times[0].caixa = paramoeda(int64_t{jogo.financas[0].folhasemanal});  // one week of wages
    administrasemtela(jogo, 0);
    // The dearest non-starter has left the club and the cash now covers at least a week, while the
    // two strongest attackers stay.
    EXPECT_NE(jogo.jogadores[static_cast<size_t>(caro)].time, 0);
    EXPECT_GE(reais(jogo.times[0].caixa), jogo.financas[0].folhasemanal);
    for (size_t k = 0; k < 2; ++k) EXPECT_EQ(jogo.jogadores[static_cast<size_t>(a[k])].time, 0) << "titular " << k;

    // Cash in hand: nobody is sold.
    Jogo folgado = mundociclo(7, 1);
    recontaelenco(folgado, 0);
    for (const int32_t i : elencode(folgado, 0)) folgado.jogadores[static_cast<size_t>(i)].salario = paramoeda(int64_t{20000});
    folgado.financas[0].folhasemanal = folhasalarial(folgado, 0);
    // Twenty weeks of wages in cash: the squad must not shrink.
    folgado.times[0].caixa = paramoeda(int64_t{20} * int64_t{folgado.financas[0].folhasemanal});
    const int antes = folgado.times[0].elenco;
    administrasemtela(folgado, 0);
    EXPECT_GE(folgado.times[0].elenco, antes);
}
