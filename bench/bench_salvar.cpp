// Save and load times of a large game, as about 20 seasons of play leave it:
// 20 000 players, 1 000 clubs and every match of those seasons in the
// history tables. The file size is reported as a counter.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

#include "dados/jogoexemplo.h"
#include "dados/jogosalvo.h"
#include "utils/arquivo.h"

using namespace quintaro;
namespace fs = std::filesystem;

namespace {

// 1000 clubs and 200 national teams make 1200 teams; with 1300 coaches every team gets coach i and
// coaches 1200 to 1299 are left with no team.
constexpr int CLUBES = 1000, SELECOES = 200, TIMES = CLUBES + SELECOES, JOGADORES = 20000, TECNICOS = 1300;
// 20 seasons of 3000 matches give the 60 000 rows of results and match sheets that the history
// tables are scaled from.
constexpr int TEMPORADAS = 20, PARTIDAS_TEMPORADA = 3000;

// Overwrites the bytes of n elements with the seed plus 7 times the byte's position, cut to a byte
// (seed 1 gives 1, 8, 15, …); n = 0 leaves the vector empty. Fields that link tables are rewritten
// afterwards.
template <class T>
void enche(std::vector<T>& v, size_t n, uint32_t semente) {
    v.resize(n);
    auto* b = reinterpret_cast<uint8_t*>(v.data());
    for (size_t i = 0; i < n * sizeof(T); ++i) b[i] = static_cast<uint8_t>(semente + i * 7u);
}

// Builds the large game in memory without reading any file: a human coach at club 3, day 60 of
// season 21, every table filled with patterned bytes, then the indices between tables rewritten to
// entries that exist.
std::unique_ptr<Jogo> jogogrande(const fs::path& pasta) {
    auto j = std::make_unique<Jogo>(pasta);
    estadojogo_& e = j->estado;
    e.marcador = MARCADOR_JOGO;
    // 3 leagues of 4 divisions of 20 clubs make 240 league clubs, the same count the matches are
    // laid over.
    e.numtimesligas = 240;
    e.numtimesoutros = CLUBES - 240;
    e.timeatual = 3;
    e.numhumanos = 1;
    e.timeshumanos[0] = 3;
    e.tecnicoatual = e.tecnicoshumanos[0] = 3;
    e.competicaoatual = 1;
    e.diaatual = 60;
    e.temporada = TEMPORADAS + 1;

    // JOGADORES + 1 entries, so players run from 1 to 20 000 and entry 0 has no team; player 1201
    // goes to team 1.
    enche(j->jogadores, JOGADORES + 1, 1);
    for (int i = 0; i <= JOGADORES; ++i) j->jogadores[i].time = i == 0 ? -1 : i % TIMES;
    enche(j->times, TIMES, 2);
    for (int i = 0; i < TIMES; ++i) j->times[i].tecnico = i < TECNICOS ? i : -1;
    enche(j->tecnicos, TECNICOS, 3);
    for (int i = 0; i < TECNICOS; ++i) j->tecnicos[i].time = i < TIMES ? i : -1;
    enche(j->selecoes, SELECOES, 4);
    // National team s is team CLUBES + s, taking teams 1000 to 1199.
    for (int s = 0; s < SELECOES; ++s) j->selecoes[s].time = CLUBES + s;
    j->ligas.assign(3, registrozerado<liga_>());
    for (auto& l : j->ligas) {
        l.numdivisoes = 4;
        // Every league numbers its clubs d*20 + s, so all three point at clubs 0 to 79.
        for (int d = 0; d < 4; ++d)
            for (int s = 0; s < 20; ++s) l.divisoes[d][s] = l.ordemfinal[d][s] = d * 20 + s;
    }
    enche(j->partidas, PARTIDAS_TEMPORADA, 5);
    for (size_t i = 0; i < j->partidas.size(); ++i) {
        // Away is the next club round the 240, so match 239 is 239 against 0 and no club meets
        // itself.
        j->partidas[i].mandante = static_cast<int32_t>(i % 240);
        j->partidas[i].visitante = static_cast<int32_t>((i + 1) % 240);
    }

    const size_t jogos = static_cast<size_t>(TEMPORADAS) * PARTIDAS_TEMPORADA;
    enche(j->financas, TIMES, 6);
    enche(j->resultados, jogos, 7);
    enche(j->sumulas, jogos, 8);
    enche(j->convocados, 0, 9);
    enche(j->mensagens, 2000, 10);
    enche(j->amistosos, 10, 11);
    // Eight events per match give 480 000 rows; the 22 ratings per match below give 1 320 000.
    enche(j->historicoeventos, jogos * 8, 12);
    enche(j->colocacoes, TEMPORADAS * 400, 13);
    enche(j->campeoes, TEMPORADAS * 40, 14);
    enche(j->historicoartilheiros, TEMPORADAS * 40, 15);
    enche(j->historicotimes, TEMPORADAS * CLUBES, 16);
    enche(j->transferencias, TEMPORADAS * 1500, 17);
    enche(j->contratacoestecnicos, TEMPORADAS * 100, 18);
    enche(j->obras, 50, 19);
    enche(j->emprestimos, 40, 20);
    enche(j->candidatosquarta, 60, 21);
    enche(j->notasjogo, jogos * 22, 22);
    enche(j->notassubst, jogos * 5, 23);
    enche(j->estatisticas, static_cast<size_t>(TEMPORADAS) * 12000, 24);
    enche(j->artilheiros, 30000, 25);
    enche(j->presencas, 60000, 26);
    enche(j->competicoes, 200, 27);
    enche(j->historicotecnicos, TEMPORADAS * 1300, 28);
    enche(j->escalacoessalvas, 6, 29);
    j->estado.formato = 2;
    teste::trazparafaixas(*j);  // the filler values kept inside what a game can hold, so it loads
    return j;
}

// A temporary folder with a sav subfolder and the large game saved there as bench.s10; the folder
// is removed when the static goes away at exit, errors ignored through the error_code.
struct Ambiente {
    fs::path pasta;
    std::unique_ptr<Jogo> jogo;
    Ambiente() {
        pasta = fs::temp_directory_path() / "quintaro-bench-salvar";
        fs::create_directories(pasta / "sav");
        jogo = jogogrande(pasta);
        // salvajogo writes under pasta/sav with this name, the path the benchmarks read the file
        // size from.
        jogo->estado.nomearquivo.define("bench.s10");
    }
    ~Ambiente() {
        std::error_code ec;
        fs::remove_all(pasta, ec);
    }
};

// A function-local static: the large game is built on the first benchmark that asks for it and
// then shared by all of them.
Ambiente& ambiente() {
    static Ambiente a;
    return a;
}

} // namespace

