// National-team tournaments: the draws, the group stage, the bracket, the call-ups.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <set>

#include "competicoes/classificacao.h"
#include "competicoes/historico.h"
#include "competicoes/selecoes.h"
#include "dados/elenco.h"
#include "mundo.h"
#include "partida/penaltis.h"

using namespace quintaro;
using namespace quintaro::teste;

namespace {

// Enough national teams for a World Cup, each with the continent the game gives its country.
const char* const PAISES[] = {
    // Europe (15)
    "França", "Grécia", "Inglaterra", "Eslovênia", "Alemanha", "Sérvia", "Holanda", "Dinamarca", "Itália",
    "Eslováquia", "Portugal", "Espanha", "Suiça", "Rússia", "Croácia",
    // South America (6)
    "Uruguai", "Argentina", "Paraguai", "Brasil", "Chile", "Peru",
    // Africa (6, the host among them)
    "Africa do Sul", "Nigéria", "Argélia", "Gana", "Camarões", "Costa do Marfim",
    // Asia (6)
    "Coréia do Sul", "Japão", "Coréia do Norte", "Arábia Saudita", "China", "Irã",
    // North and Central America (4)
    "México", "EUA", "Honduras", "Costa Rica",
    // Oceania (2)
    "Nova Zelândia", "Austrália"};

// Builds a national team record and a club that plays for it, and returns the club index. The
// club's estado holds the team's index in jogo.selecoes, which continentede reads back.
int novaselecao(Jogo& jogo, int pais, int nivel) {
    selecao_ s = registrozerado<selecao_>();
    s.pais = pais;
    s.continente = continente(pais);
    s.nivel = nivel;
    const int c = novoclube(jogo, pais, nivel);
    // The index is taken before push_back, so jogo.selecoes.size() is exactly the index of the new
    // team.
    jogo.times[static_cast<size_t>(c)].estado = static_cast<int>(jogo.selecoes.size());
    jogo.times[static_cast<size_t>(c)].nome.define(std::string(nomepais(pais)));
    s.time = c;
    jogo.selecoes.push_back(s);
    return c;
}

// A year-2010 game with one Brazilian league of 10 clubs and the national teams of PAISES.
Jogo mundocopa(uint32_t semente, bool semsede = false) {
    Jogo jogo = novojogo(4);
    jogo.rng.defineSemente(semente);
    jogo.estado.jogacopamundo = jogo.estado.jogacopaamerica = jogo.estado.jogaeurocopa = 1;
    novaliga(jogo, PAIS_BRASIL, 10, 10);
    // The player list starts with a single zeroed player that has no club.
    jogo.jogadores.assign(1, registrozerado<jogador_>());
    jogo.jogadores[0].time = -1;
    // k counts only the teams actually added, so their levels cycle through 10..21 whatever is
    // skipped.
    int k = 0;
    for (const char* nome : PAISES) {
        const int pais = codigodopais(nome);
        EXPECT_GE(pais, 0) << nome;
        // With semsede the host country gets no team, which the draw test relies on.
        if (semsede && pais == codigodopais("Africa do Sul")) continue;
        novaselecao(jogo, pais, 10 + (k++ % 12));
    }
    // The calendar is built before the competitions here.
    montacalendario(jogo);
    montacompeticoes(jogo);
    return jogo;
}

int continentede(const Jogo& jogo, int time) {
    // The continent is found through the club's estado index into jogo.selecoes.
    return jogo.selecoes[static_cast<size_t>(jogo.times[static_cast<size_t>(time)].estado)].continente;
}

// Results that place every group in slot order: slot 1 wins all, slot 2 beats 3 and 4, 3 beats 4.
void jogagruposemordem(Jogo& jogo, int codigo, const std::map<int, int>& golsextras = {}) {
    jogo.estado.competicaoatual = codigo;
    for (partida_& p : jogo.partidas) {
        if (p.competicao != codigo || p.rodada > 3) continue;
        const int sm = jogo.times[static_cast<size_t>(p.mandante)].posgrupo;
        const int sv = jogo.times[static_cast<size_t>(p.visitante)].posgrupo;
        int gm = sm < sv ? 2 : 0, gv = sm < sv ? 0 : 2;
        // Extra goals go only to a listed team when it is the winner of the match. Example: a
        // slot-3 team listed with 3 wins 5-0 against slot 4.
        if (auto it = golsextras.find(sm < sv ? p.mandante : p.visitante); it != golsextras.end())
            (sm < sv ? gm : gv) += it->second;
        p.golsmandante = gm;
        p.golsvisitante = gv;
        p.jogado = 1;
        registraresultado(jogo, p.mandante, gm, gv, p.visitante);
    }
    jogo.estado.faseselecoes = 3;
}

// Slots are 1-based for callers but stored 0-based.
int grupo(const Jogo& jogo, int g, int slot) { return jogo.estado.gruposselecoes[g][slot - 1]; }

} // namespace

