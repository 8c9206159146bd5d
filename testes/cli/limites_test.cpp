// Values a damaged save may carry, set in a real game: beyond what a game can
// reach they are refused with the game's message; at the very edge of that
// range the game plays on without undefined behaviour (the sanitizers watch).
#include <gtest/gtest.h>

#include <climits>
#include <cstring>

#include "apoio.h"
#include "cli/rodasim.h"
#include "dados/coerencia.h"
#include "dados/jogosalvo.h"
#include "utils/arquivo.h"

using namespace quintaro;
using namespace quintaro::teste;
namespace fs = std::filesystem;

namespace {

const fs::path MUNDO = QUINTARO_PASTA_JOGO;

void poe(Jogo& j, const CampoGuardado& c, int64_t v) {
    auto grava = [&](uint8_t* registro) {
        for (int k = 0; k < c.quantos; ++k) {
            uint8_t* p = registro + c.deslocamento + static_cast<size_t>(k * c.largura);
            if (c.largura == 8) {
                std::memcpy(p, &v, 8);
            } else {
                const auto v32 = static_cast<int32_t>(v);
                std::memcpy(p, &v32, 4);
            }
        }
    };
    if (c.tabela < 0) {
        grava(reinterpret_cast<uint8_t*>(&j.estado));
        return;
    }
    const VistaTabela t = vistatabela(j, c.tabela);
    for (size_t r = 0; r < t.registros; ++r) grava(t.dados + r * t.tamanho);
}

// A game of the default world a few days in, every table the days fill filled.
struct JogoReal {
    PastaTemporaria pasta;
    std::vector<uint8_t> imagem;
    JogoReal() {
        Saida s = roda("--pasta " + MUNDO.string() + " --semente 11 --novo-jogo --ligas Brasil,Argentina --estaduais " +
                       "--dias 4 --salvar " + (pasta.caminho() / "sav/base").string());
        if (s.codigo == 0) imagem = learquivo(pasta.caminho() / "sav/base.s10").value_or(std::vector<uint8_t>{});
    }
};

} // namespace

TEST(Limites, ValoresForaDoAlcanceSaoRecusadosENaBordaOJogoSegue) {
    if (!fs::is_directory(MUNDO / "teams")) GTEST_SKIP() << "mundo padrão não gerado em " << MUNDO;
    JogoReal real;
    ASSERT_FALSE(real.imagem.empty());
    Jogo base(real.pasta.caminho());
    ASSERT_EQ(leimagemjogo(real.imagem, base), ResultadoCarga::ok);

    Jogo maximos(real.pasta.caminho()), minimos(real.pasta.caminho());
    ASSERT_EQ(leimagemjogo(real.imagem, maximos), ResultadoCarga::ok);
    ASSERT_EQ(leimagemjogo(real.imagem, minimos), ResultadoCarga::ok);
    for (const CampoGuardado& c : camposguardados()) {
        SCOPED_TRACE(c.nome);
        poe(maximos, c, c.maximo);
        poe(minimos, c, c.minimo);
        if (c.tabela >= 0 && vistatabela(base, c.tabela).registros == 0) continue;  // nothing to damage yet
        const int64_t extremo = c.largura == 8 ? INT64_MAX : INT32_MAX;
        const int64_t extremoneg = c.largura == 8 ? INT64_MIN : INT32_MIN;
        for (int64_t v : {c.minimo - 1, c.maximo + 1, extremo, extremoneg, int64_t{-100'000'000}}) {
            if (v >= c.minimo && v <= c.maximo) continue;
            Jogo j(real.pasta.caminho());
            ASSERT_EQ(leimagemjogo(real.imagem, j), ResultadoCarga::ok);
            poe(j, c, v);
            Jogo vivo(real.pasta.caminho());
            EXPECT_EQ(leimagemjogo(imagemjogo(j), vivo), ResultadoCarga::invalido) << v;
        }
    }
    // Every guarded value at its edge at once, in every record: loads and plays.
    for (Jogo* j : {&maximos, &minimos}) {
        const fs::path arq = real.pasta.caminho() / (j == &maximos ? "sav/maximos.s10" : "sav/minimos.s10");
        ASSERT_TRUE(gravaarquivo(arq, imagemjogo(*j)));
        Saida s = roda("--pasta " + MUNDO.string() + " --carregar " + arq.string() + " --dias 3");
        EXPECT_EQ(s.codigo, 0) << arq << "\n" << s.texto.substr(s.texto.size() > 3000 ? s.texto.size() - 3000 : 0);
        EXPECT_EQ(s.texto.find("runtime error"), std::string::npos);
    }

    // A file with a count the bytes could hold, but that does not lead to the file's end.
    std::vector<uint8_t> grande = real.imagem;
    int32_t jogadores;
    std::memcpy(&jogadores, grande.data() + sizeof(int32_t) + sizeof(estadojogo_), 4);
    jogadores *= 3;
    std::memcpy(grande.data() + sizeof(int32_t) + sizeof(estadojogo_), &jogadores, 4);
    grande.resize(grande.size() * 3, 0);
    Jogo vivo(real.pasta.caminho());
    EXPECT_EQ(leimagemjogo(grande, vivo), ResultadoCarga::invalido);
}

// Run by the `longo` CTest entry: the file twenty seasons leave loads and plays on.
TEST(Longo, DISABLED_VinteTemporadasSalvasCarregam) {
    if (!fs::is_directory(MUNDO / "teams")) GTEST_SKIP() << "mundo padrão não gerado em " << MUNDO;
    PastaTemporaria pasta;
    const std::string p = "--pasta " + MUNDO.string();
    const std::string arq = (pasta.caminho() / "sav/vinte").string();
    Saida s = roda(p + " --semente 7 --novo-jogo --ligas Brasil,Inglaterra,Argentina,Espanha --estaduais --humanos 2 "
                       "--temporadas 20 --salvar " + arq);
    ASSERT_EQ(s.codigo, 0) << s.texto.substr(s.texto.size() > 2000 ? s.texto.size() - 2000 : 0);
    s = roda(p + " --carregar " + arq + ".s10 --dias 5 --salvar " + arq);
    EXPECT_EQ(s.codigo, 0) << s.texto.substr(s.texto.size() > 2000 ? s.texto.size() - 2000 : 0);
    EXPECT_NE(s.texto.find("temporada 2030"), std::string::npos);
}
