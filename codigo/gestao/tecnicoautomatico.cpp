#include "gestao/tecnicoautomatico.h"

#include <algorithm>

#include "dados/elenco.h"
#include "gestao/condicao.h"
#include "gestao/contratos.h"
#include "gestao/financas.h"
#include "gestao/mercado.h"
#include "gestao/painelclube.h"
#include "utils/numeros.h"

namespace quintaro {

namespace {

// Past 35, or past 33 and well below the squad, a player gives way to a youth.
void aposentaveteranos(Jogo& jogo, int clube) {
    int64_t soma = 0;
    int n = 0;
    const std::vector<int32_t> elenco = copiaelenco(jogo, clube);  // the youths who replace them are not looked at
    for (const int32_t i : elenco) {
        soma += jogo.jogadores[static_cast<size_t>(i)].forca;
        ++n;
    }
    if (n == 0) return;
    const int64_t media = soma / n;
    for (const int32_t i : elenco) {
        const jogador_& j = jogo.jogadores[static_cast<size_t>(i)];
        if (j.time != clube || !podeaposentar(jogo, i)) continue;
        if (j.idade >= 35 || (j.idade >= 33 && j.forca + 15 < media)) aposenta(jogo, i, "", -1);
    }
}

// The days until the club is seen again: its next fixture, or the whole break when it has none.
int diasateproximojogo(const Jogo& jogo, int clube) {
    data proxima = 0;
    for (const partida_& p : jogo.partidas)
        if ((p.mandante == clube || p.visitante == clube) && !p.jogado && p.data > jogo.dataatual &&
            (proxima == 0 || p.data < proxima))
            proxima = p.data;
    // Far dates are as good as none: the count must stay a whole number of days.
    return proxima > 0 ? static_cast<int>(std::min(proxima - jogo.dataatual, 100'000.0)) : 150;
}

// Every contract that would run out before the club is next seen, or within three weeks,
// is renewed at the player's demand: two years for the young, one for the others, six
// months for those near the end.
void renovacontratos(Jogo& jogo, int clube) {
    const int prazo = std::max(21, diasateproximojogo(jogo, clube) + 7);
    for (const int32_t indice : copiaelenco(jogo, clube)) {
        const jogador_& j = jogo.jogadores[static_cast<size_t>(indice)];
        if (j.time != clube || j.emprestimo == 2 || j.fimcontrato - jogo.dataatual >= prazo) continue;
        const int duracao = j.idade <= 29 ? DOIS_ANOS : j.idade <= 32 ? UM_ANO : SEIS_MESES;
        propoecontrato(jogo, indice, exigencia(jogo, indice, duracao), duracao);
    }
}

// Borrows while the cash is below zero; repays while a month of wages stays in hand.
void cuidadocaixa(Jogo& jogo, int clube) {
    const time_& t = jogo.times[static_cast<size_t>(clube)];
    const int64_t reserva = std::max<int64_t>(1000000, 4 * int64_t{contadoclube(jogo, clube).folhasemanal});
    while (t.caixa < 0 && pegaemprestimo(jogo, clube)) {
    }
    while (contadoclube(jogo, clube).emprestimo > 0 && reais(t.caixa) - PARCELA_EMPRESTIMO >= reserva)
        pagaemprestimo(jogo, clube);
}

// Now and then the coach strengthens his weakest line: he offers for a younger, clearly
// stronger player of a computer club, paying what that club accepts, out of the cash he can
// spare beyond two months of wages, and accepts the raise the player asks.
void reforcaelenco(Jogo& jogo, int clube) {
    const time_& t = jogo.times[static_cast<size_t>(clube)];
    if (t.elenco >= 25 || jogo.aleatorio(4) != 0) return;
    const int64_t reserva = std::max<int64_t>(2000000, 8 * int64_t{contadoclube(jogo, clube).folhasemanal});
    const int64_t verba = (reais(t.caixa) - reserva) / 2;
    if (verba <= 0) return;

    // The weakest of the regulars by position (1 goalkeeper, 2 full-backs, 2 centre-backs,
    // 4 midfielders, 2 forwards); a position without enough players counts as strength 0.
    static const int TITULARES[5] = {1, 2, 2, 4, 2};
    std::vector<int> forcas[5];
    for (const int32_t i : elencode(jogo, clube)) {
        const jogador_& j = jogo.jogadores[static_cast<size_t>(i)];
        if (j.posicao >= 0 && j.posicao < 5) forcas[j.posicao].push_back(j.forca);
    }
    int posicao = 0, piso = 1000;
    for (int p = 0; p < 5; ++p) {
        std::vector<int>& f = forcas[p];
        std::sort(f.begin(), f.end(), std::greater<int>());
        const int pior = static_cast<int>(f.size()) >= TITULARES[p] ? f[static_cast<size_t>(TITULARES[p] - 1)] : 0;
        if (pior < piso) {
            piso = pior;
            posicao = p;
        }
    }

    int alvo = -1;
    int64_t preco = 0;
    for (size_t i = 1; i < jogo.jogadores.size(); ++i) {
        const jogador_& j = jogo.jogadores[i];
        if (j.posicao != posicao || j.emprestimo != 0 || j.idade > 29 || j.forca < piso + 8) continue;
        if (!jogo.clubereal(j.time) || jogo.times[static_cast<size_t>(j.time)].humano) continue;
        if (alvo >= 0 && j.forca <= jogo.jogadores[static_cast<size_t>(alvo)].forca) continue;
        const int64_t passe = reais(j.passe);
        for (int decimos : {13, 16, 20, 25}) {
            const int64_t valor = passe * decimos / 10;
            bool repoe;
            if (valor > 0 && valor <= verba && aceitaoferta(jogo, static_cast<int>(i), valor, repoe)) {
                alvo = static_cast<int>(i);
                preco = valor;
                break;
            }
        }
    }
    if (alvo < 0) return;
    Negociacao n = oferta(jogo, alvo, clube, preco);
    if (n.desfecho == Desfecho::aumento) aceitaaumento(jogo, n);
}

} // namespace

void administrasemtela(Jogo& jogo, int clube) {
    if (!jogo.clubereal(clube) || !jogo.times[static_cast<size_t>(clube)].humano) return;
    aposentaveteranos(jogo, clube);
    renovacontratos(jogo, clube);
    reforcaelenco(jogo, clube);
    cuidadocaixa(jogo, clube);
}

} // namespace quintaro
