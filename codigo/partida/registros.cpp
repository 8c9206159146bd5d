/*
 * Turns match events into records. registraevento appends an event to the round's list and,
 * through contaestatistica, updates the scorer, appearance and season tables plus the player's own
 * counters, suspensions and injuries. Those tables are searched through key indexes cached in
 * IndiceTabela, with per-player guesses on top, so the newest matching row is found without a
 * scan. At the end of a round, arquivarodada writes one match sheet per fixture and copies its
 * events into the archive. It then uses an IndiceEventos built once over the round's events to
 * rate each player with notacom and record appearances.
 */
#include "partida/registros.h"

#include <algorithm>
#include <climits>
#include <span>
#include <cstring>

#include "dados/vocabulario.h"
#include "partida/escalacao.h"
#include "partida/motor.h"

namespace quintaro {

namespace {

inline jogador_* jog(Jogo& jogo, int j) {
    return j > 0 && static_cast<size_t>(j) < jogo.jogadores.size() ? &jogo.jogadores[static_cast<size_t>(j)] : nullptr;
}

bool clubehumano(const Jogo& jogo, int clube) {
    return clube >= 0 && static_cast<size_t>(clube) < jogo.times.size() && jogo.times[static_cast<size_t>(clube)].humano;
}

// The statistics lines are searched from the end: the lines of the current
// season and competitions are the most recent ones.
template <class T, class Igual>
T* procura(std::vector<T>& v, Igual igual) {
    // Linear scan from the back, used when the keyed lookup returned a row whose fields do not all
    // match.
    for (auto it = v.rbegin(); it != v.rend(); ++it)
        if (igual(*it)) return &*it;
    return nullptr;
}

// The last line with this key, as a backwards search would find it, without
// walking a table that grows by thousands of lines a season.
template <class T, class Chave>
T* procuraindexada(std::vector<T>& v, IndiceTabela& indice, uint64_t chave, Chave chavede) {
    // The map is rebuilt from scratch when the table's storage has moved or the table holds fewer
    // rows than were indexed; otherwise only rows appended since the last call are added.
    if (indice.dados != static_cast<const void*>(v.data()) || indice.cobertas > v.size()) {
        indice.linhas.clear();
        indice.cobertas = 0;
    }
    for (; indice.cobertas < v.size(); ++indice.cobertas)
        indice.linhas.atribui(chavede(v[indice.cobertas]), static_cast<int32_t>(indice.cobertas));
    // Recording the buffer address lets the next call notice a reallocation caused by push_back.
    indice.dados = v.data();
    const int32_t achada = indice.linhas.procura(chave);
    if (achada < 0) return nullptr;
    T* linha = &v[static_cast<size_t>(achada)];
    // The map's row is accepted only while its key still matches.
    if (chavede(*linha) == chave) return linha;
    // Someone changed a line in place: start over.
    indice.dados = nullptr;
    return procuraindexada(v, indice, chave, chavede);
}

// The same search, first trying the line found last for `palpite` (a player's slot).
template <class T, class Chave>
T* procurapalpite(std::vector<T>& v, IndiceTabela& indice, size_t palpite, uint64_t chave, Chave chavede) {
    std::vector<int32_t>& p = indice.palpites;
    // A table replaced or reallocated behind the map's back drops the guesses with it.
    if (indice.dados != static_cast<const void*>(v.data())) p.clear();
    if (palpite < p.size()) {
        const int32_t g = p[palpite];
        if (g >= 0 && static_cast<size_t>(g) < v.size() && chavede(v[static_cast<size_t>(g)]) == chave)
            return &v[static_cast<size_t>(g)];
    }
    T* linha = procuraindexada(v, indice, chave, chavede);
    // The guess table grows to at least palpite + 1, or to double its size when that is larger,
    // with new cells at -1 for no guess; a failed lookup also stores -1.
    if (palpite >= p.size()) p.resize(std::max(palpite + 1, 2 * p.size()), -1);
    p[palpite] = linha ? static_cast<int32_t>(linha - v.data()) : -1;
    return linha;
}

// Exact packing, with the first value in the high 32 bits and the second in the low 32, so
// distinct pairs never share a key.
uint64_t chave2(int32_t a, int32_t b) { return (static_cast<uint64_t>(static_cast<uint32_t>(a)) << 32) | static_cast<uint32_t>(b); }
// Folds three values into one 64-bit key with shifts and XOR, so distinct triples can share a key.
uint64_t chave3(int32_t a, int32_t b, int32_t c) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(a)) << 40) ^ (static_cast<uint64_t>(static_cast<uint32_t>(b)) << 20) ^
           static_cast<uint32_t>(c) ^ (static_cast<uint64_t>(static_cast<uint32_t>(b)) >> 44);
}

