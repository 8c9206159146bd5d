/*
 * Generates the club and national-team files of the world. geraclubes goes country by country.
 * Each country has its own Sorteio built from SEMENTE and its code, and from it the tool draws
 * cities, names, colours and squads. elencoclube calls monta for every player, then adds
 * foreigners and stars. All the draws happen first, in a fixed order, so the same definitions give
 * the same world; only then do four threads write the club files and draw the crests. Names in
 * `usados` are unique within a country's clubs, and file names in `arquivos` are unique across the
 * whole world. geraselecoes builds each national team the same way, one after another, and draws
 * its flag.
 */
#include "elencos.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>
#include <cmath>
#include <set>

#include "dados/arquivosclube.h"
#include "dados/vocabulario.h"
#include "desenhos.h"
#include "nomes.h"

namespace mundo {

namespace fs = std::filesystem;
using namespace quintaro;

namespace {

// Every Sorteio here is built from this seed together with a label naming the country, so each
// country's draws depend only on the definitions and their own order.
constexpr uint64_t SEMENTE = 0x51A7A20102010ull;

// A drawable value with its relative weight.
struct Peso {
    int valor, peso;
};

// Draws x in 0..total-1 and walks the weights. Example: with CARAC_VOLANTE {7,3},{10,3} the total
// is 6; x=4 fails 4<3, becomes 1, and 1<3 returns 10. The last value is returned only if the walk
// runs out.
int sorteiapeso(const std::vector<Peso>& t, Sorteio& s) {
    int total = 0;
    for (const Peso& p : t) total += p.peso;
    int x = s.ate(total);
    for (const Peso& p : t) {
        if (x < p.peso) return p.valor;
        x -= p.peso;
    }
    return t.back().valor;
}

// Characteristics that suit each position; the first list is the main one.
const std::vector<Peso> CARAC_LATERAL = {{13, 3}, {6, 3}, {7, 2}, {10, 2}, {12, 1}, {8, 1}};
const std::vector<Peso> CARAC_ZAGUEIRO = {{7, 3}, {10, 3}, {5, 3}, {12, 1}, {13, 1}, {11, 1}};
const std::vector<Peso> CARAC_MEIA = {{4, 2}, {11, 3}, {8, 2}, {9, 1}, {6, 1}, {12, 1}, {7, 1}, {10, 1}};
// Defensive and playmaking midfielders take their main characteristic from two values and their
// second from the general midfield list.
const std::vector<Peso> CARAC_VOLANTE = {{7, 3}, {10, 3}};
const std::vector<Peso> CARAC_ARMADOR = {{4, 3}, {11, 3}};
const std::vector<Peso> CARAC_ATACANTE = {{9, 4}, {5, 2}, {8, 2}, {13, 2}, {6, 1}};
const std::vector<Peso> CARAC_SEGUNDA = {{9, 2}, {5, 1}, {8, 2}, {13, 2}, {11, 1}, {12, 1}, {6, 1}, {4, 1}};

// Roles finer than the file's positions. posicaode folds them into the positions, and lado and
// caracteristicas use the finer role.
enum Papel { GOL, LAT_D, LAT_E, ZAG, VOLANTE, ARMADOR, MEIA, ATA };

// Goalkeepers get two distinct values in 0..3: h1 + 1 + (0..2), modulo 4, never lands back on h1
// (h1=3 with a draw of 2 gives 2). Other roles redraw the second characteristic up to six times to
// differ from the first; after that the last draw stands.
void caracteristicas(JogadorGerado& j, Papel papel, Sorteio& s) {
    auto duas = [&](const std::vector<Peso>& a, const std::vector<Peso>& b) {
        j.habilidade1 = sorteiapeso(a, s);
        for (int t = 0; t < 6; ++t) {
            j.habilidade2 = sorteiapeso(b, s);
            if (j.habilidade2 != j.habilidade1) break;
        }
    };
    switch (papel) {
        case GOL:
            j.habilidade1 = s.ate(4);
            j.habilidade2 = (j.habilidade1 + 1 + s.ate(3)) % 4;
            break;
        case LAT_D:
        case LAT_E: duas(CARAC_LATERAL, CARAC_LATERAL); break;
        case ZAG: duas(CARAC_ZAGUEIRO, CARAC_ZAGUEIRO); break;
        case VOLANTE: duas(CARAC_VOLANTE, CARAC_MEIA); break;
        case ARMADOR: duas(CARAC_ARMADOR, CARAC_MEIA); break;
        case MEIA: duas(CARAC_MEIA, CARAC_MEIA); break;
        case ATA: duas(CARAC_ATACANTE, CARAC_SEGUNDA); break;
    }
}

// The final return covers values outside the enumeration.
int posicaode(Papel p) {
    switch (p) {
        case GOL: return GOLEIRO;
        case LAT_D:
        case LAT_E: return LATERAL;
        case ZAG: return ZAGUEIRO;
        case VOLANTE:
        case ARMADOR:
        case MEIA: return MEIO_CAMPO;
        case ATA: return ATACANTE;
    }
    return MEIO_CAMPO;
}

// Ages as the game's own turnover keeps them: every retiring veteran is replaced by a youth of
// 17..20 (mostly 19 or 20) and nobody else leaves, so from 20 to 35 each age holds about as many
// players as the next, and from 36 on only those the retirement draws spare remain (goalkeepers
// retire later). A world born with this pyramid ages into the same pyramid, instead of one
// bunched generation walking through the retirement table and its replacements echoing it.
struct PiramideIdades {
    // Weights in thousandths of the 1000 that each age from 20 to 35 carries, one column for
    // outfield players and one for goalkeepers.
    int idade, linha, goleiro;  // weight in thousandths of a whole age group
};
const PiramideIdades PIRAMIDE[] = {
    {17, 110, 110}, {18, 250, 250}, {19, 650, 650}, {36, 510, 710}, {37, 160, 430}, {38, 50, 260},
    {39, 10, 135},  {40, 0, 70},    {41, 0, 20},
};

// Ages from 20 to 35 weigh 1000, listed ages weigh their table value, and every other age weighs 0
// (16, or 42).
int pesoidade(int a, bool goleiro) {
    if (a >= 20 && a <= 35) return 1000;
    for (const PiramideIdades& p : PIRAMIDE)
        if (p.idade == a) return goleiro ? p.goleiro : p.linha;
    return 0;
}

// An age of the pyramid from `menor` on. Below 20 the weights count twice: only the reserves,
// about half of a squad, may be that young, so the squad as a whole keeps the pyramid.
int idadedesde(int menor, bool goleiro, Sorteio& s) {
    // Example for an outfield player: from 20 the total is 16×1000 + 510+160+50+10 = 16730; from
    // 17 the ages 17..19 add 2×(110+250+650) = 2020, giving 18750.
    auto peso = [&](int a) { return pesoidade(a, goleiro) * (a < 20 ? 2 : 1); };
    int total = 0;
    for (int a = menor; a <= 41; ++a) total += peso(a);
    int x = s.ate(total);
    for (int a = menor; a <= 41; ++a) {
        if (x < peso(a)) return a;
        x -= peso(a);
    }
    // The walk always returns before this, since x is below the total whenever the total is
    // positive.
    return 27;
}

// Starters are at least 20: the file's starting eleven is the club's best side, not its youths.
int idade(bool titular, Papel p, Sorteio& s) { return idadedesde(titular ? 20 : 17, p == GOL, s); }

// Full-backs take their side from their role. Everyone else gets 1, the left-back's value, on a 28
// chance, and 0 otherwise.
int lado(Papel p, Sorteio& s) {
    if (p == LAT_D) return 0;
    if (p == LAT_E) return 1;
    return s.chance(28) ? 1 : 0;
}

// Null when the country has no second language.
const Lingua* lingua2(const Definicoes& d, const Pais& p) {
    return p.lingua2.empty() ? nullptr : &d.lingua(p.lingua2);
}

// Players are drawn in a fixed order: starters, then reserves, and for each one its name, age,
// side and characteristics. Reordering any of these draws changes every later club of the country.
std::vector<JogadorGerado> monta(const Definicoes& d, const Pais& p, const std::vector<Papel>& titulares,
                                 const std::vector<Papel>& reservas, Sorteio& s, std::set<std::string>& usados) {
    const Lingua& l = d.lingua(p.lingua);
    const Lingua* l2 = lingua2(d, p);
    std::vector<JogadorGerado> r;
    auto um = [&](Papel papel, bool titular) {
        JogadorGerado j;
        j.nome = nomeunico(l, l2, p.mistura, s, 20, usados);
        j.nacionalidade = p.codigo;
        j.posicao = posicaode(papel);
        j.titular = titular;
        j.idade = idade(titular, papel, s);
        j.lado = lado(papel, s);
        caracteristicas(j, papel, s);
        r.push_back(j);
    };
    for (Papel x : titulares) um(x, true);
    for (Papel x : reservas) um(x, false);
    // Squad order: by position, starters first within a position.
    std::stable_sort(r.begin(), r.end(), [](const JogadorGerado& a, const JogadorGerado& b) {
        if (a.posicao != b.posicao) return a.posicao < b.posicao;
        return a.titular > b.titular;
    });
    return r;
}

// Only starters can become stars. Candidates in positions from MEIO_CAMPO up come first, then the
// rest in squad order, so defenders are picked only once the first group is used up. With the
// standard eleven, six candidates are in the first group.
void marcaestrelas(std::vector<JogadorGerado>& e, int quantas, Sorteio& s) {
    std::vector<size_t> candidatos;
    for (size_t i = 0; i < e.size(); ++i)
        if (e[i].titular && e[i].posicao >= MEIO_CAMPO) candidatos.push_back(i);
    for (size_t i = 0; i < e.size(); ++i)
        if (e[i].titular && e[i].posicao < MEIO_CAMPO) candidatos.push_back(i);
    // Attackers and midfielders first; a shuffle within the first group decides who.
    size_t ofensivos = 0;
    for (size_t i : candidatos) ofensivos += e[i].posicao >= MEIO_CAMPO;
    // A Fisher–Yates shuffle of the first `ofensivos` entries only: slot i-1 swaps with a random
    // slot in 0..i-1.
    for (size_t i = ofensivos; i > 1; --i) std::swap(candidatos[i - 1], candidatos[static_cast<size_t>(s.ate(static_cast<int>(i)))]);
    for (int k = 0; k < quantas && k < static_cast<int>(candidatos.size()); ++k) {
        JogadorGerado& j = e[candidatos[static_cast<size_t>(k)]];
        j.estrela = true;
        // A star younger than 21 is given a new age drawn from 21 up, with the same pyramid
        // weights.
        if (j.idade < 21) j.idade = idadedesde(21, j.posicao == GOLEIRO, s);
    }
}

// Level 23 and up gets 3 stars, 21–22 gets 2 or 3, 19–20 gets 1 or 2, and 17–18 gets one on a 45
// chance.
int estrelasclube(int nivel, Sorteio& s) {
    if (nivel >= 23) return 3;
    if (nivel >= 21) return 2 + s.ate(2);
    if (nivel >= 19) return 1 + s.ate(2);
    if (nivel >= 17) return s.chance(45) ? 1 : 0;
    return 0;
}

// Level 22 and up gets 3 or 4 foreigners, 19–21 gets 2 or 3, 16–18 gets 0 or 1, and below that one
// on an 8 chance.
int estrangeirosclube(int nivel, Sorteio& s) {
    if (nivel >= 22) return 3 + s.ate(2);
    if (nivel >= 19) return 2 + s.ate(2);
    if (nivel >= 16) return s.ate(2);
    return s.chance(8) ? 1 : 0;
}

// Swaps the red and blue bytes, 0x00RRGGBB to 0x00BBGGRR: 0x123456 becomes 0x563412.
uint32_t bgr(uint32_t rgb) { return ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF); }

// Rec. 601 luma weights, giving 0..255.
double luminancia(uint32_t rgb) {
    return 0.299 * ((rgb >> 16) & 0xFF) + 0.587 * ((rgb >> 8) & 0xFF) + 0.114 * (rgb & 0xFF);
}

// Colours of a club: a field colour, a second one, and letters that read on the field.
struct Cores {
    uint32_t primaria, secundaria, texto;
};

// The secondary colour is redrawn up to 20 times until its luminance differs from the field's by
// more than 60; otherwise the last draw stays. The letters take the secondary colour above 90 of
// contrast. Otherwise they are near-black on a bright field or white: a white field (255) with a
// 200 secondary differs by 55, so the letters are 0x101010.
Cores sorteiacores(const Definicoes& d, Sorteio& s) {
    Cores c{};
    c.primaria = s.escolhe(d.cores).rgb;
    for (int t = 0; t < 20; ++t) {
        c.secundaria = s.escolhe(d.cores).rgb;
        if (std::fabs(luminancia(c.primaria) - luminancia(c.secundaria)) > 60) break;
    }
    c.texto = std::fabs(luminancia(c.primaria) - luminancia(c.secundaria)) > 90
                  ? c.secundaria
                  : (luminancia(c.primaria) > 140 ? 0x101010u : 0xFFFFFFu);
    return c;
}

// Substring match: a forbidden piece anywhere in the name rejects it.
bool proibido(const Definicoes& d, const std::string& nome) {
    for (const std::string& p : d.proibidos)
        if (nome.find(p) != std::string::npos) return true;
    return false;
}

// The base is cut to 20 bytes, and an empty base becomes "clube". On a clash the second try is the
// first 17 bytes plus the country code, and later tries are the first 18 bytes plus 3, 4, and so
// on. Example: "santos" taken, country 55, gives "santos55", then "santos3".
std::string arquivounico(const std::string& base, int pais, std::set<std::string>& arquivos) {
    std::string b = base.substr(0, 20);
    if (b.empty()) b = "clube";
    if (arquivos.insert(b).second) return b;
    for (int k = 2;; ++k) {
        std::string n = b.substr(0, 18) + std::to_string(k);
        if (k == 2) n = b.substr(0, 17) + std::to_string(pais);
        if (arquivos.insert(n).second) return n;
    }
}

// Throws ErroDefinicao, naming the place and the text, when tamanho of the text exceeds the
// field's N.
template <int N>
void poe(cadeia<N>& c, const std::string& utf8, const std::string& onde) {
    if (tamanho(utf8) > static_cast<size_t>(N)) throw ErroDefinicao(onde + ": texto longo demais: " + utf8);
    c.define(utf8);
}

// Level of a planned club and its state index, which is 0 for countries without states.
struct ClubePlanejado {
    int nivel;
    int estado;
};

// A negative club count means the clubs come from each state's list of levels; otherwise
// niveispais spreads p.clubes levels, all in state 0.
std::vector<ClubePlanejado> planeja(const Definicoes& d, const Pais& p) {
    std::vector<ClubePlanejado> r;
    if (p.clubes < 0) {
        for (const Estado& e : d.estados)
            for (int n : e.niveis) r.push_back({n, e.indice});
        return r;
    }
    for (int n : niveispais(p, p.clubes)) r.push_back({n, 0});
    return r;
}

} // namespace

