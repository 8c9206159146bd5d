// The world first: its helpers use a name Qt defines as a macro.
#include "gestao/mundonovojogo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QProgressBar>
#include <QSpinBox>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "editor/dialogosequipe.h"
#include "editor/dialogosjogador.h"
#include "editor/editor.h"
#include "editor/mundoeditor.h"
#include "editor/telacarregaeditor.h"
#include "editor/telaeditor.h"
#include "gestao/ciclo.h"
#include "interface/apoiotelas.h"
#include "interface/telainicio.h"
#include "interface/textoqt.h"

using namespace quintaro;
using namespace quintaro::teste;

namespace {

// Screens that answer every question with `resposta` and keep each question asked, so a test can
// drive both the "Sim" and "Não" paths and count how many confirmations were requested.
struct TelasEditor : TelasRoteiro {
    bool resposta = true;
    std::vector<std::string> perguntas;
    bool confirma(const std::string& p) override {
        perguntas.push_back(p);
        return resposta;
    }
};

// A small folder: three clubs (one short of players), a damaged one, Brazil's national team.
struct MundoTela {
    PastaTemporaria pasta;
    // Each club file is written through the game's writer. Beta gets only 8 players, fewer than
    // the 11 starters, and "quebrado" is cut to 500 bytes after writing. The tests expect country
    // 29 to show as Brasil and 11 as Argentina.
    MundoTela() {
        clubeeditor(pasta, "alfa", "Alfa", 29, 15, 20);
        clubeeditor(pasta, "beta", "Beta", 11, 18, 8);
        clubeeditor(pasta, "gama", "Gama", 29, 12, 16);
        clubeeditor(pasta, "quebrado", "Quebrado", 29, 12, 16);
        danifica(pasta.caminho() / "teams" / "quebrado.q10", 500);
        selecaoeditor(pasta, 29, 20, 22);
    }
    // Path of a club file inside this folder's teams directory, used to compare bytes before and
    // after editor actions.
    std::filesystem::path arquivo(const std::string& nome) const { return pasta.caminho() / "teams" / nome; }
};

// The loaded editor over a folder.
struct Editor {
    BaseEquipes base;
    TelasEditor telas;
    TelaEditor tela;
    // The comma operator runs carregatudo before TelaEditor is built on the base, so the screen
    // sees the loaded clubs. base and telas are declared before tela, so both exist when tela's
    // constructor uses them.
    explicit Editor(const std::filesystem::path& pasta) : base(pasta), tela((base.carregatudo(), base), telas) {
        tela.show();
    }
};

// An empty cell has no item, so the null check gives an empty string instead of dereferencing it.
QString texto(QTableWidget* g, int linha, int coluna) { return g->item(linha, coluna) ? g->item(linha, coluna)->text() : QString(); }

QStringList coluna(QTableWidget* g, int c) {
    QStringList r;
    for (int i = 0; i < g->rowCount(); ++i) r << texto(g, i, c);
    return r;
}

// Emits the header's click signal directly, so sorting can be driven without computing where a
// section sits on screen.
void cliqueheader(QTableWidget* g, int secao) { emit g->horizontalHeader()->sectionClicked(secao); }

void clica(QWidget* w) {
    // Only a release event is sent, synchronously through sendEvent, so this reaches widgets that
    // act on the button's release.
    QMouseEvent e(QEvent::MouseButtonRelease, QPointF(3, 3), QPointF(3, 3), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

} // namespace

// Runs the whole entry path: the loading dialog, then the editor. The callback handles each dialog
// as it opens.
TEST(TelaEditor, CarregaContaEMostraAsEquipes) {
    MundoTela m;
    TelasEditor telas;
    int totalmostrado = -1, maximo = -1;
    bool viuvermelho = false, viupreto = false;
    const bool sair = executaeditor(q(nomeutf8(m.pasta.caminho())), telas, nullptr, [&](QDialog* d) {
        // The loading dialog reads on a one-shot timer, so the test waits up to five seconds for
        // it to finish before reading its counter and progress bar.
        if (auto* c = qobject_cast<TelaCarregaEditor*>(d)) {
            // Its one-shot timer does the reading.
            ASSERT_TRUE(QTest::qWaitFor([&] { return c->concluida(); }, 5000));
            totalmostrado = c->total()->text().toInt();
            maximo = c->barra()->maximum();
            return;
        }
        auto* ed = qobject_cast<TelaEditor*>(d);
        ASSERT_NE(ed, nullptr);
        QTableWidget* g = ed->gridtimes();
        EXPECT_EQ(coluna(g, 0), QStringList({"Alfa", "Beta", "Gama", "Quebrado (danificado)"}));
        // Country column, in the same row order as the names above it.
        EXPECT_EQ(coluna(g, 2), QStringList({"Brasil", "Argentina", "Brasil", "Brasil"}));
        // A squad without enough players, or a damaged file, in red.
        for (int i = 0; i < 4; ++i) {
            // The red flags rows 1 (Beta, 8 players) and 3 (damaged). Setting viuvermelho or
            // viupreto proves that both colours were actually checked.
            const bool vermelho = g->item(i, 0)->foreground().color() == QColor(200, 0, 0);
            EXPECT_EQ(vermelho, i == 1 || i == 3) << i;
            (vermelho ? viuvermelho : viupreto) = true;
        }
        EXPECT_EQ(ed->rotulonome()->text(), "Alfa Futebol Clube");
        EXPECT_EQ(ed->rotulototal()->text(), "Total: 20 jogadores");
        EXPECT_EQ(ed->rotulotitulares()->text(), "Titulares: 11");
        // Switching mode swaps the grid and the total label, which then counts the 22 players of
        // Brazil's squad.
        ed->definemodo(Modo::selecoes);
        EXPECT_EQ(coluna(ed->gridselecoes(), 0), QStringList({"Brasil"}));
        EXPECT_EQ(ed->rotulototal()->text(), "Total: 22 jogadores");
        ed->botao(TelaEditor::SAIR)->click();
    });
    EXPECT_TRUE(sair);
    // Four is the number of club files written by MundoTela, both as the shown total and as the
    // bar's maximum.
    EXPECT_EQ(totalmostrado, 4);
    EXPECT_EQ(maximo, 4);
    EXPECT_TRUE(viuvermelho && viupreto);
}

TEST(TelaEditor, EntradaDaTelaInicial) {
    MundoTela m;
    TelaInicio inicio;
    // The checks after aciona expect the editor to have opened and closed within that call. A 20
    // ms timer therefore finds the visible TelaEditor, records that its four clubs loaded, and
    // clicks VOLTAR to return to the start screen.
    ligaeditor(inicio, q(nomeutf8(m.pasta.caminho())));
    bool abriu = false;
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* ed = qobject_cast<TelaEditor*>(w); ed && ed->isVisible()) {
                abriu = ed->gridtimes()->rowCount() == 4;
                ed->botao(TelaEditor::VOLTAR)->click();
            }
    });
    vigia.start(20);
    inicio.show();
    inicio.aciona(TelaInicio::Editor);
    EXPECT_TRUE(abriu);
    EXPECT_TRUE(inicio.isVisible());
}

