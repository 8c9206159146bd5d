/*
 * Tests the set-up of a new game: building a championship from the screen options, choosing the
 * human clubs and initializing the world, all over one fixture world of club files shared by the
 * suite. Almost every test makes a fresh NovoJogo over that folder and calls montacampeonato,
 * which returns an empty message on success. It then calls escolhe and inicializa, in that order,
 * and reads the resulting Jogo. Some tests stop after montacampeonato to check the catalogue,
 * labels, club choice or regional rule. The last test builds a club by hand to check the initial
 * transfer list without any files.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "competicoes/calendario.h"
#include "dados/elenco.h"
#include "dados/jogosalvo.h"
#include "gestao/escolhas.h"
#include "gestao/valores.h"
#include "mundonovojogo.h"

using namespace quintaro;
using namespace quintaro::teste;

namespace {

// One world of files for the whole suite: the set-up only reads it.
class NovoJogoTeste : public ::testing::Test {
protected:
    // The world is made once, before the first test of the suite, so every test reads the same
    // folder and none may write to it.
    static void SetUpTestSuite() { mundo_ = new MundoNovoJogo; }
    // Deleting and nulling the pointer after the last test leaves no dangling world for another
    // suite built on this fixture.
    static void TearDownTestSuite() {
        delete mundo_;
        mundo_ = nullptr;
    }
    // Valid only between SetUpTestSuite and TearDownTestSuite, while mundo_ points at a live
    // world.
    static const std::filesystem::path& pasta() { return mundo_->pasta.caminho(); }
    static MundoNovoJogo* mundo_;
};
MundoNovoJogo* NovoJogoTeste::mundo_ = nullptr;

OpcoesCampeonato opcoes(std::vector<int> ligas, int formato, bool estaduais) {
    OpcoesCampeonato op;
    op.ligas = std::move(ligas);
    op.pais = PAIS_BRASIL;
    op.formato = formato;
    op.estaduais = estaduais;
    return op;
}

} // namespace

// Each row gives the leagues and format, the clubs to hand to humans, and what the world must then
// show. With state championships the current competition is expected to be 3; without them it is 1
// or 2.
TEST_F(NovoJogoTeste, MontaOMundoEmTodosOsFormatos) {
    struct Caso {
        const char* nome;
        std::vector<int> ligas;
        int formato;
        bool estaduais;
        std::vector<std::string> humanos;
        int divisoesbrasil;
        int competicaoatual;
    } casos[] = {
        {"20 clubes com estaduais", {PAIS_BRASIL}, FORMATO_20, true, {"br010"}, 4, 3},
        {"20 clubes, duas ligas", {PAIS_BRASIL, PAIS_INGLATERRA}, FORMATO_20, false, {"br010", "en03"}, 4, 1},
        {"10 clubes com estaduais", {PAIS_BRASIL}, FORMATO_10, true, {"br100"}, 4, 3},
        {"10 clubes, duas ligas", {PAIS_INGLATERRA, PAIS_BRASIL}, FORMATO_10, false, {"en00", "br001", "br002"}, 4, 2},
    };
    // A new NovoJogo per case, so no row sees clubs or state left by the previous one.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        NovoJogo novo(pasta());
        OpcoesCampeonato op = opcoes(c.ligas, c.formato, c.estaduais);
        // The number of humans must match the clubs passed to escolhe below, or the choice cannot
        // complete.
        op.numhumanos = static_cast<int>(c.humanos.size());
        ASSERT_EQ(montacampeonato(novo.jogo, novo.prep, op), "");
        ASSERT_TRUE(novo.escolhe(c.humanos));
        novo.inicializa();
        const Jogo& jogo = novo.jogo;
        verificamundo(jogo);
        EXPECT_EQ(jogo.ligas.size(), c.ligas.size());
        // Brasil is expected to register four divisions in both the 20-club and 10-club formats,
        // whether or not it is the first league listed.
        EXPECT_EQ(jogo.ligas[ligainicial(jogo)].numdivisoes, c.divisoesbrasil);
        EXPECT_EQ(jogo.estado.competicaoatual, c.competicaoatual);
        EXPECT_EQ(jogo.estado.jogaestaduais, c.estaduais);
        // National teams for the tournaments, foreign clubs for the countries without a league.
        EXPECT_EQ(jogo.selecoes.size(), 4u);
        // Worked: in the single-league rows (Brasil only) 12 + 4 + 10 = 26 foreign clubs. When
        // England is also a league its 10 are league clubs, leaving 16.
        EXPECT_EQ(jogo.estado.numtimesoutros, 12 + 4 + (c.ligas.size() == 1 ? 10 : 0));  // Inglaterra's quota is 10
        // The club catalogue is expected to be emptied once initialization has used it.
        EXPECT_TRUE(novo.prep.catalogo.empty());
    }
}

// br000 is the level-30 file. Its index is read from the preparation before escolhe, and a human
// takes a different club so br000 stays a computer club.
TEST_F(NovoJogoTeste, ClubeDaLigaDeNivel30JogaComo9) {
    NovoJogo novo(pasta());
    ASSERT_EQ(montacampeonato(novo.jogo, novo.prep, opcoes({PAIS_BRASIL}, FORMATO_10, false)), "");
    const int c = clubedoarquivo(novo.prep, "br000");
    ASSERT_TRUE(novo.escolhe({"br050"}));
    novo.inicializa();
    const Jogo& jogo = novo.jogo;
    const time_& t = jogo.times[c];
    EXPECT_EQ(t.nivel, 9);
    // The draw placed it by its file level, at the top.
    EXPECT_EQ(t.divisao, 1);
    for (const jogador_& j : jogo.jogadores) {
        if (j.time != c) continue;
        // Bounds from level 9: a reserve lies in 29..34, a starter adds 8..9 and a star adds
        // 7..11, so a starting star lies in 44..54.
        int minimo = 9 + 20, maximo = 9 + 20 + 5;
        if (j.titular == 1) minimo += 8, maximo += 9;
        if (j.estrela) minimo += 7, maximo += 11;
        EXPECT_GE(j.forca, minimo);
        EXPECT_LE(j.forca, maximo);
    }
}

// The value and wage the set-up gives one player, worked by hand: the star of en00, a starting
// forward of 27 at a level-24 club of England's first division, whose file gave it 12 million.
//   value: 750 (European club of level 21 or more), x3 for a star at level 22 or more = 2250,
//          +20 % as a starter = 2700, +(32 - 27) x 15 for his age = 2775; times (2 x forca)^2.
//   wage:  750 (first division of a big league) + 50 (cash above 10 million) + 50 (level above
//          20) + 50 (forward) = 900 a point of forca, and 250 a point for a star: 1150 x forca.
TEST_F(NovoJogoTeste, ValorESalarioDoCraqueDeUmClubeInglesGrande) {
    // Two leagues, so en00 plays in England's first division as the worked example above assumes.
    NovoJogo novo(pasta());
    ASSERT_EQ(montacampeonato(novo.jogo, novo.prep, opcoes({PAIS_BRASIL, PAIS_INGLATERRA}, FORMATO_20, false)), "");
    const int c = clubedoarquivo(novo.prep, "en00");
    ASSERT_TRUE(novo.escolhe({"br010"}));
    novo.inicializa();
    const Jogo& jogo = novo.jogo;
    ASSERT_EQ(jogo.times[c].divisao, 1);
    int craques = 0;
    for (const jogador_& j : jogo.jogadores) {
        // Picks the star by its file name, so the check does not depend on the player's index.
        if (j.time != c || j.nome.utf8() != "en00 jogador 10") continue;
        ++craques;
        ASSERT_TRUE(j.estrela);
        const int64_t f = j.forca;
        // f is 64-bit so the whole product is computed in int64_t. For forca 40 it is 2775 x 80 x
        // 80 = 17,760,000 before paramoeda.
        EXPECT_EQ(j.passe, paramoeda(2775 * (2 * f) * (2 * f)));
        // For forca 40 the wage is 1150 x 40 = 46,000 before paramoeda.
        EXPECT_EQ(j.salario, paramoeda(1150 * f));
    }
    // Exactly one match proves the assertions inside the loop actually ran.
    EXPECT_EQ(craques, 1);
}

// Two humans in England: their clubs' file coaches are expected to be moved out, while a computer
// club in between keeps its own.
TEST_F(NovoJogoTeste, TecnicoDoArquivoDoClubeHumanoFicaDesempregado) {
    NovoJogo novo(pasta());
    OpcoesCampeonato op = opcoes({PAIS_INGLATERRA}, FORMATO_20, false);
    op.numhumanos = 2;
    ASSERT_EQ(montacampeonato(novo.jogo, novo.prep, op), "");
    const int a = clubedoarquivo(novo.prep, "en05"), b = clubedoarquivo(novo.prep, "en07");
    const int outro = clubedoarquivo(novo.prep, "en06");
    ASSERT_TRUE(novo.escolhe({"en05", "en07"}));
    novo.inicializa();
    const Jogo& jogo = novo.jogo;
    // The displaced coaches are expected at the slots starting from the first national-team index,
    // one per human in choice order.
    const int n = jogo.inicioselecoes();
    EXPECT_EQ(jogo.tecnicos[a].nome.utf8(), "Humano 1");
    EXPECT_EQ(jogo.tecnicos[b].nome.utf8(), "Humano 2");
    // Each tuple is the offset from n, the file coach's name and the club he left. His level is
    // expected to equal that club's division.
    for (auto [k, nome, clube] : {std::tuple{0, "Coach en05", a}, std::tuple{1, "Coach en07", b}}) {
        const tecnico_& antigo = jogo.tecnicos[n + k];
        EXPECT_EQ(antigo.nome.utf8(), nome);
        EXPECT_EQ(antigo.time, -1);
        EXPECT_EQ(antigo.empregado, 0);
        EXPECT_EQ(antigo.humano, 0);
        EXPECT_EQ(antigo.pais, PAIS_INGLATERRA);
        EXPECT_EQ(antigo.nivel, jogo.times[clube].divisao);
    }
    // A computer club keeps its file's coach.
    EXPECT_EQ(jogo.tecnicos[outro].nome.utf8(), "Coach en06");
    EXPECT_EQ(jogo.tecnicos[outro].humano, 0);
}

// Brasil's foreign-club list, entry 0 of listasestrangeiros, is filled only when Brasil is not
// itself a league.
TEST_F(NovoJogoTeste, BrasilDaClubesEstrangeirosSoQuandoNaoELiga) {
    struct Caso {
        const char* nome;
        std::vector<int> ligas;
        int brasileiros;
    } casos[] = {{"Brasil fora das ligas", {PAIS_INGLATERRA}, 14}, {"Brasil é liga", {PAIS_BRASIL}, 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        NovoJogo novo(pasta());
        ASSERT_EQ(montacampeonato(novo.jogo, novo.prep, opcoes(c.ligas, FORMATO_20, false)), "");
        PreparacaoJogo& prep = novo.prep;
        escolheestrangeiros(novo.jogo, prep);
        const listaestrangeiros_& brasil = novo.jogo.estado.listasestrangeiros[0];
        ASSERT_EQ(brasil.num, c.brasileiros);
        // The best playable ones: levels 30, 25, 24 and two of the 23s.
        for (int k = 0; k < brasil.num; ++k)
            EXPECT_EQ(prep.arquivos[brasil.clubes[k]], "br" + MundoNovoJogo::tresdigitos(k) + ".q10");
        EXPECT_EQ(novo.jogo.estado.listasestrangeiros[1].num, 12);  // Argentina: its quota
        // The search starts at 2, past the Brasil and Argentina entries already checked, and
        // asserts only on Italy's entry.
        for (int k = 2; k < NUM_PAISES_ESTRANGEIROS; ++k)
            if (PAISES_ESTRANGEIROS[k].pais == PAIS_ITALIA) {
                EXPECT_EQ(novo.jogo.estado.listasestrangeiros[k].num, 4);
            }
    }
}

// The fantasy mode merges every chosen country's clubs into one league with a league and a cup.
TEST_F(NovoJogoTeste, CampeonatoPersonalizadoSoTemLigaECopa) {
    NovoJogo novo(pasta());
    OpcoesPersonalizado op;
    op.paises = {PAIS_INGLATERRA, PAIS_ARGENTINA};
    // England's 24 and Argentina's 14 give 38 selectable clubs, below the 42 the mode needs, so
    // the build is refused.
    EXPECT_EQ(timesselecionados(novo.prep.catalogo, op.paises), 38);
    EXPECT_FALSE(montapersonalizado(novo.jogo, novo.prep, op));  // fewer than 42
    op.paises.push_back(PAIS_ITALIA);
    op.paises.push_back(PAIS_BRASIL);
    // Whatever the championship screen showed before switching to the fantasy mode.
    novo.jogo.estado.jogaestaduais = novo.jogo.estado.jogacontinental1 = novo.jogo.estado.jogacopamundo = 1;
    ASSERT_TRUE(montapersonalizado(novo.jogo, novo.prep, op));
    ASSERT_TRUE(novo.escolhe({"it02"}));
    novo.inicializa();
    const Jogo& jogo = novo.jogo;
    verificamundo(jogo);
    EXPECT_EQ(jogo.estado.pais, PAIS_PERSONALIZADO);
    EXPECT_EQ(jogo.estado.nomecopa.utf8(), "Copa Internacional");
    EXPECT_EQ(jogo.estado.numtimesoutros, 0);
    // 130 Brazilian, 24 English, 14 Argentine and 4 Italian clubs: 172 in the single league.
    EXPECT_EQ(jogo.estado.numtimesligas, 130 + 24 + 14 + 4);
    EXPECT_TRUE(jogo.selecoes.empty());
    ASSERT_EQ(jogo.ligas.size(), 1u);
    EXPECT_EQ(jogo.ligas[0].pais, PAIS_PERSONALIZADO);
    EXPECT_EQ(jogo.ligas[0].numdivisoes, 4);
    // Indices below inicioselecoes are clubs, and every one of them is expected to carry the
    // fantasy country.
    for (int i = 0; i < jogo.inicioselecoes(); ++i) EXPECT_EQ(jogo.times[i].pais, PAIS_PERSONALIZADO);
    for (const competicao_& c : jogo.competicoes) EXPECT_LE(c.tipo, 2);
    for (const partida_& p : jogo.partidas) EXPECT_LE(p.competicao, 2);
    for (const diajogo_& d : jogo.calendario) EXPECT_LE(d.competicao, 2);
}

// An empty league list is rejected with a message before any club is created.
TEST_F(NovoJogoTeste, SemLigaMarcadaNaoComeca) {
    NovoJogo novo(pasta());
    EXPECT_EQ(montacampeonato(novo.jogo, novo.prep, opcoes({}, FORMATO_20, false)), MSG_SELECIONE_LIGA);
    EXPECT_TRUE(novo.jogo.times.empty());
}

TEST_F(NovoJogoTeste, OfertasELegendasDaTelaDeCampeonato) {
    // The catalogue is read directly from the folder, without a NovoJogo.
    const auto catalogo = catalogaclubes(pasta());
    const auto ofertas = ligasoferecidas(catalogo);
    // Only countries with enough playable clubs become an offered league.
    ASSERT_EQ(ofertas.size(), 2u);  // Argentina has only 14, Itália 4
    EXPECT_EQ(ofertas[0].pais, PAIS_BRASIL);
    EXPECT_EQ(ofertas[0].times, 130);  // the unplayable file is not counted
    EXPECT_EQ(ofertas[1].pais, PAIS_INGLATERRA);
    // Brasil is picked when it is offered; with a single offer, that offer's country is picked.
    EXPECT_EQ(paisdojogo(ofertas), PAIS_BRASIL);
    EXPECT_EQ(paisdojogo({{PAIS_INGLATERRA, 24}}), PAIS_INGLATERRA);
    EXPECT_EQ(contajogaveis(catalogo).size(), 4u);
    EXPECT_EQ(legendacopa(PAIS_BRASIL), "Jogar Copa do Brasil");
    EXPECT_EQ(legendacopa(PAIS_INGLATERRA), "Jogar Copa do(a) Inglaterra");
    EXPECT_EQ(legendacontinental1(PAIS_BRASIL), "Jogar Taça Libertadores");
    EXPECT_EQ(legendacontinental2(PAIS_BRASIL), "Jogar Copa Sul-Americana");
    EXPECT_EQ(legendacontinental1(PAIS_INGLATERRA), "Jogar Copa dos Campeões");
    EXPECT_EQ(legendacontinental2(PAIS_INGLATERRA), "Jogar Liga Europa da UEFA");
}

// England as the main country, with states asked for: the option is expected to be dropped because
// state championships are only Brazilian.
TEST_F(NovoJogoTeste, OpcoesGuardadasNoEstado) {
    NovoJogo novo(pasta());
    OpcoesCampeonato op = opcoes({PAIS_INGLATERRA}, FORMATO_20, true);
    op.pais = PAIS_INGLATERRA;
    op.continental1 = false;  // takes the second with it
    ASSERT_EQ(montacampeonato(novo.jogo, novo.prep, op), "");
    const estadojogo_& e = novo.jogo.estado;
    EXPECT_EQ(e.jogaestaduais, 0);  // only for Brasil
    EXPECT_EQ(e.jogacontinental1, 0);
    EXPECT_EQ(e.jogacontinental2, 0);
    EXPECT_EQ(e.nomecopa.utf8(), "Copa Inglaterra");
    EXPECT_EQ(e.numtimesligas, 24);
    // England's 24 clubs in the 20-club format are expected to make a single division.
    EXPECT_EQ(novo.jogo.ligas[0].numdivisoes, 1);
}

// Three humans across Brasil and England in the 10-club format; the choices are made one slot at a
// time through escolhetime.
TEST_F(NovoJogoTeste, EscolhaDeClubes) {
    NovoJogo novo(pasta());
    OpcoesCampeonato op = opcoes({PAIS_BRASIL, PAIS_INGLATERRA}, FORMATO_10, false);
    op.numhumanos = 3;
    ASSERT_EQ(montacampeonato(novo.jogo, novo.prep, op), "");
    Jogo& jogo = novo.jogo;
    EXPECT_FALSE(escolhaporlistas(jogo));
    // The label for slot k names the next slot to fill, and the last slot's label starts the game.
    EXPECT_EQ(legendaescolha(jogo, 0), "Escolher time 2");
    EXPECT_EQ(legendaescolha(jogo, 1), "Escolher time 3");
    EXPECT_EQ(legendaescolha(jogo, 2), "Iniciar jogo");
    const int c = clubedoarquivo(novo.prep, "en02");
    EXPECT_EQ(escolhetime(jogo, novo.prep, 0, c, "Ana"), "");
    // A club already taken by slot 0 is refused for slot 1, which stays at -1.
    EXPECT_EQ(escolhetime(jogo, novo.prep, 1, c, "Bia"), MSG_TIME_HUMANO);
    EXPECT_EQ(jogo.estado.timeshumanos[0], c);
    EXPECT_EQ(jogo.estado.timeshumanos[1], -1);
    EXPECT_EQ(jogo.estado.timeatual, c);
    EXPECT_EQ(novo.prep.nomestecnicos[0], "Ana");
    // Only the league holding the chosen club, England's, is expected to be flagged as having a
    // human.
    EXPECT_EQ(jogo.ligas[1].temhumano, 1);
    EXPECT_EQ(jogo.ligas[0].temhumano, 0);
    // The label variant: one column per division, in slot order.
    const auto colunas = colunasdivisoes(jogo, 0);
    ASSERT_EQ(colunas.size(), 4u);
    for (const auto& col : colunas) EXPECT_EQ(col.size(), 10u);
    EXPECT_EQ(colunas[0][0], jogo.ligas[0].divisoes[0][0]);
}

TEST_F(NovoJogoTeste, DivisaoRegionalDoBrasil) {
    NovoJogo novo(pasta());
    ASSERT_EQ(montacampeonato(novo.jogo, novo.prep, opcoes({PAIS_BRASIL}, FORMATO_20, true)), "");
    Jogo& jogo = novo.jogo;
    ASSERT_EQ(jogo.ligas[0].numdivisoes, 4);
    // The fourth division is copied before aplicaregional, which clears its slots.
    const std::vector<int> quarta(std::begin(jogo.ligas[0].divisoes[3]), std::end(jogo.ligas[0].divisoes[3]));
    ASSERT_TRUE(aplicaregional(jogo));
    EXPECT_EQ(jogo.estado.regional, 1);
    // Every slot of the fourth division becomes -1, while its old order is kept in ordemfinal[3].
    for (int s = 0; s < 20; ++s) EXPECT_EQ(jogo.ligas[0].divisoes[3][s], -1);
    EXPECT_EQ(std::vector<int>(std::begin(jogo.ligas[0].ordemfinal[3]), std::end(jogo.ligas[0].ordemfinal[3])), quarta);
    const auto listas = listasdivisoes(jogo, 0);
    ASSERT_EQ(listas.size(), 4u);
    EXPECT_EQ(listas[0].size(), 20u);
    // The regional pool: the old 4th division and the others outside that play a state group.
    const std::vector<int>& regional = listas[3];
    // The regional pool holds the old fourth division plus other state-group clubs, all out of the
    // divisions and sorted by name.
    EXPECT_GT(regional.size(), 32u);
    for (int c : regional) EXPECT_EQ(jogo.times[c].divisao, 0);
    for (int c : quarta) EXPECT_EQ(jogo.times[c].divisao, 0);
    for (size_t k = 1; k < regional.size(); ++k)
        EXPECT_LE(jogo.times[regional[k - 1]].nome.utf8(), jogo.times[regional[k]].nome.utf8());
    // A regional club can be chosen; Brasil then plays 3 divisions and registers 4.
    ASSERT_EQ(escolhetime(jogo, novo.prep, 0, regional[0], "Ana"), "");
    novo.inicializa();
    verificamundo(jogo);
    EXPECT_EQ(jogo.ligas[0].numdivisoes, 3);
    int registradas = 0;
    for (const competicao_& c : jogo.competicoes) registradas += c.tipo == 1;
    EXPECT_EQ(registradas, 4);
    // Without state championships the rule does not apply.
    NovoJogo sem(pasta());
    ASSERT_EQ(montacampeonato(sem.jogo, sem.prep, opcoes({PAIS_BRASIL}, FORMATO_20, false)), "");
    // Without state championships aplicaregional is expected to report false.
    EXPECT_FALSE(aplicaregional(sem.jogo));
}

TEST_F(NovoJogoTeste, PrimeiraTela) {
    struct Caso {
        const char* nome;
        std::vector<int> ligas;
        bool estaduais;
        std::string humano;
        PrimeiraTela tela;
        // dia is the calendar index of the first match day; competicao and fasecopa are the state
        // expected on it.
        int dia, competicao, fasecopa;
    } casos[] = {
        // 10-club format without states: the first day is a cup day (34).
        {"copa com clube humano", {PAIS_BRASIL, PAIS_INGLATERRA}, false, "br001", PrimeiraTela::clube, 34, 2, 1},
        {"copa só de outra liga", {PAIS_BRASIL, PAIS_INGLATERRA}, false, "en01", PrimeiraTela::rodada, 34, 2, 1},
        {"copa sem primeira fase é pulada", {PAIS_INGLATERRA}, false, "en01", PrimeiraTela::clube, 45, 1, 2},
        {"estadual com clube humano", {PAIS_BRASIL}, true, "br001", PrimeiraTela::clube, 12, 3, 1},
        {"estadual sem clube humano", {PAIS_BRASIL}, true, "br129", PrimeiraTela::rodada, 12, 3, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        NovoJogo novo(pasta());
        ASSERT_EQ(montacampeonato(novo.jogo, novo.prep, opcoes(c.ligas, FORMATO_10, c.estaduais)), "");
        ASSERT_TRUE(novo.escolhe({c.humano}));
        novo.inicializa();
        EXPECT_EQ(novo.tela, c.tela);
        EXPECT_EQ(novo.jogo.estado.diaatual, c.dia);
        EXPECT_EQ(novo.jogo.estado.competicaoatual, c.competicao);
        EXPECT_EQ(novo.jogo.estado.fasecopa, c.fasecopa);
        // The game's date must be the calendar date of that first day.
        EXPECT_EQ(novo.jogo.dataatual, novo.jogo.calendario[c.dia].data);
    }
}

TEST_F(NovoJogoTeste, ProgressoNasPosicoesDaTela) {
    NovoJogo novo(pasta());
    ASSERT_EQ(montacampeonato(novo.jogo, novo.prep, opcoes({PAIS_BRASIL}, FORMATO_20, false)), "");
    ASSERT_TRUE(novo.escolhe({"br003"}));
    std::vector<int> posicoes;
    // inicializajogo is called directly so the progress callback can be captured; the positions
    // are expected in this exact order, without 50 or 90.
    inicializajogo(novo.jogo, novo.prep, [&](int p) { posicoes.push_back(p); });
    EXPECT_EQ(posicoes, (std::vector<int>{10, 20, 30, 40, 60, 70, 80, 100}));
}

TEST_F(NovoJogoTeste, MesmaSementeMesmoMundo) {
    auto monta = [&] {
        // A new NovoJogo with seed 77 on each call, so the two worlds compared below are built
        // independently.
        auto novo = std::make_unique<NovoJogo>(pasta(), 77);
        montacampeonato(novo->jogo, novo->prep, opcoes({PAIS_BRASIL, PAIS_INGLATERRA}, FORMATO_20, true));
        novo->escolhe({"br020"});
        novo->inicializa();
        return imagemjogo(novo->jogo);
    };
    // The same seed and the same choices must give identical images of the whole game.
    EXPECT_EQ(monta(), monta());
}

// The initial transfer list of one computer club, built by hand.
TEST(ListaInicial, ListaUmReservaPorPosicaoExcedente) {
    Jogo jogo;
    // A fixed seed makes any random draw in the listing repeatable.
    jogo.rng.defineSemente(5);
    time_ t = registrozerado<time_>();
    jogo.times.push_back(t);
    // 3 goalkeepers (one star, one starter, one reserve), 4 laterais reserves, 12 others.
    auto joga = [&](int posicao, int titular, int estrela, int forca) {
        jogador_ j = registrozerado<jogador_>();
        j.time = 0;
        j.posicao = posicao;
        j.titular = titular;
        j.estrela = static_cast<uint8_t>(estrela);
        j.forca = forca;
        // The transfer value is 1000 times the player's index, so the reserve goalkeeper at index
        // 2 gets paramoeda(2000) and its asking price below must equal that.
        j.passe = paramoeda(int64_t{1000} * static_cast<int64_t>(jogo.jogadores.size()));
        jogo.jogadores.push_back(j);
        return static_cast<int>(jogo.jogadores.size()) - 1;
    };
    const int goleiroestrela = joga(0, 0, 1, 50), goleirotitular = joga(0, 1, 0, 50), goleiroreserva = joga(0, 0, 0, 50);
    std::vector<int> laterais;
    for (int k = 0; k < 4; ++k) laterais.push_back(joga(1, 0, 0, 30));
    for (int k = 0; k < 12; ++k) joga(3, 0, 0, 60);
    // The squad is recounted after the players are added and before the list is built, the order
    // the test keeps.
    recontaelenco(jogo, 0);
    listainicialtransferencias(jogo, 0);
    EXPECT_EQ(jogo.jogadores[goleiroreserva].avenda, 1);
    EXPECT_EQ(jogo.jogadores[goleiroreserva].precopedido, jogo.jogadores[goleiroreserva].passe);
    EXPECT_EQ(jogo.jogadores[goleiroestrela].avenda, 0);
    EXPECT_EQ(jogo.jogadores[goleirotitular].avenda, 0);
    EXPECT_EQ(jogo.jogadores[goleiroreserva].emprestimo, 0);  // goalkeepers are never offered on loan
    int lateraislistados = 0;
    for (int l : laterais) lateraislistados += jogo.jogadores[l].avenda;
    // Of the four equal laterais, exactly one is expected on the list.
    EXPECT_EQ(lateraislistados, 1);
    int meias = 0;
    for (const jogador_& j : jogo.jogadores) meias += j.posicao == 3 && j.avenda;
    EXPECT_EQ(meias, 1);  // 12 midfielders: more than 5

    // A human club or one of 15 players lists nobody.
    for (jogador_& j : jogo.jogadores) j.avenda = 0;
    jogo.times[0].humano = 1;
    listainicialtransferencias(jogo, 0);
    for (const jogador_& j : jogo.jogadores) EXPECT_EQ(j.avenda, 0);
    jogo.times[0].humano = 0;
    // resize keeps the first 16 records: three goalkeepers, four laterais and nine midfielders, a
    // squad too small to list anyone.
    jogo.jogadores.resize(16);
    recontaelenco(jogo, 0);
    listainicialtransferencias(jogo, 0);
    for (const jogador_& j : jogo.jogadores) EXPECT_EQ(j.avenda, 0);
}
