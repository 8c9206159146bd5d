/*
 * Runs a day of matches, one competition at a time, and writes the results back into the season's
 * records. `abrerodada` builds the day's list of competitions and sets up the first one that is to
 * be shown. Competitions that are not shown are played and closed at once. A shown competition
 * then advances one engine step per `tiquerodada` call. When the counter reaches `PASSO_FIM`,
 * `fimrodada` stores results and totals, settles knock-out ties and archives the round before the
 * next competition is set up. All progress lives in `jogo.rodada`: the competition index, the step
 * counter, the match list and the `aberta`/`encerrada` flags, so `abrerodada` must come before
 * ticking or simulating.
 */
#include "partida/rodada.h"

#include <algorithm>
#include <span>

#include "competicoes/calendario.h"
#include "competicoes/classificacao.h"
#include "competicoes/copas.h"
#include "competicoes/historico.h"
#include "competicoes/selecoes.h"
#include "dados/vocabulario.h"
#include "partida/escalacao.h"
#include "partida/motor.h"
#include "partida/penaltis.h"
#include "utils/texto.h"
#include "partida/registros.h"
#include "utils/numeros.h"
#include "utils/perfil.h"
#include "utils/traducao.h"

namespace quintaro {

namespace {

// Negative or out-of-range indices count as no club, which is how fixtures still waiting for a
// club are skipped.
bool clubevalido(const Jogo& jogo, int c) { return c >= 0 && static_cast<size_t>(c) < jogo.times.size(); }

bool humano(const Jogo& jogo, int c) { return clubevalido(jogo, c) && jogo.times[static_cast<size_t>(c)].humano; }

// The index is taken as given; callers pass values returned by `novojogodarodada` or stored in
// `rodada.humanas`.
jogo_& partidadarodada(Jogo& jogo, int m) { return jogo.rodada.jogosdarodada[static_cast<size_t>(m)]; }

std::string nomejogador(const Jogo& jogo, int j) {
    // Index 0 and out-of-range indices give an empty name, so an event without a player yields
    // empty text rather than failing.
    if (j <= 0 || static_cast<size_t>(j) >= jogo.jogadores.size()) return {};
    return jogo.jogadores[static_cast<size_t>(j)].nome.utf8();
}

const CompeticaoDia* competicaoatual(const Jogo& jogo) {
    const Rodada& r = jogo.rodada;
    // Gives null both before the first competition (index -1) and after the last, when the index
    // equals the list size.
    if (r.competicao < 0 || static_cast<size_t>(r.competicao) >= r.competicoesdodia.size()) return nullptr;
    return &r.competicoesdodia[static_cast<size_t>(r.competicao)];
}

// The club's line-up of the day, made by the computer when none was confirmed.
void garanteescalacao(Jogo& jogo, int clube) {
    // An index into `rodada.escalacoes` means a line-up already exists for the day; only otherwise
    // does the computer build one.
    const int e = jogo.times[static_cast<size_t>(clube)].escalacao;
    if (e >= 0 && static_cast<size_t>(e) < jogo.rodada.escalacoes.size()) return;
    escalacaocomputador(jogo, clube);
}

// The clubs of a match of the competition's list: home and away.
std::pair<int, int> clubesdojogo(const Jogo& jogo, int codigo, int indice) {
    // World Club matches live in `jogosmundial`; every other competition indexes fixture rows in
    // `jogo.partidas`.
    if (codigo == MUNDIAL) {
        const jogomundial_& p = jogo.jogosmundial[static_cast<size_t>(indice)];
        return {p.time1, p.time2};
    }
    const partida_& p = jogo.partidas[static_cast<size_t>(indice)];
    return {p.mandante, p.visitante};
}

// Sets up every match of the current competition of the day.
void preparacompeticao(Jogo& jogo) {
    Rodada& r = jogo.rodada;
    // Per-competition state is cleared here, and the counter goes back to 0 so the first tick
    // registers the starts.
    r.jogosdarodada.clear();
    r.eventos.clear();
    r.amarelados.clear();
    r.humanas.clear();
    r.contador = 0;
    r.tempo = 1;
    r.disputas = 0;
    r.folha = FolhaRodada{};
    // With no current competition the match list stays empty, and `proximacompeticao` skips it.
    const CompeticaoDia* c = competicaoatual(jogo);
    if (!c) return;
    r.exibida = competicaoexibida(jogo, *c);
    // `automatico` is read by `exibeevento` to suppress sounds and the sending-off prompt in
    // competitions that are not shown.
    r.automatico = !r.exibida;
    r.folha = folhadacompeticao(jogo, *c);
    for (int i : jogosdacompeticao(jogo, *c)) {
        const auto [h, v] = clubesdojogo(jogo, c->codigo, i);
        // World Club matches get -1 as fixture row, so `fimrodada` writes nothing into
        // `jogo.partidas` for them and `resolveconfrontos` finds them by club pair instead.
        preparapartida(jogo, h, v, c->codigo == MUNDIAL ? -1 : i, c->codigo);
    }
}

void passo(Jogo& jogo, Tique* t);

// The competition set up, played to the end at once and written back.
void jogasilenciosa(Jogo& jogo) {
    Rodada& r = jogo.rodada;
    {
        const perfil::Trecho trecho(perfil::motor);
        // Same start registration that `tiquerodada` does at counter 0, then steps with no `Tique`
        // until `PASSO_FIM`.
        for (size_t m = 0; m < r.jogosdarodada.size(); ++m) registrainicio(jogo, static_cast<int>(m));
        while (r.contador < PASSO_FIM) passo(jogo, nullptr);
    }
    // The counter is reset before closing, in the same order as the `PASSO_FIM` branch of
    // `tiquerodada`.
    r.contador = 0;
    const perfil::Trecho trecho(perfil::fechamento);
    fimrodada(jogo);
}

// Sets up the following competitions of the day, playing the silent ones at once,
// until one is to be shown or the day is over.
void proximacompeticao(Jogo& jogo) {
    Rodada& r = jogo.rodada;
    // Pre-increment starts from the -1 set by `abrerodada`. Empty competitions are passed over, a
    // shown one stops the loop already set up, and silent ones are played whole.
    while (++r.competicao < static_cast<int>(r.competicoesdodia.size())) {
        preparacompeticao(jogo);
        if (r.jogosdarodada.empty()) continue;
        if (r.exibida) return;
        jogasilenciosa(jogo);
    }
    // Reached only when the list is used up; from here `competicaoatual` returns null and
    // `tiquerodada` does nothing.
    r.exibida = false;
    r.encerrada = true;
}

void passo(Jogo& jogo, Tique* t) {
    Rodada& r = jogo.rodada;
    // The counter moves before simulating, so the first step of a match is step 1.
    r.contador += 1;
    for (size_t m = 0; m < r.jogosdarodada.size(); ++m) {
        const jogo_& p = r.jogosdarodada[m];
        // Past the start of stoppage time, a match whose `passofinal` is below the counter has
        // ended and takes no more steps, while the others go on.
        if (r.contador > PASSO_ACRESCIMOS && p.passofinal < r.contador) continue;
        const int ev = simulapasso(jogo, static_cast<int>(m));
        // A negative value means the step produced no event; silent play (null `t`) collects no
        // events at all.
        if (ev < 0 || !t) continue;
        t->eventos.push_back({static_cast<int>(m), ev});
        // Only a sending-off can ask for the tactics screen: the other events need no text here.
        if (static_cast<size_t>(ev) >= r.eventos.size() || r.eventos[static_cast<size_t>(ev)].tipo != EV_CARTAO) continue;
        const ExibicaoEvento x = exibeevento(jogo, ev);
        // `expulsaohumana` is only ever set outside automatic play, so silent competitions never
        // open the tactics screen.
        if (x.expulsaohumana) jogo.telas->taticas(jogo, static_cast<int>(m), x.lado);
    }
}

// Second legs of the competition's two-legged ties: their leg-1 rows.
std::vector<int> segundasmaos(const Jogo& jogo, int codigo) {
    // Relies on the two legs of a tie being adjacent rows, the first leg just before the second;
    // row 0 cannot be a second leg.
    std::vector<int> idas;
    for (const jogo_& m : jogo.rodada.jogosdarodada) {
        const int f = m.partida;
        if (f <= 0 || static_cast<size_t>(f) >= jogo.partidas.size()) continue;
        const partida_& volta = jogo.partidas[static_cast<size_t>(f)];
        const partida_& ida = jogo.partidas[static_cast<size_t>(f - 1)];
        // Outside the national cup, rounds below 4 are group games and never form ties.
        if (codigo != COPANACIONAL && volta.rodada < 4) continue;  // continental group stage
        if (ida.competicao != volta.competicao || ida.pais != volta.pais || ida.rodada != volta.rodada) continue;
        // A pair counts only with the clubs swapped and the first leg already played.
        if (ida.mandante != volta.visitante || ida.visitante != volta.mandante || !ida.jogado) continue;
        idas.push_back(f - 1);
    }
    return idas;
}

// Knock-out ties decided by this round: shoot-outs where still level, then the bracket.
void resolveconfrontos(Jogo& jogo, const CompeticaoDia& c) {
    if (c.codigo == COPANACIONAL || c.codigo == CONTINENTAL1 || c.codigo == CONTINENTAL2) {
        const std::vector<int> idas = segundasmaos(jogo, c.codigo);
        for (int f : idas) {
            const partida_& ida = jogo.partidas[static_cast<size_t>(f)];
            const partida_& volta = jogo.partidas[static_cast<size_t>(f + 1)];
            // Goals are passed from the first leg's home club's view: its goals at home, the
            // opponent's there, its goals away, the opponent's at home. A result of 3 sends the
            // tie to `desempate`.
            if (decideconfronto(ida.golsmandante, ida.golsvisitante, volta.golsvisitante, volta.golsmandante) == 3)
                desempate(jogo, c.codigo, f, ida.mandante, ida.visitante);
        }
        // The bracket moves on only when at least one tie ended in this round.
        if (!idas.empty()) avancamatamata(jogo, c.codigo, c.alvo);
    } else if (c.codigo == MUNDIAL) {
        for (const jogo_& m : jogo.rodada.jogosdarodada) {
            for (size_t k = 0; k < jogo.jogosmundial.size(); ++k) {
                jogomundial_& p = jogo.jogosmundial[k];
                // Home and away (`time[1]`, `time[2]`) must equal `time1`/`time2`; the first
                // matching row is taken and the search stops.
                if (p.time1 != m.time[1] || p.time2 != m.time[2]) continue;
                p.gols1 = m.gols[1];
                p.gols2 = m.gols[2];
                if (m.gols[1] != m.gols[2]) p.vencedor = m.gols[1] > m.gols[2] ? p.time1 : p.time2;
                else desempate(jogo, MUNDIAL, static_cast<int>(k), p.time1, p.time2);
                break;
            }
        }
        // Called after every World Club round, whether or not a row matched.
        avancamundial(jogo);
    } else if (c.codigo >= COPADOMUNDO && c.codigo <= EUROCOPA) {
        for (const jogo_& m : jogo.rodada.jogosdarodada) {
            // A negative index skips the match. Otherwise the shoot-out score left in
            // `rodada.disputa` after `desempate` is copied onto the fixture.
            const int k = registrajogoselecao(jogo, m.partida);
            if (k < 0) continue;
            desempate(jogo, c.codigo, k, m.time[1], m.time[2]);
            partida_& f = jogo.partidas[static_cast<size_t>(m.partida)];
            f.penaltismandante = jogo.rodada.disputa.placar[0];
            f.penaltisvisitante = jogo.rodada.disputa.placar[1];
        }
    }
}

// The state final's legs go into the state record: leg 1 at the runner-up's, leg 2 at the leader's.
void finalestadual(Jogo& jogo, const partida_& p) {
    // For state fixtures `pais` indexes `estaduais`.
    if (p.pais < 0 || p.pais >= static_cast<int>(jogo.estaduais.size())) return;
    estadual_& s = jogo.estaduais[static_cast<size_t>(p.pais)];
    // In leg 1 the runner-up (`finalista2`) plays at home, so the leader's goals are the away
    // goals; a pairing that matches neither leg changes nothing.
    if (p.mandante == s.finalista2 && p.visitante == s.finalista1) {
        s.golslider1 = p.golsvisitante;
        s.golsvice1 = p.golsmandante;
    } else if (p.mandante == s.finalista1 && p.visitante == s.finalista2) {
        s.golslider2 = p.golsmandante;
        s.golsvice2 = p.golsvisitante;
    }
}

// Scales possession by a factor and rounds it: 100 becomes 90 with 0.9 and 70 with 0.7.
int32_t contrataque(int32_t posse, double fator) { return static_cast<int32_t>(arredonda(posse * fator)); }

} // namespace

// Two counter steps make a minute. Below 93 it is the first half (c=90 gives 45); from 93 on it
// counts again from 92 (c=150 gives 29).
int minutodocontador(int c) {
    if (c <= 1) return 1;
    return static_cast<int>(c < 93 ? arredonda(c / 2.0) : arredonda((c - 92) / 2.0));
}

FolhaRodada folhadacompeticao(const Jogo& jogo, const CompeticaoDia& c) {
    const estadojogo_& e = jogo.estado;
    FolhaRodada f;
    switch (c.codigo) {
        case LIGA:
            // Second-half league rounds continue the numbering: round 3 of the second half gives
            // 22 when `formato20` holds, otherwise 12.
            f.numero = e.rodadaliga + (e.turnoliga == 2 ? (formato20(jogo) ? 19 : 9) : 0);
            f.turno = e.turnoliga;
            f.subcompeticao = c.alvo;
            break;
        case COPANACIONAL:
            f.numero = e.fasecopa;
            f.turno = e.jogocopa;
            f.subcompeticao = c.alvo;
            break;
        case ESTADUAL:
            // Rounds 1..5 of each half, then the final's two legs as 11 and 12.
            f.numero = e.rodadaestadual >= 6 ? e.rodadaestadual + 5 : e.rodadaestadual;
            // For the final the half number becomes the leg: round 6 gives number 11, leg 1; round
            // 7 gives 12, leg 2.
            f.turno = e.rodadaestadual >= 6 ? e.rodadaestadual - 5 : e.turnoestadual;
            f.subcompeticao = c.alvo;
            break;
        case CONTINENTAL1:
        case CONTINENTAL2: {
            const bool lib = c.codigo == CONTINENTAL1;
            const int rodada = lib ? e.rodadalib : e.rodadasul;
            // Group rounds 1..3 of each half, then the knock-out phases 4..7 as 7..10.
            f.numero = rodada >= 4 ? rodada + 3 : rodada;
            // In knock-out phases the leg number replaces the half number.
            f.turno = rodada >= 4 ? (lib ? e.jogolib : e.jogosul) : (lib ? e.turnolib : e.turnosul);
            f.subcompeticao = c.alvo;
            break;
        }
        case MUNDIAL: f.numero = 1; break;
        case COPADOMUNDO:
        case COPAAMERICA:
        case EUROCOPA: f.numero = e.faseselecoes; break;
        default: break;
    }
    return f;
}

std::vector<CompeticaoDia> competicoesdodia(const Jogo& jogo) {
    std::vector<CompeticaoDia> lista;
    const int codigo = jogo.estado.competicaoatual;
    switch (codigo) {
        case LIGA:
        case COPANACIONAL:
            // One entry per league index for league and national cup days, so each country is set
            // up and played separately.
            for (size_t p = 0; p < jogo.ligas.size(); ++p) lista.push_back({codigo, static_cast<int>(p)});
            break;
        case ESTADUAL:
            for (size_t s = 0; s < jogo.estaduais.size(); ++s)
                if (jogo.estaduais[s].ativo) lista.push_back({codigo, static_cast<int>(s)});
            break;
        case CONTINENTAL1:
        case CONTINENTAL2:
            // Continental days have two entries, with `alvo` 1 and 2, which `nomelegenda` names as
            // separate tournaments.
            lista.push_back({codigo, 1});
            lista.push_back({codigo, 2});
            break;
        default:
            // Other known codes get one entry with `alvo` -1, which disables the country filter in
            // `jogosdacompeticao`; an unknown code yields an empty day.
            if (codigo >= 0 && codigo < NUM_COMPETICOES) lista.push_back({codigo, -1});
            break;
    }
    return lista;
}

std::span<const int32_t> partidasdodia(const Jogo& jogo, data dia) {
    Jogo::IndicePartidas& x = jogo.indicepartidas;
    // The date-sorted index of fixture rows is rebuilt only when the fixture vector's buffer or
    // size differs from what was cached.
    if (x.dados != jogo.partidas.data() || x.tamanho != jogo.partidas.size()) {
        x.pordata.resize(jogo.partidas.size());
        for (size_t i = 0; i < x.pordata.size(); ++i) x.pordata[i] = static_cast<int32_t>(i);
        // Stable sorting keeps rows of the same date in row order, so matches of a day come out in
        // fixture order.
        std::stable_sort(x.pordata.begin(), x.pordata.end(), [&](int32_t a, int32_t b) {
            return jogo.partidas[static_cast<size_t>(a)].data < jogo.partidas[static_cast<size_t>(b)].data;
        });
        x.dados = jogo.partidas.data();
        x.tamanho = jogo.partidas.size();
    }
    const auto dataem = [&](int32_t i) { return jogo.partidas[static_cast<size_t>(i)].data; };
    // Two binary searches bound the rows dated `dia`. The span points into the cached index and
    // stays valid until the next rebuild.
    const auto de = std::partition_point(x.pordata.begin(), x.pordata.end(), [&](int32_t i) { return dataem(i) < dia; });
    const auto ate = std::partition_point(de, x.pordata.end(), [&](int32_t i) { return dataem(i) == dia; });
    return {de, ate};
}

std::vector<int> jogosdacompeticao(const Jogo& jogo, const CompeticaoDia& c) {
    std::vector<int> lista;
    if (c.codigo == MUNDIAL) {
        const int fase = jogo.estado.fasemundial;
        // Phases 1 to 3 each use two rows: phase 2 gives rows 2 and 3. Any other phase gives no
        // matches.
        if (fase < 1 || fase > 3) return lista;
        for (int k = 2 * (fase - 1); k < 2 * fase; ++k) {
            const jogomundial_& p = jogo.jogosmundial[static_cast<size_t>(k)];
            if (clubevalido(jogo, p.time1) && clubevalido(jogo, p.time2)) lista.push_back(k);
        }
        return lista;
    }
    for (const int32_t i : partidasdodia(jogo, jogo.dataatual)) {
        const partida_& p = jogo.partidas[static_cast<size_t>(i)];
        // Played rows, rows of another competition and, with `alvo` set, rows of another country
        // are left out.
        if (p.jogado || p.data != jogo.dataatual || p.competicao != c.codigo) continue;
        if (c.alvo >= 0 && p.pais != c.alvo) continue;
        // A fixture still waiting for a club is not played.
        if (!clubevalido(jogo, p.mandante) || !clubevalido(jogo, p.visitante)) continue;
        lista.push_back(static_cast<int>(i));
    }
    return lista;
}

bool competicaocomhumano(const Jogo& jogo, const CompeticaoDia& c) {
    for (int i : jogosdacompeticao(jogo, c)) {
        const auto [h, v] = clubesdojogo(jogo, c.codigo, i);
        if (humano(jogo, h) || humano(jogo, v)) return true;
    }
    return false;
}

int estadoemdestaque(const Jogo& jogo) {
    // These three state indices are tried in this order before falling back to the first active
    // state; -1 when none is active.
    constexpr int SP = 25, RJ = 18, MG = 10;
    auto ativo = [&](int s) { return static_cast<size_t>(s) < jogo.estaduais.size() && jogo.estaduais[static_cast<size_t>(s)].ativo; };
    for (int s : {SP, RJ, MG})
        if (ativo(s)) return s;
    for (size_t s = 0; s < jogo.estaduais.size(); ++s)
        if (jogo.estaduais[s].ativo) return static_cast<int>(s);
    return -1;
}

bool competicaoexibida(const Jogo& jogo, const CompeticaoDia& c) {
    // Any match with a human club is always shown, whatever the options below say.
    if (competicaocomhumano(jogo, c)) return true;
    const estadojogo_& e = jogo.estado;
    switch (c.codigo) {
        case ESTADUAL: {
            // The season opens on the round screen: with no human club in the state
            // championships, it shows the leading state's first round.
            if (c.alvo != estadoemdestaque(jogo) || e.rodadaestadual != 1 || e.turnoestadual != 1) return false;
            // (Played fixtures count too: a human club's state may have been played already today.)
            for (const int32_t i : partidasdodia(jogo, jogo.dataatual)) {
                const partida_& p = jogo.partidas[static_cast<size_t>(i)];
                if (p.competicao == ESTADUAL && (humano(jogo, p.mandante) || humano(jogo, p.visitante))) return false;
            }
            return true;
        }
        case LIGA:
            // A league is shown when the low byte of its `visualiza` is nonzero.
            return c.alvo >= 0 && static_cast<size_t>(c.alvo) < jogo.ligas.size() &&
                   (jogo.ligas[static_cast<size_t>(c.alvo)].visualiza & 0xFF) != 0;
        // For continental tournaments an option value of 0 means shown, read per `alvo`.
        case CONTINENTAL1: return (c.alvo == 1 ? e.opver41 : e.opver42) == 0;
        case CONTINENTAL2: return (c.alvo == 1 ? e.opver61 : e.opver62) == 0;
        default: return false;
    }
}

// Fills four sector crowds as a random percentage of each home sector's capacity. A share of 35 on
// 20000 seats gives 7000.
std::array<int32_t, 4> publicojogo(Jogo& jogo, int h, int v) {
    const time_& casa = jogo.times.at(static_cast<size_t>(h));
    const time_& fora = jogo.times.at(static_cast<size_t>(v));
    const bool mesmopais = casa.pais == fora.pais;
    auto r = [&](int n) { return jogo.aleatorio(n); };
    std::array<int32_t, 4> a{};
    // Each call redraws all four sectors, so a later matching rule replaces the earlier crowd
    // instead of adding to it.
    auto todos = [&](auto&& cota) {
        for (int s = 0; s < 4; ++s) a[s] = static_cast<int32_t>(arredonda(cota() / 100.0 * casa.capacidades[s]));
    };
    todos([&] { return mesmopais ? r(20) + 0.2 * casa.conftorcida : r(20) + 30.0; });
    // Widened to 64 bits before subtracting. A home side more than 3 levels above the visitor
    // draws a low share.
    if (int64_t{casa.nivel} - fora.nivel > 3) todos([&] { return mesmopais ? r(10) + 10.0 : r(20) + 10.0; });
    if (casa.divisao == 1 && fora.divisao > 1) todos([&] { return mesmopais ? r(10) + 5.0 : r(15) + 5.0; });
    // A visitor above level 16 brings large crowds, chosen by home level: 12 or less, 13 to 14, or
    // above 14.
    if (fora.nivel > 16) {
        if (casa.nivel <= 12) todos([&] { return mesmopais ? r(20) + 50.0 : r(35) + 70.0; });
        if (casa.nivel > 12 && casa.nivel < 15) todos([&] { return mesmopais ? r(20) + 40.0 : r(35) + 65.0; });
        if (casa.nivel > 14) todos([&] { return mesmopais ? r(10) + 20.0 : r(40) + 60.0; });
    }
    // Negative results are replaced by fixed random fallbacks per sector.
    if (a[0] < 0) a[0] = 50 + r(100);
    if (a[1] < 0) a[1] = 50 + r(200);
    if (a[2] < 0) a[2] = 50 + r(50);
    if (a[3] < 0) a[3] = 0;
    if (casa.humano) {
        // Divisions outside 0..4 use row 0 of the standard prices.
        const int d = casa.divisao >= 0 && casa.divisao <= 4 ? casa.divisao : 0;
        for (int s = 0; s < 4; ++s) {
            // Each unit the human club's price is below the division's standard price adds 12%:
            // 1000 fans with a price 2 under standard become 1240, then clamped to capacity.
            const int dif = jogo.precospadrao[static_cast<size_t>(d)].setor[s] - casa.precos[s];
            if (dif == 0) continue;
            const int64_t n = a[s] + arredonda(a[s] * 0.12 * dif);
            a[s] = static_cast<int32_t>(std::clamp<int64_t>(n, 0, casa.capacidades[s]));
        }
    }
    // Capacity caps each sector first, then the minimums below apply.
    for (int s = 0; s < 4; ++s) a[s] = std::min(a[s], casa.capacidades[s]);
    if (a[0] < 50) a[0] = 50 + r(100);
    if (a[1] < 100) a[1] = 50 + r(200);
    if (a[2] < 10) a[2] = 50 + r(50);
    if (a[3] < 0) a[3] = 0;
    return a;
}

int preparapartida(Jogo& jogo, int h, int v, int partida, int codigo) {
    // Returns -1 without creating a match when either club is invalid; otherwise the index of the
    // new match in `jogosdarodada`.
    if (!clubevalido(jogo, h) || !clubevalido(jogo, v)) return -1;
    garanteescalacao(jogo, h);
    garanteescalacao(jogo, v);
    // Line-ups must exist before the match is created, which `garanteescalacao` does for both
    // sides.
    const int m = novojogodarodada(jogo, h, v, codigo == AMISTOSO ? 5 : 3);
    jogo_& p = partidadarodada(jogo, m);
    // Friendlies get competition id 0; others take the home club's id for that competition.
    p.idcompeticao = codigo == AMISTOSO ? 0 : competicaodoclube(jogo, codigo, h);
    p.partida = partida;
    if (codigo == MUNDIAL) p.estadio.define("Emirados Árabes");
    if (codigo >= COPADOMUNDO && codigo <= EUROCOPA) p.estadio.define(cidadedojogo(jogo, partida));
    std::array<int32_t, 4> a{};
    if (codigo == AMISTOSO) a = publicojogo(jogo, h, v);
    else if (codigo >= LIGA && codigo <= CONTINENTAL2 && codigo != MUNDIAL && jogo.rodada.ganchos.publico)
        a = jogo.rodada.ganchos.publico(jogo, h, v, codigo);
    const time_& casa = jogo.times[static_cast<size_t>(h)];
    int64_t publico = 0, renda = 0;
    for (int s = 0; s < 4; ++s) {
        p.publicosetor[s] = a[s];
        publico += a[s];
        // Income is each sector's crowd times the home club's price for that sector, summed in 64
        // bits.
        renda += arredonda(static_cast<double>(a[s]) * casa.precos[s]);
    }
    // Both totals are capped to 32 bits before being stored.
    p.publico = static_cast<int32_t>(std::min<int64_t>(publico, INT32_MAX));
    p.renda = limita32(renda);
    // Human matches are listed for the half-time tactics screens in `tiquerodada`.
    if (humano(jogo, h) || humano(jogo, v)) jogo.rodada.humanas.push_back(m);
    return m;
}

void abrerodada(Jogo& jogo) {
    Rodada& r = jogo.rodada;
    r.competicoesdodia = competicoesdodia(jogo);
    // -1 lets the pre-increment in `proximacompeticao` start at the first competition. That call
    // may play silent ones or even end the day at once.
    r.competicao = -1;
    r.aberta = true;
    r.encerrada = false;
    proximacompeticao(jogo);
}

Tique tiquerodada(Jogo& jogo) {
    Tique t;
    Rodada& r = jogo.rodada;
    // Returns an empty `Tique` when no day is open or the day is over.
    if (!r.aberta || r.encerrada) return t;
    // Counter 0 marks a shown competition that has not started: starts are registered and the
    // first-half label is set.
    if (r.contador == 0) {
        for (size_t m = 0; m < r.jogosdarodada.size(); ++m) registrainicio(jogo, static_cast<int>(m));
        r.tempo = 1;
        t.rotulo = traduz("1º tempo");
        t.minuto = 1;
    }
    {
        const perfil::Trecho trecho(perfil::motor);
        passo(jogo, &t);
    }
    const int c = r.contador;
    // Minute and bar advance only on even counters, one per minute, and not past step 182.
    if (c % 2 == 0 && c < 183) {
        t.minuto = minutodocontador(c);
        t.barra = t.minuto;
    }
    if (c == PASSO_INTERVALO) {
        // One tactics screen per human match, on the first human side (the other can be shown from it).
        if (jogo.estado.opintervalo)
            for (int m : r.humanas) jogo.telas->taticas(jogo, m, humano(jogo, partidadarodada(jogo, m).time[1]) ? 1 : 2);
        t.intervalo = true;
        r.tempo = 2;
        t.rotulo = traduz("2º tempo");
        t.barra = 0;
    } else if (c == PASSO_ACRESCIMOS) {
        t.rotulo = traduz("Acréscimos");
    } else if (c == PASSO_FIM) {
        t.rotulo = traduz("Fim de Jogo");
        if (jogo.estado.opsom) t.sons.push_back("fimjogo");
        // The counter goes back to 0 so the next competition's first tick registers its starts.
        r.contador = 0;
        // Read before `proximacompeticao` moves the index on, so the flags below describe the
        // competition that just ended.
        const CompeticaoDia* c = competicaoatual(jogo);
        fimrodada(jogo);
        t.desempate = r.disputas > 0;
        // True for the World Club and for every code from `COPADOMUNDO` up.
        t.desempateunico = c && (c->codigo == MUNDIAL || c->codigo >= COPADOMUNDO);
        t.fimdacompeticao = true;
        proximacompeticao(jogo);
    }
    // After the final step this is 0, which tells the caller the competition was closed.
    t.contador = r.contador;
    return t;
}

void simulacompeticao(Jogo& jogo) {
    if (!jogo.rodada.aberta || jogo.rodada.encerrada) return;
    // Plays what is left of the current competition silently, then moves on exactly as after the
    // last tick.
    jogasilenciosa(jogo);
    proximacompeticao(jogo);
}

void jogarestodarodada(Jogo& jogo) {
    if (!jogo.rodada.aberta) abrerodada(jogo);
    while (!jogo.rodada.encerrada) tiquerodada(jogo);
}

void fimrodada(Jogo& jogo) {
    Rodada& r = jogo.rodada;
    const CompeticaoDia* c = competicaoatual(jogo);
    // With no current competition the game state's competition code is used.
    const int codigo = c ? c->codigo : jogo.estado.competicaoatual;
    for (size_t i = 0; i < r.jogosdarodada.size(); ++i) {
        const int m = static_cast<int>(i);
        jogo_& p = r.jogosdarodada[i];
        const int h = p.time[1], v = p.time[2];
        const int gh = p.gols[1], gv = p.gols[2];
        if (p.partida >= 0 && static_cast<size_t>(p.partida) < jogo.partidas.size()) {
            partida_& f = jogo.partidas[static_cast<size_t>(p.partida)];
            f.golsmandante = gh;
            f.golsvisitante = gv;
            f.publico = p.publico;
            f.renda = p.renda;
            f.jogado = 1;
            // Fixture round 8 of a state championship counts as a final leg and updates the state
            // record.
            if (codigo == ESTADUAL && f.rodada == 8) finalestadual(jogo, f);
        }
        // Codes 1 to 6 keep per-competition totals in row `codigo - 1`: points (3 win, 1 draw),
        // goals for, goals against.
        if (codigo >= 1 && codigo <= 6) {
            auto soma = [&](int clube, int pro, int contra) {
                int32_t* t = jogo.times[static_cast<size_t>(clube)].totais[codigo - 1];
                t[0] += pro > contra ? 3 : pro == contra ? 1 : 0;
                t[1] += pro;
                t[2] += contra;
            };
            soma(h, gh, gv);
            soma(v, gv, gh);
        }
        for (int lado = 1; lado <= 2; ++lado) {
            const int e = p.escalacao[lado];
            if (e < 0 || static_cast<size_t>(e) >= r.escalacoes.size()) continue;
            // Bench slots 1..`NUM_RESERVAS` of the line-ups used are emptied after the match.
            for (int b = 1; b <= NUM_RESERVAS; ++b) r.escalacoes[static_cast<size_t>(e)].reservas[b] = -1;
        }
        if (codigo > 0) {
            // The callback fires when `registraresultado` reports a club with a nonnegative
            // `time`.
            const goleada_ g = registraresultado(jogo, h, gh, gv, v);
            if (g.time >= 0 && r.avisos.goleada) r.avisos.goleada(g.time);
        }
        // Only codes below 7 go into the season's results history.
        if (codigo < 7) jogo.resultados.push_back({h, v, gh, gv, jogo.estado.temporada, codigo});
        if (r.ganchos.dinheiro) r.ganchos.dinheiro(jogo, m);
        for (int lado = 1; lado <= 2; ++lado)
            if (p.finalizacoes[lado] == 0) p.finalizacoes[lado] = 1;
        if (gh != gv) {
            const int perdedor = gh < gv ? 1 : 2;
            // The loser's possession is cut by 10%. A side using tactic 2 loses a further 30%, so
            // 100 can fall to 90 and then 63.
            p.posse[perdedor] = contrataque(p.posse[perdedor], 0.9);
        }
        for (int lado = 1; lado <= 2; ++lado)
            if (jogo.times[static_cast<size_t>(p.time[lado])].taticas[0] == 2)
                p.posse[lado] = contrataque(p.posse[lado], 0.7);
        if (r.ganchos.energia) r.ganchos.energia(jogo, m);
    }
    // Ties are settled only after every result is written, since `segundasmaos` reads goals and
    // the played flag from the fixtures.
    if (c) resolveconfrontos(jogo, *c);
    // Archiving comes last, once the fixtures, totals and ties are final.
    arquivarodada(jogo);
}

ExibicaoEvento exibeevento(const Jogo& jogo, int indice) {
    ExibicaoEvento x;
    // An out-of-range event index returns an empty display; a bad match index returns one with
    // only `partida` set.
    if (indice < 0 || static_cast<size_t>(indice) >= jogo.rodada.eventos.size()) return x;
    const evento_& e = jogo.rodada.eventos[static_cast<size_t>(indice)];
    x.partida = e.jogo;
    if (e.jogo < 0 || static_cast<size_t>(e.jogo) >= jogo.rodada.jogosdarodada.size()) return x;
    const jogo_& m = jogo.rodada.jogosdarodada[static_cast<size_t>(e.jogo)];
    // Side 1 when the event's club is the home club, otherwise side 2; `outro` is the opposing
    // club.
    x.lado = e.time == m.time[1] ? 1 : 2;
    const int outro = m.time[3 - x.lado];

    if (e.tipo == EV_SUBSTITUICAO || e.tipo == EV_SUBSTITUICAOCONTUSAO) {
        // Substitutions show `e.jogador` in parentheses, then `e.valor`.
        x.texto = "(" + nomejogador(jogo, e.jogador) + ") " + nomejogador(jogo, e.valor);
    } else {
        x.texto = nomejogador(jogo, e.jogador);
        if (e.tipo == EV_GOLCONTRA) x.texto += traduz(" (contra)");
        else if (e.tipo == EV_GOLFALTA) x.texto += traduz(" (de falta)");
        else if (e.tipo == EV_PENALTI) x.texto += traduz(" (de penalti)");
        else if (e.tipo == EV_PENALTIPERDIDO) x.texto += traduz(" (perdeu penalti)");
    }

    switch (e.tipo) {
        case EV_GOL:
        case EV_GOLFALTA:
        case EV_PENALTI:
        case EV_SUBSTITUICAO: x.cor = "clwhite"; break;
        // Card value 1 is yellow; any other value is red.
        case EV_CARTAO: x.cor = e.valor == 1 ? "clyellow" : "clred"; break;
        case EV_CONTUSAO:
        case EV_SUBSTITUICAOCONTUSAO: x.cor = "clred"; break;
        default: x.cor = "#DFDF00"; break;
    }

    x.linha = "<FONT color=\"" + x.cor + "\"  size=\"11\" face=\"Arial\"><shad>";
    // With `opnegrito` on, home-side events are bold.
    if (jogo.estado.opnegrito && x.lado == 1) x.linha += "<b>";
    // The player text is escaped with `literalmarcacao` before going into markup, and the minute
    // comes from the step the event happened on.
    x.linha += literalmarcacao(x.texto) + " " + std::to_string(minutodocontador(e.passo)) + "'";
    x.linha += "</shad></font>";

    switch (e.tipo) {
        case EV_GOL:
        case EV_GOLFALTA:
        case EV_PENALTI: x.icone = "i_gol"; break;
        case EV_GOLCONTRA:
        case EV_PENALTIPERDIDO: x.icone = "i_golv"; break;
        // Card values 1 and 2 have their own icons; any other value uses the combined one.
        case EV_CARTAO: x.icone = e.valor == 1 ? "i_ca" : e.valor == 2 ? "i_cv" : "i_cacv"; break;
        case EV_CONTUSAO: x.icone = "i_ct"; break;
        case EV_SUBSTITUICAO:
        case EV_SUBSTITUICAOCONTUSAO: x.icone = "i_sub"; break;
        default: break;
    }

    if (!jogo.rodada.automatico) {
        // Goal sounds only for normal, free-kick and own goals: one sound when the scoring side is
        // human, another when the opponent is.
        if (e.tipo == EV_GOL || e.tipo == EV_GOLCONTRA || e.tipo == EV_GOLFALTA) {
            if (humano(jogo, e.time)) x.som = "gol";
            else if (humano(jogo, outro)) x.som = "goladv";
        }
        // Card values 2 and 3 against a human club ask `passo` to open the tactics screen.
        x.expulsaohumana = e.tipo == EV_CARTAO && (e.valor == 2 || e.valor == 3) && humano(jogo, e.time);
    }
    return x;
}

std::string nomelegenda(const Jogo& jogo, int codigo, int alvo) {
    // `pais` is the league's country when `alvo` indexes a league, otherwise -1. State names use
    // `alvo` directly.
    const int pais = alvo >= 0 && static_cast<size_t>(alvo) < jogo.ligas.size() ? jogo.ligas[static_cast<size_t>(alvo)].pais : -1;
    switch (codigo) {
        case LIGA: return nomecampeonato(pais);
        case COPANACIONAL: return nomecopanacional(pais);
        case ESTADUAL: return preenche(traduz("Campeonato %1", "estadual"), {nomeestadual(alvo)});
        // `alvo` 1 selects the first name of each continental pair; any other value selects the
        // second.
        case CONTINENTAL1: return alvo == 1 ? traduz("Taça Libertadores") : traduz("Copa dos Campeões");
        case CONTINENTAL2: return alvo == 1 ? traduz("Copa Sul-Americana") : traduz("Liga Europa da UEFA");
        default: return {};
    }
}

std::string legendarodada(const Jogo& jogo) {
    const CompeticaoDia* c = competicaoatual(jogo);
    if (!c) return {};
    const estadojogo_& e = jogo.estado;
    // The caption goes on from the competition's name with " - " (the post-round screen relies on it).
    auto turnorodada = [](int turno, int rodada) {
        return preenche(traduz(" - %1º turno - %2ª rodada"), {std::to_string(turno), std::to_string(rodada)});
    };
    auto jogo2 = [](int perna) { return preenche(traduz("%1º jogo"), {std::to_string(perna)}); };
    const std::string nome = nomelegenda(jogo, c->codigo, c->alvo);
    switch (c->codigo) {
        case AMISTOSO: return traduz("Amistosos");
        case LIGA: return nome + turnorodada(e.turnoliga, e.rodadaliga);
        case COPANACIONAL: {
            static const char* const FASES[6] = {"", TRADUZIVEL(" - 1ª fase - "), TRADUZIVEL(" - Oitavas de Final - "),
                                                 TRADUZIVEL(" - Quartas de Final - "), TRADUZIVEL(" - Semi-final - "),
                                                 TRADUZIVEL(" - Final - ")};
            // The phase is clamped to 1..5, so the empty first entry is never used.
            return nome + traduz(FASES[std::clamp(e.fasecopa, 1, 5)]) + jogo2(e.jogocopa);
        }
        case ESTADUAL: {
            if (e.rodadaestadual >= 6) return nome + traduz(" - Final - ") + jogo2(e.rodadaestadual - 5);
            return nome + turnorodada(e.turnoestadual, e.rodadaestadual);
        }
        case CONTINENTAL1:
        case CONTINENTAL2: {
            const bool lib = c->codigo == CONTINENTAL1;
            const int rodada = lib ? e.rodadalib : e.rodadasul, turno = lib ? e.turnolib : e.turnosul,
                      perna = lib ? e.jogolib : e.jogosul;
            // Rounds below 4 are group rounds. Rounds 4..7, clamped, map to knock-out phases 0..3
            // with the leg number.
            if (rodada < 4) return nome + turnorodada(turno, rodada);
            static const char* const FASES[4] = {TRADUZIVEL(" - Oitavas de final - "), TRADUZIVEL(" - Quartas de final - "),
                                                 TRADUZIVEL(" - Semi-final - "), TRADUZIVEL(" - Final - ")};
            return nome + traduz(FASES[std::clamp(rodada, 4, 7) - 4]) + jogo2(perna);
        }
        case MUNDIAL: {
            static const char* const FASES[3] = {TRADUZIVEL("Quartas de final"), TRADUZIVEL("Semi-final"), TRADUZIVEL("Final")};
            // `fasemundial` is clamped to 1..3 before indexing the phase names.
            return std::string(traduz("Mundial Interclubes - ")) + traduz(FASES[std::clamp(e.fasemundial, 1, 3) - 1]);
        }
        case COPADOMUNDO:
        case COPAAMERICA:
        case EUROCOPA: return legendaselecoes(jogo, c->codigo);
        default: return {};
    }
}

} // namespace quintaro
