/*
 * Prints the season balance reports of the command-line simulator. inicio takes a snapshot of
 * league players' strength, by first division and by division and club level, and of their ages,
 * and records each player's club. observa copies the finances and divisions. fim compares the game
 * with that snapshot to count retirements and new players, and lists champions and each division's
 * median revenue-to-wages ratio. resumo compares every snapshot with the first. fim reads
 * retratos_.back(), clubes_ and jogadores_ left by inicio and the copies left by observa, so
 * within a season inicio and observa must come before fim.
 */
#include "cli/balanco.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>

#include "cli/escrita.h"
#include "competicoes/historico.h"
#include "dados/vocabulario.h"
#include "utils/traducao.h"

namespace quintaro::cli {

namespace {

// The country's name from nomepais, as an owned string for printf's %s.
std::string pais(int p) { return std::string(nomepais(p)); }

// A name padded to `largura` letters (UTF-8 counted by characters, not bytes), for columns.
std::string coluna(const std::string& nome, size_t largura) {
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so "Força" counts 5
    // letters from 6 bytes and is padded with 7 spaces to width 12; a name already at the width or
    // wider comes back uncut.
    size_t letras = 0;
    for (unsigned char c : nome) letras += (c & 0xC0) != 0x80;
    return letras >= largura ? nome : nome + std::string(largura - letras, ' ');
}

// The first division's champion of a league in a season, -1 while none.
int campeaoliga(const Jogo& jogo, int pais, int temporada) {
    // The first placement row of that season and competition with place 1 gives the champion; the
    // whole colocacoes table is scanned on each call.
    const int competicao = achacompeticao(jogo, 1, pais, 1);
    for (const colocacao_& c : jogo.colocacoes)
        if (c.temporada == temporada && c.competicao == competicao && c.lugar == 1) return c.time;
    return -1;
}

// Takes a copy to sort, then truncates q*(n-1) to an index: with 10 values q=0.9 gives index 8,
// and with 4 values q=0.5 gives index 1, the lower middle rather than an average; empty gives 0.
double percentil(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[static_cast<size_t>(q * static_cast<double>(v.size() - 1))];
}

// An empty vector gives 0 rather than dividing by zero.
double media(const std::vector<double>& v) {
    double s = 0;
    for (double x : v) s += x;
    return v.empty() ? 0 : s / static_cast<double>(v.size());
}

// The sponsorship a human club of the division receives; computer clubs have their cash redrawn
// instead, so the same amount is counted for them to compare like with like.
int patrociniohumano(int divisao) {
    // Divisions 1 to 4 index the table; 0 and anything outside give 0.
    static const int VALOR[5] = {0, 3000000, 1500000, 1000000, 800000};
    return divisao >= 1 && divisao <= 4 ? VALOR[divisao] : 0;
}

// Club levels in the groups the rules tell apart (training, youths, wages).
const char* const FAIXAS[] = {"1-10", "11-14", "15-17", "18-20", "21-22", "23-25"};
// Level 16 falls in group 2, printed as "15-17"; any level above 22 falls in the last group.
int faixa(int nivel) {
    if (nivel <= 10) return 0;
    if (nivel <= 14) return 1;
    if (nivel <= 17) return 2;
    if (nivel <= 20) return 3;
    if (nivel <= 22) return 4;
    return 5;
}

} // namespace

void Balanco::inicio(const Jogo& jogo) {
    Retrato r;
    r.temporada = jogo.estado.temporada;
    const int ligas = jogo.estado.numtimesligas;
    std::map<int, std::vector<double>> primeira;
    std::vector<double> pordivnivel[5][6];
    int idades[8] = {};
    int total = 0, veteranos = 0, maisvelho = 0;
    for (size_t i = 1; i < jogo.jogadores.size(); ++i) {
        const jogador_& j = jogo.jogadores[i];
        // Only players of the league clubs count: team indices from 0 up to numtimesligas; free
        // players (-1) and other teams are skipped.
        if (j.time < 0 || j.time >= ligas) continue;
        const time_& t = jogo.times[static_cast<size_t>(j.time)];
        if (t.divisao == 1) primeira[t.pais].push_back(j.forca);
        // The division is clamped to 0..4 so the index stays in the array; only rows 1 to 4 are
        // printed.
        pordivnivel[std::clamp<int>(t.divisao, 0, 4)][faixa(t.nivel)].push_back(j.forca);
        ++total;
        veteranos += j.idade >= 33;
        maisvelho = std::max<int>(maisvelho, j.idade);
        // The band is how many limits the age exceeds: 20 gives band 0, 21 band 1, 33 band 4, 42
        // band 7, matching the eight labels printed below.
        static const int LIMITES[7] = {20, 24, 28, 32, 35, 38, 41};
        int b = 0;
        while (b < 7 && j.idade > LIMITES[b]) ++b;
        ++idades[b];
    }
    // Share of counted players aged 33 or more, 0 when none were counted.
    r.veteranos = total ? 100.0 * veteranos / total : 0;
    // The season number is shown next to 2009 plus it, so season 1 prints as 2010.
    escreve(preenche(traduz("== Balanço: início da temporada %1 (%2)\n   força da 1ª divisão (média/p90/no 100):"),
                     {numero(r.temporada), numero(2009 + r.temporada)}));
    for (const liga_& l : jogo.ligas) {
        const std::vector<double>& v = primeira[l.pais];
        // operator[] on primeira gives a league with no first-division players an empty vector, so
        // it reports 0/0/0; the last figure counts strengths of exactly 100.
        Forca f{media(v), percentil(v, 0.9), static_cast<int>(std::count(v.begin(), v.end(), 100.0))};
        r.forca[l.pais] = f;
        std::printf(" %s %.1f/%.0f/%d", pais(l.pais).c_str(), f.media, f.p90, f.cem);
    }
    escreve(traduz("\n   força por divisão e nível do clube (média):"));
    for (int d = 1; d <= 4; ++d) {
        escreve(preenche(traduz(" %1ª", "divisão"), {numero(d)}));
        for (int k = 0; k < 6; ++k)
            if (!pordivnivel[d][k].empty()) std::printf(" [%s] %.0f", FAIXAS[k], media(pordivnivel[d][k]));
        std::printf(";");
    }
    // max(total, 1) keeps the shares at 0 instead of dividing by zero when no player counted.
    auto parte = [&](int b) { return formata("%.0f", 100.0 * idades[b] / std::max(total, 1)); };
    escreve(preenche(traduz("\n   idades nas ligas: até 20 %1%, 21-24 %2%, 25-28 %3%, 29-32 %4%, 33-35 %5%, 36-38 %6%, "
                            "39-41 %7%, 42+ %8%; "),
                     {parte(0), parte(1), parte(2), parte(3), parte(4), parte(5), parte(6), parte(7)}));
    escreve(preenche(traduz("33 ou mais %1%; o mais velho %2\n"), {formata("%.1f", r.veteranos), numero(maisvelho)}));
    retratos_.push_back(r);
    // Each player's team at the start and the table size are kept so that fim can tell who lost
    // his club and which entries were added during the season.
    clubes_.assign(jogo.jogadores.size(), -1);
    for (size_t i = 1; i < jogo.jogadores.size(); ++i) clubes_[i] = jogo.jogadores[i].time;
    jogadores_ = jogo.jogadores.size();
}

void Balanco::observa(const Jogo& jogo) {
    contas_ = jogo.financas;
    divisoes_.resize(jogo.times.size());
    for (size_t c = 0; c < jogo.times.size(); ++c) divisoes_[c] = jogo.times[c].divisao;
}

void Balanco::fim(const Jogo& jogo, int temporada) {
    if (retratos_.empty()) return;
    Retrato& r = retratos_.back();
    // Only players present at the start are checked; one counts as retired when he had any team
    // then (not just a league club) and has none now.
    for (size_t i = 1; i < jogadores_ && i < jogo.jogadores.size(); ++i)
        r.aposentados += clubes_[i] >= 0 && jogo.jogadores[i].time < 0;
    // Every entry added to the player table since inicio counts as a promoted youth.
    r.jovens = static_cast<int>(jogo.jogadores.size() - jogadores_);
    escreve(preenche(traduz("== Balanço: fim da temporada %1 (%2)\n   aposentadorias %3, jovens promovidos %4\n   campeões:"),
                     {numero(temporada), numero(2009 + temporada), numero(r.aposentados), numero(r.jovens)}));
    for (const liga_& l : jogo.ligas) {
        const int c = campeaoliga(jogo, l.pais, temporada);
        if (c >= 0) std::printf(" %s %s;", pais(l.pais).c_str(), jogo.times[static_cast<size_t>(c)].nome.utf8().c_str());
    }
    bool estaduais = false;
    for (const campeao_& c : jogo.campeoes)
        if (c.temporada == temporada && c.tipo == 3 && c.lugar == 1) {
            if (!estaduais) escreve(traduz("\n   estaduais:"));
            estaduais = true;
            std::printf(" %s %s;", std::string(siglaestado(c.estado)).c_str(),
                        jogo.times[static_cast<size_t>(c.time)].nome.utf8().c_str());
        }
    escreve(traduz("\n   receita (ingressos + prêmios + patrocínio) / salários, mediana por divisão:"));
    // Limited to the finances copied by observa: without that call contas_ is empty and no ratio
    // is printed.
    const int ligas = std::min<int>(jogo.estado.numtimesligas, static_cast<int>(contas_.size()));
    for (const liga_& l : jogo.ligas) {
        std::printf(" %s", pais(l.pais).c_str());
        for (int d = 1; d <= l.numdivisoes && d <= 4; ++d) {
            std::vector<double> razao, folha, ingressos;
            for (int c = 0; c < ligas; ++c) {
                const financas_& f = contas_[static_cast<size_t>(c)];
                // Clubs with no wages are skipped, which also keeps the division below from
                // dividing by zero.
                if (jogo.times[static_cast<size_t>(c)].pais != l.pais || divisoes_[static_cast<size_t>(c)] != d || f.salarios <= 0)
                    continue;
                // A zero sponsorship takes the human table value: a second-division club with
                // ingressos 2 M, premios 0.5 M and wages 5 M gets (2 + 0.5 + 1.5) / 5 = 0.80.
                const double patrocinio = f.patrocinio ? f.patrocinio : patrociniohumano(d);
                razao.push_back((f.ingressos + f.premios + patrocinio) / static_cast<double>(f.salarios));
                folha.push_back(f.salarios / 1e6);
                ingressos.push_back(f.ingressos / 1e6);
            }
            if (razao.empty()) continue;
            const double m = percentil(razao, 0.5);
            // The first division's median is kept in the snapshot for resumo's coverage line.
            if (d == 1) r.cobertura[l.pais] = m;
            escreve(preenche(traduz(" %1ª", "divisão"), {numero(d)}) + formata(" %.2f", m));
            if (d == 1)
                escreve(preenche(traduz(" (salários %1 M, ingressos %2 M)"),
                                 {formata("%.1f", percentil(folha, 0.5)), formata("%.1f", percentil(ingressos, 0.5))}));
        }
        std::printf(";");
    }
    std::printf("\n");
}

void Balanco::resumo(const Jogo& jogo) const {
    // A comparison needs at least the first snapshot and one more.
    if (retratos_.size() < 2) return;
    const Retrato& primeiro = retratos_.front();
    escreve(preenche(traduz("== Balanço da série (%1 temporadas)\n   força da 1ª divisão, desvio em relação à temporada %2 "
                            "(média / p90):\n"),
                     {numero(retratos_.size() - 1), numero(primeiro.temporada)}));
    for (const liga_& l : jogo.ligas) {
        // inicio gave every league of jogo.ligas an entry, so at() finds it while the leagues are
        // unchanged; otherwise it throws out_of_range.
        const Forca& a = primeiro.forca.at(l.pais);
        std::printf("   %s", coluna(pais(l.pais), 12).c_str());
        double pior = 0;
        for (const Retrato& r : retratos_) {
            // Only seasons divisible by 10 are listed: an average going from 60 to 57 prints -5%,
            // and pior keeps the largest absolute deviation of mean or p90.
            if (r.temporada % 10 != 0) continue;
            const Forca& b = r.forca.at(l.pais);
            const double dm = 100.0 * (b.media - a.media) / a.media, dp = 100.0 * (b.p90 - a.p90) / a.p90;
            pior = std::max({pior, std::fabs(dm), std::fabs(dp)});
            // "t" + the season's number.
            escreve(preenche(traduz("  t%1 %2%/%3%"), {numero(r.temporada), formata("%+.0f", dm), formata("%+.0f", dp)}));
        }
        escreve(preenche(traduz("  pior %1%\n"), {formata("%.0f", pior)}));
    }
    escreve(traduz("   33 anos ou mais:"));
    for (const Retrato& r : retratos_)
        if (r.temporada == primeiro.temporada || r.temporada % 10 == 0)
            escreve(preenche(traduz(" t%1 %2%"), {numero(r.temporada), formata("%.1f", r.veteranos)}));
    int menor = -1, maior = 0;
    // Leaves out the first and last snapshots; with fewer than three, menor stays -1, maior 0 and
    // the printed ratio 0.
    for (size_t k = 1; k + 1 < retratos_.size(); ++k) {
        const int a = retratos_[k].aposentados;
        menor = menor < 0 ? a : std::min(menor, a);
        maior = std::max(maior, a);
    }
    escreve(preenche(traduz("\n   aposentadorias por temporada (da 2ª à última): de %1 a %2, razão %3\n"),
                     {numero(menor), numero(maior), formata("%.2f", menor > 0 ? static_cast<double>(maior) / menor : 0.0)}));
    escreve(traduz("   campeões diferentes por liga:"));
    for (const liga_& l : jogo.ligas) {
        // A set, so a club champion in several seasons counts once.
        std::set<int> campeoes;
        for (const Retrato& r : retratos_) {
            const int c = campeaoliga(jogo, l.pais, r.temporada);
            if (c >= 0) campeoes.insert(c);
        }
        std::printf(" %s %zu;", pais(l.pais).c_str(), campeoes.size());
    }
    escreve(traduz("\n   estaduais, títulos do maior campeão / disputados:"));
    double pior = 0;
    // For each state index 0 to 26, the most titles one club holds over all recorded state
    // championships: 4 of 10 gives 0.4, and the largest such share is printed as a percentage.
    for (int s = 0; s < 27; ++s) {
        std::map<int, int> titulos;
        int n = 0;
        for (const campeao_& c : jogo.campeoes)
            if (c.tipo == 3 && c.lugar == 1 && c.estado == s) ++titulos[c.time], ++n;
        if (n == 0) continue;
        int topo = 0;
        for (const auto& [t, k] : titulos) topo = std::max(topo, k);
        pior = std::max(pior, static_cast<double>(topo) / n);
        std::printf(" %s %d/%d;", std::string(siglaestado(s)).c_str(), topo, n);
    }
    escreve(preenche(traduz(" maior parcela %1%\n   cobertura dos salários na 1ª divisão, temporada %2:"),
                     {formata("%.0f", 100 * pior), numero(primeiro.temporada)}));
    std::vector<double> todas;
    // Coverage comes only from the first snapshot, in the map's order of country key.
    for (const auto& [p, c] : primeiro.cobertura) {
        std::printf(" %s %.2f;", pais(p).c_str(), c);
        todas.push_back(c);
    }
    escreve(preenche(traduz(" mediana das ligas %1\n"), {formata("%.2f", percentil(todas, 0.5))}));
}

} // namespace quintaro::cli
