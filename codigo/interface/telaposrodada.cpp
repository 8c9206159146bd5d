/*
 * Shows the results of the day's matches, grouped as resultadosdodia returns them, and the details
 * of whichever match is selected. A group chosen in the selector fills the grid through
 * preenchegrade. Selecting a match row runs mostrasumula, which rebuilds the crests, score, gate,
 * statistics, player lists, goals and cards from detalhesumula. Headings and match rows share the
 * grid; column 0's Qt::UserRole holds the row's sheet index, or -1 on a heading, and both
 * sumuladalinha and the double-click handler rely on it. "Continuar >>" or Enter advances the
 * cycle and emits continuou, and the text accessors read back what is on screen.
 */
#include "interface/telaposrodada.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>

#include "competicoes/calendario.h"
#include "dados/arquivosclube.h"
#include "gestao/ciclo.h"
#include "interface/estilo.h"
#include "interface/recursos.h"
#include "interface/rotulohtml.h"
#include "interface/telarelatorio.h"
#include "interface/telaclassificacao.h"
#include "interface/textoqt.h"
#include "partida/posrodada.h"
#include "partida/rodada.h"

namespace quintaro {

namespace {

// Sizes of 24 pixels or less use the mini crest, so the grid's 20-pixel icons come from miniescudo
// and the 70-pixel header crests from escudo. An out-of-range club, or a crest that fails to load,
// gives an empty pixmap.
QPixmap escudoclube(const Jogo& jogo, int clube, int lado) {
    if (clube < 0 || static_cast<size_t>(clube) >= jogo.times.size()) return {};
    const QPixmap p(q(lado <= 24 ? miniescudo(jogo, clube) : escudo(jogo, clube)));
    if (p.isNull()) return p;
    return p.scaled(lado, lado, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// Gives an empty name for an index outside jogo.times, so a missing side shows blank rather than
// failing.
QString nomeclube(const Jogo& jogo, int clube) {
    if (clube < 0 || static_cast<size_t>(clube) >= jogo.times.size()) return {};
    return q(jogo.times[static_cast<size_t>(clube)].nome.utf8());
}

// Every label on this screen is an Arial RotuloHtml with white as its default colour; only the
// size and weight change.
RotuloHtml* texto(QWidget* pai, int pontos = 10, bool negrito = false) {
    auto* r = new RotuloHtml(pai);
    QFont f("Arial", pontos);
    f.setBold(negrito);
    r->setFont(f);
    r->setCorPadrao(Qt::white);
    return r;
}

// Row height of the player lists, in pixels; listajogadores sizes the table from it.
constexpr int LINHA_JOGADOR = 16;

// A column of mark-up lines, refilled for each match.
void preenchecoluna(QWidget* coluna, const QStringList& linhas, Qt::Alignment a) {
    // Assumes the widget's layout is the QVBoxLayout made by coluna().
    auto* v = static_cast<QVBoxLayout*>(coluna->layout());
    // Empties the layout, including the trailing stretch added last time. Its widget() is null, so
    // only the item itself is freed.
    while (QLayoutItem* it = v->takeAt(0)) {
        delete it->widget();
        delete it;
    }
    for (const QString& l : linhas) {
        auto* r = texto(coluna, 9);
        r->setText(l);
        r->setAlinhamento(a | Qt::AlignVCenter);
        v->addWidget(r);
    }
    // The stretch keeps the lines packed at the top when there are few of them.
    v->addStretch(1);
}

QWidget* coluna(QWidget* pai) {
    auto* w = new QWidget(pai);
    auto* v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(1);
    return w;
}

// A section of fixed height whose lines scroll when a match has more of them.
QScrollArea* secao(QWidget* conteudo, int altura, QWidget* pai) {
    auto* a = new QScrollArea(pai);
    a->setWidget(conteudo);
    // A resizable content widget grows with its lines, so the fixed height makes the scroll bar
    // appear once the lines no longer fit.
    a->setWidgetResizable(true);
    a->setFrameShape(QFrame::NoFrame);
    a->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    a->setFixedHeight(altura);
    a->setStyleSheet("QScrollArea{background:transparent;}");
    a->viewport()->setAutoFillBackground(false);
    conteudo->setAutoFillBackground(false);
    return a;
}

// Position, name (a substitute behind the minute of his change), injury mark, rating.
QTableWidget* listajogadores(QWidget* pai) {
    // Four columns: position, name, injury mark, rating. Column 1 stretches to take the width the
    // fixed columns leave.
    auto* t = new QTableWidget(0, 4, pai);
    t->setStyleSheet(
        "QTableWidget{background:rgba(0,0,0,120);color:white;gridline-color:transparent;border:1px solid #335533;}");
    t->horizontalHeader()->hide();
    t->verticalHeader()->hide();
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionMode(QAbstractItemView::NoSelection);
    t->setFocusPolicy(Qt::NoFocus);
    t->setShowGrid(false);
    t->setIconSize(QSize(14, 14));
    t->setColumnWidth(0, 22);
    t->setColumnWidth(2, 20);
    t->setColumnWidth(3, 34);
    t->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Eleven players and up to five substitutes: the list keeps that height for every match,
    // so the tactics line under it and the sections below never move or overlap.
    t->setFixedHeight(16 * LINHA_JOGADOR + 4);
    QFont f("Arial", 8);
    t->setFont(f);
    return t;
}

void preenchejogadores(QTableWidget* t, const std::vector<LinhaJogador>& linhas) {
    // The row count follows the lines given, so an empty vector, as for an invalid sheet, leaves
    // an empty list.
    t->setRowCount(static_cast<int>(linhas.size()));
    for (int i = 0; i < t->rowCount(); ++i) {
        const LinhaJogador& l = linhas[static_cast<size_t>(i)];
        t->setRowHeight(i, LINHA_JOGADOR);
        auto* p = new QTableWidgetItem(q(l.posicao));
        p->setTextAlignment(Qt::AlignCenter);
        t->setItem(i, 0, p);
        auto* n = new QTableWidgetItem(q(l.substituto ? l.minuto + l.nome : l.nome));
        if (l.substituto) n->setIcon(QIcon(Recursos::instancia().icone("i_sub")));
        // The substitute and injury flags are also kept in Qt::UserRole, because textojogadores
        // reads them back to write "[sub]" and "[ct]".
        n->setData(Qt::UserRole, l.substituto);
        t->setItem(i, 1, n);
        auto* c = new QTableWidgetItem;
        if (l.contundido) c->setIcon(QIcon(Recursos::instancia().icone("i_ct")));
        c->setData(Qt::UserRole, l.contundido);
        if (l.contundido) c->setToolTip(tq("Contundido"));
        t->setItem(i, 2, c);
        auto* r = new QTableWidgetItem(q(l.nota));
        r->setTextAlignment(Qt::AlignCenter);
        t->setItem(i, 3, r);
    }
}

// Grid style; unlike the player lists, it colours a selected row.
const char* ESTILO_GRADE =
    "QTableWidget{background:rgba(0,0,0,120);color:white;gridline-color:transparent;border:1px solid #335533;}"
    "QTableWidget::item:selected{background:#2d6a3e;}"
    "QHeaderView::section{background:#1d3d26;color:white;}";
} // namespace

TelaPosRodada::TelaPosRodada(Jogo& jogo, const QString& legenda, QWidget* pai)
    : TelaBase(pai), jogo_(jogo), grupos_(new std::vector<GrupoResultados>(resultadosdodia(jogo))) {
    setWindowTitle(tq("Resultados da rodada"));
    setFixedSize(1340, 720);
    auto* h = new QHBoxLayout(this);
    h->setContentsMargins(16, 12, 16, 12);
    h->setSpacing(16);

    // Results of the day.
    auto* esq = new QVBoxLayout;
    legendabase_ = legenda;
    legenda_ = titulo(legenda, this);
    esq->addWidget(legenda_);
    selecao_ = new QComboBox(this);
    for (const GrupoResultados& g : *grupos_) selecao_->addItem(q(g.nome));
    // With a single group the selector is hidden; its index stays 0, so that group is still shown.
    selecao_->setVisible(grupos_->size() > 1);
    // Connected only after the items are added. Adding the first item to an empty combo box emits
    // currentIndexChanged, and grade_ does not exist yet at that point.
    connect(selecao_, &QComboBox::currentIndexChanged, this, [this] { preenchegrade(); });
    esq->addWidget(selecao_);
    // Columns: home crest, home name, score, away name, away crest. Their widths add up to 492,
    // inside the 500-pixel fixed width.
    grade_ = new QTableWidget(0, 5, this);
    grade_->setStyleSheet(ESTILO_GRADE);
    grade_->horizontalHeader()->hide();
    grade_->verticalHeader()->hide();
    grade_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade_->setSelectionMode(QAbstractItemView::SingleSelection);
    grade_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade_->setFocusPolicy(Qt::NoFocus);
    grade_->setColumnWidth(0, 26);
    grade_->setColumnWidth(1, 190);
    grade_->setColumnWidth(2, 60);
    grade_->setColumnWidth(3, 190);
    grade_->setColumnWidth(4, 26);
    grade_->setIconSize(QSize(20, 20));
    grade_->setFixedWidth(500);
    // Only the new row is used. A heading row is ignored by selecionalinha, so the details keep
    // the last match.
    connect(grade_, &QTableWidget::currentCellChanged, this, [this](int linha) { selecionalinha(linha); });
    esq->addWidget(grade_, 1);
    h->addLayout(esq);

    // Details of the selected match.
    auto* dir = new QVBoxLayout;
    auto* topo = new QGridLayout;
    escudo1_ = new QLabel(this);
    escudo2_ = new QLabel(this);
    escudo1_->setFixedSize(72, 72);
    escudo2_->setFixedSize(72, 72);
    escudo1_->setAlignment(Qt::AlignCenter);
    escudo2_->setAlignment(Qt::AlignCenter);
    nome1_ = texto(this, 13, true);
    nome2_ = texto(this, 13, true);
    placar_ = texto(this, 26, true);
    penaltis_ = texto(this, 11, true);
    estadio_ = texto(this, 10);
    publico_ = texto(this, 10);
    renda_ = texto(this, 10);
    for (RotuloHtml* r : {nome1_, nome2_, placar_, penaltis_, estadio_, publico_, renda_})
        r->setAlinhamento(Qt::AlignCenter);
    topo->addWidget(escudo1_, 0, 0, 2, 1, Qt::AlignCenter);
    topo->addWidget(nome1_, 2, 0);
    topo->addWidget(placar_, 0, 1);
    topo->addWidget(penaltis_, 1, 1);
    topo->addWidget(escudo2_, 0, 2, 2, 1, Qt::AlignCenter);
    topo->addWidget(nome2_, 2, 2);
    // Stadium, attendance and income on one line under the score.
    auto* portao = new QHBoxLayout;
    portao->addWidget(estadio_, 1);
    portao->addWidget(publico_, 1);
    portao->addWidget(renda_, 1);
    topo->addLayout(portao, 3, 0, 1, 3);
    topo->setColumnStretch(0, 1);
    topo->setColumnStretch(2, 1);
    topo->setVerticalSpacing(2);
    dir->addLayout(topo);

    auto* meio = new QHBoxLayout;
    meio->setSpacing(10);
    jogadores1_ = listajogadores(this);
    jogadores2_ = listajogadores(this);
    // Home figures go in column 0 and away figures in column 2, as mostrasumula fills them.
    numeros_ = gradeestatisticas(this, 48, 130, 26);
    taticas1_ = texto(this, 9);
    taticas2_ = texto(this, 9);
    taticas2_->setAlinhamento(Qt::AlignRight | Qt::AlignVCenter);
    auto* lado1 = new QVBoxLayout;
    lado1->addWidget(jogadores1_, 1);
    lado1->addWidget(taticas1_);
    auto* lado2 = new QVBoxLayout;
    lado2->addWidget(jogadores2_, 1);
    lado2->addWidget(taticas2_);
    meio->addLayout(lado1, 1);
    meio->addWidget(numeros_, 0, Qt::AlignTop);
    meio->addLayout(lado2, 1);
    dir->addLayout(meio);

    auto* titgols = texto(this, 11, true);
    titgols->setText("<shad>" + tq("Gols") + "</shad>");
    dir->addWidget(titgols);
    gols_ = coluna(this);
    // Both sections scroll when a match has more lines, so the team lists above keep
    // their full height on a 768-pixel screen.
    dir->addWidget(secao(gols_, 4 * 17, this));
    auto* titcartoes = texto(this, 11, true);
    titcartoes->setText("<shad>" + tq("Cartões") + "</shad>");
    dir->addWidget(titcartoes);
    auto* cartoes = new QWidget(this);
    auto* cart = new QHBoxLayout(cartoes);
    cart->setContentsMargins(0, 0, 0, 0);
    cartoes1_ = coluna(cartoes);
    cartoes2_ = coluna(cartoes);
    cart->addWidget(cartoes1_, 1, Qt::AlignTop);
    cart->addWidget(cartoes2_, 1, Qt::AlignTop);
    // Three lines of cards per side, in two columns.
    dir->addWidget(secao(cartoes, 3 * 17, this));
    dir->addStretch(1);

    auto* botoes = new QHBoxLayout;
    classificacao_ = new QPushButton(tq("Classificação após a rodada"), this);
    {
        // Friendlies, the national cup and the club world cup have no table; the
        // national-team tournaments open their own.
        const int codigo = jogo_.estado.competicaoatual;
        // Read once at construction, so the button's visibility and its target competition stay
        // fixed while the screen is open.
        classificacao_->setVisible(codigo == 1 || codigo == 3 || codigo == 4 || codigo == 6);
        // The standings of the country, state or continent chosen in the selector.
        connect(classificacao_, &QPushButton::clicked, this, [this, codigo] {
            const int g = selecao_->currentIndex();
            // The selected group's key, or -1 when the selector has no valid index.
            const int alvo = g >= 0 && static_cast<size_t>(g) < grupos_->size() ? (*grupos_)[static_cast<size_t>(g)].chave : -1;
            abreclassificacao(jogo_, codigo, this, alvo);
        });
    }
    continuar_ = new QPushButton(tq("Continuar >>"), this);
    QFont fb = continuar_->font();
    fb.setBold(true);
    fb.setPointSize(12);
    continuar_->setFont(fb);
    continuar_->setMinimumSize(180, 40);
    continuar_->setDefault(true);
    connect(continuar_, &QPushButton::clicked, this, [this] { continua(); });
    botoes->addWidget(classificacao_);
    // The archived report of the selected match (also a double click on its row).
    relatorio_ = new QPushButton(tq("Relatório da partida"), this);
    relatorio_->setMinimumSize(170, 34);
    connect(relatorio_, &QPushButton::clicked, this, [this] { abrerelatorio(); });
    connect(grade_, &QTableWidget::cellDoubleClicked, this, [this](int linha) {
        // Headings have no sheet. The click has already selected a match row through
        // currentCellChanged, so abrerelatorio opens that row's sheet.
        if (sumuladalinha(linha) >= 0) abrerelatorio();
    });
    botoes->addWidget(relatorio_);
    botoes->addStretch(1);
    botoes->addWidget(continuar_);
    dir->addLayout(botoes);
    h->addLayout(dir, 1);

    // Must come last, because it fills the grid and the details, which touch every widget built
    // above.
    preenchegrade();
}

TelaPosRodada::~TelaPosRodada() { delete grupos_; }

QString TelaPosRodada::legendadogrupo(int g) const {
    // An index outside the groups, such as -1 from an empty selector, keeps the caption as it was
    // given.
    if (g < 0 || static_cast<size_t>(g) >= grupos_->size()) return legendabase_;
    const int codigo = jogo_.estado.competicaoatual;
    const QString nome = q(nomelegenda(jogo_, codigo, (*grupos_)[static_cast<size_t>(g)].chave));
    if (nome.isEmpty()) return legendabase_;
    // The round's caption names the competition it showed last; the rest (round, leg) is
    // the same for every group of the day.
    for (const GrupoResultados& outro : *grupos_) {
        const QString prefixo = q(nomelegenda(jogo_, codigo, outro.chave));
        // Only the caption's leading competition name is swapped. For example, a base of "League A
        // - Round 5", a matching group "League A" and a selected group "League B" give "League B -
        // Round 5". A caption that matches no group's prefix is kept whole.
        if (!prefixo.isEmpty() && legendabase_.startsWith(prefixo) &&
            (legendabase_.size() == prefixo.size() || legendabase_.mid(prefixo.size()).startsWith(" - ")))
            return nome + legendabase_.mid(prefixo.size());
    }
    return legendabase_;
}

void TelaPosRodada::preenchegrade() {
    // Clearing first drops the previous group's items and heading spans before the new rows are
    // sized.
    grade_->setRowCount(0);
    const int g = selecao_->currentIndex();
    legenda_->setText("<shad><b>" + legendadogrupo(g).toHtmlEscaped() + "</b></shad>");
    // Without a valid group the details are blanked through the -1 sheet.
    if (g < 0 || static_cast<size_t>(g) >= grupos_->size()) {
        mostrasumula(-1);
        return;
    }
    const GrupoResultados& grupo = (*grupos_)[static_cast<size_t>(g)];
    grade_->setRowCount(static_cast<int>(grupo.linhas.size()));
    int primeira = -1;
    for (int i = 0; i < grade_->rowCount(); ++i) {
        const LinhaResultado& l = grupo.linhas[static_cast<size_t>(i)];
        grade_->setRowHeight(i, 24);
        // A negative sheet marks a heading row. It spans all five columns, can be neither selected
        // nor made current, and stores -1 for sumuladalinha.
        if (l.sumula < 0) {
            auto* it = new QTableWidgetItem(q(l.cabecalho));
            QFont f = it->font();
            f.setBold(true);
            it->setFont(f);
            it->setForeground(QColor(255, 230, 120));
            it->setFlags(Qt::ItemIsEnabled);
            it->setData(Qt::UserRole, -1);
            grade_->setItem(i, 0, it);
            grade_->setSpan(i, 0, 1, 5);
            continue;
        }
        // Remembers the first real match, so a group that starts with a heading still opens on a
        // match.
        if (primeira < 0) primeira = i;
        const quintaro::sumula_& s = jogo_.sumulas[static_cast<size_t>(l.sumula)];
        const int h = s.v[sumula::MANDANTE], v = s.v[sumula::VISITANTE];
        auto* e1 = new QTableWidgetItem(QIcon(escudoclube(jogo_, h, 20)), {});
        // The sheet index sits on column 0's item, which is where sumuladalinha looks.
        e1->setData(Qt::UserRole, l.sumula);
        grade_->setItem(i, 0, e1);
        auto* n1 = new QTableWidgetItem(nomeclube(jogo_, h));
        n1->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grade_->setItem(i, 1, n1);
        // Formatted as, for example, "2 x 1". textolinha joins it with the two names.
        QString placar = QString::number(s.v[sumula::GOLSMANDANTE]) + " x " + QString::number(s.v[sumula::GOLSVISITANTE]);
        auto* p = new QTableWidgetItem(placar);
        p->setTextAlignment(Qt::AlignCenter);
        QFont f = p->font();
        f.setBold(true);
        p->setFont(f);
        grade_->setItem(i, 2, p);
        grade_->setItem(i, 3, new QTableWidgetItem(nomeclube(jogo_, v)));
        grade_->setItem(i, 4, new QTableWidgetItem(QIcon(escudoclube(jogo_, v, 20)), {}));
    }
    // Selecting the first match row goes through currentCellChanged to show its details. A group
    // with only headings blanks them instead.
    if (primeira >= 0) grade_->setCurrentCell(primeira, 2);
    else mostrasumula(-1);
}

int TelaPosRodada::sumuladalinha(int linha) const {
    const QTableWidgetItem* it = grade_->item(linha, 0);
    // A missing item, for a row out of range, counts as a heading.
    return it ? it->data(Qt::UserRole).toInt() : -1;
}

QString TelaPosRodada::textolinha(int linha) const {
    const int s = sumuladalinha(linha);
    // For a match row, the crest columns have no text, so only columns 1 to 3 are joined.
    if (s < 0) return grade_->item(linha, 0) ? grade_->item(linha, 0)->text() : QString();
    return grade_->item(linha, 1)->text() + " " + grade_->item(linha, 2)->text() + " " + grade_->item(linha, 3)->text();
}

void TelaPosRodada::selecionalinha(int linha) {
    const int s = sumuladalinha(linha);
    if (s >= 0) mostrasumula(s);
}

void TelaPosRodada::mostrasumula(int indice) {
    // Kept so that abrerelatorio and sumulaselecionada refer to the sheet on screen; -1 disables
    // the report.
    sumula_ = indice;
    // Also called with -1, and every field below then ends empty or is hidden, so stale details do
    // not remain.
    const DetalheSumula d = detalhesumula(jogo_, indice);
    escudo1_->setPixmap(escudoclube(jogo_, d.mandante, 70));
    escudo2_->setPixmap(escudoclube(jogo_, d.visitante, 70));
    nome1_->setText("<shad>" + nomeclube(jogo_, d.mandante).toHtmlEscaped() + "</shad>");
    nome2_->setText("<shad>" + nomeclube(jogo_, d.visitante).toHtmlEscaped() + "</shad>");
    placar_->setText(indice < 0 ? QString() : "<shad>" + q(d.placar) + "</shad>");
    penaltis_->setText(q(d.penaltis));
    QString estadio;
    // The stadium is looked up only when the home side is a valid club. Sheets of the MUNDIAL
    // competition name the host country instead of the home ground.
    if (d.mandante >= 0 && static_cast<size_t>(d.mandante) < jogo_.times.size())
        estadio = jogo_.sumulas[static_cast<size_t>(indice)].v[sumula::COMPETICAO] == MUNDIAL
                      ? QString("Japão")
                      : q(jogo_.times[static_cast<size_t>(d.mandante)].estadio.utf8());
    estadio_->setText(estadio.toHtmlEscaped());
    // The gate figures need both a valid sheet and a competition that shows attendance.
    publico_->setText(d.mostrapublico && indice >= 0 ? q(d.publico) : QString());
    publico_->setToolTip(d.mostrapublico ? q(d.setores) : QString());
    renda_->setText(d.mostrapublico && indice >= 0 ? q(d.renda) : QString());
    // Rows: possession, shots, steals, wrong passes, fouls. Possession of 55 and 45 shows as "55%"
    // and "45%"; the other rows show plain numbers.
    const int valores[5][2] = {{d.posse[0], d.posse[1]},
                               {d.finalizacoes[0], d.finalizacoes[1]},
                               {d.roubadas[0], d.roubadas[1]},
                               {d.passeserrados[0], d.passeserrados[1]},
                               {d.faltas[0], d.faltas[1]}};
    for (int i = 0; i < 5; ++i)
        for (int l = 0; l < 2; ++l) {
            QString t = indice < 0 ? QString() : QString::number(valores[i][l]) + (i == 0 ? "%" : "");
            auto* it = new QTableWidgetItem(t);
            it->setTextAlignment(Qt::AlignCenter);
            numeros_->setItem(i, l == 0 ? 0 : 2, it);
        }
    // Side 1 is the home list and side 2 the away list.
    for (int l = 1; l <= 2; ++l) preenchejogadores(l == 1 ? jogadores1_ : jogadores2_, jogadoressumula(jogo_, indice, l));
    relatorio_->setEnabled(indice >= 0);
    taticas1_->setText(q(d.taticas[0]));
    taticas2_->setText(q(d.taticas[1]));
    textogols_.clear();
    QStringList marcados;
    for (const LinhaEvento& g : d.gols_) {
        // The plain texts are kept apart from the mark-up so that textogols can return them
        // without tags.
        textogols_ << q(g.texto);
        const QString linha = "<IMG src=\"" + q(g.icone) + "\"> <shad>" + q(g.texto).toHtmlEscaped() + "</shad>";
        // Away goals on the right half of the line.
        marcados << (g.lado == 1 ? linha : "<IND x=\"380\">" + linha);
    }
    preenchecoluna(gols_, marcados, Qt::AlignLeft);
    for (int l = 0; l < 2; ++l) {
        // Cleared for each side before refilling, so a match with no cards leaves both lists
        // empty.
        textocartoes_[l].clear();
        QStringList m;
        for (const LinhaEvento& c : d.cartoes[l]) {
            textocartoes_[l] << q(c.texto);
            m << "<IMG src=\"" + q(c.icone) + "\"> <shad>" + q(c.texto).toHtmlEscaped() + "</shad>";
        }
        preenchecoluna(l == 0 ? cartoes1_ : cartoes2_, m, Qt::AlignLeft);
    }
}

void TelaPosRodada::abrerelatorio() {
    // Does nothing when no match is selected.
    if (sumula_ < 0) return;
    auto* r = new TelaRelatorio(jogo_, sumula_, 1, this);
    r->setAttribute(Qt::WA_DeleteOnClose);
    // The guarded pointer clears itself when the report deletes itself on close, so
    // relatorioaberto then returns null.
    relatorioaberto_ = r;
    r->open();
}

TelaRelatorio* TelaPosRodada::relatorioaberto() const { return relatorioaberto_.data(); }

QStringList TelaPosRodada::textojogadores(int lado) const {
    const QTableWidget* t = lado == 1 ? jogadores1_ : jogadores2_;
    QStringList l;
    for (int i = 0; i < t->rowCount(); ++i) {
        // Rebuilds each row as documented in the header. The bracket marks come from the
        // Qt::UserRole flags, not from the icons.
        QString linha = t->item(i, 0)->text() + " " + t->item(i, 1)->text();
        if (t->item(i, 2)->data(Qt::UserRole).toBool()) linha += " [ct]";
        if (t->item(i, 1)->data(Qt::UserRole).toBool()) linha = "[sub] " + linha;
        l << linha + " " + t->item(i, 3)->text();
    }
    return l;
}

void TelaPosRodada::continua() {
    // The cycle is advanced before continuou is emitted, so listeners already see the next day's
    // state.
    continuar(jogo_);
    emit continuou();
}

void TelaPosRodada::keyPressEvent(QKeyEvent* e) {
    // Enter continues from anywhere on the screen; any other key goes to TelaBase.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        continua();
        return;
    }
    TelaBase::keyPressEvent(e);
}

QString TelaPosRodada::legenda() const { return legenda_->textoSimples(); }
QString TelaPosRodada::textoplacar() const { return placar_->textoSimples(); }
QString TelaPosRodada::textopublico() const { return publico_->textoSimples(); }
QString TelaPosRodada::textorenda() const { return renda_->textoSimples(); }
QString TelaPosRodada::textoposse() const {
    // Columns 0 and 2 of the first statistics row; mostrasumula writes these cells on every call,
    // including -1.
    return numeros_->item(0, 0)->text() + " " + numeros_->item(0, 2)->text();
}
QStringList TelaPosRodada::textogols() const { return textogols_; }
// Side 1 reads the home cards; any other value reads the away cards.
QStringList TelaPosRodada::textocartoes(int lado) const { return textocartoes_[lado == 1 ? 0 : 1]; }

} // namespace quintaro
