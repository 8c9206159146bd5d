/*
 * Sets up a custom championship from a grid of playable countries, where clicking column 1 toggles
 * that row's "1"/"0" mark. Each toggle recounts the marked countries and their teams in atualiza.
 * atualiza shows the limit notice above MAXIMO_PERSONALIZADO teams and enables "Continuar" only
 * from MINIMO_PERSONALIZADO. "Continuar" passes the marked countries, the number of humans, the
 * format and the cup flag to montapersonalizado. Only on success does it emit campeonatomontado
 * and close Accepted. "Voltar" emits voltarinicio and closes Rejected.
 */
#include "interface/telapersonalizado.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "dados/vocabulario.h"
#include "interface/estilo.h"
#include "interface/telacampeonato.h"
#include "interface/textoqt.h"

namespace quintaro {

TelaPersonalizado::TelaPersonalizado(Jogo& jogo, PreparacaoJogo& prep, int humanos, int formato, QWidget* pai)
    : TelaBase(pai), jogo_(jogo), prep_(prep), humanos_(humanos) {
    setWindowTitle(tq("Campeonato personalizado"));
    setObjectName("telapersonalizado");
    // Grid row i stands for paises_[i]; marcados and linhadopais both rely on that order.
    paises_ = contajogaveis(prep.catalogo);

    auto* geral = new QVBoxLayout(this);
    geral->addWidget(titulo(tq("Campeonato personalizado"), this));
    geral->addWidget(rotulo(tq("(neste tipo de camp. só é disputado a liga e a copa nacional)"), this));

    auto* corpo = new QHBoxLayout;
    grid_ = gradepaises(this, jogo, paises_, "gridpaises");
    grid_->setMinimumHeight(360);
    // Only clicks on the mark column toggle a country; other columns do nothing.
    connect(grid_, &QTableWidget::cellClicked, this, [this](int linha, int coluna) {
        if (coluna == 1) alternamarca(linha);
    });
    corpo->addWidget(grid_);

    auto* direita = new QVBoxLayout;
    auto* contagem = new QHBoxLayout;
    contagem->addWidget(rotulo(tq("Países selecionados:"), this));
    numpaises_ = rotulo("0", this);
    contagem->addWidget(numpaises_);
    contagem->addSpacing(20);
    contagem->addWidget(rotulo(tq("Times selecionados:"), this));
    numtimes_ = rotulo("0", this);
    for (QLabel* l : {numpaises_, numtimes_}) l->setMinimumWidth(40);
    contagem->addWidget(numtimes_);
    contagem->addStretch();
    direita->addLayout(contagem);
    limite_ = rotulo(tq("(o limite para este campeonato é de 1000 clubes, alguns clubes selecionados não serão incluídos)"), this);
    limite_->setWordWrap(true);
    limite_->hide();
    direita->addWidget(limite_);
    direita->addSpacing(12);
    direita->addWidget(rotulo(tq("Sistema de disputa:"), this));
    formato10_ = new QRadioButton(tq("4 divisões com 10 times cada"), this);
    formato20_ = new QRadioButton(tq("2 divisões com 20 times cada"), this);
    (formato == 2 ? formato20_ : formato10_)->setChecked(true);
    auto* grupo = new QButtonGroup(this);
    for (QRadioButton* r : {formato10_, formato20_}) {
        grupo->addButton(r);
        claro(r);
        direita->addWidget(r);
    }
    copa_ = new QCheckBox(tq("Jogar Copa de clubes"), this);
    copa_->setChecked(true);
    claro(copa_);
    direita->addWidget(copa_);
    direita->addStretch();
    corpo->addLayout(direita);
    geral->addLayout(corpo);

    auto* botoes = new QHBoxLayout;
    voltar_ = new QPushButton(tq("<< Voltar"), this);
    continuar_ = new QPushButton(tq("Continuar >>"), this);
    botoes->addWidget(voltar_);
    botoes->addStretch();
    botoes->addWidget(continuar_);
    geral->addLayout(botoes);
    connect(voltar_, &QPushButton::clicked, this, [this] {
        emit voltarinicio();
        fechar(QDialog::Rejected);
    });
    connect(continuar_, &QPushButton::clicked, this, [this] {
        OpcoesPersonalizado op;
        op.paises = marcados();
        op.numhumanos = humanos_;
        // The choice maps back to 2 for the 20-team option and 4 for the 10-team one.
        op.formato = formato20_->isChecked() ? 2 : 4;
        op.copa = copa_->isChecked();
        // When montapersonalizado fails the screen stays open, with the selection unchanged.
        if (!montapersonalizado(jogo_, prep_, op)) return;
        emit campeonatomontado();
        fechar(QDialog::Accepted);
    });
    resize(720, 520);
    // Runs once at the end so the counts and the button match the grid's initial marks.
    atualiza();
}

void TelaPersonalizado::alternamarca(int linha) {
    // Rows outside the grid are ignored.
    if (linha < 0 || linha >= grid_->rowCount()) return;
    QTableWidgetItem* m = grid_->item(linha, 1);
    m->setText(m->text() == "1" ? "0" : "1");
    atualiza();
}

int TelaPersonalizado::linhadopais(int pais) const {
    for (size_t i = 0; i < paises_.size(); ++i)
        if (paises_[i].pais == pais) return static_cast<int>(i);
    return -1;
}

// Only the exact text "1" counts as marked, and the country code is taken from paises_ at the same
// row.
std::vector<int> TelaPersonalizado::marcados() const {
    std::vector<int> r;
    for (int i = 0; i < grid_->rowCount(); ++i)
        if (grid_->item(i, 1)->text() == "1") r.push_back(paises_[static_cast<size_t>(i)].pais);
    return r;
}

void TelaPersonalizado::atualiza() {
    const std::vector<int> m = marcados();
    const int times = timesselecionados(prep_.catalogo, m);
    numpaises_->setText(QString::number(m.size()));
    numtimes_->setText(QString::number(times));
    // Above the maximum the notice appears but "Continuar" stays enabled; e.g. 1200 selected teams
    // still go through with the notice shown.
    limite_->setVisible(times > MAXIMO_PERSONALIZADO);
    continuar_->setEnabled(times >= MINIMO_PERSONALIZADO);
}

QString TelaPersonalizado::textopaises() const { return numpaises_->text(); }
QString TelaPersonalizado::textotimes() const { return numtimes_->text(); }
// isHidden instead of isVisible, so the answer holds even before the window is shown.
bool TelaPersonalizado::avisolimite() const { return !limite_->isHidden(); }

} // namespace quintaro
