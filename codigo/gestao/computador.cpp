/*
 * Runs the computer side of the transfer market: offers for a human club's players, loan offers
 * for its players, auctions open to human and computer bidders, and sales between computer clubs.
 * Most searches draw clubs or positions with `jogo.aleatorio` under a fixed try limit of 28, 200,
 * 250 or 500, and give up with false, -1 or 0 when nothing qualifies. Human answers come from
 * `jogo.telas` as optional values, and an empty answer falls back to the automatic decision.
 * `leilao` reads the cycle's `humormercado` and counts auctions in `jogo.ciclo.leiloes`.
 */
#include "gestao/computador.h"

#include <algorithm>
#include <vector>

#include "competicoes/calendario.h"
#include "dados/elenco.h"
#include "dados/vocabulario.h"
#include "gestao/mercado.h"
#include "gestao/tecnicoautomatico.h"
#include "utils/numeros.h"
#include "utils/traducao.h"

namespace quintaro {

namespace {

// These accessors index the tables without a bounds check, so callers pass indices that are
// already valid.
jogador_& jog(Jogo& jogo, int j) { return jogo.jogadores[static_cast<size_t>(j)]; }
const jogador_& jog(const Jogo& jogo, int j) { return jogo.jogadores[static_cast<size_t>(j)]; }
time_& clube(Jogo& jogo, int c) { return jogo.times[static_cast<size_t>(c)]; }
const time_& clube(const Jogo& jogo, int c) { return jogo.times[static_cast<size_t>(c)]; }

// A club counts as a computer club only when it is real and has no human coach.
bool computador(const Jogo& jogo, int c) { return jogo.clubereal(c) && !clube(jogo, c).humano; }

// First club of a country in the table, or 0.
int primeiroclubedopais(const Jogo& jogo, int pais) {
    // The fallback 0 cannot be told apart from a country whose first club is entry 0.
    const int fim = jogo.inicioselecoes();
    for (int c = 0; c < fim; ++c)
        if (clube(jogo, c).pais == pais) return c;
    return 0;
}

// The first club of the country of a random league (the whole table with one league).
int primeiroclubesorteado(Jogo& jogo) {
    // With zero or one league the search starts at the top of the table. Otherwise a league is
    // drawn and its country's first club is used as the start of later scans.
    if (jogo.ligas.size() <= 1) return 0;
    const int l = jogo.aleatorio(static_cast<int>(jogo.ligas.size()));
    return primeiroclubedopais(jogo, jogo.ligas[static_cast<size_t>(l)].pais);
}

// The first player of the club in table order at that position, skipping loans as asked.
int primeirodaposicao(const Jogo& jogo, int c, int posicao, int emprestimoabaixo) {
    // An `emprestimoabaixo` of 2 excludes players whose `emprestimo` is 2 or more, and it is the
    // only value passed in this file.
    for (const int32_t i : elencode(jogo, c)) {
        const jogador_& j = jogo.jogadores[static_cast<size_t>(i)];
        if (j.posicao == posicao && j.emprestimo < emprestimoabaixo) return i;
    }
    return -1;
}

// The squad is copied into a vector so that it can be indexed by a random draw.
std::vector<int> elenco(const Jogo& jogo, int c) {
    const std::span<const int32_t> v = elencode(jogo, c);
    return {v.begin(), v.end()};
}

// The bid step grows with the price band. For example, a price of 300000 gives 10000 plus a draw
// below 50000. Prices of zero or less, or above 2000000, fall into the last band.
int64_t incremento(Jogo& jogo, int64_t preco) {
    if (preco > 0 && preco <= 100000) return 1000 + jogo.aleatorio(10000);
    if (preco > 0 && preco <= 500000) return 10000 + jogo.aleatorio(50000);
    if (preco > 0 && preco <= 1000000) return 30000 + jogo.aleatorio(100000);
    if (preco > 0 && preco <= 2000000) return 50000 + jogo.aleatorio(200000);
    return 50000 + jogo.aleatorio(300000);
}

// Whether club `c` would bid for the auctioned player, as a computer bidder does (its being a
// computer club apart).
bool licitantequalificado(const Jogo& jogo, int c, int jogador, int vendedor) {
    if (!jogo.clubereal(c)) return false;
    const jogador_& j = jog(jogo, jogador);
    const time_& t = clube(jogo, c);
    const time_& v = clube(jogo, vendedor);
    if (c == j.time || t.elenco >= LIMITE_ELENCO) return false;
    // Players with `forca` of 25 or more attract clubs with a division and fewer than 22 available
    // players, whose level is between two below and three above the seller's. For a seller at
    // level 10 that means levels 8 to 13. Weaker players only attract clubs of the seller's
    // continent at levels 8 to 12.
    if (j.forca >= 25) return t.disponiveis < 22 && t.divisao > 0 && t.nivel >= v.nivel - 2 && t.nivel <= v.nivel + 3;
    return t.disponiveis <= 21 && t.nivel >= v.nivel - 2 && t.nivel <= v.nivel + 2 &&
           continente(t.pais) == continente(v.pais);
}

} // namespace

// ---------------------------------------------------------------- proposals

bool propostacomputador(Jogo& jogo, int c) {
    if (!jogo.clubereal(c)) return false;
    const time_& humano = clube(jogo, c);
    // Offers come only for squads of more than 14 players, and then on one draw in 25.
    if (humano.elenco <= 14 || jogo.aleatorio(25) != 1) return false;
    // When the draw is below 31, buyers may come from any club before the national teams.
    // Otherwise they come only from the league clubs, capped by that same bound.
    const int fim = jogo.aleatorio(100) < 31 ? jogo.inicioselecoes() : std::min(jogo.estado.numtimesligas, jogo.inicioselecoes());
    if (fim <= 0) return false;
    const bool mesmadivisao = jogo.aleatorio(100) >= 51;
    int comprador = -1;
    for (int k = 0; k < 200 && comprador < 0; ++k) {
        const int x = jogo.aleatorio(fim);
        const time_& t = clube(jogo, x);
        if (!computador(jogo, x) || t.elenco >= 23 || t.divisao <= 0 || t.nivel <= 8) continue;
        // A buyer is either in the human club's division or in one whose number is equal or
        // higher, never in a lower-numbered division.
        if (mesmadivisao ? t.divisao != humano.divisao : t.divisao < humano.divisao) continue;
        comprador = x;
    }
    if (comprador < 0) return false;
    const std::vector<int> e = elenco(jogo, c);
    if (e.empty()) return false;
    // The buyer's division, clamped to 0..4, selects its price ceiling. Players on loan
    // (`emprestimo` 2) or priced above that ceiling are redrawn, for up to 28 tries.
    const int64_t teto = TETO_COMPRA[std::clamp(clube(jogo, comprador).divisao, 0, 4)];
    int jogador = -1;
    for (int k = 0; k < 28 && jogador < 0; ++k) {
        const int x = e[static_cast<size_t>(jogo.aleatorio(static_cast<int>(e.size())))];
        if (jog(jogo, x).emprestimo == 2 || reais(jog(jogo, x).passe) > teto) continue;
        jogador = x;
    }
    if (jogador < 0) return false;
    const jogador_& j = jog(jogo, jogador);
    const int64_t passe = reais(j.passe);
    const int r = jogo.aleatorio(100);
    // The premium is drawn in bands. For example, a transfer value of 1000000 with r = 50 gives a
    // factor of 0.35 and an offer of 1350000.
    const double fator = r <= 40 ? 0.25 : r <= 70 ? 0.35 : r <= 85 ? 0.45 : r <= 95 ? 0.5 : 0.6;
    int64_t valor = passe + arredonda(passe * fator);
    const int64_t pedido = reais(j.precopedido);
    // A listed player whose asking price is at or below the offer gets the asking price less 20%.
    // For example, an asking price of 1000000 becomes an offer of 800000.
    if (j.avenda && pedido <= valor) valor = pedido - arredonda(pedido * 0.2);
    if (valor == 0) valor = passe;
    const auto resposta = jogo.telas->propostacompra(jogo, jogador, comprador, valor);
    // An empty answer from the screen leaves the decision to `vendaautomatica`.
    const bool aceita = resposta ? *resposta : vendaautomatica(jogo, jogador, valor);
    if (!aceita) return false;
    return vendaacomputador(jogo, jogador, comprador, valor, true);
}

bool propostaemprestimo(Jogo& jogo, int c) {
    if (!jogo.clubereal(c)) return false;
    int jogador = -1;
    // Only the first squad player with `emprestimo` 1, in table order, is offered.
    for (const int32_t i : elencode(jogo, c))
        if (jogador < 0 && jogo.jogadores[static_cast<size_t>(i)].emprestimo == 1) jogador = i;
    if (jogador < 0) return false;
    const time_& t = clube(jogo, c);
    const int liga = ligadopais(jogo, t.pais);
    if (liga < 0) return false;
    const liga_& l = jogo.ligas[static_cast<size_t>(liga)];
    int alvo = t.divisao;
    // A club with no division needs at least one currency unit in cash, and then aims at division
    // 3.
    if (alvo == 0) {
        if (t.caixa < paramoeda(int64_t{1})) return false;
        alvo = 3;
    }
    // Outside the bottom division a first-division club aims at division 1 or 2, or at division 3
    // for weak players in deeper leagues. Other clubs aim one division lower on 2 draws in 3. A
    // result past division 4, or past the league's depth, is rejected below.
    if (alvo != l.numdivisoes) {
        if (alvo == 1) {
            alvo = 1 + jogo.aleatorio(2);
            const int forca = jog(jogo, jogador).forca;
            if ((l.numdivisoes > 2 && forca <= 20) || (l.numdivisoes > 3 && forca <= 15)) alvo = 3;
        } else if (jogo.aleatorio(3) < 2) {
            alvo = std::min(alvo, 4) + 1;  // past the fourth there is nothing to aim at
        }
    }
    if (alvo < 1 || alvo > l.numdivisoes || alvo > 4) return false;
    // `formato` 2 gives 20 club slots per division, and other formats give 10. The draw indexes
    // `divisoes` with that count.
    const int N = jogo.estado.formato == 2 ? 20 : 10;
    int borrower = -1;
    for (int k = 0; k < 200 && borrower < 0; ++k) {
        const int x = l.divisoes[alvo - 1][jogo.aleatorio(N)];
        if (computador(jogo, x) && x != c && clube(jogo, x).elenco < 25) borrower = x;
    }
    if (borrower < 0) return false;
    const auto resposta = jogo.telas->propostaemprestimo(jogo, jogador, borrower);
    // Only an explicit refusal stops the loan, and an empty answer accepts it.
    if (resposta && !*resposta) return false;
    emprestimo_ e = registrozerado<emprestimo_>();
    e.jogador = jogador;
    e.fim = somadias(jogo.dataatual, 180);
    e.dono = c;
    // The loan ends 180 days from today, and it is recorded only if `moveemprestimo` succeeds.
    if (!moveemprestimo(jogo, jogador, borrower, e.fim)) return false;
    jogo.emprestimos.push_back(e);
    return true;
}

// ---------------------------------------------------------------- auctions

std::vector<int> licitantes(const Jogo& jogo, int jogador, int64_t preco) {
    // Only human clubs other than the seller's can bid, and each needs cash for the starting price
    // and room in its squad.
    std::vector<int> r;
    const int n = std::min(jogo.estado.numhumanos, MAX_HUMANOS);
    for (int k = 0; k < n; ++k) {
        const int c = jogo.estado.timeshumanos[k];
        if (!jogo.clubereal(c) || c == jog(jogo, jogador).time) continue;
        const time_& t = clube(jogo, c);
        if (t.caixa >= paramoeda(preco) && t.elenco < LIMITE_ELENCO) r.push_back(c);
    }
    return r;
}

int64_t lanceautomatico(Jogo& jogo, int jogador, int c, int64_t preco) {
    const jogador_& j = jog(jogo, jogador);
    const time_& t = clube(jogo, c);
    // A full squad of 25 or a full position makes no bid, and so does a club that
    // `licitantequalificado` rejects. A bid the club cannot pay also becomes 0.
    if (t.elenco >= 25 || t.numposicao()[std::clamp(j.posicao, 0, 4)] >= MAX_POSICAO[std::clamp(j.posicao, 0, 4)])
        return 0;
    if (!licitantequalificado(jogo, c, jogador, j.time)) return 0;
    const int64_t lance = preco + incremento(jogo, preco);
    return paramoeda(lance) <= t.caixa ? lance : 0;
}

ResultadoLeilao leilao(Jogo& jogo, int jogador, int64_t preco, bool vendedorhumano, int inicio) {
    ResultadoLeilao r;
    const jogador_& j = jog(jogo, jogador);
    const int vendedor = j.time;
    jogo.telas->abreleilao(jogo, jogador, preco);

    int64_t melhor = 0;
    int dono = -1;
    const std::vector<int> aptos = licitantes(jogo, jogador, preco);
    for (int c : aptos) {
        const auto digitado = jogo.telas->lanceleilao(jogo, jogador, c, preco);
        int64_t lance = digitado ? *digitado : lanceautomatico(jogo, jogador, c, preco);
        // Negative or unpayable bids count as 0. The highest bid wins only when it is strictly
        // higher, so on a tie the earlier bidder keeps it.
        if (lance < 0 || paramoeda(lance) > clube(jogo, c).caixa) lance = 0;
        if (lance > melhor) {
            melhor = lance;
            dono = c;
        }
    }

    int h = 0;
    // `h` = 1 sells to the best human bidder. This happens on one draw in 4 when any human could
    // bid, and always when the best bid exceeds both the transfer value and 2 or 3 times the
    // starting price. It never happens when the best bid is below the starting price.
    if (!aptos.empty() && jogo.aleatorio(4) == 1) h = 1;
    const int k = jogo.aleatorio(3) == 1 ? 2 : 3;
    const int64_t passe = reais(j.passe);
    if (melhor < preco) h = 0;
    else if (melhor > passe && melhor > k * preco) h = 1;

    auto vende = [&](int comprador, int64_t valor) {
        r.vendido = transfere(jogo, jogador, comprador, valor, false);
        if (r.vendido) {
            r.comprador = comprador;
            r.preco = valor;
            r.texto = preenche(traduz("Vendido ao %1 por $%2"), {clube(jogo, comprador).nome.utf8(), textodinheiro(valor)});
        }
    };

    if (h == 1 && dono >= 0) {
        vende(dono, melhor);
    } else {
        // A neutral mood counts as 0.12. A human seller asking more than (1 + mood) times the
        // value gets no computer buyer. For example, with a value of 1000000 and a mood of 0.1, an
        // asking price of 1200000 exceeds 1100000, so nothing is sold.
        const double humor = jogo.ciclo.humormercado == 0 ? 0.12 : jogo.ciclo.humormercado;
        if (!(vendedorhumano && static_cast<double>(preco) > (1 + humor) * static_cast<double>(passe))) {
            const int64_t antes = preco;
            const int64_t valor = std::max(preco, melhor);
            if (inicio < 0) inicio = primeiroclubesorteado(jogo);
            const int ultimo = jogo.inicioselecoes() - 1;
            int comprador = -1;
            if (ultimo > inicio)
                for (int t = 0; t < 500 && comprador < 0; ++t) {
                    // Computer buyers are drawn from `inicio` up to the club just before the last
                    // one ahead of the national teams. A found buyer pays the higher of the price
                    // and the best bid, plus a bid step.
                    const int x = inicio + jogo.aleatorio(ultimo - inicio);
                    if (computador(jogo, x) && licitantequalificado(jogo, x, jogador, vendedor)) comprador = x;
                }
            if (comprador >= 0) vende(comprador, valor + incremento(jogo, valor));
            else if (dono >= 0 && melhor >= antes) vende(dono, melhor);
        }
    }
    if (!r.vendido) r.texto = traduz("Não houve compradores");
    // The counter grows on every auction, whether or not the player is sold.
    ++jogo.ciclo.leiloes;
    jogo.telas->fimleilao(jogo, jogador, r.texto, r.vendido);
    return r;
}

int leiloescomputador(Jogo& jogo) {
    bool precisa = false;
    // Auctions happen only while some human club has fewer than 25 players.
    for (int k = 0; k < std::min(jogo.estado.numhumanos, MAX_HUMANOS); ++k) {
        const int c = jogo.estado.timeshumanos[k];
        if (jogo.clubereal(c) && clube(jogo, c).elenco < 25) precisa = true;
    }
    if (!precisa) return 0;
    // Between 0 and `aleatorio(4)` auctions take place, one draw per call.
    const int n = jogo.aleatorio(4);
    int feitos = 0, ultimocomprador = -1;
    const int fim = jogo.inicioselecoes();
    for (int a = 0; a < n; ++a) {
        const int inicio = primeiroclubesorteado(jogo);
        int vendedor = -1;
        // The first seller is the earliest computer club from the drawn start with more than 25
        // players and more than 11 available. The club that won the previous auction is excluded,
        // but only in this scan and not in the random fallback.
        for (int c = inicio; c < fim && vendedor < 0; ++c) {
            const time_& t = clube(jogo, c);
            if (computador(jogo, c) && t.elenco > 25 && t.disponiveis > 11 && c != ultimocomprador) vendedor = c;
        }
        for (int k = 0; k < 250 && vendedor < 0 && fim > inicio; ++k) {
            const int x = inicio + jogo.aleatorio(fim - inicio);
            if (computador(jogo, x) && clube(jogo, x).disponiveis > 15) vendedor = x;
        }
        if (vendedor < 0) break;
        int jogador = -1;
        for (int k = 0; k < 250 && jogador < 0; ++k) {
            const int p = jogo.aleatorio(5);
            // A position is chosen only if the seller has at least 3 players there, and its first
            // player not on loan is auctioned.
            if (clube(jogo, vendedor).numposicao()[p] >= 3) jogador = primeirodaposicao(jogo, vendedor, p, 2);
        }
        if (jogador < 0) break;
        // The starting price is half the transfer value plus a draw below 1000. For example, a
        // value of 800000 gives 400000 plus the draw.
        const int64_t preco = arredonda(reais(jog(jogo, jogador).passe) / 2.0) + jogo.aleatorio(1000);
        const ResultadoLeilao r = leilao(jogo, jogador, preco, false, inicio);
        ++feitos;
        if (r.vendido) ultimocomprador = r.comprador;
    }
    return feitos;
}

// ---------------------------------------------------------------- the computer market

int transferenciasdodia(Jogo& jogo, int d, bool brasil) {
    int n;
    // The number of transfers falls as the season goes on, and the day thresholds depend on the
    // format. Brazil gets one more in the early bands. From season 6 on, 3 are added. For example,
    // format 1 on day 50 in Brazil gives 4, or 7 from season 6.
    if (jogo.estado.formato == 2) {
        if (d <= 62) n = brasil ? 4 : 3;
        else if (d <= 119) n = brasil ? 2 : 1;
        else n = jogo.aleatorio(3) + (d > 135 ? 2 : 0);
    } else {
        if (d < 60) n = brasil ? 4 : 3;
        else if (d <= 92) n = brasil ? 2 : 1;
        else n = jogo.aleatorio(3) + (d > 101 ? 3 : 1);
    }
    if (jogo.estado.temporada >= 6) n += 3;
    return n;
}

namespace {

// One transfer between computer clubs; inside Brazil when `pais` is Brazil.
bool transferenciacomputador(Jogo& jogo, bool brasil) {
    const int fim = jogo.inicioselecoes();
    if (fim <= 1) return false;
    std::vector<int> dobrasil;
    if (brasil)
        for (int c = 0; c < fim; ++c)
            if (clube(jogo, c).pais == PAIS_BRASIL) dobrasil.push_back(c);
    auto sorteia = [&]() {
        return brasil ? dobrasil[static_cast<size_t>(jogo.aleatorio(static_cast<int>(dobrasil.size())))]
                      : jogo.aleatorio(fim);
    };
    // A market inside Brazil needs at least two Brazilian clubs, so that a buyer different from
    // the seller exists.
    if (brasil && dobrasil.size() < 2) return false;

    // A player of the seller goes to a buyer that can take him; false when none is found.
    auto vende = [&](int vendedor) {
        int jogador = -1, posicao = -1;
        for (int k = 0; k < 250 && jogador < 0; ++k) {
            const int p = jogo.aleatorio(5);
            // A position is sold only if the seller has at least 4 players there.
            if (clube(jogo, vendedor).numposicao()[p] < 4) continue;
            jogador = primeirodaposicao(jogo, vendedor, p, 2);
            posicao = p;
        }
        if (jogador < 0) return false;

        const time_& v = clube(jogo, vendedor);
        const bool europeu = continente(v.pais) == EUROPA;
        const int nacionalidade = jog(jogo, jogador).nacionalidade;
        int comprador = -1;
        for (int k = 0; k < 500 && comprador < 0; ++k) {
            const int x = sorteia();
            const time_& t = clube(jogo, x);
            // A buyer is a computer club in a division with at most 21 available players. Its
            // level must be from one below to three above the seller's, and it must have room in
            // both the position and the squad.
            if (x == vendedor || !computador(jogo, x) || t.disponiveis > 21 || t.divisao <= 0) continue;
            if (t.nivel < v.nivel - 1 || t.nivel > v.nivel + 3) continue;
            if (t.numposicao()[posicao] >= MAX_POSICAO[posicao] || t.elenco >= LIMITE_ELENCO) continue;
            // A European seller's player can leave Europe only for a club of his own nationality's
            // country.
            if (europeu && continente(t.pais) != EUROPA && t.pais != nacionalidade) continue;
            comprador = x;
        }
        if (comprador < 0) return false;
        // The sale is made at the player's current transfer value.
        return transfere(jogo, jogador, comprador, reais(jog(jogo, jogador).passe), true);
    };

    // The country's first big squad sells first. When nobody can take its player (a top club
    // has few peers below it), a drawn club sells instead: otherwise that one club would be
    // picked, and fail, every time and the country's market would stop.
    if (!brasil && !jogo.ligas.empty()) {
        int vendedor = -1;
        const int l = jogo.aleatorio(static_cast<int>(jogo.ligas.size()));
        for (int c = primeiroclubedopais(jogo, jogo.ligas[static_cast<size_t>(l)].pais); c < fim && vendedor < 0; ++c) {
            const time_& t = clube(jogo, c);
            if (computador(jogo, c) && t.elenco >= 24 && t.disponiveis >= 12 && t.divisao > 0) vendedor = c;
        }
        if (vendedor >= 0 && vende(vendedor)) return true;
    }
    int vendedor = -1;
    // The fallback seller is drawn and needs more than 16 available players, a level above 6 and a
    // division.
    for (int k = 0; k < 500 && vendedor < 0; ++k) {
        const int x = sorteia();
        const time_& t = clube(jogo, x);
        if (computador(jogo, x) && t.disponiveis > 16 && t.nivel > 6 && t.divisao > 0) vendedor = x;
    }
    return vendedor >= 0 && vende(vendedor);
}

} // namespace

int mercadocomputador(Jogo& jogo) {
    const int d = jogo.estado.diaatual;
    const int n = transferenciasdodia(jogo, d, false);
    // With more than one transfer due and more than 4 leagues, the daily count is run three times.
    const int rodadas = n > 1 && jogo.ligas.size() > 4 ? 3 : 1;
    int feitas = 0;
    for (int r = 0; r < rodadas; ++r)
        for (int k = 0; k < n; ++k) feitas += transferenciacomputador(jogo, false);
    // A separate Brazilian pass runs when there is more than one league and Brazil has one. It
    // uses Brazil's own daily count.
    if (jogo.ligas.size() > 1 && ligadopais(jogo, PAIS_BRASIL) >= 0)
        for (int k = 0, nb = transferenciasdodia(jogo, d, true); k < nb; ++k) feitas += transferenciacomputador(jogo, true);
    return feitas;
}

} // namespace quintaro
