#pragma once
// The benchmarks' game: every offered league of the default world, state championships on,
// one human coach at the first club, seeded; and a whole season played with no screen.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>

#include "gestao/ciclo.h"
#include "gestao/escolhas.h"
#include "partida/rodada.h"

namespace quintaro::bench {

// The world set up, the game not yet entered: `humanos` coaches, the k-th at the first club of
// the k-th league. False when the default world has not been generated.
inline bool montajogo(Jogo& jogo, int formato = 2, int humanos = 1) {
    const std::filesystem::path pasta = QUINTARO_PASTA_JOGO;
    if (!std::filesystem::is_directory(pasta / "teams")) return false;
    jogo.rng.defineSemente(2010);
    PreparacaoJogo prep;
    prep.catalogo = catalogaclubes(pasta);
    OpcoesCampeonato op;
    const auto ofertas = ligasoferecidas(prep.catalogo);
    for (const PaisCatalogo& p : ofertas) op.ligas.push_back(p.pais);
    op.pais = paisdojogo(ofertas);
    op.formato = formato;
    op.estaduais = true;
    op.numhumanos = humanos;
    montacampeonato(jogo, prep, op);
    if (escolhaporlistas(jogo)) aplicaregional(jogo);
    for (int k = 0; k < humanos; ++k)
        escolhetime(jogo, prep, k, jogo.ligas[static_cast<size_t>(k)].divisoes[0][0], "Técnico");
    inicializajogo(jogo, prep);
    return true;
}

// The same with the game entered, as a player finds it.
inline bool novojogo(Jogo& jogo, int formato = 2) {
    if (!montajogo(jogo, formato)) return false;
    entranojogo(jogo);
    return true;
}

// A benchmark's game, or the benchmark skipped when the default world is missing.
inline bool novojogo(Jogo& jogo, benchmark::State& st, int formato = 2) {
    if (novojogo(jogo, formato)) return true;
    st.SkipWithError("mundo padrão não gerado");
    return false;
}

// Plays up to and through the next season end; the matches played.
inline int64_t umatemporada(Jogo& jogo) {
    int64_t partidas = 0;
    if (jogo.ciclo.etapa == Etapa::fimtemporada) avancasemtela(jogo);
    while (jogo.ciclo.etapa != Etapa::fimtemporada) {
        avancasemtela(jogo);
        if (jogo.ciclo.etapa != Etapa::posrodada) continue;
        for (const int32_t i : partidasdodia(jogo, jogo.dataatual)) partidas += jogo.partidas[static_cast<size_t>(i)].jogado;
    }
    return partidas;
}

} // namespace quintaro::bench