TEST(Selecoes, SorteioDaCopaDoMundoRespeitaVagasCabecasETriplas) {
    for (uint32_t semente : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE(semente);
        Jogo jogo = mundocopa(semente);
        // sede is the host's team, which is the one club allowed to be a seed outside Europe and
        // South America.
        const int sede = selecaodopais(jogo, codigodopais("Africa do Sul"));
        ASSERT_TRUE(sorteiacopadomundo(jogo));
        EXPECT_EQ(jogo.estado.faseselecoes, 1);
        std::set<int> todos;
        // Counts are indexed by continent and exclude the host, so Africa expects 5 of its 6
        // teams.
        int porcontinente[6] = {};
        bool sedecabeca = false;
        for (int g = 0; g < 8; ++g) {
            const int cabeca = grupo(jogo, g, 1);
            const int cc = continentede(jogo, cabeca);
            EXPECT_TRUE(cabeca == sede || cc == EUROPA || cc == AMERICA_DO_SUL) << "grupo " << g;
            sedecabeca |= cabeca == sede;
            // Every triple opens with a European team.
            EXPECT_EQ(continentede(jogo, grupo(jogo, g, 2)), EUROPA) << "grupo " << g;
            for (int s = 1; s <= 4; ++s) {
                const int t = grupo(jogo, g, s);
                todos.insert(t);
                if (t != sede) ++porcontinente[continentede(jogo, t)];
                EXPECT_EQ(jogo.times[static_cast<size_t>(t)].grupo, g + 1);
                EXPECT_EQ(jogo.times[static_cast<size_t>(t)].posgrupo, s);
                EXPECT_TRUE(jogo.times[static_cast<size_t>(t)].emtorneio);
            }
        }
        EXPECT_EQ(todos.size(), 32u);
        EXPECT_TRUE(sedecabeca);
        EXPECT_EQ(porcontinente[EUROPA], 13);
        EXPECT_EQ(porcontinente[AFRICA], 5);
        EXPECT_EQ(porcontinente[ASIA], 5);
        EXPECT_EQ(porcontinente[AMERICA_NORTE_CENTRAL], 3);
        // South America and Oceania share five places, and at most one of them is from Oceania.
        EXPECT_EQ(porcontinente[AMERICA_DO_SUL] + porcontinente[OCEANIA], 5);
        EXPECT_LE(porcontinente[OCEANIA], 1);
        // Every national team club that was not drawn must have emtorneio cleared.
        for (int c = jogo.inicioselecoes(); c < static_cast<int>(jogo.times.size()); ++c)
            if (!todos.count(c)) EXPECT_FALSE(jogo.times[static_cast<size_t>(c)].emtorneio) << c;
        // Three group matchdays on days 78, 79 and 81: every pair of a group meets once.
        std::map<std::pair<int, int>, int> pares;
        std::set<data> datas;
        for (const partida_& p : jogo.partidas) {
            if (p.competicao != 7) continue;
            ++pares[{std::min(p.mandante, p.visitante), std::max(p.mandante, p.visitante)}];
            EXPECT_EQ(jogo.times[static_cast<size_t>(p.mandante)].grupo, jogo.times[static_cast<size_t>(p.visitante)].grupo);
            // Group matchdays 1, 2 and 3 fall on calendar days 78, 79 and 81.
            EXPECT_EQ(p.data, jogo.calendario[p.rodada == 1 ? 78 : p.rodada == 2 ? 79 : 81].data);
        }
        // Eight groups of four give 8 × 6 = 48 distinct pairs.
        EXPECT_EQ(pares.size(), 48u);
        for (const auto& [par, n] : pares) EXPECT_EQ(n, 1);
    }
}

