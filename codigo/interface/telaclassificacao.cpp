/*
 * Shows standings in one of six views chosen by a row of toggle buttons: national league divisions
 * (picked by country), a state championship's groups (picked by state), or the eight groups of one
 * of four continental cups. mostra sets the view and the division, refills the selector only when
 * the view changes, and calls preenche. preenche empties the grid through limpa and rebuilds it
 * from novatabela blocks, one per table. Each table's name cell stores the club index, so a
 * double-click can open that club's squad; national rows are tinted by zonadivisao. divisaopropria
 * and mostracodigo turn the coach's club and a competition code into the first view, which
 * abreclassificacao opens on.
 */
#include "interface/telaclassificacao.h"
#include "interface/telasmercado.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "competicoes/calendario.h"
#include "competicoes/classificacao.h"
#include "competicoes/historico.h"
#include "dados/vocabulario.h"
#include "interface/estilo.h"
#include "interface/quadrosqt.h"
#include "interface/telacampeonato.h"
#include "interface/textoqt.h"
#include "utils/traducao.h"

namespace quintaro {

namespace {

// Cup code and continent (as the fixtures carry it) of a continental view.
void copadavisao(TelaClassificacao::Visao v, int& codigo, int& continente) {
    // LIBERTADORES and LIGACAMPEOES are code 4, the others code 6; LIBERTADORES and SULAMERICANA
    // are continent 1, the others 2. For example, SULAMERICANA gives 6 and 1, and LIGACAMPEOES
    // gives 4 and 2.
    codigo = v == TelaClassificacao::LIBERTADORES || v == TelaClassificacao::LIGACAMPEOES ? 4 : 6;
    continente = v == TelaClassificacao::LIBERTADORES || v == TelaClassificacao::SULAMERICANA ? 1 : 2;
}

} // namespace

QColor TelaClassificacao::corzona(Zona z) {
    switch (z) {
        case Zona::continental1: return QColor(120, 160, 240);
        case Zona::continental2: return QColor(150, 210, 150);
        case Zona::promocao: return QColor(120, 200, 230);
        case Zona::rebaixamento: return QColor(240, 130, 130);
        case Zona::normal: break;
    }
    // Zona::normal, and any value the switch does not list, gets a white row.
    return QColor(Qt::white);
}

TelaClassificacao::TelaClassificacao(Jogo& jogo, QWidget* pai) : TelaBase(pai), jogo_(jogo) {
    setWindowTitle(tq("Classificação"));
    setFixedSize(1280, 720);
    auto* geral = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    // Shown in the player's language where the buttons are made.
    static const char* const nomes[NUM_VISOES] = {TRADUZIVEL("Nacional"),      TRADUZIVEL("Estadual"),
                                                  TRADUZIVEL("Libertadores"),  TRADUZIVEL("Sul-Americana"),
                                                  TRADUZIVEL("Liga Campeões"), TRADUZIVEL("Liga Europa")};
    // The button order matches Visao, so the index a button reports can be cast straight to a
    // view.
    botoescompeticoes(this, topo, jogo_, nomes, botoes_, [this](int v) { mostra(static_cast<Visao>(v)); });
    topo->addStretch(1);
    selecao_ = new QComboBox(this);
    selecao_->setMinimumWidth(200);
    selecao_->setIconSize(QSize(20, 14));
    topo->addWidget(selecao_);
    geral->addLayout(topo);
    // Only a user's choice fires activated. Picking a country in the national view opens that
    // country's league on the coach's own division there (1 for a foreign league); every other
    // view uses division 1.
    connect(selecao_, &QComboBox::activated, this, [this] {
        divisao_ = visao_ == NACIONAL ? divisaopropria(selecao_->currentData().toInt()) : 1;
        preenche();
    });

    titulo_ = quintaro::titulo({}, this);
    geral->addWidget(titulo_);
    linkspainel_ = new QWidget(this);
    auto* ll = new QHBoxLayout(linkspainel_);
    ll->setContentsMargins(0, 0, 0, 0);
    // Four links are always made; preenche hides those that do not apply to the league shown.
    for (int d = 1; d <= 4; ++d) {
        auto* l = new QPushButton(tq("Ver %1").arg(q(nomedivisao(d))), linkspainel_);
        l->setFlat(true);
        l->setCursor(Qt::PointingHandCursor);
        l->setStyleSheet("QPushButton { color: #ffe080; text-decoration: underline; border: none; }");
        ll->addWidget(l);
        links_ << l;
        // alvo -1 keeps the country already selected, so a link only changes the division.
        connect(l, &QPushButton::clicked, this, [this, d] { mostra(NACIONAL, -1, d); });
    }
    ll->addStretch(1);
    geral->addWidget(linkspainel_);

    area_ = new QWidget(this);
    grade_ = new QGridLayout(area_);
    grade_->setContentsMargins(0, 0, 0, 0);
    geral->addWidget(area_, 1);

    rodapefechar(this, geral);
    // The first view is the coach's country's league, on his own division.
    mostra(NACIONAL, -1, divisaopropria(-1));
}

int TelaClassificacao::divisaopropria(int liga) const {
    // The coach's own division when the league shown is his country's, else the first.
    const int clube = clubereferencia(jogo_);
    // With no reference club every league opens on its first division.
    if (clube < 0) return 1;
    const time_& t = jogo_.times[static_cast<size_t>(clube)];
    if (liga < 0) {
        // With no league given, the first league whose country is the club's country is taken.
        for (size_t l = 0; l < jogo_.ligas.size() && liga < 0; ++l)
            if (jogo_.ligas[l].pais == t.pais) liga = static_cast<int>(l);
    }
    if (liga < 0 || static_cast<size_t>(liga) >= jogo_.ligas.size() || jogo_.ligas[static_cast<size_t>(liga)].pais != t.pais) return 1;
    // A club's division outside 1..4 is clamped into that range.
    return std::clamp(t.divisao, 1, 4);
}

void TelaClassificacao::mostracodigo(int codigo, int alvo) {
    const int clube = clubereferencia(jogo_);
    // alvo 1 or 2 decides the continent outright. Otherwise the club's own continent decides, and
    // with no club the European cups are chosen.
    const bool america = alvo == 1 || alvo == 2 ? alvo == 1
                                                : clube >= 0 && continente(jogo_.times[static_cast<size_t>(clube)].pais) == AMERICA_DO_SUL;
    switch (codigo) {
        case 3: mostra(ESTADUAL, alvo); break;
        case 4: mostra(america ? LIBERTADORES : LIGACAMPEOES); break;
        case 6: mostra(america ? SULAMERICANA : LIGAEUROPA); break;
        // Code 1 passes alvo as the league. Any code not handled above opens the coach's own
        // league (alvo -1).
        default: mostra(NACIONAL, codigo == 1 ? alvo : -1, divisaopropria(codigo == 1 ? alvo : -1)); break;
    }
}

void TelaClassificacao::mostra(Visao visao, int alvo, int divisao) {
    // An empty selector counts as a change, so the first call fills it even though visao_ already
    // starts at NACIONAL.
    const bool mudou = visao != visao_ || selecao_->count() == 0;
    visao_ = visao;
    divisao_ = std::clamp(divisao, 1, 4);
    for (int v = 0; v < NUM_VISOES; ++v) botoes_[v]->setChecked(v == visao_);
    if (mudou) {
        // The selector lists the countries in the national view, the states in the state view.
        if (visao_ == NACIONAL || visao_ == ESTADUAL) preenchelocais(selecao_, jogo_, visao_ == ESTADUAL);
        else selecao_->clear();
    }
    // An alvo that the selector does not list leaves the current choice untouched.
    if (alvo >= 0) {
        const int i = selecao_->findData(alvo);
        if (i >= 0) selecao_->setCurrentIndex(i);
    }
    selecao_->setVisible(visao_ == NACIONAL || visao_ == ESTADUAL);
    preenche();
}

void TelaClassificacao::limpa() {
    // The pointer lists are emptied first, because the widgets they point into are deleted just
    // below.
    tabelas_.clear();
    titulostabelas_.clear();
    // Each taken item's widget is a whole heading-and-table block, so deleting it removes the
    // table as well.
    while (QLayoutItem* it = grade_->takeAt(0)) {
        delete it->widget();
        delete it;
    }
}

QTableWidget* TelaClassificacao::novatabela(const QString& titulo, const std::vector<timesort_>& linhas, int liga,
                                            int divisao, int linha, int coluna, int altura) {
    // Heading and table in one block, so the heading stays right above its table however
    // tall the neighbouring tables are.
    auto* bloco = new QWidget(area_);
    auto* vb = new QVBoxLayout(bloco);
    vb->setContentsMargins(0, 0, 0, 0);
    vb->setSpacing(2);
    // Only a titled table adds to titulostabelas_; the national view's single table passes no
    // title and adds none.
    if (!titulo.isEmpty()) {
        auto* r = new RotuloHtml("<shad><b>" + literal(titulo) + "</b></shad>", bloco);
        r->setCorPadrao(Qt::white);
        vb->addWidget(r);
        titulostabelas_ << titulo;
    }
    auto* t = gradeleitura(
        bloco, {"", "", tq("Time"), tq("PG"), tq("J"), tq("V"), tq("E"), tq("D"), tq("GP"), tq("GC"), tq("SG")});
    const char* dicas[8] = {TRADUZIVEL("Pontos ganhos"), TRADUZIVEL("Jogos"),     TRADUZIVEL("Vitórias"),
                            TRADUZIVEL("Empates"),       TRADUZIVEL("Derrotas"),  TRADUZIVEL("Gols pró"),
                            TRADUZIVEL("Gols contra"),   TRADUZIVEL("Saldo gols")};
    // PG..SG are eight consecutive columns, so c - PG indexes the hint array directly.
    for (int c = PG; c <= SG; ++c) t->horizontalHeaderItem(c)->setToolTip(tq(dicas[c - PG]));
    t->setColumnWidth(LUGAR, 34);
    t->setColumnWidth(ESCUDO, 26);
    t->setColumnWidth(TIME, 180);
    for (int c = PG; c <= SG; ++c) t->setColumnWidth(c, 34);
    // Width is the sum of the column widths: 34 + 26 + 180 + 8*34 = 512, plus 4 for the frame.
    t->setFixedWidth(34 + 26 + 180 + 8 * 34 + 4);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setRowCount(static_cast<int>(linhas.size()));
    for (int i = 0; i < static_cast<int>(linhas.size()); ++i) {
        const timesort_& l = linhas[static_cast<size_t>(i)];
        auto poe = [&](int c, const QString& s) {
            auto* it = new QTableWidgetItem(s);
            if (c >= PG) it->setTextAlignment(Qt::AlignCenter);
            t->setItem(i, c, it);
            return it;
        };
        poe(LUGAR, q(l.colocacao));
        poe(ESCUDO, {})->setIcon(iconeescudo(jogo_, l.time));
        QTableWidgetItem* nome = poe(TIME, nomeclube(jogo_, l.time));
        nome->setData(Qt::UserRole, l.time);
        nome->setToolTip(tq("Duplo clique: ver o elenco"));
        // Zone colouring is used only when a league is given; state and continental tables pass
        // -1. The place used is the row's rank in linhas, counted from 1.
        if (liga >= 0) nome->setBackground(corzona(zonadivisao(jogo_, liga, divisao, i + 1)));
        const int valores[8] = {l.pg, l.j, l.v, l.e, l.d, l.gp, l.gc, l.sg};
        for (int c = PG; c <= SG; ++c) poe(c, QString::number(valores[c - PG]));
    }
    // Height fits the rows at 20 px each but is capped at altura. For example, 20 clubs need
    // header + 404 px, which is under the national cap of 480.
    t->setFixedHeight(std::min(altura, t->horizontalHeader()->height() + 20 * static_cast<int>(linhas.size()) + 4));
    connect(t, &QTableWidget::cellDoubleClicked, this, [this, t](int r, int) {
        // The club comes from the name cell's stored index, not from the row number.
        if (const QTableWidgetItem* it = t->item(r, TIME)) abreelencoclube(jogo_, it->data(Qt::UserRole).toInt(), this);
    });
    vb->addWidget(t);
    grade_->addWidget(bloco, linha, coluna, Qt::AlignTop | Qt::AlignLeft);
    tabelas_ << t;
    return t;
}

void TelaClassificacao::preenche() {
    limpa();
    linkspainel_->setVisible(visao_ == NACIONAL);
    QString titulo;
    if (visao_ == NACIONAL) {
        const int liga = selecao_->currentData().toInt();
        if (liga >= 0 && liga < static_cast<int>(jogo_.ligas.size())) {
            const liga_& l = jogo_.ligas[static_cast<size_t>(liga)];
            // The division is clamped to the league's own count, e.g. division 4 in a two-division
            // league shows division 2; a league reporting 0 divisions still shows 1.
            divisao_ = std::clamp(divisao_, 1, std::max(1, l.numdivisoes));
            titulo = divisao_ == 1 ? q(nomecampeonato(l.pais)) : q(nomedivisao(divisao_));
            // A link to every other division of the league, the first included.
            for (int d = 1; d <= 4; ++d) links_[d - 1]->setVisible(d <= l.numdivisoes && d != divisao_ && l.numdivisoes > 1);
            novatabela({}, tabela(jogo_, clubesdivisao(jogo_, liga, divisao_), 1), liga, divisao_, 0, 0, 480);
        }
    } else if (visao_ == ESTADUAL) {
        const int s = selecao_->currentData().toInt();
        // State indices run 0..26; an empty selector shows no table.
        if (selecao_->count() > 0 && s >= 0 && s < 27) {
            titulo = tq("Camp. %1", "estadual").arg(q(nomeestadual(s)));
            // At most four groups, two per grid row: group 3 goes to row 1, column 0.
            const int grupos = std::min(jogo_.estaduais[static_cast<size_t>(s)].numgrupos, 4);
            for (int g = 1; g <= grupos; ++g)
                novatabela(tq("Grupo %1").arg(g), tabela(jogo_, clubesgrupoestadual(jogo_, s, g), 3), -1, 0,
                           (g - 1) / 2, (g - 1) % 2, 200);
        }
    } else {
        int codigo, continente;
        copadavisao(visao_, codigo, continente);
        static const char* titulos[] = {TRADUZIVEL("Taça Libertadores"), TRADUZIVEL("Copa Sul-Americana"),
                                        TRADUZIVEL("Liga dos Campeões da Europa"), TRADUZIVEL("Liga Europa")};
        // The title index is 0 for continent 1 and 2 otherwise, plus 1 for code 6; e.g. the
        // European code-6 cup gives 2 + 1 = 3.
        titulo = tq(titulos[(continente == 1 ? 0 : 2) + (codigo == 6 ? 1 : 0)]);
        if (!grupossorteados(jogo_, codigo, continente)) titulo += tq(" (grupos ainda não sorteados)");
        // Eight group tables are built even before the draw, laid out in rows 0..3 with two per
        // row.
        for (int g = 1; g <= 8; ++g)
            novatabela(tq("Grupo %1").arg(g), tabela(jogo_, clubesgrupocontinental(jogo_, codigo, continente, g), codigo),
                       -1, 0, (g - 1) / 2, (g - 1) % 2, 130);
    }
    titulo_->setText("<shad><b>" + titulo.toHtmlEscaped() + "</b></shad>");
    // A stretch on the empty row below the last table pushes every block to the top.
    grade_->setRowStretch(grade_->rowCount(), 1);
}

QString TelaClassificacao::titulo() const { return titulo_->textoSimples(); }

TelaClassificacao* abreclassificacao(Jogo& jogo, int codigo, QWidget* pai, int alvo) {
    auto* t = new TelaClassificacao(jogo, pai);
    // The constructor has already shown the national view; this switches to the view the code asks
    // for before the screen is shown.
    t->mostracodigo(codigo, alvo);
    abretela(t);
    return t;
}

} // namespace quintaro
