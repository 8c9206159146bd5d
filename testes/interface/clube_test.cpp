/*
 * Builds a small world in mundo() with two first-division Brazilian clubs and fourteen players,
 * all on club 0, then opens TelaClube for club 0 and checks what it shows through its accessors.
 * The tests cover roster order, header and player-panel texts, saving on F2, names shown as typed
 * rather than as markup, the team-colour dialog, and which player buttons are enabled. Each test
 * builds its own Jogo in a temporary folder, so no state passes between them. The colour test
 * queues a zero-delay timer before the call that opens the modal dialog, so the timer's code runs
 * inside that dialog's loop.
 */
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "apoio.h"
#include "dados/elenco.h"
#include "dados/vocabulario.h"
#include "interface/rotulohtml.h"
#include "interface/telaclube.h"
#include "interface/telacorestime.h"

using namespace quintaro;
using quintaro::teste::PastaTemporaria;

namespace {
struct TelasNome : Telas {
    // Returns a fixed save name, so the F2 test knows which file to expect without anyone being
    // asked.
    std::string nomesalvar(const std::string&) override { return "clube"; }
};

Jogo mundo(const std::filesystem::path& pasta) {
    Jogo jogo(pasta);
    jogo.dataatual = 40200;
    jogo.estado.marcador = 10;
    jogo.estado.competicaoatual = 1;
    jogo.estado.numtimesligas = 2;
    for (int c = 0; c < 2; ++c) {
        time_ t = registrozerado<time_>();
        t.nome.define(c == 0 ? "Vila Serrana" : "Porto Alto");
        t.pais = PAIS_BRASIL;
        t.divisao = 1;
        t.cor = 0x00204080;
        t.cortexto = 0x00FFFFFF;
        t.caixa = paramoeda(int64_t{2500000});
        // -1 leaves the club with no coach; the markup test gives club 0 one.
        t.tecnico = -1;
        jogo.times.push_back(t);
    }
    // One position per player, keepers (position 0) first; the tests address these players as 1 to
    // 14, so players 1 and 2 are the keepers.
    const int posicoes[14] = {0, 0, 1, 1, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4};
    for (int k = 0; k < 14; ++k) {
        jogador_ j = registrozerado<jogador_>();
        j.nome.define("Jogador " + std::to_string(k + 1));
        j.time = 0;
        j.posicao = posicoes[k];
        // Strength rises with k, so keeper 1 (40) is weaker than keeper 2 (41) and is listed above
        // him.
        j.forca = 40 + k;
        j.idade = 20 + k;
        j.energia = 100;
        j.moral = 3;
        j.habilidade1 = posicoes[k] == 0 ? 2 : 9;
        j.habilidade2 = posicoes[k] == 0 ? 2 : 11;
        // derivaestilo reads the fields set just above, so it has to come after them.
        j.estilo = derivaestilo(j);
        j.fimcontrato = jogo.dataatual + 50;
        jogo.jogadores.push_back(j);
    }
    // The injury ends 10 days after the current date and the contract 50 days after, which the
    // panel is expected to show as 01/02/2010 and 13/03/2010, 40 days apart.
    jogo.jogadores[5].lesaoate = jogo.dataatual + 10;
    // Called only after the loop, so it sees all fourteen players of club 0.
    recontaelenco(jogo, 0);
    return jogo;
}
} // namespace

TEST(TelaClube, MostraElencoPainelESalvaComF2) {
    PastaTemporaria pasta;
    Jogo jogo = mundo(pasta.caminho());
    TelasNome telas;
    jogo.telas = &telas;
    TelaClube t(jogo, 0);
    t.show();
    ASSERT_EQ(t.lista()->rowCount(), 14);
    // Goalkeepers first, the weaker one on top.
    EXPECT_EQ(t.jogadordalinha(0), 1);
    EXPECT_EQ(t.jogadordalinha(1), 2);
    EXPECT_EQ(t.textodivisao(), "1ª divisão");
    // Worked example: a cash balance of 2,500,000 reads as "$ 2 milhões 500 mil".
    EXPECT_EQ(t.textocaixa(), "$ 2 milhões 500 mil");

    t.selecionajogador(5);
    EXPECT_EQ(t.jogadorselecionado(), 5);
    EXPECT_EQ(t.textostatus(), "Contundido até 01/02/2010");
    EXPECT_EQ(t.textocontrato(), "Contrato até 13/03/2010");
    EXPECT_EQ(t.textoproximo(), "Sem jogo hoje | ");

    QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
    QApplication::sendEvent(&t, &f2);
    // With marcador at 10 and "clube" from TelasNome, the expected file is sav/clube.s10, and the
    // game keeps that name for later saves.
    EXPECT_TRUE(std::filesystem::exists(pasta.caminho() / "sav" / "clube.s10"));
    EXPECT_EQ(jogo.estado.nomearquivo.utf8(), "clube.s10");
    // The save says so, briefly.
    EXPECT_EQ(t.textoaviso(), "Jogo salvo");
}

