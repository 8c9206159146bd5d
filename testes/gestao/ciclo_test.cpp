/*
 * Tests the day cycle of a season built by mundociclo from a seed and a number of human clubs.
 * Most tests drive the screens in the order the game expects: entranojogo opens the day,
 * escalartime and jogar take each human coach's line-up, jogadia plays the round and continuar
 * moves to the next day. Others call fimderodada directly, play a whole league with avancasemtela,
 * count tactics screens through a Telas subclass, or save and reload a game mid-cycle. The helpers
 * in the anonymous namespace read the match list and the round's line-ups.
 */
#include <gtest/gtest.h>

#include <memory>

#include "competicoes/copas.h"
#include "competicoes/tabelas.h"
#include "dados/jogosalvo.h"
#include "gestao/ciclo.h"
#include "gestao/mundociclo.h"
#include "partida/registros.h"

using namespace quintaro;
using namespace quintaro::teste;

namespace {

// True when every listed match has been played; an empty list gives true here, and also in
// nenhumjogado.
bool todosjogados(const Jogo& jogo, const std::vector<int>& partidas) {
    for (int i : partidas)
        if (!jogo.partidas[static_cast<size_t>(i)].jogado) return false;
    return true;
}

bool nenhumjogado(const Jogo& jogo, const std::vector<int>& partidas) {
    for (int i : partidas)
        if (jogo.partidas[static_cast<size_t>(i)].jogado) return false;
    return true;
}

// A player of the club who is not its first goalkeeper.
int jogadordoclube(const Jogo& jogo, int clube, int posicao) {
    // Scans from index 1, so entry 0 of jogadores is never returned; gives the first match in
    // vector order, or -1 when the club has nobody at that position.
    for (size_t j = 1; j < jogo.jogadores.size(); ++j)
        if (jogo.jogadores[j].time == clube && jogo.jogadores[j].posicao == posicao) return static_cast<int>(j);
    return -1;
}

bool naescalacao(const Jogo& jogo, int clube, int jogador) {
    // A negative escalacao means the club has no line-up in this round, so nobody is in it.
    const int e = jogo.times[static_cast<size_t>(clube)].escalacao;
    if (e < 0) return false;
    const escalacao_& l = jogo.rodada.escalacoes[static_cast<size_t>(e)];
    // Starter and bench slots are read from 1 upward; slot 0 of each array is not checked.
    for (int s = 1; s <= NUM_TITULARES; ++s)
        if (l.titulares[s] == jogador) return true;
    for (int b = 1; b <= NUM_RESERVAS; ++b)
        if (l.reservas[b] == jogador) return true;
    return false;
}

} // namespace

// With two human clubs the turn passes from club 0 to club 1, and the day's matches are neither
// opened nor played until the last coach confirms.
TEST(Ciclo, DoisTecnicosNaLigaJogamEmOrdem) {
    Jogo jogo = mundociclo(3, 2);
    ASSERT_EQ(jogo.estado.competicaoatual, 1);
    const std::vector<int> hoje = partidasdodia(jogo);
    // Five matches on the day: the league's ten clubs play in pairs.
    ASSERT_EQ(hoje.size(), 5u);

    ProximaTela t = entranojogo(jogo);
    EXPECT_EQ(t.etapa, Etapa::clube);
    EXPECT_EQ(t.clube, 0);
    EXPECT_EQ(t.vez, 1);
    EXPECT_EQ(escalartime(jogo).etapa, Etapa::escalacao);
    ASSERT_TRUE(jogar(jogo, escalacaosemtela(jogo, 0)));

    t = telaatual(jogo);
    EXPECT_EQ(t.etapa, Etapa::clube);
    EXPECT_EQ(t.clube, 1);
    EXPECT_EQ(t.vez, 2);
    EXPECT_FALSE(jogo.rodada.aberta);
    EXPECT_TRUE(nenhumjogado(jogo, hoje));

    escalartime(jogo);
    ASSERT_TRUE(jogar(jogo, escalacaosemtela(jogo, 1)));
    EXPECT_EQ(telaatual(jogo).etapa, Etapa::rodada);
    EXPECT_TRUE(jogo.rodada.aberta);
    jogadia(jogo);
    EXPECT_EQ(telaatual(jogo).etapa, Etapa::posrodada);
    EXPECT_TRUE(todosjogados(jogo, hoje));
    // Playing the first league day moves the league counter to round 2.
    EXPECT_EQ(jogo.estado.rodadaliga, 2);

    // "Continuar >>": the next league day starts again with the first coach.
    t = continuar(jogo);
    EXPECT_EQ(t.etapa, Etapa::clube);
    EXPECT_EQ(t.clube, 0);
    EXPECT_EQ(t.vez, 1);
}