// Weeks out: one extra week when energy is below 50, plus a base that grows with the age band, and
// each band above 25 also adds a random part. Example: age 22 with energy 40 gives 2.
int semanascontusao(Jogo& jogo, const jogador_& j) {
    int w = j.energia < 50 ? 1 : 0;
    const int i = j.idade;
    if (i <= 25) w += 1;
    else if (i <= 30) w += 1 + jogo.aleatorio(3);
    else if (i <= 35) w += 2 + jogo.aleatorio(3);
    else if (i <= 40) w += 3 + jogo.aleatorio(4);
    else if (i <= 50) w += 4 + jogo.aleatorio(4);
    else if (i <= 60) w += 5 + jogo.aleatorio(4);
    else w += 6 + jogo.aleatorio(4);
    return w;
}

// Strength lost to an injury, by age; ages under 16 and from 41 to 60 lose nothing.
int perdaforca(int idade) {
    if (idade >= 16 && idade <= 20) return 2;
    if (idade >= 21 && idade <= 25) return 3;
    if (idade >= 26 && idade <= 30) return 4;
    if (idade >= 31 && idade <= 35) return 5;
    if (idade >= 36 && idade <= 40) return 7;
    if (idade > 60) return 10;
    return 0;
}

constexpr int RESISTENCIA = 12;

// Usual pitch code of each position group, for a player rated away from the pitch.
constexpr int CODIGOUSUAL[5] = {1, 2, 7, 15, 23};

} // namespace

int duracaosuspensao(Jogo& jogo) { return suspensaodosorteio(jogo.aleatorio(35)); }

// A draw of 0 gives 10, 1 to 2 give 5, 3 to 5 give 3, 6 to 15 give 2, and anything above gives 1.
int suspensaodosorteio(int r) {
    if (r == 0) return 10;
    if (r <= 2) return 5;
    if (r <= 5) return 3;
    if (r <= 15) return 2;
    return 1;
}

