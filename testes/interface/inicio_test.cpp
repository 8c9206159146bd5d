/*
 * Tests for the mark-up label, colour names, the resource loader with no sound folder, the start
 * screen's clickable entries and the language switch. RotuloHtml takes the game's own tags and
 * exposes both a plain-text reading and a size hint, which the start screen's entries reuse for
 * hover and clicks. TelaInicio reacts both through its labels and through fixed rectangles given
 * by the static area(), so clicks are sent either to a child label or to the screen itself.
 * Recursos is reached only through its single instance, so loading it here affects any later user
 * of that instance.
 */
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "interface/aplicacao.h"
#include "interface/textoqt.h"
#include "interface/recursos.h"
#include "interface/rotulohtml.h"
#include "interface/telainicio.h"
#include "utils/texto.h"

using namespace quintaro;

TEST(RotuloHtml, InterpretaAMarcacaoDoJogo) {
    // Each case pairs game mark-up with the plain text it must read as; every one must also give a
    // label wider than zero.
    struct Caso { const char* nome; const char* marcacao; const char* simples; } casos[] = {
        {"sombra e negrito", "<shad><b>Gol!</b></shad>", "Gol!"},
        {"fonte com cor", "<FONT color=\"clyellow\"  size=\"11\" face=\"Arial\"><shad>Silva 23'</shad></font>", "Silva 23'"},
        {"quebra de linha", "Primeira<br>Segunda", "Primeira\nSegunda"},
        {"paragrafo centralizado", "<p align=\"center\">Centro</p>", "Centro"},
        {"entidades", "A &amp; B", "A & B"},
        {"imagem e tabulacao", "<IMG src=\"i_gol\"><IND x=\"40\">Silva", "Silva"},
    };
    for (auto& c : casos) {
        RotuloHtml r(QString::fromUtf8(c.marcacao));
        EXPECT_EQ(r.textoSimples().toStdString(), c.simples) << c.nome;
        EXPECT_GT(r.sizeHint().width(), 0) << c.nome;
    }
    // The IND tag's x offset counts toward the label's width, so an indent of 120 makes the size
    // hint at least 120 wide.
    RotuloHtml tab("<IND x=\"120\">x");
    EXPECT_GE(tab.sizeHint().width(), 120);
}

TEST(RotuloHtml, CoresPorNome) {
    EXPECT_EQ(corpornome("clwhite"), QColor(Qt::white));
    EXPECT_EQ(corpornome("clred"), QColor(255, 0, 0));
    EXPECT_EQ(corpornome("#DFDF00"), QColor(0xDF, 0xDF, 0));
    EXPECT_EQ(corpornome("$000000FF"), QColor(255, 0, 0));  // 0x00BBGGRR
    // corbgr reads the low byte as red: 0x00112233 gives red 0x33, green 0x22, blue 0x11.
    EXPECT_EQ(corbgr(0x00112233), QColor(0x33, 0x22, 0x11));
    // An unknown name falls back to the colour passed as the second argument.
    EXPECT_EQ(corpornome("nada", Qt::green), QColor(Qt::green));
}

TEST(Recursos, SemPastaDeSonsTudoSegueEmSilencio) {
    // With a folder that does not exist there are no sounds and no background, but icons are still
    // expected to load.
    Recursos::instancia().carrega("/nao/existe");
    EXPECT_FALSE(Recursos::instancia().temsom("gol"));
    Recursos::instancia().tocasom("gol");  // harmless
    EXPECT_TRUE(Recursos::instancia().fundo().isNull());
    EXPECT_FALSE(Recursos::instancia().icone("i_gol").isNull());
}

