/*
 * Plays a match step by step on the round's line-ups and keeps each line-up's zone values current.
 * calculaforca turns the eleven slots into per-zone attack and defence values and a goalkeeper
 * value. It updates running totals from a cached copy of each slot, so an unchanged slot costs
 * almost nothing. simulapasso advances one step: wear every fifteen steps, then resolvejogada's
 * automatic substitutions, cards, injuries, penalties and free kicks, otherwise an open play.
 * Statistics and event records follow. Plays compare a side's attack in a zone with the opponent's
 * defence in the mirrored zone. Changes to who stands where go through expulsa and colocanoslot,
 * followed by calculaforca.
 */
#include "partida/motor.h"

#include <algorithm>
#include <climits>

#include "dados/vocabulario.h"
#include "partida/escalacao.h"
#include "partida/registros.h"

namespace quintaro {

namespace {

// The player record behind an index, or null for an empty place.
inline jogador_* jog(Jogo& jogo, int j) {
    // Callers test the result; index 0 and indices past the table give null.
    return j > 0 && static_cast<size_t>(j) < jogo.jogadores.size() ? &jogo.jogadores[static_cast<size_t>(j)] : nullptr;
}

// Unchecked: e and m must index existing entries.
inline escalacao_& esc(Jogo& jogo, int e) { return jogo.rodada.escalacoes[static_cast<size_t>(e)]; }
inline jogo_& partida(Jogo& jogo, int m) { return jogo.rodada.jogosdarodada[static_cast<size_t>(m)]; }

// x * dec / 10, rounded.
inline int32_t fator(int32_t x, int dec) { return divpar(static_cast<int64_t>(x) * dec, 10); }

// Player on the pitch for each code: the first slot, in slot order, standing on it.
void ocupantes(Jogo& jogo, const escalacao_& e, int (&quem)[campo::NUM_CODIGOS + 1]) {
    for (int& q : quem) q = -1;
    // Slots are walked from 11 down, so a lower slot on the same code overwrites a higher one. A
    // player sent off (escalado 0) is skipped, and codes held by no one stay -1.
    for (int slot = NUM_TITULARES; slot >= 1; --slot) {
        const int c = e.posicoes[slot];
        const int j = e.titulares[slot];
        if (campo::codigovalido(c) && emcampo(jogo, j)) quem[c] = j;
    }
}

int linhaartilheiro(int r) {
    if (r <= 20) return 11;
    if (r <= 37) return 12;
    if (r <= 54) return 10;
    if (r <= 65) return 8;
    if (r <= 72) return 9;
    if (r <= 79) return 7;
    if (r <= 84) return 5;
    if (r <= 88) return 4;
    if (r <= 90) return 6;
    if (r <= 94) return 2;
    if (r <= 98) return 3;
    return 1;
}

int linhacartao(Jogo& jogo) {
    const int r = jogo.aleatorio(100);
    // A base of 4, 7 or 10 for draws below 36, 57 and 71 in turn, else 1, plus aleatorio(3).
    if (r < 36) return 4 + jogo.aleatorio(3);
    if (r < 57) return 7 + jogo.aleatorio(3);
    if (r < 71) return 10 + jogo.aleatorio(3);
    return 1 + jogo.aleatorio(3);
}

int perdaenergia(int idade) {
    // Energy lost per wear call: 1 up to age 26, 2 up to 33, rising to 10 past 90.
    if (idade <= 26) return 1;
    if (idade <= 33) return 2;
    if (idade <= 36) return 3;
    if (idade <= 42) return 4;
    if (idade <= 55) return 5;
    if (idade <= 60) return 6;
    if (idade <= 70) return 7;
    if (idade <= 80) return 8;
    if (idade <= 90) return 9;
    return 10;
}

// The club of a line-up: that of the first starter, from slot 11 down, who has one.
int clubedaescalacao(Jogo& jogo, const escalacao_& e) {
    // Players with a negative club are skipped; -1 is returned when no starter has a club.
    for (int slot = NUM_TITULARES; slot >= 1; --slot) {
        const jogador_* p = jog(jogo, e.titulares[slot]);
        if (p && p->time >= 0) return p->time;
    }
    return -1;
}

// Puts `entra` on the pitch in the slot of `sai`.
void colocanoslot(Jogo& jogo, escalacao_& e, int slot, int entra) {
    // The zone values are not recomputed here; callers follow with calculaforca.
    e.titulares[slot] = entra;
    if (jogador_* p = jog(jogo, entra)) p->escalado = 1;
}

int slotde(const escalacao_& e, int j) {
    // Slots start at 1, so 0 means not a starter (or no player).
    if (j <= 0) return 0;
    for (int slot = 1; slot <= NUM_TITULARES; ++slot)
        if (e.titulares[slot] == j) return slot;
    return 0;
}

} // namespace

bool controlehumano(const Jogo& jogo, int clube) {
    // An automatic round hands every club to the computer, even one played by a human.
    return !jogo.rodada.automatico && clube >= 0 && static_cast<size_t>(clube) < jogo.times.size() &&
           jogo.times[static_cast<size_t>(clube)].humano;
}

// ---------------------------------------------------------------- zone values

namespace {

// A slot's share: what goes to each zone its code covers, or the goalkeeper's value for code 1.
int32_t parcela(const EntradaSlot& x) {
    const int c = x.codigo;
    // An empty slot (escalado -1 or the never-computed mark) or an invalid code gives 0. A player
    // sent off still gets a share here, and totaliza decides whether it counts.
    if (x.escalado < 0 || !campo::codigovalido(c)) return 0;
    int32_t v = x.forca;
    // A player whose group is not the code's group keeps 70% of his strength; code 1 is exempt.
    // Then energy scales the value as a percentage: strength 80 out of position gives 56, and at
    // energy 50 that gives 28.
    if (c != 1 && x.posicao != campo::GRUPO[c]) v = divpar(static_cast<int64_t>(v) * 7, 10);
    return divpar(static_cast<int64_t>(x.energia) * v, 100);
}

// Codes a..b held by a player on the pitch, out of the bit set of held codes.
int conta(uint32_t mantido, int a, int b) {
    // Bit by bit: at most eleven are set, and std::popcount is a library call on the
    // baseline x86-64 the game is built for.
    int n = 0;
    // The mask keeps bits a..b: for 3..8 it is 512 - 8, bits 3 to 8. Each round clears the lowest
    // set bit. Because a code is one bit, two players on one code count once.
    for (uint32_t x = mantido & ((2u << b) - (1u << a)); x != 0; x &= x - 1) ++n;
    return n;
}

// Never a player's `escalado`: the slot's share is worked out afresh.
constexpr int32_t NUNCACALCULADA = INT32_MIN;

// Adds (sinal 1) or takes away (sinal -1) a slot's share from the line-up's running totals.
void totaliza(escalacao_& l, const EntradaSlot& y, int sinal) {
    const int c = y.codigo;
    if (y.escalado < 0 || !campo::codigovalido(c)) return;
    if (c == 1) {
        // The goalkeeper counts while he keeps the slot, on the pitch or not.
        l.somagoleiro += sinal * y.parcela;
        // improvisados counts code-1 slots held by a non-goalkeeper; a nonzero count makes
        // calculaforca redo the sums in slot order.
        if (y.posicao != GOLEIRO) l.improvisados += sinal;
        return;
    }
    if (!y.escalado) return;
    // The same share goes to each zone the code covers (zone 0, "none", is never read).
    l.somas[campo::ZONAS[c][0]] += sinal * y.parcela;
    l.somas[campo::ZONAS[c][1]] += sinal * y.parcela;
    // ocupados counts players per code, and the code's bit in mantidos stays set while that count
    // is above zero.
    l.ocupados[c] = static_cast<int8_t>(l.ocupados[c] + sinal);
    if (l.ocupados[c] > 0) l.mantidos |= 1u << c;
    else l.mantidos &= ~(1u << c);
}

// The sums in slot order from the slots' shares: a goalkeeper's slot scales what came before it.
void somaemordem(const escalacao_& l, int32_t (&at)[NUM_ZONAS + 1], int32_t (&de)[NUM_ZONAS + 1], int32_t& g,
                 uint32_t& mantido) {
    for (int slot = 1; slot <= NUM_TITULARES; ++slot) {
        const EntradaSlot& y = l.entradas[slot];
        const int c = y.codigo;
        if (y.escalado < 0 || !campo::codigovalido(c)) continue;
        if (c == 1) {
            g += y.parcela;
            if (y.posicao != GOLEIRO) {
                // Only what was summed in earlier slots is scaled: the goalkeeper value drops to
                // 10%, zone 2 defence to 5% and zones 3 upwards to 20%. Zone 1 is left as it is.
                // For example, zone 2 defence of 100 becomes 5.
                g = fator(g, 1);
                de[2] = divpar(de[2], 20);
                for (int z = 3; z <= NUM_ZONAS; ++z) de[z] = fator(de[z], 2);
            }
        } else if (y.escalado) {
            const int z0 = campo::ZONAS[c][0], z1 = campo::ZONAS[c][1];
            at[z0] += y.parcela;
            de[z0] += y.parcela;
            if (z1 != 0) {
                at[z1] += y.parcela;
                de[z1] += y.parcela;
            }
            mantido |= 1u << c;
        }
    }
}

} // namespace

void calculaforca(Jogo& jogo, int e) {
    escalacao_& l = esc(jogo, e);
    // A line-up never computed starts from the never-computed mark and zero totals, so the first
    // call totals every slot.
    if (!l.calculada) {
        for (EntradaSlot& y : l.entradas) y.escalado = NUNCACALCULADA;
        std::fill(std::begin(l.somas), std::end(l.somas), 0);
        std::fill(std::begin(l.ocupados), std::end(l.ocupados), int8_t{0});
        l.somagoleiro = 0;
        l.mantidos = 0;
        l.improvisados = 0;
    }
    bool mudou = false;
    const jogador_* const jogadores = jogo.jogadores.data();
    // With limite = size - 1, the unsigned test j - 1 < limite accepts exactly 1 <= j <= size - 1.
    // j = 0 wraps to a huge value and fails, and an empty table accepts nothing.
    const size_t limite = jogo.jogadores.empty() ? 0 : jogo.jogadores.size() - 1;
    for (int slot = 1; slot <= NUM_TITULARES; ++slot) {
        EntradaSlot x{l.posicoes[slot], -1, 0, 0, 0, 0};
        const int32_t j = l.titulares[slot];
        // One unsigned test for 0 < j < size.
        if (static_cast<size_t>(static_cast<int64_t>(j) - 1) < limite) {
            const jogador_& p = jogadores[j];
            x.escalado = p.escalado;
            x.posicao = p.posicao;
            x.forca = p.forca;
            x.energia = p.energia;
        }
        EntradaSlot& y = l.entradas[slot];
        // The same code, mark and group mean the share still counts in the same places, so only
        // its size may need an update.
        if (x.codigo == y.codigo && x.escalado == y.escalado && x.posicao == y.posicao) {
            if (x.energia == y.energia && x.forca == y.forca) continue;
            // Only the share changed, as with the wear: its difference goes where the share went.
            const int32_t nova = parcela(x);
            const int32_t diferenca = nova - y.parcela;
            y.forca = x.forca;
            y.energia = x.energia;
            y.parcela = nova;
            if (y.escalado >= 0 && campo::codigovalido(y.codigo)) {
                if (y.codigo == 1) {
                    l.somagoleiro += diferenca;
                } else if (y.escalado) {
                    l.somas[campo::ZONAS[y.codigo][0]] += diferenca;
                    l.somas[campo::ZONAS[y.codigo][1]] += diferenca;
                }
            }
        } else {
            x.parcela = parcela(x);
            // Otherwise the old share is taken out of the totals where it counted and the new one
            // is added where it counts now.
            totaliza(l, y, -1);
            y = x;
            totaliza(l, y, 1);
        }
        mudou = true;
    }
    // With no slot changed, the stored attack, defence and goalkeeper values are left as they
    // were.
    if (!mudou) return;
    l.calculada = 1;

    int32_t at[NUM_ZONAS + 1];
    int32_t de[NUM_ZONAS + 1];
    int32_t g = l.somagoleiro;
    uint32_t mantido = l.mantidos;  // bit c: code c held by a player on the pitch
    if (l.improvisados == 0) {
        // The usual case: the running totals are the sums.
        std::copy(std::begin(l.somas), std::end(l.somas), at);
        // Codes covering one zone send their second share to zone 0, so it is zeroed before use.
        at[0] = 0;
        std::copy(std::begin(at), std::end(at), de);
    } else {
        // A code-1 slot without a goalkeeper scales the defence summed in the slots before
        // it, so the sums are made again in slot order.
        std::fill(std::begin(at), std::end(at), 0);
        std::fill(std::begin(de), std::end(de), 0);
        g = 0;
        mantido = 0;
        somaemordem(l, at, de, g, mantido);
    }

    // Distinct defender codes 3..8 held on the pitch. With one: attack drops to 70%, defence to
    // 30%, zone 2 defence on to 20% of that, and the goalkeeper to 20%. With none: everything
    // drops to 10%. With more than three: the goalkeeper keeps 90%, defence zones 1..3 keep 70%,
    // and attack keeps 70%.
    const int zagueiros = conta(mantido, 3, 8);
    if (zagueiros == 1) {
        for (int z = 1; z <= NUM_ZONAS; ++z) {
            at[z] = fator(at[z], 7);
            de[z] = fator(de[z], 3);
        }
        de[2] = fator(de[2], 2);
        g = fator(g, 2);
    } else if (zagueiros == 0) {
        g = fator(g, 1);
        for (int z = 1; z <= NUM_ZONAS; ++z) {
            de[z] = fator(de[z], 1);
            at[z] = fator(at[z], 1);
        }
    } else if (zagueiros > 3) {
        g = fator(g, 9);
        for (int z = 1; z <= 3; ++z) de[z] = fator(de[z], 7);
        for (int z = 1; z <= NUM_ZONAS; ++z) at[z] = fator(at[z], 7);
    }
    // The rules below apply in turn on top of the defender rule, so their factors multiply: more
    // than four midfield codes 11..16 halve zones 5 and 8 of the defence.
    if (conta(mantido, 11, 16) > 4) {
        de[5] = fator(de[5], 5);
        de[8] = fator(de[8], 5);
    }
    // More than three forward codes: attack in zones 10..12 drops to 30% and in zones 1..9 to 70%,
    // and all defence drops to 40%.
    if (conta(mantido, 18, 25) > 3) {
        for (int z = 10; z <= 12; ++z) at[z] = fator(at[z], 3);
        for (int z = 1; z <= 9; ++z) at[z] = fator(at[z], 7);
        for (int z = 1; z <= NUM_ZONAS; ++z) de[z] = fator(de[z], 4);
    }
    // More than five codes in 10..17 halve defence in zones 4..9.
    if (conta(mantido, 10, 17) > 5)
        for (int z = 4; z <= 9; ++z) de[z] = fator(de[z], 5);

    // Zone 0 is copied too, as zero.
    for (int z = 0; z <= NUM_ZONAS; ++z) {
        l.ataque[z] = at[z];
        l.defesa[z] = de[z];
    }
    l.valorgoleiro = g;
}

// ---------------------------------------------------------------- players

int escolhejogador(Jogo& jogo, int e, int linha, Variante variante) {
    int quem[campo::NUM_CODIGOS + 1];
    ocupantes(jogo, esc(jogo, e), quem);
    // Scans the line's priority columns from de_ to 8 and returns the first code held by a player
    // on the pitch.
    auto varre = [&](int l, int de_) {
        for (int col = de_; col <= 8; ++col) {
            const int j = quem[zona::PRIORIDADE[l][col - 1]];
            if (j > 0) return j;
        }
        return -1;
    };
    int r = -1;
    if (linha >= 1 && linha <= NUM_ZONAS) {
        // The scan starts at a random column 1 + aleatorio(5), then falls back to column 1, so the
        // line's first columns are not always chosen.
        const int d = 1 + jogo.aleatorio(5);
        r = varre(linha, d);
        if (r < 0) r = varre(linha, 1);
    }
    // For cards, one draw in 20 replaces the pick with whoever holds code 1. If no one does, r
    // becomes -1 and the line scan below takes over.
    if (variante == Variante::cartao && jogo.aleatorio(20) == 1) r = quem[1];
    // With no one found, lines are tried from the last down to 1. The result is -1 only when no
    // one is on the pitch.
    for (int l = NUM_ZONAS; r < 0 && l >= 1; --l) r = varre(l, 1);
    return r;
}

void expulsa(Jogo& jogo, int e, int j) {
    // The player keeps his slot with escalado 0, so slotde still finds him and a code-1 slot still
    // counts him in the goalkeeper sum.
    if (j <= 0 || slotde(esc(jogo, e), j) == 0) return;
    if (jogador_* p = jog(jogo, j)) p->escalado = 0;
    calculaforca(jogo, e);
}

void desgaste(Jogo& jogo, int clube, int passo) {
    if (clube < 0 || static_cast<size_t>(clube) >= jogo.times.size()) return;
    const int e = jogo.times[static_cast<size_t>(clube)].escalacao;
    if (e < 0 || static_cast<size_t>(e) >= jogo.rodada.escalacoes.size()) return;
    const escalacao_& l = esc(jogo, e);
    // Held apart: the writes below could otherwise be taken for changes to the table itself.
    jogador_* const jogadores = jogo.jogadores.data();
    const size_t n = jogo.jogadores.size();
    for (int slot = 1; slot <= NUM_TITULARES; ++slot) {
        const int32_t j = l.titulares[slot];
        if (j <= 0 || static_cast<size_t>(j) >= n) continue;
        jogador_* p = &jogadores[j];
        if (!p->escalado) continue;
        int32_t energia = p->energia;
        // Goalkeepers tire only in the second half.
        if (l.posicoes[slot] != 1 || passo > 90) energia -= perdaenergia(p->idade);
        if (p->estrela && p->idade >= 34) energia += 1;
        p->energia = std::clamp<int32_t>(energia, 1, 100);
    }
}

int substitutoideal(Jogo& jogo, int e, int j, int n, int codigo) {
    escalacao_& l = esc(jogo, e);
    // A negative code means the code of j's slot; j off the line-up gives -1.
    if (codigo < 0) {
        const int slot = slotde(l, j);
        if (slot == 0) return -1;
        codigo = l.posicoes[slot];
    }
    if (!campo::codigovalido(codigo)) return -1;
    const int grupo = campo::GRUPO[codigo];
    const int estilo = campo::ESTILO[codigo];
    // Groups are tried in campo::PREFERENCIA order for the code's group, up to n of them. The
    // first bench player found leaves the bench (his place becomes -1).
    n = std::clamp(n, 0, 5);
    for (int k = 0; k < n; ++k) {
        const int preferido = campo::PREFERENCIA[grupo][k];
        for (int passada = 1; passada <= 3; ++passada) {
            for (int lugar = 1; lugar <= NUM_RESERVAS; ++lugar) {
                const jogador_* p = jog(jogo, l.reservas[lugar]);
                if (!p || p->posicao != preferido) continue;
                // Passes 1 and 2 want the code's role (any when it asks none); pass 3 takes any.
                if (passada < 3 && estilo >= 0 && p->estilo != estilo) continue;
                const int escolhido = l.reservas[lugar];
                l.reservas[lugar] = -1;
                return escolhido;
            }
        }
    }
    return -1;
}

bool substituicaoauto(Jogo& jogo, int m, int lado, int& sai, int& entra) {
    jogo_& p = partida(jogo, m);
    const int e = p.escalacao[lado];
    escalacao_& l = esc(jogo, e);
    sai = entra = -1;
    if (p.substituicoes[lado] <= 0) return false;

    enum { NENHUMA, GOLEIRO_, ZAGUEIRO_, CANSADO } troca = NENHUMA;
    // A missing or sent-off goalkeeper calls for a goalkeeper. The defender test runs second, so
    // it wins when both hold.
    if (!emcampo(jogo, l.titulares[SLOT_GOLEIRO])) troca = GOLEIRO_;
    {
        // The defenders' codes 3..8 as a bit set: fewer than two bits (distinct codes) call for a defender.
        uint32_t codigos = 0;
        for (int slot = 1; slot <= NUM_TITULARES; ++slot) {
            const int c = l.posicoes[slot];
            if (c >= 3 && c <= 8) codigos |= 1u << c;
        }
        // `x & (x - 1)` is zero when x has no bit set or one bit set.
        if ((codigos & (codigos - 1)) == 0) troca = ZAGUEIRO_;
    }

    int slotsai = 0;
    if (troca == GOLEIRO_ || troca == ZAGUEIRO_) {
        // The most advanced player on the pitch makes room.
        for (int c = 25; c >= 10 && slotsai == 0; --c)
            for (int slot = 1; slot <= NUM_TITULARES; ++slot)
                if (l.posicoes[slot] == c && emcampo(jogo, l.titulares[slot])) {
                    slotsai = slot;
                    break;
                }
        if (slotsai == 0) return false;
        entra = substitutoideal(jogo, e, -1, 4, troca == GOLEIRO_ ? 1 : 3);
    } else {
        // Tired changes happen only from step 93, with two or more changes left, and when the draw
        // is 61..99 (39 in 100). The first starter in slot order with energy below 80 goes off.
        if (p.passo < 93 || p.substituicoes[lado] < 2 || jogo.aleatorio(100) <= 60) return false;
        for (int slot = 1; slot <= NUM_TITULARES; ++slot) {
            const jogador_* q = jog(jogo, l.titulares[slot]);
            if (q && q->escalado && q->energia < 80) {
                slotsai = slot;
                break;
            }
        }
        if (slotsai == 0) return false;
        troca = CANSADO;
        entra = substitutoideal(jogo, e, l.titulares[slotsai], 4);
    }
    if (entra <= 0) {
        entra = -1;
        return false;
    }

    sai = l.titulares[slotsai];
    // The player sent off stays in his slot until colocanoslot overwrites it.
    expulsa(jogo, e, sai);
    p.substituicoes[lado] -= 1;
    colocanoslot(jogo, l, slotsai, entra);
    if (troca == ZAGUEIRO_) {
        bool temseis = false;
        for (int slot = 1; slot <= NUM_TITULARES; ++slot)
            if (slot != slotsai && l.posicoes[slot] == 6 && l.titulares[slot] > 0) temseis = true;
        // The slot takes code 6, or code 8 when another filled slot already holds 6.
        l.posicoes[slotsai] = temseis ? 8 : 6;
    } else if (troca == GOLEIRO_) {
        l.posicoes[SLOT_GOLEIRO] = 1;
        l.titulares[SLOT_GOLEIRO] = entra;
        // The substitute ends up only in the goalkeeper's slot. The forward's slot, when it is a
        // different one, is left with player 0.
        if (slotsai != SLOT_GOLEIRO) l.titulares[slotsai] = 0;
    }
    calculaforca(jogo, e);
    return true;
}

// ---------------------------------------------------------------- fouls

int verificacartao(Jogo& jogo, int e, int passo, int& jogador) {
    jogo.rng.resemeia();
    jogador = -1;
    int valor = 0;
    // Six draws in 100 make a foul a card. A player already in the round's yellow list gets a
    // second yellow (value 3) and is sent off; anyone else gets a yellow (value 1).
    if (jogo.aleatorio(100) >= 94) {
        jogador = escolhejogador(jogo, e, linhacartao(jogo), Variante::cartao);
        if (jogador <= 0) return 0;
        auto& lista = jogo.rodada.amarelados;
        if (std::find(lista.begin(), lista.end(), jogador) != lista.end()) {
            valor = 3;
            expulsa(jogo, e, jogador);
        } else {
            lista.push_back(jogador);
            valor = 1;
        }
    } else if (jogo.aleatorio(passo < 90 ? 700 : 400) == 1) {
        jogador = escolhejogador(jogo, e, linhacartao(jogo), Variante::cartao);
        if (jogador <= 0) return 0;
        valor = 2;
        expulsa(jogo, e, jogador);
    }
    return valor;
}

bool verificacontusao(Jogo& jogo, int m, int lado, int& jogador, int& substituto) {
    jogo_& p = partida(jogo, m);
    const int e = p.escalacao[lado];
    substituto = -1;
    jogador = escolhejogador(jogo, e, espelho(p.zona, lado), Variante::cartao);
    const jogador_* j = jog(jogo, jogador);
    if (!j) return false;
    const int en = j->energia;
    int n;
    // The lower the energy, the smaller n and the likelier an injury: energy 5 gives 1 in 19,
    // energy 90 gives 1 in 26, and energy outside 0..100 gives 1 in 550.
    if (en >= 0 && en <= 10) n = 19;
    else if (en >= 11 && en <= 20) n = 20;
    else if (en >= 21 && en <= 30) n = 21;
    else if (en >= 31 && en <= 40) n = 22;
    else if (en >= 41 && en <= 50) n = 23;
    else if (en >= 51 && en <= 60) n = 24;
    else if (en >= 61 && en <= 80) n = 25;
    else if (en >= 81 && en <= 100) n = 26;
    else n = 550;
    if (jogo.aleatorio(n) != 1) return false;

    // The injured player leaves the pitch but keeps his slot, so slotde below still finds where
    // the substitute goes.
    expulsa(jogo, e, jogador);
    escalacao_& l = esc(jogo, e);
    if (p.substituicoes[lado] > 0) {
        const int clube = p.time[lado];
        int escolhido = -1;
        std::optional<int> humano;
        if (controlehumano(jogo, clube)) humano = jogo.telas->escolhesubstituto(jogo, jogador, clube);
        // When the screen gives an answer, only that choice is used. A player not on this bench
        // means no change, and the ideal substitute is not tried. An injury still returns true
        // without a substitute (substituto -1).
        if (humano) {
            // Only a player of this bench can come on.
            for (int lugar = 1; lugar <= NUM_RESERVAS; ++lugar)
                if (*humano > 0 && l.reservas[lugar] == *humano) {
                    escolhido = *humano;
                    l.reservas[lugar] = -1;
                    break;
                }
        } else {
            escolhido = substitutoideal(jogo, e, jogador, 5);
        }
        if (escolhido > 0) {
            p.substituicoes[lado] -= 1;
            colocanoslot(jogo, l, slotde(l, jogador), escolhido);
            calculaforca(jogo, e);
            substituto = escolhido;
        }
    }
    return true;
}

int batedorbolaparada(Jogo& jogo, int e) {
    const escalacao_& l = esc(jogo, e);
    const int clube = clubedaescalacao(jogo, l);
    if (clube >= 0) {
        // The club's stored taker is used while he is on the pitch for that club. Otherwise the
        // first player on the pitch from slot 10 down is used, so slot 11, the goalkeeper's, is
        // never chosen.
        const int b = jogo.times[static_cast<size_t>(clube)].batedorfalta;
        const jogador_* p = jog(jogo, b);
        if (p && p->escalado && p->time == clube) return b;
    }
    for (int slot = 10; slot >= 1; --slot)
        if (emcampo(jogo, l.titulares[slot])) return l.titulares[slot];
    return -1;
}

int faltadireta(Jogo& jogo, int m, int lado, bool& gol) {
    jogo_& p = partida(jogo, m);
    const int e = p.escalacao[lado];
    gol = false;
    const int batedor = batedorbolaparada(jogo, e);
    if (batedor <= 0) return -1;
    const int clube = clubedaescalacao(jogo, esc(jogo, e));
    // The taker is remembered for the club's next set piece.
    if (clube >= 0) jogo.times[static_cast<size_t>(clube)].batedorfalta = batedor;
    const int g = esc(jogo, p.escalacao[outro(lado)]).valorgoleiro;
    // 13 draws in 100 score when the taker's strength beats the opponent's goalkeeper value, 3
    // otherwise: strength 70 against 40 gives 13.
    gol = jogo.aleatorio(100) <= (jog(jogo, batedor)->forca > g ? 12 : 2);
    return batedor;
}

DecisaoPenalti cobrapenalti(Jogo& jogo, int m, int lado) {
    jogo_& p = partida(jogo, m);
    DecisaoPenalti d;
    d.batedor = batedorbolaparada(jogo, p.escalacao[lado]);
    if (d.batedor <= 0) {
        d.batedor = -1;
        return d;
    }
    const int g = esc(jogo, p.escalacao[outro(lado)]).valorgoleiro;
    // Result 1 is a goal and 2 a miss: 86 draws in 100 score for a stronger taker, 76 otherwise.
    d.resultado = jogo.aleatorio(100) <= (jog(jogo, d.batedor)->forca > g ? 85 : 75) ? 1 : 2;
    return d;
}

// ---------------------------------------------------------------- plays

int destinopasse(Jogo& jogo, int m, int z, int lado) {
    const jogo_& p = partida(jogo, m);
    const int zp = espelho(z, lado);
    int tabela = 3;
    // Table 0 is taken on draws above 50 (49 in 100), otherwise the same test picks table 1, then
    // table 2, and table 3 is used when all three fail.
    if (jogo.aleatorio(100) > 50) tabela = 0;
    else if (jogo.aleatorio(100) > 50) tabela = 1;
    else if (jogo.aleatorio(100) > 50) tabela = 2;
    int destino = zona::PASSE[tabela][zp];
    // Empty defensive zones of the opponents pull long balls forward.
    const escalacao_& adv = esc(jogo, p.escalacao[outro(lado)]);
    // Zones are worked out from the passing side's view and mirrored back at the end.
    const bool meio = zp == 5 || zp == 4 || zp == 6;
    if (adv.defesa[2] == 0) {
        if (meio || zp == 2) destino = 11;
    } else if (adv.defesa[1] == 0) {
        if (meio) destino = 12;
    } else if (adv.defesa[3] == 0) {
        if (meio) destino = 10;
    }
    return espelho(destino, lado);
}

Jogada jogadaaberta(Jogo& jogo, int m) {
    const jogo_& p = partida(jogo, m);
    const int s = p.comabola, z = p.zona, st = p.estadojogada;
    const int zp = espelho(z, s);
    const escalacao_& proprio = esc(jogo, p.escalacao[s]);
    const escalacao_& adv = esc(jogo, p.escalacao[outro(s)]);
    const int32_t a = proprio.ataque[zp];
    // The opponent's defence facing zone zp, in the opponent's own numbering.
    const int32_t d = adv.defesa[13 - zp];
    const int32_t g = adv.valorgoleiro;

    Jogada r;
    r.zona = z;
    r.comabola = s;
    auto perde = [&](int resultado) {
        r.resultado = resultado;
        r.comabola = outro(s);
        r.estado = resultado;
    };
    auto falta = [&] {
        r.resultado = SOFREUFALTA;
        r.estado = FALTA;
    };

    if (st == TIRODEMETA) {
        const int x = jogo.aleatorio(100);
        int destino;
        // On draw 0 the zone is not mirrored.
        if (x == 0) destino = 1;  // home perspective, as it stands
        else if (x <= 33) destino = 5;
        else if (x <= 66) destino = 6;
        else if (x <= 80) destino = 4;
        else if (x <= 85) destino = 8;
        else if (x <= 91) destino = 9;
        else destino = 7;
        r.resultado = PASSOU;
        r.zona = x == 0 ? destino : espelho(destino, s);
        r.estado = PASSECERTO;
        return r;
    }
    // A completed pass into a zone where the side has no attack is lost.
    if (st == PASSECERTO && a == 0) {
        perde(PASSESEMCOMPANHEIRO);
        return r;
    }
    // A foul is possible only where the opponent has some defence.
    if (zona::FALTADISPUTA[zp] > jogo.aleatorio(100) && d > 0) {
        falta();
        return r;
    }
    // The base loss percentage, plus 0.3 per point the defence exceeds the attack: base 20 with
    // defence 50 and attack 30 gives (200 + 60) / 10 = 26.
    const int pperda = divpar(10 * zona::PERDABOLA[zp] + 3 * static_cast<int64_t>(d - a), 10);
    bool perdeu = jogo.testepercentual(pperda, 100);
    // Attack facing no defence never loses the ball.
    if (a > 0 && d == 0) perdeu = false;
    if (!perdeu) {
        if (zona::CHUTE[zp] > jogo.aleatorio(100)) {
            // pgol is 92 plus 0.2 per point the goalkeeper value exceeds the attack; goalkeeper 40
            // against attack 60 gives 88. It is a goal when testepercentual(pgol, n) fails, with n
            // chosen by the goalkeeper value.
            const int pgol = divpar(920 + 2 * static_cast<int64_t>(g - a), 10);
            const int n = g <= 5 ? 108 : (g <= 9 ? 105 : 98);
            if (!jogo.testepercentual(pgol, n)) {
                r.resultado = GOL;
                r.comabola = outro(s);
                r.zona = espelho(zona::INICIO, outro(s));
                r.estado = -1;
                r.lado = s;
                if (jogo.aleatorio(100) == 0) {
                    const int linha = jogo.aleatorio(100) < 91 ? 2 : 5;
                    r.jogador = escolhejogador(jogo, p.escalacao[outro(s)], linha, Variante::artilheiro);
                } else {
                    r.jogador = escolhejogador(jogo, p.escalacao[s], linhaartilheiro(jogo.aleatorio(100)),
                                               Variante::artilheiro);
                }
                return r;
            }
            // A missed shot gives the opponents a goal kick on draws above 50; otherwise the
            // shooting side keeps the ball for a corner.
            if (jogo.aleatorio(100) > 50) {
                r.resultado = CHUTEFORA;
                r.comabola = outro(s);
                r.zona = espelho(zona::TIRODEMETA, outro(s));
                r.estado = TIRODEMETA;
            } else {
                r.resultado = ESCANTEIO;
                r.estado = ESCANTEIO;
                if (jogo.aleatorio(100) > 50) r.zona = s == 1 ? 10 : 1;
                else r.zona = s == 1 ? 12 : 3;
            }
            return r;
        }
        // Base error, plus half of how far defence exceeds attack: base 10 with defence 40 and
        // attack 20 gives (20 + 20) / 2 = 20.
        const int perro = divpar(2 * zona::ERROPASSE[zp] + static_cast<int64_t>(d - a), 2);
        if (jogo.testepercentual(perro, 100)) {
            perde(ERROUPASSE);
            return r;
        }
        r.resultado = PASSOU;
        r.zona = destinopasse(jogo, m, z, s);
        r.estado = PASSECERTO;
        return r;
    }
    if (zona::FALTAPERDA[zp] > jogo.aleatorio(100)) {
        falta();
        return r;
    }
    perde(PERDEUBOLA);
    return r;
}

Jogada resolvejogada(Jogo& jogo, int m) {
    jogo_& p = partida(jogo, m);
    const int s = p.comabola, st = p.estadojogada;
    Jogada r;
    r.zona = p.zona;
    r.comabola = s;
    r.estado = st;

    // Every fourth step, a side not under human control may make an automatic change, which uses
    // the whole step.
    if (p.passo % 4 == 0 && !controlehumano(jogo, p.time[s])) {
        int sai, entra;
        if (substituicaoauto(jogo, m, s, sai, entra)) {
            r.resultado = SUBSTITUICAO;
            r.lado = s;
            r.jogador = sai;
            r.valor = entra;
            return r;
        }
    }
    if (st == FALTA) {
        int jogador;
        // After a foul, the card check is on the fouling side, outro(s).
        const int valor = verificacartao(jogo, p.escalacao[outro(s)], p.passo, jogador);
        if (valor > 0) {
            r.resultado = CARTAO;
            r.estado = CARTAOMOSTRADO;
            r.lado = outro(s);
            r.jogador = jogador;
            r.valor = valor;
            return r;
        }
    }
    // A step after an attended injury, or after a card with no injury, is a set piece.
    bool bolaparada = st == CONTUSAOATENDIDA;
    if (st == CARTAOMOSTRADO) {
        int jogador, substituto;
        if (verificacontusao(jogo, m, s, jogador, substituto)) {
            r.resultado = CONTUSAO;
            r.estado = CONTUSAOATENDIDA;
            r.lado = s;
            r.jogador = jogador;
            r.valor = substituto;
            return r;
        }
        bolaparada = true;
    }
    if (bolaparada) {
        auto golnareposicao = [&](int resultado, int batedor) {
            r.resultado = resultado;
            r.comabola = outro(s);
            r.zona = espelho(zona::INICIO, outro(s));
            r.estado = -1;
            r.lado = s;
            r.jogador = batedor;
            r.valor = -1;
        };
        // Draws 91..99 give a penalty. The human attacker decides it, else the human defender,
        // else cobrapenalti.
        if (jogo.aleatorio(100) > 90) {
            const int atacante = p.time[s], defensor = p.time[outro(s)];
            std::optional<DecisaoPenalti> d;
            if (controlehumano(jogo, atacante)) d = jogo.telas->batepenalti(jogo, m, atacante, defensor);
            else if (controlehumano(jogo, defensor)) d = jogo.telas->defendepenalti(jogo, m, atacante, defensor);
            if (d && !jog(jogo, d->batedor)) {
                // A screen that ended without a taker counts as a miss by the usual taker.
                d->batedor = batedorbolaparada(jogo, p.escalacao[s]);
                d->resultado = 2;
            }
            if (!d) d = cobrapenalti(jogo, m, s);
            // With no taker at all, the set piece falls through to an open play.
            if (d->batedor > 0) {
                if (d->resultado == 1) {
                    golnareposicao(PENALTIGOL, d->batedor);
                } else {
                    r.resultado = PENALTIPERDIDO;
                    r.comabola = outro(s);
                    r.zona = espelho(zona::TIRODEMETA, outro(s));
                    r.estado = -1;
                    r.lado = s;
                    r.jogador = d->batedor;
                    // A miss is stored as at least 2.
                    r.valor = std::max(2, d->resultado);
                }
                return r;
            }
        } else {
            bool gol;
            const int batedor = faltadireta(jogo, m, s, gol);
            // A free kick that does not score falls through to an open play in the same step.
            if (batedor > 0 && gol) {
                golnareposicao(GOLFALTA, batedor);
                return r;
            }
        }
    }
    return jogadaaberta(jogo, m);
}

int simulapasso(Jogo& jogo, int m) {
    jogo_& p = partida(jogo, m);
    // A match that has not started gets a random side on the ball and that side's kickoff zone.
    if (p.comabola < 1) p.comabola = 1 + jogo.aleatorio(2);
    if (p.zona < 1) p.zona = espelho(zona::INICIO, p.comabola);
    p.passo += 1;
    if (p.passo == 180)
        p.passofinal = std::min(190, 184 + jogo.aleatorio(4) + 2 * (p.vermelhos[1] + p.vermelhos[2]));
    if (p.passo % 15 == 0) {
        desgaste(jogo, p.time[1], p.passo);
        desgaste(jogo, p.time[2], p.passo);
    }
    const int s = p.comabola;
    // Possession counts for the side on the ball when the step starts.
    p.posse[s] += 1;

    Jogada j = resolvejogada(jogo, m);
    if (j.resultado == GOL) {
        // The higher the score already is, the likelier a further goal is struck off.
        const int g = p.gols[s];
        int limite = -1;
        if (p.passo <= 91) {
            // Only open-play goals can be struck off; the goal stands when the draw is at most the
            // limit. For 3 goals before step 92, draws 71..99 strike it off, 29 in 100. From 9
            // goals in the later steps, all but draw 0 do. The ball still goes to the other side's
            // kickoff as the play set it.
            if (g == 2) limite = 80;
            else if (g == 3) limite = 70;
            else if (g == 4) limite = 30;
            else if (g >= 5) limite = 1;
        } else {
            if (g == 4) limite = 80;
            else if (g == 5) limite = 50;
            else if (g == 6) limite = 3;
            else if (g == 7 || g == 8) limite = 1;
            else if (g >= 9) limite = 0;
        }
        if (limite >= 0 && jogo.aleatorio(100) > limite) j.resultado = NADA;
    }
    p.zona = j.zona;
    p.comabola = j.comabola;
    p.estadojogada = j.estado;

    const int o = outro(s);
    int evento = -1;
    switch (j.resultado) {
        case PERDEUBOLA: p.roubadas[o] += 1; break;
        case PASSOU: p.passes[s] += 1; break;
        case CHUTEFORA:
        case ESCANTEIO: p.finalizacoes[s] += 1; break;
        case GOL:
        case GOLFALTA:
            p.finalizacoes[s] += 1;
            p.gols[s] += 1;
            evento = registraevento(jogo, s, j.jogador, m, -1, j.resultado);
            break;
        case SOFREUFALTA: p.faltas[o] += 1; break;
        case ERROUPASSE: p.passeserrados[s] += 1; break;
        case PASSESEMCOMPANHEIRO:
            p.passeserrados[s] += 1;
            // This result only follows a completed pass, so it takes back the pass counted on the
            // step that sent it.
            p.passes[s] -= 1;
            break;
        case CARTAO:
            evento = registraevento(jogo, j.lado, j.jogador, m, j.valor, CARTAO);
            // Value 1 is a yellow; values 2 and 3 are reds.
            if (j.valor == 1) p.amarelos[j.lado] += 1;
            else p.vermelhos[j.lado] += 1;
            break;
        case PENALTIGOL:
            p.gols[s] += 1;
            p.finalizacoes[s] += 1;
            p.penaltis[s] += 1;
            evento = registraevento(jogo, s, j.jogador, m, -1, PENALTIGOL);
            break;
        case PENALTIPERDIDO:
            p.finalizacoes[s] += 1;
            p.penaltis[s] += 1;
            evento = registraevento(jogo, s, j.jogador, m, j.valor, PENALTIPERDIDO);
            break;
        case CONTUSAO:
            evento = registraevento(jogo, s, j.jogador, m, j.valor, CONTUSAO);
            p.contusoes[s] += 1;
            break;
        case SUBSTITUICAO: evento = registraevento(jogo, s, j.jogador, m, j.valor, SUBSTITUICAO); break;
        default: break;
    }
    // Every change the engine makes to a line-up is worked into the zone values at once, but
    // the wear of every fifteenth step, and what came before the first step, wait for here.
    // An event record or a human side (whose screens may move players) gets the full check.
    if (p.passo % 15 == 0 || p.passo == 1 || evento >= 0 || jogo.times[static_cast<size_t>(p.time[1])].humano ||
        jogo.times[static_cast<size_t>(p.time[2])].humano) {
        calculaforca(jogo, p.escalacao[1]);
        calculaforca(jogo, p.escalacao[2]);
    }
    return evento;
}

// ---------------------------------------------------------------- one match

void registrainicio(Jogo& jogo, int m) {
    jogo_& p = partida(jogo, m);
    for (int lado = 1; lado <= 2; ++lado) {
        const escalacao_& l = esc(jogo, p.escalacao[lado]);
        for (int slot = 0; slot <= NUM_TITULARES; ++slot) {
            // The snapshot's index 0 is set to 0; slots 1..11 copy the line-up's players and
            // codes.
            p.titularesini[lado - 1][slot] = slot ? l.titulares[slot] : 0;
            p.posicoesini[lado - 1][slot] = slot ? l.posicoes[slot] : 0;
        }
    }
}

void jogaatefim(Jogo& jogo, int m) {
    jogo_& p = partida(jogo, m);
    // The start is recorded only on a match that has not started. Until step 180 passofinal is
    // still zero, so the 182 bound keeps the loop going.
    if (p.passo == 0) registrainicio(jogo, m);
    while (p.passo < 182 || p.passo < p.passofinal) simulapasso(jogo, m);
}

int novojogodarodada(Jogo& jogo, int mandante, int visitante, int substituicoes) {
    jogo_ p = registrozerado<jogo_>();
    p.time[1] = mandante;
    p.time[2] = visitante;
    // The clubs' current line-up indices are copied, so each club's line-up must be made before
    // its match is added.
    p.escalacao[1] = jogo.times.at(static_cast<size_t>(mandante)).escalacao;
    p.escalacao[2] = jogo.times.at(static_cast<size_t>(visitante)).escalacao;
    p.substituicoes[1] = p.substituicoes[2] = substituicoes;
    p.partida = -1;
    p.estadio.copia(jogo.times[static_cast<size_t>(mandante)].estadio);
    jogo.rodada.jogosdarodada.push_back(p);
    // The match's index in the round's table.
    return static_cast<int>(jogo.rodada.jogosdarodada.size()) - 1;
}

} // namespace quintaro
