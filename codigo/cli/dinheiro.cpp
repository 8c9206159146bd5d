/*
 * Tracks each human club's money, squad and contracts over a season and prints one summary line
 * per club. observa is called after every played day. It keeps only the latest cash, account and
 * squad counts, while adding up contract renewals and expiries. imprime reports these at season
 * end and clears the per-season maps. The per-player end dates and the set of expired contracts
 * are not cleared, so they carry over from season to season.
 */
#include "cli/dinheiro.h"

#include <cstdio>
#include <string>

#include "cli/escrita.h"
#include "dados/elenco.h"
#include "gestao/financas.h"
#include "utils/numeros.h"
#include "utils/traducao.h"

namespace quintaro::cli {

void ContasHumanos::observa(const Jogo& jogo) {
    std::set<int> humanos;
    for (int k = 0; k < MAX_HUMANOS && k < jogo.estado.numhumanos; ++k) {
        const int c = jogo.estado.timeshumanos[k];
        // Slots that do not hold a real club are skipped, and the set makes a club held by two
        // coaches count once.
        if (!jogo.clubereal(c)) continue;
        humanos.insert(c);
        // A club with no row in the finances gets an empty account.
        const financas_ f = static_cast<size_t>(c) < jogo.financas.size() ? jogo.financas[static_cast<size_t>(c)] : financas_{};
        contas_[c] = {reais(jogo.times[static_cast<size_t>(c)].caixa), f};
    }
    for (const int c : humanos) {
        // The squad and its contracts as the season's days leave them: the season end
        // retires, ages and moves on to the next year's calendar.
        Elenco& e = elencos_[c];
        // The squad counts are rebuilt from zero each day, so only the last observed day remains.
        e = {};
        for (const int32_t indice : elencode(jogo, c)) {
            const jogador_& j = jogo.jogadores[static_cast<size_t>(indice)];
            ++e.jogadores;
            e.comcontrato += j.fimcontrato >= jogo.dataatual;
            auto visto = fimcontrato_.find(indice);
            // An end date later than the one last seen counts one renewal and takes the player out
            // of the expired set, so a later expiry can count again.
            if (visto != fimcontrato_.end() && j.fimcontrato > visto->second) {
                ++renovados_[c];
                expirados_.erase(indice);
            }
            // The set insertion makes each expiry count once, however many days the contract stays
            // past its end.
            if (j.fimcontrato < jogo.dataatual && expirados_.insert(indice).second) ++terminados_[c];
            fimcontrato_[indice] = j.fimcontrato;
        }
    }
}

void ContasHumanos::imprime(const Jogo& jogo) {
    for (const auto& [c, conta] : contas_) {
        const auto& [caixa, f] = conta;
        // Squad sizes are those last observed, before the season end changed the squads; the ages
        // and strengths below are read from the game as it is now.
        const Elenco visto = elencos_[c];
        int elenco = 0;
        // Ages and strengths beside those of the computer clubs of the same division.
        const int divisao = jogo.times[static_cast<size_t>(c)].divisao;
        const int pais = jogo.times[static_cast<size_t>(c)].pais;
        double idade = 0, forca = 0, idadediv = 0, forcadiv = 0;
        int nodiv = 0;
        // Index 0 is skipped. This club's players feed its averages, and players of non-human real
        // clubs in the same country and division feed the comparison.
        for (size_t i = 1; i < jogo.jogadores.size(); ++i) {
            const jogador_& j = jogo.jogadores[i];
            if (j.time == c) {
                ++elenco;
                idade += j.idade;
                forca += j.forca;
            } else if (jogo.clubereal(j.time) && !jogo.times[static_cast<size_t>(j.time)].humano &&
                       jogo.times[static_cast<size_t>(j.time)].divisao == divisao &&
                       jogo.times[static_cast<size_t>(j.time)].pais == pais) {
                ++nodiv;
                idadediv += j.idade;
                forcadiv += j.forca;
            }
        }
        // A divisor of 1 for an empty group prints 0.0 instead of dividing by zero.
        const double n = elenco > 0 ? elenco : 1, ndiv = nodiv > 0 ? nodiv : 1;
        // One line in four pieces: a template takes at most nine values.
        escreve(preenche(traduz("   %1: caixa $%2; "), {jogo.times[static_cast<size_t>(c)].nome.utf8(), textodinheiro(caixa)}));
        escreve(preenche(traduz("ingressos %1, patrocínio %2, prêmios %3, vendas %4, empréstimo %5, salários %6, "
                                "compras %7, estádio %8, juros %9, "),
                         {numero(f.ingressos), numero(f.patrocinio), numero(f.premios), numero(f.vendas),
                          numero(f.emprestimo), numero(f.salarios), numero(f.compras), numero(f.estadio), numero(f.juros)}));
        escreve(preenche(traduz("multas %1, saldo %2; folha %3; contratos renovados %4, expirados %5; "),
                         {numero(f.multas), numero(static_cast<long long>(balanco(f).saldo)), numero(f.folhasemanal),
                          numero(renovados_[c]), numero(terminados_[c])}));
        escreve(preenche(traduz("elenco %1, com contrato %2; idade %3 (divisão %4), força %5 (divisão %6)\n"),
                         {numero(visto.jogadores), numero(visto.comcontrato), formata("%.1f", idade / n),
                          formata("%.1f", idadediv / ndiv), formata("%.1f", forca / n), formata("%.1f", forcadiv / ndiv)}));
    }
    // A club a human coach left during the season is not reported again next season.
    contas_.clear();
    elencos_.clear();
    renovados_.clear();
    terminados_.clear();
}

} // namespace quintaro::cli
