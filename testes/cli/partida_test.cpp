/*
 * Tests the command-line `--partida` mode of quintaro-sim on clubs written into a private folder.
 * `gravaclubeteste` builds the club files and `executa` runs a shell command through `popen`,
 * collecting its standard output. The tests check that the same seed gives byte-identical output
 * and that other seeds change it. They also check that an unknown club is refused, and that the
 * printout's language follows `--idioma` first, then the environment, then Portuguese.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "apoio.h"
#include "dados/arquivosclube.h"
#include "utils/traducao.h"

using namespace quintaro;
using quintaro::teste::PastaTemporaria;

namespace {

// A playable club file: 2 goalkeepers and 16 outfield players, 11 starters.
void gravaclubeteste(const std::filesystem::path& pasta, const std::string& arquivo, const std::string& nome,
                     int nivel) {
    // Starts from the blank club record and fills only what the match needs; country 29 is used
    // for both the club and every player.
    arquivoclube_ a = novoarquivoclube();
    timearq_& c = a.cabecalho;
    c.pais = 29;
    c.nivel = static_cast<uint8_t>(nivel);
    c.nome.define(nome);
    c.nomecompleto.define(nome);
    c.estadio.define("Estádio " + nome);
    c.arquivo.define(arquivo);
    // The two tables are indexed together per player: the entries with position 0 (indices 0 and
    // 11) get `habilidade2` 1, every other player 12.
    const int posicoes[18] = {0, 1, 1, 2, 2, 3, 3, 3, 3, 4, 4, 0, 1, 2, 3, 3, 4, 4};
    const int habilidades[18] = {2, 7, 6, 10, 10, 7, 4, 4, 11, 9, 13, 2, 6, 10, 7, 4, 9, 8};
    for (int s = 0; s < 18; ++s) {
        a.elenco.nome[s].define(nome.substr(0, 3) + " Jogador " + std::to_string(s + 1));
        a.elenco.posicao[s] = static_cast<uint8_t>(posicoes[s]);
        // The first eleven of the 18 are starters. Ages run from 19 to 36, and `lado` alternates
        // 0, 1, 0, … by index.
        a.elenco.titular[s] = s < 11;
        a.elenco.idade[s] = static_cast<uint8_t>(19 + s);
        a.elenco.nacionalidade[s] = 29;
        a.elenco.habilidade1[s] = static_cast<uint8_t>(habilidades[s]);
        a.elenco.habilidade2[s] = static_cast<uint8_t>(posicoes[s] == 0 ? 1 : 12);
        a.elenco.lado[s] = static_cast<uint8_t>(s % 2);
    }
    ASSERT_TRUE(gravaclube(pasta, a.cabecalho, a.elenco).ok);
}

// Reads the child's stdout until EOF. `status` is the raw `pclose` value, not the exit code, so
// only its comparison with 0 is meaningful. If `popen` fails, `status` keeps its previous value
// and the text is empty. Stderr is caught only when the command itself adds `2>&1`.
std::string executa(const std::string& comando, int& status) {
    std::string saida;
    FILE* f = popen(comando.c_str(), "r");
    if (!f) return saida;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) saida.append(buf, n);
    status = pclose(f);
    return saida;
}

} // namespace

TEST(CliPartida, MesmaSementeRepeteAPartida) {
    PastaTemporaria pasta;
    gravaclubeteste(pasta, "vilaserrana", "Vila Serrana", 18);
    gravaclubeteste(pasta, "portoalto", "Porto Alto", 17);
    // The folder is single-quoted so the shell passes it as one argument.
    const std::string base = std::string(QUINTARO_SIM) + " --pasta '" + pasta.caminho().string() + "'";
    int s1 = -1, s2 = -1, s3 = -1;
    const std::string a = executa(base + " --semente 7 --partida 'Vila Serrana' 'Porto Alto'", s1);
    const std::string b = executa(base + " --semente 7 --partida 'Vila Serrana' 'Porto Alto'", s2);
    ASSERT_EQ(s1, 0) << a;
    // The whole output must match, not just the score, so any drift in the random sequence shows.
    EXPECT_EQ(a, b);
    EXPECT_NE(a.find("Vila Serrana x Porto Alto"), std::string::npos) << a;
    EXPECT_NE(a.find("Fim de Jogo"), std::string::npos) << a;
    EXPECT_NE(a.find("Finalizações"), std::string::npos) << a;

    // Another seed, another match (the counters differ somewhere).
    bool diferente = false;
    // Seeds 8 to 11 are tried and the loop stops at the first output that differs from seed 7; the
    // exit status `s3` is not checked.
    for (int semente = 8; semente < 12 && !diferente; ++semente)
        diferente = executa(base + " --semente " + std::to_string(semente) +
                                " --partida 'Vila Serrana' 'Porto Alto'", s3) != a;
    EXPECT_TRUE(diferente);
}

TEST(CliPartida, ClubeInexistenteEhRecusado) {
    PastaTemporaria pasta;
    gravaclubeteste(pasta, "vilaserrana", "Vila Serrana", 18);
    int status = -1;
    // The refusal goes to stderr, hence the redirection, so the unknown name can be found in the
    // captured text.
    const std::string saida = executa(std::string(QUINTARO_SIM) + " --pasta '" + pasta.caminho().string() +
                                          "' --partida 'Vila Serrana' 'Nenhum' 2>&1",
                                      status);
    EXPECT_NE(status, 0);
    EXPECT_NE(saida.find("Nenhum"), std::string::npos) << saida;
}

// The printout follows --idioma, else the system's language; Portuguese is what it was.
TEST(CliPartida, ImpressaoNoIdiomaEscolhidoOuNoDoSistema) {
    PastaTemporaria pasta;
    gravaclubeteste(pasta, "vilaserrana", "Vila Serrana", 18);
    gravaclubeteste(pasta, "portoalto", "Porto Alto", 17);
    const std::string partida = std::string(QUINTARO_SIM) + " --pasta '" + pasta.caminho().string() +
                                "' --semente 7 --partida 'Vila Serrana' 'Porto Alto'";
    // Empties the other locale variables so only the `LANGUAGE`/`LANG` given next can decide the
    // language.
    const char* limpa = "LC_ALL= LC_MESSAGES= LANG= ";
    int s = -1;
    const std::string portugues = executa(std::string(limpa) + "LANGUAGE=pt_BR " + partida, s);
    ASSERT_EQ(s, 0) << portugues;
    const std::string ingles = executa(std::string(limpa) + "LANGUAGE=pt_BR " + partida + " --idioma en", s);
    ASSERT_EQ(s, 0) << ingles;
    // Takes the expected English text from the game's own table instead of a literal, so a changed
    // translation does not break the test.
    const char* chutes = traducaoingles("Finalizações");
    ASSERT_NE(chutes, nullptr);
    EXPECT_NE(ingles.find(chutes), std::string::npos) << ingles;
    EXPECT_EQ(ingles.find("Finalizações"), std::string::npos) << ingles;
    EXPECT_NE(ingles.find("Vila Serrana"), std::string::npos) << ingles;  // names stay as they are

    // Each environment must yield exactly the same text as the explicit choice: `en_GB` via
    // `LANGUAGE`, `LANG` when `LANGUAGE` is empty, and `--idioma pt` overriding English.
    EXPECT_EQ(executa(std::string(limpa) + "LANGUAGE=en_GB " + partida, s), ingles);
    EXPECT_EQ(executa(std::string(limpa) + "LANGUAGE= LANG=en_US.UTF-8 " + partida, s), ingles);
    EXPECT_EQ(executa(std::string(limpa) + "LANGUAGE=en_GB " + partida + " --idioma pt", s), portugues);
    EXPECT_EQ(executa(std::string(limpa) + "LANGUAGE= " + partida, s), portugues);  // no language: Portuguese

    // No locale prefix here, because an unknown `--idioma` must fail whatever the environment
    // says.
    const std::string errado = executa(partida + " --idioma xx 2>&1", s);
    EXPECT_NE(s, 0);
    EXPECT_NE(errado.find("Idioma desconhecido: xx"), std::string::npos) << errado;
}
