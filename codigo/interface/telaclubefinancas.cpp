// The club screen's way into the money screens and the contract screen.
#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QPushButton>
#include <QToolBar>

#include "dados/jogo.h"
#include "interface/telaclube.h"
#include "interface/telacontrato.h"
#include "interface/telafinancas.h"
#include "interface/textoqt.h"

namespace quintaro {

void TelaClube::montabarrafinancas() {
    auto* menu = new QMenu(this);
    QAction* balanco = menu->addAction(tq("Finanças do Time"));
    balanco->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    // The balance sheet is modal and does not refresh the screen afterwards. The loan and stadium
    // windows call atualiza() when they close, so the header shows their effect.
    connect(balanco, &QAction::triggered, this, [this] {
        TelaBalanco tela(jogo_, clube_, this);
        tela.exec();
    });
    addAction(balanco);
    QAction* emprestimo = menu->addAction(tq("Empréstimo bancário"));
    connect(emprestimo, &QAction::triggered, this, [this] {
        TelaEmprestimo tela(jogo_, clube_, this);
        tela.exec();
        atualiza();
    });
    auto* financas = barra_->addAction(tq("Finanças"));
    financas->setToolTip(tq("Finanças"));
    financas->setObjectName("financas");
    financas->setMenu(menu);
    connect(financas, &QAction::triggered, this, [menu] { menu->exec(QCursor::pos()); });

    auto* estadio = barra_->addAction(tq("Estádio"));
    estadio->setToolTip(tq("Estádio"));
    estadio->setObjectName("estadio");
    estadio->setShortcut(Qt::Key_F6);
    connect(estadio, &QAction::triggered, this, [this] {
        TelaEstadio tela(jogo_, clube_, this);
        tela.exec();
        atualiza();
    });
}

void TelaClube::abrecontrato() {
    // Does nothing unless a player above index 0 is picked, the index is inside the player list,
    // and the player belongs to this club.
    if (selecionado_ <= 0 || static_cast<size_t>(selecionado_) >= jogo_.jogadores.size() ||
        jogo_.jogadores[static_cast<size_t>(selecionado_)].time != clube_)
        return;
    TelaContrato tela(jogo_, selecionado_, this);
    tela.exec();
    // Read while the dialog still exists. The buttons are disabled after atualiza(), so that
    // refresh cannot turn them back on.
    const bool assinou = tela.assinou();
    atualiza();
    // After a signing the player's sell and contract buttons wait for the next club screen.
    if (assinou) {
        vender_->setEnabled(false);
        contrato_->setEnabled(false);
    }
}

} // namespace quintaro
