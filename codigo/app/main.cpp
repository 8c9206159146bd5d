// Quintaro 2010: the desktop game.
#include <QApplication>
#include <QIcon>
#include <QStringList>
#include <memory>

#include "editor/capturaseditor.h"
#include "editor/editor.h"
#include "interface/aplicacao.h"
#include "interface/capturas.h"
#include "interface/fluxonovojogo.h"
#include "interface/pastausuario.h"
#include "interface/recursos.h"
#include "interface/sessao.h"
#include "interface/telainicio.h"
#include "interface/telasqt.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Quintaro 2010");
    QApplication::setApplicationVersion(QUINTARO_VERSAO);
    // The language: "--idioma pt|en", else the one chosen in "Opções", else the system's.
    const QStringList argumentos = QCoreApplication::arguments();
    quintaro::Idioma idioma = quintaro::idiomadoinicio(quintaro::pastadadosdosistema());
    if (const qsizetype i = argumentos.indexOf("--idioma"); i >= 0 && i + 1 < argumentos.size())
        quintaro::leidioma(argumentos[i + 1].toStdString(), idioma);
    quintaro::instalatraducoes(idioma);
    const QString pasta = QCoreApplication::applicationDirPath();
    quintaro::Recursos::instancia().carrega(pasta);
    QApplication::setWindowIcon(QIcon(pasta + "/img/quintaro.png"));

    // --capturas PASTA: pictures of the screens, then out.
    const QStringList args = QCoreApplication::arguments();
    if (const qsizetype i = args.indexOf("--capturas"); i >= 0) {
        if (i + 1 >= args.size()) return 2;
        quintaro::Recursos::instancia().ligasom(false);
        const int telas = quintaro::capturatelas(pasta, args[i + 1]);
        const int editor = quintaro::capturaeditor(pasta, args[i + 1]);
        return telas != 0 ? telas : editor;
    }

    // Saves and settings live in the player's data folder; the game folder's
    // own sav/ is still read, so that earlier saves keep showing.
    quintaro::definepastadados(quintaro::pastadadosdosistema());

    quintaro::TelaInicio inicio;
    quintaro::TelasQt telas(&inicio);
    quintaro::FluxoNovoJogo novojogo(pasta, telas);
    quintaro::SessaoJogo sessao(telas);
    quintaro::ligainicio(inicio, novojogo, sessao, telas, pasta);
    quintaro::ligaeditor(inicio, pasta);
    QObject::connect(&inicio, &quintaro::TelaInicio::fechada, &app, &QApplication::quit);
    inicio.show();
    return QApplication::exec();
}
