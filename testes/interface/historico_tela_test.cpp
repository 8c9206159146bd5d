// The history screens and charts after three seasons played through the match-day cycle.
// The test world first: its helpers use a name Qt defines as a macro.
#include "gestao/mundonovojogo.h"

#include <QAction>
#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QComboBox>
#include <QHeaderView>
#include <QLineSeries>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScatterSeries>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QValueAxis>
#include <cmath>
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "competicoes/calendario.h"
#include "competicoes/historico.h"
#include "competicoes/rankings.h"
#include "competicoes/campanhas.h"
#include "competicoes/series.h"
#include "gestao/ciclo.h"
#include "gestao/escolhas.h"
#include "interface/telaclube.h"
#include "interface/telagraficos.h"
#include "interface/telahistorico.h"
#include "interface/quadrosqt.h"
#include "interface/rotulohtml.h"
#include "interface/telarelatorio.h"
#include "apoiotelas.h"

using namespace quintaro;
using namespace quintaro::teste;
namespace fs = std::filesystem;

namespace {

// Game data folder the world is built from; when its "teams" subfolder is missing, every test here
// skips.
const fs::path PASTA = QUINTARO_PASTA_JOGO;

// Brazil in divisions of 10, states and every cup on, one human club; three seasons and
// ten match days of the fourth through the cycle with no screen.
struct Mundo {
    // Owns the new-game builder; its jogo member is the world every test reads through jogo().
    std::unique_ptr<NovoJogo> novo;
    TelasRoteiro telas;
    bool pronto = false;
    Mundo() {
        novo = std::make_unique<NovoJogo>(PASTA);
        novo->jogo.rng = Aleatorio(2010);  // the same three seasons every run
        OpcoesCampeonato op;
        op.ligas = {PAIS_BRASIL};
        op.pais = PAIS_BRASIL;
        op.formato = FORMATO_10;
        op.estaduais = true;
        op.copamundo = op.copaamerica = op.eurocopa = false;
        Jogo& jogo = novo->jogo;
        // A non-empty result from montacampeonato or from escolhetime stops the build early, which
        // leaves pronto false.
        if (!montacampeonato(jogo, novo->prep, op).empty()) return;
        if (escolhaporlistas(jogo)) aplicaregional(jogo);
        // The human takes the first club of the first division of league 0. Screens are attached
        // only after inicializa, and entranojogo starts the cycle.
        if (!escolhetime(jogo, novo->prep, 0, jogo.ligas[0].divisoes[0][0], "Humano").empty()) return;
        novo->inicializa();
        jogo.telas = &telas;
        entranojogo(jogo);
        int temporadas = 0, dias = 0;
        // Into the fourth season until its league has played a few rounds.
        auto jogando = [&] { return jogo.estado.turnoliga == 1 && jogo.estado.rodadaliga < 5; };
        // Each avancasemtela advances the cycle one step with no screen. Reaching
        // Etapa::fimtemporada counts a season, and after the third season each posrodada stage
        // counts a match day. The loop stops after three seasons, ten days of the fourth season,
        // and the league past round 4 of its first turn, or after 200 000 steps, whichever comes
        // first.
        for (int passos = 0; passos < 200000 && (temporadas < 3 || dias < 10 || jogando()); ++passos) {
            avancasemtela(jogo);
            if (jogo.ciclo.etapa == Etapa::fimtemporada) ++temporadas;
            else if (jogo.ciclo.etapa == Etapa::posrodada && temporadas == 3) ++dias;
        }
        // Holds only when the loop met every goal rather than the step cap. MUNDO_OU_PULA then
        // fails instead of skipping.
        pronto = temporadas == 3 && dias >= 10 && !jogando();
    }
    Jogo& jogo() { return novo->jogo; }
    // The club the screens are opened for: the human club while it has three league seasons
    // behind it (its coach may have been sacked), else the first such club of the first division.
    int humano() {
        Jogo& j = jogo();
        // A club is usable when it is a real club, its divisao is 1 or more, and temporadasdoclube
        // lists exactly three seasons for it.
        auto serve = [&](int c) {
            return j.clubereal(c) && j.times[static_cast<size_t>(c)].divisao >= 1 && temporadasdoclube(j, c).size() == 3;
        };
        // Prefers the human club, then the first usable club of division 1 of league 0. Returns -1
        // when no club qualifies, which MUNDO_OU_PULA asserts against.
        if (serve(j.estado.timeshumanos[0])) return j.estado.timeshumanos[0];
        for (int c : clubesdivisao(j, 0, 1))
            if (serve(c)) return c;
        return -1;
    }
};

Mundo* mundo() {
    // Built on the first call and shared by every test in the run, so the three seasons are
    // simulated only once. It is nullptr when the data folder has no "teams" subfolder.
    static Mundo* m = fs::is_directory(PASTA / "teams") ? new Mundo : nullptr;
    return m;
}

// Only a missing world skips; seasons that did not play through are a failure.
#define MUNDO_OU_PULA()                                                          \
    Mundo* m = mundo();                                                          \
    if (!m) GTEST_SKIP() << "mundo padrão não gerado em " << PASTA.string();    \
    ASSERT_TRUE(m->pronto) << "as três temporadas e os dias da quarta não foram jogados"; \
    Jogo& jogo = m->jogo();                                                      \
    ASSERT_GE(m->humano(), 0);

// Header texts of the visible columns only, in column order. Hidden columns therefore do not shift
// the expected lists.
QStringList cabecalhos(const QTableWidget* g) {
    QStringList s;
    for (int c = 0; c < g->columnCount(); ++c)
        if (!g->isColumnHidden(c)) s << g->horizontalHeaderItem(c)->text();
    return s;
}

// An empty string for a cell with no item, so rows with gaps compare as empty instead of
// dereferencing null.
QString celula(const QTableWidget* g, int l, int c) { return g->item(l, c) ? g->item(l, c)->text() : QString(); }

} // namespace

