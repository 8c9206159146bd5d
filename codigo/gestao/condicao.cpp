/*
 * Keeps each player's condition and development over time: energy after matches, fractional
 * training gains or age decline, morale and squad incidents of human clubs, the season reset and
 * ageing, retirements and the death check. Training and decline both add to the accumulator
 * `evolucao`, and a full point of it becomes one point of `forca`. A retirement takes the veteran
 * out of his club and appends a youth copy of his record, and the caller recounts squads and wage
 * bills afterwards. Every random draw comes from `jogo.aleatorio`.
 */
#include "gestao/condicao.h"

#include <algorithm>
#include <vector>

#include "dados/elenco.h"
#include "dados/vocabulario.h"
#include "dados/dinheiro.h"
#include "gestao/caixapostal.h"
#include "gestao/financas.h"
#include "gestao/valores.h"
#include "utils/traducao.h"

namespace quintaro {

namespace {

// Declared early because `envelhecejogadores` uses it before its definition in the second
// anonymous namespace.
int promovejuvenil(Jogo& jogo, int jogador, const std::string& nome, int posicao);

bool clubevalido(const Jogo& jogo, int c) { return c >= 0 && c < static_cast<int>(jogo.times.size()); }
// Index 0 is rejected, so player slots start at 1.
bool jogadorvalido(const Jogo& jogo, int j) { return j > 0 && j < static_cast<int>(jogo.jogadores.size()); }
bool vinteclubes(const Jogo& jogo) { return jogo.estado.formato == 2; }


// Energy restored after a match: `campo` for an outfield player who played, `goleiro` for a
// goalkeeper who played, `fora` for one who did not.
struct Recuperacao {
    int campo, goleiro, fora;
};
// Age bands; for example, age 30 gives 20 energy for an outfield player who played, 10 for a
// goalkeeper who played and 40 for one who did not.
Recuperacao recuperacao(int idade) {
    if (idade <= 25) return {10, 5, 55};
    if (idade == 26) return {10, 5, 40};
    if (idade <= 33) return {20, 10, 40};
    if (idade <= 35) return {30, 14, 40};
    if (idade <= 45) return {30, 14, 30};
    if (idade <= 55) return {40, 18, 20};
    if (idade <= 70) return {50, 20, 10};
    return {50, 20, 5};
}

// Divisor of the training gain: more training days in a season mean a larger divisor.
int divisortreino(const Jogo& jogo, const time_& t) {
    const bool vinte = vinteclubes(jogo);
    // Band 0 covers human clubs and clubs below level 19, band 1 levels 19 to 20, band 2 higher
    // levels; a computer club at level 20 in format 2 with state championships divides by 37.
    const int faixa = (t.humano || t.nivel < 19) ? 0 : (t.nivel <= 20 ? 1 : 2);
    static constexpr int SEM[2][3] = {{20, 18, 15}, {35, 30, 28}};
    static constexpr int COM[2][3] = {{25, 24, 22}, {43, 37, 35}};
    return (jogo.estado.jogaestaduais ? COM : SEM)[vinte ? 1 : 0][faixa];
}

// Base gain read from a table by club level (row) and age (column): ages 17 to 22 map to columns 0
// to 5, 23 to 24 to 6, 25 to 7, 26 to 28 to 8, and 29 to 31 to 9. For example, level 16 at age 20
// gives row 1, column 3, which is 6.
int ganhobase(int nivel, int idade) {
    if (idade <= 16 || idade >= 32) return 0;
    static constexpr int TABELA[4][10] = {{11, 10, 9, 8, 7, 6, 5, 5, 5, 4},
                                          {10, 9, 7, 6, 6, 6, 6, 5, 5, 5},
                                          {9, 8, 7, 6, 6, 6, 6, 6, 5, 5},
                                          {4, 3, 2, 1, 1, 1, 1, 1, 1, 1}};
    const int linha = nivel >= 18 ? 0 : nivel >= 15 ? 1 : nivel >= 11 ? 2 : 3;
    int coluna;
    if (idade <= 22) coluna = idade - 17;
    else if (idade <= 24) coluna = 6;
    else if (idade == 25) coluna = 7;
    else if (idade <= 28) coluna = 8;
    else coluna = 9;
    return TABELA[linha][coluna];
}

// Strength above which a division lets nobody grow (0 = no cap).
int tetodivisao(int divisao) {
    // Division 1, and any value not listed, returns 0, which means no cap.
    switch (divisao) {
        case 2: return 80;
        case 3: return 60;
        case 4: return 40;
        case 5: return 30;
        default: return 0;
    }
}

// The wage bill follows the squad: a player who leaves stops being paid, a youth who
// arrives starts.
void refazfolha(Jogo& jogo, int clube) {
    defineconta(jogo, clube, &financas_::folhasemanal, folhasalarial(jogo, clube));
}

void treina(const Jogo& jogo, jogador_& j, const time_& t) {
    // Example: base 6 over divisor 20 is 0.3; morale 3 raises it to 0.31, and strength 45 lowers
    // it to 0.28 a day.
    double e = static_cast<double>(ganhobase(t.nivel, j.idade)) / divisortreino(jogo, t);
    if (j.moral == 3) e += 0.01;
    if (j.forca >= 71) e -= 0.05;
    else if (j.forca >= 51) e -= 0.04;
    else if (j.forca >= 41) e -= 0.03;
    else if (j.forca >= 30) e -= 0.02;
    // The floor means every trained player gains at least 0.01, even at strength 71 or above.
    if (e <= 0) e = 0.01;
    j.evolucao = static_cast<float>(j.evolucao + e);
    const int teto = tetodivisao(t.divisao);
    // At most one point is gained per call. A capped player keeps accumulating `evolucao` without
    // converting it.
    if (j.evolucao >= 1.0f && j.forca < 100 && (teto == 0 || j.forca < teto)) {
        j.forca += 1;
        j.evolucao -= 1.0f;
    }
    if (j.forca < 1) j.forca = 1;
}

void declina(const Jogo& jogo, jogador_& j, const time_& t) {
    // Weak players in divisions 1 to 3 are spared from declining at all.
    if ((t.divisao == 1 && j.forca <= 30) || (t.divisao == 2 && j.forca <= 20) || (t.divisao == 3 && j.forca <= 10))
        return;
    const double k = j.forca >= 71 ? 1.5 : (j.forca >= 51 ? 1.2 : 0.8);
    // At 32 with strength 40, f = 0.8, so there is no decline yet. At 33 it is 1.6, which adds
    // 1.6/30 a day outside format 2 without state championships.
    const double f = (j.idade - 31) * k;
    if (f >= 1.0) {
        const bool estaduais = jogo.estado.jogaestaduais != 0;
        const double divisor = vinteclubes(jogo) ? (estaduais ? 70 : 60) : (estaduais ? 50 : 30);
        j.evolucao = static_cast<float>(j.evolucao + f / divisor);
        if (j.evolucao >= 1.0f && j.forca > 1) {
            j.forca -= 1;
            j.evolucao -= 1.0f;
        }
    }
    if (j.forca < 1) j.forca = 1;
}

// Whether a computer club's player of that age retires with the draw r (0..99).
bool seaposenta(int idade, bool goleiro, int r) {
    // The player retires when r exceeds the limit, so the limit is the chance of staying. An
    // outfield player of 40 stays only for r from 0 to 20. Players under 36 never retire here, and
    // players of 49 or more always do.
    if (idade >= 49) return true;
    int limite;
    if (idade >= 47) limite = goleiro ? 1 : 3;
    else if (idade >= 45) limite = goleiro ? 5 : 4;
    else if (idade >= 43) limite = goleiro ? 20 : 5;
    else if (idade >= 41) limite = goleiro ? 25 : 10;
    else if (idade >= 39) limite = goleiro ? 50 : 20;
    else if (idade >= 37) limite = goleiro ? 60 : 30;
    else if (idade == 36) limite = goleiro ? 70 : 50;
    else return false;
    return r > limite;
}

int forcajuvenil(Jogo& jogo, const time_& t) {
    const int r = jogo.aleatorio(100);
    // Human clubs and clubs below level 18 get the weakest youths, levels 18 to 19 the middle
    // band, and higher levels the strongest.
    if (t.humano || t.nivel < 18) {
        if (r < 35) return 2 + jogo.aleatorio(5);
        if (r < 80) return 4 + jogo.aleatorio(8);
        if (r < 99) return 7 + jogo.aleatorio(5);
        return 10 + jogo.aleatorio(5);
    }
    if (t.nivel <= 19) {
        if (r < 10) return 8 + jogo.aleatorio(2);
        if (r < 80) return 8 + jogo.aleatorio(4);
        if (r < 99) return 10 + jogo.aleatorio(5);
        return 10 + jogo.aleatorio(7);
    }
    if (r < 10) return 10 + jogo.aleatorio(2);
    if (r < 30) return 10 + jogo.aleatorio(4);
    if (r < 40) return 12 + jogo.aleatorio(4);
    if (r < 60) return 14 + jogo.aleatorio(4);
    if (r < 80) return 15 + jogo.aleatorio(4);
    if (r < 99) return 15 + jogo.aleatorio(5);
    return 20 + jogo.aleatorio(7);
}

// Inherited talent: the better the retiring player, the better his replacement.
int bonusjuvenil(Jogo& jogo, int forca) {
    // A random column, with the row chosen by the veteran's strength; below 35 there is no bonus.
    const int escolha = jogo.aleatorio(3);
    static constexpr int BONUS[4][3] = {{30, 20, 10}, {20, 15, 10}, {10, 7, 5}, {5, 3, 2}};
    if (forca >= 90) return BONUS[0][escolha];
    if (forca >= 70) return BONUS[1][escolha];
    if (forca >= 50) return BONUS[2][escolha];
    if (forca >= 35) return BONUS[3][escolha];
    return 0;
}

void caracteristicas(Jogo& jogo, jogador_& j, int posicao) {
    struct Par {
        int a, b;
    };
    static constexpr Par GOLEIRO_[] = {{0, 2}, {2, 3}, {3, 0}};
    static constexpr Par LATERAL_[] = {{6, 10}, {6, 13}, {10, 11}};
    static constexpr Par ZAGUEIRO_[] = {{7, 10}, {7, 12}, {7, 5}};
    static constexpr Par MEIA_[] = {{7, 10}, {7, 11}, {4, 11}, {4, 9}};
    static constexpr Par ATACANTE_[] = {{9, 5}, {13, 9}, {8, 9}};
    Par p;
    // Any position outside the four named ones falls to the forward table. The style is derived
    // only after both skills are set.
    switch (posicao) {
        case GOLEIRO: p = GOLEIRO_[jogo.aleatorio(3)]; break;
        case LATERAL: p = LATERAL_[jogo.aleatorio(3)]; break;
        case ZAGUEIRO: p = ZAGUEIRO_[jogo.aleatorio(3)]; break;
        case MEIO_CAMPO: p = MEIA_[jogo.aleatorio(4)]; break;
        default: p = ATACANTE_[jogo.aleatorio(3)]; break;
    }
    j.posicao = posicao;
    j.habilidade1 = p.a;
    j.habilidade2 = p.b;
    j.estilo = derivaestilo(j);
}

} // namespace

void recuperaenergia(Jogo& jogo, int jogador) {
    if (!jogadorvalido(jogo, jogador)) return;
    jogador_& j = jogo.jogadores[static_cast<size_t>(jogador)];
    const Recuperacao r = recuperacao(j.idade);
    // `marcajogo` tells whether the player played; it is cleared below, so a later call without a
    // match counts as rest. For example, age 30, outfield, played, energy 60 gives 80, or 83 for a
    // star.
    int e = j.energia + (j.marcajogo ? (j.posicao == GOLEIRO ? r.goleiro : r.campo) : r.fora);
    if (j.estrela) e += 3;
    const bool humano = clubevalido(jogo, j.time) && jogo.times[static_cast<size_t>(j.time)].humano;
    // A computer club's player below 30 is redrawn to somewhere from 20 up, which can also land
    // below the computed value.
    if (!humano && e < 30) e = 20 + jogo.aleatorio(20);
    if (e > 100) e = 100;
    if (e < 0) e = 5;
    j.energia = e;
    j.marcajogo = 0;
}

void recuperaenergiatime(Jogo& jogo, int clube) {
    for (const int32_t i : elencode(jogo, clube)) recuperaenergia(jogo, i);
}

void treinamento(Jogo& jogo, bool estadual) {
    // Club by club: a player's training reads only himself and his club, and the clubs
    // that do not train (outside the divisions) are passed over whole.
    for (size_t c = 0; c < jogo.times.size(); ++c) {
        const time_& t = jogo.times[c];
        if (estadual ? !jogo.clubereal(static_cast<int>(c)) : (t.divisao < 1 || t.divisao > 4)) continue;
        for (const int32_t i : elencode(jogo, static_cast<int>(c))) {
            jogador_& j = jogo.jogadores[static_cast<size_t>(i)];
            // Age 32 is the boundary at which `ganhobase` would give 0 anyway. Older players only
            // decline.
            if (j.idade < 32) treina(jogo, j, t);
            else declina(jogo, j, t);
        }
    }
}

void moraldoelenco(Jogo& jogo, int clube) {
    if (!clubevalido(jogo, clube) || !jogo.times[static_cast<size_t>(clube)].humano) return;
    const std::span<const int32_t> doclube = elencode(jogo, clube);
    // The squad indices are copied into a vector that the incident draws below index into.
    const std::vector<int> elenco(doclube.begin(), doclube.end());
    const int limite = vinteclubes(jogo) ? 10 : 7;
    for (int i : elenco) {
        jogador_& j = jogo.jogadores[static_cast<size_t>(i)];
        // `conflito` counts down weekly; from 4 it reaches 1 after three calls, and the fourth
        // call gives back one morale level and clears it.
        if (j.conflito == 1) {
            j.moral += 1;
            j.conflito = 0;
        } else if (j.conflito > 1) {
            j.conflito -= 1;
        }
        // `limite` is 7 or 10 depending on the format. Past it, about 4 draws in 10 cost a morale
        // level and send a message, then restart the count.
        if (j.contadormoral > limite && jogo.aleatorio(10) > 5) {
            j.contadormoral = 0;
            j.marcamoral = 1;
            j.moral -= 1;
            novamensagem(jogo, clube, MSG_JOGADOR, 2, 0, 0, i);
        }
        j.moral = std::clamp(j.moral, 1, 3);
    }
    const int n = static_cast<int>(elenco.size());
    // One chance in 100 a week, and only with two or more players, so the redraw loop for `b` can
    // end.
    if (jogo.aleatorio(100) == 1 && n >= 2) {
        // A fight in training between two different players.
        const int a = jogo.aleatorio(n);
        int b = jogo.aleatorio(n);
        while (b == a) b = jogo.aleatorio(n);
        for (int k : {a, b}) {
            jogador_& j = jogo.jogadores[static_cast<size_t>(elenco[static_cast<size_t>(k)])];
            j.moral = 1;
            j.conflito = 4;
        }
        novamensagem(jogo, clube, MSG_JOGADOR, 4, 0, elenco[static_cast<size_t>(b)], elenco[static_cast<size_t>(a)]);
    }
    // Only clubs with supporter confidence below 20, at 1 chance in 30 a week.
    if (jogo.times[static_cast<size_t>(clube)].conftorcida < 20 && jogo.aleatorio(30) == 1 && n >= 1) {
        // A player attacked by the supporters.
        const int atacado = elenco[static_cast<size_t>(jogo.aleatorio(n))];
        jogador_& j = jogo.jogadores[static_cast<size_t>(atacado)];
        j.moral = 1;
        j.conflito = 4;
        novamensagem(jogo, clube, MSG_JOGADOR, 5, 0, 0, atacado);
    }
}

void classemoral(Jogo& jogo, int clube) {
    if (!clubevalido(jogo, clube)) return;
    int a = 0, b = 0, c = 0;
    for (int i : elencode(jogo, clube)) {
        const int m = jogo.jogadores[static_cast<size_t>(i)].moral;
        if (m <= 1) ++a;
        else if (m == 2) ++b;
        else ++c;
    }
    time_& t = jogo.times[static_cast<size_t>(clube)];
    // A level wins when its count exceeds the other two levels together. Otherwise, low wins when
    // it outnumbers high, and ties fall to 2. Example: 3 low, 5 mid, 10 high gives 3, kept because
    // there are at most 4 low and at most 7 mid.
    if (a + b < c) t.moralelenco = 3;
    else if (a + c < b) t.moralelenco = 2;
    else if (c < a) t.moralelenco = 1;
    else t.moralelenco = 2;
    if (t.moralelenco == 3 && (a > 4 || b > 7)) t.moralelenco = 2;

    // A heavy result can drop a level; for result 4, any draw above 5 drops it and adds 5 to the
    // recovery countdown.
    if (t.resultado >= 1 && t.resultado <= 4) {
        static constexpr int LIMITE[5] = {0, 50, 40, 20, 5};
        static constexpr int RECUPERA[5] = {0, 3, 3, 4, 5};
        if (jogo.aleatorio(100) > LIMITE[t.resultado]) {
            t.moralelenco -= 1;
            t.recuperamoral += RECUPERA[t.resultado];
        }
    }
    // Cleared so that each result is weighed only once.
    t.resultado = 0;
    // The countdown returns one level when it runs out; a value of 3 restores it on the third
    // call.
    if (t.recuperamoral > 1) {
        t.recuperamoral -= 1;
    } else if (t.recuperamoral == 1) {
        t.moralelenco += 1;
        t.recuperamoral = 0;
    }
    t.moralelenco = std::clamp(t.moralelenco, 1, 3);
}

void iniciojogadores(Jogo& jogo) {
    // Contracts of human clubs that ran out before the last day of the season just played.
    const data ultimodia = jogo.calendario[DIAS_TEMPORADA].data;
    for (size_t i = 1; i < jogo.jogadores.size(); ++i) {
        jogador_& j = jogo.jogadores[i];
        if (!clubevalido(jogo, j.time)) continue;
        // Competition slot 0 keeps its bookings and suspensions.
        for (int c = 1; c < NUM_COMPETICOES; ++c) j.cartoes[c] = j.suspensao[c] = 0;
        j.energia = 100;
        j.passe = paramoeda(valorpasse(jogo, static_cast<int>(i)));
        const bool humano = jogo.times[static_cast<size_t>(j.time)].humano != 0;
        // Computer clubs always get a new wage; human clubs only for contracts that ended before
        // that day.
        if (!humano || j.fimcontrato < ultimodia) j.salario = paramoeda(salariobase(jogo, static_cast<int>(i)));
    }
}

void envelhecejogadores(Jogo& jogo) {
    // Youth players appended by the retirements are not aged in the season they arrive.
    // Nothing in the loop reads the squad counts, so the clubs that lost a veteran are
    // recounted together at the end rather than once per retirement.
    const size_t n = jogo.jogadores.size();
    std::vector<int> recontar;
    std::vector<char> marcado(jogo.times.size(), 0);
    for (size_t i = 1; i < n; ++i) {
        jogador_& j = jogo.jogadores[i];
        if (!clubevalido(jogo, j.time)) continue;
        j.idade += 1;
        if (jogo.times[static_cast<size_t>(j.time)].humano) continue;
        j.avenda = 0;
        if (j.emprestimo == 1) j.emprestimo = 0;
        if (j.idade < 36) continue;
        const int r = jogo.aleatorio(100);
        if (!seaposenta(j.idade, j.posicao == GOLEIRO, r)) continue;
        // Read before the retirement, which moves the player to club -1. `marcado` keeps each club
        // in `recontar` once.
        const int clube = j.time;
        if (promovejuvenil(jogo, static_cast<int>(i), "", -1) >= 0 && !marcado[static_cast<size_t>(clube)]) {
            marcado[static_cast<size_t>(clube)] = 1;
            recontar.push_back(clube);
        }
    }
    recontaelencos(jogo, recontar);
}

void temporadajogadores(Jogo& jogo) {
    // Values and wages are recomputed before the age goes up.
    iniciojogadores(jogo);
    envelhecejogadores(jogo);
}

int aposenta(Jogo& jogo, int jogador, const std::string& nome, int posicao) {
    const int indice = promovejuvenil(jogo, jogador, nome, posicao);
    if (indice >= 0) {
        // The youth was placed at the veteran's club, so that club's squad and wage bill are
        // refreshed.
        const int clube = jogo.jogadores[static_cast<size_t>(indice)].time;
        recontaelenco(jogo, clube);
        refazfolha(jogo, clube);
    }
    return indice;
}

namespace {
// The retirement itself; the squad counts are left to the caller.
int promovejuvenil(Jogo& jogo, int jogador, const std::string& nome, int posicao) {
    if (!jogadorvalido(jogo, jogador)) return -1;
    const int clube = jogo.jogadores[static_cast<size_t>(jogador)].time;
    if (!clubevalido(jogo, clube)) return -1;
    // The veteran leaves first; his record is then copied, so every field not reset below is
    // inherited, such as the name when `nome` is empty and the position and skills when `posicao`
    // is -1.
    mudaclube(jogo, jogador, -1);
    jogador_ novo = jogo.jogadores[static_cast<size_t>(jogador)];
    const jogador_& velho = jogo.jogadores[static_cast<size_t>(jogador)];
    novo.time = clube;
    const time_& t = jogo.times[static_cast<size_t>(clube)];

    const int r = jogo.aleatorio(100);
    // Age 20 for 35 of 100 draws, 19 for 40, 18 for 14, and 17 for 11.
    const int idade = r < 35 ? 20 : r < 75 ? 19 : r < 89 ? 18 : 17;
    int forca = forcajuvenil(jogo, t);
    // `velho` is read only before `acrescentajogador`, which appends to the same vector the
    // reference points into.
    forca += bonusjuvenil(jogo, velho.forca);
    // A star veteran passes stardom on one time in two; otherwise it happens one time in 70.
    const bool estrela = velho.estrela ? jogo.aleatorio(2) == 1 : jogo.aleatorio(70) == 1;
    novo.estrela = estrela ? 1 : 0;
    if (estrela) forca += 10 + jogo.aleatorio(10);
    if (!nome.empty()) novo.nome.define(nome);

    novo.idade = idade;
    novo.forca = std::clamp(forca, 1, 100);
    novo.lesaoate = jogo.dataatual;
    novo.energia = 100;
    novo.moral = 3;
    novo.camisa = 0;
    novo.evolucao = 0;
    novo.gols = novo.cartoestotal = novo.jogos = 0;
    if (posicao >= GOLEIRO && posicao <= ATACANTE) caracteristicas(jogo, novo, posicao);
    novo.contadormoral = novo.contrato1 = novo.conflito = 0;
    novo.marcamoral = novo.marcaenergia = novo.contrato2 = 0;
    for (int c = 0; c < NUM_COMPETICOES; ++c) novo.cartoes[c] = novo.suspensao[c] = 0;
    // A youth player starts with no loan and no sale of his own, whatever the veteran had.
    novo.emprestimo = 0;
    novo.avenda = 0;
    novo.marcajogo = novo.escalado = 0;

    const int indice = acrescentajogador(jogo, novo);
    // The new record is the last one appended. Its value, asking price and wage are computed from
    // its own stats, and it gets a 4-week contract.
    jogador_& j = jogo.jogadores.back();
    j.passe = paramoeda(valorpasse(jogo, indice));
    j.precopedido = j.passe;
    j.salario = paramoeda(salariobase(jogo, indice));
    defineContratoSemanas(jogo, 4, indice);
    return indice;
}
} // namespace

bool aposentajogador(Jogo& jogo, int jogador) {
    if (!jogadorvalido(jogo, jogador) || !clubevalido(jogo, jogo.jogadores[static_cast<size_t>(jogador)].time))
        return false;
    const auto pedido = jogo.telas->aposentadoria(jogo, jogador);
    // Cancelling the screen or leaving the name empty retires nobody.
    if (!pedido || pedido->first.empty()) return false;
    const int posicao = pedido->second;
    const bool mesma = posicao == jogo.jogadores[static_cast<size_t>(jogador)].posicao;
    // A position equal to the current one or outside 0 to 4 is passed as -1, so the skills are
    // redrawn only on a real change.
    return aposenta(jogo, jogador, pedido->first, mesma || posicao < 0 || posicao > 4 ? -1 : posicao) >= 0;
}

int verificaobito(Jogo& jogo, int clube) {
    if (!clubevalido(jogo, clube) || !jogo.times[static_cast<size_t>(clube)].humano) return -1;
    // Players older than 52 are at risk. Those up to 60 die only on a 1-in-3 draw; older ones
    // always die. At most one player dies per call, because the function returns at the first
    // death, after the recount, the wage bill and a 5-point penalty.
    for (const int32_t i : copiaelenco(jogo, clube)) {
        jogador_& j = jogo.jogadores[static_cast<size_t>(i)];
        if (j.idade <= 52) continue;
        const bool sorteio = jogo.aleatorio(3) == 1;
        if (!sorteio && j.idade <= 60) continue;
        mudaclube(jogo, i, -1);
        recontaelenco(jogo, clube);
        refazfolha(jogo, clube);
        jogo.times[static_cast<size_t>(clube)].pontos[1] -= 5;
        jogo.telas->falecimento(jogo, i, traduz(TEXTO_FALECIMENTO), traduz(TEXTO_FALECIMENTO_PONTOS));
        return i;
    }
    return -1;
}

} // namespace quintaro