TEST(TelaEditor, AdicionaEquipeComRecusasEEscudo) {
    MundoTela m;
    Editor e(m.pasta);
    // A picture from outside the game folder, chosen as the crest.
    const QString figura = q(nomeutf8(m.pasta.caminho() / "img" / "meu escudo.jpg"));
    QImage img(40, 40, QImage::Format_RGB32);
    img.fill(Qt::blue);
    ASSERT_TRUE(img.save(figura, "JPG"));
    std::vector<std::string> recusas;
    // Each click on OK walks through one refusal in order: the full name, the coach, the file
    // name, then the name "alfa" already taken. The stadium is filled before the third click, so
    // it raises no message here.
    e.tela.defineaoabrir([&](QDialog* d) {
        auto* c = qobject_cast<DialogoClube*>(d);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->windowTitle(), "Adicionar Equipe");
        c->botaook()->click();  // nothing filled in
        // Markup is typed on purpose; the checks below expect it to be kept as plain text.
        c->campo(DialogoClube::COMPLETO)->setText("Clube <i>Novo</i>");
        c->campo(DialogoClube::ABREVIADO)->setText("Novo <b>");
        c->botaook()->click();
        c->campo(DialogoClube::TECNICO)->setText("Técnico Novo");
        c->campo(DialogoClube::ESTADIO)->setText("Estádio Novo");
        c->botaook()->click();
        c->campo(DialogoClube::ARQUIVO)->setText("alfa");
        c->botaook()->click();
        // "Estado:" only for Brasil.
        c->combopais()->definepais(PAIS_ARGENTINA);
        EXPECT_FALSE(c->estadovisivel());
        c->combopais()->definepais(PAIS_BRASIL);
        EXPECT_TRUE(c->estadovisivel());
        c->comboestado()->setCurrentIndex(25);
        // findData picks the item whose data is 255, and the test expects the file's nivel to
        // equal that data, not the combo index.
        c->combonivel()->setCurrentIndex(c->combonivel()->findData(255));
        c->corfundo()->defineBgr(0x00FF0000);
        c->campo(DialogoClube::ARQUIVO)->setText("novo");
        c->defineescudo(figura);
        EXPECT_TRUE(c->isVisible());
        // The messages are taken before the last OK, so the list holds only the four refusals.
        recusas = e.telas.mensagens;
        c->botaook()->click();
        EXPECT_FALSE(c->isVisible());
    });
    e.tela.botao(TelaEditor::ADICIONAR_EQUIPE)->click();
    EXPECT_EQ(recusas, (std::vector<std::string>{"Nome completo não informado", "Técnico não informado",
                                                  "Nome arquivo não informado", "Arquivo já existe, escolha outro nome"}));
    // The new club is appended as index 4 and becomes the selected one.
    ASSERT_EQ(e.base.numclubes(), 5);
    EXPECT_EQ(e.tela.clubeselecionado(), 4);
    EXPECT_EQ(e.tela.gridtimes()->rowCount(), 5);
    // Names are plain text, on screen and in the file.
    EXPECT_EQ(e.tela.rotulonome()->text(), "Clube <i>Novo</i>");
    EXPECT_EQ(e.tela.rotulonome()->textFormat(), Qt::PlainText);
    // Read back from novo.q10. It has no players, so slot 24 is still free.
    const arquivoclube_ a = lerclube(m.pasta, "novo.q10");
    EXPECT_EQ(a.cabecalho.nome.utf8(), "Novo <b>");
    EXPECT_EQ(a.cabecalho.estado, 25);
    EXPECT_EQ(a.cabecalho.nivel, 255);
    EXPECT_EQ(a.cabecalho.cor, 0x00FF0000);
    EXPECT_TRUE(vagalivre(a.elenco.nome[24]));
    // The crest was copied into teams/escudos as a picture the game reads.
    EXPECT_EQ(a.cabecalho.escudo.utf8(), "novo");
    EXPECT_FALSE(QImage(q(nomeutf8(m.pasta.caminho() / "teams/escudos/novo.png"))).isNull());
    EXPECT_FALSE(e.tela.rotuloescudo()->pixmap().isNull());
}