TEST(TelasHistorico, RetrospectoComTitulosEQuadro) {
    MUNDO_OU_PULA();
    // The club with most titles.
    int clube = m->humano(), melhor = -1;
    // Picks the Brazilian club with the most title lines. Because melhor starts at -1, the first
    // Brazilian club is always taken. Because the test is a strict >, ties keep the lower index.
    for (int c = 0; c < jogo.estado.numtimesligas; ++c) {
        const int n = static_cast<int>(linhastitulosclube(jogo, c).size());
        if (jogo.times[static_cast<size_t>(c)].pais == PAIS_BRASIL && n > melhor) clube = c, melhor = n;
    }
    TelaRetrospecto t(jogo, clube);
    QTableWidget* g = t.grade();
    const std::vector<LinhaRetrospecto> linhas = retrospecto(jogo, clube);
    ASSERT_EQ(g->rowCount(), static_cast<int>(linhas.size()));
    EXPECT_EQ(cabecalhos(g).mid(0, 5), (QStringList{"Ano", "Campeonato", "Colocação", "J", "V"}));
    std::set<int> anos;
    for (int l = 0; l < g->rowCount(); ++l) anos.insert(g->item(l, TelaRetrospecto::ANO)->data(Qt::DisplayRole).toInt());
    // The seed gives seasons 2010 to 2012 finished plus 2013 under way, and each must have at
    // least one row.
    EXPECT_EQ(anos, (std::set<int>{2010, 2011, 2012, 2013}));
    // Each past league season: 18 matches and a place in a division.
    int ligas = 0;
    // League rows of the running 2013 season are skipped. Each finished season must show 18
    // matches, one against each of the 9 rivals home and away in a division of 10, and a place of
    // the form "Nº - Nª divisão".
    for (int l = 0; l < g->rowCount(); ++l) {
        if (!celula(g, l, TelaRetrospecto::CAMPEONATO).startsWith("Camp. Brasileiro") ||
            celula(g, l, TelaRetrospecto::ANO) == "2013")
            continue;
        ++ligas;
        EXPECT_EQ(celula(g, l, TelaRetrospecto::J), "18");
        EXPECT_TRUE(QRegularExpression("^\\d+º - \\dª divisão$").match(celula(g, l, TelaRetrospecto::COLOCACAO)).hasMatch());
    }
    EXPECT_EQ(ligas, 3);
    EXPECT_TRUE(t.textotitulos().startsWith("Títulos"));
    for (const std::string& s : linhastitulosclube(jogo, clube)) EXPECT_TRUE(t.textotitulos().contains(QString::fromStdString(s)));
    // The grid of titles has one column per entry of quadrotitulos, with the continental cups
    // first. The first row of each column is a two-digit count in parentheses, equal to that
    // entry's text.
    const std::vector<ColunaTitulos> quadro = quadrotitulos(jogo, clube);
    ASSERT_EQ(t.quadro()->columnCount(), static_cast<int>(quadro.size()));
    EXPECT_EQ(t.quadro()->horizontalHeaderItem(0)->text(), "Libertadores");
    EXPECT_EQ(t.quadro()->horizontalHeaderItem(1)->text(), "Sul- Americana");
    EXPECT_EQ(t.quadro()->horizontalHeaderItem(2)->text(), "Copa do Brasil");
    EXPECT_EQ(t.quadro()->horizontalHeaderItem(3)->text(), "Camp. Brasileiro");
    for (size_t k = 0; k < quadro.size(); ++k) {
        EXPECT_TRUE(QRegularExpression("^\\(\\d\\d\\)$").match(celula(t.quadro(), 0, static_cast<int>(k))).hasMatch());
        EXPECT_EQ(celula(t.quadro(), 0, static_cast<int>(k)), QString::fromStdString(quadro[k].texto));
    }
}

