/*
 * Builds two small dialogs in the club's colours for a player on the squad list: one to pick his
 * shirt number, one to retire him and name the youth player promoted in his place, with a
 * position. Both take the player's club from the game data for their colours and show his name and
 * position letter, a form and an OK/Cancel row. They close through fechar with Accepted or
 * Rejected, and the caller then reads the choice from numeros() or pedido().
 */
#include "interface/telaselenco.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "dados/jogo.h"
#include "dados/vocabulario.h"
#include "interface/estilo.h"
#include "interface/textoqt.h"

namespace quintaro {

namespace {
// The screens wear the colours of the player's club.
int clubedojogador(const Jogo& jogo, int jogador) {
    // at() throws on a player index outside the list. A team that is not a real club gives club 0
    // for the colours.
    const int c = jogo.jogadores.at(static_cast<size_t>(jogador)).time;
    return jogo.clubereal(c) ? c : 0;
}

// Returns a right-aligned OK/Cancel row and hands both buttons back through the references. OK is
// the default button, so Enter accepts.
QHBoxLayout* botoesokcancelar(QWidget* tela, QPushButton*& ok, QPushButton*& cancelar) {
    auto* b = new QHBoxLayout;
    ok = new QPushButton(tq("OK"), tela);
    cancelar = new QPushButton(tq("Cancelar"), tela);
    ok->setDefault(true);
    b->addStretch(1);
    b->addWidget(ok);
    b->addWidget(cancelar);
    return b;
}
} // namespace

TelaNumero::TelaNumero(Jogo& jogo, int jogador, QWidget* pai)
    : TelaDoClube(jogo, clubedojogador(jogo, jogador), pai) {
    setWindowTitle(tq("Escolher número"));
    const jogador_& j = jogo.jogadores.at(static_cast<size_t>(jogador));
    auto* v = new QVBoxLayout(this);
    auto* quem = rotulo(q(j.nome.utf8()) + " - " + QChar(letraposicao(j.posicao)), true);
    v->addWidget(quem);
    auto* form = new QFormLayout;
    numeros_ = new QComboBox(this);
    numeros_->setObjectName("numero");
    numeros_->setMinimumWidth(260);
    controleclaro(numeros_);
    numeros_->addItem(tq("Sem número"));
    // Index n holds the name of the club's player who wears n. Slot 0 stays unused so that indices
    // equal shirt numbers, and numbers outside 1..28 are ignored.
    QString donos[29];
    for (size_t i = 1; i < jogo.jogadores.size(); ++i) {
        const jogador_& o = jogo.jogadores[i];
        // The player himself is included, so his current number shows his own name.
        if (o.time == j.time && o.camisa >= 1 && o.camisa <= 28) donos[o.camisa] = q(o.nome.utf8());
    }
    for (int n = 1; n <= 28; ++n) numeros_->addItem(QString::number(n) + " - " + donos[n]);
    // The combo index equals the shirt number because item 0 is "Sem número". A number of 0 or
    // less selects it, and anything above 28 is clamped to 28.
    numeros_->setCurrentIndex(std::clamp(j.camisa, 0, 28));
    form->addRow(rotulo(tq("Número:")), numeros_);
    v->addLayout(form);
    v->addLayout(botoesokcancelar(this, ok_, cancelar_));
    connect(ok_, &QPushButton::clicked, this, [this] { fechar(QDialog::Accepted); });
    connect(cancelar_, &QPushButton::clicked, this, [this] { fechar(QDialog::Rejected); });
}

TelaAposentar::TelaAposentar(Jogo& jogo, int jogador, QWidget* pai)
    : TelaDoClube(jogo, clubedojogador(jogo, jogador), pai) {
    setWindowTitle(tq("Aposentar jogador"));
    const jogador_& j = jogo.jogadores.at(static_cast<size_t>(jogador));
    auto* v = new QVBoxLayout(this);
    auto* quem = rotulo(q(j.nome.utf8()) + " - " + QChar(letraposicao(j.posicao)), true);
    v->addWidget(quem);
    auto* form = new QFormLayout;
    nome_ = new QLineEdit(this);
    nome_->setMaxLength(20);
    controleclaro(nome_);
    posicao_ = new QComboBox(this);
    controleclaro(posicao_);
    for (int p = 0; p < 5; ++p) posicao_->addItem(q(nomeposicao(p)));
    // The position defaults to the retiring player's own, clamped into the five listed.
    posicao_->setCurrentIndex(std::clamp(static_cast<int>(j.posicao), 0, 4));
    form->addRow(rotulo(tq("Nome do jogador a ser promovido:")), nome_);
    form->addRow(rotulo(tq("Posição:")), posicao_);
    v->addLayout(form);
    v->addLayout(botoesokcancelar(this, ok_, cancelar_));
    connect(ok_, &QPushButton::clicked, this, [this] {
        // The name is trimmed, and an empty name is still stored. pedido_ is filled only here, so
        // after Cancel it stays empty and the caller can tell the two apart.
        pedido_ = std::make_pair(nome_->text().trimmed().toStdString(), posicao_->currentIndex());
        fechar(QDialog::Accepted);
    });
    connect(cancelar_, &QPushButton::clicked, this, [this] { fechar(QDialog::Rejected); });
}

} // namespace quintaro