TEST(TelaEditor, JogadoresPeloTecladoEPelosDialogos) {
    MundoTela m;
    Editor e(m.pasta);
    // Gama has 16 players in slots 0 to 15, so the new player should take slot 16.
    ASSERT_TRUE(e.tela.selecionaclube(2));  // Gama, 16 players
    QTableWidget* g = e.tela.gridjogadores();
    ASSERT_EQ(g->rowCount(), 16);

    // F1: the new player's dialog, its keys, its refusal.
    e.tela.defineaoabrir([&](QDialog* d) {
        auto* j = qobject_cast<DialogoJogador*>(d);
        ASSERT_NE(j, nullptr);
        EXPECT_EQ(j->windowTitle(), "Adicionar");
        EXPECT_TRUE(j->paisvisivel());
        // The dialog opens with age 25 and a goalkeeper's four characteristics; an OK with no name
        // is refused and the dialog stays open.
        EXPECT_EQ(j->campoidade()->value(), 25);
        j->botaook()->click();
        EXPECT_TRUE(j->isVisible());
        j->camponome()->setText("Novato da Silva");
        // A goalkeeper's lists hold his four characteristics.
        EXPECT_EQ(j->combocarac1()->count(), 4);
        EXPECT_EQ(j->combocarac2()->itemText(0), "0 - Colocação");
        j->comboposicao()->setCurrentIndex(ATACANTE);
        EXPECT_EQ(j->combocarac1()->itemText(0), "F1 - Armação");
        EXPECT_EQ(j->combocarac2()->itemText(9), "9 - Velocidade");
        // F6 on the dialog picks from the first list and the digit 3 from the second. The stored
        // codes are 9 and 7, not the key numbers.
        tecla(j, Qt::Key_F6);
        tecla(j->combocarac2(), Qt::Key_3);
        EXPECT_EQ(j->combocarac1()->currentData().toInt(), 9);  // Finalização
        EXPECT_EQ(j->combocarac2()->currentData().toInt(), 7);  // Desarme
        // Typing a letter in the country list jumps to a name starting with it: M lands on a name
        // starting with "Ma", then U lands on Ucrânia.
        QTest::keyClick(j->combopais(), Qt::Key_M);
        EXPECT_TRUE(j->combopais()->currentText().startsWith("Ma"));
        QTest::keyClick(j->combopais(), Qt::Key_U);
        EXPECT_EQ(j->combopais()->currentText(), "Ucrânia");
        j->campoidade()->setValue(41);
        j->combolado()->setCurrentIndex(1);
        j->marcaestrela()->setChecked(true);
        j->botaook()->click();
    });
    // F1 on the players grid opens the new-player dialog; the single refusal is the empty name.
    tecla(g, Qt::Key_F1);
    EXPECT_EQ(e.telas.mensagens, std::vector<std::string>{"Nome do jogador em Branco"});
    ASSERT_EQ(g->rowCount(), 17);
    EXPECT_EQ(e.tela.rotulototal()->text(), "Total: 17 jogadores");
    const int vaga = 16;
    ASSERT_TRUE(e.tela.selecionajogador(vaga));
    // The grid may be sorted, so the slot is mapped to its row rather than assuming row 16.
    const int linha = e.tela.linhadavaga(vaga);
    EXPECT_EQ(texto(g, linha, 2), "Novato da Silva");
    EXPECT_EQ(texto(g, linha, 4), "Ucrânia");
    EXPECT_EQ(texto(g, linha, 6), "Fin/Des");
    EXPECT_EQ(texto(g, linha, 7), "E");
    // F5 up to 42 and no further; F9 right, F8 left.
    for (int k = 0; k < 3; ++k) tecla(g, Qt::Key_F5);
    EXPECT_EQ(texto(g, linha, 5), "42");
    EXPECT_EQ(lerclube(m.pasta, "gama.q10").elenco.idade[vaga], 42);
    // F9 sets the side to 0 in the file; F8 then brings the shown value back to "E".
    tecla(g, Qt::Key_F9);
    EXPECT_EQ(lerclube(m.pasta, "gama.q10").elenco.lado[vaga], 0);
    tecla(g, Qt::Key_F8);
    EXPECT_EQ(texto(g, linha, 7), "E");
    // The starter cell: not a twelfth, but unmarking and marking again.
    g->scrollToItem(g->item(linha, 0));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(linha, 0)).center());
    EXPECT_EQ(e.telas.mensagens.back(), "Já há 11 titulares marcados");
    EXPECT_EQ(e.tela.rotulotitulares()->text(), "Titulares: 11");
    g->scrollToItem(g->item(0, 0));
    // Row 0 is slot 0, a starter; clicking it unmarks it in the file and lowers the count to 10.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(0, 0)).center());
    EXPECT_EQ(e.tela.rotulotitulares()->text(), "Titulares: 10");
    EXPECT_EQ(lerclube(m.pasta, "gama.q10").elenco.titular[0], 0);

    // Editing: the same dialog, filled in from the slot.
    e.tela.selecionajogador(vaga);
    // The same dialog class opens for editing, filled from the selected slot's stored values.
    e.tela.defineaoabrir([&](QDialog* d) {
        auto* j = qobject_cast<DialogoJogador*>(d);
        ASSERT_NE(j, nullptr);
        EXPECT_EQ(j->windowTitle(), "Editar jogador");
        EXPECT_EQ(j->camponome()->text(), "Novato da Silva");
        EXPECT_EQ(j->campoidade()->value(), 42);
        EXPECT_TRUE(j->marcaestrela()->isChecked());
        j->camponome()->setText("Veterano");
        j->botaook()->click();
    });
    e.tela.botao(TelaEditor::EDITAR_JOGADOR)->click();
    EXPECT_EQ(lerclube(m.pasta, "gama.q10").elenco.nome[vaga].utf8(), "Veterano");

    // Delete key: one fewer, the slot free again.
    e.tela.selecionajogador(vaga);
    // Delete removes the selected slot's player, so the grid shrinks back to 16 and the slot is
    // free again in the file.
    tecla(g, Qt::Key_Delete);
    EXPECT_EQ(g->rowCount(), 16);
    EXPECT_TRUE(vagalivre(lerclube(m.pasta, "gama.q10").elenco.nome[vaga]));
}

