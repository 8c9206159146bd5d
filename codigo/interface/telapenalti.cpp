/*
 * Plays a single penalty kick as a modal dialog, with two paths. When the human club takes it, the
 * coach picks a taker from the players on the pitch and presses "Bater". When the computer takes
 * it against the human club, the kick starts by itself the first time the dialog is shown. Both
 * paths narrate a preparation line, then a run-up line, then the outcome decided by
 * cobrapenaltitela. Each step waits through depois, whose pauses are scaled by the shared rhythm
 * percentage. comecou_ keeps the kick from starting twice, decisao_ ends up holding the taker and
 * the result, and the dialog then closes itself as Accepted.
 */
#include "interface/telapenalti.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "dados/arquivosclube.h"
#include "dados/jogo.h"
#include "dados/vocabulario.h"
#include "interface/estilo.h"
#include "interface/recursos.h"
#include "interface/rotulohtml.h"
#include "interface/telaescalacao.h"
#include "interface/textoqt.h"
#include "partida/penaltis.h"
#include "utils/traducao.h"

namespace quintaro {

namespace {

// Percentage applied to every narration pause of every penalty screen: 100 keeps the written
// delays, 50 halves them and 0 makes each step fire on the next pass of the event loop.
int ritmo = 100;

// The human taker: how he steps up, the run-up, and the outcome.
const char* const PREPARA[5] = {TRADUZIVEL(" coloca a bola na marca."), TRADUZIVEL(" prepara para bater."),
                                TRADUZIVEL(" ajeita com carinho."), TRADUZIVEL(" se concentra para chutar."),
                                TRADUZIVEL(" parece um pouco nervoso,<br> mas mesmo assim vai bater.")};
const char* const CORRIDA[4] = {TRADUZIVEL("Corre pra bola, bate o penalty e..."), TRADUZIVEL("Enfia um bicudo na bola e..."),
                                TRADUZIVEL("Bate com força e..."), TRADUZIVEL("Manda uma bomba e...")};
// The computer's taker against the human club.
const char* const PREPARAADV[5] = {TRADUZIVEL("coloca a bola na marca."), TRADUZIVEL("prepara para bater."),
                                   TRADUZIVEL("ajeita com carinho."), TRADUZIVEL("caminha em direção a marca."),
                                   TRADUZIVEL("parece confiante pra bater.")};
const char* const CORRIDAADV[4] = {TRADUZIVEL("Chuta forte e..."), TRADUZIVEL("Enfia um bicudo na bola e..."),
                                   TRADUZIVEL("Bate com força e..."), TRADUZIVEL("Manda uma bomba e...")};

// Goal line for the human taker, drawn with aleatorio(11): cases 0..9 plus the default give eleven
// texts, so any k above 9 gets the last one. The caller HTML-escapes nome because the narration
// label renders markup.
QString golhumano(int k, const QString& nome) {
    switch (k) {
        case 0: return tq("Golaço! O goleiro nem saiu na foto!");
        case 1: return tq("Com paradinha! Gol!!!");
        case 2: return tq("A torcida vibra, é gol!!!");
        case 3: return tq("Bola no fundo das redes! Gol!!!");
        case 4: return tq("O goleiro nem viu a bola! É gol!!!");
        case 5: return tq("Cobrança perfeita de %1! Gol!!!").arg(nome);
        case 6: return tq("%1 não titubeou <br> e mandou a bola no fundo das redes!!!").arg(nome);
        case 7: return tq("Bola pra um lado goleiro pro outro, gol!!!");
        case 8: return tq("Cobrança magnífica! Gol!!!");
        case 9: return tq("Vibração no estádio! Gol!!!");
        default: return tq("Quase perdeu! Mas é gol!!!");
    }
}

// Eleven misses, one per value of the aleatorio(11) draw in batida.
const char* const PERDEUHUMANO[11] = {TRADUZIVEL("O goleiro defendeu!"),
                                      TRADUZIVEL("Explode no travessão!"),
                                      TRADUZIVEL("Pra fora, longe do gol!"),
                                      TRADUZIVEL("A bola bate na trave e sai!"),
                                      TRADUZIVEL("O goleiro fez grande defesa!"),
                                      TRADUZIVEL("Chuta a bola por cima!"),
                                      TRADUZIVEL("Isola a bola na arquibancada!"),
                                      TRADUZIVEL("Mas o que é isso? Escorregou e chutou fraquinho nas mãos do goleiro!"),
                                      TRADUZIVEL("Perde bisonhamente o penalti, chutando na arquibancada!"),
                                      TRADUZIVEL("Com paradinha! O goleiro defende!!!"),
                                      TRADUZIVEL("Fraquinho, fraquinho. O goleiro até riu do batedor!")};

// Computer goal against the human club: five cases plus the default, matching the aleatorio(6)
// draw.
QString goladversario(int k, const QString& batedor) {
    switch (k) {
        case 0: return tq("Gol!!!!");
        case 1: return tq("Um chute forte e a bola estufa as redes! Gol!!!");
        case 2: return tq("Goleiro de um lado e bola do outro! Gol!!!");
        case 3: return tq("A torcida vibra, é gol!!!");
        case 4: return tq("%1 executa uma cobrança perfeita! É gol!!!").arg(batedor);
        default: return tq("%1 bate bem no canto, sem chances para o goleiro! É gol!!!").arg(batedor);
    }
}

// Save or miss by the computer's taker, naming the human goalkeeper in two of the six lines and
// the taker in the default one.
QString defesahumana(int k, const QString& batedor, const QString& goleiro) {
    switch (k) {
        case 0: return tq("Grande defesa de %1!").arg(goleiro);
        case 1: return tq("Explode na trave!!!");
        case 2: return tq("Pra fora, longe do gol!");
        case 3: return tq("%1 faz uma brilhante defesa!").arg(goleiro);
        case 4: return tq("Será que o batedor não sabe chutar? A bola foi parar na arquibancada!");
        default: return tq("%1 escorregou na hora de chutar e o goleiro fez uma fácil defesa!").arg(batedor);
    }
}

// Index 0 is rejected along with negatives and out-of-range values, so 0 counts as "no player" and
// nomejogador then yields an empty name.
const jogador_* jogadorvalido(const Jogo& jogo, int j) {
    return j > 0 && static_cast<size_t>(j) < jogo.jogadores.size() ? &jogo.jogadores[static_cast<size_t>(j)] : nullptr;
}

QString nomejogador(const Jogo& jogo, int j) {
    const jogador_* p = jogadorvalido(jogo, j);
    return p ? q(p->nome.utf8()) : QString();
}

// -1 for a club index outside jogo.times; callers pass that on to the lineup lookups.
int escalacaode(const Jogo& jogo, int clube) {
    return clube >= 0 && static_cast<size_t>(clube) < jogo.times.size() ? jogo.times[static_cast<size_t>(clube)].escalacao : -1;
}

// Club name band in the club's own colours, converted from BGR by corbgr. PlainText keeps the name
// from being read as markup. An invalid club leaves an empty bold label of the same height, so the
// layout doesn't shift.
QLabel* faixaclube(const Jogo& jogo, int clube, QWidget* pai) {
    auto* l = new QLabel(pai);
    l->setAlignment(Qt::AlignCenter);
    QFont f("Arial", 13);
    f.setBold(true);
    l->setFont(f);
    l->setMinimumHeight(30);
    if (clube >= 0 && static_cast<size_t>(clube) < jogo.times.size()) {
        const time_& t = jogo.times[static_cast<size_t>(clube)];
        l->setTextFormat(Qt::PlainText);
        l->setText(q(t.nome.utf8()));
        l->setStyleSheet(QString("QLabel{background:%1;color:%2;border:1px solid rgba(0,0,0,120);padding:2px 12px;}")
                             .arg(corbgr(t.cor).name(), corbgr(t.cortexto).name()));
    }
    return l;
}
} // namespace

// Negative percentages are clamped to 0; there is no upper bound.
void defineritmopenaltis(int porcento) { ritmo = std::max(0, porcento); }
int ritmopenaltis() { return ritmo; }
// The product is taken in long long so large pauses times large rhythms don't overflow int, e.g.
// 2000 ms at ritmo 50 gives 1000 ms.
int pausapenaltis(int ms) { return static_cast<int>(static_cast<long long>(ms) * ritmo / 100); }

// Pairs each player that jogadoresemcampo reports with the position code of the starting slot
// (1..NUM_TITULARES) holding him in the club's lineup. A player found in no slot keeps code 0. The
// result is empty when the club or its lineup index is invalid.
std::vector<EmCampo> emcampoexibicao(const Jogo& jogo, int clube) {
    std::vector<EmCampo> lista;
    const int e = escalacaode(jogo, clube);
    if (e < 0 || static_cast<size_t>(e) >= jogo.rodada.escalacoes.size()) return lista;
    const escalacao_& l = jogo.rodada.escalacoes[static_cast<size_t>(e)];
    for (int32_t j : jogadoresemcampo(jogo, clube)) {
        int codigo = 0;
        // The scan stops at the first slot whose position code is nonzero; a matching slot with
        // code 0 lets it continue.
        for (int slot = 1; slot <= NUM_TITULARES && !codigo; ++slot)
            if (l.titulares[slot] == j) codigo = l.posicoes[slot];
        lista.push_back({j, codigo});
    }
    return lista;
}

// Null pixmap when the club is invalid or the crest file doesn't load; otherwise it is scaled to
// fit inside lado×lado, keeping its proportions.
QPixmap escudopenaltis(const Jogo& jogo, int clube, int lado) {
    if (clube < 0 || static_cast<size_t>(clube) >= jogo.times.size()) return {};
    const QPixmap p(q(escudo(jogo, clube)));
    return p.isNull() ? p : p.scaled(lado, lado, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

TelaPenalti::TelaPenalti(Jogo& jogo, int partida, int atacante, int defensor, bool humanobate, QWidget* pai)
    : TelaBase(pai), jogo_(jogo), atacante_(atacante), defensor_(defensor), humanobate_(humanobate) {
    (void)partida;
    setWindowTitle(tq("Penalti"));
    // CustomizeWindowHint with only the title hint leaves the frame with no close button, so the
    // kick can only end by its own timer.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    // The human path needs room for the taker table; the computer path shows only the narration.
    setFixedSize(humanobate ? 620 : 560, humanobate ? 560 : 300);

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(18, 14, 18, 14);
    auto* topo = new QHBoxLayout;
    auto* escudo = new QLabel(this);
    escudo->setFixedSize(84, 84);
    escudo->setAlignment(Qt::AlignCenter);
    escudo->setPixmap(escudopenaltis(jogo_, atacante_, 80));
    topo->addWidget(escudo);
    topo->addWidget(faixaclube(jogo_, atacante_, this), 1);
    v->addLayout(topo);

    if (humanobate_) {
        // The goalkeeper facing the kick is the one on the pitch now.
        goleiro_ = goleirocontrahumano(jogo_, escalacaode(jogo_, defensor_));
        // The list says what it is for before anyone is picked.
        auto* titulolista = new RotuloHtml("<shad><b>" + tq("Penalti a favor - escolha o batedor:") + "</b></shad>", this);
        titulolista->setObjectName("titulobatedor");
        titulolista->setFont(QFont("Arial", 12));
        titulolista->setCorPadrao(Qt::white);
        v->addWidget(titulolista);
        // Columns: position code, name, strength, energy, the two skill abbreviations, and a star
        // marker in the stretched last column.
        lista_ = new QTableWidget(this);
        lista_->setColumnCount(6);
        lista_->setHorizontalHeaderLabels(
            {tq("P", "posição"), tq("Jogador"), tq("F", "força"), tq("Energia"), tq("Característ."), ""});
        lista_->verticalHeader()->hide();
        lista_->setSelectionBehavior(QAbstractItemView::SelectRows);
        lista_->setSelectionMode(QAbstractItemView::SingleSelection);
        lista_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        lista_->verticalHeader()->setDefaultSectionSize(20);
        lista_->horizontalHeader()->setStretchLastSection(true);
        const std::vector<EmCampo> campo = emcampoexibicao(jogo_, atacante_);
        lista_->setRowCount(static_cast<int>(campo.size()));
        for (int linha = 0; linha < static_cast<int>(campo.size()); ++linha) {
            const EmCampo& c = campo[static_cast<size_t>(linha)];
            const jogador_& j = jogo_.jogadores[static_cast<size_t>(c.jogador)];
            auto* p = new QTableWidgetItem(q(rotulocodigo(c.codigo)));
            // The player index rides in column 0's UserRole so jogadordalinha can map a selected
            // row back to the player.
            p->setData(Qt::UserRole, c.jogador);
            lista_->setItem(linha, 0, p);
            lista_->setItem(linha, 1, new QTableWidgetItem(q(j.nome.utf8())));
            lista_->setItem(linha, 2, new QTableWidgetItem(QString::number(j.forca)));
            lista_->setItem(linha, 3, new QTableWidgetItem(QString::number(j.energia) + "%"));
            lista_->setItem(linha, 4,
                            new QTableWidgetItem(q(siglahabilidade(j.habilidade1)) + "/" + q(siglahabilidade(j.habilidade2))));
            lista_->setItem(linha, 5, new QTableWidgetItem(j.estrela ? "★" : ""));
        }
        lista_->setColumnWidth(0, 30);
        lista_->setColumnWidth(1, 220);
        lista_->setColumnWidth(2, 40);
        lista_->setColumnWidth(3, 70);
        lista_->setColumnWidth(4, 110);
        v->addWidget(lista_, 1);
        bater_ = new QPushButton(tq("Bater"), this);
        bater_->setEnabled(false);
        bater_->setFixedWidth(140);
        // The keyboard is ignored: neither the list nor the button takes the focus.
        lista_->setFocusPolicy(Qt::NoFocus);
        bater_->setFocusPolicy(Qt::NoFocus);
        // "Bater" is enabled only while a row is selected and the kick hasn't started, so changing
        // the selection after the kick can't re-enable it.
        connect(lista_, &QTableWidget::itemSelectionChanged, this,
                [this] { bater_->setEnabled(!comecou_ && !lista_->selectedItems().isEmpty()); });
        connect(bater_, &QPushButton::clicked, this, [this] { bate(); });
        v->addWidget(bater_, 0, Qt::AlignHCenter);
        narracao_ = new RotuloHtml(this);
        narracao_->setFont(QFont("Arial", 12));
        narracao_->setCorPadrao(Qt::white);
        narracao_->setAlinhamento(Qt::AlignCenter);
        narracao_->setMinimumHeight(60);
        v->addWidget(narracao_);
    } else {
        texto_ = new QLabel(this);
        texto_->setAlignment(Qt::AlignCenter);
        texto_->setWordWrap(true);
        QFont f("Arial", 12);
        f.setBold(true);
        texto_->setFont(f);
        texto_->setStyleSheet("color: white;");
        texto_->setMinimumHeight(90);
        v->addStretch(1);
        v->addWidget(texto_);
        v->addStretch(1);
    }
}

// -1 when there is no table (the computer-taker path) or the row has no item.
int TelaPenalti::jogadordalinha(int linha) const {
    const QTableWidgetItem* it = lista_ ? lista_->item(linha, 0) : nullptr;
    return it ? it->data(Qt::UserRole).toInt() : -1;
}

// The latest narrated line as plain text, from whichever label this mode built.
QString TelaPenalti::narracao() const { return narracao_ ? narracao_->textoSimples() : texto_->text(); }

// Every line is appended to textos_, which showEvent also checks to recognise a later show. In the
// human path the line is wrapped in the shadowed, centred white markup that RotuloHtml renders.
// narrou is emitted after the label is updated.
void TelaPenalti::narra(const QString& texto) {
    textos_ << texto;
    if (narracao_)
        narracao_->setText("<SHAD><B><FONT color=\"#FFFFFF\"><P align=\"center\">" + texto + "</P></FONT></B></SHAD>");
    else
        texto_->setText(texto);
    update();
    emit narrou(texto);
}

// The timer uses this as its context, so a step still pending when the dialog is destroyed never
// runs.
void TelaPenalti::depois(int ms, std::function<void()> passo) {
    QTimer::singleShot(pausapenaltis(ms), this, std::move(passo));
}

// Only the first show starts anything: once the kick began or a line was narrated, a re-show
// neither replays the sound nor restarts the kick. In the human path it then waits for bate.
void TelaPenalti::showEvent(QShowEvent* e) {
    TelaBase::showEvent(e);
    if (comecou_ || !textos_.isEmpty()) return;
    Recursos::instancia().tocasom("penalty");
    if (humanobate_) return;
    // The computer's taker steps up at once.
    comecou_ = true;
    decisao_.batedor = batedorcontrahumano(jogo_, atacante_, escalacaode(jogo_, atacante_));
    goleiro_ = goleirohumano(jogo_, escalacaode(jogo_, defensor_));
    narra(nomejogador(jogo_, decisao_.batedor) + " " + tq(PREPARAADV[jogo_.aleatorio(5)]));
    depois(2000, [this] {
        narra(tq(CORRIDAADV[jogo_.aleatorio(4)]));
        depois(2000, [this] { batida(); });
    });
}

// Ignored when the kick already began or nothing is selected. comecou_ is set first so the
// selection handler can't re-enable the button. The taker's name is escaped because it goes into
// rich text.
void TelaPenalti::bate() {
    const QList<QTableWidgetItem*> sel = lista_->selectedItems();
    if (comecou_ || sel.isEmpty()) return;
    comecou_ = true;
    decisao_.batedor = jogadordalinha(sel.first()->row());
    bater_->hide();
    lista_->setEnabled(false);
    const QString nome = nomejogador(jogo_, decisao_.batedor).toHtmlEscaped();
    narra(nome + tq(PREPARA[jogo_.aleatorio(5)]));
    // The preparation line and the run-up line each stay for 2000 ms, scaled by ritmo, before
    // batida resolves the kick.
    depois(2000, [this] {
        narra(tq(CORRIDA[jogo_.aleatorio(4)]));
        depois(2000, [this] { batida(); });
    });
}

// Resolves the kick against goleiro_ and records resultado as 1 for a goal or 2 otherwise. Only
// the human-taker path plays a sound here; the computer path uses the save lines that name the
// human goalkeeper.
void TelaPenalti::batida() {
    const bool gol = cobrapenaltitela(jogo_, decisao_.batedor, goleiro_);
    decisao_.resultado = gol ? 1 : 2;
    const QString batedor = nomejogador(jogo_, decisao_.batedor);
    if (humanobate_) {
        Recursos::instancia().tocasom(gol ? "gol" : "goladv");
        const QString nome = batedor.toHtmlEscaped();
        narra(gol ? golhumano(jogo_.aleatorio(11), nome) : tq(PERDEUHUMANO[jogo_.aleatorio(11)]));
    } else {
        narra(gol ? goladversario(jogo_.aleatorio(6), batedor)
                  : defesahumana(jogo_.aleatorio(6), batedor, nomejogador(jogo_, goleiro_)));
    }
    // repaint paints the outcome immediately instead of waiting for the next queued update.
    repaint();
    // The outcome stays 2500 ms for the human taker and 2000 ms otherwise, scaled by ritmo, before
    // the dialog closes as Accepted.
    depois(humanobate_ ? 2500 : 2000, [this] { fechar(QDialog::Accepted); });
}

void TelaPenalti::keyPressEvent(QKeyEvent*) {
    // Nothing the keyboard does may cut the kick short.
}

} // namespace quintaro
