/*
 * Builds a chart window with Qt Charts of one of three kinds: a club's league position round by
 * round, its final place and division season by season, or a player's history. The constructor
 * picks the club whose colours paint the window, styles the chart, hands off to one mont* builder
 * that adds series and axes and sets vazio_, then lays an explanation over an empty plot and
 * colours every axis. Hover tips go through dicasde, which turns a hovered point into the nearest
 * point's index and passes it to a text function from the builder, and mostradica, which shows the
 * tip and keeps it in dica_. abregrafico creates the window and opens it with abretela.
 */
#include "interface/telagraficos.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCursor>
#include <QLineSeries>
#include <QScatterSeries>
#include <QToolTip>
#include <QValueAxis>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "competicoes/calendario.h"
#include "competicoes/campanhas.h"
#include "competicoes/classificacao.h"
#include "competicoes/series.h"
#include "interface/estilo.h"
#include "interface/quadrosqt.h"
#include "interface/rotulohtml.h"
#include "interface/textoqt.h"
#include "utils/traducao.h"

namespace quintaro {

namespace {

// The club whose colours paint a chart: the player's club, else the club in turn.
int clubedografico(const Jogo& jogo, TelaGrafico::Tipo tipo, int alvo) {
    // For the club kinds alvo already is a club index. For a player, index 0 counts as no player;
    // a valid player gives their club, otherwise clubereferencia is used, and club 0 if that is
    // negative.
    if (tipo != TelaGrafico::Tipo::jogador) return alvo;
    if (alvo > 0 && alvo < static_cast<int>(jogo.jogadores.size())) {
        const int t = jogo.jogadores[static_cast<size_t>(alvo)].time;
        if (t >= 0 && t < static_cast<int>(jogo.times.size())) return t;
    }
    const int r = clubereferencia(jogo);
    return r >= 0 ? r : 0;
}

// The club's colour for lines and bars; a near-white colour gives way to its text colour.
QColor cordaserie(const time_& t) {
    // Near-white means all three channels above 230; white would vanish on the light plot
    // (250,250,245), so the text colour draws the series instead.
    const QColor c = corbgr(t.cor);
    return c.red() > 230 && c.green() > 230 && c.blue() > 230 ? corbgr(t.cortexto) : c;
}

// An out-of-range index or 0 gives an empty name.
QString nomejogador(const Jogo& jogo, int j) {
    return j > 0 && j < static_cast<int>(jogo.jogadores.size())
               ? QString::fromStdString(jogo.jogadores[static_cast<size_t>(j)].nome.utf8())
               : QString();
}

// One decimal place: 7 shows as "7.0", 6.5 as "6.5".
QString textonota(double n) { return QString::number(n, 'f', 1); }

} // namespace

TelaGrafico::TelaGrafico(Jogo& jogo, Tipo tipo, int alvo, QWidget* pai)
    : TelaDoClube(jogo, clubedografico(jogo, tipo, alvo), pai), tipo_(tipo) {
    setFixedSize(900, 560);
    auto* geral = new QVBoxLayout(this);
    grafico_ = new QChart;
    grafico_->setAnimationOptions(QChart::NoAnimation);
    grafico_->legend()->setVisible(true);
    grafico_->legend()->setAlignment(Qt::AlignBottom);
    const time_& t = jogo_.times.at(static_cast<size_t>(clube_));
    // The chart's frame in the club's colours, its plot on a light ground that every line reads on.
    grafico_->setBackgroundBrush(corbgr(t.cor));
    grafico_->setTitleBrush(corbgr(t.cortexto));
    grafico_->legend()->setLabelColor(corbgr(t.cortexto));
    // A light plot area under the club-coloured frame keeps every line readable.
    grafico_->setPlotAreaBackgroundBrush(QColor(250, 250, 245));
    grafico_->setPlotAreaBackgroundVisible(true);
    grafico_->setBackgroundRoundness(0);
    vista_ = new QChartView(grafico_, this);
    vista_->setRenderHint(QPainter::Antialiasing);
    // A transparent view lets the chart's club-coloured background show at the edges.
    vista_->setStyleSheet("background: transparent; border: none;");
    geral->addWidget(vista_, 1);
    // Each builder sets vazio_, which the overlay below reads.
    switch (tipo) {
        case Tipo::rodadas: montarodadas(alvo); break;
        case Tipo::temporadas: montatemporadas(alvo); break;
        case Tipo::jogador: montajogador(alvo); break;
    }
    // An empty chart says why, over its plot.
    if (vazio_) {
        // Indexed by the integer value of tipo, so these texts must stay in the enum's order.
        static const char* const TEXTOS[3] = {
            TRADUZIVEL("Nenhuma rodada do campeonato jogada nesta temporada ainda."),
            TRADUZIVEL("Nenhuma temporada encerrada ainda: a primeira aparece aqui ao fim do campeonato."),
            TRADUZIVEL("Nenhum jogo com nota nesta temporada ainda.<br>(As notas dos jogos ficam guardadas só na temporada atual.)")};
        avisovazio_ = new RotuloHtml("<shad><b>" + tq(TEXTOS[static_cast<int>(tipo)]) + "</b></shad>", vista_);
        QFont f = avisovazio_->font();
        f.setPointSize(12);
        avisovazio_->setFont(f);
        avisovazio_->setCorPadrao(QColor(40, 40, 40));
        avisovazio_->setAlinhamento(Qt::AlignCenter);
        // A band 800 pixels wide starting 40 pixels in (900 − 2·40 − 20), placed over the view
        // near the top of the plot.
        avisovazio_->setGeometry(40, 150, 900 - 2 * 40 - 20, 90);
    }
    // Axis labels in the club's text colour.
    for (QAbstractAxis* eixo : grafico_->axes()) {
        eixo->setLabelsBrush(corbgr(t.cortexto));
        eixo->setTitleBrush(corbgr(t.cortexto));
    }
    rodapefechar(this, geral);
}

// Empty when the chart has data, since the overlay is only made for an empty chart.
QString TelaGrafico::textovazio() const { return avisovazio_ ? avisovazio_->textoSimples() : QString(); }

void TelaGrafico::mostradica(const QString& texto) {
    dica_ = texto;
    // Names read exactly as written: the tip is never taken for mark-up.
    QToolTip::showText(QCursor::pos(), "<p style='white-space:pre'>" + texto.toHtmlEscaped() + "</p>", vista_);
}

void TelaGrafico::dicasde(QXYSeries* serie, std::function<QString(int)> texto) {
    connect(serie, &QXYSeries::hovered, this, [this, serie, texto](const QPointF& p, bool dentro) {
        // Leaving a series hides the tip.
        if (!dentro) {
            QToolTip::hideText();
            return;
        }
        int melhor = -1;
        qreal distancia = 0;
        for (int i = 0; i < serie->count(); ++i) {
            // Distance is the x gap plus the y gap weighted by 0.01, so x decides: hovering at x
            // 3.4 over points at 3 and 4 gives 0.4 against 0.6 and picks the point at 3. The index
            // is the point's position in the series, which every builder keeps in step with its
            // own vector.
            const qreal d = std::abs(serie->at(i).x() - p.x()) + std::abs(serie->at(i).y() - p.y()) * 0.01;
            if (melhor < 0 || d < distancia) {
                melhor = i;
                distancia = d;
            }
        }
        // melhor stays −1 only for a series with no points.
        if (melhor >= 0) mostradica(texto(melhor));
    });
}

void TelaGrafico::montarodadas(int clube) {
    setWindowTitle(tq("Posição por rodada"));
    const time_& t = jogo_.times.at(static_cast<size_t>(clube));
    // The club name is escaped so it cannot be taken as markup in the chart title.
    grafico_->setTitle(tq("%1 - posição na %2, rodada a rodada").arg(nomeclube(jogo_, clube).toHtmlEscaped(), q(nomedivisao(t.divisao))));
    const std::vector<PosicaoRodada> serie = posicaoporrodada(jogo_, clube);
    vazio_ = serie.empty();
    auto* linha = new QLineSeries;
    linha->setName(tq("Posição"));
    QPen caneta(cordaserie(t), 3);
    linha->setPen(caneta);
    linha->setPointsVisible(true);
    // x is the round number and y the table position.
    for (const PosicaoRodada& p : serie) linha->append(p.numero, p.posicao);
    grafico_->addSeries(linha);

    const int n = timespordivisao(jogo_);
    auto* x = new QValueAxis;
    x->setTitleText(tq("Rodada"));
    x->setLabelFormat("%d");
    // Room for a full double round robin: with n = 20 clubs that is 38 rounds, or more if the
    // series holds more points.
    const int rodadas = std::max<int>(2 * (n - 1), static_cast<int>(serie.size()));
    x->setRange(1, rodadas);
    // Ticks on whole rounds only.
    x->setTickType(QValueAxis::TicksDynamic);
    x->setTickAnchor(1);
    // The interval is rodadas/18 rounded up, so 38 rounds gives 3 and ticks at 1, 4, 7 and so on,
    // with at most 18 labels.
    x->setTickInterval((rodadas + 17) / 18);
    auto* y = new QValueAxis;
    y->setTitleText(tq("Posição"));
    y->setLabelFormat("%d");
    // One tick per position from 1 to n.
    y->setRange(1, n);
    y->setTickCount(n);
    y->setReverse(true);  // first place at the top
    grafico_->addAxis(x, Qt::AlignBottom);
    grafico_->addAxis(y, Qt::AlignLeft);
    linha->attachAxis(x);
    linha->attachAxis(y);
    // serie is copied into the lambda so the tips still have it after the builder returns.
    dicasde(linha, [serie](int i) {
        const PosicaoRodada& p = serie[static_cast<size_t>(i)];
        return tq("Rodada %1 (%2): %3º colocado, %4 pontos")
            .arg(QString::number(p.numero), q(textorodada(p.rodada)), QString::number(p.posicao), QString::number(p.pontos));
    });
}

void TelaGrafico::montatemporadas(int clube) {
    setWindowTitle(tq("Temporadas"));
    const time_& t = jogo_.times.at(static_cast<size_t>(clube));
    grafico_->setTitle(nomeclube(jogo_, clube).toHtmlEscaped() + tq(" - colocação final e divisão, temporada a temporada"));
    const std::vector<TemporadaClube> v = temporadasdoclube(jogo_, clube);
    vazio_ = v.empty();
    const int n = timespordivisao(jogo_);
    auto* linha = new QLineSeries;
    linha->setName(tq("Colocação", "lugar na tabela"));
    linha->setPen(QPen(cordaserie(t), 3));
    linha->setPointsVisible(true);
    auto* titulos = new QScatterSeries;
    titulos->setName(tq("Títulos"));
    titulos->setMarkerShape(QScatterSeries::MarkerShapeStar);
    titulos->setMarkerSize(20);
    titulos->setColor(QColor(240, 190, 20));
    titulos->setBorderColor(corbgr(t.cortexto));
    // The division played now is on the chart even before its season ends.
    int divisaomaxima = std::clamp(t.divisao, 1, 4);
    std::vector<size_t> indicetitulos;
    for (size_t k = 0; k < v.size(); ++k) {
        // Seasons become years as 2009 + temporada, the same offset used for the axis range and
        // the tips.
        const double ano = 2009 + v[k].temporada;
        // geral is plotted on the band scale of the y axis, where division d covers (d−1)·n + 0.5
        // to d·n + 0.5.
        linha->append(ano, v[k].geral);
        divisaomaxima = std::max(divisaomaxima, v[k].divisao);
        if (!v[k].titulos.empty()) {
            // A star sits on the same point as the line for each season with a title;
            // indicetitulos maps each star back to its season in v.
            titulos->append(ano, v[k].geral);
            indicetitulos.push_back(k);
        }
    }
    grafico_->addSeries(linha);
    grafico_->addSeries(titulos);
    auto* x = new QValueAxis;
    x->setTitleText(tq("Temporada"));
    x->setLabelFormat("%d");
    // With no seasons the axis is centred on the current year.
    const int primeiro = v.empty() ? ano(jogo_) : 2009 + v.front().temporada;
    const int ultimo = v.empty() ? ano(jogo_) : 2009 + v.back().temporada;
    // Half a season of margin on each side keeps the end points off the edges.
    x->setRange(primeiro - 0.5, ultimo + 0.5);
    // One tick per season, on the seasons themselves.
    x->setTickType(QValueAxis::TicksDynamic);
    x->setTickAnchor(primeiro);
    // 5 seasons give an interval of 5/12 + 1 = 1, and 24 seasons give 24/12 + 1 = 3.
    x->setTickInterval(std::max(1, (ultimo - primeiro + 1) / 12 + 1));
    // The places down the divisions, each division's band named on the left.
    auto* y = new QCategoryAxis;
    // With n = 20 and three divisions the range is 0.5 to 60.5, with band ends at 20.5, 40.5 and
    // 60.5 and each name centred in its band.
    y->setRange(0.5, divisaomaxima * n + 0.5);
    for (int d = 1; d <= divisaomaxima; ++d) y->append(q(nomedivisao(d)), d * n + 0.5);
    y->setLabelsPosition(QCategoryAxis::AxisLabelsPositionCenter);
    y->setReverse(true);
    grafico_->addAxis(x, Qt::AlignBottom);
    grafico_->addAxis(y, Qt::AlignLeft);
    // Both series share both axes so the stars land on the line's points.
    for (QXYSeries* s : {static_cast<QXYSeries*>(linha), static_cast<QXYSeries*>(titulos)}) {
        s->attachAxis(x);
        s->attachAxis(y);
    }
    // v is copied so the tip texts outlive the builder.
    auto texto = [v](size_t k) {
        const TemporadaClube& c = v[k];
        QString s = QString::number(2009 + c.temporada) + ": " +
                    tq("%1º - %2").arg(QString::number(c.lugar), q(nomedivisao(c.divisao)));
        if (!c.titulos.empty()) {
            QStringList nomes;
            for (const std::string& n : c.titulos) nomes << q(n);
            s += "\n" + tq("Títulos:") + " " + nomes.join(", ");
        }
        return s;
    };
    dicasde(linha, [texto](int i) { return texto(static_cast<size_t>(i)); });
    dicasde(titulos, [texto, indicetitulos](int i) { return texto(indicetitulos[static_cast<size_t>(i)]); });
}

void TelaGrafico::montajogador(int jogador) {
    setWindowTitle(tq("Histórico do Jogador"));
    const time_& t = jogo_.times.at(static_cast<size_t>(clube_));
    const QColor cor = cordaserie(t);
    const std::vector<TemporadaJogador> temporadas = temporadasdojogador(jogo_, jogador);
    // Two or more seasons draw bars and averages; otherwise the chart shows the current season's
    // match ratings.
    if (temporadas.size() >= 2) {
        // Several seasons kept: goals by season as bars, the rating average where kept as a line.
        grafico_->setTitle(nomejogador(jogo_, jogador).toHtmlEscaped() + tq(" - gols e média de notas por temporada"));
        vazio_ = false;
        auto* gols = new QBarSet(tq("Gols"));
        gols->setColor(cor);
        gols->setBorderColor(corbgr(t.cortexto));
        QStringList anos;
        // Starting at 1 keeps the goals axis at least 0..2 even when every season has no goals.
        int maximo = 1;
        for (const TemporadaJogador& s : temporadas) {
            *gols << s.gols;
            anos << QString::number(2009 + s.temporada);
            maximo = std::max(maximo, s.gols);
        }
        auto* barras = new QBarSeries;
        barras->append(gols);
        grafico_->addSeries(barras);
        auto* media = new QLineSeries;
        media->setName(tq("Média de notas"));
        // When the text colour equals the bars' colour, as when cordaserie fell back to it, the
        // average is drawn near-black to stay distinct.
        media->setPen(QPen(corbgr(t.cortexto) == cor ? QColor(20, 20, 20) : corbgr(t.cortexto), 3));
        media->setPointsVisible(true);
        std::vector<size_t> indices;
        for (size_t k = 0; k < temporadas.size(); ++k)
            if (temporadas[k].media >= 0) {
                media->append(static_cast<double>(k), temporadas[k].media);
                indices.push_back(k);
            }
        grafico_->addSeries(media);
        auto* x = new QBarCategoryAxis;
        x->append(anos);
        auto* y = new QValueAxis;
        y->setTitleText(tq("Gols"));
        y->setLabelFormat("%d");
        y->setRange(0, maximo + 1);
        y->setTickType(QValueAxis::TicksDynamic);
        y->setTickAnchor(0);
        // A highest value of 25 goals gives 26/10 = 2 goals per tick.
        y->setTickInterval(std::max(1, (maximo + 1) / 10));
        auto* y2 = new QValueAxis;
        y2->setTitleText(tq("Nota"));
        y2->setRange(0, 10);
        grafico_->addAxis(x, Qt::AlignBottom);
        grafico_->addAxis(y, Qt::AlignLeft);
        grafico_->addAxis(y2, Qt::AlignRight);
        barras->attachAxis(x);
        barras->attachAxis(y);
        media->attachAxis(x);
        media->attachAxis(y2);
        connect(barras, &QBarSeries::hovered, this, [this, temporadas](bool dentro, int i, QBarSet*) {
            // The bar series reports a category index, checked against the seasons before use.
            if (!dentro || i < 0 || i >= static_cast<int>(temporadas.size())) return;
            const TemporadaJogador& s = temporadas[static_cast<size_t>(i)];
            mostradica(QString::number(2009 + s.temporada) + ": " +
                       tq("%1 gols em %2 jogos").arg(QString::number(s.gols), QString::number(s.jogos)));
        });
        dicasde(media, [temporadas, indices](int i) {
            const TemporadaJogador& s = temporadas[indices[static_cast<size_t>(i)]];
            return QString::number(2009 + s.temporada) + ": " + tq("média %1").arg(textonota(s.media));
        });
        return;
    }
    // Only this season kept: its match ratings one by one.
    grafico_->setTitle(nomejogador(jogo_, jogador).toHtmlEscaped() + tq(" - notas dos jogos da temporada %1").arg(ano(jogo_)));
    std::vector<NotaJogo> notas;
    // Only ratings above zero are kept, and the games are numbered in the order kept, so the tip
    // index matches notas.
    for (const NotaJogo& n : notasdojogador(jogo_, jogador))
        if (n.nota > 0) notas.push_back(n);
    vazio_ = notas.empty();
    auto* linha = new QLineSeries;
    linha->setName(tq("Nota"));
    linha->setPen(QPen(cor, 3));
    linha->setPointsVisible(true);
    for (size_t k = 0; k < notas.size(); ++k) linha->append(static_cast<double>(k + 1), notas[k].nota);
    grafico_->addSeries(linha);
    auto* x = new QValueAxis;
    x->setTitleText(tq("Jogo"));
    x->setLabelFormat("%d");
    // At least two games keep the range from collapsing: no ratings gives 0.5..2.5.
    const int jogos = std::max<int>(2, static_cast<int>(notas.size()));
    x->setRange(0.5, jogos + 0.5);
    // Ticks on whole matches only.
    x->setTickType(QValueAxis::TicksDynamic);
    x->setTickAnchor(1);
    // jogos/15 rounded up, so at most 15 labels.
    x->setTickInterval((jogos + 14) / 15);
    auto* y = new QValueAxis;
    y->setTitleText(tq("Nota"));
    y->setRange(0, 10);
    grafico_->addAxis(x, Qt::AlignBottom);
    grafico_->addAxis(y, Qt::AlignLeft);
    linha->attachAxis(x);
    linha->attachAxis(y);
    // The tips read the game through this reference on every hover, so the window relies on the
    // Jogo staying alive while it is open.
    const Jogo& jogo = jogo_;
    dicasde(linha, [notas, &jogo](int i) {
        const NotaJogo& n = notas[static_cast<size_t>(i)];
        return q(textodatajogo(n.dia)) + " - " + (n.emcasa ? tq("Casa") : tq("Fora")) + " x " + nomeclube(jogo, n.adversario) +
               " " + QString::number(n.golspro) + "x" + QString::number(n.golscontra) + ": " + tq("nota %1").arg(textonota(n.nota));
    });
}

// Builds the window for the given kind and target, opens it with abretela and returns it to the
// caller.
TelaGrafico* abregrafico(Jogo& jogo, TelaGrafico::Tipo tipo, int alvo, QWidget* pai) {
    auto* t = new TelaGrafico(jogo, tipo, alvo, pai);
    abretela(t);
    return t;
}

} // namespace quintaro