TEST(TelaEditor, TransfereEOrdenaAsGrades) {
    MundoTela m;
    Editor e(m.pasta);
    ASSERT_TRUE(e.tela.selecionaclube(0));  // Alfa, 20
    ASSERT_TRUE(e.tela.selecionajogador(3));
    e.tela.defineaoabrir([&](QDialog* d) {
        auto* t = qobject_cast<DialogoTransferencia*>(d);
        ASSERT_NE(t, nullptr);
        // The list holds every club except the player's own, so Beta is row 1.
        EXPECT_EQ(t->lista()->rowCount(), 3);  // every club but his own
        ASSERT_TRUE(t->seleciona(1));          // Beta, 8 players
        t->botaotransferir()->click();
    });
    e.tela.botao(TelaEditor::TRANSFERIR_JOGADOR)->click();
    EXPECT_EQ(e.tela.rotulototal()->text(), "Total: 19 jogadores");
    // Beta's 8 players fill slots 0 to 7, so "Alfa 4" (slot 3, named s + 1) lands in slot 8.
    EXPECT_EQ(e.base.vagasocupadas(Modo::clubes, 1).size(), 9u);
    EXPECT_EQ(lerclube(m.pasta, "beta.q10").elenco.nome[8].utf8(), "Alfa 4");

    QTableWidget* g = e.tela.gridtimes();
    // The first click sorts by level, highest first; a second click reverses the order.
    cliqueheader(g, 3);  // "Nível": strongest first
    EXPECT_EQ(coluna(g, 3), QStringList({"18", "15", "12", "12"}));
    cliqueheader(g, 3);
    EXPECT_EQ(coluna(g, 3), QStringList({"12", "12", "15", "18"}));
    // Sorting by country puts Argentina's Beta first; the Brazilian clubs follow by level, 15
    // before the two 12s.
    cliqueheader(g, 2);  // country, then level
    EXPECT_EQ(coluna(g, 0), QStringList({"Beta", "Alfa", "Gama", "Quebrado (danificado)"}));
    cliqueheader(g, 0);
    EXPECT_EQ(coluna(g, 0), QStringList({"Alfa", "Beta", "Gama", "Quebrado (danificado)"}));
    // A second click on the name column reverses it, bringing the damaged club to the top.
    cliqueheader(g, 0);
    EXPECT_EQ(coluna(g, 0).first(), "Quebrado (danificado)");
}

