#pragma once
// The deals the computer starts: purchase and loan proposals to human clubs, the
// auctions, and the computer clubs' trading after every league day.
#include <cstdint>
#include <string>

#include "dados/jogo.h"

namespace quintaro {

// Most players of a position a computer club holds when it buys from another.
constexpr int MAX_POSICAO[5] = {3, 4, 4, 8, 5};
// Dearest player a computer club buys from a human one, by its division 0..4.
constexpr int64_t TETO_COMPRA[5] = {200000, 15000000, 5000000, 3000000, 800000};

// A computer club may offer to buy one of the human club's players; true when one was sold.
bool propostacomputador(Jogo& jogo, int clube);
// A computer club may ask for the human club's player offered for loan; true when he went.
bool propostaemprestimo(Jogo& jogo, int clube);

struct ResultadoLeilao {
    bool vendido = false;
    int comprador = -1;
    int64_t preco = 0;
    std::string texto;  // "Vendido ao ..." or "Não houve compradores"
};
// An auction of `jogador` from `preco` (whole $). `vendedorhumano`: started from "Venda de
// jogador"; otherwise one of the computer's auctions, whose computer bidders are drawn from `inicio`.
ResultadoLeilao leilao(Jogo& jogo, int jogador, int64_t preco, bool vendedorhumano, int inicio = -1);
// Human clubs allowed to bid at this price, in slot order.
std::vector<int> licitantes(const Jogo& jogo, int jogador, int64_t preco);
// The bid a human club makes when nobody is at the screen: what a computer bidder would pay, if
// the player fits the club; 0 for none.
int64_t lanceautomatico(Jogo& jogo, int jogador, int clube, int64_t preco);
// After a league day, when a human club plays next and one has fewer than 25 players: 0 to 3
// auctions of computer clubs' players. Returns how many were held.
int leiloescomputador(Jogo& jogo);

// How many transfers the computer market makes on day `dia`: the general count, or the
// Brazilian one.
int transferenciasdodia(Jogo& jogo, int dia, bool brasil);
// The computer clubs' transfers after a league day; returns how many were made.
int mercadocomputador(Jogo& jogo);

} // namespace quintaro
