#include "interface/pastausuario.h"

#include <QStandardPaths>

#include "dados/jogo.h"
#include "utils/arquivo.h"

namespace quintaro {

namespace {
QString& escolhida() {
    static QString pasta;
    return pasta;
}
} // namespace

QString pastadadosdosistema() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }

void definepastadados(const QString& pasta) { escolhida() = pasta; }

QString pastadados() { return escolhida(); }

void usapastadados(Jogo& jogo) {
    const QString p = escolhida();
    jogo.pastadados = p.isEmpty() ? std::filesystem::path{} : caminhoutf8(p.toStdString());
}

} // namespace quintaro
