/*
 * Shows a player's death notice: his name in bold, then the given text and points paragraphs, each
 * a white, shadowed HTML label, followed by an OK row. The accessors read each label back as plain
 * text collapsed onto one line.
 */
#include "interface/telafalecimento.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "dados/jogo.h"
#include "interface/estilo.h"
#include "interface/textoqt.h"

namespace quintaro {

namespace {

RotuloHtml* paragrafo(const QString& t, QWidget* pai, int pontos, bool negrito = false) {
    // The text is HTML-escaped before any markup is added, so characters such as < in a name or
    // message show literally instead of being read as tags.
    const QString m = negrito ? "<b>" + t.toHtmlEscaped() + "</b>" : t.toHtmlEscaped();
    auto* r = new RotuloHtml("<shad>" + m + "</shad>", pai);
    QFont f = r->font();
    f.setPointSize(pontos);
    r->setFont(f);
    r->setCorPadrao(Qt::white);
    r->setQuebraLinha(true);
    return r;
}

} // namespace

TelaFalecimento::TelaFalecimento(const Jogo& jogo, int jogador, const QString& texto, const QString& pontos,
                                 QWidget* pai)
    : TelaBase(pai) {
    setWindowTitle(tq("Falecimento do jogador"));
    setFixedSize(560, 300);
    auto* geral = new QVBoxLayout(this);
    geral->addWidget(titulo(tq("Falecimento do jogador"), this), 0, Qt::AlignHCenter);
    // The player has left his club by now: only his name is shown.
    const QString nome = jogador > 0 && static_cast<size_t>(jogador) < jogo.jogadores.size()
                             ? q(jogo.jogadores[static_cast<size_t>(jogador)].nome.utf8())
                             : QString();
    nome_ = paragrafo(nome, this, 14, true);
    // paragrafo turns word wrap on for every label, so it is switched off again for the name.
    nome_->setQuebraLinha(false);  // a name on one line, centred
    geral->addWidget(nome_, 0, Qt::AlignHCenter);
    texto_ = paragrafo(texto, this, 12);
    geral->addWidget(texto_);
    pontos_ = paragrafo(pontos, this, 12);
    geral->addWidget(pontos_);
    geral->addStretch(1);
    linhaok(geral);
}

// Each paragraph as one line, however the screen wrapped it.
QString TelaFalecimento::nome() const { return nome_->textoSimples().simplified(); }
QString TelaFalecimento::texto() const { return texto_->textoSimples().simplified(); }
QString TelaFalecimento::pontos() const { return pontos_->textoSimples().simplified(); }

} // namespace quintaro