TEST(Selecoes, SorteioDaCopaSemSedeEComGruposReaisOuFaltandoSelecao) {
    // A host without a team: Europe sends 14 and its sixth is seeded.
    Jogo semsede = mundocopa(9, true);
    ASSERT_TRUE(sorteiacopadomundo(semsede));
    int europeus = 0;
    for (int g = 0; g < 8; ++g)
        for (int s = 1; s <= 4; ++s) europeus += continentede(semsede, grupo(semsede, g, s)) == EUROPA;
    // Without a host team, Europe fills 14 places.
    EXPECT_EQ(europeus, 14);

    // The real 2010 groups.
    Jogo reais = mundocopa(9);
    reais.estado.gruposreais = 1;
    ASSERT_TRUE(sorteiacopadomundo(reais));
    const char* const A[4] = {"Africa do Sul", "México", "Uruguai", "França"};
    // With gruposreais the groups follow a fixed list; group A is checked slot by slot.
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(reais.times[static_cast<size_t>(grupo(reais, 0, s))].pais, codigodopais(A[s - 1]));
    EXPECT_EQ(reais.times[static_cast<size_t>(grupo(reais, 7, 4))].pais, codigodopais("Chile"));

    // A real group with a country the game has no team of: no World Cup this season.
    Jogo falta = mundocopa(9);
    falta.estado.gruposreais = 1;
    // Relabelling the Honduras club as Canadá makes a fixed group name a country that has no team,
    // so the draw fails and schedules nothing.
    falta.times[static_cast<size_t>(selecaodopais(falta, codigodopais("Honduras")))].pais = codigodopais("Canadá");
    EXPECT_FALSE(sorteiacopadomundo(falta));
    EXPECT_EQ(falta.estado.faseselecoes, 0);
    EXPECT_FALSE(torneioemandamento(falta));
    for (const partida_& p : falta.partidas) EXPECT_NE(p.competicao, 7);
    // From day 77, proximodia must not land on a World Cup day and must move past day 87.
    definediaatual(falta, 77);
    EXPECT_NE(proximodia(falta), 7);
    EXPECT_GT(falta.estado.diaatual, 87);
}

