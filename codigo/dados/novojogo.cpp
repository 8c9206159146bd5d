#include "dados/novojogo.h"

#include <algorithm>

namespace quintaro {

namespace {
template <class Elenco>
void forcas(Jogo& jogo, int clube, const Elenco& elenco) {
    time_& t = jogo.times.at(static_cast<size_t>(clube));
    if (t.nivel > 25) t.nivel = 9;
    int base = 0;
    if (clube < jogo.estado.numtimesligas) {
        const bool dez = jogo.estado.formato == 4;
        const int divisao = t.divisao >= 1 && t.divisao <= 4 ? t.divisao : 4;  // the regional pool plays as 4
        static constexpr int BONUS_DEZ[5] = {0, 20, 15, 10, 0};
        static constexpr int BONUS_VINTE[5] = {0, 20, 15, 5, 1};
        base = t.nivel + (dez ? BONUS_DEZ : BONUS_VINTE)[divisao];
    } else {
        static constexpr int POR_NIVEL[15] = {15, 17, 19, 22, 25, 27, 30, 35, 37, 40, 45, 50, 55, 60, 65};
        if (t.nivel >= 1 && t.nivel <= 5) base = 7;
        else if (t.nivel >= 6 && t.nivel <= 10) base = 12;
        else if (t.nivel >= 11 && t.nivel <= 25) base = POR_NIVEL[t.nivel - 11];
    }
    for (const auto i : elenco) {
        jogador_& j = jogo.jogadores[static_cast<size_t>(i)];
        if (j.time != clube) continue;
        int f = base + jogo.aleatorio(6);
        if (j.titular == 1) f += 8 + jogo.aleatorio(2);
        if (j.estrela) f += 7 + jogo.aleatorio(5);
        j.forca = std::min(f, 100);
    }
}

// Every index of the players table but the unused 0, in order.
struct Tabela {
    size_t n;
    struct It {
        size_t i;
        size_t operator*() const { return i; }
        It& operator++() { return ++i, *this; }
        bool operator!=(const It& o) const { return i != o.i; }
    };
    It begin() const { return {n > 1 ? 1 : n}; }
    It end() const { return {n}; }
};
} // namespace

void calculaforcas(Jogo& jogo, int clube) { forcas(jogo, clube, Tabela{jogo.jogadores.size()}); }
void calculaforcas(Jogo& jogo, int clube, std::span<const int32_t> elenco) { forcas(jogo, clube, elenco); }

} // namespace quintaro
