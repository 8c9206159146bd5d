/*
 * Runs the transfer market: sales, loans, offers on another club's players, listings and the
 * player search. Every change of club in this code goes through `transfere` (a sale) or
 * `moveemprestimo` (a loan move or return). Both end in `depoisdamudanca`, which moves the weekly
 * wage, resets the player's morale and listing, and clears him from the old club's saved line-ups
 * before recounting both squads. Human deals run through `compra`/`oferta`, then a consent check,
 * then `conclui`. Loans are records in `jogo.emprestimos`, closed by setting their player to -1
 * rather than erased, and `processaemprestimos` sends due ones home.
 */
#include "gestao/mercado.h"

#include <algorithm>
#include <cctype>
#include <climits>

#include "competicoes/calendario.h"
#include "dados/dinheiro.h"
#include "dados/elenco.h"
#include "dados/vocabulario.h"
#include "gestao/caixapostal.h"
#include "gestao/financas.h"
#include "utils/numeros.h"
#include "utils/texto.h"
#include "utils/traducao.h"

namespace quintaro {

namespace {

constexpr moeda CENTAVOS_VENDEDOR = 4100;   // what every sale leaves the seller besides the price
constexpr moeda CENTAVOS_COMPRADOR = 3200;  // what a computer buyer is given besides the price

// Index 0 never counts as a player, which matches the loops over `jogadores` that start at 1.
bool jogadorvalido(const Jogo& jogo, int j) { return j > 0 && static_cast<size_t>(j) < jogo.jogadores.size(); }
// These accessors index without bounds checks: callers validate with `jogadorvalido` or
// `clubereal` first.
jogador_& jog(Jogo& jogo, int j) { return jogo.jogadores[static_cast<size_t>(j)]; }
const jogador_& jog(const Jogo& jogo, int j) { return jogo.jogadores[static_cast<size_t>(j)]; }
time_& clube(Jogo& jogo, int c) { return jogo.times[static_cast<size_t>(c)]; }
const time_& clube(const Jogo& jogo, int c) { return jogo.times[static_cast<size_t>(c)]; }

// Division for the market's comparisons: a club without one stands below the fourth.
int divisaomercado(int divisao) { return divisao >= 1 && divisao <= 4 ? divisao : 5; }

// The player leaves his old club: its stored line-up, captain and free-kick taker forget him.
void esquecejogador(Jogo& jogo, int jogador, int origem) {
    // Saved line-up slots that held him become -1, so a saved line-up never names a player of
    // another club.
    for (escalacaosalva_& s : jogo.escalacoessalvas)
        if (s.time == origem)
            for (int32_t& k : s.jogadores)
                if (k == jogador) k = -1;
    time_& t = clube(jogo, origem);
    // By now the player's `time` already points at the new club, so a new choice is made among
    // those left.
    if (t.capitao == jogador) escolhecapitao(jogo, origem);
    if (t.batedorfalta == jogador) escolhebatedorfalta(jogo, origem);
    // Should the new choice still name him, the role is left empty (-1).
    if (t.capitao == jogador) t.capitao = -1;
    if (t.batedorfalta == jogador) t.batedorfalta = -1;
}

// One history line dated today. Loans are recorded with value 0, and the value is stored through
// `limita32`.
void registrahistorico(Jogo& jogo, int jogador, int origem, int destino, int64_t valor) {
    transferencia_ h = registrozerado<transferencia_>();
    h.jogador = jogador;
    h.data = jogo.dataatual;
    h.origem = origem;
    h.destino = destino;
    h.valor = limita32(valor);
    jogo.transferencias.push_back(h);
}

// What both primitives do alike once the player has changed `time`. A player sold where
// he stands (held on loan by his buyer) is already on the buyer's wage bill and team sheet.
void depoisdamudanca(Jogo& jogo, int jogador, int origem, int destino, bool mudou = true) {
    jogador_& j = jog(jogo, jogador);
    if (mudou) {
        // The weekly wage in whole $ leaves the old club's bill and joins the new one's.
        const int64_t salario = reais(j.salario);
        lancaconta(jogo, destino, &financas_::folhasemanal, salario);
        lancaconta(jogo, origem, &financas_::folhasemanal, -salario);
        // The mark is set only for a move between two human clubs.
        if (clube(jogo, origem).humano && clube(jogo, destino).humano) j.marcatransferencia = 1;
    }
    // The current human club hears from the press when a star joins a different club whose `nivel`
    // is above 22.
    const int davez = jogo.estado.timeatual;
    if (j.estrela && destino != davez && clube(jogo, destino).nivel > 22 && jogo.clubereal(davez) &&
        clube(jogo, davez).humano)
        novamensagem(jogo, davez, MSG_IMPRENSA, 0, 0, destino, jogador);
    // The new club gets him at morale 3, with his marks cleared. His listing is dropped and the
    // asking price goes back to `passe`, so a listing never carries over.
    j.moral = 3;
    j.marcamoral = 0;
    j.conflito = 0;
    j.contadormoral = 0;
    j.marcaenergia = 0;
    j.avenda = 0;
    j.precopedido = j.passe;
    // Forgetting comes before the recounts, so the old club's captain and free-kick choices are
    // made before its counts change.
    esquecejogador(jogo, jogador, origem);
    recontaelenco(jogo, origem);
    recontaelenco(jogo, destino);
}

// A move needs a valid player, two different real clubs and a destination below the limit.
// Example: with `LIMITE_ELENCO` 28, a destination of 27 accepts and one of 28 refuses.
bool podemudar(const Jogo& jogo, int jogador, int destino) {
    if (!jogadorvalido(jogo, jogador) || !jogo.clubereal(destino)) return false;
    const int origem = jog(jogo, jogador).time;
    return jogo.clubereal(origem) && origem != destino && clube(jogo, destino).elenco < LIMITE_ELENCO;
}

std::string nome(const Jogo& jogo, int j) { return jog(jogo, j).nome.utf8(); }

// Lower case of a Windows-1252 letter, accented ones included.
unsigned char minusculo(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
    // Latin-1 capitals sit 32 below their lower case; 0xD7 is the multiplication sign and stays as
    // it is.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 32);
    return c;
}

} // namespace

bool ligaforte(int pais) {
    return pais == PAIS_ALEMANHA || pais == PAIS_ESPANHA || pais == PAIS_INGLATERRA || pais == PAIS_ITALIA ||
           pais == PAIS_PORTUGAL;
}

int percentualmulta(double dias) {
    if (dias <= 0) return 0;
    // The day count is rounded first. Example: 45.4 days gives 45, which falls in the up-to-60
    // band and yields 15%; 361 days or more yield 30%.
    const int64_t d = arredonda(dias);
    if (d <= 30) return 12;
    if (d <= 60) return 15;
    if (d <= 90) return 20;
    if (d <= 180) return 22;
    if (d <= 360) return 25;
    return 30;
}

int64_t multarescisao(const Jogo& jogo, int jogador, int64_t preco) {
    if (!jogadorvalido(jogo, jogador)) return 0;
    const jogador_& j = jog(jogo, jogador);
    // Only a human club whose player still has contract days left pays a fine.
    if (!jogo.clubereal(j.time) || !clube(jogo, j.time).humano || !(j.fimcontrato > jogo.dataatual)) return 0;
    // Example: a price of 1,000,000 with 100 days left gives 22%, a fine of 220,000.
    return arredonda(preco * percentualmulta(j.fimcontrato - jogo.dataatual) / 100.0);
}

bool transfere(Jogo& jogo, int jogador, int destino, int64_t preco, bool semmulta, int vendedor) {
    // With a `vendedor`, the player is sold where he stands: he must already be at `destino`, and
    // no fine, club change or wage move happens. Without one, `podemudar` checks the move.
    const bool ondeesta = vendedor >= 0;
    if (ondeesta ? !(jogadorvalido(jogo, jogador) && jogo.clubereal(vendedor) && jogo.clubereal(destino) &&
                     vendedor != destino && jog(jogo, jogador).time == destino)
                 : !podemudar(jogo, jogador, destino))
        return false;
    jogador_& j = jog(jogo, jogador);
    const int origem = ondeesta ? vendedor : j.time;
    // A sale where he stands never carries a fine.
    const int64_t multa = semmulta || ondeesta ? 0 : multarescisao(jogo, jogador, preco);
    if (!ondeesta) {
        mudaclube(jogo, jogador, destino);
        j.camisa = 0;
    }
    // Any loan flag ends with a permanent sale; the new contract runs 24 weeks in the 20-team
    // format, else 10.
    j.emprestimo = 0;
    defineContratoSemanas(jogo, formato20(jogo) ? 24 : 10, jogador);

    // The seller books the full price as a sale and the fine separately, but receives price minus
    // fine in cash plus `CENTAVOS_VENDEDOR`. Example: 500,000 with a 12% fine credits 440,000. The
    // buyer books and pays the full price.
    lancaconta(jogo, origem, &financas_::vendas, preco);
    lancaconta(jogo, origem, &financas_::multas, multa);
    credita(jogo, origem, preco - multa);
    creditamoeda(jogo, origem, CENTAVOS_VENDEDOR);
    lancaconta(jogo, destino, &financas_::compras, preco);
    debita(jogo, destino, preco);

    registrahistorico(jogo, jogador, origem, destino, preco);
    // The wage moves only when the player changed `time` here.
    depoisdamudanca(jogo, jogador, origem, destino, !ondeesta);

    time_& d = clube(jogo, destino);
    // The count includes the star just bought. With more than 3 stars and `aleatorio(100)` above
    // 20, squad morale drops one step with a floor of 1, and 0 counts as 3 (so 0 becomes 2).
    if (j.estrela && d.humano) {
        int estrelas = 0;
        for (const int32_t i : elencode(jogo, destino))
            if (jogo.jogadores[static_cast<size_t>(i)].estrela) ++estrelas;
        if (estrelas > 3 && jogo.aleatorio(100) > 20) {
            d.moralelenco = std::max(1, (d.moralelenco == 0 ? 3 : d.moralelenco) - 1);
            novamensagem(jogo, destino, MSG_RACHA, 0, 0, 0, jogador);
        }
    }
    return true;
}

// The same move serves a loan out and a return. `emprestimo` 2 marks a player held on loan, and
// callers that bring him home reset it to 0 right after.
bool moveemprestimo(Jogo& jogo, int jogador, int destino, data fim) {
    if (!podemudar(jogo, jogador, destino)) return false;
    jogador_& j = jog(jogo, jogador);
    const int origem = j.time;
    mudaclube(jogo, jogador, destino);
    j.camisa = 0;
    j.fimcontrato = fim;
    j.contrato3 = 0;
    j.emprestimo = 2;
    registrahistorico(jogo, jogador, origem, destino, 0);
    depoisdamudanca(jogo, jogador, origem, destino);
    return true;
}

// Closed records (player -1) are kept, so indices into `emprestimos` stay stable; only records due
// by `hoje` are handled.
void processaemprestimos(Jogo& jogo, data hoje) {
    for (size_t k = 0; k < jogo.emprestimos.size(); ++k) {
        emprestimo_& e = jogo.emprestimos[k];
        if (e.jogador < 0 || e.fim > hoje) continue;
        const int j = e.jogador;
        // A player who left the game (retired, died) or is already home closes his loan.
        if (!jogadorvalido(jogo, j) || !jogo.clubereal(jog(jogo, j).time) || !jogo.clubereal(e.dono) ||
            jog(jogo, j).time == e.dono) {
            // A record whose player is gone, whose clubs are no longer real or who is already home
            // is closed; only the last case clears his loan flag.
            if (jogadorvalido(jogo, j) && jog(jogo, j).time == e.dono) jog(jogo, j).emprestimo = 0;
            jogo.emprestimos[k].jogador = -1;
            continue;
        }
        // An owner at the limit cannot take him back. A computer owner simply waits, and a human
        // one is warned.
        if (clube(jogo, e.dono).elenco > LIMITE_ELENCO - 1) {
            if (!clube(jogo, e.dono).humano) continue;
            // Once a day is enough: the queue runs at "Continuar" and again at the club screen.
            bool avisado = false;
            // Messages are scanned from the newest while they are dated today or later, looking
            // for a notice of `assunto` 19 for this owner and player.
            for (auto m = jogo.mensagens.rbegin(); m != jogo.mensagens.rend() && m->data >= jogo.dataatual; ++m)
                if (m->time == e.dono && m->jogador == j && m->assunto == 19) avisado = true;
            if (!avisado) novamensagem(jogo, e.dono, MSG_EMPRESTIMO, 0, -1, -1, j);
            continue;
        }
        const int dono = e.dono;
        // The returned player gets a contract running 120 days from today. If the move fails, the
        // record stays open and is tried again on the next call.
        if (moveemprestimo(jogo, j, dono, somadias(jogo.dataatual, 120))) {
            jog(jogo, j).emprestimo = 0;
            jogo.emprestimos[k].jogador = -1;
        }
    }
}

int donoemprestimo(const Jogo& jogo, int jogador) {
    // The newest open record wins; closed records hold -1 and never match.
    for (auto e = jogo.emprestimos.rbegin(); e != jogo.emprestimos.rend(); ++e)
        if (e->jogador == jogador) return e->dono;
    return -1;
}

// Counts the players held on loan by club `c`, the number `pedeemprestimo` limits to
// `MAX_EMPRESTADOS`.
int emprestadosno(const Jogo& jogo, int c) {
    int n = 0;
    for (const int32_t i : elencode(jogo, c))
        if (jogo.jogadores[static_cast<size_t>(i)].emprestimo == 2) ++n;
    return n;
}

namespace {
// Closes every open record of the player, whichever club owns it.
void fechaemprestimo(Jogo& jogo, int jogador) {
    for (emprestimo_& e : jogo.emprestimos)
        if (e.jogador == jogador) e.jogador = -1;
}
} // namespace

std::string cancelaemprestimo(Jogo& jogo, int jogador) {
    if (!jogadorvalido(jogo, jogador) || jog(jogo, jogador).emprestimo != 2) return traduz("Jogador não está emprestado.");
    const int dono = donoemprestimo(jogo, jogador);
    if (!jogo.clubereal(dono)) return traduz("Jogador não está emprestado.");
    // The owner takes him back: it is the owner's squad that must have room.
    if (clube(jogo, dono).elenco >= LIMITE_ELENCO) return traduz(TEXTO_DONO_LOTADO);
    // He goes back with a contract running 180 days, and the empty string tells the caller it
    // succeeded.
    if (!moveemprestimo(jogo, jogador, dono, somadias(jogo.dataatual, 180))) return traduz("Jogador não está emprestado.");
    jog(jogo, jogador).emprestimo = 0;
    fechaemprestimo(jogo, jogador);
    return {};
}

bool podecompraremprestado(const Jogo& jogo, int jogador) {
    if (!jogadorvalido(jogo, jogador) || jog(jogo, jogador).emprestimo != 2) return false;
    const int aqui = jog(jogo, jogador).time;
    // The cash test uses `passe` taken to whole $ by `reais` and back by `paramoeda`, the amount
    // `compraemprestado` charges.
    return jogo.clubereal(aqui) && clube(jogo, aqui).caixa >= paramoeda(reais(jog(jogo, jogador).passe));
}

std::string compraemprestado(Jogo& jogo, int jogador) {
    if (!jogadorvalido(jogo, jogador) || jog(jogo, jogador).emprestimo != 2) return traduz("Jogador não está emprestado.");
    const int dono = donoemprestimo(jogo, jogador);
    const int aqui = jog(jogo, jogador).time;
    if (!jogo.clubereal(dono) || !jogo.clubereal(aqui) || dono == aqui) return traduz("Jogador não está emprestado.");
    if (!podecompraremprestado(jogo, jogador)) return traduz(TEXTO_MAIOR_QUE_CAIXA);
    // One sale by the owner where the player stands: he never goes back, so the owner's
    // squad limit does not matter and the history keeps one line.
    if (!transfere(jogo, jogador, aqui, reais(jog(jogo, jogador).passe), true, dono)) return traduz("Não foi possível comprar o jogador.");
    fechaemprestimo(jogo, jogador);
    return traduz(TEXTO_COMPRADO);
}

// ---------------------------------------------------------------- the human coach's deals

bool podecomprar(const Jogo& jogo, int jogador, int comprador) {
    // Needs a listed player not held on loan at another real club, a free slot (27 or fewer
    // players) and cash of at least the asking price, both in `moeda`.
    if (!jogadorvalido(jogo, jogador) || !jogo.clubereal(comprador)) return false;
    const jogador_& j = jog(jogo, jogador);
    const time_& c = clube(jogo, comprador);
    return j.avenda && j.emprestimo != 2 && jogo.clubereal(j.time) && j.time != comprador &&
           c.elenco <= LIMITE_ELENCO - 1 && c.caixa >= j.precopedido;
}

bool podefazeroferta(const Jogo& jogo, int jogador, int comprador) {
    // Room and cash are not checked here: `oferta` checks them next, so it can give the matching
    // refusal.
    if (!jogadorvalido(jogo, jogador) || !jogo.clubereal(comprador)) return false;
    const jogador_& j = jog(jogo, jogador);
    return j.emprestimo != 2 && jogo.clubereal(j.time) && j.time != comprador;
}

bool podepegaremprestimo(const Jogo& jogo, int jogador, int comprador) {
    if (!jogadorvalido(jogo, jogador) || !jogo.clubereal(comprador)) return false;
    const jogador_& j = jog(jogo, jogador);
    // `emprestimo` 1 marks a player offered for loan; the borrower needs a free slot.
    return j.emprestimo == 1 && jogo.clubereal(j.time) && j.time != comprador &&
           clube(jogo, comprador).elenco <= LIMITE_ELENCO - 1;
}

bool aceitaoferta(const Jogo& jogo, int jogador, int64_t o, bool& repoe) {
    repoe = false;
    const jogador_& j = jog(jogo, jogador);
    const int64_t P = reais(j.passe);
    // A listed player goes at once for any offer of at least his `passe` (whole $).
    if (j.avenda && o >= P) return true;
    // `n` is how many players the club has at his position, himself included.
    const int n = clube(jogo, j.time).numposicao()[std::clamp(j.posicao, 0, 4)];
    // Multiples of the value in tenths, so that exactly 2.2 times is 2.2 times.
    int decimos;
    switch (j.posicao) {
        case GOLEIRO:
            decimos = n == 1 ? 25 : n == 2 ? 20 : 15;
            break;
        case LATERAL:
        case ZAGUEIRO:
            decimos = n == 1 ? 22 : (n == 2 || n == 3) ? 20 : 12;
            break;
        case MEIO_CAMPO:
            decimos = n == 1 || n == 2 ? 22 : n == 4 ? 20 : 12;
            break;
        default:
            decimos = n == 1 ? 22 : n == 2 ? 20 : 13;
            break;
    }
    // Example: a goalkeeper who is his club's only one needs 25 tenths, so with `passe` 100,000 an
    // offer of 250,000 passes and 249,999 fails. A midfielder among 4 needs 2 times.
    if (o * 10 < decimos * P) return false;
    // The club asks for a replacement only when it sells its only player of that position.
    repoe = n == 1;
    return true;
}

namespace {

// The player's answer to a move down: 0 consents, -1 refuses, m > 1 asks m times his wage.
int consentimento(const Jogo& jogo, int jogador, int comprador, bool listadoforte) {
    const jogador_& j = jog(jogo, jogador);
    const time_& vendedor = clube(jogo, j.time);
    // `s` is the seller's division and `h` the buyer's, capped at 4. `N` is the seller's `nivel`
    // and `L` whether he is listed.
    const int s = divisaomercado(vendedor.divisao);
    const int h = std::min(divisaomercado(clube(jogo, comprador).divisao), 4);
    const int N = vendedor.nivel, F = j.forca;
    const bool L = j.avenda != 0;
    // A strong-league listing never refuses: it consents or names a multiple.
    if (listadoforte) {
        if (formato20(jogo)) return s == 1 && h > 1 ? 3 : 0;
        if (s >= h) return 0;
        if (s == 1 && h == 2) return F <= 50 ? 4 : 5;
        if (s == 1) return F <= 40 ? 5 : 8;
        if (s == 2) return 2;
        return 0;
    }
    if (formato20(jogo)) {
        if (s == 1 && h > 1) return N < 20 || L ? 3 : -1;
        return 0;
    }
    if (s >= h) return 0;
    // Example: a first-division seller of `nivel` 22 and an unlisted player going to the second
    // division refuses (-1). Listed with strength 55, he asks 4 times his wage.
    if (s == 1 && h == 2) return N < 20 || L ? (F <= 50 ? 3 : 4) : -1;
    if (s == 1 && h == 3) return N < 20 || L ? (F <= 40 ? 3 : 5) : -1;
    if (s == 1 && h == 4) return -1;
    if (s == 2 && h == 3) return N < 20 || L ? 2 : -1;
    if (s == 2 && h == 4) return N < 18 || L ? 3 : -1;
    return 0;
}

Negociacao conclui(Jogo& jogo, Negociacao n) {
    const jogador_& j = jog(jogo, n.jogador);
    // Position and strength are kept for the replacement search that follows the sale.
    const int posicao = j.posicao, forca = j.forca;
    // Human deals carry no fine, so a failed sale here can only come from the checks in
    // `transfere`, reported as the squad limit.
    if (!transfere(jogo, n.jogador, n.comprador, n.preco, true)) {
        n.desfecho = Desfecho::recusado;
        n.texto = traduz(TEXTO_LIMITE_ELENCO);
        return n;
    }
    // Only a computer seller buys a replacement.
    if (n.reposicao && !clube(jogo, n.vendedor).humano) reposicao(jogo, n.vendedor, posicao, forca, n.preco);
    n.desfecho = Desfecho::concluido;
    n.texto = traduz(TEXTO_COMPRADO);
    return n;
}

Negociacao recusa(Negociacao n, std::string texto) {
    n.desfecho = Desfecho::recusado;
    n.texto = std::move(texto);
    return n;
}

Negociacao comconsentimento(Jogo& jogo, Negociacao n, bool listadoforte) {
    const int r = consentimento(jogo, n.jogador, n.comprador, listadoforte);
    if (r < 0) return recusa(n, nome(jogo, n.jogador) + traduz(TEXTO_RECUSOU));
    // No case returns 1, so any positive answer is a raise request held until `aceitaaumento`.
    if (r > 1) {
        n.desfecho = Desfecho::aumento;
        n.multiplicador = r;
        n.texto = textoaumento(jogo, n);
        return n;
    }
    return conclui(jogo, n);
}

} // namespace

Negociacao compra(Jogo& jogo, int jogador, int comprador) {
    Negociacao n;
    n.jogador = jogador;
    n.comprador = comprador;
    if (!jogadorvalido(jogo, jogador) || !jogo.clubereal(comprador)) return recusa(n, traduz("Jogador não disponível."));
    const jogador_& j = jog(jogo, jogador);
    n.vendedor = j.time;
    // The price is the asking price converted to whole $.
    n.preco = reais(j.precopedido);
    // The full-squad test comes before `podecomprar` so that case gets its own text.
    if (jogo.clubereal(comprador) && clube(jogo, comprador).elenco >= LIMITE_ELENCO) return recusa(n, traduz(TEXTO_LIMITE_ELENCO));
    if (!podecomprar(jogo, jogador, comprador)) {
        // The cash text applies only to a listed player; any other failure reads as not for sale.
        if (j.avenda && clube(jogo, comprador).caixa < j.precopedido) return recusa(n, traduz(TEXTO_MAIOR_QUE_CAIXA));
        return recusa(n, traduz("Jogador não disponível para venda."));
    }
    // Players in strong leagues must consent even when listed; elsewhere the sale closes at once.
    if (ligaforte(clube(jogo, j.time).pais)) return comconsentimento(jogo, n, true);
    return conclui(jogo, n);
}

Negociacao oferta(Jogo& jogo, int jogador, int comprador, int64_t valor) {
    Negociacao n;
    n.jogador = jogador;
    n.comprador = comprador;
    n.preco = valor;
    if (!podefazeroferta(jogo, jogador, comprador)) return recusa(n, traduz("Jogador não disponível."));
    n.vendedor = jog(jogo, jogador).time;
    if (clube(jogo, comprador).elenco >= LIMITE_ELENCO) return recusa(n, traduz(TEXTO_LIMITE_ELENCO));
    if (valor <= 0) return recusa(n, traduz("Digite um valor válido, em milhares de $."));
    // `valor` is whole $, while `caixa` is in `moeda`, hence the conversion.
    if (paramoeda(valor) > clube(jogo, comprador).caixa) return recusa(n, traduz(TEXTO_MAIOR_QUE_CAIXA));
    bool aceita;
    if (clube(jogo, n.vendedor).humano) {
        bool repoe;
        // The screens may answer for a human seller. With no answer, the computer rule decides,
        // and its replacement flag goes to a local, so `n.reposicao` stays false.
        const auto r = jogo.telas->vendeparahumano(jogo, jogador, comprador, valor);
        aceita = r ? *r : aceitaoferta(jogo, jogador, valor, repoe);
    } else {
        aceita = aceitaoferta(jogo, jogador, valor, n.reposicao);
    }
    if (!aceita) return recusa(n, traduz(TEXTO_NAO_ACEITA));
    // Offers use the stricter, non-listed consent table.
    return comconsentimento(jogo, n, false);
}

std::string textoaumento(const Jogo& jogo, const Negociacao& n) {
    const jogador_& j = jog(jogo, n.jogador);
    // Example: a wage of 2,000 with multiplier 3 shows $6000.
    return preenche(traduz("Para jogar no seu clube %1 quer um aumento de salário de %2 vezes, passando seu salário "
                           "para $%3. Deseja aceitar?"),
                    {j.nome.utf8(), std::to_string(n.multiplicador), std::to_string(reais(j.salario) * n.multiplicador)});
}

Negociacao aceitaaumento(Jogo& jogo, const Negociacao& pedido) {
    Negociacao n = pedido;
    // Only a pending raise request is accepted. Cash is checked again, since it may have changed
    // since the question.
    if (n.desfecho != Desfecho::aumento || !jogadorvalido(jogo, n.jogador)) return recusa(n, traduz("Jogador não disponível."));
    if (paramoeda(n.preco) > clube(jogo, n.comprador).caixa) return recusa(n, traduz(TEXTO_MAIOR_QUE_CAIXA));
    // The old wage is read first: the sale moves it to the buyer's bill, so only the difference is
    // added afterwards. Example: 2,000 raised to 6,000 adds 4,000 to the weekly bill.
    const moeda antes = jog(jogo, n.jogador).salario;
    n = conclui(jogo, n);
    if (n.desfecho != Desfecho::concluido) return n;
    // The raise is the buyer's: his wage bill takes the difference.
    jogador_& j = jog(jogo, n.jogador);
    j.salario = antes * n.multiplicador;
    lancaconta(jogo, n.comprador, &financas_::folhasemanal, reais(j.salario) - reais(antes));
    return n;
}

std::string pedeemprestimo(Jogo& jogo, int jogador, int c) {
    if (!podepegaremprestimo(jogo, jogador, c)) {
        if (jogo.clubereal(c) && clube(jogo, c).elenco >= LIMITE_ELENCO) return traduz(TEXTO_LIMITE_ELENCO);
        return traduz("Jogador não disponível para empréstimo.");
    }
    if (emprestadosno(jogo, c) >= MAX_EMPRESTADOS) return traduz(TEXTO_MAX_EMPRESTADOS);
    const jogador_& j = jog(jogo, jogador);
    const int vendedor = j.time;
    const int s = divisaomercado(clube(jogo, vendedor).divisao);
    const int h = std::min(divisaomercado(clube(jogo, c).divisao), 4);
    const int N = clube(jogo, vendedor).nivel;
    bool aceita;
    // Same grid as the consent table, but answering only yes or no. Example: a first-division
    // seller of `nivel` 20 lends to a third-division club, but one of `nivel` 21 does not.
    if (formato20(jogo)) {
        aceita = !(s == 1 && h > 1 && N > 20);
    } else if (s >= h) {
        aceita = true;
    } else if (s == 1 && h == 2) {
        aceita = N < 20;
    } else if (s == 1 && h == 3) {
        aceita = N <= 20;
    } else if (s == 1 && h == 4) {
        aceita = false;
    } else if (s == 2 && h == 3) {
        aceita = N < 21;
    } else if (s == 2 && h == 4) {
        aceita = N < 19;
    } else {
        aceita = true;
    }
    if (!aceita) return j.nome.utf8() + traduz(TEXTO_SEM_INTERESSE);
    // The record is made before the move and owned by the current club, with a 180-day term.
    emprestimo_ e = registrozerado<emprestimo_>();
    e.jogador = jogador;
    e.fim = somadias(jogo.dataatual, 180);
    e.dono = vendedor;
    jogo.emprestimos.push_back(e);
    moveemprestimo(jogo, jogador, c, e.fim);
    return {};
}

// ---------------------------------------------------------------- listing and sales

void listajogador(Jogo& jogo, int jogador, int64_t preco) {
    if (!jogadorvalido(jogo, jogador)) return;
    jogador_& j = jog(jogo, jogador);
    j.avenda = 1;
    // The price arrives in whole $ and is stored in `moeda`.
    j.precopedido = paramoeda(preco);
}

void retiradalista(Jogo& jogo, int jogador) {
    if (!jogadorvalido(jogo, jogador)) return;
    jogador_& j = jog(jogo, jogador);
    j.avenda = 0;
    // The asking price drops to 0 here, whereas a change of club resets it to `passe`.
    j.precopedido = 0;
}

bool vendaacomputador(Jogo& jogo, int jogador, int comprador, int64_t preco, bool semmulta) {
    if (!podemudar(jogo, jogador, comprador)) return false;
    // The sale price becomes his `passe`. The buyer is credited the price plus
    // `CENTAVOS_COMPRADOR` before `transfere` debits the price, so its cash only grows by the
    // extra.
    jog(jogo, jogador).passe = paramoeda(preco);
    credita(jogo, comprador, preco);
    creditamoeda(jogo, comprador, CENTAVOS_COMPRADOR);
    return transfere(jogo, jogador, comprador, preco, semmulta);
}

void vendelistados(Jogo& jogo, int c) {
    if (!jogo.clubereal(c)) return;
    // The loop walks a copy because each sale changes the squad.
    for (const int32_t indice : copiaelenco(jogo, c)) {
        const size_t i = static_cast<size_t>(indice);
        const jogador_& j = jogo.jogadores[i];
        if (j.time != c || !j.avenda || j.emprestimo == 2) continue;
        const int64_t preco = reais(j.precopedido), passe = reais(j.passe);
        // `D` is how far the asking price exceeds `passe`, in whole $.
        const int64_t D = preco - passe;
        bool vendido;
        if (D < 1) {
            vendido = true;
        } else if (D < 1000) {
            vendido = jogo.aleatorio(100) > 10;
        } else {
            // Example: `passe` 1,000,000 and asking 1,150,000 give `D` 150,000. That is above 10%
            // (100,000) and below 20% (200,000), so `limite` is 60 and he sells when
            // `aleatorio(100)` exceeds 60. Asking more than half above `passe` never sells.
            auto parte = [&](double p) { return arredonda(passe * p); };
            int limite;
            if (D <= parte(0.05)) limite = 30;
            else if (D <= parte(0.10)) limite = 70;
            else if (D < parte(0.20)) limite = 60;
            else if (D <= parte(0.30)) limite = 85;
            else if (D <= parte(0.40)) limite = 90;
            else if (D <= parte(0.50)) limite = 95;
            else limite = 100;
            vendido = limite < 100 && jogo.aleatorio(100) > limite;
        }
        if (!vendido) continue;
        // A buyer from the seller's division, or the league's last one.
        const time_& t = clube(jogo, c);
        const int liga = ligadopais(jogo, t.pais);
        if (liga < 0) continue;
        const liga_& l = jogo.ligas[static_cast<size_t>(liga)];
        const int ultima = std::clamp(l.numdivisoes, 1, 4);
        // A club outside its league's divisions looks for buyers in the last one, at most division
        // 4.
        const int d = t.divisao >= 1 && t.divisao <= ultima ? t.divisao : ultima;
        const int N = formato20(jogo) ? 20 : 10;
        int comprador = -1;
        // Up to 30 random picks from the division's first `N` slots. A buyer must be a real
        // computer club other than the seller, with fewer than 23 players; if no pick qualifies,
        // the sale is skipped this time.
        for (int k = 0; k < 30 && comprador < 0; ++k) {
            const int x = l.divisoes[d - 1][jogo.aleatorio(N)];
            if (jogo.clubereal(x) && x != c && !clube(jogo, x).humano && clube(jogo, x).elenco < 23) comprador = x;
        }
        if (comprador < 0) continue;
        const int jogador = static_cast<int>(i);
        // The fine applies, so a human seller pays it. The message records the price and the
        // buyer.
        if (vendaacomputador(jogo, jogador, comprador, preco, false))
            novamensagem(jogo, c, MSG_VENDA, 0, limita32(preco), comprador, jogador);
    }
}

bool reposicao(Jogo& jogo, int c, int posicao, int forca, int64_t preco) {
    if (!jogo.clubereal(c) || posicao < 0 || posicao > 4) return false;
    const int fim = jogo.inicioselecoes();
    // The selling club must keep more than `resta` players at the position after the sale: at
    // least 4 goalkeepers, or at least 3 of any other position.
    const int resta = posicao == GOLEIRO ? 2 : 1;
    auto vendavel = [&](const jogador_& j) {
        return j.posicao == posicao && j.emprestimo != 2 && j.time != c && j.time >= 0 && j.time < fim &&
               !clube(jogo, j.time).humano;
    };
    std::vector<int> candidatos;
    // Example: strength 12 searches from 5 (the floor) to 22.
    const int minimo = std::max(5, forca - 10);
    for (size_t i = 1; i < jogo.jogadores.size() && candidatos.size() < 50; ++i) {
        const jogador_& j = jogo.jogadores[i];
        if (vendavel(j) && j.forca >= minimo && j.forca <= forca + 10 &&
            clube(jogo, j.time).numposicao()[posicao] - 1 > resta)
            candidatos.push_back(static_cast<int>(i));
    }
    // With no close match, it accepts up to 30 players whose `passe` is at most 3 times the price
    // paid for the one sold.
    if (candidatos.empty())
        for (size_t i = 1; i < jogo.jogadores.size() && candidatos.size() < 30; ++i) {
            const jogador_& j = jogo.jogadores[i];
            if (vendavel(j) && reais(j.passe) <= 3 * preco && clube(jogo, j.time).numposicao()[posicao] > 1)
                candidatos.push_back(static_cast<int>(i));
        }
    if (candidatos.empty()) return false;
    const int escolhido = candidatos[static_cast<size_t>(jogo.aleatorio(static_cast<int>(candidatos.size())))];
    // The chosen player is bought at his `passe` with no fine.
    return transfere(jogo, escolhido, c, reais(jog(jogo, escolhido).passe), true);
}

bool lemilhares(const std::string& texto, int64_t& valor) {
    size_t a = 0, b = texto.size();
    while (a < b && std::isspace(static_cast<unsigned char>(texto[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(texto[b - 1]))) --b;
    // Empty, blank or longer-than-7-digit input fails and leaves `valor` untouched. Example: " 250
    // " gives 250,000, and the largest accepted is 9,999,999 thousands.
    if (a == b || b - a > 7) return false;
    int64_t v = 0;
    for (size_t i = a; i < b; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(texto[i]))) return false;
        v = v * 10 + (texto[i] - '0');
    }
    valor = v * 1000;
    return true;
}

// ---------------------------------------------------------------- history and search

std::vector<int> ultimastransferencias(const Jogo& jogo, int c) {
    std::vector<int> r;
    // A negative `c` returns every move.
    for (int i = static_cast<int>(jogo.transferencias.size()) - 1; i >= 0; --i) {
        const transferencia_& t = jogo.transferencias[static_cast<size_t>(i)];
        if (c < 0 || t.origem == c || t.destino == c) r.push_back(i);
    }
    return r;
}

std::vector<std::string> faixasvalor() {
    // Translated on each call, while the age and strength texts are fixed.
    return {traduz("1 mil => 100 mil"),       traduz("101 mil => 500 mil"),     traduz("501 mil => 1 milhão "),
            traduz("1 milhão => 3 milhões"),  traduz("3 milhões => 5 milhões"), traduz("5 milhões => 10 milhões"),
            traduz("mais 10 milhões")};
}
const std::vector<std::string>& faixasidade() {
    static const std::vector<std::string> v = {"16..25", "26..36", "37>"};
    return v;
}
const std::vector<std::string>& faixasforca() {
    static const std::vector<std::string> v = {"1..10", "11..30", "31..50", "51..100"};
    return v;
}

std::vector<int> procura(const Jogo& jogo, const FiltroBusca& f) {
    static constexpr int IDADES[3][2] = {{15, 25}, {26, 36}, {37, 80}};
    static constexpr int FORCAS[4][2] = {{1, 10}, {11, 30}, {31, 50}, {51, 101}};
    static constexpr int64_t VALORES[7][2] = {{1000, 100000},       {101000, 500000},     {500000, 1000000},
                                              {1000000, 3000000},   {3000001, 5000000},   {5000001, 10000000},
                                              {10000001, 999999999}};
    // With no choice, the limits are age 16..80, strength 0..101 and value 1000..999999999.
    const int idademin = f.idade >= 0 && f.idade < 3 ? IDADES[f.idade][0] : 16;
    const int idademax = f.idade >= 0 && f.idade < 3 ? IDADES[f.idade][1] : 80;
    const int forcamin = f.forca >= 0 && f.forca < 4 ? FORCAS[f.forca][0] : 0;
    const int forcamax = f.forca >= 0 && f.forca < 4 ? FORCAS[f.forca][1] : 101;
    const int64_t valormin = f.valor >= 0 && f.valor < 7 ? VALORES[f.valor][0] : 1000;
    const int64_t valormax = f.valor >= 0 && f.valor < 7 ? VALORES[f.valor][1] : 999999999;
    int paisliga = -1;
    // The league filter is ignored in a `personalizado` game.
    if (f.liga >= 0 && static_cast<size_t>(f.liga) < jogo.ligas.size() && !jogo.personalizado())
        paisliga = jogo.ligas[static_cast<size_t>(f.liga)].pais;
    std::string prefixo;
    // The typed name becomes lower-case Windows-1252 so it can be matched against the raw stored
    // names.
    for (char ch : utf8paracp1252(f.nome)) prefixo += static_cast<char>(minusculo(static_cast<unsigned char>(ch)));
    std::vector<int> r;
    for (size_t i = 1; i < jogo.jogadores.size(); ++i) {
        const jogador_& j = jogo.jogadores[i];
        if (j.nome.vazia() || !jogo.clubereal(j.time)) continue;
        if (!prefixo.empty()) {
            const std::string_view n = j.nome.bruto();
            if (n.size() < prefixo.size()) continue;
            bool igual = true;
            for (size_t k = 0; k < prefixo.size() && igual; ++k)
                igual = minusculo(static_cast<unsigned char>(n[k])) == static_cast<unsigned char>(prefixo[k]);
            if (!igual) continue;
        }
        if (f.posicao >= 0 && j.posicao != f.posicao) continue;
        if (j.idade < idademin || j.idade > idademax) continue;
        if (j.forca < forcamin || j.forca > forcamax) continue;
        const int64_t passe = reais(j.passe);
        // Value bounds are exclusive. Example: band 0 keeps `passe` above 1000 and below 100000.
        if (passe <= valormin || passe >= valormax) continue;
        if (f.habilidade1 >= 0 && j.habilidade1 != f.habilidade1) continue;
        if (f.habilidade2 >= 0 && j.habilidade2 != f.habilidade2) continue;
        if (f.nacionalidade >= 0 && j.nacionalidade != f.nacionalidade) continue;
        if (paisliga >= 0 && clube(jogo, j.time).pais != paisliga) continue;
        if (f.avenda && !j.avenda) continue;
        if (f.emprestimo && j.emprestimo != 1) continue;
        if (f.estrela && !j.estrela) continue;
        r.push_back(static_cast<int>(i));
    }
    return r;
}

} // namespace quintaro
