/*
 * Tests the load screen, the save-name dialog and the player's data folder. Saves written by salva
 * are listed, previewed (year, warning, coach names), deleted after a confirmation and loaded. The
 * name dialog and escolhenomesalvar drop surrounding blanks and refuse blanks alone. Saves and
 * settings go to the XDG data folder and outlive the program folder. TelasRoteiro answers every
 * confirmation with resposta and records each question and error.
 */
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <fstream>

#include "apoio.h"
#include "dados/jogoexemplo.h"
#include "dados/configuracao.h"
#include "dados/jogosalvo.h"
#include "interface/dialogonome.h"
#include "interface/pastausuario.h"
#include "interface/telacarregar.h"
#include "utils/arquivo.h"

using namespace quintaro;
using quintaro::teste::PastaTemporaria;

namespace {
// Answers the questions of the screens as the test says.
struct TelasRoteiro : Telas {
    bool resposta = true;
    std::vector<std::string> perguntas, erros;
    // Records the question first, so tests can check both the wording and the number of times
    // confirmation was asked.
    bool confirma(const std::string& p) override {
        perguntas.push_back(p);
        return resposta;
    }
    void erro(const std::string& t) override { erros.push_back(t); }
};

void salva(const PastaTemporaria& pasta, const std::string& nome, int semente, const std::string& tecnico = {}) {
    Jogo j = teste::jogoexemplo(pasta.caminho(), 2, static_cast<uint32_t>(semente));
    // The season is set to the seed so each save previews a different year: season 1 shows 2010, 2
    // shows 2011 and 3 shows 2012.
    j.estado.temporada = semente;
    const int t = j.times[static_cast<size_t>(j.estado.timeatual)].tecnico;
    // The coach is renamed only when a name is given and the current club has a coach.
    if (!tecnico.empty() && t >= 0) j.tecnicos[static_cast<size_t>(t)].nome.define(tecnico);
    ASSERT_TRUE(salvajogoem(j, pasta.caminho() / "sav" / nome));
}
} // namespace

TEST(TelaCarregar, PreviaCarregaEApaga) {
    PastaTemporaria pasta;
    salva(pasta, "a.s10", 1);
    salva(pasta, "b.s10", 3);
    std::ofstream(pasta.caminho() / "sav" / "c.s10") << std::string(6000, 'x');  // another marker

    Jogo jogo(pasta.caminho());
    TelasRoteiro telas;
    TelaCarregar t(jogo, telas);
    // The file that is not a valid save is listed too. Rows follow the names a, b, c.
    ASSERT_EQ(t.lista()->count(), 3);
    EXPECT_EQ(t.textoano(), "2010");
    t.lista()->setCurrentRow(1);
    EXPECT_EQ(t.textoano(), "2012");
    EXPECT_TRUE(t.textoaviso().isEmpty());
    t.lista()->setCurrentRow(2);
    // The invalid file shows a warning and no coach name.
    EXPECT_EQ(t.textoaviso(), "arquivo inválido");
    EXPECT_TRUE(t.textotecnico().isEmpty());

    // Delete asks first; "no" keeps the file.
    telas.resposta = false;
    QTest::mouseClick(t.botaoapagar(), Qt::LeftButton);
    ASSERT_EQ(telas.perguntas.size(), 1u);
    EXPECT_EQ(telas.perguntas[0], "Deseja apagar mesmo o arquivo?");
    EXPECT_EQ(t.lista()->count(), 3);
    telas.resposta = true;
    QTest::mouseClick(t.botaoapagar(), Qt::LeftButton);
    EXPECT_EQ(t.lista()->count(), 2);
    EXPECT_FALSE(std::filesystem::exists(pasta.caminho() / "sav" / "c.s10"));

    // After c.s10 is removed, row 1 is b.s10, the save of season 3.
    t.lista()->setCurrentRow(1);
    QTest::mouseClick(t.botaocarregar(), Qt::LeftButton);
    EXPECT_TRUE(t.carregou());
    EXPECT_EQ(jogo.estado.temporada, 3);
    EXPECT_EQ(jogo.estado.nomearquivo.utf8(), "b.s10");
    EXPECT_TRUE(telas.erros.empty());
}

TEST(DialogoNome, SalvarSoComNome) {
    DialogoNome d;
    EXPECT_FALSE(d.botaosalvar()->isEnabled());
    QTest::keyClicks(d.campo(), "jogo");
    EXPECT_TRUE(d.botaosalvar()->isEnabled());
    EXPECT_EQ(d.texto(), "jogo");
    d.campo()->clear();
    EXPECT_FALSE(d.botaosalvar()->isEnabled());
    // Blanks alone are no name; blanks around a name are not part of it.
    QTest::keyClicks(d.campo(), "   ");
    // keyClicks appends, so the field now holds three blanks, and the next keys make "   copa ".
    EXPECT_FALSE(d.botaosalvar()->isEnabled());
    QTest::keyClicks(d.campo(), "copa ");
    EXPECT_TRUE(d.botaosalvar()->isEnabled());
    EXPECT_EQ(d.texto(), "copa");
}

