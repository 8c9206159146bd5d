// Replay: a seeded run of 20 match days must leave exactly the same game.
//
// SOMA_20_DIAS is the checksum of the whole saved-game image after the run. When a
// change alters the game's behaviour on purpose (a rule, the order of the draws), run
// this test, take the value it prints as "obtida", put it here and say why in the commit.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "apoio.h"
#include "competicoes/historico.h"
#include "competicoes/rankings.h"
#include "dados/jogosalvo.h"
#include "dados/soma.h"
#include "gestao/mundociclo.h"

using namespace quintaro;
using namespace quintaro::teste;

namespace {

constexpr const char* SOMA_20_DIAS = "300c60e4bea947c0";

std::string roda(const std::string& argumentos, int& codigo) {
    const std::string cmd = std::string(QUINTARO_SIM) + " " + argumentos + " 2>&1";
    std::string texto;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return texto;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) texto.append(buf, n);
    const int st = pclose(p);
    codigo = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return texto;
}

std::string soma(const std::string& saida) {
    const size_t i = saida.rfind("Soma: ");
    return i == std::string::npos ? std::string() : saida.substr(i + 6, 16);
}

} // namespace

TEST(Repeticao, VinteDiasComSementeDaoSempreOMesmoJogo) {
    PastaTemporaria pasta;
    // 20 clubs of 20-club divisions, one human coach played by the automatic coach.
    Jogo jogo = mundociclo(7, 1, 20, 2);
    ASSERT_TRUE(salvajogoem(jogo, pasta.caminho() / "sav/inicio.s10"));
    const std::string args = "--pasta " + pasta.caminho().string() + " --carregar inicio --semente 42 --dias 20 --soma";
    int c1 = -1, c2 = -1;
    const std::string a = roda(args, c1), b = roda(args, c2);
    ASSERT_EQ(c1, 0) << a;
    ASSERT_EQ(c2, 0) << b;
    EXPECT_NE(a.find("Dias jogados: 20"), std::string::npos) << a;
    EXPECT_NE(a.find("== Dia 36 "), std::string::npos);  // the first league day of the format
    EXPECT_EQ(soma(a), soma(b));
    EXPECT_EQ(soma(a), SOMA_20_DIAS) << "obtida: " << soma(a);
}

TEST(Repeticao, JogarAteOFimDaLiga) {
    PastaTemporaria pasta;
    Jogo jogo = mundociclo(3, 0, 10, 4);
    ASSERT_TRUE(salvajogoem(jogo, pasta.caminho() / "sav/inicio.s10"));
    int c = -1;
    const std::string s = roda("--pasta " + pasta.caminho().string() + " --carregar inicio --semente 1 --jogar --salvar fim", c);
    ASSERT_EQ(c, 0) << s;
    EXPECT_NE(s.find("Dias jogados: 18"), std::string::npos) << s;
    Jogo fim(pasta.caminho());
    ASSERT_EQ(carregajogo(fim, "fim.s10"), ResultadoCarga::ok);
    // The league was the season's last competition: the season closed with its champion
    // and the next one is ready to start.
    EXPECT_EQ(fim.estado.temporada, 2);
    int campeoes = 0;
    for (const campeao_& k : fim.campeoes) campeoes += k.temporada == 1 && k.tipo == 1 && k.lugar == 1;
    EXPECT_EQ(campeoes, 1);
    EXPECT_FALSE(fim.partidas.empty());
    for (const partida_& p : fim.partidas) EXPECT_FALSE(p.jogado);
}

TEST(Repeticao, TemporadasCompletas) {
    PastaTemporaria pasta;
    Jogo jogo = mundociclo(3, 1, 20, 4);
    ASSERT_TRUE(salvajogoem(jogo, pasta.caminho() / "sav/inicio.s10"));
    int c = -1;
    const std::string s =
        roda("--pasta " + pasta.caminho().string() + " --carregar inicio --semente 1 --temporadas 2 --salvar fim", c);
    ASSERT_EQ(c, 0) << s;
    EXPECT_NE(s.find("== Temporada 2010"), std::string::npos) << s;
    EXPECT_NE(s.find("== Temporada 2011"), std::string::npos) << s;
    EXPECT_NE(s.find("-- Camp. Brasileiro: campeão "), std::string::npos) << s;
    EXPECT_NE(s.find("   artilheiro: "), std::string::npos) << s;
    EXPECT_NE(s.find("   sobem da 2ª para a 1ª: "), std::string::npos) << s;
    EXPECT_NE(s.find("Temporadas jogadas: 2"), std::string::npos) << s;
    // The first league's two club rankings close the run, once, ten clubs each.
    const size_t colocacao = s.find("== Ranking por Colocação: Brasil\n");
    ASSERT_NE(colocacao, std::string::npos) << s;
    EXPECT_EQ(s.find("== Ranking por Colocação", colocacao + 1), std::string::npos);
    const size_t corridos = s.find("== Ranking por pontos corridos: Brasil  Legenda: (PG/GP/GC)\n");
    ASSERT_NE(corridos, std::string::npos) << s;
    EXPECT_NE(s.find("10. ", colocacao), std::string::npos);
    EXPECT_EQ(s.find("11. ", corridos), std::string::npos);
    Jogo fim(pasta.caminho());
    ASSERT_EQ(carregajogo(fim, "fim.s10"), ResultadoCarga::ok);
    EXPECT_EQ(fim.estado.temporada, 3);
    const LinhaPontosCorridos primeiro = rankingpontoscorridos(fim, PAIS_BRASIL).at(0);
    EXPECT_NE(s.find(fim.times[static_cast<size_t>(primeiro.time)].nome.utf8(), corridos), std::string::npos);
    EXPECT_NE(s.find(textopontoscorridos(primeiro.pontos, primeiro.golspro, primeiro.golscontra), corridos), std::string::npos);
}

