/*
 * Rebuilds chart series on demand from data the game already keeps, and stores nothing of its own.
 * posicaoporrodada replays the division's played league fixtures round by round into running
 * standings rows and ranks them after each round. temporadasdoclube merges the league rows of the
 * club history with the retrospect's titles by season. notasdojogador turns the rating records of
 * starters and substitutes into match lines read from the match sheets, and temporadasdojogador
 * joins per-season statistics with the average of those ratings.
 */
#include "competicoes/series.h"

#include <algorithm>
#include <map>

#include "competicoes/calendario.h"
#include "competicoes/classificacao.h"
#include "competicoes/historico.h"
#include "competicoes/ordena.h"
#include "competicoes/campanhas.h"

namespace quintaro {

namespace {

bool clubevalido(const Jogo& jogo, int c) { return c >= 0 && c < static_cast<int>(jogo.times.size()); }

} // namespace

// Returns an empty series when the club index is out of range, its country has no league, its
// division is outside 1..4, or it is not found in its division's slots.
std::vector<PosicaoRodada> posicaoporrodada(const Jogo& jogo, int clube) {
    std::vector<PosicaoRodada> serie;
    if (!clubevalido(jogo, clube)) return serie;
    const time_& t = jogo.times[static_cast<size_t>(clube)];
    const int liga = ligadopais(jogo, t.pais);
    if (liga < 0 || t.divisao < 1 || t.divisao > 4) return serie;
    const liga_& l = jogo.ligas[static_cast<size_t>(liga)];
    const int n = timespordivisao(jogo);
    // The division's clubs in slot order, as the standings take them.
    std::vector<int> clubes;
    // At most 20 slots are read, the width of a division row. Empty slots may hold -1, which
    // clubevalido filters out when the rows are created.
    for (int s = 0; s < n && s < 20; ++s) clubes.push_back(l.divisoes[t.divisao - 1][s]);
    if (std::find(clubes.begin(), clubes.end(), clube) == clubes.end()) return serie;
    // The rows persist across rounds, so each round's ranking is built from the totals so far and
    // not from that round alone.
    std::map<int, timesort_> linhas;
    for (int c : clubes)
        if (clubevalido(jogo, c)) linhas[c] = timesort_{c, 0, 0, 0, 0, 0, 0, 0, 0, {}};

    int numero = 0;
    for (const RodadaQuadro& r : rodadasdacompeticao(jogo, 1, liga)) {
        bool jogada = false;
        for (const partida_& p : jogo.partidas) {
            // Here a fixture's pais is compared with the league index, not with a country code.
            if (p.competicao != 1 || p.pais != liga || p.rodada != r.rodada || p.turno != r.turno || !p.jogado) continue;
            auto h = linhas.find(p.mandante), a = linhas.find(p.visitante);
            // A fixture involving a club outside the division does not count and does not mark the
            // round as played.
            if (h == linhas.end() || a == linhas.end()) continue;
            jogada = true;
            // A win is worth 3 points and a draw 1. The goal difference is recomputed from the
            // running totals on every match.
            auto conta = [](timesort_& x, int pro, int contra) {
                x.j += 1;
                x.gp += pro;
                x.gc += contra;
                x.sg = x.gp - x.gc;
                if (pro > contra) {
                    x.v += 1;
                    x.pg += 3;
                } else if (pro == contra) {
                    x.e += 1;
                    x.pg += 1;
                } else {
                    x.d += 1;
                }
            };
            conta(h->second, p.golsmandante, p.golsvisitante);
            conta(a->second, p.golsvisitante, p.golsmandante);
        }
        // The first round without any played fixture ends the series, so rounds listed after it
        // are never reached.
        if (!jogada) break;
        std::vector<timesort_> tabela;
        for (int c : clubes) {
            auto it = linhas.find(c);
            if (it != linhas.end()) tabela.push_back(it->second);
        }
        // For example, a club third with 10 points after its fifth counted round yields {5, round,
        // 3, 10}. numero grows only with the rounds that get a point.
        ordena(tabela, comparaclassificacao);
        for (size_t k = 0; k < tabela.size(); ++k)
            if (tabela[k].time == clube) serie.push_back({++numero, r, static_cast<int>(k) + 1, tabela[k].pg});
    }
    return serie;
}

std::vector<TemporadaClube> temporadasdoclube(const Jogo& jogo, int clube) {
    std::vector<TemporadaClube> v;
    if (!clubevalido(jogo, clube)) return v;
    const int n = timespordivisao(jogo);
    std::map<int, TemporadaClube> porano;
    for (const historicotime_& h : jogo.historicotimes) {
        // Only type 1 history rows whose detail is a division from 1 to 4 count. A second row for
        // the same season overwrites the first.
        if (h.time != clube || h.tipo != 1 || h.detalhe < 1 || h.detalhe > 4) continue;
        TemporadaClube& t = porano[h.temporada];
        t.temporada = h.temporada;
        t.divisao = h.detalhe;
        t.lugar = h.resultado;
        // With 20 clubs per division, place 3 in division 2 gives geral (2-1)*20+3 = 23.
        t.geral = (h.detalhe - 1) * n + h.resultado;
    }
    // The season's titles, named as the retrospect names them.
    for (const LinhaRetrospecto& r : retrospecto(jogo, clube)) {
        auto it = porano.find(r.temporada);
        // Titles of a season that has no league row are dropped.
        if (it == porano.end()) continue;
        if (r.titulo) it->second.titulos.push_back(r.campeonato);
    }
    // The map yields the seasons in ascending order.
    for (auto& [ano, t] : porano) v.push_back(std::move(t));
    return v;
}

std::vector<NotaJogo> notasdojogador(const Jogo& jogo, int jogador) {
    std::vector<NotaJogo> v;
    auto adiciona = [&](int s, int time, float nota) {
        // Ratings that point to a sheet outside the table are skipped.
        if (s < 0 || s >= static_cast<int>(jogo.sumulas.size())) return;
        const sumula_& f = jogo.sumulas[static_cast<size_t>(s)];
        NotaJogo n;
        n.sumula = s;
        n.dia = datasumula(f);
        n.time = time;
        // The player's side is home when his team is the sheet's home team; every other case is
        // read as away.
        n.emcasa = f.v[sumula::MANDANTE] == time;
        n.adversario = n.emcasa ? f.v[sumula::VISITANTE] : f.v[sumula::MANDANTE];
        n.golspro = n.emcasa ? f.v[sumula::GOLSMANDANTE] : f.v[sumula::GOLSVISITANTE];
        n.golscontra = n.emcasa ? f.v[sumula::GOLSVISITANTE] : f.v[sumula::GOLSMANDANTE];
        n.nota = nota;
        v.push_back(n);
    };
    for (const notajogo_& n : jogo.notasjogo)
        if (n.jogador == jogador) adiciona(n.sumula, n.time, n.nota);
    for (const notasubst_& n : jogo.notassubst)
        if (n.jogador == jogador) adiciona(n.sumula, n.time, n.nota);
    // Sorted by sheet index. The stable sort keeps a starter's line ahead of a substitute's line
    // for the same sheet.
    std::stable_sort(v.begin(), v.end(), [](const NotaJogo& a, const NotaJogo& b) { return a.sumula < b.sumula; });
    return v;
}

std::vector<TemporadaJogador> temporadasdojogador(const Jogo& jogo, int jogador) {
    std::map<int, TemporadaJogador> porano;
    for (const estatjogador_& s : jogo.estatisticas) {
        if (s.jogador != jogador) continue;
        TemporadaJogador& t = porano[s.temporada];
        t.temporada = s.temporada;
        t.gols += s.gols;
        t.jogos += s.njogos;
    }
    double soma = 0;
    int notas = 0;
    for (const NotaJogo& n : notasdojogador(jogo, jogador))
        if (n.nota > 0) {
            soma += n.nota;
            ++notas;
        }
    // The whole average goes to the current season and creates its row even without statistics;
    // every other season keeps media at -1.
    if (notas > 0) {
        TemporadaJogador& t = porano[jogo.estado.temporada];
        t.temporada = jogo.estado.temporada;
        t.media = soma / notas;
    }
    std::vector<TemporadaJogador> v;
    for (auto& [ano, t] : porano) v.push_back(t);
    return v;
}

} // namespace quintaro
