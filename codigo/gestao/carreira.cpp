/*
 * Coach careers: match results feed board and fan confidence; coaches are hired and dismissed;
 * replacements are found; clubs get new coaches when board confidence falls below 10; human
 * coaches get job offers; human coaches are added or removed; and the round's match events become
 * inbox messages. The club's `tecnico`, the coach's `time` and `empregado`, and the human slots in
 * `estado` are kept in step only by `assumeclube` and `deixaclube`. `assumeclube` never releases a
 * coach's previous club, so every caller that moves a coach calls `deixaclube` on the old club
 * first. Callers gather the human clubs before looping, because these two functions reorder the
 * slots.
 */
#include "gestao/carreira.h"

#include <algorithm>

#include "competicoes/calendario.h"
#include "dados/elenco.h"
#include "dados/vocabulario.h"
#include "gestao/amistosos.h"
#include "gestao/caixapostal.h"
#include "gestao/ciclo.h"
#include "gestao/convites.h"
#include "gestao/financas.h"
#include "gestao/tecnicoautomatico.h"
#include "utils/traducao.h"

namespace quintaro {

namespace {

bool clubevalido(const Jogo& jogo, int c) { return c >= 0 && static_cast<size_t>(c) < jogo.times.size(); }
bool tecnicovalido(const Jogo& jogo, int t) { return t >= 0 && static_cast<size_t>(t) < jogo.tecnicos.size(); }
// There is no bounds check here; callers validate the index first.
time_& clube(Jogo& jogo, int c) { return jogo.times[static_cast<size_t>(c)]; }
tecnico_& tecnico(Jogo& jogo, int t) { return jogo.tecnicos[static_cast<size_t>(t)]; }

bool entre(int p, int a, int b) { return p >= a && p <= b; }

// The club at place p (1..20) of division d (1..4) of league l, in the table's current order.
int clubenolugar(const Jogo& jogo, int l, int d, int p) {
    if (l < 0 || static_cast<size_t>(l) >= jogo.ligas.size() || d < 1 || d > 4 || p < 1 || p > 20) return -1;
    const int c = jogo.ligas[static_cast<size_t>(l)].ordemfinal[d - 1][p - 1];
    return clubevalido(jogo, c) ? c : -1;
}

bool humano(const Jogo& jogo, int c) { return clubevalido(jogo, c) && jogo.times[static_cast<size_t>(c)].humano; }

// ---------------------------------------------------------------- confidence

int diretorialiga(const time_& t, int desfecho, int lado, bool vinte) {
    const int P = t.colocacao[1];
    const bool devendo = t.caixa < 0;
    int d = 0;
    if (desfecho == 0) {
        if (t.humano && devendo) d -= 10;
        if (vinte) {
            if (lado == 1) d += P == 1 ? 2 : P == 2 ? 1 : entre(P, 10, 16) ? -2 : entre(P, 17, 20) ? -5 : 0;
            else d += entre(P, 1, 2) ? 3 : entre(P, 3, 6) ? 1 : entre(P, 14, 16) ? -2 : entre(P, 17, 20) ? -4 : 0;
        } else {
            d += entre(P, 1, 2) ? 5 : entre(P, 3, 4) ? 4 : entre(P, 7, 8) ? -3 : entre(P, 9, 10) ? -5 : 0;
        }
    } else if (desfecho == 1) {
        if (t.humano && devendo) d -= 9;
        if (vinte) d += entre(P, 1, 2) ? 5 : entre(P, 3, 6) ? 3 : entre(P, 7, 10) ? 1 : 0;
        else d += entre(P, 1, 2) ? 7 : entre(P, 3, 4) ? 5 : entre(P, 5, 6) ? 3 : entre(P, 7, 8) ? 1 : 0;
    } else {
        // After a loss, debt costs any club 12, not only a human one, and a club with nivel above
        // 20 loses 2 more.
        if (devendo) d -= 12;
        if (t.nivel > 20) d -= 2;
        if (lado == 1) {
            if (vinte) d -= entre(P, 1, 3) ? 1 : entre(P, 4, 8) ? 2 : entre(P, 9, 10) ? 3 : entre(P, 11, 16) ? 5 : entre(P, 17, 20) ? 7 : 0;
            else d -= entre(P, 1, 2) ? 1 : entre(P, 3, 4) ? 2 : entre(P, 5, 8) ? 5 : entre(P, 9, 10) ? 7 : 0;
        } else {
            if (vinte) d -= entre(P, 4, 8) ? 1 : entre(P, 9, 10) ? 2 : entre(P, 11, 16) ? 4 : entre(P, 17, 20) ? 7 : 0;
            else d -= entre(P, 3, 4) ? 1 : entre(P, 5, 8) ? 5 : entre(P, 9, 10) ? 7 : 0;
        }
    }
    return d;
}

// This uses the state-championship place. For example, a draw at P=2 gives +3, at P=5 gives -2,
// and at P=3 or 4 gives 0.
int diretoriaestadual(const time_& t, int desfecho) {
    const int P = t.colocacao[3];
    int d = t.humano && t.caixa < 0 ? -10 : 0;
    if (desfecho == 0) d += P < 3 ? 3 : P >= 5 ? -2 : 0;
    else if (desfecho == 1) d += P <= 2 ? 5 : 2;
    else d -= P >= 4 ? 5 : 2;
    return d;
}

// A win always starts from +5 and a loss from -5, before the place bonus or penalty. For example,
// a loss at P=19 with vinte gives -12.
int torcidaliga(const time_& t, int desfecho, bool vinte) {
    const int P = t.colocacao[1];
    if (desfecho == 0) {
        if (vinte) return entre(P, 1, 2) ? 3 : entre(P, 5, 10) ? -1 : entre(P, 11, 16) ? -3 : entre(P, 17, 20) ? -5 : 0;
        return entre(P, 1, 2) ? 2 : entre(P, 5, 8) ? -5 : entre(P, 9, 10) ? -7 : 0;
    }
    if (desfecho == 1) {
        if (vinte) return 5 + (entre(P, 1, 2) ? 3 : entre(P, 3, 4) ? 1 : 0);
        return 5 + (entre(P, 1, 2) ? 5 : entre(P, 3, 4) ? 3 : 0);
    }
    if (vinte) return -5 - (entre(P, 13, 17) ? 3 : entre(P, 18, 20) ? 7 : 0);
    return -5 - (entre(P, 5, 7) ? 7 : entre(P, 8, 10) ? 10 : 0);
}

int torcidaestadual(const time_& t, int desfecho) {
    const int P = t.colocacao[3];
    if (desfecho == 0) return entre(P, 1, 2) ? 2 : entre(P, 5, 6) ? -2 : 0;
    if (desfecho == 1) return entre(P, 1, 2) ? 7 : entre(P, 3, 4) ? 5 : entre(P, 5, 6) ? 3 : 0;
    return entre(P, 1, 2) ? -3 : entre(P, 3, 4) ? -5 : entre(P, 5, 6) ? -7 : 0;
}

// ---------------------------------------------------------------- the doors

// Human clubs in ascending club order, empty slots last; each slot keeps its coach.
void reordenahumanos(Jogo& jogo) {
    estadojogo_& e = jogo.estado;
    std::vector<std::pair<int, int>> pares;
    for (int k = 0; k < MAX_HUMANOS; ++k)
        if (e.timeshumanos[k] >= 0) pares.push_back({e.timeshumanos[k], e.tecnicoshumanos[k]});
    std::sort(pares.begin(), pares.end());
    for (int k = 0; k < MAX_HUMANOS; ++k) {
        const bool usado = k < static_cast<int>(pares.size());
        e.timeshumanos[k] = usado ? pares[static_cast<size_t>(k)].first : -1;
        e.tecnicoshumanos[k] = usado ? pares[static_cast<size_t>(k)].second : -1;
    }
}

// A coach arriving at or leaving a human club starts the players afresh.
void elencoafresco(Jogo& jogo, int c) {
    // For each player in turn: the sale flag is cleared, morale set to 3 and its counter to 1, a
    // loan marked 1 is cleared, and the contract is set to 10 + `aleatorio(30)` weeks. There is
    // one draw per player, in squad order.
    for (const int32_t i : elencode(jogo, c)) {
        jogador_& j = jogo.jogadores[static_cast<size_t>(i)];
        j.avenda = 0;
        j.moral = 3;
        j.contadormoral = 1;
        if (j.emprestimo == 1) j.emprestimo = 0;
        defineContratoSemanas(jogo, 10 + jogo.aleatorio(30), static_cast<int>(i));
    }
}

// The marks are recomputed from the slots as they are now, so this must run after the slots are
// updated. Only the low byte of the league's `temhumano` is written; the other bits are kept. In a
// custom game the league mark is not touched.
void marcahumano(Jogo& jogo, int c) {
    const time_& t = clube(jogo, c);
    const int l = ligadopais(jogo, t.pais);
    bool naliga = false, noestado = false;
    for (int k = 0; k < MAX_HUMANOS; ++k) {
        const int h = jogo.estado.timeshumanos[k];
        if (!clubevalido(jogo, h)) continue;
        const time_& o = jogo.times[static_cast<size_t>(h)];
        if (o.pais == t.pais) naliga = true;
        if (o.pais == t.pais && o.estado == t.estado) noestado = true;
    }
    if (l >= 0 && !jogo.personalizado()) {
        int32_t& marca = jogo.ligas[static_cast<size_t>(l)].temhumano;
        marca = (marca & ~0xFF) | (naliga ? 1 : 0);
    }
    // The state mark is set only when state championships are played and the club is Brazilian
    // with a state in 0..26.
    if (jogo.estado.jogaestaduais && t.pais == PAIS_BRASIL && t.estado >= 0 && t.estado < 27)
        jogo.estaduais[static_cast<size_t>(t.estado)].temhumano = noestado ? 1 : 0;
}

// ---------------------------------------------------------------- replacement

bool desempregadocomputador(const tecnico_& k) { return !k.humano && k.time < 0; }

// The first unemployed computer coach that passes the test.
template <typename F>
int primeirodesempregado(const Jogo& jogo, F teste) {
    // The lowest-indexed coach wins, so the same state always gives the same coach.
    for (size_t i = 0; i < jogo.tecnicos.size(); ++i)
        if (desempregadocomputador(jogo.tecnicos[i]) && teste(jogo.tecnicos[i])) return static_cast<int>(i);
    return -1;
}

// A coach of a computer club of the club's league who may be poached, or -1.
int aliciavel(Jogo& jogo, int c, bool diadeliga) {
    const time_& t = clube(jogo, c);
    const int l = ligadopais(jogo, t.pais);
    if (l < 0 || t.divisao < 1) return -1;
    const bool vinte = formato20(jogo);
    const int i = vinte ? 17 + jogo.aleatorio(3) : 10;
    const int j = vinte ? 2 + jogo.aleatorio(3) : 2;
    const int e = vinte ? 5 : 3;
    int f = jogo.aleatorio(2);
    const int P = t.colocacao[1];
    if (diadeliga && P > 5) {
        const int limite = !vinte ? 20 : P >= 16 ? 20 : P >= 11 ? 50 : 70;
        f = jogo.aleatorio(100) > limite ? 1 : 0;
    }
    const int numdiv = jogo.ligas[static_cast<size_t>(l)].numdivisoes;
    if (t.divisao == jogo.estado.formato || numdiv < jogo.estado.formato) f = 0;
    // A coach can be poached only from a computer club other than this one, and only if his
    // `carencia` has run out.
    auto serve = [&](int x) {
        if (x < 0 || x == c || humano(jogo, x)) return false;
        const int k = jogo.times[static_cast<size_t>(x)].tecnico;
        return tecnicovalido(jogo, k) && jogo.tecnicos[static_cast<size_t>(k)].carencia == 0;
    };
    if (f == 0) {
        const int d = std::min(t.divisao, numdiv);
        for (int p = i; p >= e; --p)
            if (serve(clubenolugar(jogo, l, d, p))) return clubenolugar(jogo, l, d, p);
    } else if (t.divisao < numdiv) {
        // Below the league's last division there is nobody to poach.
        for (int p = j; p <= i; ++p)
            if (serve(clubenolugar(jogo, l, t.divisao + 1, p))) return clubenolugar(jogo, l, t.divisao + 1, p);
    }
    return -1;
}

// A coach nobody had heard of, hired when no other is free.
int novotecnico(Jogo& jogo, int c) {
    static const char* const NOMES[] = {"João",    "Paulo",  "André",     "Salvador", "Juarez", "Epitácio",
                                        "Jacozinho", "Gerard", "Firmino", "Sandro",   "Vítor"};
    static const char* const SOBRENOMES[] = {"Silva",  "Pinto",   "Souza",     "Oliveira",   "Magalhães", "Ferreira",
                                             "Peres",  "Batista", "Silveira",  "Nascimento", "Santos"};
    // The first name is drawn first: two draws in one expression come in the compiler's order.
    const char* const primeiro = NOMES[jogo.aleatorio(11)];
    const char* const sobrenome = SOBRENOMES[jogo.aleatorio(11)];
    const std::string nome = std::string(primeiro) + " " + sobrenome;
    // The coach starts zeroed and unemployed, with the club's country, and with a level equal to
    // its division so that later level matches find him. `push_back` can move the coaches'
    // storage; only indices are held.
    tecnico_ k = registrozerado<tecnico_>();
    k.nome.define(nome);
    k.time = -1;
    k.timeanterior = -1;
    k.pais = clube(jogo, c).pais;
    k.nivel = clube(jogo, c).divisao;
    jogo.tecnicos.push_back(k);
    return static_cast<int>(jogo.tecnicos.size()) - 1;
}

std::string nometecnico(const Jogo& jogo, int t) {
    return tecnicovalido(jogo, t) ? jogo.tecnicos[static_cast<size_t>(t)].nome.utf8() : std::string{};
}

// ---------------------------------------------------------------- offers

// The first club not managed by a human among the places, in the order given; a place with
// no club ends the search.
template <typename Lugares>
int procura(const Jogo& jogo, int l, int d, Lugares lugares) {
    for (int p : lugares) {
        const int c = clubenolugar(jogo, l, d, p);
        if (c < 0) return -1;
        if (!humano(jogo, c)) return c;
    }
    return -1;
}

// Both bounds are included. For example, `descendo(6, 1)` gives 6,5,4,3,2,1, and a reversed pair
// gives an empty list.
std::vector<int> descendo(int de, int ate) {
    std::vector<int> v;
    for (int p = de; p >= ate; --p) v.push_back(p);
    return v;
}
std::vector<int> subindo(int de, int ate) {
    std::vector<int> v;
    for (int p = de; p <= ate; ++p) v.push_back(p);
    return v;
}

// The draw is repeated until it differs from `propria`. When `propria` is -1, the first draw is
// taken; with fewer than two leagues, the club's own league is returned.
int outraliga(Jogo& jogo, int propria) {
    const int n = static_cast<int>(jogo.ligas.size());
    if (n < 2) return propria;
    int m = jogo.aleatorio(n);
    while (m == propria) m = jogo.aleatorio(n);
    return m;
}

bool temliga(const Jogo& jogo, int c) { return clubevalido(jogo, c) && ligadopais(jogo, jogo.times[static_cast<size_t>(c)].pais) >= 0; }

} // namespace

// ---------------------------------------------------------------- confidence

void atualizaconfianca(Jogo& jogo, int competicao, int c, int desfecho, int lado, int difnivel) {
    if (!clubevalido(jogo, c)) return;
    time_& t = clube(jogo, c);
    // Clubs of countries without a league keep their confidence.
    if (ligadopais(jogo, t.pais) < 0) return;
    const bool vinte = formato20(jogo);
    int d = 0;
    if (difnivel > 0) d += desfecho == 0 ? -1 : desfecho == 2 ? -2 : 0;
    if (difnivel < 0) d += desfecho == 0 ? 1 : desfecho == 1 ? 2 : 0;
    if (competicao == LIGA) d += diretorialiga(t, desfecho, lado, vinte);
    if (competicao == ESTADUAL) d += diretoriaestadual(t, desfecho);
    t.confdiretoria += d;
    if (competicao == LIGA || competicao == ESTADUAL) {
        t.conftorcida += competicao == LIGA ? torcidaliga(t, desfecho, vinte) : torcidaestadual(t, desfecho);
        if (t.conftorcida < 40) t.confdiretoria -= t.nivel <= 20 ? 8 : 5;
    }
    t.confdiretoria = std::clamp(t.confdiretoria, 0, 100);
    t.conftorcida = std::clamp(t.conftorcida, 0, 100);
}

void confiancadapartida(Jogo& jogo, int competicao, int h, int gh, int gv, int v) {
    if (!clubevalido(jogo, h) || !clubevalido(jogo, v) || h == v) return;
    const int nh = clube(jogo, h).nivel, nv = clube(jogo, v).nivel;  // bounded on load: the difference fits
    if (gh == gv) {
        atualizaconfianca(jogo, competicao, h, 0, 1, nh - nv);
        atualizaconfianca(jogo, competicao, v, 0, 2, nv - nh);
    } else {
        // In a decided match both clubs get the same `lado`: the side that won.
        const int lado = gh > gv ? 1 : 2;
        atualizaconfianca(jogo, competicao, h, gh > gv ? 1 : 2, lado, nh - nv);
        atualizaconfianca(jogo, competicao, v, gv > gh ? 1 : 2, lado, nv - nh);
    }
}

void confiancadodia(Jogo& jogo, int competicao, data dia) {
    for (size_t i = 0; i < jogo.partidas.size(); ++i) {
        const partida_& p = jogo.partidas[i];
        // Only played matches of that competition on that date count, in list order.
        if (p.competicao != competicao || p.data != dia || !p.jogado) continue;
        confiancadapartida(jogo, competicao, p.mandante, p.golsmandante, p.golsvisitante, p.visitante);
    }
}

// ---------------------------------------------------------------- the doors

void assumeclube(Jogo& jogo, int c, int t) {
    if (!clubevalido(jogo, c) || !tecnicovalido(jogo, t)) return;
    time_& x = clube(jogo, c);
    tecnico_& k = tecnico(jogo, t);
    x.tecnico = t;
    k.time = c;
    k.empregado = 1;
    x.confdiretoria = 100;
    x.conftorcida = 80;
    k.carencia = 5;
    caixanovotecnico(jogo, c);
    if (k.humano) {
        estadojogo_& e = jogo.estado;
        x.humano = 1;
        e.numhumanos += 1;
        for (int s = 0; s < MAX_HUMANOS; ++s)
            if (e.timeshumanos[s] < 0) {
                e.timeshumanos[s] = c;
                e.tecnicoshumanos[s] = t;
                break;
            }
        reordenahumanos(jogo);
        marcahumano(jogo, c);
        elencoafresco(jogo, c);
    }
    jogo.contratacoestecnicos.push_back({t, jogo.estado.temporada, c});
}

void deixaclube(Jogo& jogo, int c, int t) {
    if (!clubevalido(jogo, c) || !tecnicovalido(jogo, t)) return;
    time_& x = clube(jogo, c);
    tecnico_& k = tecnico(jogo, t);
    // The coach's level becomes the division he leaves, which `primeirodesempregado` later
    // matches. A human coach leaving division 2 of a two-division league, outside the 20 format,
    // gets level 4 instead.
    k.nivel = x.divisao;
    if (k.humano && !formato20(jogo) && x.divisao == 2) {
        const int l = ligadopais(jogo, x.pais);
        if (l >= 0 && jogo.ligas[static_cast<size_t>(l)].numdivisoes == 2) k.nivel = 4;
    }
    k.time = -1;
    k.timeanterior = c;
    x.tecnico = -1;
    k.empregado = 0;
    if (k.humano) {
        estadojogo_& e = jogo.estado;
        // For a human coach, the squad is reset before `humano` is cleared, so `elencode` still
        // sees the club as it was. Friendlies are cancelled except while a friendly competition is
        // running, the inbox is archived, and the marks are recomputed after the slot is emptied.
        elencoafresco(jogo, c);
        x.humano = 0;
        e.numhumanos = std::max(0, e.numhumanos - 1);
        for (int s = 0; s < MAX_HUMANOS; ++s)
            if (e.timeshumanos[s] == c) e.timeshumanos[s] = e.tecnicoshumanos[s] = -1;
        reordenahumanos(jogo);
        if (e.competicaoatual != AMISTOSO) cancelaamistosos(jogo, c);
        arquivamensagens(jogo, c);
        marcahumano(jogo, c);
    }
}

// ---------------------------------------------------------------- replacement

Substituto substitutocomputador(Jogo& jogo, int c, bool diadeliga) {
    const time_& t = clube(jogo, c);
    const int pais = t.pais, divisao = t.divisao;
    int k = primeirodesempregado(jogo, [&](const tecnico_& x) { return x.pais == pais && x.nivel == divisao; });
    if (k >= 0) return {k, false};
    const int x = aliciavel(jogo, c, diadeliga);
    if (x >= 0) return {clube(jogo, x).tecnico, true};
    k = primeirodesempregado(jogo, [&](const tecnico_& y) { return y.pais == pais; });
    if (k < 0) k = primeirodesempregado(jogo, [](const tecnico_&) { return true; });
    return {k, false};
}

int substitutohumano(Jogo& jogo, int c) {
    const time_& t = clube(jogo, c);
    const int pais = t.pais, divisao = t.divisao;
    int k = primeirodesempregado(jogo, [&](const tecnico_& x) { return x.pais == pais && x.nivel == divisao; });
    if (k < 0) k = primeirodesempregado(jogo, [&](const tecnico_& x) { return x.pais == pais; });
    // For division 2 and below, the coach of a same-country computer club of division 0 can be
    // taken; the caller must then release that club.
    if (k < 0 && divisao > 1)
        for (int o = 0; o < jogo.inicioselecoes() && k < 0; ++o) {
            const time_& y = jogo.times[static_cast<size_t>(o)];
            if (o != c && !y.humano && y.pais == pais && y.divisao == 0 && tecnicovalido(jogo, y.tecnico)) k = y.tecnico;
        }
    if (k < 0) k = primeirodesempregado(jogo, [](const tecnico_&) { return true; });
    // A brand-new coach is the last resort, so this never returns -1.
    if (k < 0) k = novotecnico(jogo, c);
    return k;
}

void completatecnicos(Jogo& jogo) {
    // A world built without coaches (no coach table at all) keeps none.
    if (jogo.tecnicos.empty()) return;
    // Only clubs of divisions 1..4 that have no coach are filled. A coach taken from another club
    // leaves it first.
    const int fim = std::min(jogo.inicioselecoes(), static_cast<int>(jogo.times.size()));
    for (int c = 0; c < fim; ++c) {
        const time_& t = jogo.times[static_cast<size_t>(c)];
        if (t.divisao < 1 || t.divisao > 4 || t.tecnico >= 0) continue;
        const int k = substitutohumano(jogo, c);
        const int anterior = tecnico(jogo, k).time;
        if (anterior >= 0) deixaclube(jogo, anterior, k);
        assumeclube(jogo, c, k);
    }
}

std::string motivodemissaohumano(const time_& t) {
    // Fans above 14 mean the reason depends on cash; otherwise fan pressure is the reason.
    if (t.conftorcida > 14)
        return t.caixa >= 0
                   ? traduz("você não foi aprovado como treinador de nosso clube, da próxima vez tente ter melhores resultados")
                   : traduz("pois você estava levando nosso clube para um pântano de dívidas sem fim");
    return traduz("porque a pressão da torcida foi grande pois seus resultados não estavam sendo bons");
}

std::string motivodemissaocomputador(const time_& t) {
    if (t.conftorcida > 14)
        return t.caixa >= 0 ? traduz("pois não foi aprovado como treinador do clube, muitas derrotas e poucas vitórias")
                            : traduz("pois estava levando nosso clube para um pântano de dívidas sem fim");
    return traduz("porque a pressão da torcida foi grande pois os resultados não estavam sendo nada bons");
}

void demitehumano(Jogo& jogo, int c, const std::string& motivo) {
    if (!clubevalido(jogo, c)) return;
    const int h = clube(jogo, c).tecnico;
    if (!tecnicovalido(jogo, h) || !tecnico(jogo, h).humano) return;
    // The replacement is chosen before the screen, so its name can be shown. The state changes
    // only after the screen call: the coach leaves, the replacement leaves his old club, and then
    // takes this one.
    const int novo = substitutohumano(jogo, c);
    const std::string texto =
        preenche(traduz("%1, %2 resolveu lhe demitir,%3."), {nometecnico(jogo, h), clube(jogo, c).nome.utf8(), motivo});
    jogo.telas->demitido(jogo, h, texto, preenche(traduz("Para seu lugar foi contratado %1"), {nometecnico(jogo, novo)}));
    deixaclube(jogo, c, h);
    const int anterior = tecnico(jogo, novo).time;
    if (anterior >= 0) deixaclube(jogo, anterior, novo);
    assumeclube(jogo, c, novo);
    jogo.ciclo.demissoes[1] += 1;
}

// Only clubs below `numtimesligas`, in divisions 1 and up, with board confidence under 10 are
// considered. A human coach is always dismissed. A computer coach goes only when the club's place
// in that competition is worse than 5th; an unknown code reads the league place.
void verificademissoes(Jogo& jogo, int codigo) {
    // A coach hired is spared from poaching for a few rounds.
    if (codigo == LIGA)
        for (tecnico_& k : jogo.tecnicos)
            if (k.carencia > 0) k.carencia -= 1;
    const int fim = std::min(jogo.estado.numtimesligas, static_cast<int>(jogo.times.size()));
    for (int c = 0; c < fim; ++c) {
        time_& t = clube(jogo, c);
        if (t.divisao < 1 || t.confdiretoria >= 10) continue;
        if (t.humano) {
            demitehumano(jogo, c, motivodemissaohumano(t));
            continue;
        }
        const int lugar = t.colocacao[codigo >= 0 && codigo < NUM_COMPETICOES ? codigo : LIGA];
        if (lugar <= 5) continue;
        const Substituto s = substitutocomputador(jogo, c, codigo == LIGA);
        if (s.tecnico < 0) continue;
        const int antigo = t.tecnico;
        const int l = ligadopais(jogo, t.pais);
        // The change is shown on screen only when the option is on and the league's low byte marks
        // a human club.
        if (jogo.estado.opvertrocatecnicos && l >= 0 && (jogo.ligas[static_cast<size_t>(l)].temhumano & 0xFF))
            jogo.telas->trocatecnico(jogo, c, antigo, s.tecnico, motivodemissaocomputador(t));
        // The replacement's old club is read before any change. For example, a poached coach from
        // club X moves here, and the dismissed coach takes over X, so the two swap.
        const int x = tecnico(jogo, s.tecnico).time;
        if (tecnicovalido(jogo, antigo)) deixaclube(jogo, c, antigo);
        if (x >= 0) deixaclube(jogo, x, s.tecnico);
        assumeclube(jogo, c, s.tecnico);
        if (s.aliciado && x >= 0 && tecnicovalido(jogo, antigo)) assumeclube(jogo, x, antigo);
        jogo.ciclo.demissoes[0] += 1;
    }
}

// The clubs are collected first because each dismissal re-sorts the slots. Human coaches of
// division-0 clubs are dismissed. The one exception, at the start, is a Brazilian club that is in
// a group of an active state championship under the regional rule.
void demitesemdivisao(Jogo& jogo, bool inicio) {
    std::vector<int> clubes;
    for (int k = 0; k < MAX_HUMANOS; ++k)
        if (clubevalido(jogo, jogo.estado.timeshumanos[k])) clubes.push_back(jogo.estado.timeshumanos[k]);
    for (int c : clubes) {
        const time_& t = clube(jogo, c);
        if (!t.humano || t.divisao != 0) continue;
        if (inicio && jogo.estado.regional && t.pais == PAIS_BRASIL && t.estado >= 0 && t.estado < 27 &&
            jogo.estaduais[static_cast<size_t>(t.estado)].ativo && t.grupoestadual > 0)
            continue;
        // The board's letter puts the full stop after the reason.
        demitehumano(jogo, c, traduz("nosso time está fora do próximo campeonato nacional. Boa sorte em um novo clube"));
    }
}

// ---------------------------------------------------------------- offers

std::vector<int> ofertasdesempregado(Jogo& jogo, int t, bool diaestadual) {
    std::vector<int> convites;
    if (!tecnicovalido(jogo, t) || jogo.ligas.empty()) return convites;
    const tecnico_& k = tecnico(jogo, t);
    int l0 = ligadopais(jogo, k.pais);
    if (l0 < 0) l0 = 0;
    int b = k.nivel;
    const bool vinte = formato20(jogo);
    const int N = timespordivisao(jogo);
    auto ofertavel = [&](int c) {
        return c >= 0 && !humano(jogo, c) && c != k.timeanterior &&
               std::find(convites.begin(), convites.end(), c) == convites.end();
    };
    if (diaestadual) {
        const liga_& L = jogo.ligas[static_cast<size_t>(l0)];
        int d = b;
        if (b == 0) d = jogo.estado.jogaestaduais && jogo.estado.regional && L.pais == PAIS_BRASIL ? 4 : L.numdivisoes;
        const int n = 1 + jogo.aleatorio(2);
        for (int o = 0; o < n; ++o)
            for (int tentativa = 0; tentativa < 100; ++tentativa) {
                const int p = vinte ? 20 - jogo.aleatorio(11) : 10 - jogo.aleatorio(7);
                const int c = clubenolugar(jogo, l0, d, p);
                if (ofertavel(c) && clube(jogo, c).noestadual) {
                    convites.push_back(c);
                    break;
                }
            }
    } else {
        // There are 1..4 offers, at most 2 under vinte when the level is 0 or 4 and up. The first
        // offer, or all of them under the `todasdal0` rule, comes from the home league; the others
        // come from random leagues.
        int n = 1 + jogo.aleatorio(4);
        if (vinte && (b == 0 || b >= 4)) n = std::min(n, 2);
        const bool todasdal0 = vinte && (b == 0 || b >= 3);
        for (int o = 0; o < n; ++o) {
            const int l = o == 0 || todasdal0 ? l0 : jogo.aleatorio(static_cast<int>(jogo.ligas.size()));
            const int numdiv = std::max(1, jogo.ligas[static_cast<size_t>(l)].numdivisoes);
            // A level of 0 takes the division count of the first league drawn, and keeps it for
            // the later offers.
            if (b == 0) b = numdiv;
            int g;
            // For example, with `b`=2 in a four-division league: the first draw above 30 keeps
            // division 2; otherwise a second draw below 20 gives 1, and otherwise 3. The result is
            // then forced into 1..numdiv.
            if (jogo.aleatorio(100) > 30 && b > 0) g = b;
            else if (jogo.aleatorio(100) < 20 && b < 4) g = b - 1;
            else g = b > 0 && numdiv > b ? b + 1 : numdiv;
            if (g == 0) g = 1;
            if (g < 0) g = numdiv;
            g = std::min(g, numdiv);
            for (int tentativa = 0; tentativa < 100; ++tentativa) {
                int p;
                if (!vinte) p = 10 - jogo.aleatorio(7);
                else if (g == 4) p = jogo.estado.turnoliga == 1 ? 15 - jogo.aleatorio(10) : 12 - jogo.aleatorio(6);
                else p = 20 - jogo.aleatorio(11);
                // The place is capped at the clubs per division, so a draw past the last club
                // still lands on a club.
                const int c = clubenolugar(jogo, l, g, std::min(p, N));
                if (ofertavel(c)) {
                    convites.push_back(c);
                    break;
                }
            }
        }
    }
    convites.resize(4, -1);
    return convites;
}

// At most one offer is made, always in slot 0. `m` is a random league and may be the club's own.
// Each case requires board confidence above 80 and a top place.
std::vector<int> ofertasempregado(Jogo& jogo, int c) {
    std::vector<int> convites(4, -1);
    if (!clubevalido(jogo, c) || jogo.ligas.empty()) return convites;
    const time_& t = clube(jogo, c);
    const int propria = ligadopais(jogo, t.pais);
    const int nligas = static_cast<int>(jogo.ligas.size());
    const int conf = t.confdiretoria, P = t.colocacao[1];
    const int m = jogo.aleatorio(nligas);
    int oferta = -1;
    if (!formato20(jogo)) {
        switch (t.divisao) {
            case 4:
            case 3: {
                int alvo;
                if (t.divisao == 4) alvo = jogo.aleatorio(100) == 99 ? 1 : (jogo.aleatorio(100) > 30 ? 3 : 2);
                else alvo = jogo.aleatorio(100) <= 10 ? 1 : 2;
                if (conf > 80 && P <= 2) oferta = procura(jogo, m, alvo, descendo(6, 1));
                break;
            }
            case 2:
            case 1: {
                if (t.divisao == 1 && nligas < 2) break;
                if (conf <= 80 || P > (t.divisao == 2 ? 3 : 2)) break;
                const int l = t.divisao == 2 ? m : outraliga(jogo, propria);
                int s = 1;
                // Later rules override earlier ones. For example, with P=1 and a state place of 3,
                // the search starts at place 5 and goes up to 10 of division 1.
                if (P == 1) s = 3;
                if (t.colocacao[2] == 2) s = 4;
                if (t.colocacao[3] == 3) s = 5;
                if (t.divisao == 1 && jogo.aleatorio(100) == 99) s = 2;
                oferta = procura(jogo, l, 1, subindo(s, 10));
                break;
            }
            default: break;
        }
    } else {
        static constexpr int INICIOS[5] = {19, 18, 16, 13, 10};
        switch (t.divisao) {
            case 4:
            case 3:
                if (conf > 80 && P <= (t.divisao == 4 ? 3 : 4))
                    oferta = procura(jogo, m, t.divisao - 1, descendo(INICIOS[jogo.aleatorio(5)], 4));
                break;
            case 2:
                if (conf > 80 && P <= 4) {
                    const int s = jogo.aleatorio(100) > 80 ? 8 + jogo.aleatorio(8) : 14 + jogo.aleatorio(6);
                    oferta = procura(jogo, m, 1, descendo(s, 5));
                }
                break;
            case 1:
                if (nligas >= 2 && conf > 80 && P <= 3) {
                    const int l = outraliga(jogo, propria);
                    const int s = 2 + jogo.aleatorio(P == 1 ? 3 : P == 2 ? 4 : 5);
                    oferta = procura(jogo, l, 1, subindo(s, 10));
                }
                break;
            default: break;
        }
    }
    // `temliga` drops -1 and clubs of countries without a league.
    if (temliga(jogo, oferta)) convites[0] = oferta;
    return convites;
}

// This runs only in the 20 format. Up to four offers: a first-division club of another league,
// then for a Brazilian first-division club in a four-division league with P up to 10, a computer
// club of division 4, and up to two clubs of its own first division. Each has its own draw, and
// `junta` drops repeats and anything past four.
std::vector<int> ofertasfimtemporada(Jogo& jogo, int c) {
    std::vector<int> convites;
    if (!clubevalido(jogo, c) || !formato20(jogo) || jogo.ligas.empty()) return std::vector<int>(4, -1);
    const time_& t = clube(jogo, c);
    const int propria = ligadopais(jogo, t.pais);
    const int nligas = static_cast<int>(jogo.ligas.size());
    const int conf = t.confdiretoria, P = t.colocacao[1];
    auto junta = [&](int x) {
        if (x >= 0 && convites.size() < 4 && std::find(convites.begin(), convites.end(), x) == convites.end())
            convites.push_back(x);
    };
    if (jogo.aleatorio(100) > 10 && t.divisao == 1 && nligas >= 2 && conf > 80 && P <= 4) {
        const int l = outraliga(jogo, propria);
        int R = 4;  // none of the rules below: the top four places
        if (P == 1) R = 3;
        if (t.colocacao[2] == 2) R = 4;
        // The state rule is checked last, so a state place under 4 widens the start to 1..6.
        if (t.colocacao[3] < 4) R = 6;
        if (jogo.aleatorio(100) == 99) R = 2;
        junta(procura(jogo, l, 1, subindo(1 + jogo.aleatorio(R), 10)));
    }
    if (t.pais == PAIS_BRASIL && t.divisao == 1 && propria >= 0 && jogo.ligas[static_cast<size_t>(propria)].numdivisoes == 4 &&
        P <= 10) {
        const int s = 10 + jogo.aleatorio(5);
        // The division-4 scan stops at an empty place. It skips human clubs and, when state
        // championships are played, clubs without a state group.
        for (int p = s; p >= 4; --p) {
            const int x = clubenolugar(jogo, propria, 4, p);
            if (x < 0) break;
            if (humano(jogo, x)) continue;
            if (jogo.estado.jogaestaduais && clube(jogo, x).grupoestadual <= 0) continue;
            junta(x);
            break;
        }
        const int s2 = 2 + jogo.aleatorio(4);
        if (jogo.aleatorio(100) > 30 && P == 1) junta(procura(jogo, propria, 1, subindo(s2, 20)));
        const int s3 = 12 + jogo.aleatorio(7);
        if (jogo.aleatorio(100) > 30) junta(procura(jogo, propria, 1, subindo(s3, 20)));
    }
    convites.resize(4, -1);
    return convites;
}

void aceitaconvite(Jogo& jogo, int t, int c) {
    // The offered club's coach is released first. If the accepting coach had a club, the released
    // coach takes it over, so the two swap.
    if (!tecnicovalido(jogo, t) || !clubevalido(jogo, c) || humano(jogo, c)) return;
    const int antigo = clube(jogo, c).tecnico;
    if (tecnicovalido(jogo, antigo)) deixaclube(jogo, c, antigo);
    const int meu = tecnico(jogo, t).time;
    if (clubevalido(jogo, meu)) {
        deixaclube(jogo, meu, t);
        if (tecnicovalido(jogo, antigo)) assumeclube(jogo, meu, antigo);
    }
    assumeclube(jogo, c, t);
    // Accepting the offer starts the squad afresh once more, after the coach's arrival.
    for (const int32_t i : elencode(jogo, c)) {
        jogador_& j = jogo.jogadores[static_cast<size_t>(i)];
        j.moral = 3;
        j.contadormoral = 1;
        defineContratoSemanas(jogo, 10 + jogo.aleatorio(30), static_cast<int>(i));
    }
    novamensagem(jogo, c, MSG_BOASVINDAS, 1);
}

bool mostraconvites(Jogo& jogo, int t, const std::vector<int>& convites) {
    // The first slot must hold a real club with a league. The choice must be one of the offers, so
    // -1 from padding or an unknown club changes nothing.
    if (convites.empty() || !temliga(jogo, convites.front())) return false;
    tecnico(jogo, t).marcacarreira = 0;
    const std::optional<int> resposta = jogo.telas->convitetecnico(jogo, t, tecnico(jogo, t).time >= 0, convites);
    const int escolhido = resposta ? *resposta : conviteautomatico(jogo, t, convites);
    if (escolhido < 0 || std::find(convites.begin(), convites.end(), escolhido) == convites.end()) return false;
    aceitaconvite(jogo, t, escolhido);
    return true;
}

void convitesdodia(Jogo& jogo, int codigo) {
    const estadojogo_& e = jogo.estado;
    // Employed coaches get offers only on league days of the second half, from the second season,
    // in even rounds 4..16. The clubs are collected first, because accepting an offer re-sorts the
    // slots.
    if (codigo == LIGA && e.turnoliga == 2 && e.temporada >= 2 && e.rodadaliga % 2 == 0 && e.rodadaliga >= 4 &&
        e.rodadaliga <= 16) {
        std::vector<int> clubes;
        for (int k = 0; k < MAX_HUMANOS; ++k)
            if (clubevalido(jogo, e.timeshumanos[k])) clubes.push_back(e.timeshumanos[k]);
        for (int c : clubes) {
            const int t = clube(jogo, c).tecnico;
            if (clube(jogo, c).humano && tecnicovalido(jogo, t)) mostraconvites(jogo, t, ofertasempregado(jogo, c));
        }
    }
    // Unemployed human coaches get offers on league and state days, unless `aleatorio(3)` returns
    // 0. Whether the coach is still unemployed is rechecked at call time.
    if ((codigo == LIGA || codigo == ESTADUAL) && jogo.aleatorio(3) != 0)
        for (int t : tecnicoshumanossemclube(jogo))
            if (tecnico(jogo, t).time < 0) mostraconvites(jogo, t, ofertasdesempregado(jogo, t, codigo == ESTADUAL));
}

void convitesfimtemporada(Jogo& jogo) {
    if (!formato20(jogo)) return;
    std::vector<int> clubes;
    for (int k = 0; k < MAX_HUMANOS; ++k)
        if (clubevalido(jogo, jogo.estado.timeshumanos[k])) clubes.push_back(jogo.estado.timeshumanos[k]);
    for (int c : clubes) {
        const int t = clube(jogo, c).tecnico;
        if (clube(jogo, c).humano && tecnicovalido(jogo, t)) mostraconvites(jogo, t, ofertasfimtemporada(jogo, c));
    }
}

// ---------------------------------------------------------------- resignation and the coaches' list

void sedemite(Jogo& jogo) {
    // `demitehumano` does nothing when the current club's coach is not human.
    demitehumano(jogo, jogo.estado.timeatual, traduz("conforme você solicitou, boa sorte no próximo clube"));
}

void sedemiteepassaavez(Jogo& jogo) {
    if (jogo.ciclo.etapa != Etapa::clube || !humano(jogo, jogo.estado.timeatual)) return;
    const int vez = jogo.ciclo.vezatual;
    sedemite(jogo);
    // The slots closed up behind the coach who left: the next one now holds his place.
    jogo.ciclo.vezatual = std::max(0, vez - 1);
    proximavez(jogo);
}

std::vector<int> tecnicoshumanos(const Jogo& jogo) {
    std::vector<int> v;
    for (size_t i = 0; i < jogo.tecnicos.size(); ++i)
        if (jogo.tecnicos[i].humano) v.push_back(static_cast<int>(i));
    return v;
}

std::vector<int> tecnicoshumanossemclube(const Jogo& jogo) {
    std::vector<int> v;
    for (int t : tecnicoshumanos(jogo))
        if (jogo.tecnicos[static_cast<size_t>(t)].time < 0) v.push_back(t);
    return v;
}

// An empty string means success; otherwise the refusal text is returned. The coach takes the
// game's country, or the first league's when that country has none, and that league's last
// division as his level, or 0 without a league.
std::string adicionatecnicohumano(Jogo& jogo, const std::string& nome) {
    if (nome.empty()) return traduz("Nome do técnico não informado");
    // Every human coach must find a turn slot once he takes a club.
    if (tecnicoshumanos(jogo).size() >= MAX_HUMANOS) return traduz("Já existem 6 técnicos humanos no jogo");
    tecnico_ k = registrozerado<tecnico_>();
    k.nome.define(nome);
    k.time = -1;
    k.timeanterior = -1;
    k.humano = 1;
    k.marcacarreira = 1;
    k.reservado = 0;
    k.pais = jogo.estado.pais;
    if (ligadopais(jogo, k.pais) < 0 && !jogo.ligas.empty()) k.pais = jogo.ligas[0].pais;
    const int l = ligadopais(jogo, k.pais);
    k.nivel = l >= 0 ? jogo.ligas[static_cast<size_t>(l)].numdivisoes : 0;
    jogo.tecnicos.push_back(k);
    return {};
}

std::string removetecnicohumano(Jogo& jogo, int t) {
    // An employed coach is refused. The record stays in `tecnicos` with `humano` cleared, so no
    // other coach's index changes.
    if (!tecnicovalido(jogo, t) || !tecnico(jogo, t).humano) return {};
    if (tecnico(jogo, t).time >= 0) return traduz("Para remover um técnico antes é necessário demiti-lo do time.");
    deixaselecao(jogo, t);
    tecnico(jogo, t).humano = 0;
    tecnico(jogo, t).empregado = 0;
    return {};
}

std::vector<int> contratacoesrecentes(const Jogo& jogo) {
    std::vector<int> v;
    // These are indices into `contratacoestecnicos`, newest first.
    for (int i = static_cast<int>(jogo.contratacoestecnicos.size()) - 1; i >= 0; --i) v.push_back(i);
    return v;
}

// ---------------------------------------------------------------- the round's messages

void instalaavisos(Jogo& jogo) {
    // The callbacks hold a raw pointer to the game, so they must not outlive it. Messages go only
    // to human clubs, and a player index of 0 or below is ignored.
    AvisosPartida& a = jogo.rodada.avisos;
    Jogo* j = &jogo;
    auto clubedojogador = [j](int jogador) {
        if (jogador <= 0 || static_cast<size_t>(jogador) >= j->jogadores.size()) return -1;
        const int c = j->jogadores[static_cast<size_t>(jogador)].time;
        return humano(*j, c) ? c : -1;
    };
    a.suspensao = [j, clubedojogador](int jogador, int jogos) {
        const int c = clubedojogador(jogador);
        if (c >= 0) novamensagem(*j, c, MSG_EXPULSAO, jogos, 0, 0, jogador);
    };
    a.contusao = [j, clubedojogador](int jogador, int semanas) {
        const int c = clubedojogador(jogador);
        if (c >= 0) novamensagem(*j, c, MSG_CONTUSAO, semanas, 0, 0, jogador);
    };
    a.cansado = [j, clubedojogador](int jogador) {
        const int c = clubedojogador(jogador);
        if (c >= 0) novamensagem(*j, c, MSG_JOGADOR, 6, 0, 0, jogador);
    };
    a.goleada = [j](int c) {
        if (humano(*j, c)) novamensagem(*j, c, MSG_GOLEADA, 0);
    };
}

} // namespace quintaro
