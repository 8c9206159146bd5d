#include "gestao/tecnicoautomatico.h"

#include <algorithm>

#include "competicoes/calendario.h"
#include "dados/elenco.h"
#include "gestao/amistosos.h"
#include "gestao/computador.h"
#include "gestao/condicao.h"
#include "gestao/contratos.h"
#include "gestao/financas.h"
#include "gestao/mercado.h"
#include "gestao/painelclube.h"
#include "partida/controle.h"
#include "partida/motor.h"
#include "utils/numeros.h"

namespace quintaro {

namespace {

// The squad the coach wants by position (goalkeeper, full-back, centre-back, midfielder,
// forward): the regulars of a 4-4-2 and a cover or two for each.
constexpr int TITULARES[5] = {1, 2, 2, 4, 2};
constexpr int NECESSARIOS[5] = {2, 4, 4, 6, 4};
// Players the coach keeps at least, so that a national team's call-ups still leave a squad.
constexpr int MINIMO_ELENCO = 20;
// Energy below which a starter is taken off at half time, for a fresher player of his group.
constexpr int CANSADO = 80;

const jogador_& jog(const Jogo& jogo, int j) { return jogo.jogadores[static_cast<size_t>(j)]; }

// What a player gives a shirt today, as the match counts it: strength times energy, seven
// tenths of it out of his group (the goalkeeper's shirt takes goalkeepers only).
int64_t rendimento(const jogador_& j, int codigo) {
    int64_t v = int64_t{j.forca} * j.energia;
    if (codigo != 1 && campo::codigovalido(codigo) && j.posicao != campo::GRUPO[codigo]) v = v * 7 / 10;
    return v;
}

// The club's players of each position, strongest first (the younger first among equals):
// the order in which the coach counts on them.
struct Plantel {
    std::vector<int> porposicao[5];
    // Place 0.. of the player in his position, or a large number.
    int lugar(const Jogo& jogo, int j) const {
        const int p = jog(jogo, j).posicao;
        if (p < 0 || p > 4) return 99;
        const auto& v = porposicao[p];
        const auto it = std::find(v.begin(), v.end(), j);
        return it == v.end() ? 99 : static_cast<int>(it - v.begin());
    }
};

Plantel plantel(const Jogo& jogo, int clube) {
    Plantel r;
    for (const int32_t i : elencode(jogo, clube)) {
        const jogador_& j = jog(jogo, i);
        if (j.time == clube && j.posicao >= 0 && j.posicao < 5) r.porposicao[j.posicao].push_back(i);
    }
    for (auto& v : r.porposicao)
        std::stable_sort(v.begin(), v.end(), [&](int a, int b) {
            const jogador_& x = jog(jogo, a);
            const jogador_& y = jog(jogo, b);
            if (x.forca != y.forca) return x.forca > y.forca;
            return x.idade < y.idade;
        });
    return r;
}

// The weekly wage bill of the club's squad.
int64_t folha(const Jogo& jogo, int clube) {
    return static_cast<size_t>(clube) < jogo.financas.size() ? jogo.financas[static_cast<size_t>(clube)].folhasemanal : 0;
}

// Cash the coach keeps in hand: three months of wages, at least a million.
int64_t reserva(const Jogo& jogo, int clube) { return std::max<int64_t>(1000000, 12 * folha(jogo, clube)); }

// Past 35, or past 33 and well below the squad, a player gives way to a youth.
void aposentaveteranos(Jogo& jogo, int clube) {
    int64_t soma = 0;
    int n = 0;
    const std::vector<int32_t> elenco = copiaelenco(jogo, clube);  // the youths who replace them are not looked at
    for (const int32_t i : elenco) {
        soma += jogo.jogadores[static_cast<size_t>(i)].forca;
        ++n;
    }
    if (n == 0) return;
    const int64_t media = soma / n;
    for (const int32_t i : elenco) {
        const jogador_& j = jogo.jogadores[static_cast<size_t>(i)];
        if (j.time != clube || !podeaposentar(jogo, i)) continue;
        if (j.idade >= 35 || (j.idade >= 33 && j.forca + 15 < media)) aposenta(jogo, i, "", -1);
    }
}

// Youths who are neither regulars nor the first cover of their position go out on loan to play ("Pôr
// para empréstimo"); a computer club asks for them when the club screen is next built.
void emprestajovens(Jogo& jogo, int clube, const Plantel& p) {
    int elenco = jogo.times[static_cast<size_t>(clube)].elenco;
    for (const int32_t i : elencode(jogo, clube)) elenco -= jog(jogo, i).avenda || jog(jogo, i).emprestimo == 1;
    if (elenco <= MINIMO_ELENCO - 2) return;
    for (int pos = 0; pos < 5; ++pos) {
        const auto& v = p.porposicao[pos];
        for (size_t k = static_cast<size_t>(TITULARES[pos]) + 1; k < v.size(); ++k) {
            const jogador_& j = jog(jogo, v[k]);
            if (j.idade <= 23 && j.emprestimo == 0 && !j.avenda) poeparaemprestimo(jogo, v[k], true);
        }
    }
}

// The player's value as the sale screen takes a price: in whole thousands, at least one.
int64_t precodevenda(const jogador_& j) { return std::max<int64_t>(1, reais(j.passe) / 1000) * 1000; }

// Whoever the squad does not need is put on the sale list at his value ("Vender jogador",
// a price in thousands): the surplus of each position, and the veterans who no longer start.
// With the cash below zero the reserves beyond the regulars' first cover go too.
void listaexcedentes(Jogo& jogo, int clube, const Plantel& p) {
    const time_& t = jogo.times[static_cast<size_t>(clube)];
    const bool semcaixa = t.caixa < 0;
    // The squad once the players already listed or offered for loan have gone.
    int elenco = t.elenco;
    for (const int32_t i : elencode(jogo, clube)) elenco -= jog(jogo, i).avenda || jog(jogo, i).emprestimo == 1;
    for (int pos = 0; pos < 5; ++pos) {
        const auto& v = p.porposicao[pos];
        const size_t mantidos = static_cast<size_t>(semcaixa ? TITULARES[pos] + 1 : NECESSARIOS[pos]);
        int ficam = 0;  // players of the position who stay off the list
        for (const int j : v) ficam += !jog(jogo, j).avenda && jog(jogo, j).emprestimo != 1;
        for (size_t k = static_cast<size_t>(TITULARES[pos]); k < v.size(); ++k) {
            if (elenco <= MINIMO_ELENCO) return;
            const jogador_& j = jog(jogo, v[k]);
            if (j.avenda || j.emprestimo != 0 || !podevender(jogo, v[k])) continue;
            if (k < mantidos && (j.idade < 31 || ficam <= NECESSARIOS[pos] - 1)) continue;
            // A youth is lent out rather than sold, while the club may still lend.
            if (k >= mantidos && j.idade <= 22 && podeoferecerparaemprestimo(jogo, v[k])) continue;
            listajogador(jogo, v[k], precodevenda(j));
            --elenco;
            --ficam;
        }
    }
}

// The days until the club is seen again: its next fixture, or, when the season's fixtures are
// all played, a year: the next season's may start late for a small league.
int diasateproximojogo(const Jogo& jogo, int clube) {
    data proxima = 0;
    for (const partida_& p : jogo.partidas)
        if ((p.mandante == clube || p.visitante == clube) && !p.jogado && p.data > jogo.dataatual &&
            (proxima == 0 || p.data < proxima))
            proxima = p.data;
    // Far dates are as good as none: the count must stay a whole number of days.
    return proxima > 0 ? static_cast<int>(std::min(proxima - jogo.dataatual, 100'000.0)) : 365;
}

// Every contract that would run out before the club is next seen, or within three weeks, is
// renewed at the player's demand: two years for the young, one for the others, six months for
// those near the end and for those on the sale list (who stay until sold, and go back on it).
void renovacontratos(Jogo& jogo, int clube) {
    const int prazo = std::max(21, diasateproximojogo(jogo, clube) + 7);
    for (const int32_t indice : copiaelenco(jogo, clube)) {
        const jogador_& j = jogo.jogadores[static_cast<size_t>(indice)];
        if (j.time != clube || j.emprestimo == 2 || j.fimcontrato - jogo.dataatual >= prazo) continue;
        const int duracao = j.avenda ? SEIS_MESES : j.idade <= 29 ? DOIS_ANOS : j.idade <= 32 ? UM_ANO : SEIS_MESES;
        propoecontrato(jogo, indice, exigencia(jogo, indice, duracao), duracao);
    }
}

// A position with too few fit players: the coach borrows the strongest player another club
// offers for loan there ("Pegar por empréstimo").
void pegaemprestados(Jogo& jogo, int clube, const Plantel& p) {
    const time_& t = jogo.times[static_cast<size_t>(clube)];
    if (t.elenco >= LIMITE_ELENCO - 1 || emprestadosno(jogo, clube) >= MAX_EMPRESTADOS) return;
    for (int pos = 0; pos < 5; ++pos) {
        int aptos = 0, piso = 100;
        for (const int j : p.porposicao[pos])
            if (jog(jogo, j).lesaoate <= jogo.dataatual + 7) {
                ++aptos;
                if (aptos <= TITULARES[pos]) piso = jog(jogo, j).forca;
            }
        if (aptos > TITULARES[pos]) continue;
        if (aptos < TITULARES[pos]) piso = 0;
        int melhor = -1;
        for (size_t i = 1; i < jogo.jogadores.size(); ++i) {
            const jogador_& j = jogo.jogadores[i];
            if (j.emprestimo != 1 || j.posicao != pos || j.forca < piso * 3 / 4) continue;
            if (!podepegaremprestimo(jogo, static_cast<int>(i), clube)) continue;
            if (melhor < 0 || j.forca > jog(jogo, melhor).forca) melhor = static_cast<int>(i);
        }
        if (melhor > 0 && pedeemprestimo(jogo, melhor, clube).empty()) return;
    }
}

// Players of each position the coach counts on: neither on the sale list nor offered for loan.
int contados(const Jogo& jogo, const Plantel& p, int pos) {
    int n = 0;
    for (const int j : p.porposicao[pos]) n += !jog(jogo, j).avenda && jog(jogo, j).emprestimo != 1;
    return n;
}

// The coach buys from a computer club ("Fazer uma oferta", at a price that club accepts):
// a cover for a position short of players, out of the cash beyond half his reserve; or now and
// then a younger, clearly stronger player for his weakest line, out of half the cash beyond it.
// He accepts the raise the player asks unless it would more than triple his wage; a squad run
// short takes older and weaker players, at any raise.
void reforcaelenco(Jogo& jogo, int clube, const Plantel& p) {
    const time_& t = jogo.times[static_cast<size_t>(clube)];
    if (t.elenco >= 25) return;
    int falta = -1, faltam = 0;
    for (int pos = 0; pos < 5; ++pos)
        if (NECESSARIOS[pos] - contados(jogo, p, pos) > faltam) {
            faltam = NECESSARIOS[pos] - contados(jogo, p, pos);
            falta = pos;
        }
    if (falta < 0 && jogo.aleatorio(4) != 0) return;
    // A squad run short takes whoever it can afford beyond a month's wages.
    int ficam = 0;
    for (int pos = 0; pos < 5; ++pos) ficam += contados(jogo, p, pos);
    const bool curto = ficam < 18;
    const int64_t verba = curto ? reais(t.caixa) - 4 * folha(jogo, clube)
                          : falta >= 0 ? reais(t.caixa) - reserva(jogo, clube) / 2
                                       : (reais(t.caixa) - reserva(jogo, clube)) / 2;
    if (verba <= 0) return;

    // The weakest regular of each position; a position without enough players counts as strength 0.
    auto piso = [&](int pos) {
        const auto& v = p.porposicao[pos];
        return static_cast<int>(v.size()) >= TITULARES[pos] ? jog(jogo, v[static_cast<size_t>(TITULARES[pos] - 1)]).forca : 0;
    };
    int posicao = falta, minimo = 0;
    if (falta >= 0) {
        minimo = std::max(1, piso(falta) - (curto ? 25 : 15));
    } else {
        int menor = 1000;
        for (int pos = 0; pos < 5; ++pos)
            if (piso(pos) < menor) {
                menor = piso(pos);
                posicao = pos;
            }
        minimo = menor + 8;
    }

    int alvo = -1;
    int64_t preco = 0;
    for (size_t i = 1; i < jogo.jogadores.size(); ++i) {
        const jogador_& j = jogo.jogadores[i];
        if (j.posicao != posicao || j.emprestimo != 0 || j.idade > (curto ? 32 : 29) || j.forca < minimo) continue;
        if (!jogo.clubereal(j.time) || jogo.times[static_cast<size_t>(j.time)].humano) continue;
        if (alvo >= 0 && j.forca <= jogo.jogadores[static_cast<size_t>(alvo)].forca) continue;
        const int64_t passe = reais(j.passe);
        for (int decimos : {13, 16, 20, 25}) {
            const int64_t valor = passe * decimos / 10;
            bool repoe;
            if (valor > 0 && valor <= verba && aceitaoferta(jogo, static_cast<int>(i), valor, repoe)) {
                alvo = static_cast<int>(i);
                preco = valor;
                break;
            }
        }
    }
    if (alvo < 0) return;
    Negociacao n = oferta(jogo, alvo, clube, preco);
    if (n.desfecho == Desfecho::aumento && (n.multiplicador <= 3 || curto)) aceitaaumento(jogo, n);
}

// The club's last home match of a competition, or null.
const partida_* ultimojogoemcasa(const Jogo& jogo, int clube) {
    const partida_* r = nullptr;
    for (const partida_& p : jogo.partidas)
        if (p.jogado && p.mandante == clube && p.competicao >= LIGA && p.competicao <= CONTINENTAL2 &&
            p.competicao != MUNDIAL && (!r || p.data >= r->data))
            r = &p;
    return r;
}

// Share of the stadium the last home gate filled, or -1 when the club has played none at home.
double ocupacao(const Jogo& jogo, int clube) {
    const partida_* p = ultimojogoemcasa(jogo, clube);
    if (!p || p->data + 21 < jogo.dataatual) return -1;
    int64_t lugares = 0;
    for (const int32_t c : jogo.times[static_cast<size_t>(clube)].capacidades) lugares += c;
    return lugares > 0 ? static_cast<double>(p->publico) / static_cast<double>(lugares) : -1;
}

// The ticket prices follow the gate: a full house pays a little more, a half-empty stadium
// is won back with cheaper seats; never below half or above twice the division's price.
void ajustaprecos(Jogo& jogo, int clube) {
    const double cheio = ocupacao(jogo, clube);
    if (cheio < 0) return;
    const time_& t = jogo.times[static_cast<size_t>(clube)];
    const precos_& padrao = jogo.precospadrao[static_cast<size_t>(std::clamp(t.divisao, 0, 4))];
    for (int s = 0; s < 4; ++s) {
        const int32_t preco = t.precos[s], referencia = padrao.setor[s];
        if (cheio >= 0.97 && preco < 2 * referencia) alterapreco(jogo, clube, s, 1);
        else if (cheio < 0.75 && 2 * (preco - 1) >= referencia) alterapreco(jogo, clube, s, -1);
    }
}

// A stadium that fills up grows: the largest works the cash pays for beyond six weeks of wages
// (the seats pay back for seasons; half the usual reserve is kept), stands first, then the
// general sector.
void ampliaestadio(Jogo& jogo, int clube) {
    if (obraemandamento(jogo, clube) || ocupacao(jogo, clube) < 0.9) return;
    const int64_t livre = reais(jogo.times[static_cast<size_t>(clube)].caixa) - reserva(jogo, clube) / 2;
    if (livre <= 0) return;
    for (const int setor : {1, 0})  // "Arq.", then "Ger."
        for (const int32_t lugares : {5000, 2000, 1000}) {
            Setores pedido{};
            pedido[static_cast<size_t>(setor)] = lugares;
            const Orcamento o = orcamento(jogo, clube, pedido);
            if (!o.valido || o.custo > livre) continue;
            if (iniciaobra(jogo, clube, o).empty()) return;
        }
}

// The bank loan keeps a week's wages in hand (a cash below zero after a match costs the
// board's confidence), but only while the club can repay it: out of next season's
// sponsorship and the players it could sell (those listed and those beyond the regulars).
// It is repaid while three months of wages stay in hand.
void cuidadocaixa(Jogo& jogo, int clube) {
    const time_& t = jogo.times[static_cast<size_t>(clube)];
    static const int64_t PATROCINIO[5] = {0, 3000000, 1500000, 1000000, 800000};
    int64_t pagavel = PATROCINIO[std::clamp(t.divisao, 0, 4)];
    const Plantel p = plantel(jogo, clube);
    for (const int32_t i : elencode(jogo, clube)) {
        const jogador_& j = jog(jogo, i);
        if (j.emprestimo != 2 && (j.avenda || p.lugar(jogo, i) >= TITULARES[std::clamp(j.posicao, 0, 4)]))
            pagavel += reais(j.passe);
    }
    const int64_t semana = folha(jogo, clube) + jurossemanais(jogo, clube);
    while (reais(t.caixa) < semana && contadoclube(jogo, clube).emprestimo + PARCELA_EMPRESTIMO <= pagavel &&
           pegaemprestimo(jogo, clube)) {
    }
    const int64_t guardado = reserva(jogo, clube);
    while (contadoclube(jogo, clube).emprestimo > 0 && reais(t.caixa) - PARCELA_EMPRESTIMO >= guardado)
        pagaemprestimo(jogo, clube);
}

// When the bank loan he can repay leaves less than two weeks of wages in hand, the next match
// would be played in debt, which the board does not forgive for long: a player goes to auction at his
// value ("Leiloar"), the dearest of those who do not start, else the dearest starter past 29,
// while the squad keeps 19.
void vendeparanaodever(Jogo& jogo, int clube) {
    const time_& t = jogo.times[static_cast<size_t>(clube)];
    if (diasateproximojogo(jogo, clube) >= 365) return;  // no match to play in debt
    for (int tentativas = 0; tentativas < 3; ++tentativas) {
        if (reais(t.caixa) >= 2 * folha(jogo, clube) || t.elenco <= 19) return;
        const Plantel p = plantel(jogo, clube);
        int reserva = -1, veterano = -1;
        for (const int32_t i : elencode(jogo, clube)) {
            const jogador_& j = jog(jogo, i);
            if (j.time != clube || j.emprestimo != 0 || !podevender(jogo, i) || reais(j.passe) <= 0) continue;
            const bool titular = p.lugar(jogo, i) < TITULARES[std::clamp(j.posicao, 0, 4)];
            int& melhor = titular ? veterano : reserva;
            if (titular && j.idade < 30) continue;
            if (melhor < 0 || j.passe > jog(jogo, melhor).passe) melhor = i;
        }
        const int escolhido = reserva >= 0 ? reserva : veterano;
        if (escolhido < 0) return;
        if (!leilao(jogo, escolhido, precodevenda(jog(jogo, escolhido)), true).vendido) return;
    }
}

} // namespace

void administrasemtela(Jogo& jogo, int clube) {
    if (!jogo.clubereal(clube) || !jogo.times[static_cast<size_t>(clube)].humano) return;
    aposentaveteranos(jogo, clube);
    const Plantel p = plantel(jogo, clube);
    emprestajovens(jogo, clube, p);
    listaexcedentes(jogo, clube, p);
    renovacontratos(jogo, clube);
    pegaemprestados(jogo, clube, p);
    reforcaelenco(jogo, clube, p);
    amistosoautomatico(jogo, clube, false);
    ajustaprecos(jogo, clube);
    ampliaestadio(jogo, clube);
    cuidadocaixa(jogo, clube);
    vendeparanaodever(jogo, clube);
}

TelaEscalacao escalacaoautomatica(Jogo& jogo, int clube) {
    // The players who may play today, fittest first: strength times energy, as the match counts
    // them, with each point of energy lost weighing three times, so that a regular rests once he
    // has tired and comes back fresh rather than playing on half spent.
    std::vector<Candidato> cs;
    for (const int32_t i : elencode(jogo, clube)) {
        const jogador_& j = jog(jogo, i);
        const Situacao s = situacaojogador(jogo, i);
        if (j.time != clube || indisponivel(s) || poupado(s)) continue;
        // The match weighs a player by his group only: side and role do not keep a fresher man out.
        cs.push_back({i, j.posicao, -1, -1});
    }
    // A friendly is for the others: the regulars rest.
    const bool amistoso = jogo.estado.competicaoatual == AMISTOSO;
    const Plantel p = amistoso ? plantel(jogo, clube) : Plantel{};
    auto chave = [&](int j) {
        const jogador_& x = jog(jogo, j);
        const int64_t r = int64_t{x.forca} * (3 * x.energia - 200);
        return amistoso && x.posicao >= 0 && x.posicao < 5 && p.lugar(jogo, j) < TITULARES[x.posicao] ? r - 1000000 : r;
    };
    std::stable_sort(cs.begin(), cs.end(), [&](const Candidato& a, const Candidato& b) {
        const int64_t rx = chave(a.jogador), ry = chave(b.jogador);
        if (rx != ry) return rx > ry;
        return jog(jogo, a.jogador).forca > jog(jogo, b.jogador).forca;
    });

    // The coach plays the screen's own 4-4-2, the shape that wins most with these rules.
    TelaEscalacao tela;
    for (int s = 1; s <= NUM_TITULARES; ++s) {
        tela.codigos[s] = FORMACOES[4].codigos[s - 1];
        tela.jogadores[s] = escolheporposicao(tela.codigos[s], cs, Selecao::humana);
    }
    for (int b = 1; b <= NUM_RESERVAS; ++b) tela.jogadores[NUM_TITULARES + b] = escolhereserva(GRUPORESERVA[b], cs);
    return tela;
}

void intervaloautomatico(Jogo& jogo, int m) {
    if (m < 0 || static_cast<size_t>(m) >= jogo.rodada.jogosdarodada.size()) return;
    for (int lado = 1; lado <= 2; ++lado) {
        if (!ladocontrolavel(jogo, m, lado)) continue;
        const jogo_& p = jogo.rodada.jogosdarodada[static_cast<size_t>(m)];
        const int e = p.escalacao[lado];
        if (e < 0 || static_cast<size_t>(e) >= jogo.rodada.escalacoes.size()) continue;
        while (p.substituicoes[lado] > 1) {
            const escalacao_& l = jogo.rodada.escalacoes[static_cast<size_t>(e)];
            // The most tired starter, and the bench player of his group who gives his shirt the most.
            int slot = 0;
            for (int s = 1; s <= NUM_TITULARES; ++s) {
                const int j = l.titulares[s];
                if (j <= 0 || !jog(jogo, j).escalado || jog(jogo, j).energia >= CANSADO) continue;
                if (slot == 0 || jog(jogo, j).energia < jog(jogo, l.titulares[slot]).energia) slot = s;
            }
            if (slot == 0) break;
            const jogador_& sai = jog(jogo, l.titulares[slot]);
            const int codigo = l.posicoes[slot];
            int lugar = 0;
            int64_t melhor = rendimento(sai, codigo) * 11 / 10;
            for (int b = 1; b <= NUM_RESERVAS; ++b) {
                const int j = l.reservas[b];
                if (j <= 0 || jog(jogo, j).posicao != sai.posicao) continue;
                const int64_t r = rendimento(jog(jogo, j), codigo);
                if (r > melhor) {
                    melhor = r;
                    lugar = b;
                }
            }
            if (lugar == 0 || substituijogador(jogo, m, lado, slot, lugar) != Substituicao::feita) break;
        }
    }
}

int conviteautomatico(const Jogo& jogo, int tecnico, const std::vector<int>& convites) {
    // A club's size: its division first, then its level.
    auto tamanho = [&](int c) {
        const time_& t = jogo.times[static_cast<size_t>(c)];
        const int divisao = t.divisao >= 1 && t.divisao <= 4 ? t.divisao : 5;
        return (5 - divisao) * 100 + t.nivel;
    };
    // A club of fewer than 16 players is a squad to rebuild from nothing: he passes.
    int escolhido = -1;
    for (const int c : convites)
        if (jogo.clubereal(c) && jogo.times[static_cast<size_t>(c)].elenco >= 16 &&
            (escolhido < 0 || tamanho(c) > tamanho(escolhido)))
            escolhido = c;
    if (escolhido < 0 || tecnico < 0 || static_cast<size_t>(tecnico) >= jogo.tecnicos.size()) return escolhido;
    const int meu = jogo.tecnicos[static_cast<size_t>(tecnico)].time;
    if (!jogo.clubereal(meu)) return escolhido;
    // Employed, he moves only up a division, or to a club of his division at least three levels above.
    const time_& a = jogo.times[static_cast<size_t>(meu)];
    const time_& b = jogo.times[static_cast<size_t>(escolhido)];
    const bool maior = (b.divisao >= 1 && (a.divisao < 1 || b.divisao < a.divisao)) ||
                       (b.divisao == a.divisao && b.nivel >= a.nivel + 3);
    return maior ? escolhido : -1;
}

bool vendaautomatica(const Jogo& jogo, int jogador, int64_t valor) {
    const jogador_& j = jog(jogo, jogador);
    const int64_t passe = std::max<int64_t>(1, reais(j.passe));
    if (j.avenda) return valor * 10 >= passe * 8;
    const Plantel p = plantel(jogo, j.time);
    const int lugar = p.lugar(jogo, jogador);
    const int pos = std::clamp(j.posicao, 0, 4);
    if (lugar >= NECESSARIOS[pos]) return valor >= passe;
    const int elenco = jogo.times[static_cast<size_t>(j.time)].elenco;
    if (lugar >= TITULARES[pos] && elenco > MINIMO_ELENCO) return valor * 4 >= passe * 5;
    return valor >= passe * 2;
}

} // namespace quintaro
