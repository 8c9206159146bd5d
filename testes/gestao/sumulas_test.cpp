// The match sheets of a season played with no screen, read back from the saved game:
// round or phase, half or leg and sub-competition as each competition records them.
#include <gtest/gtest.h>

#include <cstring>
#include <map>

#include "gestao/ciclo.h"
#include "gestao/escolhas.h"
#include "mundonovojogo.h"

using namespace quintaro;
using namespace quintaro::teste;
namespace fs = std::filesystem;

namespace {
const fs::path PASTA = QUINTARO_PASTA_JOGO;

// No match day of a competition left this season but the club world cup's.
bool soresta(const Jogo& jogo) {
    for (int d = jogo.estado.diaatual + 1; d < DIAS_TEMPORADA; ++d) {
        const int c = jogo.calendario[d].competicao;
        if (c >= 1 && c <= 9 && c != MUNDIAL) return false;
    }
    return true;
}

struct Esperado {
    int numero, turno, sub;
};

// What the sheet of fixture `i` records, read from the fixture itself.
Esperado esperado(const Jogo& jogo, size_t i) {
    const partida_& f = jogo.partidas[i];
    switch (f.competicao) {
        case LIGA: return {f.rodada + (f.turno == 2 ? (formato20(jogo) ? 19 : 9) : 0), f.turno, f.pais};
        case COPANACIONAL: {
            // A cup row's `turno` numbers the tie; its leg is its place in the pair of rows.
            const partida_* antes = i > 0 ? &jogo.partidas[i - 1] : nullptr;
            const bool volta = antes && antes->competicao == f.competicao && antes->pais == f.pais &&
                               antes->rodada == f.rodada && antes->mandante == f.visitante && antes->visitante == f.mandante;
            return {f.rodada, volta ? 2 : 1, f.pais};
        }
        case ESTADUAL: return {f.rodada == 8 ? 10 + f.turno : f.rodada, f.turno, f.pais};
        case CONTINENTAL1:
        case CONTINENTAL2: return {f.rodada >= 4 ? f.rodada + 3 : f.rodada, f.turno, f.pais};
        default: return {0, 0, 0};
    }
}
} // namespace

TEST(Sumulas, RodadaTurnoECompeticaoLidosDoJogoSalvo) {
    if (!fs::is_directory(PASTA / "teams")) GTEST_SKIP() << "mundo padrão não gerado em " << PASTA;
    struct Caso {
        const char* nome;
        std::vector<int> ligas;
        int formato;
        int temporadas;            // the sheets of the last one are read
        std::vector<int> codigos;  // competitions whose sheets must be there
    } casos[] = {
        {"20 clubes, estaduais e copa", {PAIS_BRASIL}, FORMATO_20, 1, {LIGA, COPANACIONAL, ESTADUAL}},
        {"10 clubes, copas continentais", {PAIS_BRASIL, PAIS_ARGENTINA}, FORMATO_10, 2, {LIGA, ESTADUAL, CONTINENTAL1, CONTINENTAL2}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        PastaTemporaria salvos;
        NovoJogo novo(PASTA, 7);
        OpcoesCampeonato op;
        op.ligas = c.ligas;
        op.pais = PAIS_BRASIL;
        op.formato = c.formato;
        op.estaduais = true;
        op.copamundo = op.copaamerica = op.eurocopa = false;
        ASSERT_EQ(montacampeonato(novo.jogo, novo.prep, op), "");
        Jogo& jogo = novo.jogo;
        if (escolhaporlistas(jogo)) aplicaregional(jogo);
        ASSERT_EQ(escolhetime(jogo, novo.prep, 0, jogo.ligas[0].divisoes[0][0], "Humano"), "");
        novo.inicializa();
        entranojogo(jogo);
        // Saved on the post-round screen of the season's last days, before the season end empties the sheets.
        bool salvo = false;
        for (int passos = 0; passos < 5000 && jogo.estado.temporada <= c.temporadas; ++passos) {
            if (jogo.ciclo.etapa == Etapa::posrodada && jogo.estado.temporada == c.temporadas && soresta(jogo))
                salvo = salvajogoem(jogo, salvos.caminho() / "sav/fim.s10");
            avancasemtela(jogo);
        }
        ASSERT_TRUE(salvo);

        Jogo lido(salvos.caminho());
        ASSERT_EQ(carregajogo(lido, "fim.s10"), ResultadoCarga::ok);
        ASSERT_FALSE(lido.sumulas.empty());
        std::map<int, int> porcodigo;
        int segundoturno = 0;
        for (size_t s = 0; s < lido.sumulas.size(); ++s) {
            const int32_t* v = lido.sumulas[s].v;
            const int codigo = v[sumula::COMPETICAO];
            double dia;
            std::memcpy(&dia, &v[sumula::DATA], sizeof dia);
            ++porcodigo[codigo];
            Esperado e{codigo == MUNDIAL ? 1 : 0, 0, 0};
            if (codigo != MUNDIAL && codigo != AMISTOSO) {
                size_t i = 0;
                while (i < lido.partidas.size() &&
                       !(lido.partidas[i].data == dia && lido.partidas[i].competicao == codigo &&
                         lido.partidas[i].mandante == v[sumula::MANDANTE] && lido.partidas[i].visitante == v[sumula::VISITANTE]))
                    ++i;
                ASSERT_LT(i, lido.partidas.size()) << "súmula " << s;
                e = esperado(lido, i);
            }
            SCOPED_TRACE("súmula " + std::to_string(s) + ", competição " + std::to_string(codigo));
            EXPECT_EQ(v[sumula::RODADA], e.numero);
            EXPECT_EQ(v[sumula::TURNO], e.turno);
            EXPECT_EQ(v[sumula::SUBCOMPETICAO], e.sub);
            segundoturno += codigo == LIGA && v[sumula::TURNO] == 2;
            if (HasFailure()) return;
        }
        for (int codigo : c.codigos) EXPECT_GT(porcodigo[codigo], 0) << "competição " << codigo;
        EXPECT_GT(segundoturno, 0);
    }
}
