/*
 * Builds the line-ups the match engine plays: the automatic pick on a human club's screen, the
 * computer clubs' line-ups, and a confirmed screen turned into a new entry of the round's line-up
 * table. Eligible players become candidates (player, group, side, role) sorted best first. For
 * each pitch code, escolhe walks the fallback steps from alternativas and asks a taker for the
 * first free match: toma scans a flat list and PorGrupo keeps one list per group. A taken
 * candidate is marked, so no player fills two shirts. Both line-up paths append an entry with
 * novaescalacao and end with calculaforca.
 */
#include "partida/escalacao.h"

#include <algorithm>

#include "dados/elenco.h"
#include "dados/vocabulario.h"
#include "partida/motor.h"
#include "utils/traducao.h"

namespace quintaro {

// Entry 0 is an empty placeholder, so formations are numbered 1..NUM_FORMACOES. Each row holds the
// pitch codes of screen slots 1..11, and every row starts with code 1 for the goalkeeper's shirt.
const Formacao FORMACOES[NUM_FORMACOES + 1] = {
    {"", {}},
    {"5-4-1", {1, 20, 11, 13, 14, 16, 2, 9, 6, 4, 8}},
    {"5-3-2", {1, 22, 24, 12, 14, 16, 2, 9, 6, 4, 8}},
    {"4-5-1", {1, 23, 11, 13, 15, 2, 9, 6, 8, 10, 17}},
    {"4-4-2", {1, 22, 24, 11, 13, 14, 16, 2, 9, 6, 8}},
    {TRADUZIVEL("4-4-2 Def."), {1, 19, 21, 11, 12, 13, 15, 2, 9, 6, 8}},
    {TRADUZIVEL("4-4-2 Ofen."), {1, 22, 24, 12, 14, 15, 16, 2, 9, 6, 8}},
    {"4-3-3", {1, 22, 23, 24, 12, 14, 16, 2, 9, 6, 8}},
    {TRADUZIVEL("4-3-3 Def."), {1, 19, 20, 21, 11, 13, 15, 2, 9, 6, 8}},
    {"3-5-2", {1, 22, 24, 11, 13, 15, 4, 6, 8, 10, 17}},
    {"3-4-3", {1, 18, 25, 23, 11, 13, 4, 6, 8, 10, 17}},
};

// Every code and shirt starts at -1 (empty), index 0 included, although the screen uses only
// indices from 1.
TelaEscalacao::TelaEscalacao() {
    std::fill(std::begin(codigos), std::end(codigos), -1);
    std::fill(std::begin(jogadores), std::end(jogadores), -1);
}

namespace {

// Negative values, so a filter left at QUALQUER is skipped by toma's `>= 0` tests; escolhe
// replaces DOCODIGO with the code's own side or role.
constexpr int QUALQUER = -1;
constexpr int DOCODIGO = -2;  // the target code's own side or role

// One fallback step: the group searched, how many passes (1..3) to try, and the side and role
// filters of its first pass.
struct Alternativa {
    int grupo;
    int passadas;
    int lado;    // DOCODIGO or QUALQUER
    int estilo;  // DOCODIGO, QUALQUER or a fixed role
};

// Groups tried for each code, in order.
int alternativas(int codigo, Selecao selecao, Alternativa (&a)[3]) {
    // A human selection accepts only a goalkeeper on code 1, while the computer may fall back to a
    // lateral and then a defender.
    if (codigo == 1) {
        a[0] = {GOLEIRO, 3, DOCODIGO, DOCODIGO};
        if (selecao == Selecao::humana) return 1;
        a[1] = {LATERAL, 3, DOCODIGO, DOCODIGO};
        a[2] = {ZAGUEIRO, 3, DOCODIGO, DOCODIGO};
        return 3;
    }
    if (codigo == 2 || codigo == 9) {
        a[0] = {LATERAL, 3, DOCODIGO, DOCODIGO};
        a[1] = {MEIO_CAMPO, 3, DOCODIGO, DOCODIGO};
        a[2] = {ZAGUEIRO, 3, DOCODIGO, DOCODIGO};
        return 3;
    }
    if (codigo >= 3 && codigo <= 8) {
        a[0] = {ZAGUEIRO, 3, DOCODIGO, DOCODIGO};
        // A single pass, any side, role 0 fixed.
        a[1] = {MEIO_CAMPO, 1, QUALQUER, 0};
        a[2] = {LATERAL, 3, DOCODIGO, QUALQUER};
        return 3;
    }
    if (codigo == 10 || codigo == 17) {
        a[0] = {LATERAL, 3, DOCODIGO, DOCODIGO};
        a[1] = {MEIO_CAMPO, 3, DOCODIGO, 1};
        return 2;
    }
    if (codigo >= 11 && codigo <= 13) {
        a[0] = {MEIO_CAMPO, 3, DOCODIGO, DOCODIGO};
        return 1;
    }
    if (codigo >= 14 && codigo <= 16) {
        a[0] = {MEIO_CAMPO, 3, DOCODIGO, DOCODIGO};
        a[1] = {LATERAL, 3, DOCODIGO, DOCODIGO};
        a[2] = {ATACANTE, 3, DOCODIGO, DOCODIGO};
        return 3;
    }
    if (codigo >= 18 && codigo <= 25) {
        a[0] = {ATACANTE, 3, DOCODIGO, 1};
        a[1] = {MEIO_CAMPO, 3, DOCODIGO, 1};
        return 2;
    }
    // An unknown code gets no steps, so escolhe returns -1 for it.
    return 0;
}

// Returns the first untaken candidate of the group in list order, which is the best one when the
// list was sorted best first. It marks that candidate taken and returns -1 when none fits.
int toma(std::vector<Candidato>& cs, int grupo, int lado, int estilo) {
    for (Candidato& c : cs) {
        if (c.tomado || c.grupo != grupo) continue;
        if (lado >= 0 && c.lado != lado) continue;
        if (estilo >= 0 && c.estilo != estilo) continue;
        c.tomado = true;
        return c.jogador;
    }
    return -1;
}

// Index 0 and out-of-range indices count as no player of the club.
bool jogadordoclube(const Jogo& jogo, int j, int clube) {
    return j > 0 && static_cast<size_t>(j) < jogo.jogadores.size() && jogo.jogadores[static_cast<size_t>(j)].time == clube;
}

escalacao_ escalacaovazia() {
    // The zeroed record leaves slot players and codes at 0, and bench places 1..NUM_RESERVAS are
    // set to -1 (empty).
    escalacao_ e = registrozerado<escalacao_>();
    for (int k = 1; k <= NUM_RESERVAS; ++k) e.reservas[k] = -1;
    return e;
}

int novaescalacao(Jogo& jogo, int clube) {
    // push_back may move the table, so references into escalacoes must be taken after this call,
    // as confirmaescalacao and escalacaocomputador do.
    jogo.rodada.escalacoes.push_back(escalacaovazia());
    const int e = static_cast<int>(jogo.rodada.escalacoes.size()) - 1;
    jogo.times.at(static_cast<size_t>(clube)).escalacao = e;
    return e;
}

} // namespace

int codigododia(const Jogo& jogo) {
    const int c = jogo.estado.competicaoatual;
    // Out-of-range counters fall back to 0, so callers always get a code in 0..NUM_COMPETICOES-1.
    return c >= 0 && c < NUM_COMPETICOES ? c : 0;
}

namespace {

// Staged matching for a code: `toma(grupo, lado, estilo)` takes the best free candidate.
template <class Toma>
int escolhe(int codigo, Selecao selecao, Toma&& toma) {
    // Invalid codes are refused before ESTILO is indexed with them.
    if (!campo::codigovalido(codigo)) return -1;
    const int ladocodigo = campo::ladocodigo(codigo);
    const int estilocodigo = campo::ESTILO[codigo];
    Alternativa alt[3];
    const int n = alternativas(codigo, selecao, alt);
    for (int k = 0; k < n; ++k) {
        const int lado = alt[k].lado == DOCODIGO ? ladocodigo : QUALQUER;
        const int estilo = alt[k].estilo == DOCODIGO ? estilocodigo : alt[k].estilo;
        // Pass 1 filters on side and role, pass 2 drops the side, and pass 3 drops the role as
        // well. For lateral code 2: a lateral on the code's side with its role, then a lateral of
        // that role on any side, then any lateral. The same three passes then run for midfielders
        // and then for defenders.
        for (int passada = 1; passada <= alt[k].passadas; ++passada) {
            const int j = toma(alt[k].grupo, passada == 1 ? lado : QUALQUER, passada < 3 ? estilo : QUALQUER);
            if (j > 0) return j;
        }
    }
    return -1;
}

// The candidates split by group, each group best first: a pick looks only at its own
// group and skips the taken ones at its head. Takes the same player `toma` would.
struct PorGrupo {
    // One list per group 0..4; poe drops candidates of any other group.
    std::vector<Candidato> grupos[5];
    size_t livre[5] = {};  // before this place, every candidate of the group is taken