// Every edit of a damaged club is refused with a message and opens no dialog. Only F2, after
// confirmation, rewrites the file.
TEST(TelaEditor, ArquivoDanificadoSoMudaQuandoSalvo) {
    MundoTela m;
    const auto antes = bytesde(m.arquivo("quebrado.q10"));
    Editor e(m.pasta);
    ASSERT_TRUE(e.tela.selecionaclube(3));
    EXPECT_FALSE(e.tela.rotuloaviso()->text().isEmpty());
    int dialogos = 0;
    // Any dialog that does open is counted and closed as rejected, so a failure shows as a count
    // rather than as a hang.
    e.tela.defineaoabrir([&](QDialog* d) {
        ++dialogos;
        static_cast<TelaBase*>(d)->fechar(QDialog::Rejected);
    });
    tecla(e.tela.gridjogadores(), Qt::Key_F1);
    tecla(e.tela.gridjogadores(), Qt::Key_Delete);
    tecla(e.tela.gridjogadores(), Qt::Key_F5);
    e.tela.botao(TelaEditor::EDITAR_EQUIPE)->click();
    clica(e.tela.rotuloescudo());
    EXPECT_EQ(dialogos, 0);
    // Five messages, one for each of the five actions above, each mentioning "danificado".
    ASSERT_EQ(e.telas.mensagens.size(), 5u);
    for (const std::string& t : e.telas.mensagens) EXPECT_NE(t.find("danificado"), std::string::npos) << t;
    EXPECT_EQ(bytesde(m.arquivo("quebrado.q10")), antes);
    // F2 asks, and "Não" leaves it; "Sim" writes it whole.
    e.telas.resposta = false;
    tecla(e.tela.gridtimes(), Qt::Key_F2);
    EXPECT_EQ(bytesde(m.arquivo("quebrado.q10")), antes);
    e.telas.resposta = true;
    tecla(e.tela.gridtimes(), Qt::Key_F2);
    EXPECT_EQ(e.telas.perguntas.size(), 2u);
    EXPECT_EQ(bytesde(m.arquivo("quebrado.q10")).size(), 1313u);
    EXPECT_EQ(e.tela.gridtimes()->item(3, 0)->text(), "Quebrado");
    EXPECT_TRUE(e.tela.rotuloaviso()->text().isEmpty());
}