TEST(Ciclo, TecnicoCujoClubeNaoJogaEPulado) {
    Jogo jogo = mundociclo(3, 3);
    // A continental day: only the first and third human clubs are in the cup.
    jogo.estado.competicaoatual = CONTINENTAL1;
    jogo.times[0].nalibertadores = 1;
    jogo.times[2].nalibertadores = 1;
    ProximaTela t = entranojogo(jogo);
    EXPECT_EQ(t.clube, 0);
    escalartime(jogo);
    ASSERT_TRUE(jogar(jogo, escalacaosemtela(jogo, 0)));
    // vez follows the slot position, not the number of turns taken: club 2 gets vez 3 although it
    // is the second coach to pick.
    t = telaatual(jogo);
    EXPECT_EQ(t.etapa, Etapa::clube);
    EXPECT_EQ(t.clube, 2);
    EXPECT_EQ(t.vez, 3);

    // When the first human club does not play, the screen opens on the first that does.
    Jogo outro = mundociclo(3, 3);
    outro.estado.competicaoatual = CONTINENTAL1;
    outro.times[1].nalibertadores = 1;
    t = entranojogo(outro);
    EXPECT_EQ(t.etapa, Etapa::clube);
    EXPECT_EQ(t.clube, 1);
    EXPECT_EQ(t.vez, 2);
    escalartime(outro);
    ASSERT_TRUE(jogar(outro, escalacaosemtela(outro, 1)));
    // Club 2 is not in the cup here, so this single line-up opens the round.
    EXPECT_EQ(telaatual(outro).etapa, Etapa::rodada);
}

TEST(Ciclo, DiaSemClubeHumanoEJogadoDeUmaVez) {
    Jogo jogo = mundociclo(5, 0);
    const std::vector<int> hoje = partidasdodia(jogo);
    ProximaTela t = entranojogo(jogo);
    EXPECT_EQ(t.etapa, Etapa::rodada);
    // Nobody watches this league: the round is over before the first tick.
    EXPECT_TRUE(jogo.rodada.encerrada);
    EXPECT_TRUE(todosjogados(jogo, hoje));
    // With the round already over, one tick is enough to reach the after-round screen.
    tiquedia(jogo);
    EXPECT_EQ(telaatual(jogo).etapa, Etapa::posrodada);
}

