#pragma once
// The game's texts in the player's language. Portuguese is the source: every text is written
// in the code as the game says it in Portuguese, and the other languages are looked up by that
// text. The tables come from the Qt Linguist files in traducoes/, turned into C++ at build time,
// so the core needs no Qt to speak English.
#include <initializer_list>
#include <string>
#include <string_view>

namespace quintaro {

enum class Idioma { portugues, ingles };

// The language of every text asked for from now on (the whole program shares one).
void defineidioma(Idioma idioma);
Idioma idiomaatual();
// "pt" or "en" (also "pt_BR", "en_GB", ...); anything else is no language of the game.
bool leidioma(std::string_view codigo, Idioma& idioma);
const char* codigoidioma(Idioma idioma);
// The system's language from the environment (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, as the
// C library reads them): English for "en", Portuguese for anything else.
Idioma idiomadosistema();

// The text in the current language; the Portuguese text itself when there is no translation.
// `desambiguacao` tells apart two uses of one Portuguese text that another language says
// differently; it is never shown.
const char* traduz(const char* fonte, const char* desambiguacao = nullptr);
// The English table's entry for a text, or nullptr (whatever the current language).
const char* traducaoingles(std::string_view fonte, std::string_view desambiguacao = {});

// A text with its values in place: "%1".."%9" in `modelo` become the values, in any order, so
// a translation may move them.
std::string preenche(std::string_view modelo, std::initializer_list<std::string_view> valores);

} // namespace quintaro

// Marks a Portuguese text for translation where it is written into a table; the place that
// shows it calls traduz() on it.
#define TRADUZIVEL(texto) texto
