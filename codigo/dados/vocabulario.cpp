/*
 * Turns the game's numeric codes for countries, continents, positions, skills, styles and
 * competitions into display names. Country names come from an included table indexed by country
 * number, and a 256-entry continent table is built at compile time from five lists of country
 * numbers. Positions, skills and styles are looked up in fixed arrays and passed through traduz.
 * League and cup names are put together with preenche from a country adjective when the game has
 * one, or from the country name when it does not.
 */
#include "dados/vocabulario.h"

#include <algorithm>
#include <array>

#include "utils/traducao.h"

namespace quintaro {

namespace {
// Indexed by country number; nomepais reads it only after checking the range 0..NUM_PAISES-1.
constexpr std::string_view PAISES[NUM_PAISES] = {
#include "dados/paises.inc"
};

constexpr int AMERICA_SUL[] = {11, 26, 29, 42, 46, 60, 131, 150, 151, 195, 198};
constexpr int AFRICA_[] = {1, 5, 10, 23, 28, 32, 33, 35, 36, 47, 50, 55, 57, 61, 67, 73, 74,
                           75, 81, 82, 83, 109, 113, 116, 117, 123, 126, 127, 129, 130, 133, 137, 140,
                           141, 156, 157, 161, 169, 170, 172, 175, 177, 178, 186, 187, 188, 190, 194, 200, 201};
constexpr int ASIA_[] = {0, 9, 18, 19, 30, 34, 37, 39, 41, 43, 45, 48, 49, 59, 71, 87, 89, 95, 96,
                         98, 99, 107, 108, 111, 112, 115, 121, 124, 125, 132, 136, 138, 144, 146, 149,
                         155, 173, 174, 176, 182, 183, 185, 191, 196, 199};
constexpr int NORTE_[] = {6, 7, 8, 13, 17, 20, 22, 24, 38, 51, 53, 56, 58, 68, 77, 79, 80,
                          84, 86, 90, 91, 93, 94, 106, 139, 147, 153, 158, 165, 166, 167, 168, 181, 189};
constexpr int OCEANIA_[] = {14, 69, 143, 148, 163, 184, 197};

// Each loop writes its continent into the entries for its own numbers. The array starts zeroed, so
// a number in none of the lists keeps 0, and a number in two lists keeps the value of the later
// loop.
constexpr std::array<int8_t, 256> montacontinentes() {
    std::array<int8_t, 256> t{};
    for (int p : AMERICA_SUL) t[p] = AMERICA_DO_SUL;
    for (int p : AFRICA_) t[p] = AFRICA;
    for (int p : ASIA_) t[p] = ASIA;
    for (int p : NORTE_) t[p] = AMERICA_NORTE_CENTRAL;
    for (int p : OCEANIA_) t[p] = OCEANIA;
    return t;
}
constexpr auto CONTINENTES = montacontinentes();

// Indexed by position code 0..4; nomeposicao translates the entry when it is read.
constexpr std::string_view POSICOES[5] = {TRADUZIVEL("Goleiro"), TRADUZIVEL("Lateral"), TRADUZIVEL("Zagueiro"),
                                          TRADUZIVEL("Meio Campo"), TRADUZIVEL("Atacante")};
constexpr std::string_view HABILIDADES[14] = {
    TRADUZIVEL("Colocação"), TRADUZIVEL("Def. penalti"), TRADUZIVEL("Reflexo"), TRADUZIVEL("Saída gol"),
    TRADUZIVEL("Armação"), TRADUZIVEL("Cabeceio"), TRADUZIVEL("Cruzamento"), TRADUZIVEL("Desarme"),
    TRADUZIVEL("Drible"), TRADUZIVEL("Finalização"), TRADUZIVEL("Marcação"), TRADUZIVEL("Passe"),
    TRADUZIVEL("Resistência"), TRADUZIVEL("Velocidade")};
// "Col" .. "Vel": abbreviations this short mean other things elsewhere in the game, so each is
// translated as a skill's.
const char* siglatraduzida(int h) {
    // The cases follow the order of HABILIDADES, so siglatraduzida(h) abbreviates HABILIDADES[h];
    // any other h gives an empty string.
    switch (h) {
        case 0: return traduz("Col", "sigla da habilidade");
        case 1: return traduz("Def", "sigla da habilidade");
        case 2: return traduz("Ref", "sigla da habilidade");
        case 3: return traduz("Sai", "sigla da habilidade");
        case 4: return traduz("Arm", "sigla da habilidade");
        case 5: return traduz("Cab", "sigla da habilidade");
        case 6: return traduz("Cru", "sigla da habilidade");
        case 7: return traduz("Des", "sigla da habilidade");
        case 8: return traduz("Dri", "sigla da habilidade");
        case 9: return traduz("Fin", "sigla da habilidade");
        case 10: return traduz("Mar", "sigla da habilidade");
        case 11: return traduz("Pas", "sigla da habilidade");
        case 12: return traduz("Res", "sigla da habilidade");
        case 13: return traduz("Vel", "sigla da habilidade");
        default: return "";
    }
}
// Five styles per position, read at posicao*5+estilo; "n/a" fills the style numbers a position
// does not have.
constexpr std::string_view ESTILOS[25] = {
    TRADUZIVEL("Normal"), "n/a", "n/a", "n/a", "n/a",
    TRADUZIVEL("Defensivo"), TRADUZIVEL("Ofensivo"), TRADUZIVEL("Ala"), "n/a", "n/a",
    TRADUZIVEL("Normal"), TRADUZIVEL("Líbero"), TRADUZIVEL("Normal"), "n/a", "n/a",
    TRADUZIVEL("Volante"), TRADUZIVEL("Ofensivo"), TRADUZIVEL("Ala"), "n/a", "n/a",
    TRADUZIVEL("Recuado"), TRADUZIVEL("Pelo meio"), TRADUZIVEL("Pela ponta"), "n/a", "n/a"};

// The adjectives the game has for a country's league and cup; the others are named after
// the country itself.
struct Gentilico {
    int pais;
    const char* nome;
};
constexpr Gentilico GENTILICOS[] = {
    {3, TRADUZIVEL("Alemão")},       {11, TRADUZIVEL("Argentino")},   {26, TRADUZIVEL("Boliviano")},
    {29, TRADUZIVEL("Brasileiro")},  {42, TRADUZIVEL("Chileno")},     {43, TRADUZIVEL("Chinês")},
    {46, TRADUZIVEL("Colombiano")},  {60, TRADUZIVEL("Equatoriano")}, {62, TRADUZIVEL("Escocês")},
    {65, TRADUZIVEL("Espanhol")},    {72, TRADUZIVEL("Francês")},     {78, TRADUZIVEL("Grego")},
    {85, TRADUZIVEL("Holandês")},    {97, TRADUZIVEL("Inglês")},      {104, TRADUZIVEL("Italiano")},
    {107, TRADUZIVEL("Japonês")},    {131, TRADUZIVEL("Mexicano")},   {150, TRADUZIVEL("Paraguaio")},
    {151, TRADUZIVEL("Peruano")},    {154, TRADUZIVEL("Português")},  {162, TRADUZIVEL("Russo")},
    {179, TRADUZIVEL("Sueco")},      {180, TRADUZIVEL("Suiço")},      {192, TRADUZIVEL("Turco")},
    {193, TRADUZIVEL("Ucraniano")},  {195, TRADUZIVEL("Uruguaio")},   {198, TRADUZIVEL("Venezuelano")},
    {202, TRADUZIVEL("Personalizado")}};

// A linear search over GENTILICOS. It returns nullptr for a country without an entry, so callers
// fall back to the country name.
const char* gentilicofixo(int pais) {
    for (const Gentilico& g : GENTILICOS)
        if (g.pais == pais) return g.nome;
    return nullptr;
}
} // namespace

std::string_view nomepais(int pais) {
    // This test comes before the range check, so the custom code does not have to lie below
    // NUM_PAISES; its name is returned without translation.
    if (pais == PAIS_PERSONALIZADO) return "Personalizado";
    if (pais < 0 || pais >= NUM_PAISES) return {};
    return PAISES[pais];
}

int continente(int pais) {
    // A number outside 0..255 counts as EUROPA; inside the range, the number is read from the
    // table built above.
    if (pais < 0 || pais >= 256) return EUROPA;
    return CONTINENTES[static_cast<size_t>(pais)];
}

// Only the listed countries get a phrase with an article; any other gives the bare country name,
// or an empty string when the number is out of range.
std::string paiscomartigo(int pais) {
    switch (pais) {
        case 3: return "da Alemanha";
        case 11: return "da Argentina";
        case 29: return "do Brasil";
        case 65: return "da Espanha";
        case 72: return "da França";
        case 85: return "da Holanda";
        case 97: return "da Inglaterra";
        case 104: return "da Itália";
        case 107: return "do Japão";
        case 131: return "do México";
        case 154: return "de Portugal";
        case 162: return "da Rússia";
        case 202: return "Personalizada";
        default: return std::string(nomepais(pais));
    }
}

// Returns the table's adjective untranslated, unlike adjetivocompeticao below, which passes it
// through traduz.
std::string gentilico(int pais) {
    const char* g = gentilicofixo(pais);
    return g ? std::string(g) : std::string(nomepais(pais));
}

std::string adjetivocompeticao(int pais) {
    const char* g = gentilicofixo(pais);
    return g ? std::string(traduz(g)) : std::string(nomepais(pais));
}

std::string nomecampeonato(int pais) { return preenche(traduz("Campeonato %1"), {adjetivocompeticao(pais)}); }

// A position outside 0..4 gives an empty view.
std::string_view nomeposicao(int p) { return p >= 0 && p < 5 ? traduz(POSICOES[p].data()) : std::string_view{}; }
char letraposicao(int p) {
    // One letter stands for several words in the game: each is translated as a position's.
    switch (p) {
        // Only the first char of the translated letter is kept.
        case GOLEIRO: return traduz("G", "letra da posição")[0];
        case LATERAL: return traduz("L", "letra da posição")[0];
        case ZAGUEIRO: return traduz("Z", "letra da posição")[0];
        case MEIO_CAMPO: return traduz("M", "letra da posição")[0];
        case ATACANTE: return traduz("A", "letra da posição")[0];
        default: return '?';
    }
}
// Only l == 1 means Esquerdo; every other value, 0 included, gives Direito.
std::string_view nomelado(int l) { return l == 1 ? traduz("Esquerdo", "lado") : traduz("Direito", "lado"); }
std::string_view letralado(int l) { return l == 1 ? traduz("E", "letra do lado") : traduz("D", "letra do lado"); }
std::string_view nomehabilidade(int h) { return h >= 0 && h < 14 ? traduz(HABILIDADES[h].data()) : std::string_view{}; }
std::string_view siglahabilidade(int h) { return h >= 0 && h < 14 ? siglatraduzida(h) : std::string_view{}; }

// Equal skills give the full name, so h1 = h2 = 9 gives "Finalização"; different skills give
// abbreviations, so 9 and 13 give "Fin/Vel" before translation.
std::string textohabilidades(int h1, int h2) {
    if (h1 == h2) return std::string(nomehabilidade(h1));
    return std::string(siglahabilidade(h1)) + "/" + std::string(siglahabilidade(h2));
}

std::string_view nomeestilo(int posicao, int estilo) {
    // Out of range, the result is an untranslated "n/a". Inside the range, posicao 3 with estilo 1
    // reads entry 16, "Ofensivo".
    if (posicao < 0 || posicao > 4 || estilo < 0 || estilo > 4) return "n/a";
    return traduz(ESTILOS[posicao * 5 + estilo].data());
}

// Division 1 and any other unlisted division add no suffix; division 2 gives "Camp. <adjective> -
// 2ª divisão".
std::string nomeliga(int pais, int divisao) {
    std::string s = preenche(traduz("Camp. %1"), {adjetivocompeticao(pais)});
    switch (divisao) {
        case 0: s += traduz(" - Regional"); break;
        case 2: s += traduz(" - 2ª divisão"); break;
        case 3: s += traduz(" - 3ª divisão"); break;
        case 4: s += traduz(" - 4ª divisão"); break;
        default: break;
    }
    return s;
}

// Portuguese names the cup after the country with its article ("Copa do Brasil"); a
// translation may take the adjective (%2) instead.
std::string nomecopanacional(int pais) {
    // Both arguments are always passed, and the translated pattern decides which of them it shows.
    return preenche(traduz("Copa %1", "copa nacional: %1 o país com artigo, %2 o adjetivo"),
                    {paiscomartigo(pais), adjetivocompeticao(pais)});
}

// cont matters only for types 4 and 6, where any value other than EUROPA gives the South American
// name; an unknown type gives an empty string.
std::string nomecompeticao(int tipo, int cont) {
    switch (tipo) {
        case 0: return traduz("Amistoso");
        case 1: return traduz("Campeonato Nacional");
        case 2: return traduz("Copa Nacional");
        case 3: return traduz("Campeonato estadual");
        case 4: return cont == EUROPA ? traduz("Liga dos Campeões") : traduz("Libertadores");
        case 5: return traduz("Mundia de Clubes");
        case 6: return cont == EUROPA ? traduz("Liga Europa da UEFA") : traduz("Sul-Americana");
        case 7: return traduz("Copa do Mundo");
        case 8: return traduz("Copa América");
        case 9: return traduz("Eurocopa");
        default: return {};
    }
}

} // namespace quintaro
