/*
 * Opens the team editor. A BaseEquipes is built over the game folder and the user's own data
 * folder. The loading screen fills that base, then TelaEditor edits the same base, each as an
 * application-modal window. ligaeditor connects the start screen's editor signal to this sequence
 * and closes the start screen when the editor reports "Sair".
 */
#include "editor/editor.h"

#include "editor/apoioeditor.h"
#include "editor/baseequipes.h"
#include "editor/telacarregaeditor.h"
#include "editor/telaeditor.h"
#include "interface/pastausuario.h"
#include "interface/telainicio.h"
#include "utils/arquivo.h"

namespace quintaro {

bool executaeditor(const QString& pastajogo, Telas& telas, QWidget* pai, const std::function<void(QDialog*)>& aoabrir) {
    // Changes go to the player's own teams/ (none in the tests and captures: the game folder itself).
    const QString proprio = pastadados();
    BaseEquipes base(PastasMundo(caminhoutf8(pastajogo.toStdString()),
                                 proprio.isEmpty() ? std::filesystem::path{} : caminhoutf8(proprio.toStdString())));
    {
        TelaCarregaEditor carga(base, pai);
        carga.setWindowModality(Qt::ApplicationModal);
        carga.show();
        if (aoabrir) aoabrir(&carga);
        // aoabrir may already have run the load and closed the screen, in which case exec is
        // skipped.
        if (!carga.concluida()) carga.exec();
    }
    TelaEditor editor(base, telas, pai);
    editor.setWindowModality(Qt::ApplicationModal);
    editor.show();
    if (aoabrir) aoabrir(&editor);
    // The same applies here: exec runs only if aoabrir left the editor open.
    if (editor.isVisible()) editor.exec();
    return editor.sair();
}

void ligaeditor(TelaInicio& inicio, const QString& pastajogo) {
    QObject::connect(&inicio, &TelaInicio::editor, &inicio, [&inicio, pastajogo] {
        MensagensEditor telas(&inicio);
        if (executaeditor(pastajogo, telas, &inicio)) inicio.close();
    });
}

} // namespace quintaro
