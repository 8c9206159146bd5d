/*
 * Checks, with gtest fatal assertions, that clubs, coaches, the human slots and the inbox agree
 * with one another. It first checks each coached club against its coach, or a national team
 * against the human national-team list. It then checks every coach back against his club while
 * counting employed human coaches, and checks the human slots. It ties both counts to numhumanos
 * and finally checks the current club in the line-up stages. ASSERT_* only returns from this
 * function, so a caller must check HasFatalFailure to stop its own test.
 */
#pragma once
// What the coaches' careers and the inbox must keep true every day.
#include <gtest/gtest.h>

#include <algorithm>

#include "dados/jogo.h"

namespace quintaro::teste {

inline void verificacarreira(const Jogo& jogo) {
    const estadojogo_& e = jogo.estado;
    for (size_t c = 0; c < jogo.times.size(); ++c) {
        const time_& t = jogo.times[c];
        if (t.divisao >= 1 && t.divisao <= 4) ASSERT_GE(t.tecnico, 0) << "club " << c << " plays with no coach";
        if (t.tecnico < 0) {
            ASSERT_FALSE(t.humano) << c;
            continue;
        }
        // National-team entries skip the back-reference checks: the coach's time field keeps his
        // club, so the second loop neither fails on him nor counts him twice.
        if (static_cast<int>(c) >= jogo.inicioselecoes()) {
            // A national team led by a human coach for its tournament: his club stays his own.
            ASSERT_TRUE(t.humano) << c;
            ASSERT_TRUE(jogo.tecnicos.at(static_cast<size_t>(t.tecnico)).humano) << c;
            ASSERT_NE(std::count(std::begin(e.selecoeshumanas), std::end(e.selecoeshumanas), static_cast<int>(c)), 0) << c;
            continue;
        }
        const tecnico_& k = jogo.tecnicos.at(static_cast<size_t>(t.tecnico));
        ASSERT_EQ(k.time, static_cast<int>(c));
        ASSERT_TRUE(k.empregado) << t.tecnico;
        ASSERT_EQ(t.humano != 0, k.humano != 0) << c;
    }
    int empregados = 0;
    for (size_t k = 0; k < jogo.tecnicos.size(); ++k) {
        const tecnico_& x = jogo.tecnicos[k];
        // An employed coach must have a club index and an unemployed one must not; the two fields
        // may never disagree.
        ASSERT_EQ(x.empregado != 0, x.time >= 0) << k;
        if (x.time < 0) continue;
        ASSERT_EQ(jogo.times.at(static_cast<size_t>(x.time)).tecnico, static_cast<int>(k));
        if (x.humano) ++empregados;
    }
    int usados = 0, anterior = -1;
    for (int s = 0; s < MAX_HUMANOS; ++s) {
        const int c = e.timeshumanos[s];
        if (c < 0) continue;
        // Each used slot's index must equal the number of used slots before it, so a gap fails:
        // slots {4, -1, 7} fail at s = 2, where usados is 1.
        ASSERT_EQ(s, usados++) << "empty slots come last";
        // anterior starts at -1, so club 0 is accepted in the first slot.
        ASSERT_GT(c, anterior) << "slots in club order";
        anterior = c;
        ASSERT_TRUE(jogo.times.at(static_cast<size_t>(c)).humano);
        ASSERT_EQ(e.tecnicoshumanos[s], jogo.times[static_cast<size_t>(c)].tecnico);
    }
    ASSERT_EQ(usados, e.numhumanos);
    ASSERT_EQ(empregados, e.numhumanos);
    for (const mensagem_& m : jogo.mensagens)
        if (m.time >= 0) ASSERT_TRUE(jogo.times.at(static_cast<size_t>(m.time)).humano) << "message of a computer club";
    // Only a coach with a club picks a line-up.
    if (jogo.ciclo.etapa == Etapa::clube || jogo.ciclo.etapa == Etapa::escalacao) {
        const int c = e.timeatual;
        ASSERT_GE(c, 0);
        ASSERT_TRUE(jogo.times.at(static_cast<size_t>(c)).humano);
        ASSERT_TRUE(jogo.tecnicos.at(static_cast<size_t>(jogo.times[static_cast<size_t>(c)].tecnico)).humano);
    }
}

} // namespace quintaro::teste