TEST(TelasHistorico, JogosDoTimeComFiltroERelatorio) {
    MUNDO_OU_PULA();
    const int clube = m->humano();
    TelaJogosTime t(jogo, clube);
    EXPECT_EQ(t.filtro()->itemText(0), "Todos os jogos");
    EXPECT_GE(t.filtro()->findText("Estadual"), 0);
    EXPECT_GE(t.filtro()->findText("Libertadores"), 0);
    QTableWidget* g = t.grade();
    EXPECT_EQ(cabecalhos(g), (QStringList{"Data", "Local", "Adversário", "Resultado", "Campeonato", "Público", "Renda"}));
    EXPECT_EQ(g->rowCount(), static_cast<int>(jogosdoclube(jogo, clube, FiltroJogos::todos).size()));
    int sumula = -1;
    // Finds the first row whose match has a report, before any filter is applied; sumuladalinha
    // returns -1 for matches without one.
    for (int l = 0; l < g->rowCount() && sumula < 0; ++l) sumula = t.sumuladalinha(l);
    ASSERT_GE(sumula, 0);
    t.mostra(FiltroJogos::nacional);
    EXPECT_EQ(t.filtro()->currentText(), "Nacional");
    // The national filter leaves the 18 league matches of the season. Each date ends with its
    // weekday (Wednesday, Thursday or Sunday).
    ASSERT_EQ(g->rowCount(), 18);
    int jogados = -1;
    for (int l = 0; l < g->rowCount(); ++l) {
        EXPECT_EQ(celula(g, l, TelaJogosTime::CAMPEONATO), "Campeonato Brasileiro");
        EXPECT_TRUE(QRegularExpression("^\\d\\d/\\d\\d/\\d{4} (qua|qui|dom)$").match(celula(g, l, TelaJogosTime::DATA)).hasMatch())
            << celula(g, l, TelaJogosTime::DATA).toStdString();
        // Only matches that have been played have a report. Those rows also show a gate in "$ "
        // and a score such as 2x1.
        if (t.sumuladalinha(l) >= 0) {
            jogados = l;
            EXPECT_TRUE(celula(g, l, TelaJogosTime::RENDA).startsWith("$ "));
            EXPECT_TRUE(QRegularExpression("^\\d+x\\d+$").match(celula(g, l, TelaJogosTime::RESULTADO)).hasMatch());
        }
    }
    ASSERT_GE(jogados, 0);
    // A played match opens its report.
    emit g->cellDoubleClicked(jogados, 0);
    EXPECT_EQ(t.findChildren<TelaRelatorio*>().size(), 1);
}

