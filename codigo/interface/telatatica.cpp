/*
 * Runs the in-match tactics screen. TelaTatica keeps the game, the match index and the side on
 * show (1 or 2), and lays out the header with both clubs, score, clock and crowd, the tactic
 * lists, the statistics panel and the pitch. CampoTatica reads that state back through its screen
 * to draw the side's shirts and turns mouse drags into drops, which TelaTatica::solta hands to
 * soltacamisa or movejogador. Every change, whether from a list, a drop or a side switch, ends in
 * atualiza, which refills the labels from the game and repaints the pitch. A substitution made by
 * a drop is announced through the substituicao signal with its event index.
 */
#include "interface/telatatica.h"

#include <QApplication>
#include <QComboBox>
#include <QDrag>
#include <QDragEnterEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QToolTip>
#include <QVBoxLayout>

#include "dados/arquivosclube.h"
#include "dados/jogo.h"
#include "interface/estilo.h"
#include "interface/textoqt.h"
#include "partida/controle.h"
#include "partida/motor.h"
#include "partida/posrodada.h"
#include "partida/rodada.h"
#include "interface/recursos.h"
#include "interface/rotulohtml.h"
#include "interface/telaescalacao.h"
#include "utils/numeros.h"
#include "utils/traducao.h"

namespace quintaro {

namespace {
// The MIME type is private to this screen; a drag carries only the dragged shirt number as text,
// as "7".
constexpr const char* MIME = "application/x-quintaro-camisa";

// Each list's entry index is the value passed to mudatatica and read back from the club's tactic
// values.
const char* const ESTILOS[3] = {TRADUZIVEL("Jogo equilibrado"), TRADUZIVEL("Ataque total"),
                                TRADUZIVEL("Contra-ataque (retranca)")};
const char* const MARCACOES[3] = {TRADUZIVEL("Leve"), TRADUZIVEL("Pesada"), TRADUZIVEL("Muito pesada")};
const char* const FOCOS[2] = {TRADUZIVEL("Pelo meio"), TRADUZIVEL("Pelas laterais")};
// The current values as the screen writes them beside the lists.
const char* const ROTULOESTILO[3] = {TRADUZIVEL("Jogo equilibrado"), TRADUZIVEL("Ataque total"), TRADUZIVEL("Contra-ataque")};
// These are the same values as MARCACOES, spelled as the label beside the lists writes them.
const char* const ROTULOMARCACAO[3] = {TRADUZIVEL("Leve"), TRADUZIVEL("Pesada"), TRADUZIVEL("Muito Pesada")};

// Out-of-range values give an empty label instead of reading past the array: rotulo(FOCOS, 2, 5)
// gives "".
const char* rotulo(const char* const* lista, int n, int v) { return v >= 0 && v < n ? lista[v] : ""; }

// Every header and panel label is an Arial HTML label, white unless told otherwise.
RotuloHtml* texto(QWidget* pai, int pontos = 10, bool negrito = false, QColor cor = Qt::white) {
    auto* r = new RotuloHtml(pai);
    QFont f("Arial", pontos);
    f.setBold(negrito);
    r->setFont(f);
    r->setCorPadrao(cor);
    return r;
}

// The text is escaped before it is wrapped, so callers pass plain text; text that already holds
// markup must not go through here.
QString sombra(const QString& s) { return "<shad>" + s.toHtmlEscaped() + "</shad>"; }

} // namespace

// ---------------------------------------------------------------- pitch

CampoTatica::CampoTatica(TelaTatica* tela) : QWidget(tela), tela_(tela) {
    // Mouse tracking delivers moves even with no button held; mouseMoveEvent still needs the left
    // button before it drags.
    setAcceptDrops(true);
    setFixedSize(sizeHint());
    setMouseTracking(true);
}

QRect CampoTatica::caixacamisa(int camisa) const {
    const Jogo& jogo = tela_->jogo();
    // A shirt with no player gets an empty box, which contains no point and is skipped when
    // painting.
    if (jogadordacamisa(jogo, tela_->partida(), tela_->lado(), camisa) < 0) return {};
    // Shirts past NUM_TITULARES are bench places: shirt NUM_TITULARES + 1 is bench place 1.
    if (camisa > NUM_TITULARES) return CampoEscalacao::caixabanco(camisa - NUM_TITULARES);
    const jogo_& p = jogo.rodada.jogosdarodada[static_cast<size_t>(tela_->partida())];
    const escalacao_& e = jogo.rodada.escalacoes[static_cast<size_t>(p.escalacao[tela_->lado()])];
    // A starter's box is the box of the position code stored for his shirt in the side's line-up.
    return CampoEscalacao::caixa(e.posicoes[camisa]);
}

int CampoTatica::camisaem(const QPoint& p) const {
    // The first box that holds the point wins, and 0 means no shirt.
    for (int c = 1; c <= NUM_CAMISAS; ++c)
        if (caixacamisa(c).contains(p)) return c;
    return 0;
}

bool CampoTatica::event(QEvent* e) {
    if (e->type() == QEvent::ToolTip) {
        auto* h = static_cast<QHelpEvent*>(e);
        const int c = camisaem(h->pos());
        // Over empty grass any tooltip is hidden, and returning true keeps the base class from
        // showing one.
        if (c == 0) {
            QToolTip::hideText();
            e->ignore();
            return true;
        }
        const TextoCamisa t = textocamisa(tela_->jogo(), tela_->partida(), tela_->lado(), c);
        // Over the position label the improvisation hint, over the shirt the player's condition.
        const QRect r = caixacamisa(c);
        // The position label is drawn in the last 9 pixels of the box (from bottom − 8), so a
        // pointer below bottom − 9 is over it; with no improvisation text the condition hint shows
        // there too.
        const bool rotulo = h->pos().y() > r.bottom() - 9 && !t.improviso.empty();
        QToolTip::showText(h->globalPos(), q(rotulo ? t.improviso : t.dica), this);
        return true;
    }
    return QWidget::event(e);
}

void CampoTatica::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    CampoEscalacao::desenhagramado(p, width(), height());

