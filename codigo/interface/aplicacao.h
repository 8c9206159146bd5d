#pragma once
// The start screen's entries: a new game through its flow, a saved game through
// the load screen; either game goes to the session, and leaving it comes back here.
#include <QString>

namespace quintaro {

class FluxoNovoJogo;
class SessaoJogo;
class TelaInicio;
class Telas;

// Qt's own dialogs and buttons in Brazilian Portuguese (the system's Qt translations);
// false when they are not installed, and the dialogs stay as Qt ships them.
bool instalatraducoes();

void ligainicio(TelaInicio& inicio, FluxoNovoJogo& novojogo, SessaoJogo& sessao, Telas& telas, const QString& pastajogo);

} // namespace quintaro
