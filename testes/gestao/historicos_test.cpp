// History readers: club rankings, the all-time table, the coach ranking, a club's titles,
// its fixtures list and its league place round by round.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <set>

#include "competicoes/copas.h"
#include "competicoes/mundo.h"
#include "competicoes/rankings.h"
#include "competicoes/campanhas.h"
#include "competicoes/series.h"
#include "gestao/escolhas.h"
#include "gestao/temporada.h"
#include "mundonovojogo.h"
#include "temporadasciclo.h"

using namespace quintaro;
using namespace quintaro::teste;
namespace fs = std::filesystem;

namespace {

constexpr int SP = 25;

// Brazil with two divisions of 20 and a state championship of two finalists, every cup on.
Jogo mundotitulos() {
    // The order matters: the finance rows are sized from jogo.times, so they must come after
    // novaliga has added the 40 clubs, and montacompeticoes runs last, once the flags and clubs
    // exist.
    Jogo jogo = novojogo(FORMATO_20);
    auto& e = jogo.estado;
    // Turns every competition flag on, so the national cup, the state championship and both
    // continental cups are all built.
    e.jogacopanacional = e.jogaestaduais = e.jogacontinental1 = e.jogacontinental2 = 1;
    e.competicaoatual = 1;
    // Adds 40 Brazilian clubs in divisions of 20; as the cases read them, clubs 0..19 form the
    // first division and 20..39 the second.
    novaliga(jogo, PAIS_BRASIL, 40, 20, true);
    estadual_& s = jogo.estaduais[SP];
    // Every group slot is set to -1, so the state championship has no drawn members; its finalists
    // are named directly by the ranking test.
    for (auto& g : s.grupos)
        for (int& c : g) c = -1;
    s.ativo = 1;
    s.numgrupos = 1;
    // One zeroed finance record per club.
    jogo.financas.assign(jogo.times.size(), registrozerado<financas_>());
    montacompeticoes(jogo);
    return jogo;
}

} // namespace