TEST(TelasHistorico, ConfrontosEHistoricoDoJogador) {
    MUNDO_OU_PULA();
    const int clube = m->humano();
    int rival = -1;
    // The rival is the last club of the same division with more than two meetings, because later
    // matches overwrite earlier ones in the loop.
    for (int c : clubesdivisao(jogo, 0, jogo.times[static_cast<size_t>(clube)].divisao))
        if (c != clube && historicoconfrontos(jogo, clube, c).jogos.size() > 2) rival = c;
    ASSERT_GE(rival, 0);
    TelaConfrontos t(jogo, clube, rival);
    const ResumoConfrontos r = historicoconfrontos(jogo, clube, rival);
    EXPECT_EQ(t.grade()->rowCount(), static_cast<int>(r.jogos.size()));
    EXPECT_TRUE(t.resumo().contains(QString::number(r.jogos.size()) + " jogos: v " + QString::number(r.vitorias)));
    EXPECT_TRUE(t.resumo().contains("gp " + QString::number(r.golspro)));

    // A player of the club with this season's ratings and earlier seasons.
    int jogador = -1;
    // Takes the first player of the club with at least three ratings this season and at least two
    // seasons recorded.
    for (size_t j = 1; j < jogo.jogadores.size() && jogador < 0; ++j)
        if (jogo.jogadores[j].time == clube && notasdojogador(jogo, static_cast<int>(j)).size() >= 3 &&
            temporadasdojogador(jogo, static_cast<int>(j)).size() >= 2)
            jogador = static_cast<int>(j);
    ASSERT_GT(jogador, 0);
    TelaHistoricoJogador h(jogo, jogador);
    // Opens on season 4, which is 2013. Next is disabled on the current season, and Previous moves
    // to season 3 (2012), whose per-match rows are gone.
    EXPECT_EQ(h.temporada(), 4);
    EXPECT_EQ(h.grade()->rowCount(), static_cast<int>(notasdojogador(jogo, jogador).size()));
    EXPECT_TRUE(h.textotemporada().startsWith("2013:"));
    EXPECT_FALSE(h.botaoproxima()->isEnabled());
    ASSERT_TRUE(h.botaoanterior()->isEnabled());
    h.botaoanterior()->click();
    EXPECT_EQ(h.temporada(), 3);
    EXPECT_EQ(h.grade()->rowCount(), 0);  // past seasons keep their totals only
    EXPECT_TRUE(h.textotemporada().startsWith("2012:"));
}

TEST(TelasHistorico, CampeoesEArtilheiros) {
    MUNDO_OU_PULA();
    TelaCampeoes c(jogo);
    // The division of the club in turn first.
    if (clubereferencia(jogo) >= 0) EXPECT_EQ(c.ver()->currentData().toInt(), competicaodoclube(jogo, 1, clubereferencia(jogo)));
    const int liga = achacompeticao(jogo, 1, PAIS_BRASIL, 1);
    c.ver()->setCurrentIndex(c.ver()->findData(liga));
    // setCurrentIndex alone does not emit QComboBox::activated, so the signal is emitted by hand
    // to make the screen reload.
    emit c.ver()->activated(c.ver()->currentIndex());
    EXPECT_EQ(c.ver()->currentText(), "Camp. Brasileiro");
    // Three finished seasons give three league champions, listed newest first: 2012, 2011 and
    // 2010. Each champion's club must match campeoesde in the same order and carry an icon.
    ASSERT_EQ(c.grade()->rowCount(), 3);
    const std::vector<LinhaCampeao> v = campeoesde(jogo, liga);
    for (int l = 0; l < 3; ++l) {
        EXPECT_EQ(celula(c.grade(), l, TelaCampeoes::ANO), QString::number(2012 - l));
        EXPECT_EQ(celula(c.grade(), l, TelaCampeoes::CLUBE),
                  QString::fromStdString(jogo.times[static_cast<size_t>(v[static_cast<size_t>(l)].campeao)].nome.utf8()));
        EXPECT_FALSE(c.grade()->item(l, TelaCampeoes::CLUBE)->icon().isNull());
    }
    // A champion's double click opens his retrospect.
    emit c.grade()->cellDoubleClicked(0, TelaCampeoes::CLUBE);
    ASSERT_EQ(c.findChildren<TelaRetrospecto*>().size(), 1);
    EXPECT_EQ(c.findChildren<TelaRetrospecto*>().front()->titulo(),
              "Retrospecto - " + QString::fromStdString(jogo.times[static_cast<size_t>(v[0].campeao)].nome.utf8()));

    TelaArtilheiros a(jogo);
    EXPECT_EQ(cabecalhos(a.grade()), (QStringList{"Jogador", "Clube", "Gols", "Jogos"}));
    // Scorers are sorted by goals in column 2, highest first.
    for (int l = 1; l < a.grade()->rowCount(); ++l)
        EXPECT_GE(celula(a.grade(), l - 1, 2).toInt(), celula(a.grade(), l, 2).toInt());
    a.ver()->setCurrentIndex(a.ver()->findData(TelaArtilheiros::TODAS));
    emit a.ver()->activated(a.ver()->currentIndex());
    EXPECT_EQ(cabecalhos(a.grade()), (QStringList{"Jogador", "Clube", "Total Gols ", "Total Jogos"}));
    // The all-time view shows only 100 of more than 100 scorers along with a note. "clique aqui"
    // then loads every row and clears the note.
    const int total = static_cast<int>(artilheirosde(jogo, 0).size());
    ASSERT_GT(total, 100);
    EXPECT_EQ(a.grade()->rowCount(), 100);
    EXPECT_EQ(a.nota(), "mostrando apenas os 100 primeiros, para mostrar todos");
    EXPECT_EQ(a.botaotodos()->text(), "clique aqui");
    a.botaotodos()->click();
    EXPECT_EQ(a.grade()->rowCount(), total);
    EXPECT_TRUE(a.nota().isEmpty());
    a.ver()->setCurrentIndex(a.ver()->findData(TelaArtilheiros::ANTERIORES));
    emit a.ver()->activated(a.ver()->currentIndex());
    EXPECT_EQ(cabecalhos(a.grade()).first(), "Ano");
    // The past-seasons view starts with the year and is also capped at 100 rows.
    EXPECT_EQ(a.grade()->rowCount(), std::min<int>(100, static_cast<int>(jogo.historicoartilheiros.size())));
}