// Levels fall from topo to base along (1-x)^1.25, rounded and clamped to 1..25. Example: base 10,
// topo 20 and 3 clubs give 20, then 10+10×0.42≈14, then 10. A single club gets topo.
std::vector<int> niveispais(const Pais& p, int quantos) {
    std::vector<int> r;
    for (int i = 0; i < quantos; ++i) {
        const double x = quantos > 1 ? static_cast<double>(i) / (quantos - 1) : 0.0;
        const double v = p.base + (p.topo - p.base) * std::pow(1.0 - x, 1.25);
        r.push_back(std::clamp(static_cast<int>(std::lround(v)), 1, 25));
    }
    return r;
}

std::vector<JogadorGerado> elencoclube(const Definicoes& d, const Pais& p, int nivel, Sorteio& s,
                                       std::set<std::string>& usados) {
    static const std::vector<Papel> TITULARES = {GOL, LAT_D, LAT_E, ZAG, ZAG, VOLANTE, ARMADOR, MEIA, MEIA, ATA, ATA};
    // Squads of 19 to 24 players with reserves drawn by position, as real clubs have: the
    // computer clubs buy only while a squad is short and a position below its ceiling, so a
    // world of identical squads would never trade.
    const int numreservas = 8 + s.ate(6);
    // The counts below already include the starters and this first reserve goalkeeper.
    std::vector<Papel> reservas = {GOL};
    int porgrupo[5] = {2, 2, 2, 4, 2};  // goalkeepers, full-backs, centre-backs, midfield, forwards
    static const int TETO[5] = {3, 5, 5, 9, 6};
    static const int PESO[5] = {8, 17, 20, 35, 20};
    while (static_cast<int>(reservas.size()) < numreservas) {
        // r in 0..99 picks a group by cumulative weights: 0–7 goalkeepers, 8–24 full-backs, 25–44
        // centre-backs, 45–79 midfield, 80–99 forwards.
        int r = s.ate(100), g = 0;
        while (g < 4 && r >= PESO[g]) r -= PESO[g++];
        // A group at its ceiling forces a redraw. The ceilings leave room for 16 more reserves,
        // above the 12 at most still needed, so the loop ends.
        if (porgrupo[g] >= TETO[g]) continue;
        ++porgrupo[g];
        static const Papel MEIO[3] = {VOLANTE, ARMADOR, MEIA};
        const Papel papel = g == 0 ? GOL : g == 1 ? (s.chance(50) ? LAT_D : LAT_E) : g == 2 ? ZAG : g == 3 ? MEIO[s.ate(3)] : ATA;
        reservas.push_back(papel);
    }
    std::vector<JogadorGerado> e = monta(d, p, TITULARES, reservas, s, usados);

    // A few foreigners at the stronger clubs, named in their own language.
    int fora = p.estrangeiros.empty() ? 0 : estrangeirosclube(nivel, s);
    for (int k = 0; k < fora; ++k) {
        // Index in 3..size-1 of the sorted squad.
        size_t i = static_cast<size_t>(3 + s.ate(static_cast<int>(e.size()) - 3));  // never the goalkeepers
        const Pais* origem = d.pais(p.estrangeiros[static_cast<size_t>(s.ate(static_cast<int>(p.estrangeiros.size())))]);
        // A player already made foreign, or a country code without a definition, is skipped, so
        // `fora` is an upper bound.
        if (!origem || e[i].nacionalidade != p.codigo) continue;
        e[i].nacionalidade = origem->codigo;
        e[i].nome = nomeunico(d.lingua(origem->lingua), lingua2(d, *origem), origem->mistura, s, 20, usados);
        // Foreigners are grown players: one under 20 gets a new age drawn from 20 up.
        if (e[i].idade < 20) e[i].idade = idadedesde(20, false, s);
    }
    marcaestrelas(e, estrelasclube(nivel, s), s);
    return e;
}

