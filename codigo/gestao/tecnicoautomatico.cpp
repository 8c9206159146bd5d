#include "gestao/tecnicoautomatico.h"

#include <algorithm>

#include "gestao/condicao.h"
#include "gestao/contratos.h"
#include "gestao/financas.h"
#include "gestao/painelclube.h"
#include "utils/numeros.h"

namespace quintaro {

namespace {

// Past 35, or past 33 and well below the squad, a player gives way to a youth.
void aposentaveteranos(Jogo& jogo, int clube) {
    int64_t soma = 0;
    int n = 0;
    for (size_t i = 1; i < jogo.jogadores.size(); ++i)
        if (jogo.jogadores[i].time == clube) {
            soma += jogo.jogadores[i].forca;
            ++n;
        }
    if (n == 0) return;
    const int64_t media = soma / n;
    const size_t total = jogo.jogadores.size();  // the youths appended are not looked at
    for (size_t i = 1; i < total; ++i) {
        const jogador_& j = jogo.jogadores[i];
        if (j.time != clube || !podeaposentar(jogo, static_cast<int>(i))) continue;
        if (j.idade >= 35 || (j.idade >= 33 && j.forca + 15 < media)) aposenta(jogo, static_cast<int>(i), "", -1);
    }
}

// The days until the club is seen again: its next fixture, or the whole break when it has none.
int diasateproximojogo(const Jogo& jogo, int clube) {
    data proxima = 0;
    for (const partida_& p : jogo.partidas)
        if ((p.mandante == clube || p.visitante == clube) && !p.jogado && p.data > jogo.dataatual &&
            (proxima == 0 || p.data < proxima))
            proxima = p.data;
    return proxima > 0 ? static_cast<int>(proxima - jogo.dataatual) : 150;
}

// Every contract that would run out before the club is next seen, or within three weeks,
// is renewed at the player's demand: two years for the young, one for the others, six
// months for those near the end.
void renovacontratos(Jogo& jogo, int clube) {
    const int prazo = std::max(21, diasateproximojogo(jogo, clube) + 7);
    for (size_t i = 1; i < jogo.jogadores.size(); ++i) {
        const jogador_& j = jogo.jogadores[i];
        if (j.time != clube || j.emprestimo == 2 || j.fimcontrato - jogo.dataatual >= prazo) continue;
        const int duracao = j.idade <= 29 ? DOIS_ANOS : j.idade <= 32 ? UM_ANO : SEIS_MESES;
        const int indice = static_cast<int>(i);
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

} // namespace

void administrasemtela(Jogo& jogo, int clube) {
    if (!jogo.clubereal(clube) || !jogo.times[static_cast<size_t>(clube)].humano) return;
    aposentaveteranos(jogo, clube);
    renovacontratos(jogo, clube);
    cuidadocaixa(jogo, clube);
}

} // namespace quintaro
