/*
 * Runs the match-day cycle as a small state machine kept in `jogo.ciclo`, which holds the stage,
 * the coach slot in turn and the flags `humanojoga` and `semrefresco`. `entranojogo`, `continuar`
 * and `continuartemporada` each end in `abredia`, which opens either the club screen or the round.
 * `abretelaclube` picks the first human slot whose club plays, and `escalartime`, `jogar` and
 * `proximavez` then pass the turn from slot to slot until `iniciarodada` starts the round.
 * `semrefresco` is set on entry to skip one weekly refresh, and `eventosdaclube` clears it.
 * `avancasemtela` walks the same stages with the automatic coach's choices.
 */
#include "gestao/ciclo.h"

#include <algorithm>

#include "competicoes/calendario.h"
#include "competicoes/copas.h"
#include "competicoes/selecoes.h"
#include "competicoes/sorteios.h"
#include "competicoes/tabelas.h"
#include "dados/elenco.h"
#include "dados/jogosalvo.h"
#include "gestao/carreira.h"
#include "gestao/computador.h"
#include "gestao/condicao.h"
#include "gestao/contratos.h"
#include "gestao/convites.h"
#include "gestao/tecnicoautomatico.h"
#include "utils/perfil.h"
#include "gestao/financas.h"
#include "gestao/mercado.h"
#include "gestao/temporada.h"
#include "gestao/valores.h"
#include "partida/arbitros.h"

