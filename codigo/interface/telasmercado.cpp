/*
 * Holds the transfer-market screens: another club's squad with buy, offer and loan actions, the
 * offer and sale dialogs, the auction window, the latest-transfers list and the player search.
 * Each screen reads the shared Jogo directly and calls the market functions, which carry out the
 * deal; the screens show the returned text and refresh. A squad screen's deals emit negociou on
 * itself and on the AvisoMercado singleton, and the search screen passes that signal on after
 * searching again. The auction window is driven from outside: pedelance waits in a local event
 * loop for each bidder, and mostraresultado shows the outcome and then closes.
 */
#include "interface/telasmercado.h"

#include <QButtonGroup>
#include <algorithm>
#include <QCheckBox>
#include <QComboBox>
#include <QEventLoop>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "dados/jogo.h"
#include "dados/vocabulario.h"
#include "gestao/computador.h"
#include "gestao/mercado.h"
#include "gestao/painelclube.h"
#include "interface/estilo.h"
#include "interface/quadrosqt.h"
#include "interface/rotulohtml.h"
#include "interface/textoqt.h"
#include "utils/data.h"
#include "utils/numeros.h"
#include "utils/traducao.h"

namespace quintaro {

namespace {

// at() throws on an index outside the lists instead of reading past them.
const jogador_& jog(const Jogo& jogo, int j) { return jogo.jogadores.at(static_cast<size_t>(j)); }
const time_& clube(const Jogo& jogo, int c) { return jogo.times.at(static_cast<size_t>(c)); }

// This local rotulo builds a RotuloHtml with a default colour and point size. Its text is mark-up,
// so typed names are escaped with plano before they go in.
RotuloHtml* rotulo(QWidget* pai, const QString& texto = {}, QColor cor = Qt::white, int pontos = 10) {
    auto* r = new RotuloHtml(texto, pai);
    QFont f = r->font();
    f.setPointSize(pontos);
    r->setFont(f);
    r->setCorPadrao(cor);
    return r;
}

// Typed names and club names are plain text inside the mark-up.
QString plano(const std::string& s) { return q(s).toHtmlEscaped(); }
QString dinheiro(int64_t v) { return q(textodinheiro(v)); }

// The coach in turn's club, the one that buys.
int clubedavez(const Jogo& jogo) {
    // Gives -1 when the club in turn is not a real club or is not run by a person. The squad
    // screen then hides its buying buttons.
    const int c = jogo.estado.timeatual;
    return jogo.clubereal(c) && clube(jogo, c).humano ? c : -1;
}

void mostraaviso(QWidget* pai, const QString& texto) { QMessageBox::information(pai, "Quintaro 2010", texto); }

// Each cell carries a number under Qt::UserRole. Column 0 of the squad and search lists stores the
// player index there, which jogadorselecionado, selecionajogador and abreclubedalinha read back.
QTableWidgetItem* item(const QString& s, qlonglong ordem = 0) {
    auto* it = new QTableWidgetItem(s);
    it->setData(Qt::UserRole, ordem);
    return it;
}

} // namespace

// Adds the loan actions that fit the player's state: emprestimo 2 gives cancel and buy, 1 gives
// withdrawal from the loan list, and otherwise offering for loan when allowed. depois runs after
// each action so the caller can refresh. The lambdas hold jogo by reference, so the game must
// outlive the menu's actions.
void acoesmercadoelenco(QMenu* menu, Jogo& jogo, int jogador, QWidget* pai, std::function<void()> depois) {
    // Index 0 and indices past the end add nothing to the menu.
    if (jogador <= 0 || static_cast<size_t>(jogador) >= jogo.jogadores.size()) return;
    const jogador_& j = jog(jogo, jogador);
    if (j.emprestimo == 2) {
        QObject::connect(menu->addAction(tq("Cancelar Empréstimo")), &QAction::triggered, pai, [&jogo, jogador, pai, depois] {
            // An empty string means the cancellation went through. Any other text is the reason it
            // was refused, and it is shown.
            const std::string recusa = cancelaemprestimo(jogo, jogador);
            if (!recusa.empty()) mostraaviso(pai, q(recusa));
            depois();
        });
        QAction* comprar = menu->addAction(tq("Comprar jogador"));
        // Bought from his owner at his value: only with that much in cash.
        comprar->setEnabled(podecompraremprestado(jogo, jogador));
        QObject::connect(comprar, &QAction::triggered, pai, [&jogo, jogador, pai, depois] {
            // compraemprestado's text is shown whatever the outcome, and depois still runs.
            mostraaviso(pai, q(compraemprestado(jogo, jogador)));
            depois();
        });
    } else if (j.emprestimo == 1) {
        QObject::connect(menu->addAction(tq("Não pôr para empréstimo")), &QAction::triggered, pai, [&jogo, jogador, depois] {
            poeparaemprestimo(jogo, jogador, false);
            depois();
        });
    } else if (podeoferecerparaemprestimo(jogo, jogador)) {
        QObject::connect(menu->addAction(tq("Pôr para empréstimo")), &QAction::triggered, pai, [&jogo, jogador, depois] {
            poeparaemprestimo(jogo, jogador, true);
            depois();
        });
    }
}

// Asks about a demanded raise with Aceitar and Recusar. Only a click on Aceitar returns true, so
// closing the box any other way counts as refusing.
bool perguntaaumento(QWidget* pai, const QString& texto) {
    QMessageBox caixa(QMessageBox::Question, "Quintaro 2010", texto, QMessageBox::NoButton, pai);
    QPushButton* aceitar = caixa.addButton(tq("Aceitar"), QMessageBox::YesRole);
    caixa.addButton(tq("Recusar"), QMessageBox::NoRole);
    caixa.exec();
    return caixa.clickedButton() == aceitar;
}

// ---------------------------------------------------------------- another club's squad

TelaElencoClube::TelaElencoClube(Jogo& jogo, int c, QWidget* pai)
    : TelaBase(pai), jogo_(jogo), clube_(c), comprador_(clubedavez(jogo)) {
    // comprador_ was read once, at construction, from the club in turn. Every deal made from this
    // screen is made for that club.
    const time_& t = clube(jogo_, clube_);
    setWindowTitle(q(t.nome.utf8()));
    resize(1000, 640);
    auto* geral = new QVBoxLayout(this);
    // The title and header use the club's text colour, drawn over the gradient that paintEvent
    // paints in the club's colour.
    const QColor texto = corbgr(t.cortexto);
    auto* titulo = rotulo(this, "<shad><b>" + plano(t.nome.utf8()) + "</b></shad>", texto, 18);
    geral->addWidget(titulo);
    cabecalho_ = rotulo(this, {}, texto, 11);
    geral->addWidget(cabecalho_);
    // How the club's board and supporters stand with its coach, as bars 0..100.
    auto* confianca = new QFormLayout;
    auto barra = [this](int valor) {
        auto* b = new QProgressBar(this);
        b->setRange(0, 100);
        // Values outside 0..100 are clamped, so a confidence of 130 shows a full bar and -5 an
        // empty one.
        b->setValue(std::clamp(valor, 0, 100));
        b->setMaximumSize(220, 14);
        b->setTextVisible(false);
        return b;
    };
    diretoria_ = barra(t.confdiretoria);
    torcida_ = barra(t.conftorcida);
    confianca->addRow(rotulo(this, "<shad>" + tq("Confiança da diretoria:") + "</shad>", texto, 10), diretoria_);
    confianca->addRow(rotulo(this, "<shad>" + tq("Confiança da torcida:") + "</shad>", texto, 10), torcida_);
    geral->addLayout(confianca);
    lista_ = gradeleitura(this, {"", tq("Nome"), tq("P", "posição"), tq("F", "força"), tq("Idade"), tq("Salário"),
                                 tq("Passe", "valor do passe"), tq("Situação")});
    // Hidden column 0 carries the player index that the selection lookups read.
    lista_->setColumnHidden(0, true);
    lista_->setColumnWidth(1, 200);
    // "Situação" takes the rest of the row: "Disponível para venda - $1 milhão 500 mil".
    lista_->horizontalHeader()->setStretchLastSection(true);
    geral->addWidget(lista_, 1);
    auto* botoes = new QHBoxLayout;
    comprar_ = new QPushButton(tq("Comprar"), this);
    oferta_ = new QPushButton(tq("Fazer uma oferta"), this);
    emprestimo_ = new QPushButton(tq("Pegar por empréstimo"), this);
    for (QPushButton* b : {comprar_, oferta_, emprestimo_}) {
        b->setMinimumHeight(32);
        // The buying buttons show only when a person's club is in turn and it is not the club
        // being viewed.
        b->setVisible(comprador_ >= 0 && comprador_ != clube_);
        botoes->addWidget(b);
    }
    botoes->addStretch(1);
    geral->addLayout(botoes);
    rodapefechar(this, geral);
    connect(comprar_, &QPushButton::clicked, this, [this] { compra(); });
    connect(oferta_, &QPushButton::clicked, this, [this] { faroferta(); });
    connect(emprestimo_, &QPushButton::clicked, this, [this] { pedeemprestimo(); });
    // Each change of selection checks again which deals the selected player allows.
    connect(lista_, &QTableWidget::itemSelectionChanged, this, [this] { atualizabotoes(); });
    preenche();
}

// Fills the whole screen with a vertical gradient. It runs from the club's colour at the top to
// that colour darkened by darker(140), its value divided by 1.4, at the bottom.
void TelaElencoClube::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QColor c = corbgr(clube(jogo_, clube_).cor);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, c);
    g.setColorAt(1, c.darker(140));
    p.fillRect(rect(), g);
}

