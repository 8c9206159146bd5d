/*
 * Holds the one program-wide language, derives a default from the environment, and looks up
 * English text in the generated table. When Portuguese is chosen, traduz returns the Portuguese
 * source unchanged. Otherwise it binary-searches TRADUCOES_INGLES, using antes to order entries
 * the same way the table is sorted. preenche then substitutes %1..%9 in whatever template traduz
 * returned.
 */
#include "utils/traducao.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "utils/traducaotabela.h"

namespace quintaro {

namespace {

// Atomic so any thread may read or set the language. Relaxed order suffices because no other data
// is published with it.
std::atomic<Idioma> idiomaescolhido{Idioma::portugues};

// Orders by source, then by disambiguation, bytewise. An entry with no disambiguation ("") sorts
// before the same source with one.
bool antes(const ParTraducao& p, std::string_view fonte, std::string_view desambiguacao) {
    const int c = std::string_view(p.fonte).compare(fonte);
    if (c != 0) return c < 0;
    return std::string_view(p.desambiguacao) < desambiguacao;
}

} // namespace

void defineidioma(Idioma idioma) { idiomaescolhido.store(idioma, std::memory_order_relaxed); }
Idioma idiomaatual() { return idiomaescolhido.load(std::memory_order_relaxed); }

bool leidioma(std::string_view codigo, Idioma& idioma) {
    // The language is the text before the first of "_-.@": "pt_BR.UTF-8" gives "pt", and "C" is
    // refused.
    const std::string_view lingua = codigo.substr(0, std::min(codigo.find_first_of("_-.@"), codigo.size()));
    if (lingua == "pt") idioma = Idioma::portugues;
    else if (lingua == "en") idioma = Idioma::ingles;
    else return false;
    return true;
}

const char* codigoidioma(Idioma idioma) { return idioma == Idioma::ingles ? "en" : "pt"; }

Idioma idiomadosistema() {
    // LANGUAGE is a list ("en_GB:pt"); its first language that the game has decides.
    if (const char* lista = std::getenv("LANGUAGE"); lista && *lista) {
        std::string_view resto(lista);
        while (!resto.empty()) {
            // Entries are tried in order: in "de:en_GB:pt", "de" fails and "en_GB" gives English.
            const size_t fim = std::min(resto.find(':'), resto.size());
            Idioma i;
            if (leidioma(resto.substr(0, fim), i)) return i;
            // The min keeps remove_prefix in range for the last entry, which has no ':' after it.
            resto.remove_prefix(std::min(fim + 1, resto.size()));
        }
    }
    for (const char* variavel : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* valor = std::getenv(variavel);
        if (!valor || !*valor) continue;
        Idioma i;
        // The first of these variables that is set and non-empty decides alone. A value the game
        // does not know gives Portuguese without trying the next variable, so LC_ALL=C with
        // LANG=en_US gives Portuguese.
        return leidioma(valor, i) ? i : Idioma::portugues;
    }
    return Idioma::portugues;
}

const char* traducaoingles(std::string_view fonte, std::string_view desambiguacao) {
    const ParTraducao* fim = TRADUCOES_INGLES + NTRADUCOES_INGLES;
    // The value passed is a dummy that the comparator ignores. The search finds the first entry
    // not ordered before (fonte, desambiguacao).
    const ParTraducao* p = std::lower_bound(TRADUCOES_INGLES, fim, 0, [&](const ParTraducao& par, int) {
        return antes(par, fonte, desambiguacao);
    });
    // lower_bound only finds a position, so both keys are compared to confirm an exact entry.
    if (p == fim || fonte != p->fonte || desambiguacao != p->desambiguacao) return nullptr;
    return p->traducao;
}

const char* traduz(const char* fonte, const char* desambiguacao) {
    if (idiomaatual() == Idioma::portugues || !fonte || !*fonte) return fonte;
    // A null disambiguation is looked up as "", the table's mark for none.
    const char* t = traducaoingles(fonte, desambiguacao ? desambiguacao : "");
    return t ? t : fonte;
}

std::string preenche(std::string_view modelo, std::initializer_list<std::string_view> valores) {
    std::string r;
    r.reserve(modelo.size() + 16);
    for (size_t i = 0; i < modelo.size(); ++i) {
        // A '%' not followed by 1..9, or a number with no value behind it, is copied literally.
        // Only one digit is read, so "%10" is %1 followed by "0". For example, "%1 milhões %2 mil"
        // with {"2", "500"} gives "2 milhões 500 mil".
        if (modelo[i] == '%' && i + 1 < modelo.size() && modelo[i + 1] >= '1' && modelo[i + 1] <= '9') {
            const size_t k = static_cast<size_t>(modelo[i + 1] - '1');
            if (k < valores.size()) {
                r += *std::next(valores.begin(), static_cast<std::ptrdiff_t>(k));
                ++i;
                continue;
            }
        }
        r += modelo[i];
    }
    return r;
}

} // namespace quintaro
