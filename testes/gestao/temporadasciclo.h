#pragma once
// Whole seasons through the game's own match-day cycle with no screen, every human
// decision taken the computer's way, and what every closed season must leave behind.
#include <vector>

#include <gtest/gtest.h>

#include "competicoes/calendario.h"
#include "competicoes/historico.h"
#include "dados/elenco.h"
#include "gestao/ciclo.h"

namespace quintaro::teste {

struct TemporadasNoCiclo {
    Jogo& jogo;
    int temporadasencerradas = 0;
    // Taken on every post-round screen; the season's last one is checked when the season closes.
    bool todasjogadas = false, ligaencerrada = false;
    int rodadaestadual = 0;

    explicit TemporadasNoCiclo(Jogo& j) : jogo(j) { entranojogo(jogo); }

    // Runs the cycle to the next post-round screen, or to the season-end screen (its season
    // checked and counted); the etapa it stops on.
    Etapa avancadia() {
        for (int passos = 0; passos < 100000; ++passos) {
            avancasemtela(jogo);
            if (jogo.ciclo.etapa == Etapa::posrodada) {
                anotadia();
                return Etapa::posrodada;
            }
            if (jogo.ciclo.etapa == Etapa::fimtemporada) {
                verificafimdetemporada();
                ++temporadasencerradas;
                return Etapa::fimtemporada;
            }
        }
        ADD_FAILURE() << "o ciclo não chega ao fim do dia " << jogo.estado.diaatual;
        return jogo.ciclo.etapa;
    }

    void anotadia() {
        todasjogadas = true;
        for (const partida_& p : jogo.partidas)
            if (p.competicao >= 1 && p.competicao <= 6 && p.mandante >= 0 && p.visitante >= 0 && !p.jogado)
                todasjogadas = false;
        ligaencerrada = jogo.estado.ligaencerrada;
        rodadaestadual = jogo.estado.rodadaestadual;
    }

    // On the season-end screen the season just closed is the one before the current.
    void verificafimdetemporada() {
        const estadojogo_& e = jogo.estado;
        const int s = e.temporada - 1;
        EXPECT_TRUE(todasjogadas) << "temporada " << s;
        EXPECT_TRUE(ligaencerrada) << "temporada " << s;
        for (const liga_& l : jogo.ligas) {
            for (int d = 1; d <= l.numdivisoes; ++d)
                EXPECT_GE(achacolocado(achacompeticao(jogo, 1, l.pais, d), s), 0) << "liga " << l.pais << " div " << d;
            if (e.jogacopanacional) EXPECT_GE(campeaodecopa(jogo, 2, l.pais, s), 0) << "copa " << l.pais;
        }
        if (e.jogaestaduais) {
            EXPECT_EQ(rodadaestadual, 8);
            for (int k = 0; k < 27; ++k)
                if (jogo.estaduais[static_cast<size_t>(k)].ativo)
                    EXPECT_GE(achacolocado(achacompeticao(jogo, 3, k, 1), s), 0) << "estadual " << k;
        }
        if (e.jogacontinental1 && s > 1) {
            EXPECT_GE(campeaodecopa(jogo, 4, 1, s), 0);
            EXPECT_GE(campeaodecopa(jogo, 4, 0, s), 0);
            EXPECT_GE(campeaodecopa(jogo, 5, -1, s), 0);
        }
        if (e.jogacontinental2 && s > 1) EXPECT_GE(campeaodecopa(jogo, 6, 1, s), 0);
    }

    int achacolocado(int competicao, int temporada) const {
        for (const colocacao_& c : jogo.colocacoes)
            if (c.temporada == temporada && c.competicao == competicao && c.lugar == 1) return c.time;
        return -1;
    }
};

// The world's invariants, checked after every day.
inline void verificainvariantes(const Jogo& jogo) {
    const int n = jogo.inicioselecoes();
    ASSERT_EQ(jogo.jogadores[0].time, -1);
    // The kept squad index agrees with the players table: no club change went round it.
    ASSERT_TRUE(elencosconferem(jogo));
    std::vector<int> elenco(jogo.times.size()), porposicao(jogo.times.size() * 5);
    for (size_t p = 1; p < jogo.jogadores.size(); ++p) {
        const jogador_& j = jogo.jogadores[p];
        if (j.time < 0) continue;
        ASSERT_LT(j.time, static_cast<int>(jogo.times.size()));
        ++elenco[static_cast<size_t>(j.time)];
        if (j.posicao >= 0 && j.posicao < 5) ++porposicao[static_cast<size_t>(j.time) * 5 + static_cast<size_t>(j.posicao)];
        ASSERT_GE(j.energia, 0) << p;
        ASSERT_LE(j.energia, 100) << p;
        ASSERT_GE(j.forca, 1) << p;
        ASSERT_LE(j.forca, 100) << p;
        ASSERT_GE(j.idade, 15) << p;
        ASSERT_LE(j.idade, 70) << p;
    }
    for (int i = 0; i < n; ++i) {
        const time_& t = jogo.times[static_cast<size_t>(i)];
        ASSERT_EQ(t.elenco, elenco[static_cast<size_t>(i)]) << i;
        for (int k = 0; k < 5; ++k) ASSERT_EQ(t.numposicao()[k], porposicao[static_cast<size_t>(i) * 5 + k]) << i;
        ASSERT_LE(t.elenco, 28) << i;
        if (t.tecnico >= 0) ASSERT_EQ(jogo.tecnicos[static_cast<size_t>(t.tecnico)].time, i) << i;
    }
    for (size_t k = 0; k < jogo.tecnicos.size(); ++k) {
        const int t = jogo.tecnicos[k].time;
        if (t >= 0) ASSERT_EQ(jogo.times[static_cast<size_t>(t)].tecnico, static_cast<int>(k)) << k;
    }
    const int N = timespordivisao(jogo);
    for (const liga_& l : jogo.ligas)
        for (int d = 1; d <= l.numdivisoes; ++d)
            for (int s = 0; s < N; ++s) {
                const int c = l.divisoes[d - 1][s];
                ASSERT_GE(c, 0) << "liga " << l.pais << " divisão " << d << " vaga " << s;
                ASSERT_EQ(jogo.times[static_cast<size_t>(c)].divisao, d);
            }
}

} // namespace quintaro::teste
