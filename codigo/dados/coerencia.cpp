/*
 * Checks a loaded game against three lists of guarded values: CAMPOS for ranges, INDICES for
 * indices into other tables, and DATAS for dates. Vistas gathers a byte view of every saved table
 * through paracadatabela, so a table's place in the file is also its slot among the views.
 * indicesforadefaixa first checks the counts that size the tables, then every index and date, then
 * a few fields checked by hand. incoerencia runs that pass before the range pass and returns the
 * first name that fails. blococoerente checks only the state block, so it can run before any table
 * is read.
 */
#include "dados/coerencia.h"

#include <array>
#include <cmath>
#include <cstring>
#include <type_traits>

#include "dados/tabelassalvas.h"

namespace quintaro {

namespace {

// Table places in the file.
constexpr int ESTADO = -1, JOGADORES = 0, TIMES = 1, TECNICOS = 3, PRECOSPADRAO = 4, FINANCAS = 5, RESULTADOS = 6,
              JOGOSSELECOES = 7, JOGOSMUNDIAL = 8, ESTADUAIS = 9, SUMULAS = 10, CONVOCADOS = 11, MENSAGENS = 12,
              AMISTOSOS = 13, PARTIDAS = 15, HISTORICOEVENTOS = 16, COLOCACOES = 17, CAMPEOES = 18,
              HISTORICOARTILHEIROS = 19, HISTORICOTIMES = 20, TRANSFERENCIAS = 21, CONTRATACOESTECNICOS = 22,
              OBRAS = 23, EMPRESTIMOS = 24, CANDIDATOSQUARTA = 25, NOTASJOGO = 26, NOTASSUBST = 27,
              ESTATISTICAS = 28, ARTILHEIROS = 29, PRESENCAS = 30, HISTORICOTECNICOS = 32, ESCALACOESSALVAS = 33;

// Bounds far beyond anything a game reaches, yet far enough from the ends of
// their types that the additions and products of later rules cannot overflow.
constexpr int64_t CONTADOR_TEMPORADA = 1'000'000;    // one season's points, goals, matches, cards
constexpr int64_t CONTADOR_CARREIRA = 100'000'000;   // counters that grow for decades
constexpr int64_t CONTA_TEMPORADA = 1'000'000'000;   // one season's booked money, whole $
// Cash bound of 1e12 whole units, scaled by MOEDA_UNIDADE into the unit that money fields store.
constexpr int64_t DINHEIRO = 1'000'000'000'000LL * MOEDA_UNIDADE;  // cash, wages and values in moeda
constexpr int64_t PRECO = 100'000;                   // a ticket, whole $
constexpr int64_t LUGARES = 10'000'000;              // a stadium sector
constexpr int64_t NIVEL = 1'000'000;                 // a club's or coach's level, a division

// Builds a CampoGuardado from a struct field. `largura` is the size of one element once all array
// extents are stripped, and `quantos` is the total element count. A plain int32 field gives 4 and
// 1, and an int32[4][20] field gives 4 and 80. valorem reads 8 bytes when `largura` is 8 and 4
// otherwise, so each entry must name an int32 or int64 field.
#define CAMPO(tab, T, campo, min, max)                                                                   \
    CampoGuardado {                                                                                      \
        #T "." #campo, tab, offsetof(T, campo), static_cast<int>(sizeof(std::remove_all_extents_t<decltype(T::campo)>)), \
            static_cast<int>(sizeof(T::campo) / sizeof(std::remove_all_extents_t<decltype(T::campo)>)), min, max \
    }

// Entries tagged ESTADO are checked once, against the state block. Every other entry is checked
// against each record of its table. For example, a state block whose formato is 5 is refused by
// the 2..4 range.
const CampoGuardado CAMPOS[] = {
    CAMPO(ESTADO, estadojogo_, temporada, 1, 100'000),
    CAMPO(ESTADO, estadojogo_, rodadaliga, 0, 1000),
    CAMPO(ESTADO, estadojogo_, turnoliga, 0, 10),
    CAMPO(ESTADO, estadojogo_, formato, 2, 4),
    CAMPO(ESTADO, estadojogo_, opvelocidade, 0, 100'000),
    CAMPO(ESTADO, estadojogo_, opnhvelocidade, 0, 100'000),
    CAMPO(ESTADO, estadojogo_, opsalvar, 0, 3),
    CAMPO(ESTADO, estadojogo_, opemails, 0, 3),
    CAMPO(ESTADO, estadojogo_, opver41, 0, 1),
    CAMPO(ESTADO, estadojogo_, opver42, 0, 1),
    CAMPO(ESTADO, estadojogo_, opver61, 0, 1),
    CAMPO(ESTADO, estadojogo_, opver62, 0, 1),
    CAMPO(ESTADO, estadojogo_, fasecopa, -1, 100),
    CAMPO(ESTADO, estadojogo_, jogocopa, -1, 100),
    CAMPO(ESTADO, estadojogo_, rodadalib, -1, 100),
    CAMPO(ESTADO, estadojogo_, turnolib, -1, 100),
    CAMPO(ESTADO, estadojogo_, jogolib, -1, 100),
    CAMPO(ESTADO, estadojogo_, rodadasul, -1, 100),
    CAMPO(ESTADO, estadojogo_, turnosul, -1, 100),
    CAMPO(ESTADO, estadojogo_, jogosul, -1, 100),
    CAMPO(ESTADO, estadojogo_, fasemundial, -1, 100),
    CAMPO(ESTADO, estadojogo_, rodadaestadual, -1, 100),
    CAMPO(ESTADO, estadojogo_, turnoestadual, -1, 100),
    CAMPO(ESTADO, estadojogo_, faseselecoes, -1, 100),
    CAMPO(ESTADO, estadojogo_, arbitrostemporada, -1, 999),
    // One host a tournament: these grow by one every four years.
    CAMPO(ESTADO, estadojogo_, sedecopa, 0, CONTADOR_CARREIRA),
    CAMPO(ESTADO, estadojogo_, sedecopaamerica, 0, CONTADOR_CARREIRA),
    CAMPO(ESTADO, estadojogo_, sedeeurocopa, 0, CONTADOR_CARREIRA),

    CAMPO(JOGADORES, jogador_, idade, 0, 150),
    CAMPO(JOGADORES, jogador_, forca, 0, 10'000),
    CAMPO(JOGADORES, jogador_, energia, -1000, 1000),
    CAMPO(JOGADORES, jogador_, moral, -10, 10),
    CAMPO(JOGADORES, jogador_, salario, -DINHEIRO, DINHEIRO),
    CAMPO(JOGADORES, jogador_, passe, -DINHEIRO, DINHEIRO),
    CAMPO(JOGADORES, jogador_, precopedido, -DINHEIRO, DINHEIRO),
    CAMPO(JOGADORES, jogador_, cartoes, -CONTADOR_TEMPORADA, CONTADOR_TEMPORADA),
    CAMPO(JOGADORES, jogador_, suspensao, -CONTADOR_TEMPORADA, CONTADOR_TEMPORADA),
    CAMPO(JOGADORES, jogador_, gols, 0, CONTADOR_CARREIRA),
    CAMPO(JOGADORES, jogador_, cartoestotal, 0, CONTADOR_CARREIRA),
    CAMPO(JOGADORES, jogador_, jogos, 0, CONTADOR_CARREIRA),

    CAMPO(TIMES, time_, caixa, -DINHEIRO, DINHEIRO),
    CAMPO(TIMES, time_, confdiretoria, 0, 100),
    CAMPO(TIMES, time_, conftorcida, 0, 100),
    CAMPO(TIMES, time_, pontos, -CONTADOR_TEMPORADA, CONTADOR_TEMPORADA),
    CAMPO(TIMES, time_, jogos, 0, CONTADOR_TEMPORADA),
    CAMPO(TIMES, time_, vitorias, 0, CONTADOR_TEMPORADA),
    CAMPO(TIMES, time_, derrotas, 0, CONTADOR_TEMPORADA),
    CAMPO(TIMES, time_, golspro, 0, CONTADOR_TEMPORADA),
    CAMPO(TIMES, time_, golscontra, 0, CONTADOR_TEMPORADA),
    CAMPO(TIMES, time_, precos, 0, PRECO),
    CAMPO(TIMES, time_, capacidades, 0, LUGARES),
    CAMPO(TIMES, time_, moralelenco, -10, 10),
    CAMPO(TIMES, time_, estado, -NIVEL, NIVEL),  // a national team's coach code adds to it
    // Levels and divisions are compared by difference and stepped by one.
    CAMPO(TIMES, time_, nivel, -NIVEL, NIVEL),
    CAMPO(TIMES, time_, divisao, -NIVEL, NIVEL),
    CAMPO(TIMES, time_, titulosestaduais, 0, CONTADOR_CARREIRA),
    CAMPO(TIMES, time_, totais, -CONTADOR_CARREIRA, CONTADOR_CARREIRA),
    CAMPO(TIMES, time_, pontosranking, -CONTADOR_CARREIRA, CONTADOR_CARREIRA),

    CAMPO(TECNICOS, tecnico_, nivel, -NIVEL, NIVEL),
    CAMPO(TECNICOS, tecnico_, pontosranking, -CONTADOR_CARREIRA, CONTADOR_CARREIRA),
    CAMPO(TECNICOS, tecnico_, pontosinternacional, -CONTADOR_CARREIRA, CONTADOR_CARREIRA),
    CAMPO(TECNICOS, tecnico_, titulos, 0, CONTADOR_CARREIRA),
    CAMPO(TECNICOS, tecnico_, titulosdiv2, 0, CONTADOR_CARREIRA),
    CAMPO(TECNICOS, tecnico_, titulosdiv3, 0, CONTADOR_CARREIRA),
    CAMPO(TECNICOS, tecnico_, titulosdiv4, 0, CONTADOR_CARREIRA),

    CAMPO(PRECOSPADRAO, precos_, setor, 0, PRECO),

    CAMPO(FINANCAS, financas_, folhasemanal, -CONTA_TEMPORADA / 10, CONTA_TEMPORADA / 10),
    CAMPO(FINANCAS, financas_, salarios, -CONTA_TEMPORADA, CONTA_TEMPORADA),
    CAMPO(FINANCAS, financas_, ingressos, -CONTA_TEMPORADA, CONTA_TEMPORADA),
    CAMPO(FINANCAS, financas_, estadio, -CONTA_TEMPORADA, CONTA_TEMPORADA),
    CAMPO(FINANCAS, financas_, vendas, -CONTA_TEMPORADA, CONTA_TEMPORADA),
    CAMPO(FINANCAS, financas_, compras, -CONTA_TEMPORADA, CONTA_TEMPORADA),
    CAMPO(FINANCAS, financas_, emprestimo, -CONTA_TEMPORADA, CONTA_TEMPORADA),
    CAMPO(FINANCAS, financas_, premios, -CONTA_TEMPORADA, CONTA_TEMPORADA),
    CAMPO(FINANCAS, financas_, juros, -CONTA_TEMPORADA, CONTA_TEMPORADA),
    CAMPO(FINANCAS, financas_, patrocinio, -CONTA_TEMPORADA, CONTA_TEMPORADA),
    CAMPO(FINANCAS, financas_, diversos, -CONTA_TEMPORADA, CONTA_TEMPORADA),
    CAMPO(FINANCAS, financas_, multas, -CONTA_TEMPORADA, CONTA_TEMPORADA),

    CAMPO(ESTADUAIS, estadual_, numgrupos, 0, 5),
    CAMPO(ESTADUAIS, estadual_, golslider1, -CONTADOR_TEMPORADA, CONTADOR_TEMPORADA),
    CAMPO(ESTADUAIS, estadual_, golsvice1, -CONTADOR_TEMPORADA, CONTADOR_TEMPORADA),
    CAMPO(ESTADUAIS, estadual_, golslider2, -CONTADOR_TEMPORADA, CONTADOR_TEMPORADA),
    CAMPO(ESTADUAIS, estadual_, golsvice2, -CONTADOR_TEMPORADA, CONTADOR_TEMPORADA),
    CAMPO(PARTIDAS, partida_, competicao, 0, NUM_COMPETICOES - 1),
    CAMPO(ESCALACOESSALVAS, escalacaosalva_, posicoes, -1, 100),
    CAMPO(HISTORICOARTILHEIROS, historicoartilheiro_, gols, 0, CONTADOR_CARREIRA),
    CAMPO(OBRAS, obraestadio_, lugares, 0, LUGARES),
    CAMPO(ESTATISTICAS, estatjogador_, gols, 0, CONTADOR_CARREIRA),
    CAMPO(ESTATISTICAS, estatjogador_, amarelos, 0, CONTADOR_CARREIRA),
    CAMPO(ESTATISTICAS, estatjogador_, vermelhos, 0, CONTADOR_CARREIRA),
    CAMPO(ESTATISTICAS, estatjogador_, njogos, 0, CONTADOR_CARREIRA),
    CAMPO(ESTATISTICAS, estatjogador_, contusoes, 0, CONTADOR_CARREIRA),
    CAMPO(ARTILHEIROS, artilheiro_, gols, 0, CONTADOR_CARREIRA),
    CAMPO(PRESENCAS, presenca_, njogos, 0, CONTADOR_CARREIRA),
    CAMPO(HISTORICOTECNICOS, historicotecnico_, jogos, 0, CONTADOR_CARREIRA),
    CAMPO(HISTORICOTECNICOS, historicotecnico_, vitorias, 0, CONTADOR_CARREIRA),
    CAMPO(HISTORICOTECNICOS, historicotecnico_, derrotas, 0, CONTADOR_CARREIRA),
    CAMPO(HISTORICOTECNICOS, historicotecnico_, pontos, -CONTADOR_CARREIRA, CONTADOR_CARREIRA),
    CAMPO(HISTORICOTECNICOS, historicotecnico_, titulos, 0, CONTADOR_CARREIRA),
};
#undef CAMPO

// Treats the field as consecutive int32 values, with `quantos` equal to the field size over 4, so
// an array is checked element by element. The two hand-written sumula_ entries below start inside
// the `v` array instead. One reads 2 values from slot MANDANTE, and the other reads 22 values from
// slot TITULARESMANDANTE.
#define INDICE(tab, T, campo, alvo)                                                                         \
    IndiceGuardado {                                                                                      \
        #T "." #campo, tab, offsetof(T, campo),                                                           \
            static_cast<int>(sizeof(T::campo) / sizeof(int32_t)), alvo                                    \
    }
// A date is a single double at the field's offset, so each entry covers exactly one value per
// record.
#define DATA(tab, T, campo) DataGuardada { #T "." #campo, tab, offsetof(T, campo) }

// Indices into the players, clubs, coaches and match sheets; -1 is none everywhere
// (games begun before some slots were cleared hold 0 there, a good index too). The
// coach of a place or a title is no index: a national team's own coach is kept as
// 50000 plus its number. Nor is an event's match sheet: between the season's end and
// the next season the sheets are gone and the events still name them.
const IndiceGuardado INDICES[] = {
    INDICE(ESTADO, estadojogo_, timeatual, TIMES),
    INDICE(ESTADO, estadojogo_, tecnicoatual, TECNICOS),
    INDICE(ESTADO, estadojogo_, timeshumanos, TIMES),
    INDICE(ESTADO, estadojogo_, tecnicoshumanos, TECNICOS),
    INDICE(ESTADO, estadojogo_, gruposcontinentais, TIMES),
    INDICE(ESTADO, estadojogo_, gruposselecoes, TIMES),
    INDICE(ESTADO, estadojogo_, convidados, TIMES),
    INDICE(ESTADO, estadojogo_, selecoeshumanas, TIMES),
    INDICE(JOGADORES, jogador_, time, TIMES),
    INDICE(TIMES, time_, tecnico, TECNICOS),
    INDICE(TECNICOS, tecnico_, time, TIMES),
    INDICE(TECNICOS, tecnico_, timeanterior, TIMES),
    INDICE(RESULTADOS, resultadohist_, mandante, TIMES),
    INDICE(RESULTADOS, resultadohist_, visitante, TIMES),
    INDICE(JOGOSSELECOES, jogoselecao_, time1, TIMES),
    INDICE(JOGOSSELECOES, jogoselecao_, time2, TIMES),
    INDICE(JOGOSSELECOES, jogoselecao_, vencedor, TIMES),
    INDICE(JOGOSMUNDIAL, jogomundial_, time1, TIMES),
    INDICE(JOGOSMUNDIAL, jogomundial_, time2, TIMES),
    INDICE(JOGOSMUNDIAL, jogomundial_, vencedor, TIMES),
    INDICE(ESTADUAIS, estadual_, grupos, TIMES),
    INDICE(ESTADUAIS, estadual_, finalista1, TIMES),
    INDICE(ESTADUAIS, estadual_, finalista2, TIMES),
    IndiceGuardado{"sumula_.clubes", SUMULAS, offsetof(sumula_, v) + sumula::MANDANTE * 4, 2, TIMES},
    IndiceGuardado{"sumula_.titulares", SUMULAS, offsetof(sumula_, v) + sumula::TITULARESMANDANTE * 4, 22, JOGADORES},
    INDICE(CONVOCADOS, convocado_, timeorigem, TIMES),
    INDICE(MENSAGENS, mensagem_, time, TIMES),
    INDICE(MENSAGENS, mensagem_, jogador, JOGADORES),
    INDICE(AMISTOSOS, amistoso_, mandante, TIMES),
    INDICE(AMISTOSOS, amistoso_, visitante, TIMES),
    INDICE(PARTIDAS, partida_, mandante, TIMES),
    INDICE(PARTIDAS, partida_, visitante, TIMES),
    INDICE(HISTORICOEVENTOS, evento_, time, TIMES),
    INDICE(HISTORICOEVENTOS, evento_, jogador, JOGADORES),
    INDICE(COLOCACOES, colocacao_, time, TIMES),
    INDICE(CAMPEOES, campeao_, time, TIMES),
    INDICE(HISTORICOARTILHEIROS, historicoartilheiro_, time, TIMES),
    INDICE(HISTORICOARTILHEIROS, historicoartilheiro_, jogador, JOGADORES),
    INDICE(HISTORICOTIMES, historicotime_, time, TIMES),
    INDICE(TRANSFERENCIAS, transferencia_, jogador, JOGADORES),
    INDICE(TRANSFERENCIAS, transferencia_, origem, TIMES),
    INDICE(TRANSFERENCIAS, transferencia_, destino, TIMES),
    INDICE(CONTRATACOESTECNICOS, contratacaotecnico_, tecnico, TECNICOS),
    INDICE(CONTRATACOESTECNICOS, contratacaotecnico_, time, TIMES),
    INDICE(OBRAS, obraestadio_, time, TIMES),
    INDICE(EMPRESTIMOS, emprestimo_, jogador, JOGADORES),
    INDICE(EMPRESTIMOS, emprestimo_, dono, TIMES),
    INDICE(CANDIDATOSQUARTA, candidatoquarta_, time, TIMES),
    INDICE(NOTASJOGO, notajogo_, sumula, SUMULAS),
    INDICE(NOTASJOGO, notajogo_, jogador, JOGADORES),
    INDICE(NOTASJOGO, notajogo_, time, TIMES),
    INDICE(NOTASSUBST, notasubst_, jogador, JOGADORES),
    INDICE(NOTASSUBST, notasubst_, substituto, JOGADORES),
    INDICE(NOTASSUBST, notasubst_, sumula, SUMULAS),
    INDICE(NOTASSUBST, notasubst_, time, TIMES),
    INDICE(ESTATISTICAS, estatjogador_, jogador, JOGADORES),
    INDICE(ESTATISTICAS, estatjogador_, time, TIMES),
    INDICE(ARTILHEIROS, artilheiro_, jogador, JOGADORES),
    INDICE(ARTILHEIROS, artilheiro_, time, TIMES),
    INDICE(PRESENCAS, presenca_, jogador, JOGADORES),
    INDICE(PRESENCAS, presenca_, time, TIMES),
    INDICE(HISTORICOTECNICOS, historicotecnico_, tecnico, TECNICOS),
    INDICE(HISTORICOTECNICOS, historicotecnico_, time, TIMES),
    INDICE(ESCALACOESSALVAS, escalacaosalva_, time, TIMES),
    INDICE(ESCALACOESSALVAS, escalacaosalva_, jogadores, JOGADORES),
};

// Each of these doubles must pass datavalida in every record of its table.
const DataGuardada DATAS[] = {
    DATA(JOGADORES, jogador_, lesaoate),      DATA(JOGADORES, jogador_, fimcontrato),
    DATA(MENSAGENS, mensagem_, data),         DATA(AMISTOSOS, amistoso_, data),
    DATA(PARTIDAS, partida_, data),           DATA(TRANSFERENCIAS, transferencia_, data),
    DATA(OBRAS, obraestadio_, fim),           DATA(EMPRESTIMOS, emprestimo_, fim),
};
#undef INDICE
#undef DATA

// Passed to paracadatabela, which calls it once per saved table. Each call fills the next slot, so
// slot k is the k-th table visited. The table constants above rely on that order. The views point
// straight into the game's vectors and arrays, so they hold only until those storages change size.
struct Vistas {
    // One slot per saved table.
    std::array<VistaTabela, 34> v{};
    int n = 0;
    template <class T>
    void operator()(std::vector<T>& t) {
        v[static_cast<size_t>(n++)] = {reinterpret_cast<uint8_t*>(t.data()), t.size(), sizeof(T)};
    }
    // Fixed-size tables come with a leading int32 argument, which is not used. The view's record
    // count is N.
    template <class T, size_t N>
    void operator()(int32_t, std::array<T, N>& t) {
        v[static_cast<size_t>(n++)] = {reinterpret_cast<uint8_t*>(t.data()), N, sizeof(T)};
    }
};

// Copies the value out with memcpy because records are packed and fields may sit at unaligned
// offsets. A width of 8 reads an int64. Any other width reads an int32, which is sign-extended, so
// bytes FF FF FF FF give -1.
int64_t valorem(const uint8_t* p, int largura) {
    if (largura == 8) {
        int64_t v;
        std::memcpy(&v, p, 8);
        return v;
    }
    int32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

// Every element of the field must lie in [minimo, maximo], and the first element outside that
// range ends the check. For example, an int32[3] field holding {0, 5, 200} with range 0..100 fails
// at k = 2.
bool nafaixa(const CampoGuardado& c, const uint8_t* registro) {
    for (int k = 0; k < c.quantos; ++k) {
        const int64_t v = valorem(registro + c.deslocamento + static_cast<size_t>(k * c.largura), c.largura);
        if (v < c.minimo || v > c.maximo) return false;
    }
    return true;
}

// The sign test comes first, so -1 does not wrap to a huge unsigned value that could compare below
// `tamanho`. indiceounada also accepts -1 for "none".
bool indice(int64_t v, size_t tamanho) { return v >= 0 && static_cast<uint64_t>(v) < tamanho; }
bool indiceounada(int64_t v, size_t tamanho) { return v == -1 || indice(v, tamanho); }
// Days from 1 January of year 1 to 31 December 9999: a date the calendar can
// take apart and a later rule can turn into a whole number of days.
constexpr double DATA_MINIMA = -693'593.0, DATA_MAXIMA = 2'958'465.0;
// A match rating must be finite and within ±1000. NaN fails isfinite and is refused.
bool notavalida(float n) { return std::isfinite(n) && n >= -1000.0f && n <= 1000.0f; }

// Every value that a later rule uses as a table index or a date without looking: the
// name of the first one out of its table or range, null when there is none.
const char* indicesforadefaixa(const Jogo& j) {
    const estadojogo_& e = j.estado;
    const size_t nt = j.times.size(), nj = j.jogadores.size();
    if (j.jogadores.empty()) return "jogadores";  // the placeholder player 0
    // The sum is taken in int64, so two large int32 counts cannot overflow before they are
    // compared with the number of clubs.
    if (e.numtimesligas < 0 || e.numtimesoutros < 0 ||
        static_cast<int64_t>(e.numtimesligas) + e.numtimesoutros > static_cast<int64_t>(nt))
        return "estadojogo_.numtimes";
    // Both checks are repeated in blococoerente, which runs without the tables.
    if (e.numhumanos < 0 || e.numhumanos > MAX_HUMANOS) return "estadojogo_.numhumanos";
    // -1: the code of the day that ends the season's match days.
    if (e.competicaoatual < -1 || e.competicaoatual >= NUM_COMPETICOES) return "estadojogo_.competicaoatual";
    if (e.diaatual < 0 || e.diaatual > 148) return "estadojogo_.diaatual";
    // `num` is checked before the loop uses it as a bound over `clubes`, so the loop never reads
    // past slot 20.
    for (const listaestrangeiros_& l : e.listasestrangeiros) {
        if (l.num < 0 || l.num > 20) return "estadojogo_.listasestrangeiros";
        for (int i = 0; i < l.num; ++i)
            if (!indice(l.clubes[i], nt)) return "estadojogo_.listasestrangeiros";
    }
    Jogo& mj = const_cast<Jogo&>(j);  // the views are only read here
    Vistas v;
    paracadatabela(v, mj);
    // Record count of a target table. For example, alvo 1 gives the number of clubs.
    auto tamanho = [&](int tabela) { return v.v[static_cast<size_t>(tabela)].registros; };
    // For ESTADO the lambda calls f once on the state block. Otherwise it calls f on each record
    // and stops at the first false. Both branches return bool, so the result says whether every
    // record passed.
    auto cada = [&](int tabela, auto&& f) {
        if (tabela == ESTADO) return f(reinterpret_cast<const uint8_t*>(&e));
        const VistaTabela& t = v.v[static_cast<size_t>(tabela)];
        for (size_t r = 0; r < t.registros; ++r)
            if (!f(t.dados + r * t.tamanho)) return false;
        return true;
    };
    // For each entry, the target table's size bounds every int32 in every record. For example, a
    // player whose `time` is 7 when there are 5 clubs fails here with the name "jogador_.time".
    for (const IndiceGuardado& c : INDICES) {
        const size_t n = tamanho(c.alvo);
        const bool bom = cada(c.tabela, [&](const uint8_t* r) {
            for (int k = 0; k < c.quantos; ++k)
                if (!indiceounada(valorem(r + c.deslocamento + static_cast<size_t>(k) * 4, 4), n)) return false;
            return true;
        });
        if (!bom) return c.nome;
    }
    for (const DataGuardada& c : DATAS) {
        const bool bom = cada(c.tabela, [&](const uint8_t* r) {
            double d;
            // The double is copied out because the record is packed.
            std::memcpy(&d, r + c.deslocamento, sizeof d);
            return datavalida(d);
        });
        if (!bom) return c.nome;
    }
    // A national team must name a real club. Here -1 is not accepted, unlike the INDICES entries.
    for (const selecao_& s : j.selecoes)
        if (!indice(s.time, nt)) return "selecao_.time";
    // A called-up player is a real one: the call-up screen and the tournament's end index him.
    for (const convocado_& c : j.convocados)
        if (c.jogador <= 0 || !indice(c.jogador, nj)) return "convocado_.jogador";
    // Only finiteness is checked here. NaN and infinities are refused.
    for (const jogador_& p : j.jogadores)
        if (!std::isfinite(p.evolucao)) return "jogador_.evolucao";
    for (const notajogo_& n : j.notasjogo)
        if (!notavalida(n.nota)) return "notajogo_.nota";
    for (const notasubst_& n : j.notassubst)
        if (!notavalida(n.nota)) return "notasubst_.nota";
    // All 4 × 20 slots are checked whatever `numdivisoes` says. Unused slots must therefore hold
    // -1 or a valid club.
    for (const liga_& l : j.ligas) {
        if (l.numdivisoes < 0 || l.numdivisoes > 4) return "liga_.numdivisoes";
        for (int d = 0; d < 4; ++d)
            for (int s = 0; s < 20; ++s)
                if (!indiceounada(l.divisoes[d][s], nt) || !indiceounada(l.ordemfinal[d][s], nt)) return "liga_.divisoes";
    }
    // Null means that every index, date and hand-checked field passed.
    return nullptr;
}

} // namespace

std::span<const CampoGuardado> camposguardados() { return CAMPOS; }
std::span<const IndiceGuardado> indicesguardados() { return INDICES; }
std::span<const DataGuardada> datasguardadas() { return DATAS; }
bool datavalida(double d) { return std::isfinite(d) && d >= DATA_MINIMA && d <= DATA_MAXIMA; }

// Builds every view and returns one. std::array::at throws std::out_of_range when `tabela` is
// outside 0..33.
VistaTabela vistatabela(Jogo& jogo, int tabela) {
    Vistas v;
    paracadatabela(v, jogo);
    return v.v.at(static_cast<size_t>(tabela));
}

// Repeats the scalar checks on the state block's own fields, then applies every ESTADO range from
// CAMPOS. Nothing outside the state block is read.
bool blococoerente(const estadojogo_& e) {
    if (e.numtimesligas < 0 || e.numtimesoutros < 0 || e.numhumanos < 0 || e.numhumanos > MAX_HUMANOS) return false;
    if (e.competicaoatual < -1 || e.competicaoatual >= NUM_COMPETICOES || e.diaatual < 0 || e.diaatual > 148)
        return false;
    for (const CampoGuardado& c : CAMPOS)
        if (c.tabela == ESTADO && !nafaixa(c, reinterpret_cast<const uint8_t*>(&e))) return false;
    return true;
}

bool coerente(const Jogo& jogo) { return incoerencia(jogo) == nullptr; }

// Indices and dates are checked first, then ranges. The reported name is the first failure in that
// order, and within CAMPOS it follows the list order.
const char* incoerencia(const Jogo& jogo) {
    if (const char* r = indicesforadefaixa(jogo)) return r;
    // paracadatabela takes a non-const game.
    Jogo& j = const_cast<Jogo&>(jogo);  // the views are only read here
    Vistas v;
    paracadatabela(v, j);
    for (const CampoGuardado& c : CAMPOS) {
        if (c.tabela == ESTADO) {
            if (!nafaixa(c, reinterpret_cast<const uint8_t*>(&jogo.estado))) return c.nome;
            continue;
        }
        const VistaTabela& t = v.v[static_cast<size_t>(c.tabela)];
        for (size_t r = 0; r < t.registros; ++r)
            if (!nafaixa(c, t.dados + r * t.tamanho)) return c.nome;
    }
    return nullptr;
}

} // namespace quintaro