// The file image in memory only.
static void BM_ImagemJogo(benchmark::State& st) {
    Jogo& j = *ambiente().jogo;
    size_t tamanho = 0;
    for (auto _ : st) {
        auto img = imagemjogo(j);
        tamanho = img.size();
        benchmark::DoNotOptimize(img.data());
    }
    // The size of the image made by the last iteration.
    st.counters["MB"] = static_cast<double>(tamanho) / 1e6;
}
BENCHMARK(BM_ImagemJogo)->Unit(benchmark::kMillisecond);

// "Salvar jogo" as the game does it: temporary file, flush, fsync, rename.
static void BM_SalvaJogo(benchmark::State& st) {
    Jogo& j = *ambiente().jogo;
    for (auto _ : st) benchmark::DoNotOptimize(salvajogo(j));
    st.counters["MB"] = static_cast<double>(fs::file_size(ambiente().pasta / "sav/bench.s10")) / 1e6;
}
BENCHMARK(BM_SalvaJogo)->Unit(benchmark::kMillisecond);

// Loading the same file over a running game: read, check, take over.
static void BM_CarregaJogo(benchmark::State& st) {
    Ambiente& a = ambiente();
    // Saving once before timing makes the file exist even when this benchmark runs alone or first.
    salvajogo(*a.jogo);
    // A second game on the same folder, loaded over again each iteration as a running game would
    // be.
    Jogo vivo(a.pasta);
    for (auto _ : st) {
        if (carregajogo(vivo, "bench.s10") != ResultadoCarga::ok) st.SkipWithError("carga recusada");
    }
    st.counters["MB"] = static_cast<double>(fs::file_size(a.pasta / "sav/bench.s10")) / 1e6;
}
BENCHMARK(BM_CarregaJogo)->Unit(benchmark::kMillisecond);