QString TelaElencoClube::textocabecalho() const { return cabecalho_->textoSimples(); }

void TelaElencoClube::preenche() {
    // The selection is remembered by player index, not by row, so it follows the player when the
    // order changes after a deal.
    const int antes = jogadorselecionado();
    cabecalho_->setText("<shad>" + q(linhadivisao(jogo_, clube_)) + " - " +
                        tq("%1 jogadores").arg(QString::number(clube(jogo_, clube_).elenco)) + "</shad>");
    // Dropping to zero rows first discards every old item before the new count is set.
    lista_->setRowCount(0);
    const std::vector<int> ordem = elencoordenado(jogo_, clube_);
    lista_->setRowCount(static_cast<int>(ordem.size()));
    for (int l = 0; l < static_cast<int>(ordem.size()); ++l) {
        const int i = ordem[static_cast<size_t>(l)];
        const jogador_& j = jog(jogo_, i);
        QString situacao;
        // The situation text follows a fixed priority: a player on loan shows his return date,
        // then a sale shows the asking price, then loan availability. A player with none of these
        // gets an empty cell. When both are set, sale wins over loan availability.
        if (j.emprestimo == 2) situacao = tq("Emprestado até %1").arg(q(textodata(j.fimcontrato)));
        else if (j.avenda) situacao = tq("Disponível para venda - $%1").arg(dinheiro(reais(j.precopedido)));
        else if (j.emprestimo == 1) situacao = tq("Disponível para empréstimo");
        lista_->setItem(l, 0, item(QString::number(i), i));
        lista_->setItem(l, 1, item(q(j.nome.utf8()) + (j.estrela ? " ★" : "")));
        lista_->setItem(l, 2, item(QString(QChar(letraposicao(j.posicao)))));
        lista_->setItem(l, 3, item(QString::number(j.forca)));
        lista_->setItem(l, 4, item(QString::number(j.idade)));
        lista_->setItem(l, 5, item(q(textoreais(reais(j.salario)))));
        lista_->setItem(l, 6, item(q(textok(reais(j.passe)))));
        lista_->setItem(l, 7, item(situacao));
    }
    // If the remembered player left the club, no row matches and nothing is selected, and
    // atualizabotoes then disables the deals.
    if (antes > 0) selecionajogador(antes);
    atualizabotoes();
}

int TelaElencoClube::jogadorselecionado() const {
    // Reads only the first selected row. Gives -1 when nothing is selected or the row's column-0
    // cell is missing.
    const auto linhas = lista_->selectionModel() ? lista_->selectionModel()->selectedRows() : QModelIndexList{};
    if (linhas.isEmpty()) return -1;
    const QTableWidgetItem* it = lista_->item(linhas.first().row(), 0);
    return it ? it->data(Qt::UserRole).toInt() : -1;
}