void contaestatistica(Jogo& jogo, int jogador, int time, int chavecomp, std::string_view palavra) {
    jogador_* j = jog(jogo, jogador);
    if (!j) return;
    // Only the five words gol, j, ca, cv and ct are understood; any other word, like an unknown
    // player, changes nothing.
    enum { GOL, J, CA, CV, CT } w;
    if (palavra == "gol") w = GOL;
    else if (palavra == "j") w = J;
    else if (palavra == "ca") w = CA;
    else if (palavra == "cv") w = CV;
    else if (palavra == "ct") w = CT;
    else return;

    if (w == GOL) {
        // Scorer rows are keyed by player and competition; a first goal appends a row that holds
        // the club he scored for.
        if (artilheiro_* a = procuraindexada(jogo.artilheiros, jogo.indiceartilheiros, chave2(jogador, chavecomp),
                                             [](const artilheiro_& x) { return chave2(x.jogador, x.competicao); }))
            a->gols += 1;
        else
            jogo.artilheiros.push_back({jogador, 1, chavecomp, time});
    } else if (w == J) {
        // Each player has four guess cells, chosen by the low two bits of the competition key, so
        // competitions whose keys differ in those bits keep separate guesses.
        const size_t palpite = 4 * static_cast<size_t>(jogador) + (static_cast<uint32_t>(chavecomp) & 3u);
        if (presenca_* a = procurapalpite(jogo.presencas, jogo.indicepresencas, palpite, chave2(jogador, chavecomp),
                                          [](const presenca_& x) { return chave2(x.jogador, x.competicao); }))
            a->njogos += 1;
        else
            jogo.presencas.push_back({jogador, 1, chavecomp, time});
    }

    const int temporada = jogo.estado.temporada;
    auto chaveestat = [](const estatjogador_& x) { return chave3(x.jogador, x.temporada, x.time); };
    estatjogador_* e = procurapalpite(jogo.estatisticas, jogo.indiceestatisticas, static_cast<size_t>(jogador),
                                      chave3(jogador, temporada, time), chaveestat);
    // Because chave3 can collide, a row found by key is kept only if all three fields match;
    // otherwise the table is scanned from the end.
    if (e && !(e->jogador == jogador && e->temporada == temporada && e->time == time))
        e = procura(jogo.estatisticas, [&](const estatjogador_& x) {
            return x.jogador == jogador && x.temporada == temporada && x.time == time;
        });
    if (!e) {
        // A player's first event of the season for this club opens a zeroed row; e points into the
        // vector, so it stays valid only until the next push_back.
        jogo.estatisticas.push_back({jogador, 0, 0, 0, 0, 0, temporada, time});
        e = &jogo.estatisticas.back();
    }
    switch (w) {
        // Each event also moves the player's lifetime counters: a red card counts in cartoestotal
        // like a yellow, and an injury counts only in the season row.
        case GOL: e->gols += 1; j->gols += 1; break;
        case J: e->njogos += 1; j->jogos += 1; break;
        case CA: e->amarelos += 1; j->cartoestotal += 1; break;
        case CV: e->vermelhos += 1; j->cartoestotal += 1; break;
        case CT: e->contusoes += 1; break;
    }

    // Suspensions and yellow cards are kept per competition code of the day.
    const int codigo = codigododia(jogo);
    if (w == CV) {
        const int c = duracaosuspensao(jogo);
        // A notice goes out only for a human club, for lengths above 1 and when the callback is
        // set; the suspension grows either way.
        if (clubehumano(jogo, j->time) && c > 1 && jogo.rodada.avisos.suspensao) jogo.rodada.avisos.suspensao(jogador, c);
        j->suspensao[codigo] += c;
    } else if (w == CA) {
        j->cartoes[codigo] += 1;
    } else if (w == CT) {
        int semanas = semanascontusao(jogo, *j);
        // Strength is floored at 1 before the RESISTENCIA bonus is added. Example: a player aged
        // 33 with strength 50 drops to 45, then rises to 47 when RESISTENCIA is his first skill.
        j->forca = std::max(1, j->forca - perdaforca(j->idade));
        if (j->habilidade1 == RESISTENCIA) j->forca += 2;
        else if (j->habilidade2 == RESISTENCIA) j->forca += 1;
        if (semanas > 1 && j->habilidade1 == RESISTENCIA) semanas -= 1;
        // When aleatorio(300) draws 1, the injury becomes a long one of at least 15 weeks,
        // replacing the earlier count.
        if (jogo.aleatorio(300) == 1) semanas = 15 + jogo.aleatorio(6);
        if (semanas > 0) j->lesaoate = jogo.dataatual + 7 * semanas + 2;
        // Injury notices go out only for competition codes below 7, for human clubs and for
        // injuries longer than one week.
        if (codigo < 7 && clubehumano(jogo, j->time) && semanas > 1 && jogo.rodada.avisos.contusao)
            jogo.rodada.avisos.contusao(jogador, semanas);
    }
}

