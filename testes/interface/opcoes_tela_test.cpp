// The test world first: its helpers use a name Qt defines as a macro.
#include "gestao/mundociclo.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <gtest/gtest.h>

#include <fstream>

#include "apoio.h"
#include "dados/configuracao.h"
#include "dados/elenco.h"
#include "gestao/painelclube.h"
#include "interface/aplicacao.h"
#include "interface/pastausuario.h"
#include "interface/recursos.h"
#include "interface/rotulohtml.h"
#include "interface/telaclube.h"
#include "interface/telahistorico.h"
#include "interface/telaopcoes.h"
#include "interface/telaselenco.h"
#include "interface/textoqt.h"

using namespace quintaro;
using quintaro::teste::PastaTemporaria;
using quintaro::teste::mundociclo;

namespace {

// Answers the save-name request with "opcoes" and a retirement request with the name "Novato" and
// 4, so flows that would ask the player go on without a dialog.
struct TelasNome : Telas {
    std::string nomesalvar(const std::string&) override { return "opcoes"; }
    std::optional<std::pair<std::string, int>> aposentadoria(Jogo&, int) override { return std::make_pair("Novato", 4); }
};

// Builds a small world with known option values: team 0 as the current team, both paces at 600 and
// all five list colours at 255, so each test starts from the same state.
Jogo mundo(const std::filesystem::path& pasta) {
    Jogo jogo = mundociclo(3, 1);
    jogo.pasta = pasta;
    jogo.estado.timeatual = 0;
    jogo.estado.opvelocidade = 600;
    jogo.estado.opnhvelocidade = 600;
    for (int32_t* c : {&jogo.estado.cor0, &jogo.estado.cor1, &jogo.estado.cor2, &jogo.estado.cor3, &jogo.estado.cor4})
        *c = 255;
    return jogo;
}

// Reads the settings file of a folder into a record started by registrozerado, so a field missing
// from the file keeps that start value.
estadojogo_ lido(const std::filesystem::path& pasta) {
    estadojogo_ e = registrozerado<estadojogo_>();
    lerconfiguracao(pasta, e);
    return e;
}

// Runs `acao`, which should open one modal screen; returns that screen's class, closing it.
std::string abre(const std::function<void()>& acao) {
    std::string nome;
    auto fecha = [&] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            nome = d->metaObject()->className();
            // TelaBase screens close through their own fechar; any other dialog is ended with
            // done.
            if (auto* b = qobject_cast<TelaBase*>(d)) b->fechar(QDialog::Rejected);
            else d->done(QDialog::Rejected);
        }
    };
    QTimer::singleShot(0, fecha);
    acao();
    // If acao did not block, the queued timer runs here instead.
    QApplication::processEvents();
    // Tries once more when the timer found no modal screen at its turn; the result stays empty if
    // none was ever opened.
    if (nome.empty()) fecha();
    return nome;
}

} // namespace

