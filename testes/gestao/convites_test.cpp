// National-team invitations of the human coaches: when they come, what accepting one does
// to the call-ups, and the coach going back to his club alone after the tournament.
#include <gtest/gtest.h>

#include <algorithm>

#include "competicoes/selecoes.h"
#include "gestao/ciclo.h"
#include "dados/vocabulario.h"
#include "gestao/caixapostal.h"
#include "gestao/convites.h"
#include "mundociclo.h"

using namespace quintaro;
using namespace quintaro::teste;

namespace {

// The invitation screen and the call-up screen as a person would answer them.
struct TelasConvite : Telas {
    std::vector<std::pair<int, std::vector<int>>> convites;  // (tournament, teams) per screen shown
    int aceita = -1;        // index in the list to take, -1 declines
    int convocaporconta = 0;  // players the coach calls up by hand (strongest first)
    // Records the tournament code and the offered list. It accepts the team at index aceita, or
    // returns -1 when aceita is negative or past the list's end.
    int conviteselecao(Jogo&, int, int codigo, const std::vector<int>& selecoes) override {
        convites.push_back({codigo, selecoes});
        return aceita >= 0 && aceita < static_cast<int>(selecoes.size()) ? selecoes[static_cast<size_t>(aceita)] : -1;
    }
    // Calls up the first convocaporconta candidates in the order candidatosconvocacao returns, and
    // always answers true.
    bool convocacao(Jogo& jogo, int selecao) override {
        const std::vector<int> v = candidatosconvocacao(jogo, selecao, {});
        for (int k = 0; k < convocaporconta && k < static_cast<int>(v.size()); ++k)
            convocajogador(jogo, selecao, v[static_cast<size_t>(k)]);
        return true;
    }
};

// Appends a national team of the given country and level, with coach, line-up and free-kick taker
// all -1, in the tournament and in grupo. It registers the team at gruposselecoes[grupo-1][vaga]
// and pushes a financas entry with it, so times and financas keep the same indices.
int selecao(Jogo& jogo, int pais, int nivel, int grupo, int vaga) {
    time_ t = registrozerado<time_>();
    t.nome.define(std::string(nomepais(pais)));
    t.pais = pais;
    t.nivel = nivel;
    t.tecnico = t.escalacao = t.batedorfalta = -1;
    t.emtorneio = 1;
    t.grupo = grupo;
    jogo.times.push_back(t);
    jogo.financas.push_back(registrozerado<financas_>());
    const int s = static_cast<int>(jogo.times.size()) - 1;
    jogo.estado.gruposselecoes[grupo - 1][vaga] = s;
    return s;
}

// Creates a human, employed coach at clube with no previous club. The club is pointed at him with
// board confidence 100, and he is stored as human coach number vez.
int tecnicohumano(Jogo& jogo, int clube, int vez) {
    tecnico_ k = registrozerado<tecnico_>();
    k.nome.define("Humano " + std::to_string(vez));
    k.time = clube;
    k.timeanterior = -1;
    k.humano = k.empregado = 1;
    k.pais = PAIS_BRASIL;
    jogo.tecnicos.push_back(k);
    const int t = static_cast<int>(jogo.tecnicos.size()) - 1;
    jogo.times[static_cast<size_t>(clube)].tecnico = t;
    jogo.times[static_cast<size_t>(clube)].confdiretoria = 100;
    jogo.estado.tecnicoshumanos[vez] = t;
    return t;
}

// Ten Brazilian clubs (the first `humanos` human, with their coaches), four national teams in
// group A of the year's tournament, every player Brazilian or Argentine.
struct Mundo {
    Jogo jogo;
    int bra = -1, arg = -1, uru = -1, chi = -1;
    // Builds on mundociclo and clears every group slot and human-team entry to -1 before adding
    // the four teams. Players of clubs below index 5, and free players at -1, become Brazilian;
    // the rest become Argentine. Levels 6, 5, 4 and 3 put Brazil first and Argentina second in a
    // strongest-first list. The state starts in the league, on the first human coach's turn.
    explicit Mundo(int humanos, int temporada = 1) : jogo(mundociclo(31, humanos)) {
        estadojogo_& e = jogo.estado;
        for (auto& g : e.gruposselecoes) std::fill(std::begin(g), std::end(g), -1);
        for (int& s : e.selecoeshumanas) s = -1;
        for (size_t j = 1; j < jogo.jogadores.size(); ++j)
            jogo.jogadores[j].nacionalidade = jogo.jogadores[j].time < 5 ? PAIS_BRASIL : PAIS_ARGENTINA;
        bra = selecao(jogo, PAIS_BRASIL, 6, 1, 0);
        arg = selecao(jogo, PAIS_ARGENTINA, 5, 1, 1);
        uru = selecao(jogo, codigodopais("Uruguai"), 4, 1, 2);
        chi = selecao(jogo, codigodopais("Chile"), 3, 1, 3);
        for (int h = 0; h < humanos; ++h) tecnicohumano(jogo, h, h);
        e.temporada = temporada;
        e.jogacopamundo = e.jogacopaamerica = e.jogaeurocopa = 1;
        e.faseselecoes = 1;
        e.competicaoatual = LIGA;
        e.timeatual = 0;
        e.tecnicoatual = e.tecnicoshumanos[0];
        jogo.ciclo.vezatual = 1;
    }
    // Counts messages to clube with texto 70 and assunto 16, which the first test expects only
    // where the case marks a rumour.
    int boatos(int clube) const {
        int n = 0;
        for (const mensagem_& m : jogo.mensagens) n += m.time == clube && m.texto == 70 && m.assunto == 16;
        return n;
    }
};

} // namespace

