// Damaged files of every kind a player hands the game, made by deterministic
// mutations of good ones and kept from earlier finds (corpus/). Run under the
// sanitizers, any crash or undefined behaviour in a reader stops the test.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>
#include <random>

#include "apoio.h"
#include "dados/jogoexemplo.h"
#include "dados/leitoresdanificados.h"
#include "dados/tabelassalvas.h"
#include "gestao/amistosos.h"
#include "gestao/financas.h"
#include "gestao/mercado.h"
#include "gestao/mundonovojogo.h"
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
    std::vector<size_t> datas;      // where some of its dates are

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
        // The indices and dates of every table, the management ones included: of the first
        // record and of the last.
        auto ultimos = [&](int tabela, size_t deslocamento) {
            if (tabela < 0) {
                guardados.push_back(sizeof(int32_t) + deslocamento);
                return;
            }
            const VistaTabela v = vistatabela(j, tabela);
            if (!v.registros) return;
            guardados.push_back(inicio[static_cast<size_t>(tabela)] + deslocamento);
            guardados.push_back(inicio[static_cast<size_t>(tabela)] + (v.registros - 1) * v.tamanho + deslocamento);
        };
        for (const IndiceGuardado& c : indicesguardados()) ultimos(c.tabela, c.deslocamento);
        for (const DataGuardada& c : datasguardadas()) {
            ultimos(c.tabela, c.deslocamento);
            datas.push_back(guardados.back());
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
        switch (g() % (jogo ? 9 : 5)) {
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
            poeint32(b, pos, static_cast<int32_t>(std::min<int64_t>(int64_t{c} + mais, INT32_MAX)));
            b.resize(b.size() + static_cast<size_t>(mais) * 600, static_cast<uint8_t>(g()));
            break;
        }
        case 8: {
            // A date no calendar holds.
            static const double DATAS[] = {std::numeric_limits<double>::quiet_NaN(), HUGE_VAL, -HUGE_VAL, 1e300, -1e300};
            const size_t pos = jogo->datas[sorteio(jogo->datas.size())];
            const double d = DATAS[sorteio(std::size(DATAS))];
            if (pos + 8 <= b.size()) std::memcpy(b.data() + pos, &d, 8);
            break;
        }
        }
    }
    return b;
}