// A typed coach name is shown as typed in the preview, and Escape leaves the screen as
// "Cancelar" does.
TEST(TelaCarregar, NomeDigitadoSemMarcacaoEEscFecha) {
    PastaTemporaria pasta;
    // Markup and ampersand characters: the preview must show them literally, which the PlainText
    // format check below confirms.
    const std::string tecnico = "Zé <i>Técnico</i> &";
    salva(pasta, "a.s10", 1, tecnico);
    Jogo jogo(pasta.caminho());
    TelasRoteiro telas;
    TelaCarregar t(jogo, telas);
    t.show();
    t.lista()->setCurrentRow(0);
    ASSERT_EQ(t.textotecnico().toStdString(), tecnico);
    int achados = 0;
    for (QLabel* l : t.findChildren<QLabel*>())
        if (l->text() == QString::fromStdString(tecnico)) {
            ++achados;
            EXPECT_EQ(l->textFormat(), Qt::PlainText);
        }
    // Exactly one label may carry the name, so it is not shown twice.
    EXPECT_EQ(achados, 1);
    QTest::keyClick(&t, Qt::Key_Escape);
    EXPECT_FALSE(t.isVisible());
    EXPECT_FALSE(t.carregou());
}

// The name asked for the first save: blanks around it are dropped, blanks alone cancel.
TEST(DialogoNome, NomeDeBrancosNaoSalva) {
    struct Nomes : Telas {
        std::string resposta;
        std::string nomesalvar(const std::string&) override { return resposta; }
    } telas;
    PastaTemporaria pasta;
    Jogo j = teste::jogoexemplo(pasta.caminho(), 2, 5);
    j.telas = &telas;
    telas.resposta = "   ";
    // An empty result means the save was cancelled. A real name gets the .s10 extension added.
    EXPECT_EQ(escolhenomesalvar(j), "");
    telas.resposta = "  liga ";
    EXPECT_EQ(escolhenomesalvar(j), "liga.s10");
}

TEST(TelaCarregar, SalvosEOpcoesFicamNaPastaDoJogador) {
    PastaTemporaria jogofolder, casa;
    // Points the system data folder into the temporary home, so the player's folder is created
    // inside the test folder.
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString((casa.caminho() / "dados").string()));
    const QString dados = pastadadosdosistema();
    ASSERT_TRUE(dados.startsWith(QString::fromStdString((casa.caminho() / "dados").string()))) << dados.toStdString();
    definepastadados(dados);
    const std::filesystem::path pdados = caminhoutf8(dados.toStdString());

    salva(jogofolder, "antigo.s10", 2);  // a save made in the game folder before
    Jogo j = teste::jogoexemplo(jogofolder.caminho(), 2, 5);
    usapastadados(j);
    struct : Telas {
        std::string nomesalvar(const std::string&) override { return "novo"; }
    } nomeia;
    j.telas = &nomeia;
    // The file goes under the player's folder, not the game folder passed to jogoexemplo.
    ASSERT_TRUE(salvajogo(j));  // the player's folder is made on the first save
    EXPECT_TRUE(existearquivo(pdados / "sav/novo.s10"));
    EXPECT_FALSE(existearquivo(jogofolder.caminho() / "sav/novo.s10"));
    gravaconfiguracao(j.pastausuario(), "opsom", "0");
    EXPECT_TRUE(existearquivo(pdados / "quintaro.ini"));

    // Both show in the load list and both load.
    Jogo carga(jogofolder.caminho());
    usapastadados(carga);
    TelasRoteiro telas;
    {
        TelaCarregar t(carga, telas);
        // The list merges the old save from the game folder with the new one from the player's
        // folder.
        ASSERT_EQ(t.lista()->count(), 2);
        EXPECT_EQ(t.lista()->item(0)->text(), "antigo.s10");
        EXPECT_EQ(t.lista()->item(1)->text(), "novo.s10");
        t.lista()->setCurrentRow(0);
        EXPECT_EQ(t.textoano(), "2011");
    }
    EXPECT_EQ(carregajogo(carga, "antigo.s10"), ResultadoCarga::ok);
    EXPECT_EQ(carregajogo(carga, "novo.s10"), ResultadoCarga::ok);

    // Removing the program's folder leaves the player's saves and settings.
    std::filesystem::remove_all(jogofolder.caminho());
    EXPECT_TRUE(existearquivo(pdados / "sav/novo.s10"));
    // Starts from a zeroed state, so opsom reads 0 only if the settings file supplies it.
    estadojogo_ e = registrozerado<estadojogo_>();
    lerconfiguracao(pdados, e);
    EXPECT_EQ(e.opsom, 0);
    // Undoes the folder and environment settings made at the start of the test.
    definepastadados({});
    qunsetenv("XDG_DATA_HOME");
}

// A game of two coaches names both on the load screen; a game of one names only him.
TEST(TelaCarregar, JogoDeVariosTecnicosMostraTodos) {
    PastaTemporaria pasta;
    salva(pasta, "a.s10", 1);
    Jogo dois = teste::jogoexemplo(pasta.caminho(), 2, 2);
    dois.estado.numhumanos = 2;
    // The second human slot gets club 3 and coach 3.
    dois.estado.timeshumanos[1] = dois.estado.tecnicoshumanos[1] = 3;
    ASSERT_TRUE(salvajogoem(dois, pasta.caminho() / "sav" / "b.s10"));
    Jogo jogo(pasta.caminho());
    TelasRoteiro telas;
    TelaCarregar t(jogo, telas);
    ASSERT_EQ(t.lista()->count(), 2);
    // The save with a single coach leaves the multi-coach text empty.
    EXPECT_TRUE(t.textotecnicos().isEmpty());
    t.lista()->setCurrentRow(1);
    EXPECT_EQ(t.textotecnicos(), "João Antônio (Grêmio Serrano)\nTécnico 3 (Clube 3)");
}
