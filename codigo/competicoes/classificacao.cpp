/*
 * Turns finished matches into per-club counters, and those counters into ordered tables.
 * registraresultado handles one match. It reads the competition code from the game state and,
 * while the round still counts for a table, adds to the clubs' per-code arrays. It also sets
 * ultimoresultado, reports a human club's heavy defeat and feeds the coach entries through
 * registratecnico. montaclassificacao copies the arrays into timesort_ rows and sorts them with
 * comparaclassificacao. rotuloscolocacao labels those rows, atualizaposicoesdivisao writes league
 * places back, and zeraclassificacoes clears the counters.
 */
#include "competicoes/classificacao.h"

#include "competicoes/calendario.h"
#include "competicoes/historico.h"
#include "competicoes/ordena.h"
#include "utils/traducao.h"

namespace quintaro {

namespace {

// Three-way result of -1, 0 or 1. Callers pass (y, x) so that the larger value of x gives a
// negative result and ranks x higher.
int compara(int a, int b) { return a < b ? -1 : (a > b ? 1 : 0); }

// Returns nullptr for an index outside `times`, so registraresultado can stop before touching any
// club.
time_* clube(Jogo& jogo, int i) {
    if (i < 0 || i >= static_cast<int>(jogo.times.size())) return nullptr;
    return &jogo.times[static_cast<size_t>(i)];
}

// Whether a match of the current code goes into the table.
bool contanatabela(const Jogo& jogo, int c) {
    const estadojogo_& e = jogo.estado;
    // Code 1 always counts. Codes 3, 4, 6 and 7..9 count only while their round or phase counter
    // is below the cutoff: code 4 counts rounds 0..3 and stops at rodadalib 4. Code 2, code 5 and
    // unknown codes never count.
    switch (c) {
        case 1: return true;
        case 3: return e.rodadaestadual < 6;
        case 4: return e.rodadalib < 4;
        case 6: return e.rodadasul < 4;
        case 7:
        case 8:
        case 9: return e.faseselecoes < 4;
        default: return false;
    }
}

// Heavy-defeat class of the beaten club: at home by 4, 5, 6, 7+; away by 5, 6, 7+.
int classegoleada(int diferenca, bool emcasa) {
    // Worked values: a home defeat by 5 gives 5 - 3 = 2, and by 9 caps at 4. An away defeat by 6
    // gives 6 - 4 = 2, and by 4 gives 0.
    if (emcasa) return diferenca >= 7 ? 4 : (diferenca >= 4 ? diferenca - 3 : 0);
    return diferenca >= 7 ? 3 : (diferenca >= 5 ? diferenca - 4 : 0);
}

// Coach points of a win and of a draw, by code.
int pontosvitoria(const Jogo& jogo, int c, const time_& vencedor, const time_& perdedor) {
    // Code 1 scales with the winner's division, from 5 in division 1 to 2 in division 4. Code 2
    // pays 5 whenever the loser sits in a division 1..4. Code 3 pays by the winner's state group,
    // from 3 for group 1 down to 1 for groups 3 and 4.
    switch (c) {
        case 1: {
            // Slot 0 pads the table so that the index equals the division number.
            static const int p[5] = {0, 5, 4, 3, 2};
            return vencedor.divisao >= 1 && vencedor.divisao <= 4 ? p[vencedor.divisao] : 0;
        }
        case 2: return perdedor.divisao >= 1 && perdedor.divisao <= 4 ? 5 : 0;
        case 3:
            if (vencedor.grupoestadual == 1) return 3;
            if (vencedor.grupoestadual == 2) return 2;
            if (vencedor.grupoestadual == 3 || vencedor.grupoestadual == 4) return 1;
            return 0;
        case 4: return 5;
        case 6: return 4;
        case 7:
        case 8:
        case 9: return 5;
        default: return 0;
    }
}

int pontosempate(int c, const time_& t, bool mandante) {
    // In code 1 an away draw is worth one point more than a home draw: division 2 gives 2 at home
    // and 3 away. Code 4 also favours the visitor, and code 6 favours the home club.
    switch (c) {
        case 1: {
            static const int casa[5] = {0, 3, 2, 1, 0};
            static const int fora[5] = {0, 4, 3, 2, 1};
            if (t.divisao < 1 || t.divisao > 4) return 0;
            return mandante ? casa[t.divisao] : fora[t.divisao];
        }
        case 2: return 2;
        case 3: return t.grupoestadual == 1 ? 2 : (t.grupoestadual == 2 ? 1 : 0);
        case 4: return mandante ? 3 : 4;
        case 6: return mandante ? 3 : 2;
        case 7:
        case 8:
        case 9: return 2;
        default: return 0;
    }
}

} // namespace

// The first non-zero key decides. Example: x has 10 points and y has 8, so compara(8, 10) = -1 and
// x goes above y.
int comparaclassificacao(const timesort_& x, const timesort_& y) {
    if (int r = compara(y.pg, x.pg)) return r;
    if (int r = compara(y.v, x.v)) return r;
    if (int r = compara(y.sg, x.sg)) return r;
    return compara(y.gp, x.gp);
}

// An invalid code gives an empty vector. Indices outside `times` in `clubes` are skipped, which
// drops -1 padding.
std::vector<timesort_> montaclassificacao(const Jogo& jogo, const std::vector<int>& clubes, int codigo) {
    std::vector<timesort_> linhas;
    if (codigo < 0 || codigo >= NUM_COMPETICOES) return linhas;
    for (int i : clubes) {
        if (i < 0 || i >= static_cast<int>(jogo.times.size())) continue;
        const time_& t = jogo.times[static_cast<size_t>(i)];
        timesort_ l{};
        l.time = i;
        l.pg = t.pontos[codigo];
        l.j = t.jogos[codigo];
        l.v = t.vitorias[codigo];
        l.d = t.derrotas[codigo];
        // Draws are not stored, so they are derived: 10 played, 6 won and 1 lost gives 3 draws.
        // Goal difference is derived the same way.
        l.e = l.j - l.v - l.d;
        l.gp = t.golspro[codigo];
        l.gc = t.golscontra[codigo];
        l.sg = l.gp - l.gc;
        linhas.push_back(std::move(l));
    }
    // ordena takes the three-way comparator itself, not a bool less-than.
    ordena(linhas, comparaclassificacao);
    return linhas;
}

// Expects rows already in table order. A row equal to the one above on points, goal difference,
// goals scored and wins gets an empty label. Every other row is labelled with its 1-based
// position. With four rows where rows 2 and 3 tie, the labels read 1º, 2º, empty, 4º.
void rotuloscolocacao(std::vector<timesort_>& linhas) {
    for (size_t i = 0; i < linhas.size(); ++i) {
        const timesort_& l = linhas[i];
        if (i > 0) {
            const timesort_& a = linhas[i - 1];
            if (l.pg == a.pg && l.sg == a.sg && l.gp == a.gp && l.v == a.v) {
                linhas[i].colocacao.clear();
                continue;
            }
        }
        linhas[i].colocacao = textoordinal(static_cast<int>(i) + 1);
    }
}

// Uses the feminine ordinal because the noun in the label is feminine.
std::string nomedivisao(int divisao) { return preenche(traduz("%1 divisão"), {textoordinal(divisao, true)}); }

// Four translation entries are chosen by the last digit, with 11..13 excluded by the last two
// digits. So 21 takes the "ends in 1" entry, while 11 and 111 take the plain one. The entries
// differ only by their context string, so each can be translated on its own.
std::string textoordinal(int n, bool feminino) {
    const int unidade = n % 10, dezena = n % 100;
    const bool onzeatreze = dezena >= 11 && dezena <= 13;
    const char* modelo;
    if (feminino) {
        if (unidade == 1 && !onzeatreze) modelo = traduz("%1ª", "ordinal terminado em 1, fora 11");
        else if (unidade == 2 && !onzeatreze) modelo = traduz("%1ª", "ordinal terminado em 2, fora 12");
        else if (unidade == 3 && !onzeatreze) modelo = traduz("%1ª", "ordinal terminado em 3, fora 13");
        else modelo = traduz("%1ª", "ordinal");
    } else {
        if (unidade == 1 && !onzeatreze) modelo = traduz("%1º", "ordinal terminado em 1, fora 11");
        else if (unidade == 2 && !onzeatreze) modelo = traduz("%1º", "ordinal terminado em 2, fora 12");
        else if (unidade == 3 && !onzeatreze) modelo = traduz("%1º", "ordinal terminado em 3, fora 13");
        else modelo = traduz("%1º", "ordinal");
    }
    return preenche(modelo, {std::to_string(n)});
}

// Reads a fixed block of timespordivisao entries from the division's array and sorts them by the
// league counters (code 1). All 20 ordemfinal slots are reset to -1 first, so slots past the last
// row stay -1. Place i + 1 goes into the club's colocacao[1]. A bad league, or a division outside
// 1..4, changes nothing.
void atualizaposicoesdivisao(Jogo& jogo, int liga, int divisao) {
    if (liga < 0 || liga >= static_cast<int>(jogo.ligas.size()) || divisao < 1 || divisao > 4) return;
    liga_& l = jogo.ligas[static_cast<size_t>(liga)];
    const int n = timespordivisao(jogo);
    std::vector<int> clubes(l.divisoes[divisao - 1], l.divisoes[divisao - 1] + n);
    std::vector<timesort_> linhas = montaclassificacao(jogo, clubes, 1);
    for (int s = 0; s < 20; ++s) l.ordemfinal[divisao - 1][s] = -1;
    for (size_t i = 0; i < linhas.size(); ++i) {
        jogo.times[static_cast<size_t>(linhas[i].time)].colocacao[1] = static_cast<int>(i) + 1;
        l.ordemfinal[divisao - 1][i] = linhas[i].time;
    }
}

// Divisions above numdivisoes, or above 4, are skipped.
void atualizaposicoesliga(Jogo& jogo) {
    for (size_t p = 0; p < jogo.ligas.size(); ++p)
        for (int d = 1; d <= jogo.ligas[p].numdivisoes && d <= 4; ++d)
            atualizaposicoesdivisao(jogo, static_cast<int>(p), d);
}

// colocacao is zeroed too, so league places read 0 until atualizaposicoesdivisao runs again.
void zeraclassificacoes(Jogo& jogo) {
    for (time_& t : jogo.times)
        for (int c = 0; c < NUM_COMPETICOES; ++c)
            t.pontos[c] = t.jogos[c] = t.vitorias[c] = t.derrotas[c] = t.golspro[c] = t.golscontra[c] =
                t.colocacao[c] = 0;
}

goleada_ registraresultado(Jogo& jogo, int mandante, int golsmandante, int golsvisitante, int visitante) {
    goleada_ goleada;
    const int c = jogo.estado.competicaoatual;
    time_* h = clube(jogo, mandante);
    time_* a = clube(jogo, visitante);
    // A code outside 1..9, or an invalid club, returns the default goleada_ (time -1) and changes
    // nothing.
    if (c < 1 || c > 9 || !h || !a) return goleada;

    const bool empate = golsmandante == golsvisitante;
    const bool mandantevence = golsmandante > golsvisitante;
    // On a draw the winner and loser still get picked (visitor and home). Every later use of them
    // is guarded by !empate.
    time_* vencedor = mandantevence ? h : a;
    time_* perdedor = mandantevence ? a : h;

    const bool conta = contanatabela(jogo, c);
    // 3 points for a win, 1 each for a draw. Wins and defeats are counted, and draws are left to
    // be derived.
    if (conta) {
        h->jogos[c] += 1;
        a->jogos[c] += 1;
        h->golspro[c] += golsmandante;
        h->golscontra[c] += golsvisitante;
        a->golspro[c] += golsvisitante;
        a->golscontra[c] += golsmandante;
        if (empate) {
            h->pontos[c] += 1;
            a->pontos[c] += 1;
        } else {
            vencedor->pontos[c] += 3;
            vencedor->vitorias[c] += 1;
            perdedor->derrotas[c] += 1;
        }
    }
    // Codes 4 and 6 keep updating ultimoresultado in their knockout rounds. Code 2, code 5, and
    // codes 7..9 after their group phase do not update it.
    if (conta || c == 4 || c == 6) {
        if (empate) {
            h->ultimoresultado = 0;
            a->ultimoresultado = 0;
        } else {
            vencedor->ultimoresultado = 1;
            perdedor->ultimoresultado = 2;
        }
    }

    // Heavy defeat of a human club.
    if (!empate && perdedor->humano) {
        // The margin is taken from the loser's side, and perdedor == h tells classegoleada the
        // beaten club was at home. Example: a home loss of 1x6 gives margin 5 and class 2.
        const int diferenca = mandantevence ? golsmandante - golsvisitante : golsvisitante - golsmandante;
        const int classe = classegoleada(diferenca, perdedor == h);
        if (classe > 0) {
            perdedor->resultado = classe;
            goleada.time = perdedor == h ? mandante : visitante;
            goleada.classe = classe;
        }
    }

    // The coaches' season entries.
    const int th = h->tecnico, ta = a->tecnico;
    // Both coaches get a match first, for every code including 5. A coach's first event of the
    // season at a club only creates the entry, with one match, so this call must come before the
    // labels below.
    registratecnico(jogo, th, mandante, 1, "j");
    registratecnico(jogo, ta, visitante, 1, "j");
    // Code 5 records only the match: no points, wins or defeats for the coaches.
    if (c == 5) return goleada;
    // registratecnico may grow the coach table's history, never `times`: h and a stay valid.
    if (empate) {
        registratecnico(jogo, th, mandante, pontosempate(c, *h, true), "pr");
        registratecnico(jogo, ta, visitante, pontosempate(c, *a, false), "pr");
    } else {
        // Coach and club indices are taken from the same side, so each event lands on the right
        // (coach, club, season) line.
        const int tv = vencedor->tecnico, tp = perdedor->tecnico;
        const int iv = mandantevence ? mandante : visitante;
        const int ip = mandantevence ? visitante : mandante;
        // On a decided match only the winner's coach gets ranking points. The loser's coach gets a
        // defeat and nothing else.
        registratecnico(jogo, tv, iv, pontosvitoria(jogo, c, *vencedor, *perdedor), "pr");
        registratecnico(jogo, tv, iv, 1, "v");
        registratecnico(jogo, tp, ip, 1, "d");
    }
    return goleada;
}

} // namespace quintaro
