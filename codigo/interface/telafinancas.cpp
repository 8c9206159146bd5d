/*
 * Builds three fixed-size screens over one club's money: a balance sheet, a bank loan screen and a
 * stadium screen. All three derive from TelaDoClube, which keeps the Jogo reference and the club
 * index, paints a vertical gradient from the club's colour and makes plain-text Arial labels.
 * Buttons call the finance functions (pegaemprestimo, pagaemprestimo, alterapreco, orcamento,
 * iniciaobra) on jogo_ and then call atualiza, which rereads the game state into the labels. The
 * text accessors return what the labels show. The stadium screen keeps the last budget in
 * orcamento_ between asking for it and starting the work.
 */
#include "interface/telafinancas.h"

#include <algorithm>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "dados/jogo.h"
#include "interface/rotulohtml.h"
#include "interface/textoqt.h"
#include "utils/data.h"
#include "utils/numeros.h"
#include "utils/traducao.h"

namespace quintaro {

namespace {
// Sector abbreviations in the same order as the index s used for capacidades and precos in the
// stadium loops; they are translated with tq where shown.
const char* const SETORES[4] = {TRADUZIVEL("Ger."), TRADUZIVEL("Arq."), TRADUZIVEL("Cad."), TRADUZIVEL("Cam.")};

// A field that is not a positive whole number asks for nothing.
int lugarespedidos(const QString& texto, bool& invalido) {
    // Blanks around the number are ignored, and an empty or all-blank field asks for 0 without
    // marking anything invalid.
    const QString t = texto.trimmed();
    if (t.isEmpty()) return 0;
    bool ok = false;
    const int n = t.toInt(&ok);
    // For example "abc" or "-5" sets invalido and asks for 0, while "0" is accepted as 0 with no
    // flag. The flag is only ever set here, so the caller must start it false, and one bad field
    // marks the whole request.
    if (!ok || n < 0) {
        invalido = true;
        return 0;
    }
    return n;
}
} // namespace

// The balance sheet's pattern "# ### ### ##0": digits in threes separated by a blank.
QString textoconta(int64_t valor) { return "$" + q(agrupado(valor)); }

// The club's text colour goes into the palette's WindowText so the labels made by rotulo pick it
// up.
TelaDoClube::TelaDoClube(Jogo& jogo, int clube, QWidget* pai) : TelaBase(pai), jogo_(jogo), clube_(clube) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, corbgr(jogo_.times.at(static_cast<size_t>(clube_)).cortexto));
    setPalette(p);
}

void TelaDoClube::paintEvent(QPaintEvent*) {
    const QColor c = corbgr(jogo_.times.at(static_cast<size_t>(clube_)).cor);
    // A colour counts as dark when the mean of its channels is at most 127. Dark colours lighten
    // toward the bottom (+35, +35, +55 blue) and light ones darken (−35, −35, −65 blue), each
    // channel clamped to 0..255; for example (200,200,200) has mean 200, so it fades to
    // (165,165,135).
    const bool escura = (c.red() + c.green() + c.blue()) / 3 <= 127;
    auto ajusta = [](int v, int d) { return std::clamp(v + d, 0, 255); };
    const QColor d = escura ? QColor(ajusta(c.red(), 35), ajusta(c.green(), 35), ajusta(c.blue(), 55))
                            : QColor(ajusta(c.red(), -35), ajusta(c.green(), -35), ajusta(c.blue(), -65));
    QPainter pintor(this);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, c);
    g.setColorAt(1, d);
    pintor.fillRect(rect(), g);
}

// Plain text keeps names with "<" or "&" shown literally; the label is parented to this screen.
QLabel* TelaDoClube::rotulo(const QString& texto, bool negrito) {
    auto* l = new QLabel(texto, this);
    l->setTextFormat(Qt::PlainText);
    QFont f("Arial", 10);
    f.setBold(negrito);
    l->setFont(f);
    return l;
}

// ---- Balance sheet