TEST(TelaEditor, SelecoesConvocacaoEEscudo) {
    MundoTela m;
    QImage img(20, 14, QImage::Format_RGB32);
    img.fill(Qt::green);
    // The only picture in teams/selecoes, so the symbol dialog lists exactly one entry.
    ASSERT_TRUE(img.save(q(nomeutf8(m.pasta.caminho() / "teams/selecoes/bandeira.png"))));
    Editor e(m.pasta);
    // A player of Alfa dragged onto "Seleções" goes to Brazil's squad.
    ASSERT_TRUE(e.tela.selecionaclube(0));
    ASSERT_TRUE(e.tela.selecionajogador(2));
    // Calling up copies the player: Brazil grows from 22 to 23 while Alfa keeps its 20.
    e.tela.convocaselecionado();
    EXPECT_EQ(e.base.vagasocupadas(Modo::selecoes, PAIS_BRASIL).size(), 23u);
    EXPECT_EQ(e.base.vagasocupadas(Modo::clubes, 0).size(), 20u);

    e.tela.definemodo(Modo::selecoes);
    // National teams cannot be deleted, so the button is off in this mode.
    EXPECT_FALSE(e.tela.botao(TelaEditor::EXCLUIR_EQUIPE)->isEnabled());
    EXPECT_EQ(e.tela.rotulototal()->text(), "Total: 23 jogadores");
    // Cleared so that only the refusals from the dialogs below are compared.
    e.telas.mensagens.clear();
    // A new national team: refused for a country that has one, then a new one with its symbol.
    e.tela.defineaoabrir([&](QDialog* d) {
        if (auto* esc = qobject_cast<DialogoEscudo*>(d)) {
            ASSERT_EQ(esc->lista()->count(), 1);
            esc->lista()->setCurrentRow(0);
            esc->botaook()->click();
            return;
        }
        auto* s = qobject_cast<DialogoSelecao*>(d);
        ASSERT_NE(s, nullptr);
        // Brazil is refused because it already has a team; Argentina with an empty coach is
        // refused next, and after that the level list shows 15.
        s->combopais()->definepais(PAIS_BRASIL);
        s->campotecnico()->setText("Técnico");
        s->botaook()->click();
        s->combopais()->definepais(PAIS_ARGENTINA);
        s->campotecnico()->clear();
        s->botaook()->click();
        EXPECT_EQ(s->combonivel()->currentText(), "15");
        s->campotecnico()->setText("Técnico Argentino");
        s->botaosimbolo()->click();
        s->botaook()->click();
    });
    e.tela.botao(TelaEditor::ADICIONAR_EQUIPE)->click();
    EXPECT_EQ(e.telas.mensagens, (std::vector<std::string>{"Esta seleção já existe, você pode edita-la clicando em editar",
                                                            "Nome do técnico não inserido"}));
    EXPECT_EQ(e.tela.selecaoselecionada(), PAIS_ARGENTINA);
    // The file is named after the country code (11 here). It is created with the chosen symbol's
    // name and no players.
    const selecaoarq_ r = lerselecao(m.pasta.caminho() / "teams/selecoes/11.s10").registro;
    EXPECT_EQ(r.tecnico.utf8(), "Técnico Argentino");
    EXPECT_EQ(r.simbolo.utf8(), "bandeira");
    EXPECT_EQ(r.nivel, 15);
    EXPECT_EQ(r.numjogadores, 0);
    // Players of a national team: no country to choose.
    e.tela.defineaoabrir([&](QDialog* d) {
        auto* j = qobject_cast<DialogoJogador*>(d);
        ASSERT_NE(j, nullptr);
        EXPECT_FALSE(j->paisvisivel());
        j->camponome()->setText("Goleiro Argentino");
        j->botaook()->click();
    });
    // F1 sent to the screen itself, not to a grid, still adds a player to the selected national
    // team, and the dialog hides the country list.
    tecla(&e.tela, Qt::Key_F1);
    EXPECT_EQ(lerselecao(m.pasta.caminho() / "teams/selecoes/11.s10").registro.numjogadores, 1);
    EXPECT_EQ(e.tela.rotulototal()->text(), "Total: 1 jogadores");
}

