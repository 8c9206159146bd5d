/*
 * Builds a fixed-size knockout-bracket window, either for a national cup (code 2) or for the
 * second phase of a continental cup (any other code). The ties come from chavecopa or
 * chavecontinental as one flat list, phase by phase, and box i shows tie i in a mirrored layout
 * with the final in the middle column. Boxes beyond the list stay blank. A champion banner under
 * the final is shown only when the last tie has a winner. The accessors read back the title, each
 * box's uncut text from its tooltip, and the champion's name and colours. abrechave builds the
 * screen and hands it to abretela.
 */
#include "interface/telachave.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include "dados/vocabulario.h"
#include "interface/estilo.h"
#include "interface/quadrosqt.h"
#include "interface/rotulohtml.h"
#include "interface/textoqt.h"

namespace quintaro {

namespace {
// Window size; the column spacing and the Fechar button's place are both derived from these.
constexpr int LARGURA = 1300, ALTURA = 700;
// Box width and height, the top offset of the bracket, and the height of the band that each
// column's boxes share evenly.
constexpr int CAIXAL = 134, CAIXAA = 52, TOPO = 60, AREA = 560;
} // namespace

TelaChave::TelaChave(Jogo& jogo, int codigo, int alvo, QWidget* pai) : TelaBase(pai), jogo_(jogo) {
    setWindowTitle(tq("Tabela", "chave de mata-mata"));
    setFixedSize(LARGURA, ALTURA);
    QString titulo;
    if (codigo == 2) {
        confrontos_ = chavecopa(jogo_, alvo);
        // A league index outside jogo_.ligas gives country -1 to nomecopanacional.
        const int pais = alvo >= 0 && alvo < static_cast<int>(jogo_.ligas.size()) ? jogo_.ligas[static_cast<size_t>(alvo)].pais : -1;
        // "Copa " + the country with its article is the cup's own name.
        titulo = tq("Tabela da %1").arg(q(nomecopanacional(pais)));
    } else {
        confrontos_ = chavecontinental(jogo_, codigo, alvo);
        // Code 4 picks between the two first-tier cups, other codes between the second-tier ones;
        // alvo 1 means the Americas, any other value means Europe.
        if (codigo == 4) titulo = alvo == 1 ? tq("Libertadores - 2ª Fase") : tq("Liga dos Campeões - 2ª Fase");
        else titulo = alvo == 1 ? tq("Copa Sul-Americana - 2ª Fase") : tq("Liga Europa da UEFA - 2ª Fase");
    }
    titulo_ = quintaro::titulo(titulo, this);
    titulo_->setGeometry(20, 10, LARGURA - 40, 34);

    // Mirrored bracket: the first half of each phase on the left, the second on the right,
    // the final in the middle column.
    const int fases = codigo == 2 ? 5 : 4;
    const int colunas = 2 * fases - 1;
    // Horizontal step between column lefts, chosen so the last column's box ends 20 px from the
    // right edge. Cup: (1300 - 40 - 134) / 8 = 140; continental: 1126 / 6 = 187.
    const int passo = (LARGURA - 40 - CAIXAL) / (colunas - 1);
    size_t i = 0;
    for (int f = 0; f < fases; ++f) {
        // Ties in phase f halve each phase: a cup has 16, 8, 4, 2 and 1 (31 boxes), a continental
        // bracket has 8, 4, 2 and 1 (15 boxes).
        const int n = 1 << (fases - 1 - f);
        for (int k = 0; k < n; ++k, ++i) {
            int coluna, posicao, porlado;
            if (f == fases - 1) {
                coluna = fases - 1;
                posicao = 0;
                porlado = 1;
            } else {
                // The first half of a phase's ties go in column f counted from the left, the rest
                // in the mirrored column counted from the right; posicao is the rank within that
                // side.
                porlado = n / 2;
                const bool esquerda = k < porlado;
                coluna = esquerda ? f : colunas - 1 - f;
                posicao = esquerda ? k : k - porlado;
            }
            auto* caixa = new QLabel(this);
            caixa->setObjectName("caixa" + QString::number(i));
            caixa->setFrameShape(QFrame::Box);
            caixa->setAutoFillBackground(true);
            caixa->setStyleSheet("QLabel { background: #f4f4ea; color: #101010; border: 1px solid #404040; font-size: 8pt; padding: 1px; }");
            // Each side's band of AREA is split into porlado slots and the box is centred in slot
            // posicao. With porlado 8 and posicao 0: 60 + 560/16 - 26 = 69. The final (porlado 1)
            // lands at 60 + 280 - 26 = 314.
            const int y = TOPO + (2 * posicao + 1) * AREA / (2 * porlado) - CAIXAA / 2;
            caixa->setGeometry(20 + coluna * passo, y, CAIXAL, CAIXAA);
            if (i < confrontos_.size()) {
                const ConfrontoChave& c = confrontos_[i];
                // A tie with neither side known keeps an empty box.
                if (c.mandante >= 0 || c.visitante >= 0) {
                    // Long names are cut to the box; the hint keeps them whole.
                    QFont fonte = caixa->font();
                    fonte.setPointSize(8);
                    const QFontMetrics fm(fonte);
                    // Cuts a name to the box width minus 8 px of padding and border.
                    auto cabe = [&](const QString& t) { return fm.elidedText(t, Qt::ElideRight, CAIXAL - 8); };
                    const QString inteiro = nomeclube(jogo_, c.mandante) + "\n" + nomeclube(jogo_, c.visitante) + "\n" + q(c.placar);
                    caixa->setText(cabe(nomeclube(jogo_, c.mandante)) + "\n" + cabe(nomeclube(jogo_, c.visitante)) + "\n" + q(c.placar));
                    caixa->setToolTip(inteiro);
                }
            }
            caixas_ << caixa;
        }
    }

    campeao_ = new QLabel(this);
    campeao_->setAlignment(Qt::AlignCenter);
    // The banner is centred under the final box, 40 px further left and 80 px wider than it, just
    // below the bracket's middle.
    campeao_->setGeometry(20 + (fases - 1) * passo - 40, TOPO + AREA / 2 + CAIXAA, CAIXAL + 80, 36);
    const ConfrontoChave* final = confrontos_.empty() ? nullptr : &confrontos_.back();
    if (final && final->vencedor >= 0) {
        const time_& t = jogo_.times[static_cast<size_t>(final->vencedor)];
        QFont f = campeao_->font();
        f.setBold(true);
        f.setPointSize(12);
        campeao_->setFont(f);
        // Plain text keeps a club name from being read as markup.
        campeao_->setTextFormat(Qt::PlainText);
        campeao_->setText(nomeclube(jogo_, final->vencedor));
        campeao_->setStyleSheet(QString("QLabel { background: %1; color: %2; border: 2px solid %2; }")
                                    .arg(corbgr(t.cor).name(), corbgr(t.cortexto).name()));
    } else {
        campeao_->hide();
    }

    auto* fechar = new QPushButton(tq("Fechar"), this);
    fechar->setGeometry(LARGURA - 150, ALTURA - 50, 130, 34);
    connect(fechar, &QPushButton::clicked, this, [this] { this->fechar(); });
}

QString TelaChave::titulo() const { return titulo_->textoSimples(); }
// An index outside the boxes yields an empty string instead of failing.
QString TelaChave::textocaixa(int i) const { return i >= 0 && i < caixas_.size() ? caixas_[i]->toolTip() : QString(); }
QString TelaChave::campeao() const { return campeao_->isHidden() ? QString() : campeao_->text(); }

// Reads the same last tie as the banner does, so it returns an invalid QColor exactly when the
// banner is hidden.
QColor TelaChave::corcampeao() const {
    const ConfrontoChave* f = confrontos_.empty() ? nullptr : &confrontos_.back();
    return f && f->vencedor >= 0 ? corbgr(jogo_.times[static_cast<size_t>(f->vencedor)].cor) : QColor();
}
QColor TelaChave::cortextocampeao() const {
    const ConfrontoChave* f = confrontos_.empty() ? nullptr : &confrontos_.back();
    return f && f->vencedor >= 0 ? corbgr(jogo_.times[static_cast<size_t>(f->vencedor)].cortexto) : QColor();
}

TelaChave* abrechave(Jogo& jogo, int codigo, int alvo, QWidget* pai) {
    auto* t = new TelaChave(jogo, codigo, alvo, pai);
    abretela(t);
    return t;
}

} // namespace quintaro
