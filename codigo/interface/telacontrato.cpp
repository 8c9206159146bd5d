/*
 * "Propor contrato" dialog: the coach types a wage, can step it with the arrows, picks a length
 * and offers it through propoecontrato. A signing sets assinou_ and closes the window. A refusal
 * stores the demanded wage with the length it was made for, locks the length list and shows the
 * refusal frame. "Aceitar" then signs exactly that demand through assinacontrato. Other answers
 * only show their message and leave the screen open. The caller reads assinou() once exec()
 * returns.
 */
#include "interface/telacontrato.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "dados/jogo.h"
#include "gestao/contratos.h"
#include "interface/textoqt.h"
#include "utils/data.h"
#include "utils/numeros.h"

namespace quintaro {

namespace {
// With the 500 step, the largest value the up arrow can produce is 9999999, which still fits the 9
// characters the wage field allows.
constexpr int64_t SALARIO_MAXIMO_SETA = 9999499;  // a click up adds 500 up to this
}

TelaContrato::TelaContrato(Jogo& jogo, int jogador, QWidget* pai)
    : TelaDoClube(jogo, jogo.jogadores.at(static_cast<size_t>(jogador)).time, pai), indice_(jogador) {
    setWindowTitle(tq("Propor contrato"));
    setFechavel(true);
    setFixedSize(430, 300);
    const jogador_& j = jogo_.jogadores[static_cast<size_t>(indice_)];
    auto* v = new QVBoxLayout(this);
    v->addWidget(rotulo(q(j.nome.utf8()), true));
    auto* g = new QGridLayout;
    atual_ = rotulo("$" + QString::number(reais(j.salario)));
    g->addWidget(rotulo(tq("Salário atual:")), 0, 0);
    g->addWidget(atual_, 0, 1, 1, 3);
    g->addWidget(rotulo(tq("Novo salário:")), 1, 0);
    // The field starts at the current wage, shown through reais() like the label above it.
    salario_ = new QLineEdit(QString::number(reais(j.salario)), this);
    salario_->setMaxLength(9);
    g->addWidget(salario_, 1, 1);
    mais_ = new QPushButton("▲", this);
    menos_ = new QPushButton("▼", this);
    for (QPushButton* b : {mais_, menos_}) b->setFixedWidth(30);
    g->addWidget(mais_, 1, 2);
    g->addWidget(menos_, 1, 3);
    g->addWidget(rotulo(tq("Contrato por:")), 2, 0);
    duracao_ = new QComboBox(this);
    // The lengths are the contracts' own table; the list shows them in the player's language.
    for (const char* d : NOMES_DURACAO) duracao_->addItem(tq(d));
    // One year is selected by default.
    duracao_->setCurrentIndex(UM_ANO);
    g->addWidget(duracao_, 2, 1, 1, 3);
    v->addLayout(g);
    termino_ = rotulo();
    v->addWidget(termino_);
    oferecer_ = new QPushButton(tq("Oferecer"), this);
    auto* fechar = new QPushButton(tq("Fechar"), this);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(oferecer_);
    botoes->addStretch();
    botoes->addWidget(fechar);
    v->addLayout(botoes);

    recusa_ = new QFrame(this);
    recusa_->setFrameShape(QFrame::StyledPanel);
    auto* r = new QGridLayout(recusa_);
    r->addWidget(rotulo(tq("Jogador recusou, exige um mínimo de: ")), 0, 0, 1, 2);
    exigido_ = rotulo({}, true);
    r->addWidget(exigido_, 1, 0, 1, 2);
    aceitar_ = new QPushButton(tq("Aceitar"), recusa_);
    recusar_ = new QPushButton(tq("Recusar"), recusa_);
    r->addWidget(aceitar_, 2, 0);
    r->addWidget(recusar_, 2, 1);
    // Hidden until an offer is refused.
    recusa_->hide();
    v->addWidget(recusa_);
    v->addStretch();

    // Text that does not parse as a whole number gives -1, so both arrows then leave the field as
    // it is.
    auto valor = [this] {
        bool ok = false;
        const qlonglong n = salario_->text().trimmed().toLongLong(&ok);
        return ok ? static_cast<int64_t>(n) : int64_t{-1};
    };
    connect(mais_, &QPushButton::clicked, this, [this, valor] {
        const int64_t n = valor();
        // Example: 9999499 becomes 9999999. At 9999500 or above, or with a negative value, nothing
        // changes.
        if (n >= 0 && n <= SALARIO_MAXIMO_SETA) salario_->setText(QString::number(n + PASSO_SALARIO));
    });
    connect(menos_, &QPushButton::clicked, this, [this, valor] {
        const int64_t n = valor();
        // Only goes down while the value is above one step, so the arrow never reaches zero. For
        // example, 600 becomes 100, and 500 stays 500.
        if (n > PASSO_SALARIO) salario_->setText(QString::number(n - PASSO_SALARIO));
    });
    connect(oferecer_, &QPushButton::clicked, this, [this] { oferece(); });
    connect(fechar, &QPushButton::clicked, this, [this] { this->fechar(); });
    connect(aceitar_, &QPushButton::clicked, this, [this] {
        // The demand was made for one length: that is the contract signed.
        assinacontrato(jogo_, indice_, exigencia_, duracaoexigida_);
        assinou_ = true;
        recusa_->hide();
        mostra();
        this->fechar();
    });
    // Closes as rejected, and assinou_ stays false.
    connect(recusar_, &QPushButton::clicked, this, [this] { this->fechar(QDialog::Rejected); });
    mostra();
}

void TelaContrato::mostra() {
    const jogador_& j = jogo_.jogadores[static_cast<size_t>(indice_)];
    atual_->setText("$" + QString::number(reais(j.salario)));
    // Only a date before today counts as expired; a contract ending today still shows its date.
    termino_->setText(j.fimcontrato < jogo_.dataatual ? tq("Contrato termina em: expirado")
                                                      : tq("Contrato termina em: %1").arg(q(textodata(j.fimcontrato))));
}

void TelaContrato::oferece() {
    recusa_->hide();
    // Each new offer unlocks the length list again and hides any earlier refusal.
    duracao_->setEnabled(true);
    bool ok = false;
    const qlonglong oferta = salario_->text().trimmed().toLongLong(&ok);
    // Unparseable text only brings up the message; nothing is offered to the player.
    if (!ok) {
        jogo_.telas->mensagem(tq("Digite o novo salário em números inteiros, sem pontos nem letras.").toStdString());
        return;
    }
    // The selected list index is passed as the contract length.
    const Proposta p = propoecontrato(jogo_, indice_, oferta, duracao_->currentIndex());
    switch (p.resposta) {
        case RespostaContrato::assinado:
            assinou_ = true;
            mostra();
            fechar();
            return;
        case RespostaContrato::recusado:
            exigencia_ = p.exigencia;
            duracaoexigida_ = duracao_->currentIndex();
            exigido_->setText("$" + QString::number(p.exigencia));
            // The demand holds for this length only: it stays while the refusal is shown.
            duracao_->setEnabled(false);
            recusa_->show();
            return;
        // Any answer other than signed or refused shows the proposal's own message and keeps the
        // window open.
        default: jogo_.telas->mensagem(p.mensagem); return;
    }
}

QString TelaContrato::textorecusa() const {
    // Empty while the refusal frame is hidden.
    return !recusa_->isHidden() ? tq("Jogador recusou, exige um mínimo de: ") + exigido_->text() : QString();
}
QString TelaContrato::textotermino() const { return termino_->text(); }

} // namespace quintaro