// Names are kept unique only within this squad, through its own `usados`.
std::vector<JogadorGerado> elencoselecao(const Definicoes& d, const Pais& p, Sorteio& s) {
    static const std::vector<Papel> TITULARES = {GOL, LAT_D, LAT_E, ZAG, ZAG, VOLANTE, ARMADOR, MEIA, MEIA, ATA, ATA};
    static const std::vector<Papel> RESERVAS = {GOL, GOL, LAT_D, LAT_E, ZAG, ZAG, VOLANTE, ARMADOR, MEIA, ATA, ATA, ZAG};
    static const std::vector<Papel> EXTRAS = {MEIA, ATA, LAT_D, VOLANTE, ZAG};
    std::vector<Papel> reservas = RESERVAS;
    const int extras = s.ate(6);  // 23..28 players
    // Extras cycle through EXTRAS, so 5 extras take each role once.
    for (int k = 0; k < extras; ++k) reservas.push_back(EXTRAS[static_cast<size_t>(k) % EXTRAS.size()]);
    std::set<std::string> usados;
    std::vector<JogadorGerado> e = monta(d, p, TITULARES, reservas, s, usados);
    // A national team calls up grown players; its veterans are few and none past 36.
    for (JogadorGerado& j : e) j.idade = std::clamp(j.idade, 19, 36);
    const int n = p.selecao;
    // The national team's level gives 4, 3, 2, 1 or 0 stars at thresholds 22, 19, 15 and 11.
    marcaestrelas(e, n >= 22 ? 4 : n >= 19 ? 3 : n >= 15 ? 2 : n >= 11 ? 1 : 0, s);
    return e;
}

