/*
 * Provides the options dialog and the dialog for the list's background colours. TelaOpcoes builds
 * three tabs from jogo_.estado. Each control starts at the current value and, once connected,
 * writes every change straight back to estado and to the settings file through grava or
 * gravaopcao, with no separate apply step. The league marks change only jogo_.ligas. Closing
 * through the button or Escape goes through encerra. TelaCores edits the five BGR-packed colours
 * in the same way. TelaOpcoes opens it modally and then calls repinta_ when the colours are in
 * use.
 */
#include "interface/pastausuario.h"
#include "interface/telaopcoes.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "dados/configuracao.h"
#include "dados/jogo.h"
#include "dados/jogosalvo.h"
#include "dados/vocabulario.h"
#include "interface/estilo.h"
#include "interface/recursos.h"
#include "interface/rotulohtml.h"
#include "interface/quadrosqt.h"
#include "interface/telacampeonato.h"
#include "interface/textoqt.h"
#include "utils/traducao.h"

namespace quintaro {

namespace {

// The colour is packed with red in the low byte and blue in the high byte. For example,
// QColor(255, 128, 0) gives 0x0080FF, which is 33023.
int32_t bgrde(const QColor& c) { return static_cast<int32_t>(c.red() | (c.green() << 8) | (c.blue() << 16)); }

// The items are marked with TRADUZIVEL and shown in the player's language.
QComboBox* combo(QWidget* pai, std::initializer_list<const char*> itens) {
    auto* c = new QComboBox(pai);
    for (const char* i : itens) c->addItem(tq(i));
    controleclaro(c);
    return c;
}

QCheckBox* caixa(QWidget* pai, const QString& texto) { return new QCheckBox(texto, pai); }

QLabel* texto(const QString& t, QWidget* pai) {
    auto* l = new QLabel(t, pai);
    // Plain text keeps a translated caption that contains "<" from being read as markup.
    l->setTextFormat(Qt::PlainText);
    return l;
}

// The heading in the club's text colour.
RotuloHtml* cabecalho(const QString& t, QWidget* tela) {
    RotuloHtml* r = titulo(t, tela);
    r->setCorPadrao(tela->palette().color(QPalette::WindowText));
    return r;
}

// A yes/no list: "Sim" is 1, "Não" 0.
QComboBox* simnao(QWidget* pai, bool sim) {
    QComboBox* c = combo(pai, {TRADUZIVEL("Sim"), TRADUZIVEL("Não")});
    c->setCurrentIndex(sim ? 0 : 1);
    return c;
}

void paginaclara(QWidget* w) {
    w->setAutoFillBackground(false);
    // The page paints no fill of its own, so the dialog's background shows through the tab.
    w->setAttribute(Qt::WA_TranslucentBackground);
}

// The pace lists select the item of the running pace; a pace in no item leaves the list's own default.
void selecionaritmo(QComboBox* c, const int (&tabela)[7], int ms, int padrao) {
    // The list starts at the default, and any table entry equal to ms overrides it. For example, a
    // pace found in no entry leaves item padrao (3) selected.
    c->setCurrentIndex(padrao);
    for (int k = 0; k < 7; ++k)
        if (tabela[k] == ms) c->setCurrentIndex(k);
}

} // namespace

// A negative reference club falls back to club 0 for the colours.
int clubedascores(const Jogo& jogo) { return std::max(0, clubereferencia(jogo)); }

TelaOpcoes::TelaOpcoes(Jogo& jogo, QWidget* pai) : TelaDoClube(jogo, clubedascores(jogo), pai) {
    setWindowTitle(tq("Opções"));
    setFixedSize(640, 560);
    auto* geral = new QVBoxLayout(this);
    geral->addWidget(cabecalho(tq("Opções"), this));
    secoes_ = new QTabWidget(this);
    // The pages' texts in the club's text colour (a style sheet does not pass the palette on).
    secoes_->setStyleSheet(QString("QTabWidget::pane{border:1px solid rgba(0,0,0,90);} QLabel,QCheckBox{color:%1;}")
                               .arg(palette().color(QPalette::WindowText).name()));
    secoes_->addTab(montagerais(), tq("Opções gerais"));
    secoes_->addTab(montacoressons(), tq("Cores e sons"));
    secoes_->addTab(montaligas(), tq("Visualização ligas"));
    geral->addWidget(secoes_, 1);
    auto* pe = new QHBoxLayout;
    pe->addStretch(1);
    fechar_ = new QPushButton(tq("Fechar"), this);
    fechar_->setMinimumWidth(110);
    pe->addWidget(fechar_);
    geral->addLayout(pe);
    connect(fechar_, &QPushButton::clicked, this, [this] { encerra(); });
}

QWidget* TelaOpcoes::montagerais() {
    auto* w = new QWidget;
    paginaclara(w);
    auto* f = new QFormLayout(w);
    f->setLabelAlignment(Qt::AlignRight);
    estadojogo_& e = jogo_.estado;
    // A pace never set plays at the middle one.
    if (e.opvelocidade == 0) e.opvelocidade = 600;
    if (e.opnhvelocidade == 0) e.opnhvelocidade = 600;

    listas_[VELOCIDADE] = combo(w, {TRADUZIVEL("Lento"), TRADUZIVEL("Normal"), TRADUZIVEL("Rápido"), TRADUZIVEL("Bem rápido"),
                                       TRADUZIVEL("Super rápido"), TRADUZIVEL("Ultra rápido"), TRADUZIVEL("Hiper rápido")});
    selecionaritmo(listas_[VELOCIDADE], VELOCIDADES, e.opvelocidade, 3);
    listas_[VELOCIDADENH] = combo(w, {TRADUZIVEL("Lento"), TRADUZIVEL("Normal"), TRADUZIVEL("Rápido"), TRADUZIVEL("Bem rápido"),
                                         TRADUZIVEL("Super rápido"), TRADUZIVEL("Ultra rápido"), TRADUZIVEL("Ultrasonica")});
    selecionaritmo(listas_[VELOCIDADENH], VELOCIDADESNH, e.opnhvelocidade, 3);
    listas_[INTERVALO] = simnao(w, e.opintervalo);
    listas_[PENALTIS] = simnao(w, e.op_verpenalty);
    listas_[TROCATECNICOS] = simnao(w, e.opvertrocatecnicos);
    listas_[SALVAR] = combo(w, {TRADUZIVEL("Não salvar"), TRADUZIVEL("A cada 3 jogos"), TRADUZIVEL("A cada jogo"),
                                   TRADUZIVEL("Início do ano")});
    // Stored values outside 0 to 3 are clamped to the nearest item.
    listas_[SALVAR]->setCurrentIndex(std::clamp(e.opsalvar, 0, 3));
    listas_[EMAILS] = combo(w, {TRADUZIVEL("Sim"), TRADUZIVEL("Só término"), TRADUZIVEL("Só faltando 3 semanas"), TRADUZIVEL("Não")});
    listas_[EMAILS]->setCurrentIndex(std::clamp(e.opemails, 0, 3));

    f->addRow(texto(tq("Velocidade do Jogo:"), w), listas_[VELOCIDADE]);
    f->addRow(texto(tq("Velocidade do Jogo sem times humanos:"), w), listas_[VELOCIDADENH]);
    f->addRow(texto(tq("Abrir janela de substituições no intervalo:"), w), listas_[INTERVALO]);
    f->addRow(texto(tq("Ver disputas de penaltys não humanas:"), w), listas_[PENALTIS]);
    f->addRow(texto(tq("Mostrar mudança de técnicos:"), w), listas_[TROCATECNICOS]);
    f->addRow(texto(tq("Salvar automaticamente:"), w), listas_[SALVAR]);
    f->addRow(texto(tq("Receber avisos de término de contratos:"), w), listas_[EMAILS]);
    // Each language by its own name. The texts are chosen at start, so the choice waits for the next one.
    listas_[IDIOMA] = new QComboBox(w);
    listas_[IDIOMA]->addItem(QString::fromUtf8("Português"));
    listas_[IDIOMA]->addItem(QString::fromUtf8("English"));
    controleclaro(listas_[IDIOMA]);
    listas_[IDIOMA]->setCurrentIndex(idiomaatual() == Idioma::ingles ? 1 : 0);
    f->addRow(texto(tq("Idioma:"), w), listas_[IDIOMA]);
    marcas_[CONTRATO] = caixa(w, tq("Atualizar automaticamente contratos encerrados"));
    marcas_[CONTRATO]->setChecked(e.opcontrato);
    f->addRow(marcas_[CONTRATO]);

    // Every connection is made after the initial selections, so setting the starting indexes
    // writes nothing back.
    connect(listas_[VELOCIDADE], &QComboBox::currentIndexChanged, this, [this](int i) {
        // estado gets the pace from the table, while the file gets the list index. The clamp turns
        // an index of -1 from a cleared list into 0.
        jogo_.estado.opvelocidade = VELOCIDADES[std::clamp(i, 0, 6)];
        grava("opvelocidade", i);
    });
    connect(listas_[VELOCIDADENH], &QComboBox::currentIndexChanged, this, [this](int i) {
        jogo_.estado.opnhvelocidade = VELOCIDADESNH[std::clamp(i, 0, 6)];
        grava("opnhvelocidade", i);
    });
    // This table pairs each yes/no list with its settings key and estado field, so the three lists
    // share one connection loop.
    const std::pair<Lista, std::pair<const char*, uint8_t estadojogo_::*>> simnaos[] = {
        {INTERVALO, {"opintervalo", &estadojogo_::opintervalo}},
        {PENALTIS, {"op_verpenalty", &estadojogo_::op_verpenalty}},
        {TROCATECNICOS, {"opvertrocatecnicos", &estadojogo_::opvertrocatecnicos}}};
    for (auto [l, par] : simnaos) {
        auto [chave, campo] = par;
        connect(listas_[l], &QComboBox::currentIndexChanged, this, [this, chave, campo](int i) {
            // Index 0 is "Sim", so the field becomes true, and 1 is stored in the file.
            jogo_.estado.*campo = i == 0;
            grava(chave, i == 0);
        });
    }
    connect(listas_[SALVAR], &QComboBox::currentIndexChanged, this, [this](int i) {
        jogo_.estado.opsalvar = i;
        grava("opsalvar", i);
    });
    connect(listas_[EMAILS], &QComboBox::currentIndexChanged, this, [this](int i) {
        jogo_.estado.opemails = i;
        grava("opemails", i);
    });
    connect(marcas_[CONTRATO], &QCheckBox::toggled, this, [this](bool v) {
        jogo_.estado.opcontrato = v;
        grava("opcontrato", v);
    });
    connect(listas_[IDIOMA], &QComboBox::currentIndexChanged, this, [this](int i) {
        // Only the file changes here; the running texts are left as they are, as the message tells
        // the player.
        gravaopcao(jogo_, "idioma", codigoidioma(i == 1 ? Idioma::ingles : Idioma::portugues));
        jogo_.telas->mensagem(tq("O idioma escolhido vale a partir do próximo início do jogo.").toStdString());
    });
    return w;
}

QWidget* TelaOpcoes::montacoressons() {
    auto* w = new QWidget;
    paginaclara(w);
    auto* v = new QVBoxLayout(w);
    const estadojogo_& e = jogo_.estado;
    marcas_[SOM] = caixa(w, tq("Usar sons nos eventos do jogo"));
    marcas_[SOM]->setChecked(e.opsom);
    marcas_[CORNALISTA] = caixa(w, tq("Usar cores na lista de jogadores"));
    marcas_[CORNALISTA]->setChecked(e.opcornalista);
    cores_ = new QPushButton(tq("Cores de fundo da Lista"), w);
    marcas_[NEGRITO] = caixa(w, tq("Mostrar em negrito os eventos do time da casa"));
    marcas_[NEGRITO]->setChecked(e.opnegrito);
    v->addWidget(marcas_[SOM]);
    v->addSpacing(8);
    v->addWidget(marcas_[CORNALISTA]);
    auto* linha = new QHBoxLayout;
    linha->addSpacing(24);
    linha->addWidget(cores_);
    linha->addStretch(1);
    v->addLayout(linha);
    v->addSpacing(8);
    v->addWidget(marcas_[NEGRITO]);
    v->addStretch(1);

    connect(marcas_[SOM], &QCheckBox::toggled, this, [this](bool s) {
        jogo_.estado.opsom = s;
        // The sound switch takes effect at once, not only at the next start.
        Recursos::instancia().ligasom(s);
        grava("opsom", s);
    });
    connect(marcas_[CORNALISTA], &QCheckBox::toggled, this, [this](bool s) {
        jogo_.estado.opcornalista = s;
        grava("opcornalista", s);
        // During a World Cup the club screen is not the one behind.
        if (repinta_ && jogo_.estado.competicaoatual != 7) repinta_();
    });
    connect(marcas_[NEGRITO], &QCheckBox::toggled, this, [this](bool s) {
        jogo_.estado.opnegrito = s;
        grava("opnegrito", s);
    });
    connect(cores_, &QPushButton::clicked, this, [this] { abrecores(); });
    return w;
}

QWidget* TelaOpcoes::montaligas() {
    auto* w = new QWidget;
    paginaclara(w);
    auto* v = new QVBoxLayout(w);
    const estadojogo_& e = jogo_.estado;
    auto* grade = new QGridLayout;
    const std::pair<Lista, const char*> ver[4] = {
        {VER41, TRADUZIVEL("Libertadores:")},
        {VER42, TRADUZIVEL("Liga Campeões:")},
        {VER61, TRADUZIVEL("Sul-Americana")},
        {VER62, TRADUZIVEL("Copa Uefa:")}};
    // The current values are read once, before any of the lists exist.
    const int32_t valores[4] = {e.opver41, e.opver42, e.opver61, e.opver62};
    const char* chaves[4] = {"opver41", "opver42", "opver61", "opver62"};
    // Member pointers let each loop pass write its own field of estado.
    int32_t estadojogo_::*campos[4] = {&estadojogo_::opver41, &estadojogo_::opver42, &estadojogo_::opver61,
                                       &estadojogo_::opver62};
    for (int k = 0; k < 4; ++k) {
        auto [l, nome] = ver[k];
        listas_[l] = combo(w, {TRADUZIVEL("Ver jogos"), TRADUZIVEL("Só resultados")});
        listas_[l]->setCurrentIndex(std::clamp(valores[k], 0, 1));
        // The four lists form a 2x2 grid of label and list pairs. For example, k = 3 gives row 1,
        // with the label in column 2 and the list in column 3.
        grade->addWidget(texto(tq(nome), w), k / 2, (k % 2) * 2, Qt::AlignRight);
        grade->addWidget(listas_[l], k / 2, (k % 2) * 2 + 1);
        // The init-captures copy this pass's key and field into the lambda.
        connect(listas_[l], &QComboBox::currentIndexChanged, this, [this, chave = chaves[k], campo = campos[k]](int i) {
            jogo_.estado.*campo = i;
            grava(chave, i);
        });
    }
    v->addLayout(grade);
    auto* dica = new QLabel(tq("Marque as ligas em que os jogos serão mostrados mesmo que não tenham times humanos:"), w);
    dica->setWordWrap(true);
    v->addWidget(dica);
    // Row l is league l of jogo_.ligas, and the itemChanged handler relies on that order.
    ligas_ = new QTableWidget(static_cast<int>(jogo_.ligas.size()), 3, w);
    ligas_->setHorizontalHeaderLabels({"", "", tq("País")});
    ligas_->verticalHeader()->hide();
    ligas_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ligas_->setSelectionMode(QAbstractItemView::NoSelection);
    ligas_->setColumnWidth(0, 34);
    ligas_->setColumnWidth(1, 30);
    ligas_->horizontalHeader()->setStretchLastSection(true);
    ligas_->verticalHeader()->setDefaultSectionSize(22);
    for (int l = 0; l < ligas_->rowCount(); ++l) {
        const liga_& liga = jogo_.ligas[static_cast<size_t>(l)];
        auto* flag = new QTableWidgetItem;
        flag->setData(Qt::DecorationRole, bandeira(jogo_, liga.pais));
        ligas_->setItem(l, 0, flag);
        auto* marca = new QTableWidgetItem;
        marca->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        // Only the low byte of visualiza is the mark, and any nonzero low byte shows as checked.
        marca->setCheckState((liga.visualiza & 0xFF) ? Qt::Checked : Qt::Unchecked);
        ligas_->setItem(l, 1, marca);
        ligas_->setItem(l, 2, new QTableWidgetItem(q(nomepais(liga.pais))));
    }
    // The mark belongs to the game, not to the settings file.
    connect(ligas_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* it) {
        // Only column 1 is checkable. The filling above ran before this connection, so setting the
        // initial check states wrote nothing.
        if (it->column() != 1) return;
        int32_t& v = jogo_.ligas.at(static_cast<size_t>(it->row())).visualiza;
        // The upper bits are kept, and only the low byte is replaced. For example, 0x0300 checked
        // becomes 0x0301.
        v = (v & ~0xFF) | (it->checkState() == Qt::Checked ? 1 : 0);
    });
    v->addWidget(ligas_, 1);
    auto* obs = new QLabel(tq("Obs.: as ligas desmarcadas acontecerão normalmente, mas apenas os resultados e estatísticas "
                              "serão mostrados no final dos jogos. Ligas com times humanos são sempre visualizadas."),
                           w);
    obs->setWordWrap(true);
    v->addWidget(obs);
    return w;
}

