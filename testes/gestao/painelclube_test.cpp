/*
 * Tests for the club panel's rules and texts, each built on one club (index 0) in an otherwise
 * empty game. Clube fills that club with players of equal strength, age and full energy whose
 * contracts run well past the current date, then recounts the squad. Each test changes single
 * players through j() and checks what the panel functions answer: whether a player may be sold,
 * retired or offered a contract, shirt numbers, hint and status texts, squad order and repair, the
 * head-to-head record and the next-match panel.
 */
#include <gtest/gtest.h>

#include "dados/elenco.h"
#include "competicoes/tabelas.h"
#include "dados/vocabulario.h"
#include "gestao/painelclube.h"

using namespace quintaro;

namespace {
struct Clube {
    Jogo jogo;
    Clube(int jogadores) {
        // The contract, injury and head-to-head texts expected below are worked from this fixed
        // current date.
        jogo.dataatual = 40200;
        // The tests below set suspensions, cards and placing in index 1 of those arrays, matching
        // this current competition.
        jogo.estado.competicaoatual = 1;
        jogo.estado.numtimesligas = 1;
        jogo.times.push_back(registrozerado<time_>());
        // The first player made is the only goalkeeper; the rest cycle through positions 2, 3, 4,
        // 1, … from 1 + k % 4, so Clube(12) has one goalkeeper and eleven outfield players.
        for (int k = 0; k < jogadores; ++k) novo(k == 0 ? 0 : 1 + k % 4, 50, 25);
        // The panel's decisions read the club's squad count, so it must be recounted after the
        // players are pushed.
        recontaelenco(jogo, 0);
    }
    int novo(int posicao, int forca, int idade) {
        jogador_ j = registrozerado<jogador_>();
        j.time = 0;
        j.posicao = posicao;
        j.forca = forca;
        j.idade = idade;
        j.energia = 100;
        // With 100 days left no player starts with an expired or nearly expired contract, so the
        // contract hints stay empty unless a test moves the date.
        j.fimcontrato = jogo.dataatual + 100;
        jogo.jogadores.push_back(j);
        // The index returned is the one j() and the panel functions take.
        return static_cast<int>(jogo.jogadores.size()) - 1;
    }
    jogador_& j(int i) { return jogo.jogadores[static_cast<size_t>(i)]; }
};
} // namespace

TEST(PainelClube, VendaSoComElencoEDisponiveisSuficientes) {
    Clube onze(11);
    EXPECT_FALSE(podevender(onze.jogo, 2));
    Clube doze(12);
    EXPECT_TRUE(podevender(doze.jogo, 2));
    doze.j(3).suspensao[1] = 1;
    doze.j(4).lesaoate = doze.jogo.dataatual + 5;
    // Twelve players can spare one, eleven cannot; once one is suspended and one injured, only ten
    // can play and the sale is refused again.
    EXPECT_FALSE(podevender(doze.jogo, 2));  // 12 players, only 10 available
    Clube emprestado(14);
    emprestado.j(2).emprestimo = 2;
    // A player on loan to this club (emprestimo 2) can be neither sold nor offered a new contract.
    EXPECT_FALSE(podevender(emprestado.jogo, 2));
    EXPECT_FALSE(podeproporcontrato(emprestado.jogo, 2));
    // The only goalkeeper with an ended contract stays.
    emprestado.j(1).fimcontrato = emprestado.jogo.dataatual - 1;
    EXPECT_FALSE(podevender(emprestado.jogo, 1));
}

