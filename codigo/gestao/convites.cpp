#include "gestao/convites.h"

#include <algorithm>

#include "competicoes/calendario.h"
#include "competicoes/selecoes.h"
#include "dados/elenco.h"
#include "dados/telas.h"
#include "dados/vocabulario.h"
#include "gestao/caixapostal.h"

namespace quintaro {

namespace {

bool valido(const Jogo& jogo, int c) { return c >= 0 && static_cast<size_t>(c) < jogo.times.size(); }
bool tecnicovalido(const Jogo& jogo, int t) { return t >= 0 && static_cast<size_t>(t) < jogo.tecnicos.size(); }
bool selecao(const Jogo& jogo, int c) { return valido(jogo, c) && c >= jogo.inicioselecoes(); }

// The teams drawn into this year's tournament, in group order.
std::vector<int> selecoesdotorneio(const Jogo& jogo, int codigo) {
    std::vector<int> v;
    for (int g = 0; g < gruposdotorneio(codigo); ++g)
        for (int t : jogo.estado.gruposselecoes[g])
            if (selecao(jogo, t)) v.push_back(t);
    return v;
}

// The slot of the coach in turn (its invitations are kept there), or -1.
int vezdotecnico(const Jogo& jogo, int tecnico) {
    for (int k = 0; k < MAX_HUMANOS; ++k)
        if (jogo.estado.tecnicoshumanos[k] == tecnico) return k;
    return -1;
}

} // namespace

int torneiodosconvites(const Jogo& jogo) {
    const estadojogo_& e = jogo.estado;
    const int codigo = torneiodoano(jogo);
    // A tournament switched off by its draw invites nobody.
    if (!codigo || e.faseselecoes < 1 || e.competicaoatual != LIGA || e.turnoliga != 1) return 0;
    const int primeira = codigo == COPADOMUNDO ? 5 : 6;
    return e.rodadaliga >= primeira && e.rodadaliga <= 9 ? codigo : 0;
}

void boatoconvites(Jogo& jogo, int clube) {
    const estadojogo_& e = jogo.estado;
    if (!valido(jogo, clube) || !e.jogacopamundo || ano(jogo) % 4 != 2) return;
    if (e.competicaoatual != LIGA || e.turnoliga != 1 || e.rodadaliga != 5) return;
    novamensagem(jogo, clube, MSG_IMPRENSA, 1);
}

// Which national teams invite a coach. Only the teams drawn into this year's tournament that
// no human coach leads yet. A team weighs the coach by his standing: his club's level, two
// more in a first division, and his board's confidence (-5..+5 around a neutral 50). The
// more that standing passes the team's own level, the likelier the invitation (30 % when
// equal, 10 points more or less per level); his own country's team is keener (+40). One
// draw of the game's generator per team, in group order, keeps a replay exact.
std::vector<int> selecoesqueconvidam(Jogo& jogo, int tecnico, int codigo) {
    std::vector<int> v;
    if (!tecnicovalido(jogo, tecnico) || !codigo) return v;
    const tecnico_& k = jogo.tecnicos[static_cast<size_t>(tecnico)];
    if (!valido(jogo, k.time)) return v;
    const time_& c = jogo.times[static_cast<size_t>(k.time)];
    const int prestigio = c.nivel + (c.divisao == 1 ? 2 : 0) + (std::clamp(c.confdiretoria, 0, 100) - 50) / 10;
    for (int t : selecoesdotorneio(jogo, codigo)) {
        const time_& s = jogo.times[static_cast<size_t>(t)];
        int chance = 30 + 10 * (prestigio - s.nivel);
        if (s.pais == k.pais) chance += 40;
        chance = std::clamp(chance, 0, 95);
        const bool convida = jogo.testepercentual(chance, 100);
        if (convida && !s.humano && s.tecnico < 0) v.push_back(t);
    }
    std::stable_sort(v.begin(), v.end(), [&](int a, int b) {
        return jogo.times[static_cast<size_t>(a)].nivel > jogo.times[static_cast<size_t>(b)].nivel;
    });
    if (v.size() > 8) v.resize(8);
    return v;
}

void convitesselecoes(Jogo& jogo, int clube) {
    const int codigo = torneiodosconvites(jogo);
    if (!codigo || !jogo.clubereal(clube)) return;
    const int tecnico = jogo.times[static_cast<size_t>(clube)].tecnico;
    if (!tecnicovalido(jogo, tecnico)) return;
    tecnico_& k = jogo.tecnicos[static_cast<size_t>(tecnico)];
    if (!k.humano || k.convite || selecaodotecnico(jogo, tecnico) >= 0) return;
    const std::vector<int> convites = selecoesqueconvidam(jogo, tecnico, codigo);
    // No team wants him yet: the next league day of the period may bring one.
    if (convites.empty()) return;
    k.convite = 1;
    const int vez = vezdotecnico(jogo, tecnico);
    if (vez >= 0) {
        int32_t* lista = jogo.estado.convidados[vez];
        std::fill(lista, lista + 8, -1);
        std::copy(convites.begin(), convites.end(), lista);
    }
    const int escolhida = jogo.telas->conviteselecao(jogo, tecnico, codigo, convites);
    if (std::find(convites.begin(), convites.end(), escolhida) != convites.end()) assumeselecao(jogo, tecnico, escolhida);
}

bool assumeselecao(Jogo& jogo, int tecnico, int time) {
    estadojogo_& e = jogo.estado;
    if (!tecnicovalido(jogo, tecnico) || !selecao(jogo, time)) return false;
    time_& s = jogo.times[static_cast<size_t>(time)];
    if (s.humano || s.tecnico >= 0 || !s.emtorneio || selecaodotecnico(jogo, tecnico) >= 0) return false;
    // A slot holding no national team is free (games begun before the slots were cleared hold 0).
    int* livre = std::find_if(std::begin(e.selecoeshumanas), std::end(e.selecoeshumanas),
                              [&](int x) { return !selecao(jogo, x); });
    if (livre == std::end(e.selecoeshumanas)) return false;
    *livre = time;
    s.tecnico = tecnico;
    s.humano = 1;
    return true;
}

int selecaodotecnico(const Jogo& jogo, int tecnico) {
    if (tecnico < 0) return -1;
    for (int s : jogo.estado.selecoeshumanas)
        if (selecao(jogo, s) && jogo.times[static_cast<size_t>(s)].tecnico == tecnico) return s;
    return -1;
}

namespace {
void liberaselecao(Jogo& jogo, int& s) {
    if (selecao(jogo, s)) {
        // What the tournament sent to the team (sendings-off, tired starters) leaves with its coach.
        arquivamensagens(jogo, s);
        time_& t = jogo.times[static_cast<size_t>(s)];
        t.tecnico = -1;
        t.humano = 0;
        t.escalacao = -1;
    }
    s = -1;
}
} // namespace

void deixaselecao(Jogo& jogo, int tecnico) {
    for (int& s : jogo.estado.selecoeshumanas)
        if (selecao(jogo, s) && jogo.times[static_cast<size_t>(s)].tecnico == tecnico) liberaselecao(jogo, s);
}

void deixaselecoes(Jogo& jogo) {
    estadojogo_& e = jogo.estado;
    for (int& s : e.selecoeshumanas) liberaselecao(jogo, s);
    for (auto& lista : e.convidados) std::fill(std::begin(lista), std::end(lista), -1);
}

void convocacaoautomatica(Jogo& jogo, int time) {
    if (!selecao(jogo, time)) return;
    convocaselecao(jogo, jogo.times[static_cast<size_t>(time)].pais, time);
    // The call-up screen takes 20 outfield players at most: the last called, the weakest, go back.
    std::vector<int> linha;
    for (const convocado_& c : jogo.convocados)
        if (c.jogador > 0 && static_cast<size_t>(c.jogador) < jogo.jogadores.size()) {
            const jogador_& p = jogo.jogadores[static_cast<size_t>(c.jogador)];
            if (p.time == time && p.posicao != GOLEIRO) linha.push_back(c.jogador);
        }
    for (size_t k = linha.size(); k > MAX_CONVOCADOS_LINHA; --k) dispensajogador(jogo, linha[k - 1]);
}

void convocacoesdotorneio(Jogo& jogo) {
    convocaselecoes(jogo);
    for (int s : jogo.estado.selecoeshumanas) {
        if (!selecao(jogo, s) || !jogo.times[static_cast<size_t>(s)].emtorneio) continue;
        if (!jogo.telas->convocacao(jogo, s)) convocacaoautomatica(jogo, s);
        // Eleven players at least take the field: the computer fills the gaps of a short list.
        if (convocadosdotime(jogo, s).size() < static_cast<size_t>(NUM_TITULARES)) convocacaoautomatica(jogo, s);
    }
}

} // namespace quintaro