TelaBalanco::TelaBalanco(Jogo& jogo, int clube, QWidget* pai) : TelaDoClube(jogo, clube, pai) {
    setWindowTitle(tq("Finanças do Time"));
    setFechavel(true);
    setFixedSize(420, 560);
    // The captions below read the club's account directly, while the sub-totals and balance come
    // from balanco over the same account.
    const financas_& f = contadoclube(jogo_, clube_);
    const Balanco b = balanco(f);
    auto* g = new QGridLayout(this);
    int l = 0;
    // Each call puts the caption and a right-aligned amount in the next grid row and records
    // "caption amount" in linhas_, so texto() gives back exactly what is shown; l only advances
    // with the second widget.
    auto linha = [&](const QString& titulo, int64_t valor, bool negrito = false) {
        QLabel* a = rotulo(titulo, negrito);
        QLabel* v = rotulo(textoconta(valor), negrito);
        v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        g->addWidget(a, l, 0);
        g->addWidget(v, l++, 1);
        linhas_ << titulo + " " + v->text();
    };
    // A header spans both columns and is recorded alone in linhas_.
    auto cabecalho = [&](const QString& titulo) {
        QLabel* a = rotulo(titulo, true);
        g->addWidget(a, l++, 0, 1, 2);
        linhas_ << titulo;
    };
    cabecalho(tq("Entradas:"));
    linha(tq("Ingressos...........:"), f.ingressos);
    linha(tq("Venda jogadores:"), f.vendas);
    linha(tq("Prêmios..............:"), f.premios);
    linha(tq("Empréstimo........:"), f.emprestimo);
    linha(tq("Patrocínio.........:"), f.patrocinio);
    linha(tq("Sub-total:"), b.entradas, true);
    cabecalho(tq("Saídas:"));
    linha(tq("Multa rescisão....:"), f.multas);
    linha(tq("Diversos.............:"), f.diversos);
    linha(tq("Compra jogadores:"), f.compras);
    linha(tq("Estádio................:"), f.estadio);
    linha(tq("Salários...............:"), f.salarios);
    linha(tq("Juros empréstimo:"), f.juros);
    linha(tq("Sub-total:"), b.saidas, true);
    linha(tq("Saldo:"), b.saldo, true);
    linha(tq("Salário semanal:"), f.folhasemanal);
    // Cash goes through reais before formatting, unlike the account fields, which are shown as
    // stored.
    linha(tq("Dinheiro em caixa:"), reais(jogo_.times[static_cast<size_t>(clube_)].caixa));
    // Without a loan this row is absent, so texto() then has one line fewer.
    if (f.emprestimo > 0) linha(tq("Juros semanais:"), jurossemanais(jogo_, clube_));
    auto* fechar = new QPushButton(tq("Fechar"), this);
    connect(fechar, &QPushButton::clicked, this, [this] { this->fechar(); });
    // The close button goes in the row after the last one, in the amounts column.
    g->addWidget(fechar, l, 1, Qt::AlignRight);
}

QString TelaBalanco::texto() const { return linhas_.join('\n'); }

// ---- Bank loan

TelaEmprestimo::TelaEmprestimo(Jogo& jogo, int clube, QWidget* pai) : TelaDoClube(jogo, clube, pai) {
    setWindowTitle(tq("Empréstimo bancário"));
    setFechavel(true);
    setFixedSize(400, 230);
    auto* g = new QGridLayout(this);
    caixa_ = rotulo();
    emprestado_ = rotulo();
    juros_ = rotulo();
    g->addWidget(rotulo(tq("Dinheiro em caixa:")), 0, 0);
    g->addWidget(caixa_, 0, 1);
    g->addWidget(rotulo(tq("Valor já emprestado:")), 1, 0);
    g->addWidget(emprestado_, 1, 1);
    g->addWidget(rotulo(tq("Juros semanais:")), 2, 0);
    g->addWidget(juros_, 2, 1);
    pegar_ = new QPushButton(tq("Pegar 500 mil emprestado"), this);
    pagar_ = new QPushButton(tq("Pagar 500 mil"), this);
    g->addWidget(pegar_, 3, 0);
    g->addWidget(pagar_, 3, 1);
    // Each click acts on the game first and then refreshes, so the labels and both buttons'
    // enabled states follow the new debt.
    connect(pegar_, &QPushButton::clicked, this, [this] {
        pegaemprestimo(jogo_, clube_);
        atualiza();
    });
    connect(pagar_, &QPushButton::clicked, this, [this] {
        pagaemprestimo(jogo_, clube_);
        atualiza();
    });
    auto* fechar = new QPushButton(tq("Fechar"), this);
    connect(fechar, &QPushButton::clicked, this, [this] { this->fechar(); });
    g->addWidget(fechar, 4, 1, Qt::AlignRight);
    // atualiza needs every label and button made above, so it must come last.
    atualiza();
}