void TelaElencoClube::selecionajogador(int jogador) {
    // Selects each row whose stored index matches, and none when the player is no longer listed.
    for (int l = 0; l < lista_->rowCount(); ++l)
        if (lista_->item(l, 0) && lista_->item(l, 0)->data(Qt::UserRole).toInt() == jogador) lista_->selectRow(l);
}

void TelaElencoClube::atualizabotoes() {
    const int j = jogadorselecionado();
    // The buttons are live only for a real selected player who is still at the viewed club, with a
    // buying club set. Each further rule is left to the market's pode* checks.
    const bool ha = j > 0 && comprador_ >= 0 && jog(jogo_, j).time == clube_;
    comprar_->setEnabled(ha && podecomprar(jogo_, j, comprador_));
    oferta_->setEnabled(ha && podefazeroferta(jogo_, j, comprador_));
    emprestimo_->setEnabled(ha && podepegaremprestimo(jogo_, j, comprador_));
}

// A function-local static, so all screens share one notifier, built on first use.
AvisoMercado& AvisoMercado::instancia() {
    static AvisoMercado a;
    return a;
}

void TelaElencoClube::avisanegocio() {
    // Reaches both the listeners of this screen and every listener of the shared notifier.
    emit negociou();
    emit AvisoMercado::instancia().negociou();
}

void TelaElencoClube::avisa(const QString& texto) {
    // The last message is kept in mensagem_ so it can still be read after the box closes.
    mensagem_ = texto;
    mostraaviso(this, texto);
}

void TelaElencoClube::compra() {
    const int j = jogadorselecionado();
    if (j <= 0) return;
    // A raise demand pauses the purchase. Refusing returns with no message, no refresh and no
    // signal. Accepting replaces n with the result of aceitaaumento.
    Negociacao n = quintaro::compra(jogo_, j, comprador_);
    if (n.desfecho == Desfecho::aumento) {
        if (!perguntaaumento(this, q(n.texto))) return;
        n = aceitaaumento(jogo_, n);
    }
    // From here on, whatever the text says, it is shown, the list is refreshed and avisanegocio
    // runs.
    avisa(q(n.texto));
    preenche();
    avisanegocio();
}

void TelaElencoClube::faroferta() {
    const int j = jogadorselecionado();
    if (j <= 0) return;
    // The offer dialog runs modally on the stack. feita() is true only after a proposal was sent
    // and its outcome shown.
    TelaOferta t(jogo_, j, comprador_, this);
    t.exec();
    if (t.feita()) mensagem_ = t.resultado();
    // The list refreshes even when the offer was cancelled. The signal goes out only when the
    // offer was made.
    preenche();
    if (t.feita()) avisanegocio();
}

void TelaElencoClube::pedeemprestimo() {
    const int j = jogadorselecionado();
    if (j <= 0) return;
    // An empty string means the loan went through, and its end date is then read from the player's
    // updated contract. Otherwise the text is the refusal, and no signal goes out.
    const std::string r = quintaro::pedeemprestimo(jogo_, j, comprador_);
    avisa(r.empty() ? tq("Empréstimo realizado até %1").arg(q(textodata(jog(jogo_, j).fimcontrato))) : q(r));
    preenche();
    if (r.empty()) avisanegocio();
}

TelaElencoClube* abreelencoclube(Jogo& jogo, int c, QWidget* pai) {
    // Gives nullptr for a club index that is not a real club, so callers must check it before
    // connecting to the screen.
    if (!jogo.clubereal(c)) return nullptr;
    auto* t = new TelaElencoClube(jogo, c, pai);
    abretela(t);
    return t;
}

// ---------------------------------------------------------------- the offer

TelaOferta::TelaOferta(Jogo& jogo, int jogador, int comprador, QWidget* pai)
    : TelaBase(pai), jogo_(jogo), jogador_(jogador), comprador_(comprador) {
    setWindowTitle(tq("Fazer proposta pelo jogador"));
    setFechavel(true);
    const auto& j = jog(jogo_, jogador_);
    auto* geral = new QVBoxLayout(this);
    geral->addWidget(rotulo(this, "<shad><b>" + plano(j.nome.utf8()) + "</b> (" +
                                      plano(clube(jogo_, j.time).nome.utf8()) + ")</shad>", Qt::white, 12));
    auto* forma = new QFormLayout;
    forma->addRow(rotulo(this, "<shad>" + tq("Valor do passe:") + "</shad>"),
                  rotulo(this, "<shad>$" + dinheiro(reais(j.passe)) + "</shad>"));
    campo_ = new QLineEdit(this);
    campo_->setObjectName("proposta");
    // The field takes at most seven characters, and the amount is typed in thousands of $.
    campo_->setMaxLength(7);
    auto* linha = new QHBoxLayout;
    linha->addWidget(campo_);
    linha->addWidget(rotulo(this, "<shad>" + tq("(em milhares de $)") + "</shad>"));
    forma->addRow(rotulo(this, "<shad>" + tq("Sua proposta:") + "</shad>"), linha);
    geral->addLayout(forma);
    aviso_ = rotulo(this, {}, QColor(255, 230, 120));
    geral->addWidget(aviso_);
    auto* baixo = new QHBoxLayout;
    propor_ = new QPushButton(tq("Propor compra"), this);
    auto* cancelar = new QPushButton(tq("Cancelar"), this);
    baixo->addStretch(1);
    baixo->addWidget(propor_);
    baixo->addWidget(cancelar);
    geral->addLayout(baixo);
    connect(campo_, &QLineEdit::textChanged, this, [this] { valida(); });
    connect(propor_, &QPushButton::clicked, this, [this] { propoe(); });
    connect(cancelar, &QPushButton::clicked, this, [this] { fechar(QDialog::Rejected); });
    // Runs once here so the button starts disabled while the field is empty.
    valida();
}

QString TelaOferta::aviso() const { return aviso_->textoSimples(); }

