/*
 * Two editor dialogs for players. DialogoJogador fills a grid of fields from a DadosJogador and
 * rebuilds its two characteristic lists through montacaracteristicas whenever the position
 * changes. The F keys choose the first characteristic and the digit keys choose the second. Its
 * "OK" passes dados() to the aceite_ callback. DialogoTransferencia lists the clubs of a
 * BaseEquipes, keeping each club's 0-based index in column 0. "Transferir" passes that index to
 * its own aceite_. In both dialogs the window closes only when no callback is set or the callback
 * returns true.
 */
#include "editor/dialogosjogador.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "dados/vocabulario.h"
#include "editor/dialogosequipe.h"
#include "interface/estilo.h"
#include "interface/textoqt.h"

namespace quintaro {

namespace {
// The characteristics a position may have: a goalkeeper's four, the others' ten.
int primeirahabilidade(int posicao) { return posicao == GOLEIRO ? 0 : 4; }
// Goalkeepers use the ids 0..3; every other position uses 4..13. A defender, for example, gets
// primeira 4 and n 10, so its ids run from 4 to 13.
int quantashabilidades(int posicao) { return posicao == GOLEIRO ? 4 : 10; }
} // namespace

DialogoJogador::DialogoJogador(bool novo, Modo modo, const DadosJogador& inicial, Bandeiras* bandeiras, QWidget* pai)
    : JanelaEditor(pai), inicial_(inicial) {
    setWindowTitle(novo ? tq("Adicionar") : tq("Editar jogador"));
    setObjectName(novo ? "dialogonovojogador" : "dialogoeditajogador");
    setFechavel(true);
    auto* geral = new QVBoxLayout(this);
    geral->addWidget(titulo(novo ? tq("Adicionar jogador") : tq("Editar jogador"), this));
    auto* grade = new QGridLayout;
    int linha = 0;
    nome_ = new QLineEdit(this);
    nome_->setObjectName("editnome");
    nome_->setMaxLength(35);
    nome_->setMinimumWidth(280);
    nome_->setText(q(inicial.nome));
    grade->addWidget(rotulocampo(tq("Nome:"), this), linha, 0);
    grade->addWidget(nome_, linha++, 1);
    posicao_ = new QComboBox(this);
    posicao_->setObjectName("comboposicao");
    for (int p = GOLEIRO; p <= ATACANTE; ++p) posicao_->addItem(q(nomeposicao(p)), p);
    // This is a combo index, clamped to 0..4 so that a stored position out of range still selects
    // the first or the last entry.
    posicao_->setCurrentIndex(std::clamp(inicial.posicao, 0, 4));
    grade->addWidget(rotulocampo(tq("Posição:"), this), linha, 0);
    grade->addWidget(posicao_, linha++, 1, Qt::AlignLeft);
    rotulopais_ = rotulocampo(tq("País:"), this);
    pais_ = new ComboPaises(bandeiras, this);
    pais_->definepais(inicial.pais);
    grade->addWidget(rotulopais_, linha, 0);
    grade->addWidget(pais_, linha++, 1);
    // With the row hidden, dados() keeps the country from inicial_ instead of reading the combo.
    if (modo == Modo::selecoes) {
        rotulopais_->hide();
        pais_->hide();
    }
    idade_ = new QSpinBox(this);
    idade_->setObjectName("editidade");
    idade_->setRange(IDADE_MINIMA, IDADE_MAXIMA);
    idade_->setValue(inicial.idade);
    grade->addWidget(rotulocampo(tq("Idade:"), this), linha, 0);
    grade->addWidget(idade_, linha++, 1, Qt::AlignLeft);
    carac1_ = new QComboBox(this);
    carac1_->setObjectName("combocarac1");
    carac2_ = new QComboBox(this);
    carac2_->setObjectName("combocarac2");
    // The filter lets eventFilter see digit keys on carac2_ before the combo's own key handling
    // does.
    carac2_->installEventFilter(this);
    grade->addWidget(rotulocampo(tq("Caract. 1:"), this), linha, 0);
    grade->addWidget(carac1_, linha++, 1, Qt::AlignLeft);
    grade->addWidget(rotulocampo(tq("Caract. 2:"), this), linha, 0);
    grade->addWidget(carac2_, linha++, 1, Qt::AlignLeft);
    lado_ = new QComboBox(this);
    lado_->setObjectName("combolado");
    lado_->addItem(tq("Direito"), 0);
    lado_->addItem(tq("Esquerdo"), 1);
    // Any stored side other than 1 is shown as "Direito".
    lado_->setCurrentIndex(inicial.lado == 1 ? 1 : 0);
    grade->addWidget(rotulocampo(tq("Lado:"), this), linha, 0);
    grade->addWidget(lado_, linha++, 1, Qt::AlignLeft);
    estrela_ = new QCheckBox(tq("Estrela"), this);
    estrela_->setObjectName("marcaestrela");
    claro(estrela_);
    estrela_->setChecked(inicial.estrela);
    grade->addWidget(estrela_, linha++, 1);
    geral->addLayout(grade);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    ok_ = new QPushButton(tq("OK"), this);
    ok_->setDefault(true);
    cancelar_ = new QPushButton(tq("Cancelar"), this);
    botoes->addWidget(ok_);
    botoes->addWidget(cancelar_);
    geral->addLayout(botoes);

    // This runs before the currentIndexChanged connection, so selecting the initial position above
    // does not rebuild the lists a second time.
    montacaracteristicas(inicial.habilidade1, inicial.habilidade2);
    connect(posicao_, &QComboBox::currentIndexChanged, this, [this] {
        // Goalkeeper ids (0..3) and outfield ids (4..13) never overlap. Switching between a
        // goalkeeper and another position therefore resets both lists to their first entry, while
        // switching between two outfield positions keeps both choices.
        montacaracteristicas(carac1_->currentData().toInt(), carac2_->currentData().toInt());
    });
    connect(ok_, &QPushButton::clicked, this, [this] {
        // When aceite_ returns false the dialog stays open, so the editor's message can be
        // answered and the form corrected.
        if (!aceite_ || aceite_(dados())) fechar(QDialog::Accepted);
    });
    connect(cancelar_, &QPushButton::clicked, this, [this] { fechar(QDialog::Rejected); });
}

void DialogoJogador::montacaracteristicas(int h1, int h2) {
    const int posicao = posicao_->currentData().toInt();
    const int primeira = primeirahabilidade(posicao), n = quantashabilidades(posicao);
    carac1_->clear();
    carac2_->clear();
    for (int k = 0; k < n; ++k) {
        const QString nome = q(nomehabilidade(primeira + k));
        // The labels show the key that picks each entry: F1..F10 for the first list and 0..9 for
        // the second. Each entry's data is the absolute id. For a goalkeeper with k=0 this gives
        // "F1 - …" with data 0; for other positions it gives data 4.
        carac1_->addItem(QString("F%1 - %2").arg(k + 1).arg(nome), primeira + k);
        carac2_->addItem(QString("%1 - %2").arg(k).arg(nome), primeira + k);
    }
    // A characteristic of the other kind of position falls back to the first of the list.
    carac1_->setCurrentIndex(std::max(0, carac1_->findData(h1)));
    carac2_->setCurrentIndex(std::max(0, carac2_->findData(h2)));
}

void DialogoJogador::keyPressEvent(QKeyEvent* e) {
    // Qt's F-key codes are consecutive, so F1 gives k 0 and F10 gives k 9.
    const int k = e->key() - Qt::Key_F1;
    if (k >= 0 && k < 10) {
        // For a goalkeeper the list holds only 4 entries, so F5..F10 change nothing but are still
        // consumed.
        if (k < carac1_->count()) carac1_->setCurrentIndex(k);
        e->accept();
        return;
    }
    JanelaEditor::keyPressEvent(e);
}

bool DialogoJogador::eventFilter(QObject* o, QEvent* e) {
    if (o == carac2_ && e->type() == QEvent::KeyPress) {
        // Digit d selects row d of the second list. Returning true keeps the combo from running
        // its own keyboard search, even for digits beyond the list's size.
        const int k = static_cast<QKeyEvent*>(e)->key() - Qt::Key_0;
        if (k >= 0 && k <= 9) {
            if (k < carac2_->count()) carac2_->setCurrentIndex(k);
            return true;
        }
    }
    return JanelaEditor::eventFilter(o, e);
}

bool DialogoJogador::paisvisivel() const { return !pais_->isHidden(); }

DadosJogador DialogoJogador::dados() const {
    // Starting from inicial_ keeps every field this dialog does not show.
    DadosJogador d = inicial_;
    d.nome = nome_->text().toStdString();
    d.posicao = posicao_->currentData().toInt();
    // isHidden is used because it reflects the explicit hide() in selecoes mode; isVisible would
    // also be false before the dialog is shown.
    if (!pais_->isHidden()) d.pais = pais_->pais();
    d.idade = idade_->value();
    d.habilidade1 = carac1_->currentData().toInt();
    d.habilidade2 = carac2_->currentData().toInt();
    d.lado = lado_->currentData().toInt();
    d.estrela = estrela_->isChecked();
    return d;
}

// ------------------------------------------------------------------ transfer

DialogoTransferencia::DialogoTransferencia(const BaseEquipes& base, int origem, const QString& jogador, QWidget* pai)
    : JanelaEditor(pai) {
    setWindowTitle(tq("Transferir jogador"));
    setObjectName("dialogotransferencia");
    setFechavel(true);
    auto* geral = new QVBoxLayout(this);
    geral->addWidget(titulo(tq("Transferir jogador"), this));
    QLabel* quem = rotulosimples(this, jogador);
    geral->addWidget(quem);
    lista_ = new QTableWidget(0, 3, this);
    lista_->setObjectName("gridtransferencia");
    lista_->setHorizontalHeaderLabels({"id", tq("Clube"), tq("País")});
    lista_->verticalHeader()->hide();
    lista_->setSelectionBehavior(QAbstractItemView::SelectRows);
    lista_->setSelectionMode(QAbstractItemView::SingleSelection);
    lista_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lista_->setColumnWidth(0, 50);
    lista_->setColumnWidth(1, 220);
    lista_->horizontalHeader()->setStretchLastSection(true);
    lista_->setMinimumSize(480, 420);
    // One row is dropped only when origem is a valid club index. With 40 clubs and origem 3 there
    // are 39 rows, while origem -1 lists all 40.
    lista_->setRowCount(base.numclubes() - (origem >= 0 && origem < base.numclubes() ? 1 : 0));
    int linha = 0;
    for (int c = 0; c < base.numclubes(); ++c) {
        if (c == origem) continue;
        const timearq_& h = base.clube(c).cabecalho;
        // The cell shows the 1-based position; UserRole holds the 0-based index that is read back
        // on "Transferir" and in seleciona.
        auto* id = new QTableWidgetItem(QString::number(c + 1));
        id->setData(Qt::UserRole, c);
        lista_->setItem(linha, 0, id);
        lista_->setItem(linha, 1, new QTableWidgetItem(q(h.nome.utf8())));
        lista_->setItem(linha, 2, new QTableWidgetItem(q(nomepais(h.pais))));
        ++linha;
    }
    geral->addWidget(lista_);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    transferir_ = new QPushButton(tq("Transferir"), this);
    auto* cancelar = new QPushButton(tq("Cancelar"), this);
    botoes->addWidget(transferir_);
    botoes->addWidget(cancelar);
    geral->addLayout(botoes);
    connect(transferir_, &QPushButton::clicked, this, [this] {
        const int linha = lista_->currentRow();
        // If no row is current, the click does nothing.
        if (linha < 0) return;
        const int destino = lista_->item(linha, 0)->data(Qt::UserRole).toInt();
        if (!aceite_ || aceite_(destino)) fechar(QDialog::Accepted);
    });
    connect(cancelar, &QPushButton::clicked, this, [this] { fechar(QDialog::Rejected); });
}

bool DialogoTransferencia::seleciona(int clube) {
    for (int i = 0; i < lista_->rowCount(); ++i)
        if (lista_->item(i, 0)->data(Qt::UserRole).toInt() == clube) {
            lista_->selectRow(i);
            // Setting the current cell makes currentRow(), which "Transferir" reads, follow the
            // selection.
            lista_->setCurrentCell(i, 1);
            return true;
        }
    return false;
}

} // namespace quintaro