int registraevento(Jogo& jogo, int lado, int jogador, int m, int valor, int tipo) {
    // at throws when the fixture index is out of range.
    const jogo_& p = jogo.rodada.jogosdarodada.at(static_cast<size_t>(m));
    const int clube = p.time[lado];
    const int chave = p.idcompeticao;
    const jogador_* j = jog(jogo, jogador);
    switch (tipo) {
        // A scorer code with no player record also ends up as EV_GOLCONTRA, and the stored event
        // carries the changed type.
        case EV_GOL:
            // A ball put in by a player of the other club is an own goal and credits nobody.
            if (j && j->time == clube) contaestatistica(jogo, jogador, clube, chave, "gol");
            else tipo = EV_GOLCONTRA;
            break;
        case EV_GOLFALTA:
        case EV_PENALTI: contaestatistica(jogo, jogador, clube, chave, "gol"); break;
        case EV_CARTAO: contaestatistica(jogo, jogador, clube, chave, valor == 1 ? "ca" : "cv"); break;
        case EV_CONTUSAO: contaestatistica(jogo, jogador, clube, chave, "ct"); break;
        default: break;
    }
    auto& ev = jogo.rodada.eventos;
    ev.push_back({tipo, clube, jogador, valor, p.passo, m});
    const int indice = static_cast<int>(ev.size()) - 1;
    // An injury with a replacement (valor above 0) is followed by its substitution event; the
    // returned index is still the injury's.
    if (tipo == EV_CONTUSAO && valor > 0) ev.push_back({EV_SUBSTITUICAOCONTUSAO, clube, jogador, valor, p.passo, m});
    return indice;
}

namespace {

// The summary from the events `indices` (in order) of the round's list; events that do
// not concern the player change nothing, so any superset of his events gives the same.
template <class Indices>
ResumoJogador resumode(const std::vector<evento_>& eventos, const Indices& indices, int jogador) {
    ResumoJogador r;
    int saiu = -1, entrou = -1;
    for (const auto k : indices) {
        const evento_& e = eventos[static_cast<size_t>(k)];
        const bool troca = e.tipo == EV_SUBSTITUICAO || e.tipo == EV_SUBSTITUICAOCONTUSAO;
        if (troca) {
            // Only the first substitution that takes him off and the first that brings him on are
            // used.
            if (e.jogador == jogador && saiu < 0) saiu = e.passo;
            if (e.valor == jogador && entrou < 0) entrou = e.passo;
            continue;
        }
        if (e.jogador != jogador) continue;
        switch (e.tipo) {
            case EV_GOL:
            case EV_GOLFALTA:
            case EV_PENALTI: r.gols += 1; break;
            case EV_GOLCONTRA: r.golscontra += 1; break;
            case EV_PENALTIPERDIDO: r.penaltisperdidos += 1; break;
            case EV_CARTAO: (e.valor == 1 ? r.amarelos : r.vermelhos) += 1; break;
            default: break;
        }
    }
    // Steps played: coming on and going off gives the difference, going off only counts from the
    // kick-off, and coming on only counts up to step 182. Example: coming on at 120 and never
    // going off gives 62.
    if (saiu >= 0 && entrou >= 0) r.passos = saiu - entrou;
    else if (saiu >= 0) r.passos = saiu;
    else if (entrou >= 0) r.passos = 182 - entrou;
    return r;
}

// Every event index of the list, in order.
struct TodosEventos {
    // Gives the numbers 0..n-1 as a range, so resumojogador can pass the whole round without
    // building an index list.
    size_t n;
    struct It {
        size_t k;
        size_t operator*() const { return k; }
        It& operator++() { ++k; return *this; }
        bool operator!=(const It& o) const { return k != o.k; }
    };
    It begin() const { return {0}; }
    It end() const { return {n}; }
};

float notacom(Jogo& jogo, int jogador, int m, int time, int codigo, const ResumoJogador& r);

} // namespace

ResumoJogador resumojogador(const Jogo& jogo, int jogador) {
    return resumode(jogo.rodada.eventos, TodosEventos{jogo.rodada.eventos.size()}, jogador);
}

float notajogador(Jogo& jogo, int jogador, int m, int time, int codigo) {
    return notacom(jogo, jogador, m, time, codigo, resumojogador(jogo, jogador));
}