namespace quintaro {

namespace {

// Club indices are checked against the table because -1 stands for "no club" everywhere in the
// cycle.
bool clubevalido(const Jogo& jogo, int c) { return c >= 0 && static_cast<size_t>(c) < jogo.times.size(); }

// On national-team days the turns are those of the national teams the human coaches lead.
bool diadeselecoes(const Jogo& jogo) {
    // The national-team competitions are taken as the range COPADOMUNDO..EUROCOPA, the same three
    // values `clubejoga` groups under `emtorneio`.
    const int c = jogo.estado.competicaoatual;
    return c >= COPADOMUNDO && c <= EUROCOPA;
}

// On national-team days every slot is walked, because `selecoeshumanas` is filled per slot rather
// than by `numhumanos`. On other days only the first `numhumanos` slots are walked, capped at
// MAX_HUMANOS.
int vezes(const Jogo& jogo) { return diadeselecoes(jogo) ? MAX_HUMANOS : std::min(jogo.estado.numhumanos, MAX_HUMANOS); }

// Maps a 1-based slot to a club index, or to -1 when the slot is out of range or its stored index
// is invalid. On national-team days an index below `inicioselecoes` is a club, not a national
// team, so it is refused.
int clubedavez(const Jogo& jogo, int vez) {
    if (vez < 1 || vez > MAX_HUMANOS) return -1;
    if (diadeselecoes(jogo)) {
        const int s = jogo.estado.selecoeshumanas[vez - 1];
        return clubevalido(jogo, s) && s >= jogo.inicioselecoes() ? s : -1;
    }
    const int c = jogo.estado.timeshumanos[vez - 1];
    return clubevalido(jogo, c) ? c : -1;
}

// `vezatual` is stored even when out of range, and `timeatual` then becomes -1 while
// `tecnicoatual` is left untouched. A national team's coach is read from the team itself, and a
// club's coach from the slot's `tecnicoshumanos` entry.
void defineturno(Jogo& jogo, int vez) {
    jogo.ciclo.vezatual = vez;
    jogo.estado.timeatual = clubedavez(jogo, vez);
    if (vez < 1 || vez > MAX_HUMANOS) return;
    if (diadeselecoes(jogo)) {
        const int s = jogo.estado.timeatual;
        jogo.estado.tecnicoatual = s >= 0 ? jogo.times[static_cast<size_t>(s)].tecnico : -1;
    } else {
        jogo.estado.tecnicoatual = jogo.estado.tecnicoshumanos[vez - 1];
    }
}

// A national team's turn has no club business: only its available players are counted.
bool turnodeselecao(const Jogo& jogo, int time) { return time >= jogo.inicioselecoes(); }

// Whether today is the season's first club world cup day.
bool primeirodiamundial(const Jogo& jogo) {
    // The first MUNDIAL day in the calendar decides the answer. For example, if MUNDIAL first
    // appears on day 40, this is true only when `diaatual` is 40, and later MUNDIAL days give
    // false.
    for (int n = 1; n <= DIAS_TEMPORADA; ++n)
        if (jogo.calendario[n].competicao == MUNDIAL) return n == jogo.estado.diaatual;
    return false;
}

// The line-up and match records of a day live until "Continuar >>".
void descartarodada(Jogo& jogo) {
    limpamarcasescalacao(jogo);
    for (time_& t : jogo.times) t.escalacao = -1;
    // The match warnings survive the reset. Every other field of the round returns to its default,
    // and every club's `escalacao` is cleared to -1.
    const AvisosPartida avisos = jogo.rodada.avisos;
    jogo.rodada = Rodada{};
    jogo.rodada.avisos = avisos;
}

// The round or the club screen of a day that has just become the current one.
ProximaTela abredia(Jogo& jogo) {
    // When no human club plays, the computer line-ups are set and the round screen opens directly,
    // without a club screen.
    if (jogo.ciclo.humanojoga) return abretelaclube(jogo);
    iniciarodada(jogo);
    return telaatual(jogo);
}

} // namespace

ProximaTela telaatual(const Jogo& jogo) {
    return {jogo.ciclo.etapa, jogo.estado.timeatual, jogo.ciclo.vezatual};
}

// On league days every valid club counts as playing. In the national cup's first phase a club
// plays only if `jogodotime` finds a match for it today. Any other competition value, including
// -1, means no match.
bool clubejoga(const Jogo& jogo, int clube) {
    if (!clubevalido(jogo, clube)) return false;
    const time_& t = jogo.times[static_cast<size_t>(clube)];
    switch (jogo.estado.competicaoatual) {
        case AMISTOSO:
            for (const amistoso_& a : jogo.amistosos)
                if (!a.jogado && a.data == jogo.dataatual && (a.mandante == clube || a.visitante == clube)) return true;
            return false;
        case LIGA: return true;
        case COPANACIONAL:
            return t.nacopa && (jogo.estado.fasecopa != 1 || jogodotime(jogo, clube, jogo.dataatual) >= 0);
        case ESTADUAL: return t.noestadual;
        case CONTINENTAL1: return t.nalibertadores;
        case MUNDIAL: return t.nomundial;
        case CONTINENTAL2: return t.nasulamericana;
        case COPADOMUNDO:
        case COPAAMERICA:
        case EUROCOPA: return t.emtorneio;
        default: return false;
    }
}

bool humanojoga(const Jogo& jogo) {
    for (int vez = 1; vez <= vezes(jogo); ++vez)
        if (clubejoga(jogo, clubedavez(jogo, vez))) return true;
    return false;
}

// A fresh `Ciclo` drops any stage kept from before the load. `semrefresco` makes the first club
// screen skip the market steps, the morale steps, the autosave and the club events.
ProximaTela entranojogo(Jogo& jogo) {
    jogo.ciclo = Ciclo{};
    // Saved at the season end: the new season has not started yet.
    if (jogo.estado.temporadaencerrada) {
        jogo.ciclo.etapa = Etapa::fimtemporada;
        return telaatual(jogo);
    }
    jogo.ciclo.semrefresco = true;
    jogo.ciclo.humanojoga = humanojoga(jogo);
    return abredia(jogo);
}

ProximaTela abretelaclube(Jogo& jogo) {
    const int r = jogo.aleatorio(10);
    // The market mood is drawn once per club screen and later read by `leilao`. Draws up to 3 give
    // a neutral mood, 4 to 7 give +0.1 and higher draws give -0.1.
    jogo.ciclo.humormercado = r <= 3 ? 0.0 : r <= 7 ? 0.1 : -0.1;
    processaemprestimos(jogo, jogo.dataatual);
    int vez = 1;
    // On league days every club plays, so slot 1 is used directly. On other days the first slot
    // whose club plays is used, and slot 1 stays the choice when none plays.
    if (jogo.estado.competicaoatual != LIGA)
        for (int k = 1; k <= vezes(jogo); ++k)
            if (clubejoga(jogo, clubedavez(jogo, k))) {
                vez = k;
                break;
            }
    defineturno(jogo, vez);
    const int clube = jogo.estado.timeatual;
    if (clube >= 0) {
        processamentosemanal(jogo, clube);
        if (!jogo.ciclo.semrefresco) autosalvaclube(jogo);
    }
    jogo.ciclo.etapa = Etapa::clube;
    eventosdaclube(jogo);
    return telaatual(jogo);
}

// National teams skip all club business and only recount available players. For clubs, works
// completion, the recount and the contract warnings always run, while sales, morale and invitation
// rumours are skipped under `semrefresco`.
void processamentosemanal(Jogo& jogo, int clube) {
    if (turnodeselecao(jogo, clube)) {
        recontadisponiveis(jogo, clube);
        return;
    }
    concluiobras(jogo, clube);
    if (!jogo.ciclo.semrefresco) {
        vendelistados(jogo, clube);
        moraldoelenco(jogo, clube);
        classemoral(jogo, clube);
        boatoconvites(jogo, clube);
    }
    recontadisponiveis(jogo, clube);
    avisoscontrato(jogo, clube);
}

void eventosdaclube(Jogo& jogo) {
    const int clube = jogo.estado.timeatual;
    // No offers, deaths or call-ups are processed for a national team, for a slot with no club, or
    // right after a load. Death checks run only on league days.
    if (!jogo.ciclo.semrefresco && clube >= 0 && !turnodeselecao(jogo, clube)) {
        propostacomputador(jogo, clube);
        propostaemprestimo(jogo, clube);
        if (jogo.estado.competicaoatual == LIGA) verificaobito(jogo, clube);
        convitesselecoes(jogo, clube);
    }
    // Clearing the flag here makes every later club screen run its full processing.
    jogo.ciclo.semrefresco = false;
}

ProximaTela escalartime(Jogo& jogo) {
    // Calls from any stage other than the club screen change nothing and simply report the current
    // resting point.
    if (jogo.ciclo.etapa != Etapa::clube) return telaatual(jogo);
    autosalvaescalar(jogo);
    jogo.ciclo.etapa = Etapa::escalacao;
    return telaatual(jogo);
}

ProximaTela voltaraoclube(Jogo& jogo) {
    if (jogo.ciclo.etapa == Etapa::escalacao) jogo.ciclo.etapa = Etapa::clube;
    return telaatual(jogo);
}

bool jogar(Jogo& jogo, const TelaEscalacao& tela) {
    if (jogo.ciclo.etapa != Etapa::escalacao) return false;
    const int clube = jogo.estado.timeatual;
    if (!clubevalido(jogo, clube)) return false;
    // `slotindisponivel` returns the refused shirt's number, or 0 when the line-up is complete.
    // `instalaavisos` runs before the confirmation, and the screen to show is read afterwards
    // through `telaatual`.
    if (const int s = slotindisponivel(jogo, tela)) {
        jogo.telas->mensagem(textoindisponivel(jogo, tela, s));
        return false;
    }
    instalaavisos(jogo);
    if (!confirmaescalacao(jogo, clube, tela)) return false;
    recontadisponiveis(jogo, clube);
    proximavez(jogo);
    return true;
}

// Skipped slots get neither weekly processing nor events. For example, with three slots, turn 1
// done and slot 2 not playing, the loop ends on slot 3's club screen. Unlike `abretelaclube`, this
// path makes no autosave.
ProximaTela proximavez(Jogo& jogo) {
    const int n = vezes(jogo);
    while (jogo.ciclo.vezatual < n) {
        defineturno(jogo, jogo.ciclo.vezatual + 1);
        const int clube = jogo.estado.timeatual;
        if (!clubejoga(jogo, clube)) continue;
        processamentosemanal(jogo, clube);
        jogo.ciclo.etapa = Etapa::clube;
        eventosdaclube(jogo);
        return telaatual(jogo);
    }
    iniciarodada(jogo);
    return telaatual(jogo);
}

ProximaTela continuar(Jogo& jogo) {
    if (jogo.ciclo.etapa != Etapa::posrodada) return telaatual(jogo);
    const perfil::Trecho trecho(perfil::fechamento);
    estadojogo_& e = jogo.estado;
    // The played competition and date are kept here, because `competicaoatual` is overwritten with
    // the next day's competition below.
    const int jogado = e.competicaoatual;
    const data dia = jogo.dataatual;
    int proximo = proximodia(jogo);
    processaemprestimos(jogo, jogo.dataatual);

    // Housekeeping of the day just played.
    if (jogado == ESTADUAL) avancaestadual(jogo);
    if (jogado == CONTINENTAL1 || jogado == CONTINENTAL2) fechagrupos(jogo, jogado);
    if (jogado == ESTADUAL || jogado == CONTINENTAL1 || jogado == CONTINENTAL2) confiancadodia(jogo, jogado, dia);

    // The club world cup's entrants are drawn when its days come; without them it is not played.
    if (proximo == MUNDIAL && primeirodiamundial(jogo) && !sorteiamundial(jogo)) proximo = -1;

    e.competicaoatual = proximo;
    jogo.ciclo.humanojoga = proximo >= 0 && humanojoga(jogo);
    if (e.torneioencerrado) {
        devolveconvocados(jogo);
        deixaselecoes(jogo);
        e.torneioencerrado = 0;
    }
    descartarodada(jogo);
    e.escalacoesencerradas = 0;
    sorteiaarbitros(jogo);

    // `energiatorneio` makes this run once, when a national tournament day first comes: the
    // call-ups are made and the energy of every player from index 1 on is reset to 100.
    if (!e.energiatorneio && proximo >= COPADOMUNDO && proximo <= EUROCOPA) {
        convocacoesdotorneio(jogo);
        for (size_t j = 1; j < jogo.jogadores.size(); ++j) jogo.jogadores[j].energia = 100;
        e.energiatorneio = 1;
    }
    // Once per season, on round 1 of the league's second turn, the transfer value of every player
    // with a club is recomputed. `passesrecalculados` stops a repeat.
    if (!e.passesrecalculados && e.turnoliga == 2 && e.rodadaliga == 1) {
        for (size_t j = 1; j < jogo.jogadores.size(); ++j)
            if (jogo.jogadores[j].time >= 0)
                jogo.jogadores[j].passe = paramoeda(valorpasse(jogo, static_cast<int>(j)));
        e.passesrecalculados = 1;
    }

    if (proximo < 0) {
        const perfil::Trecho fim(perfil::fimtemporada);
        convitesfimtemporada(jogo);
        fimdetemporada(jogo);
        jogo.ciclo.etapa = Etapa::fimtemporada;
        return telaatual(jogo);
    }
    if (jogado == LIGA || jogado == ESTADUAL) {
        convitesdodia(jogo, jogado);
        verificademissoes(jogo, jogado);
    }
    if (jogado == LIGA) mercadocomputador(jogo);
    // Round 8 of the state championships closes them: champions are set, shown, and coaches left
    // without a division are dismissed.
    if (jogado == ESTADUAL && e.rodadaestadual == 8) {
        campeoesestaduais(jogo);
        jogo.telas->campeoesestaduais(jogo);
        demitesemdivisao(jogo, false);
    }
    // Coaches may have taken or lost clubs since the day's players were counted.
    jogo.ciclo.humanojoga = humanojoga(jogo);
    // Computer auctions follow only league days on which some human club plays.
    if (jogado == LIGA && jogo.ciclo.humanojoga) leiloescomputador(jogo);
    return abredia(jogo);
}

ProximaTela continuartemporada(Jogo& jogo) {
    if (jogo.ciclo.etapa != Etapa::fimtemporada) return telaatual(jogo);
    const perfil::Trecho trecho(perfil::fimtemporada);
    const estadojogo_& e = jogo.estado;
    // Both branches below differ only in the `competicaoatual >= 0` guard. When no human plays,
    // `semrefresco` stays set until a later club screen's `eventosdaclube` clears it.
    const bool primeiroliga = iniciaproximatemporada(jogo);
    processaemprestimos(jogo, jogo.dataatual);
    if (primeiroliga) {
        // No cup has a first phase: the season opens on the first league day of its format,
        // which every human club plays (when some coach still has a club).
        jogo.ciclo.humanojoga = humanojoga(jogo);
        if (!jogo.ciclo.humanojoga) jogo.ciclo.semrefresco = true;
        return abredia(jogo);
    }
    jogo.ciclo.humanojoga = e.competicaoatual >= 0 && humanojoga(jogo);
    if (!jogo.ciclo.humanojoga) jogo.ciclo.semrefresco = true;
    return abredia(jogo);
}

TelaEscalacao escalacaosemtela(Jogo& jogo, int clube) {
    // "Salvar escalação": the line-up is kept for the next match, as a person keeps his.
    jogo.estado.opescalacao = 1;
    return escalacaoautomatica(jogo, clube);
}

// Each call moves one stage at most. The club stage runs `administrasemtela` and then opens the
// line-up, and the round stage plays the rest of the day.
ProximaTela avancasemtela(Jogo& jogo) {
    switch (jogo.ciclo.etapa) {
        case Etapa::clube:
            if (jogo.estado.timeatual >= 0) administrasemtela(jogo, jogo.estado.timeatual);
            return escalartime(jogo);
        case Etapa::escalacao: {
            const int clube = jogo.estado.timeatual;
            // When the automatic line-up is refused, the computer's line-up is used and the turn
            // still passes, so the cycle cannot stall on one club.
            if (!jogar(jogo, escalacaosemtela(jogo, clube))) {
                // A squad too short for eleven: the club plays with what the computer can field.
                if (clubevalido(jogo, clube)) escalacaocomputador(jogo, clube);
                proximavez(jogo);
            }
            return telaatual(jogo);
        }
        case Etapa::rodada: jogadia(jogo); return telaatual(jogo);
        case Etapa::posrodada: return continuar(jogo);
        case Etapa::fimtemporada: return continuartemporada(jogo);
    }
    return telaatual(jogo);
}

} // namespace quintaro
