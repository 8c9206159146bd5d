/*
 * Lists the saved games, previews the one selected, and loads or deletes it. Changing the
 * selection drives the preview through currentRowChanged. Loading points jogo.telas at this
 * screen's Telas for the duration of carregajogo, then restores it. carregou_ tells the caller
 * whether a game was loaded.
 */
#include "interface/telacarregar.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "dados/jogosalvo.h"
#include "interface/textoqt.h"

namespace quintaro {

namespace {

// Value labels, later filled from saved data, in bold white.
QLabel* valor(QWidget* pai) {
    auto* l = new QLabel(pai);
    l->setStyleSheet("color: white; font-weight: bold;");
    // Names typed by a person: shown as typed, never as rich text.
    l->setTextFormat(Qt::PlainText);
    return l;
}
QLabel* titulo(const QString& t, QWidget* pai) {
    auto* l = new QLabel(t, pai);
    l->setStyleSheet("color: #e8e8a0;");
    return l;
}
} // namespace

TelaCarregar::TelaCarregar(Jogo& jogo, Telas& telas, QWidget* pai) : TelaBase(pai), jogo_(jogo), telas_(telas) {
    setWindowTitle(tq("Carregar Jogo Salvo"));
    setObjectName("Carregar jogo");
    // Opened over the start screen: Escape leaves it as "Cancelar" does.
    setFechavel(true);
    auto* geral = new QHBoxLayout(this);
    lista_ = new QListWidget(this);
    lista_->setObjectName("nxarquivo");
    lista_->setMinimumWidth(220);
    geral->addWidget(lista_);

    auto* direita = new QVBoxLayout;
    auto* grade = new QGridLayout;
    tecnico_ = valor(this);
    time_ = valor(this);
    ano_ = valor(this);
    proximo_ = valor(this);
    grade->addWidget(titulo(tq("Técnico:"), this), 0, 0);
    grade->addWidget(tecnico_, 0, 1);
    grade->addWidget(titulo(tq("Time:"), this), 1, 0);
    grade->addWidget(time_, 1, 1);
    grade->addWidget(titulo(tq("Ano:"), this), 2, 0);
    grade->addWidget(ano_, 2, 1);
    grade->addWidget(titulo(tq("Próximo Jogo:"), this), 3, 0);
    grade->addWidget(proximo_, 3, 1);
    // A game of several coaches names them all.
    tecnicos_ = valor(this);
    titulotecnicos_ = titulo(tq("Técnicos:"), this);
    // Top alignment keeps the title beside the first line when several coaches are listed.
    grade->addWidget(titulotecnicos_, 4, 0, Qt::AlignTop);
    grade->addWidget(tecnicos_, 4, 1);
    direita->addLayout(grade);
    aviso_ = new QLabel(this);
    aviso_->setStyleSheet("color: #ff8080; font-weight: bold;");
    direita->addWidget(aviso_);
    direita->addStretch();
    auto* botoes = new QHBoxLayout;
    carregar_ = new QPushButton(tq("Carregar"), this);
    apagar_ = new QPushButton(tq("Apagar "), this);
    cancelar_ = new QPushButton(tq("Cancelar"), this);
    for (QPushButton* b : {carregar_, apagar_, cancelar_}) botoes->addWidget(b);
    direita->addLayout(botoes);
    geral->addLayout(direita);

    connect(lista_, &QListWidget::currentRowChanged, this, [this] { mostraprevia(); });
    connect(lista_, &QListWidget::itemDoubleClicked, this, [this] { carrega(); });
    connect(carregar_, &QPushButton::clicked, this, [this] { carrega(); });
    connect(apagar_, &QPushButton::clicked, this, [this] { apaga(); });
    connect(cancelar_, &QPushButton::clicked, this, [this] { fechar(QDialog::Rejected); });
    resize(620, 360);
    // Filled last, so setCurrentRow(0) can trigger the preview once every label exists.
    atualizalista();
}

QString TelaCarregar::textotecnico() const { return tecnico_->text(); }
QString TelaCarregar::textotecnicos() const { return tecnicos_->text(); }
QString TelaCarregar::textotime() const { return time_->text(); }
QString TelaCarregar::textoano() const { return ano_->text(); }
QString TelaCarregar::textoproximo() const { return proximo_->text(); }
QString TelaCarregar::textoaviso() const { return aviso_->text(); }

void TelaCarregar::atualizalista() {
    lista_->clear();
    for (const std::string& nome : listajogossalvos(jogo_)) lista_->addItem(q(nome));
    // With no saves both actions are disabled; carrega and apaga also return early on a null item.
    const bool algum = lista_->count() > 0;
    carregar_->setEnabled(algum);
    apagar_->setEnabled(algum);
    if (algum) lista_->setCurrentRow(0);
}

void TelaCarregar::mostraprevia() {
    QListWidgetItem* item = lista_->currentItem();
    if (!item) return;
    const Previa p = previa(jogo_, item->text().toStdString());
    // p.lido false leaves every label, including the warning, as the previous selection left it.
    if (!p.lido) return;  // a file that cannot be read shows nothing new
    tecnicos_->clear();
    titulotecnicos_->hide();
    // The coach list was already cleared above, so an invalid file shows only the warning.
    if (!p.valido) {
        for (QLabel* l : {tecnico_, time_, ano_, proximo_}) l->clear();
        aviso_->setText(tq("arquivo inválido"));
        return;
    }
    const std::vector<std::string> todos = tecnicosdojogosalvo(localizajogosalvo(jogo_, item->text().toStdString()));
    // The coach list appears only for two or more coaches; a single coach shows only in the
    // "Técnico" field.
    if (todos.size() > 1) {
        QStringList linhas;
        for (const std::string& t : todos) linhas << q(t);
        tecnicos_->setText(linhas.join("\n"));
        titulotecnicos_->show();
    }
    aviso_->clear();
    tecnico_->setText(q(p.tecnico));
    time_->setText(q(p.time));
    ano_->setText(QString::number(p.ano));
    proximo_->setText(q(p.proximojogo));
}

void TelaCarregar::carrega() {
    QListWidgetItem* item = lista_->currentItem();
    if (!item) return;
    // Whatever carregajogo returns, the previous screens pointer is restored right after.
    Telas* antes = jogo_.telas;
    jogo_.telas = &telas_;
    const ResultadoCarga r = carregajogo(jogo_, item->text().toStdString());
    jogo_.telas = antes;
    // On failure the screen stays open and carregou_ remains false.
    if (r != ResultadoCarga::ok) return;
    carregou_ = true;
    fechar(QDialog::Accepted);
}

void TelaCarregar::apaga() {
    QListWidgetItem* item = lista_->currentItem();
    if (!item) return;
    // A refusal or failure from apagarjogosalvo leaves the list untouched.
    if (!apagarjogosalvo(jogo_, item->text().toStdString(), telas_)) return;
    // Removing the row can move the current row, which refreshes the preview through
    // currentRowChanged.
    delete lista_->takeItem(lista_->row(item));
    const bool algum = lista_->count() > 0;
    carregar_->setEnabled(algum);
    apagar_->setEnabled(algum);
    if (!algum) {
        // Once the list is empty, no row is left to preview, so every label is cleared.
        for (QLabel* l : {tecnico_, time_, ano_, proximo_, aviso_, tecnicos_}) l->clear();
        titulotecnicos_->hide();
    }
}

} // namespace quintaro
