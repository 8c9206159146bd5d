/*
 * Keeps the chosen data folder in one static string, hands it to each new game, writes settings
 * options there, and builds the "about" text around it.
 */
#include "interface/pastausuario.h"

#include <QDir>
#include <QStandardPaths>

#include "dados/configuracao.h"
#include "dados/jogo.h"
#include "interface/textoqt.h"
#include "utils/arquivo.h"

namespace quintaro {

namespace {
// A function-local static, so it starts empty and every later call sees whatever definepastadados
// last stored.
QString& escolhida() {
    static QString pasta;
    return pasta;
}
} // namespace

QString pastadadosdosistema() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }

void definepastadados(const QString& pasta) { escolhida() = pasta; }

QString pastadados() { return escolhida(); }

QString textosobre() {
    QString t = tq("Quintaro 2010\nVersão %1\nJogo de gerenciamento de futebol.").arg(QUINTARO_VERSAO);
    // The folder line is added only once a folder has been chosen.
    if (const QString p = pastadados(); !p.isEmpty())
        t += tq("\n\nJogos salvos, configurações e os times que você editou ficam em:\n") + QDir::toNativeSeparators(p);
    return t;
}

void usapastadados(Jogo& jogo) {
    const QString p = escolhida();
    // An empty choice becomes an empty path rather than a conversion of an empty string.
    jogo.pastadados = p.isEmpty() ? std::filesystem::path{} : caminhoutf8(p.toStdString());
}

void gravaopcao(const Jogo& jogo, const std::string& chave, const std::string& texto) {
    if (!jogo.pastadados.empty()) {
        // The error_code keeps a failure to create the folder from throwing; the write below is
        // still attempted.
        std::error_code ec;
        std::filesystem::create_directories(jogo.pastadados, ec);
    }
    gravaconfiguracao(jogo.pastausuario(), chave, texto);
}

void preparaconfiguracao(const Jogo& jogo) {
    // An existing settings file is left untouched. Otherwise five keys are written, cor0 to cor4.
    if (std::filesystem::exists(arquivoconfiguracao(jogo.pastausuario()))) return;
    for (int k = 0; k < 5; ++k) gravaopcao(jogo, "cor" + std::to_string(k), textocor(CORES_PADRAO[k]));
}

} // namespace quintaro
