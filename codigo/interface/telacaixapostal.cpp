/*
 * Lists the club's messages in a grid, with unread rows in bold. Selecting a row shows its body,
 * marks it read through lemensagem and shows the fine question when the message is multavel.
 * mensagens_ maps grid rows to indices in jogo.mensagens. aberta_ remembers the opened message, so
 * the Sim/Não buttons answer for it. textonaolidas builds the header line for an unread count.
 */
#include "interface/telacaixapostal.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include "dados/jogo.h"
#include "gestao/caixapostal.h"
#include "gestao/painelclube.h"
#include "interface/estilo.h"
#include "interface/quadrosqt.h"
#include "interface/textoqt.h"
#include "utils/data.h"

namespace quintaro {

QString textonaolidas(int n) {
    const std::string t = textonoticias(n);
    // An empty text from textonoticias falls back to the fixed "no news" line.
    return t.empty() ? tq("Sem novas notícias") : q(t);
}

TelaCaixaPostal::TelaCaixaPostal(Jogo& jogo, int clube, QWidget* pai) : TelaBase(pai), jogo_(jogo), clube_(clube) {
    setWindowTitle(tq("Sua caixa de emails"));
    setFixedSize(900, 620);
    auto* geral = new QVBoxLayout(this);
    geral->addWidget(titulo(tq("Sua caixa de emails"), this), 0, Qt::AlignHCenter);
    grade_ = gradeleitura(this, {tq("Data"), tq("Assunto"), tq("De"), tq("Lido")});
    grade_->setColumnWidth(DATA, 110);
    grade_->setColumnWidth(ASSUNTO, 430);
    grade_->setColumnWidth(DE, 220);
    grade_->horizontalHeader()->setStretchLastSection(true);
    geral->addWidget(grade_, 3);
    corpo_ = new QTextEdit(this);
    corpo_->setReadOnly(true);
    corpo_->setAcceptRichText(false);
    geral->addWidget(corpo_, 2);
    multa_ = new QWidget(this);
    auto* lm = new QHBoxLayout(multa_);
    lm->setContentsMargins(0, 0, 0, 0);
    auto* pergunta = new RotuloHtml("<shad>" + tq("Deseja multar o jogador em 30% do salário?") + "</shad>", multa_);
    pergunta->setCorPadrao(Qt::white);
    lm->addWidget(pergunta, 1);
    sim_ = new QPushButton(tq("Sim"), multa_);
    nao_ = new QPushButton(tq("Não"), multa_);
    lm->addWidget(sim_);
    lm->addWidget(nao_);
    // Stays hidden until a message with a fine question is read.
    multa_->hide();
    geral->addWidget(multa_);
    rodapefechar(this, geral);
    // Answers are ignored while no message has been opened (aberta_ is -1). After an answer the
    // panel hides until le() shows it again.
    auto responde = [this](bool multar) {
        if (aberta_ < 0) return;
        respondemulta(jogo_, aberta_, multar);
        multa_->hide();
    };
    connect(sim_, &QPushButton::clicked, this, [responde] { responde(true); });
    connect(nao_, &QPushButton::clicked, this, [responde] { responde(false); });
    // Selecting a row opens the message at that row through le(), which maps the row via
    // mensagens_.
    connect(grade_, &QTableWidget::itemSelectionChanged, this, [this] { le(grade_->currentRow()); });
    preenche();
}

QString TelaCaixaPostal::corpo() const { return corpo_->toPlainText(); }

void TelaCaixaPostal::preenche() {
    // Row l shows jogo.mensagens[mensagens_[l]], in the order mensagensdoclube returns.
    mensagens_ = mensagensdoclube(jogo_, clube_);
    grade_->setRowCount(static_cast<int>(mensagens_.size()));
    for (int l = 0; l < static_cast<int>(mensagens_.size()); ++l) {
        const mensagem_& m = jogo_.mensagens[static_cast<size_t>(mensagens_[static_cast<size_t>(l)])];
        grade_->setItem(l, DATA, new QTableWidgetItem(q(textodata(m.data))));
        grade_->setItem(l, ASSUNTO, new QTableWidgetItem(q(assuntodamensagem(jogo_, m))));
        grade_->setItem(l, DE, new QTableWidgetItem(q(remetentedamensagem(jogo_, m))));
        grade_->setItem(l, LIDO, new QTableWidgetItem(m.lido ? tq("lido") : QString()));
        // For unread messages, all NUM_COLUNAS cells of the row are bolded, not just the subject.
        if (!m.lido)
            for (int c = 0; c < NUM_COLUNAS; ++c) {
                QFont f = grade_->item(l, c)->font();
                f.setBold(true);
                grade_->item(l, c)->setFont(f);
            }
    }
}

void TelaCaixaPostal::le(int linha) {
    // A cleared selection gives -1, and a stale row is out of range; both leave the open message
    // unchanged.
    if (linha < 0 || linha >= static_cast<int>(mensagens_.size())) return;
    aberta_ = mensagens_[static_cast<size_t>(linha)];
    lemensagem(jogo_, aberta_);
    const mensagem_& m = jogo_.mensagens[static_cast<size_t>(aberta_)];
    corpo_->setPlainText(q(corpodamensagem(m)));
    // The row is updated in place rather than refilled by preenche, so the current selection is
    // kept.
    grade_->item(linha, LIDO)->setText(tq("lido"));
    for (int c = 0; c < NUM_COLUNAS; ++c) {
        QFont f = grade_->item(linha, c)->font();
        f.setBold(false);
        grade_->item(linha, c)->setFont(f);
    }
    // Opening a message without multavel hides the panel again, even if an earlier one showed it.
    multa_->setVisible(m.multavel != 0);
}

} // namespace quintaro