TEST(TelaInicio, MenuHoverECliques) {
    TelaInicio t;
    t.show();
    QSignalSpy novo(&t, &TelaInicio::novoJogo);
    QSignalSpy editor(&t, &TelaInicio::editor);
    RotuloHtml* r = t.rotulo(TelaInicio::NovoJogo);
    QTest::mouseClick(r, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(novo.count(), 1);
    // The picture's rectangle does the same as the label.
    QTest::mouseClick(&t, Qt::LeftButton, {}, QPoint(60, 160));
    EXPECT_EQ(novo.count(), 2);
    // The editor's rectangle opens the editor, and nothing else.
    QTest::mouseClick(&t, Qt::LeftButton, {}, TelaInicio::area(TelaInicio::Editor).center());
    EXPECT_EQ(editor.count(), 1);
    EXPECT_EQ(novo.count(), 2);
    // Hovering shows the entry in italics.
    QEnterEvent entra(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(r, &entra);
    EXPECT_TRUE(r->text().contains("<i>"));
    QEvent sai(QEvent::Leave);
    QApplication::sendEvent(r, &sai);
    EXPECT_FALSE(r->text().contains("<i>"));
}

// A name typed with tags and entities reads as typed wherever the game writes it in mark-up.
TEST(RotuloHtml, NomeDigitadoNaoEMarcacao) {
    const QString nome = QString::fromUtf8("Zé <i>Técnico</i> ñandú & \"F\"");
    // literal escapes the typed name, so its tags and entities come back unchanged in the plain
    // reading.
    RotuloHtml r("<shad><b>Téc: " + literal(nome) + "</b></shad>");
    EXPECT_EQ(r.textoSimples(), QString::fromUtf8("Téc: ") + nome);
    // literalmarcacao does the same for std::string inside the game's FONT and shad mark-up.
    RotuloHtml linha(QString::fromStdString("<FONT color=\"clwhite\"><shad>" + literalmarcacao(nome.toStdString()) + " 12'</shad></font>"));
    EXPECT_EQ(linha.textoSimples(), nome + " 12'");
}

// Each entry reacts on exactly the box the screen draws for it: its corners do, the
// pixels just outside do not.
TEST(TelaInicio, AreasClicaveisSaoAsDesenhadas) {
    TelaInicio t;
    t.show();
    QSignalSpy novo(&t, &TelaInicio::novoJogo), carregar(&t, &TelaInicio::carregarJogo), editor(&t, &TelaInicio::editor);
    const QSignalSpy* espias[3] = {&novo, &carregar, &editor};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        // The cast relies on the first three Entrada values matching the spy order: new game,
        // load, editor.
        const QRect a = TelaInicio::area(static_cast<TelaInicio::Entrada>(k));
        // QRect::right() is the last pixel inside, so right()+1 and left()-1 are the first pixels
        // just outside.
        const QPoint fora[] = {{a.left() - 1, a.center().y()}, {a.right() + 1, a.center().y()}};
        for (const QPoint& p : fora) QTest::mouseClick(&t, Qt::LeftButton, {}, p);
        EXPECT_EQ(espias[k]->count(), 0);
        for (const QPoint& p : {a.topLeft(), a.bottomRight(), a.center()}) {
            // A corner may fall on a child label; the click then goes to that child with the point
            // mapped into its coordinates.
            QWidget* alvo = t.childAt(p) ? t.childAt(p) : &t;
            QTest::mouseClick(alvo, Qt::LeftButton, {}, alvo->mapFrom(&t, p));
        }
        EXPECT_EQ(espias[k]->count(), 3);
    }
    // "Sair": beside its box nothing happens; its left edge closes the screen.
    const QRect sair = TelaInicio::area(TelaInicio::Sair);
    QTest::mouseClick(&t, Qt::LeftButton, {}, QPoint(sair.right() + 30, sair.center().y()));
    EXPECT_TRUE(t.isVisible());
    // The spy is made after the click beside the box, so a count of one belongs to the left-edge
    // click.
    QSignalSpy fechada(&t, &TelaInicio::fechada);
    QTest::mouseClick(&t, Qt::LeftButton, {}, QPoint(sair.left(), sair.center().y()));
    EXPECT_FALSE(t.isVisible());
    EXPECT_EQ(fechada.count(), 1);
}

// Qt's own dialogs and the game's texts follow the language chosen, and come back.
TEST(Aplicacao, DialogosDoQtEOsTextosDoJogoNoIdiomaEscolhido) {
    // English first, then back to Portuguese; only the Portuguese install's result is checked.
    instalatraducoes(Idioma::ingles);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
    EXPECT_EQ(tq("Opções"), "Options");
    EXPECT_STREQ(traduz("Opções"), "Options");
    ASSERT_TRUE(instalatraducoes(Idioma::portugues));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancelar");
    // A second Qt context is checked so that more than the platform theme's strings are loaded.
    EXPECT_NE(QCoreApplication::translate("QColorDialog", "&Basic colors"), "&Basic colors");
    EXPECT_EQ(tq("Opções"), "Opções");
    EXPECT_STREQ(traduz("Opções"), "Opções");
}
