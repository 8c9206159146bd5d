/*
 * Runs the national-team tournaments: the World Cup (code 7, eight groups), the Copa América (code
 * 8, three groups) and the Eurocopa (code 9, four groups), at most one per year, picked from the
 * year and the game's flags. `sorteiaselecoes` resets the shared tournament state and fills
 * `gruposselecoes`, and `fechasorteio` schedules the three group rounds. `convocaselecoes` moves
 * players from their clubs into the computer-run national teams and records each move in
 * `jogo.convocados`, so that `devolveconvocados` can send them back. At each end of day,
 * `fimdiaselecoes` advances `faseselecoes`: after round 3 it builds the knock-out bracket in
 * `jogosselecoes` (matches numbered from 1), later phases pair the winners, and the final phase
 * records the placings and moves the host counter on. Host cities and bracket labels are derived
 * from the same state for display.
 */
#include "competicoes/selecoes.h"

#include <algorithm>
#include <array>

#include "competicoes/calendario.h"
#include "competicoes/classificacao.h"
#include "competicoes/historico.h"
#include "competicoes/ordena.h"
#include "competicoes/sorteios.h"
#include "competicoes/tabelas.h"
#include "dados/elenco.h"
#include "dados/vocabulario.h"
#include "utils/numeros.h"
#include "utils/texto.h"
#include "utils/traducao.h"