// The value is stored as its decimal text, so booleans reach the file as "0" or "1".
void TelaOpcoes::grava(const char* chave, int valor) { gravaopcao(jogo_, chave, std::to_string(valor)); }

void TelaOpcoes::abrecores() {
    TelaCores t(jogo_, this);
    // The hook receives the dialog before exec starts its loop.
    if (aoabrircores_) aoabrircores_(t);
    t.exec();
    // The repaint happens only when the list uses colours, since the colours change nothing
    // otherwise.
    if (repinta_ && jogo_.estado.opcornalista) repinta_();
}

void TelaOpcoes::encerra() {
    // A game still without a name cannot be saved automatically: it is named and saved now.
    if (jogo_.estado.opsalvar != 0 && jogo_.estado.nomearquivo.utf8().empty()) salvajogo(jogo_);
    fechar(QDialog::Accepted);
}

void TelaOpcoes::keyPressEvent(QKeyEvent* e) {
    // Escape goes through encerra like the Fechar button, so the save check runs, instead of
    // reaching TelaBase.
    if (e->key() == Qt::Key_Escape) {
        encerra();
        return;
    }
    TelaBase::keyPressEvent(e);
}

// ---------------------------------------------------------------- list colours

TelaCores::TelaCores(Jogo& jogo, QWidget* pai) : TelaDoClube(jogo, clubedascores(jogo), pai) {
    setWindowTitle(tq("Cores de fundo da Lista"));
    setFechavel(true);
    auto* v = new QVBoxLayout(this);
    v->addWidget(cabecalho(tq("Cores de fundo da Lista"), this));
    auto* form = new QFormLayout;
    const char* rotulos[5] = {TRADUZIVEL("Goleiros:"), TRADUZIVEL("Laterais:"), TRADUZIVEL("Zagueiros:"), TRADUZIVEL("Meias:"),
                              TRADUZIVEL("Atacantes:")};
    // Swatch i stands for field cor<i>, and the order of rotulos follows cor0 to cor4.
    for (int i = 0; i < 5; ++i) {
        amostras_[i] = new QPushButton(this);
        amostras_[i]->setFixedSize(110, 26);
        amostras_[i]->setToolTip(tq(rotulos[i]));
        connect(amostras_[i], &QPushButton::clicked, this, [this, i] { escolhe(i); });
        form->addRow(texto(tq(rotulos[i]), this), amostras_[i]);
    }
    const int32_t atuais[5] = {jogo_.estado.cor0, jogo_.estado.cor1, jogo_.estado.cor2, jogo_.estado.cor3, jogo_.estado.cor4};
    // Each swatch starts with the colour currently held in estado.
    for (int i = 0; i < 5; ++i) amostras_[i]->setStyleSheet(
        QString("QPushButton{background:%1;border:2px solid #202020;border-radius:3px;}").arg(corbgr(atuais[i]).name()));
    v->addLayout(form);
    auto* botoes = new QHBoxLayout;
    padrao_ = new QPushButton(tq("Cores Padrão"), this);
    fechar_ = new QPushButton(tq("Fechar"), this);
    botoes->addWidget(padrao_);
    botoes->addStretch(1);
    botoes->addWidget(fechar_);
    v->addLayout(botoes);
    connect(padrao_, &QPushButton::clicked, this, [this] { padrao(); });
    connect(fechar_, &QPushButton::clicked, this, [this] { fechar(QDialog::Accepted); });
}

