/*
 * Keeps the registry of competitions and the records written at season events. montacompeticoes
 * fills `competicoes` with {tipo, chave1, chave2} triples. achacompeticao, competicaodoclube,
 * nomedacompeticao and campeaodecopa find entries by those keys; index 0 holds the friendly
 * placeholder and also means "not found". registratecnico keeps one line per coach, club and
 * season in `historicotecnicos`, with `linhatecnico` caching each coach's last line index. The
 * remaining functions append placings, champions, top scorers and club history, and pay prizes
 * through credita and lancaconta.
 */
#include "competicoes/historico.h"

#include <algorithm>
#include <cstring>

#include "dados/dinheiro.h"
#include "dados/vocabulario.h"
#include "utils/traducao.h"

namespace quintaro {

namespace {
// Indexed by state number 0..26 in the same order as SIGLAS; the two arrays must stay aligned.
constexpr std::string_view ESTADUAIS[27] = {
    "Acreano", "Alagoano", "Amazonense", "Amapaense", "Baiano", "Cearense", "Brasiliense",
    "Capixaba", "Goiano", "Maranhense", "Mineiro", "Sul-matogrossense", "Matogrossense",
    "Paraense", "Paraibano", "Pernambucano", "Piauiense", "Paranaense", "Carioca", "Potiguar",
    "Rondonense", "Roraimense", "Gaúcho", "Catarinense", "Sergipano", "Paulista", "Tocantinense"};
constexpr std::string_view SIGLAS[27] = {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO",
                                         "MA", "MG", "MS", "MT", "PA", "PB", "PE", "PI", "PR",
                                         "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};

// The continental cups know two continents: South America (1) and Europe (0, every other).
int chavecontinente(int pais) { return continente(pais) == AMERICA_DO_SUL ? 1 : 0; }
} // namespace

// Numbers outside 0..26 give an empty view instead of indexing past the array.
std::string_view nomeestadual(int estado) { return estado >= 0 && estado < 27 ? ESTADUAIS[estado] : ""; }
std::string_view siglaestado(int estado) { return estado >= 0 && estado < 27 ? SIGLAS[estado] : ""; }

// Clears and rebuilds the registry, so indices change whenever the flags or leagues differ. The
// key layout is fixed: leagues {1, country, division}, national cups {2, country, -1}, state
// groups {3, state, group}, continental cups {code, -1, continent 0 or 1}, and the rest {code, -1,
// -1}. competicaodoclube and campeaodecopa search with exactly these triples.
void montacompeticoes(Jogo& jogo) {
    const estadojogo_& e = jogo.estado;
    auto& lista = jogo.competicoes;
    lista.clear();
    // Slot 0 is the placeholder. achacompeticao starts at 1, so 0 can mean "not found".
    lista.push_back({0, -1, -1});
    for (const liga_& l : jogo.ligas) {
        // Brazil's 4th division formed from the states is registered from the start.
        int divisoes = l.numdivisoes;
        if (l.pais == 29 && e.regional) divisoes = 4;
        for (int d = 1; d <= divisoes; ++d) lista.push_back({1, l.pais, d});
    }
    if (e.jogacopanacional)
        for (const liga_& l : jogo.ligas) lista.push_back({2, l.pais, -1});
    if (e.jogaestaduais)
        for (int s = 0; s < 27; ++s)
            if (jogo.estaduais[s].ativo)
                for (int g = 1; g <= jogo.estaduais[s].numgrupos; ++g) lista.push_back({3, s, g});
    // Continental cup 1 gets one entry per continent key, and the single code-5 entry is added
    // with it.
    if (e.jogacontinental1) {
        lista.push_back({4, -1, 0});
        lista.push_back({4, -1, 1});
        lista.push_back({5, -1, -1});
    }
    if (e.jogacontinental2) {
        lista.push_back({6, -1, 0});
        lista.push_back({6, -1, 1});
    }
    if (e.jogacopamundo) lista.push_back({7, -1, -1});
    if (e.jogacopaamerica) lista.push_back({8, -1, -1});
    if (e.jogaeurocopa) lista.push_back({9, -1, -1});
}

// Linear search from index 1. Duplicate keys resolve to the earliest entry.
int achacompeticao(const Jogo& jogo, int tipo, int chave1, int chave2) {
    for (size_t i = 1; i < jogo.competicoes.size(); ++i) {
        const competicao_& c = jogo.competicoes[i];
        if (c.tipo == tipo && c.chave1 == chave1 && c.chave2 == chave2) return static_cast<int>(i);
    }
    return 0;
}

// An invalid club gives 0. Example: a club in division 2 looks up {1, its country, 2}. A code-4
// lookup for a South American club looks up {4, -1, 1}.
int competicaodoclube(const Jogo& jogo, int codigo, int clube) {
    if (clube < 0 || clube >= static_cast<int>(jogo.times.size())) return 0;
    const time_& t = jogo.times[static_cast<size_t>(clube)];
    switch (codigo) {
        case 1: return achacompeticao(jogo, 1, t.pais, t.divisao);
        case 2: return achacompeticao(jogo, 2, t.pais, -1);
        case 3: return achacompeticao(jogo, 3, t.estado, t.grupoestadual);
        case 4:
        case 6: return achacompeticao(jogo, codigo, -1, chavecontinente(t.pais));
        default: return achacompeticao(jogo, codigo, -1, -1);
    }
}

// For continental entries, key 1 is shown as South America and key 0 as Europe, matching
// chavecontinente.
std::string nomedacompeticao(const Jogo& jogo, int indice) {
    if (indice < 0 || indice >= static_cast<int>(jogo.competicoes.size())) return {};
    const competicao_& c = jogo.competicoes[static_cast<size_t>(indice)];
    switch (c.tipo) {
        case 1: return nomeliga(c.chave1, c.chave2 == 5 ? 0 : c.chave2);
        case 2: return nomecopanacional(c.chave1);
        case 3: return preenche(traduz("Camp. %1", "estadual"), {nomeestadual(c.chave1)});
        case 4:
        case 6: return nomecompeticao(c.tipo, c.chave2 == 1 ? AMERICA_DO_SUL : EUROPA);
        default: return nomecompeticao(c.tipo, 0);
    }
}

void registratecnico(Jogo& jogo, int tecnico, int time, int quantidade, std::string_view rotulo) {
    if (tecnico < 0 || tecnico >= static_cast<int>(jogo.tecnicos.size())) return;
    const int temporada = jogo.estado.temporada;
    historicotecnico_* entrada = nullptr;
    auto& h = jogo.historicotecnicos;
    auto& guia = jogo.linhatecnico;
    // The cache grows with the coach table, and new slots are -1 (no line known).
    if (guia.size() < jogo.tecnicos.size()) guia.resize(jogo.tecnicos.size(), -1);
    // A coach's line of the season is the one last written for him unless he moved: then the
    // search runs back through this season's lines only (the table is in season order).
    const int32_t g = guia[static_cast<size_t>(tecnico)];
    // The cached index is used only if it still points at a line of this coach, club and season;
    // otherwise the reverse scan runs.
    if (g >= 0 && static_cast<size_t>(g) < h.size() && h[static_cast<size_t>(g)].tecnico == tecnico &&
        h[static_cast<size_t>(g)].time == time && h[static_cast<size_t>(g)].temporada == temporada)
        entrada = &h[static_cast<size_t>(g)];
    // Scans from the newest line and stops at the first line of an earlier season. Example: a
    // coach who returned to his first club this season finds that line here, and the cache is
    // moved to it.
    for (auto it = h.rbegin(); !entrada && it != h.rend() && it->temporada >= temporada; ++it)
        if (it->tecnico == tecnico && it->time == time && it->temporada == temporada) {
            entrada = &*it;
            // Converts the reverse iterator into a forward index: rend() - it - 1.
            guia[static_cast<size_t>(tecnico)] = static_cast<int32_t>(h.rend() - it - 1);
        }
    // A new line always starts with one match, and the event passed is not applied to it. This is
    // why registraresultado sends "j" before "pr", "v" or "d".
    if (!entrada) {
        historicotecnico_ novo{};
        novo.tecnico = tecnico;
        novo.jogos = 1;
        novo.time = time;
        novo.temporada = temporada;
        h.push_back(novo);
        guia[static_cast<size_t>(tecnico)] = static_cast<int32_t>(h.size() - 1);
        return;
    }
    if (rotulo == "j") {
        entrada->jogos += 1;
    } else if (rotulo == "v") {
        entrada->vitorias += 1;
    } else if (rotulo == "d") {
        entrada->derrotas += 1;
    } else if (rotulo == "tit") {
        entrada->titulos += 1;
    } else if (rotulo == "pr") {
        // Ranking points also go to the coach's running totals. An unknown label changes nothing.
        entrada->pontos += quantidade;
        tecnico_& t = jogo.tecnicos[static_cast<size_t>(tecnico)];
        t.pontosranking += quantidade;
        // State championships do not count in the world-wide ranking.
        if (jogo.estado.competicaoatual != 3) t.pontosinternacional += quantidade;
    }
}

// Code 2 keys by country, codes 4 and 6 by continent key, and other codes by the code alone. The
// result is -1 if the cup is not in the registry or has no lugar 1 that season. The first matching
// placing wins.
int campeaodecopa(const Jogo& jogo, int codigo, int chave, int temporada) {
    int indice = 0;
    switch (codigo) {
        case 2: indice = achacompeticao(jogo, 2, chave, -1); break;
        case 4:
        case 6: indice = achacompeticao(jogo, codigo, -1, chave); break;
        default: indice = achacompeticao(jogo, codigo, -1, -1); break;
    }
    if (indice == 0) return -1;
    for (const colocacao_& c : jogo.colocacoes)
        if (c.temporada == temporada && c.competicao == indice && c.lugar == 1) return c.time;
    return -1;
}

} // namespace quintaro

namespace quintaro {

namespace {
bool clubevalido(const Jogo& jogo, int c) { return c >= 0 && c < static_cast<int>(jogo.times.size()); }
} // namespace

// Codes outside 1..6 are ignored. The counter array is 0-based, so code 1 adds to slot 0.
void somaranking(Jogo& jogo, int clube, int codigo, int pontos) {
    if (!clubevalido(jogo, clube) || codigo < 1 || codigo > 6) return;
    jogo.times[static_cast<size_t>(clube)].pontosranking[codigo - 1] += pontos;
}

// The cash is always credited, while the season prize income line is optional.
void pagapremio(Jogo& jogo, int clube, int64_t valor, bool contapremios) {
    if (!clubevalido(jogo, clube)) return;
    credita(jogo, clube, valor);
    if (contapremios) lancaconta(jogo, clube, &financas_::premios, valor);
}

// Stores whoever coaches the club when this runs.
void registracolocacao(Jogo& jogo, int competicao, int time, int lugar) {
    if (!clubevalido(jogo, time)) return;
    jogo.colocacoes.push_back(
        {jogo.estado.temporada, competicao, time, lugar, jogo.times[static_cast<size_t>(time)].tecnico});
}

void registracampeao(Jogo& jogo, int codigo, int time, int tecnico, int pais, int lugar, int estado) {
    if (!clubevalido(jogo, time)) return;
    jogo.campeoes.push_back({jogo.estado.temporada, codigo, time, tecnico, estado, lugar, pais});
}

int registraartilheiro(Jogo& jogo, int competicao) {
    // Index 0 (the placeholder) or an index past the registry returns -1 without recording
    // anything.
    if (competicao <= 0 || competicao >= static_cast<int>(jogo.competicoes.size())) return -1;
    auto partidasde = [&](int jogador) {
        for (const presenca_& p : jogo.presencas)
            if (p.jogador == jogador && p.competicao == competicao) return p.njogos;
        return 0;
    };
    // The appearances only settle a tie on goals: they are looked up when one comes.
    const artilheiro_* melhor = nullptr;
    // -1 means the leader's appearances have not been looked up yet. It is reset whenever a new
    // leader takes over on goals.
    int melhorjogos = -1;
    for (const artilheiro_& a : jogo.artilheiros) {
        if (a.competicao != competicao || a.gols <= 0) continue;
        if (!melhor || a.gols > melhor->gols) {
            melhor = &a;
            melhorjogos = -1;
        } else if (a.gols == melhor->gols) {
            if (melhorjogos < 0) melhorjogos = partidasde(melhor->jogador);
            const int j = partidasde(a.jogador);
            // Only strictly fewer matches replaces the leader. Example: A with 10 goals in 12
            // matches and B with 10 in 9 gives B; equal matches keep the earlier one.
            if (j < melhorjogos) {
                melhor = &a;
                melhorjogos = j;
            }
        }
    }
    if (!melhor) return -1;
    const artilheiro_ a = *melhor;
    historicoartilheiro_ h{};
    h.temporada = jogo.estado.temporada;
    h.competicao = competicao;
    h.time = a.time;
    h.jogador = a.jogador;
    h.gols = a.gols;
    jogo.historicoartilheiros.push_back(h);

    // The prize depends on the registry entry's type, not on the competition code of the current
    // round.
    switch (jogo.competicoes[static_cast<size_t>(competicao)].tipo) {
        case 1:
            pagapremio(jogo, a.time, 1500000);
            if (a.jogador > 0 && a.jogador < static_cast<int>(jogo.jogadores.size()))
                jogo.jogadores[static_cast<size_t>(a.jogador)].estrela = 1;
            break;
        case 2: pagapremio(jogo, a.time, 1000000); break;
        default: break;
    }
    return a.jogador;
}

void registrahistorico(Jogo& jogo, int time, int resultado, int codigo, int detalhe) {
    if (!clubevalido(jogo, time)) return;
    jogo.historicotimes.push_back({time, jogo.estado.temporada, codigo, resultado, detalhe});
}

// Copies sizeof(data) bytes from the integer array starting at sumula::DATA. memcpy reads them
// without casting the int storage to another type.
data datasumula(const sumula_& s) {
    data d = 0;
    std::memcpy(&d, &s.v[sumula::DATA], sizeof d);
    return d;
}

} // namespace quintaro