TEST(TelasHistorico, RankingsDeClubesETecnicos) {
    MUNDO_OU_PULA();
    TelaRankingClubes r(jogo);
    EXPECT_EQ(r.ver()->currentText(), "Brasil");
    EXPECT_EQ(r.abas()->tabText(0), "Ranking por Colocação");
    EXPECT_EQ(r.abas()->tabText(1), "Ranking por pontos corridos");
    EXPECT_EQ(r.legenda(), "Legenda: (PG/GP/GC)");
    EXPECT_EQ(cabecalhos(r.colocacao()).mid(1),
              (QStringList{"Clube", "Nacional", "Estadual", "Copa", "Libertadores", "Sul-Americana", "Mundial", "Total"}));
    const std::vector<LinhaRankingClube> nacional = rankingcolocacao(jogo, PAIS_BRASIL);
    ASSERT_EQ(r.colocacao()->rowCount(), static_cast<int>(nacional.size()));
    // Column 8 of the placing table is the club's total, and column 2 (national) ends in " pts".
    // In the running-points table, column 8 reads "(PG/GP/GC)" as the legend says.
    EXPECT_EQ(celula(r.colocacao(), 0, 8), QString::number(nacional[0].total));
    EXPECT_TRUE(celula(r.colocacao(), 0, 2).endsWith(" pts"));
    EXPECT_TRUE(QRegularExpression("^\\(\\d+/\\d+/\\d+\\)$").match(celula(r.pontoscorridos(), 0, 8)).hasMatch());
    const LinhaPontosCorridos primeiro = rankingpontoscorridos(jogo, PAIS_BRASIL)[0];
    EXPECT_EQ(celula(r.pontoscorridos(), 0, 8).toStdString(),
              textopontoscorridos(primeiro.pontos, primeiro.golspro, primeiro.golscontra));
    EXPECT_GT(primeiro.pontos, 0);
    // A club that played the club world cup has its matches in the all-time table.
    int mundial = 0;
    // Every history entry of tipo 5 needs a club with a positive sum of totais[4][0..2]. At least
    // eight such entries must exist.
    for (const historicotime_& h : jogo.historicotimes)
        if (h.tipo == 5) {
            const int32_t* t = jogo.times[static_cast<size_t>(h.time)].totais[4];
            EXPECT_GT(t[0] + t[1] + t[2], 0) << jogo.times[static_cast<size_t>(h.time)].nome.utf8();
            ++mundial;
        }
    EXPECT_GE(mundial, 8);  // two club world cups of four clubs or more

    // The international view drops the state column and lists rankingcolocacao for -1, meaning
    // every country.
    r.ver()->setCurrentIndex(r.ver()->findText("Internacional"));
    emit r.ver()->activated(r.ver()->currentIndex());
    EXPECT_EQ(cabecalhos(r.colocacao()).mid(1),
              (QStringList{"Clube", "Nacional", "Copa", "Libert./Liga C.", "Sul-Amer./UEFA", "Mundial", "Total"}));
    EXPECT_FALSE(cabecalhos(r.pontoscorridos()).contains("Estadual"));
    EXPECT_EQ(r.colocacao()->rowCount(), static_cast<int>(rankingcolocacao(jogo, -1).size()));

    TelaRankingTecnicos t(jogo);
    EXPECT_EQ(t.ver()->currentText(), "Brasil");
    EXPECT_EQ(t.obs(), "Obs: No ranking mundial os pontos ganhos no estadual não contam para a classificação");
    EXPECT_EQ(cabecalhos(t.grade()), (QStringList{"Técnico", "Time atual", "M", "L", "S", "N", "C", "E", "Pontos"}));
    const std::vector<LinhaRankingTecnico> v = rankingtecnicos(jogo, PAIS_BRASIL);
    ASSERT_EQ(t.grade()->rowCount(), static_cast<int>(v.size()));
    // Coaches are sorted by points, highest first. Selecting row 0 shows that coach's name
    // followed by each of his title lines.
    for (int l = 1; l < t.grade()->rowCount(); ++l)
        EXPECT_GE(celula(t.grade(), l - 1, TelaRankingTecnicos::PONTOS).toInt(), celula(t.grade(), l, TelaRankingTecnicos::PONTOS).toInt());
    t.grade()->selectRow(0);
    EXPECT_TRUE(t.titulos().startsWith(QString::fromStdString(jogo.tecnicos[static_cast<size_t>(v[0].tecnico)].nome.utf8())));
    for (const std::string& s : linhastitulos(v[0].titulos)) EXPECT_TRUE(t.titulos().contains(QString::fromStdString(s)));
    // The international coach view drops column "E", and its top score equals the first entry of
    // rankingtecnicos(jogo, -1).
    t.ver()->setCurrentIndex(t.ver()->findText("Internacional"));
    emit t.ver()->activated(t.ver()->currentIndex());
    EXPECT_FALSE(cabecalhos(t.grade()).contains("E"));
    EXPECT_EQ(celula(t.grade(), 0, TelaRankingTecnicos::PONTOS), QString::number(rankingtecnicos(jogo, -1)[0].pontos));
}