QColor TelaCores::cor(int posicao) const {
    const int32_t c[5] = {jogo_.estado.cor0, jogo_.estado.cor1, jogo_.estado.cor2, jogo_.estado.cor3, jogo_.estado.cor4};
    // Positions outside 0 to 4 are clamped to the nearest field.
    return corbgr(c[std::clamp(posicao, 0, 4)]);
}

void TelaCores::escolhe(int i) {
    const QString titulo = amostras_[i]->toolTip();
    // When escolha_ is set, it replaces the standard colour dialog. A cancel returns an invalid
    // colour, and then nothing changes.
    const QColor c = escolha_ ? escolha_(cor(i), titulo) : QColorDialog::getColor(cor(i), this, titulo);
    if (c.isValid()) poe(i, bgrde(c));
}

void TelaCores::padrao() {
    // Each default goes through poe, so it is stored in estado and in the file, and its swatch is
    // redrawn.
    for (int i = 0; i < 5; ++i) poe(i, CORES_PADRAO[i]);
}

void TelaCores::poe(int i, int32_t bgr) {
    // i must be 0 to 4, since it indexes both campos and amostras_ without a check.
    int32_t* campos[5] = {&jogo_.estado.cor0, &jogo_.estado.cor1, &jogo_.estado.cor2, &jogo_.estado.cor3, &jogo_.estado.cor4};
    *campos[i] = bgr;
    // The keys run "cor0" to "cor4", with the value written in the form textocor gives.
    gravaopcao(jogo_, "cor" + std::to_string(i), textocor(bgr));
    amostras_[i]->setStyleSheet(
        QString("QPushButton{background:%1;border:2px solid #202020;border-radius:3px;}").arg(corbgr(bgr).name()));
}

} // namespace quintaro
