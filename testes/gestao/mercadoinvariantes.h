#pragma once
// What the market must keep true every day of a long run: squads within their limits, the
// season's transfer money equal to the season accounts, loans pointing at real clubs and dates.
#include <algorithm>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "dados/jogo.h"
#include "gestao/mercado.h"

namespace quintaro::teste {

struct VigiaMercado {
    std::vector<int> minimos;       // smallest squad each club may come down to
    size_t iniciotemporada = 0;     // first history record of the season
    std::set<int> paisesnatemporada;

    void comeca(const Jogo& jogo) {
        minimos.assign(jogo.times.size(), 0);
        for (size_t c = 0; c < jogo.times.size(); ++c) minimos[c] = std::min(14, jogo.times[c].elenco);
        iniciotemporada = jogo.transferencias.size();
        paisesnatemporada.clear();
    }

    // The season accounts were just reset: the history from here on is the new season's.
    void novatemporada(const Jogo& jogo) {
        iniciotemporada = jogo.transferencias.size();
        paisesnatemporada.clear();
    }

    void verifica(const Jogo& jogo) {
        const int n = jogo.inicioselecoes();
        for (int c = 0; c < n; ++c) {
            const time_& t = jogo.times[static_cast<size_t>(c)];
            ASSERT_LE(t.elenco, LIMITE_ELENCO) << c;
            // Players called up to a national team are away, not gone.
            int convocados = 0;
            for (const convocado_& k : jogo.convocados) convocados += k.timeorigem == c;
            if (static_cast<size_t>(c) < minimos.size())
                ASSERT_GE(t.elenco + convocados, minimos[static_cast<size_t>(c)]) << c;
        }
        std::vector<int64_t> vendas(jogo.times.size()), compras(jogo.times.size());
        for (size_t k = iniciotemporada; k < jogo.transferencias.size(); ++k) {
            const transferencia_& h = jogo.transferencias[k];
            ASSERT_TRUE(jogo.clubereal(h.origem)) << k;
            ASSERT_TRUE(jogo.clubereal(h.destino)) << k;
            ASSERT_NE(h.origem, h.destino) << k;
            vendas[static_cast<size_t>(h.origem)] += h.valor;
            compras[static_cast<size_t>(h.destino)] += h.valor;
            if (h.valor > 0) paisesnatemporada.insert(jogo.times[static_cast<size_t>(h.origem)].pais);
        }
        for (int c = 0; c < n; ++c) {
            ASSERT_EQ(jogo.financas[static_cast<size_t>(c)].vendas, vendas[static_cast<size_t>(c)]) << c;
            ASSERT_EQ(jogo.financas[static_cast<size_t>(c)].compras, compras[static_cast<size_t>(c)]) << c;
        }
        std::vector<int> abertos(jogo.jogadores.size());
        for (const emprestimo_& e : jogo.emprestimos) {
            if (e.jogador < 0) continue;
            ASSERT_LT(static_cast<size_t>(e.jogador), jogo.jogadores.size());
            const jogador_& j = jogo.jogadores[static_cast<size_t>(e.jogador)];
            ASSERT_TRUE(jogo.clubereal(e.dono)) << e.jogador;
            if (!jogo.clubereal(j.time)) continue;  // retired or called up: closed when due
            ASSERT_NE(j.time, e.dono) << e.jogador;
            ASSERT_EQ(j.emprestimo, 2) << e.jogador;
            ASSERT_LE(e.fim, jogo.dataatual + 180) << e.jogador;
            ASSERT_TRUE(e.fim > jogo.dataatual || jogo.times[static_cast<size_t>(e.dono)].elenco >= LIMITE_ELENCO)
                << "empréstimo vencido de " << e.jogador;
            ++abertos[static_cast<size_t>(e.jogador)];
        }
        for (size_t i = 1; i < jogo.jogadores.size(); ++i) {
            const jogador_& j = jogo.jogadores[i];
            if (j.emprestimo == 2 && jogo.clubereal(j.time)) ASSERT_EQ(abertos[i], 1) << "emprestado " << i;
        }
    }
};

} // namespace quintaro::teste