namespace {

float notacom(Jogo& jogo, int jogador, int m, int time, int codigo, const ResumoJogador& r) {
    const jogador_* j = jog(jogo, jogador);
    if (!j) return 0;
    const jogo_& p = jogo.rodada.jogosdarodada.at(static_cast<size_t>(m));
    // eu is the side of time in the fixture (1 when it is time[1], else 2), and ele is the other
    // side.
    const int eu = p.time[1] == time ? 1 : 2;
    const int ele = outro(eu);
    // An invalid code is replaced by the usual code of his position group, with posicao clamped to
    // 0..4 for indexing.
    if (!campo::codigovalido(codigo)) codigo = CODIGOUSUAL[std::clamp(j->posicao, 0, 4)];
    auto entre = [&](int a, int b) { return codigo >= a && codigo <= b; };
    auto umem = [&](int n) { return jogo.aleatorio(n) == 0; };
    const int f = j->forca;
    const int sofridos = p.gols[ele];

    float nota;
    // Base mark: not losing gives 6 for strength 61..100 and 5 otherwise; losing gives 4, 4.5 or 5
    // for strength 1..30, 31..60 or anything else. Goalkeepers are then reset to 4.5, and playing
    // outside one's group costs 1.5.
    if (p.gols[eu] >= p.gols[ele]) nota = f >= 1 && f <= 60 ? 5.0f : (f >= 61 && f <= 100 ? 6.0f : 5.0f);
    else if (f >= 1 && f <= 30) nota = 4.0f;
    else if (f >= 31 && f <= 60) nota = 4.5f;
    else nota = 5.0f;
    if (j->posicao == GOLEIRO) nota = 4.5f;
    if (j->posicao != campo::GRUPO[codigo]) nota -= 1.5f;

    // Codes 10..17 follow possession, 1..13 steals and goals conceded, 14..25 shot conversion, and
    // code 1 alone shots faced; the ranges overlap, so one player can collect several adjustments.
    if (entre(10, 17)) {
        if (p.posse[eu] > p.posse[ele]) {
            nota += umem(3) ? 0.5f : 1.0f;
            if (j->estilo == 0) nota += 0.5f;
        } else if (p.posse[eu] < p.posse[ele]) {
            nota -= umem(3) ? 1.0f : 0.5f;
            if (j->estilo == 0) nota -= 0.5f;
        }
    }
    if (entre(1, 13)) {
        int sentido = 0;
        if (p.roubadas[eu] > p.roubadas[ele]) {
            nota += umem(3) ? 1.0f : 0.5f;
            sentido = 1;
        } else if (p.roubadas[eu] < p.roubadas[ele]) {
            nota -= 0.5f;
            sentido = -1;
        }
        // sentido carries the direction of the steals result, so the extra random half point for
        // codes 3..8 and 11..13 goes the same way.
        if (sentido != 0) {
            if (entre(3, 8) && umem(4)) nota += 0.5f * sentido;
            if (entre(11, 13) && umem(4)) nota += 0.5f * sentido;
        }
    }
    const int chutesdeles = p.finalizacoes[ele];
    if (codigo == 1) {
        // Saves are shots faced minus goals conceded; facing fewer than five shots costs a further
        // point.
        const int defesas = chutesdeles - sofridos;
        nota += defesas > divpar(chutesdeles, 2) ? 1.0f : -1.0f;
        if (sofridos == 0) nota += 1.0f;
        else if (sofridos == 1) nota -= 0.5f;
        else if (sofridos <= 3) nota -= 1.0f;
        else nota -= 2.5f;
        if (chutesdeles < 5) nota -= 1.0f;
    }
    if (entre(14, 25)) {
        const int gols = p.gols[eu], chutes = p.finalizacoes[eu];
        if (gols < divpar(chutes, 10)) {
            nota -= 1.0f;
            if (entre(18, 25) && umem(3)) nota -= 0.5f;
        }
        if (gols < divpar(chutes, 20)) {
            nota -= 1.0f;
            if (entre(18, 25) && umem(3)) nota -= 0.5f;
        }
    }
    if (entre(1, 13)) {
        // A clean sheet adds 0.5, otherwise 0.5 per goal conceded is taken off; codes 3..8 and
        // 11..13 may get a further half point in the same direction.
        const float passo = sofridos == 0 ? 0.5f : -0.5f;
        if (sofridos == 0) nota += 0.5f;
        else nota -= 0.5f * static_cast<float>(sofridos);
        if (entre(3, 8) && umem(3)) nota += passo;
        if (entre(11, 13) && umem(3)) nota += passo;
    }

    // The player's own events: each goal adds 1, each own goal, missed penalty and yellow takes 1,
    // each red takes 2, and a flat 2 is added. Example: one goal and one yellow add 2.
    nota += static_cast<float>(r.gols - r.golscontra - r.penaltisperdidos - r.amarelos - 2 * r.vermelhos + 2);

    // Low marks are redrawn: a mark below 6 jumps to 8 when aleatorio(11) draws 0, and anything
    // still below 5 becomes 3 + aleatorio(2).
    if (nota < 6 && umem(11)) nota = 8;
    if (nota < 5) nota = static_cast<float>(3 + jogo.aleatorio(2));
    // For code 1 these shots-faced rules replace the mark, and each later rule replaces an earlier
    // one, so more than 20 shots with none conceded ends at 7 + aleatorio(4).
    if (codigo == 1) {
        if (chutesdeles < 3) nota = static_cast<float>(5 + jogo.aleatorio(3));
        if (chutesdeles > 15 && sofridos < 4) nota = static_cast<float>(6 + jogo.aleatorio(3));
        if (chutesdeles > 20 && sofridos < 2) nota = static_cast<float>(6 + jogo.aleatorio(4));
        if (chutesdeles > 20 && sofridos == 0) nota = static_cast<float>(7 + jogo.aleatorio(4));
    }
    // Marks of 10 or more stay at 10 only when aleatorio(8) draws 0; otherwise they become 8 +
    // aleatorio(2).
    if (nota >= 10) nota = umem(8) ? 10.0f : static_cast<float>(8 + jogo.aleatorio(2));
    // Fewer than 30 steps without scoring gives 0, which textonota shows as "s/n"; fewer than 60
    // steps costs a point.
    if (r.passos < 30 && r.gols == 0) return 0;
    if (r.passos < 60) nota -= 1;
    return nota;
}

// The round's events by player (each event under its player, a substitution also under
// the one coming on) and by match, both in list order.
struct IndiceEventos {
    std::vector<std::pair<int32_t, int32_t>> porjogador;  // (player, event), sorted
    std::vector<int32_t> inicio;                         // match m: entries inicio[m] .. inicio[m + 1] - 1
    std::vector<int32_t> porjogo;

