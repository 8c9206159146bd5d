// The player's own world over the installed one: which file the game reads.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "apoio.h"
#include "dados/arquivosclube.h"
#include "dados/pastasmundo.h"
#include "utils/arquivo.h"

using namespace quintaro;
using quintaro::teste::PastaTemporaria;
namespace fs = std::filesystem;

namespace {

// A playable club (1 goalkeeper, 11 outfield players) whose level tells the copies apart.
void escreve(const fs::path& pasta, const std::string& arquivo, int nivel) {
    // Fills a fresh club record field by field; only the level differs between the calls within a
    // test, so the level read back shows which folder's copy won.
    arquivoclube_ a = novoarquivoclube();
    a.cabecalho.pais = 29;
    a.cabecalho.nivel = static_cast<uint8_t>(nivel);
    a.cabecalho.nome.define("Clube " + std::to_string(nivel));
    a.cabecalho.arquivo.define(arquivo);
    // Slot 0 gets position 0 and the others cycle through 1 + s % 4, so s = 1 gives 2, s = 3 gives
    // 4 and s = 4 gives 1, and no other slot repeats position 0.
    for (int s = 0; s < 12; ++s) {
        a.elenco.nome[s].define("Jogador " + std::to_string(s));
        a.elenco.posicao[s] = static_cast<uint8_t>(s == 0 ? 0 : 1 + s % 4);
    }
    // ASSERT_TRUE in a void helper returns only from this helper on failure; the calling test
    // records the failure and keeps running.
    ASSERT_TRUE(gravaclube(pasta, a.cabecalho, a.elenco, arquivo).ok);
}

// Reads the whole file, resizes the bytes to tamanho and rewrites the file in place; with a size
// below the file's length this cuts the tail off, which is how a copy is made damaged.
void corta(const fs::path& arquivo, size_t tamanho) {
    std::vector<uint8_t> b = learquivo(arquivo).value();
    b.resize(tamanho);
    std::ofstream(arquivo, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

// Linear search by file name; the pointer refers into cat and is valid only while cat lives
// unchanged.
const EntradaCatalogo* entrada(const std::vector<EntradaCatalogo>& cat, const std::string& arquivo) {
    for (const EntradaCatalogo& e : cat)
        if (e.arquivo == arquivo) return &e;
    return nullptr;
}

} // namespace

TEST(PastasMundo, OArquivoDoJogadorValeSobreOInstalado) {
    struct Caso {
        const char* nome;
        std::optional<int> instalado, usuario;  // level of each copy, none when absent
        bool usuariodanificado;
        std::optional<int> lido;                // level the game reads, none when no club
        bool alterado, aviso;
    };
    // Worked row: installed level 10, player's level 20 cut short, so the game reads 10, the file
    // still counts as altered and exactly one warning names it.
    const Caso casos[] = {
        {"só instalado", 10, {}, false, 10, false, false},
        {"só do jogador", {}, 20, false, 20, false, false},
        {"os dois: vale o do jogador", 10, 20, false, 20, true, false},
        {"do jogador danificado: vale o instalado", 10, 20, true, 10, true, true},
        {"do jogador danificado sem instalado: clube não jogável", {}, 20, true, {}, false, true},
    };
    // Each case gets its own pair of temporary folders, so a copy written for one case cannot leak
    // into the next.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        PastaTemporaria instalada, usuario;
        if (c.instalado) escreve(instalada, "clube.q10", *c.instalado);
        if (c.usuario) {
            escreve(usuario, "clube.q10", *c.usuario);
            // The club lands under teams, and 100 bytes leaves it far short of a whole record.
            if (c.usuariodanificado) corta(usuario.caminho() / "teams" / "clube.q10", 100);
        }
        const PastasMundo mundo(instalada, usuario);
        // Per the table, alterado is expected only when both folders hold the file, and danificado
        // follows whether the player's copy was cut.
        const ArquivoMundo a = arquivomundo(mundo, {}, "clube.q10");
        EXPECT_EQ(a.alterado(), c.alterado);
        EXPECT_EQ(a.danificado, c.usuariodanificado);

        const auto cat = catalogaclubes(mundo);
        ASSERT_EQ(cat.size(), 1u);  // one entry per name, whichever folders hold it
        const EntradaCatalogo* e = entrada(cat, "clube.q10");
        ASSERT_NE(e, nullptr);
        // Only the last row, a damaged player's copy with nothing installed behind it, leaves the
        // club unplayable.
        EXPECT_EQ(e->jogavel(), c.lido.has_value());
        if (c.lido) {
            EXPECT_EQ(e->cabecalho.nivel, *c.lido);
            EXPECT_EQ(lerclube(mundo, "clube.q10").cabecalho.nivel, *c.lido);
        }
        const std::vector<std::string> avisos = avisosmundo(mundo);
        ASSERT_EQ(avisos.size(), c.aviso ? 1u : 0u);
        // The warning must quote the file name, double quotes included.
        if (c.aviso) EXPECT_NE(avisos[0].find("\"clube.q10\""), std::string::npos) << avisos[0];
    }
}

TEST(PastasMundo, UmaPastaSoEIsoladaDoJogador) {
    // quintaro-sim --pasta and the tests: the folder given is the whole world.
    PastaTemporaria instalada, usuario;
    escreve(instalada, "a.q10", 10);
    escreve(usuario, "a.q10", 20);
    escreve(usuario, "b.q10", 21);
    // Given a single folder, the catalog ignores b.q10, which only the player's folder holds.
    const auto cat = catalogaclubes(PastasMundo(instalada));
    ASSERT_EQ(cat.size(), 1u);
    EXPECT_EQ(cat[0].cabecalho.nivel, 10);
    // A file found in no folder of the world reads back as a record whose marcador is 0.
    EXPECT_EQ(lerclube(PastasMundo(instalada), "b.q10").cabecalho.marcador, 0);
    // The game folder named as the player's too is the same one world.
    EXPECT_FALSE(PastasMundo(instalada, instalada.caminho()).comusuario());
}

TEST(PastasMundo, GravarVaiParaAPastaDoJogadorEACria) {
    PastaTemporaria instalada, dados;
    escreve(instalada, "a.q10", 10);
    // Saving must create this folder and its teams and selecoes subfolders on the first write.
    const fs::path usuario = dados.caminho() / "Quintaro 2010";  // not made yet
    const PastasMundo mundo(instalada, usuario);
    arquivoclube_ a = lerclube(mundo, "a.q10");
    a.cabecalho.nivel = 30;
    ASSERT_TRUE(gravaclube(mundo, a.cabecalho, a.elenco, "a.q10").ok);
    selecaoarq_ s = novoarquivoselecao().registro;
    s.pais = 29;
    s.tecnico.define("Técnico");
    ASSERT_TRUE(gravaselecao(mundo, s).ok);

    EXPECT_TRUE(existearquivo(usuario / "teams" / "a.q10"));
    EXPECT_TRUE(existearquivo(usuario / "teams" / "selecoes" / "29.s10"));
    // A world built from the installed folder alone still sees the old level.
    EXPECT_EQ(lerclube(PastasMundo(instalada), "a.q10").cabecalho.nivel, 10);  // installed untouched
    EXPECT_EQ(lerclube(mundo, "a.q10").cabecalho.nivel, 30);

    // Restoring takes the player's copy away; the installed one counts again.
    EXPECT_EQ(restauraoriginal(mundo, {}, "a.q10"), "");
    // Restoring deletes the player's copy, and reading falls back to the installed level 10.
    EXPECT_FALSE(existearquivo(usuario / "teams" / "a.q10"));
    EXPECT_EQ(lerclube(mundo, "a.q10").cabecalho.nivel, 10);
    // A file that ships with nothing has no original to go back to.
    EXPECT_NE(restauraoriginal(mundo, "selecoes", "29.s10"), "");
    // The refused restore leaves the player's national team file in place.
    EXPECT_TRUE(existearquivo(usuario / "teams" / "selecoes" / "29.s10"));
}

TEST(PastasMundo, SelecoesEEscudosDoJogadorTambemValem) {
    PastaTemporaria instalada, usuario;
    // Writes the national team for country 29 into both folders, level 10 installed and 22 for the
    // player, so the same file name exists twice.
    for (const auto& [pasta, nivel] : {std::pair<const PastaTemporaria*, int>{&instalada, 10}, {&usuario, 22}}) {
        selecaoarq_ s = novoarquivoselecao().registro;
        s.pais = 29;
        s.nivel = nivel;
        s.tecnico.define("Técnico");
        s.simbolo.define("simbolo");
        ASSERT_TRUE(gravaselecao(*pasta, s).ok);
    }
    // The player's crest wins, also over an installed picture of a kind looked for first.
    std::ofstream(usuario.caminho() / "teams" / "escudos" / "leao.gif") << "x";
    // The installed png would win over a gif if only the installed folder were searched, yet the
    // player's gif must still be chosen.
    std::ofstream(instalada.caminho() / "teams" / "escudos" / "leao.png") << "x";
    std::ofstream(instalada.caminho() / "teams" / "escudos" / "urso.gif") << "x";

    // The game is rooted at the installed folder, and pastadados adds the player's folder, which
    // pastasmundo(jogo) combines into the world used below.
    Jogo jogo(instalada);
    jogo.pastadados = usuario.caminho();
    // Both files are named 29.s10, so only one team loads and its level must be the player's 22.
    ASSERT_EQ(carregaselecoes(jogo), 1);
    EXPECT_EQ(jogo.selecoes[0].nivel, 22);
    const PastasMundo mundo = pastasmundo(jogo);
    EXPECT_EQ(escudomundo(mundo, false, "leao"), nomeutf8(usuario.caminho() / "teams" / "escudos" / "leao.gif"));
    EXPECT_EQ(escudomundo(mundo, false, "urso"), nomeutf8(instalada.caminho() / "teams" / "escudos" / "urso.gif"));
    // A crest in neither folder yields an empty string.
    EXPECT_EQ(escudomundo(mundo, false, "lobo"), "");
}
