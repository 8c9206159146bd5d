#pragma once
// The team editor from the start screen: its loading screen, then the editor itself,
// both over the start screen. Leaving with "Sair" ends the program.
#include <QString>
#include <functional>

class QDialog;
class QWidget;

namespace quintaro {

class Telas;
class TelaInicio;

// Runs the editor on a game folder; true when the person chose "Sair".
// `aoabrir` sees the loading screen and the editor once each is shown.
bool executaeditor(const QString& pastajogo, Telas& telas, QWidget* pai,
                   const std::function<void(QDialog*)>& aoabrir = {});

// The start screen's "Editar times" entry, with the editor's own message boxes.
void ligaeditor(TelaInicio& inicio, const QString& pastajogo);

} // namespace quintaro
