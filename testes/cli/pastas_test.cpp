// quintaro-sim without --pasta: the game's world and the player's own folder, as the game reads them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "apoio.h"
#include "cli/rodasim.h"
#include "utils/arquivo.h"

using namespace quintaro;
using namespace quintaro::teste;
namespace fs = std::filesystem;

namespace {

int totalarquivos(const std::string& saida) {
    const size_t p = saida.find("Total: ");
    return p == std::string::npos ? -1 : std::atoi(saida.c_str() + p + 7);
}

// The player's data folder for the programs this test starts.
class DadosDoJogador {
public:
    explicit DadosDoJogador(const fs::path& p) {
        if (const char* v = std::getenv("XDG_DATA_HOME")) antes_ = v;
        setenv("XDG_DATA_HOME", p.c_str(), 1);
    }
    ~DadosDoJogador() {
        if (antes_.empty()) unsetenv("XDG_DATA_HOME");
        else setenv("XDG_DATA_HOME", antes_.c_str(), 1);
    }

private:
    std::string antes_;
};

} // namespace

TEST(SimPastas, SemPastaLeOMundoDoJogoComOsTimesESalvosDoJogador) {
    const fs::path jogo = QUINTARO_PASTA_JOGO;
    if (!fs::is_directory(jogo / "teams")) GTEST_SKIP() << "mundo padrão não gerado em " << jogo;
    PastaTemporaria dados;
    const DadosDoJogador ambiente(dados.caminho());
    const fs::path meus = dados.caminho() / "Quintaro 2010" / "teams";
    fs::create_directories(meus);
    const auto instalados = listaarquivos(jogo / "teams", ".q10");
    ASSERT_GE(instalados.size(), 2u);

    const Saida base = roda("--pasta '" + jogo.string() + "' --catalogo");
    ASSERT_EQ(base.codigo, 0) << base.texto;
    // A club of the player's own joins the world; a damaged copy of an installed club is named
    // and the installed one is read instead.
    fs::copy_file(instalados[0], meus / "zz-do-jogador.q10");
    std::ofstream(meus / instalados[1].filename(), std::ios::binary) << "danificado";
    const Saida sem = roda("--catalogo");
    ASSERT_EQ(sem.codigo, 0) << sem.texto;
    EXPECT_EQ(totalarquivos(sem.texto), totalarquivos(base.texto) + 1) << sem.texto;
    EXPECT_NE(sem.texto.find("\"" + nomeutf8(instalados[1].filename()) + "\" da sua pasta de times"), std::string::npos)
        << sem.texto;
    EXPECT_NE(sem.texto.find("o jogo usa o arquivo original instalado"), std::string::npos);
    // With --pasta the player's folder is left out.
    EXPECT_EQ(totalarquivos(roda("--pasta '" + jogo.string() + "' --catalogo").texto), totalarquivos(base.texto));

    // A save without a folder goes to the player's sav/, and loads from there.
    const Saida salvo = roda("--semente 3 --novo-jogo --ligas Inglaterra --sem-selecoes --sem-continentais --salvar meu");
    ASSERT_EQ(salvo.codigo, 0) << salvo.texto;
    EXPECT_TRUE(existearquivo(dados.caminho() / "Quintaro 2010" / "sav" / "meu.s10"));
    EXPECT_FALSE(existearquivo(jogo / "sav" / "meu.s10"));
    const Saida carregado = roda("--carregar meu");
    EXPECT_EQ(carregado.codigo, 0) << carregado.texto;
}
