#include "interface/telaconviteselecao.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "competicoes/selecoes.h"
#include "dados/jogo.h"
#include "dados/vocabulario.h"
#include "interface/estilo.h"
#include "interface/quadrosqt.h"
#include "interface/telacampeonato.h"
#include "interface/textoqt.h"

namespace quintaro {

TelaConviteSelecao::TelaConviteSelecao(const Jogo& jogo, int tecnico, int codigo, const std::vector<int>& selecoes,
                                       QWidget* pai)
    : TelaBase(pai) {
    for (int s : selecoes)
        if (s >= 0 && static_cast<size_t>(s) < jogo.times.size() && convites_.size() < 8) convites_.push_back(s);
    titulo_ = tq("Escolha da seleção para treinar na %1").arg(q(nometorneio(codigo)));
    setWindowTitle(titulo_);
    setFixedSize(620, 520);
    auto* geral = new QVBoxLayout(this);
    geral->addWidget(quintaro::titulo(titulo_, this), 0, Qt::AlignHCenter);
    // The coach's name line appears only for a valid coach index, and the name is escaped before
    // it goes into the HTML label.
    if (tecnico >= 0 && static_cast<size_t>(tecnico) < jogo.tecnicos.size()) {
        auto* nome = new RotuloHtml("<shad>" + q(jogo.tecnicos[static_cast<size_t>(tecnico)].nome.utf8()).toHtmlEscaped() +
                                        "</shad>",
                                    this);
        nome->setCorPadrao(Qt::white);
        geral->addWidget(nome);
    }
    texto_ = new RotuloHtml("<shad>" + tq("Várias seleções lhe convidaram para treina-las na próxima copa.") + "</shad>",
                            this);
    texto_->setCorPadrao(Qt::white);
    texto_->setQuebraLinha(true);
    geral->addWidget(texto_);

    selecoes_ = gradeleitura(this, {tq("Seleção"), tq("Nível"), tq("Grupo")});
    selecoes_->setIconSize(QSize(24, 16));
    selecoes_->setColumnWidth(0, 320);
    selecoes_->setColumnWidth(1, 80);
    selecoes_->horizontalHeader()->setStretchLastSection(true);
    for (int s : convites_) {
        const time_& t = jogo.times[static_cast<size_t>(s)];
        const int l = selecoes_->rowCount();
        selecoes_->insertRow(l);
        selecoes_->setRowHeight(l, 30);
        auto* nome = new QTableWidgetItem(QIcon(bandeira(jogo, t.pais)), nomeclube(jogo, s));
        // The team index also rides on the name cell, under Qt::UserRole.
        nome->setData(Qt::UserRole, s);
        selecoes_->setItem(l, 0, nome);
        selecoes_->setItem(l, 1, new QTableWidgetItem(QString::number(t.nivel)));
        // Group 1 shows as 'A', 2 as 'B', and so on; a group of 0 or below shows "-".
        selecoes_->setItem(l, 2, new QTableWidgetItem(t.grupo >= 1 ? QString(QChar('A' + t.grupo - 1)) : "-"));
    }
    geral->addWidget(selecoes_, 1);

    auto* baixo = new QHBoxLayout;
    baixo->addStretch(1);
    aceitar_ = new QPushButton(tq("Aceitar convite"), this);
    recusar_ = new QPushButton(tq("Recusar todos"), this);
    for (QPushButton* b : {aceitar_, recusar_}) {
        b->setMinimumSize(160, 36);
        baixo->addWidget(b);
    }
    geral->addLayout(baixo);
    connect(aceitar_, &QPushButton::clicked, this, [this] {
        const int l = selecoes_->currentRow();
        // Row l is convites_[l] because rows were inserted in that order. With no current row, the
        // click does nothing.
        if (l < 0 || l >= static_cast<int>(convites_.size())) return;
        escolhida_ = convites_[static_cast<size_t>(l)];
        fechar();
    });
    connect(recusar_, &QPushButton::clicked, this, [this] {
        escolhida_ = -1;
        fechar(QDialog::Rejected);
    });
    if (!convites_.empty()) selecoes_->selectRow(0);
}

QString TelaConviteSelecao::texto() const { return texto_->textoSimples(); }

} // namespace quintaro
