// The editor of an installed, read-only game: changes go to the player's own folder,
// play in the next new game and can be taken back.
#include <gtest/gtest.h>

#include <map>
#include <unistd.h>

#include "editor/baseequipes.h"
#include "editor/mundoeditor.h"
#include "gestao/mundonovojogo.h"

using namespace quintaro;
using namespace quintaro::teste;
namespace fs = std::filesystem;

namespace {

// Every file below a folder, byte for byte.
std::map<fs::path, std::vector<uint8_t>> conteudo(const fs::path& pasta) {
    std::map<fs::path, std::vector<uint8_t>> r;
    for (const auto& e : fs::recursive_directory_iterator(pasta))
        if (e.is_regular_file()) r[fs::relative(e.path(), pasta)] = bytesde(e.path());
    return r;
}

// The installed folder made read-only while alive, as a package installs it.
class SomenteLeitura {
public:
    explicit SomenteLeitura(const fs::path& p) : pasta_(p) { muda(false); }
    ~SomenteLeitura() { muda(true); }

private:
    void muda(bool escrita) {
        const auto perm = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
        const auto opcao = escrita ? fs::perm_options::add : fs::perm_options::remove;
        std::error_code ec;
        for (const auto& e : fs::recursive_directory_iterator(pasta_)) fs::permissions(e.path(), perm, opcao, ec);
        fs::permissions(pasta_, perm, opcao, ec);
    }
    fs::path pasta_;
};

int clubedoeditor(const BaseEquipes& base, const std::string& arquivo) {
    for (int c = 0; c < base.numclubes(); ++c)
        if (base.clube(c).arquivo == arquivo) return c;
    return -1;
}

// A new game of England's league as the screens make it, the first human at the club file `arquivo` (no extension).
std::string nomenonovojogo(const fs::path& instalada, const fs::path& usuario, const std::string& arquivo) {
    Jogo jogo(instalada);
    jogo.pastadados = usuario;
    PreparacaoJogo prep;
    prep.catalogo = catalogaclubes(pastasmundo(jogo));
    OpcoesCampeonato op;
    op.ligas = {PAIS_INGLATERRA};
    op.pais = PAIS_INGLATERRA;
    op.formato = FORMATO_20;
    op.copamundo = op.eurocopa = op.copaamerica = op.gruposreais = false;
    if (!montacampeonato(jogo, prep, op).empty()) return "(campeonato recusado)";
    const int c = clubedoarquivo(prep, arquivo);
    if (c < 0 || !escolhetime(jogo, prep, 0, c, "Humano").empty()) return "(clube recusado)";
    inicializajogo(jogo, prep);
    return jogo.times[static_cast<size_t>(c)].nome.utf8();
}

} // namespace