// Every draw happens here on one thread. The files and crests come afterwards, from the `prontos`
// list.
void geraclubes(const Definicoes& d, const fs::path& saida, Resumo& r) {
    struct Pronto {
        arquivoclube_ arquivo;
        Brasao brasao;
        fs::path png, mini;
    };
    std::vector<Pronto> prontos;
    std::set<std::string> arquivos;
    for (const Pais& p : d.paises) {
        if (p.clubes == 0) continue;
        // Each country draws from its own Sorteio, built from the seed and its code.
        Sorteio s(SEMENTE, "clubes " + std::to_string(p.codigo));
        const Lingua& l = d.lingua(p.lingua);
        std::set<std::string> cidades, usados;
        for (const ClubePlanejado& plano : planeja(d, p)) {
            std::string c;
            // Up to 200 tries for a city name of at most 16, not forbidden and not yet used in
            // this country; failing that, generation stops with an error.
            for (int t = 0; t < 200; ++t) {
                c = cidade(l, s);
                if (tamanho(c) <= 16 && !proibido(d, c) && cidades.insert(c).second) break;
                c.clear();
            }
            if (c.empty()) throw ErroDefinicao("faltam nomes de cidades para " + p.nome);
            NomeClube nome = nomeclube(l, c, s);
            const std::string onde = p.nome + " / " + nome.curto;
            // The file name is also the crest name, and it is unique across all countries through
            // `arquivos`.
            const std::string arquivo = arquivounico(simplifica(nome.curto), p.codigo, arquivos);
            const Cores cores = sorteiacores(d, s);

            arquivoclube_ a = novoarquivoclube();
            timearq_& cab = a.cabecalho;
            cab.pais = static_cast<uint8_t>(p.codigo);
            cab.nivel = static_cast<uint8_t>(plano.nivel);
            poe(cab.nome, nome.curto, onde);
            poe(cab.nomecompleto, nome.completo, onde);
            poe(cab.estadio, estadio(l, c, s), onde);
            poe(cab.arquivo, arquivo, onde);
            poe(cab.escudo, arquivo, onde);
            poe(cab.tecnico, nomepessoa(l, lingua2(d, p), p.mistura, s, 25, false), onde);
            cab.cor = static_cast<int32_t>(bgr(cores.primaria));
            cab.cortexto = static_cast<int32_t>(bgr(cores.texto));
            cab.estado = static_cast<uint8_t>(plano.estado);

            const std::vector<JogadorGerado> e = elencoclube(d, p, plano.nivel, s, usados);
            // At most VAGAS_CLUBE players go into the file; r.jogadores still adds the full squad
            // size.
            for (size_t k = 0; k < e.size() && k < static_cast<size_t>(VAGAS_CLUBE); ++k) {
                const JogadorGerado& j = e[k];
                poe(a.elenco.nome[k], j.nome, onde);
                a.elenco.estrela[k] = j.estrela;
                a.elenco.nacionalidade[k] = static_cast<uint8_t>(j.nacionalidade);
                a.elenco.idade[k] = static_cast<uint8_t>(j.idade);
                a.elenco.posicao[k] = static_cast<uint8_t>(j.posicao);
                a.elenco.titular[k] = j.titular;
                a.elenco.habilidade1[k] = static_cast<uint8_t>(j.habilidade1);
                a.elenco.habilidade2[k] = static_cast<uint8_t>(j.habilidade2);
                a.elenco.lado[k] = static_cast<uint8_t>(j.lado);
            }
            // A star on the crest is possible only from level 20, on a 50 chance.
            Brasao b{cores.primaria, cores.secundaria, cores.texto, iniciais(nome.completo), s.ate(NUM_FORMAS),
                     s.ate(NUM_PADROES), plano.nivel >= 20 && s.chance(50)};
            const fs::path png = fs::path("teams") / "escudos" / (arquivo + ".png");
            const fs::path mini = fs::path("teams") / "miniescudos" / ("mini_" + arquivo + ".bmp");
            // Paths relative to the output folder, recorded for the list of generated files.
            r.arquivos.push_back(fs::path("teams") / (arquivo + ".q10"));
            r.arquivos.push_back(png);
            r.arquivos.push_back(mini);
            prontos.push_back({a, b, png, mini});
            ++r.clubes;
            r.jogadores += static_cast<int>(e.size());
        }
    }

    // Every club is decided above, in order; writing the files and drawing the crests do not depend
    // on one another, so they run on a few threads while others wait for the disk.
    std::atomic<size_t> proximo{0};
    std::mutex trava;
    std::string falha;
    auto trabalha = [&] {
        // The atomic counter hands each index to exactly one thread.
        for (size_t i = proximo++; i < prontos.size(); i = proximo++) {
            try {
                Pronto& c = prontos[i];
                ResultadoGravacao g = gravaclube(saida, c.arquivo.cabecalho, c.arquivo.elenco);
                if (!g.ok) throw ErroDefinicao(g.mensagem);
                desenhaescudo(c.brasao, saida / c.png, saida / c.mini);
            } catch (const std::exception& ex) {
                std::lock_guard<std::mutex> l(trava);
                if (falha.empty()) falha = ex.what();
            }
        }
    };
    std::vector<std::thread> linhas;
    for (int k = 0; k < 4; ++k) linhas.emplace_back(trabalha);
    for (std::thread& t : linhas) t.join();
    if (!falha.empty()) throw ErroDefinicao(falha);
}