// Checks the typed bid on each change. An empty field shows nothing. A non-number or a value of 0
// or less shows the format message. More than the buyer's cash shows the cash message. A good
// value is echoed back as money. lemilhares gives the full amount, and paramoeda turns it into the
// unit that caixa is kept in before the two are compared.
void TelaOferta::valida() {
    int64_t v = 0;
    const std::string texto = campo_->text().toStdString();
    QString erro;
    if (texto.empty()) erro.clear();
    else if (!lemilhares(texto, v) || v <= 0) erro = tq("Digite um número inteiro positivo, em milhares de $.");
    else if (paramoeda(v) > clube(jogo_, comprador_).caixa) erro = tq(TEXTO_MAIOR_QUE_CAIXA);
    else erro = "$" + dinheiro(v);
    aviso_->setText(erro.isEmpty() ? QString() : "<shad>" + erro + "</shad>");
    // The button state repeats the checks instead of testing erro, because a valid value also sets
    // erro to its echo.
    propor_->setEnabled(!texto.empty() && lemilhares(texto, v) && v > 0 && paramoeda(v) <= clube(jogo_, comprador_).caixa);
}

void TelaOferta::propoe() {
    int64_t v = 0;
    // Parses the field again. A value that the button state should already have excluded just
    // returns.
    if (!lemilhares(campo_->text().toStdString(), v) || v <= 0) return;
    Negociacao n = oferta(jogo_, jogador_, comprador_, v);
    if (n.desfecho == Desfecho::aumento) {
        // Refusing a raise closes the dialog as rejected and leaves feita_ false, so the squad
        // screen emits no signal.
        if (!perguntaaumento(this, q(n.texto))) {
            fechar(QDialog::Rejected);
            return;
        }
        n = aceitaaumento(jogo_, n);
    }
    feita_ = true;
    resultado_ = q(n.texto);
    mostraaviso(this, resultado_);
    // Closes with the default result. feita_ and resultado_ are what the caller reads afterwards.
    fechar();
}

// ---------------------------------------------------------------- the sale

TelaVenda::TelaVenda(Jogo& jogo, int jogador, QWidget* pai) : TelaBase(pai), jogo_(jogo), jogador_(jogador) {
    setWindowTitle(tq("Venda de jogador"));
    setFechavel(true);
    const auto& j = jog(jogo_, jogador_);
    auto* geral = new QVBoxLayout(this);
    geral->addWidget(rotulo(this, "<shad><b>" + plano(j.nome.utf8()) + "</b> - " +
                                      tq("Valor do passe: $%1").arg(dinheiro(reais(j.passe))) + "</shad>", Qt::white, 12));
    auto* grupo = new QButtonGroup(this);
    leilao_ = new QRadioButton(tq("Vender jogador no leilão"), this);
    lista_ = new QRadioButton(tq("Colocar à venda à espera de um comprador:"), this);
    // Nothing chosen at first: one careless click must not auction a player. The palette
    // (not a style sheet) keeps the radio dots drawn as the platform draws them.
    for (QRadioButton* r : {leilao_, lista_}) {
        claro(r);
        grupo->addButton(r);
    }
    auto* g = new QGridLayout;
    precoleilao_ = new QLineEdit(this);
    precolista_ = new QLineEdit(this);
    for (QLineEdit* e : {precoleilao_, precolista_}) {
        e->setMaxLength(7);
        e->setPlaceholderText("100");
    }
    g->addWidget(leilao_, 0, 0, 1, 3);
    g->addWidget(rotulo(this, "<shad>" + tq("Preço inicial:") + "</shad>"), 1, 0);
    g->addWidget(precoleilao_, 1, 1);
    g->addWidget(rotulo(this, "<shad>" + tq("(em milhares de $)") + "</shad>"), 1, 2);
    g->addWidget(lista_, 2, 0, 1, 3);
    g->addWidget(rotulo(this, "<shad>" + tq("Preço fixado:") + "</shad>"), 3, 0);
    g->addWidget(precolista_, 3, 1);
    g->addWidget(rotulo(this, "<shad>" + tq("(em milhares de $)") + "</shad>"), 3, 2);
    geral->addLayout(g);
    auto* nota = rotulo(this, "<shad>" + tq("(jogadores com contrato pagam uma multa de rescisão na venda de acordo com o tempo de "
                                             "contrato que falta)") + "</shad>", Qt::white, 9);
    nota->setQuebraLinha(true);
    geral->addWidget(nota);
    // The penalty percentage comes from the time left on the contract, fimcontrato minus today's
    // date. The line is hidden when the percentage is 0 or less.
    const int pct = percentualmulta(j.fimcontrato - jogo_.dataatual);
    multa_ = rotulo(this,
                    "<shad>" + tq("Multa estimada para este jogador: %1% do valor total").arg(QString::number(pct)) + "</shad>");
    multa_->setVisible(pct > 0);
    geral->addWidget(multa_);
    aviso_ = rotulo(this, {}, QColor(255, 230, 120));
    geral->addWidget(aviso_);
    auto* baixo = new QHBoxLayout;
    confirmar_ = new QPushButton(tq("Confirmar"), this);
    auto* cancelar = new QPushButton(tq("Cancelar"), this);
    baixo->addStretch(1);
    baixo->addWidget(confirmar_);
    baixo->addWidget(cancelar);
    geral->addLayout(baixo);
    confirmar_->setEnabled(false);
    // Confirmar is enabled as soon as either option is checked, and each toggle clears any earlier
    // warning.
    connect(grupo, &QButtonGroup::buttonToggled, this, [this] {
        confirmar_->setEnabled(leilao_->isChecked() || lista_->isChecked());
        aviso_->setText({});
    });
    // Typing a price picks its option.
    connect(precoleilao_, &QLineEdit::textEdited, this, [this] { leilao_->setChecked(true); });
    connect(precolista_, &QLineEdit::textEdited, this, [this] { lista_->setChecked(true); });
    connect(confirmar_, &QPushButton::clicked, this, [this] { confirma(); });
    connect(cancelar, &QPushButton::clicked, this, [this] { fechar(QDialog::Rejected); });
}

QString TelaVenda::aviso() const { return aviso_->textoSimples(); }
QString TelaVenda::textomulta() const { return multa_->textoSimples(); }

