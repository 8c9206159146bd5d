/*
 * Holds four career screens. TelaConvite shows job offers and records the accepted club in
 * escolhido_. TelaDemitido shows a dismissal notice. TelaTecnicosHumanos adds and removes human
 * coaches. TelaContratacoesTecnicos lists recent coach hirings. They share helpers: linhatexto
 * makes an escaped, wrapped white label, nometecnico looks up a name with a range check, and
 * numero makes a right-aligned numeric cell.
 */
#include "interface/telacarreira.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "competicoes/classificacao.h"
#include "dados/jogo.h"
#include "dados/vocabulario.h"
#include "gestao/carreira.h"
#include "gestao/painelclube.h"
#include "interface/estilo.h"
#include "interface/quadrosqt.h"
#include "interface/textoqt.h"
#include "utils/numeros.h"

namespace quintaro {

namespace {

RotuloHtml* linhatexto(const QString& t, QWidget* pai, int pontos = 11) {
    // Escaping makes names and letters display literally inside the shadow tag.
    auto* r = new RotuloHtml("<shad>" + t.toHtmlEscaped() + "</shad>", pai);
    QFont f = r->font();
    f.setPointSize(pontos);
    r->setFont(f);
    r->setCorPadrao(Qt::white);
    r->setQuebraLinha(true);
    return r;
}

// Any index out of range, including -1, gives an empty name.
QString nometecnico(const Jogo& jogo, int t) {
    return t >= 0 && static_cast<size_t>(t) < jogo.tecnicos.size() ? q(jogo.tecnicos[static_cast<size_t>(t)].nome.utf8())
                                                                    : QString();
}

// The raw value sits in Qt::UserRole beside the formatted text, so a salary keeps its number while
// the cell shows money.
QTableWidgetItem* numero(long long v, const QString& mostrado) {
    auto* it = new QTableWidgetItem(mostrado);
    it->setData(Qt::UserRole, v);
    it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return it;
}

} // namespace

// ---------------------------------------------------------------- job offers

TelaConvite::TelaConvite(Jogo& jogo, int tecnico, const std::vector<int>& convites, QWidget* pai)
    : TelaBase(pai), jogo_(jogo) {
    // Club indices outside jogo.times are dropped, so convites_ rows match grid rows one to one;
    // duplicates are kept.
    for (int c : convites)
        if (c >= 0 && static_cast<size_t>(c) < jogo.times.size()) convites_.push_back(c);
    setWindowTitle(tq("Convite para ser técnico"));
    setFixedSize(900, 620);
    auto* geral = new QVBoxLayout(this);
    geral->addWidget(titulo(tq("Convite para ser técnico"), this), 0, Qt::AlignHCenter);
    geral->addWidget(linhatexto(nometecnico(jogo, tecnico), this, 12));
    pergunta_ = linhatexto(tq("Os clubes abaixo lhe convidaram para ser técnico, deseja aceitar algum convite?"), this);
    geral->addWidget(pergunta_);
    clubes_ = gradeleitura(this, {tq("Clube"), tq("País"), tq("Divisão"), tq("Caixa")});
    clubes_->setColumnWidth(0, 300);
    clubes_->setColumnWidth(1, 200);
    clubes_->setColumnWidth(2, 160);
    clubes_->horizontalHeader()->setStretchLastSection(true);
    // Room for four rows of 22 pixels plus 28 for the header, 116 in all.
    clubes_->setFixedHeight(4 * 22 + 28);
    for (int c : convites_) {
        const time_& t = jogo.times[static_cast<size_t>(c)];
        const int l = clubes_->rowCount();
        clubes_->insertRow(l);
        clubes_->setItem(l, 0, new QTableWidgetItem(iconeescudo(jogo, c), nomeclube(jogo, c)));
        clubes_->setItem(l, 1, new QTableWidgetItem(q(nomepais(t.pais))));
        // A division of 0 or less is shown as "-".
        clubes_->setItem(l, 2, new QTableWidgetItem(t.divisao > 0 ? q(nomedivisao(t.divisao)) : "-"));
        clubes_->setItem(l, 3, new QTableWidgetItem("$ " + q(textodinheiro(reais(t.caixa)))));
    }
    geral->addWidget(clubes_);
    geral->addWidget(linhatexto(tq("Plantel do time:"), this));
    plantel_ = gradeleitura(this, {tq("P", "posição"), tq("Nome"), tq("Força"), tq("Energia"), tq("Salário"), tq("Passe", "valor do passe"),
                                       tq("Característica"), tq("Idade")});
    const int larguras[8] = {30, 190, 64, 60, 110, 160, 120, 50};
    for (int k = 0; k < 8; ++k) plantel_->setColumnWidth(k, larguras[k]);
    plantel_->horizontalHeader()->setStretchLastSection(true);
    geral->addWidget(plantel_, 1);
    auto* baixo = new QHBoxLayout;
    baixo->addStretch(1);
    assumir_ = new QPushButton(tq("Assumir time"), this);
    rejeitar_ = new QPushButton(tq("Rejeitar todos"), this);
    for (QPushButton* b : {assumir_, rejeitar_}) {
        b->setMinimumSize(160, 36);
        baixo->addWidget(b);
    }
    geral->addLayout(baixo);
    // Each selection change refills the squad grid for the chosen club.
    connect(clubes_, &QTableWidget::itemSelectionChanged, this, [this] { mostraplantel(); });
    connect(assumir_, &QPushButton::clicked, this, [this] {
        const int l = clubes_->currentRow();
        // With no row selected, "Assumir time" does nothing and the screen stays open.
        if (l < 0 || l >= static_cast<int>(convites_.size())) return;
        escolhido_ = convites_[static_cast<size_t>(l)];
        fechar();
    });
    connect(rejeitar_, &QPushButton::clicked, this, [this] {
        // -1 marks that every offer was refused.
        escolhido_ = -1;
        fechar(QDialog::Rejected);
    });
    // Selecting the first row fires mostraplantel, so the first club's squad shows on opening.
    if (!convites_.empty()) clubes_->selectRow(0);
}

QString TelaConvite::pergunta() const { return pergunta_->textoSimples(); }

void TelaConvite::mostraplantel() {
    // The grid is emptied first, so an invalid row leaves it empty rather than stale.
    plantel_->setRowCount(0);
    const int l = clubes_->currentRow();
    if (l < 0 || l >= static_cast<int>(convites_.size())) return;
    // Sorting stays off while rows are inserted, so rows keep the order returned by
    // elencoordenado.
    plantel_->setSortingEnabled(false);
    for (int j : elencoordenado(jogo_, convites_[static_cast<size_t>(l)])) {
        const jogador_& p = jogo_.jogadores[static_cast<size_t>(j)];
        const int r = plantel_->rowCount();
        plantel_->insertRow(r);
        plantel_->setItem(r, 0, new QTableWidgetItem(QString(QChar(letraposicao(p.posicao)))));
        plantel_->setItem(r, 1, new QTableWidgetItem(q(p.nome.utf8())));
        plantel_->setItem(r, 2, numero(p.forca, QString::number(p.forca)));
        plantel_->setItem(r, 3, numero(p.energia, QString::number(p.energia)));
        plantel_->setItem(r, 4, numero(reais(p.salario), q(textodinheiro(reais(p.salario)))));
        plantel_->setItem(r, 5, numero(reais(p.passe), q(textodinheiro(reais(p.passe)))));
        plantel_->setItem(r, 6, new QTableWidgetItem(q(textohabilidades(p.habilidade1, p.habilidade2))));
        plantel_->setItem(r, 7, numero(p.idade, QString::number(p.idade)));
    }
}

// ---------------------------------------------------------------- dismissals

TelaDemitido::TelaDemitido(const QString& titulo, const QString& carta, const QString& substituto, const QString& fim,
                           QWidget* pai)
    : TelaBase(pai) {
    // The human coach's own dismissal, whichever language its title came in.
    setWindowTitle(titulo == "Demitido!" || titulo == tq("Demitido!") ? titulo : tq("Troca de técnicos"));
    setFixedSize(620, 320);
    auto* geral = new QVBoxLayout(this);
    // Any title other than the dismissal one makes the window title "Troca de técnicos", but the
    // heading still shows the given title.
    geral->addWidget(quintaro::titulo(titulo, this), 0, Qt::AlignHCenter);
    texto_ = linhatexto(carta, this, 12);
    geral->addWidget(texto_);
    geral->addWidget(linhatexto(substituto, this, 12));
    // The closing line is optional and is left out when empty.
    if (!fim.isEmpty()) geral->addWidget(linhatexto(fim, this, 11));
    geral->addStretch(1);
    // The screen is not closable, so this OK button is the way out.
    linhaok(geral);
}

QString TelaDemitido::texto() const { return texto_->textoSimples(); }

// ---------------------------------------------------------------- human coaches

TelaTecnicosHumanos::TelaTecnicosHumanos(Jogo& jogo, QWidget* pai) : TelaBase(pai), jogo_(jogo) {
    setWindowTitle(tq("Técnicos Humanos"));
    setFixedSize(620, 460);
    auto* geral = new QVBoxLayout(this);
    geral->addWidget(titulo(tq("Técnicos Humanos:"), this));
    grade_ = gradeleitura(this, {tq("Técnico"), tq("Clube Atual")});
    grade_->setColumnWidth(0, 280);
    grade_->horizontalHeader()->setStretchLastSection(true);
    geral->addWidget(grade_, 1);
    auto* botoes = new QHBoxLayout;
    auto* adicionar = new QPushButton(tq("Adicionar novo"), this);
    auto* remover = new QPushButton(tq("Remover selecionado"), this);
    botoes->addWidget(adicionar);
    botoes->addWidget(remover);
    botoes->addStretch(1);
    geral->addLayout(botoes);
    rodapefechar(this, geral);
    connect(adicionar, &QPushButton::clicked, this, [this] {
        bool ok = false;
        const QString nome = QInputDialog::getText(this, tq("Adicionar novo"), tq("Nome do Técnico:"), QLineEdit::Normal, {}, &ok);
        // Cancelling the input dialog adds nothing.
        if (!ok) return;
        const QString r = adiciona(nome);
        // A non-empty result from the game logic is shown in a message box; an empty one shows
        // nothing.
        if (!r.isEmpty()) QMessageBox::information(this, tq("Técnicos Humanos"), r);
    });
    connect(remover, &QPushButton::clicked, this, [this] {
        const QString r = removeselecionado();
        if (!r.isEmpty()) QMessageBox::information(this, tq("Técnicos Humanos"), r);
    });
    preenche();
}

void TelaTecnicosHumanos::preenche() {
    // tecnicos_ maps grid rows to coach indices and is rebuilt after every add or remove.
    tecnicos_ = tecnicoshumanos(jogo_);
    grade_->setRowCount(0);
    for (int t : tecnicos_) {
        const int l = grade_->rowCount();
        grade_->insertRow(l);
        grade_->setItem(l, 0, new QTableWidgetItem(nometecnico(jogo_, t)));
        const int c = jogo_.tecnicos[static_cast<size_t>(t)].time;
        // A coach without a club (negative team) shows "-".
        grade_->setItem(l, 1, c >= 0 ? new QTableWidgetItem(iconeescudo(jogo_, c), nomeclube(jogo_, c))
                                     : new QTableWidgetItem("-"));
    }
}

QString TelaTecnicosHumanos::adiciona(const QString& nome) {
    // The name is trimmed before it is checked. The grid is refreshed whether or not the coach was
    // added.
    const std::string r = adicionatecnicohumano(jogo_, nome.trimmed().toStdString());
    preenche();
    return q(r);
}

QString TelaTecnicosHumanos::removeselecionado() {
    const int l = grade_->currentRow();
    // With no selection nothing is removed and no message is shown.
    if (l < 0 || l >= static_cast<int>(tecnicos_.size())) return {};
    const std::string r = removetecnicohumano(jogo_, tecnicos_[static_cast<size_t>(l)]);
    preenche();
    return q(r);
}

// ---------------------------------------------------------------- coach moves

TelaContratacoesTecnicos::TelaContratacoesTecnicos(const Jogo& jogo, QWidget* pai) : TelaBase(pai) {
    setWindowTitle(tq("Últimas contratações de técnicos"));
    setFixedSize(760, 560);
    auto* geral = new QVBoxLayout(this);
    geral->addWidget(titulo(tq("Últimas contratações de técnicos"), this), 0, Qt::AlignHCenter);
    grade_ = gradeleitura(this, {tq("Técnico"), tq("Clube"), tq("Ano")});
    grade_->setColumnWidth(0, 300);
    grade_->setColumnWidth(1, 300);
    grade_->horizontalHeader()->setStretchLastSection(true);
    for (int i : contratacoesrecentes(jogo)) {
        const contratacaotecnico_& k = jogo.contratacoestecnicos[static_cast<size_t>(i)];
        const int l = grade_->rowCount();
        grade_->insertRow(l);
        grade_->setItem(l, 0, new QTableWidgetItem(nometecnico(jogo, k.tecnico)));
        grade_->setItem(l, 1, new QTableWidgetItem(iconeescudo(jogo, k.time), nomeclube(jogo, k.time)));
        // The year shown is 2009 plus the season, so season 1 reads 2010.
        grade_->setItem(l, 2, new QTableWidgetItem(QString::number(2009 + k.temporada)));
    }
    geral->addWidget(grade_, 1);
    rodapefechar(this, geral);
}

} // namespace quintaro
