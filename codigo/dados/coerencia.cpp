#include "dados/coerencia.h"

#include <array>
#include <cstring>
#include <type_traits>

#include "dados/tabelassalvas.h"

namespace quintaro {

namespace {

// Table places in the file.
constexpr int ESTADO = -1, JOGADORES = 0, TIMES = 1, TECNICOS = 3, PRECOSPADRAO = 4, FINANCAS = 5, OBRAS = 23,
              ESTATISTICAS = 28, ARTILHEIROS = 29, PRESENCAS = 30, HISTORICOTECNICOS = 32, HISTORICOARTILHEIROS = 19;

// Bounds far beyond anything a game reaches, yet far enough from the ends of
// their types that the additions and products of later rules cannot overflow.
constexpr int64_t CONTADOR_TEMPORADA = 1'000'000;    // one season's points, goals, matches, cards
constexpr int64_t CONTADOR_CARREIRA = 100'000'000;   // counters that grow for decades
constexpr int64_t CONTA_TEMPORADA = 1'000'000'000;   // one season's booked money, whole $
constexpr int64_t DINHEIRO = 1'000'000'000'000LL * MOEDA_UNIDADE;  // cash, wages and values in moeda
constexpr int64_t PRECO = 100'000;                   // a ticket, whole $
constexpr int64_t LUGARES = 10'000'000;              // a stadium sector

#define CAMPO(tab, T, campo, min, max)                                                                   \
    CampoGuardado {                                                                                      \
        #T "." #campo, tab, offsetof(T, campo), static_cast<int>(sizeof(std::remove_all_extents_t<decltype(T::campo)>)), \
            static_cast<int>(sizeof(T::campo) / sizeof(std::remove_all_extents_t<decltype(T::campo)>)), min, max \
    }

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
    CAMPO(TIMES, time_, titulosestaduais, 0, CONTADOR_CARREIRA),
    CAMPO(TIMES, time_, totais, -CONTADOR_CARREIRA, CONTADOR_CARREIRA),
    CAMPO(TIMES, time_, pontosranking, -CONTADOR_CARREIRA, CONTADOR_CARREIRA),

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

struct Vistas {
    std::array<VistaTabela, 34> v{};
    int n = 0;
    template <class T>
    void operator()(std::vector<T>& t) {
        v[static_cast<size_t>(n++)] = {reinterpret_cast<uint8_t*>(t.data()), t.size(), sizeof(T)};
    }
    template <class T, size_t N>
    void operator()(int32_t, std::array<T, N>& t) {
        v[static_cast<size_t>(n++)] = {reinterpret_cast<uint8_t*>(t.data()), N, sizeof(T)};
    }
};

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

bool nafaixa(const CampoGuardado& c, const uint8_t* registro) {
    for (int k = 0; k < c.quantos; ++k) {
        const int64_t v = valorem(registro + c.deslocamento + static_cast<size_t>(k * c.largura), c.largura);
        if (v < c.minimo || v > c.maximo) return false;
    }
    return true;
}

bool indice(int64_t v, size_t tamanho) { return v >= 0 && static_cast<uint64_t>(v) < tamanho; }
bool indiceounada(int64_t v, size_t tamanho) { return v == -1 || indice(v, tamanho); }

// Values that every later rule uses as table indices without looking.
bool indicescoerentes(const Jogo& j) {
    const estadojogo_& e = j.estado;
    const size_t nt = j.times.size(), ntec = j.tecnicos.size();
    if (j.jogadores.empty()) return false;  // the placeholder player 0
    if (e.numtimesligas < 0 || e.numtimesoutros < 0 ||
        static_cast<int64_t>(e.numtimesligas) + e.numtimesoutros > static_cast<int64_t>(nt))
        return false;
    if (e.numhumanos < 0 || e.numhumanos > MAX_HUMANOS) return false;
    if (!indiceounada(e.timeatual, nt) || !indiceounada(e.tecnicoatual, ntec)) return false;
    for (int i = 0; i < MAX_HUMANOS; ++i)
        if (!indiceounada(e.timeshumanos[i], nt) || !indiceounada(e.tecnicoshumanos[i], ntec)) return false;
    // -1: the code of the day that ends the season's match days.
    if (e.competicaoatual < -1 || e.competicaoatual >= NUM_COMPETICOES) return false;
    if (e.diaatual < 0 || e.diaatual > 148) return false;
    for (const listaestrangeiros_& l : e.listasestrangeiros) {
        if (l.num < 0 || l.num > 20) return false;
        for (int i = 0; i < l.num; ++i)
            if (!indice(l.clubes[i], nt)) return false;
    }
    for (const jogador_& p : j.jogadores)
        if (!indiceounada(p.time, nt)) return false;
    for (const time_& t : j.times)
        if (!indiceounada(t.tecnico, ntec)) return false;
    for (const tecnico_& t : j.tecnicos)
        if (!indiceounada(t.time, nt)) return false;
    for (const selecao_& s : j.selecoes)
        if (!indice(s.time, nt)) return false;
    for (const liga_& l : j.ligas) {
        if (l.numdivisoes < 0 || l.numdivisoes > 4) return false;
        for (int d = 0; d < 4; ++d)
            for (int s = 0; s < 20; ++s)
                if (!indiceounada(l.divisoes[d][s], nt) || !indiceounada(l.ordemfinal[d][s], nt)) return false;
    }
    for (const partida_& p : j.partidas)
        if (!indiceounada(p.mandante, nt) || !indiceounada(p.visitante, nt)) return false;
    return true;
}

} // namespace

std::span<const CampoGuardado> camposguardados() { return CAMPOS; }

VistaTabela vistatabela(Jogo& jogo, int tabela) {
    Vistas v;
    paracadatabela(v, jogo);
    return v.v.at(static_cast<size_t>(tabela));
}

bool blococoerente(const estadojogo_& e) {
    if (e.numtimesligas < 0 || e.numtimesoutros < 0 || e.numhumanos < 0 || e.numhumanos > MAX_HUMANOS) return false;
    if (e.competicaoatual < -1 || e.competicaoatual >= NUM_COMPETICOES || e.diaatual < 0 || e.diaatual > 148)
        return false;
    for (const CampoGuardado& c : CAMPOS)
        if (c.tabela == ESTADO && !nafaixa(c, reinterpret_cast<const uint8_t*>(&e))) return false;
    return true;
}

bool coerente(const Jogo& jogo) {
    if (!indicescoerentes(jogo)) return false;
    Jogo& j = const_cast<Jogo&>(jogo);  // the views are only read here
    Vistas v;
    paracadatabela(v, j);
    for (const CampoGuardado& c : CAMPOS) {
        if (c.tabela == ESTADO) {
            if (!nafaixa(c, reinterpret_cast<const uint8_t*>(&jogo.estado))) return false;
            continue;
        }
        const VistaTabela& t = v.v[static_cast<size_t>(c.tabela)];
        for (size_t r = 0; r < t.registros; ++r)
            if (!nafaixa(c, t.dados + r * t.tamanho)) return false;
    }
    return true;
}

} // namespace quintaro