    // Counting sort by match: counts go to inicio[m + 2], a prefix sum turns inicio[m + 1] into
    // match m's start, and the fill moves it to the end. Example: two matches with 3 and 2 events
    // go from [0,0,3,2] to [0,0,3,5], to [0,3,5,5] after the fill, and to [0,3,5] once popped.
    IndiceEventos(const std::vector<evento_>& eventos, size_t jogos) {
        porjogador.reserve(eventos.size() + eventos.size() / 4);
        inicio.assign(jogos + 2, 0);
        for (size_t k = 0; k < eventos.size(); ++k) {
            const evento_& e = eventos[k];
            const auto i = static_cast<int32_t>(k);
            porjogador.emplace_back(e.jogador, i);
            // A substitution is filed under the player coming on as well, unless both codes are
            // the same, so neither player in a change misses it.
            if ((e.tipo == EV_SUBSTITUICAO || e.tipo == EV_SUBSTITUICAOCONTUSAO) && e.valor != e.jogador)
                porjogador.emplace_back(e.valor, i);
            if (e.jogo >= 0 && static_cast<size_t>(e.jogo) < jogos) ++inicio[static_cast<size_t>(e.jogo) + 2];
        }
        // Sorting the pairs puts each player's entries together, with event indices ascending,
        // i.e. in list order.
        std::sort(porjogador.begin(), porjogador.end());
        for (size_t m = 2; m < jogos + 2; ++m) inicio[m] += inicio[m - 1];
        porjogo.resize(static_cast<size_t>(inicio[jogos + 1]));
        for (size_t k = 0; k < eventos.size(); ++k) {
            const int m = eventos[k].jogo;
            if (m >= 0 && static_cast<size_t>(m) < jogos)
                porjogo[static_cast<size_t>(inicio[static_cast<size_t>(m) + 1]++)] = static_cast<int32_t>(k);
        }
        inicio.pop_back();
    }

