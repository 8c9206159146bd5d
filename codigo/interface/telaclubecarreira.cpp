// The club screen's way into the coach's career and the inbox: resignation, the human
// coaches, the coach moves and "Sua caixa de emails".
#include <QAction>
#include <QCursor>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QToolBar>
#include <QToolButton>

#include "dados/jogo.h"
#include "gestao/caixapostal.h"
#include "interface/quadrosqt.h"
#include "interface/rotulohtml.h"
#include "interface/telacaixapostal.h"
#include "interface/telacarreira.h"
#include "interface/telaclube.h"
#include "interface/telasqt.h"
#include "interface/textoqt.h"

namespace quintaro {

namespace {

// The inbox picture: an envelope.
QPixmap picturaenvelope() {
    // The pixmap is 26×20, the same size the button sets as its icon size, and it starts
    // transparent so only the envelope's body and flap are painted.
    QPixmap px(26, 20);
    px.fill(Qt::transparent);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(QColor(245, 240, 220));
    p.drawRect(QRectF(1.5, 2.5, 23, 15));
    // The two lines run from the top corners of the body and meet at (13, 11), near its middle,
    // which draws the flap as a V.
    p.drawLine(QPointF(1.5, 2.5), QPointF(13, 11));
    p.drawLine(QPointF(24.5, 2.5), QPointF(13, 11));
    return px;
}

} // namespace

// Puts the envelope button and the given line widget side by side; the line gets stretch factor 1,
// so it takes all the spare width and the button keeps its icon size. A click calls the copied
// abrir callback. The container is the connection's context object, so the connection ends when
// the container is destroyed.
QWidget* botaocaixapostal(QWidget* pai, QWidget* linha, std::function<void()> abrir) {
    auto* caixa = new QWidget(pai);
    auto* l = new QHBoxLayout(caixa);
    l->setContentsMargins(0, 0, 0, 0);
    auto* b = new QToolButton(caixa);
    b->setObjectName("caixapostal");
    b->setIcon(QIcon(picturaenvelope()));
    b->setIconSize(QSize(26, 20));
    b->setAutoRaise(true);
    b->setToolTip(tq("Abrir caixa de emails (F7)"));
    QObject::connect(b, &QToolButton::clicked, caixa, [abrir] { abrir(); });
    l->addWidget(b);
    l->addWidget(linha, 1);
    return caixa;
}

// Adds "Se demitir" to the options menu just before antesde; a null antesde appends it. Also
// creates the "rankingtecnicos" toolbar entry. montabarrahistorico finds that entry by its object
// name to put "Ranking de Técnicos" at its head, so this method must run first.
void TelaClube::montacarreira(QMenu* opcoes, QAction* antesde) {
    auto* demitir = new QAction(tq("Se demitir"), opcoes);
    opcoes->insertAction(antesde, demitir);
    connect(demitir, &QAction::triggered, this, [this] {
        if (!perguntasimnao(this, tq("Se demitir"), tq("Deseja mesmo se demitir do time atual?"))) return;
        // The resignation itself is left to whoever handles seDemitiu; this screen only asks for
        // confirmation.
        emit seDemitiu();
    });

    auto* tecnicos = new QMenu(this);
    QAction* humanos = tecnicos->addAction(tq("Adicionar/Remover ténicos"));
    connect(humanos, &QAction::triggered, this, [this] { abretela(new TelaTecnicosHumanos(jogo_, this)); });
    QAction* contratacoes = tecnicos->addAction(tq("Últimas contratações de técnicos"));
    connect(contratacoes, &QAction::triggered, this, [this] { abretela(new TelaContratacoesTecnicos(jogo_, this)); });
    auto* acao = barra_->addAction(tq("Ranking de técnicos"));
    acao->setToolTip(tq("Ranking de técnicos"));
    acao->setObjectName("rankingtecnicos");
    acao->setMenu(tecnicos);
    // Clicking the toolbar entry itself also pops the menu at the cursor, not only its drop-down
    // arrow.
    connect(acao, &QAction::triggered, this, [tecnicos] { tecnicos->exec(QCursor::pos()); });
}

void TelaClube::abrecaixapostal() {
    auto* tela = new TelaCaixaPostal(jogo_, clube_, this);
    // Closing the inbox shows what is left unread, without the 14-day rule of the screen's building.
    connect(tela, &QDialog::finished, this, [this] {
        int n = 0;
        // Each message of this club still unread adds one, since the bool converts to 0 or 1.
        for (const mensagem_& m : jogo_.mensagens) n += m.time == clube_ && !m.lido;
        noticias_->setText("<shad>" + textonaolidas(n) + "</shad>");
    });
    abretela(tela);
}

QString TelaClube::textonoticias() const { return noticias_->textoSimples(); }

} // namespace quintaro
