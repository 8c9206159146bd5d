/*
 * Runs the club's main management screen: a toolbar, a header with the crest, cash, mailbox and
 * confidence bars, a sortable squad table, a right panel that stacks the selected player's card
 * over the head-to-head page, the next match with its referee, and "Escalar Time". atualiza is the
 * central refresh: it rewrites the header and then calls preenchelista, mostraproximo and
 * mostrajogador, and it runs again after sales, retirements, friendlies and market notices. The
 * selected player lives in selecionado_, a player index read from the hidden ID column; each
 * player action re-checks it and the helper predicates before acting. The screen also saves with a
 * brief note, shows a turn banner and routes keys to toolbar entries.
 */
#include "interface/telaclube.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "dados/arquivosclube.h"
#include "dados/elenco.h"
#include "dados/jogosalvo.h"
#include "dados/vocabulario.h"
#include "gestao/mercado.h"
#include "gestao/painelclube.h"
#include "interface/pastausuario.h"
#include "interface/recursos.h"
#include "interface/rotulohtml.h"
#include "interface/telaamistoso.h"
#include "interface/telaarbitro.h"
#include "interface/telacorestime.h"
#include "interface/telaopcoes.h"
#include "interface/telaselenco.h"
#include "competicoes/campanhas.h"
#include "interface/telahistorico.h"
#include "interface/telafinancas.h"
#include "gestao/condicao.h"
#include "interface/telacaixapostal.h"
#include "interface/telacarreira.h"
#include "gestao/caixapostal.h"
#include "interface/telasmercado.h"
#include "interface/textoqt.h"
#include "partida/arbitros.h"
#include "utils/data.h"
#include "utils/numeros.h"

namespace quintaro {

namespace {

// The second colour of the club's gradient: lighter for dark colours, darker for light ones.
QColor corsecundaria(const QColor& c) {
    // A channel average of 127 or less counts as dark. For example, (20, 40, 60) averages 40, so
    // the second colour is lightened to (55, 75, 115), with blue moved further than red and green.
    const bool escura = (c.red() + c.green() + c.blue()) / 3 <= 127;
    // Each shifted channel is clamped to 0..255.
    auto ajusta = [](int v, int d) { return std::clamp(v + d, 0, 255); };
    return escura ? QColor(ajusta(c.red(), 35), ajusta(c.green(), 35), ajusta(c.blue(), 55))
                  : QColor(ajusta(c.red(), -35), ajusta(c.green(), -35), ajusta(c.blue(), -65));
}

// Sorts a column by a hidden number instead of its text.
class ItemNumerico : public QTableWidgetItem {
public:
    using QTableWidgetItem::QTableWidgetItem;
    bool operator<(const QTableWidgetItem& o) const override {
        // Both items are compared by their UserRole number; an item with no stored number counts
        // as 0.
        return data(Qt::UserRole).toLongLong() < o.data(Qt::UserRole).toLongLong();
    }
};

// Energy as a bar in the club's colour.
class DelegadoEnergia : public QStyledItemDelegate {
public:
    explicit DelegadoEnergia(QColor cor, QObject* pai) : QStyledItemDelegate(pai), cor_(cor) {}
    void paint(QPainter* p, const QStyleOptionViewItem& op, const QModelIndex& i) const override {
        // Passing an empty index paints only the cell's background and selection, with no text,
        // before the bar is drawn on top.
        QStyledItemDelegate::paint(p, op, QModelIndex());
        // Energy is read from UserRole and clamped to 0..100.
        const int v = std::clamp(i.data(Qt::UserRole).toInt(), 0, 100);
        QRect r = op.rect.adjusted(3, 4, -3, -4);
        p->setPen(Qt::gray);
        p->drawRect(r);
        // Bar width is proportional to energy: a 70 px column leaves 64 px after the 3 px margins,
        // so energy 50 fills 32 px.
        r.setWidth(r.width() * v / 100);
        // The fill is inset by one pixel so the grey outline stays visible.
        p->fillRect(r.adjusted(1, 1, 0, 0), cor_);
    }
    QColor cor() const { return cor_; }

private:
    QColor cor_;
};

QPixmap picturamoral(int moral) {
    QPixmap px(14, 14);
    px.fill(Qt::transparent);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor cores[3] = {QColor(210, 40, 40), QColor(230, 190, 30), QColor(40, 170, 60)};
    // Moral 1 is red, 2 yellow and 3 green; values outside 1..3 take the nearest end.
    p.setBrush(cores[std::clamp(moral, 1, 3) - 1]);
    p.setPen(Qt::black);
    p.drawEllipse(1, 1, 12, 12);
    return px;
}

// The player panel's picture: a head and shoulders in a shirt.
QPixmap picturajogador(const QColor& camisa) {
    QPixmap px(44, 44);
    px.fill(Qt::transparent);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(30, 30, 30), 1.2));
    p.setBrush(camisa);
    p.drawRoundedRect(QRectF(6, 26, 32, 18), 8, 8);
    p.setBrush(QColor(224, 186, 150));
    p.drawEllipse(QRectF(13, 4, 18, 20));
    return px;
}

// The referee picture: a whistle.
QPixmap picturaarbitro() {
    QPixmap px(28, 28);
    px.fill(Qt::transparent);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(QColor(230, 230, 235));
    p.drawEllipse(QRectF(4, 10, 14, 14));
    p.drawRect(QRectF(14, 10, 11, 6));
    p.setBrush(Qt::black);
    p.drawEllipse(QRectF(9, 15, 4, 4));
    p.setPen(QPen(QColor(200, 30, 30), 2));
    p.drawLine(QPointF(6, 4), QPointF(10, 9));
    return px;
}

// Every text on this screen is one of these labels, with the club's text colour as its default
// colour; corestime recolours them by matching that default.
RotuloHtml* rotulo(QWidget* pai, const QColor& cor, int pontos = 10, bool negrito = false) {
    auto* r = new RotuloHtml(pai);
    QFont f = r->font();
    f.setPointSize(pontos);
    f.setBold(negrito);
    r->setFont(f);
    r->setCorPadrao(cor);
    return r;
}
} // namespace