    // The events that concern the player, in list order (valid until the next call).
    const std::vector<int32_t>& dojogador(int jogador) {
        // INT32_MIN as the event part finds the player's first entry.
        auto a = std::lower_bound(porjogador.begin(), porjogador.end(), std::pair<int32_t, int32_t>(jogador, INT32_MIN));
        seus.clear();
        for (; a != porjogador.end() && a->first == jogador; ++a) seus.push_back(a->second);
        return seus;
    }
    std::vector<int32_t> seus;
    std::span<const int32_t> dojogo(int m) const {
        const auto de = static_cast<size_t>(inicio[static_cast<size_t>(m)]);
        return std::span<const int32_t>(porjogo).subspan(de, static_cast<size_t>(inicio[static_cast<size_t>(m) + 1]) - de);
    }
};

} // namespace

// A second yellow (3) outranks a red (2), which outranks a yellow (1); the result is 0 when the
// player has no card in match m.
int marcacartao(const Jogo& jogo, int m, int jogador) {
    bool amarelo = false, vermelho = false, segundo = false;
    for (const evento_& e : jogo.rodada.eventos) {
        if (e.jogo != m || e.tipo != EV_CARTAO || e.jogador != jogador) continue;
        if (e.valor == 3) segundo = true;
        else if (e.valor == 2) vermelho = true;
        else if (e.valor == 1) amarelo = true;
    }
    return segundo ? 3 : vermelho ? 2 : amarelo ? 1 : 0;
}

