/*
 * Builds the Qt dialogs the team editor opens: a country combo that jumps by first letter, a
 * picture picker for club crests or national-team symbols with a preview, and the club and
 * national-team forms. Each form starts from a `DadosClube` or `DadosSelecao`, and its `dados()`
 * returns that starting record with the edited fields written over it, so anything the form does
 * not show passes through unchanged. OK hands the data to the `aceite_` callback when one is set,
 * and the dialog closes as accepted only if there is none or it returns true. Cancelar always
 * closes as rejected. The file-name field and the crest or symbol button exist only when creating.
 */
#include "editor/dialogosequipe.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include "competicoes/historico.h"
#include "interface/estilo.h"
#include "interface/textoqt.h"
#include "utils/arquivo.h"
#include "utils/traducao.h"

namespace quintaro {

namespace {

// First letters without accents, in lower case: "Áustria" starts with "a".
QString inicial(const QString& texto, int n) {
    // Decomposition (form D) splits an accented letter into its base letter plus combining marks,
    // and the marks are skipped: "Áustria" with n = 2 gives "au". A text shorter than n returns
    // fewer characters.
    QString r;
    for (QChar c : texto.normalized(QString::NormalizationForm_D)) {
        if (c.category() == QChar::Mark_NonSpacing) continue;
        r += c.toLower();
        if (r.size() == n) break;
    }
    return r;
}

QLineEdit* campotexto(QWidget* pai, int maximo, const char* nome) {
    auto* e = new QLineEdit(pai);
    e->setMaxLength(maximo);
    e->setObjectName(nome);
    e->setMinimumWidth(260);
    return e;
}

// Offers 0..50 and then 255, with each entry's data equal to its level, so `currentData` gives the
// level directly.
QComboBox* combonivelclube(QWidget* pai, int nivel) {
    auto* c = new QComboBox(pai);
    c->setObjectName("combonivel");
    for (int n = 0; n <= 50; ++n) c->addItem(QString::number(n), n);
    c->addItem(QString::number(NIVEL_ESPECIAL), NIVEL_ESPECIAL);
    // A level no list offers (a file made elsewhere) is kept as it is.
    if (c->findData(nivel) < 0) c->addItem(QString::number(nivel), nivel);
    c->setCurrentIndex(c->findData(nivel));
    return c;
}

// OK is the default button, so Enter in a text field clicks it; the layout is returned for the
// caller to attach.
QHBoxLayout* botoesokcancelar(QWidget* pai, QPushButton*& ok, QPushButton*& cancelar) {
    auto* l = new QHBoxLayout;
    l->addStretch();
    ok = new QPushButton(tq("OK"), pai);
    ok->setDefault(true);
    cancelar = new QPushButton(tq("Cancelar"), pai);
    l->addWidget(ok);
    l->addWidget(cancelar);
    return l;
}
} // namespace

// ------------------------------------------------------------------ countries

ComboPaises::ComboPaises(Bandeiras* bandeiras, QWidget* pai) : QComboBox(pai) {
    setObjectName("combopais");
    setMaxVisibleItems(20);
    setIconSize(QSize(24, 16));
    // Each entry's data is the country code, so `definepais` and `pais` work by code and not by
    // row; with no flags, entries carry text only.
    for (int p = 0; p < NUM_PAISES; ++p) {
        if (bandeiras) addItem(bandeiras->icone(p), q(nomepais(p)), p);
        else addItem(q(nomepais(p)), p);
    }
}

void ComboPaises::definepais(int pais) {
    const int i = findData(pais);
    // An unknown code leaves the current choice as it is.
    if (i >= 0) setCurrentIndex(i);
}

int ComboPaises::pais() const { return currentData().toInt(); }

void ComboPaises::keyPressEvent(QKeyEvent* e) {
    const QString t = e->text();
    // Only a single typed letter jumps; `alvo` is compared against as many initial letters of each
    // entry as it has. A typed "É" looks for "e", and with no match the selection stays where it
    // is.
    if (t.size() == 1 && t[0].isLetter()) {
        // "M" goes to the first country starting with "Ma".
        const QString alvo = inicial(t, 1) == "m" ? QString("ma") : inicial(t, 1);
        for (int i = 0; i < count(); ++i)
            if (inicial(itemText(i), static_cast<int>(alvo.size())) == alvo) {
                setCurrentIndex(i);
                break;
            }
        // Accepting the key stops `QComboBox`'s own keyboard search from moving the selection
        // again.
        e->accept();
        return;
    }
    QComboBox::keyPressEvent(e);
}

// ------------------------------------------------------------------ crest picker

DialogoEscudo::DialogoEscudo(const PastasMundo& mundo, bool nacional, QWidget* pai)
    : JanelaEditor(pai), mundo_(mundo), nacional_(nacional) {
    setWindowTitle(tq("Selecione o arquivo"));
    setObjectName("dialogoescudo");
    setFechavel(true);
    auto* geral = new QVBoxLayout(this);
    geral->addWidget(titulo(tq("Selecione o arquivo"), this));
    auto* meio = new QHBoxLayout;
    lista_ = new QListWidget(this);
    lista_->setObjectName("listaarquivos");
    lista_->setMinimumSize(260, 300);
    // The installed pictures and the player's own, one entry per name.
    QStringList nomes;
    // Names from all three extensions are merged into one list and sorted case-insensitively, so a
    // crest's position does not depend on its format.
    for (const char* ext : {".gif", ".bmp", ".png"})
        for (const ArquivoMundo& a : listamundo(mundo_, nacional ? "selecoes" : "escudos", ext)) nomes << q(a.nome);
    nomes.sort(Qt::CaseInsensitive);
    lista_->addItems(nomes);
    meio->addWidget(lista_);
    auto* direita = new QVBoxLayout;
    direita->addWidget(rotulocampo(tq("Prévia"), this));
    previa_ = new QLabel(this);
    previa_->setFixedSize(160, 160);
    previa_->setAlignment(Qt::AlignCenter);
    previa_->setStyleSheet("background: rgba(0,0,0,60); border: 1px solid #335533;");
    direita->addWidget(previa_);
    direita->addStretch();
    meio->addLayout(direita);
    geral->addLayout(meio);
    QPushButton* cancelar = nullptr;
    geral->addLayout(botoesokcancelar(this, ok_, cancelar));
    connect(lista_, &QListWidget::currentRowChanged, this, [this] { mostraprevia(); });
    connect(lista_, &QListWidget::itemDoubleClicked, ok_, &QPushButton::click);
    connect(ok_, &QPushButton::clicked, this, [this] {
        QListWidgetItem* item = lista_->currentItem();
        if (!item) return;
        // A picture that cannot be loaded clears the crest.
        escolhido_ = QPixmap(caminho(item)).isNull() ? std::string{}
                                                                 : QFileInfo(item->text()).completeBaseName().toStdString();
        fechar(QDialog::Accepted);
    });
    connect(cancelar, &QPushButton::clicked, this, [this] { fechar(QDialog::Rejected); });
    // With no pictures OK stays disabled; with pictures but no current item the click does
    // nothing.
    ok_->setEnabled(lista_->count() > 0);
}

void DialogoEscudo::mostraprevia() {
    QListWidgetItem* item = lista_->currentItem();
    // The preview is cleared first, so a picture that fails to load shows an empty box and not the
    // previous one; it is scaled to fit 150 pixels inside the 160-pixel box.
    previa_->clear();
    if (!item) return;
    const QPixmap p(caminho(item));
    if (!p.isNull()) previa_->setPixmap(p.scaled(150, 150, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

QString DialogoEscudo::caminho(const QListWidgetItem* item) const {
    // The listed name is resolved through the same subfolder used to fill the list; a missing file
    // gives an empty path, which `QPixmap` cannot load, so OK then clears the crest.
    const ArquivoMundo a = arquivomundo(mundo_, nacional_ ? "selecoes" : "escudos", item->text().toStdString());
    return a.existe() ? q(nomeutf8(a.caminho)) : QString();
}

// ------------------------------------------------------------------ club

DialogoClube::DialogoClube(bool novo, const DadosClube& inicial, const PastasMundo& mundo,
                           Bandeiras* bandeiras, QWidget* pai)
    : JanelaEditor(pai), novo_(novo), inicial_(inicial) {
    setWindowTitle(novo ? tq("Adicionar Equipe") : tq("Editar Equipe"));
    setObjectName(novo ? "dialogonovaequipe" : "dialogoeditaequipe");
    setFechavel(true);
    auto* geral = new QVBoxLayout(this);
    geral->addWidget(titulo(windowTitle(), this));
    auto* grade = new QGridLayout;
    // Add and Edit label the same fields with different capitalisation and accents, so each array
    // is indexed by the same field constants.
    const char* rotulos[NUM_CAMPOS] = {novo ? TRADUZIVEL("Nome Completo:") : TRADUZIVEL("Nome completo:"),
                                       novo ? TRADUZIVEL("Nome Abreviado:") : TRADUZIVEL("Nome abreviado:"),
                                       TRADUZIVEL("Técnico:"), novo ? TRADUZIVEL("Estadio:") : TRADUZIVEL("Estádio:"),
                                       TRADUZIVEL("Nome do arquivo:")};
    const int maximos[NUM_CAMPOS] = {25, 25, 25, 30, 25};
    const char* nomes[NUM_CAMPOS] = {"editcompleto", "editabreviado", "edittecnico", "editestadio", "editarquivo"};
    const std::string valores[NUM_CAMPOS] = {inicial.nomecompleto, inicial.nome, inicial.tecnico, inicial.estadio,
                                             inicial.arquivo};
    int linha = 0;
    for (int k = 0; k < NUM_CAMPOS; ++k) {
        // When editing, the file-name field is never created, and `dados()` then keeps the
        // starting `arquivo`.
        if (k == ARQUIVO && !novo) continue;
        campos_[k] = campotexto(this, maximos[k], nomes[k]);
        campos_[k]->setText(q(valores[k]));
        grade->addWidget(rotulocampo(tq(rotulos[k]), this), linha, 0);
        grade->addWidget(campos_[k], linha++, 1);
    }
    pais_ = new ComboPaises(bandeiras, this);
    pais_->definepais(inicial.pais);
    grade->addWidget(rotulocampo(tq("País:"), this), linha, 0);
    grade->addWidget(pais_, linha++, 1);
    rotuloestado_ = rotulocampo(tq("Estado:"), this);
    estado_ = new QComboBox(this);
    estado_->setObjectName("comboestado");
    // The 27 states are added in index order, so the clamped starting state doubles as the row
    // index; an out-of-range state shows as 0 or 26.
    for (int k = 0; k < 27; ++k) estado_->addItem(q(siglaestado(k)) + " - " + q(nomeestadual(k)), k);
    estado_->setCurrentIndex(std::clamp(inicial.estado, 0, 26));
    grade->addWidget(rotuloestado_, linha, 0);
    grade->addWidget(estado_, linha++, 1);
    nivel_ = combonivelclube(this, inicial.nivel);
    grade->addWidget(rotulocampo(novo ? tq("Nível inicial:") : tq("Nível Inicial:"), this), linha, 0);
    grade->addWidget(nivel_, linha++, 1, Qt::AlignLeft);
    corfundo_ = new BotaoCor(novo ? tq("Cor de fundo") : tq("Cor de Fundo"), this);
    corfundo_->setObjectName("corfundo");
    corfundo_->defineBgr(inicial.cor);
    cortexto_ = new BotaoCor(tq("Cor de texto"), this);
    cortexto_->setObjectName("cortexto");
    cortexto_->defineBgr(inicial.cortexto);
    grade->addWidget(rotulocampo(novo ? tq("Cor de fundo:") : tq("Cor de Fundo:"), this), linha, 0);
    grade->addWidget(corfundo_, linha++, 1, Qt::AlignLeft);
    grade->addWidget(rotulocampo(tq("Cor de texto:"), this), linha, 0);
    grade->addWidget(cortexto_, linha++, 1, Qt::AlignLeft);
    if (novo) {
        botaoescudo_ = new QPushButton(tq("Clique para selecionar"), this);
        botaoescudo_->setObjectName("botaoescudo");
        botaoescudo_->setIconSize(QSize(64, 64));
        botaoescudo_->setMinimumHeight(72);
        grade->addWidget(rotulocampo(tq("Escudo:"), this), linha, 0);
        grade->addWidget(botaoescudo_, linha++, 1);
        // `mundo` is copied into the lambda; the file dialog opens in the installed crest folder,
        // and the full chosen path goes to `defineescudo`.
        connect(botaoescudo_, &QPushButton::clicked, this, [this, mundo] {
            const QString dir = q(nomeutf8(mundo.instalada / "teams" / "escudos"));
            const QString c = QFileDialog::getOpenFileName(this, tq("Escudo"), dir,
                                                           tq("Imagens (*.png *.gif *.bmp *.jpg *.jpeg);;Todos (*)"));
            if (!c.isEmpty()) defineescudo(c);
        });
    }
    geral->addLayout(grade);
    geral->addLayout(botoesokcancelar(this, ok_, cancelar_));

    // The state row is shown only for Brazil; it is run once here for the starting country and
    // again on each change. `dados()` still returns the state while it is hidden.
    auto estado = [this] {
        const bool brasil = pais_->pais() == PAIS_BRASIL;
        rotuloestado_->setVisible(brasil);
        estado_->setVisible(brasil);
    };
    connect(pais_, &QComboBox::currentIndexChanged, this, estado);
    estado();
    connect(ok_, &QPushButton::clicked, this, [this] {
        // `aceite_` receives the form data and the crest path; returning false keeps the dialog
        // open with its fields as typed.
        if (!aceite_ || aceite_(dados(), escudo_)) fechar(QDialog::Accepted);
    });
    connect(cancelar_, &QPushButton::clicked, this, [this] { fechar(QDialog::Rejected); });
}

// `isHidden` answers from the widget's own flag, so this is correct even before the dialog itself
// is shown.
bool DialogoClube::estadovisivel() const { return !estado_->isHidden(); }

// `escudo_` keeps the full file path, unlike the crest picker, which returns a bare name. The
// button is absent when editing, so only the path changes then.
void DialogoClube::defineescudo(const QString& caminho) {
    const QPixmap p(caminho);
    if (p.isNull()) {
        // A picture that cannot be loaded leaves the club without a crest.
        escudo_.clear();
        if (botaoescudo_) {
            botaoescudo_->setIcon(QIcon());
            botaoescudo_->setText(tq("Clique para selecionar"));
        }
        return;
    }
    escudo_ = caminho;
    if (botaoescudo_) {
        botaoescudo_->setIcon(QIcon(p.scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
        botaoescudo_->setText(QFileInfo(caminho).fileName());
    }
}

DadosClube DialogoClube::dados() const {
    // `escudo` is not set here: it passes through from `inicial_`, and the path chosen in this
    // dialog reaches `aceite_` as a separate argument.
    DadosClube d = inicial_;
    d.nomecompleto = campos_[COMPLETO]->text().toStdString();
    d.nome = campos_[ABREVIADO]->text().toStdString();
    d.tecnico = campos_[TECNICO]->text().toStdString();
    d.estadio = campos_[ESTADIO]->text().toStdString();
    if (campos_[ARQUIVO]) d.arquivo = campos_[ARQUIVO]->text().toStdString();
    d.pais = pais_->pais();
    d.estado = estado_->currentData().toInt();
    d.nivel = nivel_->currentData().toInt();
    d.cor = corfundo_->bgr();
    d.cortexto = cortexto_->bgr();
    return d;
}

// ------------------------------------------------------------------ national team

DialogoSelecao::DialogoSelecao(bool novo, const DadosSelecao& inicial, const PastasMundo& mundo,
                               Bandeiras* bandeiras, Executa executa, QWidget* pai)
    : JanelaEditor(pai), mundo_(mundo), inicial_(inicial), nomesimbolo_(inicial.simbolo) {
    setWindowTitle(novo ? tq("Adicionar Seleção") : tq("Editar Seleção"));
    setObjectName(novo ? "dialogonovaselecao" : "dialogoeditaselecao");
    setFechavel(true);
    auto* geral = new QVBoxLayout(this);
    geral->addWidget(titulo(windowTitle(), this));
    auto* grade = new QGridLayout;
    int linha = 0;
    pais_ = new ComboPaises(bandeiras, this);
    pais_->definepais(inicial.pais);
    // When editing, the country cannot change, since the national team is addressed by its country
    // code.
    pais_->setEnabled(novo);
    grade->addWidget(rotulocampo(tq("Pais:"), this), linha, 0);
    grade->addWidget(pais_, linha++, 1);
    tecnico_ = campotexto(this, 30, "edittecnico");
    tecnico_->setText(q(inicial.tecnico));
    grade->addWidget(rotulocampo(tq("Técnico:"), this), linha, 0);
    grade->addWidget(tecnico_, linha++, 1);
    nivel_ = new QComboBox(this);
    nivel_->setObjectName("combonivel");
    for (int n = 1; n <= 25; ++n) nivel_->addItem(QString::number(n), n);
    // Levels 1..25 are offered; a stored level outside that range gets its own entry, as in the
    // club level combo.
    if (nivel_->findData(inicial.nivel) < 0) nivel_->addItem(QString::number(inicial.nivel), inicial.nivel);
    nivel_->setCurrentIndex(nivel_->findData(inicial.nivel));
    grade->addWidget(rotulocampo(tq("Nível:"), this), linha, 0);
    grade->addWidget(nivel_, linha++, 1, Qt::AlignLeft);
    corfundo_ = new BotaoCor(tq("Cor de fundo"), this);
    corfundo_->setObjectName("corfundo");
    corfundo_->defineBgr(inicial.cor);
    cortexto_ = new BotaoCor(tq("Cor de texto"), this);
    cortexto_->setObjectName("cortexto");
    cortexto_->defineBgr(inicial.cortexto);
    grade->addWidget(rotulocampo(tq("Cor de fundo:"), this), linha, 0);
    grade->addWidget(corfundo_, linha++, 1, Qt::AlignLeft);
    grade->addWidget(rotulocampo(tq("Cor de texto:"), this), linha, 0);
    grade->addWidget(cortexto_, linha++, 1, Qt::AlignLeft);
    if (novo) {
        simbolo_ = new QPushButton(this);
        simbolo_->setObjectName("botaosimbolo");
        simbolo_->setIconSize(QSize(48, 32));
        grade->addWidget(rotulocampo(tq("Símbolo (opcional):"), this), linha, 0);
        grade->addWidget(simbolo_, linha++, 1);
        // `executa` runs the picker. Only an accepted pick changes the symbol, and an accepted
        // picture that cannot be loaded gives an empty name, clearing the symbol.
        connect(simbolo_, &QPushButton::clicked, this, [this, executa] {
            DialogoEscudo d(mundo_, true, this);
            executa(d);
            if (d.result() != QDialog::Accepted) return;
            nomesimbolo_ = d.escolhido();
            mostrasimbolo();
        });
        mostrasimbolo();
    }
    geral->addLayout(grade);
    geral->addLayout(botoesokcancelar(this, ok_, cancelar_));
    connect(ok_, &QPushButton::clicked, this, [this] {
        if (!aceite_ || aceite_(dados())) fechar(QDialog::Accepted);
    });
    connect(cancelar_, &QPushButton::clicked, this, [this] { fechar(QDialog::Rejected); });
}

void DialogoSelecao::mostrasimbolo() {
    if (!simbolo_) return;
    // An empty name shows no icon and the prompt text; a name whose picture cannot be loaded keeps
    // its text but shows no icon.
    const QPixmap p = nomesimbolo_.empty() ? QPixmap() : imagemescudo(mundo_, nomesimbolo_, true, 32);
    simbolo_->setIcon(p.isNull() ? QIcon() : QIcon(p));
    simbolo_->setText(nomesimbolo_.empty() ? tq("Clique para selecionar") : q(nomesimbolo_));
}

DadosSelecao DialogoSelecao::dados() const {
    DadosSelecao d = inicial_;
    d.pais = pais_->pais();
    d.tecnico = tecnico_->text().toStdString();
    d.nivel = nivel_->currentData().toInt();
    d.cor = corfundo_->bgr();
    d.cortexto = cortexto_->bgr();
    // `nomesimbolo_` starts as `inicial.simbolo`, so when editing, with no symbol button, the
    // symbol is returned unchanged.
    d.simbolo = nomesimbolo_;
    return d;
}

} // namespace quintaro
