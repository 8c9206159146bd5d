#pragma once
// The inbox: every message of the game is made by `novamensagem`, the one door,
// so that what a coach reads always has its body, subject and sender.
#include <string>
#include <vector>

#include "dados/jogo.h"

namespace quintaro {

// Message kinds (`tipo`) and their producers.
enum TipoMensagem : int {
    MSG_BOASVINDAS = 0,      // variante 0: new game; 1: a human coach takes a club
    MSG_EXPULSAO = 1,        // variante = matches of suspension
    MSG_JOGADOR = 2,         // 1 raise, 2 not fielded, 4 fight, 5 supporters' attack, 6 tired starter
    MSG_CONTUSAO = 3,        // variante = weeks out
    MSG_GOLEADA = 4,
    MSG_IMPRENSA = 9,        // 0 a star joins a big club, 1 national-team rumour
    MSG_RACHA = 11,
    MSG_VENDA = 12,
    MSG_CONTRATO = 13,       // 0 ends in less than 21 days, 1 has ended
    MSG_EMPRESTIMO = 14,     // a loan cannot end: the owner has 28 players
};

// Appends a message to `mensagens` for `clube`, dated today, unread, and returns its
// index (-1 for a sale message with no player, which is not made). The body is drawn
// among its kind's texts with the game's generator; a pair (tipo, variante) no producer
// raises gets no body. Producers decide whether there is a message at all (a 1-match
// suspension or a one-week injury has none).
int novamensagem(Jogo& jogo, int clube, int tipo, int variante, int valor2 = 0, int valor1 = 0,
                 int jogador = 0);

std::string assuntodamensagem(const Jogo& jogo, const mensagem_& m);
std::string remetentedamensagem(const Jogo& jogo, const mensagem_& m);
// The body as the inbox shows it (the sale price appended to the sale message).
std::string corpodamensagem(const mensagem_& m);

// Unread messages of the club; those more than 14 days old are marked read first.
int naolidas(Jogo& jogo, int clube);
// Opening a message marks it read.
void lemensagem(Jogo& jogo, int indice);
// The answer to "Deseja multar o jogador em 30% do salário?" closes the question.
void respondemulta(Jogo& jogo, int indice, bool multar);
// The club's messages, newest first.
std::vector<int> mensagensdoclube(const Jogo& jogo, int clube);
// A coach leaving a club takes its inbox with him: nobody sees those messages again.
void arquivamensagens(Jogo& jogo, int clube);

} // namespace quintaro
