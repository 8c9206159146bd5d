/*
 * Sets up a new game. The player picks real or fantasy mode, marks leagues in a catalogue grid and
 * sets the competition options. In fantasy mode, "Iniciar" emits personalizado with the coach
 * count and format. In real mode it builds the championship with montacampeonato and emits
 * campeonatomontado. ofertas_ is row-aligned with the league grid, so opcoes() maps marked rows
 * back to countries. Marks are the texts "0"/"1" in column 1, not checkboxes.
 */
#include "interface/telacampeonato.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "dados/vocabulario.h"
#include "interface/estilo.h"
#include "interface/textoqt.h"
#include "utils/arquivo.h"

namespace quintaro {

QPixmap bandeira(const Jogo& jogo, int pais) {
    // The flag comes from the country's selection file, selecoes/<pais>.s10. A missing file or an
    // empty emblem path gives a null pixmap, shown as an empty cell.
    const PastasMundo mundo = pastasmundo(jogo);
    const ArquivoMundo arquivo = arquivomundo(mundo, "selecoes", std::to_string(pais) + ".s10");
    if (!arquivo.existe()) return {};
    const std::string p = escudomundo(mundo, true, lerselecao(arquivo.caminho).registro.simbolo.utf8());
    if (p.empty()) return {};
    return QPixmap(QString::fromStdString(p)).scaled(24, 16, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QTableWidget* gradepaises(QWidget* pai, const Jogo& jogo, const std::vector<PaisCatalogo>& paises, const char* nome) {
    // Columns are flag, mark, country name and club count; row i describes paises[i].
    auto* grade = new QTableWidget(static_cast<int>(paises.size()), 4, pai);
    grade->setObjectName(nome);
    // The mark column says what its "0"/"1" mean, as "Sel. todas" does.
    grade->setHorizontalHeaderLabels({"", tq("Sel."), tq("País"), tq("Times")});
    grade->verticalHeader()->hide();
    grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Neither editing nor selection is allowed; marks change only through cellClicked on column 1.
    grade->setSelectionMode(QAbstractItemView::NoSelection);
    grade->setColumnWidth(0, 30);
    grade->setColumnWidth(1, 36);
    grade->setColumnWidth(2, 150);
    grade->setColumnWidth(3, 50);
    for (int i = 0; i < static_cast<int>(paises.size()); ++i) {
        const PaisCatalogo& p = paises[static_cast<size_t>(i)];
        auto* flag = new QTableWidgetItem;
        flag->setData(Qt::DecorationRole, bandeira(jogo, p.pais));
        grade->setItem(i, 0, flag);
        // Every league starts unmarked.
        auto* marca = new QTableWidgetItem("0");
        marca->setTextAlignment(Qt::AlignCenter);
        grade->setItem(i, 1, marca);
        grade->setItem(i, 2, new QTableWidgetItem(QString::fromStdString(std::string(nomepais(p.pais)))));
        auto* n = new QTableWidgetItem(QString::number(p.times));
        n->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grade->setItem(i, 3, n);
    }
    grade->setFixedWidth(292);
    return grade;
}

TelaCampeonato::TelaCampeonato(Jogo& jogo, PreparacaoJogo& prep, Telas& telas, QWidget* pai)
    : TelaBase(pai), jogo_(jogo), prep_(prep), telas_(telas) {
    setWindowTitle(tq("Novo jogo"));
    setObjectName("telacampeonato");
    // pais_ sets the labels of the cup and continental boxes and decides whether the
    // state-championship box is shown.
    ofertas_ = ligasoferecidas(prep.catalogo);
    pais_ = paisdojogo(ofertas_);

    auto* geral = new QVBoxLayout(this);
    geral->addWidget(titulo(tq("Novo jogo"), this));

    auto* modos = new QHBoxLayout;
    real_ = new QRadioButton(tq("Jogar campeonatos por países (modo real)"), this);
    fantasia_ = new QRadioButton(tq("Jogar campeonato personalizado (modo fantasia)"), this);
    real_->setChecked(true);
    auto* grupomodo = new QButtonGroup(this);
    grupomodo->addButton(real_);
    grupomodo->addButton(fantasia_);
    for (QRadioButton* r : {real_, fantasia_}) {
        claro(r);
        modos->addWidget(r);
    }
    geral->addLayout(modos);

    auto* corpo = new QHBoxLayout;
    // Leagues: flag, mark, country, clubs.
    auto* esquerda = new QVBoxLayout;
    esquerda->addWidget(rotulo(tq("Ligas:"), this));
    grid_ = gradepaises(this, jogo, ofertas_, "gridligas");
    grid_->setMinimumHeight(300);
    // Clicks on other columns do nothing.
    connect(grid_, &QTableWidget::cellClicked, this, [this](int linha, int coluna) {
        if (coluna == 1) alternamarca(linha);
    });
    esquerda->addWidget(grid_);
    seltodas_ = new QPushButton(tq("Sel. todas"), this);
    connect(seltodas_, &QPushButton::clicked, this, [this] {
        // This only marks; no button clears all marks.
        for (int i = 0; i < grid_->rowCount(); ++i) grid_->item(i, 1)->setText("1");
    });
    esquerda->addWidget(seltodas_);
    corpo->addLayout(esquerda);

    auto* direita = new QVBoxLayout;
    auto* linhahumanos = new QHBoxLayout;
    linhahumanos->addWidget(rotulo(tq("Treinadores humanos:"), this));
    humanos_ = new QSpinBox(this);
    humanos_->setRange(1, MAX_HUMANOS);
    humanos_->setValue(1);
    humanos_->setMinimumWidth(60);
    controleclaro(humanos_);
    linhahumanos->addWidget(humanos_);
    linhahumanos->addStretch();
    direita->addLayout(linhahumanos);

    formato10_ = new QRadioButton(tq("Divisões com 10 times cada"), this);
    formato20_ = new QRadioButton(tq("Divisões com 20 times cada"), this);
    formato10_->setChecked(true);
    auto* grupoformato = new QButtonGroup(this);
    grupoformato->addButton(formato10_);
    grupoformato->addButton(formato20_);
    for (QRadioButton* r : {formato10_, formato20_}) {
        claro(r);
        direita->addWidget(r);
    }

    auto caixa = [&](const QString& texto, bool marcada) {
        auto* c = new QCheckBox(texto, this);
        c->setChecked(marcada);
        claro(c);
        direita->addWidget(c);
        return c;
    };
    copa_ = caixa(q(legendacopa(pais_)), true);
    estaduais_ = caixa(tq("Jogar Estaduais"), false);
    // Outside Brazil the box is hidden and stays unchecked, so opcoes() reports false.
    estaduais_->setVisible(pais_ == PAIS_BRASIL);
    cont1_ = caixa(q(legendacontinental1(pais_)), true);
    cont2_ = caixa(q(legendacontinental2(pais_)), true);
    copamundo_ = caixa(tq("Jogar Copa do Mundo"), true);
    gruposreais_ = caixa(tq("Usar grupos reais da Copa de 2010"), true);
    eurocopa_ = caixa(tq("Jogar Eurocopa"), true);
    copaamerica_ = caixa(tq("Jogar Copa América"), true);
    // These two handlers keep the second continental cup only with the first. Unchecking the first
    // clears the second, and checking the second checks the first. Each setChecked fires the other
    // handler with a value it ignores, so there is no loop.
    connect(cont1_, &QCheckBox::toggled, this, [this](bool m) {
        if (!m) cont2_->setChecked(false);
    });
    connect(cont2_, &QCheckBox::toggled, this, [this](bool m) {
        if (m) cont1_->setChecked(true);
    });
    direita->addStretch();
    corpo->addLayout(direita);
    geral->addLayout(corpo);

    auto* botoes = new QHBoxLayout;
    voltar_ = new QPushButton(tq("<< Voltar ao início"), this);
    iniciar_ = new QPushButton(tq("Iniciar Jogo >>"), this);
    iniciar_->setDefault(true);
    botoes->addWidget(voltar_);
    botoes->addStretch();
    botoes->addWidget(iniciar_);
    geral->addLayout(botoes);

    // In fantasy mode these are disabled but keep their values. inicia() still reads humanos_ and
    // formato20_ for the personalizado signal.
    controlesreais_ = {grid_,   seltodas_, humanos_,   formato10_,   formato20_,  copa_,
                       estaduais_, cont1_,  cont2_,    copamundo_, gruposreais_, eurocopa_, copaamerica_};
    // The two modes share a button group, so this one toggled signal fires on either switch.
    connect(fantasia_, &QRadioButton::toggled, this, [this] { mudamodo(); });
    connect(voltar_, &QPushButton::clicked, this, [this] {
        emit voltarinicio();
        // voltarinicio is emitted before the screen closes as rejected.
        fechar(QDialog::Rejected);
    });
    connect(iniciar_, &QPushButton::clicked, this, [this] { inicia(); });
    resize(720, 520);
}

void TelaCampeonato::alternamarca(int linha) {
    if (linha < 0 || linha >= grid_->rowCount()) return;
    QTableWidgetItem* m = grid_->item(linha, 1);
    // Flips "1" to "0"; any other text, including "0", becomes "1".
    m->setText(m->text() == "1" ? "0" : "1");
}

bool TelaCampeonato::marcada(int linha) const { return grid_->item(linha, 1)->text() == "1"; }

void TelaCampeonato::mudamodo() {
    // The fantasy mode has its own screen; the values set here (human coaches) are kept.
    const bool real = real_->isChecked();
    for (QWidget* w : controlesreais_) w->setEnabled(real);
}

OpcoesCampeonato TelaCampeonato::opcoes() const {
    OpcoesCampeonato op;
    for (int i = 0; i < grid_->rowCount(); ++i)
        if (marcada(i)) op.ligas.push_back(ofertas_[static_cast<size_t>(i)].pais);
    op.pais = pais_;
    op.numhumanos = humanos_->value();
    // The 20-team format is encoded as 2; the 10-team default as 4.
    op.formato = formato20_->isChecked() ? 2 : 4;
    op.copa = copa_->isChecked();
    op.estaduais = estaduais_->isChecked();
    op.continental1 = cont1_->isChecked();
    op.continental2 = cont2_->isChecked();
    op.copamundo = copamundo_->isChecked();
    op.gruposreais = gruposreais_->isChecked();
    op.eurocopa = eurocopa_->isChecked();
    op.copaamerica = copaamerica_->isChecked();
    return op;
}

void TelaCampeonato::inicia() {
    if (fantasia_->isChecked()) {
        emit personalizado(humanos_->value(), formato20_->isChecked() ? 2 : 4);
        fechar(QDialog::Accepted);
        return;
    }
    // An empty string means success. A refusal is shown through telas_, and the screen stays open
    // so the options can be changed.
    const std::string recusa = montacampeonato(jogo_, prep_, opcoes());
    if (!recusa.empty()) {
        telas_.mensagem(recusa);
        return;
    }
    emit campeonatomontado();
    fechar(QDialog::Accepted);
}

} // namespace quintaro