// Names people typed read as typed: the coach in the header, a player in his panel.
TEST(TelaClube, NomesDigitadosNaoSaoMarcacao) {
    PastaTemporaria pasta;
    Jogo jogo = mundo(pasta.caminho());
    tecnico_ tec = registrozerado<tecnico_>();
    tec.nome.define("Zé <i>Técnico</i> ñandú &");
    jogo.tecnicos.push_back(tec);
    jogo.times[0].tecnico = 0;
    jogo.jogadores[5].nome.define("<b>Beto</b>");
    TelaClube t(jogo, 0);
    t.show();
    bool achou = false;
    // textoSimples must equal the raw typed text, so the tags, the accented letters and the & show
    // as written instead of being read as HTML.
    for (RotuloHtml* r : t.findChildren<RotuloHtml*>())
        achou = achou || r->textoSimples() == QString::fromUtf8("Téc: Zé <i>Técnico</i> ñandú &");
    EXPECT_TRUE(achou);
    t.selecionajogador(5);
    achou = false;
    for (RotuloHtml* r : t.findChildren<RotuloHtml*>()) achou = achou || r->textoSimples().contains("<b>Beto</b>");
    EXPECT_TRUE(achou);
}

// "Cores do time": one screen with both swatches; "OK" repaints texts, energy bars and
// background in the new colours, "Cancelar" changes nothing even after picking.
TEST(TelaClube, CoresDoTime) {
    PastaTemporaria pasta;
    // A fresh world is built on each pass, so picks made on the Cancelar pass cannot leak into the
    // OK pass.
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancelar");
        Jogo jogo = mundo(pasta.caminho());
        TelaClube t(jogo, 0);
        t.show();
        const QColor principal(200, 30, 30), secundaria(250, 240, 10);
        bool aberta = false;
        // corestime runs the colour screen modally, so this zero-delay timer fires inside that
        // loop, while the screen is the active modal widget.
        QTimer::singleShot(0, [&] {
            auto* c = qobject_cast<TelaCoresTime*>(QApplication::activeModalWidget());
            ASSERT_NE(c, nullptr);
            aberta = true;
            EXPECT_EQ(c->principal(), corbgr(0x00204080));
            EXPECT_EQ(c->secundaria(), QColor(Qt::white));
            // Replaces the colour picker: when asked for "Cor principal:" it returns red, and for
            // anything else yellow, so no real picker opens.
            c->defineescolha([&](const QColor&, const QString& titulo) { return titulo == "Cor principal:" ? principal : secundaria; });
            QTest::mouseClick(c->amostra(0), Qt::LeftButton);
            QTest::mouseClick(c->amostra(1), Qt::LeftButton);
            QTest::mouseClick(ok ? c->botaook() : c->botaocancelar(), Qt::LeftButton);
        });
        t.corestime();
        ASSERT_TRUE(aberta);
        // On Cancelar the expected colours are the starting ones, the main colour from 0x00204080
        // and white text.
        const QColor cor = ok ? principal : corbgr(0x00204080), texto = ok ? secundaria : QColor(Qt::white);
        EXPECT_EQ(corbgr(jogo.times[0].cor), cor);
        EXPECT_EQ(corbgr(jogo.times[0].cortexto), texto);
        EXPECT_EQ(t.cortexto(), texto);
        EXPECT_EQ(t.corbarras(), cor);
        // Pixel (1,1) of the grabbed screen samples the background, which must take the main
        // colour.
        EXPECT_EQ(t.grab().toImage().pixelColor(1, 1), cor);
    }
}

// "vender", "contrato" and "aposentar" act on the player picked in the list: with nobody
// picked (a fresh screen, or the picked player gone) they are off.
TEST(TelaClube, BotoesDoJogadorSoComJogadorEscolhido) {
    PastaTemporaria pasta;
    Jogo jogo = mundo(pasta.caminho());
    jogo.jogadores[14].idade = 33;
    TelaClube t(jogo, 0);
    t.show();
    auto ligados = [&] {
        return QList<bool>{t.botaovender()->isEnabled(), t.botaocontrato()->isEnabled(), t.botaoaposentar()->isEnabled(),
                           t.botaonumero()->isEnabled()};
    };
    // A newly shown screen has no player selected.
    ASSERT_EQ(t.jogadorselecionado(), -1);
    EXPECT_EQ(ligados(), (QList<bool>{false, false, false, false}));
    t.selecionajogador(14);
    EXPECT_EQ(ligados(), (QList<bool>{true, true, true, true}));
    // Clearing the list's selection alone must switch the buttons off again.
    t.lista()->clearSelection();
    EXPECT_EQ(ligados(), (QList<bool>{false, false, false, false}));
}
