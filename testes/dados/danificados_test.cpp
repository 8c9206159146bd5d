// Damaged files of every kind a player hands the game, made by deterministic
// mutations of good ones and kept from earlier finds (corpus/). Run under the
// sanitizers, any crash or undefined behaviour in a reader stops the test.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <random>

#include "apoio.h"
#include "dados/jogoexemplo.h"
#include "dados/leitoresdanificados.h"
#include "utils/arquivo.h"

using namespace quintaro;
using namespace quintaro::teste;
namespace fs = std::filesystem;

namespace {

std::vector<uint8_t> bytesde(const void* p, size_t n) {
    const auto* b = static_cast<const uint8_t*>(p);
    return {b, b + n};
}

// Good files of each kind, the mutations' starting points.
struct Sementes {
    std::vector<uint8_t> jogo, clube, selecao, ini;
    std::vector<size_t> contagens;  // where the saved game's count words are
    std::vector<size_t> guardados;  // where its guarded values are

    explicit Sementes(const fs::path& pasta) {
        Jogo j = jogoexemplo(pasta, 2);
        jogo = imagemjogo(j);
        size_t pos = sizeof(int32_t) + sizeof(estadojogo_);
        std::vector<size_t> inicio(34);
        for (int t = 0; t < 34; ++t) {
            const VistaTabela v = vistatabela(j, t);
            contagens.push_back(pos);
            inicio[static_cast<size_t>(t)] = pos + 4;
            pos += 4 + v.registros * v.tamanho;
        }
        for (const CampoGuardado& c : camposguardados()) {
            if (c.tabela < 0) {
                guardados.push_back(sizeof(int32_t) + c.deslocamento);
                continue;
            }
            const VistaTabela v = vistatabela(j, c.tabela);
            if (v.registros) guardados.push_back(inicio[static_cast<size_t>(c.tabela)] + c.deslocamento);
        }

        arquivoclube_ a = novoarquivoclube();
        a.cabecalho.pais = 29;
        a.cabecalho.valido = 1;
        a.cabecalho.nivel = 20;
        a.cabecalho.nome.define("Clube");
        a.cabecalho.escudo.define("escudo");
        for (int s = 0; s < 14; ++s) {
            a.elenco.nome[s].define("Jogador " + std::to_string(s));
            a.elenco.posicao[s] = static_cast<uint8_t>(s % 5);
            a.elenco.idade[s] = static_cast<uint8_t>(18 + s);
            a.elenco.habilidade1[s] = static_cast<uint8_t>(s % 14);
        }
        clube = bytesde(&a, sizeof a);

        arquivoselecao_ s = novoarquivoselecao();
        s.registro.pais = 65;
        s.registro.nivel = 20;
        for (int k = 0; k < 20; ++k) {
            s.registro.nome[k].define("Convocado " + std::to_string(k));
            s.registro.posicao[k] = k % 5;
            s.registro.idade[k] = 20 + k;
        }
        selecao = bytesde(&s, sizeof s);

        const std::string texto = "[opcoes]\r\nopvelocidade=3\r\nopsom=0\r\nopsalvar=1\r\ncor0=clRed\r\ncor1=$00FF00FF\r\n"
                                  "cor2=123\r\ncor3=clWhite\r\ncor4=clBlack\r\n";
        ini.assign(texto.begin(), texto.end());
    }
};

constexpr int32_t EXTREMOS[] = {0, -1, 1, INT32_MAX, INT32_MIN, INT32_MAX - 1, 1'000'000'000, -100'000'000, 65536};

void poeint32(std::vector<uint8_t>& b, size_t pos, int32_t v) {
    if (pos + 4 <= b.size()) std::memcpy(b.data() + pos, &v, 4);
}

// One to four mutations of a good file, chosen by the generator.
std::vector<uint8_t> muta(std::vector<uint8_t> b, std::mt19937& g, const Sementes* jogo) {
    auto sorteio = [&](size_t n) { return n ? static_cast<size_t>(g() % n) : 0; };
    const int vezes = 1 + static_cast<int>(g() % 4);
    for (int m = 0; m < vezes && !b.empty(); ++m) {
        const int32_t extremo = EXTREMOS[sorteio(std::size(EXTREMOS))];
        switch (g() % (jogo ? 8 : 5)) {
        case 0: b[sorteio(b.size())] ^= static_cast<uint8_t>(1u << (g() % 8)); break;
        case 1: b[sorteio(b.size())] = static_cast<uint8_t>(g()); break;
        case 2: poeint32(b, sorteio(b.size() / 4) * 4, extremo); break;
        case 3: b.resize(sorteio(b.size())); break;
        case 4: for (int k = 1 + static_cast<int>(g() % 64); k > 0; --k) b.push_back(static_cast<uint8_t>(g())); break;
        case 5: poeint32(b, jogo->contagens[sorteio(jogo->contagens.size())], extremo); break;
        case 6: {
            // A larger value somewhere in a guarded field, 8-byte money included.
            const size_t pos = jogo->guardados[sorteio(jogo->guardados.size())];
            poeint32(b, pos, extremo);
            if (g() % 2) poeint32(b, pos + 4, extremo);
            break;
        }
        case 7: {
            // A count that the bytes after it could hold: the file padded to fit it.
            const size_t pos = jogo->contagens[sorteio(jogo->contagens.size())];
            const int32_t mais = 1 + static_cast<int32_t>(g() % 50);
            int32_t c = 0;
            if (pos + 4 > b.size()) break;
            std::memcpy(&c, b.data() + pos, 4);
            poeint32(b, pos, c + mais);
            b.resize(b.size() + static_cast<size_t>(mais) * 600, static_cast<uint8_t>(g()));
            break;
        }
        }
    }
    return b;
}

} // namespace

TEST(Danificados, ArquivosGuardadosDeAchadosAnteriores) {
    PastaTemporaria pasta;
    int lidos = 0;
    for (const fs::path& p : listaarquivos(QUINTARO_CORPUS, ".bin")) {
        SCOPED_TRACE(p.filename().string());
        // The first byte picks the reader, as for the libFuzzer target.
        const auto b = learquivo(p).value();
        ASSERT_FALSE(b.empty());
        const auto qual = static_cast<Leitor>(b[0] % 4);
        bool tomado = false;
        EXPECT_NO_THROW(tomado = provaleitor(qual, b.data() + 1, b.size() - 1, pasta));
        // The saves kept here are refused: each carried a value no game reaches.
        if (qual == Leitor::jogosalvo) EXPECT_FALSE(tomado);
        ++lidos;
    }
    EXPECT_GT(lidos, 0);
}

TEST(Danificados, MutacoesDeArquivosBons) {
    PastaTemporaria pasta;
    const Sementes sementes(pasta);
    if (const char* saida = std::getenv("QUINTARO_SEMENTES_SAIDA")) {
        // For whoever adds a file to the corpus: the good files the mutations start from.
        gravaarquivo(fs::path(saida) / "jogosalvo.s10", sementes.jogo);
        gravaarquivo(fs::path(saida) / "clube.q10", sementes.clube);
        gravaarquivo(fs::path(saida) / "selecao.s10", sementes.selecao);
    }
    ASSERT_TRUE(provaleitor(Leitor::jogosalvo, sementes.jogo.data(), sementes.jogo.size(), pasta));
    struct Caso {
        Leitor qual;
        const std::vector<uint8_t>* semente;
        int vezes;
    };
    const Caso casos[] = {{Leitor::jogosalvo, &sementes.jogo, 1500},
                          {Leitor::clube, &sementes.clube, 400},
                          {Leitor::selecao, &sementes.selecao, 400},
                          {Leitor::configuracao, &sementes.ini, 400}};
    std::mt19937 g(2010);
    for (const Caso& c : casos) {
        int tomados = 0;
        for (int k = 0; k < c.vezes; ++k) {
            const auto b = muta(*c.semente, g, c.qual == Leitor::jogosalvo ? &sementes : nullptr);
            try {
                tomados += provaleitor(c.qual, b.data(), b.size(), pasta);
            } catch (const std::exception& e) {
                ADD_FAILURE() << "caso " << k << ": " << e.what();
            }
        }
        // Both outcomes occur for the saves: small damage inside a record loads, the rest is refused.
        if (c.qual == Leitor::jogosalvo) {
            EXPECT_GT(tomados, 0);
            EXPECT_LT(tomados, c.vezes);
        }
    }
}