TEST(Ciclo, TresAmarelosNaLigaNaoJoga) {
    Jogo jogo = mundociclo(3, 1);
    // Three league yellows make the attacker suspended before any day is set up; once a valid
    // line-up is accepted the count is back to zero.
    const int j = jogadordoclube(jogo, 0, ATACANTE);
    jogo.jogadores[static_cast<size_t>(j)].cartoes[LIGA] = 3;
    EXPECT_EQ(situacaojogador(jogo, j), Situacao::suspenso);

    entranojogo(jogo);
    escalartime(jogo);
    const TelaEscalacao automatica = escalacaosemtela(jogo, 0);
    // The automatic line-up fills NUM_TITULARES + NUM_RESERVAS slots counted from 1, and none of
    // them may hold him.
    for (int k = 1; k <= NUM_TITULARES + NUM_RESERVAS; ++k) EXPECT_NE(automatica.jogadores[k], j);

    // A line-up that names him, or an injured player on the bench, is refused with the
    // game's message naming him; the turn stays.
    struct Anota : Telas {
        std::vector<std::string> mensagens;
        // Keeps every message the game shows, in order, so the exact texts can be compared.
        void mensagem(const std::string& t) override { mensagens.push_back(t); }
    } telas;
    jogo.telas = &telas;
    // Slot NUM_TITULARES + 2 is a bench place; whoever sits there is injured below.
    const int lesionado = automatica.jogadores[NUM_TITULARES + 2];
    ASSERT_GT(lesionado, 0);
    const std::string nome = jogo.jogadores[static_cast<size_t>(j)].nome.utf8();
    const std::string nomelesionado = jogo.jogadores[static_cast<size_t>(lesionado)].nome.utf8();
    TelaEscalacao comele = automatica;
    // Slot 11 is one the game reports as a starter, as the expected message shows.
    comele.jogadores[11] = j;
    EXPECT_FALSE(jogar(jogo, comele));
    EXPECT_EQ(telaatual(jogo).etapa, Etapa::escalacao);
    // An injury that ends nine days after today makes him unfit now.
    jogo.jogadores[static_cast<size_t>(lesionado)].lesaoate = jogo.dataatual + 9;
    EXPECT_FALSE(jogar(jogo, automatica));
    EXPECT_EQ(telaatual(jogo).etapa, Etapa::escalacao);
    // Exactly two refusals, one for each rejected try, each naming the player who blocked it.
    EXPECT_EQ(telas.mensagens,
              std::vector<std::string>({nome + " está suspenso e não pode jogar.\nTire-o do time titular antes de confirmar a escalação.",
                                        nomelesionado + " está contundido e não pode jogar.\nTire-o do banco de reservas antes de confirmar a escalação."}));
    // With the injury cleared, the same automatic line-up is accepted.
    jogo.jogadores[static_cast<size_t>(lesionado)].lesaoate = 0;

    ASSERT_TRUE(jogar(jogo, automatica));
    EXPECT_EQ(telaatual(jogo).etapa, Etapa::rodada);
    EXPECT_EQ(jogo.jogadores[static_cast<size_t>(j)].cartoes[LIGA], 0);
    EXPECT_FALSE(naescalacao(jogo, 0, j));
}

TEST(Ciclo, SuspensaoCumpridaNosDiasDaCompeticao) {
    // A league suspension of 2 drops by one on each league day, when that day's round is set up,
    // even for a club that never plays; a cup suspension stays as it is. Trace: 2 becomes 1 at the
    // first setup and 0 at the second, and the player is free on day three.
    Jogo jogo = mundociclo(9, 0);
    // One player of a league club, one of a club outside the league that never plays.
    const int fora = novoclube(jogo, "Sem divisão");
    preparaclube(jogo, fora, 29, 0, 10);
    // The new club needs its own zeroed finance row, so that the finances vector stays as long as
    // the clubs vector.
    jogo.financas.resize(jogo.times.size(), registrozerado<financas_>());
    const int semjogo = novojogador(jogo, fora, {ATACANTE});
    const int dentro = jogadordoclube(jogo, 3, ATACANTE);
    for (int j : {semjogo, dentro}) jogo.jogadores[static_cast<size_t>(j)].suspensao[LIGA] = 2;
    // A cup suspension is not served on league days.
    jogo.jogadores[static_cast<size_t>(dentro)].suspensao[COPANACIONAL] = 1;

    struct Caso {
        const char* nome;
        int restante;
        bool escalavel;
    };
    const Caso casos[] = {{"primeiro dia da liga", 1, false}, {"segundo dia da liga", 0, false}};
    entranojogo(jogo);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ASSERT_EQ(jogo.estado.competicaoatual, LIGA);
        ASSERT_EQ(telaatual(jogo).etapa, Etapa::rodada);
        EXPECT_EQ(jogo.jogadores[static_cast<size_t>(semjogo)].suspensao[LIGA], c.restante);
        EXPECT_EQ(jogo.jogadores[static_cast<size_t>(dentro)].suspensao[LIGA], c.restante);
        // He is left out even on the day that takes him to zero, because that day still serves the
        // suspension.
        EXPECT_FALSE(naescalacao(jogo, 3, dentro));
        EXPECT_EQ(jogo.jogadores[static_cast<size_t>(dentro)].suspensao[COPANACIONAL], 1);
        // Plays the day and moves to the next day's setup, where the next decrement happens.
        jogadia(jogo);
        continuar(jogo);
    }
    // Free again on the third league day.
    EXPECT_EQ(situacaojogador(jogo, dentro), Situacao::disponivel);
}