    const Jogo& jogo = tela_->jogo();
    const jogo_& jp = jogo.rodada.jogosdarodada[static_cast<size_t>(tela_->partida())];
    // A club index out of range falls back to a light grey shirt with black text.
    const int clube = jp.time[tela_->lado()];
    const time_* t = clube >= 0 && static_cast<size_t>(clube) < jogo.times.size() ? &jogo.times[static_cast<size_t>(clube)] : nullptr;
    const QColor corpo = t ? corbgr(t->cor) : QColor(230, 230, 240);
    const QColor cortexto = t ? corbgr(t->cortexto) : Qt::black;
    QFont f = font();
    f.setPointSize(7);
    f.setBold(true);
    p.setFont(f);
    for (int c = 1; c <= NUM_CAMISAS; ++c) {
        const QRect r = caixacamisa(c);
        if (r.isEmpty()) continue;
        const TextoCamisa tc = textocamisa(jogo, tela_->partida(), tela_->lado(), c);
        // Shirt, name and position label all inside the shirt's box; on the bench the energy goes
        // above the shirt, since the next bench shirt stands where it sits on the pitch.
        const bool banco = c > NUM_TITULARES;
        // A bench shirt is inset 11 pixels from the top to leave room for the energy above it;
        // both kinds leave 19 pixels at the bottom for the name and label rows.
        const QRectF s = banco ? QRectF(r).adjusted(13, 11, -13, -19) : QRectF(r).adjusted(8, 0, -8, -19);
        const QPainterPath forma = formacamisa(s, 6, 10);
        p.setPen(QPen(Qt::black, 1));
        // The goalkeeper's shirt is yellow with a black number whatever the club's colours.
        p.setBrush(c == SLOT_GOLEIRO ? QColor(240, 200, 40) : corpo);
        p.drawPath(forma);
        p.setPen(c == SLOT_GOLEIRO ? Qt::black : cortexto);
        // A number of 0 or less draws no number.
        if (tc.numero > 0) p.drawText(s.toRect(), Qt::AlignCenter, QString::number(tc.numero));
        p.setPen(QColor(255, 255, 160));
        // On the pitch the energy sits at the box's top right corner and runs 20 pixels past its
        // edge.
        if (banco) p.drawText(QRect(r.left(), r.top(), r.width(), 10), Qt::AlignCenter, q(tc.energia));
        else p.drawText(QRect(r.right() - 10, r.top(), 30, 10), Qt::AlignLeft, q(tc.energia));
        // The name and label rows reach 14 pixels past each side of a pitch box but only 2 past a
        // bench box.
        const QRect linhas = banco ? r.adjusted(-2, 0, 2, 0) : r.adjusted(-14, 0, 14, 0);
        // White on a dark strip: the names stay readable on the dark grass.
        const QString nome = nomecurto(q(tc.nome), QFontMetrics(f), linhas.width() - 4);
        // The name row starts at bottom − 17 and is 9 pixels high, just above the label row at
        // bottom − 8.
        const QRect faixa(linhas.left(), r.bottom() - 17, linhas.width(), 9);
        if (!nome.isEmpty()) {
            // The dark strip is only as wide as the shortened name plus 4 pixels, centred on the
            // row; an empty name gets no strip.
            const int w = QFontMetrics(f).horizontalAdvance(nome) + 4;
            p.fillRect(QRect(faixa.center().x() - w / 2, faixa.top(), w, faixa.height() + 1), QColor(0, 0, 0, 140));
        }
        p.setPen(Qt::white);
        p.drawText(faixa, Qt::AlignCenter, nome);
        // An improvised player's label is drawn in yellow.
        p.setPen(tc.improviso.empty() ? QColor(Qt::white) : corpornome("#DFDF00"));
        p.drawText(QRect(linhas.left(), r.bottom() - 8, linhas.width(), 9), Qt::AlignCenter, q(tc.rotulo));
    }
}