TelaClube::TelaClube(Jogo& jogo, int clube, QWidget* pai) : TelaBase(pai), jogo_(jogo), clube_(clube) {
    setWindowTitle("Quintaro 2010");
    setFixedSize(1280, 720);
    // at() rejects a bad club index before any widget is built.
    const time_& t = jogo_.times.at(static_cast<size_t>(clube_));
    const QColor texto = corbgr(t.cortexto);

    auto* geral = new QVBoxLayout(this);
    geral->setContentsMargins(8, 4, 8, 8);
    barra_ = new QToolBar(this);
    barra_->setIconSize(QSize(24, 24));
    geral->addWidget(barra_);
    montabarra();
    montatopo(this);

    auto* meio = new QHBoxLayout;
    lista_ = new QTableWidget(0, NUM_COLUNAS, this);
    lista_->setHorizontalHeaderLabels({"id", "", tq("P", "posição"), "", tq("Nome"), tq("Lado"), tq("F", "força"), tq("Energia"),
                                       tq("Salário"), tq("Passe", "valor do passe"), tq("G", "gols"), tq("Car."), tq("I", "idade"), tq("M", "moral")});
    // The hidden ID column holds the player index that jogadordalinha reads, so rows can be
    // re-sorted without losing their player.
    lista_->setColumnHidden(ID, true);
    lista_->horizontalHeader()->setStretchLastSection(true);
    lista_->verticalHeader()->hide();
    lista_->setSelectionBehavior(QAbstractItemView::SelectRows);
    lista_->setSelectionMode(QAbstractItemView::SingleSelection);
    lista_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lista_->verticalHeader()->setDefaultSectionSize(20);
    // Widths are indexed by column; entry 0 (ID) is skipped because that column is hidden.
    const int larguras[NUM_COLUNAS] = {0, 28, 24, 36, 160, 40, 32, 70, 80, 70, 30, 70, 30, 26};
    for (int c = 1; c < NUM_COLUNAS; ++c) lista_->setColumnWidth(c, larguras[c]);
    lista_->setItemDelegateForColumn(ENERGIA, new DelegadoEnergia(corenergia(), this));
    // Only "P", "Salário" and "Passe" re-sort the list.
    lista_->horizontalHeader()->setSectionsClickable(true);
    connect(lista_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) {
        // Sorting uses the UserRole numbers of ItemNumerico; any other header click leaves the
        // order as it is.
        if (c == POSICAO || c == SALARIO || c == PASSE) lista_->sortItems(c);
    });
    // Every selection change recomputes selecionado_ (-1 with no row) and redraws the player card.
    connect(lista_, &QTableWidget::itemSelectionChanged, this, [this] {
        const auto linhas = lista_->selectionModel()->selectedRows();
        selecionado_ = linhas.isEmpty() ? -1 : jogadordalinha(linhas.first().row());
        mostrajogador();
    });
    meio->addWidget(lista_, 3);

    auto* direita = new QVBoxLayout;
    painel_ = new QStackedWidget(this);
    // The player's card: his lines at the top, his buttons at the foot, in a framed box so the
    // panel reads as one piece even before a row is picked.
    auto* pjog = new QFrame(painel_);
    pjog->setObjectName("cartaojogador");
    pjog->setStyleSheet("QFrame#cartaojogador{background:rgba(0,0,0,45);border:1px solid rgba(255,255,255,70);border-radius:6px;}");
    auto* lj = new QVBoxLayout(pjog);
    lj->setContentsMargins(12, 10, 12, 10);
    lj->setSpacing(6);
    jognome_ = rotulo(pjog, texto, 12, true);
    foto_ = new QToolButton(pjog);
    foto_->setIcon(QIcon(picturajogador(corbgr(t.cor))));
    foto_->setIconSize(QSize(44, 44));
    foto_->setAutoRaise(true);
    foto_->setToolTip(tq("Histórico do Jogador"));
    foto_->setCursor(Qt::PointingHandCursor);
    jogdados_ = rotulo(pjog, texto);
    jogstatus_ = rotulo(pjog, QColor(255, 120, 120), 10, true);
    jogcontrato_ = rotulo(pjog, texto);
    auto* cabeca = new QHBoxLayout;
    cabeca->addWidget(foto_);
    cabeca->addWidget(jognome_, 1);
    lj->addLayout(cabeca);
    // Casts give the initializer list a single element type.
    for (QWidget* w : {static_cast<QWidget*>(jogdados_), static_cast<QWidget*>(jogstatus_), static_cast<QWidget*>(jogcontrato_)})
        lj->addWidget(w);
    auto* botoes = new QGridLayout;
    vender_ = new QPushButton(tq("vender"), pjog);
    contrato_ = new QPushButton(tq("contrato"), pjog);
    aposentar_ = new QPushButton(tq("aposentar"), pjog);
    numero_ = new QPushButton(tq("Escolher número"), pjog);
    botoes->addWidget(vender_, 0, 0);
    botoes->addWidget(contrato_, 0, 1);
    botoes->addWidget(aposentar_, 1, 0);
    botoes->addWidget(numero_, 1, 1);
    lj->addStretch();
    lj->addLayout(botoes);
    painel_->addWidget(pjog);
    auto* pconf = new QWidget(painel_);
    auto* lc = new QVBoxLayout(pconf);
    lc->setContentsMargins(0, 0, 0, 0);
    confrontos_ = rotulo(pconf, texto);
    confrontos_->setQuebraLinha(true);
    lc->addWidget(confrontos_);
    verconfrontos_ = rotulo(pconf, texto);
    verconfrontos_->setText("<shad><u>" + tq("(ver todos os confrontos)") + "</u></shad>");
    lc->addWidget(verconfrontos_);
    auto* titulo = rotulo(pconf, texto);
    titulo->setText("<shad><b>" + tq("Últimas temporadas") + "</b></shad>");
    lc->addWidget(titulo);
    // Two lines: index 0 is this club and index 1 the next opponent, filled by mostraproximo.
    for (RotuloHtml*& u : ultimas_) {
        u = rotulo(pconf, texto, 9);
        u->setQuebraLinha(true);
        lc->addWidget(u);
    }
    lc->addStretch();
    painel_->addWidget(pconf);
    direita->addWidget(painel_, 2);
    connect(numero_, &QPushButton::clicked, this, [this] { escolhenumerodialogo(); });
    // The squad menu (right click) on the row under the mouse.
    lista_->setContextMenuPolicy(Qt::CustomContextMenu);
    // The row is selected before the menu is built, so the menu and the panel buttons act on the
    // same player.
    connect(lista_, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        const QModelIndex i = lista_->indexAt(p);
        if (!i.isValid()) return;
        lista_->selectRow(i.row());
        QMenu menu(this);
        montamenuelenco(&menu, jogadordalinha(i.row()));
        // montamenuelenco adds nothing for a player outside this club, and an empty menu is not
        // shown.
        if (!menu.isEmpty()) menu.exec(lista_->viewport()->mapToGlobal(p));
    });
    connect(vender_, &QPushButton::clicked, this, [this] {
        // Index 0 or below means no player here, the same rule mostrajogador uses.
        if (selecionado_ <= 0) return;
        // The button toggles: a listed player is taken off the sale list, any other player opens
        // the sale dialog.
        if (jogo_.jogadores[static_cast<size_t>(selecionado_)].avenda) retiralista();
        else vende();
    });
    connect(contrato_, &QPushButton::clicked, this, [this] { abrecontrato(); });
    connect(aposentar_, &QPushButton::clicked, this, [this] { aposenta(); });

    auto* proximo = new QWidget(this);
    auto* lp = new QGridLayout(proximo);
    escudoadv_ = new QLabel(proximo);
    escudoadv_->setFixedSize(64, 64);
    escudoadv_->setAlignment(Qt::AlignCenter);
    advnome_ = rotulo(proximo, texto, 12, true);
    competicao_ = rotulo(proximo, texto);
    local_ = rotulo(proximo, texto);
    lp->addWidget(escudoadv_, 0, 0, 3, 1);
    lp->addWidget(advnome_, 0, 1);
    lp->addWidget(competicao_, 1, 1);
    lp->addWidget(local_, 2, 1);
    // The opponent's crest and name open his squad in the club view.
    advnome_->setClicavel(true);
    connect(advnome_, &RotuloHtml::clicado, this, [this] {
        // The opponent is looked up at click time, so the link follows the fixtures as they stand.
        const int adv = proximojogo(jogo_, clube_).adversario;
        if (adv >= 0) abreelencoclube(jogo_, adv, this);
    });
    botaoconfrontos_ = new QPushButton(tq("Histórico confrontos"), proximo);
    botaoconfrontos_->setCheckable(true);
    lp->addWidget(botaoconfrontos_, 3, 0, 1, 2);
    connect(botaoconfrontos_, &QPushButton::toggled, this, [this](bool m) { mostraconfrontos(m); });
    arbitro_ = new QToolButton(proximo);
    arbitro_->setIcon(QIcon(picturaarbitro()));
    arbitro_->setIconSize(QSize(28, 28));
    arbitro_->setAutoRaise(true);
    lp->addWidget(arbitro_, 0, 2, 3, 1, Qt::AlignTop);
    connect(arbitro_, &QToolButton::clicked, this, [this] {
        // The referee is also resolved at click time; with none, the click does nothing.
        const int a = arbitrodavez(jogo_, jogo_.ciclo.vezatual, clube_);
        if (a < 0) return;
        TelaArbitro t(a, this);
        t.exec();
    });
    direita->addWidget(proximo);
    escalar_ = new QPushButton(tq("Escalar Time"), this);
    QFont fe = escalar_->font();
    fe.setPointSize(13);
    fe.setBold(true);
    escalar_->setFont(fe);
    escalar_->setMinimumHeight(44);
    // The cycle's "Escalar Time" makes the automatic save.
    connect(escalar_, &QPushButton::clicked, this, [this] { emit escalarTime(); });
    direita->addWidget(escalar_);
    meio->addLayout(direita, 2);
    geral->addLayout(meio, 1);
    // The note falls over the list's light rows: dark text.
    aviso_ = rotulo(this, QColor(20, 70, 30), 14, true);
    aviso_->hide();
    ligahistorico();
    // A purchase or a loan made in any club view opened over this screen changes the cash
    // and the squad shown here.
    connect(&AvisoMercado::instancia(), &AvisoMercado::negociou, this, [this] { atualiza(); });
    atualiza();
}

