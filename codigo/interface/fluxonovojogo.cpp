/*
 * Runs the new-game screens in a fixed order: championship (or the custom championship), team
 * choice, initialization, and then either the club screen or handing the finished game to
 * entrega_. Every screen is given references to the Jogo and PreparacaoJogo owned here, so those
 * must outlive the screens. A screen is kept in a QPointer until descarta clears it. encerra tears
 * everything down and emits voltarinicio.
 */
#include "interface/fluxonovojogo.h"

#include "dados/pastasmundo.h"
#include "dados/telas.h"
#include "interface/pastausuario.h"
#include "interface/telacampeonato.h"
#include "interface/telaclube.h"
#include "interface/telaescolhatime.h"
#include "interface/telainicializacao.h"
#include "interface/telapersonalizado.h"
#include "utils/arquivo.h"

namespace quintaro {

namespace {
// A screen that is done goes once its own event has finished.
template <class T>
void descarta(QPointer<T>& tela) {
    // The QPointer is already null if the screen was deleted, or was never opened.
    if (tela) {
        tela->hide();
        tela->deleteLater();
    }
    // Cleared now, so encerra or the destructor will not hide or delete the same screen again
    // before its deferred deletion runs.
    tela = nullptr;
}
} // namespace

FluxoNovoJogo::FluxoNovoJogo(const QString& pastajogo, Telas& telas, QObject* pai)
    : QObject(pai), pasta_(pastajogo), telas_(telas) {}

// Deletes only the screens still held; a discarded or never-opened one is null, and deleting null
// does nothing.
FluxoNovoJogo::~FluxoNovoJogo() {
    delete campeonato_;
    delete personalizado_;
    delete escolha_;
    delete inicializacao_;
    delete clube_;
}

TelaCampeonato* FluxoNovoJogo::campeonato() const { return campeonato_; }
TelaPersonalizado* FluxoNovoJogo::personalizado() const { return personalizado_; }
TelaEscolhaTime* FluxoNovoJogo::escolha() const { return escolha_; }
TelaInicializacao* FluxoNovoJogo::inicializacao() const { return inicializacao_; }
TelaClube* FluxoNovoJogo::clube() const { return clube_; }

// Builds a fresh game on every call, including a restart from the team choice. Any earlier jogo_
// and prep_ are replaced.
void FluxoNovoJogo::comeca() {
    jogo_ = std::make_unique<Jogo>(caminhoutf8(pasta_.toStdString()));
    // The data folder must be set before preparaconfiguracao, which creates that folder when it
    // writes the default colours.
    usapastadados(*jogo_);
    preparaconfiguracao(*jogo_);
    jogo_->telas = &telas_;
    // A fixed seed, when one was given, makes a run repeatable.
    if (semente_) jogo_->rng.defineSemente(*semente_);
    prep_ = std::make_unique<PreparacaoJogo>();
    // A damaged file of the player's own world is named before the leagues are chosen.
    for (const std::string& aviso : avisosmundo(pastasmundo(*jogo_))) telas_.mensagem(aviso);
    prep_->catalogo = catalogaclubes(pastasmundo(*jogo_));
    // A restart must not keep the first screen chosen by an earlier run.
    primeira_.reset();
    campeonato_ = new TelaCampeonato(*jogo_, *prep_, telas_);
    connect(campeonato_, &TelaCampeonato::voltarinicio, this, [this] { encerra(); });
    connect(campeonato_, &TelaCampeonato::campeonatomontado, this, [this] {
        descarta(campeonato_);
        abreescolha();
    });
    connect(campeonato_, &TelaCampeonato::personalizado, this, [this](int humanos, int formato) {
        descarta(campeonato_);
        // The number of human players and the format come from the championship screen's signal.
        personalizado_ = new TelaPersonalizado(*jogo_, *prep_, humanos, formato);
        connect(personalizado_, &TelaPersonalizado::voltarinicio, this, [this] { encerra(); });
        connect(personalizado_, &TelaPersonalizado::campeonatomontado, this, [this] {
            descarta(personalizado_);
            abreescolha();
        });
        personalizado_->show();
    });
    campeonato_->show();
}

void FluxoNovoJogo::abreescolha() {
    escolha_ = new TelaEscolhaTime(*jogo_, *prep_, telas_);
    connect(escolha_, &TelaEscolhaTime::escolhaconcluida, this, [this] {
        descarta(escolha_);
        abreinicializacao();
    });
    // Back to the championship: the game being made starts over from its first screen.
    connect(escolha_, &TelaEscolhaTime::voltar, this, [this] {
        descarta(escolha_);
        comeca();
    });
    escolha_->show();
}

void FluxoNovoJogo::abreinicializacao() {
    inicializacao_ = new TelaInicializacao(*jogo_, *prep_);
    connect(inicializacao_, &TelaInicializacao::concluido, this, [this](PrimeiraTela tela) {
        // The catalogue and its file names are released with the run.
        descarta(inicializacao_);
        prep_.reset();
        abreclube(tela);
    });
    inicializacao_->show();
}

void FluxoNovoJogo::abreclube(PrimeiraTela tela) {
    primeira_ = tela;
    // With a delivery callback, the game's ownership passes to it and no club screen is made.
    // After the move jogo_ is empty, and primeira_ has already been recorded either way.
    if (entrega_) {
        entrega_(std::move(jogo_));
        return;
    }
    clube_ = new TelaClube(*jogo_, jogo_->estado.timeatual);
    connect(clube_, &TelaClube::sairDoJogo, this, [this] { encerra(); });
    clube_->show();
}

// Screens go first, then the preparation data and the game they refer to. The signal is emitted
// only once all of it is released.
void FluxoNovoJogo::encerra() {
    descarta(campeonato_);
    descarta(personalizado_);
    descarta(escolha_);
    descarta(inicializacao_);
    descarta(clube_);
    prep_.reset();
    jogo_.reset();
    emit voltarinicio();
}

} // namespace quintaro
