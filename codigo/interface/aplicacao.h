#pragma once
// The start screen's entries: a new game through its flow, a saved game through
// the load screen; either game goes to the session, and leaving it comes back here.
#include <QString>

#include "utils/traducao.h"

namespace quintaro {

class FluxoNovoJogo;
class SessaoJogo;
class TelaInicio;
class Telas;

// The game's texts and Qt's own dialogs in the language given: the game's from its tables,
// Qt's in Brazilian Portuguese from the system's Qt translations (in English as Qt ships them).
// False when the Portuguese Qt translations are not installed; the dialogs then stay in English.
bool instalatraducoes(Idioma idioma);
// The language a start of the game uses: the one chosen in "Opções" (kept in the settings file
// of `pastadados`), else the system's where the game has it, else Portuguese.
Idioma idiomadoinicio(const QString& pastadados);

void ligainicio(TelaInicio& inicio, FluxoNovoJogo& novojogo, SessaoJogo& sessao, Telas& telas, const QString& pastajogo);

} // namespace quintaro