void CampoTatica::mousePressEvent(QMouseEvent* e) {
    inicio_ = e->position().toPoint();
    // Shirts of a computer club cannot be dragged.
    arrastada_ = tela_->editavel() ? camisaem(inicio_) : 0;
}

void CampoTatica::mouseMoveEvent(QMouseEvent* e) {
    if (!arrastada_ || !(e->buttons() & Qt::LeftButton)) return;
    // A move shorter than the platform's drag distance stays a click.
    if ((e->position().toPoint() - inicio_).manhattanLength() < QApplication::startDragDistance()) return;
    auto* mime = new QMimeData;
    mime->setData(MIME, QByteArray::number(arrastada_));
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    // The shirt is cleared before exec, which runs its own event loop until the drop, so the same
    // press cannot start a second drag.
    arrastada_ = 0;
    drag->exec(Qt::MoveAction);
}

void CampoTatica::dragEnterEvent(QDragEnterEvent* e) {
    // Only drags carrying this screen's type are accepted, so any other drop is refused.
    if (e->mimeData()->hasFormat(MIME)) e->acceptProposedAction();
}
void CampoTatica::dragMoveEvent(QDragMoveEvent* e) {
    if (e->mimeData()->hasFormat(MIME)) e->acceptProposedAction();
}
void CampoTatica::dropEvent(QDropEvent* e) {
    if (!e->mimeData()->hasFormat(MIME)) return;
    // The drop point is in pitch coordinates, the same ones caixa and caixabanco use.
    tela_->solta(e->mimeData()->data(MIME).toInt(), e->position().toPoint());
    e->acceptProposedAction();
}

// ---------------------------------------------------------------- the screen

