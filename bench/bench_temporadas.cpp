// Whole seasons on the default world through the match-day cycle: every offered league
// and every competition, 20-club format. One iteration is one complete season (from the
// second on, with the continental cups and the club world cup); a second benchmark plays
// twenty seasons and reports the peak memory.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <filesystem>

#include "gestao/ciclo.h"
#include "gestao/escolhas.h"
#include "mundobench.h"

using namespace quintaro;

namespace {

using bench::umatemporada;

double picomb() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return static_cast<double>(r.ru_maxrss) / 1024.0;
}

void BM_TemporadaCompleta(benchmark::State& st) {
    Jogo jogo(QUINTARO_PASTA_JOGO);
    if (!bench::novojogo(jogo, st)) return;
    umatemporada(jogo);  // the first season has no continental cups
    int64_t partidas = 0;
    for (auto _ : st) partidas += umatemporada(jogo);
    st.counters["partidas/temporada"] = static_cast<double>(partidas) / static_cast<double>(st.iterations());
}
BENCHMARK(BM_TemporadaCompleta)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_VinteTemporadas(benchmark::State& st) {
    for (auto _ : st) {
        Jogo jogo(QUINTARO_PASTA_JOGO);
        if (!bench::novojogo(jogo, st)) return;
        for (int s = 0; s < 20; ++s) umatemporada(jogo);
        st.counters["jogadores"] = static_cast<double>(jogo.jogadores.size());
        st.counters["historicotimes"] = static_cast<double>(jogo.historicotimes.size());
    }
    st.counters["pico_MB"] = picomb();
}
BENCHMARK(BM_VinteTemporadas)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