// Builds a world where each competition's winner and runner-up are set by hand. The cases below
// then read the ranking points each place earns, per competition code (pontosranking is indexed by
// code minus 1).
TEST(RankingClubes, PontosDeCadaTituloELugar) {
    Jogo jogo = mundotitulos();
    // League points fall with the index, so each division's table follows club order: club 0 leads
    // the first division on 100, and club 20 leads the second on 80.
    for (int c = 0; c < 40; ++c) jogo.times[static_cast<size_t>(c)].pontos[1] = 100 - c;
    encerraliga(jogo);
    // Reading the cases, the last two arguments are champion and runner-up: club 20 earns 10 for
    // the cup and club 21 earns 7.
    premiacopa(jogo, 2, 20, 21);
    premiacopa(jogo, 4, 22, 23);
    premiacopa(jogo, 6, 24, 25);
    // The third-place match is won by 28, so 28 takes the 10 points for third place and 29 gets
    // nothing for fourth.
    jogo.jogosmundial[5].time1 = 28;
    jogo.jogosmundial[5].time2 = 29;
    jogo.jogosmundial[5].vencedor = 28;
    premiacopa(jogo, 5, 26, 27);
    estadual_& s = jogo.estaduais[SP];
    s.finalista1 = 30;
    s.finalista2 = 31;
    // Finalista1 ends as champion (5 points) and finalista2 as runner-up (3 points).
    s.golslider1 = 2;  // the leader wins both legs
    s.golslider2 = 1;
    campeoesestaduais(jogo);

    // clube is the club index, codigo is the 1-based competition code, and pontos is the expected
    // pontosranking entry for that code.
    struct Caso {
        const char* nome;
        int clube, codigo, pontos;
    } casos[] = {
        {"Liga 1º", 0, 1, 12},  {"Liga 2º", 1, 1, 10},  {"Liga 3º", 2, 1, 8},   {"Liga 4º", 3, 1, 7},
        {"Liga 5º", 4, 1, 6},   {"Liga 6º", 5, 1, 5},   {"Liga 7º", 6, 1, 4},   {"Liga 8º", 7, 1, 3},
        {"Liga 9º", 8, 1, 2},   {"Liga 10º", 9, 1, 1},  {"Liga 11º", 10, 1, 0}, {"2ª divisão, 1º", 20, 1, 0},
        {"Copa, campeão", 20, 2, 10},          {"Copa, vice", 21, 2, 7},
        {"1ª continental, campeão", 22, 4, 20}, {"1ª continental, vice", 23, 4, 15},
        {"2ª continental, campeão", 24, 6, 12}, {"2ª continental, vice", 25, 6, 10},
        {"Mundial, campeão", 26, 5, 30},       {"Mundial, vice", 27, 5, 15},
        {"Mundial, 3º lugar", 28, 5, 10},      {"Mundial, 4º lugar", 29, 5, 0},
        {"Estadual, campeão", 30, 3, 5},       {"Estadual, vice", 31, 3, 3},
    };
    // League places pay 12, 10, 8, then one less per place down to 1 for 10th and 0 for 11th; the
    // 2nd-division leader earns nothing under code 1.
    for (const Caso& c : casos)
        EXPECT_EQ(jogo.times[static_cast<size_t>(c.clube)].pontosranking[c.codigo - 1], c.pontos) << c.nome;

    // The national view counts the state championship, the international one does not.
    auto total = [](const std::vector<LinhaRankingClube>& v, int clube) {
        for (const LinhaRankingClube& l : v)
            if (l.time == clube) return l.total;
        return -1;
    };
    // Passing a country gives the national view; passing -1 gives the international one.
    const std::vector<LinhaRankingClube> nacional = rankingcolocacao(jogo, PAIS_BRASIL);
    const std::vector<LinhaRankingClube> internacional = rankingcolocacao(jogo, -1);
    // Club 26 has 30 points for the world club cup, above club 22's 20 and club 0's 12.
    EXPECT_EQ(nacional.front().time, 26);  // the club world cup champion leads
    EXPECT_EQ(total(nacional, 30), 5);
    EXPECT_EQ(total(internacional, 30), -1);  // only state points: not listed
    // Club 20 totals 0 for the league plus 10 for the cup.
    EXPECT_EQ(total(nacional, 20), 10);
    EXPECT_EQ(total(nacional, 35), 0);         // a 2nd-division club without points is listed nationally
    EXPECT_EQ(total(internacional, 35), -1);
    // Both views list clubs by falling total.
    for (size_t k = 1; k < nacional.size(); ++k) EXPECT_GE(nacional[k - 1].total, nacional[k].total);
}