TEST(Ciclo, RodadaSilenciosaGravaTodosOsResultados) {
    // With no human club, one call to jogadia plays the whole day and writes one match sheet and
    // one result per match, in the order partidasdodia gave.
    Jogo jogo = mundociclo(11, 0);
    const std::vector<int> hoje = partidasdodia(jogo);
    int64_t caixas[10];
    // Cash before the day, to measure each home club's change.
    for (int c = 0; c < 10; ++c) caixas[c] = jogo.times[static_cast<size_t>(c)].caixa;
    entranojogo(jogo);
    jogadia(jogo);
    ASSERT_EQ(jogo.sumulas.size(), hoje.size());
    ASSERT_EQ(jogo.resultados.size(), hoje.size());
    for (size_t k = 0; k < hoje.size(); ++k) {
        const partida_& p = jogo.partidas[static_cast<size_t>(hoje[k])];
        const sumula_& s = jogo.sumulas[k];
        EXPECT_TRUE(p.jogado);
        EXPECT_EQ(s.v[sumula::MANDANTE], p.mandante);
        EXPECT_EQ(s.v[sumula::GOLSMANDANTE], p.golsmandante);
        EXPECT_EQ(s.v[sumula::GOLSVISITANTE], p.golsvisitante);
        EXPECT_GT(p.publico, 0);
        EXPECT_EQ(jogo.resultados[k].golsmandante, p.golsmandante);
        const time_& h = jogo.times[static_cast<size_t>(p.mandante)];
        const time_& v = jogo.times[static_cast<size_t>(p.visitante)];
        EXPECT_EQ(h.jogos[LIGA], 1);
        EXPECT_EQ(v.jogos[LIGA], 1);
        EXPECT_EQ(h.golspro[LIGA], p.golsmandante);
        // totais[0] holds points, goals for and goals against: a 2-1 home win adds 3 points and 2
        // goals for to the home club and 2 goals against to the visitor.
        EXPECT_EQ(h.totais[0][1], p.golsmandante);
        EXPECT_EQ(v.totais[0][2], p.golsmandante);
        EXPECT_EQ(h.totais[0][0], p.golsmandante > p.golsvisitante ? 3 : p.golsmandante == p.golsvisitante ? 1 : 0);
        // The home club takes the gate receipts (the first league day is a Sunday: wages go too).
        const financas_& f = jogo.financas[static_cast<size_t>(p.mandante)];
        EXPECT_EQ(f.ingressos, p.renda);
        // The cash change is the converted gate minus the converted weekly wage bill, whose sign
        // is dropped with abs.
        EXPECT_EQ(h.caixa - caixas[p.mandante], paramoeda(static_cast<int64_t>(p.renda)) - paramoeda(static_cast<int64_t>(std::abs(f.folhasemanal))));
    }
    EXPECT_GE(jogo.times[0].colocacao[LIGA], 1);
}

TEST(Ciclo, SemTelaJogaATemporadaDaLiga) {
    Jogo jogo = mundociclo(13, 2);
    entranojogo(jogo);
    // The step cap stops a cycle that never ends the league; ten clubs meeting twice in nine-round
    // turns give each club 18 league games.
    for (int passos = 0; passos < 2000 && !jogo.estado.ligaencerrada; ++passos) avancasemtela(jogo);
    EXPECT_TRUE(jogo.estado.ligaencerrada);
    for (const partida_& p : jogo.partidas)
        if (p.competicao == LIGA) EXPECT_TRUE(p.jogado);
    for (int c = 0; c < 10; ++c) EXPECT_EQ(jogo.times[static_cast<size_t>(c)].jogos[LIGA], 18);
}