void TelaVenda::confirma() {
    if (!leilao_->isChecked() && !lista_->isChecked()) {
        aviso_->setText("<shad>" + tq("Escolha o leilão ou a venda por preço fixado.") + "</shad>");
        return;
    }
    QLineEdit* campo = leilao_->isChecked() ? precoleilao_ : precolista_;
    // An empty field means 100000, the full amount behind the placeholder "100". v holds full
    // amounts, not thousands.
    int64_t v = 100000;
    const std::string texto = campo->text().toStdString();
    // Only a non-empty field is parsed. A bad value, or one of 0 or less, stops here with a
    // warning.
    if (!texto.empty() && (!lemilhares(texto, v) || v <= 0)) {
        aviso_->setText("<shad>" + tq("Digite um número inteiro positivo, em milhares de $.") + "</shad>");
        return;
    }
    // passe is in the same full units as v. For a value of 1000000, a start of 400000 asks first
    // (800000 < 1000000), while 500000 does not.
    const int64_t passe = reais(jog(jogo_, jogador_).passe);
    // An auction may end at its starting price: far below the player's value, ask first.
    if (leilao_->isChecked() && v * 2 < passe) {
        QMessageBox caixa(QMessageBox::Question, tq("Venda de jogador"),
                          tq("O preço inicial de $%1 está muito abaixo do valor do passe de %2 ($%3).\n"
                             "Iniciar o leilão assim mesmo?")
                              .arg(dinheiro(v), q(jog(jogo_, jogador_).nome.utf8()), dinheiro(passe)),
                          QMessageBox::NoButton, this);
        // Plain text, because the player's name goes in unescaped.
        caixa.setTextFormat(Qt::PlainText);
        QPushButton* sim = caixa.addButton(tq("Sim"), QMessageBox::YesRole);
        // Não is the default button, so Enter declines to start the auction.
        caixa.setDefaultButton(caixa.addButton(tq("Não"), QMessageBox::NoRole));
        caixa.exec();
        if (caixa.clickedButton() != sim) return;
    }
    if (leilao_->isChecked()) {
        // The auction screen opens through the screens port; this one closes first.
        hide();
        leilao(jogo_, jogador_, v, true);
    } else {
        // Puts the player on sale at the fixed price v.
        listajogador(jogo_, jogador_, v);
    }
    // Closes after either path, so the sale screen does not stay open once a choice has gone
    // through.
    fechar();
}

// ---------------------------------------------------------------- the auction

int& TelaLeilao::espera() {
    // The pause, in ms, that mostraresultado holds the outcome on screen. It is returned by
    // reference, so setting it changes every later auction at once; 0 ends the pause at once.
    static int ms = 2500;
    return ms;
}

TelaLeilao::TelaLeilao(Jogo& jogo, int jogador, qint64 preco, QWidget* pai) : TelaBase(pai), jogo_(jogo), jogador_(jogador) {
    setWindowTitle(tq("Venda de jogador em leilão"));
    resize(640, 460);
    const auto& j = jog(jogo_, jogador_);
    // The current competition index is clamped into range before it indexes the per-competition
    // suspension and card arrays.
    const int tipo = std::clamp(jogo_.estado.competicaoatual, 0, NUM_COMPETICOES - 1);
    auto* geral = new QVBoxLayout(this);
    geral->addWidget(rotulo(this, "<shad><b>" + plano(j.nome.utf8()) + "</b> (" + QChar(letraposicao(j.posicao)) + ") - " +
                                      plano(clube(jogo_, j.time).nome.utf8()) + "</shad>", Qt::white, 14));
    QString status;
    // Status priority: a suspension of more than one game, then a one-game suspension or three
    // cards in this competition, then an injury lasting past today. Otherwise the status is empty.
    if (j.suspensao[tipo] > 1) status = tq("Suspenso por %1 jogo(s)").arg(QString::number(j.suspensao[tipo]));
    else if (j.suspensao[tipo] == 1 || j.cartoes[tipo] >= 3) status = tq("Suspenso por 1 jogo");
    else if (j.lesaoate > jogo_.dataatual) status = tq("Jogador contundido");
    geral->addWidget(rotulo(this, "<shad>" + tq("Força: %1").arg(QString::number(j.forca)) + "<br>" +
                                      tq("Principal característica: %1").arg(q(std::string(nomehabilidade(j.habilidade1)))) +
                                      "<br>" + tq("Idade: %1").arg(QString::number(j.idade)) + "<br>" +
                                      tq("Energia: %1").arg(QString::number(j.energia)) + "<br>" +
                                      tq("Salário: %1").arg(q(textoreais(reais(j.salario)))) + "<br>" +
                                      tq("Jogos: %1  Gols: %2  Cartões amarelos: %3")
                                          .arg(QString::number(j.jogos), QString::number(j.gols), QString::number(j.cartoestotal)) +
                                      "<br>" + tq("Status: %1").arg(status) + "</shad>"));
    geral->addWidget(rotulo(this, "<shad><b>" + tq("Preço inicial: $%1").arg(dinheiro(preco)) + "</b></shad>",
                            QColor(255, 230, 120), 13));
    licitante_ = rotulo(this, {}, Qt::white, 11);
    geral->addWidget(licitante_);
    auto* explica = rotulo(this, "<shad>" + tq("Faça aqui sua oferta em milhares de $, por exemplo: 300 equivale à 300 mil, 1200 à 1 "
                                              "milhão e duzentos etc") + "</shad>", Qt::white, 9);
    explica->setQuebraLinha(true);
    geral->addWidget(explica);
    auto* linha = new QHBoxLayout;
    linha->addWidget(rotulo(this, "<shad>" + tq("Sua oferta:") + "</shad>"));
    campo_ = new QLineEdit(this);
    campo_->setMaxLength(7);
    linha->addWidget(campo_);
    textooferta_ = rotulo(this);
    linha->addWidget(textooferta_, 1);
    ofertar_ = new QPushButton(tq("Ofertar"), this);
    linha->addWidget(ofertar_);
    geral->addLayout(linha);
    aviso_ = rotulo(this, {}, QColor(255, 200, 120));
    geral->addWidget(aviso_);
    resultado_ = rotulo(this, {}, QColor(255, 255, 160), 15);
    geral->addWidget(resultado_);
    geral->addStretch(1);
    // Bidding stays off until pedelance asks a club for its bid.
    ofertar_->setEnabled(false);
    campo_->setEnabled(false);
    // Echoes the typed amount as money as it is typed. A value that lemilhares rejects leaves the
    // echo blank.
    connect(campo_, &QLineEdit::textChanged, this, [this](const QString& t) {
        int64_t v = 0;
        textooferta_->setText(lemilhares(t.toStdString(), v) ? "<shad>$" + dinheiro(v) + "</shad>" : QString());
        // A warning about the last value goes once the value changes.
        aviso_->setText({});
    });
    connect(ofertar_, &QPushButton::clicked, this, [this] { oferta(); });
    // Pressing Enter in the field bids just as the button does.
    connect(campo_, &QLineEdit::returnPressed, this, [this] { oferta(); });
}

