// The team editor's loading screen reading every club and national-team file of the
// default world, with its count and progress bar on show (target: under 300 ms),
// and the same reading without the screen.
#include <QApplication>
#include <benchmark/benchmark.h>

#include "editor/baseequipes.h"
#include "editor/telacarregaeditor.h"

using namespace quintaro;

namespace {

void BM_TelaCarregaEditor(benchmark::State& state) {
    for (auto _ : state) {
        BaseEquipes base(QUINTARO_PASTA_JOGO);
        TelaCarregaEditor tela(base);
        tela.show();
        tela.carrega();
        benchmark::DoNotOptimize(base.numclubes());
        if (base.numclubes() < 1000) state.SkipWithError("the default world is not laid out");
    }
}
BENCHMARK(BM_TelaCarregaEditor)->Unit(benchmark::kMillisecond);

void BM_LeituraEquipes(benchmark::State& state) {
    for (auto _ : state) {
        BaseEquipes base(QUINTARO_PASTA_JOGO);
        base.carregatudo();
        benchmark::DoNotOptimize(base.numclubes());
    }
}
BENCHMARK(BM_LeituraEquipes)->Unit(benchmark::kMillisecond);

} // namespace
