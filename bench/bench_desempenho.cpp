// The hot spots of a whole season, each on its own, and whole runs of 1, 10 and 20
// seasons on the default world (every offered league and competition) so that the
// cost of a late season can be set beside that of an early one.
#include <benchmark/benchmark.h>

#include <ctime>
#include <filesystem>

#include "competicoes/calendario.h"
#include "dados/elenco.h"
#include "gestao/ciclo.h"
#include "gestao/condicao.h"
#include "gestao/escolhas.h"
#include "gestao/mercado.h"
#include "partida/escalacao.h"
#include "partida/motor.h"
#include "mundobench.h"

using namespace quintaro;

namespace {

using bench::umatemporada;


double cpu() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

// N seasons from a new game: CPU seconds of the first, second and last season and the
// matches per CPU second over the whole run.
void BM_Temporadas(benchmark::State& st) {
    const int n = static_cast<int>(st.range(0));
    for (auto _ : st) {
        Jogo jogo(QUINTARO_PASTA_JOGO);
        if (!bench::novojogo(jogo, st)) return;
        int64_t partidas = 0;
        double total = 0;
        for (int s = 1; s <= n; ++s) {
            const double t0 = cpu();
            partidas += umatemporada(jogo);
            const double t = cpu() - t0;
            total += t;
            if (s == 1) st.counters["primeira_s"] = t;
            if (s == 2) st.counters["segunda_s"] = t;
            if (s == n) st.counters["ultima_s"] = t;
        }
        st.counters["partidas/s"] = total > 0 ? static_cast<double>(partidas) / total : 0;
        st.counters["jogadores"] = static_cast<double>(jogo.jogadores.size());
    }
}
BENCHMARK(BM_Temporadas)->Arg(1)->Arg(10)->Arg(20)->Unit(benchmark::kSecond)->Iterations(1);

// The computer's line-up of every club of the world, one after the other.
void BM_EscalacaoComputador(benchmark::State& st) {
    Jogo jogo(QUINTARO_PASTA_JOGO);
    if (!bench::novojogo(jogo, st)) return;
    jogo.estado.competicaoatual = LIGA;
    const int n = jogo.inicioselecoes();
    int64_t feitas = 0;
    for (auto _ : st) {
        st.PauseTiming();
        jogo.rodada.escalacoes.clear();
        st.ResumeTiming();
        for (int c = 0; c < n; ++c) escalacaocomputador(jogo, c);
        feitas += n;
    }
    st.SetItemsProcessed(feitas);
}
BENCHMARK(BM_EscalacaoComputador)->Unit(benchmark::kMillisecond);

// The zone values of a line-up worked out again after a starter's energy changed.
void BM_CalculaForca(benchmark::State& st) {
    Jogo jogo(QUINTARO_PASTA_JOGO);
    if (!bench::novojogo(jogo, st)) return;
    jogo.estado.competicaoatual = LIGA;
    const int clube = jogo.ligas[0].divisoes[0][1];
    escalacaocomputador(jogo, clube);
    const int e = jogo.times[static_cast<size_t>(clube)].escalacao;
    jogador_& j = jogo.jogadores[static_cast<size_t>(jogo.rodada.escalacoes[static_cast<size_t>(e)].titulares[5])];
    for (auto _ : st) {
        j.energia = j.energia == 100 ? 99 : 100;
        calculaforca(jogo, e);
        benchmark::DoNotOptimize(jogo.rodada.escalacoes[static_cast<size_t>(e)].ataque);
    }
    st.SetItemsProcessed(st.iterations());
}
BENCHMARK(BM_CalculaForca);

// The season end's ageing with the computer clubs' retirements, on a fresh world each time.
void BM_Aposentadorias(benchmark::State& st) {
    for (auto _ : st) {
        st.PauseTiming();
        Jogo jogo(QUINTARO_PASTA_JOGO);
        if (!bench::novojogo(jogo, st)) return;
        // Old enough that many retire, as a late season has them.
        for (size_t i = 1; i < jogo.jogadores.size(); ++i)
            if (i % 8 == 0) jogo.jogadores[i].idade = 37;
        st.ResumeTiming();
        envelhecejogadores(jogo);
        benchmark::DoNotOptimize(jogo.jogadores.data());
    }
}
BENCHMARK(BM_Aposentadorias)->Unit(benchmark::kMillisecond)->Iterations(3);

// A sale between two computer clubs and back, as the market makes them every day: the
// squad counts and the line-up helpers follow the two clubs' squads, not the whole table.
void BM_Transferencia(benchmark::State& st) {
    Jogo jogo(QUINTARO_PASTA_JOGO);
    if (!bench::novojogo(jogo, st)) return;
    const int a = 5, b = 6;
    const int jogador = elencode(jogo, a).back();
    if (!transfere(jogo, jogador, b, 1000, true) || !transfere(jogo, jogador, a, 1000, true)) {
        st.SkipWithError("transferência recusada");
        return;
    }
    int64_t feitas = 0;
    for (auto _ : st) {
        transfere(jogo, jogador, b, 1000, true);
        transfere(jogo, jogador, a, 1000, true);
        feitas += 2;
    }
    st.SetItemsProcessed(feitas);
}
BENCHMARK(BM_Transferencia)->Unit(benchmark::kMicrosecond);

} // namespace
