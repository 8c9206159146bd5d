/*
 * Builds the tournament-day screen for a national team led by a human coach. The header holds the
 * flag, the coach, the next opponent and the tournament's legend, with four action buttons beside
 * it and a read-only table of the called-up squad below. The constructor reads everything once
 * from Jogo, and nothing in this file refreshes the labels or the table afterwards. The buttons
 * open the tournament tables, save the game, open the options dialog (also on F3), or emit
 * escalarTime for whatever shows the line-up.
 */
#include "interface/telatorneio.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QHeaderView>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

#include "competicoes/selecoes.h"
#include "competicoes/tabelas.h"
#include "dados/jogo.h"
#include "dados/jogosalvo.h"
#include "dados/vocabulario.h"
#include "interface/estilo.h"
#include "interface/quadrosqt.h"
#include "interface/telacampeonato.h"
#include "interface/telaopcoes.h"
#include "interface/telaselecoes.h"
#include "interface/textoqt.h"

namespace quintaro {

namespace {
// The text is HTML-escaped before it is wrapped in the shad tag, so a name containing < or & is
// shown literally instead of being read as markup.
RotuloHtml* linha(const QString& texto, QWidget* pai, const QColor& cor) {
    auto* r = new RotuloHtml("<shad>" + texto.toHtmlEscaped() + "</shad>", pai);
    QFont f = r->font();
    f.setPointSize(12);
    r->setFont(f);
    r->setCorPadrao(cor);
    return r;
}
} // namespace

TelaTorneio::TelaTorneio(Jogo& jogo, int selecao, QWidget* pai) : TelaBase(pai), jogo_(jogo), selecao_(selecao) {
    const time_& t = jogo.times.at(static_cast<size_t>(selecao));
    const int codigo = jogo.estado.competicaoatual;
    titulo_ = q(nometorneio(codigo));
    setWindowTitle(titulo_);
    setFixedSize(1000, 680);
    // The team's text colour where it reads on the dark background, else white.
    const QColor propria = corbgr(t.cortexto);
    // The team's colour is kept only when it is valid and its lightness is at least 128. An
    // invalid colour, or one with a lightness of 60, falls back to white.
    const QColor cor = propria.isValid() && propria.lightness() >= 128 ? propria : QColor(Qt::white);
    auto* geral = new QVBoxLayout(this);
    geral->addWidget(quintaro::titulo(titulo_ + " - " + q(t.nome.utf8()), this), 0, Qt::AlignHCenter);

    auto* topo = new QHBoxLayout;
    auto* simbolo = new QLabel(this);
    simbolo->setPixmap(bandeira(jogo, t.pais).scaled(48, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    topo->addWidget(simbolo);
    auto* textos = new QVBoxLayout;
    const int tecnico = t.tecnico;
    // A negative or out-of-range coach index leaves tecnico_ empty, so the line reads "Técnico: "
    // with nothing after it.
    tecnico_ = tecnico >= 0 && static_cast<size_t>(tecnico) < jogo.tecnicos.size()
                   ? q(jogo.tecnicos[static_cast<size_t>(tecnico)].nome.utf8())
                   : QString();
    textos->addWidget(linha(tq("Técnico: %1").arg(tecnico_), this, cor));
    // A negative result means the team has no match on the current date, and then no next-game
    // line is added. Otherwise the opponent is whichever side of that match is not this team.
    const int p = jogodotime(jogo, selecao, jogo.dataatual);
    if (p >= 0) {
        const partida_& f = jogo.partidas[static_cast<size_t>(p)];
        const int adversario = f.mandante == selecao ? f.visitante : f.mandante;
        proximo_ = nomeclube(jogo, adversario);
        const QString cidade = q(cidadedojogo(jogo, p));
        // The city is added in parentheses only when cidadedojogo returns one.
        const QString onde = cidade.isEmpty() ? QString() : " (" + cidade + ")";
        textos->addWidget(linha(tq("Próximo jogo: %1").arg(proximo_ + onde), this, cor));
    }
    textos->addWidget(linha(q(legendaselecoes(jogo, codigo)), this, cor));
    topo->addLayout(textos, 1);
    auto* botoes = new QVBoxLayout;
    tabela_ = new QPushButton(tq("Tabela jogos"), this);
    opcoes_ = new QPushButton(tq("Opções"), this);
    opcoes_->setToolTip(tq("Opções (F3)"));
    escalar_ = new QPushButton(tq("Escalar Time"), this);
    salvar_ = new QPushButton(tq("Salvar jogo"), this);
    QFont fe = escalar_->font();
    fe.setBold(true);
    escalar_->setFont(fe);
    for (QPushButton* b : {tabela_, opcoes_, escalar_, salvar_}) {
        b->setMinimumSize(170, 36);
        botoes->addWidget(b);
    }
    topo->addLayout(botoes);
    geral->addLayout(topo);

    elenco_ = gradeleitura(this, {tq("P", "posição"), tq("Nome"), tq("Função"), tq("F", "força"), tq("Energia"),
                                  tq("G", "gols"), tq("Car."), tq("I", "idade"), tq("M", "moral")});
    // The nine widths pair with the nine header columns in order. The last column also stretches
    // to fill the remaining width.
    const int larguras[9] = {30, 230, 110, 40, 70, 40, 230, 40, 40};
    for (int k = 0; k < 9; ++k) elenco_->setColumnWidth(k, larguras[k]);
    elenco_->horizontalHeader()->setStretchLastSection(true);
    // The table gets one row per called-up player, in the order convocadosdotime returns them.
    for (int j : convocadosdotime(jogo, selecao)) {
        const jogador_& x = jogo.jogadores[static_cast<size_t>(j)];
        const int l = elenco_->rowCount();
        elenco_->insertRow(l);
        const QString celulas[9] = {QString(QChar(letraposicao(x.posicao))),
                                    q(x.nome.utf8()) + (x.estrela ? " *" : ""),
                                    q(nomeposicao(x.posicao)),
                                    QString::number(x.forca),
                                    QString::number(x.energia),
                                    QString::number(x.gols),
                                    q(textohabilidades(x.habilidade1, x.habilidade2)),
                                    QString::number(x.idade),
                                    QString::number(x.moral)};
        for (int k = 0; k < 9; ++k) elenco_->setItem(l, k, new QTableWidgetItem(celulas[k]));
        // The name cell stores the player's index in jogadores under Qt::UserRole. Code reading a
        // selected row can then find the player without matching on the displayed name.
        elenco_->item(l, 1)->setData(Qt::UserRole, j);
    }
    geral->addWidget(elenco_, 1);

    connect(tabela_, &QPushButton::clicked, this, [this] { abreselecoes(jogo_, this); });
    connect(salvar_, &QPushButton::clicked, this, [this] { salvajogo(jogo_); });
    // The same options as from the club screen, and the same key.
    connect(opcoes_, &QPushButton::clicked, this, [this] {
        // The options dialog lives on the stack and exec blocks until it closes, so it cannot
        // outlive this call.
        TelaOpcoes tela(jogo_, this);
        tela.exec();
    });
    // F3 clicks opcoes_ rather than opening the dialog directly, so the key and the button run the
    // same lambda.
    connect(new QShortcut(QKeySequence(Qt::Key_F3), this), &QShortcut::activated, opcoes_, &QPushButton::click);
    connect(escalar_, &QPushButton::clicked, this, [this] { emit escalarTime(); });
}

} // namespace quintaro
