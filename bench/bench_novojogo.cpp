// The new-game set-up on the default world: every offered league and every competition.
#include <benchmark/benchmark.h>

#include "mundobench.h"

using namespace quintaro;

namespace {

void BM_NovoJogoCompleto(benchmark::State& state) {
    const int formato = static_cast<int>(state.range(0));
    for (auto _ : state) {
        Jogo jogo(QUINTARO_PASTA_JOGO);
        if (!bench::montajogo(jogo, formato, 6)) {
            state.SkipWithError("mundo padrão não gerado");
            return;
        }
        benchmark::DoNotOptimize(jogo.jogadores.data());
    }
}
BENCHMARK(BM_NovoJogoCompleto)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

} // namespace
