/*
 * Runs one game's life on screen. The session owns the game, and `mostra` always replaces the
 * single screen on show with the one matching the cycle's resting point reported by
 * `telaatual(jogo)`. Each screen's signals call a game-cycle step (pick the team, resign, play, go
 * back) and then `mostra` again, so the game state alone decides what comes next. Closing uses
 * deferred deletion because these calls arrive from the screen being replaced.
 */
#include "interface/sessao.h"

#include "dados/telas.h"
#include "dados/jogosalvo.h"
#include "gestao/carreira.h"
#include "gestao/ciclo.h"
#include "interface/recursos.h"
#include "interface/telaclube.h"
#include "interface/telaescalacao.h"
#include "interface/telafimtemporada.h"
#include "interface/telaposrodada.h"
#include "interface/telarodada.h"
#include "interface/telatorneio.h"

namespace quintaro {

SessaoJogo::SessaoJogo(Telas& telas, QObject* pai) : QObject(pai), telas_(telas) {}

// `atual_` tracks the widget and goes null once it is destroyed, so deleting it here does nothing
// if it is already gone.
SessaoJogo::~SessaoJogo() { delete atual_; }

void SessaoJogo::entra(std::unique_ptr<Jogo> jogo) {
    fechaatual();
    jogo_ = std::move(jogo);
    if (!jogo_) return;
    jogo_->telas = &telas_;
    // The sound switch follows the game's saved option each time a game starts.
    Recursos::instancia().ligasom(jogo_->estado.opsom != 0);
    // A game just begun or loaded has nothing unsaved yet.
    if (jogo_->diasalvo < 0) marcasalvo(*jogo_);
    entranojogo(*jogo_);
    mostra();
}

void SessaoJogo::retoma(std::unique_ptr<Jogo> jogo) {
    // Unlike `entra`, the game's state is taken as it stands and the save marker is left
    // untouched.
    fechaatual();
    jogo_ = std::move(jogo);
    if (!jogo_) return;
    jogo_->telas = &telas_;
    mostra();
}

QWidget* SessaoJogo::telaatual() const { return atual_; }
TelaClube* SessaoJogo::clube() const { return qobject_cast<TelaClube*>(atual_); }
TelaEscalar* SessaoJogo::escalacao() const { return qobject_cast<TelaEscalar*>(atual_); }
TelaRodada* SessaoJogo::rodada() const { return qobject_cast<TelaRodada*>(atual_); }
TelaPosRodada* SessaoJogo::posrodada() const { return qobject_cast<TelaPosRodada*>(atual_); }
TelaFimTemporada* SessaoJogo::fimtemporada() const { return qobject_cast<TelaFimTemporada*>(atual_); }
TelaTorneio* SessaoJogo::torneio() const { return qobject_cast<TelaTorneio*>(atual_); }

void SessaoJogo::fechaatual() {
    if (!atual_) return;
    // The screen may be inside its own click handler: it goes once that has returned.
    QWidget* w = atual_;
    // Clearing the pointer first means no accessor hands out a screen that is about to go.
    atual_ = nullptr;
    w->hide();
    w->deleteLater();
}

void SessaoJogo::mostra() {
    fechaatual();
    Jogo& jogo = *jogo_;
    const ProximaTela p = quintaro::telaatual(jogo);
    switch (p.etapa) {
        case Etapa::clube: {
            // Indexes from `inicioselecoes()` up are national teams, which get the tournament
            // screen instead of the club screen.
            if (p.clube >= jogo.inicioselecoes()) {
                auto* t = new TelaTorneio(jogo, p.clube);
                connect(t, &TelaTorneio::escalarTime, this, [this] {
                    escalartime(*jogo_);
                    mostra();
                });
                atual_ = t;
                break;
            }
            auto* t = new TelaClube(jogo, p.clube);
            // Hot seat: the screen says whose turn it is when the turn has passed.
            if (jogo.estado.numhumanos > 1 && p.clube != ultimoclube_) t->anunciavez();
            ultimoclube_ = p.clube;
            connect(t, &TelaClube::escalarTime, this, [this] {
                escalartime(*jogo_);
                mostra();
            });
            connect(t, &TelaClube::sairDoJogo, this, [this] { pedesaida(); });
            connect(t, &TelaClube::seDemitiu, this, [this] {
                sedemiteepassaavez(*jogo_);
                mostra();
            });
            atual_ = t;
            break;
        }
        case Etapa::escalacao: {
            auto* t = new TelaEscalar(jogo, p.clube);
            t->definejogar([this](const TelaEscalacao& tela) { return jogar(*jogo_, tela); });
            connect(t, &TelaEscalar::confirmada, this, [this] { mostra(); });
            connect(t, &TelaEscalar::voltar, this, [this] {
                voltaraoclube(*jogo_);
                mostra();
            });
            atual_ = t;
            break;
        }
        case Etapa::rodada: {
            auto* t = new TelaRodada(jogo);
            // The caption of the finished round is kept so that the post-round screen built next
            // can show it.
            connect(t, &TelaRodada::terminou, this, [this, t] {
                legenda_ = t->legenda();
                mostra();
            });
            atual_ = t;
            // The round screen is shown before its clock starts and returns early, skipping the
            // common show below.
            t->show();
            if (relogio_) t->iniciarelogio();
            return;
        }
        case Etapa::posrodada: {
            auto* t = new TelaPosRodada(jogo, legenda_);
            connect(t, &TelaPosRodada::continuou, this, [this] { mostra(); });
            atual_ = t;
            break;
        }
        case Etapa::fimtemporada: {
            auto* t = new TelaFimTemporada(jogo);
            connect(t, &TelaFimTemporada::continuou, this, [this] { mostra(); });
            atual_ = t;
            break;
        }
    }
    atual_->show();
}

void SessaoJogo::pedesaida() {
    // Days played since the last save would be lost: offer to save first. A save that is
    // cancelled or fails keeps the game open.
    if (jogo_ && diasnaosalvos(*jogo_) && telas_.confirma(traduz(PERGUNTA_SALVAR_SAIR)) && !salvajogo(*jogo_)) return;
    sai();
}

void SessaoJogo::sai() {
    fechaatual();
    // The game is destroyed before `saiu` is emitted, so listeners find `jogo()` null.
    jogo_.reset();
    emit saiu();
}

} // namespace quintaro
