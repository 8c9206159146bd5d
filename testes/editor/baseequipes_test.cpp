/*
 * Exercises the team editor against temporary folders: clubs and national teams created or edited
 * through BaseEquipes must read back identically through the game's own readers, saves without
 * change must leave files byte for byte equal, and refused dialogs must write nothing. Helpers
 * supply a fully filled club, a player whose skills depend on the position, and a snapshot of
 * every club and national team file to compare before and after. Each test calls carregatudo
 * before any query, since the editor works from what it loaded. Further tests cover grid orders,
 * age and side keys, transfers, deletion, call-ups by drag, rollback after a failed write and
 * damaged files kept read-only until saved.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "dados/elenco.h"
#include "dados/jogo.h"
#include "editor/baseequipes.h"
#include "editor/mundoeditor.h"

using namespace quintaro;
using namespace quintaro::teste;

namespace {

// Every field the new-club dialog requires is filled, so a refusal test can blank just one; the
// coach carries markup to show text is stored verbatim.
DadosClube clubenovo(const std::string& arquivo) {
    DadosClube d;
    d.nomecompleto = "Associação Atlética Ipê";
    d.nome = "Ipê";
    d.tecnico = "Zé <b>Ninguém</b>";
    d.estadio = "Arena do Cerrado";
    d.arquivo = arquivo;
    d.pais = PAIS_BRASIL;
    d.estado = 8;
    d.nivel = NIVEL_ESPECIAL;
    d.cor = 0x00123456;
    d.cortexto = 0x00ABCDEF;
    d.escudo = "ipe";
    return d;
}

// A goalkeeper gets skills 3 and 0, any other position 13 and 4, so GOLEIRO yields habilidade1 3
// and habilidade2 0.
DadosJogador jogadornovo(const std::string& nome, int posicao, int idade = 25) {
    DadosJogador j;
    j.nome = nome;
    j.posicao = posicao;
    j.pais = 11;
    j.idade = idade;
    j.habilidade1 = posicao == GOLEIRO ? 3 : 13;
    j.habilidade2 = posicao == GOLEIRO ? 0 : 4;
    j.lado = 1;
    j.estrela = true;
    return j;
}

std::filesystem::path arq(const PastaTemporaria& p, const std::string& nome) { return p.caminho() / "teams" / nome; }

// Every file of the teams folder, to show a refusal wrote nothing.
std::vector<std::vector<uint8_t>> fotografia(const PastaTemporaria& p) {
    // Collects .q10 files from teams and .s10 files from teams/selecoes; comparing two snapshots
    // catches any changed byte or any file added or removed in those folders.
    std::vector<std::vector<uint8_t>> r;
    for (const auto& pasta : {p.caminho() / "teams", p.caminho() / "teams" / "selecoes"})
        for (const auto& f : listaarquivos(pasta, pasta.filename() == "teams" ? ".q10" : ".s10")) r.push_back(bytesde(f));
    return r;
}

} // namespace

TEST(BaseEquipes, ClubeCriadoELidoPeloJogoIgualCampoACampo) {
    PastaTemporaria pasta;
    BaseEquipes base(pasta);
    // Loads the empty folder first, since novoclube and the counts work from what the base has
    // loaded.
    base.carregatudo();
    ASSERT_TRUE(base.novoclube(clubenovo("ipe")));
    ASSERT_EQ(base.numclubes(), 1);
    // Slot 0 is the goalkeeper, the rest cycle through 1 + k % 4, with ages 16 to 27.
    for (int k = 0; k < 12; ++k)
        ASSERT_TRUE(base.adicionajogador(Modo::clubes, 0, jogadornovo("Jogador Ipê " + std::to_string(k), k == 0 ? GOLEIRO : 1 + k % 4, 16 + k)));
    // Becomes 1 only once the goalkeeper and eleven outfield players are in.
    EXPECT_EQ(base.clube(0).cabecalho.valido, 1);

    // The game's reader sees what was typed, field by field.
    const arquivoclube_ lido = lerclube(pasta, "ipe.q10");
    const timearq_& h = lido.cabecalho;
    EXPECT_EQ(lido.formato, 1);
    EXPECT_EQ(h.marcador, 10);
    EXPECT_EQ(h.valido, 1);
    EXPECT_EQ(h.nomecompleto.utf8(), "Associação Atlética Ipê");
    EXPECT_EQ(h.nome.utf8(), "Ipê");
    EXPECT_EQ(h.tecnico.utf8(), "Zé <b>Ninguém</b>");
    EXPECT_EQ(h.estadio.utf8(), "Arena do Cerrado");
    EXPECT_EQ(h.arquivo.utf8(), "ipe");
    EXPECT_EQ(h.escudo.utf8(), "ipe");
    EXPECT_EQ(h.pais, PAIS_BRASIL);
    EXPECT_EQ(h.estado, 8);
    // NIVEL_ESPECIAL is stored in the file as 255.
    EXPECT_EQ(h.nivel, 255);
    EXPECT_EQ(h.cor, 0x00123456);
    EXPECT_EQ(h.cortexto, 0x00ABCDEF);
    Jogo jogo(pasta.caminho());
    // One team with numtimesligas 1 is enough for convertejogadores to append team 0's players;
    // the test expects 13 entries and reads the club's twelve from index 1 on.
    jogo.times.resize(1);
    jogo.estado.numtimesligas = 1;
    convertejogadores(jogo, 0, lido);
    ASSERT_EQ(jogo.jogadores.size(), 13u);
    for (int k = 0; k < 12; ++k) {
        const jogador_& j = jogo.jogadores[1 + k];
        const DadosJogador d = jogadornovo("Jogador Ipê " + std::to_string(k), k == 0 ? GOLEIRO : 1 + k % 4, 16 + k);
        // Compares against at most the first 20 bytes of the typed name.
        EXPECT_EQ(j.nome.utf8(), ("Jogador Ipê " + std::to_string(k)).substr(0, 20)) << k;
        EXPECT_EQ(j.posicao, d.posicao) << k;
        EXPECT_EQ(j.idade, d.idade) << k;
        EXPECT_EQ(j.nacionalidade, 11) << k;
        EXPECT_EQ(j.habilidade1, d.habilidade1) << k;
        EXPECT_EQ(j.habilidade2, d.habilidade2) << k;
        EXPECT_EQ(j.lado, 1) << k;
        EXPECT_EQ(j.estrela, 1) << k;
        // Adding a player marks no starter.
        EXPECT_EQ(j.titular, 0) << k;
    }
    // And the editor opened again shows the same.
    BaseEquipes outra(pasta);
    outra.carregatudo();
    ASSERT_EQ(outra.numclubes(), 1);
    EXPECT_EQ(outra.dadosclube(0).tecnico, "Zé <b>Ninguém</b>");
    // Twelve occupied slots, read back from the file the first base wrote.
    EXPECT_EQ(outra.vagasocupadas(Modo::clubes, 0).size(), 12u);
    EXPECT_EQ(outra.jogador(Modo::clubes, 0, 3).nome, "Jogador Ipê 3");
    EXPECT_EQ(outra.paispadrao(0), PAIS_BRASIL);  // nothing chosen yet in this session
    EXPECT_EQ(base.paispadrao(0), 11);             // the last country chosen
}

TEST(BaseEquipes, SemMudancaOArquivoFicaByteAByteIgual) {
    PastaTemporaria pasta;
    // Files of the default world, when it was laid out, and one with odd bytes after its texts.
    std::vector<std::string> clubes, selecoes;
    // Copies up to five clubs and three national teams from the installed world folder named by
    // QUINTARO_PASTA_JOGO.
    const std::filesystem::path mundo = QUINTARO_PASTA_JOGO;
    for (const auto& f : listaarquivos(mundo / "teams", ".q10")) {
        if (clubes.size() == 5) break;
        std::filesystem::copy_file(f, pasta.caminho() / "teams" / f.filename());
        clubes.push_back(f.filename().string());
    }
    for (const auto& f : listaarquivos(mundo / "teams" / "selecoes", ".s10")) {
        if (selecoes.size() == 3) break;
        std::filesystem::copy_file(f, pasta.caminho() / "teams" / "selecoes" / f.filename());
        selecoes.push_back(f.filename().string());
    }
    clubeeditor(pasta, "sujo", "Sujo", 29, 10, 18);
    {
        arquivoclube_ a = lerclube(pasta, "sujo.q10");
        // The name is four letters, so the 21 x bytes fill the tail after its text; with the junk
        // in livre165 and reservado, the file holds bytes a fresh write would not, and an equal
        // save proves the editor keeps them.
        std::memset(a.cabecalho.nome.c + 4, 'x', 21);   // bytes after the text are arbitrary
        std::memset(a.cabecalho.livre165, 7, 3);
        a.elenco.reservado[2] = 9;
        gravaclube(pasta, a.cabecalho, a.elenco);
        clubes.push_back("sujo.q10");
    }
    std::vector<std::vector<uint8_t>> antes;
    for (const auto& c : clubes) antes.push_back(bytesde(arq(pasta, c)));
    std::vector<std::vector<uint8_t>> antessel;
    for (const auto& s : selecoes) antessel.push_back(bytesde(arq(pasta, "selecoes/" + s)));

    BaseEquipes base(pasta);
    base.carregatudo();
    // Five copied clubs, or fewer if the world has fewer, plus sujo.
    ASSERT_EQ(base.numclubes(), static_cast<int>(clubes.size()));
    for (int c = 0; c < base.numclubes(); ++c) {
        // Both saving and an edit with unchanged data must rewrite the same bytes.
        ASSERT_TRUE(base.salvaclube(c));
        // Editing one field keeps every other byte: the edited club's name trail survives.
        ASSERT_TRUE(base.editaclube(c, base.dadosclube(c)));
    }
    for (size_t k = 0; k < clubes.size(); ++k) {
        const int c = static_cast<int>(k);  // name order on both sides
        EXPECT_EQ(base.clube(c).arquivo, clubes[k]);
        EXPECT_EQ(bytesde(arq(pasta, clubes[k])), antes[k]) << clubes[k];
    }
    for (size_t k = 0; k < selecoes.size(); ++k) {
        // stoi reads the leading number, so 29.s10 gives country 29.
        const int pais = std::stoi(selecoes[k]);
        ASSERT_TRUE(base.salvaselecao(pais));
        ASSERT_TRUE(base.editaselecao(pais, base.dadosselecao(pais)));
        EXPECT_EQ(bytesde(arq(pasta, "selecoes/" + selecoes[k])), antessel[k]) << selecoes[k];
    }
    // A real change touches only its field: the coach at offset 4 + 139.
    DadosClube d = base.dadosclube(base.numclubes() - 1);
    d.tecnico = "Outro";
    ASSERT_TRUE(base.editaclube(base.numclubes() - 1, d));
    const auto depois = bytesde(arq(pasta, "sujo.q10"));
    // Only the six bytes starting at offset 143 may change; every other byte, the junk in the name
    // included, must match the earlier copy.
    for (size_t i = 0; i < depois.size(); ++i)
        if (i < 4 + 139 || i >= 4 + 139 + 6) EXPECT_EQ(depois[i], antes.back()[i]) << i;
}

TEST(BaseEquipes, RecusasDosDialogos) {
    PastaTemporaria pasta;
    // Per the cases below, cheio holds 25 players with 11 starters.
    clubeeditor(pasta, "cheio", "Cheio", 29, 10, 25);
    clubeeditor(pasta, "Existe", "Existe", 29, 10, 12);
    selecaoeditor(pasta, PAIS_BRASIL, 20, 25);
    BaseEquipes base(pasta);
    base.carregatudo();
    const int existe = 0, cheio = 1;  // name order: "E" before "c"
    ASSERT_EQ(base.clube(cheio).arquivo, "cheio.q10");
    const auto antes = fotografia(pasta);
    // Starts from a complete club and applies one change, so each case differs from a valid club
    // only where it says.
    auto club = [](auto muda) {
        DadosClube d = clubenovo("novo");
        muda(d);
        return d;
    };
    // Each result is computed while the array is initialized, in listed order, so every later call
    // runs against a base earlier refusals must not have changed. Most cases blank the checked
    // field plus the next one: "sem abreviado" leaves nome as spaces and clears tecnico, and the
    // message naming nome shows nome is checked first and that blanks count as empty.
    struct Caso {
        const char* nome;
        Resultado r;
        const char* mensagem;
    } casos[] = {
        // The required fields, in the order the dialog checks them.
        {"tudo vazio", base.novoclube(club([](DadosClube& d) { d = DadosClube{}; })), "Nome completo não informado"},
        {"sem abreviado", base.novoclube(club([](DadosClube& d) { d.nome = "  "; d.tecnico.clear(); })),
         "Nome abreviado não informado"},
        {"sem técnico", base.novoclube(club([](DadosClube& d) { d.tecnico.clear(); d.estadio.clear(); })),
         "Técnico não informado"},
        {"sem estádio", base.novoclube(club([](DadosClube& d) { d.estadio.clear(); d.arquivo.clear(); })),
         "Estádio não informado"},
        {"sem arquivo", base.novoclube(club([](DadosClube& d) { d.arquivo.clear(); })), "Nome arquivo não informado"},
        {"arquivo existe", base.novoclube(club([](DadosClube& d) { d.arquivo = "cheio"; })),
         "Arquivo já existe, escolha outro nome"},
        {"arquivo existe noutra caixa", base.novoclube(club([](DadosClube& d) { d.arquivo = "EXISTE"; })),
         "Arquivo já existe, escolha outro nome"},
        {"nome longo", base.novoclube(club([](DadosClube& d) { d.nome = std::string(26, 'a'); })),
         "Nome abreviado muito longo (máximo de 25 caracteres)"},
        {"arquivo com barra", base.novoclube(club([](DadosClube& d) { d.arquivo = "../fora"; })),
         "Nome de arquivo inválido: não use \\ / : * ? \" < > |"},
        {"edição sem técnico", base.editaclube(existe, club([](DadosClube& d) { d.tecnico.clear(); })), "Técnico não informado"},
        // National teams.
        {"seleção sem técnico", base.novaselecao(DadosSelecao{PAIS_ARGENTINA, " ", 15, 0, 0, {}}),
         "Nome do técnico não inserido"},
        {"seleção existe", base.novaselecao(DadosSelecao{PAIS_BRASIL, "Outro", 15, 0, 0, {}}),
         "Esta seleção já existe, você pode edita-la clicando em editar"},
        // Players: the name first, then the 25, in both modes.
        {"jogador sem nome", base.adicionajogador(Modo::clubes, cheio, jogadornovo(" ", ATACANTE)), "Nome do jogador em Branco"},
        {"vazio antes de cheio", base.adicionajogador(Modo::clubes, cheio, jogadornovo("", ATACANTE)),
         "Nome do jogador em Branco"},
        {"clube com 25", base.adicionajogador(Modo::clubes, cheio, jogadornovo("Mais um", ATACANTE)),
         "Você já tem 25 jogadores no time"},
        {"seleção com 25 de 28 vagas", base.adicionajogador(Modo::selecoes, PAIS_BRASIL, jogadornovo("Mais um", ATACANTE)),
         "Você já tem 25 jogadores no time"},
        {"editar sem nome", base.editajogador(Modo::clubes, existe, 0, jogadornovo("", GOLEIRO)), "Nome do jogador em Branco"},
        {"nome de jogador longo", base.adicionajogador(Modo::clubes, existe, jogadornovo(std::string(36, 'j'), ATACANTE)),
         "Nome do jogador muito longo (máximo de 35 caracteres)"},
        {"titular demais", base.alternatitular(Modo::clubes, cheio, 20), "Já há 11 titulares marcados"},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(c.r.tipo, Resultado::recusa) << c.nome;
        EXPECT_EQ(c.r.mensagem, c.mensagem) << c.nome;
    }
    // No refusal touched any file, and no club was added.
    EXPECT_EQ(fotografia(pasta), antes);
    EXPECT_EQ(base.numclubes(), 2);
    EXPECT_FALSE(std::filesystem::exists(arq(pasta, "novo.q10")));
    // Unmarking is always possible, then marking again.
    EXPECT_TRUE(base.alternatitular(Modo::clubes, cheio, 3));
    EXPECT_EQ(base.titulares(Modo::clubes, cheio), 10);
    EXPECT_TRUE(base.alternatitular(Modo::clubes, cheio, 20));
    EXPECT_EQ(lerclube(pasta, "cheio.q10").elenco.titular[20], 1);
}

TEST(BaseEquipes, OrdensDasGrades) {
    PastaTemporaria pasta;
    // Files in name order: a..e.
    clubeeditor(pasta, "a", "Zebra", 29, 30, 12);
    clubeeditor(pasta, "b", "Águia", 11, 20, 12);
    clubeeditor(pasta, "c", "boa Vista", 29, 18, 12);
    clubeeditor(pasta, "d", "Canário", 11, 20, 12);
    clubeeditor(pasta, "e", "Avante", 29, 18, 12);
    selecaoeditor(pasta, 104, 25, 16);  // Itália
    selecaoeditor(pasta, 3, 18, 16);    // Alemanha
    selecaoeditor(pasta, 29, 18, 16);   // Brasil
    BaseEquipes base(pasta);
    base.carregatudo();
    using V = std::vector<int>;
    // Ascending by club name gives Águia, Avante, boa Vista, Canário, Zebra, so case and accents
    // do not disturb the order. Levels are a 30, b 20, c 18, d 20, e 18, and ties go by name in
    // both directions: ascending gives e, c, b, d, a, descending gives a, b, d, e, c. The country
    // column puts country 11 (b, d) before 29 (a, e, c), with level descending inside each.
    struct Caso {
        const char* nome;
        V obtida, esperada;
    } casos[] = {
        {"clube", base.ordemclubes(ColunaClube::clube), V{1, 4, 2, 3, 0}},
        {"clube invertido", base.ordemclubes(ColunaClube::clube, false), V{0, 3, 2, 4, 1}},
        {"nível crescente, empate por nome", base.ordemclubes(ColunaClube::nivel), V{4, 2, 1, 3, 0}},
        {"nível decrescente", base.ordemclubes(ColunaClube::nivel, false), V{0, 1, 3, 4, 2}},
        {"país, nível decrescente, nome", base.ordemclubes(ColunaClube::pais), V{1, 3, 0, 4, 2}},
        {"seleções por código", base.ordemselecoes(ColunaSelecao::pais), V{3, 29, 104}},
        {"seleções por nome", base.ordemselecoes(ColunaSelecao::selecao), V{3, 29, 104}},
        {"seleções por nome invertido", base.ordemselecoes(ColunaSelecao::selecao, false), V{104, 29, 3}},
        {"seleções por nível", base.ordemselecoes(ColunaSelecao::nivel, false), V{104, 3, 29}},
    };
    // National team 3 and 29 share level 18, so descending by level puts 104 first and then 3
    // before 29.
    for (const Caso& c : casos) EXPECT_EQ(c.obtida, c.esperada) << c.nome;
}

TEST(BaseEquipes, TeclasDeIdadeELado) {
    PastaTemporaria pasta;
    clubeeditor(pasta, "velho", "Velho", 29, 10, 12);
    BaseEquipes base(pasta);
    base.carregatudo();
    // Slot 4 of the only club.
    DadosJogador j = base.jogador(Modo::clubes, 0, 4);
    j.idade = 40;
    ASSERT_TRUE(base.editajogador(Modo::clubes, 0, 4, j));
    // Four presses from age 40 end at 42, each reported as success, and the file holds the new
    // age.
    for (int k = 0; k < 4; ++k) EXPECT_TRUE(base.envelhece(0, 4));
    EXPECT_EQ(lerclube(pasta, "velho.q10").elenco.idade[4], 42);
    EXPECT_EQ(base.jogador(Modo::clubes, 0, 4).idade, 42);
    // Setting the side writes the file at once, both to 1 and back to 0.
    ASSERT_TRUE(base.definelado(0, 4, 1));
    EXPECT_EQ(lerclube(pasta, "velho.q10").elenco.lado[4], 1);
    ASSERT_TRUE(base.definelado(0, 4, 0));
    EXPECT_EQ(lerclube(pasta, "velho.q10").elenco.lado[4], 0);
}

TEST(BaseEquipes, ExcluirETransferirMantemAsContagens) {
    PastaTemporaria pasta;
    clubeeditor(pasta, "origem", "Origem", 29, 10, 12);
    clubeeditor(pasta, "destino", "Destino", 29, 10, 11);
    clubeeditor(pasta, "lotado", "Lotado", 29, 10, 25);
    selecaoeditor(pasta, 29, 20, 20);
    BaseEquipes base(pasta);
    base.carregatudo();
    const int destino = 0, lotado = 1, origem = 2;  // name order
    ASSERT_EQ(base.clube(origem).arquivo, "origem.q10");
    // Destino starts with 11 players, one short of being playable.
    EXPECT_EQ(base.clube(destino).cabecalho.valido, 0);

    const DadosJogador vai = base.jogador(Modo::clubes, origem, 5);
    // The player leaves slot 5 of origem empty and takes the first free slot of destino.
    ASSERT_TRUE(base.movejogador(origem, 5, destino));
    const arquivoclube_ o = lerclube(pasta, "origem.q10"), d = lerclube(pasta, "destino.q10");
    EXPECT_TRUE(vagalivre(o.elenco.nome[5]));
    EXPECT_EQ(base.vagasocupadas(Modo::clubes, origem).size(), 11u);
    EXPECT_EQ(base.vagasocupadas(Modo::clubes, destino).size(), 12u);
    // The first free slot of the destination, starter mark off.
    EXPECT_EQ(d.elenco.nome[11].utf8(), vai.nome);
    EXPECT_EQ(d.elenco.posicao[11], vai.posicao);
    EXPECT_EQ(d.elenco.idade[11], vai.idade);
    EXPECT_EQ(d.elenco.habilidade1[11], vai.habilidade1);
    EXPECT_EQ(d.elenco.lado[11], vai.lado);
    EXPECT_EQ(d.elenco.titular[11], 0);
    EXPECT_EQ(d.cabecalho.valido, 1);  // now 11 outfield players
    EXPECT_EQ(base.clube(destino).cabecalho.valido, 1);

    // Into a club of 25, or within the same club: refused, nothing moves.
    const auto antes = fotografia(pasta);
    // The refusal names the club by its display name, not its file.
    EXPECT_EQ(base.movejogador(origem, 6, lotado).mensagem, "O time Lotado já tem 25 jogadores");
    EXPECT_EQ(base.movejogador(origem, 6, origem).tipo, Resultado::recusa);
    EXPECT_EQ(fotografia(pasta), antes);

    // Deleting frees the slot; in a national team the count drops too.
    ASSERT_TRUE(base.excluijogador(Modo::clubes, origem, 0));
    // Deleting slot 0 removes the only goalkeeper, so origem stops being playable.
    EXPECT_EQ(base.vagasocupadas(Modo::clubes, origem).size(), 10u);
    EXPECT_EQ(base.clube(origem).cabecalho.valido, 0);  // no goalkeeper left
    // Deleting from the national team lowers numjogadores from 20 to 19, and the next addition
    // fills the freed slot 4 and brings it back to 20.
    ASSERT_TRUE(base.excluijogador(Modo::selecoes, 29, 4));
    const selecaoarq_ s = lerselecao(pasta.caminho() / "teams/selecoes/29.s10").registro;
    EXPECT_EQ(s.numjogadores, 19);
    EXPECT_TRUE(vagalivre(s.nome[4]));
    ASSERT_TRUE(base.adicionajogador(Modo::selecoes, 29, jogadornovo("Novo convocado", ZAGUEIRO)));
    EXPECT_EQ(lerselecao(pasta.caminho() / "teams/selecoes/29.s10").registro.numjogadores, 20);
    EXPECT_EQ(base.jogador(Modo::selecoes, 29, 4).nome, "Novo convocado");

    // A deleted club leaves the list and the folder.
    ASSERT_TRUE(base.excluiclube(lotado));
    // Two clubs remain, destino and origem.
    EXPECT_EQ(base.numclubes(), 2);
    EXPECT_FALSE(std::filesystem::exists(arq(pasta, "lotado.q10")));
}

TEST(BaseEquipes, ConvocacaoPorArrasto) {
    PastaTemporaria pasta;
    clubeeditor(pasta, "br", "Brasileiro", 29, 10, 12);
    clubeeditor(pasta, "ar", "Argentino", 11, 10, 12);
    // Country 29 starts with 27 players, one short of the 28 call-ups allow.
    selecaoeditor(pasta, 29, 20, 27);
    BaseEquipes base(pasta);
    base.carregatudo();
    const int ar = 0, br = 1;
    // Club slot 3 holds "Brasileiro 4", copied into national team slot 27, which brings the count
    // to 28.
    ASSERT_TRUE(base.convoca(br, 3));
    const selecaoarq_ s = lerselecao(pasta.caminho() / "teams/selecoes/29.s10").registro;
    EXPECT_EQ(s.numjogadores, 28);
    EXPECT_EQ(s.nome[27].utf8(), "Brasileiro 4");
    EXPECT_EQ(s.idade[27], base.jogador(Modo::clubes, br, 3).idade);
    // He keeps his club slot.
    EXPECT_EQ(base.vagasocupadas(Modo::clubes, br).size(), 12u);
    // Calling up the same player again is refused before the full-team check, and a country with
    // no national team file is refused by name.
    EXPECT_EQ(base.convoca(br, 3).mensagem, "Brasileiro 4 já está na seleção de Brasil");
    EXPECT_EQ(base.convoca(br, 4).mensagem, "A seleção de Brasil já tem 28 jogadores");
    EXPECT_EQ(base.convoca(ar, 4).mensagem, "A seleção de Argentina não existe");
}

TEST(BaseEquipes, FalhaAoGravarDeixaArquivoECopia) {
    PastaTemporaria pasta;
    clubeeditor(pasta, "a", "Um", 29, 10, 12);
    clubeeditor(pasta, "b", "Dois", 29, 10, 12);
    BaseEquipes base(pasta);
    base.carregatudo();
    const auto antes = fotografia(pasta);
    // A folder where the temporary file would go: the write cannot happen.
    std::filesystem::create_directory(arq(pasta, "a.q10.tmp"));
    // The directory named a.q10.tmp blocks writing a.q10, so the failure is reported and the
    // in-memory club keeps its twelve players.
    const Resultado r = base.adicionajogador(Modo::clubes, 0, jogadornovo("Novo", ATACANTE));
    EXPECT_EQ(r.tipo, Resultado::falha);
    EXPECT_EQ(r.mensagem, "Não foi possível gravar o arquivo a.q10");
    EXPECT_EQ(base.vagasocupadas(Modo::clubes, 0).size(), 12u);
    EXPECT_EQ(fotografia(pasta), antes);
    // A transfer whose source cannot be written takes the player back out of the destination.
    const Resultado t = base.movejogador(0, 2, 1);
    EXPECT_EQ(t.tipo, Resultado::falha);
    EXPECT_EQ(fotografia(pasta), antes);
    EXPECT_EQ(base.vagasocupadas(Modo::clubes, 1).size(), 12u);
    EXPECT_EQ(base.vagasocupadas(Modo::clubes, 0).size(), 12u);
}

TEST(BaseEquipes, ArquivoDanificadoSoLeituraAteSerSalvo) {
    PastaTemporaria pasta;
    clubeeditor(pasta, "curto", "Curto", 29, 10, 12);
    clubeeditor(pasta, "marca", "Marca", 29, 10, 12);
    selecaoeditor(pasta, 29, 20, 20);
    danifica(arq(pasta, "curto.q10"), 700);
    {
        auto b = bytesde(arq(pasta, "marca.q10"));
        b[4 + 2] = 3;  // another marker
        gravaarquivo(arq(pasta, "marca.q10"), b);
    }
    danifica(pasta.caminho() / "teams/selecoes/29.s10", 1000);
    BaseEquipes base(pasta);
    base.carregatudo();
    ASSERT_EQ(base.numclubes(), 2);
    // One club is damaged for its length, the other for its marker byte.
    EXPECT_TRUE(base.clube(0).danificado);
    EXPECT_TRUE(base.clube(1).danificado);
    EXPECT_TRUE(base.selecao(29).danificado);
    // Damaged clubs and teams still appear in the grids.
    EXPECT_EQ(base.ordemclubes(ColunaClube::clube).size(), 2u);
    EXPECT_EQ(base.ordemselecoes(ColunaSelecao::pais), std::vector<int>{29});
    const auto antes = fotografia(pasta);
    const std::string leitura =
        "O arquivo curto.q10 está danificado e foi aberto só para leitura. Para regravá-lo com o que pôde ser lido, use Salvar (F2).";
    // Each edit of a damaged club is refused with the same read-only message.
    EXPECT_EQ(base.adicionajogador(Modo::clubes, 0, jogadornovo("X", ATACANTE)).mensagem, leitura);
    EXPECT_EQ(base.editaclube(0, base.dadosclube(0)).mensagem, leitura);
    EXPECT_EQ(base.envelhece(0, 0).mensagem, leitura);
    EXPECT_EQ(base.excluijogador(Modo::clubes, 0, 0).mensagem, leitura);
    EXPECT_EQ(base.escudoclube(0, "x").mensagem, leitura);
    // A transfer from marca into curto is refused because both are damaged, as is any addition to
    // the damaged national team.
    EXPECT_EQ(base.movejogador(1, 0, 0).tipo, Resultado::recusa);
    EXPECT_EQ(base.adicionajogador(Modo::selecoes, 29, jogadornovo("X", ATACANTE)).tipo, Resultado::recusa);
    EXPECT_EQ(fotografia(pasta), antes);
    // Saved on purpose: whole again, with what could be read.
    ASSERT_TRUE(base.salvaclube(0));
    EXPECT_FALSE(base.clube(0).danificado);
    // Saving rewrites a whole club file of 1313 bytes, and the national team file becomes 1752
    // bytes.
    EXPECT_EQ(bytesde(arq(pasta, "curto.q10")).size(), 1313u);
    ASSERT_TRUE(base.salvaselecao(29));
    EXPECT_EQ(bytesde(pasta.caminho() / "teams/selecoes/29.s10").size(), 1752u);
    // Once saved whole, the club accepts edits again.
    EXPECT_TRUE(base.adicionajogador(Modo::clubes, 0, jogadornovo("Novo", ATACANTE)));
}