void TelaClube::montabarra() {
    auto* opcoes = new QMenu(this);
    QAction* salvar = opcoes->addAction(tq("Salvar jogo"));
    // F2 and F3 also work with the menu closed because the actions are added to the screen itself
    // further down.
    salvar->setShortcut(Qt::Key_F2);
    connect(salvar, &QAction::triggered, this, [this] { this->salvar(); });
    QAction* telaopcoes = opcoes->addAction(tq("Opções"));
    telaopcoes->setShortcut(Qt::Key_F3);
    connect(telaopcoes, &QAction::triggered, this, [this] { abreopcoes(); });
    QAction* sair = opcoes->addAction(tq("Sair do jogo"));
    montacarreira(opcoes, sair);
    connect(sair, &QAction::triggered, this, [this] { emit sairDoJogo(); });
    QAction* sobre = opcoes->addAction(tq("Sobre o jogo"));
    connect(sobre, &QAction::triggered, this, [this] {
        QMessageBox m(QMessageBox::Information, tq("Sobre o jogo"), textosobre(), QMessageBox::Ok, this);
        m.setTextFormat(Qt::PlainText);  // the folder's name is shown as it is
        m.exec();
    });
    auto* acao = barra_->addAction(tq("Opções"));
    acao->setToolTip(tq("Opções"));
    acao->setObjectName("opcoes");
    acao->setMenu(opcoes);
    // Clicking the toolbar button pops the same menu at the cursor.
    connect(acao, &QAction::triggered, this, [this, opcoes] { opcoes->exec(QCursor::pos()); });
    addAction(salvar);
    addAction(telaopcoes);
    // Each part adds its own entries before ordenabarra fixes their order, so it must run last.
    montabarrafinancas();
    montabarracompeticoes();
    montabarrahistorico();
    ordenabarra();
}