QString TelaLeilao::textolicitante() const { return licitante_->textoSimples(); }
QString TelaLeilao::textoresultado() const { return resultado_->textoSimples(); }
QString TelaLeilao::textooferta() const { return textooferta_->textoSimples(); }
QString TelaLeilao::aviso() const { return aviso_->textoSimples(); }

// Asks club c for a bid and waits for the answer. It shows the bidder and his cash, clears and
// enables the field, then runs a local event loop until oferta sets respondido_ or the window is
// no longer visible. Returns the bid, or 0 when the window closed without one, and disables the
// inputs again first.
qint64 TelaLeilao::pedelance(int c) {
    clube_ = c;
    const time_& t = clube(jogo_, c);
    // A coach index outside the coach list gives an empty name.
    const std::string tecnico = t.tecnico >= 0 && static_cast<size_t>(t.tecnico) < jogo_.tecnicos.size()
                                    ? jogo_.tecnicos[static_cast<size_t>(t.tecnico)].nome.utf8()
                                    : std::string();
    licitante_->setText("<shad>" + plano(tecnico) + " (" + plano(t.nome.utf8()) + ") - " +
                        tq("Dinheiro em caixa: $%1").arg(dinheiro(reais(t.caixa))) + "</shad>");
    campo_->clear();
    aviso_->setText({});
    campo_->setEnabled(true);
    ofertar_->setEnabled(true);
    campo_->setFocus();
    // Reset before waiting, so an answer given to an earlier bidder cannot end this wait.
    respondido_ = false;
    if (!isVisible()) show();
    QEventLoop laco;
    // finished wakes the loop when the dialog closes, so the visibility check is read again. The
    // connection is dropped once the wait ends.
    QMetaObject::Connection c1 = connect(this, &QDialog::finished, &laco, &QEventLoop::quit);
    while (!respondido_ && isVisible()) laco.processEvents(QEventLoop::WaitForMoreEvents);
    disconnect(c1);
    campo_->setEnabled(false);
    ofertar_->setEnabled(false);
    return respondido_ ? lance_ : 0;
}

void TelaLeilao::oferta() {
    // Ignored until pedelance has set a bidder. An empty field counts as 0, which is accepted as a
    // bid. Text that is not a whole number does nothing. A bid above the bidder's cash warns and
    // keeps the wait going.
    if (clube_ < 0) return;
    const std::string texto = campo_->text().toStdString();
    int64_t v = 0;
    if (!texto.empty() && !lemilhares(texto, v)) return;  // not a whole number: ignored
    if (paramoeda(v) > clube(jogo_, clube_).caixa) {
        aviso_->setText("<shad>" + tq(TEXTO_MAIOR_QUE_CAIXA) + "</shad>");
        return;
    }
    lance_ = v;
    respondido_ = true;
}

// Clears the bidder line, shows the outcome escaped, waits espera() ms in a local loop and then
// closes the window.
void TelaLeilao::mostraresultado(const QString& texto) {
    licitante_->setText({});
    resultado_->setText("<shad><b>" + texto.toHtmlEscaped() + "</b></shad>");
    if (!isVisible()) show();
    QEventLoop laco;
    QTimer::singleShot(espera(), &laco, &QEventLoop::quit);
    laco.exec();
    fechar();
}

// ---------------------------------------------------------------- latest transfers

TelaTransferencias::TelaTransferencias(Jogo& jogo, QWidget* pai) : TelaBase(pai), jogo_(jogo) {
    setWindowTitle(tq("Últimas transferências"));
    resize(900, 600);
    auto* geral = new QVBoxLayout(this);
    geral->addWidget(rotulo(this, "<shad><b>" + tq("Últimas transferências") + "</b></shad>", Qt::white, 16));
    selecao_ = new QComboBox(this);
    // Negative data mark the two views that are not clubs: -1 shows every transfer and -2 the
    // coach hirings. Any other value is a club index.
    selecao_->addItem(tq("Todos"), -1);
    selecao_->addItem(tq("Técnicos"), -2);
    const int ref = clubereferencia(jogo_);
    std::vector<int> clubes;
    // Collects each real club that appears as origin or destination, once each, in first-seen
    // order until the sort.
    for (const transferencia_& t : jogo_.transferencias)
        for (int c : {t.origem, t.destino})
            if (jogo_.clubereal(c) && std::find(clubes.begin(), clubes.end(), c) == clubes.end()) clubes.push_back(c);
    // The reference club gets an entry even when it has no transfers.
    if (ref >= 0 && std::find(clubes.begin(), clubes.end(), ref) == clubes.end()) clubes.push_back(ref);
    // Sorted by the byte order of the UTF-8 names, so capitals come before lower case and accented
    // first letters sort after plain ones.
    std::sort(clubes.begin(), clubes.end(), [&](int a, int b) { return clube(jogo_, a).nome.utf8() < clube(jogo_, b).nome.utf8(); });
    for (int c : clubes) selecao_->addItem(tq("Jogadores - %1").arg(q(clube(jogo_, c).nome.utf8())), c);
    geral->addWidget(selecao_);
    lista_ = gradeleitura(this, {tq("Data"), tq("Jogador"), tq("Clube de Origem"), tq("Clube de Destino"), tq("Valor")});
    lista_->setColumnWidth(1, 200);
    lista_->setColumnWidth(2, 200);
    lista_->setColumnWidth(3, 200);
    // "Valor" takes the rest of the row.
    lista_->horizontalHeader()->setStretchLastSection(true);
    geral->addWidget(lista_, 1);
    rodapefechar(this, geral);
    // Changing the selection rebuilds the table for the new view.
    connect(selecao_, &QComboBox::currentIndexChanged, this, [this] { preenche(); });
    preenche();
}

