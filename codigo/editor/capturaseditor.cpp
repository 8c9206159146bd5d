/*
 * Drives the team editor through a scripted walk and saves a PNG of each screen it reaches into
 * `destino`. `executaeditor` gets a screen set that only logs and a hook run for each top-level
 * dialog. The loading screen is grabbed once while it counts, and the editor screen is walked
 * through a well-filled club, the crest picker, the national-team tab and each button's dialog.
 * Every dialog opened on the way is grabbed by the editor's open hook and then cancelled. The
 * result is 0 only when every save worked and the editor screen was reached, otherwise 2.
 */
#include "editor/capturaseditor.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTableWidget>
#include <cstdio>

#include "dados/telas.h"
#include "editor/dialogosequipe.h"
#include "editor/dialogosjogador.h"
#include "editor/editor.h"
#include "editor/telacarregaeditor.h"
#include "editor/telaeditor.h"

namespace quintaro {

namespace {
// Messages and errors only go to stderr, and `confirma` always answers no, so any question the
// walk raises is declined.
struct TelasCaptura : Telas {
    void mensagem(const std::string& t) override { std::fprintf(stderr, "mensagem: %s\n", t.c_str()); }
    void erro(const std::string& t) override { std::fprintf(stderr, "erro: %s\n", t.c_str()); }
    bool confirma(const std::string&) override { return false; }
};

// Runs pending events (layout, painting) for `ms` milliseconds before a grab, so the picture shows
// the settled widget and not a half-drawn one.
void espera(int ms = 50) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Cancels a dialog the walk opened.
void cancela(QDialog* d) {
    // Only a `TelaBase` dialog is closed here, with the same result its own "Cancelar" gives; any
    // other dialog is left open.
    if (auto* j = qobject_cast<TelaBase*>(d)) j->fechar(QDialog::Rejected);
}
} // namespace

int capturaeditor(const QString& pastajogo, const QString& destino) {
    QDir().mkpath(destino);
    int falhas = 0;
    // Each failed save adds one to `falhas`, and each saved file's path is printed on stdout, one
    // per line.
    auto salva = [&](QWidget* w, const char* nome) {
        espera();
        const QString arq = QDir(destino).filePath(QString(nome) + ".png");
        if (!w->grab().save(arq)) ++falhas;
        else std::printf("%s\n", qPrintable(arq));
    };
    TelasCaptura telas;
    bool viueditor = false;
    executaeditor(pastajogo, telas, nullptr, [&](QDialog* d) {
        if (auto* carga = qobject_cast<TelaCarregaEditor*>(d)) {
            bool capturada = false;
            carga->defineaoavancar([&](int lidos) {
                // `capturada` makes this a single grab, taken at the first progress call that
                // reports at least 500 items read; a smaller load gives no loading picture.
                if (capturada || lidos < 500) return;
                capturada = true;
                salva(carga, "20-editor-carregando");
            });
            carga->carrega();
            return;
        }
        auto* ed = qobject_cast<TelaEditor*>(d);
        if (!ed) return;
        viueditor = true;
        // A club with players, shown by its crest, details and squad.
        for (int i = 0; i < ed->gridtimes()->rowCount() && i < 400; ++i) {
            ed->gridtimes()->setCurrentCell(i, 0);
            if (ed->gridjogadores()->rowCount() >= 20) break;
        }
        salva(ed, "21-editor-clubes");
        // Each dialog as it opens, then "Cancelar".
        const char* nome = nullptr;
        // `nome` is captured by reference, so each dialog is saved under whatever name was set
        // just before the click that opened it.
        ed->defineaoabrir([&](QDialog* x) {
            salva(x, nome);
            cancela(x);
        });
        struct Passo {
            TelaEditor::Botao botao;
            const char* nome;
        };
        const Passo passos[] = {{TelaEditor::ADICIONAR_EQUIPE, "22-editor-adicionar-equipe"},
                                {TelaEditor::EDITAR_EQUIPE, "23-editor-editar-equipe"},
                                {TelaEditor::ADICIONAR_JOGADOR, "24-editor-adicionar-jogador"},
                                {TelaEditor::EDITAR_JOGADOR, "25-editor-editar-jogador"},
                                {TelaEditor::TRANSFERIR_JOGADOR, "26-editor-transferir-jogador"}};
        for (const Passo& p : passos) {
            nome = p.nome;
            ed->botao(p.botao)->click();
        }
        nome = "27-editor-escudo";
        // A left-button release at (5,5) on the crest label is how the crest picker is opened
        // here; it is saved as "27-editor-escudo".
        QMouseEvent clique(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                           Qt::NoModifier);
        QApplication::sendEvent(ed->rotuloescudo(), &clique);
        ed->definemodo(Modo::selecoes);
        // The open hook is removed for the tab grab and then installed again for the national-team
        // dialogs.
        ed->defineaoabrir({});
        salva(ed, "28-editor-selecoes");
        ed->defineaoabrir([&](QDialog* x) {
            salva(x, nome);
            cancela(x);
        });
        nome = "29-editor-adicionar-selecao";
        ed->botao(TelaEditor::ADICIONAR_EQUIPE)->click();
        nome = "30-editor-editar-selecao";
        ed->botao(TelaEditor::EDITAR_EQUIPE)->click();
        ed->botao(TelaEditor::VOLTAR)->click();
    });
    // A walk that never reached the editor screen counts as a failure even when no save failed.
    if (!viueditor) ++falhas;
    return falhas == 0 ? 0 : 2;
}

} // namespace quintaro