TEST(TelasHistorico, GraficosComDicas) {
    MUNDO_OU_PULA();
    const int clube = m->humano();
    const time_& t = jogo.times[static_cast<size_t>(clube)];
    {
        TelaGrafico g(jogo, TelaGrafico::Tipo::rodadas, clube);
        const std::vector<PosicaoRodada> serie = posicaoporrodada(jogo, clube);
        ASSERT_FALSE(serie.empty());
        EXPECT_FALSE(g.vazio());
        auto* linha = qobject_cast<QLineSeries*>(g.grafico()->series().value(0));
        ASSERT_TRUE(linha);
        ASSERT_EQ(linha->count(), static_cast<int>(serie.size()));
        // The line uses the club colour unless all three channels are above 230 (near white), in
        // which case the text colour is used so the line stays visible.
        EXPECT_EQ(linha->pen().color(), corbgr(t.cor).red() > 230 && corbgr(t.cor).green() > 230 && corbgr(t.cor).blue() > 230
                                            ? corbgr(t.cortexto)
                                            : corbgr(t.cor));
        // Hovering the first point gives the tooltip for round 1. The series ends at the club's
        // current league place, colocacao[1].
        emit linha->hovered(linha->at(0), true);
        EXPECT_EQ(g.dica(), "Rodada 1 (" + QString::fromStdString(textorodada(serie[0].rodada)) + "): " +
                                QString::number(serie[0].posicao) + "º colocado, " + QString::number(serie[0].pontos) + " pontos");
        EXPECT_EQ(serie.back().posicao, t.colocacao[1]);
    }
    {
        TelaGrafico g(jogo, TelaGrafico::Tipo::temporadas, clube);
        const std::vector<TemporadaClube> v = temporadasdoclube(jogo, clube);
        ASSERT_EQ(v.size(), 3u);
        auto* linha = qobject_cast<QLineSeries*>(g.grafico()->series().value(0));
        auto* titulos = qobject_cast<QScatterSeries*>(g.grafico()->series().value(1));
        ASSERT_TRUE(linha && titulos);
        ASSERT_EQ(linha->count(), 3);
        // The x of each point is the year, so the second point sits at 2011 with that season's
        // geral value. The scatter series has one point per season with titles.
        EXPECT_EQ(linha->at(1), QPointF(2011, v[1].geral));
        size_t comtitulo = 0;
        for (const TemporadaClube& s : v) comtitulo += !s.titulos.empty();
        EXPECT_EQ(static_cast<size_t>(titulos->count()), comtitulo);
        emit linha->hovered(linha->at(2), true);
        EXPECT_TRUE(g.dica().startsWith("2012: " + QString::number(v[2].lugar) + "º - " + QString::number(v[2].divisao) + "ª divisão"))
            << g.dica().toStdString();
    }
    {
        // A player with several seasons: goals by season and this season's average.
        int jogador = -1;
        // Takes the first player of the club with three or more seasons whose latest average is
        // not negative.
        for (size_t j = 1; j < jogo.jogadores.size() && jogador < 0; ++j)
            if (jogo.jogadores[j].time == clube && temporadasdojogador(jogo, static_cast<int>(j)).size() >= 3 &&
                temporadasdojogador(jogo, static_cast<int>(j)).back().media >= 0)
                jogador = static_cast<int>(j);
        ASSERT_GT(jogador, 0);
        const std::vector<TemporadaJogador> v = temporadasdojogador(jogo, jogador);
        TelaGrafico g(jogo, TelaGrafico::Tipo::jogador, jogador);
        auto* barras = qobject_cast<QBarSeries*>(g.grafico()->series().value(0));
        auto* media = qobject_cast<QLineSeries*>(g.grafico()->series().value(1));
        ASSERT_TRUE(barras && media);
        ASSERT_EQ(barras->barSets().value(0)->count(), static_cast<int>(v.size()));
        EXPECT_EQ(media->count(), 1);  // ratings are kept for this season only
        emit barras->hovered(true, 0, barras->barSets().value(0));
        // The year is 2009 + temporada, so season 1 is shown as 2010. The average line holds one
        // point, labelled 2013.
        EXPECT_EQ(g.dica(), QString::number(2009 + v[0].temporada) + ": " + QString::number(v[0].gols) + " gols em " +
                                QString::number(v[0].jogos) + " jogos");
        emit media->hovered(media->at(0), true);
        EXPECT_EQ(g.dica(), "2013: média " + QString::number(v.back().media, 'f', 1));
    }
    {
        // A player with this season only: his match ratings one by one.
        int jogador = -1;
        // Takes the first player anywhere with a single season and a valid average. His chart
        // plots only ratings above zero, one point per match.
        for (size_t j = 1; j < jogo.jogadores.size() && jogador < 0; ++j) {
            const std::vector<TemporadaJogador> v = temporadasdojogador(jogo, static_cast<int>(j));
            if (v.size() == 1 && v[0].media >= 0) jogador = static_cast<int>(j);
        }
        ASSERT_GT(jogador, 0);
        std::vector<NotaJogo> notas;
        for (const NotaJogo& n : notasdojogador(jogo, jogador))
            if (n.nota > 0) notas.push_back(n);
        TelaGrafico g(jogo, TelaGrafico::Tipo::jogador, jogador);
        auto* linha = qobject_cast<QLineSeries*>(g.grafico()->series().value(0));
        ASSERT_TRUE(linha);
        ASSERT_EQ(linha->count(), static_cast<int>(notas.size()));
        emit linha->hovered(linha->at(linha->count() - 1), true);
        EXPECT_TRUE(g.dica().startsWith(QString::fromStdString(textodatajogo(notas.back().dia))));
        EXPECT_TRUE(g.dica().endsWith(": nota " + QString::number(notas.back().nota, 'f', 1))) << g.dica().toStdString();
    }
}