void TelaTransferencias::preenche() {
    const int c = selecao_->currentData().toInt();
    lista_->setRowCount(0);
    // The coach view reuses the five-column table with three headers and the last two blank. Rows
    // read the vector from its end, so the newest hiring comes first.
    if (c == -2) {
        lista_->setHorizontalHeaderLabels({tq("Temporada"), tq("Técnico"), tq("Clube"), "", ""});
        const auto& v = jogo_.contratacoestecnicos;
        lista_->setRowCount(static_cast<int>(v.size()));
        for (int l = 0; l < static_cast<int>(v.size()); ++l) {
            const contratacaotecnico_& k = v[v.size() - 1 - static_cast<size_t>(l)];
            // Season 0 shows as 2009, so temporada 1 shows 2010.
            lista_->setItem(l, 0, item(QString::number(k.temporada + 2009)));
            const bool tecvalido = k.tecnico >= 0 && static_cast<size_t>(k.tecnico) < jogo_.tecnicos.size();
            lista_->setItem(l, 1, item(tecvalido ? q(jogo_.tecnicos[static_cast<size_t>(k.tecnico)].nome.utf8()) : QString()));
            lista_->setItem(l, 2, item(nomeclube(jogo_, k.time)));
        }
        return;
    }
    lista_->setHorizontalHeaderLabels({tq("Data"), tq("Jogador"), tq("Clube de Origem"), tq("Clube de Destino"), tq("Valor")});
    // ultimastransferencias chooses which transfers qualify for c and in what order. It returns
    // indices into jogo_.transferencias.
    const std::vector<int> linhas = ultimastransferencias(jogo_, c);
    lista_->setRowCount(static_cast<int>(linhas.size()));
    for (int l = 0; l < static_cast<int>(linhas.size()); ++l) {
        const transferencia_& t = jogo_.transferencias[static_cast<size_t>(linhas[static_cast<size_t>(l)])];
        // A player index of 0 or one past the list leaves the name blank.
        const bool valido = t.jogador > 0 && static_cast<size_t>(t.jogador) < jogo_.jogadores.size();
        lista_->setItem(l, 0, item(q(textodata(t.data))));
        lista_->setItem(l, 1, item(valido ? q(jog(jogo_, t.jogador).nome.utf8()) : QString()));
        lista_->setItem(l, 2, item(nomeclube(jogo_, t.origem)));
        lista_->setItem(l, 3, item(nomeclube(jogo_, t.destino)));
        lista_->setItem(l, 4, item("$" + dinheiro(t.valor)));
    }
}

void abretransferencias(Jogo& jogo, QWidget* pai) { abretela(new TelaTransferencias(jogo, pai)); }

// ---------------------------------------------------------------- player search

TelaProcurar::TelaProcurar(Jogo& jogo, QWidget* pai) : TelaBase(pai), jogo_(jogo) {
    setWindowTitle(tq("Procurar"));
    resize(1200, 700);
    auto* geral = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    nome_ = new QLineEdit(this);
    g->addWidget(rotulo(this, "<shad>" + tq("Nome:") + "</shad>"), 0, 0);
    g->addWidget(nome_, 0, 1);
    g->addWidget(rotulo(this, "<shad>" + tq("(deixe em branco para qualquer)") + "</shad>", Qt::white, 9), 0, 2);
    // The filter combos go two to a grid row from row 1. Even k sits at columns 0-1 and odd k at
    // columns 3-4, which leaves column 2 under the name note free. For example, k=5 lands on row
    // 3, label in column 3 and combo in column 4.
    const char* titulos[NUM_COMBOS] = {TRADUZIVEL("Posição:"), TRADUZIVEL("Idade:"), TRADUZIVEL("Força:"), TRADUZIVEL("Valor:"),
                                       TRADUZIVEL("Característica 1:"), TRADUZIVEL("Característica 2:"),
                                       TRADUZIVEL("Nacionalidade:"), TRADUZIVEL("Só mostrar jogadores atuando no(a):")};
    for (int k = 0; k < NUM_COMBOS; ++k) {
        combos_[k] = new QComboBox(this);
        g->addWidget(rotulo(this, "<shad>" + tq(titulos[k]) + "</shad>"), 1 + k / 2, (k % 2) * 2 + (k % 2));
        g->addWidget(combos_[k], 1 + k / 2, (k % 2) * 2 + (k % 2) + 1);
    }
    // The position items' order gives the index the filter sends. After "Qualquer" at 0, Goleiro
    // sits at 1 and is sent as posicao 0.
    for (const char* p : {TRADUZIVEL("Goleiro"), TRADUZIVEL("Lateral"), TRADUZIVEL("Zagueiro"), TRADUZIVEL("Meio Campo"),
                          TRADUZIVEL("Atacante")})
        combos_[POSICAO]->addItem(tq(p));
    for (const std::string& s : faixasidade()) combos_[IDADE]->addItem(q(s));
    for (const std::string& s : faixasforca()) combos_[FORCA]->addItem(q(s));
    for (const std::string& s : faixasvalor()) combos_[VALOR]->addItem(q(s));
    // Characteristics 0..13 go into both combos in the same order.
    for (int h = 0; h < 14; ++h) {
        combos_[HAB1]->addItem(q(std::string(nomehabilidade(h))));
        combos_[HAB2]->addItem(q(std::string(nomehabilidade(h))));
    }
    std::vector<std::pair<std::string, int>> paises;
    // Countries with an empty name are left out. The rest are sorted by name and carry their
    // country index as data.
    for (int p = 0; p < NUM_PAISES; ++p)
        if (!nomepais(p).empty()) paises.emplace_back(std::string(nomepais(p)), p);
    std::sort(paises.begin(), paises.end());
    for (const auto& [n, p] : paises) combos_[NACIONALIDADE]->addItem(q(n), p);
    // League items carry the league index as data and are shown by their country's name.
    for (size_t l = 0; l < jogo_.ligas.size(); ++l)
        combos_[LIGA]->addItem(q(std::string(nomepais(jogo_.ligas[l].pais))), static_cast<int>(l));
    // Each combo gets a leading "Qualquer", or "Todas" for the league, with data -1. It shifts
    // every other item down by one, so currentIndex()-1 gives -1 for no filter.
    for (int k = 0; k < NUM_COMBOS; ++k) {
        if (k == LIGA) combos_[k]->insertItem(0, tq("Todas"), -1);
        else combos_[k]->insertItem(0, tq("Qualquer"), -1);
        combos_[k]->setCurrentIndex(0);
    }
    // The league filter is disabled when personalizado() is true, and it then stays on "Todas"
    // (-1).
    combos_[LIGA]->setEnabled(!jogo_.personalizado());
    const char* opcoes[3] = {TRADUZIVEL("Só mostrar jogadores à venda"), TRADUZIVEL("Só mostrar disponíveis para empréstimo"),
                             TRADUZIVEL("Só mostrar jogadores com estrela")};
    for (int k = 0; k < 3; ++k) {
        opcoes_[k] = new QCheckBox(tq(opcoes[k]), this);
        claro(opcoes_[k]);
        // Three checkboxes on row 5, each spanning two columns.
        g->addWidget(opcoes_[k], 5, k * 2, 1, 2);
    }
    geral->addLayout(g);
    auto* linha = new QHBoxLayout;
    procurar_ = new QPushButton(tq("Procurar"), this);
    procurar_->setMinimumHeight(30);
    estado_ = rotulo(this);
    linha->addWidget(procurar_);
    linha->addWidget(estado_, 1);
    geral->addLayout(linha);
    lista_ = gradeleitura(this, {"", tq("Jogador"), tq("Clube"), tq("Posição"), tq("L", "lado"), tq("Força"), tq("Idade"),
                                 tq("Salário"), tq("Passe", "valor do passe"), tq("Características"), tq("A venda")});
    lista_->setColumnHidden(0, true);
    lista_->setColumnWidth(1, 190);
    lista_->setColumnWidth(2, 170);
    geral->addWidget(lista_, 1);
    rodapefechar(this, geral);
    connect(procurar_, &QPushButton::clicked, this, [this] { procura(); });
    // Double-clicking a row opens the squad screen of the found player's club.
    connect(lista_, &QTableWidget::cellDoubleClicked, this, [this](int l, int) { abreclubedalinha(l); });
}

