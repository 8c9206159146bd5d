// The computer market on the default world: one league day's transfers (both formats),
// and the world trading on. A whole season with the market on is measured
// by the season benchmarks, which run the market where the cycle runs it.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "gestao/ciclo.h"
#include "gestao/computador.h"
#include "gestao/escolhas.h"
#include "mundobench.h"

using namespace quintaro;

namespace {

void BM_MercadoDiaDeLiga(benchmark::State& st) {
    Jogo base(QUINTARO_PASTA_JOGO);
    if (!bench::novojogo(base, st, static_cast<int>(st.range(0)))) return;
    // The same world trades day after day: its squads drift as a season's would.
    int64_t feitas = 0;
    for (auto _ : st) feitas += mercadocomputador(base);
    st.counters["transferencias/dia"] = static_cast<double>(feitas) / static_cast<double>(st.iterations());
}
BENCHMARK(BM_MercadoDiaDeLiga)->Arg(2)->Arg(4)->Unit(benchmark::kMicrosecond);

} // namespace