TEST(MundoDoJogador, ClubeMudadoNoEditorDeUmJogoInstaladoJogaNoNovoJogo) {
    MundoNovoJogo instalado;
    PastaTemporaria dados;
    const fs::path usuario = dados.caminho() / "Quintaro 2010";
    const auto antes = conteudo(instalado.pasta);
    const SomenteLeitura trava(instalado.pasta);
    if (::geteuid() != 0) {
        // As a player: the program's folder cannot be written at all.
        EXPECT_FALSE(gravaarquivo(instalado.pasta.caminho() / "teams" / "teste.q10", "x", 1));
    }

    BaseEquipes base(PastasMundo(instalado.pasta, usuario));
    base.carregatudo();
    const int c = clubedoeditor(base, "en00.q10");
    ASSERT_GE(c, 0);
    EXPECT_FALSE(base.clube(c).alterado());
    DadosClube d = base.dadosclube(c);
    d.nome = "Leões do Norte";
    d.nomecompleto = "Leões do Norte FC";
    ASSERT_TRUE(base.editaclube(c, d)) << base.editaclube(c, d).mensagem;
    ASSERT_TRUE(base.adicionajogador(Modo::clubes, c, DadosJogador{"Reforço", ATACANTE, PAIS_INGLATERRA, 22, 5, 6, 0,
                                                                  false, false}));
    EXPECT_TRUE(base.clube(c).alterado());
    EXPECT_TRUE(existearquivo(usuario / "teams" / "en00.q10"));

    // The catalogue and the next new game see the changed club; the installation is as it was.
    const auto cat = catalogaclubes(PastasMundo(instalado.pasta, usuario));
    const auto e = std::find_if(cat.begin(), cat.end(), [](const EntradaCatalogo& x) { return x.arquivo == "en00.q10"; });
    ASSERT_NE(e, cat.end());
    EXPECT_EQ(e->cabecalho.nome.utf8(), "Leões do Norte");
    EXPECT_EQ(nomenonovojogo(instalado.pasta, usuario, "en00"), "Leões do Norte");
    EXPECT_EQ(nomenonovojogo(instalado.pasta, {}, "en00"), "Clube en00");  // without the player's folder
    EXPECT_EQ(conteudo(instalado.pasta), antes);

    // Reopened, the editor still marks it; restoring goes back to the installed club.
    BaseEquipes outra(PastasMundo(instalado.pasta, usuario));
    outra.carregatudo();
    const int c2 = clubedoeditor(outra, "en00.q10");
    ASSERT_TRUE(outra.clube(c2).alterado());
    EXPECT_EQ(outra.clube(c2).cabecalho.nome.utf8(), "Leões do Norte");
    ASSERT_TRUE(outra.restauraclube(c2));
    EXPECT_FALSE(outra.clube(c2).alterado());
    EXPECT_EQ(outra.clube(c2).cabecalho.nome.utf8(), "Clube en00");
    EXPECT_FALSE(existearquivo(usuario / "teams" / "en00.q10"));
    EXPECT_EQ(nomenonovojogo(instalado.pasta, usuario, "en00"), "Clube en00");
    EXPECT_EQ(conteudo(instalado.pasta), antes);
}

TEST(MundoDoJogador, EditorNumJogoInstaladoSoExcluiOsClubesDoJogador) {
    MundoNovoJogo instalado;
    PastaTemporaria dados;
    const fs::path usuario = dados.caminho() / "Quintaro 2010";
    const auto antes = conteudo(instalado.pasta);
    const SomenteLeitura trava(instalado.pasta);
    BaseEquipes base(PastasMundo(instalado.pasta, usuario));
    base.carregatudo();

    // A club of the installation cannot go; one the player made can.
    const int inst = clubedoeditor(base, "en01.q10");
    const Resultado r = base.excluiclube(inst);
    EXPECT_EQ(r.tipo, Resultado::recusa);
    EXPECT_NE(r.mensagem.find("Restaurar original"), std::string::npos) << r.mensagem;
    EXPECT_FALSE(base.restauraclube(inst));  // nothing of the player's to restore

    DadosClube novo = base.dadosclube(inst);
    novo.nomecompleto = "Meu Clube";
    novo.arquivo = "meuclube";
    ASSERT_TRUE(base.novoclube(novo));
    const int meu = clubedoeditor(base, "meuclube.q10");
    ASSERT_GE(meu, 0);
    EXPECT_TRUE(base.clube(meu).proprio);
    EXPECT_FALSE(base.clube(meu).alterado());
    // An installed name is taken, though only the installed folder has it.
    novo.arquivo = "en02";
    EXPECT_EQ(base.novoclube(novo).mensagem, "Arquivo já existe, escolha outro nome");
    ASSERT_TRUE(base.excluiclube(meu));
    EXPECT_FALSE(existearquivo(usuario / "teams" / "meuclube.q10"));

    // National teams are changed in the player's folder too, and restored.
    ASSERT_TRUE(base.selecao(PAIS_BRASIL).existe);
    DadosSelecao s = base.dadosselecao(PAIS_BRASIL);
    s.nivel = 25;
    ASSERT_TRUE(base.editaselecao(PAIS_BRASIL, s));
    EXPECT_TRUE(base.selecao(PAIS_BRASIL).alterado());
    EXPECT_TRUE(existearquivo(usuario / "teams" / "selecoes" / "29.s10"));
    ASSERT_TRUE(base.restauraselecao(PAIS_BRASIL));
    const int nivel = base.selecao(PAIS_BRASIL).registro.nivel;  // a field of a packed record
    EXPECT_EQ(nivel, 20);
    EXPECT_EQ(conteudo(instalado.pasta), antes);
}