void TelaEmprestimo::atualiza() {
    const financas_& f = contadoclube(jogo_, clube_);
    // Cash is converted with reais here just as on the balance sheet.
    caixa_->setText(textoconta(reais(jogo_.times[static_cast<size_t>(clube_)].caixa)));
    emprestado_->setText(textoconta(f.emprestimo));
    juros_->setText(textoconta(jurossemanais(jogo_, clube_)));
    // The limits of the division and the loan itself keep the buttons from doing harm.
    pegar_->setEnabled(podepegaremprestimo(jogo_, clube_));
    // Paying is offered only while something is owed.
    pagar_->setEnabled(f.emprestimo > 0);
}

// Reads the labels, so it reflects the most recent atualiza.
QString TelaEmprestimo::texto() const {
    return tq("Dinheiro em caixa:") + " " + caixa_->text() + "\n" + tq("Valor já emprestado:") + " " + emprestado_->text() +
           "\n" + tq("Juros semanais:") + " " + juros_->text();
}

// ---- Stadium

TelaEstadio::TelaEstadio(Jogo& jogo, int clube, QWidget* pai) : TelaDoClube(jogo, clube, pai) {
    setWindowTitle(tq("Estádio"));
    setFechavel(true);
    setFixedSize(620, 470);
    auto* v = new QVBoxLayout(this);
    v->addWidget(rotulo(q(jogo_.times[static_cast<size_t>(clube_)].estadio.utf8()), true));
    capacidade_ = rotulo({}, true);
    v->addWidget(capacidade_);
    auto* g = new QGridLayout;
    g->addWidget(rotulo(tq("Setor"), true), 0, 0);
    g->addWidget(rotulo(tq("Lugares"), true), 0, 1);
    g->addWidget(rotulo(tq("Ingresso"), true), 0, 2);
    g->addWidget(rotulo(tq("Ampliar"), true), 0, 5);
    // Row 0 holds the headers; each sector takes row s+1 with name, seats, price, the up and down
    // buttons, the request field and the remaining room in columns 0 to 6.
    for (int s = 0; s < 4; ++s) {
        g->addWidget(rotulo(tq(SETORES[s])), s + 1, 0);
        lugares_[s] = rotulo();
        precos_[s] = rotulo();
        g->addWidget(lugares_[s], s + 1, 1);
        g->addWidget(precos_[s], s + 1, 2);
        mais_[s] = new QPushButton("▲", this);
        menos_[s] = new QPushButton("▼", this);
        for (QPushButton* b : {mais_[s], menos_[s]}) b->setFixedWidth(30);
        g->addWidget(mais_[s], s + 1, 3);
        g->addWidget(menos_[s], s + 1, 4);
        // s is captured by value so each button changes only its own sector's price, one step per
        // click.
        connect(mais_[s], &QPushButton::clicked, this, [this, s] {
            alterapreco(jogo_, clube_, s, +1);
            atualiza();
        });
        connect(menos_[s], &QPushButton::clicked, this, [this, s] {
            alterapreco(jogo_, clube_, s, -1);
            atualiza();
        });
        pedidos_[s] = new QLineEdit(this);
        pedidos_[s]->setFixedWidth(90);
        g->addWidget(pedidos_[s], s + 1, 5);
        maximos_[s] = rotulo();
        g->addWidget(maximos_[s], s + 1, 6);
    }
    v->addLayout(g);
    // The two budget buttons share one container so a single setVisible hides both while a work is
    // under way; the build button starts hidden until a budget is valid.
    expansao_ = new QWidget(this);
    auto* h = new QHBoxLayout(expansao_);
    h->setContentsMargins(0, 0, 0, 0);
    pedir_ = new QPushButton(tq("Pedir orçamento"), expansao_);
    construir_ = new QPushButton(tq("Iniciar construção"), expansao_);
    construir_->hide();
    h->addWidget(pedir_);
    h->addWidget(construir_);
    h->addStretch();
    v->addWidget(expansao_);
    resposta_ = rotulo();
    resposta_->setWordWrap(true);
    v->addWidget(resposta_);
    obra_ = rotulo({}, true);
    v->addWidget(obra_);
    v->addStretch();
    auto* fechar = new QPushButton(tq("Fechar"), this);
    connect(fechar, &QPushButton::clicked, this, [this] { this->fechar(); });
    v->addWidget(fechar, 0, Qt::AlignRight);
    connect(pedir_, &QPushButton::clicked, this, [this] { pedeorcamento(); });
    connect(construir_, &QPushButton::clicked, this, [this] { constroi(); });
    atualiza();
}