// A club built only through BaseEquipes must be selectable in a new game and actually play its
// matches.
TEST(TelaEditor, ClubeCriadoEscolhidoNumJogoNovo) {
    MundoNovoJogo mundo;
    BaseEquipes base(mundo.pasta);
    base.carregatudo();
    DadosClube d;
    d.nomecompleto = "Criado no Editor FC";
    d.nome = "Criado FC";
    d.tecnico = "Treinador";
    d.estadio = "Estádio Criado";
    d.arquivo = "criado";
    d.pais = PAIS_INGLATERRA;
    d.nivel = 25;
    ASSERT_TRUE(base.novoclube(d));
    const int c = base.numclubes() - 1;
    // Two goalkeepers come first, then outfield positions 1 + k % 4. The first eleven added are
    // toggled to starters one by one.
    for (int k = 0; k < 18; ++k) {
        DadosJogador j;
        j.nome = "Criado " + std::to_string(k);
        j.posicao = k < 2 ? GOLEIRO : 1 + k % 4;
        j.pais = PAIS_INGLATERRA;
        j.habilidade1 = j.posicao == GOLEIRO ? 2 : 9;
        j.habilidade2 = j.posicao == GOLEIRO ? 1 : 11;
        ASSERT_TRUE(base.adicionajogador(Modo::clubes, c, j));
        if (k < 11) ASSERT_TRUE(base.alternatitular(Modo::clubes, c, k));
    }
    NovoJogo novo(mundo.pasta);
    OpcoesCampeonato op;
    op.ligas = {PAIS_INGLATERRA};
    op.pais = PAIS_BRASIL;
    op.formato = FORMATO_20;
    op.numhumanos = 1;
    // An empty string from montacampeonato means the championship was accepted.
    ASSERT_EQ(montacampeonato(novo.jogo, novo.prep, op), "");
    const int clube = clubedoarquivo(novo.prep, "criado");
    ASSERT_GE(clube, 0);
    ASSERT_TRUE(novo.escolhe({"criado"}));
    novo.inicializa();
    const Jogo& jogo = novo.jogo;
    EXPECT_EQ(jogo.times[clube].nome.utf8(), "Criado FC");
    EXPECT_EQ(jogo.times[clube].elenco, 18);
    EXPECT_EQ(jogo.estado.timeshumanos[0], clube);
    // And it plays: a few match days through the cycle.
    std::vector<size_t> seus;
    for (size_t i = 0; i < jogo.partidas.size(); ++i)
        if (jogo.partidas[i].mandante == clube || jogo.partidas[i].visitante == clube) seus.push_back(i);
    ASSERT_FALSE(seus.empty());
    bool jogou = false;
    // Steps through the cycle, up to 5000 times, until any match of the created club is marked
    // played.
    for (int passo = 0; passo < 5000 && !jogou; ++passo) {
        avancasemtela(novo.jogo);
        for (size_t i : seus) jogou = jogou || jogo.partidas[i].jogado;
    }
    EXPECT_TRUE(jogou);
}