TEST(Selecoes, GruposDefinemOMataMataDaCopaEAvancaAteAFinal) {
    Jogo jogo = mundocopa(3);
    ASSERT_TRUE(sorteiacopadomundo(jogo));
    jogagruposemordem(jogo, 7);
    // Closing the groups moves faseselecoes to 4, the round of 16.
    fimdiaselecoes(jogo);
    EXPECT_EQ(jogo.estado.faseselecoes, 4);
    auto A = [&](char g, int s) { return grupo(jogo, g - 'A', s); };
    // Bracket slots 0..7 pair the first of one group against the second of its neighbour, for
    // example 1A against 2B.
    const int esperado[8][2] = {{A('A', 1), A('B', 2)}, {A('C', 1), A('D', 2)}, {A('B', 1), A('A', 2)},
                                {A('D', 1), A('C', 2)}, {A('E', 1), A('F', 2)}, {A('G', 1), A('H', 2)},
                                {A('F', 1), A('E', 2)}, {A('H', 1), A('G', 2)}};
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(jogo.jogosselecoes[k].time1, esperado[k][0]) << k;
        EXPECT_EQ(jogo.jogosselecoes[k].time2, esperado[k][1]) << k;
    }
    for (int g = 0; g < 8; ++g) {
        EXPECT_EQ(jogo.times[static_cast<size_t>(grupo(jogo, g, 1))].colocacao[7], 1);
        EXPECT_TRUE(jogo.times[static_cast<size_t>(grupo(jogo, g, 2))].emtorneio);
        EXPECT_FALSE(jogo.times[static_cast<size_t>(grupo(jogo, g, 3))].emtorneio);
        EXPECT_FALSE(jogo.times[static_cast<size_t>(grupo(jogo, g, 4))].emtorneio);
    }
    EXPECT_EQ(legendaselecoes(jogo, 7), "Copa do Mundo - Oitavas de final");

    // Each knock-out day: the first team wins, the fixtures of the next round follow.
    auto jogafase = [&] {
        jogo.estado.competicaoatual = 7;
        for (size_t i = 0; i < jogo.partidas.size(); ++i) {
            partida_& p = jogo.partidas[i];
            if (p.competicao != 7 || p.jogado || p.rodada != jogo.estado.faseselecoes) continue;
            p.golsmandante = 1;
            p.golsvisitante = 0;
            p.jogado = 1;
            EXPECT_EQ(registrajogoselecao(jogo, static_cast<int>(i)), -1);
        }
        fimdiaselecoes(jogo);
    };
    jogafase();
    // The bracket slots are 0..7 for the round of 16, 8..11 for the quarter-finals, 12..13 for the
    // semi-finals, 14 for the final and 15 for third place.
    const jogoselecao_* s = jogo.jogosselecoes.data();
    // Quarter-final 8 takes the winners of slots 0 and 1, slot 9 takes the winner of 4, slot 10
    // the winner of 2, and slot 11 the winner of 7 as time2.
    EXPECT_EQ(s[8].time1, s[0].time1);
    EXPECT_EQ(s[8].time2, s[1].time1);
    EXPECT_EQ(s[9].time1, s[4].time1);
    EXPECT_EQ(s[10].time1, s[2].time1);
    EXPECT_EQ(s[11].time2, s[7].time1);
    EXPECT_FALSE(jogo.times[static_cast<size_t>(s[0].time2)].emtorneio);
    jogafase();
    EXPECT_EQ(s[12].time1, s[8].time1);
    EXPECT_EQ(s[13].time2, s[11].time1);
    jogafase();
    // The semi-final losers meet for third place and are back in the tournament for it.
    EXPECT_EQ(s[14].time1, s[12].time1);
    EXPECT_EQ(s[14].time2, s[13].time1);
    EXPECT_EQ(s[15].time1, s[12].time2);
    EXPECT_EQ(s[15].time2, s[13].time2);
    EXPECT_TRUE(jogo.times[static_cast<size_t>(s[15].time1)].emtorneio);
    EXPECT_EQ(legendaselecoes(jogo, 7), "Copa do Mundo - Final");
    for (const partida_& p : jogo.partidas)
        if (p.competicao == 7 && p.rodada == 7) EXPECT_EQ(p.data, jogo.calendario[87].data);
    jogafase();
    EXPECT_EQ(jogo.estado.faseselecoes, 8);
    EXPECT_TRUE(jogo.estado.torneioencerrado);
    EXPECT_EQ(jogo.estado.sedecopa, 1);
    ASSERT_EQ(jogo.campeoes.size(), 1u);
    // The champion is time1 of the final slot, because the home side won every match.
    EXPECT_EQ(jogo.campeoes[0].time, s[14].time1);
    EXPECT_EQ(jogo.campeoes[0].tipo, 7);
    std::map<int, int> lugares;
    for (const colocacao_& c : jogo.colocacoes) lugares[c.lugar] = c.time;
    EXPECT_EQ(lugares[1], s[14].time1);
    EXPECT_EQ(lugares[2], s[14].time2);
    EXPECT_EQ(lugares[3], s[15].time1);
    EXPECT_EQ(lugares[4], s[15].time2);
    EXPECT_GE(jogo.colocacoes[0].tecnico, 50000);  // a national team without a coach of the game
}