// Every control of "Opções" changes the running game at once and the settings file with it.
TEST(TelaOpcoes, CadaOpcaoValeNaHoraEFicaNoArquivo) {
    PastaTemporaria pasta;
    Jogo jogo = mundo(pasta.caminho());
    TelasNome telas;
    jogo.telas = &telas;
    // Starts with automatic saving at 0, so the SALVAR case below really changes it and the close
    // at the end has a save to do.
    jogo.estado.opsalvar = 0;
    TelaOpcoes t(jogo);
    t.show();
    // Each case picks a row of one drop-down list and names the state field that row must set; for
    // example row 6 of VELOCIDADE must give opvelocidade 50.
    struct Caso {
        const char* nome;
        TelaOpcoes::Lista lista;
        int indice;
        std::function<int(const estadojogo_&)> campo;
        int esperado;
    } casos[] = {
        {"velocidade", TelaOpcoes::VELOCIDADE, 6, [](auto& e) { return e.opvelocidade; }, 50},
        {"velocidade sem humanos", TelaOpcoes::VELOCIDADENH, 6, [](auto& e) { return e.opnhvelocidade; }, 5},
        {"intervalo", TelaOpcoes::INTERVALO, 1, [](auto& e) { return int(e.opintervalo); }, 0},
        {"penaltis", TelaOpcoes::PENALTIS, 0, [](auto& e) { return int(e.op_verpenalty); }, 1},
        {"troca de tecnicos", TelaOpcoes::TROCATECNICOS, 0, [](auto& e) { return int(e.opvertrocatecnicos); }, 1},
        {"salvar", TelaOpcoes::SALVAR, 2, [](auto& e) { return e.opsalvar; }, 2},
        {"emails", TelaOpcoes::EMAILS, 3, [](auto& e) { return e.opemails; }, 3},
        {"libertadores", TelaOpcoes::VER41, 1, [](auto& e) { return e.opver41; }, 1},
        {"copa uefa", TelaOpcoes::VER62, 1, [](auto& e) { return e.opver62; }, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Moves to another row first so that setting c.indice always changes the index and fires
        // the screen's handler, even when that row was already current.
        t.lista(c.lista)->setCurrentIndex(c.indice == 0 ? 1 : 0);
        t.lista(c.lista)->setCurrentIndex(c.indice);
        // Both the running game's state and the reread settings file must hold the new value.
        EXPECT_EQ(c.campo(jogo.estado), c.esperado);
        EXPECT_EQ(c.campo(lido(pasta.caminho())), c.esperado);
    }
    struct Marca {
        const char* nome;
        TelaOpcoes::Marca marca;
        std::function<int(const estadojogo_&)> campo;
    } marcas[] = {
        {"som", TelaOpcoes::SOM, [](auto& e) { return int(e.opsom); }},
        {"contratos", TelaOpcoes::CONTRATO, [](auto& e) { return int(e.opcontrato); }},
        {"cores na lista", TelaOpcoes::CORNALISTA, [](auto& e) { return int(e.opcornalista); }},
        {"negrito", TelaOpcoes::NEGRITO, [](auto& e) { return int(e.opnegrito); }},
    };
    for (const Marca& m : marcas) {
        SCOPED_TRACE(m.nome);
        for (bool v : {true, false}) {
            // Sets the opposite value without a click, so the click that follows turns the box to
            // v; each box is checked on then off.
            t.marca(m.marca)->setChecked(!v);
            // The click at x 6 falls on the check mark at the box's left.
            QTest::mouseClick(t.marca(m.marca), Qt::LeftButton, {}, QPoint(6, t.marca(m.marca)->height() / 2));
            EXPECT_EQ(m.campo(jogo.estado), int(v));
            EXPECT_EQ(m.campo(lido(pasta.caminho())), int(v));
        }
    }
    // The sound switch follows the option at once.
    t.marca(TelaOpcoes::SOM)->setChecked(false);
    EXPECT_FALSE(Recursos::instancia().somligado());
    t.marca(TelaOpcoes::SOM)->setChecked(true);
    EXPECT_TRUE(Recursos::instancia().somligado());

    // A league's mark is the game's own, not the settings file's.
    ASSERT_EQ(t.ligas()->rowCount(), 1);
    // The league table's check box sets the low byte of the league's visualiza, not a settings
    // file key.
    t.ligas()->item(0, 1)->setCheckState(Qt::Checked);
    EXPECT_EQ(jogo.ligas[0].visualiza & 0xFF, 1);
    t.ligas()->item(0, 1)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(jogo.ligas[0].visualiza & 0xFF, 0);

    // Closing with an automatic save chosen names and saves a game that had no name.
    EXPECT_TRUE(jogo.estado.nomearquivo.utf8().empty());
    // Automatic saving is left at 2 by the SALVAR case and the game has no file name, so closing
    // asks TelasNome, which gives "opcoes", and writes sav/opcoes.s10.
    QTest::mouseClick(t.botaofechar(), Qt::LeftButton);
    EXPECT_FALSE(t.isVisible());
    EXPECT_TRUE(std::filesystem::exists(pasta.caminho() / "sav" / "opcoes.s10"));
}

// A new player's choices are kept before his first save, when his own folder does not
// exist yet.
TEST(TelaOpcoes, OpcoesAntesDoPrimeiroJogoSalvoFicamNoArquivo) {
    PastaTemporaria pasta;
    Jogo jogo = mundo(pasta.caminho());
    // The player's data folder does not exist yet; the first option change must create it to write
    // the file.
    jogo.pastadados = pasta.caminho() / "dados" / "Quintaro 2010";
    ASSERT_FALSE(std::filesystem::exists(jogo.pastadados));
    TelaOpcoes t(jogo);
    t.show();
    t.lista(TelaOpcoes::VELOCIDADE)->setCurrentIndex(6);
    QTest::mouseClick(t.marca(TelaOpcoes::SOM), Qt::LeftButton, {}, QPoint(6, t.marca(TelaOpcoes::SOM)->height() / 2));
    const int som = jogo.estado.opsom;
    EXPECT_EQ(lido(jogo.pastadados).opvelocidade, 50);
    EXPECT_EQ(lido(jogo.pastadados).opsom, som);
    // The settings go only to the player's folder; no quintaro.ini is left in the game folder.
    EXPECT_FALSE(std::filesystem::exists(pasta.caminho() / "quintaro.ini"));  // the game's own folder untouched
}

// A first start writes the standard list colours; a player's own colours stay his.
TEST(TelaOpcoes, PrimeiroInicioGravaAsCoresPadrao) {
    PastaTemporaria pasta;
    Jogo jogo = mundo(pasta.caminho());
    jogo.pastadados = pasta.caminho() / "novo" / "Quintaro 2010";
    // With no settings file yet, preparaconfiguracao writes the five standard colours.
    preparaconfiguracao(jogo);
    const estadojogo_ e = lido(jogo.pastadados);
    const int32_t cores[5] = {e.cor0, e.cor1, e.cor2, e.cor3, e.cor4};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(cores[k], CORES_PADRAO[k]) << k;
    // A colour written as a text name is read back as 0xFFFFFF, and the second preparaconfiguracao
    // keeps it instead of writing the standard colours again.
    gravaconfiguracao(jogo.pastadados, "cor0", "clWhite");
    preparaconfiguracao(jogo);
    EXPECT_EQ(lido(jogo.pastadados).cor0, 0xFFFFFF);
}

// The pace lists show the running pace; one matching no item (the 800 of a file without the
// key) leaves the list's own default; a pace of 0 becomes 600.
TEST(TelaOpcoes, ListasDeVelocidadeMostramOJogo) {
    PastaTemporaria pasta;
    Jogo jogo = mundo(pasta.caminho());
    // 3000 ms is row 0 of both lists; 800 is in neither list, so the first list keeps its own row
    // 3, while 5 is row 6 of the second; 0 is turned into 600, which is row 3.
    struct Caso { const char* nome; int ms, msnh, indice, indicenh; } casos[] = {
        {"lento", 3000, 3000, 0, 0},
        {"800 fora da lista", 800, 5, 3, 6},
        {"zero vira 600", 0, 0, 3, 3},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        jogo.estado.opvelocidade = c.ms;
        jogo.estado.opnhvelocidade = c.msnh;
        TelaOpcoes t(jogo);
        EXPECT_EQ(t.lista(TelaOpcoes::VELOCIDADE)->currentIndex(), c.indice);
        EXPECT_EQ(t.lista(TelaOpcoes::VELOCIDADENH)->currentIndex(), c.indicenh);
        // Only a pace of 0 rewrites the running state; the other values are shown as they are.
        if (c.ms == 0) EXPECT_EQ(jogo.estado.opvelocidade, 600);
    }
    // Nothing opened the file for writing.
    EXPECT_FALSE(std::filesystem::exists(pasta.caminho() / "quintaro.ini"));
}

// "Cores de fundo da Lista": a swatch's colour and "Cores Padrão" apply at once, are written as
// colour text, and the club screen's list takes them when the colours are on.
TEST(TelaOpcoes, CoresDaListaRepintamOElenco) {
    PastaTemporaria pasta;
    Jogo jogo = mundo(pasta.caminho());
    TelaClube clube(jogo, 0);
    clube.show();
    // Finds the first row whose player has posicao 0 and returns its name cell's background, or an
    // invalid QColor when no row has one.
    auto fundodogoleiro = [&] {
        for (int l = 0; l < clube.lista()->rowCount(); ++l)
            if (jogo.jogadores[static_cast<size_t>(clube.jogadordalinha(l))].posicao == 0)
                return clube.lista()->item(l, TelaClube::NOME)->background().color();
        return QColor();
    };
    // The background with list colours off, kept to compare after the colours are turned off
    // again.
    const QColor semcores = fundodogoleiro();
    {
        TelaCores cores(jogo);
        // The default button sets the five standard colours both in the running state and in the
        // settings file.
        QTest::mouseClick(cores.botaopadrao(), Qt::LeftButton);
        const estadojogo_ e = lido(pasta.caminho());
        const int32_t gravadas[5] = {e.cor0, e.cor1, e.cor2, e.cor3, e.cor4};
        const int32_t agora[5] = {jogo.estado.cor0, jogo.estado.cor1, jogo.estado.cor2, jogo.estado.cor3, jogo.estado.cor4};
        for (int k = 0; k < 5; ++k) {
            EXPECT_EQ(gravadas[k], CORES_PADRAO[k]);
            EXPECT_EQ(agora[k], CORES_PADRAO[k]);
        }
    }
    TelaOpcoes t(jogo, &clube);
    // The hook reruns the club screen's atualiza whenever a colour option changes, so the list is
    // repainted at once.
    t.definerepintalista([&] { clube.atualiza(); });
    t.marca(TelaOpcoes::CORNALISTA)->setChecked(true);
    // corbgr turns a stored colour value into a QColor; the goalkeeper row takes colour 0.
    EXPECT_EQ(fundodogoleiro(), corbgr(CORES_PADRAO[0]));
    bool aberta = false;
    // Runs when the colours screen opens: the colour picker is replaced by a function that checks
    // the swatch's title and returns a fixed colour.
    t.defineaoabrircores([&](TelaCores& c) {
        aberta = true;
        c.defineescolha([](const QColor&, const QString& titulo) {
            EXPECT_EQ(titulo, "Goleiros:");
            return QColor(10, 20, 30);
        });
        // Queued on the colours screen, so the clicks run inside its modal loop: choose swatch 0,
        // then close.
        QTimer::singleShot(0, &c, [&c] {
            QTest::mouseClick(c.amostra(0), Qt::LeftButton);
            QTest::mouseClick(c.botaofechar(), Qt::LeftButton);
        });
    });
    QTest::mouseClick(t.botaocores(), Qt::LeftButton);
    ASSERT_TRUE(aberta);
    // The chosen colour is in the running state and in the file, and the goalkeeper row shows it
    // at once.
    EXPECT_EQ(corbgr(jogo.estado.cor0), QColor(10, 20, 30));
    EXPECT_EQ(lido(pasta.caminho()).cor0, jogo.estado.cor0);
    EXPECT_EQ(fundodogoleiro(), QColor(10, 20, 30));

    // Colours off: the rows alternate again.
    t.marca(TelaOpcoes::CORNALISTA)->setChecked(false);
    EXPECT_EQ(fundodogoleiro(), semcores);
}

// Each alias opens its own file when that file is there; an alias whose file is missing, or a
// missing audio device, changes nothing: the request goes by silently, and the switch alone
// decides whether sounds are started.
TEST(Som, CadaApelidoComSeuArquivoEOInterruptor) {
    PastaTemporaria pasta;
    struct Caso {
        const char* apelido;
        const char* arquivo;
        bool presente;
    } casos[] = {
        {"gol", "gol1.wav", true},           {"goladv", "goladv.wav", false},
        {"fimjogo", "fimjogo.wav", true},    {"penalty", "penalty.wav", false},
        {"contusao", "contusao.wav", true},  {"intervalo", "intervalo.wav", false},
        {"expulsao", "expulsao.wav", true},
    };
    // Only the aliases marked as present get a file; "RIFF" is just some content, enough for the
    // file to exist.
    for (const Caso& c : casos)
        if (c.presente) std::ofstream(pasta.caminho() / "sons" / c.arquivo, std::ios::binary) << "RIFF";
    // A file named after the alias is not the goal sound's file.
    std::ofstream(pasta.caminho() / "sons" / "goladv1.wav", std::ios::binary) << "RIFF";
    Recursos& r = Recursos::instancia();
    r.carrega(QString::fromStdString(pasta.caminho().string()));
    for (const Caso& c : casos) EXPECT_EQ(r.temsom(c.apelido), c.presente) << c.apelido;

    QStringList tocados;
    // The hook records each alias passed to tocasom while sound is on, whether or not its file
    // exists.
    r.defineaotocar([&](const QString& a) { tocados << a; });
    r.ligasom(true);
    r.tocasom("goladv");  // its file is missing: harmless
    r.tocasom("gol");
    r.tocasom("gol");  // again while it may still be playing
    // The request with a missing file and the repeated "gol" are all recorded in order.
    EXPECT_EQ(tocados, QStringList({"goladv", "gol", "gol"}));
    // Off in the options: the next request is silent; on again, it plays.
    Jogo jogo = mundo(pasta.caminho());
    jogo.estado.opsom = 1;
    TelaOpcoes t(jogo);
    // Unchecking the option turns the shared switch off, so the next request is not recorded;
    // checking it again lets "fimjogo" through.
    t.marca(TelaOpcoes::SOM)->setChecked(false);
    r.tocasom("gol");
    EXPECT_EQ(tocados.size(), 3);
    t.marca(TelaOpcoes::SOM)->setChecked(true);
    r.tocasom("fimjogo");
    EXPECT_EQ(tocados.size(), 4);
    // Restores the shared Recursos for later tests: no hook, sound on, and no sound folder.
    r.defineaotocar({});
    r.ligasom(true);
    r.carrega(QString());
}

// Each toolbar entry, menu item and key opens its screen.
TEST(TelaClube, CadaEntradaAbreSuaTela) {
    PastaTemporaria pasta;
    Jogo jogo = mundo(pasta.caminho());
    TelasNome telas;
    jogo.telas = &telas;
    TelaClube t(jogo, 0);
    t.show();
    // Finds a toolbar action by its object name, or, when an item text is given, the entry with
    // that text in the action's menu; nullptr when neither is found.
    auto acao = [&](const char* barra, const char* item) -> QAction* {
        for (QAction* a : t.barra()->actions()) {
            if (a->objectName() != QLatin1String(barra)) continue;
            if (!item) return a;
            for (QAction* m : a->menu()->actions())
                if (m->text() == QString::fromUtf8(item)) return m;
        }
        return nullptr;
    };
    struct Entrada { const char* barra; const char* item; const char* tela; } entradas[] = {
        {"opcoes", "Opções", "quintaro::TelaOpcoes"},
        {"tabeladejogos", "Jogos do seu time", "quintaro::TelaJogosTime"},
        {"tabeladejogos", "Tabela de jogos", "quintaro::TelaRodadas"},
        {"tabeladejogos", "Jogos Amistosos", "quintaro::TelaAmistoso"},
        {"financas", "Finanças do Time", "quintaro::TelaBalanco"},
        {"financas", "Empréstimo bancário", "quintaro::TelaEmprestimo"},
        {"classificacao", nullptr, "quintaro::TelaClassificacao"},
        {"estadio", nullptr, "quintaro::TelaEstadio"},
        {"vertimes", nullptr, "quintaro::TelaElencoClube"},
        {"procurar", nullptr, "quintaro::TelaProcurar"},
        {"rankingtecnicos", "Adicionar/Remover ténicos", "quintaro::TelaTecnicosHumanos"},
        {"rankingtecnicos", "Últimas contratações de técnicos", "quintaro::TelaContratacoesTecnicos"},
        {"rankings", "Transferências de Jogadores", "quintaro::TelaTransferencias"},
    };
    for (const Entrada& e : entradas) {
        SCOPED_TRACE(std::string(e.barra) + " " + (e.item ? e.item : ""));
        QAction* a = acao(e.barra, e.item);
        ASSERT_NE(a, nullptr);
        // Triggering the action opens its modal screen; abre returns that screen's class name and
        // closes it.
        EXPECT_EQ(abre([a] { a->trigger(); }), e.tela);
    }
    // The toolbar reads in the order the player knows.
    QStringList ordem;
    for (QAction* a : t.barra()->actions()) ordem << a->objectName();
    // Only the first eight toolbar entries are checked for order.
    EXPECT_EQ(ordem.mid(0, 8), QStringList({"opcoes", "tabeladejogos", "financas", "classificacao", "estadio",
                                            "vertimes", "procurar", "rankingtecnicos"}));

    struct Tecla { const char* nome; QKeyCombination tecla; const char* tela; } teclas[] = {
        {"F3", Qt::Key_F3, "quintaro::TelaOpcoes"},
        {"F4", Qt::Key_F4, "quintaro::TelaJogosTime"},
        {"Ctrl+J", Qt::CTRL | Qt::Key_J, "quintaro::TelaJogosTime"},
        {"F5", Qt::Key_F5, "quintaro::TelaClassificacao"},
        {"F6", Qt::Key_F6, "quintaro::TelaEstadio"},
        {"F7", Qt::Key_F7, "quintaro::TelaCaixaPostal"},
        {"F8", Qt::Key_F8, "quintaro::TelaElencoClube"},
        {"F9", Qt::Key_F9, "quintaro::TelaAmistoso"},
        {"Ctrl+T", Qt::CTRL | Qt::Key_T, "quintaro::TelaRodadas"},
        {"Ctrl+F", Qt::CTRL | Qt::Key_F, "quintaro::TelaBalanco"},
    };
    for (const Tecla& k : teclas) {
        SCOPED_TRACE(k.nome);
        EXPECT_EQ(abre([&] {
                      // The key press goes to the club screen itself, which must open the screen
                      // bound to that key.
                      QKeyEvent ev(QEvent::KeyPress, k.tecla.key(), k.tecla.keyboardModifiers());
                      QApplication::sendEvent(&t, &ev);
                  }),
                  k.tela);
    }
}

// The player's buttons and the squad menu offer each action on the players it is allowed for.
TEST(TelaClube, BotoesEMenuDoElenco) {
    PastaTemporaria pasta;
    Jogo jogo = mundo(pasta.caminho());
    TelasNome telas;
    jogo.telas = &telas;
    TelaClube t(jogo, 0);
    t.show();
    std::vector<int> elenco = elencoordenado(jogo, 0);
    ASSERT_GE(elenco.size(), 14u);
    // Four players from the sorted squad are changed: aged 32, aged 31, aged 33 and on loan, and
    // on the sale list.
    const int velho = elenco[5], novo = elenco[6], emprestado = elenco[7], avenda = elenco[8];
    jogo.jogadores[static_cast<size_t>(velho)].idade = 32;
    jogo.jogadores[static_cast<size_t>(novo)].idade = 31;
    jogo.jogadores[static_cast<size_t>(emprestado)].idade = 33;
    jogo.jogadores[static_cast<size_t>(emprestado)].emprestimo = 2;
    jogo.jogadores[static_cast<size_t>(avenda)].avenda = 1;
    // Buying him back costs more than the cash.
    jogo.jogadores[static_cast<size_t>(emprestado)].passe = jogo.times[0].caixa + paramoeda(int64_t{1});
    t.atualiza();
    auto itens = [&](int jogador) {
        QMenu menu;
        t.montamenuelenco(&menu, jogador);
        QStringList r;
        for (QAction* a : menu.actions())
            if (!a->isSeparator()) r << a->text() + (a->isEnabled() ? "" : " (x)");
        return r;
    };
    struct Caso { const char* nome; int jogador; QStringList menu; bool aposentar; } casos[] = {
        {"32 anos", velho, {"Vender jogador", "Propor contrato", "Aposentar jogador", "Escolher número", "Histórico do Jogador", "Pôr para empréstimo"}, true},
        {"31 anos", novo, {"Vender jogador", "Propor contrato", "Aposentar jogador (x)", "Escolher número", "Histórico do Jogador", "Pôr para empréstimo"}, false},
        {"emprestado", emprestado, {"Vender jogador (x)", "Propor contrato (x)", "Aposentar jogador (x)", "Escolher número", "Histórico do Jogador",
                                    "Cancelar Empréstimo", "Comprar jogador (x)"}, false},
        {"na lista de venda", avenda, {"Vender jogador (x)", "Propor contrato", "Aposentar jogador (x)",
                                       "Retirar da lista de venda", "Escolher número", "Histórico do Jogador", "Pôr para empréstimo"}, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(itens(c.jogador), c.menu);
        t.selecionajogador(c.jogador);
        // Retirement is enabled at 32 and not at 31 or for the other cases, while the button stays
        // visible.
        EXPECT_EQ(t.botaoaposentar()->isEnabled(), c.aposentar);
        EXPECT_TRUE(t.botaoaposentar()->isVisible());
    }
    // A club of 11 cannot sell.
    for (size_t k = 11; k < elenco.size(); ++k) mudaclube(jogo, elenco[k], -1);
    recontaelenco(jogo, 0);
    t.atualiza();
    t.selecionajogador(elenco[1]);
    EXPECT_FALSE(t.botaovender()->isEnabled());
    EXPECT_EQ(itens(elenco[1]).first(), "Vender jogador (x)");

    // "aposentar": the youth player takes the retired one's row.
    t.selecionajogador(velho);
    // Retiring the 32-year-old sends him to club -1; TelasNome's answer brings in "Novato" for
    // club 0, and that new player becomes the selected row.
    QTest::mouseClick(t.botaoaposentar(), Qt::LeftButton);
    EXPECT_EQ(jogo.jogadores[static_cast<size_t>(velho)].time, -1);
    const int promovido = t.jogadorselecionado();
    ASSERT_GT(promovido, 0);
    EXPECT_EQ(jogo.jogadores[static_cast<size_t>(promovido)].nome.utf8(), "Novato");
    EXPECT_EQ(jogo.jogadores[static_cast<size_t>(promovido)].time, 0);
}

// "Escolher número": the list names who wears each number; "OK" moves the number, "Cancelar" nothing.
TEST(TelaClube, EscolherNumero) {
    PastaTemporaria pasta;
    Jogo jogo = mundo(pasta.caminho());
    TelaClube t(jogo, 0);
    t.show();
    const std::vector<int> elenco = elencoordenado(jogo, 0);
    const int a = elenco[2], b = elenco[3];
    jogo.jogadores[static_cast<size_t>(a)].camisa = 10;
    jogo.jogadores[static_cast<size_t>(b)].camisa = 7;
    t.atualiza();
    // Cancel runs first and changes nothing, so the OK run starts from the same numbers 10 and 7.
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancelar");
        t.selecionajogador(b);
        bool aberta = false;
        // Runs inside the number screen's modal loop; the list's rows go by number, so row 7 is
        // b's current shirt and row 10 names a, who wears 10.
        QTimer::singleShot(0, [&] {
            auto* n = qobject_cast<TelaNumero*>(QApplication::activeModalWidget());
            ASSERT_NE(n, nullptr);
            aberta = true;
            EXPECT_EQ(n->numeros()->currentIndex(), 7);
            EXPECT_EQ(n->numeros()->itemText(0), "Sem número");
            EXPECT_EQ(n->numeros()->itemText(10), "10 - " + QString::fromStdString(jogo.jogadores[static_cast<size_t>(a)].nome.utf8()));
            EXPECT_EQ(n->numeros()->itemText(11), "11 - ");
            n->numeros()->setCurrentIndex(10);
            QTest::mouseClick(ok ? n->botaook() : n->botaocancelar(), Qt::LeftButton);
        });
        QTest::mouseClick(t.botaonumero(), Qt::LeftButton);
        ASSERT_TRUE(aberta);
        EXPECT_EQ(jogo.jogadores[static_cast<size_t>(b)].camisa, ok ? 10 : 7);
        // OK gives 10 to b and takes it from a, leaving a with 0; Cancel leaves 7 and 10.
        EXPECT_EQ(jogo.jogadores[static_cast<size_t>(a)].camisa, ok ? 0 : 10);
    }
    // The list row shows the new number.
    for (int l = 0; l < t.lista()->rowCount(); ++l) {
        // The status column of b's row shows the new number.
        if (t.jogadordalinha(l) == b) EXPECT_EQ(t.lista()->item(l, TelaClube::STATUS)->text(), "10");
    }
}

// The squad list's marks: status and condition pictures, the age colour and the contract hint.
TEST(TelaClube, MarcasDaLista) {
    PastaTemporaria pasta;
    Jogo jogo = mundo(pasta.caminho());
    const std::vector<int> elenco = elencoordenado(jogo, 0);
    struct Caso {
        const char* nome;
        std::function<void(jogador_&)> muda;
        bool status, condicao;
        QColor idade;
        const char* dica;
    } casos[] = {
        {"comum", [](jogador_& j) { j.idade = 31; }, false, false, Qt::blue, ""},
        {"veterano", [](jogador_& j) { j.idade = 32; }, false, false, Qt::red, ""},
        {"contundido", [&](jogador_& j) { j.lesaoate = jogo.dataatual + 10; }, true, true, Qt::blue, ""},
        {"tres amarelos", [](jogador_& j) { j.cartoes[1] = 3; }, true, true, Qt::blue, ""},
        {"suspenso", [](jogador_& j) { j.suspensao[1] = 2; }, true, true, Qt::blue, ""},
        {"recem-chegado", [](jogador_& j) { j.marcatransferencia = 1; }, true, false, Qt::blue, ""},
        {"contrato em 7 dias", [&](jogador_& j) { j.fimcontrato = jogo.dataatual + 7; }, false, false, Qt::blue,
         "Contrato expira em 1 semana"},
        {"contrato em 8 dias", [&](jogador_& j) { j.fimcontrato = jogo.dataatual + 8; }, false, false, Qt::blue,
         "Contrato expira em menos de 3 semanas"},
        {"contrato vencido", [&](jogador_& j) { j.fimcontrato = jogo.dataatual - 1; }, false, false, Qt::blue,
         "Contrato expirado"},
    };
    // competicaoatual is 1, as are the cartoes and suspensao slots the card and suspension cases
    // fill.
    jogo.estado.competicaoatual = 1;
    for (size_t k = 0; k < std::size(casos); ++k) {
        // Each case gets its own player from elenco[k + 1], whose age is reset to 25 before its
        // change, so only that change marks the row.
        jogador_& j = jogo.jogadores[static_cast<size_t>(elenco[k + 1])];
        j.idade = 25;
        casos[k].muda(j);
    }
    // The screen is made after all changes, so its first build must show the marks.
    TelaClube t(jogo, 0);
    for (size_t k = 0; k < std::size(casos); ++k) {
        const Caso& c = casos[k];
        SCOPED_TRACE(c.nome);
        int linha = -1;
        for (int l = 0; l < t.lista()->rowCount(); ++l)
            if (t.jogadordalinha(l) == elenco[k + 1]) linha = l;
        ASSERT_GE(linha, 0);
        // Each row is checked for a status picture, a condition picture, the age colour and the
        // name's hint; for example 32 years shows red and 31 blue.
        EXPECT_EQ(!t.lista()->item(linha, TelaClube::STATUS)->icon().isNull(), c.status);
        EXPECT_EQ(!t.lista()->item(linha, TelaClube::CONDICAO)->icon().isNull(), c.condicao);
        EXPECT_EQ(t.lista()->item(linha, TelaClube::IDADE)->foreground().color(), c.idade);
        EXPECT_EQ(t.lista()->item(linha, TelaClube::NOME)->toolTip(), QString::fromUtf8(c.dica));
    }
}

// "Jogos do seu time": the club's fixtures in date order, the played ones with their score.
TEST(TelaJogosTime, JogosDoClubeEmOrdem) {
    PastaTemporaria pasta;
    Jogo jogo = mundo(pasta.caminho());
    int primeiro = -1, total = 0;
    // Counts the matches of club 0, home or away, and keeps the earliest by date.
    for (size_t p = 0; p < jogo.partidas.size(); ++p)
        if (jogo.partidas[p].mandante == 0 || jogo.partidas[p].visitante == 0) {
            ++total;
            if (primeiro < 0 || jogo.partidas[p].data < jogo.partidas[static_cast<size_t>(primeiro)].data) primeiro = int(p);
        }
    ASSERT_GT(total, 0);
    partida_& p = jogo.partidas[static_cast<size_t>(primeiro)];
    // The earliest match is made a 2-1 played match, so it must be the first row of the grid.
    p.jogado = 1;
    p.golsmandante = 2;
    p.golsvisitante = 1;
    TelaJogosTime t(jogo, 0);
    t.show();
    ASSERT_EQ(t.grade()->rowCount(), total);
    EXPECT_TRUE(t.grade()->isVisible());
    // The score from the club's side.
    EXPECT_EQ(t.grade()->item(0, TelaJogosTime::RESULTADO)->text(), p.mandante == 0 ? "2x1" : "1x2");
    EXPECT_EQ(t.grade()->item(0, TelaJogosTime::LOCAL)->text(), p.mandante == 0 ? "Casa" : "Fora");
    // The second match is not played and shows "-".
    EXPECT_EQ(t.grade()->item(1, TelaJogosTime::RESULTADO)->text(), "-");
}

// "Idioma" keeps the choice in the settings file for the next start, says so, and leaves the
// running game's language alone; a start in English shows the screen in English.
TEST(TelaOpcoes, IdiomaEscolhidoValeNoProximoInicio) {
    struct TelasAvisos : TelasNome {
        std::vector<std::string> avisos;
        // Keeps each message, so the language notice can be counted.
        void mensagem(const std::string& t) override { avisos.push_back(t); }
    } telas;
    PastaTemporaria pasta;
    Jogo jogo = mundo(pasta.caminho());
    jogo.telas = &telas;
    jogo.pastadados = pasta.caminho() / "dados";
    const QString pastadados = QString::fromStdString(jogo.pastadados.string());
    {
        TelaOpcoes t(jogo);
        t.show();
        // Opening the screen shows no message.
        EXPECT_TRUE(telas.avisos.empty());  // opening writes nothing
        EXPECT_EQ(t.lista(TelaOpcoes::IDIOMA)->currentText(), "Português");
        t.lista(TelaOpcoes::IDIOMA)->setCurrentIndex(1);
        // The choice is written to the player's data folder, where the next start reads it, and
        // the screen says so once.
        EXPECT_EQ(idiomaconfigurado(jogo.pastadados), Idioma::ingles);
        EXPECT_EQ(idiomadoinicio(pastadados), Idioma::ingles);
        ASSERT_EQ(telas.avisos.size(), 1u);
        EXPECT_EQ(telas.avisos[0], "O idioma escolhido vale a partir do próximo início do jogo.");
        // The running game keeps its current language.
        EXPECT_EQ(idiomaatual(), Idioma::portugues);
    }
    // Installs the language read from the data folder, as the next start would.
    instalatraducoes(idiomadoinicio(pastadados));
    {
        TelaOpcoes t(jogo);
        t.show();
        EXPECT_EQ(t.lista(TelaOpcoes::IDIOMA)->currentText(), "English");
        bool rotulo = false;
        for (const QLabel* l : t.findChildren<QLabel*>()) rotulo = rotulo || l->text() == tq("Idioma:");
        EXPECT_TRUE(rotulo);
        // tq now translates, so the label differs from the Portuguese source text.
        EXPECT_NE(tq("Idioma:"), "Idioma:");
        t.lista(TelaOpcoes::IDIOMA)->setCurrentIndex(0);
        EXPECT_EQ(idiomaconfigurado(jogo.pastadados), Idioma::portugues);
        EXPECT_EQ(telas.avisos.back(), tq("O idioma escolhido vale a partir do próximo início do jogo.").toStdString());
    }
    // Puts Portuguese back for the tests that follow.
    instalatraducoes(Idioma::portugues);
}
