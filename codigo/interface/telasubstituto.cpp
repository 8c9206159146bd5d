/*
 * Builds the picker shown when a player must be replaced: a header with the player, his position
 * letter and club, a question, an optional goalkeeper-improvisation note and a table of the
 * candidates from opcoessubstituto. Each row keeps its candidate's player index, which the button
 * turns into escolhido_ before the dialog closes as accepted. With no candidates the button only
 * closes the dialog. The text accessors let callers read the header and the note as plain text.
 */
#include "interface/telasubstituto.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "dados/jogo.h"
#include "dados/vocabulario.h"
#include "interface/textoqt.h"
#include "partida/controle.h"
#include "interface/rotulohtml.h"

namespace quintaro {

TelaSubstituto::TelaSubstituto(Jogo& jogo, int jogador, int clube, QWidget* pai) : TelaBase(pai) {
    setWindowTitle(tq("Substituição"));
    setFixedSize(460, 400);
    auto* v = new QVBoxLayout(this);
    cabecalho_ = new RotuloHtml(this);
    QFont f("Arial", 11);
    f.setBold(true);
    cabecalho_->setFont(f);
    cabecalho_->setCorPadrao(Qt::white);
    // Index 0 is not taken as a player here, so a zero or out-of-range player leaves the header
    // empty; an invalid club only drops the club name from it.
    const bool valido = jogador > 0 && static_cast<size_t>(jogador) < jogo.jogadores.size();
    const bool clubevalido = clube >= 0 && static_cast<size_t>(clube) < jogo.times.size();
    if (valido) {
        const jogador_& j = jogo.jogadores[static_cast<size_t>(jogador)];
        // The position's letter as every list writes it (in Portuguese the first letter of its name).
        const std::string_view posicao = nomeposicao(j.posicao);
        // A position with no name gets no letter, and the header then reads "Name -  - Club".
        const QString letra = posicao.empty() ? QString() : QString(QChar(letraposicao(j.posicao)));
        const QString texto = q(j.nome.utf8()) + " - " + letra + " - " +
                              (clubevalido ? q(jogo.times[static_cast<size_t>(clube)].nome.utf8()) : QString());
        // The text is escaped before it goes inside the shadow tag, so a name with "<" or "&" is
        // shown as written.
        cabecalho_->setText("<shad>" + texto.toHtmlEscaped() + "</shad>");
    }
    v->addWidget(cabecalho_);
    auto* pergunta = new RotuloHtml("<shad>" + tq("Selecione o jogador para substituí-lo:") + "</shad>", this);
    pergunta->setCorPadrao(Qt::white);
    v->addWidget(pergunta);

    const OpcoesSubstituto o = opcoessubstituto(jogo, jogador, clube);
    grupo_ = new RotuloHtml(this);
    grupo_->setCorPadrao(QColor(255, 230, 120));
    // The note appears only when the options ask for an improvised goalkeeper and there is at
    // least one candidate to improvise.
    grupo_->setText(o.improvisagoleiro && !o.jogadores.empty() ? "<shad>" + tq("Improvisar como goleiro:") + "</shad>" : QString());
    grupo_->setVisible(o.improvisagoleiro && !o.jogadores.empty());
    v->addWidget(grupo_);

    // One row per candidate and four columns: name, position letter, strength, and energy with a
    // percent sign.
    lista_ = new QTableWidget(static_cast<int>(o.jogadores.size()), 4, this);
    lista_->setHorizontalHeaderLabels({tq("Jogador"), tq("P", "posição"), tq("F", "força"), tq("Energia")});
    lista_->verticalHeader()->hide();
    lista_->setSelectionBehavior(QAbstractItemView::SelectRows);
    lista_->setSelectionMode(QAbstractItemView::SingleSelection);
    lista_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lista_->setColumnWidth(0, 200);
    lista_->setColumnWidth(1, 30);
    lista_->setColumnWidth(2, 40);
    lista_->horizontalHeader()->setStretchLastSection(true);
    for (int l = 0; l < static_cast<int>(o.jogadores.size()); ++l) {
        const int i = o.jogadores[static_cast<size_t>(l)];
        const jogador_& j = jogo.jogadores[static_cast<size_t>(i)];
        auto* nome = new QTableWidgetItem(q(j.nome.utf8()));
        // The player index rides on the name cell so that jogadordalinha can map a selected row
        // back to the player.
        nome->setData(Qt::UserRole, i);
        lista_->setItem(l, 0, nome);
        lista_->setItem(l, 1, new QTableWidgetItem(QString(QChar(letraposicao(j.posicao)))));
        lista_->setItem(l, 2, new QTableWidgetItem(QString::number(j.forca)));
        lista_->setItem(l, 3, new QTableWidgetItem(QString::number(j.energia) + "%"));
    }
    v->addWidget(lista_, 1);

    const bool vazia = o.jogadores.empty();
    botao_ = new QPushButton(vazia ? tq("Fechar") : tq("Substituir"), this);
    botao_->setAutoDefault(false);
    // With candidates the button starts disabled and is enabled only while a row is selected; with
    // none it is enabled at once as a plain close button.
    botao_->setEnabled(vazia);
    connect(lista_, &QTableWidget::itemSelectionChanged, this, [this] {
        botao_->setEnabled(!lista_->selectionModel()->selectedRows().isEmpty());
    });
    connect(botao_, &QPushButton::clicked, this, [this, vazia] {
        if (!vazia) {
            const auto linhas = lista_->selectionModel()->selectedRows();
            // A click with no row selected does nothing, so escolhido_ is never set from an empty
            // selection.
            if (linhas.isEmpty()) return;
            escolhido_ = jogadordalinha(linhas.first().row());
        }
        // An empty list also closes as accepted, leaving escolhido_ as it was.
        fechar(QDialog::Accepted);
    });
    v->addWidget(botao_, 0, Qt::AlignRight);
}

int TelaSubstituto::jogadordalinha(int linha) const {
    const QTableWidgetItem* it = lista_->item(linha, 0);
    // A row with no name cell gives -1.
    return it ? it->data(Qt::UserRole).toInt() : -1;
}

QString TelaSubstituto::textocabecalho() const { return cabecalho_->textoSimples(); }
// isVisibleTo checks the note against this dialog, so the text reads empty while the note is
// hidden, even before the dialog is shown.
QString TelaSubstituto::textogrupo() const { return grupo_->isVisibleTo(this) ? grupo_->textoSimples() : QString(); }

// The choice is made with the mouse only.
void TelaSubstituto::keyPressEvent(QKeyEvent* e) { e->accept(); }

} // namespace quintaro