TEST(RankingClubes, PontosCorridosSomasEExclusoes) {
    Jogo jogo = novojogo(FORMATO_20);
    // Four Brazilian clubs are given hand-written season totals below.
    novaliga(jogo, PAIS_BRASIL, 4, 20);
    const int espanhol = novoclube(jogo, PAIS_ESPANHA, 10);
    // Only the clubs counted here are league clubs. The national team's entry added next lies
    // beyond this count, and neither view lists it, even with its 99 points.
    jogo.estado.numtimesligas = static_cast<int>(jogo.times.size());
    const int selecao = novoclube(jogo, PAIS_BRASIL, 10);  // a national team's entry
    jogo.estado.numtimesoutros = 0;
    // Writes points, goals for and goals against into the row for that competition code.
    auto totais = [&](int c, int codigo, int pg, int gp, int gc) {
        int32_t* t = jogo.times[static_cast<size_t>(c)].totais[codigo - 1];
        t[0] = pg, t[1] = gp, t[2] = gc;
    };
    totais(0, 1, 30, 20, 10);
    totais(0, 3, 9, 5, 2);      // state championship
    totais(1, 1, 25, 30, 20);
    totais(1, 2, 5, 5, 0);      // national cup
    totais(2, 4, 30, 25, 15);   // continental
    totais(espanhol, 1, 50, 40, 10);
    totais(selecao, 1, 99, 99, 0);
    // Club 3 never played.

    struct Caso {
        const char* nome;
        int pais;
        std::vector<int> ordem;
        std::vector<std::string> textos;
    } casos[] = {
        {"Nacional", PAIS_BRASIL, {0, 1, 2}, {"(39/25/12)", "(30/35/20)", "(30/25/15)"}},
        {"Internacional", -1, {espanhol, 1, 2, 0}, {"(50/40/10)", "(30/35/20)", "(30/25/15)", "(30/20/10)"}},
    };
    // National sums: club 0 has 30+9 / 20+5 / 10+2 = 39/25/12. Internationally its state row drops
    // out, leaving 30/20/10. Club 1 stays at 30/35/20 in both views, so its cup totals count in
    // both. Club 3, which never played, is not listed.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const std::vector<LinhaPontosCorridos> v = rankingpontoscorridos(jogo, c.pais);
        ASSERT_EQ(v.size(), c.ordem.size());
        for (size_t k = 0; k < v.size(); ++k) {
            EXPECT_EQ(v[k].time, c.ordem[k]) << k;
            EXPECT_EQ(textopontoscorridos(v[k].pontos, v[k].golspro, v[k].golscontra), c.textos[k]) << k;
        }
    }
    // Club 0 keeps its state points apart in the national view only; equal points and goal
    // difference put club 2 (more goals scored) above it internationally.
    EXPECT_EQ(rankingpontoscorridos(jogo, PAIS_BRASIL)[0].porcodigo[2][0], 9);
    EXPECT_EQ(rankingpontoscorridos(jogo, -1)[3].porcodigo[2][0], 0);
}