TelaTatica::TelaTatica(Jogo& jogo, int partida, int lado, QWidget* pai)
    : TelaBase(pai), jogo_(jogo), partida_(partida), lado_(lado == 2 ? 2 : 1) {
    // The initializer turns any side other than 2 into side 1, so lado_ is always 1 or 2, the
    // indices used into the match's two-club arrays.
    setWindowTitle(tq("Tática"));
    setFixedSize(1000, 730);
    auto* geral = new QVBoxLayout(this);
    geral->setContentsMargins(14, 10, 14, 10);

    // Header: both clubs around the score and the clock.
    auto* topo = new QHBoxLayout;
    QVBoxLayout* colunas[2];
    for (int k = 0; k < 2; ++k) {
        escudo_[k] = new QLabel(this);
        escudo_[k]->setFixedSize(64, 64);
        escudo_[k]->setAlignment(Qt::AlignCenter);
        escudo_[k]->setCursor(Qt::PointingHandCursor);
        // The filter lets a click on either crest switch the side on show, just as clicking the
        // club's name does.
        escudo_[k]->installEventFilter(this);
        nome_[k] = texto(this, 13, true);
        nome_[k]->setClicavel(true);
        tecnico_[k] = texto(this, 9);
        // Column k shows side k + 1: the left column is side 1, the right one side 2.
        const int ladoclube = k + 1;
        connect(nome_[k], &RotuloHtml::clicado, this, [this, ladoclube] { mostralado(ladoclube); });
        colunas[k] = new QVBoxLayout;
        colunas[k]->addWidget(nome_[k], 0, k == 0 ? Qt::AlignRight : Qt::AlignLeft);
        colunas[k]->addWidget(tecnico_[k], 0, k == 0 ? Qt::AlignRight : Qt::AlignLeft);
    }
    auto* centro = new QVBoxLayout;
    placar_ = texto(this, 22, true);
    auto* relogio = new QHBoxLayout;
    minuto_ = texto(this, 13, true, QColor(255, 230, 120));
    tempo_ = texto(this, 11, true, QColor(255, 230, 120));
    relogio->addStretch();
    relogio->addWidget(minuto_);
    relogio->addSpacing(8);
    relogio->addWidget(tempo_);
    relogio->addStretch();
    estadio_ = texto(this, 9);
    publico_ = texto(this, 9);
    renda_ = texto(this, 9);
    centro->addWidget(placar_, 0, Qt::AlignHCenter);
    centro->addLayout(relogio);
    centro->addWidget(estadio_, 0, Qt::AlignHCenter);
    centro->addWidget(publico_, 0, Qt::AlignHCenter);
    centro->addWidget(renda_, 0, Qt::AlignHCenter);
    topo->addLayout(colunas[0], 1);
    topo->addWidget(escudo_[0]);
    topo->addLayout(centro, 1);
    topo->addWidget(escudo_[1]);
    topo->addLayout(colunas[1], 1);
    geral->addLayout(topo);
    // A red card to this side opens the screen in the middle of the half: say so.
    motivo_ = texto(this, 12, true, QColor(255, 150, 150));
    motivo_->setAlinhamento(Qt::AlignCenter);
    {
        const Rodada& r = jogo_.rodada;
        // A match index out of range gives club −1, which no event matches, so no reason is shown.
        const int clube = partida_ >= 0 && static_cast<size_t>(partida_) < r.jogosdarodada.size()
                              ? r.jogosdarodada[static_cast<size_t>(partida_)].time[lado_]
                              : -1;
        QString motivo;
        // The scan runs from the newest event back and stops at the first match: a card of value 2
        // or 3 to this club, at the current step, naming a known player.
        for (auto e = r.eventos.rbegin(); e != r.eventos.rend() && motivo.isEmpty(); ++e)
            if (e->jogo == partida_ && e->time == clube && e->tipo == EV_CARTAO && (e->valor == 2 || e->valor == 3) &&
                e->passo == r.contador && e->jogador > 0 && static_cast<size_t>(e->jogador) < jogo_.jogadores.size())
                motivo = tq("Expulsão: %1 foi expulso. Reorganize o time.")
                             .arg(q(jogo_.jogadores[static_cast<size_t>(e->jogador)].nome.utf8()));
        // With no such dismissal, the half-time step shows "Intervalo" instead.
        if (motivo.isEmpty() && r.contador == PASSO_INTERVALO) motivo = tq("Intervalo");
        motivo_->setText(motivo.isEmpty() ? QString() : sombra(motivo));
        // The reason is worked out once, for the side the screen opened with; switching sides
        // later keeps the same text.
        motivo_->setVisible(!motivo.isEmpty());
    }
    geral->addWidget(motivo_);

    auto* meio = new QHBoxLayout;
    campo_ = new CampoTatica(this);
    meio->addWidget(campo_);
    auto* direita = new QVBoxLayout;
    primeiro_ = texto(this, 10, false, QColor(220, 220, 220));
    direita->addWidget(primeiro_);
    timeexibido_ = texto(this, 14, true);
    direita->addWidget(timeexibido_);
    auto* form = new QGridLayout;
    // Each list writes its own field (0 style, 1 marking, 2 attack focus). activated fires only on
    // a user's choice, so the setCurrentIndex calls in atualiza never write back.
    auto lista = [this](const char* const* itens, int n, int campo) {
        auto* c = new QComboBox(this);
        for (int i = 0; i < n; ++i) c->addItem(tq(itens[i]));
        connect(c, &QComboBox::activated, this, [this, campo](int v) {
            // The club is read when the choice is made, since lado_ can change after the list is
            // built.
            const int clube = jogo_.rodada.jogosdarodada[static_cast<size_t>(partida_)].time[lado_];
            mudatatica(jogo_, clube, campo, v);
            atualiza();
        });
        return c;
    };
    estilo_ = lista(ESTILOS, 3, 0);
    marcacao_ = lista(MARCACOES, 3, 1);
    foco_ = lista(FOCOS, 2, 2);
    const char* titulos[3] = {TRADUZIVEL("Estilo de Jogo"), TRADUZIVEL("Marcação"), TRADUZIVEL("Concentrar Ataques")};
    QComboBox* listas[3] = {estilo_, marcacao_, foco_};
    for (int k = 0; k < 3; ++k) {
        auto* r = texto(this, 10, true);
        r->setText(sombra(tq(titulos[k])));
        form->addWidget(r, k * 2, 0);
        form->addWidget(listas[k], k * 2 + 1, 0);
    }
    direita->addLayout(form);
    rotulos_ = texto(this, 10, false, QColor(255, 230, 120));
    direita->addWidget(rotulos_);

    estatisticas_ = new QFrame(this);
    estatisticas_->setStyleSheet("QFrame{background:rgba(0,0,0,140);border-radius:6px;}");
    auto* le = new QVBoxLayout(estatisticas_);
    textoestat_ = texto(estatisticas_, 10);
    le->addWidget(textoestat_);
    // The panel starts hidden, and atualiza fills it only while it is visible.
    estatisticas_->hide();
    direita->addWidget(estatisticas_);
    direita->addStretch();
    botaoestatisticas_ = new QPushButton(tq("Estatísticas"), this);
    connect(botaoestatisticas_, &QPushButton::clicked, this, [this] { alternaestatisticas(); });
    direita->addWidget(botaoestatisticas_);
    voltar_ = new QPushButton(tq("Voltar ao jogo >>"), this);
    QFont fv = voltar_->font();
    fv.setPointSize(13);
    fv.setBold(true);
    voltar_->setFont(fv);
    voltar_->setMinimumHeight(40);
    // Neither button is a default button, so Enter reaches keyPressEvent instead of pressing one.
    voltar_->setAutoDefault(false);
    botaoestatisticas_->setAutoDefault(false);
    connect(voltar_, &QPushButton::clicked, this, [this] { fechar(QDialog::Accepted); });
    direita->addWidget(voltar_);
    meio->addLayout(direita, 1);
    geral->addLayout(meio, 1);
    // Every label is filled before the screen first shows.
    atualiza();
}

