#pragma once
// The transfer market. Every change of club goes through `transfere` (a sale) or
// `moveemprestimo` (a loan move or return): they keep money, wage bills, squad and
// position counts, shirts, line-ups, the player's state and the history together.
#include <cstdint>
#include <string>
#include <vector>

#include "dados/jogo.h"
#include "utils/traducao.h"

namespace quintaro {

constexpr int LIMITE_ELENCO = 28;
constexpr int MAX_EMPRESTADOS = 2;
// The market's answers, in Portuguese: the rules below return them translated.
constexpr const char* TEXTO_LIMITE_ELENCO = TRADUZIVEL("Você não pode adquirir mais jogadores pois já têm o limite de 28 no seu elenco");
constexpr const char* TEXTO_MAX_EMPRESTADOS = TRADUZIVEL("Você pode ter no máximo 2 jogadores emprestados no seu time.");
constexpr const char* TEXTO_COMPRADO = TRADUZIVEL("Jogador comprado com sucesso.");
constexpr const char* TEXTO_RECUSOU = TRADUZIVEL(" se recusou a transferir para o seu time.");
constexpr const char* TEXTO_NAO_ACEITA = TRADUZIVEL("Sua proposta não foi aceita");
constexpr const char* TEXTO_SEM_INTERESSE = TRADUZIVEL(" não demonstrou interesse em jogar, por empréstimo, no seu modesto time.");
constexpr const char* TEXTO_MAIOR_QUE_CAIXA = TRADUZIVEL("Valor maior que seu dinheiro em caixa");
constexpr const char* TEXTO_DONO_LOTADO =
    TRADUZIVEL("O clube dono do jogador já tem o limite de 28 jogadores no elenco, ele só poderá voltar quando houver um lugar.");

// Alemanha, Espanha, Inglaterra, Itália and Portugal: their players bargain hardest. Not the
// countries of the higher wage rates (`salariobase`), where França stands in for Portugal.
bool ligaforte(int pais);

// Rescission fine in percent for the days of contract left (0 once it has ended).
int percentualmulta(double diasrestantes);
// Fine a sale of the player costs his club at that price (0 for computer clubs and ended contracts).
int64_t multarescisao(const Jogo& jogo, int jogador, int64_t preco);

// Permanent transfer at `preco` whole $. False, with nothing changed, when the player has
// no real club, the destination is his own club or not a real club, or it is full.
// `origem`, when given, is a seller other than the player's club: the owner of a player
// the buyer already holds on loan, who is sold where he stands.
bool transfere(Jogo& jogo, int jogador, int destino, int64_t preco, bool semmulta, int origem = -1);
// Loan move (or return) until `fim`: no money changes hands.
bool moveemprestimo(Jogo& jogo, int jogador, int destino, data fim);
// Loans due by `hoje` go back to their owners while the owner has room.
void processaemprestimos(Jogo& jogo, data hoje);
// "Cancelar Empréstimo" and "Comprar jogador" on a player the club holds on loan: the
// refusal text, empty once he went back; the text to show after the purchase.
std::string cancelaemprestimo(Jogo& jogo, int jogador);
std::string compraemprestado(Jogo& jogo, int jogador);
// Whether the club holding the player on loan has his price (`passe`) in cash.
bool podecompraremprestado(const Jogo& jogo, int jogador);
// Owner of a player on loan, or -1.
int donoemprestimo(const Jogo& jogo, int jogador);
int emprestadosno(const Jogo& jogo, int clube);

// What a human coach's deal came to: done, refused (with the text), or the player asks a raise.
enum class Desfecho { concluido, recusado, aumento };
struct Negociacao {
    Desfecho desfecho = Desfecho::recusado;
    std::string texto;
    int jogador = -1, comprador = -1, vendedor = -1;
    int64_t preco = 0;
    int multiplicador = 1;
    bool reposicao = false;  // the computer seller buys a replacement after the sale
};

// Buttons on another club's squad.
bool podecomprar(const Jogo& jogo, int jogador, int comprador);
bool podefazeroferta(const Jogo& jogo, int jogador, int comprador);
bool podepegaremprestimo(const Jogo& jogo, int jogador, int comprador);

// "Comprar": a listed player at his asking price.
Negociacao compra(Jogo& jogo, int jogador, int comprador);
// "Propor compra" on "Fazer proposta pelo jogador" with `valor` whole $.
Negociacao oferta(Jogo& jogo, int jogador, int comprador, int64_t valor);
// Whether a computer club sells at `valor`; `reposicao` tells whether it would then replace him.
bool aceitaoferta(const Jogo& jogo, int jogador, int64_t valor, bool& reposicao);
// The raise question and its "Aceitar": the wage multiplied, the deal done.
std::string textoaumento(const Jogo& jogo, const Negociacao& n);
Negociacao aceitaaumento(Jogo& jogo, const Negociacao& n);
// "Pegar por empréstimo": empty on success, else the refusal.
std::string pedeemprestimo(Jogo& jogo, int jogador, int clube);

// "Vender jogador": listing at a price (whole $), taking off the list.
void listajogador(Jogo& jogo, int jogador, int64_t preco);
void retiradalista(Jogo& jogo, int jogador);
// Each listed player of the club may find a buyer (weekly processing).
void vendelistados(Jogo& jogo, int clube);
// A sale to a computer club at a price it is given the money for (listed sale, proposal).
bool vendaacomputador(Jogo& jogo, int jogador, int comprador, int64_t preco, bool semmulta);
// A computer club that sold its only player of a position buys another; false when none was found.
bool reposicao(Jogo& jogo, int clube, int posicao, int forca, int64_t preco);

// A typed amount "em milhares de $": digits only, at most 7 of them; false when it is not.
bool lemilhares(const std::string& texto, int64_t& valor);

// "Últimas transferências": history indices, newest first, of every move or of one club's.
std::vector<int> ultimastransferencias(const Jogo& jogo, int clube);

// "Procurar": the filters as chosen (-1 = "Qualquer"; `liga` an index of `ligas`).
struct FiltroBusca {
    std::string nome;
    int posicao = -1;
    int idade = -1;        // 0 "16..25", 1 "26..36", 2 "37>"
    int forca = -1;        // 0 "1..10", 1 "11..30", 2 "31..50", 3 "51..100"
    int valor = -1;        // 0..6 in the order of the screen
    int habilidade1 = -1, habilidade2 = -1;
    int nacionalidade = -1;
    int liga = -1;
    bool avenda = false, emprestimo = false, estrela = false;
};
std::vector<int> procura(const Jogo& jogo, const FiltroBusca& f);
// Texts of the value and age choices of the search, in order (the values in the player's language).
std::vector<std::string> faixasvalor();
const std::vector<std::string>& faixasidade();
const std::vector<std::string>& faixasforca();

} // namespace quintaro
