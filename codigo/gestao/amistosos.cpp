/*
 * Friendly matches: finds the free calendar days and the opponents for a club, prices the fee,
 * books a friendly, answers which friendlies are pending on a day, and closes or cancels them.
 * Each booked friendly lives twice, as an `amistoso_` in `jogo.amistosos` and as an AMISTOSO
 * fixture in `jogo.partidas`; `marcaamistoso` adds both, and `cancelaamistosos` blanks both
 * through `retirapartida`. Played or cancelled friendlies stay in the list with `jogado` set, so
 * every query filters on `jogado` and date. The pre-season offer runs each human coach's screen,
 * and `amistosoautomatico` books for any coach whose screen declines.
 */
#include "gestao/amistosos.h"

#include <algorithm>

#include "competicoes/calendario.h"
#include "competicoes/tabelas.h"
#include "gestao/financas.h"
#include "utils/numeros.h"
#include "utils/traducao.h"

namespace quintaro {

namespace {

// Only checks the index against `times`. Booking itself uses `jogo.clubereal`.
bool clubevalido(const Jogo& jogo, int c) { return c >= 0 && c < static_cast<int>(jogo.times.size()); }

// Maps a calendar index to its date. Outside 1..DIAS_TEMPORADA it gives 0, so any lookup by that
// day only finds records dated 0.
data datadodia(const Jogo& jogo, int dia) {
    return dia >= 1 && dia <= DIAS_TEMPORADA ? jogo.calendario[dia].data : 0;
}

bool envolve(const amistoso_& a, int clube) { return a.mandante == clube || a.visitante == clube; }

// The cancelled friendly's fixture leaves the day's matches.
void retirapartida(Jogo& jogo, const amistoso_& a) {
    for (partida_& p : jogo.partidas)
        if (p.competicao == AMISTOSO && !p.jogado && p.data == a.data && p.mandante == a.mandante &&
            p.visitante == a.visitante) {
            p.mandante = p.visitante = -1;
            p.jogado = 1;
            return;
        }
}

} // namespace

// By default the window ends on the last calendar day's date. In pre-season it ends on the date of
// the first LIGA or ESTADUAL day, and that day is never a friendly day itself. A day qualifies
// when it is an AMISTOSO day dated strictly after today, not after the limit, and the club has no
// pending friendly on it.
std::vector<int> datasamistoso(const Jogo& jogo, int clube, bool pretemporada, std::string* inicio) {
    std::vector<int> dias;
    const data hoje = jogo.dataatual;
    data limite = datadodia(jogo, DIAS_TEMPORADA);
    if (pretemporada) {
        for (int n = 1; n <= DIAS_TEMPORADA; ++n) {
            const int c = jogo.calendario[n].competicao;
            if (c != LIGA && c != ESTADUAL) continue;
            // The first league or state day found ends the scan, so `inicio` names the earliest
            // championship start.
            limite = jogo.calendario[n].data;
            if (inicio)
                *inicio = std::string(c == LIGA ? traduz("Camp. nacional se inicia em ")
                                                : traduz("Camp. estadual se inicia em ")) +
                          textodata(limite);
            break;
        }
    }
    for (int n = 1; n <= DIAS_TEMPORADA; ++n) {
        const diajogo_& d = jogo.calendario[n];
        // `d.data <= hoje` keeps today out, so a friendly is always booked for a later date.
        if (d.competicao != AMISTOSO || d.data <= hoje || d.data > limite) continue;
        if (temamistoso(jogo, clube, n)) continue;
        dias.push_back(n);
    }
    return dias;
}

// The candidates are indices below `inicioselecoes()` (clubs, not national teams), clipped to
// `times.size()`. The stable sort compares raw name bytes, so clubs with equal names keep their
// index order.
std::vector<int> adversariosamistoso(const Jogo& jogo, int clube) {
    std::vector<int> v;
    for (int c = 0; c < jogo.inicioselecoes() && c < static_cast<int>(jogo.times.size()); ++c)
        if (c != clube) v.push_back(c);
    std::stable_sort(v.begin(), v.end(), [&](int a, int b) {
        return jogo.times[static_cast<size_t>(a)].nome.bruto() < jogo.times[static_cast<size_t>(b)].nome.bruto();
    });
    return v;
}

// Invalid indices give a fee of 0, which `amistosoautomatico` skips.
int64_t cotaamistoso(const Jogo& jogo, int clube, int adversario, bool emcasa) {
    if (!clubevalido(jogo, clube) || !clubevalido(jogo, adversario)) return 0;
    const time_& eu = jogo.times[static_cast<size_t>(clube)];
    const time_& ele = jogo.times[static_cast<size_t>(adversario)];
    // Same country: the fee comes from the opponent's division, as the index into the tables. For
    // example, division 1 at home costs 150000 and away 50000. A division outside 0..4 gives 0.
    if (eu.pais == ele.pais) {
        static constexpr int64_t CASA[5] = {20000, 150000, 100000, 40000, 15000};
        static constexpr int64_t FORA[5] = {10000, 50000, 40000, 20000, 10000};
        if (ele.divisao < 0 || ele.divisao > 4) return 0;
        return emcasa ? CASA[ele.divisao] : FORA[ele.divisao];
    }
    // Foreign opponent: the fee comes from bands of its `nivel`. For example, nivel 18 costs
    // 200000 at home and 80000 away. Nivel 0 or above 25 gives 0.
    const int n = ele.nivel;
    if (n >= 1 && n <= 10) return emcasa ? 60000 : 20000;
    if (n >= 11 && n <= 15) return emcasa ? 80000 : 20000;
    if (n >= 16 && n <= 20) return emcasa ? 200000 : 80000;
    if (n >= 21 && n <= 25) return emcasa ? 300000 : 100000;
    return 0;
}

// `.at` throws on a bad opponent index. Against a human club the text mentions no fee.
std::string textoconfirmacaoamistoso(const Jogo& jogo, int adversario, int64_t cota) {
    const time_& t = jogo.times.at(static_cast<size_t>(adversario));
    if (t.humano) return traduz("Este será um amistoso entre dois times humanos, clique em sim para que seja marcado.");
    return preenche(traduz("O clube %1 quer uma cota de %2\nO dinheiro será descontado imediatamente. Confirmar o amistoso?"),
                    {t.nome.utf8(), textodinheiro(cota)});
}

// Every enumerator returns from the switch. The empty string after it is only reached by a value
// outside the enum.
std::string textoresultadoamistoso(const Jogo& jogo, ResultadoAmistoso r, int adversario, int64_t cota) {
    switch (r) {
        case ResultadoAmistoso::marcado: return traduz("amistoso marcado");
        case ResultadoAmistoso::ocupado:
            return preenche(traduz("%1 já tem amistoso nesta data"), {jogo.times.at(static_cast<size_t>(adversario)).nome.utf8()});
        case ResultadoAmistoso::semdinheiro:
            return preenche(traduz("dinheiro insuficiente para a cota de %1"), {textodinheiro(cota)});
        case ResultadoAmistoso::recusado: return traduz("amistoso rejeitado");
    }
    return {};
}

// The checks run in this order: valid clubs and day, the opponent's clash on that date, the club's
// cash, and then the question. Only after all of them is money debited and the friendly recorded,
// so a refusal at any step changes nothing.
ResultadoAmistoso marcaamistoso(Jogo& jogo, int clube, int adversario, int dia, bool emcasa,
                                const std::function<bool(const std::string&)>& confirma) {
    if (!jogo.clubereal(clube) || !jogo.clubereal(adversario) || clube == adversario || dia < 1 ||
        dia > DIAS_TEMPORADA)
        return ResultadoAmistoso::recusado;
    const data d = datadodia(jogo, dia);
    // Any friendly of the opponent on that date counts, played or not. The club's own clashes are
    // left out here because `datasamistoso` already drops the days on which the club is busy.
    for (const amistoso_& a : jogo.amistosos)
        if (a.data == d && envolve(a, adversario)) return ResultadoAmistoso::ocupado;
    const int64_t cota = cotaamistoso(jogo, clube, adversario, emcasa);
    time_& eu = jogo.times[static_cast<size_t>(clube)];
    // The fee goes through `paramoeda` before it is compared with the cash. The cash check applies
    // even against a human club, which is not debited.
    if (eu.caixa < paramoeda(cota)) return ResultadoAmistoso::semdinheiro;
    if (confirma && !confirma(textoconfirmacaoamistoso(jogo, adversario, cota))) return ResultadoAmistoso::recusado;
    // A human opponent pays and receives nothing.
    if (!jogo.times[static_cast<size_t>(adversario)].humano) debita(jogo, clube, cota);
    // The record starts zeroed, so any field not set below is 0.
    amistoso_ a = registrozerado<amistoso_>();
    a.mandante = emcasa ? clube : adversario;
    a.visitante = emcasa ? adversario : clube;
    a.jogado = 0;
    a.data = d;
    jogo.amistosos.push_back(a);
    // This is the paired fixture that `retirapartida` later matches by competition, date and both
    // sides.
    addpartida(jogo, a.mandante, a.visitante, -1, AMISTOSO, -1, -1, -1, d);
    return ResultadoAmistoso::marcado;
}

// Only unplayed friendlies count. A cancelled one has `jogado` set and sides of -1, so it never
// matches.
bool temamistoso(const Jogo& jogo, int clube, int dia) {
    const data d = datadodia(jogo, dia);
    for (const amistoso_& a : jogo.amistosos)
        if (!a.jogado && a.data == d && envolve(a, clube)) return true;
    return false;
}

bool diadeamistoso(const Jogo& jogo, int dia) {
    const data d = datadodia(jogo, dia);
    for (const amistoso_& a : jogo.amistosos)
        if (!a.jogado && a.data == d) return true;
    return false;
}

// The bounds check keeps stray negative sides from indexing `times`.
bool humanoemamistoso(const Jogo& jogo, int dia) {
    const data d = datadodia(jogo, dia);
    for (const amistoso_& a : jogo.amistosos) {
        if (a.jogado || a.data != d) continue;
        for (int c : {a.mandante, a.visitante})
            if (clubevalido(jogo, c) && jogo.times[static_cast<size_t>(c)].humano) return true;
    }
    return false;
}

// The indices stay valid only while `amistosos` is not changed.
std::vector<int> amistososdodia(const Jogo& jogo) {
    std::vector<int> v;
    for (size_t k = 0; k < jogo.amistosos.size(); ++k) {
        const amistoso_& a = jogo.amistosos[k];
        if (!a.jogado && a.data == jogo.dataatual) v.push_back(static_cast<int>(k));
    }
    return v;
}

void encerraamistososdodia(Jogo& jogo) {
    for (int k : amistososdodia(jogo)) jogo.amistosos[static_cast<size_t>(k)].jogado = 1;
}

// On a friendly calendar day that has a pending friendly, nothing is cancelled. Otherwise every
// pending friendly of the club, on any date, is blanked together with its fixture. The fee paid is
// not returned.
void cancelaamistosos(Jogo& jogo, int clube) {
    const int hoje = jogo.estado.diaatual;
    if (hoje >= 1 && hoje <= DIAS_TEMPORADA && jogo.calendario[hoje].competicao == AMISTOSO && diadeamistoso(jogo, hoje))
        return;
    for (amistoso_& a : jogo.amistosos) {
        if (a.jogado || !envolve(a, clube)) continue;
        retirapartida(jogo, a);
        a.jogado = 1;
        // Clearing the sides also drops the cancelled friendly from the count of two in
        // `amistosoautomatico`, which counts by side.
        a.mandante = a.visitante = -1;
    }
}

// The screen's yes/no question is asked once for every human. For each human slot, `timeatual` is
// pointed at that club while its screen runs and restored afterwards. A screen that returns false
// hands the club to `amistosoautomatico`.
void ofereceamistosospretemporada(Jogo& jogo) {
    estadojogo_& e = jogo.estado;
    if (e.numhumanos <= 0) return;
    if (!jogo.telas->amistosospretemporada(jogo)) return;
    const int timeatual = e.timeatual;
    // The loop is capped by MAX_HUMANOS, so a larger `numhumanos` cannot read past the slot array.
    for (int k = 0; k < std::min(e.numhumanos, MAX_HUMANOS); ++k) {
        const int clube = e.timeshumanos[k];
        if (!jogo.clubereal(clube)) continue;
        e.timeatual = clube;
        if (!jogo.telas->marcaramistosos(jogo, clube, true)) amistosoautomatico(jogo, clube);
    }
    e.timeatual = timeatual;
}

// Every friendly ever recorded with the club, played ones included, counts toward the limit of
// two.
void amistosoautomatico(Jogo& jogo, int clube, bool pretemporada) {
    if (!jogo.clubereal(clube)) return;
    int marcados = 0;
    for (const amistoso_& a : jogo.amistosos) marcados += a.mandante == clube || a.visitante == clube;
    if (marcados >= 2) return;
    const time_& eu = jogo.times[static_cast<size_t>(clube)];
    const int64_t folha =
        static_cast<size_t>(clube) < jogo.financas.size() ? jogo.financas[static_cast<size_t>(clube)].folhasemanal : 0;
    // The gate a coach can count on: a big foreign club fills well over half the stadium, any
    // other visitor a fifth of it.
    auto renda = [&](int adversario) {
        const time_& t = jogo.times[static_cast<size_t>(adversario)];
        // The share is 0.7 for a foreign opponent with nivel above 16, and 0.2 otherwise. For
        // example, four sectors each with capacity 10000 and price 10 give a gate of 4 × 0.2 ×
        // 100000 = 80000.
        const double parte = t.pais != eu.pais && t.nivel > 16 ? 0.7 : 0.2;
        double r = 0;
        for (int s = 0; s < 4; ++s) r += parte * eu.capacidades[s] * eu.precos[s];
        return static_cast<int64_t>(r);
    };
    const std::vector<int> adversarios = adversariosamistoso(jogo, clube);
    for (const int dia : datasamistoso(jogo, clube, pretemporada)) {
        if (marcados >= 2) break;
        // Early friendly days also pay the week's wages.
        const int64_t custo = dia <= 9 ? folha : 0;
        int melhor = -1;
        int64_t lucro = 0;
        for (const int c : adversarios) {
            if (jogo.times[static_cast<size_t>(c)].humano) continue;
            const int64_t cota = cotaamistoso(jogo, clube, c, true);
            if (cota <= 0 || paramoeda(cota) > eu.caixa) continue;
            // `lucro` starts at 0, so only a strictly positive profit picks an opponent. On ties
            // the earliest name in byte order wins, because a later equal profit does not replace
            // it.
            const int64_t l = renda(c) - cota - custo;
            if (l > lucro) {
                melhor = c;
                lucro = l;
            }
        }
        // A booking without `confirma` asks nothing. It can still fail, for example when the
        // opponent is busy; the friendly is then not counted and the next day is tried.
        if (melhor >= 0 && marcaamistoso(jogo, clube, melhor, dia, true) == ResultadoAmistoso::marcado) ++marcados;
    }
}

} // namespace quintaro