// Editing is allowed only where ladocontrolavel allows it for the side on show; a computer club's
// side can be viewed but not changed.
bool TelaTatica::editavel() const { return ladocontrolavel(jogo_, partida_, lado_); }

void TelaTatica::mostralado(int lado) {
    // Only sides 1 and 2 are taken; any other value leaves the screen as it was.
    if (lado != 1 && lado != 2) return;
    lado_ = lado;
    atualiza();
}

void TelaTatica::solta(int camisa, const QPoint& p) {
    // The drop is ignored when the side cannot be edited or the shirt number is outside 1 to
    // NUM_CAMISAS.
    if (!editavel() || camisa < 1 || camisa > NUM_CAMISAS) return;
    const int destino = campo_->camisaem(p);
    // A shirt dropped on another shirt goes to soltacamisa; the substitution is announced only
    // when that succeeds and reports a non-negative event.
    if (destino > 0 && destino != camisa) {
        int evento = -1;
        if (soltacamisa(jogo_, partida_, lado_, camisa, destino, &evento) && evento >= 0) emit substituicao(evento);
    } else if (destino == 0 && camisa < SLOT_GOLEIRO) {
        // A drop outside every box changes nothing.
        for (int codigo = 1; codigo <= campo::NUM_CODIGOS; ++codigo)
            if (CampoEscalacao::caixa(codigo).contains(p)) {
                // A shirt numbered below SLOT_GOLEIRO dropped away from every shirt moves to the
                // first position code whose box holds the drop point.
                movejogador(jogo_, partida_, lado_, camisa, codigo);
                break;
            }
    }
    // The screen refreshes after every drop, even one that changed nothing.
    atualiza();
}

