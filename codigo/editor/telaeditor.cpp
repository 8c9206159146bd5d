/*
 * Builds and runs the team editor window. On the left, a club tab and a national-team tab sit over
 * two grids; on the right are a details panel and the squad grid, with buttons, menus and keys
 * that all call into the shared BaseEquipes. Each editing action follows the same path: read the
 * mode and the selected team from the grids, ask the base whether the change is allowed, run a
 * dialog whose accept callback makes the change and reports through responde, then repaint through
 * atualizaequipe, preenchetimes or preencheselecoes and mostraequipe. Grid rows keep the team or
 * slot index in Qt::UserRole of one item, so sorting and repainting never lose which record a row
 * shows. Refills block the grid's signals, so callers must call mostraequipe themselves
 * afterwards.
 */
#include "editor/telaeditor.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "dados/vocabulario.h"
#include "editor/dialogosequipe.h"
#include "editor/dialogosjogador.h"
#include "interface/estilo.h"
#include "interface/rotulohtml.h"
#include "interface/textoqt.h"
#include "utils/traducao.h"

namespace quintaro {

namespace {

// Column indices of the squad grid, in the order of its header labels. NUM_COLUNAS_ELENCO sizes
// the width array and loop in the constructor, so a new column must go before it and needs its own
// header label and width.
enum ColunaElenco { C_TITULAR, C_ESTRELA, C_NOME, C_POSICAO, C_PAIS, C_IDADE, C_CARAC, C_LADO, NUM_COLUNAS_ELENCO };

// The tabs; a player of the club squad dropped on "Seleções" is called up.
class AbasEditor : public QTabBar {
public:
    // Accepting drops is what lets the drag overrides below receive events at all.
    explicit AbasEditor(QWidget* pai) : QTabBar(pai) { setAcceptDrops(true); }
    // Only drags whose source is this widget are taken; the constructor sets it to the squad grid.
    const QWidget* origem = nullptr;
    // Run after an accepted drop; if left empty, the drop is still accepted but nothing happens.
    std::function<void()> aosoltar;

protected:
    // Index 1 is "Seleções" because of the order of addTab in the constructor; tabAt gives -1
    // outside any tab.
    bool sobreselecoes(const QPointF& p) const { return tabAt(p.toPoint()) == 1; }
    // Entering is accepted anywhere over the bar so that move events keep coming; the tab check
    // happens in move and drop.
    void dragEnterEvent(QDragEnterEvent* e) override {
        if (e->source() == origem) e->acceptProposedAction();
        else e->ignore();
    }
    // Ignoring the move over the Clubes tab shows the no-drop cursor there.
    void dragMoveEvent(QDragMoveEvent* e) override {
        if (e->source() == origem && sobreselecoes(e->position())) e->acceptProposedAction();
        else e->ignore();
    }
    // Source and tab are checked again because only a drop over "Seleções" is valid; the action is
    // accepted before aosoltar runs.
    void dropEvent(QDropEvent* e) override {
        if (e->source() != origem || !sobreselecoes(e->position())) return e->ignore();
        e->acceptProposedAction();
        if (aosoltar) aosoltar();
    }
};

// Makes a read-only table with zero rows and one column per label; rows are added later by the
// fill methods. Only whole single rows can be selected.
QTableWidget* novagrade(QWidget* pai, const char* nome, const QStringList& colunas) {
    auto* g = new QTableWidget(0, static_cast<int>(colunas.size()), pai);
    g->setObjectName(nome);
    g->setHorizontalHeaderLabels(colunas);
    g->verticalHeader()->hide();
    // Fixed 20 px rows, which fits the 24x16 flag icons.
    g->verticalHeader()->setDefaultSectionSize(20);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    // No in-place editing: every change goes through the dialogs and the base.
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setWordWrap(false);
    g->setStyleSheet("QTableWidget{background:rgba(255,255,255,235);}");
    return g;
}

// Shorthand for a table cell with text and alignment, left-aligned unless told otherwise.
QTableWidgetItem* item(const QString& texto, Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* i = new QTableWidgetItem(texto);
    i->setTextAlignment(a);
    return i;
}

} // namespace

// base and telas are kept by reference, so both must outlive the window; bandeiras_ is built from
// the same base.
TelaEditor::TelaEditor(BaseEquipes& base, Telas& telas, QWidget* pai)
    : JanelaEditor(pai), base_(base), telas_(telas), bandeiras_(std::make_unique<Bandeiras>(base)) {
    setWindowTitle(tq("Editor de Equipes"));
    setObjectName("telaeditor");
    setFixedSize(1280, 720);
    auto* geral = new QVBoxLayout(this);
    geral->setContentsMargins(10, 4, 10, 8);
    montamenus(geral);
    geral->addWidget(titulo(tq("Editor de Equipes"), this));

    auto* corpo = new QHBoxLayout;
    // Left: the two tabs over their grids, the team buttons below.
    auto* esquerda = new QVBoxLayout;
    // The typed local pointer lets the drag fields be set at the end of the constructor.
    auto* abas = new AbasEditor(this);
    abas_ = abas;
    abas_->setObjectName("abas");
    // Tab order matters: 0 is clubs and 1 is national teams, as modo, sobreselecoes and the page
    // stack assume.
    abas_->addTab(tq("Clubes"));
    abas_->addTab(tq("Seleções"));
    esquerda->addWidget(abas_);
    pilha_ = new QStackedWidget(this);
    // The empty-titled column 1 holds only the flag icon.
    gridtimes_ = novagrade(this, "gridtimes", {tq("Clube"), "", tq("País"), tq("Nível")});
    gridtimes_->setColumnWidth(0, 190);
    gridtimes_->setColumnWidth(1, 30);
    gridtimes_->setColumnWidth(2, 130);
    gridtimes_->setColumnWidth(3, 50);
    gridtimes_->setIconSize(QSize(24, 16));
    gridselecoes_ = novagrade(this, "gridselecoes", {tq("Seleção Nacional"), "", tq("Nível")});
    gridselecoes_->setColumnWidth(0, 250);
    gridselecoes_->setColumnWidth(1, 30);
    gridselecoes_->setColumnWidth(2, 60);
    gridselecoes_->setIconSize(QSize(24, 16));
    // Pages go into the stack in tab order, so currentChanged can use the tab index as the page
    // index.
    for (QTableWidget* g : {gridtimes_, gridselecoes_}) {
        g->horizontalHeader()->setSectionsClickable(true);
        g->horizontalHeader()->setStretchLastSection(true);
        pilha_->addWidget(g);
    }
    pilha_->setFixedWidth(440);
    esquerda->addWidget(pilha_, 1);
    auto* botoesequipe = new QHBoxLayout;
    // The texts must follow the order of the button enum, one per value up to NUM_BOTOES; each one
    // is passed through tq when its button is made.
    const char* textos[NUM_BOTOES] = {TRADUZIVEL("Adicionar Equipe"), TRADUZIVEL("Editar Equipe"),
                                      TRADUZIVEL("Excluir Equipe"), TRADUZIVEL("Adicionar jogador"),
                                      TRADUZIVEL("Editar Jogador"), TRADUZIVEL("Deletar Jogador"),
                                      TRADUZIVEL("Transferir jogador"), TRADUZIVEL("Voltar"), TRADUZIVEL("Sair"),
                                      TRADUZIVEL("Restaurar original")};
    for (int b = 0; b < NUM_BOTOES; ++b) botoes_[b] = new QPushButton(tq(textos[b]), this);
    // This relies on ADICIONAR_EQUIPE, EDITAR_EQUIPE and EXCLUIR_EQUIPE being contiguous in the
    // enum.
    for (int b = ADICIONAR_EQUIPE; b <= EXCLUIR_EQUIPE; ++b) botoesequipe->addWidget(botoes_[b]);
    botoesequipe->addWidget(botoes_[RESTAURAR_EQUIPE]);
    botoesequipe->setSpacing(4);
    // The player's changes live in his own folder; the installed world is never written.
    legenda_ = rotulosimples(this, base_.mundo().comusuario()
                                       ? tq("* seu: criado ou alterado por você (na sua pasta de dados)")
                                       : QString());
    legenda_->setObjectName("lablegenda");
    // When comusuario is false the legend has no text and stays hidden.
    legenda_->setVisible(base_.mundo().comusuario());
    esquerda->addWidget(legenda_);
    esquerda->addLayout(botoesequipe);
    corpo->addLayout(esquerda);

    // Right: the team's details, its squad, the player buttons.
    auto* direita = new QVBoxLayout;
    direita->addWidget(montadetalhes());
    gridjogadores_ = novagrade(this, "gridjogadores",
                               {tq("T", "coluna dos titulares"), tq("Estrela"), tq("Nome"), tq("Posição"), tq("País"),
                                tq("Idade"), tq("Carac."), tq("Lado")});
    // One width per squad column, in ColunaElenco order; the last column also stretches.
    const int larguras[NUM_COLUNAS_ELENCO] = {28, 50, 260, 90, 150, 50, 120, 40};
    for (int c = 0; c < NUM_COLUNAS_ELENCO; ++c) gridjogadores_->setColumnWidth(c, larguras[c]);
    gridjogadores_->setIconSize(QSize(24, 16));
    gridjogadores_->horizontalHeader()->setStretchLastSection(true);
    // Drag only: rows can be dragged out onto the "Seleções" tab, but the grid never takes drops.
    gridjogadores_->setDragEnabled(true);
    gridjogadores_->setDragDropMode(QAbstractItemView::DragOnly);
    direita->addWidget(gridjogadores_, 1);
    auto* contadores = new QHBoxLayout;
    // Both counters start empty; preenchejogadores fills them.
    titulares_ = rotulocampo("", this);
    titulares_->setObjectName("labtitulares");
    total_ = rotulocampo("", this);
    total_->setObjectName("labtotal");
    contadores->addWidget(titulares_);
    contadores->addStretch();
    contadores->addWidget(rotulosimples(this, tq("F5: +1 ano   F8: lado E   F9: lado D   F2: salvar")));
    contadores->addStretch();
    contadores->addWidget(total_);
    direita->addLayout(contadores);
    auto* botoesjogador = new QHBoxLayout;
    for (int b = ADICIONAR_JOGADOR; b <= TRANSFERIR_JOGADOR; ++b) botoesjogador->addWidget(botoes_[b]);
    botoesjogador->addStretch();
    botoesjogador->addWidget(botoes_[VOLTAR]);
    botoesjogador->addWidget(botoes_[SAIR]);
    direita->addLayout(botoesjogador);
    corpo->addLayout(direita, 1);
    geral->addLayout(corpo, 1);

    // Only drags from the squad grid are accepted. The drop acts on the current club and the
    // selected squad row, not on any dragged data.
    abas->origem = gridjogadores_;
    abas->aosoltar = [this] { convocaselecionado(); };
    // The filter catches F1, F2, Delete, F5, F8 and F9 before the grids use those keys.
    for (QTableWidget* g : {gridtimes_, gridselecoes_, gridjogadores_}) g->installEventFilter(this);

    // Switching tab shows the matching grid, enables deleting teams and transferring players only
    // for clubs, and redisplays the details.
    connect(abas_, &QTabBar::currentChanged, this, [this](int aba) {
        pilha_->setCurrentIndex(aba);
        const bool clubes = aba == 0;
        botoes_[EXCLUIR_EQUIPE]->setEnabled(clubes);  // national teams cannot be deleted
        botoes_[TRANSFERIR_JOGADOR]->setEnabled(clubes);
        mostraequipe();
    });
    connect(gridtimes_, &QTableWidget::currentCellChanged, this, [this] { mostraequipe(); });
    connect(gridselecoes_, &QTableWidget::currentCellChanged, this, [this] { mostraequipe(); });
    connect(gridtimes_, &QTableWidget::cellDoubleClicked, this, [this] { editaequipe(); });
    connect(gridselecoes_, &QTableWidget::cellDoubleClicked, this, [this] { editaequipe(); });
    connect(gridtimes_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { ordenaclubes(c); });
    connect(gridselecoes_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { ordenaselecoes(c); });
    // A click in the T column toggles the starter flag of the slot stored in the name cell, not of
    // the row number.
    connect(gridjogadores_, &QTableWidget::cellClicked, this, [this](int linha, int coluna) {
        if (coluna != C_TITULAR) return;
        if (QTableWidgetItem* i = gridjogadores_->item(linha, C_NOME)) alternatitular(i->data(Qt::UserRole).toInt());
    });
    // Double clicks in the T column do not open the editor, since each click there already toggles
    // the starter flag.
    connect(gridjogadores_, &QTableWidget::cellDoubleClicked, this, [this](int, int coluna) {
        if (coluna != C_TITULAR) editajogador();
    });
    connect(botoes_[ADICIONAR_EQUIPE], &QPushButton::clicked, this, [this] { adicionaequipe(); });
    connect(botoes_[EDITAR_EQUIPE], &QPushButton::clicked, this, [this] { editaequipe(); });
    connect(botoes_[EXCLUIR_EQUIPE], &QPushButton::clicked, this, [this] { excluiequipe(); });
    connect(botoes_[RESTAURAR_EQUIPE], &QPushButton::clicked, this, [this] { restauraequipe(); });
    connect(botoes_[ADICIONAR_JOGADOR], &QPushButton::clicked, this, [this] { adicionajogador(); });
    connect(botoes_[EDITAR_JOGADOR], &QPushButton::clicked, this, [this] { editajogador(); });
    connect(botoes_[DELETAR_JOGADOR], &QPushButton::clicked, this, [this] { excluijogador(); });
    connect(botoes_[TRANSFERIR_JOGADOR], &QPushButton::clicked, this, [this] { transferejogador(); });
    // Voltar and Sair both close with Accepted; only sair_ tells the caller which one was used.
    connect(botoes_[VOLTAR], &QPushButton::clicked, this, [this] { fechar(QDialog::Accepted); });
    connect(botoes_[SAIR], &QPushButton::clicked, this, [this] {
        sair_ = true;
        fechar(QDialog::Accepted);
    });

    // Both grids are filled first; then mostraequipe shows the selection, because the fills block
    // the signal that would otherwise show it.
    preenchetimes();
    preencheselecoes();
    mostraequipe();
}

TelaEditor::~TelaEditor() = default;

// acao connects a menu entry to a member function with no arguments. The text after the tab is
// only a shortcut hint; the keys themselves are handled in keyPressEvent and eventFilter.
void TelaEditor::montamenus(QLayout* geral) {
    auto* barra = new QMenuBar(this);
    auto acao = [this](QMenu* m, const QString& texto, void (TelaEditor::*f)()) {
        connect(m->addAction(texto), &QAction::triggered, this, [this, f] { (this->*f)(); });
    };
    QMenu* arquivo = barra->addMenu(tq("Arquivo"));
    acao(arquivo, tq("Salvar\tF2"), &TelaEditor::salva);
    arquivo->addSeparator();
    connect(arquivo->addAction(tq("Voltar à tela inicial")), &QAction::triggered, this, [this] { fechar(QDialog::Accepted); });
    connect(arquivo->addAction(tq("Sair do jogo")), &QAction::triggered, this, [this] {
        sair_ = true;
        fechar(QDialog::Accepted);
    });
    QMenu* equipe = barra->addMenu(tq("Equipe"));
    acao(equipe, tq("Adicionar Equipe"), &TelaEditor::adicionaequipe);
    acao(equipe, tq("Editar Equipe"), &TelaEditor::editaequipe);
    acao(equipe, tq("Excluir Equipe"), &TelaEditor::excluiequipe);
    acao(equipe, tq("Restaurar original"), &TelaEditor::restauraequipe);
    acao(equipe, tq("Escudo..."), &TelaEditor::escolheescudo);
    QMenu* jogador = barra->addMenu(tq("Jogador"));
    acao(jogador, tq("Adicionar jogador\tF1"), &TelaEditor::adicionajogador);
    acao(jogador, tq("Editar Jogador"), &TelaEditor::editajogador);
    acao(jogador, tq("Deletar Jogador\tDel"), &TelaEditor::excluijogador);
    acao(jogador, tq("Transferir jogador"), &TelaEditor::transferejogador);
    // The menu bar goes above everything in the layout instead of being a normal item in it.
    geral->setMenuBar(barra);
}

// Grid layout of the panel: row 0 is the banner across four columns, column 0 rows 1 to 7 is the
// shield, rows 1 to 7 hold label and value pairs in columns 1 and 2, row 8 the colour swatches,
// row 9 the warning, and column 3 absorbs extra width.
QWidget* TelaEditor::montadetalhes() {
    auto* painel = new QFrame(this);
    painel->setObjectName("paineldetalhes");
    painel->setStyleSheet("#paineldetalhes{background:rgba(0,0,0,110);border:1px solid #335533;}");
    auto* l = new QGridLayout(painel);
    faixa_ = new QLabel(painel);
    // Plain text, so team names are never read as rich text.
    faixa_->setTextFormat(Qt::PlainText);
    faixa_->setObjectName("labfaixa");
    QFont f("Arial", 14);
    f.setBold(true);
    faixa_->setFont(f);
    faixa_->setFixedHeight(32);
    faixa_->setIndent(8);
    l->addWidget(faixa_, 0, 0, 1, 4);
    escudo_ = new QLabel(painel);
    escudo_->setObjectName("imgescudo");
    escudo_->setFixedSize(120, 120);
    escudo_->setAlignment(Qt::AlignCenter);
    escudo_->setCursor(Qt::PointingHandCursor);
    escudo_->setToolTip(tq("Clique para escolher o escudo"));
    // A left click on the shield is caught in eventFilter and opens escolheescudo.
    escudo_->installEventFilter(this);
    l->addWidget(escudo_, 1, 0, 7, 1);
    // These are only the first labels; mostraequipe rewrites them for each mode. Index order
    // matches valores_: 0 full name, 1 short name, 2 coach, 3 stadium, 4 country, 5 level, 6 file.
    const char* nomes[7] = {TRADUZIVEL("Nome Completo"), TRADUZIVEL("Nome abreviado"), TRADUZIVEL("Técnico:"),
                            TRADUZIVEL("Estádio:"),      TRADUZIVEL("Pais"),           TRADUZIVEL("Nível inicial:"),
                            TRADUZIVEL("Arquivo:")};
    for (int k = 0; k < 7; ++k) {
        nomescampos_[k] = rotulocampo(tq(nomes[k]), painel);
        valores_[k] = rotulosimples(painel);
        valores_[k]->setMinimumWidth(260);
        valores_[k]->setCursor(Qt::PointingHandCursor);
        // Each value label is clickable and opens the team editor through eventFilter.
        valores_[k]->installEventFilter(this);
        l->addWidget(nomescampos_[k], 1 + k, 1);
        l->addWidget(valores_[k], 1 + k, 2);
    }
    auto* cores = new QHBoxLayout;
    corfundo_ = new QLabel(painel);
    cortexto_ = new QLabel(painel);
    for (QLabel* c : {corfundo_, cortexto_}) c->setFixedSize(36, 18);
    cores->addWidget(rotulocampo(tq("Cor de fundo"), painel));
    cores->addWidget(corfundo_);
    cores->addSpacing(12);
    cores->addWidget(rotulocampo(tq("Cor de texto"), painel));
    cores->addWidget(cortexto_);
    cores->addStretch();
    l->addLayout(cores, 8, 1, 1, 2);
    // Filled only for damaged files; word wrap lets the long message fit the panel width.
    aviso_ = new QLabel(painel);
    aviso_->setTextFormat(Qt::PlainText);
    aviso_->setObjectName("labaviso");
    aviso_->setStyleSheet("color:#ff6060;font-weight:bold;");
    aviso_->setWordWrap(true);
    l->addWidget(aviso_, 9, 0, 1, 4);
    l->setColumnStretch(3, 1);
    return painel;
}

// ------------------------------------------------------------------ grids

Modo TelaEditor::modo() const { return abas_->currentIndex() == 0 ? Modo::clubes : Modo::selecoes; }
// Setting a different index fires currentChanged, which switches the page and redisplays; setting
// the same index does nothing.
void TelaEditor::definemodo(Modo m) { abas_->setCurrentIndex(m == Modo::clubes ? 0 : 1); }

// Gives the club index stored in column 0 of the current row, so it stays right whatever the sort
// order; -1 when there is no current row or no item in it.
int TelaEditor::clubeselecionado() const {
    const int linha = gridtimes_->currentRow();
    if (linha < 0 || !gridtimes_->item(linha, 0)) return -1;
    return gridtimes_->item(linha, 0)->data(Qt::UserRole).toInt();
}

int TelaEditor::selecaoselecionada() const {
    const int linha = gridselecoes_->currentRow();
    if (linha < 0 || !gridselecoes_->item(linha, 0)) return -1;
    return gridselecoes_->item(linha, 0)->data(Qt::UserRole).toInt();
}

// -1 when the active tab has no selection, and every action then returns early.
int TelaEditor::equipeatual() const { return modo() == Modo::clubes ? clubeselecionado() : selecaoselecionada(); }

// Gives the slot number kept in the name cell, which can differ from the row: with occupied slots
// {0,2,5}, row 1 gives slot 2.
int TelaEditor::vagaselecionada() const {
    const int linha = gridjogadores_->currentRow();
    if (linha < 0 || !gridjogadores_->item(linha, C_NOME)) return -1;
    return gridjogadores_->item(linha, C_NOME)->data(Qt::UserRole).toInt();
}

// Linear search by stored index, assuming each row has a column 0 item, which pintalinhaclube
// makes sure of. It returns false for -1 or a club not listed. setCurrentCell fires
// currentCellChanged unless the signals are blocked.
bool TelaEditor::selecionaclube(int clube) {
    for (int i = 0; i < gridtimes_->rowCount(); ++i)
        if (gridtimes_->item(i, 0)->data(Qt::UserRole).toInt() == clube) {
            gridtimes_->setCurrentCell(i, 0);
            return true;
        }
    return false;
}

bool TelaEditor::selecionaselecao(int pais) {
    for (int i = 0; i < gridselecoes_->rowCount(); ++i)
        if (gridselecoes_->item(i, 0)->data(Qt::UserRole).toInt() == pais) {
            gridselecoes_->setCurrentCell(i, 0);
            return true;
        }
    return false;
}

// -1 when the slot has no row, for example after its player was deleted.
int TelaEditor::linhadavaga(int vaga) const {
    for (int i = 0; i < gridjogadores_->rowCount(); ++i)
        if (gridjogadores_->item(i, C_NOME)->data(Qt::UserRole).toInt() == vaga) return i;
    return -1;
}

// Selects the name cell of the slot's row; false when the slot is not listed.
bool TelaEditor::selecionajogador(int vaga) {
    const int i = linhadavaga(vaga);
    if (i < 0) return false;
    gridjogadores_->setCurrentCell(i, C_NOME);
    return true;
}

// Builds the four cells of club c at the given row. The shown name falls back to the file name
// when the name is empty, and gets " *" for the player's own copy and " (danificado)" when
// damaged: an own club "Alfa" shows as "Alfa *".
void TelaEditor::pintalinhaclube(int linha, int c) {
    const ClubeEditor& e = base_.clube(c);
    const timearq_& h = e.cabecalho;
    QString nome = q(h.nome.vazia() ? h.arquivo.utf8() : h.nome.utf8());
    if (e.proprio && base_.mundo().comusuario()) nome += " *";
    if (e.danificado) nome += tq(" (danificado)");
    QTableWidgetItem* itens[4] = {item(nome), item({}), item(q(nomepais(h.pais))),
                                  item(QString::number(h.nivel), Qt::AlignRight | Qt::AlignVCenter)};
    // The club index lives on the first cell; clubeselecionado and selecionaclube read it back.
    itens[0]->setData(Qt::UserRole, c);
    itens[1]->setIcon(bandeiras_->icone(h.pais));
    // An incomplete squad is written in red; a damaged file as well, in italics.
    const bool vermelho = e.danificado || h.valido == 0;
    for (int k = 0; k < 4; ++k) {
        if (vermelho) itens[k]->setForeground(QColor(200, 0, 0));
        if (e.danificado) {
            QFont f = itens[k]->font();
            f.setItalic(true);
            itens[k]->setFont(f);
            itens[k]->setToolTip(tq("Arquivo danificado: aberto só para leitura"));
        } else if (e.proprio && base_.mundo().comusuario()) {
            itens[k]->setToolTip(e.instalado ? tq("Alterado por você: \"Restaurar original\" volta ao time instalado")
                                             : tq("Criado por você"));
        }
        gridtimes_->setItem(linha, k, itens[k]);
    }
}

// Remembers the selected club and its row, then rebuilds the rows in the base's sort order, or in
// index order until a header has been clicked. Afterwards it selects the same club again, or the
// old row clamped into range: with 10 rows, row 9 selected and that club deleted, clamp(9, 0, 8)
// gives row 8.
void TelaEditor::preenchetimes() {
    const int selecionado = clubeselecionado();
    const int linhaantes = gridtimes_->currentRow();
    std::vector<int> ordem;
    if (ordemclubes_) {
        ordem = base_.ordemclubes(colunaclube_, crescenteclube_);
    } else {
        for (int c = 0; c < base_.numclubes(); ++c) ordem.push_back(c);
    }
    // Blocked so that clearing and reselecting do not run mostraequipe halfway through a rebuild;
    // callers call it after.
    gridtimes_->blockSignals(true);
    // Updates are held while all the rows are painted, then turned back on.
    gridtimes_->setUpdatesEnabled(false);
    gridtimes_->clearContents();
    gridtimes_->setRowCount(static_cast<int>(ordem.size()));
    for (size_t i = 0; i < ordem.size(); ++i) pintalinhaclube(static_cast<int>(i), ordem[i]);
    gridtimes_->setUpdatesEnabled(true);
    // If no row was current, linhaantes is -1 and the clamp gives row 0.
    if (!selecionaclube(selecionado) && gridtimes_->rowCount() > 0)
        gridtimes_->setCurrentCell(std::clamp(linhaantes, 0, gridtimes_->rowCount() - 1), 0);
    gridtimes_->blockSignals(false);
}

// National teams are always listed in the base's order for the current column and direction; if
// the previous team is gone, the first row is selected.
void TelaEditor::preencheselecoes() {
    const int selecionada = selecaoselecionada();
    const std::vector<int> ordem = base_.ordemselecoes(colunaselecao_, crescenteselecao_);
    gridselecoes_->blockSignals(true);
    gridselecoes_->clearContents();
    gridselecoes_->setRowCount(static_cast<int>(ordem.size()));
    for (size_t i = 0; i < ordem.size(); ++i) {
        const int p = ordem[i];
        const SelecaoEditor& s = base_.selecao(p);
        QString nome = q(nomepais(p));
        if (s.proprio && base_.mundo().comusuario()) nome += " *";
        if (s.danificado) nome += tq(" (danificado)");
        QTableWidgetItem* itens[3] = {item(nome), item({}),
                                      item(QString::number(s.registro.nivel), Qt::AlignRight | Qt::AlignVCenter)};
        // The country index is both the national team's index and the key for its flag icon.
        itens[0]->setData(Qt::UserRole, p);
        itens[1]->setIcon(bandeiras_->icone(p));
        for (int k = 0; k < 3; ++k) {
            if (s.danificado) {
                itens[k]->setForeground(QColor(200, 0, 0));
                itens[k]->setToolTip(tq("Arquivo danificado: aberto só para leitura"));
            }
            gridselecoes_->setItem(static_cast<int>(i), k, itens[k]);
        }
    }
    if (!selecionaselecao(selecionada) && gridselecoes_->rowCount() > 0) gridselecoes_->setCurrentCell(0, 0);
    gridselecoes_->blockSignals(false);
}

// Maps the header column to a sort key: 0 is name, 3 is level, and 1 or 2 (flag or country) is
// country.
void TelaEditor::ordenaclubes(int coluna) {
    // "Clube" and "Nível" by that column (a second click reverses it); either country
    // column by country, then the strongest first, then by name.
    const ColunaClube c = coluna == 0 ? ColunaClube::clube : coluna == 3 ? ColunaClube::nivel : ColunaClube::pais;
    // A second click on the same name or level column flips the direction; otherwise name and
    // country sort ascending and level descending. Clicking Nível twice gives strongest first,
    // then weakest first. The country column always stays ascending.
    crescenteclube_ = ordemclubes_ && c == colunaclube_ && c != ColunaClube::pais ? !crescenteclube_ : c != ColunaClube::nivel;
    colunaclube_ = c;
    ordemclubes_ = true;
    preenchetimes();
}

void TelaEditor::ordenaselecoes(int coluna) {
    // Column 0 is the name, 2 the level, and 1 the flag, which sorts by country.
    const ColunaSelecao c = coluna == 0 ? ColunaSelecao::selecao : coluna == 2 ? ColunaSelecao::nivel : ColunaSelecao::pais;
    // Unlike clubs, a repeated click flips even the country column, and there is no unsorted state
    // to leave.
    crescenteselecao_ = c == colunaselecao_ ? !crescenteselecao_ : c != ColunaSelecao::nivel;
    colunaselecao_ = c;
    preencheselecoes();
}

// ------------------------------------------------------------------ details and squad

void TelaEditor::mostraequipe() {
    // Clears all detail fields, then fills them for the selected team in the current mode, and at
    // the end refills the squad.
    const Modo m = modo();
    const int e = equipeatual();
    for (QLabel* v : valores_) v->clear();
    escudo_->clear();
    aviso_->clear();
    faixa_->clear();
    // Restore is enabled only when a team is selected and the base reports it as changed.
    botoes_[RESTAURAR_EQUIPE]->setEnabled(e >= 0 && (m == Modo::clubes ? base_.clube(e).alterado() : base_.selecao(e).alterado()));
    // The banner stays transparent until the team's colours are known.
    faixa_->setStyleSheet("background:transparent;");
    const bool clube = m == Modo::clubes;
    const char* nomes[7] = {clube ? TRADUZIVEL("Nome Completo") : TRADUZIVEL("Seleção Nacional"),
                            TRADUZIVEL("Nome abreviado"),
                            TRADUZIVEL("Técnico:"),
                            TRADUZIVEL("Estádio:"),
                            TRADUZIVEL("Pais"),
                            clube ? TRADUZIVEL("Nível inicial:") : TRADUZIVEL("Nível:"),
                            TRADUZIVEL("Arquivo:")};
    for (int k = 0; k < 7; ++k) {
        nomescampos_[k]->setText(tq(nomes[k]));
        // National teams have no short name, stadium or country field, so rows 1, 3 and 4 are
        // hidden for them.
        const bool visivel = clube || (k != 1 && k != 3 && k != 4);
        nomescampos_[k]->setVisible(visivel);
        valores_[k]->setVisible(visivel);
    }
    // With no team selected, the swatches lose their colour and the squad grid is rebuilt for e =
    // -1.
    if (e < 0) {
        corfundo_->setStyleSheet({});
        cortexto_->setStyleSheet({});
        preenchejogadores();
        return;
    }
    // Raw colour values from the records; corbgr turns them into QColor for the style sheets.
    int32_t cor, cortexto;
    std::string nomeescudo;
    if (clube) {
        const ClubeEditor& c = base_.clube(e);
        const timearq_& h = c.cabecalho;
        valores_[0]->setText(q(h.nomecompleto.utf8()));
        valores_[1]->setText(q(h.nome.utf8()));
        valores_[2]->setText(q(h.tecnico.utf8()));
        valores_[3]->setText(q(h.estadio.utf8()));
        valores_[4]->setText(q(nomepais(h.pais)));
        valores_[5]->setText(QString::number(h.nivel));
        valores_[6]->setText(q(c.arquivo));
        // The banner uses the full name and falls back to the short name when the full name is
        // empty.
        faixa_->setText(q(h.nomecompleto.vazia() ? h.nome.utf8() : h.nomecompleto.utf8()));
        cor = h.cor;
        cortexto = h.cortexto;
        nomeescudo = h.escudo.utf8();
        if (c.danificado)
            aviso_->setText(tq("Arquivo danificado: aberto só para leitura. Nada é gravado nele, a não ser que você o salve (F2)."));
    } else {
        const SelecaoEditor& s = base_.selecao(e);
        valores_[0]->setText(q(nomepais(e)));
        valores_[2]->setText(q(s.registro.tecnico.utf8()));
        valores_[5]->setText(QString::number(s.registro.nivel));
        // A national team's file is shown as "<index>.s10", the same name salva reports.
        valores_[6]->setText(QString("%1.s10").arg(e));
        faixa_->setText(q(nomepais(e)));
        cor = s.registro.cor;
        cortexto = s.registro.cortexto;
        nomeescudo = s.registro.simbolo.utf8();
        if (s.danificado)
            aviso_->setText(tq("Arquivo danificado: aberto só para leitura. Nada é gravado nele, a não ser que você o salve (F2)."));
    }
    // The team's own colours on its banner.
    faixa_->setStyleSheet(QString("background:%1;color:%2;").arg(corbgr(cor).name(), corbgr(cortexto).name()));
    corfundo_->setStyleSheet(QString("background:%1;border:1px solid black;").arg(corbgr(cor).name()));
    cortexto_->setStyleSheet(QString("background:%1;border:1px solid black;").arg(corbgr(cortexto).name()));
    // The shield is looked up at 110 px, with the third argument true for national teams; if none
    // is found, text takes its place.
    const QPixmap p = imagemescudo(base_.mundo(), nomeescudo, !clube, 110);
    if (!p.isNull()) escudo_->setPixmap(p);
    else escudo_->setText(tq("(sem escudo)"));
    preenchejogadores();
}

// Rebuilds one row per occupied slot in the order the base gives, storing the slot number in the
// name cell. Starters get an X and a bold name. The previously selected slot is selected again, or
// else the first row.
void TelaEditor::preenchejogadores() {
    const Modo m = modo();
    const int e = equipeatual();
    const int vagaantes = vagaselecionada();
    const std::vector<int> vagas = base_.vagasocupadas(m, e);
    gridjogadores_->blockSignals(true);
    gridjogadores_->clearContents();
    gridjogadores_->setRowCount(static_cast<int>(vagas.size()));
    for (size_t i = 0; i < vagas.size(); ++i) {
        // Each player's data is fetched by mode, team and slot.
        const DadosJogador j = base_.jogador(m, e, vagas[i]);
        const int linha = static_cast<int>(i);
        const Qt::Alignment centro = Qt::AlignCenter;
        gridjogadores_->setItem(linha, C_TITULAR, item(j.titular ? "X" : "", centro));
        gridjogadores_->setItem(linha, C_ESTRELA, item(j.estrela ? "*" : "", centro));
        QTableWidgetItem* nome = item(q(j.nome));
        nome->setData(Qt::UserRole, vagas[i]);
        gridjogadores_->setItem(linha, C_NOME, nome);
        gridjogadores_->setItem(linha, C_POSICAO, item(q(nomeposicao(j.posicao))));
        QTableWidgetItem* pais = item(q(nomepais(j.pais)));
        pais->setIcon(bandeiras_->icone(j.pais));
        gridjogadores_->setItem(linha, C_PAIS, pais);
        gridjogadores_->setItem(linha, C_IDADE, item(QString::number(j.idade), Qt::AlignRight | Qt::AlignVCenter));
        gridjogadores_->setItem(linha, C_CARAC, item(q(textohabilidades(j.habilidade1, j.habilidade2))));
        gridjogadores_->setItem(linha, C_LADO, item(q(letralado(j.lado)), centro));
        if (j.titular) {
            QFont f = nome->font();
            f.setBold(true);
            nome->setFont(f);
        }
    }
    // Runs under blocked signals, so selecting again starts no other updates.
    if (!selecionajogador(vagaantes) && gridjogadores_->rowCount() > 0) gridjogadores_->setCurrentCell(0, C_NOME);
    gridjogadores_->blockSignals(false);
    // Starters are counted by the base, and the total is the number of occupied slots.
    titulares_->setText(tq("Titulares: %1").arg(base_.titulares(m, e)));
    total_->setText(tq("Total: %1 jogadores").arg(vagas.size()));
}

// In club mode only the current row is repainted, so it keeps its place even when the edited value
// is the sort key, until the next full refill. National teams refill the whole grid. Both modes
// then redisplay the details.
void TelaEditor::atualizaequipe() {
    if (modo() == Modo::clubes) {
        const int c = clubeselecionado();
        const int linha = gridtimes_->currentRow();
        if (c >= 0 && linha >= 0) {
            gridtimes_->blockSignals(true);
            pintalinhaclube(linha, c);
            gridtimes_->blockSignals(false);
        }
    } else {
        preencheselecoes();
    }
    mostraequipe();
}

// Returns true for a successful Resultado. Otherwise it shows an error dialog for falha, or a
// plain message for any other kind, and returns false so the caller stops.
bool TelaEditor::responde(const Resultado& r) {
    if (r) return true;
    if (r.tipo == Resultado::falha) telas_.erro(r.mensagem);
    else telas_.mensagem(r.mensagem);
    return false;
}

// Shows the dialog as application-modal and gives aoabrir_, when set, a chance to work on it
// first. If that hook closed it, exec is skipped and the caller reads whatever result the dialog
// already has.
void TelaEditor::executa(QDialog& d) {
    d.setWindowModality(Qt::ApplicationModal);
    d.show();
    if (aoabrir_) aoabrir_(&d);
    if (d.isVisible()) d.exec();
}

// ------------------------------------------------------------------ teams

void TelaEditor::adicionaequipe() {
    // A new club starts with the selected club's country. The accept callback creates the club
    // and, when an image was picked, copies it under a name based on the new club's file.
    if (modo() == Modo::clubes) {
        DadosClube padrao;
        if (const int c = clubeselecionado(); c >= 0) padrao.pais = base_.clube(c).cabecalho.pais;
        DialogoClube d(true, padrao, base_.mundo(), bandeiras_.get(), this);
        d.defineaceite([this](const DadosClube& dados, const QString& escudo) {
            if (!responde(base_.novoclube(dados))) return false;
            // The new club is taken to be the last index; the selection after the dialog makes the
            // same assumption.
            const int c = base_.numclubes() - 1;
            if (!escudo.isEmpty()) {
                // The picture goes into teams/escudos under a name of its own.
                std::string erro;
                const std::string nome = copiaescudo(base_.mundo(), escudo, base_.clube(c).cabecalho.arquivo.utf8(), erro);
                // If the copy fails, an error is shown, but the club stays created and the dialog
                // is still accepted.
                if (nome.empty()) telas_.erro(erro);
                else responde(base_.escudoclube(c, nome));
            }
            return true;
        });
        executa(d);
        if (d.result() != QDialog::Accepted) return;
        preenchetimes();
        // The new club is selected by index, so it is found wherever the sort order placed it.
        selecionaclube(base_.numclubes() - 1);
        mostraequipe();
        return;
    }
    // The default country is the first one without a listed national team; if all are listed,
    // padrao keeps its default country.
    DadosSelecao padrao;
    for (int p = 0; p < NUM_PAISES; ++p)
        if (!base_.selecao(p).listada()) {
            padrao.pais = p;
            break;
        }
    // Nested dialogs opened from this one go through executa as well.
    DialogoSelecao d(true, padrao, base_.mundo(), bandeiras_.get(), [this](QDialog& x) { executa(x); }, this);
    d.defineaceite([this](const DadosSelecao& dados) { return responde(base_.novaselecao(dados)); });
    executa(d);
    if (d.result() != QDialog::Accepted) return;
    // esquece is called for the new country before the refill, as it is whenever a national team's
    // symbol may have changed.
    bandeiras_->esquece(d.dados().pais);
    preencheselecoes();
    selecionaselecao(d.dados().pais);
    mostraequipe();
}

// Edits the selected team only if the base allows changes to it. The display is refreshed whether
// the dialog was accepted or cancelled.
void TelaEditor::editaequipe() {
    const Modo m = modo();
    const int e = equipeatual();
    if (e < 0) return;
    if (!responde(base_.podemudar(m, e))) return;
    if (m == Modo::clubes) {
        DialogoClube d(false, base_.dadosclube(e), base_.mundo(), bandeiras_.get(), this);
        d.defineaceite([this, e](const DadosClube& dados, const QString&) { return responde(base_.editaclube(e, dados)); });
        executa(d);
    } else {
        DialogoSelecao d(false, base_.dadosselecao(e), base_.mundo(), bandeiras_.get(), [this](QDialog& x) { executa(x); },
                         this);
        d.defineaceite([this, e](const DadosSelecao& dados) { return responde(base_.editaselecao(e, dados)); });
        executa(d);
    }
    atualizaequipe();
}

// Only clubs can be deleted. The base must allow it and the player must confirm before excluiclube
// runs, and the grid is rebuilt afterwards.
void TelaEditor::excluiequipe() {
    if (modo() != Modo::clubes) return;
    const int c = clubeselecionado();
    if (c < 0) return;
    if (!responde(base_.podeexcluirclube(c))) return;
    const std::string nome = base_.clube(c).cabecalho.nome.utf8();
    if (!telas_.confirma(tq("Quer mesmo excluir o time %1. Campeonatos podem deixar de funcionar corretamente por isso.")
                             .arg(q(nome))
                             .toStdString()))
        return;
    if (!responde(base_.excluiclube(c))) return;
    preenchetimes();
    mostraequipe();
}

// Reachable from the menu even when the button is disabled, so an unchanged team gets a message
// instead.
void TelaEditor::restauraequipe() {
    const Modo m = modo();
    const int e = equipeatual();
    if (e < 0) return;
    const bool clube = m == Modo::clubes;
    if (!(clube ? base_.clube(e).alterado() : base_.selecao(e).alterado())) {
        telas_.mensagem((clube ? tq("Este time não foi alterado por você") : tq("Esta seleção não foi alterada por você"))
                            .toStdString());
        return;
    }
    const std::string nome = clube ? base_.clube(e).cabecalho.nome.utf8() : std::string(nomepais(e));
    if (!telas_.confirma(
            tq("Quer mesmo restaurar %1 como veio com o jogo? As suas alterações nele serão perdidas.").arg(q(nome)).toStdString()))
        return;
    if (!responde(clube ? base_.restauraclube(e) : base_.restauraselecao(e))) return;
    // Restoring a national team can change its symbol, so its flag is forgotten.
    if (!clube) bandeiras_->esquece(e);
    if (clube) preenchetimes();
    else preencheselecoes();
    mostraequipe();
}

// The picker is told whether the team is a national one. The choice becomes the club's shield or
// the national team's symbol, and the flag is forgotten only when the symbol change succeeded.
void TelaEditor::escolheescudo() {
    const Modo m = modo();
    const int e = equipeatual();
    if (e < 0 || !responde(base_.podemudar(m, e))) return;
    DialogoEscudo d(base_.mundo(), m == Modo::selecoes, this);
    executa(d);
    if (d.result() != QDialog::Accepted) return;
    if (m == Modo::clubes) {
        responde(base_.escudoclube(e, d.escolhido()));
    } else if (responde(base_.simboloselecao(e, d.escolhido()))) {
        bandeiras_->esquece(e);
    }
    atualizaequipe();
}

// Saves the selected team's file, asking first when it is damaged, because saving rewrites it with
// only what could be read. Then it reports the file name and repaints so the marks change.
void TelaEditor::salva() {
    const Modo m = modo();
    const int e = equipeatual();
    if (e < 0) return;
    const bool danificado = m == Modo::clubes ? base_.clube(e).danificado : base_.selecao(e).danificado;
    // Clubs report their own file name; national teams report "<index>.s10".
    const std::string arquivo = m == Modo::clubes ? base_.clube(e).arquivo : std::to_string(e) + ".s10";
    if (danificado &&
        !telas_.confirma(
            tq("O arquivo %1 está danificado. Gravá-lo de novo com o que foi possível ler?").arg(q(arquivo)).toStdString()))
        return;
    if (!responde(m == Modo::clubes ? base_.salvaclube(e) : base_.salvaselecao(e))) return;
    telas_.mensagem(tq("Arquivo %1 salvo").arg(q(arquivo)).toStdString());
    // Repainting after a save refreshes the row marks and the restore button.
    atualizaequipe();
}

// ------------------------------------------------------------------ players

void TelaEditor::adicionajogador() {
    const Modo m = modo();
    const int e = equipeatual();
    if (e < 0) return;
    if (!responde(base_.podemudar(m, e))) return;
    DadosJogador padrao;
    padrao.pais = m == Modo::clubes ? base_.paispadrao(e) : e;
    DialogoJogador d(true, m, padrao, bandeiras_.get(), this);
    d.defineaceite([this, m, e](const DadosJogador& j) { return responde(base_.adicionajogador(m, e, j)); });
    executa(d);
    if (d.result() == QDialog::Accepted) atualizaequipe();
}

// Needs both a team and a selected slot. The dialog starts from the slot's current data, and the
// accept callback writes to that same slot.
void TelaEditor::editajogador() {
    const Modo m = modo();
    const int e = equipeatual();
    const int v = vagaselecionada();
    if (e < 0 || v < 0) return;
    if (!responde(base_.podemudar(m, e))) return;
    DialogoJogador d(false, m, base_.jogador(m, e, v), bandeiras_.get(), this);
    d.defineaceite([this, m, e, v](const DadosJogador& j) { return responde(base_.editajogador(m, e, v, j)); });
    executa(d);
    if (d.result() == QDialog::Accepted) atualizaequipe();
}

// Remembers the row before deleting. The refill falls back to row 0 because the slot is gone, so
// the old row is selected again, clamped: deleting row 4 of 5 leaves 4 rows and selects row 3.
void TelaEditor::excluijogador() {
    const Modo m = modo();
    const int e = equipeatual();
    const int v = vagaselecionada();
    if (e < 0 || v < 0) return;
    const int linha = gridjogadores_->currentRow();
    if (!responde(base_.excluijogador(m, e, v))) return;
    atualizaequipe();
    // The next player takes the deleted one's place in the selection.
    if (gridjogadores_->rowCount() > 0) gridjogadores_->setCurrentCell(std::min(linha, gridjogadores_->rowCount() - 1), C_NOME);
}

// Clubs only. destino stays -1 unless the move succeeds in the callback, so cancelling or failing
// skips the refresh. The callback captures destino by reference, which holds because the dialog
// ends within this method.
void TelaEditor::transferejogador() {
    if (modo() != Modo::clubes) return;
    const int c = clubeselecionado();
    const int v = vagaselecionada();
    if (c < 0 || v < 0) return;
    if (!responde(base_.podemudar(Modo::clubes, c))) return;
    DialogoTransferencia d(base_, c, q(base_.jogador(Modo::clubes, c, v).nome), this);
    int destino = -1;
    // The callback returns false when the base refuses the move.
    d.defineaceite([this, c, v, &destino](int para) {
        if (!responde(base_.movejogador(c, v, para))) return false;
        destino = para;
        return true;
    });
    executa(d);
    if (destino < 0) return;
    // Both rows may change colour: the squads' counts moved.
    preenchetimes();
    mostraequipe();
}

// The starter flag is toggled by slot number, taken from the name cell of the clicked row.
void TelaEditor::alternatitular(int vaga) {
    const Modo m = modo();
    const int e = equipeatual();
    if (e < 0 || !responde(base_.alternatitular(m, e, vaga))) return;
    atualizaequipe();  // the team's row too: it may have just become the player's own
}

// Club squads only: F5 ages the player through envelhece, F8 sets side 1 and F9 side 0 through
// definelado. The filter only sends these three keys.
void TelaEditor::teclaelenco(int tecla) {
    if (modo() != Modo::clubes) return;
    const int c = clubeselecionado();
    const int v = vagaselecionada();
    if (c < 0 || v < 0) return;
    const Resultado r = tecla == Qt::Key_F5 ? base_.envelhece(c, v) : base_.definelado(c, v, tecla == Qt::Key_F8 ? 1 : 0);
    if (responde(r)) atualizaequipe();
}

// The player's nationality is read before convoca so that the message can name the country. Only
// the national-team grid is refilled afterwards.
void TelaEditor::convocaselecionado() {
    if (modo() != Modo::clubes) return;
    const int c = clubeselecionado();
    const int v = vagaselecionada();
    if (c < 0 || v < 0) return;
    const int pais = base_.clube(c).elenco.nacionalidade[v];
    if (!responde(base_.convoca(c, v))) return;
    telas_.mensagem(
        tq("%1 convocado para a seleção de %2").arg(q(base_.jogador(Modo::clubes, c, v).nome), q(nomepais(pais))).toStdString());
    preencheselecoes();
}

// ------------------------------------------------------------------ keys and clicks

void TelaEditor::keyPressEvent(QKeyEvent* e) {
    // F1 and F2 work across the whole window; every other key goes to JanelaEditor.
    switch (e->key()) {
        case Qt::Key_F1: adicionajogador(); return;
        case Qt::Key_F2: salva(); return;
        default: JanelaEditor::keyPressEvent(e);
    }
}

// Filters the three grids, the shield and the value labels. F1 and F2 are forwarded from any grid;
// Delete, F5, F8 and F9 only from the squad grid. A left-button release on the shield or on a
// value label opens its editor. Returning true consumes the event, and everything else goes to
// JanelaEditor.
bool TelaEditor::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress && (o == gridtimes_ || o == gridselecoes_ || o == gridjogadores_)) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_F1 || k == Qt::Key_F2) {
            keyPressEvent(static_cast<QKeyEvent*>(e));
            return true;
        }
        if (o == gridjogadores_) {
            if (k == Qt::Key_Delete) {
                excluijogador();
                return true;
            }
            if (k == Qt::Key_F5 || k == Qt::Key_F8 || k == Qt::Key_F9) {
                teclaelenco(k);
                return true;
            }
        }
    }
    // Acting on release instead of press matches a normal click.
    if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        if (o == escudo_) {
            escolheescudo();
            return true;
        }
        for (QLabel* v : valores_)
            if (o == v) {
                editaequipe();
                return true;
            }
    }
    return JanelaEditor::eventFilter(o, e);
}

} // namespace quintaro
