/*
 * Builds the call-up screen for one national team: a row of search fields above two read-only
 * grids, candidates on the left and the called-up squad on the right, with "Convocar >>" and "<<
 * Dispensar" between them. procura reads every search widget into a FiltroConvocacao, asks
 * candidatosconvocacao for matching player indices and redraws the left grid, while
 * atualizaconvocados fills the right grid from convocadosdotime. preenche stores each row's player
 * index in the name cell's UserRole, and jogadordalinha reads it back so the buttons act on the
 * selected player. After a call-up or release that succeeds, both grids are rebuilt from the game
 * data.
 */
#include "interface/telaconvocacao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "competicoes/selecoes.h"
#include "dados/jogo.h"
#include "dados/vocabulario.h"
#include "interface/estilo.h"
#include "interface/quadrosqt.h"
#include "interface/textoqt.h"
#include "utils/numeros.h"
#include "utils/traducao.h"

namespace quintaro {

TelaConvocacao::TelaConvocacao(Jogo& jogo, int selecao, QWidget* pai) : TelaBase(pai), jogo_(jogo), selecao_(selecao) {
    // at() throws std::out_of_range when selecao is not a valid team index, before any widget is
    // created.
    const QString nome = q(jogo.times.at(static_cast<size_t>(selecao)).nome.utf8());
    setWindowTitle(tq("Convocação - %1").arg(nome));
    setFixedSize(1200, 700);
    auto* geral = new QVBoxLayout(this);
    geral->addWidget(titulo(tq("Convocação - %1").arg(nome), this), 0, Qt::AlignHCenter);
    // The 20 outfield players and 3 goalkeepers are only stated here; whether a call-up is
    // accepted is decided by the return value of convocajogador.
    aviso_ = new RotuloHtml("<shad>" + tq("Você pode convocar até 20 jogadores de linha e 3 goleiros") + "</shad>", this);
    aviso_->setCorPadrao(Qt::white);
    geral->addWidget(aviso_);

    // The search.
    auto* busca = new QGridLayout;
    nome_ = new QLineEdit(this);
    posicao_ = new QComboBox(this);
    // "Todas" carries the data value -1, which is distinct from the position numbers 0 to 4 added
    // on the next line.
    posicao_->addItem(tq("Todas"), -1);
    for (int p = 0; p < 5; ++p) posicao_->addItem(q(nomeposicao(p)), p);
    idade_ = new QSpinBox(this);
    idade_->setRange(0, 45);
    // At 0 the box shows "-", but procura still passes 0 as the maximum age.
    idade_->setSpecialValueText("-");
    valor_ = new QSpinBox(this);
    // The box counts thousands: its top, 200000, becomes 200,000,000 in the filter.
    valor_->setRange(0, 200000);
    valor_->setSuffix(tq(" mil"));
    valor_->setSpecialValueText("-");
    forca_ = new QSpinBox(this);
    // Strength has no special text, so its 0 shows as "0".
    forca_->setRange(0, 100);
    habilidade1_ = new QComboBox(this);
    habilidade2_ = new QComboBox(this);
    // Both characteristic boxes get the same list: "-" with data -1, then every habilidade from 0
    // to 13 whose name is not empty, each keeping its own number as data, so numbering gaps do not
    // shift the values.
    for (QComboBox* c : {habilidade1_, habilidade2_}) {
        c->addItem("-", -1);
        for (int h = 0; h <= 13; ++h)
            if (!nomehabilidade(h).empty()) c->addItem(q(nomehabilidade(h)), h);
    }
    estrelas_ = new QCheckBox(tq("Só mostrar estrelas"), this);
    claro(estrelas_);
    procurar_ = new QPushButton(tq("Procurar"), this);
    // Labels stay untranslated here through TRADUZIVEL and go through tq when added to the grid;
    // each pair becomes one column, label on row 0 and widget on row 1.
    const std::pair<const char*, QWidget*> campos[] = {{TRADUZIVEL("Nome:"), nome_},
                                                       {TRADUZIVEL("Posição:"), posicao_},
                                                       {TRADUZIVEL("Idade máx.:"), idade_},
                                                       {TRADUZIVEL("Valor máx.:"), valor_},
                                                       {TRADUZIVEL("Força mín.:"), forca_},
                                                       {TRADUZIVEL("Característica:"), habilidade1_},
                                                       {TRADUZIVEL("Característica:"), habilidade2_}};
    int coluna = 0;
    for (const auto& [rotulotexto, w] : campos) {
        busca->addWidget(rotulo(tq(rotulotexto), this), 0, coluna);
        busca->addWidget(w, 1, coluna++);
    }
    // The star box and the search button have no label and take columns 7 and 8 of row 1.
    busca->addWidget(estrelas_, 1, coluna++);
    busca->addWidget(procurar_, 1, coluna);
    geral->addLayout(busca);

    auto* listas = new QHBoxLayout;
    // The second tq argument gives the one-letter headers a context for translation; column 6 gets
    // no fixed width below.
    const QStringList colunas = {tq("P", "posição"), tq("Nome"), tq("Clube"), tq("Idade"),
                                 tq("F", "força"),   tq("Car."), tq("Valor")};
    candidatos_ = gradeleitura(this, colunas);
    convocados_ = gradeleitura(this, colunas);
    for (QTableWidget* t : {candidatos_, convocados_}) {
        t->setColumnWidth(0, 28);
        t->setColumnWidth(1, 150);
        t->setColumnWidth(2, 130);
        t->setColumnWidth(3, 44);
        t->setColumnWidth(4, 36);
        t->setColumnWidth(5, 70);
    }
    listas->addWidget(candidatos_, 1);
    auto* meio = new QVBoxLayout;
    meio->addStretch(1);
    convocar_ = new QPushButton(tq("Convocar >>"), this);
    dispensar_ = new QPushButton(tq("<< Dispensar"), this);
    meio->addWidget(convocar_);
    meio->addWidget(dispensar_);
    meio->addStretch(1);
    listas->addLayout(meio);
    listas->addWidget(convocados_, 1);
    geral->addLayout(listas, 1);
    rodapefechar(this, geral);

    connect(procurar_, &QPushButton::clicked, this, [this] { procura(); });
    connect(convocar_, &QPushButton::clicked, this, [this] {
        // With no selection currentRow is -1, jogadordalinha then returns -1 and the j > 0 test
        // stops the click; index 0 is treated the same as no player.
        const int linha = candidatos_->currentRow();
        const int j = jogadordalinha(candidatos_, linha);
        // When convocajogador returns false neither grid is touched.
        if (j > 0 && convocajogador(jogo_, selecao_, j)) {
            procura();
            atualizaconvocados();
        }
    });
    connect(dispensar_, &QPushButton::clicked, this, [this] {
        const int j = jogadordalinha(convocados_, convocados_->currentRow());
        if (j > 0 && dispensajogador(jogo_, j)) {
            procura();
            atualizaconvocados();
        }
    });
    // The first fill uses the widgets' starting values: empty name, "Todas", zeros and both
    // characteristics at -1.
    procura();
    atualizaconvocados();
}

QString TelaConvocacao::aviso() const { return aviso_->textoSimples(); }

// Returns -1 for a null table, a row outside 0..rowCount-1 or a row without a name cell; otherwise
// the index preenche stored in column 1.
int TelaConvocacao::jogadordalinha(const QTableWidget* t, int linha) const {
    if (!t || linha < 0 || linha >= t->rowCount() || !t->item(linha, 1)) return -1;
    return t->item(linha, 1)->data(Qt::UserRole).toInt();
}

void TelaConvocacao::procura() {
    FiltroConvocacao f;
    // Surrounding spaces are dropped before the name goes to the filter.
    f.nome = nome_->text().trimmed().toStdString();
    f.posicao = posicao_->currentData().toInt();
    f.idademaxima = idade_->value();
    // The cast comes before the product, so it is done in 64 bits: 1500 in the box gives
    // 1,500,000.
    f.valormaximo = static_cast<int64_t>(valor_->value()) * 1000;
    f.forcaminima = forca_->value();
    f.habilidade1 = habilidade1_->currentData().toInt();
    f.habilidade2 = habilidade2_->currentData().toInt();
    f.estrelas = estrelas_->isChecked();
    preenche(candidatos_, candidatosconvocacao(jogo_, selecao_, f));
}

void TelaConvocacao::atualizaconvocados() { preenche(convocados_, convocadosdotime(jogo_, selecao_)); }

void TelaConvocacao::preenche(QTableWidget* t, const std::vector<int>& jogadores) {
    // Clearing to zero rows first deletes every old item, so no previous player's cell survives in
    // a reused row.
    t->setRowCount(0);
    t->setRowCount(static_cast<int>(jogadores.size()));
    for (int l = 0; l < static_cast<int>(jogadores.size()); ++l) {
        const int j = jogadores[static_cast<size_t>(l)];
        const jogador_& p = jogo_.jogadores[static_cast<size_t>(j)];
        // A player whose team is the national team itself is a call-up; his club column then shows
        // the timeorigem of his entry in jogo_.convocados. The loop does not stop, so the last
        // matching entry wins, and with no entry clube stays -1.
        const int origem = p.time == selecao_ ? -1 : p.time;
        int clube = origem;
        if (clube < 0)
            for (const convocado_& c : jogo_.convocados)
                if (c.jogador == j) clube = c.timeorigem;
        t->setItem(l, 0, new QTableWidgetItem(QString(QChar(letraposicao(p.posicao)))));
        auto* nome = new QTableWidgetItem(q(p.nome.utf8()));
        // The index goes into UserRole before the star mark is added to the text, so
        // jogadordalinha never depends on the displayed name.
        nome->setData(Qt::UserRole, j);
        if (p.estrela) nome->setText(nome->text() + " *");
        t->setItem(l, 1, nome);
        t->setItem(l, 2, new QTableWidgetItem(nomeclube(jogo_, clube)));
        t->setItem(l, 3, new QTableWidgetItem(QString::number(p.idade)));
        t->setItem(l, 4, new QTableWidgetItem(QString::number(p.forca)));
        t->setItem(l, 5, new QTableWidgetItem(q(textohabilidades(p.habilidade1, p.habilidade2))));
        // The last column shows p.passe passed through reais and formatted by textok.
        t->setItem(l, 6, new QTableWidgetItem(q(textok(reais(p.passe)))));
    }
}

} // namespace quintaro