void TelaTatica::atualiza() {
    // partida_ is used here without a range check, so the screen needs a valid match index.
    const quintaro::jogo_& p = jogo_.rodada.jogosdarodada[static_cast<size_t>(partida_)];
    for (int k = 0; k < 2; ++k) {
        const int c = p.time[k + 1];
        const bool valido = c >= 0 && static_cast<size_t>(c) < jogo_.times.size();
        const QString nome = valido ? q(jogo_.times[static_cast<size_t>(c)].nome.utf8()) : QString();
        nome_[k]->setText(sombra(nome));
        tecnico_[k]->setText(sombra(q(textotecnico(jogo_, c))));
        // An invalid club or a crest that fails to load leaves the crest empty; a crest that loads
        // is scaled into 60 by 60, keeping its proportions.
        const QPixmap crest(valido ? q(escudo(jogo_, c)) : QString());
        escudo_[k]->setPixmap(crest.isNull() ? QPixmap() : crest.scaled(60, 60, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    placar_->setText(sombra(QString::number(p.gols[1]) + " x " + QString::number(p.gols[2])));
    minuto_->setText(sombra(q(minutotatica(jogo_))));
    const QString tempo = q(tempotatica(jogo_));
    tempo_->setText(sombra(tempo));
    // An empty half text is hidden, and textotempo then reads empty.
    tempo_->setVisible(!tempo.isEmpty());
    estadio_->setText(sombra(q(p.estadio.utf8())));
    const int codigo = jogo_.estado.competicaoatual;
    // Crowd and takings show only for competition codes below 7, except 5.
    const bool publico = codigo < 7 && codigo != 5;
    publico_->setVisible(publico);
    renda_->setVisible(publico);
    if (publico) {
        publico_->setText(sombra(tq("%1 pagantes").arg(q(agrupado(p.publico)))));
        // The crowd of each sector: general admission, stands, seats, boxes.
        publico_->setToolTip(tq("(G:%1 A:%2 Cd:%3 Cm:%4)")
                                 .arg(p.publicosetor[0]).arg(p.publicosetor[1]).arg(p.publicosetor[2]).arg(p.publicosetor[3]));
        renda_->setText(sombra("$" + q(agrupado(p.renda))));
    }

    // A negative answer means there is no first leg, and the first-leg line is hidden.
    const int ida = primeiramao(jogo_, partida_);
    primeiro_->setVisible(ida >= 0);
    if (ida >= 0) {
        const quintaro::partida_& f = jogo_.partidas[static_cast<size_t>(ida)];
        auto nome = [&](int c) {
            return c >= 0 && static_cast<size_t>(c) < jogo_.times.size() ? q(jogo_.times[static_cast<size_t>(c)].nome.utf8()) : QString();
        };
        // The names and score are escaped as one plain string; only the tags around them are
        // markup.
        primeiro_->setText("<shad><b>" + tq("Primeiro Jogo") + "</b><br>" +
                           (nome(f.mandante) + " " + QString::number(f.golsmandante) + " x " + QString::number(f.golsvisitante) +
                            " " + nome(f.visitante)).toHtmlEscaped() +
                           "</shad>");
    }

    const int clube = p.time[lado_];
    const escalacao_& e = jogo_.rodada.escalacoes[static_cast<size_t>(p.escalacao[lado_])];
    const QString nomeclube = clube >= 0 && static_cast<size_t>(clube) < jogo_.times.size()
                                  ? q(jogo_.times[static_cast<size_t>(clube)].nome.utf8())
                                  : QString();
    timeexibido_->setText(sombra(nomeclube + " " + q(textoformacao(e.posicoes))));
    const int32_t* taticas = clube >= 0 && static_cast<size_t>(clube) < jogo_.times.size()
                                 ? jogo_.times[static_cast<size_t>(clube)].taticas
                                 : nullptr;
    // A club out of range shows every tactic value as 0.
    const int v[3] = {taticas ? taticas[0] : 0, taticas ? taticas[1] : 0, taticas ? taticas[2] : 0};
    QComboBox* listas[3] = {estilo_, marcacao_, foco_};
    for (int k = 0; k < 3; ++k) {
        // Stored values are clamped to each list's range: a style of 5 selects the last entry,
        // while the label below shows nothing for it.
        listas[k]->setCurrentIndex(std::clamp(v[k], 0, listas[k]->count() - 1));
        // The lists are enabled or disabled again on every refresh, since switching sides changes
        // whether they can be edited.
        listas[k]->setEnabled(editavel());
    }
    // The labels go in the order style, attack focus, marking, which is not the order of the
    // lists.
    rotulos_->setText(sombra(tq(rotulo(ROTULOESTILO, 3, v[0]))) + "<br>" + sombra(tq(rotulo(FOCOS, 2, v[2]))) + "<br>" +
                      sombra(tq(rotulo(ROTULOMARCACAO, 3, v[1]))));
    // Possession and the counters are worked out only while the panel is visible.
    if (estatisticas_->isVisibleTo(this)) {
        const auto [c1, c2] = posseatual(jogo_, partida_);
        // Three columns at fixed places: home figure, the counter's name, away figure.
        auto linha = [](const char* nome, const QString& a, const QString& b) {
            // The IND tags place the counter's name at x 48 and the away figure at x 178.
            return "<shad>" + a + "<IND x=\"48\">" + tq(nome) + "<IND x=\"178\">" + b + "</shad>";
        };
        auto n = [](int v) { return QString::number(v); };
        const QStringList linhas = {
            linha(TRADUZIVEL("Posse de Bola"), n(c1) + "%", n(c2) + "%"),
            linha(TRADUZIVEL("Finalizações"), n(p.finalizacoes[1]), n(p.finalizacoes[2])),
            linha(TRADUZIVEL("Roubadas bola"), n(p.roubadas[1]), n(p.roubadas[2])),
            linha(TRADUZIVEL("Passes errados"), n(p.passeserrados[1]), n(p.passeserrados[2])),
            linha(TRADUZIVEL("Faltas cometidas"), n(p.faltas[1]), n(p.faltas[2])),
        };
        QStringList marcadas;
        for (const QString& l : linhas) marcadas << l;
        textoestat_->setText(marcadas.join("<br>"));
    }
    campo_->update();
}

void TelaTatica::alternaestatisticas() {
    // Toggling and then refreshing fills the panel with the current figures as soon as it opens.
    estatisticas_->setVisible(!estatisticas_->isVisibleTo(this));
    atualiza();
}

bool TelaTatica::eventFilter(QObject* o, QEvent* e) {
    // Only a button release on a crest switches the side, and every event still goes on to
    // TelaBase.
    if (e->type() == QEvent::MouseButtonRelease)
        for (int k = 0; k < 2; ++k)
            if (o == escudo_[k]) mostralado(k + 1);
    return TelaBase::eventFilter(o, e);
}

void TelaTatica::keyPressEvent(QKeyEvent* e) {
    const int k = e->key();
    // Enter, Return, Space and Escape all close the screen as accepted, so leaving with Escape is
    // not a rejection.
    if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Space || k == Qt::Key_Escape) {
        fechar(QDialog::Accepted);
        return;
    }
    TelaBase::keyPressEvent(e);
}

QString TelaTatica::textotime() const { return timeexibido_->textoSimples(); }
// isHidden reads the label's own flag, so the reason reads empty while hidden, even before the
// dialog shows.
QString TelaTatica::textomotivo() const { return motivo_->isHidden() ? QString() : motivo_->textoSimples(); }

QString TelaTatica::textominuto() const { return minuto_->textoSimples(); }
// isVisibleTo(this) lets these accessors answer the same whether or not the dialog itself is on
// screen.
QString TelaTatica::textotempo() const { return tempo_->isVisibleTo(this) ? tempo_->textoSimples() : QString(); }
QString TelaTatica::textoplacar() const { return placar_->textoSimples(); }
QString TelaTatica::textoprimeirojogo() const { return primeiro_->isVisibleTo(this) ? primeiro_->textoSimples() : QString(); }
QString TelaTatica::textotaticas() const { return rotulos_->textoSimples(); }
QString TelaTatica::textoestatisticas() const { return estatisticas_->isVisibleTo(this) ? textoestat_->textoSimples() : QString(); }
QString TelaTatica::textopublico() const { return publico_->isVisibleTo(this) ? publico_->textoSimples() : QString(); }

} // namespace quintaro
