/*
 * Tests saving, loading, previewing, listing and deleting saved games, mostly by comparing bytes.
 * A save file must equal imagemjogo of the game: a 4-byte format word, the 5352-byte estado block,
 * then 34 tables, each led by a 32-bit count word. TelasRoteiro stands in for the screens,
 * answering dialogs from queues and recording what it was shown. Games come from jogoexemplo
 * inside a PastaTemporaria. Failure cases check that a refused load or a failed save leaves both
 * the running game and the earlier file exactly as they were.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <fstream>
#include <functional>
#include <optional>
#include <thread>

#include "apoio.h"
#include "dados/jogoexemplo.h"
#include "dados/jogosalvo.h"
#include "utils/arquivo.h"

using namespace quintaro;
using quintaro::teste::PastaTemporaria;
using namespace quintaro::teste;
namespace fs = std::filesystem;

namespace {

// Screens that answer from a script and remember what they were asked.
class TelasRoteiro : public Telas {
public:
    std::deque<std::string> nomes;       // answers of the name dialog; empty = closed
    std::deque<bool> sobrescrever;       // answers of the overwrite confirmation
    std::deque<bool> confirmacoes;       // answers of other yes/no questions
    std::vector<std::string> textosdialogo;  // what the name dialog showed each time
    // Texts of both the overwrite confirmation and the other yes/no questions, in the order asked.
    std::vector<std::string> perguntas;
    // Texts passed to erro; tests compare them with the single message each failure should give.
    std::vector<std::string> erros;

    std::string nomesalvar(const std::string& texto) override {
        textosdialogo.push_back(texto);
        // With no scripted name left the answer is an empty string, which the tests use as the
        // dialog being closed.
        if (nomes.empty()) return {};
        std::string n = nomes.front();
        nomes.pop_front();
        return n;
    }
    bool confirmasobrescrever(const std::string& pergunta) override {
        perguntas.push_back(pergunta);
        // A missing scripted answer counts as No; the front is consumed only when there is one.
        bool r = !sobrescrever.empty() && sobrescrever.front();
        if (!sobrescrever.empty()) sobrescrever.pop_front();
        return r;
    }
    bool confirma(const std::string& pergunta) override {
        perguntas.push_back(pergunta);
        bool r = !confirmacoes.empty() && confirmacoes.front();
        if (!confirmacoes.empty()) confirmacoes.pop_front();
        return r;
    }
    void erro(const std::string& texto) override { erros.push_back(texto); }
};

// Whole contents of a file the test expects to be readable; value() is taken without a check.
std::vector<uint8_t> bytesde(const fs::path& p) { return learquivo(p).value(); }

int32_t int32em(const std::vector<uint8_t>& b, size_t off) {
    int32_t v;
    // A native-order 32-bit read at any offset; memcpy avoids alignment needs, and callers keep
    // off + 4 within b.
    std::memcpy(&v, b.data() + off, 4);
    return v;
}

constexpr size_t OFF_NOMEARQUIVO = 4 + 124;  // file offset of `nomearquivo`

// The file's tables in order: record size and, for the fixed ones, the count
// word and the number of records that follow.
struct TabelaArquivo {
    const char* nome;
    size_t tamanho;
    // For a fixed table this is the value written in the count word, which can differ from
    // registrosfixos: precospadrao writes 4 before 5 records of 16 bytes.
    int palavrafixa;  // -1 = growing table
    int registrosfixos;
};
// Entries follow file order and match the 34 positions of contagens; the tests walk a file by
// adding 4 + count × tamanho for each table.
const TabelaArquivo TABELAS[34] = {
    {"jogadores", 264, -1, 0}, {"times", 664, -1, 0}, {"selecoes", 48, -1, 0}, {"tecnicos", 128, -1, 0},
    {"precospadrao", 16, 4, 5}, {"financas", 56, -1, 0}, {"resultados", 24, -1, 0},
    {"jogosselecoes", 48, 16, 16}, {"jogosmundial", 48, 6, 6}, {"estaduais", 152, 27, 27},
    {"sumulas", 600, -1, 0}, {"convocados", 8, -1, 0}, {"mensagens", 48, -1, 0}, {"amistosos", 24, -1, 0},
    {"ligas", 660, -1, 0}, {"partidas", 72, -1, 0}, {"historicoeventos", 24, -1, 0},
    {"colocacoes", 20, -1, 0}, {"campeoes", 28, -1, 0}, {"historicoartilheiros", 28, -1, 0},
    {"historicotimes", 20, -1, 0}, {"transferencias", 32, -1, 0}, {"contratacoestecnicos", 12, -1, 0},
    {"obras", 40, -1, 0}, {"emprestimos", 24, -1, 0}, {"candidatosquarta", 28, -1, 0},
    {"notasjogo", 32, -1, 0}, {"notassubst", 32, -1, 0}, {"estatisticas", 32, -1, 0},
    {"artilheiros", 16, -1, 0}, {"presencas", 16, -1, 0}, {"competicoes", 12, -1, 0},
    {"historicotecnicos", 32, -1, 0}, {"escalacoessalvas", 120, -1, 0},
};

// A loadable file as a save of the loaded game writes it: `nomearquivo`
// cleared (a load sets it to the file's name), and the format number and the
// fixed tables' count words, which a load ignores, at their written values.
std::vector<uint8_t> canonica(std::vector<uint8_t> b) {
    auto poe = [&](size_t off, int32_t v) { std::memcpy(&b[off], &v, 4); };
    // The format word is forced to 1 and the 51 bytes of nomearquivo are zeroed, so a file and a
    // loaded game's image can be compared.
    poe(0, 1);
    std::memset(&b[OFF_NOMEARQUIVO], 0, 51);
    // The walk starts at the first count word after the block; growing tables take their count
    // from b itself, so b must have a layout that loaded.
    size_t off = 4 + 5352;
    for (const TabelaArquivo& t : TABELAS) {
        if (t.palavrafixa >= 0) {
            // A fixed table gets its written count word back, and the walk skips the records
            // actually present, e.g. 4 and then 5 × 16 bytes for precospadrao.
            poe(off, t.palavrafixa);
            off += 4 + t.registrosfixos * t.tamanho;
        } else {
            off += 4 + static_cast<size_t>(int32em(b, off)) * t.tamanho;
        }
    }
    return b;
}

// Record counts of the game's growing tables, in file order.
std::vector<size_t> contagens(const Jogo& j) {
    // The zeros stand at positions 4, 7, 8 and 9, the fixed tables, whose counts the tests take
    // from TABELAS.
    return {j.jogadores.size(), j.times.size(), j.selecoes.size(), j.tecnicos.size(), 0, j.financas.size(),
            j.resultados.size(), 0, 0, 0, j.sumulas.size(), j.convocados.size(), j.mensagens.size(),
            j.amistosos.size(), j.ligas.size(), j.partidas.size(), j.historicoeventos.size(),
            j.colocacoes.size(), j.campeoes.size(), j.historicoartilheiros.size(), j.historicotimes.size(),
            j.transferencias.size(), j.contratacoestecnicos.size(), j.obras.size(), j.emprestimos.size(),
            j.candidatosquarta.size(), j.notasjogo.size(), j.notassubst.size(), j.estatisticas.size(),
            j.artilheiros.size(), j.presencas.size(), j.competicoes.size(), j.historicotecnicos.size(),
            j.escalacoessalvas.size()};
}

// A fresh game using the given screens loads nome; a failed load is recorded as a non-fatal
// failure and the game is returned anyway.
Jogo salvoecarregado(const fs::path& pasta, const std::string& nome, TelasRoteiro& telas) {
    Jogo j(pasta);
    j.telas = &telas;
    EXPECT_EQ(carregajogo(j, nome), ResultadoCarga::ok);
    return j;
}

} // namespace

// Checks the layout from outside imagemjogo: format word, block byte for byte, marker, then each
// table's count word and size, ending exactly at the end of the file; the second case checks that
// emptied growing tables still write a count word of 0.
TEST(JogoSalvo, ArquivoTemFormatoBlocoETabelasNaOrdem) {
    struct Caso {
        const char* nome;
        void (*muda)(Jogo&);
    };
    const Caso casos[] = {
        {"jogo com todas as tabelas", [](Jogo&) {}},
        {"tabelas vazias", [](Jogo& j) {
             j.sumulas.clear();
             j.mensagens.clear();
             j.obras.clear();
             j.historicoeventos.clear();
             j.escalacoessalvas.clear();
             j.resultados.clear();
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        PastaTemporaria pasta;
        Jogo j = jogoexemplo(pasta);
        c.muda(j);
        ASSERT_TRUE(salvajogoem(j, pasta.caminho() / "sav/a.s10"));
        auto b = bytesde(pasta.caminho() / "sav/a.s10");
        // Saving writes exactly imagemjogo, so the walk below checks the file and the image at
        // once.
        ASSERT_EQ(b, imagemjogo(j));

        EXPECT_EQ(int32em(b, 0), 1);
        EXPECT_EQ(std::memcmp(b.data() + 4, &j.estado, 5352), 0);
        // The block's 32-bit word at offset 4 is the game marker, the same field the
        // marker-changing cases overwrite at file byte 8.
        EXPECT_EQ(int32em(b, 4 + 4), 10);
        const auto n = contagens(j);
        size_t off = 4 + 5352;
        for (int t = 0; t < 34; ++t) {
            SCOPED_TRACE(TABELAS[t].nome);
            // Stops before a count word would be read past the end of a short file.
            ASSERT_LE(off + 4, b.size());
            const int32_t palavra = int32em(b, off);
            off += 4;
            if (TABELAS[t].palavrafixa >= 0) {
                EXPECT_EQ(palavra, TABELAS[t].palavrafixa);
                off += TABELAS[t].registrosfixos * TABELAS[t].tamanho;
            } else {
                // Growing tables store their record count, in the order contagens gives.
                EXPECT_EQ(static_cast<size_t>(palavra), n[t]);
                off += n[t] * TABELAS[t].tamanho;
            }
        }
        // Nothing may follow the last table.
        EXPECT_EQ(off, b.size());
    }
}

// A value is changed in the last record of precospadrao, jogosselecoes and estaduais, and each is
// found at the offset computed from the tables that come before it.
TEST(JogoSalvo, TabelasFixasGuardamSeusRegistrosNosLugares) {
    PastaTemporaria pasta;
    Jogo j = jogoexemplo(pasta);
    j.precospadrao[4].setor[3] = 777;
    j.estaduais[26].numgrupos = 5;
    j.jogosselecoes[15].placar.define("2 x 1");
    auto b = imagemjogo(j);
    // precospadrao follows jogadores, times, selecoes and tecnicos.
    size_t off = 4 + 5352;
    off += 4 + j.jogadores.size() * 264;
    off += 4 + j.times.size() * 664;
    off += 4 + j.selecoes.size() * 48;
    off += 4 + j.tecnicos.size() * 128;
    EXPECT_EQ(int32em(b, off), 4);
    // Record 4 begins 4 × 16 bytes after the count word, and setor[3] is read 12 bytes into it.
    EXPECT_EQ(int32em(b, off + 4 + 4 * 16 + 12), 777);
    off += 4 + 5 * 16;
    // financas and resultados are growing tables lying between precospadrao and jogosselecoes.
    off += 4 + j.financas.size() * 56 + 4 + j.resultados.size() * 24;
    EXPECT_EQ(int32em(b, off), 16);
    EXPECT_EQ(b[off + 4 + 15 * 48 + 28], 5);  // placar length
    off += 4 + 16 * 48;
    EXPECT_EQ(int32em(b, off), 6);
    off += 4 + 6 * 48;
    EXPECT_EQ(int32em(b, off), 27);
    // numgrupos of estaduais record 26 is read 120 bytes into that 152-byte record.
    EXPECT_EQ(int32em(b, off + 4 + 26 * 152 + 120), 5);
}

// The game is saved through the name dialog, loaded into a new game and saved again under the same
// name; all three images are equal. The 200-line case makes history tables of up to 1200 records.
TEST(JogoSalvo, SalvarCarregarSalvarDaOsMesmosBytes) {
    struct Caso {
        const char* nome;
        int linhas;
    };
    const Caso casos[] = {{"jogo pequeno", 1}, {"jogo com muita história", 200}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        PastaTemporaria pasta;
        TelasRoteiro telas;
        telas.nomes = {"jogo"};
        Jogo j = jogoexemplo(pasta, c.linhas);
        j.telas = &telas;
        ASSERT_TRUE(salvajogo(j));
        auto primeiro = bytesde(pasta.caminho() / "sav/jogo.s10");

        Jogo outro = salvoecarregado(pasta, "jogo.s10", telas);
        // The image matches even though the load set nomearquivo, because the save had already
        // written the file's name into the block.
        EXPECT_EQ(imagemjogo(outro), primeiro);
        ASSERT_TRUE(salvajogo(outro));
        EXPECT_EQ(bytesde(pasta.caminho() / "sav/jogo.s10"), primeiro);
        // The loaded game keeps the file's name, so the second save opens no dialog.
        EXPECT_EQ(telas.textosdialogo.size(), 1u);
        EXPECT_TRUE(telas.erros.empty());
    }
}

// Saving writes the file name and the current coach's and team's names into the block; every other
// byte of the image must stay as it was.
TEST(JogoSalvo, SalvarSoMudaOsNomesDoBloco) {
    PastaTemporaria pasta;
    Jogo j = jogoexemplo(pasta);
    auto antes = imagemjogo(j);
    ASSERT_TRUE(salvajogoem(j, pasta.caminho() / "sav/x.s10"));
    EXPECT_EQ(j.estado.nomearquivo.utf8(), "x.s10");
    EXPECT_EQ(j.estado.nometecnicoatual.utf8(), "João Antônio");
    EXPECT_EQ(j.estado.nometimeatual.utf8(), "Grêmio Serrano");
    auto depois = imagemjogo(j);
    // Only nomearquivo, nometecnicoatual and nometimeatual may differ.
    for (size_t i = 0; i < antes.size(); ++i) {
        // b is the offset inside the block; for i below 4 it wraps, but i >= 4 is tested first, so
        // the format word is always compared; block bytes 124..174 and 5201..5252 may change.
        const size_t b = i - 4;
        const bool nome = i >= 4 && ((b >= 124 && b < 175) || (b >= 5201 && b < 5253));
        if (!nome) { ASSERT_EQ(antes[i], depois[i]) << "byte " << i; }
    }
}

// The team name saved in the block depends on the competition. In competitions 7 and 9, when
// national team 8's coach is the current coach 2, it is the national team's name with the club's
// in brackets, cut to 25 characters; otherwise it is the club's name. previa reads back the same
// text.
TEST(JogoSalvo, NomeDoTimeNaTelaDeCarregar) {
    struct Caso {
        const char* nome;
        int competicao;
        int tecnicodaselecao;  // coach of national-team entry 8
        const char* esperado;
    };
    const Caso casos[] = {
        {"liga", 1, 7, "Grêmio Serrano"},
        {"copa do mundo sem seleção do técnico", 7, 7, "Grêmio Serrano"},
        {"copa do mundo com seleção, cortado em 25", 7, 2, "Seleção 8 (Grêmio Serrano"},
        {"eurocopa com seleção", 9, 2, "Seleção 8 (Grêmio Serrano"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        PastaTemporaria pasta;
        Jogo j = jogoexemplo(pasta);
        j.estado.competicaoatual = c.competicao;
        j.times[8].tecnico = c.tecnicodaselecao;
        ASSERT_TRUE(salvajogoem(j, pasta.caminho() / "sav/x.s10"));
        EXPECT_EQ(j.estado.nometimeatual.utf8(), c.esperado);
        EXPECT_EQ(previa(pasta, "x.s10").time, c.esperado);
    }
}

TEST(JogoSalvo, DialogoDoNome) {
    struct Caso {
        const char* nome;
        std::deque<std::string> nomes;
        std::deque<bool> sobrescrever;
        bool salvo;
        const char* arquivo;  // nomearquivo afterwards
        std::vector<std::string> textosdialogo;
        size_t perguntas;
    };
    const std::string longo(60, 'a');
    // On No the dialog reopens showing the refused name; a name that is not a plain file name is
    // refused with no question and no second dialog; a 60-character name is shortened so that it
    // fits with .s10.
    const Caso casos[] = {
        {"nome novo", {"jogo"}, {}, true, "jogo.s10", {""}, 0},
        {"fechado sem nome", {}, {}, false, "", {""}, 0},
        {"existente, Não volta ao nome com o texto", {"velho", "outro"}, {false}, true, "outro.s10",
         {"", "velho"}, 1},
        {"existente, Sim sobrescreve", {"velho"}, {true}, true, "velho.s10", {""}, 1},
        {"existente, Não e depois fechado", {"velho"}, {false}, false, "", {"", "velho"}, 1},
        {"nome longo cabe com a extensão", {longo}, {}, true, "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa.s10",
         {""}, 0},
        {"nome que não é arquivo", {"a/b"}, {}, false, "", {""}, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        PastaTemporaria pasta;
        const std::vector<uint8_t> velho = {1, 2, 3};
        // velho.s10 exists with three bytes before each case, so choosing that name asks whether
        // to overwrite.
        ASSERT_TRUE(gravaarquivo(pasta.caminho() / "sav/velho.s10", velho));
        TelasRoteiro telas;
        telas.nomes = c.nomes;
        telas.sobrescrever = c.sobrescrever;
        Jogo j = jogoexemplo(pasta);
        j.telas = &telas;
        EXPECT_EQ(salvajogo(j), c.salvo);
        EXPECT_EQ(j.estado.nomearquivo.utf8(), c.arquivo);
        EXPECT_EQ(telas.textosdialogo, c.textosdialogo);
        ASSERT_EQ(telas.perguntas.size(), c.perguntas);
        // Only the first question's text is checked; no case asks more than once.
        if (c.perguntas) { EXPECT_EQ(telas.perguntas[0], "O arquivo já existe, sobrescreve-lo?"); }
        if (c.salvo) {
            EXPECT_EQ(bytesde(pasta.caminho() / "sav" / c.arquivo), imagemjogo(j));
            // The next save asks nothing.
            ASSERT_TRUE(salvajogo(j));
            EXPECT_EQ(telas.textosdialogo.size(), c.textosdialogo.size());
        }
        // velho.s10 keeps its three bytes in every case that did not choose it.
        if (std::string(c.arquivo) != "velho.s10") { EXPECT_EQ(bytesde(pasta.caminho() / "sav/velho.s10"), velho); }
        // The folder holds the new save beside velho.s10, or only velho.s10 when nothing new was
        // written or velho.s10 was overwritten.
        EXPECT_EQ(listajogossalvos(pasta).size(), c.salvo && std::string(c.arquivo) != "velho.s10" ? 2u : 1u);
    }
}

// Loading replaces the whole running game, including tables of other sizes, and the options stored
// in the file take effect; contasalvar and dataatual go back to 0, and nomearquivo becomes the
// loaded file's name.
TEST(JogoSalvo, CarregarTrocaOJogoInteiroComAsOpcoes) {
    PastaTemporaria pasta;
    Jogo a = jogoexemplo(pasta, 3, 1);
    a.estado.opsalvar = 2;
    a.estado.opsom = 0;
    a.estado.opvelocidade = 300;
    a.estado.cor2 = 0x123456;
    a.ligas[1].visualiza = 1;
    ASSERT_TRUE(salvajogoem(a, pasta.caminho() / "sav/a.s10"));

    TelasRoteiro telas;
    // b differs from a in size and seed, has no messages and has seven saved line-ups, so any
    // leftover of b would show in the image.
    Jogo b = jogoexemplo(pasta, 9, 50);
    b.telas = &telas;
    b.estado.opsalvar = 0;
    b.estado.opsom = 1;
    b.contasalvar = 2;
    b.dataatual = 40000;
    b.mensagens.clear();
    b.escalacoessalvas.resize(7);
    ASSERT_EQ(carregajogo(b, "a.s10"), ResultadoCarga::ok);
    EXPECT_EQ(imagemjogo(b), bytesde(pasta.caminho() / "sav/a.s10"));
    EXPECT_EQ(b.estado.opsalvar, 2);
    EXPECT_EQ(b.estado.opsom, 0);
    EXPECT_EQ(b.estado.opvelocidade, 300);
    EXPECT_EQ(b.ligas[1].visualiza, 1);
    EXPECT_EQ(b.contasalvar, 0);
    EXPECT_EQ(b.dataatual, 0);
    EXPECT_EQ(b.estado.nomearquivo.utf8(), "a.s10");
    EXPECT_TRUE(telas.erros.empty());
    // Later saves go to the loaded file without asking.
    ASSERT_TRUE(salvajogo(b));
    EXPECT_TRUE(telas.textosdialogo.empty());
}

TEST(JogoSalvo, CarregarRecusaEDeixaOJogoComoEstava) {
    struct Caso {
        const char* nome;
        void (*estraga)(std::vector<uint8_t>&);
        const char* mensagem;
    };
    // File byte 8 is the low byte of the marker; 4 + 5352 is the first table's count word, set to
    // -1 or to the largest int32; resizing to 4 + 5352 keeps only the format word and the block.
    const Caso casos[] = {
        {"marcador errado", [](std::vector<uint8_t>& b) { b[8] = 9; }, MSG_ARQUIVO_INVALIDO},
        {"vazio", [](std::vector<uint8_t>& b) { b.clear(); }, MSG_ARQUIVO_INVALIDO},
        {"só o bloco", [](std::vector<uint8_t>& b) { b.resize(4 + 5352); }, MSG_ARQUIVO_INVALIDO},
        {"um byte a mais", [](std::vector<uint8_t>& b) { b.push_back(0); }, MSG_ARQUIVO_INVALIDO},
        {"um byte a menos", [](std::vector<uint8_t>& b) { b.pop_back(); }, MSG_ARQUIVO_INVALIDO},
        {"contagem negativa", [](std::vector<uint8_t>& b) { std::memset(&b[4 + 5352], 0xFF, 4); },
         MSG_ARQUIVO_INVALIDO},
        {"contagem enorme", [](std::vector<uint8_t>& b) { int32_t n = 0x7FFFFFFF; std::memcpy(&b[4 + 5352], &n, 4); },
         MSG_ARQUIVO_INVALIDO},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        PastaTemporaria pasta;
        Jogo a = jogoexemplo(pasta, 2, 1);
        auto b = imagemjogo(a);
        c.estraga(b);
        ASSERT_TRUE(gravaarquivo(pasta.caminho() / "sav/ruim.s10", b));

        TelasRoteiro telas;
        Jogo vivo = jogoexemplo(pasta, 4, 60);
        vivo.telas = &telas;
        vivo.contasalvar = 2;
        // A name is set so that a load that changed nomearquivo before failing would show in the
        // image.
        vivo.estado.nomearquivo.define("meu.s10");
        auto antes = imagemjogo(vivo);
        EXPECT_EQ(carregajogo(vivo, "ruim.s10"), ResultadoCarga::invalido);
        EXPECT_EQ(telas.erros, std::vector<std::string>{c.mensagem});
        EXPECT_EQ(imagemjogo(vivo), antes);
        EXPECT_EQ(vivo.contasalvar, 2);
    }
}

// A missing file, a folder named like a save, and a path leading out of sav all give naoabriu with
// their own message and leave the game unchanged.
TEST(JogoSalvo, ArquivoQueNaoAbre) {
    PastaTemporaria pasta;
    TelasRoteiro telas;
    Jogo vivo = jogoexemplo(pasta);
    vivo.telas = &telas;
    auto antes = imagemjogo(vivo);
    fs::create_directories(pasta.caminho() / "sav/pasta.s10");
    for (const char* nome : {"naoexiste.s10", "pasta.s10", "../fora.s10"}) {
        SCOPED_TRACE(nome);
        telas.erros.clear();
        EXPECT_EQ(carregajogo(vivo, nome), ResultadoCarga::naoabriu);
        EXPECT_EQ(telas.erros, std::vector<std::string>{"Erro ao carregar o arquivo"});
        EXPECT_EQ(imagemjogo(vivo), antes);
    }
}

// Values that later rules use as indices: a file with them out of range is refused.
TEST(JogoSalvo, CarregarRecusaIndicesForaDasTabelas) {
    struct Caso {
        const char* nome;
        void (*estraga)(Jogo&);
    };
    // Each case moves one index or count just past its range (TIMES is one past the last team
    // entry); the file is the image written directly, not through a save.
    const Caso casos[] = {
        {"clube de um jogador", [](Jogo& j) { j.jogadores[3].time = TIMES; }},
        {"jogador abaixo de -1", [](Jogo& j) { j.jogadores[3].time = -2; }},
        {"sem o jogador 0", [](Jogo& j) { j.jogadores.clear(); }},
        {"técnico de um clube", [](Jogo& j) { j.times[1].tecnico = TECNICOS; }},
        {"clube de um técnico", [](Jogo& j) { j.tecnicos[1].time = 5000; }},
        {"clube de uma seleção", [](Jogo& j) { j.selecoes[0].time = -1; }},
        {"clubes das ligas além da tabela", [](Jogo& j) { j.estado.numtimesligas = TIMES; }},
        {"clubes negativos", [](Jogo& j) { j.estado.numtimesoutros = -1; }},
        {"timeatual", [](Jogo& j) { j.estado.timeatual = TIMES; }},
        {"tecnicoatual", [](Jogo& j) { j.estado.tecnicoatual = -5; }},
        {"numhumanos", [](Jogo& j) { j.estado.numhumanos = 7; }},
        {"timeshumanos", [](Jogo& j) { j.estado.timeshumanos[5] = 99; }},
        {"tecnicoshumanos", [](Jogo& j) { j.estado.tecnicoshumanos[3] = 99; }},
        {"competicaoatual", [](Jogo& j) { j.estado.competicaoatual = 10; }},
        {"competicaoatual negativa", [](Jogo& j) { j.estado.competicaoatual = -2; }},
        {"diaatual", [](Jogo& j) { j.estado.diaatual = 149; }},
        {"lista de estrangeiros longa", [](Jogo& j) { j.estado.listasestrangeiros[0].num = 21; }},
        {"clube estrangeiro", [](Jogo& j) { j.estado.listasestrangeiros[4].clubes[1] = TIMES; }},
        {"divisão de uma liga", [](Jogo& j) { j.ligas[0].divisoes[3][19] = TIMES; }},
        {"classificação de uma liga", [](Jogo& j) { j.ligas[1].ordemfinal[0][0] = -7; }},
        {"número de divisões", [](Jogo& j) { j.ligas[1].numdivisoes = 5; }},
        {"mandante de uma partida", [](Jogo& j) { j.partidas[2].mandante = TIMES; }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        PastaTemporaria pasta;
        Jogo a = jogoexemplo(pasta);
        c.estraga(a);
        ASSERT_TRUE(gravaarquivo(pasta.caminho() / "sav/ruim.s10", imagemjogo(a)));
        TelasRoteiro telas;
        // The running game differs from the file in size and seed, so a partial load would change
        // its image.
        Jogo vivo = jogoexemplo(pasta, 3, 70);
        vivo.telas = &telas;
        auto antes = imagemjogo(vivo);
        EXPECT_EQ(carregajogo(vivo, "ruim.s10"), ResultadoCarga::invalido);
        EXPECT_EQ(telas.erros, std::vector<std::string>{MSG_ARQUIVO_INVALIDO});
        EXPECT_EQ(imagemjogo(vivo), antes);
    }
}

// A real save cut at many lengths and with bytes flipped at many places: each
// is either taken whole or refused with the running game untouched.
TEST(JogoSalvo, ArquivoCortadoOuAlteradoCarregaInteiroOuNada) {
    PastaTemporaria pasta;
    Jogo a = jogoexemplo(pasta, 3, 1);
    ASSERT_TRUE(salvajogoem(a, pasta.caminho() / "sav/a.s10"));
    const auto original = bytesde(pasta.caminho() / "sav/a.s10");

    TelasRoteiro telas;
    Jogo vivo = jogoexemplo(pasta, 2, 80);
    vivo.telas = &telas;
    vivo.estado.nomearquivo.define("vivo.s10");

    std::vector<std::vector<uint8_t>> variantes;
    // Cut: every length through the header and the first counts, then a stride, plus each table boundary.
    for (size_t n = 0; n < original.size(); n += n < 4 + 5352 + 600 ? 97 : 41) variantes.emplace_back(original.begin(), original.begin() + n);
    // Every length from 3 bytes before the block's end to 7 bytes after it, covering the first
    // count word.
    for (size_t n = 4 + 5352 - 3; n < 4 + 5352 + 8; ++n) variantes.emplace_back(original.begin(), original.begin() + n);
    // Flipped: one byte every 29, and every byte of the first table counts.
    for (size_t i = 0; i < original.size(); i += 29) {
        variantes.push_back(original);
        variantes.back()[i] ^= 0xA5;
    }
    // Each byte of the first count word is flipped in its low bit, its high bit or all bits, which
    // can make the count negative, larger or smaller.
    for (size_t i = 4 + 5352; i < 4 + 5352 + 4; ++i)
        for (uint8_t x : {0x01, 0x80, 0xFF}) {
            variantes.push_back(original);
            variantes.back()[i] ^= x;
        }

    int carregados = 0, recusados = 0;
    for (size_t v = 0; v < variantes.size(); ++v) {
        SCOPED_TRACE("variante " + std::to_string(v) + ", " + std::to_string(variantes[v].size()) + " bytes");
        ASSERT_TRUE(gravaarquivo(pasta.caminho() / "sav/t.s10", variantes[v]));
        const auto antes = imagemjogo(vivo);
        telas.erros.clear();
        ResultadoCarga r = carregajogo(vivo, "t.s10");
        if (r == ResultadoCarga::ok) {
            ++carregados;
            EXPECT_TRUE(telas.erros.empty());
            // Loads are compared through canonica, since the load sets nomearquivo and ignores the
            // format word and the fixed count words, which a flip may have changed.
            EXPECT_EQ(canonica(imagemjogo(vivo)), canonica(variantes[v]));
            EXPECT_EQ(vivo.estado.nomearquivo.utf8(), "t.s10");
        } else {
            ++recusados;
            ASSERT_EQ(r, ResultadoCarga::invalido);
            EXPECT_EQ(telas.erros, std::vector<std::string>{MSG_ARQUIVO_INVALIDO});
            // ASSERT stops here, since a changed running game would spoil every later variant's
            // check.
            ASSERT_EQ(imagemjogo(vivo), antes);
        }
    }
    // Both outcomes occur: flips inside records load, cuts never do.
    EXPECT_GT(carregados, 10);
    EXPECT_GT(recusados, 100);
}

// A failed save keeps the earlier file and the game's image unchanged; temporary files left by
// earlier writes do not stop a save and are gone afterwards.
TEST(JogoSalvo, GravacaoQueFalhaNaoPerdeOSalvoAnterior) {
    struct Caso {
        const char* nome;
        void (*impede)(const fs::path& pasta);
        bool salva;
        bool discocheio = false;
    };
    const Caso casos[] = {
        {"disco cheio no meio da gravação", [](const fs::path&) {}, false, true},
        {"sem a pasta sav", [](const fs::path& p) { fs::remove_all(p / "sav"); }, false},
        {"temporário de uma gravação interrompida (versão antiga)",
         [](const fs::path& p) { ASSERT_TRUE(gravaarquivo(p / "sav/jogo.s10.tmp", std::vector<uint8_t>(100, 7))); },
         true},
        {"temporário de uma gravação morta no meio",
         [](const fs::path& p) {
             ASSERT_TRUE(gravaarquivo(p / "sav/jogo.s10.999999999.3.tmp", std::vector<uint8_t>(100, 7)));
         },
         true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        PastaTemporaria pasta;
        TelasRoteiro telas;
        telas.nomes = {"jogo"};
        Jogo j = jogoexemplo(pasta);
        j.telas = &telas;
        ASSERT_TRUE(salvajogo(j));
        const auto salvo = bytesde(pasta.caminho() / "sav/jogo.s10");

        const int forcasalva = j.jogadores[5].forca;
        c.impede(pasta);
        j.jogadores[5].forca = 99;  // the game goes on and is saved again
        j.times[2].nome.define("Outro Nome");
        const auto antes = imagemjogo(j);
        bool salvou;
        {
            // cheio lives only around salvajogo, limited to half the earlier file's size, so the
            // checks and the reload below run without it.
            std::optional<DiscoCheio> cheio;
            if (c.discocheio) cheio.emplace(salvo.size() / 2);
            salvou = salvajogo(j);
        }
        EXPECT_EQ(salvou, c.salva);
        // Nothing but the save itself is left in the folder.
        if (fs::exists(pasta.caminho() / "sav")) {
            std::vector<std::string> arquivos;
            for (const auto& e : fs::directory_iterator(pasta.caminho() / "sav"))
                arquivos.push_back(e.path().filename().string());
            // Only jogo.s10 may remain: nothing from this save and none of the leftovers the case
            // put there.
            EXPECT_EQ(arquivos, std::vector<std::string>{"jogo.s10"});
        }
        if (c.salva) {
            EXPECT_TRUE(telas.erros.empty());
            EXPECT_EQ(bytesde(pasta.caminho() / "sav/jogo.s10"), imagemjogo(j));
            continue;
        }
        EXPECT_EQ(telas.erros, std::vector<std::string>{MSG_ERRO_SALVAR});
        EXPECT_EQ(imagemjogo(j), antes);  // names as they were
        if (fs::exists(pasta.caminho() / "sav")) {
            // The earlier file is intact and loads with the earlier value of the changed player.
            EXPECT_EQ(bytesde(pasta.caminho() / "sav/jogo.s10"), salvo);
            Jogo outro = salvoecarregado(pasta, "jogo.s10", telas);
            EXPECT_EQ(outro.jogadores[5].forca, forcasalva);
        }
    }
}

// A first save that fails leaves the game without a file name, so the next save opens the dialog
// again.
TEST(JogoSalvo, PrimeiroSalvamentoQueFalhaPedeONomeDeNovo) {
    PastaTemporaria pasta;
    fs::remove_all(pasta.caminho() / "sav");
    TelasRoteiro telas;
    telas.nomes = {"jogo", "jogo"};
    Jogo j = jogoexemplo(pasta);
    j.telas = &telas;
    EXPECT_FALSE(salvajogo(j));
    EXPECT_EQ(telas.erros, std::vector<std::string>{MSG_ERRO_SALVAR});
    EXPECT_TRUE(j.estado.nomearquivo.vazia());
    fs::create_directories(pasta.caminho() / "sav");
    EXPECT_TRUE(salvajogo(j));
    EXPECT_EQ(telas.textosdialogo.size(), 2u);
    EXPECT_TRUE(existearquivo(pasta.caminho() / "sav/jogo.s10"));
}

// previa reads only the block: garbage or missing tables leave it valid, while a block one byte
// short or another marker makes it invalid though read, and a missing file is neither read nor
// valid.
TEST(JogoSalvo, PreviaLeSoOBloco) {
    using Bytes = std::vector<uint8_t>;
    struct Caso {
        const char* nome;
        int competicao;
        void (*estraga)(Bytes&);  // applied to the saved bytes; nullptr = none
        bool existe, lido, valido;
        const char* proximo;
    };
    // The round and leg come from rodadaliga 5 and turnoliga 2, set by jogoexemplo.
    const char* liga = "Campeonato Nacional 5ª rodada - 2º turno";
    const Caso casos[] = {
        {"liga", 1, nullptr, true, true, true, liga},
        {"tabelas com lixo", 1, [](Bytes& b) { std::memset(&b[4 + 5352], 0xEE, b.size() - 4 - 5352); }, true, true,
         true, liga},
        {"só o bloco", 1, [](Bytes& b) { b.resize(4 + 5352); }, true, true, true, liga},
        {"amistoso", 0, nullptr, true, true, true, "Amistoso"},
        {"copa nacional", 2, nullptr, true, true, true, "Copa Nacional"},
        {"estadual", 3, nullptr, true, true, true, "Campeonato estadual"},
        {"libertadores", 4, nullptr, true, true, true, "Libertadores/Liga Campeões"},
        {"mundial", 5, nullptr, true, true, true, "Mundial Interclubes"},
        {"sul-americana", 6, nullptr, true, true, true, "Sul-Americana/Liga Europa"},
        {"copa do mundo", 7, nullptr, true, true, true, "Copa do Mundo"},
        {"copa américa", 8, nullptr, true, true, true, "Copa América"},
        {"eurocopa", 9, nullptr, true, true, true, "Eurocopa"},
        {"outro marcador", 1, [](Bytes& b) { b[8] = 11; }, true, true, false, ""},
        {"curto", 1, [](Bytes& b) { b.resize(4 + 5351); }, true, true, false, ""},
        {"não existe", 1, nullptr, false, false, false, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        PastaTemporaria pasta;
        Jogo j = jogoexemplo(pasta);
        j.estado.competicaoatual = c.competicao;
        j.estado.nometecnicoatual.define("João Antônio");
        j.estado.nometimeatual.define("Grêmio Serrano");
        Bytes b = imagemjogo(j);
        if (c.estraga) c.estraga(b);
        if (c.existe) { ASSERT_TRUE(gravaarquivo(pasta.caminho() / "sav/p.s10", b)); }
        Previa p = previa(pasta, "p.s10");
        EXPECT_EQ(p.lido, c.lido);
        EXPECT_EQ(p.valido, c.valido);
        EXPECT_EQ(p.proximojogo, c.proximo);
        EXPECT_EQ(p.tecnico, c.valido ? "João Antônio" : "");
        EXPECT_EQ(p.time, c.valido ? "Grêmio Serrano" : "");
        // Files that are not valid give empty names and year 0.
        EXPECT_EQ(p.ano, c.valido ? 2012 : 0);
    }
}

// Listing keeps only regular files ending in .s10 in any letter case, in name order;
// apagarjogosalvo asks first, while apagajogosalvo refuses a missing file, a path out of sav and a
// folder.
TEST(JogoSalvo, ListaEApagaSalvos) {
    PastaTemporaria pasta;
    for (const char* n : {"b.s10", "a.s10", "c.S10", "notas.txt", "d.s10.tmp"})
        ASSERT_TRUE(gravaarquivo(pasta.caminho() / "sav" / n, std::vector<uint8_t>{1}));
    fs::create_directories(pasta.caminho() / "sav/pasta.s10");
    EXPECT_EQ(listajogossalvos(pasta), (std::vector<std::string>{"a.s10", "b.s10", "c.S10"}));

    TelasRoteiro telas;
    // The first deletion is answered No and the second Yes.
    telas.confirmacoes = {false, true};
    EXPECT_FALSE(apagarjogosalvo(pasta, "a.s10", telas));  // "Não"
    EXPECT_TRUE(existearquivo(pasta.caminho() / "sav/a.s10"));
    EXPECT_TRUE(apagarjogosalvo(pasta, "a.s10", telas));
    EXPECT_EQ(telas.perguntas, (std::vector<std::string>{"Deseja apagar mesmo o arquivo?",
                                                         "Deseja apagar mesmo o arquivo?"}));
    EXPECT_EQ(listajogossalvos(pasta), (std::vector<std::string>{"b.s10", "c.S10"}));
    EXPECT_FALSE(apagajogosalvo(pasta, "a.s10"));
    EXPECT_FALSE(apagajogosalvo(pasta, "../sav/b.s10"));
    EXPECT_FALSE(apagajogosalvo(pasta, "pasta.s10"));
    EXPECT_TRUE(existearquivo(pasta.caminho() / "sav/b.s10"));
}

// autosalvaraoabrirclube advances contador itself; with option 1 every third opening saves, and a
// counter already past 3 saves at the first opening; options 1 and 2 also save when the line-up is
// chosen.
TEST(JogoSalvo, RegraDoSalvamentoAutomatico) {
    struct Caso {
        const char* nome;
        int opsalvar;
        int contador;
        const char* esperado;  // one mark per club-screen opening: S = saved, . = not
        bool aoescalar;
    };
    const Caso casos[] = {
        {"não salvar", 0, 0, "......", false},
        {"a cada 3 jogos", 1, 0, "..S..S", true},
        {"a cada jogo", 2, 0, "SSSSSS", true},
        {"início do ano", 3, 0, "......", false},
        {"a cada 3 com contador que passou de 3", 1, 7, "S..S..", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(autosalvaraoescalar(c.opsalvar), c.aoescalar);
        int contador = c.contador;
        std::string marcas;
        for (int i = 0; i < 6; ++i) marcas += autosalvaraoabrirclube(c.opsalvar, contador) ? 'S' : '.';
        EXPECT_EQ(marcas, c.esperado);
    }
}

// The first autosave asks for a name and later ones reuse it; with option 1 the third club-screen
// opening saves and contasalvar goes back to 0.
TEST(JogoSalvo, SalvamentoAutomaticoPedeONomeSoUmaVez) {
    PastaTemporaria pasta;
    TelasRoteiro telas;
    telas.nomes = {"auto"};
    Jogo j = jogoexemplo(pasta);
    j.telas = &telas;
    j.estado.opsalvar = 1;
    EXPECT_TRUE(autosalvaescalar(j));
    EXPECT_EQ(j.estado.nomearquivo.utf8(), "auto.s10");
    EXPECT_FALSE(autosalvaclube(j));
    EXPECT_FALSE(autosalvaclube(j));
    EXPECT_TRUE(autosalvaclube(j));
    EXPECT_EQ(j.contasalvar, 0);
    EXPECT_EQ(telas.textosdialogo.size(), 1u);

    // The computer's own screens name no file: nothing is saved.
    PastaTemporaria outra;
    // semnome has no file name and no scripted screens, and with option 2 its club-screen autosave
    // still writes nothing.
    Jogo semnome = jogoexemplo(outra);
    semnome.estado.opsalvar = 2;
    EXPECT_FALSE(autosalvaclube(semnome));
    EXPECT_TRUE(listajogossalvos(outra).empty());
}

// Two threads save different games to the same path 30 times; the file must then be one whole
// game, the save that wrote it must have reported success, it must load, and no other file may
// remain.
TEST(JogoSalvo, DuasGravacoesSimultaneasDeixamUmJogoInteiro) {
    PastaTemporaria pasta;
    TelasRoteiro ta, tb;
    // 200 history lines make the files large enough for the two writes to overlap.
    Jogo a = jogoexemplo(pasta, 200, 1), b = jogoexemplo(pasta, 200, 2);
    a.telas = &ta;
    b.telas = &tb;
    const fs::path destino = pasta.caminho() / "sav/mesmo.s10";
    for (int vez = 0; vez < 30; ++vez) {
        SCOPED_TRACE(vez);
        std::atomic<int> prontos{0};
        bool ra = false, rb = false;
        auto salva = [&](Jogo& j, bool& r) {
            // Each thread waits until both are ready, so the two saves start together.
            ++prontos;
            while (prontos < 2) std::this_thread::yield();
            r = salvajogoem(j, destino);
        };
        std::thread t1(salva, std::ref(a), std::ref(ra)), t2(salva, std::ref(b), std::ref(rb));
        t1.join();
        t2.join();
        // The file is one of the two games, whole, and that save said it succeeded.
        const auto bytes = bytesde(destino);
        const bool ea = bytes == imagemjogo(a), eb = bytes == imagemjogo(b);
        ASSERT_TRUE(ea || eb);
        EXPECT_TRUE(ea ? ra : rb);
        TelasRoteiro tc;
        Jogo c(pasta);
        c.telas = &tc;
        ASSERT_EQ(carregajogo(c, "mesmo.s10"), ResultadoCarga::ok);
        EXPECT_EQ(listajogossalvos(pasta), std::vector<std::string>{"mesmo.s10"});
        EXPECT_EQ(std::distance(fs::directory_iterator(pasta.caminho() / "sav"), fs::directory_iterator()), 1);
    }
}