// With a player folder, a change to an installed club goes to the player's copy, marked "*", and
// is undone by the restore button.
TEST(TelaEditor, ClubeDoJogadorMarcadoERestauradoPeloBotao) {
    MundoTela m;
    PastaTemporaria dados;
    const std::filesystem::path usuario = dados.caminho() / "Quintaro 2010";
    const std::vector<uint8_t> instalado = bytesde(m.arquivo("alfa.q10"));
    BaseEquipes base(PastasMundo(m.pasta, usuario));
    base.carregatudo();
    TelasEditor telas;
    TelaEditor tela(base, telas);
    tela.show();
    QTableWidget* g = tela.gridtimes();
    EXPECT_TRUE(tela.rotulolegenda()->isVisible());
    ASSERT_TRUE(tela.selecionaclube(0));
    const int linha = g->currentRow();
    EXPECT_EQ(texto(g, linha, 0), "Alfa");
    // Restore stays disabled until the club has a copy in the player's folder.
    EXPECT_FALSE(tela.botao(TelaEditor::RESTAURAR_EQUIPE)->isEnabled());

    // A change marks the club as the player's; the installed file stays as it was.
    ASSERT_TRUE(tela.selecionajogador(1));
    // A single F5 on slot 1 is enough to create the player's copy and mark the row.
    tecla(tela.gridjogadores(), Qt::Key_F5);
    EXPECT_EQ(texto(g, linha, 0), "Alfa *");
    EXPECT_TRUE(tela.botao(TelaEditor::RESTAURAR_EQUIPE)->isEnabled());
    EXPECT_EQ(bytesde(m.arquivo("alfa.q10")), instalado);
    EXPECT_TRUE(existearquivo(usuario / "teams" / "alfa.q10"));

    // "Não" keeps it; "Sim" goes back to the installed club.
    telas.resposta = false;
    tela.botao(TelaEditor::RESTAURAR_EQUIPE)->click();
    EXPECT_TRUE(existearquivo(usuario / "teams" / "alfa.q10"));
    telas.resposta = true;
    tela.botao(TelaEditor::RESTAURAR_EQUIPE)->click();
    ASSERT_EQ(telas.perguntas.size(), 2u);
    EXPECT_NE(telas.perguntas[1].find("Alfa"), std::string::npos) << telas.perguntas[1];
    EXPECT_FALSE(existearquivo(usuario / "teams" / "alfa.q10"));
    EXPECT_EQ(texto(g, g->currentRow(), 0), "Alfa");
    EXPECT_FALSE(tela.botao(TelaEditor::RESTAURAR_EQUIPE)->isEnabled());

    // An installed club is refused before any question is asked.
    tela.botao(TelaEditor::EXCLUIR_EQUIPE)->click();
    EXPECT_EQ(telas.perguntas.size(), 2u);
    ASSERT_FALSE(telas.mensagens.empty());
    EXPECT_NE(telas.mensagens.back().find("não pode ser excluído"), std::string::npos) << telas.mensagens.back();
    EXPECT_EQ(bytesde(m.arquivo("alfa.q10")), instalado);
}