// Retirement needs an age of 32 here (31 is refused) and is refused for a loaned player; taking a
// shirt number frees it from its holder, and number 0 gives a player no number.
TEST(PainelClube, AposentadoriaENumeroDaCamisa) {
    Clube c(14);
    c.j(2).idade = 31;
    c.j(3).idade = 32;
    c.j(4).idade = 32;
    c.j(4).emprestimo = 2;
    EXPECT_FALSE(podeaposentar(c.jogo, 2));
    EXPECT_TRUE(podeaposentar(c.jogo, 3));
    EXPECT_FALSE(podeaposentar(c.jogo, 4));

    c.j(5).camisa = 10;
    escolhenumero(c.jogo, 6, 10);
    EXPECT_EQ(c.j(6).camisa, 10);
    EXPECT_EQ(c.j(5).camisa, 0);
    escolhenumero(c.jogo, 6, 0);
    EXPECT_EQ(c.j(6).camisa, 0);
}

TEST(PainelClube, DicasETextos) {
    Clube c(12);
    struct Caso { double dias; const char* dica; } casos[] = {
        {-1, "Contrato expirado"}, {7, "Contrato expira em 1 semana"}, {8, "Contrato expira em menos de 3 semanas"}, {21, ""}};
    for (auto k : casos) {
        // Days left map to hints: -1 gives expired, 7 gives one week, 8 gives under three weeks,
        // 21 gives nothing.
        c.j(2).fimcontrato = c.jogo.dataatual + k.dias;
        EXPECT_EQ(dicacontrato(c.jogo, 2), k.dica) << k.dias;
    }
    EXPECT_EQ(contratojogador(c.jogo, 2), "Contrato até 12/02/2010");
    // A player just marked as transferred shows this notice instead of his contract date.
    c.j(2).marcatransferencia = 1;
    EXPECT_EQ(contratojogador(c.jogo, 2), "Jogador só disponível no próximo jogo");

    c.j(3).cartoes[1] = 3;
    EXPECT_EQ(statusjogador(c.jogo, 3), "Suspenso por 1 jogo: 3 cartões amarelos");
    c.j(4).suspensao[1] = 2;
    EXPECT_EQ(statusjogador(c.jogo, 4), "Suspenso por 2 jogo(s)");
    c.j(5).lesaoate = c.jogo.dataatual + 3;
    EXPECT_EQ(statusjogador(c.jogo, 5), "Contundido até 25/01/2010");

    c.jogo.times[0].divisao = 2;
    EXPECT_EQ(linhadivisao(c.jogo, 0), "2ª divisão");
    c.jogo.times[0].colocacao[1] = 7;
    // The placing is appended only once it is set.
    EXPECT_EQ(linhadivisao(c.jogo, 0), "2ª divisão - 7º colocado");
    EXPECT_EQ(textonoticias(1), "1 notícia não lida");
    EXPECT_EQ(textonoticias(3), "3 notícias não lidas");
    EXPECT_EQ(textomoraltime(1), "Moral do time: Ruim");
}

// Expected order: goalkeeper, full back, the two centre backs, the attacking full back (estilo 2),
// defensive midfielder, striker. The two centre backs have equal strength and differ only in
// energy, so their order checks the tie between them.
TEST(PainelClube, OrdemDoElencoEReparo) {
    Clube c(0);
    const int atacante = c.novo(4, 60, 25);
    const int goleiro = c.novo(0, 70, 25);
    const int ala = c.novo(1, 50, 25);
    c.j(ala).estilo = 2;  // lateral ala: key 6, like a wide midfielder
    const int volante = c.novo(3, 40, 25);
    const int lateral = c.novo(1, 90, 25);
    const int zagueirofraco = c.novo(2, 30, 25);
    const int zagueirocansado = c.novo(2, 30, 25);
    c.j(zagueirofraco).energia = 80;
    EXPECT_EQ(elencoordenado(c.jogo, 0),
              (std::vector<int>{goleiro, lateral, zagueirofraco, zagueirocansado, ala, volante, atacante}));

    c.j(atacante).habilidade1 = 20;
    c.j(goleiro).habilidade1 = 20;
    // Repair brings a striker's habilidade1 of 20 down to 13 and a goalkeeper's to 0.
    reparaelenco(c.jogo, 0);
    EXPECT_EQ(c.j(atacante).habilidade1, 13);
    EXPECT_EQ(c.j(goleiro).habilidade1, 0);
}

