/*
 * Every change to a club's cash or season account passes through `movecaixa` or `defineconta`.
 * Each one updates the club's own field and adds the same amount to that club's running total in
 * `jogo.lancamentos`. A check can therefore compare a total against the cash or `somaconta` and
 * spot any change that skipped these functions.
 */
#include "dados/dinheiro.h"

#include <algorithm>
#include <climits>

#include "utils/numeros.h"

namespace quintaro {

namespace {
// Grows the totals to the size of the clubs table, filling with zeros, so a club added after the
// last booking starts its total at zero.
int64_t& total(std::vector<int64_t>& v, const Jogo& jogo, int clube) {
    if (v.size() < jogo.times.size()) v.resize(jogo.times.size(), 0);
    return v[static_cast<size_t>(clube)];
}

void movecaixa(Jogo& jogo, int clube, moeda valor) {
    // The checked `at` runs first, so a club number out of range throws before any total is
    // touched.
    jogo.times.at(static_cast<size_t>(clube)).caixa += valor;
    total(jogo.lancamentos.caixa, jogo, clube) += valor;
}

} // namespace

void credita(Jogo& jogo, int clube, int64_t valor) { movecaixa(jogo, clube, paramoeda(valor)); }
void debita(Jogo& jogo, int clube, int64_t valor) { movecaixa(jogo, clube, -paramoeda(valor)); }
void creditamoeda(Jogo& jogo, int clube, moeda valor) { movecaixa(jogo, clube, valor); }

void redefinecaixa(Jogo& jogo, int clube, int64_t valor) {
    // Books the gap between the target and the current cash rather than assigning it, so the
    // running total moves too. With `caixa` at 500 and a target worth 200 in `moeda`, it books
    // -300.
    movecaixa(jogo, clube, paramoeda(valor) - jogo.times.at(static_cast<size_t>(clube)).caixa);
}

financas_& contadoclube(Jogo& jogo, int clube) {
    if (jogo.financas.size() < jogo.times.size()) jogo.financas.resize(jogo.times.size(), financas_{});
    return jogo.financas.at(static_cast<size_t>(clube));
}

void defineconta(Jogo& jogo, int clube, int32_t financas_::*campo, int64_t valor) {
    int32_t& f = contadoclube(jogo, clube).*campo;
    const int32_t novo = limita32(valor);
    // The total moves by the value actually stored, so a clamped field and its total stay equal.
    total(jogo.lancamentos.conta, jogo, clube) += int64_t{novo} - f;
    f = novo;
}

void lancaconta(Jogo& jogo, int clube, int32_t financas_::*campo, int64_t valor) {
    defineconta(jogo, clube, campo, int64_t{contadoclube(jogo, clube).*campo} + valor);
}

int64_t somaconta(const financas_& f) {
    return int64_t{f.reservado0} + f.folhasemanal + f.salarios + f.reservado12 + f.ingressos + f.estadio + f.vendas +
           f.compras + f.emprestimo + f.premios + f.juros + f.patrocinio + f.diversos + f.multas;
}

} // namespace quintaro
