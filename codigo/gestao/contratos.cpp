/*
 * Handles the contract negotiation of a player: `exigencia` prices the demand from the base wage,
 * the club's table position and the contract length. `propoecontrato` validates an offer and
 * compares it to that demand, then calls `assinacontrato`, which writes the contract, the wage,
 * any morale gain and the club's wage bill. `avisoscontrato` renews ended contracts and sends
 * reminders, using `contrato3` so each reminder goes out once.
 */
#include "gestao/contratos.h"

#include <algorithm>

#include "dados/dinheiro.h"
#include "dados/elenco.h"
#include "gestao/caixapostal.h"
#include "gestao/financas.h"
#include "gestao/painelclube.h"
#include "gestao/valores.h"
#include "utils/numeros.h"
#include "utils/traducao.h"

namespace quintaro {

namespace {
bool jogadorvalido(const Jogo& jogo, int j) { return j > 0 && static_cast<size_t>(j) < jogo.jogadores.size(); }
bool clubevalido(const Jogo& jogo, int c) { return c >= 0 && static_cast<size_t>(c) < jogo.times.size(); }

// Whole dollars with a leading "$" and no separators.
std::string dinheiro(int64_t v) { return "$" + std::to_string(v); }
} // namespace

int64_t exigencia(const Jogo& jogo, int jogador, int duracao) {
    const jogador_& j = jogo.jogadores.at(static_cast<size_t>(jogador));
    const int64_t b = salariobase(jogo, jogador);
    const int d = std::clamp(duracao, 0, 2);
    const int lugar = clubevalido(jogo, j.time) ? jogo.times[static_cast<size_t>(j.time)].colocacao[1] : 0;
    // A club high in the table pays more; a lower one may sign shorter contracts for less.
    static constexpr double ALTO[3] = {0.1, 0.2, 0.3}, BAIXO[3] = {-0.1, -0.05, 0.1};
    // Places 1 to 6 use `ALTO`; other places, or no club (place 0), use `BAIXO`. Example: base
    // 1000 at place 3 for two years asks 1300; a lower club for six months asks 900.
    const double f = lugar >= 1 && lugar <= 6 ? ALTO[d] : BAIXO[d];
    int64_t pedido = f < 0 ? b - arredonda(-f * b) : b + arredonda(f * b);
    // A player well paid and far from the end of his contract asks for a rise.
    const int64_t atual = reais(j.salario);
    // Example: a player on 1400 against a demand of 1300, with more than 30 days left, asks 1400 +
    // 130 = 1530.
    if (atual >= pedido && j.fimcontrato - jogo.dataatual > 30) pedido = atual + arredonda(0.1 * pedido);
    return pedido;
}

Proposta propoecontrato(Jogo& jogo, int jogador, int64_t oferta, int duracao) {
    Proposta p;
    // The first failing check sets the message, and the response stays `invalido`.
    if (!jogadorvalido(jogo, jogador) || !clubevalido(jogo, jogo.jogadores[static_cast<size_t>(jogador)].time) ||
        !podeproporcontrato(jogo, jogador)) {
        p.mensagem = traduz("Este jogador não pode receber proposta de contrato.");
        return p;
    }
    if (duracao < SEIS_MESES || duracao > DOIS_ANOS) {
        p.mensagem = traduz("Escolha a duração do contrato.");
        return p;
    }
    if (oferta < 1) {
        p.mensagem = traduz("Digite um salário válido, maior que zero.");
        return p;
    }
    p.exigencia = exigencia(jogo, jogador, duracao);
    // Offers up to 100000 never hit the limit, whatever the demand.
    if (oferta > 100000 && oferta > 5 * p.exigencia) {
        p.resposta = RespostaContrato::acimadolimite;
        p.mensagem = preenche(traduz("Salário maior que o limite para este jogador que é %1"), {dinheiro(5 * p.exigencia)});
        return p;
    }
    if (oferta < p.exigencia) {
        p.resposta = RespostaContrato::recusado;
        // The demand is returned in `p.exigencia` alongside this text.
        p.mensagem = traduz("Jogador recusou, exige um mínimo de: ");
        return p;
    }
    assinacontrato(jogo, jogador, oferta, duracao);
    p.resposta = RespostaContrato::assinado;
    return p;
}

void assinacontrato(Jogo& jogo, int jogador, int64_t salario, int duracao) {
    jogador_& j = jogo.jogadores.at(static_cast<size_t>(jogador));
    if (j.avenda) {
        j.avenda = 0;
        j.precopedido = j.passe;
    }
    static constexpr int MESES[3] = {6, 12, 24};
    defineContratoMeses(jogo, MESES[std::clamp(duracao, 0, 2)], jogador);
    j.contrato1 = 0;
    j.contrato2 = 0;
    const int64_t velho = reais(j.salario);
    j.salario = paramoeda(salario);
    const int clube = j.time;
    // Example: an old wage of 1000 needs more than 1300 to lift morale, which is capped at 3.
    if (salario > velho + arredonda(0.3 * velho)) {
        j.moral = std::min(j.moral + 1, 3);
        if (clubevalido(jogo, clube)) novamensagem(jogo, clube, MSG_JOGADOR, 1, 0, 0, jogador);
    }
    if (clubevalido(jogo, clube)) defineconta(jogo, clube, &financas_::folhasemanal, folhasalarial(jogo, clube));
}

void avisoscontrato(Jogo& jogo, int clube) {
    const estadojogo_& e = jogo.estado;
    for (const int32_t indice : copiaelenco(jogo, clube)) {
        const size_t i = static_cast<size_t>(indice);
        if (jogo.jogadores[i].time != clube) continue;
        // The renewal runs before the checks, so a renewed contract no longer counts as ended.
        if (e.opcontrato && jogo.jogadores[i].fimcontrato < jogo.dataatual) defineContratoSemanas(jogo, 12, indice);
        jogador_& j = jogo.jogadores[i];
        // `contrato3` is 1 after the "ending" notice and 2 after the "ended" one. Option 3 or
        // above sends neither.
        if (e.opemails >= 3 || j.contrato3 >= 2) continue;
        // With option 2, an ended contract takes this branch, so only the "ending" notice is sent.
        if (j.fimcontrato >= jogo.dataatual || e.opemails == 2) {
            // Sent within 21 days of the end, only under options 0 and 2.
            if (j.fimcontrato - jogo.dataatual < 21 && j.contrato3 == 0 && (e.opemails == 0 || e.opemails == 2)) {
                novamensagem(jogo, clube, MSG_CONTRATO, 0, 0, 0, indice);
                jogo.jogadores[i].contrato3 = 1;
            }
        } else {
            novamensagem(jogo, clube, MSG_CONTRATO, 1, 0, 0, indice);
            jogo.jogadores[i].contrato3 = 2;
        }
    }
}

} // namespace quintaro
