/*
 * Builds and drives the live round screen. The constructor lays out the caption, the clock row,
 * the division header and a grid area, opens the day's round if needed, then builds one line of
 * widgets per match. A single-shot timer calls tique, which runs the cycle's tick through tiquedia
 * and passes the returned Tique to aplica; aplica draws new events, the minute, the bar, the
 * half-time reset and the shoot-out pauses. The timer is restarted only while ativo_ is set.
 * mostrados_ counts the events already drawn, so each event is drawn and heard once across ticks
 * and antesdetaticas, and terminou is emitted once the cycle leaves the round stage.
 */
#include "interface/telarodada.h"

#include <QEventLoop>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

#include "competicoes/calendario.h"
#include "competicoes/classificacao.h"
#include "gestao/ciclo.h"
#include "interface/estilo.h"
#include "interface/recursos.h"
#include "interface/rotulohtml.h"
#include "interface/telapenalti.h"
#include "interface/telasqt.h"
#include "interface/textoqt.h"
#include "utils/traducao.h"

namespace quintaro {

namespace {

// Grid rows per column block: dispoe moves the 21st visible match to the top of a second block.
constexpr int LINHAS_POR_COLUNA = 20;
// Clock intervals in milliseconds for F1..F6; atualizavelocidade looks the current interval up
// here by position, so NOMES_VELOCIDADE must keep the same order.
constexpr int VELOCIDADES_TECLA[6] = {3000, 2000, 600, 300, 100, 50};
const char* NOMES_VELOCIDADE[6] = {TRADUZIVEL("Lento"),        TRADUZIVEL("Normal"),       TRADUZIVEL("Bem rápido"),
                                   TRADUZIVEL("Super rápido"), TRADUZIVEL("Ultra rápido"), TRADUZIVEL("Hiper rápido")};

// Text of a link to another division; dispoe makes one for each division that is not shown.
QString textoverdivisao(int d) { return tq("[ ver %1 ]").arg(q(nomedivisao(d))); }

// Club name label in the club's own background and text colours from corbgr; plain text format
// keeps a name from being read as markup. The fixed width set here is replaced by dispoe.
QLabel* nomeclube(const time_& t, Qt::Alignment a, QWidget* pai) {
    auto* l = new QLabel(q(t.nome.utf8()), pai);
    l->setTextFormat(Qt::PlainText);
    l->setFixedSize(170, 22);
    l->setAlignment(a | Qt::AlignVCenter);
    QFont f("Arial", 9);
    f.setBold(true);
    l->setFont(f);
    const QColor fundo = corbgr(t.cor), texto = corbgr(t.cortexto);
    l->setStyleSheet(QString("QLabel{background:%1;color:%2;border:1px solid rgba(0,0,0,120);padding:0 4px;}")
                         .arg(fundo.name(), texto.name()));
    return l;
}

// Score label that starts at "0"; atualizaplacar rewrites it only when the goals change.
QLabel* golslabel(QWidget* pai) {
    auto* l = new QLabel("0", pai);
    l->setFixedSize(24, 22);
    l->setAlignment(Qt::AlignCenter);
    QFont f("Arial", 11);
    f.setBold(true);
    l->setFont(f);
    l->setStyleSheet("QLabel{background:rgba(0,0,0,150);color:white;}");
    return l;
}
} // namespace

TelaRodada::TelaRodada(Jogo& jogo, QWidget* pai) : TelaBase(pai), jogo_(jogo) {
    setWindowTitle(tq("Rodada"));
    setFixedSize(1340, 720);
    relogio_ = new QTimer(this);
    // Single-shot: tique restarts the timer itself, so an interval change applies from the next
    // tick and timeouts cannot pile up while a tick runs.
    relogio_->setSingleShot(true);
    connect(relogio_, &QTimer::timeout, this, [this] { tique(); });

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(16, 12, 16, 12);
    legenda_ = titulo({}, this);
    v->addWidget(legenda_, 0, Qt::AlignHCenter);

    auto* relogio = new QHBoxLayout;
    tempo_ = rotulo("", this);
    minuto_ = rotulo("", this);
    QFont fm("Arial", 16);
    fm.setBold(true);
    minuto_->setFont(fm);
    minuto_->setMinimumWidth(130);
    tempo_->setFont(QFont("Arial", 12, QFont::Bold));
    tempo_->setMinimumWidth(130);
    barra_ = new QProgressBar(this);
    // A half is 0..45 steps; values come from Tique.barra in aplica.
    barra_->setRange(0, 45);
    barra_->setValue(0);
    barra_->setTextVisible(false);
    barra_->setFixedHeight(14);
    velocidade_ = new RotuloHtml(this);
    velocidade_->setCorPadrao(QColor(220, 220, 220));
    // Room for the longest speed name, so the progress bar keeps its width at every speed.
    const QString maislonga = tq("Velocidade: %1").arg(tq("Super rápido"));
    velocidade_->setFixedWidth(QFontMetrics(velocidade_->font()).horizontalAdvance(maislonga) + 16);
    relogio->addWidget(tempo_);
    relogio->addWidget(minuto_);
    relogio->addWidget(barra_, 1);
    relogio->addSpacing(20);
    relogio->addWidget(velocidade_);
    v->addLayout(relogio);

    auto* cab = new QHBoxLayout;
    cabecalho_ = new RotuloHtml(this);
    cabecalho_->setCorPadrao(QColor(255, 230, 120));
    QFont fc("Arial", 11);
    fc.setBold(true);
    cabecalho_->setFont(fc);
    cab->addWidget(cabecalho_);
    cab->addStretch(1);
    // Holds the division links that dispoe rebuilds; its layout is created here because dispoe
    // adds through barralinks_->layout().
    barralinks_ = new QWidget(this);
    auto* hl = new QHBoxLayout(barralinks_);
    hl->setContentsMargins(0, 0, 0, 0);
    cab->addWidget(barralinks_);
    v->addLayout(cab);

    area_ = new QWidget(this);
    grade_ = new QGridLayout(area_);
    grade_->setContentsMargins(0, 0, 0, 0);
    grade_->setHorizontalSpacing(4);
    grade_->setVerticalSpacing(3);
    v->addWidget(area_, 1);
    auto* dica = rotulo(tq("F1 a F6: velocidade do jogo"), this);
    dica->setStyleSheet("color:#bbbbbb");
    v->addWidget(dica);

    // Substitutions made on the tactics screen appear here at once.
    if (auto* qt = dynamic_cast<TelasQt*>(jogo_.telas)) qt->definerodada(this);

    // The day's round opens with the screen, so its lines are there before the first tick.
    if (jogo_.ciclo.etapa == Etapa::rodada && !jogo_.rodada.aberta) abrerodada(jogo_);
    // Runs after abrerodada so the lines are built from the round's match list.
    montalinhas();
    atualizavelocidade();
}

// With no human match the round uses opnhvelocidade, otherwise opvelocidade; the F keys only set
// opvelocidade.
int TelaRodada::intervalo() const {
    return jogo_.rodada.humanas.empty() ? jogo_.estado.opnhvelocidade : jogo_.estado.opvelocidade;
}

void TelaRodada::atualizavelocidade() {
    const int ms = intervalo();
    QString nome;
    // An interval that matches none of the six is shown raw, e.g. 1500 gives "1500 ms".
    for (int k = 0; k < 6; ++k)
        if (VELOCIDADES_TECLA[k] == ms) nome = tq(NOMES_VELOCIDADE[k]);
    velocidade_->setText("<shad>" + tq("Velocidade: %1").arg(nome.isEmpty() ? QString::number(ms) + " ms" : nome) + "</shad>");
}

void TelaRodada::montalinhas() {
    // Deleting the old widgets also takes them out of the grid; linhas_ is rebuilt in the same
    // order as jogosdarodada, so both share the index m.
    for (Linha& l : linhas_) {
        for (QWidget* w : std::initializer_list<QWidget*>{l.casa, l.golscasa, l.x, l.golsfora, l.fora, l.icone, l.evento})
            delete w;
    }
    linhas_.clear();
    const Rodada& r = jogo_.rodada;
    // aplica compares this with the round's competition to tell when a new competition's matches
    // have been set up.
    competicao_ = r.competicao;
    // Zero makes mostrapendentes start again from the round's first event on these new lines.
    mostrados_ = 0;
    intervalomostrado_ = false;
    legenda_->setText("<shad><b>" + q(legendarodada(jogo_)).toHtmlEscaped() + "</b></shad>");
    const bool liga = jogo_.estado.competicaoatual == LIGA;
    int humana = -1;
    for (size_t m = 0; m < r.jogosdarodada.size(); ++m) {
        const quintaro::jogo_& p = r.jogosdarodada[m];
        // Slot 1 of time is the home club and slot 2 the away club; an index outside jogo_.times
        // maps to an empty club, so the match still gets a line.
        const int h = p.time[1], fv = p.time[2];
        static const time_ vazio{};
        auto clube = [&](int c) -> const time_& {
            return c >= 0 && static_cast<size_t>(c) < jogo_.times.size() ? jogo_.times[static_cast<size_t>(c)] : vazio;
        };
        const time_& th = clube(h);
        const time_& tv = clube(fv);
        Linha l;
        l.casa = nomeclube(th, Qt::AlignRight, area_);
        l.golscasa = golslabel(area_);
        l.x = rotulo("x", area_);
        l.golsfora = golslabel(area_);
        l.fora = nomeclube(tv, Qt::AlignLeft, area_);
        l.icone = new QLabel(area_);
        l.icone->setFixedSize(18, 18);
        l.evento = new RotuloHtml(area_);
        l.evento->setFixedSize(240, 22);
        // Outside a league every match is in division 1; in a league a division below 1 counts as
        // 1.
        l.divisao = liga ? std::max(1, th.divisao) : 1;
        // The first match with a human club chooses the division shown first, e.g. a human club in
        // division 2 gives divisao_ 2; without one, division 1.
        if (humana < 0 && (th.humano || tv.humano)) humana = l.divisao;
        linhas_.push_back(l);
        // The new line's cached goals are -1, so both score labels are written here.
        atualizaplacar(static_cast<int>(m));
    }
    divisao_ = humana > 0 ? humana : 1;
    dispoe();
}

void TelaRodada::mostradivisao(int divisao) {
    divisao_ = divisao;
    dispoe();
}

void TelaRodada::dispoe() {
    // deleteLater rather than delete, because a link's own click can lead here through
    // mostradivisao.
    for (RotuloHtml* r : links_) r->deleteLater();
    links_.clear();
    std::vector<int> divisoes;
    for (const Linha& l : linhas_)
        if (std::find(divisoes.begin(), divisoes.end(), l.divisao) == divisoes.end()) divisoes.push_back(l.divisao);
    std::sort(divisoes.begin(), divisoes.end());
    const bool liga = jogo_.estado.competicaoatual == LIGA;
    cabecalho_->setText(liga ? "<shad>" + q(nomedivisao(divisao_)) + "</shad>" : QString());
    // Links appear only when the matches span more than one division: one for each division except
    // the shown one, in ascending order.
    if (divisoes.size() > 1)
        for (int d : divisoes) {
            if (d == divisao_) continue;
            auto* r = new RotuloHtml("<shad><u>" + textoverdivisao(d) + "</u></shad>", barralinks_);
            r->setCorPadrao(QColor(150, 210, 255));
            r->setClicavel(true);
            connect(r, &RotuloHtml::clicado, this, [this, d] { mostradivisao(d); });
            barralinks_->layout()->addWidget(r);
            links_.push_back(r);
        }
    int visiveis = 0;
    for (const Linha& l : linhas_) visiveis += l.divisao == divisao_;
    // One wide column up to twenty matches, two narrower ones beyond.
    const bool duas = visiveis > LINHAS_POR_COLUNA;
    int n = 0;
    for (Linha& l : linhas_) {
        const bool ve = l.divisao == divisao_;
        // Two columns, at 150 and 210 pixels against 190 and 560, keep both blocks inside the
        // fixed window width.
        l.casa->setFixedWidth(duas ? 150 : 190);
        l.fora->setFixedWidth(duas ? 150 : 190);
        l.evento->setFixedWidth(duas ? 210 : 560);
        // Every widget leaves the grid, so positions are rebuilt from scratch. Lines of other
        // divisions keep their widgets, only hidden.
        for (QWidget* w : std::initializer_list<QWidget*>{l.casa, l.golscasa, l.x, l.golsfora, l.fora, l.icone, l.evento}) {
            grade_->removeWidget(w);
            w->setVisible(ve);
        }
        if (!ve) continue;
        // Each block spans 8 columns, 7 widgets and one empty gap; e.g. the 24th visible match (n
        // = 23) goes to row 3, columns 8..14.
        const int linha = n % LINHAS_POR_COLUNA, base = (n / LINHAS_POR_COLUNA) * 8;
        grade_->addWidget(l.casa, linha, base + 0);
        grade_->addWidget(l.golscasa, linha, base + 1);
        grade_->addWidget(l.x, linha, base + 2);
        grade_->addWidget(l.golsfora, linha, base + 3);
        grade_->addWidget(l.fora, linha, base + 4);
        grade_->addWidget(l.icone, linha, base + 5);
        grade_->addWidget(l.evento, linha, base + 6);
        ++n;
    }
    // Stretch on row 20 and column 15, just past the last row and the second block's last column,
    // keeps the lines packed at the top left.
    grade_->setRowStretch(LINHAS_POR_COLUNA, 1);
    grade_->setColumnStretch(15, 1);
}

void TelaRodada::atualizaplacar(int m) {
    const quintaro::jogo_& p = jogo_.rodada.jogosdarodada[static_cast<size_t>(m)];
    Linha& l = linhas_[static_cast<size_t>(m)];
    // Linha.gols caches what the labels show; p.gols[1] and p.gols[2] are home and away.
    if (l.gols[0] != p.gols[1]) {
        l.gols[0] = p.gols[1];
        l.golscasa->setText(QString::number(p.gols[1]));
    }
    if (l.gols[1] != p.gols[2]) {
        l.gols[1] = p.gols[2];
        l.golsfora->setText(QString::number(p.gols[2]));
    }
}

void TelaRodada::iniciarelogio() {
    ativo_ = true;
    relogio_->start(intervalo());
}

void TelaRodada::pararelogio() {
    ativo_ = false;
    relogio_->stop();
}

bool TelaRodada::relogioativo() const { return ativo_; }

void TelaRodada::tique() {
    // Stopping first means a direct call leaves no pending timeout that would tick again right
    // after.
    relogio_->stop();
    if (jogo_.ciclo.etapa != Etapa::rodada) return;
    // antesdetaticas acts only while this flag is set, i.e. for tactics screens opened from inside
    // tiquedia.
    notique_ = true;
    const Tique t = tiquedia(jogo_);
    notique_ = false;
    aplica(t);
    // Leaving the round stage means the day is over: the clock is marked off and not restarted.
    if (jogo_.ciclo.etapa != Etapa::rodada) {
        ativo_ = false;
        emit terminou();
        return;
    }
    // Restarts only if still active, so a pararelogio during the tick (hideEvent does one) leaves
    // the clock stopped.
    if (ativo_) relogio_->start(intervalo());
}

void TelaRodada::mostrapendentes() {
    const Rodada& r = jogo_.rodada;
    // Draws every event from mostrados_ to the end. An event whose match has no line here is still
    // counted, but it gets no sound.
    for (; mostrados_ < r.eventos.size(); ++mostrados_) {
        const int e = static_cast<int>(mostrados_);
        const ExibicaoEvento x = exibeevento(jogo_, e);
        mostraevento(e);
        if (x.partida < 0 || static_cast<size_t>(x.partida) >= linhas_.size()) continue;
        if (!x.som.empty()) Recursos::instancia().tocasom(q(x.som));
        if (x.expulsaohumana) Recursos::instancia().tocasom("expulsao");
    }
}

// The label is set on every call, but the whistle plays once per half time, until aplica resets
// intervalomostrado_.
void TelaRodada::mostraintervalo() {
    minuto_->setText(tq("Intervalo"));
    if (intervalomostrado_) return;  // the whistle blew before the tactics screens
    intervalomostrado_ = true;
    Recursos::instancia().tocasom("intervalo");
}

void TelaRodada::antesdetaticas() {
    if (!notique_ || jogo_.ciclo.etapa != Etapa::rodada) return;
    mostrapendentes();
    if (jogo_.rodada.contador == PASSO_INTERVALO) mostraintervalo();
    // repaint paints at once instead of scheduling an update, so the drawing is on screen before
    // the tactics screen opens.
    repaint();
}

void TelaRodada::aplica(const Tique& t) {
    const Rodada& r = jogo_.rodada;
    // Another shown competition of the day has been set up: the last one's lines stay
    // while its shoot-outs are told, then the new lines.
    const bool novacompeticao = t.fimdacompeticao && !r.encerrada && r.competicao != competicao_;
    if (!novacompeticao) mostrapendentes();
    if (t.minuto >= 0 && !novacompeticao) minuto_->setText(QString::number(t.minuto) + "'");
    if (t.barra >= 0 && !novacompeticao) barra_->setValue(t.barra);
    // Half time clears the icons and event texts of every line. The flag is reset afterwards so
    // the next half time whistles again.
    if (t.intervalo) {
        mostraintervalo();
        for (Linha& l : linhas_) {
            if (!l.nomeicone.isEmpty()) {
                l.icone->clear();
                l.nomeicone.clear();
            }
            l.evento->setText({});
        }
        intervalomostrado_ = false;
    }
    if (!t.rotulo.empty()) tempo_->setText(q(t.rotulo));
    for (const std::string& s : t.sons) Recursos::instancia().tocasom(q(s));
    if (t.desempate) {
        tempo_->setText(tq("Desempate por Penaltis"));
        repaint();
        // A lone shoot-out pauses 3000 ms and otherwise 30 ms, each passed through pausapenaltis
        // before the wait.
        const int ms = t.desempateunico ? 3000 : 30;
        emit pausadesempate(ms);
        QEventLoop espera;
        QTimer::singleShot(pausapenaltis(ms), &espera, &QEventLoop::quit);
        // The local loop blocks the tick but keeps painting and timers running.
        // ExcludeUserInputEvents keeps speed keys and Enter from acting during the pause.
        espera.exec(QEventLoop::ExcludeUserInputEvents);
    }
    // The new competition's lines are built only after the old one's shoot-outs have been told.
    if (novacompeticao) montalinhas();
}

void TelaRodada::mostraevento(int evento) {
    const ExibicaoEvento x = exibeevento(jogo_, evento);
    // Events of matches without a line here are ignored.
    if (x.partida < 0 || static_cast<size_t>(x.partida) >= linhas_.size()) return;
    Linha& l = linhas_[static_cast<size_t>(x.partida)];
    l.evento->setText(q(x.linha));
    const QString icone = q(x.icone);
    // The pixmap is reloaded only when the icon name changes; an empty name clears the icon.
    if (icone != l.nomeicone) {
        l.nomeicone = icone;
        const QPixmap p = icone.isEmpty() ? QPixmap() : Recursos::instancia().icone(icone);
        l.icone->setPixmap(p.isNull() ? p : p.scaled(18, 18, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    atualizaplacar(x.partida);
}

void TelaRodada::abretaticas() {
    const Rodada& r = jogo_.rodada;
    if (jogo_.ciclo.etapa != Etapa::rodada || r.humanas.empty() || !jogo_.telas) return;
    // Always the first human match of the round; the side is 1 when its home club is human,
    // otherwise 2.
    const int m = r.humanas.front();
    if (m < 0 || static_cast<size_t>(m) >= r.jogosdarodada.size()) return;
    const quintaro::jogo_& p = r.jogosdarodada[static_cast<size_t>(m)];
    const int casa = p.time[1];
    const bool casahumana = casa >= 0 && static_cast<size_t>(casa) < jogo_.times.size() && jogo_.times[static_cast<size_t>(casa)].humano;
    // Records whether the clock ran, so closing the tactics screen restarts it only in that case.
    const bool ativo = ativo_;
    pararelogio();
    jogo_.telas->taticas(jogo_, m, casahumana ? 1 : 2);
    if (ativo) iniciarelogio();
}

void TelaRodada::keyPressEvent(QKeyEvent* e) {
    const int k = e->key();
    // Alt+F4 and other chords are not speed keys.
    const bool simples = (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (k >= Qt::Key_F1 && k <= Qt::Key_F6 && simples) {
        jogo_.estado.opvelocidade = VELOCIDADES_TECLA[k - Qt::Key_F1];
        atualizavelocidade();
        // Restarts with the new interval only if a timeout is pending; during a tick the timer is
        // stopped, and tique's own restart uses the new interval.
        if (ativo_ && relogio_->isActive()) relogio_->start(intervalo());
        return;
    }
    if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Space) {
        abretaticas();
        return;
    }
    // Escape and F1..F6 with modifiers are swallowed here and never reach TelaBase.
    if (k == Qt::Key_Escape || (k >= Qt::Key_F1 && k <= Qt::Key_F6)) return;
    TelaBase::keyPressEvent(e);
}

void TelaRodada::showEvent(QShowEvent* e) {
    TelaBase::showEvent(e);
}

void TelaRodada::hideEvent(QHideEvent* e) {
    // A hidden screen never keeps ticking.
    pararelogio();
    TelaBase::hideEvent(e);
}

QString TelaRodada::legenda() const { return legenda_->textoSimples(); }
QString TelaRodada::textominuto() const { return minuto_->text(); }
QString TelaRodada::textotempo() const { return tempo_->text(); }
int TelaRodada::barra() const { return barra_->value(); }
// These accessors do not check bounds: m must be below numlinhas().
QString TelaRodada::mandante(int m) const { return linhas_[static_cast<size_t>(m)].casa->text(); }
QString TelaRodada::visitante(int m) const { return linhas_[static_cast<size_t>(m)].fora->text(); }
QString TelaRodada::placar(int m) const {
    const Linha& l = linhas_[static_cast<size_t>(m)];
    return l.golscasa->text() + " x " + l.golsfora->text();
}
QString TelaRodada::evento(int m) const { return linhas_[static_cast<size_t>(m)].evento->textoSimples(); }
QString TelaRodada::icone(int m) const { return linhas_[static_cast<size_t>(m)].nomeicone; }
// isHidden reflects dispoe's setVisible, so only lines of the shown division count as visible.
bool TelaRodada::linhavisivel(int m) const { return !linhas_[static_cast<size_t>(m)].casa->isHidden(); }

} // namespace quintaro
