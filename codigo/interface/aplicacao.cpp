/*
 * Sets up the game's languages and wires the start screen to the new-game flow and the session.
 * Translation goes through two Qt translators: one answering from the game's English tables,
 * installed once, and one for Qt's own texts in Brazilian Portuguese, replaced on each language
 * change. ligainicio connects signals whose handlers hold references to the screens, flow and
 * session passed in, so those must outlive the start screen's connections.
 */
#include "interface/aplicacao.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

#include "competicoes/calendario.h"
#include "dados/configuracao.h"
#include "dados/jogo.h"
#include "interface/fluxonovojogo.h"
#include "interface/pastausuario.h"
#include "interface/sessao.h"
#include "interface/telacarregar.h"
#include "interface/telainicio.h"
#include "utils/arquivo.h"

namespace quintaro {

namespace {

// Qt asks every installed translator for each text; this one answers from the game's tables,
// whatever the context (the game looks its texts up by their words).
class TradutorQuintaro : public QTranslator {
public:
    using QTranslator::QTranslator;
    QString translate(const char* contexto, const char* fonte, const char* desambiguacao, int n) const override {
        // An empty string, which Qt takes as no translation, unless English is current; the
        // context and count are ignored.
        if (idiomaatual() != Idioma::ingles || !fonte) return {};
        const char* t = traducaoingles(fonte, desambiguacao ? desambiguacao : "");
        return t ? QString::fromUtf8(t) : QString();
    }
    // A QTranslator with no file loaded reports itself empty; this one loads none, so it claims
    // otherwise.
    bool isEmpty() const override { return false; }
};

} // namespace

bool instalatraducoes(Idioma idioma) {
    // Set first, so the game's translator already answers for the new language.
    defineidioma(idioma);
    static QTranslator* jogo = nullptr;
    static QTranslator* qt = nullptr;
    if (!jogo) {
        jogo = new TradutorQuintaro(QCoreApplication::instance());
        QCoreApplication::installTranslator(jogo);
    }
    // Qt's own translator is dropped on every call; in English none replaces it.
    if (qt) {
        QCoreApplication::removeTranslator(qt);
        delete qt;
        qt = nullptr;
    }
    if (idioma == Idioma::ingles) {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        return true;
    }
    const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
    QLocale::setDefault(brasil);
    auto* t = new QTranslator(QCoreApplication::instance());
    // Looks for the qtbase file for Brazilian Portuguese in Qt's translations folder; on failure
    // the default locale stays Brazilian.
    if (!t->load(brasil, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete t;
        return false;
    }
    QCoreApplication::installTranslator(t);
    qt = t;
    return true;
}

Idioma idiomadoinicio(const QString& pastadados) {
    if (!pastadados.isEmpty())
        if (const auto escolhido = idiomaconfigurado(caminhoutf8(pastadados.toStdString()))) return *escolhido;
    return idiomadosistema();
}

void ligainicio(TelaInicio& inicio, FluxoNovoJogo& novojogo, SessaoJogo& sessao, Telas& telas, const QString& pastajogo) {
    novojogo.defineentrega([&sessao](std::unique_ptr<Jogo> jogo) { sessao.entra(std::move(jogo)); });
    QObject::connect(&inicio, &TelaInicio::novoJogo, &inicio, [&inicio, &novojogo] {
        inicio.mostraCarregando(true);
        novojogo.comeca();
        inicio.mostraCarregando(false);
        inicio.hide();
    });
    QObject::connect(&inicio, &TelaInicio::carregarJogo, &inicio, [&inicio, &sessao, &telas, pastajogo] {
        auto jogo = std::make_unique<Jogo>(caminhoutf8(pastajogo.toStdString()));
        usapastadados(*jogo);
        TelaCarregar tela(*jogo, telas, &inicio);
        tela.exec();
        // A cancelled or failed load drops the new game here and leaves the start screen shown.
        if (!tela.carregou()) return;
        // The calendar is not saved: it is rebuilt from the loaded season.
        montacalendario(*jogo);
        inicio.hide();
        sessao.entra(std::move(jogo));
    });
    QObject::connect(&novojogo, &FluxoNovoJogo::voltarinicio, &inicio, [&inicio] { inicio.show(); });
    QObject::connect(&sessao, &SessaoJogo::saiu, &inicio, [&inicio] { inicio.show(); });
}

} // namespace quintaro
