/*
 * Turns the game's requests for a decision or a notice into modal Qt screens: message boxes,
 * yes/no questions, the save-name dialog, penalty, shoot-out, career and match screens. Most
 * screens follow one pattern: show, hand the open screen to an optional hook (aoabrirpenaltis_,
 * aoabrircarreira_, aoabrirfalecimento_), then run exec only if the hook left it visible. Each
 * screen's answer (a decision, a chosen index, a name) is read after exec returns. The takers
 * screen batedores_ is the one screen kept between calls: escolhebatedores creates and reuses it,
 * and disputapenaltis destroys it.
 */
#include "interface/telasqt.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "dados/jogo.h"
#include "interface/dialogonome.h"
#include "interface/telaamistoso.h"
#include "interface/teladisputa.h"
#include "interface/telapenalti.h"
#include "interface/textoqt.h"
#include "partida/penaltis.h"
#include "interface/telacampeoesestaduais.h"
#include "interface/telacarreira.h"
#include "interface/telaconviteselecao.h"
#include "interface/telaconvocacao.h"
#include "interface/telafalecimento.h"
#include "interface/recursos.h"
#include "interface/telarodada.h"
#include "interface/telaselenco.h"
#include "interface/telasubstituto.h"
#include "interface/telatatica.h"

namespace quintaro {

// Returns true only when "Sim" was the button clicked; "Não", Escape or closing the box all give
// false.
bool perguntasimnao(QWidget* pai, const QString& titulo, const QString& pergunta) {
    QMessageBox caixa(QMessageBox::Question, titulo, pergunta, QMessageBox::NoButton, pai);
    caixa.setTextFormat(Qt::PlainText);
    QPushButton* sim = caixa.addButton(tq("Sim"), QMessageBox::YesRole);
    caixa.addButton(tq("Não"), QMessageBox::NoRole);
    caixa.exec();
    return caixa.clickedButton() == sim;
}

namespace {
// Messages carry names people typed: plain text, never rich text.
void caixa(QWidget* pai, QMessageBox::Icon icone, const QString& titulo, const QString& texto) {
    QMessageBox m(icone, titulo, texto, QMessageBox::NoButton, pai);
    m.setTextFormat(Qt::PlainText);
    m.addButton("OK", QMessageBox::AcceptRole);
    m.exec();
}
} // namespace

void TelasQt::mensagem(const std::string& texto) { caixa(pai_, QMessageBox::Information, "Quintaro 2010", q(texto)); }
void TelasQt::erro(const std::string& texto) { caixa(pai_, QMessageBox::Critical, tq("Erro"), q(texto)); }
bool TelasQt::confirma(const std::string& pergunta) { return perguntasimnao(pai_, tq("Confirmação"), q(pergunta)); }

bool TelasQt::amistosospretemporada(Jogo&) {
    return perguntasimnao(pai_, tq("Amistosos de Pré-temporada"), tq("Deseja marcar amistosos de pré-temporada?"));
}

// Always reports true, whatever the friendlies screen ended with.
bool TelasQt::marcaramistosos(Jogo& jogo, int clube, bool pretemporada) {
    TelaAmistoso t(jogo, clube, pretemporada, pai_);
    t.exec();
    return true;
}

// A cancelled dialog yields an empty string, so callers cannot tell cancelling from an empty name.
std::string TelasQt::nomesalvar(const std::string& texto) {
    DialogoNome d(pai_);
    d.setTexto(q(texto));
    if (d.exec() != QDialog::Accepted) return {};
    return d.texto().toStdString();
}

bool TelasQt::confirmasobrescrever(const std::string& pergunta) {
    return perguntasimnao(pai_, tq("Confirmação"), q(pergunta));
}

// ---------------------------------------------------------------- penalties

namespace {
bool humanoemcampo(const Jogo& jogo, int clube) { return !jogadoresemcampo(jogo, clube).empty(); }
} // namespace

std::optional<DecisaoPenalti> TelasQt::batepenalti(Jogo& jogo, int partida, int atacante, int defensor) {
    // Nobody on the pitch to choose: the usual rule finds (or does not find) a taker.
    if (!humanoemcampo(jogo, atacante)) return std::nullopt;
    // The true flag makes this the taking side's screen; defendepenalti passes false for the same
    // screen class.
    TelaPenalti tela(jogo, partida, atacante, defensor, true, pai_);
    tela.show();
    // The hook gets the screen after show and before exec; if it closes the screen, the modal loop
    // is skipped and decisao is read at once.
    if (aoabrirpenaltis_) aoabrirpenaltis_(&tela);
    if (tela.isVisible()) tela.exec();
    return tela.decisao();
}

std::optional<DecisaoPenalti> TelasQt::defendepenalti(Jogo& jogo, int partida, int atacante, int defensor) {
    // e is the taking club's lineup field, or -1 when atacante indexes no club, so an out-of-range
    // index never reaches jogo.times.
    const int e = atacante >= 0 && static_cast<size_t>(atacante) < jogo.times.size()
                      ? jogo.times[static_cast<size_t>(atacante)].escalacao
                      : -1;
    // The defending screen opens only when batedorcontrahumano gives a positive value; otherwise
    // nullopt leaves the choice to the usual rule.
    if (batedorcontrahumano(jogo, atacante, e) <= 0) return std::nullopt;
    TelaPenalti tela(jogo, partida, atacante, defensor, false, pai_);
    tela.show();
    if (aoabrirpenaltis_) aoabrirpenaltis_(&tela);
    if (tela.isVisible()) tela.exec();
    return tela.decisao();
}

std::optional<std::vector<int>> TelasQt::escolhebatedores(Jogo& jogo, const Disputa& disputa, int clube) {
    auto humano = [&](int c) { return c >= 0 && static_cast<size_t>(c) < jogo.times.size() && jogo.times[static_cast<size_t>(c)].humano; };
    const bool doishumanos = humano(disputa.primeiro) && humano(disputa.segundo);
    // Step 2 only for the second club when both clubs are human. Example: primeiro=3 and
    // segundo=7, both human: clube 3 gets step 1, clube 7 step 2 on the same screen.
    const int passo = doishumanos && clube == disputa.segundo ? 2 : 1;
    // Step 1 starts a new shoot-out, so any leftover screen is deleted; the QPointer then reads
    // null and the next line builds a fresh one.
    if (passo == 1 && batedores_) delete batedores_;
    if (!batedores_) {
        batedores_ = new TelaBatedores(jogo, pai_);
        if (aoabrirpenaltis_) {
            auto f = aoabrirpenaltis_;
            TelaBatedores* t = batedores_;
            // The hook is copied into the lambda and the connection uses the screen as context, so
            // it goes away with the screen; the hook runs on every escolhendo signal.
            QObject::connect(t, &TelaBatedores::escolhendo, t, [f, t] { f(t); });
        }
    }
    return batedores_->escolhe(clube, passo);
}

void TelasQt::disputapenaltis(Jogo& jogo, const Disputa& disputa) {
    {
        // The shoot-out screen sits in its own scope so it is destroyed before batedores_, its
        // parent when present; deleting the parent first would delete this stack object a second
        // time.
        TelaDisputa tela(jogo, disputa, batedores_ ? static_cast<QWidget*>(batedores_.data()) : pai_);
        tela.show();
        if (aoabrirpenaltis_) aoabrirpenaltis_(&tela);
        if (tela.isVisible()) tela.exec();
    }
    // The takers screen goes with the shoot-out.
    if (batedores_) {
        // fechar runs before delete so the screen closes itself before it is destroyed.
        batedores_->fechar();
        delete batedores_;
    }
}

void TelasQt::campeoesestaduais(Jogo& jogo) {
    TelaCampeoesEstaduais tela(jogo, pai_);
    tela.exec();
}

// ---------------------------------------------------------------- the coach's career

namespace {
template <typename Tela>
void exibe(Tela& tela, const std::function<void(TelaBase*)>& aoabrir) {
    tela.show();
    if (aoabrir) aoabrir(&tela);
    if (tela.isVisible()) tela.exec();
}
} // namespace

void TelasQt::demitido(Jogo& jogo, int tecnico, const std::string& texto, const std::string& substituto) {
    TelaDemitido tela(tq("Demitido!"), q(texto), q(substituto), tq("Espere agora que outro time resolva contrata-lo."), pai_);
    exibe(tela, aoabrircarreira_);
}

void TelasQt::trocatecnico(Jogo& jogo, int clube, int antigo, int novo, const std::string& motivo) {
    // Out-of-range indexes give an empty name instead of failing, and the same holds for the club
    // name below.
    auto nome = [&](int t) {
        return t >= 0 && static_cast<size_t>(t) < jogo.tecnicos.size() ? jogo.tecnicos[static_cast<size_t>(t)].nome.utf8()
                                                                       : std::string();
    };
    const std::string clubenome = clube >= 0 && static_cast<size_t>(clube) < jogo.times.size()
                                      ? jogo.times[static_cast<size_t>(clube)].nome.utf8()
                                      : std::string();
    // Fills "%1 demitiu %2 %3." with club, old coach and reason, e.g. "A demitiu B por X."; the
    // empty fourth argument leaves that screen's extra line blank.
    TelaDemitido tela(tq("Técnico Demitido!"), tq("%1 demitiu %2 %3.").arg(q(clubenome), q(nome(antigo)), q(motivo)),
                      tq("Para seu lugar foi contratado %1").arg(q(nome(novo))), {}, pai_);
    exibe(tela, aoabrircarreira_);
}

std::optional<int> TelasQt::convitetecnico(Jogo& jogo, int tecnico, bool empregado, const std::vector<int>& convites) {
    TelaConvite tela(jogo, tecnico, convites, pai_);
    exibe(tela, aoabrircarreira_);
    return tela.escolhido();
}

int TelasQt::conviteselecao(Jogo& jogo, int tecnico, int codigo, const std::vector<int>& selecoes) {
    TelaConviteSelecao tela(jogo, tecnico, codigo, selecoes, pai_);
    exibe(tela, aoabrircarreira_);
    return tela.escolhida();
}

// Always reports true once the call-up screen has closed.
bool TelasQt::convocacao(Jogo& jogo, int selecao) {
    TelaConvocacao tela(jogo, selecao, pai_);
    exibe(tela, aoabrircarreira_);
    return true;
}

// ---------------------------------------------------------------- human match view

void TelasQt::definerodada(TelaRodada* rodada) { rodada_ = rodada; }

void TelasQt::taticas(Jogo& jogo, int partida, int lado) {
    // Screens opened during a match are parented to the round screen while one is set, falling
    // back to pai_.
    QWidget* pai = rodada_ ? static_cast<QWidget*>(rodada_.data()) : pai_;
    // What led here (a red card, half time) is on the round screen before the tactics are.
    if (rodada_) rodada_->antesdetaticas();
    TelaTatica t(jogo, partida, lado, pai);
    // The round's clock is stopped by whoever opens the screen (a tick, or Enter on the round
    // screen); the round screen shows each substitution at once.
    if (rodada_) QObject::connect(&t, &TelaTatica::substituicao, rodada_.data(), &TelaRodada::mostraevento);
    t.exec();
}

std::optional<int> TelasQt::escolhesubstituto(Jogo& jogo, int jogador, int clube) {
    // The injury sound plays before the substitute screen opens.
    Recursos::instancia().tocasom("contusao");
    TelaSubstituto t(jogo, jogador, clube, rodada_ ? static_cast<QWidget*>(rodada_.data()) : pai_);
    t.exec();
    return t.escolhido();
}

void TelasQt::falecimento(Jogo& jogo, int jogador, const std::string& texto1, const std::string& texto2) {
    TelaFalecimento tela(jogo, jogador, q(texto1), q(texto2), pai_);
    exibe(tela, aoabrirfalecimento_);
}

std::optional<std::pair<std::string, int>> TelasQt::aposentadoria(Jogo& jogo, int jogador) {
    // Parented to whichever window is active, else to pai_, so the question stays over the screen
    // in front.
    TelaAposentar t(jogo, jogador, QApplication::activeWindow() ? QApplication::activeWindow() : pai_);
    t.exec();
    return t.pedido();
}

} // namespace quintaro
