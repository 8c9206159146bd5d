/*
 * Drives the new-game flow the way a player would: FluxoNovoJogo opens the start, championship,
 * custom, club-choice, initialization and club screens in turn, and each test clicks through them
 * with real mouse and key events. TelasRoteiro is passed to the flow and keeps in mensagens every
 * message the flow shows, so refusals can be checked without a dialog. The full run builds a world
 * with two human coaches, waits for initialization to end, checks the world with verificamundo and
 * then leaves to the start screen. Other tests cover a custom championship, the back buttons, and
 * a damaged club file in the player's data folder.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "gestao/mundonovojogo.h"
#include "interface/fluxonovojogo.h"
#include "interface/pastausuario.h"
#include "interface/rotulohtml.h"
#include "interface/telacampeonato.h"
#include "interface/telaescolhatime.h"
#include "interface/telainicializacao.h"
#include "interface/telainicio.h"
#include "interface/telapersonalizado.h"
#include "interface/telaclube.h"
#include "apoiotelas.h"

using namespace quintaro;
using namespace quintaro::teste;

namespace {

// A click on a grid cell, where a person would click.
void clicacelula(QTableWidget* g, int linha, int coluna) {
    // Scrolls first so the cell's rectangle lies inside the viewport; a click at the centre of a
    // row scrolled out of view would land on nothing.
    g->scrollToItem(g->item(linha, coluna));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(linha, coluna)).center());
}

// A click on a check box or radio button's mark, at its left.
void marca(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); }

// Matches the country name in column 2 and returns -1 when no row has it, so callers assert the
// row is not negative before clicking it.
int linhadopais(QTableWidget* g, const QString& pais) {
    for (int i = 0; i < g->rowCount(); ++i)
        if (g->item(i, 2)->text() == pais) return i;
    return -1;
}

// Picks a club in the drop-down lists as a person would: opens the list and chooses the row.
bool escolhenalista(TelaEscolhaTime* t, int clube) {
    // Tries the four division lists in order, skipping hidden ones, and stops at the first list
    // that holds the club.
    for (int d = 0; d < 4; ++d) {
        QComboBox* c = t->lista(d);
        if (c->isHidden()) continue;
        const int i = c->findData(clube);
        // findData gives -1 for a club not in this list; row 0 is also passed over, so only a row
        // from 1 on counts as a pick.
        if (i <= 0) continue;
        c->setCurrentIndex(i);
        // setCurrentIndex alone does not emit activated, which Qt sends only for a user's choice,
        // so the test emits it to run what the screen does on a real pick.
        emit c->activated(i);
        return true;
    }
    return false;
}

// The default world when the build laid it out, else the small one of the tests.
struct Pasta {
    // Holds the small world only when one had to be made, keeping it alive for as long as Pasta
    // exists; it stays empty when the built folder is used.
    std::unique_ptr<MundoNovoJogo> pequeno;
    QString caminho;
    Pasta() {
        // The build's folder is taken only if it has a "teams" subfolder; otherwise caminho points
        // at the small world's folder.
        const std::filesystem::path padrao = QUINTARO_PASTA_JOGO;
        if (std::filesystem::is_directory(padrao / "teams")) {
            caminho = QString::fromStdString(padrao.string());
        } else {
            pequeno = std::make_unique<MundoNovoJogo>();
            caminho = QString::fromStdString(pequeno->pasta.caminho().string());
        }
    }
};

} // namespace

TEST(TelasNovoJogo, DoInicioAoMundoComDoisTreinadores) {
    Pasta pasta;
    TelasRoteiro telas;
    TelaInicio inicio;
    FluxoNovoJogo fluxo(pasta.caminho, telas);
    fluxo.definesemente(2010);
    // The start screen's novoJogo signal starts the flow, so the click below goes the whole way
    // from the first screen.
    QObject::connect(&inicio, &TelaInicio::novoJogo, &fluxo, [&] { fluxo.comeca(); });
    inicio.show();

    // Start screen -> new game.
    QTest::mouseClick(inicio.rotulo(TelaInicio::NovoJogo), Qt::LeftButton, {}, QPoint(5, 5));
    TelaCampeonato* camp = fluxo.campeonato();
    ASSERT_NE(camp, nullptr);
    ASSERT_TRUE(camp->isVisible());
    EXPECT_EQ(camp->copa()->text(), "Jogar Copa do Brasil");
    EXPECT_EQ(camp->continental1()->text(), "Jogar Taça Libertadores");
    EXPECT_FALSE(camp->estaduais()->isHidden());
    EXPECT_TRUE(camp->formato10()->isChecked());

    // No league marked: refused, the screen stays.
    QTest::mouseClick(camp->botaoiniciar(), Qt::LeftButton);
    // A start with no league marked must leave exactly this one message, and the flow must keep
    // the same championship screen and open no chooser.
    ASSERT_EQ(telas.mensagens, std::vector<std::string>{"Selecione pelo menos uma liga"});
    ASSERT_EQ(fluxo.campeonato(), camp);
    EXPECT_EQ(fluxo.escolha(), nullptr);

    // The continental boxes go together.
    marca(camp->continental1());
    EXPECT_FALSE(camp->continental2()->isChecked());
    marca(camp->continental2());
    EXPECT_TRUE(camp->continental1()->isChecked());

    // Brasil and Inglaterra, two coaches, 20-club divisions, state championships.
    const int brasil = linhadopais(camp->gridligas(), "Brasil");
    const int inglaterra = linhadopais(camp->gridligas(), "Inglaterra");
    ASSERT_GE(brasil, 0);
    ASSERT_GE(inglaterra, 0);
    // A click in column 1 of a country's row marks that league; marcada confirms it for Brasil.
    clicacelula(camp->gridligas(), brasil, 1);
    clicacelula(camp->gridligas(), inglaterra, 1);
    EXPECT_TRUE(camp->marcada(brasil));
    camp->humanos()->setValue(2);
    marca(camp->formato20());
    marca(camp->estaduais());
    EXPECT_TRUE(camp->formato20()->isChecked());
    QTest::mouseClick(camp->botaoiniciar(), Qt::LeftButton);

    // Club chooser, drop-down variant.
    TelaEscolhaTime* esc = fluxo.escolha();
    ASSERT_NE(esc, nullptr);
    ASSERT_TRUE(esc->porlistas());
    Jogo& jogo = *fluxo.jogo();
    EXPECT_EQ(esc->legendavez()->text(), "Time 1");
    EXPECT_FALSE(esc->legendavez()->isHidden());
    EXPECT_EQ(esc->botaoescolher()->text(), "Escolher time 2");
    EXPECT_FALSE(esc->botaoescolher()->isEnabled());
    EXPECT_EQ(esc->paises()->currentText(), "Brasil");
    EXPECT_EQ(esc->cabecalho(0), "1ª divisão");
    // The fourth list's heading depends on whether the generated world has a regional division.
    EXPECT_EQ(esc->cabecalho(3), jogo.estado.regional ? "Divisão regional" : "4ª divisão");

    // Row 1 of the first division list holds a club number as its item data, which the later
    // checks compare with timeshumanos.
    const int primeiro = esc->lista(0)->itemData(1).toInt();
    QTest::keyClicks(esc->nome(), "Ana");
    ASSERT_TRUE(escolhenalista(esc, primeiro));
    EXPECT_TRUE(esc->botaoescolher()->isEnabled());
    QTest::mouseClick(esc->botaoescolher(), Qt::LeftButton);

    // The second coach: the first's club is refused.
    EXPECT_EQ(esc->legendavez()->text(), "Time 2");
    EXPECT_EQ(esc->botaoescolher()->text(), "Iniciar jogo");
    EXPECT_TRUE(esc->nome()->text().isEmpty());
    // Once the first coach has taken a club, the list entry in row 1 is shown with a leading "[".
    EXPECT_TRUE(esc->lista(0)->itemText(1).startsWith("["));
    QTest::keyClicks(esc->nome(), "Bia");
    // Picking the same club for the second coach is refused: a second message appears and the
    // chooser stays open.
    ASSERT_TRUE(escolhenalista(esc, primeiro));
    QTest::mouseClick(esc->botaoescolher(), Qt::LeftButton);
    ASSERT_EQ(telas.mensagens.size(), 2u);
    EXPECT_EQ(telas.mensagens[1], "Este time já é de um treinador humano");
    ASSERT_EQ(fluxo.escolha(), esc);

    // An English club for the second coach.
    esc->paises()->setCurrentIndex(1);
    EXPECT_EQ(esc->paises()->currentText(), "Inglaterra");
    // Row 3 of the first division list, now showing English clubs, gives the second coach's club.
    const int ingles = esc->lista(0)->itemData(3).toInt();
    ASSERT_TRUE(escolhenalista(esc, ingles));
    // Picking in one list clears the others.
    for (int d = 1; d < 4; ++d) EXPECT_LE(esc->lista(d)->currentIndex(), 0);
    QTest::mouseClick(esc->botaoescolher(), Qt::LeftButton);

    // Initialization: progress bar, then the first game screen.
    TelaInicializacao* ini = fluxo.inicializacao();
    ASSERT_NE(ini, nullptr);
    EXPECT_EQ(ini->windowTitle(), "Inicializando o jogo...");
    EXPECT_TRUE(ini->windowFlags() & Qt::WindowStaysOnTopHint);
    // The spy is made before waiting, so the single concluido emission during initialization is
    // counted.
    QSignalSpy fim(ini, &TelaInicializacao::concluido);
    // Runs the event loop until the club screen exists, for at most 60000 ms, since initialization
    // ends later than the click.
    ASSERT_TRUE(QTest::qWaitFor([&] { return fluxo.clube() != nullptr; }, 60000));
    EXPECT_EQ(fim.count(), 1);
    TelaClube* clube = fluxo.clube();
    EXPECT_TRUE(clube->isVisible());
    EXPECT_EQ(clube->clube(), jogo.estado.timeatual);
    EXPECT_GT(clube->lista()->rowCount(), 10);

    // A complete, consistent world.
    verificamundo(jogo);
    EXPECT_EQ(jogo.estado.numhumanos, 2);
    EXPECT_EQ(jogo.estado.timeshumanos[0], primeiro);
    EXPECT_EQ(jogo.estado.timeshumanos[1], ingles);
    EXPECT_EQ(jogo.tecnicos[primeiro].nome.utf8(), "Ana");
    EXPECT_EQ(jogo.tecnicos[ingles].nome.utf8(), "Bia");
    // These follow the choices made on the championship screen: the 20-club format and the state
    // championships box.
    EXPECT_EQ(jogo.estado.formato, 2);
    EXPECT_EQ(jogo.estado.jogaestaduais, 1);
    // One league for each of the two marked countries.
    EXPECT_EQ(jogo.ligas.size(), 2u);

    // Leaving the game goes back to the start screen.
    QSignalSpy volta(&fluxo, &FluxoNovoJogo::voltarinicio);
    // The signal is emitted directly, as the club screen would on leaving; the flow answers with
    // voltarinicio.
    emit clube->sairDoJogo();
    EXPECT_EQ(volta.count(), 1);
}

TEST(TelasNovoJogo, CampeonatoPersonalizadoComRotulos) {
    MundoNovoJogo mundo;
    TelasRoteiro telas;
    FluxoNovoJogo fluxo(QString::fromStdString(mundo.pasta.caminho().string()), telas);
    fluxo.definesemente(7);
    fluxo.comeca();
    TelaCampeonato* camp = fluxo.campeonato();
    ASSERT_NE(camp, nullptr);
    // Fantasy mode disables the league grid and the cup box, and the start button leads to the
    // custom screen instead.
    marca(camp->modofantasia());
    EXPECT_FALSE(camp->gridligas()->isEnabled());
    EXPECT_FALSE(camp->copa()->isEnabled());
    QTest::mouseClick(camp->botaoiniciar(), Qt::LeftButton);

    TelaPersonalizado* pers = fluxo.personalizado();
    ASSERT_NE(pers, nullptr);
    EXPECT_FALSE(pers->botaocontinuar()->isEnabled());
    // Inglaterra and Argentina: 38 clubs, not enough.
    clicacelula(pers->gridpaises(), pers->linhadopais(PAIS_INGLATERRA), 1);
    clicacelula(pers->gridpaises(), pers->linhadopais(PAIS_ARGENTINA), 1);
    EXPECT_EQ(pers->textopaises(), "2");
    EXPECT_EQ(pers->textotimes(), "38");
    EXPECT_FALSE(pers->botaocontinuar()->isEnabled());
    // At 38 clubs the limit warning is not shown.
    EXPECT_FALSE(pers->avisolimite());
    clicacelula(pers->gridpaises(), pers->linhadopais(PAIS_ITALIA), 1);
    EXPECT_EQ(pers->textotimes(), "42");
    EXPECT_TRUE(pers->botaocontinuar()->isEnabled());
    QTest::mouseClick(pers->botaocontinuar(), Qt::LeftButton);

    // Label variant: one column per division, no country list, one coach.
    TelaEscolhaTime* esc = fluxo.escolha();
    ASSERT_NE(esc, nullptr);
    EXPECT_FALSE(esc->porlistas());
    EXPECT_TRUE(esc->paises()->isHidden());
    EXPECT_TRUE(esc->legendavez()->isHidden());
    EXPECT_EQ(esc->botaoescolher()->text(), "Iniciar jogo");
    Jogo& jogo = *fluxo.jogo();
    // The club at position 4 of the third division of the first league; rotulodoclube finds the
    // label that shows it.
    const int clube = jogo.ligas[0].divisoes[2][4];
    RotuloHtml* r = esc->rotulodoclube(clube);
    ASSERT_NE(r, nullptr);
    QTest::mouseClick(r, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(esc->selecionado(), clube);
    // A chosen club alone keeps the button disabled until a name is typed.
    EXPECT_FALSE(esc->botaoescolher()->isEnabled());  // no name yet
    QTest::keyClicks(esc->nome(), "Caio");
    QTest::mouseClick(esc->botaoescolher(), Qt::LeftButton);

    ASSERT_NE(fluxo.inicializacao(), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fluxo.clube() != nullptr; }, 60000));
    verificamundo(jogo);
    EXPECT_EQ(jogo.estado.pais, PAIS_PERSONALIZADO);
    EXPECT_EQ(jogo.estado.timeshumanos[0], clube);
    // Every competition of the custom world has a tipo of at most 2.
    for (const competicao_& c : jogo.competicoes) EXPECT_LE(c.tipo, 2);
    EXPECT_TRUE(telas.mensagens.empty());
}

// Going back from the championship screen emits voltarinicio once and leaves the flow with no
// game.
TEST(TelasNovoJogo, VoltarAoInicio) {
    MundoNovoJogo mundo;
    TelasRoteiro telas;
    FluxoNovoJogo fluxo(QString::fromStdString(mundo.pasta.caminho().string()), telas);
    QSignalSpy volta(&fluxo, &FluxoNovoJogo::voltarinicio);
    fluxo.comeca();
    ASSERT_NE(fluxo.campeonato(), nullptr);
    QTest::mouseClick(fluxo.campeonato()->botaovoltar(), Qt::LeftButton);
    EXPECT_EQ(volta.count(), 1);
    EXPECT_EQ(fluxo.jogo(), nullptr);
}

// The club chooser goes back to the championship screen; a name of blanks is no name.
TEST(TelasNovoJogo, EscolhaVoltaAoCampeonato) {
    MundoNovoJogo mundo;
    TelasRoteiro telas;
    FluxoNovoJogo fluxo(QString::fromStdString(mundo.pasta.caminho().string()), telas);
    fluxo.comeca();
    TelaCampeonato* camp = fluxo.campeonato();
    ASSERT_NE(camp, nullptr);
    clicacelula(camp->gridligas(), linhadopais(camp->gridligas(), "Brasil"), 1);
    QTest::mouseClick(camp->botaoiniciar(), Qt::LeftButton);
    TelaEscolhaTime* esc = fluxo.escolha();
    ASSERT_NE(esc, nullptr);
    // In the drop-down variant the first club of list 0 is chosen, otherwise club 0; seleciona
    // must accept it.
    ASSERT_TRUE(esc->seleciona(esc->porlistas() ? esc->lista(0)->itemData(1).toInt() : 0));
    // A name of three spaces keeps the button disabled; typing "Ana" after them enables it.
    QTest::keyClicks(esc->nome(), "   ");
    EXPECT_FALSE(esc->botaoescolher()->isEnabled());
    QTest::keyClicks(esc->nome(), "Ana");
    EXPECT_TRUE(esc->botaoescolher()->isEnabled());

    QTest::mouseClick(esc->botaovoltar(), Qt::LeftButton);
    // Runs the pending deferred deletions so the chooser closed by the back button is gone before
    // escolha() is checked.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(fluxo.escolha(), nullptr);
    ASSERT_NE(fluxo.campeonato(), nullptr);
    EXPECT_TRUE(fluxo.campeonato()->isVisible());
    // Unlike going back from the championship screen, the game made for this choice is kept.
    EXPECT_NE(fluxo.jogo(), nullptr);
}

// A damaged club file of the player's own world is named before the leagues are chosen; the
// installed club of that name is played instead.
TEST(TelasNovoJogo, ArquivoDanificadoDoJogadorAvisado) {
    MundoNovoJogo mundo;
    PastaTemporaria dados;
    // Writes a club file whose content cannot be read as a club into a temporary data folder.
    std::ofstream(dados.caminho() / "teams" / "br000.q10", std::ios::binary) << "danificado";
    // Points the player's data folder there only while the flow starts; clearing it at once keeps
    // later tests off this folder.
    definepastadados(QString::fromStdString(dados.caminho().string()));
    TelasRoteiro telas;
    FluxoNovoJogo fluxo(QString::fromStdString(mundo.pasta.caminho().string()), telas);
    fluxo.comeca();
    definepastadados({});
    ASSERT_EQ(telas.mensagens.size(), 1u);
    // The one message names the file in quotes and says the installed file is used.
    EXPECT_NE(telas.mensagens[0].find("\"br000.q10\""), std::string::npos) << telas.mensagens[0];
    EXPECT_NE(telas.mensagens[0].find("o jogo usa o arquivo original instalado"), std::string::npos);
    ASSERT_NE(fluxo.campeonato(), nullptr);
    ASSERT_NE(fluxo.jogo(), nullptr);
    // Reading br000.q10 through the game's world folders gives a header with nivel 30, so the
    // damaged copy was not taken.
    EXPECT_EQ(lerclube(pastasmundo(*fluxo.jogo()), "br000.q10").cabecalho.nivel, 30);
}