void arquivarodada(Jogo& jogo) {
    Rodada& r = jogo.rodada;
    // Ratings read the events while nothing is appended to them.
    IndiceEventos indice(r.eventos, r.jogosdarodada.size());
    for (size_t mi = 0; mi < r.jogosdarodada.size(); ++mi) {
        const int m = static_cast<int>(mi);
        const jogo_ p = r.jogosdarodada[mi];
        const int chave = p.idcompeticao;

        // A zeroed sheet, so cells not set below read 0.
        sumula_ s = registrozerado<sumula_>();
        int32_t* v = s.v;
        v[sumula::MANDANTE] = p.time[1];
        v[sumula::VISITANTE] = p.time[2];
        v[sumula::GOLSMANDANTE] = p.gols[1];
        v[sumula::GOLSVISITANTE] = p.gols[2];
        v[sumula::RENDA] = p.renda;
        v[sumula::PUBLICO] = p.publico;
        for (int k = 0; k < 4; ++k) v[sumula::PUBLICOSETOR + k] = p.publicosetor[k];
        v[sumula::COMPETICAO] = codigododia(jogo);
        v[sumula::RODADA] = r.folha.numero;
        v[sumula::TURNO] = r.folha.turno;
        v[sumula::SUBCOMPETICAO] = r.folha.subcompeticao;
        const double dia = jogo.dataatual;
        // The date takes as many cells as a double needs and is copied bytewise; sumuladapartida
        // reads it back the same way.
        std::memcpy(&v[sumula::DATA], &dia, sizeof dia);
        v[sumula::PENALTIS] = p.decididopenaltis;
        v[sumula::PENALTIS1] = p.golspenaltis[1];
        v[sumula::PENALTIS2] = p.golspenaltis[2];
        for (int slot = 1; slot <= NUM_TITULARES; ++slot) {
            v[sumula::TITULARESMANDANTE + slot - 1] = p.titularesini[0][slot];
            v[sumula::TITULARESVISITANTE + slot - 1] = p.titularesini[1][slot];
            v[sumula::POSICOESMANDANTE + slot - 1] = p.posicoesini[0][slot];
            v[sumula::POSICOESVISITANTE + slot - 1] = p.posicoesini[1][slot];
        }
        for (int lado = 1; lado <= 2; ++lado) {
            int32_t* c = &v[lado == 1 ? sumula::CONTADORESMANDANTE : sumula::CONTADORESVISITANTE];
            c[0] = p.posse[lado];
            c[1] = p.roubadas[lado];
            c[2] = p.finalizacoes[lado];
            c[3] = p.passeserrados[lado];
            c[4] = p.faltas[lado];
            c[5] = p.passes[lado];
            const int t = p.time[lado];
            if (t >= 0 && static_cast<size_t>(t) < jogo.times.size()) {
                const time_& clube = jogo.times[static_cast<size_t>(t)];
                // Club tactics are stored as style, marking and focus, from taticas[0], [1] and
                // [2].
                v[sumula::ESTILO + lado - 1] = clube.taticas[0];
                v[sumula::MARCACAO + lado - 1] = clube.taticas[1];
                v[sumula::FOCO + lado - 1] = clube.taticas[2];
            }
        }
        jogo.sumulas.push_back(s);
        // The sheet's index is stamped on the archived events (as jogo) and on every note, which
        // is how the readers find them.
        const int folha = static_cast<int>(jogo.sumulas.size()) - 1;

        // Rating, card mark and injuries of a player in this match.
        struct Avaliacao {
            float nota;
            int marca, contusoes;
        };
        auto avalia = [&](int jogador, int time, int codigo) {
            const std::vector<int32_t>& seus = indice.dojogador(jogador);
            const ResumoJogador resumo = resumode(r.eventos, seus, jogador);
            bool amarelo = false, vermelho = false, segundo = false;
            int contusoes = 0;
            for (const int32_t k : seus) {
                const evento_& e = r.eventos[static_cast<size_t>(k)];
                // The player's list may hold events of other matches and substitutions where he
                // only came on. Cards and injuries count only his own events in match m, while
                // resumode takes the list as it is.
                if (e.jogo != m || e.jogador != jogador) continue;
                if (e.tipo == EV_CONTUSAO) ++contusoes;
                if (e.tipo != EV_CARTAO) continue;
                if (e.valor == 3) segundo = true;
                else if (e.valor == 2) vermelho = true;
                else if (e.valor == 1) amarelo = true;
            }
            const int marca = segundo ? 3 : vermelho ? 2 : amarelo ? 1 : 0;
            return Avaliacao{notacom(jogo, jogador, m, time, codigo, resumo), marca, contusoes};
        };

        const std::span<const int32_t> dojogo = indice.dojogo(m);
        for (const int32_t k : dojogo) {
            evento_ copia = r.eventos[static_cast<size_t>(k)];
            copia.jogo = folha;
            jogo.historicoeventos.push_back(copia);
        }
        for (const int32_t k : dojogo) {
            const evento_ e = r.eventos[static_cast<size_t>(k)];
            if (e.tipo != EV_SUBSTITUICAO && e.tipo != EV_SUBSTITUICAOCONTUSAO) continue;
            // The player taken off gets an appearance and a note rated with -1 as the pitch code.
            contaestatistica(jogo, e.jogador, e.time, chave, "j");
            notasubst_ n{};
            n.jogador = e.jogador;
            n.substituto = e.valor;
            n.passo = e.passo;
            const Avaliacao a = avalia(e.jogador, e.time, -1);
            n.nota = a.nota;
            n.sumula = folha;
            n.time = e.time;
            n.marca = a.marca;
            n.contusoes = a.contusoes;
            jogo.notassubst.push_back(n);
        }
        for (int lado = 1; lado <= 2; ++lado) {
            const int e = p.escalacao[lado];
            if (e < 0 || static_cast<size_t>(e) >= r.escalacoes.size()) continue;
            const escalacao_ l = r.escalacoes[static_cast<size_t>(e)];
            const int t = p.time[lado];
            // Each player in a starter slot of the line-up at archive time gets an appearance and
            // a note with that slot's pitch code. escalado, read before the statistics update, is
            // what jogadoressumula uses to pick who was on the pitch at the whistle.
            for (int slot = 1; slot <= NUM_TITULARES; ++slot) {
                const int j = l.titulares[slot];
                const jogador_* pj = jog(jogo, j);
                if (!pj) continue;
                const uint8_t escalado = pj->escalado;
                contaestatistica(jogo, j, t, chave, "j");
                notajogo_ n{};
                n.sumula = folha;
                n.jogador = j;
                n.posicao = l.posicoes[slot];
                const Avaliacao a = avalia(j, t, l.posicoes[slot]);
                n.nota = a.nota;
                n.escalado = escalado;
                n.time = t;
                n.marca = a.marca;
                n.contusoes = a.contusoes;
                jogo.notasjogo.push_back(n);
            }
        }
    }
}

} // namespace quintaro