TEST(Selecoes, CopaAmericaLevaOsDoisMelhoresTerceirosEEurocopaSeusGrupos) {
    Jogo jogo = mundocopa(4);
    jogo.estado.temporada = 2;  // 2011
    montacalendario(jogo);
    // The test world lacks some South American teams: add them before the draw.
    for (const char* nome : {"Bolivia", "Venezuela", "Equador", "Colômbia"})
        if (selecaodopais(jogo, codigodopais(nome)) < 0) novaselecao(jogo, codigodopais(nome), 8);
    ASSERT_TRUE(sorteiacopaamerica(jogo));
    EXPECT_EQ(torneiodoano(jogo), 8);
    // Third of C with the most goals, then third of A: they go on, the third of B does not.
    const int tA = grupo(jogo, 0, 3), tB = grupo(jogo, 1, 3), tC = grupo(jogo, 2, 3);
    // Each third-placed team loses 0-2 twice and beats slot 4; with the extra goals it scores 5
    // (tC), 3 (tA) or 2 (tB), which ranks tC first and tA second.
    jogagruposemordem(jogo, 8, {{tC, 3}, {tA, 1}});
    fimdiaselecoes(jogo);
    const jogoselecao_* s = jogo.jogosselecoes.data();
    EXPECT_EQ(s[0].time1, grupo(jogo, 0, 1));
    EXPECT_EQ(s[0].time2, grupo(jogo, 1, 2));
    EXPECT_EQ(s[1].time1, grupo(jogo, 2, 1));
    EXPECT_EQ(s[1].time2, tA);  // second-best third
    EXPECT_EQ(s[3].time1, tC);  // best third
    EXPECT_EQ(s[3].time2, grupo(jogo, 2, 2));
    EXPECT_TRUE(jogo.times[static_cast<size_t>(tA)].emtorneio);
    EXPECT_FALSE(jogo.times[static_cast<size_t>(tB)].emtorneio);
    EXPECT_EQ(legendaselecoes(jogo, 8), "Copa América - Quartas de final");
    // Bracket labels name the source of each side: a best third, the loser of a given match or a
    // group place.
    EXPECT_EQ(rotulochave(8, 2, 2), "2º melhor 3º col.");
    EXPECT_EQ(rotulochave(8, 8, 1), "Perdedor jogo 5");
    EXPECT_EQ(rotulochave(7, 3, 1), "1º Grupo B");

    // Euro: the three lists of eight go to the four groups, L3 only in C and D.
    Jogo euro = mundocopa(5);
    euro.estado.temporada = 3;  // 2012
    montacalendario(euro);
    for (const char* nome : {"Rep. Tcheca", "Suécia", "Turquia", "Polônia", "Ucrânia", "Romênia", "Noruega",
                             "Bulgaria", "Bélgica", "Irlanda"})
        if (selecaodopais(euro, codigodopais(nome)) < 0) novaselecao(euro, codigodopais(nome), 8);
    ASSERT_TRUE(sorteiaeurocopa(euro));
    const std::set<std::string> L3 = {"Romênia", "Noruega", "Sérvia", "Bulgaria", "Eslováquia", "Suiça", "Bélgica", "Irlanda"};
    for (int g = 0; g < 4; ++g)
        for (int k = 1; k <= 4; ++k) {
            const bool del3 = L3.count(std::string(nomepais(euro.times[static_cast<size_t>(grupo(euro, g, k))].pais))) > 0;
            // Teams from list L3 must appear only in slot 4 of groups C and D.
            EXPECT_EQ(del3, g >= 2 && k == 4) << g << " " << k;
        }
    EXPECT_EQ(nomepais(sedetorneio(euro, 9)), "Polônia");
    EXPECT_EQ(cidadessede(euro, 9).size(), 4u);
}