void TelaClube::ordenabarra() {
    // The toolbar reads in one fixed order whichever part of the screen built each entry;
    // entries not named here keep their place after these.
    const char* ordem[] = {"opcoes", "tabeladejogos", "financas", "classificacao", "estadio", "vertimes",
                           "procurar", "rankingtecnicos", "campeoes", "artilheiros", "rankings"};
    QList<QAction*> acoes = barra_->actions();
    QList<QAction*> ordenadas;
    // Entries are collected in the listed order; every action carrying a given name is taken, in
    // toolbar order.
    for (const char* nome : ordem)
        for (QAction* a : acoes)
            if (a->objectName() == QLatin1String(nome)) ordenadas << a;
    for (QAction* a : acoes)
        if (!ordenadas.contains(a)) ordenadas << a;
    // Removing and re-adding every action is what reorders the bar.
    for (QAction* a : acoes) barra_->removeAction(a);
    barra_->addActions(ordenadas);
    // The toolbar creates the buttons when actions are added, so their widgets can only be named
    // after the re-add.
    for (QAction* a : ordenadas)
        if (QWidget* w = barra_->widgetForAction(a)) w->setObjectName("barra_" + a->objectName());
}

void TelaClube::abrejogosdotime() {
    TelaJogosTime tela(jogo_, clube_, this);
    tela.setFechavel(true);
    tela.exec();
}

void TelaClube::abreopcoes() {
    TelaOpcoes tela(jogo_, this);
    // The options screen can call back to repaint the squad list, e.g. after a change to the row
    // colouring.
    tela.definerepintalista([this] { preenchelista(); });
    tela.exec();
}

void TelaClube::montatopo(QWidget* pai) {
    const time_& t = jogo_.times.at(static_cast<size_t>(clube_));
    const QColor texto = corbgr(t.cortexto);
    auto* topo = new QHBoxLayout;
    escudo_ = new QLabel(pai);
    escudo_->setFixedSize(80, 80);
    escudo_->setAlignment(Qt::AlignCenter);
    topo->addWidget(escudo_);
    auto* esquerda = new QVBoxLayout;
    nome_ = rotulo(pai, texto, 20, true);
    tecnico_ = rotulo(pai, texto, 11);
    divisao_ = rotulo(pai, texto, 11);
    esquerda->addWidget(nome_);
    esquerda->addWidget(tecnico_);
    esquerda->addWidget(divisao_);
    topo->addLayout(esquerda, 2);
    auto* centro = new QVBoxLayout;
    data_ = rotulo(pai, texto, 11, true);
    caixa_ = rotulo(pai, texto, 12, true);
    noticias_ = rotulo(pai, texto, 10);
    noticias_->setToolTip(tq("Abrir caixa de emails (F7)"));
    centro->addWidget(data_);
    centro->addWidget(caixa_);
    // The cash opens the balance sheet.
    caixa_->setClicavel(true);
    caixa_->setToolTip(tq("Finanças do Time"));
    connect(caixa_, &RotuloHtml::clicado, this, [this] {
        TelaBalanco tela(jogo_, clube_, this);
        tela.exec();
    });
    centro->addWidget(botaocaixapostal(pai, noticias_, [this] { abrecaixapostal(); }));
    topo->addLayout(centro, 1);
    auto* confianca = new QFormLayout;
    diretoria_ = new QProgressBar(pai);
    torcida_ = new QProgressBar(pai);
    for (QProgressBar* b : {diretoria_, torcida_}) {
        b->setRange(0, 100);
        b->setMaximumHeight(14);
        b->setTextVisible(false);
    }
    auto* rd = rotulo(pai, texto, 9);
    rd->setText("<shad>" + tq("Confiança diretoria:") + "</shad>");
    auto* rt = rotulo(pai, texto, 9);
    rt->setText("<shad>" + tq("Confiança torcida:") + "</shad>");
    confianca->addRow(rd, diretoria_);
    confianca->addRow(rt, torcida_);
    moral_ = new QLabel(pai);
    numjogadores_ = rotulo(pai, texto, 10);
    auto* cores = new QPushButton(tq("Cores do time"), pai);
    connect(cores, &QPushButton::clicked, this, [this] { corestime(); });
    auto* linha = new QHBoxLayout;
    linha->addWidget(moral_);
    linha->addWidget(numjogadores_);
    linha->addWidget(cores);
    confianca->addRow(linha);
    topo->addLayout(confianca, 1);
    // The header is appended to the layout built in the constructor, so this must run after the
    // toolbar is added and before the squad table.
    static_cast<QVBoxLayout*>(layout())->addLayout(topo);
}

