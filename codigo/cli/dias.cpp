/*
 * Prints the match days of a game in the terminal. jogadias drives the game cycle one day at a
 * time. After each day with matches, it lists that day's results for the current competition, and
 * on league days it then prints every division's table. Printing happens while the cycle waits
 * after the round, before continuar moves it on, so the results and tables are those just played.
 */
#include "cli/dias.h"

#include <cstdio>
#include <string>

#include "cli/escrita.h"
#include "competicoes/calendario.h"
#include "competicoes/classificacao.h"
#include "competicoes/historico.h"
#include "dados/vocabulario.h"
#include "gestao/ciclo.h"
#include "utils/data.h"
#include "utils/traducao.h"

namespace quintaro::cli {

namespace {

// Out-of-range club indices, negative ones included, print as "?" instead of indexing past the
// clubs.
std::string nome(const Jogo& jogo, int c) {
    return c >= 0 && static_cast<size_t>(c) < jogo.times.size() ? jogo.times[static_cast<size_t>(c)].nome.utf8() : "?";
}

// Pads to a width in characters, not bytes, so accented names line up.
std::string coluna(const std::string& utf8, size_t largura) {
    // Only bytes that do not start with the bits 10 (UTF-8 continuation bytes) are counted. "São"
    // is 4 bytes but 3 characters, so a width of 25 adds 22 spaces. Text already at or past the
    // width comes back whole and is never cut.
    size_t n = 0;
    for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
    return n >= largura ? utf8 : utf8 + std::string(largura - n, ' ');
}

// League and national cup are named by the league country; the continental cups pass 1 for country
// 1 and 0 for every other.
std::string nomecompeticaodia(int codigo, int pais) {
    if (codigo == LIGA) return nomeliga(pais, 1);
    if (codigo == COPANACIONAL) return nomecopanacional(pais);
    if (codigo == ESTADUAL) return preenche(traduz("Camp. %1", "estadual"), {nomeestadual(pais)});
    if (codigo == CONTINENTAL1 || codigo == CONTINENTAL2) return nomecompeticao(codigo, pais == 1 ? 1 : 0);
    return nomecompeticao(codigo, 0);
}

void imprimedia(const Jogo& jogo, int codigo, data dia, int numerodia) {
    const DataCivil d = decodificadata(dia);
    escreve(preenche(traduz("== Dia %1 (%2)\n"), {numero(numerodia), formata("%02d/%02d/%04d", d.dia, d.mes, d.ano)}));
    // A heading is printed each time a match's group differs from the previous printed match's, so
    // a group split across the list gets more than one heading.
    int ultimo = -2;
    for (const partida_& p : jogo.partidas) {
        if (!p.jogado || p.data != dia || p.competicao != codigo) continue;
        // For league and national cup matches p.pais indexes jogo.ligas and is turned into that
        // league's country; other competitions use it as it stands.
        const int grupo = codigo == LIGA || codigo == COPANACIONAL ? jogo.ligas[static_cast<size_t>(p.pais)].pais : p.pais;
        if (grupo != ultimo) {
            std::printf("-- %s\n", nomecompeticaodia(codigo, grupo).c_str());
            ultimo = grupo;
        }
        std::printf("   %s %2d x %-2d %s", coluna(nome(jogo, p.mandante), 25).c_str(), p.golsmandante, p.golsvisitante,
                    nome(jogo, p.visitante).c_str());
        // A shoot-out is kept in the tie's leg-1 row, just before the second leg.
        const partida_* ida = &p > jogo.partidas.data() ? &p - 1 : nullptr;
        // The shoot-out score is printed visitor first because the leg-1 row's away side is this
        // row's home side, so it reads home x away for the match shown.
        if (ida && ida->jogado && ida->competicao == p.competicao && ida->mandante == p.visitante &&
            ida->visitante == p.mandante && (ida->penaltismandante || ida->penaltisvisitante))
            escreve(preenche(traduz("  (P: %1 x %2)"), {numero(ida->penaltisvisitante), numero(ida->penaltismandante)}));
        escreve(preenche(traduz("  público %1\n"), {numero(p.publico)}));
    }
    // World championship results come from their own list and are printed only when both sides are
    // set and a winner is known.
    if (codigo == MUNDIAL)
        for (const jogomundial_& m : jogo.jogosmundial)
            if (m.time1 >= 0 && m.time2 >= 0 && m.vencedor >= 0)
                std::printf("   %s %2d x %-2d %s\n", coluna(nome(jogo, m.time1), 25).c_str(), m.gols1, m.gols2,
                            nome(jogo, m.time2).c_str());
}

void imprimetabelas(const Jogo& jogo) {
    for (const liga_& l : jogo.ligas) {
        for (int d = 1; d <= l.numdivisoes; ++d) {
            std::vector<int> clubes(std::begin(l.divisoes[d - 1]), std::end(l.divisoes[d - 1]));
            auto linhas = montaclassificacao(jogo, clubes, LIGA);
            std::printf("-- %s\n", nomeliga(l.pais, d).c_str());
            // Each heading sits over its column of numbers (points, played, won, drawn, lost, for, against, difference).
            escreve(preenche(traduz("      %1  PG  J  V  E  D  GP  GC  SG\n"), {coluna("", 25)}));
            int pos = 0;
            for (const timesort_& t : linhas)
                std::printf("   %2d %s %3d %2d %2d %2d %2d %3d %3d %3d\n", ++pos, coluna(nome(jogo, t.time), 25).c_str(),
                            t.pg, t.j, t.v, t.e, t.d, t.gp, t.gc, t.sg);
        }
    }
}

} // namespace

int jogadias(Jogo& jogo, std::optional<int> dias) {
    int jogados = 0;
    entranojogo(jogo);
    // A game saved at a season's end goes on with the next season's start.
    if (jogo.ciclo.etapa == Etapa::fimtemporada) continuartemporada(jogo);
    // With no day count the loop runs until the league closes or the season ends; a count of zero
    // or less plays nothing.
    while (!dias || jogados < *dias) {
        while (jogo.ciclo.etapa != Etapa::posrodada && jogo.ciclo.etapa != Etapa::fimtemporada) avancasemtela(jogo);
        if (jogo.ciclo.etapa == Etapa::fimtemporada) break;
        const int codigo = jogo.estado.competicaoatual;
        imprimedia(jogo, codigo, jogo.dataatual, jogo.estado.diaatual);
        if (codigo == LIGA) imprimetabelas(jogo);
        ++jogados;
        // Read before continuar, since continuar moves the state on past this day.
        const bool fimdaliga = jogo.estado.ligaencerrada;
        continuar(jogo);
        if (!dias && fimdaliga) break;
    }
    return jogados;
}

} // namespace quintaro::cli