void geraselecoes(const Definicoes& d, const fs::path& saida, Resumo& r) {
    for (const Pais& p : d.paises) {
        if (p.selecao == 0) continue;
        // A separate label keeps national-team draws apart from the country's club draws.
        Sorteio s(SEMENTE, "selecao " + std::to_string(p.codigo));
        const std::string onde = "seleção " + p.nome;
        const std::string simbolo = "sel_" + simplifica(std::string(nomepais(p.codigo)));
        arquivoselecao_ a = novoarquivoselecao();
        selecaoarq_& reg = a.registro;
        reg.pais = p.codigo;
        reg.continente = 0;
        poe(reg.simbolo, simbolo, onde);
        // The coach's name uses only the main language, with no mixing, up to 30.
        poe(reg.tecnico, nomepessoa(d.lingua(p.lingua), nullptr, 0, s, 30, false), onde);
        reg.nivel = p.selecao;
        reg.cor = static_cast<int32_t>(bgr(p.bandeira.cores[0]));
        // Near-black letters on a bright first flag colour, white otherwise, by the same threshold
        // of 140 as the clubs.
        const uint32_t txt = luminancia(p.bandeira.cores[0]) > 140 ? 0x101010u : 0xFFFFFFu;
        reg.cortexto = static_cast<int32_t>(bgr(txt));
        const std::vector<JogadorGerado> e = elencoselecao(d, p, s);
        // numjogadores records the full squad, while at most VAGAS_SELECAO players are copied
        // below.
        reg.numjogadores = static_cast<int32_t>(e.size());
        for (size_t k = 0; k < e.size() && k < static_cast<size_t>(VAGAS_SELECAO); ++k) {
            const JogadorGerado& j = e[k];
            poe(reg.nome[k], j.nome, onde);
            reg.idade[k] = j.idade;
            reg.posicao[k] = j.posicao;
            reg.titular[k] = j.titular;
            reg.habilidade1[k] = j.habilidade1;
            reg.habilidade2[k] = j.habilidade2;
            reg.estrela[k] = j.estrela;
            reg.lado[k] = static_cast<uint8_t>(j.lado);
        }
        ResultadoGravacao g = gravaselecao(saida, reg);
        if (!g.ok) throw ErroDefinicao(g.mensagem);
        r.arquivos.push_back(fs::path("teams") / "selecoes" / (std::to_string(p.codigo) + ".s10"));
        const fs::path png = fs::path("teams") / "selecoes" / (simbolo + ".png");
        desenhabandeira(p.bandeira, saida / png);
        r.arquivos.push_back(png);
        ++r.selecoes;
        r.jogadores += static_cast<int>(e.size());
    }
}

} // namespace mundo
