// Long runs (CTest label `longo`): ten seasons in each format through the match-day
// cycle, every competition on, the world checked after every day.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "dados/dinheiro.h"
#include "dados/elenco.h"
#include "gestao/ciclo.h"
#include "gestao/escolhas.h"
#include "carreirainvariantes.h"
#include "mercadoinvariantes.h"
#include "mundonovojogo.h"
#include "temporadasciclo.h"

using namespace quintaro;
using namespace quintaro::teste;
namespace fs = std::filesystem;

namespace {

const fs::path PASTA = QUINTARO_PASTA_JOGO;

// Every fixture of a competition that has finished has been played.
void verificaencerradas(const Jogo& jogo) {
    const estadojogo_& e = jogo.estado;
    for (const partida_& p : jogo.partidas) {
        if (p.mandante < 0 || p.visitante < 0) continue;
        const bool encerrada = (p.competicao == 1 && e.ligaencerrada) || (p.competicao == 2 && e.fasecopa > 5) ||
                               (p.competicao == 3 && e.rodadaestadual >= 8) ||
                               (p.competicao == 4 && e.rodadalib > 7) || (p.competicao == 6 && e.rodadasul > 7);
        if (encerrada) ASSERT_TRUE(p.jogado) << "competição " << p.competicao << " rodada " << p.rodada;
    }
}

// Money moves only through the bookings: each club's cash and account differ from the
// bookings' running totals by what they were when the watch began.
struct Livro {
    std::vector<int64_t> caixa, conta;
    static int64_t lancado(const std::vector<int64_t>& v, size_t c) { return c < v.size() ? v[c] : 0; }
    // A club added after the accounts were sized has an empty account.
    static int64_t somade(const Jogo& jogo, size_t c) { return c < jogo.financas.size() ? somaconta(jogo.financas[c]) : 0; }
    void comeca(const Jogo& jogo) {
        caixa.clear();
        conta.clear();
        for (size_t c = 0; c < jogo.times.size(); ++c) {
            caixa.push_back(jogo.times[c].caixa - lancado(jogo.lancamentos.caixa, c));
            conta.push_back(somade(jogo, c) - lancado(jogo.lancamentos.conta, c));
        }
    }
    void confere(const Jogo& jogo) const {
        for (size_t c = 0; c < jogo.times.size(); ++c) {
            ASSERT_EQ(jogo.times[c].caixa - lancado(jogo.lancamentos.caixa, c), caixa[c]) << "caixa do clube " << c;
            ASSERT_EQ(somade(jogo, c) - lancado(jogo.lancamentos.conta, c), conta[c]) << "conta do clube " << c;
        }
    }
};

// A human club keeps a squad under contract: the automatic coach renews in time. He renews
// on his club screen, which opens only on the days his club plays; a coach hired at a season's
// end may wait months for it, with the contracts his new club gave out running out meanwhile.
void verificacontratos(const Jogo& jogo, const std::set<int>& vistos) {
    for (int k = 0; k < jogo.estado.numhumanos; ++k) {
        const int c = jogo.estado.timeshumanos[k];
        // A club out of the divisions has no club screen to renew contracts on.
        if (c < 0 || jogo.times[static_cast<size_t>(c)].divisao < 1 || !vistos.count(c)) continue;
        int validos = 0;
        for (size_t i = 1; i < jogo.jogadores.size(); ++i)
            if (jogo.jogadores[i].time == c && jogo.jogadores[i].fimcontrato >= jogo.dataatual) ++validos;
        // Players away with their national team are still the club's, under the same contract.
        for (const convocado_& v : jogo.convocados)
            if (v.timeorigem == c && v.jogador > 0 && static_cast<size_t>(v.jogador) < jogo.jogadores.size() &&
                jogo.jogadores[static_cast<size_t>(v.jogador)].time != c &&
                jogo.jogadores[static_cast<size_t>(v.jogador)].fimcontrato >= jogo.dataatual)
                ++validos;
        ASSERT_GE(validos, 16) << jogo.times[static_cast<size_t>(c)].nome.utf8();
    }
}

void dezTemporadas(int formato) {
    if (!fs::is_directory(PASTA / "teams")) GTEST_SKIP() << "mundo padrão não gerado em " << PASTA;
    NovoJogo novo(PASTA, 2010 + formato);
    OpcoesCampeonato op;
    op.ligas = {PAIS_ARGENTINA, PAIS_BRASIL, PAIS_ESPANHA, PAIS_INGLATERRA};
    op.pais = PAIS_BRASIL;
    op.formato = formato;
    op.estaduais = true;
    op.numhumanos = 2;
    ASSERT_EQ(montacampeonato(novo.jogo, novo.prep, op), "");
    Jogo& jogo = novo.jogo;
    if (escolhaporlistas(jogo)) aplicaregional(jogo);
    ASSERT_EQ(escolhetime(jogo, novo.prep, 0, jogo.ligas[1].divisoes[0][0], "Humano 1"), "");
    ASSERT_EQ(escolhetime(jogo, novo.prep, 1, jogo.ligas[3].divisoes[1][0], "Humano 2"), "");
    novo.inicializa();

    int temporadas = 0, dias = 0;
    int campeoes[10] = {};
    int divisoesjogadas = 0, estaduaisjogados = 0;  // on the season's last day
    VigiaMercado mercado;
    std::map<int, int> comvendas;  // seasons with sales, by country
    mercado.comeca(jogo);
    entranojogo(jogo);
    Livro livro;
    livro.comeca(jogo);
    // The automatic coach's management of the human clubs: loans, works, the sale list,
    // friendlies and the stored line-up.
    std::set<int> temporadascomemprestimos;
    size_t emprestimosvistos = jogo.emprestimos.size(), obrasvistas = jogo.obras.size();
    int obras = 0, listados = 0, amistosos = 0;
    auto humano = [&](int c) { return jogo.clubereal(c) && jogo.times[static_cast<size_t>(c)].humano; };
    std::set<int> vistos;  // the human clubs whose screen opened today
    while (temporadas < 10 && dias < 200 * 10) {
        if (jogo.ciclo.etapa == Etapa::clube) vistos.insert(jogo.estado.timeatual);
        avancasemtela(jogo);
        ASSERT_NO_FATAL_FAILURE(verificacarreira(jogo)) << "temporada " << jogo.estado.temporada << " dia "
                                                        << jogo.estado.diaatual;
        if (jogo.ciclo.etapa == Etapa::posrodada) {
            ++dias;
            divisoesjogadas = estaduaisjogados = 0;
            for (const liga_& l : jogo.ligas) divisoesjogadas += l.numdivisoes;
            for (const estadual_& k : jogo.estaduais) estaduaisjogados += k.ativo && k.numgrupos >= 1;
            ASSERT_NO_FATAL_FAILURE(livro.confere(jogo)) << "temporada " << jogo.estado.temporada << " dia "
                                                         << jogo.estado.diaatual;
            ASSERT_NO_FATAL_FAILURE(verificacontratos(jogo, vistos)) << "temporada " << jogo.estado.temporada << " dia "
                                                             << jogo.estado.diaatual;
            vistos.clear();
            ASSERT_NO_FATAL_FAILURE(verificainvariantes(jogo)) << "temporada " << jogo.estado.temporada << " dia "
                                                              << jogo.estado.diaatual;
            ASSERT_NO_FATAL_FAILURE(verificaencerradas(jogo)) << "temporada " << jogo.estado.temporada;
            ASSERT_NO_FATAL_FAILURE(mercado.verifica(jogo)) << "temporada " << jogo.estado.temporada << " dia "
                                                            << jogo.estado.diaatual;
            for (; emprestimosvistos < jogo.emprestimos.size(); ++emprestimosvistos) {
                const emprestimo_& e = jogo.emprestimos[emprestimosvistos];
                if (humano(e.dono) || (e.jogador > 0 && humano(jogo.jogadores[static_cast<size_t>(e.jogador)].time)))
                    temporadascomemprestimos.insert(jogo.estado.temporada);
            }
            for (; obrasvistas < jogo.obras.size(); ++obrasvistas) obras += humano(jogo.obras[obrasvistas].time);
            for (int k = 0; k < jogo.estado.numhumanos; ++k)
                if (jogo.clubereal(jogo.estado.timeshumanos[k]))
                    for (const int32_t i : elencode(jogo, jogo.estado.timeshumanos[k])) listados += jogo.jogadores[static_cast<size_t>(i)].avenda;
            for (const amistoso_& a : jogo.amistosos) amistosos += a.data == jogo.dataatual && (humano(a.mandante) || humano(a.visitante));
        } else if (jogo.ciclo.etapa == Etapa::fimtemporada) {
            const int s = jogo.estado.temporada - 1;
            int natemporada[10] = {};
            for (const campeao_& k : jogo.campeoes)
                if (k.temporada == s && k.lugar == 1 && k.tipo >= 1 && k.tipo <= 9) ++natemporada[k.tipo];
            for (int t = 1; t <= 9; ++t) campeoes[t] += natemporada[t];
            // Every division played and every state championship crowns its champion.
            EXPECT_EQ(natemporada[1], divisoesjogadas) << "temporada " << s;
            EXPECT_EQ(natemporada[3], estaduaisjogados) << "temporada " << s;
            EXPECT_GT(estaduaisjogados, 0);
            ++temporadas;
            // Players are sold every season. A country may go a season without a sale: the
            // computer market draws a league's country, but its seller is the first club from
            // that country's first club onward with a squad of 24 and 12 available (a club of a
            // country further down the table when none of its own has one) or else any club
            // drawn, and a search for a buyer may find none; the 10-club format gives the
            // market 18 league days against 38.
            EXPECT_FALSE(mercado.paisesnatemporada.empty()) << "temporada " << jogo.estado.temporada - 1;
            for (const liga_& l : jogo.ligas) comvendas[l.pais] += mercado.paisesnatemporada.count(l.pais) > 0;
            mercado.novatemporada(jogo);
            ASSERT_NO_FATAL_FAILURE(verificainvariantes(jogo)) << "início da temporada " << jogo.estado.temporada;
        }
    }
    EXPECT_EQ(temporadas, 10);
    // The human clubs were managed: players lent or borrowed in most seasons, stadium works,
    // players on the sale list, friendlies played and line-ups stored.
    EXPECT_GE(temporadascomemprestimos.size(), 6u);
    EXPECT_GT(obras, 0);
    EXPECT_GT(listados, 0);
    EXPECT_GT(amistosos, 0);
    int salvas = 0;
    for (const escalacaosalva_& e : jogo.escalacoessalvas) salvas += humano(e.time);
    EXPECT_GT(salvas, 0);
    for (const liga_& l : jogo.ligas) EXPECT_GE(comvendas[l.pais], formato == 2 ? 8 : 6) << "país " << l.pais;
    EXPECT_EQ(jogo.estado.temporada, 11);
    EXPECT_EQ(campeoes[2], 10 * static_cast<int>(jogo.ligas.size()));
    EXPECT_EQ(campeoes[4], 2 * 9);  // both continents from the second season on
    EXPECT_EQ(campeoes[5], 9);
    EXPECT_EQ(campeoes[6], 2 * 9);
    // Coaches come and go in every country played.
    for (const liga_& l : jogo.ligas) {
        int contratados = 0;
        for (const contratacaotecnico_& k : jogo.contratacoestecnicos)
            contratados += jogo.times[static_cast<size_t>(k.time)].pais == l.pais;
        EXPECT_GT(contratados, 0) << "país " << l.pais;
    }
    EXPECT_GT(jogo.ciclo.demissoes[0], 0);
    // 2010..2019: World Cups 2010, 2014, 2018; Copas América 2011, 2015, 2019; Euros 2012, 2016.
    EXPECT_EQ(campeoes[7], 3);
    EXPECT_EQ(campeoes[8], 3);
    EXPECT_EQ(campeoes[9], 2);
}

} // namespace

// Run by the `longo` CTest entry (--gtest_also_run_disabled_tests), not by the quick suite.
TEST(Longo, DISABLED_DezTemporadasDe20Clubes) { dezTemporadas(2); }
TEST(Longo, DISABLED_DezTemporadasDe10Clubes) { dezTemporadas(4); }
