// The club screen's way into the competition screens.
#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QToolBar>

#include "competicoes/quadros.h"
#include "competicoes/selecoes.h"
#include "dados/jogo.h"
#include "dados/vocabulario.h"
#include "interface/telachave.h"
#include "interface/telaclassificacao.h"
#include "interface/telaclube.h"
#include "interface/telasmercado.h"
#include "interface/telarodadas.h"
#include "interface/telaselecoes.h"
#include "interface/textoqt.h"

namespace quintaro {

// The "rankings" menu built here holds only "Transferências de Jogadores"; montabarrahistorico
// later finds it by object name and adds the club ranking and the history entries around it.
// Visibility and enabled state are read from the game state once, when the toolbar is built.
void TelaClube::montabarracompeticoes() {
    const estadojogo_& e = jogo_.estado;
    const time_& t = jogo_.times.at(static_cast<size_t>(clube_));

    auto* jogos = new QMenu(this);
    QAction* dotime = jogos->addAction(tq("Jogos do seu time"));
    dotime->setShortcuts({QKeySequence(Qt::Key_F4), QKeySequence(Qt::CTRL | Qt::Key_J)});
    connect(dotime, &QAction::triggered, this, [this] { abrejogosdotime(); });
    // The action is also added to the screen itself so its shortcuts work while the menu is
    // closed.
    addAction(dotime);
    QAction* tabela = jogos->addAction(tq("Tabela de jogos"));
    tabela->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    connect(tabela, &QAction::triggered, this, [this] { abrerodadas(jogo_, this); });
    addAction(tabela);

    QAction* copa = jogos->addAction(tq("Tabela Copa"));
    copa->setVisible(e.jogacopanacional != 0);
    connect(copa, &QAction::triggered, this, [this] {
        // The cup of the club's country, else the first league's.
        int liga = jogo_.ligas.empty() ? -1 : 0;
        for (size_t l = 0; l < jogo_.ligas.size(); ++l)
            if (jogo_.ligas[l].pais == jogo_.times[static_cast<size_t>(clube_)].pais) liga = static_cast<int>(l);
        if (liga >= 0) abrechave(jogo_, 2, liga, this);
    });

    QAction* segunda = jogos->addAction(tq("2ª fase - Competições internacionais"));
    segunda->setVisible(e.jogacontinental1 != 0);
    // Enabled when either of the two knockouts is under way. The click prefers 4 when both are.
    // The continent code is 1 for a South American club and 2 otherwise; it is captured when the
    // menu is built.
    segunda->setEnabled(matamataemandamento(jogo_, 4) || matamataemandamento(jogo_, 6));
    const int continente = quintaro::continente(t.pais) == AMERICA_DO_SUL ? 1 : 2;
    connect(segunda, &QAction::triggered, this, [this, continente] {
        abrechave(jogo_, matamataemandamento(jogo_, 4) ? 4 : 6, continente, this);
    });

    // The year's national-team tournament: its groups and bracket.
    const int torneio = torneiodoano(jogo_);
    QAction* selecoes = jogos->addAction(tq("Tabela %1").arg(q(nometorneio(torneio))));
    // Shown only in a year with a tournament, and only once its phase has reached 1.
    selecoes->setVisible(torneio != 0 && e.faseselecoes >= 1);
    connect(selecoes, &QAction::triggered, this, [this] { abreselecoes(jogo_, this); });

    QAction* amistosos = jogos->addAction(tq("Jogos Amistosos"));
    amistosos->setShortcut(Qt::Key_F9);
    connect(amistosos, &QAction::triggered, this, [this] { abreamistosos(); });
    addAction(amistosos);

    auto* acaojogos = barra_->addAction(tq("Tabela de jogos"));
    acaojogos->setToolTip(tq("Tabela de jogos"));
    acaojogos->setObjectName("tabeladejogos");
    acaojogos->setMenu(jogos);
    connect(acaojogos, &QAction::triggered, this, [jogos] { jogos->exec(QCursor::pos()); });

    auto* classificacao = barra_->addAction(tq("Classificação"));
    classificacao->setToolTip(tq("Tabela de classificação - F5"));
    classificacao->setObjectName("classificacao");
    classificacao->setShortcut(Qt::Key_F5);
    // competicaoatual is read at click time, so the standings follow the current competition.
    connect(classificacao, &QAction::triggered, this, [this] { abreclassificacao(jogo_, jogo_.estado.competicaoatual, this); });
    addAction(classificacao);

    auto* todos = barra_->addAction(tq("Ver todos os times"));
    todos->setToolTip(tq("Ver todos os times"));
    todos->setObjectName("vertimes");
    connect(todos, &QAction::triggered, this, [this] { abreelencoclube(jogo_, clube_, this); });
    // F8: the club view from the first club of the world.
    auto* primeiro = new QAction(this);
    primeiro->setShortcut(Qt::Key_F8);
    connect(primeiro, &QAction::triggered, this, [this] {
        if (jogo_.times.size() > 1) abreelencoclube(jogo_, 1, this);
    });
    addAction(primeiro);

    auto* procurar = barra_->addAction(tq("Procurar jogador"));
    procurar->setToolTip(tq("Procurar jogador"));
    procurar->setObjectName("procurar");
    connect(procurar, &QAction::triggered, this, [this] { abreprocurar(jogo_, this); });

    auto* rankings = new QMenu(this);
    connect(rankings->addAction(tq("Transferências de Jogadores")), &QAction::triggered, this,
            [this] { abretransferencias(jogo_, this); });
    auto* acaorankings = barra_->addAction(tq("Rankings"));
    acaorankings->setToolTip(tq("Rankings"));
    acaorankings->setObjectName("rankings");
    acaorankings->setMenu(rankings);
    connect(acaorankings, &QAction::triggered, this, [rankings] { rankings->exec(QCursor::pos()); });
}

} // namespace quintaro