// The cases trace when an invitation comes. The World Cup year invites in rounds 5 and 9 of the
// first turn but not round 4. The Copa América year invites in round 6 but not 5, and the Euro
// year in round 8. A second turn, a national-cup day, the option switched off or a year without a
// tournament give none. Only the World Cup round-5 case has a rumour.
TEST(Convites, SoNosAnosRodadasEOpcoesDoTorneioEUmaVez) {
    struct Caso {
        const char* nome;
        int temporada;  // 1 = 2010 (World Cup), 2 = 2011 (Copa América), 3 = 2012 (Euro), 4 = 2013
        bool opcao;     // the year's tournament option
        int competicao, turno, rodada;
        int convite;    // tournament of the invitation, 0 = none
        bool boato;
    };
    const Caso casos[] = {
        {"Copa do Mundo, 5ª rodada", 1, true, LIGA, 1, 5, 7, true},
        {"Copa do Mundo, 9ª rodada", 1, true, LIGA, 1, 9, 7, false},
        {"Copa do Mundo, 4ª rodada", 1, true, LIGA, 1, 4, 0, false},
        {"Copa do Mundo, segundo turno", 1, true, LIGA, 2, 5, 0, false},
        {"Copa do Mundo desligada", 1, false, LIGA, 1, 5, 0, false},
        {"Copa do Mundo, dia de copa nacional", 1, true, COPANACIONAL, 1, 5, 0, false},
        {"Copa América, 5ª rodada", 2, true, LIGA, 1, 5, 0, false},
        {"Copa América, 6ª rodada", 2, true, LIGA, 1, 6, 8, false},
        {"Eurocopa, 8ª rodada", 3, true, LIGA, 1, 8, 9, false},
        {"Eurocopa desligada", 3, false, LIGA, 1, 8, 0, false},
        {"ano sem torneio", 4, true, LIGA, 1, 6, 0, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Mundo m(1, c.temporada);
        estadojogo_& e = m.jogo.estado;
        if (!c.opcao) e.jogacopamundo = e.jogacopaamerica = e.jogaeurocopa = 0;
        e.competicaoatual = c.competicao;
        e.turnoliga = c.turno;
        e.rodadaliga = c.rodada;
        TelasConvite telas;
        m.jogo.telas = &telas;
        processamentosemanal(m.jogo, 0);
        eventosdaclube(m.jogo);
        EXPECT_EQ(m.boatos(0), c.boato ? 1 : 0);
        const int tecnico = e.tecnicoshumanos[0];
        if (!c.convite) {
            EXPECT_TRUE(telas.convites.empty());
            EXPECT_FALSE(m.jogo.tecnicos[static_cast<size_t>(tecnico)].convite);
            continue;
        }
        ASSERT_EQ(telas.convites.size(), 1u);
        EXPECT_EQ(telas.convites[0].first, c.convite);
        const std::vector<int>& lista = telas.convites[0].second;
        ASSERT_FALSE(lista.empty());
        EXPECT_LE(lista.size(), 8u);
        // The list of at most eight teams must be in descending nivel and match convidados[0]
        // stored for the first human coach.
        EXPECT_TRUE(std::is_sorted(lista.begin(), lista.end(), [&](int a, int b) {
            return m.jogo.times[static_cast<size_t>(a)].nivel > m.jogo.times[static_cast<size_t>(b)].nivel;
        })) << "strongest first";
        EXPECT_TRUE(std::equal(lista.begin(), lista.end(), e.convidados[0]));
        EXPECT_TRUE(m.jogo.tecnicos[static_cast<size_t>(tecnico)].convite);
        // Declined: no team, and no second invitation on the next league day of the period.
        EXPECT_EQ(selecaodotecnico(m.jogo, tecnico), -1);
        // Moves to the next round, or stays at 9, and runs the club events again; the count of
        // screens shown must still be one.
        e.rodadaliga = c.rodada < 9 ? c.rodada + 1 : c.rodada;
        eventosdaclube(m.jogo);
        EXPECT_EQ(telas.convites.size(), 1u);
    }
}

// With two human clubs, the first coach accepts index 0, the strongest team offered in round 5.
// That team then turns human and counts as a human national team.
TEST(Convites, AceitoConvocaOProprioTimeEVoltaSoAoClube) {
    Mundo m(2);
    Jogo& jogo = m.jogo;
    estadojogo_& e = jogo.estado;
    e.rodadaliga = 5;
    TelasConvite telas;
    telas.aceita = 0;
    jogo.telas = &telas;
    eventosdaclube(jogo);
    ASSERT_EQ(telas.convites.size(), 1u);
    const int tecnico = e.tecnicoshumanos[0];
    const int time = telas.convites[0].second.front();
    ASSERT_EQ(selecaodotecnico(jogo, tecnico), time);
    EXPECT_TRUE(jogo.times[static_cast<size_t>(time)].humano);
    EXPECT_EQ(jogo.tecnicos[static_cast<size_t>(tecnico)].time, 0) << "he keeps his club";
    EXPECT_EQ(jogo.times[0].tecnico, tecnico);
    EXPECT_TRUE(selecaohumana(jogo, time));

    // The second coach is never invited by a team that already has a human coach.
    e.timeatual = 1;
    // The second coach's turn is set through timeatual, tecnicoatual and vezatual together before
    // his club events run.
    e.tecnicoatual = e.tecnicoshumanos[1];
    jogo.ciclo.vezatual = 2;
    telas.aceita = -1;
    eventosdaclube(jogo);
    ASSERT_EQ(telas.convites.size(), 2u);
    const std::vector<int>& segunda = telas.convites[1].second;
    EXPECT_EQ(std::find(segunda.begin(), segunda.end(), time), segunda.end());
    EXPECT_FALSE(assumeselecao(jogo, e.tecnicoshumanos[1], time));

    // The tournament starts: the coach's own call-up stands, the others are the computer's.
    telas.convocaporconta = 14;
    // With 14 players called up by hand, the coach's team keeps exactly 14. Brazil or Argentina,
    // whichever he is not coaching, gets more than 14 from the computer.
    convocacoesdotorneio(jogo);
    EXPECT_EQ(convocadosdotime(jogo, time).size(), 14u);
    for (int s : {m.bra, m.arg})
        if (s != time) EXPECT_GT(convocadosdotime(jogo, s).size(), 14u) << jogo.times[static_cast<size_t>(s)].nome.utf8();

    // After the tournament the team has no coach and he is his club's coach only; what the
    // tournament sent to the team leaves with him.
    const int cansado = convocadosdotime(jogo, time).front();
    // A message to the team about one of its called-up players is added first, so the final loop
    // shows deixaselecoes left no message addressed to the team.
    novamensagem(jogo, time, MSG_JOGADOR, 6, 0, 0, cansado);
    devolveconvocados(jogo);
    deixaselecoes(jogo);
    EXPECT_EQ(jogo.times[static_cast<size_t>(time)].tecnico, -1);
    EXPECT_FALSE(jogo.times[static_cast<size_t>(time)].humano);
    EXPECT_EQ(selecaodotecnico(jogo, tecnico), -1);
    EXPECT_EQ(jogo.tecnicos[static_cast<size_t>(tecnico)].time, 0);
    EXPECT_EQ(jogo.times[0].tecnico, tecnico);
    for (int s : e.selecoeshumanas) EXPECT_EQ(s, -1);
    for (const mensagem_& msg : jogo.mensagens) EXPECT_NE(msg.time, time);
}

// Without a call-up screen the base Telas is installed and the list ends at exactly 23. With the
// screen and four hand-picked players it must end between 11 and 23. Both allow at most three
// goalkeepers and 20 outfield players.
TEST(Convites, ConvocacaoSemTelaOuCurtaCabeNaTelaDoTecnico) {
    struct Caso {
        const char* nome;
        bool tela;        // the call-up screen is shown
        int porconta;     // players called up on it
        size_t minimo, maximo;
    };
    const Caso casos[] = {
        {"sem tela: a ordem do computador, cortada a 20 de linha e 3 goleiros", false, 0, 23, 23},
        {"lista curta completada pelo computador", true, 4, 11, 23},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Mundo m(1);
        Jogo& jogo = m.jogo;
        // assumeselecao puts the first human coach straight onto Brazil without an invitation.
        ASSERT_TRUE(assumeselecao(jogo, jogo.estado.tecnicoshumanos[0], m.bra));
        TelasConvite telas;
        telas.convocaporconta = c.porconta;
        Telas semtela;
        jogo.telas = c.tela ? static_cast<Telas*>(&telas) : &semtela;
        convocacoesdotorneio(jogo);
        const std::vector<int> v = convocadosdotime(jogo, m.bra);
        EXPECT_GE(v.size(), c.minimo);
        EXPECT_LE(v.size(), c.maximo);
        const auto goleiros =
            std::count_if(v.begin(), v.end(), [&](int j) { return jogo.jogadores[static_cast<size_t>(j)].posicao == GOLEIRO; });
        EXPECT_LE(goleiros, 3);
        EXPECT_LE(v.size() - static_cast<size_t>(goleiros), 20u);
    }
}
