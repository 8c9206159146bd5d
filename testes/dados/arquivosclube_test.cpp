/*
 * Exercises the club (.q10) and national-team (.s10) file formats from end to end. A sample record
 * is written into a temporary game folder with gravaclube or gravaselecao, its raw bytes are
 * checked at fixed offsets, and it is read back with lerclube or lerselecao and compared byte for
 * byte. Other tests turn a read club into team and player records with converteclube,
 * convertejogadores and recontaelenco, load national teams with carregaselecoes, and look up crest
 * images. The rest check that absent, escaping, interrupted, truncated or randomly damaged files
 * leave the readers and any earlier file intact.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "apoio.h"
#include "dados/arquivosclube.h"
#include "dados/elenco.h"
#include "utils/arquivo.h"

using namespace quintaro;
using quintaro::teste::PastaTemporaria;

namespace {

// Takes value() without a check, so the file is expected to exist and be readable.
std::vector<uint8_t> bytesde(const std::filesystem::path& p) { return learquivo(p).value(); }

// Reads a native-order 32-bit integer at byte offset off; memcpy avoids an unaligned read. The
// caller keeps off + 4 within b.
int32_t int32em(const std::vector<uint8_t>& b, size_t off) {
    int32_t v;
    std::memcpy(&v, b.data() + off, 4);
    return v;
}

// A valid club: 2 goalkeepers and 14 outfield players, 11 starters.
arquivoclube_ clubeexemplo(const std::string& arquivo) {
    // Starting from novoarquivoclube leaves every field not set below at its blank-file value,
    // including the never-named slots that the first test finds holding the placeholder.
    arquivoclube_ a = novoarquivoclube();
    timearq_& c = a.cabecalho;
    c.pais = 29;
    c.nivel = 18;
    c.nome.define("Vila Serrana");
    c.nomecompleto.define("Esporte Clube Vila Serrana");
    c.estadio.define("Estádio do Vale");
    c.arquivo.define(arquivo);
    c.escudo.define("vilaserrana");
    c.tecnico.define("João Antônio");
    c.cor = 0x00112233;
    c.cortexto = 0x00FFFFFF;
    c.estado = 24;
    // Slots 0 and 11 hold position 0, the two goalkeepers; the others hold 1 to 4.
    const int posicoes[16] = {0, 1, 1, 2, 2, 3, 3, 3, 3, 4, 4, 0, 2, 3, 4, 1};
    for (int s = 0; s < 16; ++s) {
        a.elenco.nome[s].define("Jogador " + std::to_string(s + 1));
        a.elenco.posicao[s] = static_cast<uint8_t>(posicoes[s]);
        // Indices 0 to 10 start, which gives 11 starters.
        a.elenco.titular[s] = s < 11;
        a.elenco.idade[s] = static_cast<uint8_t>(20 + s);
        a.elenco.nacionalidade[s] = 29;
        // Goalkeepers get characteristics (2, 1) and everyone else (9, 11); the conversion test
        // expects 9 and 11 to give style 1.
        a.elenco.habilidade1[s] = posicoes[s] == 0 ? 2 : 9;
        a.elenco.habilidade2[s] = posicoes[s] == 0 ? 1 : 11;
        // Sides alternate 0, 1, so index 1 (slot 2 when counted from 1) has side 1, as the byte
        // check at e + 1074 + 2 expects.
        a.elenco.lado[s] = s % 2;
        a.elenco.reservado[s] = 7;
    }
    // Index 9 is slot 10 in the 1-based numbering that the byte checks use, so b[e + 899 + 10]
    // reads 1.
    a.elenco.estrela[9] = 1;
    return a;
}

} // namespace

TEST(ArquivoClube, GravaOsBytesNosLugaresCertosELeDeVolta) {
    PastaTemporaria pasta;
    arquivoclube_ a = clubeexemplo("vilaserrana");
    // Zeroing both shows that gravaclube computes them: the file still holds 1 and 10 at these
    // places.
    a.cabecalho.marcador = 0;
    a.cabecalho.valido = 0;
    ResultadoGravacao r = gravaclube(pasta, a.cabecalho, a.elenco);
    ASSERT_TRUE(r.ok) << r.mensagem;

    auto b = bytesde(pasta.caminho() / "teams/vilaserrana.q10");
    // 188 bytes of leading words and header, then a 1125-byte squad block: 188 + 1125 = 1313.
    ASSERT_EQ(b.size(), 1313u);
    EXPECT_EQ(int32em(b, 0), 1);
    EXPECT_EQ(b[4 + 0], 29);        // country
    EXPECT_EQ(b[4 + 1], 1);         // valid flag computed by the writer
    EXPECT_EQ(b[4 + 2], 10);        // marker
    EXPECT_EQ(b[4 + 3], 18);        // level
    // Strings are stored as one length byte followed by the characters, so "Vila Serrana" gives
    // 12.
    EXPECT_EQ(b[4 + 4], 12);        // short name length
    EXPECT_EQ(std::string(reinterpret_cast<char*>(&b[4 + 5]), 12), "Vila Serrana");
    // "Estádio do Vale" has 15 characters at one byte each. The length byte sits at +56, so +60 is
    // character index 3, the á, stored as 0xE1.
    EXPECT_EQ(b[4 + 56], 15);       // stadium, Windows-1252: "Estádio" keeps one byte for á
    EXPECT_EQ(b[4 + 56 + 4], 0xE1);
    EXPECT_EQ(int32em(b, 4 + 168), 0x00112233);
    EXPECT_EQ(int32em(b, 4 + 172), 0x00FFFFFF);
    EXPECT_EQ(b[4 + 176], 24);
    EXPECT_EQ(int32em(b, 184), 1);
    // Start of the squad block. Names take 36 bytes per slot counted from 0, while the byte arrays
    // further on (stars, positions, starters, sides) are indexed as base + 1-based slot.
    const size_t e = 188;
    // Length byte of slot 1's name: "Jogador 1" has 9 characters.
    EXPECT_EQ(b[e + 0], 9);         // slot 1 name "Jogador 1"
    EXPECT_EQ(b[e + 899 + 10], 1);  // star of slot 10
    EXPECT_EQ(b[e + 974 + 1], 0);   // position of slot 1
    // Slot 11 (index 10) is the last starter, and slot 12 is the first that is not.
    EXPECT_EQ(b[e + 999 + 11], 1);  // slot 11 starts
    EXPECT_EQ(b[e + 999 + 12], 0);
    EXPECT_EQ(b[e + 1074 + 2], 1);  // side of slot 2
    // Slot 17 is free: the placeholder 6E 6F 6D 65 F8.
    const uint8_t placeholder[] = {5, 0x6E, 0x6F, 0x6D, 0x65, 0xF8};
    // Index 16 was never named; at 36 bytes per name its entry begins at 36 * 16.
    EXPECT_EQ(std::memcmp(&b[e + 36 * 16], placeholder, 6), 0);

    // The name is relative to the folder's teams directory and includes the extension.
    arquivoclube_ lido = lerclube(pasta, "vilaserrana.q10");
    // Setting these two to 1 makes a match what the reader returns, so the memcmp checks that
    // every other field survives the round trip.
    a.formato = 1;
    a.numero2 = 1;
    EXPECT_EQ(std::memcmp(&lido, &a, sizeof a), 0);

    // A single club file gives one entry, playable because its marker is 10 and its squad is
    // valid.
    auto cat = catalogaclubes(pasta);
    ASSERT_EQ(cat.size(), 1u);
    EXPECT_TRUE(cat[0].jogavel());
    EXPECT_EQ(cat[0].arquivo, "vilaserrana.q10");
    // The club was written as "vilaserrana", but the catalog stores the actual file name with its
    // extension into the header too.
    EXPECT_EQ(cat[0].cabecalho.arquivo.utf8(), "vilaserrana.q10");
}

TEST(ArquivoClube, ValidadeDoElencoEMarcador) {
    PastaTemporaria pasta;
    arquivoclube_ a = clubeexemplo("semgoleiro");
    // With no player left at position 0 the squad has no goalkeeper, which the writer treats as
    // invalid.
    for (int s = 0; s < 25; ++s)
        if (a.elenco.posicao[s] == 0) a.elenco.posicao[s] = 3;
    ASSERT_TRUE(gravaclube(pasta, a.cabecalho, a.elenco).ok);
    // gravaclube writes the computed flag back into the header it was given, so valido can be read
    // here without opening the file.
    EXPECT_EQ(a.cabecalho.valido, 0);

    arquivoclube_ b = clubeexemplo("marcador9");
    ASSERT_TRUE(gravaclube(pasta, b.cabecalho, b.elenco).ok);
    auto bytes = bytesde(pasta.caminho() / "teams/marcador9.q10");
    bytes[4 + 2] = 9;  // a marker other than 10 makes the club unplayable
    ASSERT_TRUE(gravaarquivo(pasta.caminho() / "teams/marcador9.q10", bytes));
    // The first club fails on its valid flag and the second on its patched marker, so no entry in
    // the catalog may be playable.
    for (const auto& e : catalogaclubes(pasta)) EXPECT_FALSE(e.jogavel()) << e.arquivo;
}

TEST(ArquivoClube, ConverteJogadoresComOsCasosDeBorda) {
    PastaTemporaria pasta;
    arquivoclube_ a = clubeexemplo("borda");
    // Slot 3 holds the placeholder but other bytes are set: still free.
    marcavagalivre(a.elenco.nome[2]);
    a.elenco.lado[0] = 2;                 // side 2 reads as right
    a.elenco.habilidade1[1] = 0;          // outfield (0, 0): two random outfield characteristics
    a.elenco.habilidade2[1] = 0;
    a.elenco.habilidade1[0] = 0;          // goalkeeper (0, 0) keeps Colocação twice
    a.elenco.habilidade2[0] = 0;
    a.elenco.habilidade1[3] = 200;        // above 13 becomes 0, then random for an outfield player
    a.elenco.posicao[4] = 9;              // a damaged position never leaves 0..4

    // A seeded Aleatorio keeps the drawn characteristics the same on every run.
    Jogo jogo(pasta.caminho());
    jogo.rng = Aleatorio(5);
    // A single zeroed team at index 0 receives the players.
    jogo.times.push_back(registrozerado<time_>());
    convertejogadores(jogo, 0, a);
    // Players are counted from index 1; the 16 sample slots minus free slot 3 give 15.
    ASSERT_EQ(jogo.jogadores.size(), 1u + 15u);
    // jogadores[1] is slot 1, the goalkeeper given side 2 and characteristics (0, 0).
    const jogador_& gk = jogo.jogadores[1];
    // Side 2 comes out as 0, the value that stands for right.
    EXPECT_EQ(gk.lado, 0);
    EXPECT_EQ(gk.habilidade1, 0);
    EXPECT_EQ(gk.habilidade2, 0);
    // jogadores[2] is the lateral whose (0, 0) pair was replaced by two draws, each in 4..11.
    const jogador_& lat = jogo.jogadores[2];
    EXPECT_GE(lat.habilidade1, 4);
    EXPECT_LE(lat.habilidade1, 11);
    EXPECT_GE(lat.habilidade2, 4);
    EXPECT_LE(lat.habilidade2, 11);
    // Because slot 3 was skipped, jogadores[3] holds slot 4, whose 200 was reset and then drawn
    // again.
    EXPECT_EQ(jogo.jogadores[3].nome.utf8(), "Jogador 4");  // slot 3 skipped
    EXPECT_GE(jogo.jogadores[3].habilidade1, 4);
    // jogadores[4] is slot 5; its damaged position 9 reads as 3.
    EXPECT_EQ(jogo.jogadores[4].posicao, 3);
    // Styles: goalkeepers and centre-backs have none; characteristics 9 and 11 give the others
    // style 1; the lateral with drawn characteristics (player 2) is left out.
    const int estilos[16] = {-1, 0, -1, 0, 1, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 1};
    // Every converted player gets the team index, energy 100 and moral 3, and reservado is carried
    // over from the file.
    for (size_t i = 1; i < jogo.jogadores.size(); ++i) {
        const jogador_& j = jogo.jogadores[i];
        EXPECT_EQ(j.time, 0);
        EXPECT_EQ(j.energia, 100);
        EXPECT_EQ(j.moral, 3);
        EXPECT_EQ(j.reservado, 7);
        if (estilos[i] >= 0) EXPECT_EQ(j.estilo, estilos[i]) << i;
        // No outfield player ends with a characteristic below 4, including those whose file values
        // were 0 or out of range.
        if (j.posicao != 0) {
            EXPECT_GE(j.habilidade1, 4) << i;
        }
    }
    // recontaelenco stores the number of players on team 0 in its elenco field.
    recontaelenco(jogo, 0);
    EXPECT_EQ(jogo.times[0].elenco, 15);
}

TEST(ArquivoClube, ConverteClubePorDivisao) {
    Jogo jogo;
    jogo.rng = Aleatorio(3);
    // With one league team, index 0 belongs to the leagues and index 1 lies outside them.
    jogo.estado.numtimesligas = 1;
    jogo.estado.jogaestaduais = 1;
    jogo.times.assign(2, registrozerado<time_>());
    jogo.times[0].divisao = 1;
    arquivoclube_ a = clubeexemplo("x");
    converteclube(jogo, 0, a);
    const time_& t = jogo.times[0];
    EXPECT_EQ(t.nome.utf8(), "Vila Serrana");
    EXPECT_EQ(t.estadio.utf8(), "Estádio do Vale");
    // These fixed figures hold for a division 1 club.
    EXPECT_EQ(t.capacidades[1], 40000);
    EXPECT_EQ(t.precos[3], 80);
    // Cash is 15,000,000 passed through paramoeda plus a random amount from 100 to 9900.
    EXPECT_GE(t.caixa, paramoeda(int64_t{15000000}) + 100);
    EXPECT_LE(t.caixa, paramoeda(int64_t{15000000}) + 9900);
    EXPECT_EQ(t.confdiretoria, 100);

    // A club outside the leagues takes its division from its level.
    struct Caso { int nivel, divisao; } casos[] = {{11, 4}, {12, 3}, {16, 3}, {17, 2}, {18, 2}, {19, 1}, {25, 1}, {30, 0}};
    // Level maps to division in bands: 11 gives 4, 12 to 16 give 3, 17 and 18 give 2, 19 to 25
    // give 1, and 30 gives 0.
    for (auto c : casos) {
        // Resetting divisao before each case stops one case's result from carrying into the next.
        jogo.times[1].divisao = 0;
        a.cabecalho.nivel = static_cast<uint8_t>(c.nivel);
        converteclube(jogo, 1, a);
        EXPECT_EQ(jogo.times[1].divisao, c.divisao) << c.nivel;
    }
    // The team's country is taken from the game state, not from the header's 29.
    jogo.estado.pais = 202;
    converteclube(jogo, 1, a);
    EXPECT_EQ(jogo.times[1].pais, 202);
}

TEST(ArquivoClube, ArquivoAusenteFicaZerado) {
    PastaTemporaria pasta;
    // An absent file yields a zeroed record; marker 0 keeps it unplayable.
    arquivoclube_ a = lerclube(pasta, "naoexiste.q10");
    EXPECT_EQ(a.cabecalho.marcador, 0);
    EXPECT_EQ(a.cabecalho.nome.tam, 0);
    // A name that climbs out of the teams folder is treated like an absent file rather than
    // opened.
    arquivoclube_ b = lerclube(pasta, "../fora.q10");
    EXPECT_EQ(b.cabecalho.marcador, 0);
}

TEST(ArquivoClube, NomeDeArquivoQueSairiaDaPastaERecusado) {
    PastaTemporaria pasta;
    arquivoclube_ a = clubeexemplo("../../fora");
    // A file name containing ../ is refused with a non-empty message, and nothing is written
    // outside the folder.
    ResultadoGravacao r = gravaclube(pasta, a.cabecalho, a.elenco);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.mensagem.empty());
}

TEST(ArquivoClube, FalhaAoGravarPreservaOArquivoAnterior) {
    PastaTemporaria pasta;
    arquivoclube_ a = clubeexemplo("preservado");
    ASSERT_TRUE(gravaclube(pasta, a.cabecalho, a.elenco).ok);
    auto antes = bytesde(pasta.caminho() / "teams/preservado.q10");
    // The disk fills up half-way through the new file.
    a.cabecalho.nivel = 3;
    {
        // The scope confines the simulated full disk to this one write.
        teste::DiscoCheio cheio(500);
        EXPECT_FALSE(gravaclube(pasta, a.cabecalho, a.elenco).ok);
    }
    // The old bytes survive the failed write, so the writer must not overwrite the existing file
    // in place.
    EXPECT_EQ(bytesde(pasta.caminho() / "teams/preservado.q10"), antes);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(pasta.caminho() / "teams"),
                            std::filesystem::directory_iterator()),
              3 + 1);  // escudos, selecoes, miniescudos and the club file: no temporary left
}

namespace {
// Fills goleiros goalkeeper slots first and then linha outfield slots; numjogadores is the total
// of the two.
selecaoarq_ selecaoexemplo(int pais, int goleiros, int linha) {
    selecaoarq_ r = novoarquivoselecao().registro;
    r.pais = pais;
    r.simbolo.define("bandeira");
    r.tecnico.define("Técnico Nacional");
    r.nivel = 20;
    r.cor = 0x0000FF00;
    r.cortexto = 0x00000000;
    int s = 0;
    for (int g = 0; g < goleiros; ++g, ++s) {
        r.nome[s].define("Goleiro " + std::to_string(g));
        r.posicao[s] = 0;
        r.titular[s] = g == 0;
    }
    for (int l = 0; l < linha; ++l, ++s) {
        r.nome[s].define("Linha " + std::to_string(l));
        // Outfield positions cycle 1, 2, 3, 4, so the first outfield player is a Lateral (1).
        r.posicao[s] = 1 + l % 4;
        // The first goalkeeper and the first ten outfield players start: eleven starters when
        // linha is at least 10.
        r.titular[s] = l < 10;
        r.habilidade1[s] = 9;
        r.habilidade2[s] = 4;
        r.idade[s] = 24;
        r.lado[s] = 1;
    }
    // Index 1 carries the star; in the 1-based byte checks this is slot 2.
    r.estrela[1] = 1;
    r.numjogadores = s;
    return r;
}
} // namespace

TEST(ArquivoSelecao, GravaOsBytesNosLugaresCertosELeDeVolta) {
    PastaTemporaria pasta;
    selecaoarq_ r = selecaoexemplo(29, 2, 16);
    ASSERT_TRUE(gravaselecao(pasta, r).ok);
    // gravaselecao sets valido on r: 2 goalkeepers and 16 outfield players count as valid, while 1
    // goalkeeper and 20 outfield players below do not.
    EXPECT_EQ(r.valido, 1);
    auto b = bytesde(pasta.caminho() / "teams/selecoes/29.s10");
    // A 4-byte prefix followed by the record, which starts at o = 4.
    ASSERT_EQ(b.size(), 1752u);
    const size_t o = 4;
    EXPECT_EQ(int32em(b, o + 0), 29);
    EXPECT_EQ(int32em(b, o + 72), 20);
    EXPECT_EQ(b[o + 76], 1);
    EXPECT_EQ(int32em(b, o + 80), 0);
    EXPECT_EQ(int32em(b, o + 84), 0x0000FF00);
    // Record byte 1688 holds the marker 10 that carregaselecoes requires.
    EXPECT_EQ(b[o + 1688], 10);
    // Names begin at o + 56 and take 36 bytes each, indexed from 1, so slot 1 sits at o + 56 + 36.
    EXPECT_EQ(b[o + 56 + 36], 9);          // slot 1 "Goleiro 0"
    // Positions are int32 values at o + 1208 + 4 * slot.
    EXPECT_EQ(int32em(b, o + 1208 + 4 * 3), 1);  // slot 3, the first outfield player, is a Lateral
    EXPECT_EQ(int32em(b, o + 1320 + 4), 1);  // slot 1 starts
    EXPECT_EQ(b[o + 1659 + 2], 1);           // star of slot 2
    EXPECT_EQ(b[o + 1688 + 3], 1);           // side of slot 3
    arquivoselecao_ lido = lerselecao(pasta.caminho() / "teams/selecoes/29.s10");
    EXPECT_EQ(std::memcmp(&lido.registro, &r, sizeof r), 0);

    selecaoarq_ fraca = selecaoexemplo(3, 1, 20);
    ASSERT_TRUE(gravaselecao(pasta, fraca).ok);
    EXPECT_EQ(fraca.valido, 0);
}

TEST(ArquivoSelecao, CarregaSelecoesCriaTimeEJogadores) {
    PastaTemporaria pasta;
    selecaoarq_ br = selecaoexemplo(29, 2, 16);
    ASSERT_TRUE(gravaselecao(pasta, br).ok);
    selecaoarq_ mx = selecaoexemplo(131, 2, 16);
    mx.nivel = 3;
    ASSERT_TRUE(gravaselecao(pasta, mx).ok);
    // Without the marker 10 a national team is ignored by the game.
    selecaoarq_ sem = selecaoexemplo(65, 2, 16);
    ASSERT_TRUE(gravaselecao(pasta, sem).ok);
    auto bytes = bytesde(pasta.caminho() / "teams/selecoes/65.s10");
    // Clearing the marker byte makes carregaselecoes skip team 65.
    bytes[4 + 1688] = 0;
    ASSERT_TRUE(gravaarquivo(pasta.caminho() / "teams/selecoes/65.s10", bytes));
    // A flag image named after simbolo ("bandeira"), for the crest lookup at the end.
    std::ofstream(pasta.caminho() / "teams/selecoes/bandeira.png") << "x";

    Jogo jogo(pasta.caminho());
    jogo.rng = Aleatorio(9);
    // Every loaded player's lesaoate takes this date, as checked below.
    jogo.dataatual = 40184;
    // Two teams load and 65 is skipped; each adds one team and its 18 players, 36 in all.
    ASSERT_EQ(carregaselecoes(jogo), 2);
    ASSERT_EQ(jogo.selecoes.size(), 2u);
    ASSERT_EQ(jogo.times.size(), 2u);
    const selecao_& s0 = jogo.selecoes[0];  // 131.s10 sorts before 29.s10
    EXPECT_EQ(s0.pais, 131);
    EXPECT_EQ(s0.continente, 4);
    EXPECT_EQ(jogo.selecoes[1].continente, 1);
    EXPECT_EQ(jogo.times[static_cast<size_t>(s0.time)].estado, 0);
    EXPECT_EQ(jogo.times[1].nome.utf8(), "Brasil");
    EXPECT_EQ(jogo.times[1].emtorneio, 1);
    EXPECT_EQ(jogo.times[1].tecnico, -1);
    EXPECT_EQ(jogo.jogadores.size(), 1u + 36u);
    for (size_t i = 1; i < jogo.jogadores.size(); ++i) {
        const jogador_& j = jogo.jogadores[i];
        // Strength rests on team level: base 7 at level 3 and 40 at level 20, plus 3 for a starter
        // and 5 for the star, plus 0 to 5 at random. A starting star at level 20 therefore lands
        // between 48 and 53.
        const int nivel = j.time == 0 ? 3 : 20;
        const int base = nivel == 3 ? 7 : 40;
        const int extra = (j.titular ? 3 : 0) + (j.estrela ? 5 : 0);
        EXPECT_GE(j.forca, base + extra);
        EXPECT_LE(j.forca, base + extra + 5);
        EXPECT_EQ(j.nacionalidade, j.time == 0 ? 131 : 29);
        EXPECT_EQ(j.lesaoate, 40184);
    }
    EXPECT_GT(jogo.times[1].capitao, 0);
    // estado is 0 for the first entry; a real-club index range of 0 makes both entries national teams.
    EXPECT_EQ(escudo(jogo, 1), nomeutf8(pasta.caminho() / "teams/selecoes/bandeira.png"));
}

TEST(Escudos, ProcuraAsTresExtensoesNaOrdem) {
    PastaTemporaria pasta;
    Jogo jogo(pasta.caminho());
    jogo.estado.numtimesligas = 1;
    jogo.times.push_back(registrozerado<time_>());
    jogo.times[0].escudo.define("leao");
    // bmp, gif and png files are added in turn, and each newer one wins, so png is preferred over
    // gif and gif over bmp.
    EXPECT_EQ(escudo(jogo, 0), "");  // no crest of any extension
    EXPECT_EQ(miniescudo(jogo, 0), "");
    std::ofstream(pasta.caminho() / "teams/escudos/leao.bmp") << "x";
    EXPECT_EQ(escudo(jogo, 0), nomeutf8(pasta.caminho() / "teams/escudos/leao.bmp"));
    std::ofstream(pasta.caminho() / "teams/escudos/leao.gif") << "x";
    EXPECT_EQ(escudo(jogo, 0), nomeutf8(pasta.caminho() / "teams/escudos/leao.gif"));
    std::ofstream(pasta.caminho() / "teams/escudos/leao.png") << "x";
    EXPECT_EQ(escudo(jogo, 0), nomeutf8(pasta.caminho() / "teams/escudos/leao.png"));
    // Mini crests live in miniescudos under the name prefixed with mini_.
    std::ofstream(pasta.caminho() / "teams/miniescudos/mini_leao.bmp") << "x";
    EXPECT_EQ(miniescudo(jogo, 0), nomeutf8(pasta.caminho() / "teams/miniescudos/mini_leao.bmp"));
}

TEST(ArquivosDanificados, TruncadosEAleatoriosNuncaQuebramOsLeitores) {
    PastaTemporaria pasta;
    arquivoclube_ a = clubeexemplo("base");
    ASSERT_TRUE(gravaclube(pasta, a.cabecalho, a.elenco).ok);
    selecaoarq_ s = selecaoexemplo(29, 2, 16);
    ASSERT_TRUE(gravaselecao(pasta, s).ok);
    const auto clube = bytesde(pasta.caminho() / "teams/base.q10");
    const auto selecao = bytesde(pasta.caminho() / "teams/selecoes/29.s10");

    Aleatorio r(2024);
    // Writes the given bytes over both files and runs the whole load path. Each resulting player
    // must have position 0..4, characteristic 0..13, side 0 or 1, and a raw name of at most 20
    // bytes.
    auto exercita = [&](const std::vector<uint8_t>& bc, const std::vector<uint8_t>& bs) {
        ASSERT_TRUE(gravaarquivo(pasta.caminho() / "teams/base.q10", bc));
        ASSERT_TRUE(gravaarquivo(pasta.caminho() / "teams/selecoes/29.s10", bs));
        Jogo jogo(pasta.caminho());
        jogo.rng = Aleatorio(1);
        for (const auto& e : catalogaclubes(pasta)) {
            jogo.times.push_back(registrozerado<time_>());
            const int c = static_cast<int>(jogo.times.size()) - 1;
            arquivoclube_ arq = lerclube(pasta, e.arquivo);
            converteclube(jogo, c, arq);
            convertejogadores(jogo, c, arq);
            recontaelenco(jogo, c);
            escolhecapitao(jogo, c);
            escolhebatedorfalta(jogo, c);
            (void)escudo(jogo, c);
            (void)miniescudo(jogo, c);
        }
        // Every catalogued club counts as a league club before the national teams are added after
        // them.
        jogo.estado.numtimesligas = static_cast<int>(jogo.times.size());
        carregaselecoes(jogo);
        for (size_t i = 1; i < jogo.jogadores.size(); ++i) {
            const jogador_& j = jogo.jogadores[i];
            ASSERT_GE(j.posicao, 0);
            ASSERT_LE(j.posicao, 4);
            ASSERT_GE(j.habilidade1, 0);
            ASSERT_LE(j.habilidade1, 13);
            ASSERT_TRUE(j.lado == 0 || j.lado == 1);
            ASSERT_LE(j.nome.bruto().size(), 20u);
        }
    };
    // Truncations every 37 bytes from empty up to the whole club file; the national file is cut at
    // the same length or kept whole.
    for (size_t n = 0; n <= clube.size(); n += 37)
        exercita({clube.begin(), clube.begin() + static_cast<long>(n)},
                 {selecao.begin(), selecao.begin() + static_cast<long>(std::min(n, selecao.size()))});
    // 200 rounds of 40 random byte overwrites in each file, seeded with 2024 so failures can be
    // repeated.
    for (int k = 0; k < 200; ++k) {
        auto c = clube, s2 = selecao;
        for (int f = 0; f < 40; ++f) {
            c[static_cast<size_t>(r.aleatorio(static_cast<int>(c.size())))] = static_cast<uint8_t>(r.aleatorio(256));
            s2[static_cast<size_t>(r.aleatorio(static_cast<int>(s2.size())))] = static_cast<uint8_t>(r.aleatorio(256));
        }
        s2[4 + 1688] = 10;  // keep the marker so the damaged body is read
        exercita(c, s2);
    }
    // 3000 random bytes, longer than either file, are used as both.
    std::vector<uint8_t> lixo(3000);
    for (auto& b : lixo) b = static_cast<uint8_t>(r.aleatorio(256));
    exercita(lixo, lixo);
}