TEST(PainelClube, HistoricoDeConfrontos) {
    Clube c(1);
    c.jogo.times.push_back(registrozerado<time_>());
    c.jogo.times[0].nome.define("Azul");
    c.jogo.times[1].nome.define("Verde");
    Confrontos nenhum = confrontos(c.jogo, 0, 1);
    EXPECT_EQ(nenhum.ultimojogo, "Este é o primeiro jogo entre estes times");
    // Reading the first four fields as home, away and their goals, club 0 scores 2+1+1 = 4 and
    // club 1 scores 0+1+3 = 4, with one win each and one draw, as the checks expect.
    c.jogo.resultados.push_back({0, 1, 2, 0, 1, 1});
    c.jogo.resultados.push_back({1, 0, 1, 1, 1, 1});
    c.jogo.resultados.push_back({1, 0, 3, 1, 2, 2});
    Confrontos r = confrontos(c.jogo, 0, 1);
    EXPECT_EQ(r.jogos, 3);
    EXPECT_EQ(r.vitorias[0], 1);
    EXPECT_EQ(r.vitorias[1], 1);
    EXPECT_EQ(r.empates, 1);
    EXPECT_EQ(r.gols[0], 4);
    EXPECT_EQ(r.gols[1], 4);
    EXPECT_EQ(r.titulo, "Histórico de Confrontos 3 jogos (1 empate)");
    EXPECT_EQ(r.ultimojogo, "Último jogo 2011: Verde 3 x 1 Azul");
}

// The next-match panel names the national cup as the game does everywhere else, and each
// leg of the state final once, with the venue in front.
TEST(PainelClube, ProximoJogoDaCopaEDaFinalEstadual) {
    struct Caso {
        const char* nome;
        int competicao, rodada, turno, jogocopa;
        bool emcasa;
        const char* competicaotexto;
        const char* local;
    } casos[] = {
        {"copa, final, volta em casa", 2, 5, 1, 2, true, "Copa do Brasil", "Casa - Final - 2º jogo"},
        {"copa, oitavas, ida fora", 2, 2, 3, 1, false, "Copa do Brasil", "Fora - Oitavas de final - 1º jogo"},
        {"estadual, 4ª rodada", 3, 4, 2, 1, true, "Camp. Paulista", "Casa - 4ª rodada/2º turno"},
        {"estadual, final, ida fora", 3, 8, 1, 1, false, "Camp. Paulista", "Fora - Final - 1º jogo"},
        {"estadual, final, volta em casa", 3, 8, 2, 1, true, "Camp. Paulista", "Casa - Final - 2º jogo"},
        {"estadual, final, volta fora", 3, 8, 2, 1, false, "Camp. Paulista", "Fora - Final - 2º jogo"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Clube clube(12);
        Jogo& jogo = clube.jogo;
        // Club 1 is the opponent; both clubs are Brazilian of state 25, so the texts name the
        // national cup and the state championship of that state.
        jogo.times.push_back(registrozerado<time_>());
        for (time_& t : jogo.times) {
            t.pais = PAIS_BRASIL;
            t.estado = 25;
        }
        jogo.estado.competicaoatual = c.competicao;
        jogo.estado.jogocopa = c.jogocopa;
        // The venue flag decides which club is home, so the same fixture yields the "Casa" and
        // "Fora" texts.
        addpartida(jogo, c.emcasa ? 0 : 1, c.emcasa ? 1 : 0, c.rodada, c.competicao, 0, c.turno, -1, jogo.dataatual);
        const ProximoJogo p = proximojogo(jogo, 0);
        EXPECT_EQ(p.adversario, 1);
        EXPECT_EQ(p.competicao, c.competicaotexto);
        EXPECT_EQ(p.local, c.local);
    }
}