void TelaProcurar::abreclubedalinha(int l) {
    const QTableWidgetItem* it = lista_->item(l, 0);
    if (!it) return;
    const int j = it->data(Qt::UserRole).toInt();
    // A stored index of 0 or one outside the list opens nothing.
    if (j <= 0 || static_cast<size_t>(j) >= jogo_.jogadores.size()) return;
    TelaElencoClube* t = abreelencoclube(jogo_, jog(jogo_, j).time, this);
    // abreelencoclube gives nullptr when the player's team is not a real club.
    if (!t) return;
    // A deal there moves players and money: the found list and whoever opened this follow.
    connect(t, &TelaElencoClube::negociou, this, [this] {
        // Searches again only if a search was already run, so an empty screen stays empty.
        if (procurou_) procura();
        emit negociou();
    });
}

void TelaProcurar::procura() {
    procurou_ = true;
    estado_->setText("<shad>" + tq("Procurando ...") + "</shad>");
    // repaint, not update, draws "Procurando ..." at once, before the search holds up the event
    // loop.
    estado_->repaint();
    FiltroBusca f;
    f.nome = nome_->text().toStdString();
    // These combos hold no data, so the filter uses the index less one, which is -1 for the
    // leading "Qualquer".
    auto escolha = [this](int k) { return combos_[k]->currentIndex() - 1; };
    f.posicao = escolha(POSICAO);
    f.idade = escolha(IDADE);
    f.forca = escolha(FORCA);
    f.valor = escolha(VALOR);
    f.habilidade1 = escolha(HAB1);
    f.habilidade2 = escolha(HAB2);
    // Nationality and league use their stored data instead, because their item order differs from
    // the indices they stand for.
    f.nacionalidade = combos_[NACIONALIDADE]->currentData().toInt();
    f.liga = combos_[LIGA]->currentData().toInt();
    f.avenda = opcoes_[0]->isChecked();
    f.emprestimo = opcoes_[1]->isChecked();
    f.estrela = opcoes_[2]->isChecked();
    const std::vector<int> achados = quintaro::procura(jogo_, f);
    // With sorting on, setting a cell could move its row in the middle of the fill, so sorting is
    // turned off first.
    lista_->setSortingEnabled(false);
    // Rows kept from an earlier search have every cell overwritten, so no stale values remain.
    lista_->setRowCount(static_cast<int>(achados.size()));
    for (int l = 0; l < static_cast<int>(achados.size()); ++l) {
        const int i = achados[static_cast<size_t>(l)];
        const jogador_& j = jog(jogo_, i);
        lista_->setItem(l, 0, item(QString::number(i), i));
        lista_->setItem(l, 1, item(q(j.nome.utf8()) + (j.estrela ? " ★" : "")));
        lista_->setItem(l, 2, item(nomeclube(jogo_, j.time)));
        lista_->setItem(l, 3, item(q(std::string(nomeposicao(j.posicao)))));
        lista_->setItem(l, 4, item(q(std::string(letralado(j.lado)))));
        lista_->setItem(l, 5, item(QString::number(j.forca)));
        lista_->setItem(l, 6, item(QString::number(j.idade)));
        lista_->setItem(l, 7, item(q(textoreais(reais(j.salario)))));
        lista_->setItem(l, 8, item(q(textok(reais(j.passe)))));
        lista_->setItem(l, 9, item(q(textohabilidades(j.habilidade1, j.habilidade2))));
        lista_->setItem(l, 10, item(j.avenda ? tq("Sim") : QString()));
    }
    estado_->setText("<shad>" + tq("%1 jogadores encontrados").arg(QString::number(achados.size())) + "</shad>");
}

// Returns the screen so callers can connect to its negociou signal.
TelaProcurar* abreprocurar(Jogo& jogo, QWidget* pai) {
    auto* t = new TelaProcurar(jogo, pai);
    abretela(t);
    return t;
}

} // namespace quintaro
