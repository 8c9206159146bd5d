// The history screens of one club or player: retrospect and titles, the fixtures list,
// the meetings of two clubs and the player's history.
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>

#include "utils/numeros.h"
#include "competicoes/calendario.h"
#include "competicoes/campanhas.h"
#include "competicoes/series.h"
#include "dados/jogo.h"
#include "dados/vocabulario.h"
#include "interface/estilo.h"
#include "interface/quadrosqt.h"
#include "interface/rotulohtml.h"
#include "interface/telagraficos.h"
#include "interface/telahistorico.h"
#include "interface/telarelatorio.h"
#include "interface/textoqt.h"

namespace quintaro {

namespace {

// Stores the value as an int under DisplayRole rather than as text, so a column that sorts
// compares numbers: 9 comes before 10.
QTableWidgetItem* numero(int n) {
    auto* it = new QTableWidgetItem;
    it->setData(Qt::DisplayRole, n);
    it->setTextAlignment(Qt::AlignCenter);
    return it;
}

QTableWidgetItem* texto(const QString& s) { return new QTableWidgetItem(s); }

// "12.345".

RotuloHtml* rotuloclube(const QString& s, const QColor& cor, QWidget* pai, int tamanho = 10, bool negrito = false) {
    // Builds an Arial label of the given size and weight, with its text wrapped in <shad>…</shad>
    // and its default colour set to the club's. The string is read as markup, so names must go
    // through literal() before they reach it.
    auto* r = new RotuloHtml("<shad>" + s + "</shad>", pai);
    QFont f("Arial", tamanho);
    f.setBold(negrito);
    r->setFont(f);
    r->setCorPadrao(cor);
    return r;
}

// A league meeting is named by the division it was played in that season.
QString nomecompeticaocodigo(const Jogo& jogo, int clube, int codigo, int temporada) {
    // A club index outside jogo.times falls back to country 0 instead of reading out of range.
    const int pais = clube >= 0 && clube < static_cast<int>(jogo.times.size()) ? jogo.times[static_cast<size_t>(clube)].pais : 0;
    // Only two continents are told apart: any country not in South America gets the European
    // competition names.
    const int cont = continente(pais) == AMERICA_DO_SUL ? AMERICA_DO_SUL : EUROPA;
    switch (codigo) {
        case 0: return tq("Amistoso");
        // For code 1 the club's division in that season comes from divisaonatemporada. std::max
        // raises anything below 1 to 1, so a result of 0 still names the first division.
        case 1: return q(nomeliga(pais, std::max(1, divisaonatemporada(jogo, clube, temporada))));
        case 2: return q(nomecopanacional(pais));
        // Codes 3 and above are named by nomecompeticao, using the continent chosen above.
        default: return q(nomecompeticao(codigo, cont));
    }
}

// Clubs of the played leagues, by name, for the head-to-head selectors.
void preencheclubes(QComboBox* c, const Jogo& jogo, int selecionado) {
    std::vector<int> clubes;
    // Only indices below both numtimesligas and the size of jogo.times are offered.
    for (int i = 0; i < jogo.estado.numtimesligas && i < static_cast<int>(jogo.times.size()); ++i) clubes.push_back(i);
    // stable_sort keeps clubs that share a name in index order.
    std::stable_sort(clubes.begin(), clubes.end(), [&](int a, int b) { return nomeclube(jogo, a) < nomeclube(jogo, b); });
    for (int i : clubes) c->addItem(iconeescudo(jogo, i), nomeclube(jogo, i), i);
    // The club is looked up by its index, which is stored as item data. If it is not listed (for
    // example -1), the combo stays on the first club added, the first alphabetically.
    const int k = c->findData(selecionado);
    if (k >= 0) c->setCurrentIndex(k);
}

} // namespace

// ---- Retrospect

TelaRetrospecto::TelaRetrospecto(Jogo& jogo, int clube, QWidget* pai) : TelaDoClube(jogo, clube, pai) {
    setWindowTitle(tq("Retrospecto"));
    setFixedSize(1000, 680);
    // at() throws when clube_ is not a valid index, so this screen needs an existing club.
    const time_& t = jogo_.times.at(static_cast<size_t>(clube_));
    // Every club-coloured label on this screen uses this colour, converted from the club's stored
    // text colour.
    const QColor cor = corbgr(t.cortexto);
    auto* geral = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    auto* escudo = new QLabel(this);
    escudo->setPixmap(iconeescudo(jogo_, clube_).pixmap(20, 20));
    topo->addWidget(escudo);
    titulo_ = rotuloclube(tq("Retrospecto - ") + literal(nomeclube(jogo_, clube_)), cor, this, 14, true);
    topo->addWidget(titulo_, 1);
    geral->addLayout(topo);

    auto* meio = new QHBoxLayout;
    grade_ = gradeleitura(this, {tq("Ano"), tq("Campeonato"), tq("Colocação", "lugar na tabela"), tq("J"), tq("V"), tq("D"), tq("E"), tq("GP"),
                                    tq("GC")});
    // One width per Coluna entry, indexed by the enum.
    const int larguras[NUM_COLUNAS] = {50, 230, 170, 36, 36, 36, 36, 40, 40};
    for (int c = 0; c < NUM_COLUNAS; ++c) grade_->setColumnWidth(c, larguras[c]);
    for (const LinhaRetrospecto& r : retrospecto(jogo_, clube_)) {
        const int l = grade_->rowCount();
        grade_->insertRow(l);
        // Seasons count from 0, so season 0 shows as 2009 and season 3 as 2012. The year is stored
        // as an int so the column sorts by year.
        grade_->setItem(l, ANO, numero(2009 + r.temporada));
        grade_->setItem(l, CAMPEONATO, texto(q(r.campeonato)));
        grade_->setItem(l, COLOCACAO, texto(q(r.colocacao)));
        // The six counts fill consecutive columns starting at J. The array must follow the enum's
        // order J, V, D, E, GP, GC.
        const int valores[6] = {r.j, r.v, r.d, r.e, r.gp, r.gc};
        for (int k = 0; k < 6; ++k) grade_->setItem(l, J + k, numero(valores[k]));
        // The placing may come in the player's language.
        if (r.colocacao == "Campeão" || q(r.colocacao) == tq("Campeão")) grade_->item(l, COLOCACAO)->setForeground(QColor(170, 120, 0));
    }
    // Sorting is switched on only after every row is filled. While sorting is on, a setItem can
    // move row l before the rest of its cells are written.
    grade_->setSortingEnabled(true);
    meio->addWidget(grade_, 1);

    QStringList linhas;
    // Each title line passes through literal() before the lines are joined with <br> markup.
    for (const std::string& s : linhastitulosclube(jogo_, clube_)) linhas << literal(q(s));
    // With no title lines the panel reads "Nenhum" under the heading.
    titulos_ = rotuloclube("<b>" + tq("Títulos") + "</b><br>" + (linhas.isEmpty() ? tq("Nenhum") : linhas.join("<br>")), cor, this, 11);
    titulos_->setMinimumWidth(200);
    meio->addWidget(titulos_, 0, Qt::AlignTop);
    geral->addLayout(meio, 1);

    // The titles table: one column per competition, each count as "(01)".
    const std::vector<ColunaTitulos> colunas = quadrotitulos(jogo_, clube_);
    // A single row with one column per entry from quadrotitulos. An empty list gives a table with
    // no columns.
    quadro_ = new QTableWidget(1, static_cast<int>(colunas.size()), this);
    quadro_->verticalHeader()->hide();
    quadro_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    quadro_->setSelectionMode(QAbstractItemView::NoSelection);
    QStringList cabecalhos;
    for (size_t k = 0; k < colunas.size(); ++k) {
        cabecalhos << q(colunas[k].titulo);
        auto* it = texto(q(colunas[k].texto));
        it->setTextAlignment(Qt::AlignCenter);
        quadro_->setItem(0, static_cast<int>(k), it);
    }
    quadro_->setHorizontalHeaderLabels(cabecalhos);
    // Stretch spreads the competition columns across the whole width, however many there are.
    quadro_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The fixed height leaves room for the header and the one row only.
    quadro_->setFixedHeight(58);
    geral->addWidget(quadro_);

    auto* botoes = new QHBoxLayout;
    rodadas_ = new QPushButton(tq("Gráfico - posição por rodada"), this);
    temporadas_ = new QPushButton(tq("Gráfico - temporadas"), this);
    // The per-round chart can be opened only for a club whose division is 1 or more.
    rodadas_->setEnabled(t.divisao >= 1);
    // The chart opens over this screen for the same club. The returned pointer is not kept.
    connect(rodadas_, &QPushButton::clicked, this, [this] { abregrafico(jogo_, TelaGrafico::Tipo::rodadas, clube_, this); });
    connect(temporadas_, &QPushButton::clicked, this,
            [this] { abregrafico(jogo_, TelaGrafico::Tipo::temporadas, clube_, this); });
    botoes->addWidget(rodadas_);
    botoes->addWidget(temporadas_);
    botoes->addStretch(1);
    geral->addLayout(botoes);
    // Called last so the footer sits below everything else in geral.
    rodapefechar(this, geral);
}

QString TelaRetrospecto::titulo() const { return titulo_->textoSimples(); }
QString TelaRetrospecto::textotitulos() const { return titulos_->textoSimples(); }

// ---- Fixtures list

TelaJogosTime::TelaJogosTime(Jogo& jogo, int clube, QWidget* pai) : TelaDoClube(jogo, clube, pai) {
    setWindowTitle(tq("Jogos do seu time"));
    setFixedSize(1000, 660);
    const QColor cor = corbgr(jogo_.times.at(static_cast<size_t>(clube_)).cortexto);
    auto* geral = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    topo->addWidget(rotuloclube("<b>" + tq("Jogos do %1 - %2").arg(literal(nomeclube(jogo_, clube_)), QString::number(ano(jogo_))) + "</b>",
                                cor, this, 14));
    topo->addStretch(1);
    topo->addWidget(rotuloclube(tq("Ver:"), cor, this));
    filtro_ = new QComboBox(this);
    filtro_->setMinimumWidth(180);
    const estadojogo_& e = jogo_.estado;
    // Each filter is offered only when the game plays that competition. The club world cup entry
    // depends on the first continental flag.
    const std::pair<FiltroJogos, bool> filtros[] = {
        {FiltroJogos::todos, true},
        {FiltroJogos::amistosos, true},
        {FiltroJogos::nacional, true},
        {FiltroJogos::estadual, e.jogaestaduais != 0},
        {FiltroJogos::copa, e.jogacopanacional != 0},
        {FiltroJogos::continental1, e.jogacontinental1 != 0},
        {FiltroJogos::continental2, e.jogacontinental2 != 0},
        {FiltroJogos::mundial, e.jogacontinental1 != 0},
    };
    for (const auto& [f, joga] : filtros)
        if (joga) filtro_->addItem(q(nomefiltro(jogo_, clube_, f)), static_cast<int>(f));
    topo->addWidget(filtro_);
    geral->addLayout(topo);
    grade_ = gradeleitura(this, {tq("Data"), tq("Local"), tq("Adversário"), tq("Resultado"), tq("Campeonato"), tq("Público"),
                                    tq("Renda")});
    const int larguras[NUM_COLUNAS] = {120, 60, 230, 80, 230, 90, 120};
    for (int c = 0; c < NUM_COLUNAS; ++c) grade_->setColumnWidth(c, larguras[c]);
    geral->addWidget(grade_, 1);
    // activated fires only on a user's choice, not on setCurrentIndex, so the index update inside
    // mostra does not call back into it.
    connect(filtro_, &QComboBox::activated, this,
            [this] { mostra(static_cast<FiltroJogos>(filtro_->currentData().toInt())); });
    // A double click opens the match report only for a row with a match sheet. sumuladalinha gives
    // -1 for every other row.
    connect(grade_, &QTableWidget::cellDoubleClicked, this, [this](int linha, int) {
        const int s = sumuladalinha(linha);
        if (s < 0) return;
        // The clicked row is used directly as an index into jogos_. Rows must stay in the order
        // mostra inserted them.
        const JogoDoClube& j = jogos_[static_cast<size_t>(linha)];
        // The third argument is 1 when this club played at home and 2 when it played away.
        auto* r = new TelaRelatorio(jogo_, s, j.emcasa ? 1 : 2, this);
        abretela(r);
    });
    rodapefechar(this, geral);
    // The screen opens listing every match.
    mostra(FiltroJogos::todos);
}

void TelaJogosTime::mostra(FiltroJogos f) {
    // Keeps the combo in step when mostra is called from code. If the filter is not offered,
    // findData returns -1 and the combo is left alone, while the list is still built for f.
    const int k = filtro_->findData(static_cast<int>(f));
    if (k >= 0) filtro_->setCurrentIndex(k);
    // jogos_ is replaced before the rows are rebuilt, so row numbers and sumuladalinha refer to
    // the new list.
    jogos_ = jogosdoclube(jogo_, clube_, f);
    grade_->setRowCount(0);
    for (const JogoDoClube& j : jogos_) {
        const int l = grade_->rowCount();
        grade_->insertRow(l);
        grade_->setItem(l, DATA, texto(q(textodatajogo(j.dia))));
        grade_->setItem(l, LOCAL, texto(j.emcasa ? tq("Casa") : tq("Fora")));
        grade_->setItem(l, ADVERSARIO, new QTableWidgetItem(iconeescudo(jogo_, j.adversario), nomeclube(jogo_, j.adversario)));
        auto* resultado = texto(q(textoresultado(j)));
        resultado->setTextAlignment(Qt::AlignCenter);
        // Only played matches are coloured: green for a win, red for a loss and grey for a draw.
        // For example, 2-1 is green and 1-1 is grey.
        if (j.jogado)
            resultado->setForeground(j.golspro > j.golscontra ? QColor(0, 110, 0)
                                                              : j.golspro < j.golscontra ? QColor(170, 0, 0) : QColor(60, 60, 60));
        grade_->setItem(l, RESULTADO, resultado);
        grade_->setItem(l, CAMPEONATO, texto(q(j.campeonato)));
        // Crowd and income stay blank until the match is played.
        grade_->setItem(l, PUBLICO, texto(j.jogado ? q(milhares(j.publico)) : QString()));
        grade_->setItem(l, RENDA, texto(j.jogado ? "$ " + q(milhares(j.renda)) : QString()));
        // The tooltip marks rows that have a match sheet, using the same sumula >= 0 test as the
        // double click.
        if (j.sumula >= 0) grade_->item(l, DATA)->setToolTip(tq("Clique duas vezes para ver o relatório do jogo"));
    }
}

int TelaJogosTime::sumuladalinha(int linha) const {
    // Gives -1 for any row outside jogos_, including -1. Otherwise it gives the match's stored
    // sheet, which is -1 for a match with none.
    return linha >= 0 && linha < static_cast<int>(jogos_.size()) ? jogos_[static_cast<size_t>(linha)].sumula : -1;
}

// ---- Head-to-head

TelaConfrontos::TelaConfrontos(Jogo& jogo, int clube1, int clube2, QWidget* pai) : TelaBase(pai), jogo_(jogo) {
    setWindowTitle(tq("Histórico completo de confrontos"));
    setFixedSize(980, 600);
    auto* geral = new QVBoxLayout(this);
    geral->addWidget(quintaro::titulo(tq("Histórico completo de confrontos"), this));
    auto* topo = new QHBoxLayout;
    clube1_ = new QComboBox(this);
    clube2_ = new QComboBox(this);
    // Both selectors list the same clubs. Each starts on the club passed in, or on the first
    // alphabetically when that index is not listed.
    preencheclubes(clube1_, jogo_, clube1);
    preencheclubes(clube2_, jogo_, clube2);
    mostrar_ = new QPushButton(tq("Mostrar confrontos"), this);
    topo->addWidget(clube1_, 1);
    topo->addWidget(rotulo("x", this));
    topo->addWidget(clube2_, 1);
    topo->addWidget(mostrar_);
    geral->addLayout(topo);
    grade_ = gradeleitura(this, {tq("Ano"), tq("Local"), tq("Competição"), tq("Resultado")});
    // The result column starts at 480 and, with the stretch below, also takes any spare width.
    const int larguras[NUM_COLUNAS] = {50, 190, 190, 480};
    for (int c = 0; c < NUM_COLUNAS; ++c) grade_->setColumnWidth(c, larguras[c]);
    // Both clubs' names and the score: the result takes the rest of the row.
    grade_->horizontalHeader()->setStretchLastSection(true);
    geral->addWidget(grade_, 1);
    resumo_ = new RotuloHtml(this);
    resumo_->setCorPadrao(Qt::white);
    QFont f("Arial", 11);
    f.setBold(true);
    resumo_->setFont(f);
    geral->addWidget(resumo_);
    // The list changes only when this button is pressed, not when a selector changes.
    connect(mostrar_, &QPushButton::clicked, this, [this] { mostra(); });
    rodapefechar(this, geral);
    // The two starting clubs' meetings are shown as soon as the screen opens.
    mostra();
}

void TelaConfrontos::mostra() {
    // The clubs come from the selectors' item data, not from the constructor's arguments. An empty
    // selector has invalid data, and toInt gives 0.
    const int a = clube1_->currentData().toInt(), b = clube2_->currentData().toInt();
    const ResumoConfrontos r = historicoconfrontos(jogo_, a, b);
    grade_->setRowCount(0);
    // r.jogos is walked backwards, so rows appear in the reverse of the order historicoconfrontos
    // returns.
    for (auto it = r.jogos.rbegin(); it != r.jogos.rend(); ++it) {
        const int l = grade_->rowCount();
        grade_->insertRow(l);
        grade_->setItem(l, ANO, numero(2009 + it->temporada));
        grade_->setItem(l, LOCAL, new QTableWidgetItem(iconeescudo(jogo_, it->mandante), nomeclube(jogo_, it->mandante)));
        // The competition is named from the home club's country, and for a league from its
        // division in the season of that meeting.
        grade_->setItem(l, COMPETICAO, texto(nomecompeticaocodigo(jogo_, it->mandante, it->codigo, it->temporada)));
        grade_->setItem(l, RESULTADO, texto(nomeclube(jogo_, it->mandante) + " " + QString::number(it->golsmandante) + " x " +
                                            QString::number(it->golsvisitante) + " " + nomeclube(jogo_, it->visitante)));
    }
    // The summary is written from the first selected club's side: its name comes before the text
    // from textoresumoconfrontos.
    resumo_->setText("<shad>" + literal(nomeclube(jogo_, a)) + ": " + q(textoresumoconfrontos(r)) + "</shad>");
}

QString TelaConfrontos::resumo() const { return resumo_->textoSimples(); }

// ---- Player history

TelaHistoricoJogador::TelaHistoricoJogador(Jogo& jogo, int jogador, QWidget* pai)
    : TelaBase(pai), jogo_(jogo), jogador_(jogador), temporada_(jogo.estado.temporada) {
    setWindowTitle(tq("Histórico do Jogador"));
    setFixedSize(640, 600);
    // Collects each season the player has a record for.
    for (const TemporadaJogador& t : temporadasdojogador(jogo_, jogador_)) temporadas_.push_back(t.temporada);
    // The current season is added when it is missing, so temporadas_ is never empty and the screen
    // can open on it even with no record.
    if (std::find(temporadas_.begin(), temporadas_.end(), temporada_) == temporadas_.end()) temporadas_.push_back(temporada_);
    // Sorted ascending, so << and >> step to the neighbouring seasons by position.
    std::sort(temporadas_.begin(), temporadas_.end());
    auto* geral = new QVBoxLayout(this);
    // Only indices from 1 to size-1 are looked up. Any other value leaves the title empty.
    const QString nome = jogador_ > 0 && jogador_ < static_cast<int>(jogo_.jogadores.size())
                             ? QString::fromStdString(jogo_.jogadores[static_cast<size_t>(jogador_)].nome.utf8())
                             : QString();
    nome_ = quintaro::titulo(nome, this);
    geral->addWidget(nome_);
    auto* topo = new QHBoxLayout;
    anterior_ = new QPushButton("<<", this);
    proxima_ = new QPushButton(">>", this);
    resumo_ = new RotuloHtml(this);
    resumo_->setCorPadrao(Qt::white);
    topo->addWidget(anterior_);
    topo->addWidget(resumo_, 1);
    topo->addWidget(proxima_);
    geral->addLayout(topo);
    grade_ = gradeleitura(this, {tq("Data"), tq("Jogo"), tq("Nota")});
    grade_->setColumnWidth(DATA, 120);
    grade_->setColumnWidth(JOGO, 360);
    grade_->setColumnWidth(NOTA, 60);
    geral->addWidget(grade_, 1);
    notas_ = new RotuloHtml(this);
    notas_->setCorPadrao(Qt::white);
    geral->addWidget(notas_);
    grafico_ = new QPushButton(tq("Gráfico"), this);
    geral->addWidget(grafico_, 0, Qt::AlignLeft);
    connect(anterior_, &QPushButton::clicked, this, [this] {
        // temporada_ starts in temporadas_ and only takes values from it, so find always succeeds.
        // On the first season the value stays as it is and mostra just redraws.
        auto it = std::find(temporadas_.begin(), temporadas_.end(), temporada_);
        if (it != temporadas_.begin()) temporada_ = *(it - 1);
        mostra();
    });
    connect(proxima_, &QPushButton::clicked, this, [this] {
        auto it = std::find(temporadas_.begin(), temporadas_.end(), temporada_);
        // On the last season it + 1 is end, so the season stays as it is.
        if (it + 1 != temporadas_.end()) temporada_ = *(it + 1);
        mostra();
    });
    connect(grafico_, &QPushButton::clicked, this, [this] { abregrafico(jogo_, TelaGrafico::Tipo::jogador, jogador_, this); });
    rodapefechar(this, geral);
    mostra();
}

void TelaHistoricoJogador::mostra() {
    // The buttons are disabled at the ends of the sorted list. For seasons {2, 5, 7}, season 2
    // disables only <<.
    anterior_->setEnabled(temporada_ != temporadas_.front());
    proxima_->setEnabled(temporada_ != temporadas_.back());
    TemporadaJogador s;
    // When no record matches, s keeps its default values, and the summary line is built from them.
    for (const TemporadaJogador& t : temporadasdojogador(jogo_, jogador_))
        if (t.temporada == temporada_) s = t;
    QString linha = "<b>" + QString::number(2009 + temporada_) + "</b>: " +
                    tq("%1 jogos, %2 gols").arg(QString::number(s.jogos), QString::number(s.gols));
    // The average is added only when s.media is not negative, with one decimal: 6.84 shows as 6.8.
    if (s.media >= 0) linha += tq(", média %1").arg(QString::number(s.media, 'f', 1));
    resumo_->setText("<shad>" + linha + "</shad>");
    grade_->setRowCount(0);
    // The match ratings are kept for the season being played only.
    if (temporada_ != jogo_.estado.temporada) {
        // For a past season the grid stays empty and only this notice is shown.
        notas_->setText("<shad>" + tq("As notas dos jogos ficam guardadas só na temporada atual.") + "</shad>");
        return;
    }
    // The notice appears only when the current season has no rated match yet. Otherwise it is
    // cleared.
    notas_->setText(notasdojogador(jogo_, jogador_).empty() ? "<shad>" + tq("Nenhum jogo nesta temporada ainda.") + "</shad>" : QString());
    for (const NotaJogo& n : notasdojogador(jogo_, jogador_)) {
        const int l = grade_->rowCount();
        grade_->insertRow(l);
        grade_->setItem(l, DATA, texto(q(textodatajogo(n.dia))));
        // The home side is written first. When the player's club played away, the opponent and its
        // goals come first: an away 2-1 win reads "Opponent 1 x 2 Club".
        const int m = n.emcasa ? n.time : n.adversario, v = n.emcasa ? n.adversario : n.time;
        const int gm = n.emcasa ? n.golspro : n.golscontra, gv = n.emcasa ? n.golscontra : n.golspro;
        // The crest is always the opponent's, whichever side it played on.
        grade_->setItem(l, JOGO, new QTableWidgetItem(iconeescudo(jogo_, n.adversario),
                                                      nomeclube(jogo_, m) + " " + QString::number(gm) + " x " +
                                                          QString::number(gv) + " " + nomeclube(jogo_, v)));
        // A rating of 0 or less shows "-".
        auto* nota = texto(n.nota > 0 ? QString::number(n.nota, 'f', 1) : QString("-"));
        nota->setTextAlignment(Qt::AlignCenter);
        grade_->setItem(l, NOTA, nota);
    }
}

QString TelaHistoricoJogador::textotemporada() const { return resumo_->textoSimples(); }
QString TelaHistoricoJogador::textonotas() const { return notas_->textoSimples(); }

// The screen is handed to abretela at once. Callers must not use the returned pointer after the
// screen is closed and deleted.
TelaRetrospecto* abreretrospecto(Jogo& jogo, int clube, QWidget* pai) {
    auto* t = new TelaRetrospecto(jogo, clube, pai);
    abretela(t);
    return t;
}

TelaJogosTime* abrejogostime(Jogo& jogo, int clube, QWidget* pai) {
    auto* t = new TelaJogosTime(jogo, clube, pai);
    abretela(t);
    return t;
}

TelaConfrontos* abreconfrontos(Jogo& jogo, int clube1, int clube2, QWidget* pai) {
    auto* t = new TelaConfrontos(jogo, clube1, clube2, pai);
    abretela(t);
    return t;
}

TelaHistoricoJogador* abrehistoricojogador(Jogo& jogo, int jogador, QWidget* pai) {
    auto* t = new TelaHistoricoJogador(jogo, jogador, pai);
    abretela(t);
    return t;
}

} // namespace quintaro
