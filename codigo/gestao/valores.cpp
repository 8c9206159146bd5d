/*
 * Prices a player's transfer value and the base wage his club offers, from the player's data in
 * jogo and his club's country, level, division and cash. Both look the club up through clubede and
 * build a rate from bands before scaling it by strength.
 */
#include "gestao/valores.h"

#include <algorithm>

#include "dados/vocabulario.h"

namespace quintaro {

namespace {
// Null for a team index outside jogo.times.
const time_* clubede(const Jogo& jogo, const jogador_& j) {
    if (j.time < 0 || j.time >= static_cast<int>(jogo.times.size())) return nullptr;
    return &jogo.times[static_cast<size_t>(j.time)];
}

// The countries whose clubs pay the higher wage rates. Not the market's strong leagues
// (`ligaforte`): França pays these wages and Portugal does not.
bool salariosaltos(int pais) {
    return pais == PAIS_ALEMANHA || pais == PAIS_ESPANHA || pais == PAIS_FRANCA || pais == PAIS_INGLATERRA ||
           pais == PAIS_ITALIA;
}
} // namespace

int64_t valorpasse(const Jogo& jogo, int jogador) {
    const jogador_& j = jogo.jogadores.at(static_cast<size_t>(jogador));
    const time_* t = clubede(jogo, j);
    // A player without a club is valued by his own country, as at a modest club.
    const int cont = continente(t ? t->pais : j.nacionalidade);
    const int nivel = t ? t->nivel : 0;
    const bool europeu = cont == EUROPA;
    int64_t b;
    if (europeu) {
        // Example: a European club at level 20, a regular starter (titular 1) aged 24 with forca
        // 10 in the first season: b = 600, plus 120, plus (32 − 24) × 28 = 224, so 944, and v =
        // 944 × 20 × 20 = 377600.
        b = nivel >= 21 ? 750 : nivel == 20 ? 600 : nivel >= 18 ? 500 : nivel >= 12 ? 400 : 366;
    } else if (cont == AMERICA_DO_SUL) {
        b = 366;
    } else if (cont == AFRICA || cont == ASIA) {
        b = 326;
    } else {
        b = 300;
    }
    if (j.estrela) {
        if (europeu && nivel >= 22) b *= 3;
        else if (europeu && nivel == 21) b *= 2;
        else b += arredonda(b * 0.6);
    }
    if (j.titular == 1) b += arredonda(b * 0.2);
    const int64_t a = j.idade;
    const int64_t k = europeu ? 28 : 20;
    if (a < 20) b += (32 - a) * 27;
    else if (a < 26) b += (32 - a) * k;
    else if (a < 32) b += (32 - a) * 15;
    else if (a < 34) b += (35 - a) * 50;
    else {
        b -= (a - 34) * 200;
        // A base pushed below 1 by age is reset to 100, not 1: at a non-European club, age 40
        // gives 300 − 1200, then 100.
        if (b < 1) b = 100;
    }
    const int64_t f2 = 2 * static_cast<int64_t>(j.forca);
    int64_t v = b * f2 * f2;
    const int temporada = jogo.estado.temporada;
    if (temporada >= 1) {
        // Goals per season, rounded and capped at 100, become a percentage bonus: 30 goals over 3
        // seasons add 10% to v.
        const int64_t g = std::min<int64_t>(arredonda(static_cast<double>(j.gols) / temporada), 100);
        if (g >= 1) v += arredonda(static_cast<double>(v) * g / 100.0);
    }
    return v;
}

int64_t salariobase(const Jogo& jogo, int jogador) {
    const jogador_& j = jogo.jogadores.at(static_cast<size_t>(jogador));
    const time_* t = clubede(jogo, j);
    // No club, no wage: 0, which skips the floor of 500 at the end.
    if (!t) return 0;
    const bool grande = salariosaltos(t->pais);
    int64_t r;
    switch (t->divisao) {
        case 1: r = grande ? 750 : 600; break;
        case 2: r = grande ? 550 : 500; break;
        case 3: r = grande ? 500 : 450; break;
        default: r = grande ? 450 : 400; break;
    }
    if (t->caixa > paramoeda(int64_t{20000000})) r += 100;
    else if (t->caixa > paramoeda(int64_t{10000000})) r += 50;
    if (t->nivel > 20) r += 50;
    switch (j.posicao) {
        case GOLEIRO: r -= 70; break;
        case LATERAL: r -= 30; break;
        case ZAGUEIRO: r -= 40; break;
        case ATACANTE: r += 50; break;
        default: break;
    }
    const int64_t f = j.forca;
    int64_t salario = f * r;
    if (j.estrela) salario += f * 250;
    if (j.idade > 32) salario -= 300 * (static_cast<int64_t>(j.idade) - 32);
    return std::max<int64_t>(salario, 500);
}

} // namespace quintaro
