// The history screens of the whole game: the trophy gallery, the top scorers and the
// club and coach rankings.
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "competicoes/classificacao.h"
#include "competicoes/historico.h"
#include "competicoes/rankings.h"
#include "dados/jogo.h"
#include "dados/vocabulario.h"
#include "interface/estilo.h"
#include "interface/quadrosqt.h"
#include "interface/rotulohtml.h"
#include "interface/telacampeonato.h"
#include "interface/telahistorico.h"
#include "interface/textoqt.h"

namespace quintaro {

namespace {

// The number of scorer rows shown before the "clique aqui" link is offered. The note's text says
// 100, so the two must change together.
constexpr int LIMITE_ARTILHEIROS = 100;

// The number is stored as text so a suffix such as " pts" can follow it.
QTableWidgetItem* numero(int n, const QString& sufixo = {}) {
    auto* it = new QTableWidgetItem(QString::number(n) + sufixo);
    it->setTextAlignment(Qt::AlignCenter);
    return it;
}

// "1º" in Portuguese, "1st" in English.
QTableWidgetItem* ordinal(int n) {
    // The ordinal text comes from textoordinal, in the game's language.
    auto* it = new QTableWidgetItem(q(textoordinal(n)));
    it->setTextAlignment(Qt::AlignCenter);
    return it;
}

// The club's crest with its country's flag beside it.
QIcon escudoebandeira(const Jogo& jogo, int clube) {
    // A 46x20 canvas holds the crest in the left 20x20 square, then a 4-pixel gap, then the flag
    // scaled to 22x14 and drawn from y 3 to 17. Every grid that shows these icons sets its icon
    // size to 46x20 to match.
    QPixmap px(46, 20);
    px.fill(Qt::transparent);
    QPainter p(&px);
    iconeescudo(jogo, clube).paint(&p, QRect(0, 0, 20, 20));
    // For an index outside jogo.times only the crest is drawn. A null flag is skipped as well.
    if (clube >= 0 && clube < static_cast<int>(jogo.times.size())) {
        const QPixmap b = bandeira(jogo, jogo.times[static_cast<size_t>(clube)].pais);
        if (!b.isNull()) p.drawPixmap(QRect(24, 3, 22, 14), b);
    }
    // The painter is ended before the pixmap is turned into an icon.
    p.end();
    return QIcon(px);
}

// The club index is kept under Qt::UserRole. retrospectonoclique reads it to know which club was
// double-clicked.
QTableWidgetItem* itemclube(const Jogo& jogo, int clube) {
    auto* it = new QTableWidgetItem(escudoebandeira(jogo, clube), nomeclube(jogo, clube));
    it->setData(Qt::UserRole, clube);
    if (clube >= 0 && clube < static_cast<int>(jogo.times.size()))
        it->setToolTip(q(nomepais(jogo.times[static_cast<size_t>(clube)].pais)));
    return it;
}

// Any index outside jogo.tecnicos, including -1, shows "-".
QString nometecnico(const Jogo& jogo, int t) {
    return t >= 0 && t < static_cast<int>(jogo.tecnicos.size())
               ? QString::fromStdString(jogo.tecnicos[static_cast<size_t>(t)].nome.utf8())
               : QString("-");
}

// A registry entry's name; a state's lower groups are its lower divisions.
QString nomeentrada(const Jogo& jogo, int competicao) {
    QString s = q(nomedacompeticao(jogo, competicao));
    // competicoes is indexed without a bounds check, so callers must pass a valid competition
    // index.
    const competicao_& c = jogo.competicoes[static_cast<size_t>(competicao)];
    // Only type 3 entries with chave2 above 1 get the division name added. With chave2 equal to 1
    // the plain name is kept.
    if (c.tipo == 3 && c.chave2 > 1) s += " - " + q(nomedivisao(c.chave2));
    return s;
}

// The played leagues' countries and "Internacional" (-1); the reference club's country first chosen.
void preenchepaises(QComboBox* c, const Jogo& jogo, int inicial) {
    // Item data is the country code. "Internacional" is added last with -1, which the ranking
    // screens treat as the international view.
    for (const liga_& l : jogo.ligas) c->addItem(QIcon(bandeira(jogo, l.pais)), q(nomepais(l.pais)), l.pais);
    c->addItem(tq("Internacional"), -1);
    const int k = c->findData(inicial);
    // A country that is not listed falls back to the first entry.
    c->setCurrentIndex(k >= 0 ? k : 0);
}

int paisreferencia(const Jogo& jogo) {
    const int r = clubereferencia(jogo);
    // Without a reference club the first league's country is used. With no leagues either it is
    // -1, which preenchepaises matches to "Internacional".
    return r >= 0 ? jogo.times[static_cast<size_t>(r)].pais : (jogo.ligas.empty() ? -1 : jogo.ligas[0].pais);
}

// A double click on a club's cell opens its retrospect.
void retrospectonoclique(QTableWidget* grade, Jogo& jogo, QWidget* tela) {
    // The game is captured by reference, and the grid and screen by pointer. Because the screen is
    // the connection's context, the connection ends when the screen is deleted.
    QObject::connect(grade, &QTableWidget::cellDoubleClicked, tela, [grade, &jogo, tela](int linha, int coluna) {
        const QTableWidgetItem* it = grade->item(linha, coluna);
        // Cells without UserRole data, such as names, numbers and ordinals, ignore the double
        // click. Only cells built by itemclube carry it.
        if (!it || !it->data(Qt::UserRole).isValid()) return;
        const int clube = it->data(Qt::UserRole).toInt();
        // A retrospect opens only for clubs that pass jogo.clubereal.
        if (jogo.clubereal(clube)) abreretrospecto(jogo, clube, tela);
    });
}

// Builds the row with the title, "Ver:" and the combo. The new combo is returned through the
// reference, so the caller's member is set before anything fills it.
QHBoxLayout* linhaver(QWidget* tela, QComboBox*& ver, const QString& titulo, QVBoxLayout* geral) {
    auto* topo = new QHBoxLayout;
    topo->addWidget(quintaro::titulo(titulo, tela));
    topo->addStretch(1);
    topo->addWidget(rotulo(tq("Ver:"), tela));
    ver = new QComboBox(tela);
    ver->setMinimumWidth(260);
    ver->setIconSize(QSize(20, 14));
    topo->addWidget(ver);
    geral->addLayout(topo);
    return topo;
}

} // namespace

// ---- Trophy gallery

TelaCampeoes::TelaCampeoes(Jogo& jogo, QWidget* pai) : TelaBase(pai), jogo_(jogo) {
    setWindowTitle(tq("Galeria de Troféus"));
    setFixedSize(900, 640);
    auto* geral = new QVBoxLayout(this);
    linhaver(this, ver_, tq("Galeria de Troféus"), geral);
    const int clube = clubereferencia(jogo_);
    int inicial = -1;
    // Each competition with a champion becomes an entry whose data is its competition index.
    for (int k : competicoescomcampeao(jogo_)) {
        ver_->addItem(nomeentrada(jogo_, k), k);
        // The club's own first division comes up first.
        if (inicial < 0 && clube >= 0 && k == competicaodoclube(jogo_, 1, clube)) inicial = ver_->count() - 1;
    }
    // Preselects the first entry that is the reference club's code-1 competition. Otherwise the
    // combo stays on its first entry.
    if (inicial >= 0) ver_->setCurrentIndex(inicial);
    grade_ = gradeleitura(this, {tq("Ano"), tq("Clube", "campeão"), tq("Vice-campeão"), tq("Técnico")});
    // Sized for the 46x20 crest-and-flag icon that itemclube draws.
    grade_->setIconSize(QSize(46, 20));
    grade_->setColumnWidth(ANO, 60);
    grade_->setColumnWidth(CLUBE, 280);
    grade_->setColumnWidth(VICE, 280);
    grade_->horizontalHeader()->setStretchLastSection(true);
    geral->addWidget(grade_, 1);
    vazio_ = new RotuloHtml(this);
    vazio_->setCorPadrao(Qt::white);
    geral->addWidget(vazio_);
    // The grid is rebuilt only when the user picks an entry.
    connect(ver_, &QComboBox::activated, this, [this] { mostra(); });
    retrospectonoclique(grade_, jogo_, this);
    rodapefechar(this, geral);
    mostra();
}

QString TelaCampeoes::textovazio() const { return vazio_->textoSimples(); }

void TelaCampeoes::mostra() {
    grade_->setRowCount(0);
    // The notice shows when there are no entries or when the chosen competition has no champions.
    // Otherwise it is cleared.
    vazio_->setText(ver_->count() == 0 || campeoesde(jogo_, ver_->currentData().toInt()).empty()
                        ? "<shad><b>" + tq("Nenhum campeão ainda: os campeões aparecem aqui ao fim de cada competição.") + "</b></shad>"
                        : QString());
    // With no entries, currentData would be invalid, so the grid is left empty.
    if (ver_->count() == 0) return;
    for (const LinhaCampeao& c : campeoesde(jogo_, ver_->currentData().toInt())) {
        const int l = grade_->rowCount();
        grade_->insertRow(l);
        grade_->setItem(l, ANO, numero(2009 + c.temporada));
        grade_->setItem(l, CLUBE, itemclube(jogo_, c.campeao));
        // A vice below 0 shows a plain "-". That cell has no UserRole data, so double-clicking it
        // opens nothing.
        grade_->setItem(l, VICE, c.vice >= 0 ? itemclube(jogo_, c.vice) : new QTableWidgetItem("-"));
        grade_->setItem(l, TECNICO, new QTableWidgetItem(nometecnico(jogo_, c.tecnico)));
    }
}

// ---- Top scorers

TelaArtilheiros::TelaArtilheiros(Jogo& jogo, QWidget* pai) : TelaBase(pai), jogo_(jogo) {
    setWindowTitle(tq("Artilheiros"));
    setFixedSize(900, 660);
    auto* geral = new QVBoxLayout(this);
    linhaver(this, ver_, tq("Artilheiros"), geral);
    // This season's competitions that have scorers, then the two views over the seasons.
    std::vector<bool> temgols(jogo_.competicoes.size(), false);
    // Competition 0 and indices outside competicoes are ignored, and the listing loop below also
    // starts at 1.
    for (const artilheiro_& a : jogo_.artilheiros)
        if (a.gols > 0 && a.competicao > 0 && a.competicao < static_cast<int>(temgols.size()))
            temgols[static_cast<size_t>(a.competicao)] = true;
    for (size_t k = 1; k < temgols.size(); ++k)
        if (temgols[k])
            ver_->addItem(nomeentrada(jogo_, static_cast<int>(k)) + " " + QString::number(2009 + jogo_.estado.temporada),
                          static_cast<int>(k));
    // The club's competition of the day first, else its league, else its state championship.
    const int clube = clubereferencia(jogo_);
    // competicaodoclube turns each code into a competition index. Results of 0 or less, and
    // competitions not in the list, are passed over. Without a reference club nothing is
    // preselected, and the first entry stays current.
    for (int codigo : {jogo_.estado.competicaoatual, 1, 3}) {
        const int competicao = clube >= 0 ? competicaodoclube(jogo_, codigo, clube) : 0;
        const int k = competicao > 0 ? ver_->findData(competicao) : -1;
        if (k < 0) continue;
        ver_->setCurrentIndex(k);
        break;
    }
    // The two season views are added after the preselection, so they are never chosen at start.
    // Their data, -1 and -2, cannot clash with competition indices, which start at 1.
    ver_->addItem(tq("Todas as temporadas"), TODAS);
    ver_->addItem(tq("Artilheiros das temporadas anteriores"), ANTERIORES);
    // Created without columns, because mostra sets them for each view.
    grade_ = gradeleitura(this, {});
    geral->addWidget(grade_, 1);
    auto* baixo = new QHBoxLayout;
    nota_ = new RotuloHtml(this);
    nota_->setCorPadrao(Qt::white);
    todos_ = new QPushButton(tq("clique aqui"), this);
    todos_->setFlat(true);
    todos_->setCursor(Qt::PointingHandCursor);
    todos_->setStyleSheet("QPushButton { color: #ffe080; text-decoration: underline; border: none; }");
    baixo->addWidget(nota_);
    baixo->addWidget(todos_);
    baixo->addStretch(1);
    geral->addLayout(baixo);
    // Picking another view goes back to showing at most 100 rows.
    connect(ver_, &QComboBox::activated, this, [this] {
        mostratodos_ = false;
        mostra();
    });
    // The link shows every row of the current view until another view is picked.
    connect(todos_, &QPushButton::clicked, this, [this] {
        mostratodos_ = true;
        mostra();
    });
    retrospectonoclique(grade_, jogo_, this);
    rodapefechar(this, geral);
    mostra();
}

void TelaArtilheiros::mostra() {
    const int escolha = ver_->currentData().toInt();
    grade_->setRowCount(0);
    // Sorting is off while rows are added, so rows keep the order the lists come in.
    grade_->setSortingEnabled(false);
    int total = 0;
    // Only indices from 1 to size-1 are looked up. Any other value shows "?".
    auto nomejogador = [this](int j) {
        return j > 0 && j < static_cast<int>(jogo_.jogadores.size())
                   ? QString::fromStdString(jogo_.jogadores[static_cast<size_t>(j)].nome.utf8())
                   : QString("?");
    };
    if (escolha == ANTERIORES) {
        const QStringList colunas = {tq("Ano"), tq("Campeonato"), tq("Jogador"), tq("Clube"), tq("Gols")};
        grade_->setColumnCount(static_cast<int>(colunas.size()));
        grade_->setHorizontalHeaderLabels(colunas);
        const std::vector<historicoartilheiro_> v = artilheirosanteriores(jogo_);
        total = static_cast<int>(v.size());
        for (const historicoartilheiro_& h : v) {
            // Stops at 100 rows unless the link was clicked. total keeps the full count for the
            // note below.
            if (!mostratodos_ && grade_->rowCount() >= LIMITE_ARTILHEIROS) break;
            const int l = grade_->rowCount();
            grade_->insertRow(l);
            grade_->setItem(l, 0, numero(2009 + h.temporada));
            grade_->setItem(l, 1, new QTableWidgetItem(nomeentrada(jogo_, h.competicao)));
            grade_->setItem(l, 2, new QTableWidgetItem(nomejogador(h.jogador)));
            grade_->setItem(l, 3, itemclube(jogo_, h.time));
            grade_->setItem(l, 4, numero(h.gols));
        }
        grade_->setColumnWidth(1, 240);
    } else {
        const QStringList colunas = escolha == TODAS ? QStringList{tq("Jogador"), tq("Clube"), tq("Total Gols "), tq("Total Jogos")}
                                                     : QStringList{tq("Jogador"), tq("Clube"), tq("Gols"), tq("Jogos")};
        grade_->setColumnCount(static_cast<int>(colunas.size()));
        grade_->setHorizontalHeaderLabels(colunas);
        // For TODAS, 0 is passed. Any other choice is passed on as its competition index.
        const std::vector<LinhaArtilheiro> v = artilheirosde(jogo_, escolha == TODAS ? 0 : escolha);
        total = static_cast<int>(v.size());
        for (const LinhaArtilheiro& a : v) {
            if (!mostratodos_ && grade_->rowCount() >= LIMITE_ARTILHEIROS) break;
            const int l = grade_->rowCount();
            grade_->insertRow(l);
            grade_->setItem(l, 0, new QTableWidgetItem(nomejogador(a.jogador)));
            grade_->setItem(l, 1, itemclube(jogo_, a.time));
            grade_->setItem(l, 2, numero(a.gols));
            grade_->setItem(l, 3, numero(a.jogos));
        }
        grade_->setColumnWidth(0, 260);
    }
    grade_->setIconSize(QSize(46, 20));
    // The club column is column 3 in the five-column view and column 1 in the four-column views.
    // Both get 260.
    grade_->setColumnWidth(grade_->columnCount() > 4 ? 3 : 1, 260);
    // The list counts as cut when fewer rows are shown than it holds: for example, 250 scorers
    // with 100 shown.
    const bool cortado = grade_->rowCount() < total;
    nota_->setText(cortado ? "<shad>" + tq("mostrando apenas os 100 primeiros, para mostrar todos") + "</shad>" : QString());
    nota_->setVisible(cortado);
    todos_->setVisible(cortado);
}

// Empty whenever the link is hidden, which is when nothing was cut.
QString TelaArtilheiros::nota() const { return todos_->isHidden() ? QString() : nota_->textoSimples(); }

// ---- Club rankings

QStringList TelaRankingClubes::colunascolocacao(bool internacional) {
    // The international view drops the state column and names the continental columns for both
    // continents: 7 headings instead of 8. The order must match the codigos array in mostra.
    if (internacional)
        return {tq("Clube"), tq("Nacional"), tq("Copa"), tq("Libert./Liga C."), tq("Sul-Amer./UEFA"), tq("Mundial"), tq("Total")};
    return {tq("Clube"),        tq("Nacional"),      tq("Estadual"), tq("Copa"),
            tq("Libertadores"), tq("Sul-Americana"), tq("Mundial"),  tq("Total")};
}

TelaRankingClubes::TelaRankingClubes(Jogo& jogo, QWidget* pai) : TelaBase(pai), jogo_(jogo) {
    setWindowTitle(tq("Ranking de clubes"));
    setFixedSize(1100, 680);
    auto* geral = new QVBoxLayout(this);
    linhaver(this, ver_, tq("Ranking de clubes"), geral);
    preenchepaises(ver_, jogo_, paisreferencia(jogo_));
    abas_ = new QTabWidget(this);
    abas_->setStyleSheet("QTabBar::tab { color: black; background: #c8c8c8; padding: 5px 14px; }"
                         "QTabBar::tab:selected { background: white; font-weight: bold; }");
    // Both tables are created without columns, because mostra sets them for each view.
    colocacao_ = gradeleitura(this, {});
    corridos_ = gradeleitura(this, {});
    abas_->addTab(colocacao_, tq("Ranking por Colocação"));
    abas_->addTab(corridos_, tq("Ranking por pontos corridos"));
    geral->addWidget(abas_, 1);
    legenda_ = new RotuloHtml("<shad>" + tq("Legenda: (PG/GP/GC)") + "</shad>", this);
    legenda_->setCorPadrao(Qt::white);
    geral->addWidget(legenda_);
    // The legend explains the all-time table's cells.
    legenda_->setVisible(false);
    retrospectonoclique(colocacao_, jogo_, this);
    retrospectonoclique(corridos_, jogo_, this);
    // The legend shows only while the second tab, index 1, is selected. It starts hidden because
    // the first tab opens first.
    connect(abas_, &QTabWidget::currentChanged, this, [this](int aba) { legenda_->setVisible(aba == 1); });
    connect(ver_, &QComboBox::activated, this, [this] { mostra(); });
    rodapefechar(this, geral);
    mostra();
}

void TelaRankingClubes::mostra() {
    const int pais = ver_->currentData().toInt();
    // The "Internacional" entry carries -1, so any negative value selects the international view.
    const bool internacional = pais < 0;
    // Ranking by placings: the points of each competition family, then the total.
    const QStringList colunas = colunascolocacao(internacional);
    colocacao_->setSortingEnabled(false);
    colocacao_->setRowCount(0);
    // One column more than the headings, for the unlabelled position column 0.
    colocacao_->setColumnCount(static_cast<int>(colunas.size()) + 1);
    colocacao_->setHorizontalHeaderLabels(QStringList{""} + colunas);
    // Codes in column order: league, state, national cup, first continental, second, club world cup.
    const int codigos[6] = {1, 3, 2, 4, 6, 5};
    int posicao = 0;
    for (const LinhaRankingClube& l : rankingcolocacao(jogo_, pais)) {
        const int r = colocacao_->rowCount();
        colocacao_->insertRow(r);
        // Position is the row's place in the order rankingcolocacao returns, counting from 1.
        colocacao_->setItem(r, 0, ordinal(++posicao));
        colocacao_->setItem(r, 1, itemclube(jogo_, l.time));
        int c = 2;
        for (int codigo : codigos) {
            // The international view skips code 3. The later columns shift left and the total
            // lands in column 7 instead of 8.
            if (internacional && codigo == 3) continue;
            colocacao_->setItem(r, c++, numero(l.pontos[static_cast<size_t>(codigo - 1)], tq(" pts")));
        }
        // The total is a plain number without the " pts" suffix.
        colocacao_->setItem(r, c, numero(l.total));
    }
    colocacao_->setColumnWidth(0, 44);
    colocacao_->setColumnWidth(1, 240);
    for (int c = 2; c < colocacao_->columnCount(); ++c) colocacao_->setColumnWidth(c, 105);
    colocacao_->setIconSize(QSize(46, 20));

    // All-time table: each competition's "(PG/GP/GC)" and the sum.
    QStringList cab = {"",          tq("Clube"),         tq("Nacional"), tq("Estadual"), tq("Copa"),
                       tq("Libertadores"), tq("Sul-Americana"), tq("Mundial"),  tq("Total")};
    if (internacional) {
        // removeAt(3) drops "Estadual". Indices 4 and 5 then hold the two continental headings,
        // which are renamed as in colunascolocacao.
        cab.removeAt(3);
        cab[4] = tq("Libert./Liga C.");
        cab[5] = tq("Sul-Amer./UEFA");
    }
    corridos_->setRowCount(0);
    corridos_->setColumnCount(static_cast<int>(cab.size()));
    corridos_->setHorizontalHeaderLabels(cab);
    // The position count restarts for the second table.
    posicao = 0;
    for (const LinhaPontosCorridos& l : rankingpontoscorridos(jogo_, pais)) {
        const int r = corridos_->rowCount();
        corridos_->insertRow(r);
        corridos_->setItem(r, 0, ordinal(++posicao));
        corridos_->setItem(r, 1, itemclube(jogo_, l.time));
        int c = 2;
        for (int codigo : codigos) {
            if (internacional && codigo == 3) continue;
            // Each slot's three values go to textopontoscorridos in order, matching the legend's
            // PG/GP/GC.
            const auto& t = l.porcodigo[static_cast<size_t>(codigo - 1)];
            auto* it = new QTableWidgetItem(q(textopontoscorridos(t[0], t[1], t[2])));
            it->setTextAlignment(Qt::AlignCenter);
            corridos_->setItem(r, c++, it);
        }
        // The last cell is built from the line's own totals and shown in bold.
        auto* it = new QTableWidgetItem(q(textopontoscorridos(l.pontos, l.golspro, l.golscontra)));
        it->setTextAlignment(Qt::AlignCenter);
        QFont f = it->font();
        f.setBold(true);
        it->setFont(f);
        corridos_->setItem(r, c, it);
    }
    corridos_->setColumnWidth(0, 44);
    corridos_->setColumnWidth(1, 240);
    for (int c = 2; c < corridos_->columnCount(); ++c) corridos_->setColumnWidth(c, 110);
    corridos_->setIconSize(QSize(46, 20));
}

QString TelaRankingClubes::legenda() const { return legenda_->textoSimples(); }

// ---- Coach ranking

TelaRankingTecnicos::TelaRankingTecnicos(Jogo& jogo, QWidget* pai) : TelaBase(pai), jogo_(jogo) {
    setWindowTitle(tq("Ranking de Técnicos"));
    setFixedSize(1180, 680);
    auto* geral = new QVBoxLayout(this);
    linhaver(this, ver_, tq("Ranking de Técnicos"), geral);
    // The country of the coach in turn: his club's, or his own when he has none.
    const int clube = clubereferencia(jogo_);
    // The reference club's coach, or -1 when there is no reference club.
    const int tecnico = clube >= 0 ? jogo_.times[static_cast<size_t>(clube)].tecnico : -1;
    // The coach's country comes from paisdotecnico. Without a coach the reference country is used.
    const int pais = tecnico >= 0 ? paisdotecnico(jogo_, tecnico) : paisreferencia(jogo_);
    preenchepaises(ver_, jogo_, pais);
    auto* meio = new QHBoxLayout;
    grade_ = gradeleitura(this, {tq("Técnico"), tq("Time atual"), tq("M", "títulos: Mundial"),
                                    tq("L", "títulos: Libertadores/Liga dos Campeões"),
                                    tq("S", "títulos: Sul-Americana/Liga Europa"), tq("N", "títulos: Nacional"),
                                    tq("C", "títulos: Copa"), tq("E", "títulos: Estadual"), tq("Pontos")});
    const int larguras[NUM_COLUNAS] = {230, 230, 36, 36, 36, 36, 36, 36, 70};
    for (int c = 0; c < NUM_COLUNAS; ++c) grade_->setColumnWidth(c, larguras[c]);
    grade_->setToolTip(tq("M: Mundial, L: Libertadores/Liga dos Campeões, S: Sul-Americana/Liga Europa, N: Nacional, "
                          "C: Copa, E: Estadual"));
    // The grid takes the spare width (stretch 3), while the titles panel keeps its minimum width
    // of 330.
    meio->addWidget(grade_, 3);
    titulos_ = new RotuloHtml(this);
    titulos_->setCorPadrao(Qt::white);
    titulos_->setMinimumWidth(330);
    meio->addWidget(titulos_, 0, Qt::AlignTop);
    geral->addLayout(meio, 1);
    obs_ = new RotuloHtml(
        "<shad>" + tq("Obs: No ranking mundial os pontos ganhos no estadual não contam para a classificação") + "</shad>", this);
    obs_->setCorPadrao(Qt::white);
    geral->addWidget(obs_);
    connect(ver_, &QComboBox::activated, this, [this] { mostra(); });
    // Each change of selection rebuilds the titles panel.
    connect(grade_, &QTableWidget::itemSelectionChanged, this, [this] { mostratitulos(); });
    rodapefechar(this, geral);
    // The rows must exist before the coach can be selected. selectRow then raises
    // itemSelectionChanged, which fills the titles panel.
    mostra();
    // The coach in turn selected when he is listed.
    for (int r = 0; r < grade_->rowCount(); ++r)
        if (grade_->item(r, TECNICO)->data(Qt::UserRole).toInt() == tecnico) grade_->selectRow(r);
}

void TelaRankingTecnicos::mostra() {
    const int pais = ver_->currentData().toInt();
    grade_->setRowCount(0);
    for (const LinhaRankingTecnico& l : rankingtecnicos(jogo_, pais)) {
        const int r = grade_->rowCount();
        grade_->insertRow(r);
        auto* nome = new QTableWidgetItem(nometecnico(jogo_, l.tecnico));
        // The coach index stored under UserRole is read back by the constructor's selection loop
        // and by mostratitulos.
        nome->setData(Qt::UserRole, l.tecnico);
        grade_->setItem(r, TECNICO, nome);
        grade_->setItem(r, TIME, l.time >= 0 ? new QTableWidgetItem(iconeescudo(jogo_, l.time), nomeclube(jogo_, l.time))
                                             : new QTableWidgetItem("-"));
        const TitulosTecnico& t = l.titulos;
        // Counts in column order M, L, S, N, C, E. The N column reads divisao[1].
        const int contagens[6] = {t.mundial, t.continental1(), t.continental2(), t.divisao[1], t.copa, t.estadual};
        for (int k = 0; k < 6; ++k) grade_->setItem(r, M + k, numero(contagens[k]));
        grade_->setItem(r, PONTOS, numero(l.pontos));
    }
    // The state column only for Brazil.
    grade_->setColumnHidden(E, pais != PAIS_BRASIL);
    // Refreshes the titles panel after the rows are replaced. With nothing selected the panel is
    // cleared.
    mostratitulos();
}

void TelaRankingTecnicos::mostratitulos() {
    const QList<QTableWidgetItem*> sel = grade_->selectedItems();
    if (sel.isEmpty()) {
        titulos_->setText({});
        return;
    }
    // Any selected cell will do: the coach is read from the name cell of that cell's row.
    const int tecnico = grade_->item(sel.front()->row(), TECNICO)->data(Qt::UserRole).toInt();
    QString s = "<shad><b>" + literal(nometecnico(jogo_, tecnico)) + "</b>";
    const std::vector<std::string> linhas = linhastitulos(titulosdotecnico(jogo_, tecnico));
    // A coach with no title lines gets "Nenhum título" under his name.
    if (linhas.empty()) s += "<br>" + tq("Nenhum título");
    for (const std::string& l : linhas) s += "<br>" + literal(q(l));
    titulos_->setText(s + "</shad>");
}

QString TelaRankingTecnicos::obs() const { return obs_->textoSimples(); }
QString TelaRankingTecnicos::titulos() const { return titulos_->textoSimples(); }

} // namespace quintaro