TEST(RankingTecnicos, VisoesNacionalEInternacionalComTitulos) {
    Jogo jogo = novojogo(FORMATO_20);
    auto& e = jogo.estado;
    e.jogacopanacional = e.jogaestaduais = e.jogacontinental1 = e.jogacontinental2 = e.jogacopamundo = 1;
    novaliga(jogo, PAIS_BRASIL, 40, 20, true);
    novaliga(jogo, PAIS_ESPANHA, 20, 20, true);
    jogo.estaduais[SP].ativo = 1;
    jogo.estaduais[SP].numgrupos = 2;
    montacompeticoes(jogo);
    // Coach 0 at a Brazilian club; coach 20 moves to a Spanish club; coach 40 (Spanish club) is
    // unemployed but Brazilian.
    jogo.tecnicos[0].pontosranking = 100, jogo.tecnicos[0].pontosinternacional = 40;
    jogo.tecnicos[20].pontosranking = 60, jogo.tecnicos[20].pontosinternacional = 60;
    // Both sides of the link are set: the coach's club and the club's coach.
    jogo.tecnicos[20].time = 41;
    jogo.times[41].tecnico = 20;
    jogo.tecnicos[40].pontosranking = 80, jogo.tecnicos[40].pontosinternacional = 80;
    // Coach 40 has no club, so his country comes only from his own pais field.
    jogo.tecnicos[40].time = -1;
    jogo.tecnicos[40].pais = PAIS_BRASIL;
    jogo.times[40].tecnico = -1;

    // Appends a season-1 placing with the given competition, place and coach.
    auto coloca = [&](int competicao, int lugar, int tecnico) { jogo.colocacoes.push_back({1, competicao, 0, lugar, tecnico}); };
    coloca(achacompeticao(jogo, 1, PAIS_BRASIL, 1), 1, 0);
    coloca(achacompeticao(jogo, 1, PAIS_BRASIL, 1), 1, 0);
    coloca(achacompeticao(jogo, 1, PAIS_ESPANHA, 1), 1, 0);
    coloca(achacompeticao(jogo, 1, PAIS_BRASIL, 1), 2, 0);  // a runner-up is no title
    coloca(achacompeticao(jogo, 1, PAIS_BRASIL, 2), 1, 0);
    coloca(achacompeticao(jogo, 3, SP, 1), 1, 0);
    coloca(achacompeticao(jogo, 3, SP, 2), 1, 0);            // a state's lower group is no title
    // The two continental-1 placings differ only in the last key. continental1() counts both of
    // them, and linhastitulos writes them as separate Libertadores and Liga Campeões lines.
    coloca(achacompeticao(jogo, 4, -1, 1), 1, 0);
    coloca(achacompeticao(jogo, 4, -1, 0), 1, 0);
    coloca(achacompeticao(jogo, 2, PAIS_BRASIL, -1), 1, 0);
    coloca(achacompeticao(jogo, 7, -1, -1), 1, 0);
    // A first-division Brazilian title for coach 20, so coach 0 is not the only one with titles.
    coloca(achacompeticao(jogo, 1, PAIS_BRASIL, 1), 1, 20);

    struct Caso {
        const char* nome;
        int pais;
        std::vector<int> ordem;  // the first coaches
        std::vector<int> pontos;
    } casos[] = {
        {"Brasil", PAIS_BRASIL, {0, 40}, {100, 80}},
        {"Espanha", PAIS_ESPANHA, {20}, {60}},
        {"Internacional", -1, {40, 20, 0}, {80, 60, 40}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A national view lists only coaches whose paisdotecnico matches; that is how coach 40
        // appears under Brazil without a club.
        const std::vector<LinhaRankingTecnico> v = rankingtecnicos(jogo, c.pais);
        ASSERT_GE(v.size(), c.ordem.size());
        for (size_t k = 0; k < c.ordem.size(); ++k) {
            EXPECT_EQ(v[k].tecnico, c.ordem[k]) << k;
            EXPECT_EQ(v[k].pontos, c.pontos[k]) << k;
        }
        for (const LinhaRankingTecnico& l : v)
            if (c.pais >= 0) EXPECT_EQ(paisdotecnico(jogo, l.tecnico), c.pais);
    }
    // Coach 40, second in Brazil, carries no club.
    EXPECT_EQ(rankingtecnicos(jogo, PAIS_BRASIL)[1].time, -1);

    const TitulosTecnico t = titulosdotecnico(jogo, 0);
    EXPECT_EQ(t.continental1(), 2);
    EXPECT_EQ(t.divisao[1], 3);
    EXPECT_EQ(t.estadual, 1);
    const std::vector<std::string> esperado = {
        "Copa do Mundo: 1",  "Libertadores: 1", "Liga Campeões: 1",
        "Nacional 1ª divisão: 3 (Brasileiro: 2, Espanhol: 1)",
        "Copa: 1",           "Estadual: 1",     "Nacional 2ª divisão: 1",
    };
    // The lines come in a fixed order, and the first-division line breaks its count down by
    // country.
    EXPECT_EQ(linhastitulos(t), esperado);
    // A coach with no placings gets no lines at all.
    EXPECT_TRUE(linhastitulos(titulosdotecnico(jogo, 5)).empty());
}

TEST(Retrospecto, DiasDaSemana) {
    // 1 June 2010 was a Tuesday.
    const char* esperado[7] = {"ter", "qua", "qui", "sex", "sáb", "dom", "seg"};
    // Day k maps to the abbreviation of 1 June 2010 plus k days.
    for (int k = 0; k < 7; ++k) EXPECT_EQ(abreviacaodia(codificadata(2010, 6, 1 + k)), esperado[k]) << k;
    // Dates show as dd/mm/yyyy followed by the weekday abbreviation.
    EXPECT_EQ(textodatajogo(codificadata(2010, 6, 6)), "06/06/2010 dom");
}

namespace {

// The folder comes from a build-time macro; the tests that need it skip when it has no teams
// directory.
const fs::path PASTA = QUINTARO_PASTA_JOGO;

// Brazil in divisions of 10 with state championships and every cup, three seasons and a few
// days of the fourth through the match-day cycle; the league place of every first-division
// club is compared with the standings after each league day of the first season.
struct MundoHistorico {
    // Held by pointer so the NovoJogo is built once, from PASTA, inside the constructor.
    std::unique_ptr<NovoJogo> novo;
    int comparacoes = 0;
    std::vector<std::string> diferencas;

    MundoHistorico() {
        novo = std::make_unique<NovoJogo>(PASTA);
        // A fixed seed makes every run play the same seasons.
        novo->jogo.rng = Aleatorio(2010);  // the same seasons every run
        OpcoesCampeonato op;
        op.ligas = {PAIS_BRASIL};
        op.pais = PAIS_BRASIL;
        op.formato = FORMATO_10;
        op.estaduais = true;
        op.copamundo = op.copaamerica = op.eurocopa = false;
        // A non-empty result stops the build early. comparacoes then stays 0, and the first
        // history test fails on its count.
        if (!montacampeonato(novo->jogo, novo->prep, op).empty()) return;
        Jogo& jogo = novo->jogo;
        // The regional step runs only when escolhaporlistas returns true.
        if (escolhaporlistas(jogo)) aplicaregional(jogo);
        // The human takes the first club of the first division, which the fixtures-list test later
        // reads.
        if (!escolhetime(jogo, novo->prep, 0, jogo.ligas[0].divisoes[0][0], "Humano").empty()) return;
        novo->inicializa();
        TemporadasNoCiclo s(jogo);
        // Runs until three seasons have closed, with 600 days as a bound.
        for (int dias = 0; s.temporadasencerradas < 3 && dias < 600; ++dias) {
            // Compares only right after a league round, and only in the first season.
            if (s.avancadia() != Etapa::posrodada || jogo.ciclo.codigojogado != LIGA || s.temporadasencerradas > 0)
                continue;
            for (int c : clubesdivisao(jogo, 0, 1)) {
                const std::vector<PosicaoRodada> serie = posicaoporrodada(jogo, c);
                ++comparacoes;
                // The last round of the series must equal the club's current league place.
                const int esperado = jogo.times[static_cast<size_t>(c)].colocacao[1];
                if (serie.empty() || serie.back().posicao != esperado)
                    diferencas.push_back("clube " + std::to_string(c) + " dia " + std::to_string(jogo.estado.diaatual));
                // Rounds must be numbered 1, 2, 3 and so on, with no gaps.
                for (size_t k = 0; k < serie.size(); ++k)
                    if (serie[k].numero != static_cast<int>(k) + 1) diferencas.push_back("numeração");
            }
        }
        // Twenty more days move the game into season 4, which the titles test asserts.
        for (int dias = 0; dias < 20; ++dias) s.avancadia();
    }
};

// A function-local static, so the costly world is built once on first use and shared by the three
// tests that follow the skip check.
MundoHistorico& mundohistorico() {
    static MundoHistorico m;
    return m;
}

} // namespace

TEST(HistoricoTemporadas, PosicaoPorRodadaIgualAClassificacao) {
    if (!fs::is_directory(PASTA / "teams")) GTEST_SKIP() << "mundo padrão não gerado em " << PASTA;
    const MundoHistorico& m = mundohistorico();
    // Every round of the season, ten clubs in two turns of nine.
    EXPECT_EQ(m.comparacoes, 10 * 18);
    // The streamed message, and with it front(), is evaluated only when the expectation fails, so
    // an empty vector is never read.
    EXPECT_TRUE(m.diferencas.empty()) << m.diferencas.front();
}

TEST(HistoricoTemporadas, QuadroDeTitulosDeUmClube) {
    if (!fs::is_directory(PASTA / "teams")) GTEST_SKIP() << "mundo padrão não gerado em " << PASTA;
    const Jogo& jogo = mundohistorico().novo->jogo;
    ASSERT_EQ(jogo.estado.temporada, 4);
    // Each club's titles counted straight from the placings history.
    struct Contagem {
        int libertadores = 0, sul = 0, copa = 0, liga = 0, estadual = 0, mundial = 0;
    };
    std::map<int, Contagem> contagem;
    for (const colocacao_& c : jogo.colocacoes) {
        if (c.lugar != 1) continue;
        const competicao_& k = jogo.competicoes[static_cast<size_t>(c.competicao)];
        Contagem& n = contagem[c.time];
        switch (k.tipo) {
            // League and state titles count only when chave2 is 1; the other types count every
            // win.
            case 1: n.liga += k.chave2 == 1; break;
            case 2: n.copa += 1; break;
            case 3: n.estadual += k.chave2 == 1; break;
            case 4: n.libertadores += 1; break;
            case 5: n.mundial += 1; break;
            case 6: n.sul += 1; break;
            default: break;
        }
    }
    int comvarios = 0;
    for (const auto& [clube, n] : contagem) {
        // Only real Brazilian clubs have this board.
        if (!jogo.clubereal(clube) || jogo.times[static_cast<size_t>(clube)].pais != PAIS_BRASIL) continue;
        SCOPED_TRACE(jogo.times[static_cast<size_t>(clube)].nome.utf8());
        const std::vector<ColunaTitulos> q = quadrotitulos(jogo, clube);
        ASSERT_EQ(q.size(), 6u);
        const int esperado[6] = {n.libertadores, n.sul, n.copa, n.liga, n.estadual, n.mundial};
        // Column 4's title depends on the state, so only its "Camp. " prefix is checked below.
        const char* titulos[6] = {"Libertadores", "Sul- Americana", "Copa do Brasil", "Camp. Brasileiro", "", "Mundial"};
        for (size_t k = 0; k < 6; ++k) {
            EXPECT_EQ(q[k].quantidade, esperado[k]) << k;
            char texto[8];
            // A count of 3 prints as "(03)".
            std::snprintf(texto, sizeof texto, "(%02d)", esperado[k]);
            EXPECT_EQ(q[k].texto, texto);
            if (k != 4) EXPECT_EQ(q[k].titulo, titulos[k]);
        }
        EXPECT_EQ(q[4].titulo.rfind("Camp. ", 0), 0u);
        // Counts clubs holding more than one title, so the board is checked beyond single counts.
        comvarios += n.liga + n.copa + n.estadual + n.libertadores + n.sul + n.mundial > 1;
        // The retrospect agrees: a cup title reads "Campeão", a lost final "Vice-Campeão".
        int campeao = 0;
        // Codes 1 and 3 (league and state) are left out, because only the cup-type titles are
        // compared.
        for (const LinhaRetrospecto& r : retrospecto(jogo, clube)) campeao += r.codigo != 1 && r.codigo != 3 && r.colocacao == "Campeão";
        EXPECT_EQ(campeao, n.copa + n.libertadores + n.sul + n.mundial);
    }
    EXPECT_GT(comvarios, 0);
    // Every continental runner-up (type 4 or 6) needs a "Vice-Campeão" line in its own season's
    // retrospect.
    for (const colocacao_& c : jogo.colocacoes) {
        if (c.lugar != 2 || !jogo.clubereal(c.time)) continue;
        const int tipo = jogo.competicoes[static_cast<size_t>(c.competicao)].tipo;
        if (tipo != 4 && tipo != 6) continue;
        bool vice = false;
        for (const LinhaRetrospecto& r : retrospecto(jogo, c.time))
            vice = vice || (r.temporada == c.temporada && r.codigo == tipo && r.colocacao == "Vice-Campeão");
        EXPECT_TRUE(vice) << "vice continental " << c.time << " em " << c.temporada;
    }
}

TEST(HistoricoTemporadas, FiltrosDaListaDeJogos) {
    if (!fs::is_directory(PASTA / "teams")) GTEST_SKIP() << "mundo padrão não gerado em " << PASTA;
    const Jogo& jogo = mundohistorico().novo->jogo;
    const int clube = jogo.ligas[0].divisoes[0][0];
    const std::vector<JogoDoClube> todos = jogosdoclube(jogo, clube, FiltroJogos::todos);
    size_t fixtures = 0;
    // Only fixtures with both sides set are counted. The full list may hold more, such as
    // friendlies known only by their record.
    for (const partida_& p : jogo.partidas)
        fixtures += (p.mandante == clube || p.visitante == clube) && p.visitante >= 0 && p.mandante >= 0;
    EXPECT_GE(todos.size(), fixtures);
    ASSERT_FALSE(todos.empty());
    // The full list is ordered by day.
    for (size_t k = 1; k < todos.size(); ++k) EXPECT_LE(todos[k - 1].dia, todos[k].dia);

    struct Caso {
        FiltroJogos filtro;
        const char* nome;
        std::set<int> codigos;
    } casos[] = {
        {FiltroJogos::amistosos, "Amistosos", {0}},
        {FiltroJogos::nacional, "Nacional", {1}},
        {FiltroJogos::copa, "Copa", {2}},
        {FiltroJogos::estadual, "Estadual", {3}},
        {FiltroJogos::continental1, "Libertadores", {4}},
        {FiltroJogos::mundial, "Mundial Interclubes", {5}},
        {FiltroJogos::continental2, "Sul-Americana", {6}},
    };
    size_t soma = 0;
    int jogados = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(nomefiltro(jogo, clube, c.filtro), c.nome);
        const std::vector<JogoDoClube> v = jogosdoclube(jogo, clube, c.filtro);
        // Each match falls under exactly one filter, so the filtered lists add up to the full one.
        soma += v.size();
        for (const JogoDoClube& j : v) {
            EXPECT_TRUE(c.codigos.count(j.codigo));
            EXPECT_NE(j.adversario, clube);
            jogados += j.jogado;
            if (j.codigo == 1) EXPECT_EQ(j.campeonato, "Campeonato Brasileiro");
            if (j.codigo == 2) EXPECT_EQ(j.campeonato, "Copa do Brasil");
            if (j.codigo == 3) EXPECT_EQ(j.campeonato.rfind("Camp. ", 0), 0u);
            if (j.jogado) EXPECT_EQ(textoresultado(j), std::to_string(j.golspro) + "x" + std::to_string(j.golscontra));
            else EXPECT_EQ(textoresultado(j), "-");
            const std::string dia(abreviacaodia(j.dia));
            // Matches in this world fall only on Wednesdays, Thursdays and Sundays.
            EXPECT_TRUE(dia == "qua" || dia == "qui" || dia == "dom") << dia;
        }
    }
    EXPECT_EQ(soma, todos.size());
    EXPECT_GT(jogados, 0);
    EXPECT_FALSE(jogosdoclube(jogo, clube, FiltroJogos::nacional).empty());
}