    void limpa() {
        for (auto& g : grupos) g.clear();
        std::fill(std::begin(livre), std::end(livre), 0);
    }
    // The candidate is copied in, so taken marks live here and not in the caller's list. Feeding
    // candidates in sorted order keeps each group best first.
    void poe(const Candidato& c) {
        if (c.grupo >= 0 && c.grupo < 5) grupos[c.grupo].push_back(c);
    }
    int toma(int grupo, int lado, int estilo) {
        if (grupo < 0 || grupo >= 5) return -1;
        std::vector<Candidato>& g = grupos[grupo];
        size_t& k0 = livre[grupo];
        while (k0 < g.size() && g[k0].tomado) ++k0;
        for (size_t k = k0; k < g.size(); ++k) {
            Candidato& c = g[k];
            if (c.tomado) continue;
            if (lado >= 0 && c.lado != lado) continue;
            if (estilo >= 0 && c.estilo != estilo) continue;
            c.tomado = true;
            return c.jogador;
        }
        return -1;
    }
};

} // namespace

int escolheporposicao(int codigo, std::vector<Candidato>& candidatos, Selecao selecao) {
    // Flat-list taker: the whole list is scanned on each try.
    return escolhe(codigo, selecao, [&](int grupo, int lado, int estilo) { return toma(candidatos, grupo, lado, estilo); });
}

int escolhereserva(int grupo, std::vector<Candidato>& candidatos) {
    // Used for bench places: the first free candidate of the group, with no side or role filter.
    return toma(candidatos, grupo, QUALQUER, QUALQUER);
}

Situacao situacaojogador(const Jogo& jogo, int jogador) {
    const jogador_& j = jogo.jogadores.at(static_cast<size_t>(jogador));
    const int codigo = codigododia(jogo);
    // The checks run in this order and the first one that holds decides. For example, a player who
    // is both injured and suspended reports contundido. An expired contract counts only for a club
    // that clubereal accepts.
    if (jogo.clubereal(j.time) && j.fimcontrato < jogo.dataatual) return Situacao::contratoexpirado;
    if (j.lesaoate > jogo.dataatual) return Situacao::contundido;
    // Three or more cards, or matches left to serve, in today's competition.
    if (j.cartoes[codigo] >= 3 || j.suspensao[codigo] > 0) return Situacao::suspenso;
    if (j.marcatransferencia) return Situacao::soproximojogo;
    return Situacao::disponivel;
}

std::string_view textosituacao(Situacao s) {
    switch (s) {
        case Situacao::contratoexpirado: return traduz("Contrato expirado");
        case Situacao::contundido: return traduz("Jogador contundido");
        case Situacao::suspenso: return traduz("Suspenso para este jogo");
        case Situacao::soproximojogo: return traduz("Disponível só no próximo jogo");
        // disponivel, and any value not listed, gives empty text.
        default: return "";
    }
}

int slotindisponivel(const Jogo& jogo, const TelaEscalacao& tela) {
    // Bench slots 12..18 are checked as well as the starters. Slot numbers start at 1, so 0 can
    // mean none.
    for (int k = 1; k <= NUM_TITULARES + NUM_RESERVAS; ++k) {
        const int j = tela.jogadores[k];
        if (j > 0 && static_cast<size_t>(j) < jogo.jogadores.size() && indisponivel(situacaojogador(jogo, j))) return k;
    }
    return 0;
}

std::string textoindisponivel(const Jogo& jogo, const TelaEscalacao& tela, int slot) {
    if (slot < 1 || slot > NUM_TITULARES + NUM_RESERVAS) return {};
    const int j = tela.jogadores[slot];
    if (j <= 0 || static_cast<size_t>(j) >= jogo.jogadores.size()) return {};
    // Any situation other than injury takes the suspension wording, matching the two reasons
    // slotindisponivel reports.
    const bool contundido = situacaojogador(jogo, j) == Situacao::contundido;
    // One whole sentence per case, so that a translation can build each its own way.
    const char* modelo;
    // Slots up to NUM_TITULARES are starters; higher slots are the bench.
    if (slot <= NUM_TITULARES)
        modelo = contundido ? traduz("%1 está contundido e não pode jogar.\n"
                                     "Tire-o do time titular antes de confirmar a escalação.")
                            : traduz("%1 está suspenso e não pode jogar.\n"
                                     "Tire-o do time titular antes de confirmar a escalação.");
    else
        modelo = contundido ? traduz("%1 está contundido e não pode jogar.\n"
                                     "Tire-o do banco de reservas antes de confirmar a escalação.")
                            : traduz("%1 está suspenso e não pode jogar.\n"
                                     "Tire-o do banco de reservas antes de confirmar a escalação.");
    // %1 is filled with the player's name in UTF-8.
    return preenche(modelo, {jogo.jogadores[static_cast<size_t>(j)].nome.utf8()});
}

TelaEscalacao selecaoautomatica(Jogo& jogo, int clube, int formacao) {
    TelaEscalacao tela;
    // An out-of-range formation gives an all-empty screen, and no player flag is touched.
    if (formacao < 1 || formacao > NUM_FORMACOES) return tela;
    std::vector<Candidato> cs;
    for (const int32_t i : elencode(jogo, clube)) {
        jogador_& j = jogo.jogadores[static_cast<size_t>(i)];
        const Situacao s = situacaojogador(jogo, i);
        // Injured or suspended players are skipped, and so are those with an expired contract or a
        // transfer mark. Only the remaining players have titular reset, so a skipped player keeps
        // his old mark.
        if (indisponivel(s) || poupado(s)) continue;
        j.titular = 0;
        cs.push_back({i, j.posicao, j.lado, j.estilo});
    }
    // Sorted by strength, then energy, both descending; the stable sort keeps roster order on full
    // ties.
    std::stable_sort(cs.begin(), cs.end(), [&](const Candidato& a, const Candidato& b) {
        const jogador_& x = jogo.jogadores[static_cast<size_t>(a.jogador)];
        const jogador_& y = jogo.jogadores[static_cast<size_t>(b.jogador)];
        if (x.forca != y.forca) return x.forca > y.forca;
        return x.energia > y.energia;
    });
    for (int k = 1; k <= NUM_TITULARES; ++k) {
        tela.codigos[k] = FORMACOES[formacao].codigos[k - 1];
        // The human selection puts only a real goalkeeper on code 1. A shirt with no match stays
        // -1 and marks no one.
        tela.jogadores[k] = escolheporposicao(tela.codigos[k], cs, Selecao::humana);
        if (tela.jogadores[k] > 0) jogo.jogadores[static_cast<size_t>(tela.jogadores[k])].titular = 1;
    }
    // The bench groups come from GRUPORESERVA. Players already taken as starters are skipped
    // because their candidates are marked.
    for (int b = 1; b <= NUM_RESERVAS; ++b) {
        const int j = escolhereserva(GRUPORESERVA[b], cs);
        tela.jogadores[NUM_TITULARES + b] = j;
        if (j > 0) jogo.jogadores[static_cast<size_t>(j)].titular = 2;
    }
    return tela;
}

bool confirmaescalacao(Jogo& jogo, int clube, const TelaEscalacao& tela) {
    // With the option on, the screen is stored before the checks below, so a screen that is then
    // refused is stored too. A club without a record gets a zeroed one first.
    if (jogo.estado.opescalacao) {
        auto& salvas = jogo.escalacoessalvas;
        auto it = std::find_if(salvas.begin(), salvas.end(), [&](const escalacaosalva_& s) { return s.time == clube; });
        if (it == salvas.end()) {
            salvas.push_back(registrozerado<escalacaosalva_>());
            it = salvas.end() - 1;
            it->time = clube;
        }
        for (int k = 1; k <= NUM_TITULARES; ++k) it->posicoes[k - 1] = tela.codigos[k];
        for (int k = 1; k <= NUM_TITULARES + NUM_RESERVAS; ++k)
            it->jogadores[k - 1] = tela.jogadores[k] > 0 ? tela.jogadores[k] : -1;
    }
    for (int k = 1; k <= NUM_TITULARES; ++k) {
        // Each pitch shirt needs a player of this club and a valid code. Otherwise the message is
        // shown and nothing else changes.
        if (!jogadordoclube(jogo, tela.jogadores[k], clube) || !campo::codigovalido(tela.codigos[k])) {
            jogo.telas->mensagem(
                traduz("Selecione 11 jogadores, arrastando-os da lista   sobre  as camisas.\n"
                       "Ou selecionando uma tática  automática."));
            return false;
        }
    }
    // Every roster player's marks are cleared before the new line-up sets them again.
    for (const int32_t i : elencode(jogo, clube)) {
        jogador_& j = jogo.jogadores[static_cast<size_t>(i)];
        j.escalado = 0;
        j.titular = 0;
        j.marcatransferencia = 0;
    }
    const int e = novaescalacao(jogo, clube);
    escalacao_& l = jogo.rodada.escalacoes[static_cast<size_t>(e)];
    // The energy and contract effects below apply only when the day's code is below 7.
    const bool declube = codigododia(jogo) < 7;
    for (int k = 1; k <= NUM_TITULARES; ++k) {
        const int slot = slotdatela(k);
        const int jj = tela.jogadores[k];
        l.posicoes[slot] = tela.codigos[k];
        l.titulares[slot] = jj;
        for (int b = 1; b <= NUM_RESERVAS; ++b)
            if (l.reservas[b] == jj) l.reservas[b] = -1;
        jogador_& j = jogo.jogadores[static_cast<size_t>(jj)];
        j.escalado = 1;
        j.marcajogo = 1;
        if (!declube) continue;
        // Energy below 15, unless habilidade1 is 12, sets moral to 1 and the energy mark, and
        // calls the tired-player notice when one is set.
        if (j.energia < 15 && j.habilidade1 != 12) {
            j.moral = 1;
            j.marcaenergia = 1;
            if (jogo.rodada.avisos.cansado) jogo.rodada.avisos.cansado(jj);
        }
        if (j.fimcontrato < jogo.dataatual) {
            j.energia -= 10;
            // An expired contract costs 10 energy, and a result below zero becomes 5: energy 6
            // gives -4, which becomes 5.
            if (j.energia < 0) j.energia = 5;
        }
    }
    // The bench is compacted: shirts without a player of the club are skipped, so later players
    // move up and places fill from 1 with no gaps.
    int lugar = 1;
    for (int k = NUM_TITULARES + 1; k <= NUM_TITULARES + NUM_RESERVAS; ++k) {
        const int jj = tela.jogadores[k];
        if (!jogadordoclube(jogo, jj, clube)) continue;
        jogador_& j = jogo.jogadores[static_cast<size_t>(jj)];
        j.escalado = 0;
        j.titular = 2;
        l.reservas[lugar++] = jj;
    }
    // The zone values are worked out before the line-up is used.
    calculaforca(jogo, e);
    return true;
}

int sorteiaformacao(Jogo& jogo) { return formacaodosorteio(jogo.aleatorio(100)); }

int formacaodosorteio(int r) {
    // Shares of the 100 draws: 1, 2 and 3 get two draws each, 4 gets 32 (draw 4 and draws 7..37),
    // 5 and 6 get 11 each, 7 gets 5, 8 gets 7, 9 gets 26 and 10 gets 2. For example, draw 50 gives
    // formation 6.
    if (r <= 1) return 1;
    if (r <= 3) return 2;
    if (r == 4) return 4;
    if (r <= 6) return 3;
    if (r <= 37) return 4;
    if (r <= 48) return 5;
    if (r <= 59) return 6;
    if (r <= 64) return 7;
    if (r <= 71) return 8;
    if (r <= 97) return 9;
    return 10;
}

void escalacaocomputador(Jogo& jogo, int clube) {
    const int e = novaescalacao(jogo, clube);
    const int codigo = codigododia(jogo);

    // Best score first, then more energy, then table order: the keys are worked out once
    // rather than on every comparison.
    struct Chave {
        int64_t pontos;
        int32_t energia;
        int32_t ordem;
    };
    // Kept from one line-up to the next: a day makes hundreds of them, each from a short list.
    thread_local std::vector<Candidato> cs;
    thread_local std::vector<Chave> chaves;
    thread_local PorGrupo porgrupo;
    cs.clear();
    chaves.clear();
    // Unlike the human screen, players with an expired contract or a transfer mark stay eligible;
    // only injury and suspension exclude. The role is worked out again and written back to the
    // player.
    for (const int32_t i : elencode(jogo, clube)) {
        jogador_& j = jogo.jogadores[static_cast<size_t>(i)];
        if (j.time != clube) continue;
        if (j.cartoes[codigo] >= 3 || j.suspensao[codigo] != 0 || j.lesaoate > jogo.dataatual) continue;
        j.estilo = derivaestilo(j);
        j.escalado = 0;
        // A player below 20 energy is lifted to 30 plus aleatorio(10).
        if (j.energia < 20) j.energia = 30 + jogo.aleatorio(10);
        const int64_t meia = divpar(j.forca, 2);
        // The score is half the strength, plus that half scaled by the energy percentage. With
        // strength 80 and energy 50: 40 + 20 = 60. With strength 70 and energy 100: 35 + 35 = 70.
        chaves.push_back({meia + divpar(meia * j.energia, 100), j.energia, static_cast<int32_t>(cs.size())});
        cs.push_back({i, j.posicao, j.lado, j.estilo});
    }
    // Table order is the last key, so full ties always sort the same way.
    std::sort(chaves.begin(), chaves.end(), [](const Chave& a, const Chave& b) {
        if (a.pontos != b.pontos) return a.pontos > b.pontos;
        if (a.energia != b.energia) return a.energia > b.energia;
        return a.ordem < b.ordem;
    });
    // The thread_local buffers keep their contents between calls, so they must be emptied here
    // before each line-up is built.
    porgrupo.limpa();
    for (const Chave& c : chaves) porgrupo.poe(cs[static_cast<size_t>(c.ordem)]);
    auto tomaporgrupo = [&](int grupo, int lado, int estilo) { return porgrupo.toma(grupo, lado, estilo); };

    // The formation is drawn anew for each line-up.
    const Formacao& f = FORMACOES[sorteiaformacao(jogo)];
    escalacao_& l = jogo.rodada.escalacoes[static_cast<size_t>(e)];
    auto coloca = [&](int slot, int j) {
        l.titulares[slot] = j;
        jogador_& p = jogo.jogadores[static_cast<size_t>(j)];
        p.escalado = 1;
        p.marcajogo = 1;
    };
    for (int k = 1; k <= NUM_TITULARES; ++k) {
        const int slot = slotdatela(k);
        l.posicoes[slot] = f.codigos[k - 1];
        const int j = escolhe(f.codigos[k - 1], Selecao::computador, tomaporgrupo);
        if (j > 0) coloca(slot, j);
    }
    // Second pass for shirts still empty: any side and any role, trying groups in
    // campo::PREFERENCIA order for the code's group. A slot that finds no one keeps player 0 from
    // the zeroed record.
    for (int slot = 1; slot <= NUM_TITULARES; ++slot) {
        if (l.titulares[slot] > 0) continue;
        const int grupo = campo::GRUPO[l.posicoes[slot]];
        for (int k = 0; k < 5; ++k) {
            const int j = tomaporgrupo(campo::PREFERENCIA[grupo][k], QUALQUER, QUALQUER);
            if (j > 0) {
                coloca(slot, j);
                break;
            }
        }
    }
    // Bench places are filled from 1 with no gaps, as in confirmaescalacao.
    int lugar = 1;
    for (int b = 1; b <= NUM_RESERVAS; ++b) {
        const int j = tomaporgrupo(GRUPORESERVA[b], QUALQUER, QUALQUER);
        if (j > 0) l.reservas[lugar++] = j;
    }
    calculaforca(jogo, e);
    taticacomputador(jogo, clube);
}

void taticacomputador(Jogo& jogo, int clube) {
    time_& t = jogo.times.at(static_cast<size_t>(clube));
    int r = jogo.aleatorio(100);
    // Out of 100 draws: 0 for draws below 70, 1 for 70..79, 2 for the rest.
    t.taticas[0] = r < 70 ? 0 : (r < 80 ? 1 : 2);
    r = jogo.aleatorio(100);
    // 2 for draws below 5, 0 for 5..69, 1 for the rest.
    t.taticas[1] = r < 5 ? 2 : (r < 70 ? 0 : 1);
    r = jogo.aleatorio(100);
    t.taticas[2] = r < 70 ? 0 : 1;
}

void encerraescalacoes(Jogo& jogo, int suspensoesde) {
    // An out-of-range code turns into -1, so only the marks and clamps run.
    const int codigo = suspensoesde >= 0 && suspensoesde < NUM_COMPETICOES ? suspensoesde : -1;
    // Club by club (each player's update is his own), so the walk does not grow with the
    // retired players the table keeps.
    for (int c = 0; c < static_cast<int>(jogo.times.size()); ++c)
        for (const int32_t i : elencode(jogo, c)) {
            jogador_& j = jogo.jogadores[static_cast<size_t>(i)];
            j.marcatransferencia = 0;
            // Strength is kept to 1..100 and age to 16..70: strength 130 becomes 100, age 12
            // becomes 16.
            j.forca = std::clamp<int32_t>(j.forca, 1, 100);
            j.idade = std::clamp<int32_t>(j.idade, 16, 70);
            if (codigo < 0) continue;
            if (j.suspensao[codigo] > 0) j.suspensao[codigo] -= 1;
            // More than two cards means the cards were served and are wiped; suspensions lose one
            // match.
            if (j.cartoes[codigo] > 2) j.cartoes[codigo] = 0;
        }
}

bool carregaescalacaosalva(const Jogo& jogo, int clube, TelaEscalacao& tela) {
    // The club's first stored record is used. The screen is reset, so fields the record does not
    // hold stay -1. When no record exists, false is returned and tela is untouched.
    for (const escalacaosalva_& s : jogo.escalacoessalvas) {
        if (s.time != clube) continue;
        tela = TelaEscalacao();
        for (int k = 1; k <= NUM_TITULARES; ++k) tela.codigos[k] = s.posicoes[k - 1];
        for (int k = 1; k <= NUM_TITULARES + NUM_RESERVAS; ++k)
            tela.jogadores[k] = jogadordoclube(jogo, s.jogadores[k - 1], clube) ? s.jogadores[k - 1] : -1;
        return true;
    }
    return false;
}

std::string_view rotulocodigo(int codigo) {
    // The letters of letraposicao(), translated as a position's.
    if (codigo == 1) return traduz("G", "letra da posição");
    if (codigo == 2 || codigo == 9) return traduz("L", "letra da posição");
    if (codigo >= 3 && codigo <= 8) return traduz("Z", "letra da posição");
    if (codigo >= 10 && codigo <= 17) return traduz("M", "letra da posição");
    if (codigo >= 18 && codigo <= 25) return traduz("A", "letra da posição");
    return "";
}

// Codes outside 1..25 are not counted.
std::string textoformacao(const int32_t* codigos, int n) {
    int linhas[3] = {0, 0, 0};
    for (int i = 0; i < n; ++i) {
        const int c = codigos[i];
        // Code 1 counts in the first figure like every code up to 9. Row 4 of FORMACOES with all
        // eleven codes gives 5-4-2; its ten codes after the goalkeeper give 4-4-2.
        if (c >= 1 && c <= 9) ++linhas[0];
        else if (c >= 10 && c <= 17) ++linhas[1];
        else if (c >= 18 && c <= 25) ++linhas[2];
    }
    return std::to_string(linhas[0]) + "-" + std::to_string(linhas[1]) + "-" + std::to_string(linhas[2]);
}

} // namespace quintaro
