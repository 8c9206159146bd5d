/*
 * Builds what the club screen shows and which player actions it allows: the squad order, the
 * header lines, each player's status and contract lines, the checks and changes for sale, loan,
 * retirement and shirt number, the next-fixture panel and the head-to-head record. Every function
 * reads the shared Jogo state. The current competition, clamped by tipoatual, picks which slot of
 * the per-competition arrays (cards, suspensions, league places) applies. Only reparaelenco,
 * poeparaemprestimo and escolhenumero change the game.
 */
#include "gestao/painelclube.h"

#include <algorithm>
#include <cmath>

#include "competicoes/classificacao.h"
#include "competicoes/historico.h"
#include "competicoes/tabelas.h"
#include "dados/elenco.h"
#include "dados/vocabulario.h"
#include "utils/data.h"
#include "utils/traducao.h"

namespace quintaro {

namespace {
// Uses at(), so a player index outside the vector throws instead of reading past it.
const jogador_& jog(const Jogo& jogo, int j) { return jogo.jogadores.at(static_cast<size_t>(j)); }
// Clamping keeps an out-of-range competition index inside the per-competition arrays, so cartoes,
// suspensao and colocacao are always read within bounds.
int tipoatual(const Jogo& jogo) { return std::clamp(jogo.estado.competicaoatual, 0, NUM_COMPETICOES - 1); }
} // namespace

int chaveordemelenco(const jogador_& j) {
    // The row is the position (0..4) and the column is the style clamped to 0..2. For example,
    // position 1 with style 2 gives key 6, the same key as position 3 with style 2, so those
    // players share a group. Row 0 gives key 0 for every style, and a position outside 0..4 gets
    // 12, after every table key.
    static constexpr int CHAVES[5][3] = {{0, 0, 0}, {2, 3, 6}, {4, 5, 4}, {7, 8, 6}, {9, 10, 11}};
    if (j.posicao < 0 || j.posicao > 4) return 12;
    return CHAVES[j.posicao][std::clamp(j.estilo, 0, 2)];
}

std::vector<int> elencoordenado(const Jogo& jogo, int clube) {
    const std::span<const int32_t> doclube = elencode(jogo, clube);
    std::vector<int> r(doclube.begin(), doclube.end());
    // Ascending order puts the lowest key first, then the weaker and then the more tired player
    // within a group. Being stable, the sort keeps elencode's order for exact ties.
    std::stable_sort(r.begin(), r.end(), [&](int a, int b) {
        const jogador_& x = jog(jogo, a);
        const jogador_& y = jog(jogo, b);
        const int ka = chaveordemelenco(x), kb = chaveordemelenco(y);
        if (ka != kb) return ka < kb;
        if (x.forca != y.forca) return x.forca < y.forca;
        return x.energia < y.energia;
    });
    return r;
}

void reparaelenco(Jogo& jogo, int clube) {
    // Mends each squad player in place, through the shared player vector.
    for (const int32_t i : elencode(jogo, clube)) reparahabilidades(jogo.jogadores[static_cast<size_t>(i)]);
}

std::string dicacontrato(const Jogo& jogo, int j) {
    // Dates subtract to a day count. Five days left gives the one-week hint, twenty gives the
    // three-week hint, and 21 or more gives no hint. A difference of exactly 0 still falls in the
    // one-week case.
    const double d = jog(jogo, j).fimcontrato - jogo.dataatual;
    if (d < 0) return traduz("Contrato expirado");
    if (d < 8) return traduz("Contrato expira em 1 semana");
    if (d < 21) return traduz("Contrato expira em menos de 3 semanas");
    return {};
}

std::string linhadivisao(const Jogo& jogo, int clube) {
    const time_& t = jogo.times.at(static_cast<size_t>(clube));
    const int tipo = tipoatual(jogo);
    // Competition 3 is the state championship, so the line shows the state group's ordinal instead
    // of the division.
    if (tipo == 3) return preenche(traduz("%1 divisão estadual"), {textoordinal(t.grupoestadual, true)});
    const std::string base = nomedivisao(t.divisao);
    // A place below 1 means no standing yet, so only the division name is shown.
    if (t.colocacao[tipo] < 1) return base;
    return base + preenche(traduz(" - %1 colocado"), {textoordinal(t.colocacao[tipo])});
}

std::string textonoticias(int n) {
    if (n <= 0) return {};
    if (n == 1) return traduz("1 notícia não lida");
    return preenche(traduz("%1 notícias não lidas"), {std::to_string(n)});
}

std::string textomoraltime(int moralelenco) {
    // Any value other than 1 or 2, including 0, reads as Excelente.
    switch (moralelenco) {
        case 1: return traduz("Moral do time: Ruim");
        case 2: return traduz("Moral do time: Boa");
        default: return traduz("Moral do time: Excelente");
    }
}

std::string statusjogador(const Jogo& jogo, int j) {
    const jogador_& p = jog(jogo, j);
    const int tipo = tipoatual(jogo);
    // Three cards are checked before the suspension count, so a player with both shows the card
    // line.
    if (p.cartoes[tipo] >= 3) return traduz("Suspenso por 1 jogo: 3 cartões amarelos");
    if (p.suspensao[tipo] >= 1) return preenche(traduz("Suspenso por %1 jogo(s)"), {std::to_string(p.suspensao[tipo])});
    if (lesionado(jogo, j)) return preenche(traduz("Contundido até %1"), {textodata(p.lesaoate)});
    return {};
}

std::string contratojogador(const Jogo& jogo, int j) {
    const jogador_& p = jog(jogo, j);
    // The transfer mark wins over the loan state. A contract ending today still counts as running.
    if (p.marcatransferencia) return traduz("Jogador só disponível no próximo jogo");
    if (p.emprestimo == 2) return preenche(traduz("Emprestado até %1"), {textodata(p.fimcontrato)});
    if (p.fimcontrato >= jogo.dataatual) return preenche(traduz("Contrato até %1"), {textodata(p.fimcontrato)});
    return traduz("Jogador com contrato expirado");
}

int disponiveisparavenda(const Jogo& jogo, int clube) {
    int n = 0;
    const int tipo = tipoatual(jogo);
    for (const int32_t i : elencode(jogo, clube)) {
        const jogador_& p = jogo.jogadores[static_cast<size_t>(i)];
        // A player counts when he has fewer than three cards, no games of suspension and no injury
        // lasting past today.
        if (p.cartoes[tipo] < 3 && p.suspensao[tipo] == 0 && !(p.lesaoate > jogo.dataatual)) ++n;
    }
    return n;
}

bool podevender(const Jogo& jogo, int j) {
    const jogador_& p = jog(jogo, j);
    if (p.time < 0 || p.emprestimo == 2) return false;
    const time_& t = jogo.times.at(static_cast<size_t>(p.time));
    // A sale needs at least 12 players in the squad and 11 of them available. An expired
    // goalkeeper also stays while he is one of fewer than two goalkeepers.
    if (t.elenco < 12 || disponiveisparavenda(jogo, p.time) < 11) return false;
    if (p.posicao == GOLEIRO && p.fimcontrato < jogo.dataatual && t.numgoleiros < 2) return false;
    return true;
}

bool podeproporcontrato(const Jogo& jogo, int j) { return jog(jogo, j).emprestimo != 2; }

bool podeaposentar(const Jogo& jogo, int j) {
    const jogador_& p = jog(jogo, j);
    return p.idade >= 32 && p.emprestimo != 2;
}

bool podeoferecerparaemprestimo(const Jogo& jogo, int j) {
    const jogador_& p = jog(jogo, j);
    if (p.emprestimo == 2 || p.time < 0) return false;
    int fora = 0;
    // Counts the club's players recorded as lent out, plus its squad players marked 1. One lent
    // and one marked makes 2, which blocks a further offer.
    for (const emprestimo_& e : jogo.emprestimos)
        if (e.jogador >= 0 && e.dono == p.time) ++fora;
    for (const int32_t i : elencode(jogo, p.time))
        if (jogo.jogadores[static_cast<size_t>(i)].emprestimo == 1) ++fora;
    return fora < 2;
}

bool poeparaemprestimo(Jogo& jogo, int j, bool oferece) {
    jogador_& p = jogo.jogadores.at(static_cast<size_t>(j));
    // Withdrawing works only from state 1, and offering only from state 0 when allowed. The return
    // value tells whether the state changed.
    if (!oferece) {
        if (p.emprestimo != 1) return false;
        p.emprestimo = 0;
        return true;
    }
    if (p.emprestimo != 0 || !podeoferecerparaemprestimo(jogo, j)) return false;
    p.emprestimo = 1;
    return true;
}

void escolhenumero(Jogo& jogo, int j, int numero) {
    jogador_& p = jogo.jogadores.at(static_cast<size_t>(j));
    // Numbers outside 0..28 are ignored with no change.
    if (numero < 0 || numero > 28) return;
    // Number 0 clears only this player's shirt. Any other number is taken from a teammate wearing
    // it, so each nonzero number has at most one wearer in the squad.
    if (numero > 0)
        for (const int32_t i : elencode(jogo, p.time))
            if (i != j && jogo.jogadores[static_cast<size_t>(i)].camisa == numero) jogo.jogadores[static_cast<size_t>(i)].camisa = 0;
    p.camisa = numero;
}

ProximoJogo proximojogo(const Jogo& jogo, int clube) {
    ProximoJogo r;
    r.partida = jogodotime(jogo, clube, jogo.dataatual);
    // With no match today, the defaults are returned: partida -1 and empty texts.
    if (r.partida < 0) return r;
    const partida_& p = jogo.partidas[static_cast<size_t>(r.partida)];
    r.emcasa = p.mandante == clube;
    r.adversario = r.emcasa ? p.visitante : p.mandante;
    const time_& eu = jogo.times.at(static_cast<size_t>(clube));
    if (p.competicao == 5) {
        // The club world cup pairs its clubs outside the fixtures list.
        for (const jogomundial_& m : jogo.jogosmundial) {
            if (m.time1 == clube) r.adversario = m.time2;
            else if (m.time2 == clube) r.adversario = m.time1;
        }
    }
    if (r.adversario >= 0 && r.adversario < static_cast<int>(jogo.times.size())) {
        const time_& adv = jogo.times[static_cast<size_t>(r.adversario)];
        r.adversariotexto = adv.nome.utf8();
        // The league place is added only once the first round of the first turn is past.
        const bool segundarodada = jogo.estado.rodadaliga > 1 || jogo.estado.turnoliga > 1;
        if (p.competicao == 1 && segundarodada && adv.colocacao[1] > 0)
            r.adversariotexto += preenche(traduz(" - %1 colocado"), {textoordinal(adv.colocacao[1])});
    }
    const int cont = continente(eu.pais);
    std::string lugar = r.emcasa ? traduz("Casa", "mando do jogo") : traduz("Fora", "mando do jogo");
    std::string etapa;
    auto rodadaturno = [&] {
        return preenche(traduz("%1ª rodada/%2 turno"), {std::to_string(p.rodada), textoordinal(p.turno)});
    };
    // The leg of a tie: "2º jogo".
    auto jogodoconfronto = [](int n) {
        return preenche(traduz("%1 jogo", "ordinal da partida num confronto"), {textoordinal(n)});
    };
    switch (p.competicao) {
        case 0: {
            // With no valid opponent, the opponent's country is taken to be the club's own, so the
            // match reads as a plain friendly. Friendlies return early, with the venue alone as
            // the location.
            const int paisadv = r.adversario >= 0 ? jogo.times[static_cast<size_t>(r.adversario)].pais : eu.pais;
            r.competicao = paisadv == eu.pais ? traduz("Amistoso") : traduz("Amistoso Internacional");
            r.local = lugar;
            return r;
        }
        case 1:
            r.competicao = nomecampeonato(eu.pais);
            etapa = rodadaturno();
            break;
        case 2: {
            r.competicao = nomecopanacional(eu.pais);
            static const char* const FASES[5] = {TRADUZIVEL("1ª fase - "), TRADUZIVEL("Oitavas de final - "),
                                                 TRADUZIVEL("Quartas de final - "), TRADUZIVEL("Semi-final - "),
                                                 TRADUZIVEL("Final - ")};
            // The round is clamped to 1..5. For example, round 3 gives "Quartas de final - ". The
            // leg number comes from the game state's cup counter, not from the fixture.
            etapa = std::string(traduz(FASES[std::clamp(p.rodada, 1, 5) - 1])) + jogodoconfronto(jogo.estado.jogocopa);
            break;
        }
        case 3:
            r.competicao = preenche(traduz("Camp. %1", "estadual"), {nomeestadual(eu.estado)});
            // The final's legs are the state's round 8, one fixture per leg.
            if (p.rodada == 8) etapa = traduz("Final - ") + jogodoconfronto(p.turno);
            else etapa = rodadaturno();
            break;
        case 4:
        case 6: {
            if (p.competicao == 4) r.competicao = cont == EUROPA ? traduz("Liga dos Campeões") : traduz("Taça Libertadores");
            else r.competicao = cont == EUROPA ? traduz("Liga Europa da UEFA") : traduz("Copa Sul-Americana");
            static const char* const FASES[4] = {TRADUZIVEL("oitavas de final"), TRADUZIVEL("quartas de final"),
                                                 TRADUZIVEL("semi-final"), TRADUZIVEL("final")};
            // Rounds 4..7 are knockout stages, and any round above 7 still reads as the final.
            // Earlier rounds show round and turn.
            if (p.rodada >= 4)
                etapa = std::string(traduz(FASES[std::min(p.rodada, 7) - 4])) + " - " + jogodoconfronto(p.turno);
            else etapa = rodadaturno();
            break;
        }
        case 5:
            r.competicao = traduz("Mundial Interclubes");
            etapa = traduz("Japão");
            break;
        default:
            r.competicao = nomecompeticao(p.competicao, cont);
            break;
    }
    // The default case leaves the stage empty, so the location is just home or away.
    r.local = etapa.empty() ? lugar : lugar + " - " + etapa;
    return r;
}

Confrontos confrontos(const Jogo& jogo, int a, int b) {
    Confrontos c;
    // Each meeting is counted from a's side whoever was at home. For example, a 2-1 home win and a
    // 0-0 away draw give 2 games, goals {2,1}, wins {1,0} and 1 draw. ultimo ends at the highest
    // matching index.
    for (size_t i = 0; i < jogo.resultados.size(); ++i) {
        const resultadohist_& r = jogo.resultados[i];
        int ga, gb;
        if (r.mandante == a && r.visitante == b) {
            ga = r.golsmandante;
            gb = r.golsvisitante;
        } else if (r.mandante == b && r.visitante == a) {
            ga = r.golsvisitante;
            gb = r.golsmandante;
        } else {
            continue;
        }
        ++c.jogos;
        c.gols[0] += ga;
        c.gols[1] += gb;
        if (ga > gb) ++c.vitorias[0];
        else if (gb > ga) ++c.vitorias[1];
        else ++c.empates;
        c.ultimo = static_cast<int>(i);
    }
    const std::string jogos =
        c.jogos == 1 ? std::string(traduz("1 jogo")) : preenche(traduz("%1 jogos"), {std::to_string(c.jogos)});
    const std::string empates =
        c.empates == 1 ? std::string(traduz("1 empate")) : preenche(traduz("%1 empates"), {std::to_string(c.empates)});
    c.titulo = preenche(traduz("Histórico de Confrontos %1 (%2)"), {jogos, empates});
    // ultimo stays -1 only when no result matched the two clubs.
    if (c.ultimo < 0) {
        c.ultimojogo = traduz("Este é o primeiro jogo entre estes times");
    } else {
        const resultadohist_& r = jogo.resultados[static_cast<size_t>(c.ultimo)];
        const std::string placar = jogo.times.at(static_cast<size_t>(r.mandante)).nome.utf8() + " " +
                                   std::to_string(r.golsmandante) + " x " + std::to_string(r.golsvisitante) + " " +
                                   jogo.times.at(static_cast<size_t>(r.visitante)).nome.utf8();
        // The season index is shown as a year offset by 2009.
        c.ultimojogo = preenche(traduz("Último jogo %1: %2"), {std::to_string(r.temporada + 2009), placar});
    }
    return c;
}

} // namespace quintaro