TEST(TelasHistorico, EntradasDaTelaDoClube) {
    MUNDO_OU_PULA();
    TelaClube t(jogo, m->humano());
    QToolBar* barra = t.findChild<QToolBar*>();
    ASSERT_TRUE(barra);
    QStringList textos;
    QMenu* jogos = nullptr;
    QMenu* rankings = nullptr;
    // Collects the toolbar texts and the menus behind "Tabela de jogos" and "Rankings".
    for (QAction* a : barra->actions()) {
        textos << a->text();
        if (a->text() == "Tabela de jogos") jogos = a->menu();
        if (a->text() == "Rankings") rankings = a->menu();
    }
    EXPECT_TRUE(textos.contains("Campeões"));
    EXPECT_TRUE(textos.contains("Artilheiros"));
    ASSERT_TRUE(jogos && rankings);
    EXPECT_EQ(jogos->actions().value(0)->text(), "Jogos do seu time");
    EXPECT_TRUE(jogos->actions().value(0)->shortcuts().contains(QKeySequence(Qt::Key_F4)));
    QStringList itens;
    for (QAction* a : rankings->actions()) itens << a->text();
    EXPECT_EQ(itens.mid(0, 3), (QStringList{"Ranking de clubes", "Transferências de Jogadores", "Histórico completo de confrontos"}));
    // Each entry opens its screen, closed again at once.
    auto abre = [](QAction* a) {
        std::string nome;
        auto fecha = [&] {
            if (auto* d = qobject_cast<TelaBase*>(QApplication::activeModalWidget())) {
                nome = d->metaObject()->className();
                d->fechar(QDialog::Rejected);
            }
        };
        QTimer::singleShot(0, fecha);
        a->trigger();
        QApplication::processEvents();
        if (nome.empty()) fecha();
        return nome;
    };
    EXPECT_EQ(abre(jogos->actions().value(0)), "quintaro::TelaJogosTime");
    for (QAction* a : rankings->actions()) {
        if (a->text() == "Ranking de clubes") EXPECT_EQ(abre(a), "quintaro::TelaRankingClubes");
        if (a->text() == "Histórico completo de confrontos") EXPECT_EQ(abre(a), "quintaro::TelaConfrontos");
    }
    for (QAction* a : barra->actions()) {
        if (a->text() == "Campeões") EXPECT_EQ(abre(a), "quintaro::TelaCampeoes");
        if (a->text() == "Artilheiros") EXPECT_EQ(abre(a), "quintaro::TelaArtilheiros");
    }
    // The coach's name opens the coach ranking; a squad row's double click the player's history.
    for (RotuloHtml* r : t.findChildren<RotuloHtml*>())
        if (r->textoSimples().startsWith("Téc:")) emit r->clicado();
    EXPECT_EQ(t.findChildren<TelaRankingTecnicos*>().size(), 1);
    ASSERT_GT(t.lista()->rowCount(), 0);
    emit t.lista()->cellDoubleClicked(0, 0);
    EXPECT_EQ(t.findChildren<TelaHistoricoJogador*>().size(), 1);
    // The head-to-head view: "(ver todos os confrontos)" opens every meeting; the club's line
    // under "Últimas temporadas" gives its last three league seasons and opens its retrospective.
    ASSERT_TRUE(t.botaoconfrontos()->isEnabled());
    const QString nome = QString::fromStdString(jogo.times[static_cast<size_t>(m->humano())].nome.utf8());
    const QString ultimas = t.linhaultimas(0)->textoSimples().simplified();  // the line wraps
    EXPECT_TRUE(ultimas.startsWith(nome + ": " + QString::number(ano(jogo) - 1) + ": ")) << ultimas.toStdString();
    EXPECT_EQ(ultimas.count("ª divisão"), 3) << ultimas.toStdString();
    EXPECT_FALSE(t.linhaultimas(1)->textoSimples().isEmpty());
    emit t.verconfrontos()->clicado();
    EXPECT_EQ(t.findChildren<TelaConfrontos*>().size(), 1);
    emit t.linhaultimas(0)->clicado();
    EXPECT_EQ(t.findChildren<TelaRetrospecto*>().size(), 1);
}