TEST(Selecoes, EmpateNoMataMataVaiAosPenaltisComVencedorDeAoMenosTres) {
    // Over 20 seeds, a drawn knock-out match must be settled by a shoot-out whose winner scores at
    // least 3 and wins by exactly one.
    for (uint32_t semente = 1; semente <= 20; ++semente) {
        Jogo jogo = mundocopa(semente);
        ASSERT_TRUE(sorteiacopadomundo(jogo));
        jogagruposemordem(jogo, 7);
        fimdiaselecoes(jogo);
        int fixture = -1;
        for (size_t i = 0; i < jogo.partidas.size(); ++i)
            if (jogo.partidas[i].competicao == 7 && jogo.partidas[i].chave == 1) fixture = static_cast<int>(i);
        ASSERT_GE(fixture, 0);
        partida_& p = jogo.partidas[static_cast<size_t>(fixture)];
        p.golsmandante = p.golsvisitante = 1;
        p.jogado = 1;
        jogo.rodada.automatico = true;
        // The drawn match returns 0, its bracket slot, instead of -1; desempate then settles that
        // slot.
        const int k = registrajogoselecao(jogo, fixture);
        ASSERT_EQ(k, 0);
        // desempate returns 1 when the mandante wins; placar[0] holds the mandante's penalties.
        const int lado = desempate(jogo, 7, k, p.mandante, p.visitante);
        const Disputa& d = jogo.rodada.disputa;
        const int vence = lado == 1 ? d.placar[0] : d.placar[1], perde = lado == 1 ? d.placar[1] : d.placar[0];
        EXPECT_GE(vence, 3);
        EXPECT_EQ(vence, perde + 1);
        const jogoselecao_& s = jogo.jogosselecoes[0];
        EXPECT_EQ(s.vencedor, lado == 1 ? p.mandante : p.visitante);
        // The stored score text must begin with the 1x1 result followed by the penalty marker.
        EXPECT_EQ(s.placar.utf8().rfind("1x1;P:", 0), 0u) << s.placar.utf8();
        EXPECT_FALSE(jogo.times[static_cast<size_t>(lado == 1 ? p.visitante : p.mandante)].emtorneio);
    }
}

TEST(Selecoes, ConvocacaoPegaOsMelhoresPorPosicaoEDevolveAosClubes) {
    Jogo jogo = mundocopa(6);
    const int pais = codigodopais("Nova Zelândia");
    const int selecao = selecaodopais(jogo, pais);
    // Makes a zeroed player with full energy and a name built from its index, and returns that
    // index.
    auto jogador = [&](int time, int posicao, int forca, int gols, int nacionalidade) {
        jogador_ j = registrozerado<jogador_>();
        j.nome.define("J" + std::to_string(jogo.jogadores.size()));
        j.time = time;
        j.posicao = posicao;
        j.forca = forca;
        j.gols = gols;
        j.nacionalidade = nacionalidade;
        j.energia = 100;
        jogo.jogadores.push_back(j);
        return static_cast<int>(jogo.jogadores.size()) - 1;
    };
    // Too few New Zealanders: five goalkeepers and two forwards at clubs, one without a club,
    // one of the national team's own, one of another nationality.
    std::vector<int> goleiros;
    // The goalkeepers alternate between clubs 0 and 1, with strength 50 to 54.
    for (int k = 0; k < 5; ++k) goleiros.push_back(jogador(k % 2, GOLEIRO, 50 + k, 0, pais));
    const int a1 = jogador(2, ATACANTE, 60, 5, pais), a2 = jogador(3, ATACANTE, 60, 9, pais);
    const int livre = jogador(-1, ATACANTE, 90, 0, pais);
    const int proprio = jogador(selecao, MEIO_CAMPO, 90, 0, pais);
    const int outro = jogador(2, MEIO_CAMPO, 99, 0, PAIS_BRASIL);
    // Rosters are recounted first, so the counts checked after the call-up start out right.
    for (int c = 0; c < 4; ++c) recontaelenco(jogo, c);
    convocaselecao(jogo, pais, selecao);
    std::set<int> chamados;
    for (const convocado_& c : jogo.convocados) chamados.insert(c.jogador);
    // Only the three strongest goalkeepers and both club forwards are called; the player without a
    // club, the player already at the team and the player of another country are left out.
    EXPECT_EQ(chamados, (std::set<int>{goleiros[4], goleiros[3], goleiros[2], a1, a2}));
    EXPECT_EQ(jogo.convocados[0].jogador, a2);  // equal strength: more career goals first
    EXPECT_EQ(jogo.convocados[1].jogador, a1);
    for (int j : {livre, outro}) EXPECT_FALSE(chamados.count(j));
    EXPECT_EQ(jogo.jogadores[static_cast<size_t>(proprio)].time, selecao);
    EXPECT_EQ(jogo.jogadores[static_cast<size_t>(a1)].time, selecao);
    EXPECT_EQ(jogo.times[2].elenco, 1);  // only the Brazilian stayed
    // Club 0 held goalkeepers 0, 2 and 4; after 2 and 4 leave it keeps 1, and it is back to 3 once
    // they are returned.
    EXPECT_EQ(jogo.times[0].numgoleiros, 1);

    devolveconvocados(jogo);
    EXPECT_TRUE(jogo.convocados.empty());
    EXPECT_EQ(jogo.jogadores[static_cast<size_t>(a1)].time, 2);
    EXPECT_EQ(jogo.jogadores[static_cast<size_t>(goleiros[4])].time, 0);
    EXPECT_EQ(jogo.times[2].elenco, 2);
    EXPECT_EQ(jogo.times[0].numgoleiros, 3);

    // By hand: up to 3 goalkeepers.
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(convocajogador(jogo, selecao, goleiros[static_cast<size_t>(k)]));
    // The fourth goalkeeper is refused while three are called; releasing goleiros[0] sends him
    // back to club 0 and frees the place.
    EXPECT_FALSE(convocajogador(jogo, selecao, goleiros[3]));
    EXPECT_FALSE(convocajogador(jogo, selecao, outro));
    EXPECT_TRUE(dispensajogador(jogo, goleiros[0]));
    EXPECT_EQ(jogo.jogadores[static_cast<size_t>(goleiros[0])].time, 0);
    EXPECT_TRUE(convocajogador(jogo, selecao, goleiros[3]));
}