void TelaClube::atualiza() {
    time_& t = jogo_.times.at(static_cast<size_t>(clube_));
    // Refreshing also records this club's coach as the current coach in the game state.
    jogo_.estado.tecnicoatual = t.tecnico;
    const QPixmap crest(q(escudo(jogo_, clube_)));
    // A crest that fails to load leaves an empty picture rather than a scaled null pixmap.
    escudo_->setPixmap(crest.isNull() ? QPixmap() : crest.scaled(76, 76, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    nome_->setText("<shad>" + literal(q(t.nome.utf8())) + "</shad>");
    const std::string tecnico = t.tecnico >= 0 && t.tecnico < static_cast<int>(jogo_.tecnicos.size())
                                    ? jogo_.tecnicos[static_cast<size_t>(t.tecnico)].nome.utf8()
                                    : std::string();
    tecnico_->setText("<shad>" + tq("Téc: %1").arg(literal(q(tecnico))) + "</shad>");
    data_->setText("<shad>" + q(textodata(jogo_.dataatual)) + "</shad>");
    divisao_->setText("<shad>" + q(linhadivisao(jogo_, clube_)) + "</shad>");
    caixa_->setText("<shad>$ " + q(textodinheiro(reais(t.caixa))) + "</shad>");
    noticias_->setText("<shad>" + textonaolidas(naolidas(jogo_, clube_)) + "</shad>");
    // Negative confidence is shown as an empty bar.
    diretoria_->setValue(std::max(0, t.confdiretoria));
    torcida_->setValue(std::max(0, t.conftorcida));
    // A squad moral of 0 is shown as 3, the green ball.
    moral_->setPixmap(picturamoral(t.moralelenco == 0 ? 3 : t.moralelenco));
    moral_->setToolTip(q(textomoraltime(t.moralelenco == 0 ? 3 : t.moralelenco)));
    numjogadores_->setText("<shad>" + tq("%1 jogadores").arg(QString::number(t.elenco)) + "</shad>");
    preenchelista();
    mostraproximo();
    mostrajogador();
    update();
}

void TelaClube::preenchelista() {
    // The squad is repaired before it is read.
    reparaelenco(jogo_, clube_);
    // The selected player is kept so he can be selected again after the rows are rebuilt, whatever
    // row he ends up in.
    const int anterior = selecionado_;
    // With sorting off, setItem places each item in the row being filled.
    lista_->setSortingEnabled(false);
    lista_->clearContents();
    const std::vector<int> ordem = elencoordenado(jogo_, clube_);
    lista_->setRowCount(static_cast<int>(ordem.size()));
    // The current competition indexes the bookings and suspension arrays, clamped to a valid slot.
    const int tipo = std::clamp(jogo_.estado.competicaoatual, 0, NUM_COMPETICOES - 1);
    const int32_t coresposicao[5] = {jogo_.estado.cor0, jogo_.estado.cor1, jogo_.estado.cor2, jogo_.estado.cor3, jogo_.estado.cor4};
    for (int linha = 0; linha < static_cast<int>(ordem.size()); ++linha) {
        const int i = ordem[static_cast<size_t>(linha)];
        const jogador_& j = jogo_.jogadores[static_cast<size_t>(i)];
        auto poe = [&](int coluna, QTableWidgetItem* item) { lista_->setItem(linha, coluna, item); };
        auto numero = [](const QString& texto, qlonglong v) {
            auto* it = new ItemNumerico(texto);
            it->setData(Qt::UserRole, v);
            return it;
        };
        poe(ID, numero(QString::number(i), i));
        const bool suspenso = j.cartoes[tipo] >= 3 || j.suspensao[tipo] > 0;
        const bool machucado = lesionado(jogo_, i);
        auto* status = numero(j.camisa > 0 ? QString::number(j.camisa) : QString(), j.camisa);
        // An injury shows before a suspension, and the transfer mark shows only when the player is
        // neither injured nor suspended.
        if (suspenso || machucado) status->setIcon(Recursos::instancia().icone(machucado ? "i_ct" : "i_cv"));
        else if (j.marcatransferencia) status->setIcon(Recursos::instancia().icone("i_sub"));
        poe(STATUS, status);
        // Position sorting keys on the squad order times 1000 plus the current row, so players
        // with equal keys keep their list order; e.g. key 2 on row 5 gives 2005.
        poe(POSICAO, numero(QString(QChar(letraposicao(j.posicao))), chaveordemelenco(j) * 1000 + linha));
        // Condition: three bookings, a suspension or an injury, each with the star when he is one.
        auto* condicao = new QTableWidgetItem(j.estrela ? "★" : "");
        // Three bookings take precedence over a suspension, and a suspension over an injury.
        const char* sinal = j.cartoes[tipo] >= 3 ? "i_ca" : j.suspensao[tipo] > 0 ? "i_cv" : machucado ? "i_ct" : nullptr;
        if (sinal) condicao->setIcon(Recursos::instancia().icone(sinal));
        poe(CONDICAO, condicao);
        auto* nome = new QTableWidgetItem(q(j.nome.utf8()));
        nome->setToolTip(q(dicacontrato(jogo_, i)));
        poe(NOME, nome);
        poe(LADO, new QTableWidgetItem(q(std::string(letralado(j.lado)))));
        poe(FORCA, numero(QString::number(j.forca), j.forca));
        poe(ENERGIA, numero(QString(), j.energia));
        const int64_t salario = reais(j.salario);
        poe(SALARIO, numero(q(milhares(salario)), salario));
        // A listed player shows his asking price instead of his transfer value.
        const int64_t passe = reais(j.avenda ? j.precopedido : j.passe);
        auto* cpasse = numero(q(textok(passe)), passe);
        cpasse->setToolTip(q(textodinheiro(passe)));
        poe(PASSE, cpasse);
        poe(GOLS, numero(QString::number(j.gols), j.gols));
        auto* hab = new QTableWidgetItem(q(j.habilidade1 == j.habilidade2 ? std::string(siglahabilidade(j.habilidade1))
                                                                           : textohabilidades(j.habilidade1, j.habilidade2)));
        hab->setToolTip(q(std::string(nomehabilidade(j.habilidade1)) +
                          (j.habilidade1 != j.habilidade2 ? "/" + std::string(nomehabilidade(j.habilidade2)) : "")));
        poe(HABILIDADES, hab);
        auto* idade = numero(QString::number(j.idade), j.idade);
        // Ages over 31 are red, all others blue.
        idade->setForeground(j.idade > 31 ? Qt::red : Qt::blue);
        poe(IDADE, idade);
        auto* moral = new QTableWidgetItem;
        moral->setIcon(picturamoral(j.moral));
        poe(MORAL, moral);
        // With the option on, the row takes the configured colour of the player's position (0..4);
        // otherwise the rows alternate in light stripes.
        const QColor fundo = jogo_.estado.opcornalista && j.posicao >= 0 && j.posicao < 5
                                 ? corbgr(coresposicao[j.posicao])
                                 : (linha % 2 ? QColor(236, 242, 236) : Qt::white);
        for (int c = 0; c < NUM_COLUNAS; ++c)
            if (QTableWidgetItem* it = lista_->item(linha, c)) it->setBackground(fundo);
    }
    lista_->setSortingEnabled(false);
    // Selecting the row again fires the selection handler, which restores selecionado_ and redraws
    // the card.
    if (anterior >= 0) selecionajogador(anterior);
}

int TelaClube::jogadordalinha(int linha) const {
    const QTableWidgetItem* it = lista_->item(linha, ID);
    // A row without an ID item yields -1.
    return it ? it->data(Qt::UserRole).toInt() : -1;
}

void TelaClube::selecionajogador(int jogador) {
    for (int l = 0; l < lista_->rowCount(); ++l)
        if (jogadordalinha(l) == jogador) {
            lista_->selectRow(l);
            return;
        }
}

void TelaClube::mostrajogador() {
    // The player must still belong to this club, so a player sold since being selected leaves the
    // card empty.
    const bool tem = selecionado_ > 0 && selecionado_ < static_cast<int>(jogo_.jogadores.size()) &&
                     jogo_.jogadores[static_cast<size_t>(selecionado_)].time == clube_;
    numero_->setEnabled(tem);
    foto_->setVisible(tem);
    if (!tem) {
        for (RotuloHtml* r : {jognome_, jogdados_, jogstatus_, jogcontrato_}) r->setText({});
        // With nobody picked the player's buttons have nobody to act on.
        vender_->setText(tq("vender"));
        for (QPushButton* b : {vender_, contrato_, aposentar_}) b->setEnabled(false);
        return;
    }
    const jogador_& j = jogo_.jogadores[static_cast<size_t>(selecionado_)];
    const int tipo = std::clamp(jogo_.estado.competicaoatual, 0, NUM_COMPETICOES - 1);
    QString nome = (j.camisa > 0 ? QString::number(j.camisa) + " - " : QString()) + literal(q(j.nome.utf8())) + " (" +
                   QChar(letraposicao(j.posicao)) + ")";
    jognome_->setText("<shad>" + nome + "</shad>");
    QString caracteristicas = q(std::string(nomehabilidade(j.habilidade1)));
    if (j.habilidade1 != j.habilidade2) caracteristicas += "/" + q(std::string(nomehabilidade(j.habilidade2)));
    jogdados_->setText("<shad>" + tq("Força: %1").arg(QString::number(j.forca)) + "<br>" +
                       tq("Idade %1").arg(QString::number(j.idade)) + "<br>" +
                       tq("Valor Passe: $%1").arg(q(textodinheiro(reais(j.passe)))) + "<br>" +
                       tq("Salário %1").arg(q(textoreais(reais(j.salario)))) + "<br>" +
                       tq("Jogos: %1").arg(QString::number(j.jogos)) + "<br>" + tq("Gols: %1").arg(QString::number(j.gols)) +
                       "<br>" + tq("C.A.: %1").arg(QString::number(j.cartoes[tipo])) + "<br>" +
                       tq("Características: %1").arg(caracteristicas) + "</shad>");
    jogstatus_->setText("<shad>" + q(statusjogador(jogo_, selecionado_)) + "</shad>");
    // The line names the contract itself ("Contrato até ...", "Emprestado até ..."): no second "Contrato:".
    jogcontrato_->setText("<shad>" + q(contratojogador(jogo_, selecionado_)) + "</shad>");
    vender_->setText(j.avenda ? tq("Retirar da lista de venda") : tq("vender"));
    // Enabled for a listed player, so he can be withdrawn, or when podevender allows a sale.
    vender_->setEnabled(j.avenda || podevender(jogo_, selecionado_));
    contrato_->setEnabled(podeproporcontrato(jogo_, selecionado_));
    aposentar_->setEnabled(podeaposentar(jogo_, selecionado_));
}

void TelaClube::mostraproximo() {
    mostraarbitro();
    const ProximoJogo p = proximojogo(jogo_, clube_);
    // The head-to-head toggle has nothing to show without a match.
    botaoconfrontos_->setEnabled(p.adversario >= 0);
    if (p.adversario < 0) {
        escudoadv_->clear();
        advnome_->setText("<shad>" + tq("Sem jogo hoje") + "</shad>");
        competicao_->setText({});
        local_->setText({});
        return;
    }
    const QPixmap crest(q(escudo(jogo_, p.adversario)));
    escudoadv_->setPixmap(crest.isNull() ? QPixmap() : crest.scaled(60, 60, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    advnome_->setText("<shad>" + literal(q(p.adversariotexto)) + "</shad>");
    competicao_->setText("<shad>" + literal(q(p.competicao)) + "</shad>");
    local_->setText("<shad>" + literal(q(p.local)) + "</shad>");
    const Confrontos c = confrontos(jogo_, clube_, p.adversario);
    const std::string nossos = jogo_.times[static_cast<size_t>(clube_)].nome.utf8();
    const std::string deles = jogo_.times[static_cast<size_t>(p.adversario)].nome.utf8();
    // The same line format serves both clubs, with wins and goals swapped for the opponent.
    auto linha = [](const std::string& nome, int v, int d, int gp, int gc) {
        return literal(q(nome)) + tq(": V %1  D %2  GP %3  GC %4")
                                      .arg(QString::number(v), QString::number(d), QString::number(gp), QString::number(gc));
    };
    confrontos_->setText("<shad><b>" + literal(q(c.titulo)) + "</b><br>" +
                         linha(nossos, c.vitorias[0], c.vitorias[1], c.gols[0], c.gols[1]) + "<br>" +
                         linha(deles, c.vitorias[1], c.vitorias[0], c.gols[1], c.gols[0]) + "<br>" + literal(q(c.ultimojogo)) +
                         "</shad>");
    const int clubes[2] = {clube_, p.adversario};
    for (int k = 0; k < 2; ++k) {
        const int clube = clubes[k];
        ultimas_[k]->setText("<shad><b>" + literal(q(jogo_.times[static_cast<size_t>(clube)].nome.utf8())) + ":</b> " +
                             literal(q(ultimastemporadas(jogo_, clube, 3))) + "</shad>");
        // Only the clubs of the leagues played have a retrospective to open.
        ultimas_[k]->setClicavel(clube < jogo_.estado.numtimesligas);
    }
}

void TelaClube::mostraarbitro() {
    // The referee icon is hidden when there is no match or no referee is assigned.
    const int a = proximojogo(jogo_, clube_).adversario >= 0 ? arbitrodavez(jogo_, jogo_.ciclo.vezatual, clube_) : -1;
    arbitro_->setVisible(a >= 0);
    if (a < 0) return;
    const std::string_view n = arbitro(a).nome;
    arbitro_->setToolTip(tq("Árbitro: %1").arg(QString::fromUtf8(n.data(), static_cast<int>(n.size()))));
}

// Page 0 is the player card, page 1 the head-to-head page.
void TelaClube::mostraconfrontos(bool mostrar) { painel_->setCurrentIndex(mostrar ? 1 : 0); }

QString TelaClube::textodivisao() const { return divisao_->textoSimples(); }
QString TelaClube::textocaixa() const { return caixa_->textoSimples(); }
QString TelaClube::textoproximo() const { return advnome_->textoSimples() + " | " + competicao_->textoSimples(); }
QString TelaClube::textolocal() const { return local_->textoSimples(); }
QString TelaClube::textostatus() const { return jogstatus_->textoSimples(); }
QString TelaClube::textocontrato() const { return jogcontrato_->textoSimples(); }
QString TelaClube::textoconfrontos() const { return confrontos_->textoSimples(); }

void TelaClube::escolhenumerodialogo() {
    if (selecionado_ <= 0) return;
    TelaNumero tela(jogo_, selecionado_, this);
    if (tela.exec() != QDialog::Accepted) return;
    // The index chosen in the dialog's list is passed straight to escolhenumero.
    escolhenumero(jogo_, selecionado_, tela.numeros()->currentIndex());
    preenchelista();
    mostrajogador();
}

void TelaClube::vende() {
    // The checks are repeated here because the context menu calls this directly.
    if (selecionado_ <= 0 || !podevender(jogo_, selecionado_)) return;
    TelaVenda venda(jogo_, selecionado_, this);
    venda.exec();
    // Refreshes whether the sale dialog was accepted or cancelled.
    atualiza();
}

void TelaClube::retiralista() {
    if (selecionado_ <= 0 || !jogo_.jogadores[static_cast<size_t>(selecionado_)].avenda) return;
    retiradalista(jogo_, selecionado_);
    atualiza();
}

void TelaClube::aposenta() {
    if (selecionado_ <= 0 || !podeaposentar(jogo_, selecionado_)) return;
    // The squad size is taken before retiring, to detect a youth player appended in his place.
    const size_t antes = jogo_.jogadores.size();
    if (!aposentajogador(jogo_, selecionado_)) return;
    // The youth player takes the retired one's row.
    if (jogo_.jogadores.size() > antes) selecionado_ = static_cast<int>(jogo_.jogadores.size()) - 1;
    atualiza();
}

void TelaClube::montamenuelenco(QMenu* menu, int jogador) {
    if (jogador <= 0 || static_cast<size_t>(jogador) >= jogo_.jogadores.size() ||
        jogo_.jogadores[static_cast<size_t>(jogador)].time != clube_)
        return;
    // vende, abrecontrato and aposenta act on selecionado_, so the clicked player is selected
    // first.
    if (jogador != selecionado_) selecionajogador(jogador);
    const jogador_& j = jogo_.jogadores[static_cast<size_t>(jogador)];
    QAction* vender = menu->addAction(tq("Vender jogador"));
    vender->setEnabled(!j.avenda && podevender(jogo_, jogador));
    connect(vender, &QAction::triggered, this, [this] { vende(); });
    QAction* contrato = menu->addAction(tq("Propor contrato"));
    // Also requires the card's contract button to be enabled, so the menu and the card agree.
    contrato->setEnabled(podeproporcontrato(jogo_, jogador) && contrato_->isEnabled());
    connect(contrato, &QAction::triggered, this, [this] { abrecontrato(); });
    QAction* aposentar = menu->addAction(tq("Aposentar jogador"));
    aposentar->setEnabled(podeaposentar(jogo_, jogador));
    connect(aposentar, &QAction::triggered, this, [this] { aposenta(); });
    if (j.avenda) connect(menu->addAction(tq("Retirar da lista de venda")), &QAction::triggered, this, [this] { retiralista(); });
    connect(menu->addAction(tq("Escolher número")), &QAction::triggered, this, [this] { escolhenumerodialogo(); });
    menuhistorico(menu, jogador);
    menu->addSeparator();
    // The market entries refresh the screen through atualiza once a deal is made.
    acoesmercadoelenco(menu, jogo_, jogador, this, [this] { atualiza(); });
}

void TelaClube::corestime() {
    time_& t = jogo_.times.at(static_cast<size_t>(clube_));
    TelaCoresTime tela(corbgr(t.cor), corbgr(t.cortexto), this);
    if (tela.exec() != QDialog::Accepted) return;
    // Packs a QColor into the stored format: red in the low byte, blue in bits 16-23; e.g. (255,
    // 0, 0) becomes 255.
    auto bgr = [](const QColor& c) { return static_cast<int32_t>(c.red() | (c.green() << 8) | (c.blue() << 16)); };
    const int32_t cor = bgr(tela.principal()), texto = bgr(tela.secundaria());
    // An unchanged pair of colours stops here with nothing redrawn.
    if (cor == t.cor && texto == t.cortexto) return;
    const QColor antigo = corbgr(t.cortexto);
    t.cor = cor;
    t.cortexto = texto;
    // Everything painted in the club's colours follows: texts, energy bars, background.
    for (RotuloHtml* r : findChildren<RotuloHtml*>())
        if (r->corPadrao() == antigo) r->setCorPadrao(corbgr(texto));
    QAbstractItemDelegate* anterior = lista_->itemDelegateForColumn(ENERGIA);
    // The new delegate is installed before the old one is deleted, so the column is never left
    // without one.
    lista_->setItemDelegateForColumn(ENERGIA, new DelegadoEnergia(corenergia(), this));
    delete anterior;
    lista_->viewport()->update();
    update();
}

QColor TelaClube::corenergia() const {
    const time_& t = jogo_.times.at(static_cast<size_t>(clube_));
    const QColor c = corbgr(t.cor);
    // A near-white main colour (every channel above 230) would vanish on the white rows, so the
    // bars use the text colour instead.
    return c.red() > 230 && c.green() > 230 && c.blue() > 230 ? corbgr(t.cortexto) : c;
}

QColor TelaClube::cortexto() const { return nome_->corPadrao(); }

QColor TelaClube::corbarras() const {
    const auto* d = dynamic_cast<const DelegadoEnergia*>(lista_->itemDelegateForColumn(ENERGIA));
    return d ? d->cor() : QColor();
}


void TelaClube::salvar() {
    // A failed save shows no note.
    if (!salvajogo(jogo_)) return;
    // A short note that the game is saved, gone after a moment.
    aviso_->setText("<b>" + tq("Jogo salvo") + "</b>");
    aviso_->resize(aviso_->sizeHint());
    // In the squad list's lower corner, clear of the player panel and its buttons.
    const QRect l = lista_->geometry();
    // Placed 16 px from the right and 12 px from the bottom of the squad list.
    aviso_->move(l.right() - aviso_->width() - 16, l.bottom() - aviso_->height() - 12);
    aviso_->raise();
    aviso_->show();
    // Using the label as the timer's context drops the hide if the label is gone by then.
    QTimer::singleShot(2500, aviso_, [r = aviso_] {
        r->hide();
        r->setText({});
    });
}

QString TelaClube::textoaviso() const { return aviso_->isVisible() ? aviso_->textoSimples() : QString(); }

void TelaClube::anunciavez() {
    const time_& t = jogo_.times.at(static_cast<size_t>(clube_));
    const std::string tecnico = t.tecnico >= 0 && t.tecnico < static_cast<int>(jogo_.tecnicos.size())
                                    ? jogo_.tecnicos[static_cast<size_t>(t.tecnico)].nome.utf8()
                                    : std::string();
    // The banner is built on first use and reused on later turns.
    if (!faixavez_) {
        faixavez_ = new QFrame(this);
        faixavez_->setObjectName("faixavez");
        faixavez_->setStyleSheet("QFrame#faixavez{background:rgba(0,0,0,170);border:2px solid rgba(255,255,255,120);border-radius:10px;}");
        auto* l = new QHBoxLayout(faixavez_);
        l->setContentsMargins(28, 16, 28, 16);
        vez_ = rotulo(faixavez_, Qt::white, 22, true);
        vez_->setAlinhamento(Qt::AlignCenter);
        l->addWidget(vez_);
    }
    const QString clube = literal(q(t.nome.utf8()));
    // With a coach name the line reads the coach followed by the club in brackets; with none, only
    // the club.
    vez_->setText("<shad>" + (tecnico.empty() ? tq("Vez de %1").arg(clube) : tq("Vez de %1 (%2)").arg(literal(q(tecnico)), clube)) +
                  "</shad>");
    faixavez_->adjustSize();
    // Centred on the screen.
    faixavez_->move((width() - faixavez_->width()) / 2, (height() - faixavez_->height()) / 2);
    faixavez_->raise();
    faixavez_->show();
    // Gone after a moment.
    QTimer::singleShot(2500, faixavez_, [f = faixavez_] { f->hide(); });
}

QString TelaClube::textovez() const { return faixavez_ && faixavez_->isVisible() ? vez_->textoSimples() : QString(); }

void TelaClube::showEvent(QShowEvent* e) {
    TelaBase::showEvent(e);
    // The keys must work at once, also when the screen replaces a hidden one (a loaded game).
    activateWindow();
    raise();
    lista_->setFocus(Qt::ActiveWindowFocusReason);
}

void TelaClube::abreamistosos() {
    // The friendlies screen opens for the club whose turn it is, falling back to this screen's
    // club.
    const int clube = jogo_.estado.timeatual >= 0 ? jogo_.estado.timeatual : clube_;
    TelaAmistoso t(jogo_, clube, false, this);
    t.exec();
    atualiza();
}

void TelaClube::paintEvent(QPaintEvent*) {
    const time_& t = jogo_.times.at(static_cast<size_t>(clube_));
    QPainter p(this);
    // A vertical gradient from the club colour at the top to its lighter or darker companion at
    // the bottom.
    QLinearGradient g(0, 0, 0, height());
    const QColor c = corbgr(t.cor);
    g.setColorAt(0, c);
    g.setColorAt(1, corsecundaria(c));
    p.fillRect(rect(), g);
}

void TelaClube::keyPressEvent(QKeyEvent* e) {
    // F7 always opens the mailbox, before any shortcut is looked up.
    if (e->key() == Qt::Key_F7) {
        abrecaixapostal();
        return;
    }
    // A key reaching the screen itself (no shortcut took it first) runs the entry that owns it.
    const QKeySequence tecla(e->keyCombination());
    // The screen's own actions, the toolbar entries and their menus' entries are searched; the
    // first enabled action owning the key runs.
    QList<QAction*> acoes = actions();
    for (QAction* a : barra_->actions()) {
        acoes << a;
        if (a->menu()) acoes << a->menu()->actions();
    }
    for (QAction* a : acoes)
        if (a->isEnabled() && a->shortcuts().contains(tecla)) {
            a->trigger();
            return;
        }
    // Keys that no entry owns go on to the base screen.
    TelaBase::keyPressEvent(e);
}

} // namespace quintaro