static void BM_Previa(benchmark::State& st) {
    Ambiente& a = ambiente();
    salvajogo(*a.jogo);
    // Also saves first, so previa always reads a file on disk.
    for (auto _ : st) benchmark::DoNotOptimize(previa(a.pasta, "bench.s10"));
}
BENCHMARK(BM_Previa)->Unit(benchmark::kMicrosecond);

// A real saved game, when QUINTARO_JOGO_SALVO names one (for example the file
// `quintaro-sim --temporadas 20 --salvar vinte` leaves in PASTA/sav).
namespace {

// Copies the file named by QUINTARO_JOGO_SALVO into its own temporary folder as real.s10, so the
// timed saves overwrite the copy, not the given file; ok holds only when the copy and the load
// both succeed.
struct JogoReal {
    fs::path pasta, arquivo;
    std::unique_ptr<Jogo> jogo;
    bool ok = false;
    JogoReal() {
        const char* caminho = std::getenv("QUINTARO_JOGO_SALVO");
        // Without the variable nothing is made and pasta stays empty, which the destructor checks
        // before removing.
        if (!caminho) return;
        pasta = fs::temp_directory_path() / "quintaro-bench-real";
        fs::create_directories(pasta / "sav");
        arquivo = pasta / "sav/real.s10";
        std::error_code ec;
        fs::copy_file(caminho, arquivo, fs::copy_options::overwrite_existing, ec);
        jogo = std::make_unique<Jogo>(pasta);
        // A failed copy sets ec, and the short-circuit then skips the load.
        ok = !ec && carregajogo(*jogo, "real.s10") == ResultadoCarga::ok;
    }
    ~JogoReal() {
        std::error_code ec;
        if (!pasta.empty()) fs::remove_all(pasta, ec);
    }
};

// Built on first use, so the copy and load happen once for both real-game benchmarks.
JogoReal& jogoreal() {
    static JogoReal r;
    return r;
}

} // namespace

static void BM_SalvaJogoReal(benchmark::State& st) {
    JogoReal& r = jogoreal();
    if (!r.ok) {
        st.SkipWithError("QUINTARO_JOGO_SALVO não aponta um jogo salvo válido");
        return;
    }
    for (auto _ : st) benchmark::DoNotOptimize(salvajogo(*r.jogo));
    st.counters["MB"] = static_cast<double>(fs::file_size(r.arquivo)) / 1e6;
}

static void BM_CarregaJogoReal(benchmark::State& st) {
    JogoReal& r = jogoreal();
    if (!r.ok) {
        st.SkipWithError("QUINTARO_JOGO_SALVO não aponta um jogo salvo válido");
        return;
    }
    Jogo vivo(r.pasta);
    for (auto _ : st) {
        if (carregajogo(vivo, "real.s10") != ResultadoCarga::ok) st.SkipWithError("carga recusada");
    }
    st.counters["MB"] = static_cast<double>(fs::file_size(r.arquivo)) / 1e6;
}
// Without QUINTARO_JOGO_SALVO there is no real game to time: the rows are left out.
[[maybe_unused]] static const bool REAIS_REGISTRADOS = [] {
    // Runs during static initialisation, before the benchmarks are listed, so the two rows are
    // registered only when the variable is set.
    if (!std::getenv("QUINTARO_JOGO_SALVO")) return false;
    benchmark::RegisterBenchmark("BM_SalvaJogoReal", BM_SalvaJogoReal)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_CarregaJogoReal", BM_CarregaJogoReal)->Unit(benchmark::kMillisecond);
    return true;
}();
