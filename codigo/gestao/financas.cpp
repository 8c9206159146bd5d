/*
 * Works out a match's crowd sector by sector, its ticket receipts, and the money that follows:
 * wages, receipts and loan interest per match, loans, stadium expansions, ticket prices and the
 * opening balances of a season. publico picks a routine by competition code. Each routine sets a
 * percentage of the sector capacities, then runs a closing pass that replaces negatives, moves a
 * human club's crowd by its ticket prices, caps it by capacity and applies floors. Every random
 * figure comes from jogo.aleatorio in a fixed order, so the branches taken decide how many draws a
 * match uses. A stadium work goes through orcamento, then iniciaobra, which pays for it and
 * records it, then concluiobras, which adds the seats once the end date arrives.
 */
#include "gestao/financas.h"

#include <algorithm>

#include "dados/elenco.h"
#include "dados/vocabulario.h"
#include "utils/data.h"
#include "utils/numeros.h"
#include "utils/traducao.h"

namespace quintaro {

namespace {
// Indexes of the four stadium sectors in every Setores and capacity array.
enum { GER = 0, ARQ = 1, CAD = 2, CAM = 3 };

// .at throws std::out_of_range for a club index outside jogo.times.
time_& clube(Jogo& jogo, int c) { return jogo.times.at(static_cast<size_t>(c)); }
const time_& clube(const Jogo& jogo, int c) { return jogo.times.at(static_cast<size_t>(c)); }

const financas_& conta(Jogo& jogo, int c) { return contadoclube(jogo, c); }

// Maps a division to a row of the five-row default-price, loan-limit and sponsorship tables;
// anything outside 0..4 uses row 0.
int divisaoindice(int divisao) { return divisao >= 0 && divisao <= 4 ? divisao : 0; }
// A club without a division counts as the "fifth" in the cup and state pairings.
int divisaocomparada(int divisao) { return divisao >= 1 && divisao <= 4 ? divisao : 5; }

// Returns p percent of x, rounded: porcento(65, 20000) gives 13000.
int32_t porcento(double p, int32_t x) { return static_cast<int32_t>(arredonda(p / 100.0 * x)); }

// Sectors of small divisions are never filled above a ceiling.
Setores capacidadeefetiva(Jogo& jogo, const time_& casa) {
    // A copy of the stored capacities, so the club's own figures are never changed here.
    Setores c;
    for (int s = 0; s < 4; ++s) c[s] = casa.capacidades[s];
    auto teto = [&](int s, int32_t acima, int32_t base, int n) {
        // A sector above its ceiling is redrawn as base plus aleatorio(n) for this match: a
        // fourth-division club with 5000 in sector 0 shows 2000 plus aleatorio(1000). Sectors
        // below the ceiling take no draw.
        if (c[s] > acima) c[s] = base + jogo.aleatorio(n);
    };
    switch (casa.divisao) {
        case 4:
            teto(GER, 3000, 2000, 1000);
            teto(ARQ, 15000, 13000, 2000);
            teto(CAD, 1000, 900, 100);
            teto(CAM, 150, 100, 50);
            break;
        case 3:
            teto(GER, 15000, 13000, 2000);
            teto(ARQ, 35000, 30000, 5000);
            teto(CAD, 4000, 3000, 1000);
            teto(CAM, 500, 300, 200);
            break;
        case 2:
            teto(ARQ, 70000, 60000, 10000);
            break;
        default:
            break;
    }
    return c;
}

void negativos(Jogo& jogo, Setores& a) {
    // Sectors 0..2 that came out negative get a small drawn crowd; sector 3 is set to empty.
    if (a[GER] < 0) a[GER] = 50 + jogo.aleatorio(100);
    if (a[ARQ] < 0) a[ARQ] = 50 + jogo.aleatorio(200);
    if (a[CAD] < 0) a[CAD] = 50 + jogo.aleatorio(50);
    if (a[CAM] < 0) a[CAM] = 0;
}

// Cheaper (or dearer) tickets than the default move a human club's crowd.
void ajustapreco(const Jogo& jogo, const time_& casa, Setores& a, bool semdivisaozera) {
    if (!casa.humano) return;
    const int d = divisaoindice(casa.divisao);
    for (int s = 0; s < 4; ++s) {
        // The gap between the division's default price and the club's own price; clubs outside
        // divisions 1..4 use the row-0 defaults.
        int32_t dif = jogo.precospadrao[static_cast<size_t>(d)].setor[s] - casa.precos[s];
        if (semdivisaozera && (casa.divisao < 1 || casa.divisao > 4)) dif = 0;
        if (dif == 0) continue;
        // Each unit of gap moves the crowd by 12 %: with a default of 10, a price of 8 and a crowd
        // of 1000, the result is 1000 + 240 = 1240. A price nine or more units above the default
        // drives the sector to 0.
        int64_t v = a[s] + arredonda(a[s] * 0.12 * dif);
        // Clamped here to the stored capacity; limitacapacidade applies the match's effective
        // capacity afterwards.
        v = std::clamp<int64_t>(v, 0, casa.capacidades[s]);
        a[s] = limita32(v);
    }
}

void limitacapacidade(Setores& a, const Setores& c) {
    for (int s = 0; s < 4; ++s) a[s] = std::min(a[s], c[s]);
}

// The smallest crowd each sector shows. A state championship puts a drawn handful in a box
// left below zero, the other competitions leave it empty.
void minimos(Jogo& jogo, Setores& a, bool camarotesorteado) {
    // A crowd below its floor is replaced by a drawn figure, not by the floor itself: 30 people in
    // sector 0 become 50 plus aleatorio(100).
    if (a[GER] < 50) a[GER] = 50 + jogo.aleatorio(100);
    if (a[ARQ] < 100) a[ARQ] = 50 + jogo.aleatorio(200);
    if (a[CAD] < 10) a[CAD] = 50 + jogo.aleatorio(50);
    if (a[CAM] < 0) a[CAM] = camarotesorteado ? jogo.aleatorio(20) : 0;
}

// The end of the league's, the cup's and the continental cups' crowds.
void fechamento(Jogo& jogo, const time_& casa, Setores& a, const Setores& c, bool semdivisaozera = false) {
    // Negatives are replaced before the price step, and the floors come last, so even a sector
    // emptied by dear tickets ends at its minimum crowd.
    negativos(jogo, a);
    ajustapreco(jogo, casa, a, semdivisaozera);
    limitacapacidade(a, c);
    minimos(jogo, a, false);
}

// A state championship closes in its own order: the minimums before the ticket prices, so
// dear tickets can empty a sector.
void fechamentoestadual(Jogo& jogo, const time_& casa, Setores& a, const Setores& c) {
    minimos(jogo, a, true);
    ajustapreco(jogo, casa, a, false);
    limitacapacidade(a, c);
    negativos(jogo, a);
}

// The stored capacities without the ceilings of capacidadeefetiva; the cup and both continental
// cups use these.
Setores capacidades(const time_& t) { return {t.capacidades[0], t.capacidades[1], t.capacidades[2], t.capacidades[3]}; }

Setores publicoliga(Jogo& jogo, const time_& casa, const time_& fora) {
    const Setores c = capacidadeefetiva(jogo, casa);
    Setores a{};
    const bool abertura = jogo.estado.rodadaliga == 1 && jogo.estado.turnoliga == 1;
    // On the opening day (round 1 of the first half) each sector fills 50 % plus aleatorio(30).
    // Afterwards it fills aleatorio(20) plus 0.8 of the supporters' confidence, so a confidence of
    // 70 gives 56 plus the draw.
    for (int s = 0; s < 4; ++s)
        a[s] = abertura ? porcento(50 + jogo.aleatorio(30), c[s])
                        : porcento(jogo.aleatorio(20) + casa.conftorcida * 0.8, c[s]);
    // A visitor of higher level adds 15 % to sectors 0 and 1.
    if (casa.nivel < fora.nivel) {
        a[GER] += limita32(arredonda(a[GER] * 0.15));
        a[ARQ] += limita32(arredonda(a[ARQ] * 0.15));
    }
    // A Brazilian match between clubs of the same state adds 25 %, 35 % and 10 % to sectors 0, 1
    // and 2, on top of any level bonus.
    if (casa.pais == PAIS_BRASIL && fora.pais == PAIS_BRASIL && casa.estado == fora.estado) {
        a[GER] += limita32(arredonda(a[GER] * 0.25));
        a[ARQ] += limita32(arredonda(a[ARQ] * 0.35));
        a[CAD] += limita32(arredonda(a[CAD] * 0.1));
    }
    fechamento(jogo, casa, a, c);
    return a;
}

Setores publicocopa(Jogo& jogo, const time_& casa, const time_& fora) {
    // One row per cup phase: the low, high and equal percentages, then the width of the draw used
    // by the high and equal rules.
    static constexpr int FAIXAS[5][4] = {{40, 65, 55, 25}, {70, 90, 85, 10}, {80, 95, 90, 5}, {90, 100, 100, 1}, {95, 100, 100, 1}};
    // Phases above 5 use the last row and phases below 1 the first.
    const int fase = std::clamp(jogo.estado.fasecopa, 1, 5);
    const int baixo = FAIXAS[fase - 1][0], alto = FAIXAS[fase - 1][1], igual = FAIXAS[fase - 1][2], largura = FAIXAS[fase - 1][3];
    const Setores cap = capacidades(casa);
    const int dc = divisaocomparada(casa.divisao), df = divisaocomparada(fora.divisao);
    const bool dez = jogo.estado.formato == 4;
    Setores a{};
    auto todos = [&](auto&& pct) {
        for (int s = 0; s < 4; ++s) a[s] = porcento(pct(), cap[s]);
    };
    // The three rules below never overlap. In phase 2 with format 4, a fourth-division host of a
    // first-division side meets the first rule and fills 90 % plus aleatorio(10).
    if (dez ? (dc >= 3 && (df == 1 || df == 2)) : ((dc == 2 || dc == 3 || dc == 5) && df == 1))
        todos([&] { return jogo.aleatorio(largura) + alto; });
    if (dez ? ((dc == 1 || dc == 2) && (df == 4 || df == 5)) : (dc == 1 && (df == 2 || df == 3)))
        todos([&] { return jogo.aleatorio(15) + baixo; });
    if (dez ? ((dc == 1 || dc == 2) && (df == 1 || df == 2)) : (dc == 1 && df == 1))
        todos([&] { return jogo.aleatorio(largura) + igual; });
    // When no rule matched, sectors 0 and 1 are still 0, and every sector falls back to
    // aleatorio(30) plus half the supporters' confidence.
    if (a[GER] == 0 && a[ARQ] == 0) todos([&] { return jogo.aleatorio(30) + casa.conftorcida * 0.5; });
    fechamento(jogo, casa, a, cap);
    return a;
}

// Bands of confidence: up to 50, 51 to 80, and above 80.
int faixaconfianca(int conftorcida) { return conftorcida <= 50 ? 0 : conftorcida <= 80 ? 1 : 2; }
// Rounds 1..3 share column 0; rounds 4, 5 and 6 take columns 1..3; round 7 and later take column
// 4.
int faixarodada(int rodada) { return rodada <= 3 ? 0 : std::min(rodada, 7) - 3; }

Setores publicocontinental1(Jogo& jogo, const time_& casa) {
    static constexpr int Q[3][5] = {{30, 50, 60, 70, 80}, {40, 60, 70, 80, 85}, {45, 60, 70, 80, 85}};
    // A confidence of 60 in round 5 reads row 1, column 2, which is 70; a host outside Europe then
    // takes 65, so each sector fills 65 % plus aleatorio(15).
    int q = Q[faixaconfianca(casa.conftorcida)][faixarodada(jogo.estado.rodadalib)];
    if (continente(casa.pais) != EUROPA) q -= 5;
    const Setores cap = capacidades(casa);
    Setores a{};
    for (int s = 0; s < 4; ++s) a[s] = porcento(jogo.aleatorio(15) + q, cap[s]);
    fechamento(jogo, casa, a, cap);
    return a;
}

Setores publicocontinental2(Jogo& jogo, const time_& casa, const time_& fora) {
    static constexpr int Q[3][5][2] = {{{15, 25}, {20, 30}, {30, 40}, {45, 50}, {60, 60}},
                                       {{20, 30}, {25, 30}, {35, 40}, {55, 55}, {65, 65}},
                                       {{25, 35}, {30, 40}, {40, 45}, {60, 60}, {65, 75}}};
    // Each pair holds the percentage against a club of the same country and against one from
    // another country; European hosts add 5 and 10 to them.
    const auto& par = Q[faixaconfianca(casa.conftorcida)][faixarodada(jogo.estado.rodadasul)];
    int mesmo = par[0], outro = par[1];
    if (continente(casa.pais) == EUROPA) {
        mesmo += 5;
        outro += 10;
    }
    const int q = casa.pais == fora.pais ? mesmo : outro;
    const Setores cap = capacidades(casa);
    Setores a{};
    for (int s = 0; s < 4; ++s) a[s] = porcento(jogo.aleatorio(15) + q, cap[s]);
    // The true flag means a club outside divisions 1..4 gets no ticket-price effect.
    fechamento(jogo, casa, a, cap, true);
    return a;
}

Setores publicoestadual(Jogo& jogo, const time_& casa, const time_& fora) {
    const Setores c = capacidadeefetiva(jogo, casa);
    Setores a{};
    auto todos = [&](auto&& pct) {
        for (int s = 0; s < 4; ++s) a[s] = limita32(arredonda(pct() / 100.0 * c[s]));
    };
    // The base crowd. Each rule below that matches redraws all four sectors, so a later match
    // overwrites an earlier one while the draws of both are still used.
    todos([&] { return jogo.aleatorio(20) + casa.conftorcida * 0.5; });
    const bool dez = jogo.estado.formato == 4;
    const int dc = casa.divisao, df = fora.divisao;
    auto umde = [](int d, std::initializer_list<int> l) { return std::find(l.begin(), l.end(), d) != l.end(); };
    auto cheio = [&] { return 70 + jogo.aleatorio(30); };
    if (dez && umde(dc, {0, 4}) && umde(df, {1, 2})) todos(cheio);
    if (!dez && umde(dc, {2, 3}) && df == 1) todos(cheio);
    if (dez && umde(dc, {1, 2}) && umde(df, {4, 0})) todos([&] { return jogo.aleatorio(30) + casa.conftorcida * 0.2; });
    if (!dez && dc == 1 && umde(df, {2, 3})) todos([&] { return jogo.aleatorio(30) + casa.conftorcida * 0.2; });
    if (dez && umde(dc, {1, 2}) && umde(df, {1, 2})) todos(cheio);
    if (!dez && dc == 1 && df == 1) todos(cheio);
    // With the round counter above 5, every state match fills 70 % plus aleatorio(30), whatever
    // the pairing.
    if (jogo.estado.rodadaestadual > 5) todos(cheio);
    fechamentoestadual(jogo, casa, a, c);
    return a;
}
} // namespace

Setores publico(Jogo& jogo, int mandante, int visitante, int competicao) {
    const time_& casa = clube(jogo, mandante);
    const time_& fora = clube(jogo, visitante);
    switch (competicao) {
        case 1: return publicoliga(jogo, casa, fora);
        case 2: return publicocopa(jogo, casa, fora);
        case 3: return publicoestadual(jogo, casa, fora);
        case 4: return publicocontinental1(jogo, casa);
        case 6: return publicocontinental2(jogo, casa, fora);
        default: return {};  // club world cup and national teams: no crowd is counted
    }
}

int32_t renda(const Jogo& jogo, int mandante, const Setores& a) {
    const time_& casa = clube(jogo, mandante);
    int64_t total = 0;
    // Each sector's crowd times its price, rounded per sector and summed in 64 bits before
    // limita32.
    for (int s = 0; s < 4; ++s) total += arredonda(static_cast<double>(a[s]) * casa.precos[s]);
    return limita32(total);
}

void contabilizapartida(Jogo& jogo, int indice) {
    const partida_& p = jogo.partidas.at(static_cast<size_t>(indice));
    const int clubes[2] = {p.mandante, p.visitante};
    // When diadasemana gives 1, league and state matches charge the weekly bill and the loan
    // interest.
    const bool domingo = diadasemana(p.data) == 1;
    const bool ligaouestadual = p.competicao == 1 || p.competicao == 3;
    // Friendlies charge the bill only while diaatual is 1..9, whatever the weekday.
    const bool amistosoinicio = p.competicao == 0 && jogo.estado.diaatual >= 1 && jogo.estado.diaatual <= 9;
    if ((domingo && ligaouestadual) || amistosoinicio) {
        for (int c : clubes) {
            const int32_t folha = conta(jogo, c).folhasemanal;
            // A negative bill is added as its absolute value too: the cash always goes down.
            debita(jogo, c, domingo && ligaouestadual ? std::abs(static_cast<int64_t>(folha)) : folha);
            lancaconta(jogo, c, &financas_::salarios, folha);
        }
    }
    // The cup splits the receipt: each club is credited half by integer division, while the ledger
    // records the rounded half.
    if (p.competicao == 2) {
        for (int c : clubes) {
            credita(jogo, c, p.renda / 2);
            lancaconta(jogo, c, &financas_::ingressos, arredonda(p.renda / 2.0));
        }
    } else if (p.competicao < 7) {
        credita(jogo, p.mandante, p.renda);
        lancaconta(jogo, p.mandante, &financas_::ingressos, p.renda);
    }
    if (domingo && ligaouestadual) {
        for (int c : clubes) {
            if (conta(jogo, c).emprestimo <= 0) continue;
            // Only clubs with a positive loan pay; the interest is written with defineconta, while
            // the other entries here go through lancaconta.
            const int32_t juros = jurossemanais(jogo, c);
            debita(jogo, c, juros);
            defineconta(jogo, c, &financas_::juros, juros);
        }
    }
}

int32_t jurossemanais(const Jogo& jogo, int c) {
    // A club without an entry in jogo.financas pays nothing; a loan of 1,000,000 costs 30,000 a
    // week.
    if (static_cast<size_t>(c) >= jogo.financas.size()) return 0;
    return limita32(arredonda(jogo.financas[static_cast<size_t>(c)].emprestimo * 0.03));
}

bool podepegaremprestimo(const Jogo& jogo, int c) {
    const int32_t ja = static_cast<size_t>(c) < jogo.financas.size() ? jogo.financas[static_cast<size_t>(c)].emprestimo : 0;
    // The check uses the balance before the new installment, so a club just below its division's
    // limit can take one more and end above it.
    return ja < LIMITE_EMPRESTIMO[divisaoindice(clube(jogo, c).divisao)];
}

bool pegaemprestimo(Jogo& jogo, int c) {
    if (!podepegaremprestimo(jogo, c)) return false;
    lancaconta(jogo, c, &financas_::emprestimo, PARCELA_EMPRESTIMO);
    credita(jogo, c, PARCELA_EMPRESTIMO);
    return true;
}

bool pagaemprestimo(Jogo& jogo, int c) {
    // Repaid one fixed installment at a time, and only while something is owed.
    if (conta(jogo, c).emprestimo <= 0) return false;
    lancaconta(jogo, c, &financas_::emprestimo, -PARCELA_EMPRESTIMO);
    debita(jogo, c, PARCELA_EMPRESTIMO);
    return true;
}

Setores capacidademaxima(int temporada) {
    // The highest capacity each sector may reach, rising with the season number.
    if (temporada <= 1) return {18000, 80000, 9000, 500};
    if (temporada <= 5) return {20000, 100000, 10000, 500};
    if (temporada <= 9) return {22000, 110000, 10000, 600};
    if (temporada <= 19) return {25000, 120000, 10000, 700};
    return {30000, 125000, 10000, 800};
}

Orcamento orcamento(const Jogo& jogo, int c, const Setores& pedidos) {
    Orcamento o;
    const time_& t = clube(jogo, c);
    const Setores maximo = capacidademaxima(jogo.estado.temporada);
    Setores n{};
    // Negative requests count as no seats.
    for (int s = 0; s < 4; ++s) n[s] = std::max(0, pedidos[s]);
    for (int s = 0; s < 4; ++s)
        if (n[s] > maximo[s] - t.capacidades[s]) {
            o.mensagem = traduz("Nossos engenheiros informaram que ainda não existe tecnologia suficiente para expandir o "
                                "estádio com o número solicitado.");
            return o;
        }
    // When nothing is requested, the budget is invalid and carries no message.
    if (n[0] == 0 && n[1] == 0 && n[2] == 0 && n[3] == 0) return o;
    // The whole requested amount is priced at the tier of the capacity it ends at: sector 1 going
    // from 35000 to 45000 costs 150 × 10000 = 1,500,000.
    auto custo = [&](int s) -> int64_t {
        const int64_t q = n[s];
        const int64_t tot = t.capacidades[s] + q;
        switch (s) {
            case GER: return tot < 10000 ? 50 * q : tot < 15000 ? 75 * q : tot < 20000 ? 100 * q : tot < 30000 ? 200 * q : 0;
            case ARQ:
                return tot < 10000 ? 80 * q : tot < 20000 ? 85 * q : tot < 40000 ? 100 * q : tot < 60000 ? 150 * q
                       : tot < 80000 ? 250 * q : 300 * q;
            case CAD: return tot < 10000 ? 150 * q : tot < 15000 ? 200 * q : tot < 20000 ? 250 * q : tot < 30000 ? 300 * q : 0;
            default: return tot < 100 ? 800 * q : tot < 200 ? 1200 * q : tot < 400 ? 1500 * q : 2000 * q;
        }
    };
    int64_t total = 0;
    int64_t lugares = 0;
    for (int s = 0; s < 4; ++s) {
        int64_t v = custo(s);
        // Divisions 1, 2 and 3 multiply the cost by 4, 3 and 1.5, so a second-division club pays
        // 4,500,000 for the example above.
        switch (t.divisao) {
            case 1: v *= 4; break;
            case 2: v *= 3; break;
            case 3: v = arredonda(v * 1.5); break;
            default: break;
        }
        total += v;
        lugares += n[s];
    }
    // The fixed project cost is added to every valid budget, bringing the example to 4,600,000.
    total += 100000;
    o.valido = true;
    o.custo = total;
    o.lugares = n;
    // Three days, plus one per thousand seats rounded, with at least one: 10000 seats end 13 days
    // after the current date.
    o.fim = jogo.dataatual + 3 + (lugares <= 1000 ? 1 : arredonda(lugares / 1000.0));
    const DataCivil d = decodificadata(o.fim);
    char databr[16];
    std::snprintf(databr, sizeof databr, "%02d/%02d/%04d", d.dia, d.mes, d.ano);
    o.mensagem = preenche(traduz("Custo total da obra, incluindo o custo do projeto inicial: $%1\n"
                                 "Data prevista para o fim da obra:%2"),
                          {std::to_string(total), databr});
    return o;
}

std::string iniciaobra(Jogo& jogo, int c, const Orcamento& o) {
    // An invalid budget starts nothing and returns no message.
    if (!o.valido) return {};
    // A club can have only one pending work at a time.
    if (obraemandamento(jogo, c)) return traduz("Já existe uma obra em andamento neste estádio.");
    // The cash check converts the cost with paramoeda, while debita takes the cost as it is.
    if (clube(jogo, c).caixa < paramoeda(o.custo)) return traduz("Dinheiro insuficiente para esta obra.");
    obraestadio_ obra = registrozerado<obraestadio_>();
    obra.time = c;
    obra.fim = o.fim;
    for (int s = 0; s < 4; ++s) obra.lugares[s] = o.lugares[s];
    obra.pendente = 1;
    // The full cost is paid on the day the work starts; the seats arrive later through
    // concluiobras.
    jogo.obras.push_back(obra);
    debita(jogo, c, o.custo);
    lancaconta(jogo, c, &financas_::estadio, o.custo);
    return {};
}

const obraestadio_* obraemandamento(const Jogo& jogo, int c) {
    // The returned pointer points into jogo.obras, so it must not be kept across a push_back to
    // that vector.
    for (const obraestadio_& o : jogo.obras)
        if (o.time == c && o.pendente) return &o;
    return nullptr;
}

void concluiobras(Jogo& jogo, int c) {
    for (obraestadio_& o : jogo.obras) {
        // Finishes at most one work per call: the first pending work of the club whose end date
        // has been reached.
        if (o.time != c || !o.pendente || o.fim > jogo.dataatual) continue;
        for (int s = 0; s < 4; ++s) clube(jogo, c).capacidades[s] += o.lugares[s];
        o.pendente = 0;
        return;
    }
}

void alterapreco(Jogo& jogo, int c, int setor, int delta) {
    if (setor < 0 || setor > 3) return;
    int32_t& p = clube(jogo, c).precos[setor];
    // A price never falls below 1.
    p = std::max(1, p + delta);
}

int32_t folhasalarial(const Jogo& jogo, int c) {
    int64_t total = 0;
    for (const int32_t i : elencode(jogo, c)) total += reais(jogo.jogadores[static_cast<size_t>(i)].salario);
    return limita32(total);
}

void iniciotemporada(Jogo& jogo, int etapa) {
    const int n = static_cast<int>(jogo.times.size());
    // Clubs added since the last call get a zeroed ledger; the vector never shrinks here.
    if (jogo.financas.size() < jogo.times.size()) jogo.financas.resize(jogo.times.size(), financas_{});
    if (etapa == 1) {
        // Stage 1 clears each listed ledger field, writing only those that are non-zero; the loan
        // balance is not listed and carries over.
        for (int c = 0; c < n; ++c)
            for (int32_t financas_::*campo :
                 {&financas_::reservado0, &financas_::folhasemanal, &financas_::salarios, &financas_::reservado12,
                  &financas_::ingressos, &financas_::estadio, &financas_::vendas, &financas_::compras,
                  &financas_::premios, &financas_::juros, &financas_::patrocinio, &financas_::diversos,
                  &financas_::multas})
                if (jogo.financas[static_cast<size_t>(c)].*campo != 0) defineconta(jogo, c, campo, 0);
        for (time_& t : jogo.times) {
            // Confidence below 80 is raised to 80; higher values stay.
            t.confdiretoria = std::max(t.confdiretoria, 80);
            t.conftorcida = std::max(t.conftorcida, 80);
        }
    } else if (etapa == 3) {
        // Stage 3 sets each club's weekly bill from its current squad.
        for (int c = 0; c < n; ++c) defineconta(jogo, c, &financas_::folhasemanal, folhasalarial(jogo, c));
    } else if (etapa == 4) {
        const bool estaduais = jogo.estado.jogaestaduais != 0;
        // Stage 4 covers only the clubs before the national teams: human clubs keep their cash and
        // get a sponsorship by division, while the others get a fresh drawn balance.
        for (int c = 0; c < jogo.inicioselecoes() && c < n; ++c) {
            time_& t = clube(jogo, c);
            if (t.humano) {
                static constexpr int64_t PATROCINIO[5] = {0, 3000000, 1500000, 1000000, 800000};
                const int64_t v = PATROCINIO[divisaoindice(t.divisao)];
                if (v == 0) continue;
                credita(jogo, c, v);
                lancaconta(jogo, c, &financas_::patrocinio, v);
                continue;
            }
            int64_t caixa;
            switch (t.divisao) {
                case 1: caixa = (estaduais ? 12000000 : 10000000) + jogo.aleatorio(1000000); break;
                // A second-division club under the computer with state championships on restarts
                // with 9,000,000 plus aleatorio(1000000).
                case 2: caixa = (estaduais ? 9000000 : 5000000) + jogo.aleatorio(1000000); break;
                case 3: caixa = (estaduais ? 4000000 : 2000000) + jogo.aleatorio(1000000); break;
                case 4: caixa = (estaduais ? 1000000 : 500000) + jogo.aleatorio(500000); break;
                default: caixa = 200000 + jogo.aleatorio(200000); break;
            }
            redefinecaixa(jogo, c, caixa);
        }
    }
}

void caixanovotecnico(Jogo& jogo, int c) {
    // A club taking a new coach restarts with a drawn balance by division, no loan, and its
    // division's default prices.
    time_& t = clube(jogo, c);
    int64_t caixa;
    switch (t.divisao) {
        case 1: caixa = 6000000 + jogo.aleatorio(2000000); break;
        case 2: caixa = 4000000 + jogo.aleatorio(1000000); break;
        case 3: caixa = 2000000 + jogo.aleatorio(1000000); break;
        case 4: caixa = 1000000 + jogo.aleatorio(500000); break;
        default: caixa = 500000 + jogo.aleatorio(200000); break;
    }
    redefinecaixa(jogo, c, caixa);
    defineconta(jogo, c, &financas_::emprestimo, 0);
    for (int s = 0; s < 4; ++s) t.precos[s] = jogo.precospadrao[static_cast<size_t>(divisaoindice(t.divisao))].setor[s];
}

Balanco balanco(const Jogo& jogo, int c) { return balanco(jogo.financas.at(static_cast<size_t>(c))); }

Balanco balanco(const financas_& f) {
    // The loan balance is counted among the income.
    const int64_t entradas = int64_t{f.ingressos} + f.vendas + f.premios + f.emprestimo + f.patrocinio;
    const int64_t saidas = int64_t{f.multas} + f.diversos + f.compras + f.estadio + f.salarios + f.juros;
    return {entradas, saidas, entradas - saidas};
}

} // namespace quintaro