void TelaEstadio::atualiza() {
    const time_& t = jogo_.times[static_cast<size_t>(clube_)];
    capacidade_->setText(tq("Capacidade atual:G:%1 A:%2 C:%3 Cm:%4")
                             .arg(QString::number(t.capacidades[0]), QString::number(t.capacidades[1]),
                                  QString::number(t.capacidades[2]), QString::number(t.capacidades[3])));
    // The ceiling depends on the season, and the room shown never goes below zero: a ceiling of
    // 5000 with 6000 seats already built shows "+ 0".
    const Setores maximo = capacidademaxima(jogo_.estado.temporada);
    for (int s = 0; s < 4; ++s) {
        lugares_[s]->setText(tq("%1 lugares").arg(t.capacidades[s]));
        precos_[s]->setText("$" + QString::number(t.precos[s]));
        // The down button is off at price 1, so the screen cannot lower a price below 1.
        menos_[s]->setEnabled(t.precos[s] > 1);
        maximos_[s]->setText(tq("(máximo + %1)").arg(std::max(0, maximo[s] - t.capacidades[s])));
    }
    // With no work in progress the budget controls and fields are usable; otherwise they are
    // hidden or disabled and the expected end date is shown.
    const obraestadio_* obra = obraemandamento(jogo_, clube_);
    expansao_->setVisible(obra == nullptr);
    for (QLineEdit* e : pedidos_) e->setEnabled(obra == nullptr);
    obra_->setText(obra ? tq("Expansão em andamento, previsão de término:") + q(textodata(obra->fim)) : QString());
}

void TelaEstadio::pedeorcamento() {
    Setores pedidos{};
    bool invalido = false;
    // One flag covers all four fields, and invalid fields are still sent as 0.
    for (int s = 0; s < 4; ++s) pedidos[s] = lugarespedidos(pedidos_[s]->text(), invalido);
    orcamento_ = orcamento(jogo_, clube_, pedidos);
    // The message from orcamento takes precedence; this text is used only when the budget was
    // refused with no message and some field was not a number.
    if (!orcamento_.valido && orcamento_.mensagem.empty() && invalido)
        orcamento_.mensagem = tq("Digite os lugares a acrescentar em números inteiros positivos.").toStdString();
    resposta_->setText(q(orcamento_.mensagem));
    // An earlier valid budget's build button is hidden again when the new request fails.
    construir_->setVisible(orcamento_.valido);
}

void TelaEstadio::constroi() {
    if (!orcamento_.valido) return;
    // A non-empty string is a refusal: it is shown both as a game message and in the answer label,
    // and the budget is kept so the user can try again.
    const std::string recusa = iniciaobra(jogo_, clube_, orcamento_);
    if (!recusa.empty()) {
        jogo_.telas->mensagem(recusa);
        resposta_->setText(q(recusa));
        return;
    }
    // On success the budget is reset so the build cannot be started twice, and atualiza then hides
    // the budget controls if obraemandamento reports the new work.
    orcamento_ = Orcamento{};
    resposta_->clear();
    construir_->hide();
    for (QLineEdit* e : pedidos_) e->clear();
    atualiza();
}

QString TelaEstadio::textocapacidade() const { return capacidade_->text(); }
// The work line is added on its own line only when there is one.
QString TelaEstadio::textoresposta() const { return resposta_->text() + (obra_->text().isEmpty() ? "" : "\n" + obra_->text()); }
// Price then seats, for example "$20 5000 lugares".
QString TelaEstadio::textopreco(int setor) const { return precos_[setor]->text() + " " + lugares_[setor]->text(); }

} // namespace quintaro