// A new game on a small world (one league of 24 clubs, no tournaments), a few days played.
std::vector<uint8_t> jogopequeno() {
    MundoNovoJogo mundo;
    NovoJogo novo(mundo.pasta);
    OpcoesCampeonato op;
    op.ligas = {PAIS_INGLATERRA};
    op.pais = PAIS_INGLATERRA;
    op.formato = FORMATO_10;
    op.continental1 = op.continental2 = false;
    op.copamundo = op.eurocopa = op.copaamerica = false;
    if (!montacampeonato(novo.jogo, novo.prep, op).empty()) return {};
    Jogo& jogo = novo.jogo;
    if (!escolhetime(jogo, novo.prep, 0, jogo.ligas[0].divisoes[0][0], "Humano").empty()) return {};
    novo.inicializa();
    entranojogo(jogo);
    for (int dias = 0, passos = 0; dias < 3 && passos < 200; ++passos) dias += avancasemtela(jogo).etapa == Etapa::posrodada;
    return imagemjogo(jogo);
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
        const bool jogando = b[0] & 4;  // a save to play a few days once loaded
        bool tomado = false;
        try {
            tomado = provaleitor(qual, b.data() + 1, b.size() - 1, pasta, jogando ? 3 : 0);
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
        // The saves kept here to be read are refused: each carried a value no game reaches.
        if (qual == Leitor::jogosalvo && !jogando) EXPECT_FALSE(tomado);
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
        // For the fuzz target's playing mode: a small real game, three days in.
        gravaarquivo(fs::path(saida) / "jogosalvo-pequeno.s10", jogopequeno());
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

namespace {

// Where the saved tables start in a save's image.
std::vector<size_t> iniciostabelas(Jogo& j) {
    std::vector<size_t> inicio;
    size_t pos = sizeof(int32_t) + sizeof(estadojogo_);
    for (int t = 0; t < 34; ++t) {
        const VistaTabela v = vistatabela(j, t);
        inicio.push_back(pos + 4);
        pos += 4 + v.registros * v.tamanho;
    }
    return inicio;
}

// The management tables (places in the file) and where their records keep a date.
struct TabelaGestao {
    const char* nome;
    int tabela;
    int data;  // offset of the date, -1 for none
};
constexpr TabelaGestao GESTAO[] = {
    {"financas", 5, -1},      {"jogosselecoes", 7, -1},         {"jogosmundial", 8, -1},
    {"estaduais", 9, -1},     {"convocados", 11, -1},           {"mensagens", 12, 8},
    {"amistosos", 13, 16},    {"transferencias", 21, 8},        {"contratacoestecnicos", 22, -1},
    {"obras", 23, 8},         {"emprestimos", 24, 8},           {"candidatosquarta", 25, -1},
    {"competicoes", 31, -1},  {"historicotecnicos", 32, -1},    {"escalacoessalvas", 33, -1},
};

struct Mutacao {
    size_t pos;
    int largura;  // 4: an int32, 8: a double
    int32_t inteiro;
    double real;
};

constexpr int32_t EXTREMOS_GESTAO[] = {INT32_MIN, INT32_MAX, -1, 1'000'000'000};
const double DATAS_EXTREMAS[] = {std::numeric_limits<double>::quiet_NaN(), HUGE_VAL, -HUGE_VAL, 1e300, -1e300};

// Every word of the first and last record of each management table set to each extreme
// (the dates to NaN, infinities and huge values), and the same over the state block's
// tournament values.
std::vector<Mutacao> mutacoesgestao(Jogo& j) {
    const std::vector<size_t> inicio = iniciostabelas(j);
    std::vector<Mutacao> v;
    auto palavras = [&](size_t de, size_t bytes) {
        for (size_t w = 0; w + 4 <= bytes; w += 4)
            for (const int32_t x : EXTREMOS_GESTAO) v.push_back({de + w, 4, x, 0});
    };
    for (const TabelaGestao& t : GESTAO) {
        const VistaTabela vt = vistatabela(j, t.tabela);
        if (!vt.registros) continue;
        for (const size_t r : {size_t{0}, vt.registros - 1}) {
            const size_t de = inicio[static_cast<size_t>(t.tabela)] + r * vt.tamanho;
            palavras(de, vt.tamanho);
            if (t.data >= 0)
                for (const double d : DATAS_EXTREMAS) v.push_back({de + static_cast<size_t>(t.data), 8, 0, d});
            if (vt.registros == 1) break;
        }
    }
    const size_t bloco = sizeof(int32_t);
    palavras(bloco + offsetof(estadojogo_, gruposcontinentais),
             offsetof(estadojogo_, ligaencerrada) - offsetof(estadojogo_, gruposcontinentais));
    return v;
}

std::vector<uint8_t> aplica(std::vector<uint8_t> b, const Mutacao& m) {
    if (m.largura == 8) std::memcpy(b.data() + m.pos, &m.real, 8);
    else std::memcpy(b.data() + m.pos, &m.inteiro, 4);
    return b;
}

// A new game on the default world resting on a day of the World Cup, with players called up.
std::vector<uint8_t> jogonacopa(const fs::path& mundo) {
    NovoJogo novo(mundo, 2010);
    OpcoesCampeonato op;
    op.ligas = {PAIS_BRASIL};
    op.pais = PAIS_BRASIL;
    op.formato = FORMATO_10;
    op.numhumanos = 1;
    op.continental1 = op.continental2 = false;
    if (!montacampeonato(novo.jogo, novo.prep, op).empty()) return {};
    Jogo& jogo = novo.jogo;
    if (escolhaporlistas(jogo)) aplicaregional(jogo);
    if (!escolhetime(jogo, novo.prep, 0, jogo.ligas[0].divisoes[0][0], "Humano").empty()) return {};
    novo.inicializa();
    entranojogo(jogo);
    for (int passos = 0; passos < 20000 && !(jogo.estado.faseselecoes >= 2 && !jogo.convocados.empty()); ++passos)
        avancasemtela(jogo);
    if (jogo.convocados.empty()) return {};
    // A few days into the tournament call-ups, its games and the inbox hold records; the human
    // club adds what only a human does: stored line-ups, works, friendlies and loans.
    jogo.estado.opescalacao = 1;
    const int h = jogo.estado.timeshumanos[0];
    jogo.times[static_cast<size_t>(h)].caixa += paramoeda(int64_t{50'000'000});
    if (!iniciaobra(jogo, h, orcamento(jogo, h, Setores{2000, 0, 0, 0})).empty()) return {};
    for (int dia = jogo.estado.diaatual + 1, feitos = 0; dia < DIAS_TEMPORADA && feitos < 2; ++dia)
        for (int c = 0; c < jogo.inicioselecoes(); ++c)
            if (c != h && marcaamistoso(jogo, h, c, dia, true, nullptr) == ResultadoAmistoso::marcado) {
                ++feitos;
                break;
            }
    int emprestados = 0;
    for (size_t p = 1; p < jogo.jogadores.size() && emprestados < 2; ++p) {
        const int c = jogo.jogadores[p].time;
        if (jogo.clubereal(c) && c != h && pedeemprestimo(jogo, static_cast<int>(p), h).empty()) ++emprestados;
    }
    for (int dias = 0, passos = 0; dias < 2 && passos < 200; ++passos) dias += avancasemtela(jogo).etapa == Etapa::posrodada;
    if (jogo.amistosos.empty() || jogo.obras.empty() || jogo.emprestimos.empty() || jogo.escalacoessalvas.empty() ||
        jogo.convocados.empty())
        return {};
    return imagemjogo(jogo);
}

} // namespace

// A save made during the World Cup, damaged in its management tables: each damaged save is
// refused, or plays on (two days here; eight in the full run) into a save that loads again.
// QUINTARO_MUTACOES_COMPLETAS=1 tries every mutation and plays eight days.
TEST(Danificados, TabelasDeGestaoDeUmJogoNaCopaDoMundo) {
    const fs::path mundo = QUINTARO_PASTA_JOGO;
    if (!fs::is_directory(mundo / "teams")) GTEST_SKIP() << "mundo padrão não gerado em " << mundo;
    const std::vector<uint8_t> semente = jogonacopa(mundo);
    ASSERT_FALSE(semente.empty());
    PastaTemporaria pasta;
    ASSERT_TRUE(provaleitor(Leitor::jogosalvo, semente.data(), semente.size(), pasta, 2));
    Jogo j;
    ASSERT_EQ(leimagemjogo(semente, j), ResultadoCarga::ok);
    const std::vector<Mutacao> todas = mutacoesgestao(j);
    const bool completo = std::getenv("QUINTARO_MUTACOES_COMPLETAS") != nullptr;
    // The lean run: every refusal is cheap to check, the plays are the cost; a spread of them.
    const size_t passo = completo ? 1 : 13;
    int tentadas = 0, recusadas = 0, jogadas = 0;
    for (size_t k = 0; k < todas.size(); k += passo) {
        const std::vector<uint8_t> b = aplica(semente, todas[k]);
        ++tentadas;
        try {
            const bool tomado = provaleitor(Leitor::jogosalvo, b.data(), b.size(), pasta, completo ? 8 : 2);
            (tomado ? jogadas : recusadas) += 1;
        } catch (const std::exception& e) {
            ADD_FAILURE() << "posição " << todas[k].pos << " valor " << todas[k].inteiro << "/" << todas[k].real
                          << ": " << e.what();
        }
    }
    std::printf("mutações %d: recusadas %d, jogadas %d\n", tentadas, recusadas, jogadas);
    EXPECT_GT(recusadas, 0);
    EXPECT_GT(jogadas, 0);
}