// Call-up records that name no club of origin, or no player (a damaged game in memory):
// the tournament's end leaves such a player without a club, never at a club that does not
// exist, and the call-up screen's "Convocar" and "Dispensar" pass over the bad rows.
TEST(Selecoes, ConvocadosComClubeOuJogadorInexistenteNaoLevamANenhumClube) {
    Jogo jogo = mundocopa(6);
    const int pais = codigodopais("Nova Zelândia");
    const int selecao = selecaodopais(jogo, pais);
    const int n = static_cast<int>(jogo.times.size());
    jogador_ j = registrozerado<jogador_>();
    j.nacionalidade = pais;
    // Both players start at club 1, so each has a real club of origin.
    j.time = 1;
    jogo.jogadores.push_back(j);
    const int chamado = static_cast<int>(jogo.jogadores.size()) - 1;
    jogo.jogadores.push_back(j);
    const int outro = static_cast<int>(jogo.jogadores.size()) - 1;
    ASSERT_TRUE(convocajogador(jogo, selecao, chamado));

    struct Caso {
        const char* nome;
        int32_t origem;
    };
    // Each bad origin is tried in turn: one past the last club, INT32_MAX and -5.
    for (const Caso& c : {Caso{"o número de clubes", n}, Caso{"INT32_MAX", INT32_MAX}, Caso{"-5", -5}}) {
        SCOPED_TRACE(c.nome);
        // Besides the row with a bad origin, one row names a player past the end of the list and
        // one names a negative player.
        jogo.convocados = {{chamado, c.origem}, {static_cast<int32_t>(jogo.jogadores.size()) + 7, 1}, {-3, 2}};
        // The move is made on every pass because devolveconvocados leaves the player with no club.
        mudaclube(jogo, chamado, selecao);
        EXPECT_TRUE(convocajogador(jogo, selecao, outro));  // the rows naming no player are passed over
        EXPECT_TRUE(dispensajogador(jogo, outro));
        devolveconvocados(jogo);
        EXPECT_EQ(jogo.jogadores[static_cast<size_t>(chamado)].time, -1);
        EXPECT_TRUE(jogo.convocados.empty());
        EXPECT_TRUE(elencosconferem(jogo));
    }
    // mudaclube rejects a club one past the last and a negative club, and the player stays without
    // a club; club 1 is accepted.
    EXPECT_FALSE(mudaclube(jogo, chamado, n));
    EXPECT_FALSE(mudaclube(jogo, chamado, -2));
    EXPECT_EQ(jogo.jogadores[static_cast<size_t>(chamado)].time, -1);
    EXPECT_TRUE(mudaclube(jogo, chamado, 1));
    EXPECT_EQ(jogo.jogadores[static_cast<size_t>(chamado)].time, 1);
}
