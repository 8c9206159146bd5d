/*
 * Dialog for booking one friendly for a club, either during the season or in the pre-season. The
 * dates come from `datasamistoso` and the opponents, listed once, from `adversariosamistoso`. The
 * opponent list unlocks only after a date is picked, and the button only once both are set.
 * `marca` books through `marcaamistoso`, asking yes/no questions through `confirmacao_`, and shows
 * the outcome. After a successful booking the dates are reloaded and every choice is reset.
 */
#include "interface/telaamistoso.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "dados/jogo.h"
#include "gestao/amistosos.h"
#include "interface/estilo.h"
#include "interface/quadrosqt.h"
#include "interface/telasqt.h"
#include "interface/textoqt.h"
#include "utils/data.h"

namespace quintaro {

TelaAmistoso::TelaAmistoso(Jogo& jogo, int clube, bool pretemporada, QWidget* pai)
    : TelaBase(pai), jogo_(jogo), clube_(clube), pretemporada_(pretemporada) {
    setWindowTitle(pretemporada ? tq("Marcar amistosos pré-temporada") : tq("Marcar amistoso"));
    setFixedSize(560, 420);
    setFechavel(true);
    // The booking logic asks its questions through this function, which turns each one into a
    // yes/no box over this dialog.
    confirmacao_ = [this](const QString& texto) { return perguntasimnao(this, tq("Confirmação de amistoso"), texto); };
    const QString nome = q(jogo.times.at(static_cast<size_t>(clube)).nome.utf8());
    auto* geral = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    topo->addWidget(titulo(windowTitle() + " (" + nome + ")", this), 1);
    auto* x = new QPushButton("X", this);
    x->setFixedSize(32, 28);
    connect(x, &QPushButton::clicked, this, [this] { fechar(); });
    topo->addWidget(x, 0, Qt::AlignTop);
    geral->addLayout(topo);

    inicio_ = rotulo(QString(), this);
    // The start-date note exists only for pre-season bookings. Its text is set by `preenchedatas`.
    inicio_->setVisible(pretemporada);
    geral->addWidget(inicio_);
    geral->addWidget(rotulo(tq("Escolha uma data disponível:"), this));
    datas_ = new QComboBox(this);
    geral->addWidget(datas_);
    geral->addWidget(rotulo(tq("Escolha um adversário:"), this));
    adversarios_ = new QComboBox(this);
    adversarios_->setMaxVisibleItems(20);
    // Each item carries the club index as its data, which `marca` reads back. Nothing starts
    // selected, and the list is locked until a date is chosen.
    for (int c : adversariosamistoso(jogo, clube)) adversarios_->addItem(iconeescudo(jogo, c), nomeclube(jogo, c), c);
    adversarios_->setCurrentIndex(-1);
    adversarios_->setEnabled(false);
    geral->addWidget(adversarios_);
    geral->addWidget(rotulo(tq("Local do jogo:"), this));
    auto* local = new QHBoxLayout;
    fora_ = new QRadioButton(tq("Fora"), this);
    emcasa_ = new QRadioButton(tq("Em casa"), this);
    // Away is the default. The button group keeps exactly one place checked.
    fora_->setChecked(true);
    claro(fora_);
    claro(emcasa_);
    auto* grupo = new QButtonGroup(this);
    grupo->addButton(fora_);
    grupo->addButton(emcasa_);
    local->addWidget(fora_);
    local->addWidget(emcasa_);
    local->addStretch(1);
    geral->addLayout(local);
    marcar_ = new QPushButton(tq("Marcar amistoso"), this);
    marcar_->setMinimumHeight(36);
    marcar_->setEnabled(false);
    geral->addWidget(marcar_);
    resultado_ = rotulo(QString(), this);
    // Plain text, so club names in the result are never read as markup.
    resultado_->setTextFormat(Qt::PlainText);
    resultado_->setVisible(false);
    geral->addWidget(resultado_);
    geral->addStretch(1);

    connect(datas_, &QComboBox::activated, this, [this] { escolheudata(); });
    // Only the opponent is checked here, because the list can be used only after a date was
    // chosen.
    connect(adversarios_, &QComboBox::activated, this, [this] { marcar_->setEnabled(adversarios_->currentIndex() >= 0); });
    connect(marcar_, &QPushButton::clicked, this, [this] { marca(); });
    preenchedatas();
}

// While the message is hidden, for example after a new date was picked, no stale result is
// reported.
QString TelaAmistoso::resultado() const { return resultado_->isHidden() ? QString() : resultado_->text(); }
QString TelaAmistoso::inicio() const { return inicio_->text(); }

// Each item carries the calendar day index as its data. The call also fills the start note through
// the out-parameter and clears every selection.
void TelaAmistoso::preenchedatas() {
    std::string inicio;
    datas_->clear();
    for (int d : datasamistoso(jogo_, clube_, pretemporada_, &inicio))
        datas_->addItem(q(textodata(jogo_.calendario[d].data)), d);
    datas_->setCurrentIndex(-1);
    inicio_->setText(q(inicio));
    adversarios_->setCurrentIndex(-1);
    adversarios_->setEnabled(false);
    marcar_->setEnabled(false);
}

void TelaAmistoso::escolheudata() {
    adversarios_->setEnabled(datas_->currentIndex() >= 0);
    // Picking another date hides the message left by the previous attempt.
    resultado_->setVisible(false);
    marcar_->setEnabled(datas_->currentIndex() >= 0 && adversarios_->currentIndex() >= 0);
}

void TelaAmistoso::marca() {
    if (datas_->currentIndex() < 0 || adversarios_->currentIndex() < 0) return;
    const int dia = datas_->currentData().toInt();
    const int adversario = adversarios_->currentData().toInt();
    const bool casa = emcasa_->isChecked();
    // The fee is worked out before booking and passed to the result text.
    const int64_t cota = cotaamistoso(jogo_, clube_, adversario, casa);
    const ResultadoAmistoso r = marcaamistoso(jogo_, clube_, adversario, dia, casa,
                                              [this](const std::string& t) { return confirmacao_(q(t)); });
    resultado_->setText(q(textoresultadoamistoso(jogo_, r, adversario, cota)));
    resultado_->setVisible(true);
    // Only a successful booking reloads the list. After a refusal the choices stay as they were,
    // so the user can change one and retry.
    if (r == ResultadoAmistoso::marcado) preenchedatas();
}

} // namespace quintaro