// The season's contract figures of a human club are those of the season's last day: a
// contract that runs past it counts, even when it ends before the next season's first day.
TEST(Repeticao, ContratosContadosNoFimDaTemporada) {
    PastaTemporaria pasta;
    Jogo jogo = mundociclo(3, 0);
    // A human club outside the league: its coach leaves the contracts alone all season.
    const int humano = clubecompleto(jogo, "Clube Humano", 50);
    preparaclube(jogo, humano, PAIS_BRASIL, 0, 10);
    jogo.times[static_cast<size_t>(humano)].humano = 1;
    jogo.estado.numhumanos = 1;
    jogo.estado.timeshumanos[0] = humano;
    jogo.financas.resize(jogo.times.size(), registrozerado<financas_>());
    int elenco = 0;
    for (jogador_& j : jogo.jogadores)
        if (j.time == humano) {
            j.fimcontrato = jogo.calendario[DIAS_TEMPORADA].data + 1;
            ++elenco;
        }
    ASSERT_TRUE(salvajogoem(jogo, pasta.caminho() / "sav/inicio.s10"));
    int c = -1;
    const std::string s = roda("--pasta " + pasta.caminho().string() + " --carregar inicio --semente 1 --temporadas 1", c);
    ASSERT_EQ(c, 0) << s;
    const std::string esperado = "elenco " + std::to_string(elenco) + ", com contrato " + std::to_string(elenco) + ";";
    EXPECT_NE(s.find("   Clube Humano: caixa"), std::string::npos) << s;
    EXPECT_NE(s.find(esperado), std::string::npos) << s;
}

// The balance of the world for whoever tunes the default world: the season report gives way to
// the strength, ages, retirements, champions and money of each season, and a summary at the end.
TEST(Repeticao, BalancoDasTemporadas) {
    PastaTemporaria pasta;
    Jogo jogo = mundociclo(3, 1, 20, 4);
    ASSERT_TRUE(salvajogoem(jogo, pasta.caminho() / "sav/inicio.s10"));
    int c = -1;
    const std::string s = roda(
        "--pasta " + pasta.caminho().string() + " --carregar inicio --semente 1 --temporadas 2 --balanco --salvar fim", c);
    ASSERT_EQ(c, 0) << s;
    EXPECT_EQ(s.find("== Temporada 2010"), std::string::npos) << "o relatório de temporada dá lugar ao balanço";
    for (const char* linha : {"== Balanço: início da temporada 1 (2010)\n   força da 1ª divisão (média/p90/no 100): Brasil ",
                              "== Balanço: fim da temporada 2 (2011)\n", "== Balanço: início da temporada 3 (2012)\n",
                              "   idades nas ligas: até 20 ", "   receita (ingressos + prêmios + patrocínio) / salários",
                              "== Balanço da série (2 temporadas)\n", "   campeões diferentes por liga: Brasil "})
        EXPECT_NE(s.find(linha), std::string::npos) << linha << "\n" << s;

    Jogo fim(pasta.caminho());
    ASSERT_EQ(carregajogo(fim, "fim.s10"), ResultadoCarga::ok);
    const int competicao = achacompeticao(fim, 1, PAIS_BRASIL, 1);
    for (int temporada : {1, 2}) {
        const std::string fimdela = "== Balanço: fim da temporada " + std::to_string(temporada);
        const size_t k = s.find(fimdela);
        ASSERT_NE(k, std::string::npos) << s;
        // Every player a computer club retires is replaced by one youth, and nobody else leaves.
        int aposentados = -1, jovens = -2;
        ASSERT_EQ(std::sscanf(s.c_str() + s.find("aposentadorias ", k), "aposentadorias %d, jovens promovidos %d",
                              &aposentados, &jovens), 2);
        EXPECT_EQ(aposentados, jovens) << fimdela;
        int campeoes = 0;
        for (const colocacao_& p : fim.colocacoes)
            if (p.temporada == temporada && p.competicao == competicao && p.lugar == 1) {
                ++campeoes;
                EXPECT_NE(s.find("   campeões: Brasil " + fim.times[static_cast<size_t>(p.time)].nome.utf8() + ";", k),
                          std::string::npos) << fimdela;
            }
        EXPECT_EQ(campeoes, 1) << fimdela;
    }
}