namespace quintaro {

namespace {

using Lista = std::vector<std::string_view>;

// World Cup hosts, indices 0..10; the first ten then repeat.
const Lista SEDES_COPA = {"Africa do Sul", "Brasil", "Espanha", "Argentina", "Itália", "México",
                          "Inglaterra", "Portugal", "Japão", "França", "Alemanha"};
// Copa América hosts are cycled by `indiceciclo` over these seven entries; the Eurocopa list below
// is cycled the same way.
const Lista SEDES_COPAAMERICA = {"Argentina", "Bolivia", "Chile", "Uruguai", "Paraguai", "Brasil", "Colômbia"};
const Lista SEDES_EUROCOPA = {"Polônia", "Itália", "Inglaterra", "Alemanha", "Espanha", "Portugal", "França"};

// Cities of one host for one tournament code. `cidadessede` finds the entry by matching both the
// code and the host's country name.
struct Cidades {
    int codigo;
    std::string_view sede;
    Lista cidades;
};
const std::vector<Cidades> CIDADES = {
    {7, "Africa do Sul", {"Joanesburgo", "Port Elizabeth", "Durban", "Cape Town", "Pretoria", "Rustenburg", "Nelspruit", "Bloemfontein"}},
    {7, "Brasil", {"Rio de Janeiro", "São Paulo", "Belo Horizonte", "Curitiba", "Salvador", "Porto Alegre", "Manaus", "Cuiabá"}},
    {7, "Espanha", {"Madrid", "Sevilha", "Valencia", "Vigo", "Málaga", "Valladolid", "Barcelona", "Gijón"}},
    {7, "Argentina", {"Buenos Aires", "Córdoba", "Mar del Plata", "Mendoza", "Rosário", "La Plata", "Santa Fé", "Almagro"}},
    {7, "Itália", {"Roma", "Milão", "Turim", "Bologna", "Cagliari", "Gênoa", "Florença", "Udine"}},
    {7, "México", {"Cid. México", "Guadalajara", "Monterrey", "Laguna", "Puebla", "León", "Irapuato", "Queretaro"}},
    {7, "Inglaterra", {"Londres", "Liverpool", "Manchester", "Notthingam", "Leeds", "Coventry", "Sheffield", "Bristol"}},
    {7, "Portugal", {"Lisboa", "Porto", "Coimbra", "Setúbal", "Aveiro", "Faro", "Braga", "Viseu"}},
    {7, "Japão", {"Yokohama", "Osaka", "Kobe", "Oita", "Tóquio", "Shizuoka", "Niigata", "Sapporo"}},
    {7, "França", {"Paris", "Marseille", "Auxerre", "Lyon", "Nantes", "Nice", "Bourdeaux", "Montpellier"}},
    {7, "Alemanha", {"Berlim", "Munique", "Hamburgo", "Dortmund", "Frankfurt", "Hannover", "Leipzig", "Nuremberg"}},
    {8, "Argentina", {"Buenos Aires", "Córdoba", "Mar del Plata", "Rosário"}},
    {8, "Bolivia", {"La Paz", "Santa Cruz", "Sucre", "Potosí"}},
    {8, "Chile", {"Santiago", "Vinã del Mar", "Valparaíso", "Concepción"}},
    {8, "Uruguai", {"Montevidéu", "Salto", "Las Piedras", "Maldonado"}},
    {8, "Paraguai", {"Assunción", "Ciudad del Este", "San Lorenzo", "Lambare"}},
    {8, "Brasil", {"São Paulo", "Rio de Janeiro", "Belo Horizonte", "Porto Alegre"}},
    {8, "Colômbia", {"Bogotá", "Cali", "Medellin", "Barranquilla"}},
    {9, "Polônia", {"Varsóvia", "Poznán", "Cracóvia", "Chorzów"}},
    {9, "Itália", {"Roma", "Milão", "Napoles", "Turim"}},
    {9, "Inglaterra", {"Londres", "Manchester", "Leeds", "Liverpool"}},
    {9, "Alemanha", {"Berlim", "Munique", "Dortmund", "Frankfurt"}},
    {9, "Espanha", {"Madrid", "Sevilha", "Barcelona", "Gijón"}},
    {9, "Portugal", {"Lisboa", "Porto", "Aveiro", "Coimbra"}},
    {9, "França", {"Paris", "Marseille", "Lyon", "Nantes"}},
};

// The groups of the 2010 World Cup as they were drawn.
const std::array<Lista, 8> GRUPOS_REAIS = {{
    {"Africa do Sul", "México", "Uruguai", "França"},
    {"Argentina", "Nigéria", "Coréia do Sul", "Grécia"},
    {"Inglaterra", "EUA", "Argélia", "Eslovênia"},
    {"Alemanha", "Austrália", "Sérvia", "Gana"},
    {"Holanda", "Dinamarca", "Japão", "Camarões"},
    {"Itália", "Paraguai", "Nova Zelândia", "Eslováquia"},
    {"Brasil", "Coréia do Norte", "Costa do Marfim", "Portugal"},
    {"Espanha", "Suiça", "Honduras", "Chile"},
}};

// The five fixed line-ups of the Copa América, groups A, B, C.
const std::array<std::array<Lista, 3>, 5> COPAS_AMERICA = {{
    {{{"Colômbia", "Peru", "Bolivia", "Venezuela"}, {"Argentina", "México", "Uruguai", "Equador"}, {"Brasil", "Paraguai", "Costa Rica", "Chile"}}},
    {{{"Colômbia", "Chile", "Equador", "Venezuela"}, {"Brasil", "México", "Peru", "Paraguai"}, {"Argentina", "Uruguai", "Bolivia", "Costa Rica"}}},
    {{{"Brasil", "Colômbia", "Equador", "Peru"}, {"Uruguai", "Paraguai", "México", "Venezuela"}, {"Argentina", "Bolivia", "EUA", "Chile"}}},
    {{{"Argentina", "Chile", "Bolivia", "México"}, {"Brasil", "Peru", "EUA", "Equador"}, {"Colômbia", "Venezuela", "Paraguai", "Uruguai"}}},
    {{{"Brasil", "Paraguai", "Costa Rica", "Chile"}, {"Colômbia", "Peru", "Bolivia", "Venezuela"}, {"Argentina", "México", "Uruguai", "Equador"}}},
}};

// Three pots of eight countries. `sorteiaeurocopa` shuffles each pot and uses all of pot 1, the
// first six of pot 2 and the first two of pot 3, for 16 teams.
const std::array<Lista, 3> EURO_LISTAS = {{
    {"Alemanha", "Inglaterra", "Espanha", "Itália", "França", "Holanda", "Portugal", "Rep. Tcheca"},
    {"Grécia", "Rússia", "Suécia", "Turquia", "Polônia", "Ucrânia", "Dinamarca", "Croácia"},
    {"Romênia", "Noruega", "Sérvia", "Bulgaria", "Eslováquia", "Suiça", "Bélgica", "Irlanda"},
}};

// Automatic call-up caps per position index 0..4, summing to 25. The index is the player's
// `posicao` clamped into that range.
constexpr int LIMITE_POSICAO[5] = {3, 4, 4, 8, 6};

bool valido(const Jogo& jogo, int c) { return c >= 0 && c < static_cast<int>(jogo.times.size()); }
time_& clube(Jogo& jogo, int c) { return jogo.times[static_cast<size_t>(c)]; }

// Uses the `selecoes` entry indexed by the team's `estado` when that index is in range; otherwise
// falls back to the continent of the team's country.
int continentedaselecao(const Jogo& jogo, int time) {
    const int s = jogo.times[static_cast<size_t>(time)].estado;
    if (s >= 0 && s < static_cast<int>(jogo.selecoes.size())) return jogo.selecoes[static_cast<size_t>(s)].continente;
    return continente(jogo.times[static_cast<size_t>(time)].pais);
}

// Fresh tournament state: phase 1, empty bracket, no team in it.
void reiniciatorneio(Jogo& jogo) {
    estadojogo_& e = jogo.estado;
    e.faseselecoes = 1;
    e.torneioencerrado = 0;
    for (jogoselecao_& s : jogo.jogosselecoes) {
        // Bracket sides and winners start at -1, so `vencedor` and `perdedor` report no team until
        // a result is registered.
        s = registrozerado<jogoselecao_>();
        s.time1 = s.time2 = s.vencedor = -1;
    }
    for (auto& g : e.gruposselecoes) std::fill(std::begin(g), std::end(g), -1);
    // Only national teams (from `inicioselecoes()` on) are cleared; clubs keep their fields.
    for (int c = jogo.inicioselecoes(); c < static_cast<int>(jogo.times.size()); ++c) {
        time_& t = clube(jogo, c);
        t.emtorneio = 0;
        t.grupo = 0;
        t.posgrupo = 0;
    }
}

// Marks the drawn teams and appends the three group matchdays. False when a slot is empty.
bool fechasorteio(Jogo& jogo, int codigo) {
    estadojogo_& e = jogo.estado;
    // The number of groups is 0 for codes other than 7..9, in which case nothing is marked or
    // scheduled.
    const int n = gruposdotorneio(codigo);
    // Every slot is checked before any team is marked, so a failed draw leaves no team flagged as
    // in the tournament.
    for (int g = 0; g < n; ++g)
        for (int k = 0; k < 4; ++k)
            if (!valido(jogo, e.gruposselecoes[g][k])) return false;
    for (int g = 0; g < n; ++g)
        for (int k = 0; k < 4; ++k) {
            time_& t = clube(jogo, e.gruposselecoes[g][k]);
            t.emtorneio = 1;
            t.grupo = g + 1;
            t.posgrupo = k + 1;
        }
    const std::vector<data> dias = datasdacompeticao(jogo, codigo);
    for (int r = 1; r <= 3; ++r)
        for (int g = 0; g < n; ++g)
            for (int m = 1; m <= 2; ++m) {
                // `partabela(4, r, 1, m)` gives pairing `m` of round `r` of a four-team table,
                // with 1-based slots into the group. Pairings with a slot below 1 are skipped.
                const pareamento_ p = partabela(4, r, 1, m);
                if (p.mandante < 1 || p.visitante < 1) continue;
                // Round `r` is played on the competition's `r`-th date. When fewer than three
                // dates exist, the date is 0.
                const data d = dias.size() >= 3 ? dias[static_cast<size_t>(r - 1)] : 0;
                addpartida(jogo, e.gruposselecoes[g][p.mandante - 1], e.gruposselecoes[g][p.visitante - 1], r, codigo,
                           g + 1, 1, -1, d);
            }
    return true;
}

// Resets the tournament, then sets phase 0, so `torneioemandamento` returns false and
// `fimdiaselecoes` does nothing.
void desligatorneio(Jogo& jogo) {
    reiniciatorneio(jogo);
    jogo.estado.faseselecoes = 0;
}

// A knock-out match of the bracket, with its fixture on the phase's day.
void marcajogo(Jogo& jogo, int codigo, int numero, int time1, int time2) {
    // `numero` is the 1-based bracket slot: 1..16 for the World Cup and 1..8 for the others.
    jogoselecao_& s = jogo.jogosselecoes[static_cast<size_t>(numero - 1)];
    s = registrozerado<jogoselecao_>();
    s.time1 = time1;
    s.time2 = time2;
    s.vencedor = -1;
    for (int t : {time1, time2})
        if (valido(jogo, t)) clube(jogo, t).emtorneio = 1;
    // The match is scheduled for the phase after the current one. For example, when called at the
    // end of phase 3 it uses phase 4 and the competition's fourth date.
    const int fase = jogo.estado.faseselecoes + 1;
    const std::vector<data> dias = datasdacompeticao(jogo, codigo);
    const data d = static_cast<int>(dias.size()) >= fase ? dias[static_cast<size_t>(fase - 1)] : 0;
    addpartida(jogo, time1, time2, fase, codigo, -1, 1, numero, d);
}

int vencedor(const Jogo& jogo, int numero) { return jogo.jogosselecoes[static_cast<size_t>(numero - 1)].vencedor; }
// Returns -1 while the slot has no winner, for example after a draw or before the match is played.
int perdedor(const Jogo& jogo, int numero) {
    const jogoselecao_& s = jogo.jogosselecoes[static_cast<size_t>(numero - 1)];
    if (s.vencedor < 0) return -1;
    return s.vencedor == s.time1 ? s.time2 : s.time1;
}

// A team with no coach gets 50000 plus its `estado` in place of a coach index in the placings and
// champion records.
int tecnicodaselecao(const Jogo& jogo, int time) {
    const time_& t = jogo.times[static_cast<size_t>(time)];
    return t.tecnico >= 0 ? t.tecnico : 50000 + t.estado;
}

// Negative counters count as 0; otherwise this is a plain modulo over the list size.
int indiceciclo(int contador, int tamanho) {
    if (contador < 0) contador = 0;
    return contador % tamanho;
}

} // namespace

// Group count per tournament code; 0 for any other code.
int gruposdotorneio(int codigo) { return codigo == 7 ? 8 : codigo == 8 ? 3 : codigo == 9 ? 4 : 0; }
// The World Cup's three group rounds are followed by four knock-out phases (7 in total); the other
// tournaments have three (6 in total).
int fasefinal(int codigo) { return codigo == 7 ? 7 : 6; }

// Custom games have no national tournament. For example, year 2014 (2014 % 4 == 2) gives the World
// Cup when enabled, 2015 gives the Copa América and 2016 the Eurocopa. With its flag off, that
// year has none.
int torneiodoano(const Jogo& jogo) {
    const estadojogo_& e = jogo.estado;
    if (jogo.personalizado()) return 0;
    const int a = ano(jogo);
    if (e.jogacopamundo && a % 4 == 2) return 7;
    if (e.jogacopaamerica && a % 4 == 3) return 8;
    if (e.jogaeurocopa && a % 4 == 0) return 9;
    return 0;
}

bool torneioemandamento(const Jogo& jogo) {
    const int codigo = torneiodoano(jogo);
    return codigo && jogo.estado.faseselecoes >= 1 && jogo.estado.faseselecoes <= fasefinal(codigo);
}

// Linear search over the country names; -1 when no name matches exactly.
int codigodopais(std::string_view nome) {
    for (int p = 0; p < NUM_PAISES; ++p)
        if (nomepais(p) == nome) return p;
    return -1;
}

// Returns the first national team (index from `inicioselecoes()` on) with that country, or -1 when
// there is none or `pais` is negative.
int selecaodopais(const Jogo& jogo, int pais) {
    if (pais < 0) return -1;
    for (int c = jogo.inicioselecoes(); c < static_cast<int>(jogo.times.size()); ++c)
        if (jogo.times[static_cast<size_t>(c)].pais == pais) return c;
    return -1;
}

bool sorteiacopadomundo(Jogo& jogo) {
    estadojogo_& e = jogo.estado;
    reiniciatorneio(jogo);
    // `sede` is -1 when the host country has no national team; Europe then gets one more place to
    // keep 32 teams.
    const int sede = selecaodopais(jogo, sedetorneio(jogo, 7));
    // The real groups are those of 2010: later World Cups are drawn.
    if (e.gruposreais && ano(jogo) == 2010) {
        for (int g = 0; g < 8; ++g)
            for (int k = 0; k < 4; ++k)
                e.gruposselecoes[g][k] = selecaodopais(jogo, codigodopais(GRUPOS_REAIS[static_cast<size_t>(g)][static_cast<size_t>(k)]));
    } else {
        // 13+4+5+5+3+1 = 31 places plus the host make 32. The coin flip moves Oceania's place to
        // South America, which keeps the total at 31.
        int vagas[6] = {13, 4, 5, 5, 3, 1};  // by continent: Europe, S. America, Africa, Asia, N. America, Oceania
        if (jogo.aleatorio(100) < 50) {
            vagas[AMERICA_DO_SUL] = 5;
            vagas[OCEANIA] = 0;
        }
        if (sede < 0) vagas[EUROPA] = 14;
        std::array<std::vector<int>, 6> listas;
        struct Candidato {
            int time, nivel, sorteio;
        };
        for (int cont = 0; cont < 6; ++cont) {
            std::vector<Candidato> v;
            for (int c = jogo.inicioselecoes(); c < static_cast<int>(jogo.times.size()); ++c)
                if (c != sede && continentedaselecao(jogo, c) == cont)
                    v.push_back({c, jogo.times[static_cast<size_t>(c)].nivel, jogo.aleatorio(100)});
            // `ordena` takes a -1/0/1 comparator here: the higher `nivel` comes first, and the
            // random `sorteio` breaks ties.
            ordena(v, [](const Candidato& a, const Candidato& b) {
                if (a.nivel != b.nivel) return a.nivel > b.nivel ? -1 : 1;
                return a.sorteio > b.sorteio ? -1 : (a.sorteio < b.sorteio ? 1 : 0);
            });
            std::vector<int>& l = listas[static_cast<size_t>(cont)];
            for (const Candidato& k : v) l.push_back(k.time);
            const int n = static_cast<int>(l.size());
            // Inside Europe's list, 0-based positions 5..10 are swapped with random positions 5 +
            // aleatorio(6), only where both are inside the list.
            if (cont == EUROPA)
                for (int p = 5; p <= 10; ++p) {
                    const int q = 5 + jogo.aleatorio(6);
                    if (p < n && q < n) std::swap(l[static_cast<size_t>(p)], l[static_cast<size_t>(q)]);
                }
            for (int i = 1; i < n; ++i) std::swap(l[static_cast<size_t>(i)], l[static_cast<size_t>(jogo.aleatorio(n - 1))]);
        }
        // Position k (1-based) of a continent's final order, when it qualifies.
        auto pos = [&](int cont, int k) {
            const std::vector<int>& l = listas[static_cast<size_t>(cont)];
            // Returns -1 for a position beyond the continent's places or beyond its list.
            // `fechasorteio` then rejects the draw.
            return k >= 1 && k <= vagas[cont] && k <= static_cast<int>(l.size()) ? l[static_cast<size_t>(k - 1)] : -1;
        };
        const int EU = EUROPA, AS = AMERICA_DO_SUL, AF = AFRICA, AZ = ASIA, NA = AMERICA_NORTE_CENTRAL, OC = OCEANIA;
        // Seeds: the first five European places, the first two South American ones, and the host
        // (or the sixth European place when there is no host).
        const int cabecas[8] = {pos(EU, 1), pos(EU, 2), pos(EU, 3), pos(EU, 4), pos(EU, 5), pos(AS, 1), pos(AS, 2),
                                sede >= 0 ? sede : pos(EU, 6)};
        // Row `p` holds the three teams drawn with seed `p`. Row 0 takes Europe's sixth place when
        // there is a host, since the seeds did not use it, or its fourteenth otherwise. Row 2 uses
        // South America's fifth place when Oceania has none.
        const int triplas[8][3] = {
            {sede >= 0 ? pos(EU, 6) : pos(EU, 14), pos(AS, 3), pos(AZ, 1)},
            {pos(EU, 7), pos(AS, 4), pos(AZ, 2)},
            {pos(EU, 8), vagas[OC] > 0 ? pos(OC, 1) : pos(AS, 5), pos(NA, 1)},
            {pos(EU, 9), pos(AF, 1), pos(AZ, 3)},
            {pos(EU, 10), pos(AF, 2), pos(AZ, 4)},
            {pos(EU, 11), pos(AF, 3), pos(AZ, 5)},
            {pos(EU, 12), pos(AF, 4), pos(NA, 2)},
            {pos(EU, 13), pos(AF, 5), pos(NA, 3)},
        };
        // Shuffling the row order sends each seed, together with its own triple, to a random group
        // letter.
        std::vector<int> ordem = {1, 2, 3, 4, 5, 6, 7, 8};
        embaralha(jogo, ordem);
        for (int g = 0; g < 8; ++g) {
            const int p = ordem[static_cast<size_t>(g)] - 1;
            e.gruposselecoes[g][0] = cabecas[p];
            for (int k = 0; k < 3; ++k) e.gruposselecoes[g][k + 1] = triplas[p][k];
        }
    }
    // Any missing team turns the tournament off for the year, and the function reports false.
    if (!fechasorteio(jogo, 7)) {
        desligatorneio(jogo);
        return false;
    }
    return true;
}

bool sorteiacopaamerica(Jogo& jogo) {
    reiniciatorneio(jogo);
    // One of the five fixed line-ups, chosen at random.
    const auto& linha = COPAS_AMERICA[static_cast<size_t>(jogo.aleatorio(5))];
    for (int g = 0; g < 3; ++g)
        for (int k = 0; k < 4; ++k)
            jogo.estado.gruposselecoes[g][k] = selecaodopais(jogo, codigodopais(linha[static_cast<size_t>(g)][static_cast<size_t>(k)]));
    if (!fechasorteio(jogo, 8)) {
        desligatorneio(jogo);
        return false;
    }
    return true;
}

bool sorteiaeurocopa(Jogo& jogo) {
    reiniciatorneio(jogo);
    std::array<std::vector<int>, 3> listas;
    for (size_t l = 0; l < 3; ++l) {
        struct Chave {
            int time, sorteio;
        };
        std::vector<Chave> v;
        // A country with no national team becomes -1, which `fechasorteio` rejects.
        for (std::string_view nome : EURO_LISTAS[l]) v.push_back({selecaodopais(jogo, codigodopais(nome)), jogo.aleatorio(100)});
        // Sorting ascending on a random key shuffles the pot.
        ordena(v, [](const Chave& a, const Chave& b) { return a.sorteio < b.sorteio ? -1 : (a.sorteio > b.sorteio ? 1 : 0); });
        for (const Chave& k : v) listas[l].push_back(k.time);
    }
    auto L = [&](int l, int k) { return listas[static_cast<size_t>(l - 1)][static_cast<size_t>(k - 1)]; };
    const int grupos[4][4] = {{L(1, 1), L(1, 5), L(2, 1), L(2, 5)},
                              {L(1, 2), L(1, 6), L(2, 2), L(2, 6)},
                              {L(1, 3), L(1, 7), L(2, 3), L(3, 1)},
                              {L(1, 4), L(1, 8), L(2, 4), L(3, 2)}};
    for (int g = 0; g < 4; ++g)
        for (int k = 0; k < 4; ++k) jogo.estado.gruposselecoes[g][k] = grupos[g][k];
    if (!fechasorteio(jogo, 9)) {
        desligatorneio(jogo);
        return false;
    }
    return true;
}

// Phase 0 remains when the year has no tournament; a successful draw sets phase 1 through
// `reiniciatorneio`.
void sorteiaselecoes(Jogo& jogo) {
    jogo.estado.faseselecoes = 0;
    switch (torneiodoano(jogo)) {
        case 7: sorteiacopadomundo(jogo); break;
        case 8: sorteiacopaamerica(jogo); break;
        case 9: sorteiaeurocopa(jogo); break;
        default: break;
    }
}

// Candidates are players of that nationality at a club (not at a national team and not clubless),
// strongest first with goals breaking ties. They are taken while their position's cap still has
// room.
void convocaselecao(Jogo& jogo, int pais, int time) {
    if (!valido(jogo, time)) return;
    struct Candidato {
        int jogador, forca, gols;
    };
    std::vector<Candidato> v;
    const int fim = jogo.inicioselecoes();
    for (size_t j = 1; j < jogo.jogadores.size(); ++j) {
        const jogador_& p = jogo.jogadores[j];
        // Players of real clubs only: a player without a club may be a retired one.
        if (p.nacionalidade != pais || p.time < 0 || p.time >= fim) continue;
        v.push_back({static_cast<int>(j), p.forca, p.gols});
    }
    ordena(v, [](const Candidato& a, const Candidato& b) {
        if (a.forca != b.forca) return a.forca > b.forca ? -1 : 1;
        return a.gols > b.gols ? -1 : (a.gols < b.gols ? 1 : 0);
    });
    int vagas[5];
    std::copy(std::begin(LIMITE_POSICAO), std::end(LIMITE_POSICAO), vagas);
    // Players already called up by hand take their places in the limits.
    for (const convocado_& c : jogo.convocados)
        if (c.jogador > 0 && c.jogador < static_cast<int>(jogo.jogadores.size())) {
            const jogador_& q = jogo.jogadores[static_cast<size_t>(c.jogador)];
            // Hand-picked players already at this team reduce their position's cap, so the
            // automatic call-up fills only what is left.
            if (q.time == time) vagas[std::clamp(q.posicao, 0, 4)] -= 1;
        }
    std::vector<int> origens;
    for (const Candidato& k : v) {
        jogador_& p = jogo.jogadores[static_cast<size_t>(k.jogador)];
        const int pos = std::clamp(p.posicao, 0, 4);
        if (vagas[pos] <= 0) continue;
        vagas[pos] -= 1;
        // The origin club is stored before `mudaclube` changes `p.time`; `devolveconvocados` uses
        // it later.
        jogo.convocados.push_back({k.jogador, p.time});
        origens.push_back(p.time);
        mudaclube(jogo, k.jogador, time);
        p.escalado = 0;
        p.avenda = 0;
    }
    // Duplicates are removed, so each club that lost players has its squad recounted once.
    std::sort(origens.begin(), origens.end());
    origens.erase(std::unique(origens.begin(), origens.end()), origens.end());
    for (int c : origens) recontaelenco(jogo, c);
    recontaelenco(jogo, time);
}

namespace {
// A called-up player goes back to the club he came from; with no such club he is left without one.
void voltaaoclube(Jogo& jogo, int jogador, int origem) {
    if (!mudaclube(jogo, jogador, origem)) mudaclube(jogo, jogador, -1);
}
} // namespace

// Hand call-up. It accepts only a player of the team's country who is at a club, and it enforces
// at most 3 goalkeepers and 20 outfield players already called up to this team. For example, with
// 20 outfield players listed, a midfielder is refused but a goalkeeper may still join.
bool convocajogador(Jogo& jogo, int time, int jogador) {
    if (!valido(jogo, time) || jogador <= 0 || jogador >= static_cast<int>(jogo.jogadores.size())) return false;
    jogador_& p = jogo.jogadores[static_cast<size_t>(jogador)];
    if (p.nacionalidade != jogo.times[static_cast<size_t>(time)].pais || p.time < 0 || p.time >= jogo.inicioselecoes())
        return false;
    int goleiros = 0, linha = 0;
    for (const convocado_& c : jogo.convocados) {
        if (c.jogador <= 0 || c.jogador >= static_cast<int>(jogo.jogadores.size())) continue;
        const jogador_& q = jogo.jogadores[static_cast<size_t>(c.jogador)];
        if (q.time != time) continue;
        (q.posicao == GOLEIRO ? goleiros : linha) += 1;
    }
    if (p.posicao == GOLEIRO ? goleiros >= 3 : linha >= 20) return false;
    const int origem = p.time;
    jogo.convocados.push_back({jogador, origem});
    mudaclube(jogo, jogador, time);
    p.escalado = 0;
    recontaelenco(jogo, origem);
    recontaelenco(jogo, time);
    return true;
}

bool dispensajogador(Jogo& jogo, int jogador) {
    for (auto it = jogo.convocados.begin(); it != jogo.convocados.end(); ++it) {
        if (it->jogador != jogador) continue;
        if (jogador <= 0 || jogador >= static_cast<int>(jogo.jogadores.size())) return false;
        jogador_& p = jogo.jogadores[static_cast<size_t>(jogador)];
        // The national team is read before `voltaaoclube` changes `p.time`, so both squads can be
        // recounted afterwards.
        const int selecao = p.time;
        voltaaoclube(jogo, jogador, it->timeorigem);
        jogo.convocados.erase(it);
        // After the return, `p.time` is the origin club, or -1 when he could not be moved back.
        if (valido(jogo, p.time)) recontaelenco(jogo, p.time);
        if (valido(jogo, selecao)) recontaelenco(jogo, selecao);
        return true;
    }
    return false;
}

// Filters that are 0 or negative (or an empty name) are ignored. The name is matched as a
// case-sensitive substring on cp1252 bytes, and each ability filter matches either of the player's
// two ability slots. The result is strongest first, with ties in player-index order.
std::vector<int> candidatosconvocacao(const Jogo& jogo, int time, const FiltroConvocacao& f) {
    std::vector<int> v;
    if (!valido(jogo, time)) return v;
    const int pais = jogo.times[static_cast<size_t>(time)].pais;
    const std::string procura = utf8paracp1252(f.nome);
    for (size_t j = 1; j < jogo.jogadores.size(); ++j) {
        const jogador_& p = jogo.jogadores[j];
        if (p.nacionalidade != pais || p.time < 0 || p.time >= jogo.inicioselecoes()) continue;
        if (!procura.empty() && std::string(p.nome.bruto()).find(procura) == std::string::npos) continue;
        if (f.posicao >= 0 && p.posicao != f.posicao) continue;
        if (f.idademaxima > 0 && p.idade > f.idademaxima) continue;
        // The value limit is converted with `paramoeda` before it is compared with the player's
        // `passe`.
        if (f.valormaximo > 0 && p.passe > paramoeda(f.valormaximo)) continue;
        if (p.forca < f.forcaminima) continue;
        if (f.habilidade1 >= 0 && p.habilidade1 != f.habilidade1 && p.habilidade2 != f.habilidade1) continue;
        if (f.habilidade2 >= 0 && p.habilidade1 != f.habilidade2 && p.habilidade2 != f.habilidade2) continue;
        if (f.estrelas && !p.estrela) continue;
        v.push_back(static_cast<int>(j));
    }
    std::stable_sort(v.begin(), v.end(), [&](int a, int b) {
        return jogo.jogadores[static_cast<size_t>(a)].forca > jogo.jogadores[static_cast<size_t>(b)].forca;
    });
    return v;
}

// Players recorded in `convocados` who are currently at this team, ordered by position index with
// ties in call-up order.
std::vector<int> convocadosdotime(const Jogo& jogo, int time) {
    std::vector<int> v;
    for (const convocado_& c : jogo.convocados)
        if (c.jogador > 0 && c.jogador < static_cast<int>(jogo.jogadores.size()) &&
            jogo.jogadores[static_cast<size_t>(c.jogador)].time == time)
            v.push_back(c.jogador);
    std::stable_sort(v.begin(), v.end(), [&](int a, int b) {
        return jogo.jogadores[static_cast<size_t>(a)].posicao < jogo.jogadores[static_cast<size_t>(b)].posicao;
    });
    return v;
}

// Club indices are never human national teams. Otherwise a team counts as human when it is listed
// in `selecoeshumanas` or has its `humano` flag set.
bool selecaohumana(const Jogo& jogo, int time) {
    if (time < jogo.inicioselecoes()) return false;
    for (int s : jogo.estado.selecoeshumanas)
        if (s == time) return true;
    return valido(jogo, time) && jogo.times[static_cast<size_t>(time)].humano;
}

// Only computer-run teams in the groups are called up automatically; human ones pick by hand with
// `convocajogador`.
void convocaselecoes(Jogo& jogo) {
    const int codigo = torneiodoano(jogo);
    if (!codigo) return;
    for (int g = 0; g < gruposdotorneio(codigo); ++g)
        for (int t : jogo.estado.gruposselecoes[g])
            if (valido(jogo, t) && !selecaohumana(jogo, t)) convocaselecao(jogo, jogo.times[static_cast<size_t>(t)].pais, t);
}

// Both the national team and the club each player lands at are collected, so every squad that
// changed is recounted once after the list is cleared.
void devolveconvocados(Jogo& jogo) {
    std::vector<int> clubes;
    for (const convocado_& c : jogo.convocados) {
        if (c.jogador <= 0 || c.jogador >= static_cast<int>(jogo.jogadores.size())) continue;
        jogador_& p = jogo.jogadores[static_cast<size_t>(c.jogador)];
        clubes.push_back(p.time);
        voltaaoclube(jogo, c.jogador, c.timeorigem);
        p.escalado = 0;
        clubes.push_back(p.time);
    }
    jogo.convocados.clear();
    std::sort(clubes.begin(), clubes.end());
    clubes.erase(std::unique(clubes.begin(), clubes.end()), clubes.end());
    for (int c : clubes)
        if (valido(jogo, c)) recontaelenco(jogo, c);
}

// Only knock-out fixtures carry a bracket slot 1..16 in `chave`. Anything else, or a fixture whose
// teams do not match the slot, returns -1 untouched.
int registrajogoselecao(Jogo& jogo, int partida) {
    if (partida < 0 || partida >= static_cast<int>(jogo.partidas.size())) return -1;
    const partida_& f = jogo.partidas[static_cast<size_t>(partida)];
    if (f.competicao < 7 || f.competicao > 9 || f.chave < 1 || f.chave > 16) return -1;
    jogoselecao_& s = jogo.jogosselecoes[static_cast<size_t>(f.chave - 1)];
    if (s.time1 != f.mandante || s.time2 != f.visitante) return -1;
    s.gols1 = f.golsmandante;
    s.gols2 = f.golsvisitante;
    s.placar.define(std::to_string(s.gols1) + "x" + std::to_string(s.gols2));
    // A draw leaves `vencedor` at -1 and returns the slot's 0-based index. Decided matches return
    // -1.
    if (s.gols1 == s.gols2) return f.chave - 1;
    s.vencedor = s.gols1 > s.gols2 ? s.time1 : s.time2;
    const int perde = s.vencedor == s.time1 ? s.time2 : s.time1;
    // Before the last phase the loser leaves the tournament at once. The final and third-place
    // teams stay flagged until `encerratorneio` clears every team.
    if (jogo.estado.faseselecoes < fasefinal(f.competicao) && valido(jogo, perde)) clube(jogo, perde).emtorneio = 0;
    return -1;
}

// Ranks each group with `montaclassificacao`, stores each team's place in `colocacao[codigo]` and
// drops 3rd and 4th from the tournament. It then fills the first knock-out slots.
void fechagruposselecoes(Jogo& jogo) {
    const int codigo = torneiodoano(jogo);
    if (!codigo) return;
    estadojogo_& e = jogo.estado;
    const int n = gruposdotorneio(codigo);
    int primeiros[8] = {}, segundos[8] = {};
    std::vector<timesort_> terceiros;
    for (int g = 0; g < n; ++g) {
        const std::vector<int> clubes(std::begin(e.gruposselecoes[g]), std::end(e.gruposselecoes[g]));
        const std::vector<timesort_> linhas = montaclassificacao(jogo, clubes, codigo);
        for (size_t k = 0; k < linhas.size(); ++k) {
            time_& t = clube(jogo, linhas[k].time);
            t.colocacao[codigo] = static_cast<int>(k) + 1;
            if (k >= 2) t.emtorneio = 0;
        }
        primeiros[g] = linhas.size() > 0 ? linhas[0].time : -1;
        segundos[g] = linhas.size() > 1 ? linhas[1].time : -1;
        if (linhas.size() > 2) terceiros.push_back(linhas[2]);
    }
    auto P = [&](char g) { return primeiros[g - 'A']; };
    auto S = [&](char g) { return segundos[g - 'A']; };
    if (codigo == 7) {
        const int pares[8][2] = {{P('A'), S('B')}, {P('C'), S('D')}, {P('B'), S('A')}, {P('D'), S('C')},
                                 {P('E'), S('F')}, {P('G'), S('H')}, {P('F'), S('E')}, {P('H'), S('G')}};
        for (int k = 0; k < 8; ++k) marcajogo(jogo, codigo, k + 1, pares[k][0], pares[k][1]);
    } else if (codigo == 8) {
        // The Copa América's eight knock-out teams are the six group winners and runners-up plus
        // the two best third-placed teams, ranked with `comparaclassificacao`. The best third
        // meets the runner-up of C, and the other meets the winner of C.
        ordena(terceiros, comparaclassificacao);
        const int melhor = terceiros.size() > 0 ? terceiros[0].time : -1;
        const int segundo = terceiros.size() > 1 ? terceiros[1].time : -1;
        const int pares[4][2] = {{P('A'), S('B')}, {P('C'), segundo}, {P('B'), S('A')}, {melhor, S('C')}};
        for (int k = 0; k < 4; ++k) marcajogo(jogo, codigo, k + 1, pares[k][0], pares[k][1]);
    } else {
        const int pares[4][2] = {{P('A'), S('B')}, {P('C'), S('D')}, {P('B'), S('A')}, {P('D'), S('C')}};
        for (int k = 0; k < 4; ++k) marcajogo(jogo, codigo, k + 1, pares[k][0], pares[k][1]);
    }
}

// Called at the end of knock-out phases before the final one. World Cup phase 4 (round of 16)
// feeds quarter-finals 9..12, which cross the halves: 9 is W1 v W2 and 10 is W5 v W6. The final
// semi-final phase feeds the final and the third-place match from the same two semi-finals.
void avancaselecoes(Jogo& jogo) {
    const int codigo = torneiodoano(jogo);
    if (!codigo) return;
    const int fase = jogo.estado.faseselecoes;
    auto W = [&](int n) { return vencedor(jogo, n); };
    auto L = [&](int n) { return perdedor(jogo, n); };
    if (codigo == 7) {
        if (fase == 4) {
            marcajogo(jogo, codigo, 9, W(1), W(2));
            marcajogo(jogo, codigo, 10, W(5), W(6));
            marcajogo(jogo, codigo, 11, W(3), W(4));
            marcajogo(jogo, codigo, 12, W(7), W(8));
        } else if (fase == 5) {
            marcajogo(jogo, codigo, 13, W(9), W(10));
            marcajogo(jogo, codigo, 14, W(11), W(12));
        } else if (fase == 6) {
            marcajogo(jogo, codigo, 15, W(13), W(14));
            marcajogo(jogo, codigo, 16, L(13), L(14));
        }
    } else {
        if (fase == 4) {
            marcajogo(jogo, codigo, 5, W(1), W(2));
            marcajogo(jogo, codigo, 6, W(3), W(4));
        } else if (fase == 5) {
            marcajogo(jogo, codigo, 7, W(5), W(6));
            marcajogo(jogo, codigo, 8, L(5), L(6));
        }
    }
}

void encerratorneio(Jogo& jogo) {
    const int codigo = torneiodoano(jogo);
    if (!codigo) return;
    estadojogo_& e = jogo.estado;
    // The final and third-place slots are 15 and 16 for the World Cup, and 7 and 8 otherwise.
    const int final = codigo == 7 ? 15 : 7, terceiro = codigo == 7 ? 16 : 8;
    const int competicao = achacompeticao(jogo, codigo, -1, -1);
    const int lugares[4] = {vencedor(jogo, final), perdedor(jogo, final), vencedor(jogo, terceiro), perdedor(jogo, terceiro)};
    for (int k = 0; k < 4; ++k)
        if (valido(jogo, lugares[k]))
            jogo.colocacoes.push_back({e.temporada, competicao, lugares[k], k + 1, tecnicodaselecao(jogo, lugares[k])});
    if (valido(jogo, lugares[0])) {
        const time_& t = jogo.times[static_cast<size_t>(lugares[0])];
        registracampeao(jogo, codigo, lugares[0], tecnicodaselecao(jogo, lugares[0]), t.pais, 1, -1);
    }
    if (competicao > 0) registraartilheiro(jogo, competicao);
    for (int c = jogo.inicioselecoes(); c < static_cast<int>(jogo.times.size()); ++c) clube(jogo, c).emtorneio = 0;
    e.torneioencerrado = 1;
    // Advancing the host counter makes the next edition use the next host in its list.
    if (codigo == 7) e.sedecopa += 1;
    else if (codigo == 8) e.sedecopaamerica += 1;
    else e.sedeeurocopa += 1;
}

// Runs the phase's closing step, then increments the phase. For example, the World Cup at phase 7
// closes the tournament and moves to 8, which is past `fasefinal`, so later calls return early.
void fimdiaselecoes(Jogo& jogo) {
    estadojogo_& e = jogo.estado;
    const int codigo = torneiodoano(jogo);
    if (!codigo || e.faseselecoes < 1 || e.faseselecoes > fasefinal(codigo)) return;
    if (e.faseselecoes == 3) fechagruposselecoes(jogo);
    else if (e.faseselecoes > 3 && e.faseselecoes < fasefinal(codigo)) avancaselecoes(jogo);
    else if (e.faseselecoes == fasefinal(codigo)) encerratorneio(jogo);
    e.faseselecoes += 1;
}

std::string nometorneio(int codigo) {
    switch (codigo) {
        case 7: return traduz("Copa do Mundo");
        case 8: return traduz("Copa América");
        case 9: return traduz("Eurocopa");
        default: return {};
    }
}

// For example, the World Cup at phase 5 gives "<name> - Quartas de final". Phases outside the
// known ranges give the bare name.
std::string legendaselecoes(const Jogo& jogo, int codigo) {
    const int fase = jogo.estado.faseselecoes;
    const std::string nome = nometorneio(codigo);
    if (fase >= 1 && fase <= 3) return preenche(traduz("%1 - %2ª rodada"), {nome, std::to_string(fase)});
    static const char* COPA[4] = {TRADUZIVEL("Oitavas de final"), TRADUZIVEL("Quartas de final"),
                                  TRADUZIVEL("Semi-final"), TRADUZIVEL("Final")};
    static const char* OUTRAS[3] = {TRADUZIVEL("Quartas de final"), TRADUZIVEL("Semi-final"), TRADUZIVEL("Final")};
    if (codigo == 7 && fase >= 4 && fase <= 7) return nome + " - " + traduz(COPA[fase - 4]);
    if (codigo != 7 && fase >= 4 && fase <= 6) return nome + " - " + traduz(OUTRAS[fase - 4]);
    return nome;
}

// For the World Cup, counters 0..10 index the list directly; from 11 on, (c - 11) % 10 cycles the
// first ten entries. For example, 11 gives 0, 20 gives 9 and 21 gives 0 again. Negative counters
// use index 0.
int sedetorneio(const Jogo& jogo, int codigo) {
    const estadojogo_& e = jogo.estado;
    switch (codigo) {
        case 7: {
            const int k = e.sedecopa <= 10 ? std::max(e.sedecopa, 0) : (e.sedecopa - 11) % 10;
            return codigodopais(SEDES_COPA[static_cast<size_t>(k)]);
        }
        case 8: return codigodopais(SEDES_COPAAMERICA[static_cast<size_t>(indiceciclo(e.sedecopaamerica, 7))]);
        case 9: return codigodopais(SEDES_EUROCOPA[static_cast<size_t>(indiceciclo(e.sedeeurocopa, 7))]);
        default: return -1;
    }
}

// Returns an empty list when no city table matches the code and host.
std::vector<std::string_view> cidadessede(const Jogo& jogo, int codigo) {
    const std::string_view sede = nomepais(sedetorneio(jogo, codigo));
    for (const Cidades& c : CIDADES)
        if (c.codigo == codigo && c.sede == sede) return c.cidades;
    return {};
}

std::string cidadedojogo(const Jogo& jogo, int partida) {
    if (partida < 0 || partida >= static_cast<int>(jogo.partidas.size())) return {};
    const partida_& p = jogo.partidas[static_cast<size_t>(partida)];
    const std::vector<std::string_view> cidades = cidadessede(jogo, p.competicao);
    if (cidades.empty()) return {};
    // Each group keeps one city; the knock-out matches go round the host's cities.
    const int k = p.chave >= 1 ? p.chave - 1 : std::max(p.pais - 1, 0);
    return std::string(cidades[static_cast<size_t>(k) % cidades.size()]);
}

// `lado` 1 labels the first team of bracket match `jogo`, and any other value labels the second.
// First-round labels name a group place, and later rounds name the matches they come from.
std::string rotulochave(int codigo, int jogo, int lado) {
    auto grupo = [](int lugar, char g) {
        return preenche(traduz("%1 Grupo %2"), {textoordinal(lugar), std::string(1, g)});
    };
    if (codigo == 7 && jogo >= 1 && jogo <= 8) {
        static const char G[8][2] = {{'A', 'B'}, {'C', 'D'}, {'B', 'A'}, {'D', 'C'},
                                     {'E', 'F'}, {'G', 'H'}, {'F', 'E'}, {'H', 'G'}};
        return lado == 1 ? grupo(1, G[jogo - 1][0]) : grupo(2, G[jogo - 1][1]);
    }
    if (codigo == 8 && jogo >= 1 && jogo <= 4) {
        static const char* R[4][2] = {{TRADUZIVEL("1º Grupo A"), TRADUZIVEL("2º Grupo B")},
                                      {TRADUZIVEL("1º Grupo C"), TRADUZIVEL("2º melhor 3º col.")},
                                      {TRADUZIVEL("1º Grupo B"), TRADUZIVEL("2º Grupo A")},
                                      {TRADUZIVEL("1º melhor 3º col."), TRADUZIVEL("2º Grupo C")}};
        return traduz(R[jogo - 1][lado == 1 ? 0 : 1]);
    }
    if (codigo == 9 && jogo >= 1 && jogo <= 4) {
        static const char G[4][2] = {{'A', 'B'}, {'C', 'D'}, {'B', 'A'}, {'D', 'C'}};
        return lado == 1 ? grupo(1, G[jogo - 1][0]) : grupo(2, G[jogo - 1][1]);
    }
    // Later rounds: the matches they come from.
    struct Origem {
        int jogo, a, b;
        bool perdedores;
    };
    // Each entry gives the slot, the two matches it draws from and whether it takes their losers.
    // The entries follow the pairings made in `avancaselecoes`.
    static const Origem COPA[] = {{9, 1, 2, false},   {10, 5, 6, false},  {11, 3, 4, false}, {12, 7, 8, false},
                                  {13, 9, 10, false}, {14, 11, 12, false}, {15, 13, 14, false}, {16, 13, 14, true}};
    static const Origem OUTRAS[] = {{5, 1, 2, false}, {6, 3, 4, false}, {7, 5, 6, false}, {8, 5, 6, true}};
    const Origem* inicio = codigo == 7 ? std::begin(COPA) : std::begin(OUTRAS);
    const Origem* fim = codigo == 7 ? std::end(COPA) : std::end(OUTRAS);
    for (const Origem* o = inicio; o != fim; ++o)
        if (o->jogo == jogo)
            return preenche(o->perdedores ? traduz("Perdedor jogo %1") : traduz("Vencedor jogo %1"),
                            {std::to_string(lado == 1 ? o->a : o->b)});
    // Returns an empty label when the match number is not in the tournament's bracket.
    return {};
}

} // namespace quintaro
