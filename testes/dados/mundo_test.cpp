// The default world that the build lays out beside the game, read with the game's own readers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "dados/arquivosclube.h"
#include "dados/vocabulario.h"
#include "utils/arquivo.h"
#include "utils/texto.h"

using namespace quintaro;
namespace fs = std::filesystem;

namespace {

// Every test reads the world under this folder, whose path comes from the build; when it has no
// teams folder, SetUp skips the test.
const fs::path PASTA = QUINTARO_PASTA_JOGO;

// Linear search over the country codes by exact name. An unknown name records a non-fatal failure
// and returns -1, so a lookup with it finds nothing: for example jogaveis[-1] reads 0 and the
// minimum check below fails as well.
int codigo(std::string_view nome) {
    for (int p = 0; p < NUM_PAISES; ++p)
        if (nomepais(p) == nome) return p;
    ADD_FAILURE() << "país desconhecido: " << nome;
    return -1;
}

// SetUp runs before each test. It catalogs the clubs and counts the playable ones per country, and
// the tests read both through the fixture.
class MundoPadrao : public ::testing::Test {
protected:
    void SetUp() override {
        // GTEST_SKIP in SetUp keeps the test body from running, so a build without the generated
        // world reports skipped tests, not failures.
        if (!fs::is_directory(PASTA / "teams")) GTEST_SKIP() << "mundo padrão não gerado em " << PASTA;
        catalogo = catalogaclubes(PASTA);
        for (const auto& e : catalogo)
            if (e.jogavel()) ++jogaveis[e.cabecalho.pais];
    }

    // The pointers point into catalogo, so they stay valid only while catalogo is left unchanged,
    // which holds for the whole test.
    std::vector<const EntradaCatalogo*> brasileiros() const {
        std::vector<const EntradaCatalogo*> r;
        for (const auto& e : catalogo)
            if (e.jogavel() && e.cabecalho.pais == PAIS_BRASIL) r.push_back(&e);
        return r;
    }