// A friendly booked on the calendar has its fixture and its friendly record: the club's
// fixtures list shows it once.
TEST(HistoricoTemporadas, AmistosoMarcadoApareceUmaVezNaListaDeJogos) {
    Jogo jogo = novojogo(FORMATO_20);
    novaliga(jogo, PAIS_BRASIL, 20, 20);
    const int clube = jogo.ligas[0].divisoes[0][0], adversario = jogo.ligas[0].divisoes[0][1];
    const data dia = 40300;
    partida_ p = registrozerado<partida_>();
    // Competition 0 is a friendly, which is code 0 in the list.
    p.competicao = 0;
    p.mandante = clube;
    p.visitante = adversario;
    p.data = dia;
    jogo.partidas.push_back(p);
    amistoso_ a = registrozerado<amistoso_>();
    a.mandante = clube;
    a.visitante = adversario;
    a.data = dia;
    jogo.amistosos.push_back(a);
    // A friendly known only by its record (its fixture gone) still shows.
    a.data = dia + 7;
    jogo.amistosos.push_back(a);
    // Both views must show each friendly exactly once: the fixture and its record on the same day
    // are not counted twice.
    for (FiltroJogos f : {FiltroJogos::todos, FiltroJogos::amistosos}) {
        const std::vector<JogoDoClube> v = jogosdoclube(jogo, clube, f);
        int naquele = 0, depois = 0;
        for (const JogoDoClube& j : v) {
            naquele += j.codigo == 0 && j.dia == dia;
            depois += j.codigo == 0 && j.dia == dia + 7;
        }
        EXPECT_EQ(naquele, 1);
        EXPECT_EQ(depois, 1);
    }
}
