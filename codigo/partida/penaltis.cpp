/*
 * Decides the penalties shown on the penalty screens. chancepenalti turns the taker's and
 * goalkeeper's skills and star flags into a percentage, and cobrapenaltitela draws against it. The
 * remaining functions pick who faces whom from a line-up, falling back from the goalkeeper slot to
 * any goalkeeper on the pitch and then to any starter on the pitch.
 */
#include "partida/penaltis.h"

#include "dados/vocabulario.h"
#include "partida/escalacao.h"

namespace quintaro {

namespace {
constexpr int FINALIZACAO = 9;
constexpr int DEFPENALTI = 1;

// Player 0 is refused as well, so 0 reads as no player.
const jogador_* jog(const Jogo& jogo, int j) {
    return j > 0 && static_cast<size_t>(j) < jogo.jogadores.size() ? &jogo.jogadores[static_cast<size_t>(j)] : nullptr;
}

const escalacao_* esc(const Jogo& jogo, int e) {
    return e >= 0 && static_cast<size_t>(e) < jogo.rodada.escalacoes.size() ? &jogo.rodada.escalacoes[static_cast<size_t>(e)]
                                                                          : nullptr;
}

// Makes two passes over slots 1..NUM_TITULARES: a goalkeeper on the pitch wins, otherwise the
// first starter on the pitch is taken, and -1 when nobody is on the pitch.
int primeiroemcampo(const Jogo& jogo, const escalacao_& l) {
    for (int slot = 1; slot <= NUM_TITULARES; ++slot)
        if (jog(jogo, l.titulares[slot]) && jog(jogo, l.titulares[slot])->posicao == GOLEIRO &&
            emcampo(jogo, l.titulares[slot]))
            return l.titulares[slot];
    for (int slot = 1; slot <= NUM_TITULARES; ++slot)
        if (emcampo(jogo, l.titulares[slot])) return l.titulares[slot];
    return -1;
}
} // namespace

int chancepenalti(const jogador_& t, const jogador_& k) {
    // Example: a finisher (80) who is a star (85) against a keeper whose first skill is DEFPENALTI
    // (70) scores at 70.
    int p = t.habilidade1 == FINALIZACAO ? 80 : 70;
    if (t.habilidade2 == FINALIZACAO) p += 5;
    if (t.estrela) p += 5;
    if (k.habilidade1 == DEFPENALTI) p -= 15;
    if (k.habilidade2 == DEFPENALTI) p -= 10;
    if (k.estrela) p -= 5;
    return p;
}

bool cobrapenaltitela(Jogo& jogo, int batedor, int goleiro) {
    const jogador_* t = jog(jogo, batedor);
    if (!t) return false;
    const jogador_* k = jog(jogo, goleiro);
    // With no goalkeeper, the zeroed record has neither skill equal to DEFPENALTI nor a star flag,
    // so only the taker's own bonuses count.
    jogador_ ninguem = registrozerado<jogador_>();
    return jogo.aleatorio(100) + 1 <= chancepenalti(*t, k ? *k : ninguem);
}

int goleirocontrahumano(const Jogo& jogo, int escalacao) {
    const escalacao_* l = esc(jogo, escalacao);
    if (!l) return -1;
    if (emcampo(jogo, l->titulares[SLOT_GOLEIRO])) return l->titulares[SLOT_GOLEIRO];
    return primeiroemcampo(jogo, *l);
}

int goleirohumano(const Jogo& jogo, int escalacao) {
    const escalacao_* l = esc(jogo, escalacao);
    if (!l) return -1;
    if (jog(jogo, l->titulares[SLOT_GOLEIRO])) return l->titulares[SLOT_GOLEIRO];
    return primeiroemcampo(jogo, *l);
}

int batedorcontrahumano(const Jogo& jogo, int clube, int escalacao) {
    const escalacao_* l = esc(jogo, escalacao);
    if (!l) return -1;
    if (clube >= 0 && static_cast<size_t>(clube) < jogo.times.size()) {
        const int b = jogo.times[static_cast<size_t>(clube)].batedorfalta;
        if (emcampo(jogo, b)) return b;
    }
    // Slot 11 is never chosen by this fallback.
    for (int slot = 10; slot >= 1; --slot)
        if (emcampo(jogo, l->titulares[slot])) return l->titulares[slot];
    return -1;
}

} // namespace quintaro
