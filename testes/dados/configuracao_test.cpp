/*
 * Checks how quintaro.ini is read and written. lerconfiguracao fills an estadojogo_ from the
 * [opcoes] section of the folder's file, or takes defaults when there is none; it converts the
 * pace options and the five colours and accepts UTF-8 or UTF-16 with or without a byte-order mark.
 * gravaconfiguracao replaces a single key while keeping the other keys and sections, and the file
 * it writes reads back the same way.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "apoio.h"
#include "dados/configuracao.h"

using namespace quintaro;
using quintaro::teste::PastaTemporaria;

namespace {
// The file is written only when conteudo is non-empty, so "" reads whatever file already exists,
// or none. A zeroed state means every value seen was set by the reader.
estadojogo_ leia(const PastaTemporaria& pasta, const std::string& conteudo) {
    if (!conteudo.empty()) std::ofstream(pasta.caminho() / "quintaro.ini") << conteudo;
    estadojogo_ e = registrozerado<estadojogo_>();
    lerconfiguracao(pasta, e);
    return e;
}
} // namespace

TEST(Configuracao, ArquivoAusenteDaOsPadroes) {
    PastaTemporaria pasta;
    estadojogo_ e = leia(pasta, "");
    EXPECT_EQ(e.opvelocidade, 800);  // matches no item of the pace list
    EXPECT_EQ(e.opnhvelocidade, 600);
    EXPECT_EQ(e.opintervalo, 1);
    EXPECT_EQ(e.opsom, 1);
    EXPECT_EQ(e.op_verpenalty, 0);
    EXPECT_EQ(e.opsalvar, 0);
    // Each colour defaults to 255.
    EXPECT_EQ(e.cor0, 255);
    EXPECT_EQ(e.cor4, 255);
}

TEST(Configuracao, ValoresLidosEConvertidos) {
    PastaTemporaria pasta;
    // Only [opcoes] counts: the opsom=0 under [outra] is ignored.
    estadojogo_ e = leia(pasta,
                         "[outra]\r\nopsom=0\r\n[opcoes]\r\nopvelocidade=6\r\nopnhvelocidade=9\r\nopsalvar=7\r\n"
                         "opcornalista=2\r\nopsom=2\r\nop_verpenalty=1\r\nopemails=3\r\nopver62=1\r\n"
                         "cor0=$00499494\r\ncor1=clRed\r\ncor2=8503488\r\ncor3=clWhite\r\ncor4=$00BCDEDE\r\n");
    // Pace item 6 becomes 50 (item 5 becomes 100 further down); 9 for opnhvelocidade keeps the
    // default 600.
    EXPECT_EQ(e.opvelocidade, 50);
    EXPECT_EQ(e.opnhvelocidade, 600);
    EXPECT_EQ(e.opsalvar, 0);       // 7 is read as 0
    EXPECT_EQ(e.opcornalista, 0);   // 2 is no for this one...
    EXPECT_EQ(e.opsom, 1);          // ...but yes for the sound
    EXPECT_EQ(e.op_verpenalty, 1);
    EXPECT_EQ(e.opemails, 3);
    EXPECT_EQ(e.opver62, 1);
    // Colours accept $-prefixed hex, decimal, or names such as clRed; $00499494 is 4822164.
    EXPECT_EQ(e.cor0, 4822164);
    EXPECT_EQ(e.cor1, 0x0000FF);
    EXPECT_EQ(e.cor2, 8503488);
    EXPECT_EQ(e.cor3, 0xFFFFFF);
    EXPECT_EQ(e.cor4, 12377822);

    // One unreadable colour turns all five red.
    estadojogo_ f = leia(pasta, "[opcoes]\ncor0=clRed\ncor1=azul\ncor2=1\ncor3=1\ncor4=1\n");
    for (int32_t c : {f.cor0, f.cor1, f.cor2, f.cor3, f.cor4}) EXPECT_EQ(c, 255);
}

TEST(Configuracao, GravaUmaChaveSemPerderAsOutras) {
    PastaTemporaria pasta;
    std::ofstream(pasta.caminho() / "quintaro.ini") << "[x]\nk=1\n[opcoes]\nopsom=1\n";
    // Each call rewrites the file with only its key changed, adding the key if it is not there.
    gravaconfiguracao(pasta, "opsom", "0");
    gravaconfiguracao(pasta, "opvelocidade", "5");
    gravaconfiguracao(pasta, "cor0", textocor(CORES_PADRAO[0]));
    estadojogo_ e = leia(pasta, "");
    EXPECT_EQ(e.opsom, 0);
    EXPECT_EQ(e.opvelocidade, 100);
    std::ifstream in(pasta.caminho() / "quintaro.ini");
    std::string tudo((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(tudo.find("[x]"), std::string::npos);
    // textocor writes the colour back in the $00 hex form the reader accepts.
    EXPECT_NE(tudo.find("cor0=$00499494"), std::string::npos);
    // A folder that cannot be written: silently ignored.
    gravaconfiguracao("/nao/existe", "opsom", "1");
}

TEST(Configuracao, MarcaDeOrdemEUtf16SaoLidas) {
    const std::string texto = "[opcoes]\r\nopvelocidade=5\r\nopsalvar=2\r\ncor0=clRed\r\ncor1=clRed\r\ncor2=clRed\r\n"
                              "cor3=clRed\r\ncor4=$00BCDEDE\r\n";
    // Widens each ASCII character to two bytes, with the zero byte after it (LE) or before it
    // (BE), optionally preceded by the mark FF FE or FE FF.
    auto utf16 = [&](bool le, bool marca) {
        std::string r;
        if (marca) r += le ? "\xFF\xFE" : "\xFE\xFF";
        for (char c : texto) {
            const char u[2] = {c, '\0'};
            r += le ? std::string(u, 2) : std::string({'\0', c});
        }
        return r;
    };
    struct Caso {
        const char* nome;
        std::string conteudo;
    } casos[] = {
        {"UTF-8 sem marca", texto},
        {"UTF-8 com marca", "\xEF\xBB\xBF" + texto},
        {"UTF-16 LE com marca", utf16(true, true)},
        {"UTF-16 BE com marca", utf16(false, true)},
        {"UTF-16 LE sem marca", utf16(true, false)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        PastaTemporaria pasta;
        std::ofstream(pasta.caminho() / "quintaro.ini", std::ios::binary) << c.conteudo;
        estadojogo_ e = registrozerado<estadojogo_>();
        lerconfiguracao(pasta, e);
        EXPECT_EQ(e.opvelocidade, 100);
        // 2 is a value opsalvar keeps, unlike the 7 that was read as 0.
        EXPECT_EQ(e.opsalvar, 2);
        EXPECT_EQ(e.cor0, 0x0000FF);
        EXPECT_EQ(e.cor4, 0x00BCDEDE);
        // A change rewrites the file the game reads back the same way, the other keys kept.
        gravaconfiguracao(pasta, "opsalvar", "1");
        lerconfiguracao(pasta, e);
        EXPECT_EQ(e.opsalvar, 1);
        EXPECT_EQ(e.opvelocidade, 100);
    }
}