TEST(Ciclo, ContadoresDepoisDoDia) {
    struct Caso {
        const char* nome;
        int codigo;
        int antes[3];   // league: round, half; cup: phase, leg; state: round, half; continental: round, half, leg
        int depois[3];
        bool encerrada;
    };
    // Each case sets one competition's counters, calls fimderodada without playing a match, and
    // checks what it leaves. The league goes from round 9 of turn 1 to round 1 of turn 2 and only
    // ends after round 9 of turn 2. The continental groups turn after round 3, and in the knockout
    // rounds the leg rises before the round does.
    const Caso casos[] = {
        {"liga no meio do turno", LIGA, {4, 1, 0}, {5, 1, 0}, false},
        {"liga vira o turno", LIGA, {9, 1, 0}, {1, 2, 0}, false},
        {"liga acaba", LIGA, {9, 2, 0}, {10, 2, 0}, true},
        {"copa: ida para volta", COPANACIONAL, {3, 1, 0}, {3, 2, 0}, false},
        {"copa: volta para a fase seguinte", COPANACIONAL, {3, 2, 0}, {4, 1, 0}, false},
        {"estadual vira o turno", ESTADUAL, {5, 1, 0}, {1, 2, 0}, false},
        {"estadual vai à final", ESTADUAL, {5, 2, 0}, {6, 2, 0}, false},
        {"estadual acaba", ESTADUAL, {7, 2, 0}, {8, 2, 0}, false},
        {"grupos: rodada seguinte", CONTINENTAL1, {2, 1, 1}, {3, 1, 1}, false},
        {"grupos viram o turno", CONTINENTAL1, {3, 1, 1}, {1, 2, 1}, false},
        {"grupos acabam", CONTINENTAL2, {3, 2, 1}, {4, 2, 1}, false},
        {"mata-mata: ida para volta", CONTINENTAL2, {5, 2, 1}, {5, 2, 2}, false},
        {"mata-mata: fase seguinte", CONTINENTAL1, {5, 2, 2}, {6, 2, 1}, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Jogo jogo = mundociclo(1, 0);
        estadojogo_& e = jogo.estado;
        e.competicaoatual = c.codigo;
        // A null entry marks a counter the competition does not have; the case's value for it is
        // then ignored.
        int32_t* campos[3] = {nullptr, nullptr, nullptr};
        switch (c.codigo) {
            case LIGA: campos[0] = &e.rodadaliga, campos[1] = &e.turnoliga; break;
            case COPANACIONAL: campos[0] = &e.fasecopa, campos[1] = &e.jogocopa; break;
            case ESTADUAL: campos[0] = &e.rodadaestadual, campos[1] = &e.turnoestadual; break;
            case CONTINENTAL1: campos[0] = &e.rodadalib, campos[1] = &e.turnolib, campos[2] = &e.jogolib; break;
            // Any code other than the four named ones, here CONTINENTAL2, uses the second
            // continental counters.
            default: campos[0] = &e.rodadasul, campos[1] = &e.turnosul, campos[2] = &e.jogosul; break;
        }
        for (int k = 0; k < 3; ++k)
            if (campos[k]) *campos[k] = c.antes[k];
        // fimderodada is called as if a round had just been played, and it must move the cycle to
        // posrodada.
        jogo.ciclo.etapa = Etapa::rodada;
        fimderodada(jogo);
        for (int k = 0; k < 3; ++k)
            if (campos[k]) EXPECT_EQ(*campos[k], c.depois[k]) << k;
        EXPECT_EQ(e.ligaencerrada != 0, c.encerrada);
        EXPECT_EQ(jogo.ciclo.etapa, Etapa::posrodada);
    }
}

TEST(Ciclo, VoltaDaCopaEmpatadaVaiAosPenaltis) {
    // Five two-legged cup ties between clubs 2k and 2k+1; a tie that decideconfronto scores as 3
    // must end with a shoot-out stored on its first leg.
    Jogo jogo = mundociclo(17, 0);
    jogo.estado.competicaoatual = COPANACIONAL;
    jogo.estado.fasecopa = 2;
    jogo.estado.jogocopa = 2;
    // Five ties whose first legs were played a week ago; the second legs are today.
    std::vector<int> idas;
    for (int k = 0; k < 5; ++k) {
        const int x = 2 * k, y = 2 * k + 1;
        // The first leg is marked as played with k % 2 home goals, so each tie starts with 0 or 1
        // goal for the first club.
        const int ida = addpartida(jogo, x, y, 2, COPANACIONAL, 0, k + 1, 15 - k, jogo.dataatual - 7);
        jogo.partidas[static_cast<size_t>(ida)].jogado = 1;
        jogo.partidas[static_cast<size_t>(ida)].golsmandante = k % 2;
        // The second leg swaps home and away and is added right after the first, which is why it
        // is read at index ida + 1.
        addpartida(jogo, y, x, 2, COPANACIONAL, 0, k + 1, 15 - k, jogo.dataatual);
        jogo.times[static_cast<size_t>(x)].nacopa = jogo.times[static_cast<size_t>(y)].nacopa = 1;
        idas.push_back(ida);
    }
    entranojogo(jogo);
    jogadia(jogo);
    int disputas = 0;
    for (int ida : idas) {
        const partida_& a = jogo.partidas[static_cast<size_t>(ida)];
        const partida_& b = jogo.partidas[static_cast<size_t>(ida + 1)];
        ASSERT_TRUE(b.jogado);
        // The arguments are the first and then the second club's goals in leg one, followed by the
        // first and then the second club's goals in leg two.
        if (decideconfronto(a.golsmandante, a.golsvisitante, b.golsvisitante, b.golsmandante) == 3) {
            ++disputas;
            EXPECT_NE(a.penaltismandante, a.penaltisvisitante);
        } else {
            EXPECT_EQ(a.penaltismandante + a.penaltisvisitante, 0);
        }
        EXPECT_EQ(b.penaltismandante + b.penaltisvisitante, 0);  // the shoot-out goes to the first leg's row
    }
    // Every shoot-out is in the second leg's match sheet.
    int folhas = 0;
    for (const sumula_& s : jogo.sumulas) folhas += s.v[sumula::PENALTIS] != 0;
    EXPECT_EQ(folhas, disputas);
}

namespace {
// Records each tactics screen the game asks for, with the round's tick, the match and the side. It
// also records whether the newest event is for this match and this side's club and has the tipo
// and valor the test treats as a sending-off.
class TelasTaticas final : public Telas {
public:
    struct Chamada {
        int contador, partida, lado;
        bool expulsao;
    };
    std::vector<Chamada> chamadas;
    void taticas(Jogo& jogo, int partida, int lado) override {
        bool expulsao = false;
        const auto& ev = jogo.rodada.eventos;
        // With no events yet, the call cannot follow a sending-off.
        if (!ev.empty()) {
            const evento_& e = ev.back();
            expulsao = e.jogo == partida && e.tipo == 13 && e.valor >= 2 &&
                       e.time == jogo.rodada.jogosdarodada[static_cast<size_t>(partida)].time[lado];
        }
        chamadas.push_back({jogo.rodada.contador, partida, lado, expulsao});
    }
};
} // namespace

TEST(Ciclo, TaticasNoIntervaloEDepoisDeExpulsao) {
    // For each of twelve seeds, every call must be for the human match and club 0's side, exactly
    // one must be the half-time screen, and any other call must come right after a sending-off.
    for (uint64_t semente = 1; semente <= 12; ++semente) {
        SCOPED_TRACE(semente);
        Jogo jogo = mundociclo(semente, 1);
        jogo.estado.opintervalo = 1;
        TelasTaticas telas;
        jogo.telas = &telas;
        entranojogo(jogo);
        escalartime(jogo);
        ASSERT_TRUE(jogar(jogo, escalacaosemtela(jogo, 0)));
        ASSERT_EQ(jogo.rodada.humanas.size(), 1u);
        const int m = jogo.rodada.humanas[0];
        // Side 1 when club 0 is time[1] of its match in the round, otherwise side 2.
        const int lado = jogo.rodada.jogosdarodada[static_cast<size_t>(m)].time[1] == 0 ? 1 : 2;
        jogadia(jogo);
        int intervalos = 0;
        for (const auto& c : telas.chamadas) {
            EXPECT_EQ(c.partida, m);
            EXPECT_EQ(c.lado, lado);
            if (c.contador == PASSO_INTERVALO && !c.expulsao) ++intervalos;
            else EXPECT_TRUE(c.expulsao);
        }
        EXPECT_EQ(intervalos, 1);
    }
}

// Two human clubs meeting: at half time their match gets one tactics screen, on the home side.
TEST(Ciclo, IntervaloUmaTelaPorPartidaHumana) {
    Jogo jogo = mundociclo(5, 0);
    const std::vector<int> hoje = partidasdodia(jogo);
    ASSERT_FALSE(hoje.empty());
    const partida_& f = jogo.partidas[static_cast<size_t>(hoje[0])];
    // Two human clubs are made by editing the state directly, using both clubs of the day's first
    // match.
    jogo.estado.numhumanos = 2;
    jogo.estado.timeshumanos[0] = f.mandante;
    jogo.estado.timeshumanos[1] = f.visitante;
    jogo.times[static_cast<size_t>(f.mandante)].humano = 1;
    jogo.times[static_cast<size_t>(f.visitante)].humano = 1;
    jogo.estado.opintervalo = 1;
    TelasTaticas telas;
    jogo.telas = &telas;
    entranojogo(jogo);
    for (int vez = 0; vez < 2; ++vez) {
        escalartime(jogo);
        // Each pass confirms the line-up of whichever club holds the current turn.
        ASSERT_TRUE(jogar(jogo, escalacaosemtela(jogo, jogo.estado.timeatual)));
    }
    ASSERT_EQ(jogo.rodada.humanas.size(), 1u);
    jogadia(jogo);
    int intervalos = 0;
    for (const auto& c : telas.chamadas)
        if (c.contador == PASSO_INTERVALO && !c.expulsao) {
            ++intervalos;
            // The single half-time screen is on side 1, the home side.
            EXPECT_EQ(c.lado, 1);
        }
    EXPECT_EQ(intervalos, 1);
}

// A game saved where the cycle rests goes on from there once loaded: at the season end the
// new season has still to start (friendlies offered, loans settled, day 1 opened); with the
// day's round set up, the suspensions it served are not served again.
TEST(Ciclo, JogoSalvoRetomaOndeParou) {
    // Writes the game to an image, reads it into a new Jogo on the heap, and rebuilds the calendar
    // with montacalendario before the copy is used.
    auto recarrega = [](const Jogo& jogo) {
        auto lido = std::make_unique<Jogo>();
        EXPECT_EQ(leimagemjogo(imagemjogo(jogo), *lido), ResultadoCarga::ok);
        montacalendario(*lido);
        return lido;
    };
    {
        SCOPED_TRACE("fim de temporada");
        Jogo jogo = mundociclo(13, 1);
        entranojogo(jogo);
        for (int passos = 0; passos < 5000 && jogo.ciclo.etapa != Etapa::fimtemporada; ++passos) avancasemtela(jogo);
        ASSERT_EQ(jogo.ciclo.etapa, Etapa::fimtemporada);
        const auto lido = recarrega(jogo);
        EXPECT_EQ(entranojogo(*lido).etapa, Etapa::fimtemporada);
        // Both copies get the same seed, so that their random draws match after the load.
        jogo.rng = Aleatorio(5);
        lido->rng = Aleatorio(5);
        // continuartemporada on the original and one avancasemtela on the loaded copy must reach
        // the same screen and byte-equal images.
        continuartemporada(jogo);
        avancasemtela(*lido);
        EXPECT_EQ(telaatual(*lido).etapa, telaatual(jogo).etapa);
        EXPECT_TRUE(imagemjogo(*lido) == imagemjogo(jogo));
    }
    {
        SCOPED_TRACE("rodada montada");
        Jogo jogo = mundociclo(9, 0);
        const int suspenso = jogadordoclube(jogo, 3, ATACANTE);
        jogo.jogadores[static_cast<size_t>(suspenso)].suspensao[LIGA] = 2;
        ASSERT_EQ(entranojogo(jogo).etapa, Etapa::rodada);
        // Setting up the round serves one day of the suspension, taking it from 2 to 1; the loaded
        // copy must keep 1 instead of serving it again on entranojogo.
        ASSERT_EQ(jogo.jogadores[static_cast<size_t>(suspenso)].suspensao[LIGA], 1);
        const auto lido = recarrega(jogo);
        EXPECT_EQ(entranojogo(*lido).etapa, Etapa::rodada);
        EXPECT_EQ(lido->jogadores[static_cast<size_t>(suspenso)].suspensao[LIGA], 1);
        EXPECT_FALSE(naescalacao(*lido, 3, suspenso));
        // The next day serves the rest.
        jogadia(*lido);
        continuar(*lido);
        EXPECT_EQ(lido->jogadores[static_cast<size_t>(suspenso)].suspensao[LIGA], 0);
    }
}
