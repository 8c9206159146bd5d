/*
 * Keeps the per-club squad index `jogo.elencos` in step with the players table. `indice` rebuilds
 * it whenever the table's buffer, the table's size or the club count no longer matches what was
 * recorded. `mudaclube` and `acrescentajogador` patch the index in place instead. Readers walk
 * squads through `elencode`: the recounts and the captain and free-kick choices all use these
 * lists. Every scan skips player 0. Clearing line-up marks uses `saidos` and `marcaslimpas` to
 * reach only the players who may still carry marks.
 */
#include "dados/elenco.h"

#include <algorithm>
#include <string_view>

#include "dados/vocabulario.h"

namespace quintaro {

namespace {
bool clubevalido(const Jogo& jogo, int clube) {
    return clube >= 0 && clube < static_cast<int>(jogo.times.size());
}

// Set-piece specialists singled out by name; the rule takes them before anyone else.
constexpr std::string_view ESPECIALISTAS_FALTA[] = {"Juvenal Cobrador"};

// Compares buffer, size and club count only. A direct write to a player's `time` keeps all three
// equal and goes unnoticed, so club changes must go through `mudaclube`.
bool indicevalido(const Jogo& jogo) {
    const IndiceElencos& x = jogo.elencos;
    return x.dados == jogo.jogadores.data() && x.tabela == jogo.jogadores.size() && x.times == jogo.times.size();
}

// Walking the table upward leaves each club's list sorted, which `mudaclube` relies on for
// `lower_bound`. Players whose club is -1 or out of range appear in no list. `marcaslimpas` turns
// false because nothing is known about their marks after a rebuild.
void refazindice(const Jogo& jogo) {
    IndiceElencos& x = jogo.elencos;
    x.clubes.resize(jogo.times.size());
    for (auto& v : x.clubes) v.clear();
    for (size_t i = 1; i < jogo.jogadores.size(); ++i) {
        const int t = jogo.jogadores[i].time;
        if (clubevalido(jogo, t)) x.clubes[static_cast<size_t>(t)].push_back(static_cast<int32_t>(i));
    }
    x.saidos.clear();
    x.marcaslimpas = false;
    x.dados = jogo.jogadores.data();
    x.tabela = jogo.jogadores.size();
    x.times = jogo.times.size();
}

const IndiceElencos& indice(const Jogo& jogo) {
    if (!indicevalido(jogo)) refazindice(jogo);
    return jogo.elencos;
}

// Keeps the list sorted: inserting 5 into {3, 8} gives {3, 5, 8}.
void insereordenado(std::vector<int32_t>& v, int32_t j) { v.insert(std::lower_bound(v.begin(), v.end(), j), j); }
} // namespace

std::span<const int32_t> elencode(const Jogo& jogo, int clube) {
    if (!clubevalido(jogo, clube)) return {};
    // The span views the inner vector, and a later insertion into that club's list may reallocate
    // it.
    return indice(jogo).clubes[static_cast<size_t>(clube)];
}

std::vector<int32_t> copiaelenco(const Jogo& jogo, int clube) {
    const std::span<const int32_t> v = elencode(jogo, clube);
    return {v.begin(), v.end()};
}

bool mudaclube(Jogo& jogo, int jogador, int clube) {
    if (jogador <= 0 || static_cast<size_t>(jogador) >= jogo.jogadores.size()) return false;
    // A club number that names no club (a damaged record) would leave the player
    // where no save can take him.
    if (clube != -1 && !clubevalido(jogo, clube)) return false;
    jogador_& j = jogo.jogadores[static_cast<size_t>(jogador)];
    // Asking for the club the player already has succeeds and changes nothing.
    if (j.time == clube) return true;
    // When the index is already stale, only the table is written, and the next `indice` call
    // rebuilds everything from it.
    if (indicevalido(jogo)) {
        IndiceElencos& x = jogo.elencos;
        if (clubevalido(jogo, j.time)) {
            auto& v = x.clubes[static_cast<size_t>(j.time)];
            const auto it = std::lower_bound(v.begin(), v.end(), jogador);
            if (it != v.end() && *it == jogador) v.erase(it);
        }
        if (clubevalido(jogo, clube)) insereordenado(x.clubes[static_cast<size_t>(clube)], jogador);
        // A player leaving for no club is remembered so that `limpamarcasescalacao` still clears
        // his marks.
        if (!clubevalido(jogo, clube)) x.saidos.push_back(jogador);
    }
    j.time = clube;
    return true;
}

int acrescentajogador(Jogo& jogo, const jogador_& novo) {
    // Validity is read before `push_back`, because a reallocation changes `data()` and would make
    // the index look stale.
    const bool valido = indicevalido(jogo);
    jogo.jogadores.push_back(novo);
    const int indice = static_cast<int>(jogo.jogadores.size()) - 1;
    if (valido) {
        IndiceElencos& x = jogo.elencos;
        x.dados = jogo.jogadores.data();
        x.tabela = jogo.jogadores.size();
        // The new index is the largest yet, so appending keeps the club's list sorted.
        if (clubevalido(jogo, novo.time)) x.clubes[static_cast<size_t>(novo.time)].push_back(indice);
        else x.saidos.push_back(indice);
    }
    return indice;
}

bool elencosconferem(const Jogo& jogo) {
    if (!indicevalido(jogo)) return true;  // rebuilt from the table on its next use
    std::vector<std::vector<int32_t>> esperado(jogo.times.size());
    for (size_t i = 1; i < jogo.jogadores.size(); ++i) {
        const int t = jogo.jogadores[i].time;
        if (clubevalido(jogo, t)) esperado[static_cast<size_t>(t)].push_back(static_cast<int32_t>(i));
    }
    // The comparison includes order, so an unsorted list also fails.
    return esperado == jogo.elencos.clubes;
}

void limpamarcasescalacao(Jogo& jogo) {
    // Brings the index up to date before its lists and flags are read.
    indice(jogo);
    IndiceElencos& x = jogo.elencos;
    auto limpa = [&](size_t i) {
        jogador_& p = jogo.jogadores[i];
        p.escalado = 0;
        p.posescalacao = 0;
    };
    if (!x.marcaslimpas) {
        // The first clearing after a rebuild walks the whole table. Later clearings touch only
        // players in a club and those in `saidos`.
        for (size_t i = 1; i < jogo.jogadores.size(); ++i) limpa(i);
        x.marcaslimpas = true;
    } else {
        for (const auto& doclube : x.clubes)
            for (const int32_t i : doclube) limpa(static_cast<size_t>(i));
        for (const int32_t i : x.saidos)
            if (i > 0 && static_cast<size_t>(i) < jogo.jogadores.size()) limpa(static_cast<size_t>(i));
    }
    x.saidos.clear();
}

void recontaelenco(Jogo& jogo, int clube) {
    if (!clubevalido(jogo, clube)) return;
    int porposicao[5] = {};
    int total = 0;
    for (const int32_t i : elencode(jogo, clube)) {
        const jogador_& j = jogo.jogadores[static_cast<size_t>(i)];
        ++total;
        // A position outside 0..4 counts towards `elenco` but towards no position.
        if (j.posicao >= 0 && j.posicao < 5) ++porposicao[j.posicao];
    }
    time_& t = jogo.times[static_cast<size_t>(clube)];
    t.elenco = total;
    for (int p = 0; p < 5; ++p) t.numposicao()[p] = porposicao[p];
    recontadisponiveis(jogo, clube);
}

void recontaelencos(Jogo& jogo, const std::vector<int>& clubes) {
    for (int clube : clubes) recontaelenco(jogo, clube);
}

Disponiveis recontadisponiveis(Jogo& jogo, int clube) {
    Disponiveis d;
    if (!clubevalido(jogo, clube)) return d;
    int tipo = jogo.estado.competicaoatual;
    // An out-of-range competition number falls back to slot 0 for cards and suspensions.
    if (tipo < 0 || tipo >= NUM_COMPETICOES) tipo = 0;
    for (const int32_t i : elencode(jogo, clube)) {
        const jogador_& j = jogo.jogadores[static_cast<size_t>(i)];
        // Excluded: three or more cards, any suspension, or an injury that ends after today.
        // Example: a midfielder with `estilo` 0 who is fit counts in `total`, in his position and
        // in `volantes`.
        if (j.cartoes[tipo] >= 3 || j.suspensao[tipo] != 0 || j.lesaoate > jogo.dataatual) continue;
        ++d.total;
        if (j.posicao >= 0 && j.posicao < 5) ++d.porposicao[j.posicao];
        if (j.posicao == MEIO_CAMPO && j.estilo == 0) ++d.volantes;
    }
    jogo.times[static_cast<size_t>(clube)].disponiveis = d.total;
    return d;
}

// The order of the tests decides the result. A defender with characteristics 4 and 7 gets 0
// because the second one vetoes 4; with 4 and 5 he gets 1. Positions other than the three cases
// always give 0.
int derivaestilo(const jogador_& j) {
    const int c1 = j.habilidade1, c2 = j.habilidade2;
    auto umde = [](int c, std::initializer_list<int> l) {
        for (int x : l)
            if (c == x) return true;
        return false;
    };
    switch (j.posicao) {
        case LATERAL:
            if (c1 == 6 || c1 == 13) return 1;
            if (c1 == 7 || c1 == 10) return 0;
            if (c2 == 13) return 1;
            if (c2 != 7 && c2 != 10 && umde(c1, {4, 8, 9, 11})) return 1;
            return 0;
        case MEIO_CAMPO:
            if (umde(c1, {4, 8, 9, 11})) return 1;
            if (c1 == 7 || c1 == 10) return 0;
            if (c2 == 7 || c2 == 10) return 0;
            return 1;
        case ATACANTE:
            if (c1 == 6 || c1 == 13) return 2;
            if (c1 == 8 || c1 == 10) return 0;
            return 1;
        default:
            return 0;
    }
}

namespace {
// The club's players in table order: from `elenco` when given, else from the index.
template <class F>
void porjogador(const Jogo& jogo, int clube, const std::span<const int32_t>* elenco, F&& f) {
    const std::span<const int32_t> v = elenco ? *elenco : elencode(jogo, clube);
    for (const int32_t i : v)
        if (jogo.jogadores[static_cast<size_t>(i)].time == clube && f(static_cast<size_t>(i))) return;
}

// Takes the first starter in table order, otherwise the first player. With no players, the armband
// stays where it was.
void capitao(Jogo& jogo, int clube, const std::span<const int32_t>* elenco) {
    if (!clubevalido(jogo, clube)) return;
    int qualquer = -1;
    bool achou = false;
    porjogador(jogo, clube, elenco, [&](size_t i) {
        const jogador_& j = jogo.jogadores[i];
        if (j.titular == 1) {
            jogo.times[static_cast<size_t>(clube)].capitao = static_cast<int>(i);
            achou = true;
            return true;
        }
        if (qualquer < 0) qualquer = static_cast<int>(i);
        return false;
    });
    if (achou) return;
    // A club with no starter: its first player wears the armband.
    if (qualquer >= 0) jogo.times[static_cast<size_t>(clube)].capitao = qualquer;
}

// Only starters qualify. The order is the named specialists, then `habilidade1` equal to 9, then
// 4, then 11, then any starter. With no starter, `batedorfalta` is left unchanged.
void batedorfalta(Jogo& jogo, int clube, const std::span<const int32_t>* elenco) {
    if (!clubevalido(jogo, clube)) return;
    auto primeiro = [&](auto&& regra) {
        int achado = -1;
        porjogador(jogo, clube, elenco, [&](size_t i) {
            const jogador_& j = jogo.jogadores[i];
            if (j.titular != 1 || !regra(j)) return false;
            achado = static_cast<int>(i);
            return true;
        });
        return achado;
    };
    int achado = primeiro([](const jogador_& j) {
        for (std::string_view n : ESPECIALISTAS_FALTA)
            if (j.nome == n) return true;
        return false;
    });
    for (int h : {9, 4, 11}) {
        if (achado >= 0) break;
        achado = primeiro([h](const jogador_& j) { return j.habilidade1 == h; });
    }
    if (achado < 0) achado = primeiro([](const jogador_&) { return true; });
    if (achado >= 0) jogo.times[static_cast<size_t>(clube)].batedorfalta = achado;
}
} // namespace

void escolhecapitao(Jogo& jogo, int clube, std::span<const int32_t> elenco) { capitao(jogo, clube, &elenco); }
void escolhebatedorfalta(Jogo& jogo, int clube, std::span<const int32_t> elenco) {
    batedorfalta(jogo, clube, &elenco);
}

void escolhecapitao(Jogo& jogo, int clube) { capitao(jogo, clube, nullptr); }
void escolhebatedorfalta(Jogo& jogo, int clube) { batedorfalta(jogo, clube, nullptr); }

// Both contract setters count from `dataatual` and reset `contrato3`. `at` throws for a player
// index out of range.
void defineContratoSemanas(Jogo& jogo, int semanas, int jogador) {
    jogador_& j = jogo.jogadores.at(static_cast<size_t>(jogador));
    j.fimcontrato = somasemanas(jogo.dataatual, semanas);
    j.contrato3 = 0;
}

void defineContratoMeses(Jogo& jogo, int meses, int jogador) {
    jogador_& j = jogo.jogadores.at(static_cast<size_t>(jogador));
    j.fimcontrato = somameses(jogo.dataatual, meses);
    j.contrato3 = 0;
}

bool lesionado(const Jogo& jogo, int jogador) {
    // Injured while `lesaoate` is after today; a player whose injury ends today is fit.
    return jogo.jogadores.at(static_cast<size_t>(jogador)).lesaoate > jogo.dataatual;
}

// In-range values are kept. A defender whose `habilidade1` is 20 gets 13, while a goalkeeper would
// get 0.
void reparahabilidades(jogador_& j) {
    const bool goleiro = j.posicao == GOLEIRO;
    if (j.habilidade1 < 0 || j.habilidade1 > 13) j.habilidade1 = goleiro ? 0 : 13;
    if (j.habilidade2 < 0 || j.habilidade2 > 13) j.habilidade2 = goleiro ? 1 : 11;
}

} // namespace quintaro
