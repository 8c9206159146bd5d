/*
 * Tests quintaro-sim's loading and saving through `roda`, which returns the exit code and text of
 * a run. Each test builds a game with `jogoexemplo` or `mundociclo`, stores it as `sav/inicio.s10`
 * in a private folder and runs the program against that folder. The tests check that
 * load-then-save keeps the same image, the exit codes and messages of file and usage errors, which
 * save names are accepted and what file each produces, and that a game saved at a season's end
 * resumes in the next season.
 */
#include <gtest/gtest.h>

#include "cli/rodasim.h"

#include <cstdio>
#include <filesystem>
#include <vector>
#include <string>

#include "apoio.h"
#include "dados/jogoexemplo.h"
#include "gestao/mundociclo.h"
#include "utils/arquivo.h"

using namespace quintaro;
using namespace quintaro::teste;

TEST(SimSalvar, CarregaResumeESalvaOMesmoJogo) {
    PastaTemporaria pasta;
    Jogo j = jogoexemplo(pasta);
    ASSERT_TRUE(salvajogoem(j, pasta.caminho() / "sav/inicio.s10"));
    const std::string p = "--pasta " + pasta.caminho().string();

    // No days are played, so the saved file must differ from the loaded one only in the name it
    // records.
    Saida s = roda(p + " --carregar inicio --salvar fim");
    ASSERT_EQ(s.codigo, 0) << s.texto;
    EXPECT_NE(s.texto.find("temporada 2012, dia 37, 8 clubes, 2 seleções, 40 jogadores, 9 técnicos"),
              std::string::npos)
        << s.texto;

    // The saved game is the loaded one, now known by its new name.
    Jogo fim(pasta.caminho());
    ASSERT_EQ(carregajogo(fim, "fim.s10"), ResultadoCarga::ok);
    EXPECT_EQ(fim.estado.nomearquivo.utf8(), "fim.s10");
    // Putting the old name back lets the whole byte image be compared with the original file.
    fim.estado.nomearquivo.define("inicio.s10");
    EXPECT_EQ(imagemjogo(fim), learquivo(pasta.caminho() / "sav/inicio.s10").value());

    // A path with a folder is taken as it is.
    s = roda(p + " --carregar " + (pasta.caminho() / "sav/fim.s10").string() + " --salvar " +
             (pasta.caminho() / "copia.s10").string());
    ASSERT_EQ(s.codigo, 0) << s.texto;
    EXPECT_TRUE(existearquivo(pasta.caminho() / "copia.s10"));
}

TEST(SimSalvar, ErrosDoArquivo) {
    struct Caso {
        const char* nome;
        const char* argumentos;
        int codigo;
        const char* mensagem;
    };
    // Exit code 1 marks a file that cannot be read or is not valid; code 2 marks a usage error
    // such as saving with nothing loaded.
    const Caso casos[] = {
        {"jogo que não existe", "--carregar nenhum", 1, "sav/nenhum.s10: Erro ao carregar o arquivo"},
        {"arquivo inválido", "--carregar ruim", 1, "sav/ruim.s10: Este arquivo não é válido ou está corrompido"},
        {"salvar sem jogo", "--salvar x", 2, "use --carregar"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        PastaTemporaria pasta;
        // Each case gets a fresh folder holding a 100-byte file of value 3, which the loader must
        // reject as invalid.
        ASSERT_TRUE(gravaarquivo(pasta.caminho() / "sav/ruim.s10", std::vector<uint8_t>(100, 3)));
        Saida s = roda("--pasta " + pasta.caminho().string() + " " + c.argumentos);
        EXPECT_EQ(s.codigo, c.codigo);
        EXPECT_NE(s.texto.find(c.mensagem), std::string::npos) << s.texto;
        EXPECT_FALSE(existearquivo(pasta.caminho() / "sav/x.s10"));
    }
}

TEST(SimSalvar, RegrasDoNomeDoJogoSalvo) {
    struct Caso {
        const char* nome;
        std::string salvar;
        const char* arquivo;  // what lands in sav/, or null when the name is refused
    };
    // The `.s10` suffix is matched case-insensitively and added otherwise, so `a.s10.tmp` becomes
    // `a.s10.tmp.s10`. A 60-character name exceeds what the game can store.
    const Caso casos[] = {
        {"nome simples", "jogo", "jogo.s10"},
        {"já termina em .s10", "jogo.S10", "jogo.S10"},
        {"outra extensão, que não pode ser tomada por um temporário", "a.s10.tmp", "a.s10.tmp.s10"},
        {"vazio", "''", nullptr},
        {"só pontos", "..", nullptr},
        {"três pontos", "...", nullptr},
        {"pasta que sobe", "sav/..", nullptr},
        {"longo demais para o jogo guardar", std::string(60, 'x'), nullptr},
    };
    PastaTemporaria pasta;
    Jogo j = jogoexemplo(pasta);
    ASSERT_TRUE(salvajogoem(j, pasta.caminho() / "sav/inicio.s10"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Saida s = roda("--pasta " + pasta.caminho().string() + " --carregar inicio --salvar " + c.salvar);
        std::vector<std::string> novos;
        // Every file other than `inicio.s10` is recorded and then deleted, so each case sees only
        // its own output.
        for (const auto& e : std::filesystem::directory_iterator(pasta.caminho() / "sav")) {
            const std::string n = e.path().filename().string();
            if (n != "inicio.s10") novos.push_back(n);
            if (n != "inicio.s10") std::filesystem::remove(e.path());
        }
        // The folder's top level holds only the subfolders the test folder creates; a stray file
        // means a save escaped `sav/`.
        for (const auto& e : std::filesystem::directory_iterator(pasta.caminho()))
            EXPECT_TRUE(e.is_directory()) << e.path();  // nothing written beside sav/
        if (c.arquivo) {
            EXPECT_EQ(s.codigo, 0) << s.texto;
            EXPECT_EQ(novos, std::vector<std::string>{c.arquivo});
        } else {
            // A refused name is a usage error (code 2), and nothing may be written.
            EXPECT_EQ(s.codigo, 2) << s.texto;
            EXPECT_NE(s.texto.find("Nome de jogo salvo inválido"), std::string::npos) << s.texto;
            EXPECT_TRUE(novos.empty());
        }
    }
}

// A game saved at a season's end starts the next season once loaded, instead of playing
// the one just ended again or skipping the new season's start.
TEST(SimSalvar, SalvoNoFimDaTemporadaSegueNaProxima) {
    PastaTemporaria pasta;
    Jogo j = mundociclo(7, 1);
    ASSERT_TRUE(salvajogoem(j, pasta.caminho() / "sav/inicio.s10"));
    const std::string p = "--pasta " + pasta.caminho().string() + " --semente 3";
    // Plays exactly one season and saves at its close.
    Saida s = roda(p + " --carregar inicio --temporadas 1 --salvar virada");
    ASSERT_EQ(s.codigo, 0) << s.texto;
    ASSERT_NE(s.texto.find("== Temporada 2010"), std::string::npos) << s.texto;
    s = roda(p + " --carregar virada --temporadas 1");
    ASSERT_EQ(s.codigo, 0) << s.texto;
    // The loaded header already reports season 2011, and the run must print that season's report
    // and not 2010's.
    EXPECT_NE(s.texto.find("Jogo virada.s10: temporada 2011,"), std::string::npos) << s.texto;
    EXPECT_EQ(s.texto.find("== Temporada 2010"), std::string::npos) << s.texto;
    EXPECT_NE(s.texto.find("== Temporada 2011"), std::string::npos) << s.texto;
}
