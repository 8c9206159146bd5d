/*
 * Builds a Jogo for save and load tests from a seed, so that tests can compare whole byte images.
 * jogoexemplo first fills the block and each table with enche's pattern. It then sets by hand the
 * fields that tie records together: the human's team and coach, clubs, coaches, league divisions
 * and matches. Last it calls trazparafaixas and then trazindicesparafaixas, which rewrite only
 * values described by camposguardados, indicesguardados or datasguardadas that fall outside their
 * range. The same pasta, linhas and semente give the same bytes every time.
 */
#pragma once
// A small saved-game world for tests: something recognisable in every saved
// table and every byte of every record set, filler included.
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "dados/coerencia.h"
#include "dados/jogo.h"
#include "dados/jogosalvo.h"

namespace quintaro::teste {

// Every byte of a record from a seed, filler included, so that a byte lost or
// moved anywhere shows.
template <class T>
inline void enche(T& r, uint32_t semente) {
    auto* b = reinterpret_cast<uint8_t*>(&r);
    // Byte i is the low 8 bits of semente*131 + i*7 + 1, so with semente 1 a record begins 132,
    // 139, 146; padding between fields gets the pattern too, since the whole object is written
    // through a byte pointer.
    for (size_t i = 0; i < sizeof r; ++i) b[i] = static_cast<uint8_t>(semente * 131u + i * 7u + 1u);
}
template <class T>
void enche(std::vector<T>& v, size_t n, uint32_t semente) {
    v.resize(n);
    // Record i gets seed semente*1000 + i, so neighbouring records differ, and tables filled with
    // consecutive semente values share no seed while they stay under 1000 records.
    for (size_t i = 0; i < n; ++i) enche(v[i], semente * 1000u + static_cast<uint32_t>(i));
}
template <class T, size_t N>
void enche(std::array<T, N>& a, uint32_t semente) {
    // Fixed arrays are seeded like vectors, but their length is N and is never resized.
    for (size_t i = 0; i < N; ++i) enche(a[i], semente * 1000u + static_cast<uint32_t>(i));
}

// Values filled from a seed are brought inside the range a game can reach,
// keeping their variety, so that the example loads.
inline void trazparafaixas(Jogo& j) {
    for (const CampoGuardado& c : camposguardados()) {
        // ajusta handles one field of one record: c.quantos consecutive values of c.largura bytes
        // (8, otherwise 4) starting c.deslocamento bytes into the record.
        auto ajusta = [&](uint8_t* registro) {
            for (int k = 0; k < c.quantos; ++k) {
                uint8_t* p = registro + c.deslocamento + static_cast<size_t>(k * c.largura);
                int64_t v = 0;
                if (c.largura == 8) std::memcpy(&v, p, 8);
                else {
                    int32_t v32;
                    std::memcpy(&v32, p, 4);
                    // 4-byte values are sign-extended into v, so the range test below is the same
                    // for both widths.
                    v = v32;
                }
                if (v >= c.minimo && v <= c.maximo) continue;
                const int64_t m = c.maximo - c.minimo + 1;
                // Out-of-range values wrap into [minimo, maximo] by a non-negative modulo: with
                // minimo 0 and maximo 9, m is 10, so 123 becomes 3 and -3 becomes 7, and different
                // bad values stay different where they can.
                v = c.minimo + ((v % m) + m) % m;
                if (c.largura == 8) std::memcpy(p, &v, 8);
                else {
                    const int32_t v32 = static_cast<int32_t>(v);
                    std::memcpy(p, &v32, 4);
                }
            }
        };
        // A negative table number means the field lives in the estado block, which is treated as a
        // single record.
        if (c.tabela < 0) {
            ajusta(reinterpret_cast<uint8_t*>(&j.estado));
            continue;
        }
        const VistaTabela t = vistatabela(j, c.tabela);
        // Each record of the table is visited, stepping by that table's record size.
        for (size_t r = 0; r < t.registros; ++r) ajusta(t.dados + r * t.tamanho);
    }
}

// Indices filled from a seed point into their tables (or are -1), dates and marks are
// finite and sane, keeping the values that are already good.
inline void trazindicesparafaixas(Jogo& j) {
    auto registros = [&](int tabela, auto&& f) {
        // registros runs f on the estado block when tabela is negative, otherwise on each record
        // of that table.
        if (tabela < 0) return f(reinterpret_cast<uint8_t*>(&j.estado));
        const VistaTabela t = vistatabela(j, tabela);
        for (size_t r = 0; r < t.registros; ++r) f(t.dados + r * t.tamanho);
    };
    for (const IndiceGuardado& c : indicesguardados()) {
        // With 10 records in the target table, n is 11: the values -1 to 9.
        const int64_t n = static_cast<int64_t>(vistatabela(j, c.alvo).registros) + 1;  // -1 .. registros-1
        registros(c.tabela, [&](uint8_t* r) {
            for (int k = 0; k < c.quantos; ++k) {
                int32_t v;
                std::memcpy(&v, r + c.deslocamento + static_cast<size_t>(k) * 4, 4);
                if (v >= -1 && v < n - 1) continue;
                // A non-negative modulo shifted down by one: with n 11, 25 becomes 3 - 1 = 2 and
                // -5 becomes 6 - 1 = 5, so the result lies in -1..n-2.
                v = static_cast<int32_t>((int64_t{v} % n + n) % n - 1);
                std::memcpy(r + c.deslocamento + static_cast<size_t>(k) * 4, &v, 4);
            }
        });
    }
    for (const DataGuardada& c : datasguardadas())
        registros(c.tabela, [&](uint8_t* r) {
            double d;
            std::memcpy(&d, r + c.deslocamento, sizeof d);
            // Dates that datavalida accepts are kept as they are.
            if (datavalida(d)) return;
            uint32_t bits;
            // The first 4 bytes of the rejected double choose one of 1000 consecutive day values,
            // so different records still get different dates.
            std::memcpy(&bits, r + c.deslocamento, 4);
            d = 40179.0 + bits % 1000;  // 2010 onwards
            std::memcpy(r + c.deslocamento, &d, sizeof d);
        });
    auto nota = [](float& x) {
        uint32_t bits;
        std::memcpy(&bits, &x, 4);
        // Marks that are not finite or lie outside -1000..1000 become 0.0 to 9.9, chosen from the
        // float's own bits; bits is read before x is overwritten.
        if (!std::isfinite(x) || x < -1000.0f || x > 1000.0f) x = static_cast<float>(bits % 100) / 10.0f;
    };
    for (jogador_& p : j.jogadores) nota(p.evolucao);
    for (notajogo_& n : j.notasjogo) nota(n.nota);
    for (notasubst_& n : j.notassubst) nota(n.nota);
    // A called-up player must be 1..size-1, never player 0, whose time is -1; with 41 players an
    // out-of-range value maps to 1..40.
    for (convocado_& c : j.convocados)
        if (c.jogador <= 0 || static_cast<size_t>(c.jogador) >= j.jogadores.size())
            c.jogador = 1 + static_cast<int32_t>(static_cast<uint32_t>(c.jogador) % (j.jogadores.size() - 1));
}

// Team entries 0 to 7 are clubs and 8 and 9 are the national teams, as the naming and selecoes
// setup below use them.
constexpr int CLUBES = 8, SELECOES = 2, TIMES = CLUBES + SELECOES, TECNICOS = 9;

// A small world with something recognisable in every saved table. `linhas`
// scales the history tables, as seasons of play would.
inline Jogo jogoexemplo(const std::filesystem::path& pasta, int linhas = 5, uint32_t semente = 1) {
    Jogo j(pasta);
    // The block is seeded first, so every byte not set below still carries the pattern.
    enche(j.estado, semente);
    estadojogo_& e = j.estado;
    e.marcador = MARCADOR_JOGO;
    e.numtimesligas = 6;
    e.numtimesoutros = 2;
    e.timeatual = 2;
    e.tecnicoatual = 2;
    e.numhumanos = 1;
    // Only slot 0 holds a human, with the same team and coach as timeatual and tecnicoatual;
    // unused slots are -1.
    for (int i = 0; i < MAX_HUMANOS; ++i) e.timeshumanos[i] = e.tecnicoshumanos[i] = -1;
    e.timeshumanos[0] = e.tecnicoshumanos[0] = 2;
    e.competicaoatual = 1;
    e.rodadaliga = 5;
    e.turnoliga = 2;
    e.diaatual = 37;
    e.temporada = 3;
    e.opsalvar = 1;
    e.opsom = 1;
    // The game starts with no file name, so the first salvajogo opens the name dialog.
    e.nomearquivo.definebruto("");
    // Only list 4 holds clubs: 6 and 7, the two clubs not placed in the league divisions below.
    for (auto& l : e.listasestrangeiros) l.num = 0;
    e.listasestrangeiros[4].num = 2;
    e.listasestrangeiros[4].clubes[0] = 6;
    e.listasestrangeiros[4].clubes[1] = 7;

    enche(j.jogadores, 41, semente + 1);
    for (size_t i = 0; i < j.jogadores.size(); ++i) {
        // Player 0 has no team; the others cycle through -1..9, so player 1 is in team 0, player
        // 10 in team 9 and player 11 back at -1.
        j.jogadores[i].time = i == 0 ? -1 : static_cast<int32_t>(i % (TIMES + 1)) - 1;
        j.jogadores[i].nome.define("Jogador " + std::to_string(i));
        j.jogadores[i].forca = static_cast<int32_t>(40 + i);
    }
    enche(j.times, TIMES, semente + 2);
    for (int i = 0; i < TIMES; ++i) {
        j.times[i].nome.define(i < CLUBES ? "Clube " + std::to_string(i) : "Seleção " + std::to_string(i));
        // Teams 0 to 8 get the coach with their own index and team 9 gets none, as there are only
        // 9 coaches.
        j.times[i].tecnico = i < TECNICOS ? i : -1;
    }
    // Team 2 and coach 2 belong to the human, and their accented names are what the tests read
    // back from the saved block.
    j.times[2].nome.define("Grêmio Serrano");
    enche(j.tecnicos, TECNICOS, semente + 3);
    for (int i = 0; i < TECNICOS; ++i) {
        j.tecnicos[i].nome.define("Técnico " + std::to_string(i));
        j.tecnicos[i].time = i < TIMES ? i : -1;
    }
    j.tecnicos[2].nome.define("João Antônio");
    enche(j.selecoes, SELECOES, semente + 4);
    for (int s = 0; s < SELECOES; ++s) j.selecoes[s].time = CLUBES + s;
    enche(j.ligas, 2, semente + 5);
    for (auto& l : j.ligas) {
        l.numdivisoes = 2;
        for (int d = 0; d < 4; ++d)
            for (int s = 0; s < 20; ++s) {
                // Each league gets two divisions of three clubs, 0,1,2 and 3,4,5, with final order
                // reversed within each (2,1,0 and 5,4,3); every other slot is -1.
                l.divisoes[d][s] = d < 2 && s < 3 ? d * 3 + s : -1;
                l.ordemfinal[d][s] = d < 2 && s < 3 ? d * 3 + 2 - s : -1;
            }
    }
    enche(j.partidas, static_cast<size_t>(linhas) * 3, semente + 6);
    for (size_t i = 0; i < j.partidas.size(); ++i) {
        j.partidas[i].mandante = static_cast<int32_t>(i % CLUBES);
        // Every fifth match, starting with match 0, has no visitor.
        j.partidas[i].visitante = i % 5 == 0 ? -1 : static_cast<int32_t>((i + 1) % CLUBES);
    }

    enche(j.precospadrao, semente + 7);
    enche(j.jogosselecoes, semente + 8);
    enche(j.jogosmundial, semente + 9);
    enche(j.estaduais, semente + 10);
    // n scales the history tables with linhas; multipliers such as n*4 and n*6 make tables of
    // different lengths.
    const size_t n = static_cast<size_t>(linhas);
    enche(j.financas, TIMES, semente + 11);
    enche(j.resultados, n * 4, semente + 12);
    enche(j.sumulas, n, semente + 13);
    enche(j.convocados, 3, semente + 14);
    enche(j.mensagens, 6, semente + 15);
    enche(j.amistosos, 2, semente + 16);
    enche(j.historicoeventos, n * 5, semente + 17);
    enche(j.colocacoes, n * 2, semente + 18);
    enche(j.campeoes, n, semente + 19);
    enche(j.historicoartilheiros, n, semente + 20);
    enche(j.historicotimes, n * 2, semente + 21);
    enche(j.transferencias, n, semente + 22);
    enche(j.contratacoestecnicos, 4, semente + 23);
    enche(j.obras, 2, semente + 24);
    enche(j.emprestimos, 3, semente + 25);
    enche(j.candidatosquarta, 4, semente + 26);
    enche(j.notasjogo, n * 6, semente + 27);
    enche(j.notassubst, n * 2, semente + 28);
    enche(j.estatisticas, n * 3, semente + 29);
    enche(j.artilheiros, n * 2, semente + 30);
    enche(j.presencas, n * 2, semente + 31);
    enche(j.competicoes, 5, semente + 32);
    enche(j.historicotecnicos, n, semente + 33);
    enche(j.escalacoessalvas, 2, semente + 34);
    // The range fix comes before the index fix, which reads the table sizes set above; both leave
    // values already in range untouched.
    trazparafaixas(j);
    trazindicesparafaixas(j);
    return j;
}

} // namespace quintaro::teste