    std::vector<EntradaCatalogo> catalogo;
    // Country code to count of playable clubs. operator[] makes a country with no playable club
    // read as 0, not as a missing key.
    std::map<int, int> jogaveis;
};

// Levels from the strongest down.
std::vector<int> niveisdecrescentes(const std::vector<const EntradaCatalogo*>& clubes) {
    std::vector<int> n;
    for (const auto* e : clubes) n.push_back(e->cabecalho.nivel);
    // Sorting through reverse iterators leaves the vector in descending order, for example {3, 9,
    // 5} becomes {9, 5, 3}, so index 0 is the strongest club.
    std::sort(n.rbegin(), n.rend());
    return n;
}

// Playing groups of a state championship: 1 for 6..11 clubs, up to 4 for 24 or more.
int gruposestaduais(int clubes) { return clubes < 6 ? 0 : std::min(4, clubes / 6); }

// Indexed by the state code in a club header, in alphabetical order of the abbreviations;
// SIGLAS[25] is "SP".
constexpr const char* SIGLAS[27] = {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
                                    "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};
// These indices must match the positions in SIGLAS above.
constexpr int SP = 25, RJ = 18, MG = 10, RS = 22;

} // namespace

TEST_F(MundoPadrao, CadaPaisTemClubesJogaveisBastantes) {
    struct Caso {
        const char* nome;
        int minimo;
    };
    // The leagues offered on the championship screen, then the foreign-club table with its quotas
    // (it holds every country of the continental draws and of the club world cup).
    const Caso casos[] = {
        {"Brasil", 120},    {"Argentina", 42},   {"Inglaterra", 42},  {"Espanha", 42},       {"Itália", 42},
        {"Alemanha", 42},   {"França", 42},      {"Portugal", 42},    {"Holanda", 42},       {"México", 42},
        {"Uruguai", 12},    {"Paraguai", 12},    {"Colômbia", 12},    {"Chile", 12},         {"Equador", 12},
        {"Bolivia", 12},    {"Peru", 12},        {"Venezuela", 12},   {"Rússia", 10},        {"Japão", 10},
        {"Turquia", 10},    {"Rep. Tcheca", 10}, {"Bélgica", 10},     {"Romênia", 10},       {"Sérvia", 10},
        {"Grécia", 10},     {"Arábia Saudita", 10}, {"Costa Rica", 10}, {"Canadá", 10},      {"EUA", 10},
        {"Austrália", 10},  {"Egito", 10},       {"Marrocos", 10},    {"Africa do Sul", 10}, {"Tunísia", 10},
        {"China", 10},      {"Coréia do Sul", 10}, {"Nova Zelândia", 10}, {"Nigéria", 10},   {"Escócia", 10},
        {"Ucrânia", 10},    {"Áustria", 10},     {"Croácia", 10},     {"Bulgaria", 10},      {"Hungria", 10},
        {"Suécia", 10},     {"Georgia", 10},     {"Noruega", 10},     {"Suiça", 10},         {"Bosnia", 10},
        {"Polônia", 10},    {"Dinamarca", 10},   {"Rep. Dem. Congo", 10},
    };
    // Guards the table against an entry being dropped or added by accident.
    EXPECT_EQ(std::size(casos), 53u);
    int ligas = 0;
    for (const Caso& c : casos) {
        // A name that codigo does not know gives -1 and a count of 0, so the minimum check fails
        // for it too.
        const int n = jogaveis[codigo(c.nome)];
        EXPECT_GE(n, c.minimo) << c.nome;
        // Only the ten leagues have a minimum above 21 (42 or more). Counting the countries with
        // more than 21 playable clubs therefore also stops any other listed country from growing
        // past 21.
        ligas += n > 21;
    }
    EXPECT_EQ(ligas, 10) << "as dez ligas oferecidas, e nenhuma outra";
    // Besides the per-country minimums, every cataloged club must be playable.
    for (const auto& e : catalogo) EXPECT_TRUE(e.jogavel()) << e.arquivo;
}

TEST_F(MundoPadrao, EstadosBrasileirosEGrupos) {
    int porestado[27] = {};
    std::vector<int> niveis[27];
    for (const auto* e : brasileiros()) {
        // Stops the test before an out-of-range state code indexes porestado or niveis.
        ASSERT_LT(e->cabecalho.estado, 27) << e->arquivo;
        ++porestado[e->cabecalho.estado];
        niveis[e->cabecalho.estado].push_back(e->cabecalho.nivel);
    }
    // Every state championship has at least two contenders: training and youths follow the
    // level, so a club far above the rest of its state would win nearly every title.
    for (int s = 0; s < 27; ++s) {
        // States with fewer than 6 clubs have no championship (gruposestaduais gives 0). The skip
        // also makes sure niveis[s][1] exists.
        if (porestado[s] < 6) continue;
        std::sort(niveis[s].rbegin(), niveis[s].rend());
        // After the descending sort, the strongest club may be at most 2 levels above the second.
        EXPECT_LE(niveis[s][0] - niveis[s][1], 2) << SIGLAS[s];
    }
    int comseis = 0, comgrupoextra = 0, comvariosgrupos = 0;
    for (int s = 0; s < 27; ++s) {
        EXPECT_GE(porestado[s], 1) << SIGLAS[s];
        comseis += porestado[s] >= 6;
        // Example: 14 clubs give g = min(4, 14 / 6) = 2, so 12 play and 2 are left out. That state
        // counts toward comgrupoextra, and toward comvariosgrupos because g > 1.
        const int g = gruposestaduais(porestado[s]);
        comgrupoextra += g > 0 && porestado[s] > 6 * g;
        comvariosgrupos += g > 1;
    }
    // The four big states each need at least 16 clubs.
    for (int s : {SP, RJ, MG, RS}) EXPECT_GE(porestado[s], 16) << SIGLAS[s];
    EXPECT_GE(comseis, 12);
    EXPECT_GE(comvariosgrupos, 4);
    EXPECT_GE(comgrupoextra, 1) << "algum estado tem um grupo que não joga";
}

// In the 20-club format with state championships the chooser offers the regional division when at
// least 32 clubs outside the four divisions play a state championship; the fourth division is then
// formed from those clubs. The levels must decide both draws alone, whatever the tie-breaks.
TEST_F(MundoPadrao, DivisaoRegionalEQuartaDivisaoDosEstados) {
    const auto clubes = brasileiros();
    // At least 82 clubs, so that niveis[80] below exists.
    ASSERT_GE(clubes.size(), 82u) << "quatro divisões de 20";
    const std::vector<int> niveis = niveisdecrescentes(clubes);
    // The level of the 80th strongest club, the last place in four divisions of 20. Any club with
    // a lower level stays outside the national divisions.
    const int corte = niveis[79];
    // The strict gap means no tie-break can decide who enters the fourth national division.
    ASSERT_GT(corte, niveis[80]) << "o sorteio das divisões decide pelo nível, sem empates no corte";

    int candidatos = 0, extras = 0;
    std::map<int, int> candidatospor;
    for (int s = 0; s < 27; ++s) {
        std::vector<const EntradaCatalogo*> doestado;
        for (const auto* e : clubes)
            if (e->cabecalho.estado == s) doestado.push_back(e);
        const std::vector<int> n = niveisdecrescentes(doestado);
        // Example: a state with 20 clubs gives g = 3, so jogam = 18 and only its 18 strongest
        // clubs play.
        const int g = gruposestaduais(static_cast<int>(n.size()));
        const size_t jogam = static_cast<size_t>(6 * g);
        if (g > 0 && n.size() > jogam) {
            // The weakest club that plays must be strictly above the strongest one that sits out,
            // so the group draw is decided by level alone.
            EXPECT_GT(n[jogam - 1], n[jogam]) << SIGLAS[s] << ": o corte dos grupos não depende de empates";
            // Counts up to six of the clubs that sit out just below the group cut whose level is
            // also below corte. They are added to the candidates in the last check.
            for (size_t k = jogam; k < n.size() && k < jogam + 6; ++k) extras += n[k] < corte;
        }
        // Candidates are clubs inside the playing groups whose level is below corte, meaning they
        // play a state championship without a national division.
        for (size_t k = 0; k < jogam && k < n.size(); ++k)
            if (n[k] < corte) {
                ++candidatos;
                ++candidatospor[s];
            }
    }
    EXPECT_GE(candidatos, 32) << "clubes sem divisão nacional nos grupos estaduais que jogam";
    EXPECT_GE(candidatos, 20) << "a quarta divisão tem 20 clubes";
    // Each of the four big states must give at least one candidate.
    for (int s : {SP, RJ, MG, RS}) EXPECT_GE(candidatospor[s], 1) << SIGLAS[s] << " dá o primeiro candidato";
    EXPECT_GE(candidatos + extras, 32);
}

TEST_F(MundoPadrao, NiveisSeguemAForcaDosClubes) {
    // Strong clubs on top and divisions that differ: the first and fourth fifths of each league apart.
    for (int pais : {PAIS_BRASIL, PAIS_ARGENTINA, PAIS_INGLATERRA, PAIS_ESPANHA, PAIS_ITALIA, PAIS_ALEMANHA,
                     PAIS_FRANCA, PAIS_PORTUGAL, PAIS_HOLANDA, PAIS_MEXICO}) {
        std::vector<const EntradaCatalogo*> c;
        for (const auto& e : catalogo)
            if (e.cabecalho.pais == pais) c.push_back(&e);
        const std::vector<int> n = niveisdecrescentes(c);
        // At least 42 clubs, so indices 0 to 41 exist. Indices 0 to 19 are the top twenty and 20
        // to 39 the next twenty.
        ASSERT_GE(n.size(), 42u);
        // The league's strongest club must be level 23 or more, and at least 5 levels above the
        // 20th strongest.
        EXPECT_GE(n.front(), 23) << nomepais(pais);
        EXPECT_GE(n[0] - n[19], 5) << nomepais(pais);
        // n[9] and n[29] sit in the middle of the first and second groups of twenty, and n[19] and
        // n[39] at their ends. Each pair must be strictly ordered.
        EXPECT_GT(n[9], n[29]) << nomepais(pais) << ": 1ª e 2ª divisões diferem";
        EXPECT_GT(n[19], n[39]) << nomepais(pais);
    }
    for (const auto& e : catalogo) {
        // Every club level must lie in 1 to 25.
        EXPECT_GE(e.cabecalho.nivel, 1) << e.arquivo;
        EXPECT_LE(e.cabecalho.nivel, 25) << e.arquivo;
    }
}

TEST_F(MundoPadrao, ElencosDosClubesSaoValidos) {
    std::set<std::string> nomescurtos;
    // Index 0 counts squads of 22 or more and index 1 those of 21 or fewer; the bool at the
    // increment below picks the index.
    int portamanho[2] = {};  // squads of 22 or more, and of 21 or fewer
    // One slot per age. Ages above 45 are counted in slot 45 by the min below.
    int poridade[46] = {};
    for (const auto& e : catalogo) {
        const arquivoclube_ a = lerclube(PASTA, e.arquivo);
        const timearq_& c = a.cabecalho;
        SCOPED_TRACE(e.arquivo);
        EXPECT_EQ(c.marcador, MARCADOR_ARQUIVO);
        EXPECT_EQ(c.valido, 1);
        EXPECT_FALSE(c.nome.vazia());
        EXPECT_FALSE(c.nomecompleto.vazia());
        EXPECT_FALSE(c.estadio.vazia());
        EXPECT_FALSE(c.tecnico.vazia());
        EXPECT_FALSE(c.escudo.vazia());
        EXPECT_NE(c.cor, c.cortexto);
        // The key puts the country code before the short name, so two countries may use the same
        // club name but one country may not use it twice.
        EXPECT_TRUE(nomescurtos.insert(std::to_string(c.pais) + c.nome.utf8()).second) << "nome repetido no país";
        int ocupadas = 0, titulares = 0, goleiros = 0, estrelas = 0, estrangeiros = 0;
        int titularesporposicao[5] = {};
        std::set<std::string> nomes;
        for (int s = 0; s < VAGAS_CLUBE; ++s) {
            const auto& n = a.elenco.nome[s];
            // Empty and free slots hold no player and are skipped.
            if (n.vazia() || vagalivre(n)) continue;
            ++ocupadas;
            EXPECT_LE(n.tam, 20) << n.utf8();
            EXPECT_TRUE(nomes.insert(n.utf8()).second) << "jogador repetido: " << n.utf8();
            const int pos = a.elenco.posicao[s];
            // Stops the test before pos indexes the five-slot titularesporposicao array out of
            // range.
            ASSERT_LE(pos, 4);
            EXPECT_GE(a.elenco.idade[s], 17);
            // Goalkeepers may be up to 41 years old, other players up to 39.
            EXPECT_LE(a.elenco.idade[s], pos == GOLEIRO ? 41 : 39);
            ++poridade[std::min<int>(a.elenco.idade[s], 45)];
            EXPECT_LE(a.elenco.lado[s], 1);
            // Goalkeeper skills must be 3 or less, and outfield skills 4 to 13.
            for (int h : {a.elenco.habilidade1[s], a.elenco.habilidade2[s]}) {
                if (pos == GOLEIRO) {
                    EXPECT_LE(h, 3);
                } else {
                    EXPECT_GE(h, 4);
                    EXPECT_LE(h, 13);
                }
            }
            EXPECT_FALSE(nomepais(a.elenco.nacionalidade[s]).empty());
            goleiros += pos == GOLEIRO;
            estrelas += a.elenco.estrela[s] != 0;
            // A player is foreign when his nationality differs from the club's country.
            estrangeiros += a.elenco.nacionalidade[s] != c.pais;
            if (a.elenco.titular[s]) {
                ++titulares;
                ++titularesporposicao[pos];
            }
        }
        // A squad must hold 19 to 24 players.
        EXPECT_GE(ocupadas, 19);
        EXPECT_LE(ocupadas, 24);
        ++portamanho[ocupadas <= 21];
        EXPECT_EQ(titulares, 11);
        EXPECT_GE(goleiros, 2);
        // A sensible eleven: one goalkeeper, a back four, the rest in midfield and attack.
        EXPECT_EQ(titularesporposicao[GOLEIRO], 1);
        EXPECT_EQ(titularesporposicao[LATERAL], 2);
        EXPECT_EQ(titularesporposicao[ZAGUEIRO], 2);
        EXPECT_GE(titularesporposicao[ATACANTE], 1);
        // Star players depend on level: clubs of level 21 or more need at least two, clubs of
        // level 14 or less have none, and clubs of level 12 or less have at most one foreign
        // player.
        if (c.nivel >= 21) {
            EXPECT_GE(estrelas, 2);
        }
        if (c.nivel <= 14) {
            EXPECT_EQ(estrelas, 0);
        }
        if (c.nivel <= 12) {
            EXPECT_LE(estrangeiros, 1);
        }
    }
    // Computer clubs buy only while their squads are short: both kinds must be common.
    EXPECT_GT(portamanho[0], static_cast<int>(catalogo.size()) / 4);
    EXPECT_GT(portamanho[1], static_cast<int>(catalogo.size()) / 4);

    // The ages the retirements and the youths keep: every age from 20 to 35 about as full as
    // the next (no generation that would walk through the retirement table as one wave), a
    // share of veterans, and a few players past 36.
    int total = 0, veteranos = 0, alem36 = 0, menor = 1 << 30, maior = 0;
    for (int i = 0; i <= 45; ++i) {
        total += poridade[i];
        veteranos += i >= 33 ? poridade[i] : 0;
        alem36 += i > 36 ? poridade[i] : 0;
    }
    // The evenness check covers ages 21 to 34 only.
    for (int i = 21; i <= 34; ++i) {
        menor = std::min(menor, poridade[i]);
        maior = std::max(maior, poridade[i]);
    }
    // Veterans, aged 33 or more, must make up 14% to 24% of all players. The checks multiply
    // instead of dividing, so integer division cannot round the shares.
    EXPECT_GE(100 * veteranos, 14 * total);
    EXPECT_LE(100 * veteranos, 24 * total);
    // Players of 37 or more must be at least 0.5% of all players (100 * alem36 >= total / 2).
    EXPECT_GE(100 * alem36, total / 2) << "jogadores de 37 anos ou mais";
    // The fullest age may hold at most 1.3 times the emptiest; an emptiest age of 100 allows at
    // most 130.
    EXPECT_LE(10 * maior, 13 * menor) << "idades de 21 a 34 igualmente povoadas";
}

namespace {

struct Torneio {
    const char* nome;
    std::vector<const char*> paises;
};

// Every country that a national-team tournament names.
const std::vector<Torneio>& torneios() {
    // Built once, on the first call, and shared by later calls.
    static const std::vector<Torneio> t = {
        {"sedes da Copa do Mundo",
         {"Africa do Sul", "Brasil", "Espanha", "Argentina", "Itália", "México", "Inglaterra", "Portugal", "Japão",
          "França", "Alemanha"}},
        {"grupos reais de 2010",
         {"Africa do Sul", "México", "Uruguai", "França", "Argentina", "Nigéria", "Coréia do Sul", "Grécia",
          "Inglaterra", "EUA", "Argélia", "Eslovênia", "Alemanha", "Austrália", "Sérvia", "Gana", "Holanda",
          "Dinamarca", "Japão", "Camarões", "Itália", "Paraguai", "Nova Zelândia", "Eslováquia", "Brasil",
          "Coréia do Norte", "Costa do Marfim", "Portugal", "Espanha", "Suiça", "Honduras", "Chile"}},
        {"Copa América",
         {"Colômbia", "Peru", "Bolivia", "Venezuela", "Argentina", "México", "Uruguai", "Equador", "Brasil",
          "Paraguai", "Costa Rica", "Chile", "EUA"}},
        {"Eurocopa",
         {"Alemanha", "Inglaterra", "Espanha", "Itália", "França", "Holanda", "Portugal", "Rep. Tcheca", "Grécia",
          "Rússia", "Suécia", "Turquia", "Polônia", "Ucrânia", "Dinamarca", "Croácia", "Romênia", "Noruega",
          "Sérvia", "Bulgaria", "Eslováquia", "Suiça", "Bélgica", "Irlanda"}},
    };
    return t;
}

// Counts Mexico in North and Central America whatever continente() returns for it.
int continenteselecao(int pais) { return pais == PAIS_MEXICO ? AMERICA_NORTE_CENTRAL : continente(pais); }

} // namespace

TEST_F(MundoPadrao, SelecoesDeTodosOsTorneios) {
    std::map<int, arquivoselecao_> selecoes;
    for (const fs::path& p : listaarquivos(PASTA / "teams" / "selecoes", ".s10")) {
        arquivoselecao_ a = lerselecao(p);
        // Each file must be named after the country code in its own record.
        EXPECT_EQ(p.filename().string(), std::to_string(a.registro.pais) + ".s10");
        // A second file with the same country code would replace the first one in the map.
        selecoes[a.registro.pais] = a;
    }
    for (const Torneio& t : torneios())
        for (const char* nome : t.paises) EXPECT_TRUE(selecoes.count(codigo(nome))) << t.nome << ": " << nome;

    // Indexed by continent code 0 to 5; vagas below must follow the same order.
    int porcontinente[6] = {};
    for (const auto& [pais, a] : selecoes) {
        const selecaoarq_& r = a.registro;
        SCOPED_TRACE(std::string(nomepais(pais)));
        EXPECT_EQ(r.marcador, MARCADOR_ARQUIVO);
        EXPECT_EQ(r.valido, 1);
        EXPECT_GE(r.nivel, 1);
        EXPECT_LE(r.nivel, 25);
        EXPECT_FALSE(r.simbolo.vazia());
        EXPECT_FALSE(r.tecnico.vazia());
        int jogadores = 0, titulares = 0, goleiros = 0;
        for (int s = 0; s < VAGAS_SELECAO; ++s) {
            if (r.nome[s].vazia() || vagalivre(r.nome[s])) continue;
            ++jogadores;
            titulares += r.titular[s] != 0;
            goleiros += r.posicao[s] == GOLEIRO;
            EXPECT_GE(r.idade[s], 17);
            EXPECT_LE(r.idade[s], 36);
        }
        EXPECT_GE(jogadores, 23);
        EXPECT_LE(jogadores, 28);
        // The stored player count must equal the occupied slots counted here.
        EXPECT_EQ(r.numjogadores, jogadores);
        EXPECT_EQ(titulares, 11);
        EXPECT_GE(goleiros, 2);
        ++porcontinente[continenteselecao(pais)];
    }
    // World Cup places: Europe up to 14, South America up to 5, Africa 5, Asia 5, North and Central
    // America 3, Oceania 1 — every one filled even when the host comes from that continent.
    const int vagas[6] = {14, 5, 5, 5, 3, 1};
    // Each continent needs one team more than its places; for example Europe needs 15 and Oceania
    // 2.
    for (int c = 0; c < 6; ++c) EXPECT_GE(porcontinente[c], vagas[c] + 1) << "continente " << c;

    // Levels follow each country's football standing.
    EXPECT_GT(selecoes[PAIS_BRASIL].registro.nivel, selecoes[codigo("Nova Zelândia")].registro.nivel);
    EXPECT_GT(selecoes[PAIS_ESPANHA].registro.nivel, selecoes[codigo("Coréia do Norte")].registro.nivel);
}

TEST_F(MundoPadrao, EscudosEMiniEscudosDeTodosOsClubesESelecoes) {
    Jogo jogo(PASTA);
    // Fixes the seed of the game's random generator, so each run draws the same values.
    jogo.rng = Aleatorio(1);
    for (const auto& e : catalogo) {
        // A zeroed team record that holds only the crest name copied from the catalog header.
        time_ t = registrozerado<time_>();
        t.escudo.copia(e.cabecalho.escudo);
        jogo.times.push_back(t);
    }
    // Records how many of the teams are clubs, set before carregaselecoes runs.
    jogo.estado.numtimesligas = static_cast<int32_t>(jogo.times.size());
    const int selecoes = carregaselecoes(jogo);
    EXPECT_GE(selecoes, 60);
    // The bound reads jogo.times.size() on each pass, so the loop covers every team the vector
    // holds after carregaselecoes.
    for (int i = 0; i < static_cast<int>(jogo.times.size()); ++i) {
        SCOPED_TRACE(jogo.times[static_cast<size_t>(i)].escudo.utf8());
        EXPECT_FALSE(escudo(jogo, i).empty());
        // Only teams for which clubereal returns true get the mini-crest check.
        if (!jogo.clubereal(i)) continue;
        const std::string mini = miniescudo(jogo, i);
        ASSERT_FALSE(mini.empty());
        // The chooser shows a mini crest only when it is exactly 18 x 18: read the BMP header.
        auto b = learquivo(caminhoutf8(mini), 26);
        ASSERT_TRUE(b && b->size() == 26);
        EXPECT_EQ((*b)[0], 'B');
        EXPECT_EQ((*b)[1], 'M');
        int32_t largura, altura;
        // The BMP header stores the width at offset 18 and the height at 22 as little-endian
        // 32-bit values. memcpy avoids unaligned reads and keeps the host byte order, which
        // matches the file on little-endian hosts.
        std::memcpy(&largura, b->data() + 18, 4);
        std::memcpy(&altura, b->data() + 22, 4);
        EXPECT_EQ(largura, 18);
        // A negative BMP height marks rows stored top-down, so only its absolute value must be 18.
        EXPECT_EQ(altura < 0 ? -altura : altura, 18);
    }
}

TEST_F(MundoPadrao, FigurasESons) {
    struct Caso {
        const char* arquivo;
        std::string assinatura;
        // Byte offset at which the signature must appear.
        size_t onde;
    };
    const Caso casos[] = {
        {"teams/escudos/nullescudo.gif", "GIF89a", 0},
        {"img/f01.jpg", "\xFF\xD8\xFF", 0},
        {"img/f02.bmp", "BM", 0},
        {"img/tinicio.jpg", "\xFF\xD8\xFF", 0},
        {"sons/gol1.wav", "WAVE", 8},
        {"sons/goladv.wav", "WAVE", 8},
        {"sons/fimjogo.wav", "WAVE", 8},
        {"sons/penalty.wav", "WAVE", 8},
        {"sons/contusao.wav", "WAVE", 8},
        {"sons/intervalo.wav", "WAVE", 8},
        {"sons/expulsao.wav", "WAVE", 8},
    };
    for (const Caso& c : casos) {
        // Reads at most the first 64 bytes of the file.
        auto b = learquivo(PASTA / c.arquivo, 64);
        ASSERT_TRUE(b) << c.arquivo;
        // Makes sure the buffer holds the whole signature before the comparison builds a string
        // from it.
        ASSERT_GE(b->size(), c.onde + c.assinatura.size()) << c.arquivo;
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(b->data()) + c.onde, c.assinatura.size()), c.assinatura)
            << c.arquivo;
        // The checks read the format tag at offset 20 (1 is PCM) and the channel count at offset
        // 22, which assumes the fmt chunk comes right after the RIFF header. Each sound must be
        // mono.
        if (c.assinatura == "WAVE") {
            uint16_t formato, canais;
            std::memcpy(&formato, b->data() + 20, 2);
            std::memcpy(&canais, b->data() + 22, 2);
            EXPECT_EQ(formato, 1) << c.arquivo << ": PCM";
            EXPECT_EQ(canais, 1) << c.arquivo;
        }
    }
    // The save folder must exist in the world as shipped.
    EXPECT_TRUE(fs::is_directory(PASTA / "sav"));
}
