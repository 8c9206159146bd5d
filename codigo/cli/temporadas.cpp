/*
 * Plays a number of whole seasons with no screens and prints a report for each to standard output,
 * with timings to standard error. After every round, observers record what they need before the
 * game moves on: the clubs' divisions, the human coaches' clubs, national teams, accounts and
 * management use. Each season's marks on the growing history lists are set at its start. When the
 * season ends, the report compares the current state with those marks and observations, and the
 * observers clear themselves for the next season. Balance mode replaces the report with Balanco's
 * own output, and profile mode adds a CPU breakdown at the end.
 */
#include "cli/temporadas.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "cli/balanco.h"
#include "cli/dinheiro.h"
#include "cli/escrita.h"
#include "competicoes/calendario.h"
#include "competicoes/historico.h"
#include "competicoes/rankings.h"
#include "competicoes/selecoes.h"
#include "dados/elenco.h"
#include "dados/vocabulario.h"
#include "gestao/carreira.h"
#include "gestao/ciclo.h"
#include "partida/rodada.h"
#include "utils/numeros.h"
#include "utils/perfil.h"
#include "utils/traducao.h"

namespace quintaro::cli {

namespace {

std::string nome(const Jogo& jogo, int c) {
    return c >= 0 && static_cast<size_t>(c) < jogo.times.size() ? jogo.times[static_cast<size_t>(c)].nome.utf8() : "-";
}

std::string nomejogador(const Jogo& jogo, int j) {
    return j > 0 && static_cast<size_t>(j) < jogo.jogadores.size() ? jogo.jogadores[static_cast<size_t>(j)].nome.utf8()
                                                                     : "?";
}

// Champions, runners-up and top scorers of every competition of the season, in registry order.
void imprimecampeoes(const Jogo& jogo, int temporada) {
    // Entry 0 of the competition list is skipped. Placings are gathered into slots 1 to 4, and
    // slot 0 is never used.
    for (size_t i = 1; i < jogo.competicoes.size(); ++i) {
        int lugares[5] = {-1, -1, -1, -1, -1};
        for (const colocacao_& c : jogo.colocacoes)
            if (c.temporada == temporada && c.competicao == static_cast<int>(i) && c.lugar >= 1 && c.lugar <= 4)
                lugares[c.lugar] = c.time;
        // Competitions with no recorded champion for the season are left out of the report.
        if (lugares[1] < 0) continue;
        const competicao_& k = jogo.competicoes[i];
        std::string titulo = nomedacompeticao(jogo, static_cast<int>(i));
        if (k.tipo == 3 && k.chave2 > 1) titulo += preenche(traduz(" (grupo %1)"), {numero(k.chave2)});
        escreve(preenche(traduz("-- %1: campeão %2, vice %3"), {titulo, nome(jogo, lugares[1]), nome(jogo, lugares[2])}));
        // Third and fourth place are printed only when a third place was recorded.
        if (lugares[3] >= 0)
            escreve(preenche(traduz(", 3º %1, 4º %2"), {nome(jogo, lugares[3]), nome(jogo, lugares[4])}));
        std::printf("\n");
        for (const historicoartilheiro_& a : jogo.historicoartilheiros)
            if (a.temporada == temporada && a.competicao == static_cast<int>(i))
                escreve(preenche(traduz("   artilheiro: %1 (%2), %3 gols\n"),
                                 {nomejogador(jogo, a.jogador), nome(jogo, a.time), numero(a.gols)}));
    }
}

// Who moved between divisions, comparing each club's division before and after the season end.
void imprimemudancas(const Jogo& jogo, const std::vector<int>& antes) {
    for (const liga_& l : jogo.ligas) {
        std::vector<std::string> linhas;
        // Division 0 means outside the divisions, so 0→n is printed as entering and n→0 as
        // leaving. Otherwise a smaller number is a move up: 2→1 reads "sobem da 2ª para a 1ª".
        for (int de = 0; de <= 4; ++de)
            for (int para = 0; para <= 4; ++para) {
                if (de == para) continue;
                std::string clubes;
                // Clubs created after the snapshot in antes have no earlier division and are
                // skipped.
                for (size_t c = 0; c < antes.size() && c < jogo.times.size(); ++c) {
                    const time_& t = jogo.times[c];
                    if (t.pais != l.pais || antes[c] != de || t.divisao != para) continue;
                    clubes += (clubes.empty() ? "" : ", ") + t.nome.utf8();
                }
                if (clubes.empty()) continue;
                std::string o;
                if (de == 0) o = preenche(traduz("   entram na %1ª divisão: "), {numero(para)});
                else if (para == 0) o = preenche(traduz("   saem da %1ª divisão: "), {numero(de)});
                else if (para < de) o = preenche(traduz("   sobem da %1ª para a %2ª: "), {numero(de), numero(para)});
                else o = preenche(traduz("   caem da %1ª para a %2ª: "), {numero(de), numero(para)});
                linhas.push_back(o + clubes);
            }
        if (linhas.empty()) continue;
        escreve(preenche(traduz("-- Acesso e rebaixamento: %1\n"), {nomeliga(l.pais, 1)}));
        for (const std::string& s : linhas) std::printf("%s\n", s.c_str());
    }
}

// Where the coaches' careers and the inbox stood when a season began.
struct MarcaCarreira {
    // Slot 0 counts computer coaches dismissed and slot 1 counts human coaches dismissed, matching
    // the order they are printed in.
    int demissoes[2] = {0, 0};
    size_t contratacoes = 0, mensagens = 0;
};

MarcaCarreira marcacarreira(const Jogo& jogo) {
    MarcaCarreira m;
    m.demissoes[0] = jogo.ciclo.demissoes[0];
    m.demissoes[1] = jogo.ciclo.demissoes[1];
    m.contratacoes = jogo.contratacoestecnicos.size();
    m.mensagens = jogo.mensagens.size();
    return m;
}

void imprimecarreira(const Jogo& jogo, const MarcaCarreira& antes) {
    int contratados[2] = {0, 0};
    // Only hires recorded after the mark are counted. A coach index out of range counts as a
    // computer hire.
    for (size_t i = antes.contratacoes; i < jogo.contratacoestecnicos.size(); ++i) {
        const int t = jogo.contratacoestecnicos[i].tecnico;
        const bool humano = t >= 0 && static_cast<size_t>(t) < jogo.tecnicos.size() && jogo.tecnicos[static_cast<size_t>(t)].humano;
        ++contratados[humano ? 1 : 0];
    }
    escreve(preenche(traduz("-- Técnicos: demitidos %1 (computador %2, humanos %3), contratados %4 (computador %5, "
                            "humanos %6)\n"),
                     {numero(jogo.ciclo.demissoes[0] - antes.demissoes[0] + jogo.ciclo.demissoes[1] - antes.demissoes[1]),
                      numero(jogo.ciclo.demissoes[0] - antes.demissoes[0]), numero(jogo.ciclo.demissoes[1] - antes.demissoes[1]),
                      numero(contratados[0] + contratados[1]), numero(contratados[0]), numero(contratados[1])}));
    // The message count is a size difference, so it assumes the inbox only grows during the
    // season.
    escreve(preenche(traduz("-- Mensagens aos clubes humanos: %1\n"), {numero(jogo.mensagens.size() - antes.mensagens)}));
}

// Where the season's market began: history, loan records and auctions.
struct InicioMercado {
    size_t transferencias = 0, emprestimos = 0;
    int leiloes = 0;
    void marca(const Jogo& jogo) {
        transferencias = jogo.transferencias.size();
        emprestimos = jogo.emprestimos.size();
        leiloes = jogo.ciclo.leiloes;
    }
};

void imprimemercado(const Jogo& jogo, const InicioMercado& inicio) {
    int vendas = 0;
    const transferencia_* maior = nullptr;
    for (size_t k = inicio.transferencias; k < jogo.transferencias.size(); ++k) {
        const transferencia_& t = jogo.transferencias[k];
        // Records with a value of zero or less are not counted as sales. They are also left out of
        // the country counts below.
        if (t.valor <= 0) continue;
        ++vendas;
        // The comparison is strict, so the first of several equally large sales is the one
        // reported.
        if (!maior || t.valor > maior->valor) maior = &t;
    }
    escreve(preenche(traduz("-- Mercado: %1 transferências, %2 empréstimos, %3 leilões\n"),
                     {numero(vendas), numero(jogo.emprestimos.size() - inicio.emprestimos),
                      numero(jogo.ciclo.leiloes - inicio.leiloes)}));
    if (maior)
        escreve(preenche(traduz("   maior transferência: %1, %2 para %3, $%4\n"),
                         {nomejogador(jogo, maior->jogador), nome(jogo, maior->origem), nome(jogo, maior->destino),
                          textodinheiro(maior->valor)}));
    // Sales by the seller's country, for the countries whose leagues are played.
    std::string porpais;
    for (const liga_& l : jogo.ligas) {
        int n = 0;
        for (size_t k = inicio.transferencias; k < jogo.transferencias.size(); ++k) {
            const transferencia_& t = jogo.transferencias[k];
            // The seller must be a real club from the league's country. Countries with no sales
            // are still listed, with 0.
            n += t.valor > 0 && jogo.clubereal(t.origem) && jogo.times[static_cast<size_t>(t.origem)].pais == l.pais;
        }
        porpais += (porpais.empty() ? "" : ", ") + std::string(nomepais(l.pais)) + " " + std::to_string(n);
    }
    int menor = 0, maiorelenco = 0;
    bool primeiro = true;
    // Only clubs placed before the national teams and in a division are considered. The first such
    // club seeds both the minimum and the maximum, and with none at all both stay 0.
    for (int c = 0; c < jogo.inicioselecoes(); ++c) {
        const int e = jogo.times[static_cast<size_t>(c)].elenco;
        if (jogo.times[static_cast<size_t>(c)].divisao < 1) continue;
        menor = primeiro ? e : std::min(menor, e);
        maiorelenco = primeiro ? e : std::max(maiorelenco, e);
        primeiro = false;
    }
    escreve(preenche(traduz("   vendas por país: %1; elencos nas divisões de %2 a %3 jogadores\n"),
                     {porpais, numero(menor), numero(maiorelenco)}));
}

void imprimeperfil(const perfil::Medidor& m, int64_t partidas, double cpu) {
    double total = 0;
    for (double s : m.segundos) total += s;
    // An empty profile gives every phase 0% instead of dividing by zero.
    if (total <= 0) total = 1;
    auto parte = [&](perfil::Fase f) { return 100.0 * m.segundos[f] / total; };
    escreveerro(preenche(traduz("Perfil: %1 partidas em %2 s de CPU, %3 partidas por segundo\n"),
                         {numero(partidas), formata("%.2f", cpu),
                          formata("%.0f", cpu > 0 ? static_cast<double>(partidas) / cpu : 0.0)}));
    escreveerro(preenche(traduz("Perfil: motor %1%, escalações %2%, fechamento do dia %3%, fim de temporada %4%, "
                                "outros %5%\n"),
                         {formata("%.1f", parte(perfil::motor)), formata("%.1f", parte(perfil::escalacoes)),
                          formata("%.1f", parte(perfil::fechamento)), formata("%.1f", parte(perfil::fimtemporada)),
                          formata("%.1f", parte(perfil::outros))}));
}

// The national teams the human coaches led in the season's tournament.
struct SelecoesHumanas {
    struct Lideranca {
        int selecao, tecnico, codigo;
    };
    std::vector<Lideranca> vistas;
    void observa(const Jogo& jogo) {
        // Runs after every round, so a national team led by two different human coaches in one
        // season is listed twice. The tournament code is taken when a pairing is first seen.
        for (int s : jogo.estado.selecoeshumanas) {
            if (s < jogo.inicioselecoes() || static_cast<size_t>(s) >= jogo.times.size()) continue;
            const int t = jogo.times[static_cast<size_t>(s)].tecnico;
            bool nova = true;
            for (const Lideranca& l : vistas) nova = nova && !(l.selecao == s && l.tecnico == t);
            if (nova) vistas.push_back({s, t, torneiodoano(jogo)});
        }
    }
    void imprime(const Jogo& jogo, int temporada) {
        for (const Lideranca& l : vistas) {
            std::string lugar = traduz("eliminada");
            // A team with no placing in that tournament for the season is reported as eliminated.
            const int competicao = achacompeticao(jogo, l.codigo, -1, -1);
            for (const colocacao_& c : jogo.colocacoes)
                if (c.temporada == temporada && c.competicao == competicao && c.time == l.selecao)
                    lugar = c.lugar == 1 ? std::string(traduz("campeã")) : preenche(traduz("%1º lugar"), {numero(c.lugar)});
            const std::string tecnico = l.tecnico >= 0 && static_cast<size_t>(l.tecnico) < jogo.tecnicos.size()
                                            ? jogo.tecnicos[static_cast<size_t>(l.tecnico)].nome.utf8()
                                            : "?";
            escreve(preenche(traduz("-- %1: %2 dirigida pelo técnico humano %3 (%4)\n"),
                             {nometorneio(l.codigo), nome(jogo, l.selecao), tecnico, lugar}));
        }
        // Clearing the list here restarts the tally for the next season.
        vistas.clear();
    }
};

// What each human coach's club did in the season: where it ended in its league, its cash,
// and how often the coach used the management screens (loans, works, sale list, friendlies,
// the stored line-up).
class CarreirasHumanas {
public:
    // Runs after every round. Fields that can only be read at that moment are kept as the latest
    // or highest value seen, while loans and works are counted from cursors.
    void observa(const Jogo& jogo) {
        for (const int t : tecnicoshumanos(jogo)) {
            const int c = jogo.tecnicos[static_cast<size_t>(t)].time;
            if (!jogo.clubereal(c)) continue;
            const time_& clube = jogo.times[static_cast<size_t>(c)];
            Linha& l = linhas_[t];
            // Division and place change only while the club is in a division, so the last division
            // seen during the season is kept.
            if (clube.divisao >= 1) {
                l.clube = c;
                l.divisao = clube.divisao;
                l.lugar = clube.colocacao[LIGA];
            }
            l.caixa = reais(clube.caixa);
            for (const int32_t i : elencode(jogo, c))
                if (jogo.jogadores[static_cast<size_t>(i)].avenda && listados_.insert(i).second) ++l.listados;
            int amistosos = 0;
            for (const amistoso_& a : jogo.amistosos) amistosos += a.mandante == c || a.visitante == c;
            // The highest friendly count seen is kept, so a list that shrinks between rounds
            // cannot lower it.
            l.amistosos = std::max(l.amistosos, amistosos);
            for (const escalacaosalva_& e : jogo.escalacoessalvas) l.salva = l.salva || e.time == c;
            // Loans made since the last look: players lent out or borrowed.
            for (size_t k = emprestimos_; k < jogo.emprestimos.size(); ++k) {
                const emprestimo_& e = jogo.emprestimos[k];
                l.emprestimos += e.dono == c || (e.jogador > 0 && jogo.jogadores[static_cast<size_t>(e.jogador)].time == c);
            }
            for (size_t k = obras_; k < jogo.obras.size(); ++k) l.obras += jogo.obras[k].time == c;
        }
        emprestimos_ = jogo.emprestimos.size();
        obras_ = jogo.obras.size();
    }
    void imprime(const Jogo& jogo) {
        for (const auto& [t, l] : linhas_) {
            // Coaches never seen at a club in a division are left out.
            if (l.clube < 0) continue;
            escreve(preenche(traduz("   técnico %1: %2, %3ª divisão, %4º lugar, caixa $%5; "),
                             {jogo.tecnicos[static_cast<size_t>(t)].nome.utf8(), nome(jogo, l.clube), numero(l.divisao),
                              numero(l.lugar), textodinheiro(l.caixa)}));
            escreve(preenche(traduz("empréstimos %1, obras %2, à venda %3, amistosos %4, escalação salva %5\n"),
                             {numero(l.emprestimos), numero(l.obras), numero(l.listados), numero(l.amistosos),
                              l.salva ? traduz("sim") : traduz("não")}));
        }
        linhas_.clear();
        listados_.clear();
    }

private:
    struct Linha {
        int clube = -1, divisao = 0, lugar = 0;
        int64_t caixa = 0;
        int emprestimos = 0, obras = 0, listados = 0, amistosos = 0;
        bool salva = false;
    };
    std::map<int, Linha> linhas_;
    std::set<int> listados_;
    size_t emprestimos_ = 0, obras_ = 0;
};

// A name padded to `largura` letters (UTF-8 counted by characters, not bytes), for columns.
std::string coluna(const std::string& nome, size_t largura) {
    size_t letras = 0;
    for (unsigned char c : nome) letras += (c & 0xC0) != 0x80;
    // Names already at least as wide as the column are returned whole.
    return letras >= largura ? nome : nome + std::string(largura - letras, ' ');
}

// The first league's clubs by the points of their titles and placings, and by their
// all-time points, ten of each.
void imprimerankings(const Jogo& jogo) {
    // Only the first league's country is ranked, and each list shows at most ten clubs.
    if (jogo.ligas.empty()) return;
    const int pais = jogo.ligas[0].pais;
    escreve(preenche(traduz("== Ranking por Colocação: %1\n"), {nomepais(pais)}));
    const std::vector<LinhaRankingClube> colocacao = rankingcolocacao(jogo, pais);
    for (size_t k = 0; k < colocacao.size() && k < 10; ++k) {
        const LinhaRankingClube& l = colocacao[k];
        escreve(preenche(traduz("%1. %2 %3 pts (Nacional %4, Estadual %5, Copa %6, Libertadores %7, Sul-Americana %8, "
                                "Mundial %9)\n"),
                         {formata("%2zu", k + 1), coluna(nome(jogo, l.time), 25), formata("%4d", l.total),
                          numero(l.pontos[0]), numero(l.pontos[2]), numero(l.pontos[1]), numero(l.pontos[3]),
                          numero(l.pontos[5]), numero(l.pontos[4])}));
    }
    escreve(preenche(traduz("== Ranking por pontos corridos: %1  Legenda: (PG/GP/GC)\n"), {nomepais(pais)}));
    const std::vector<LinhaPontosCorridos> corridos = rankingpontoscorridos(jogo, pais);
    for (size_t k = 0; k < corridos.size() && k < 10; ++k) {
        const LinhaPontosCorridos& l = corridos[k];
        std::printf("%2zu. %s %s\n", k + 1, coluna(nome(jogo, l.time), 25).c_str(),
                    textopontoscorridos(l.pontos, l.golspro, l.golscontra).c_str());
    }
}

} // namespace

int jogatemporadas(Jogo& jogo, int n, bool comperfil, bool combalanco) {
    perfil::Medidor medidor;
    // perfil::ativo points at a local measurer and is set back to null before returning, because
    // the measurer ceases to exist then.
    if (comperfil) perfil::ativo = &medidor;
    const std::clock_t cpuinicio = std::clock();
    int64_t partidas = 0;
    int feitas = 0;
    std::vector<int> divisoes;
    InicioMercado mercado;
    ContasHumanos contas;
    SelecoesHumanas selecoes;
    Balanco balanco;
    CarreirasHumanas carreiras;
    entranojogo(jogo);
    // A game saved at a season's end goes on with the next season's start.
    if (jogo.ciclo.etapa == Etapa::fimtemporada) continuartemporada(jogo);
    if (combalanco) balanco.inicio(jogo);
    MarcaCarreira carreira = marcacarreira(jogo);
    mercado.marca(jogo);
    auto inicio = std::chrono::steady_clock::now();
    while (feitas < n) {
        while (jogo.ciclo.etapa != Etapa::posrodada && jogo.ciclo.etapa != Etapa::fimtemporada) avancasemtela(jogo);
        if (jogo.ciclo.etapa == Etapa::posrodada) {
            if (comperfil)
                for (const int32_t i : partidasdodia(jogo, jogo.dataatual)) partidas += jogo.partidas[static_cast<size_t>(i)].jogado;
            // The season may end with this "Continuar >>": keep the divisions it started from.
            divisoes.assign(jogo.times.size(), 0);
            for (size_t c = 0; c < jogo.times.size(); ++c) divisoes[c] = jogo.times[c].divisao;
            // In balance mode the per-round observers of the ordinary report are not fed.
            if (combalanco) balanco.observa(jogo);
            else {
                contas.observa(jogo);
                carreiras.observa(jogo);
                selecoes.observa(jogo);
            }
            continuar(jogo);
            continue;
        }
        // The report's season is estado.temporada minus one. With estado.temporada at 3, the
        // header reads 2011 and placings are looked up for season 2.
        const int temporada = jogo.estado.temporada - 1;
        const auto agora = std::chrono::steady_clock::now();
        if (combalanco) {
            balanco.fim(jogo, temporada);
            // Balance tracking restarts straight away for the next season.
            balanco.inicio(jogo);
        } else {
            escreve(preenche(traduz("== Temporada %1\n"), {numero(2009 + temporada)}));
            imprimecampeoes(jogo, temporada);
            selecoes.imprime(jogo, temporada);
            imprimemudancas(jogo, divisoes);
            imprimecarreira(jogo, carreira);
            imprimemercado(jogo, mercado);
            contas.imprime(jogo);
            carreiras.imprime(jogo);
        }
        escreveerro(preenche(traduz("Temporada %1 jogada em %2 s\n"),
                             {numero(2009 + temporada), formata("%.2f", std::chrono::duration<double>(agora - inicio).count())}));
        ++feitas;
        // The rankings or the balance summary are printed only after the last season.
        if (feitas == n) {
            if (combalanco) balanco.resumo(jogo);
            else imprimerankings(jogo);
        }
        if (feitas < n) {
            // The market is marked before continuartemporada and the career counters after it.
            // Transfers and loans made while the new season starts therefore appear in its market
            // report. Dismissals, hires and messages from that step do not appear in the career
            // report.
            mercado.marca(jogo);
            continuartemporada(jogo);
            carreira = marcacarreira(jogo);
            inicio = std::chrono::steady_clock::now();
        }
    }
    if (comperfil) {
        medidor.muda(perfil::outros);
        perfil::ativo = nullptr;
        imprimeperfil(medidor, partidas, static_cast<double>(std::clock() - cpuinicio) / CLOCKS_PER_SEC);
    }
    // Returns the number of seasons played. This is n, or 0 when n is not positive.
    return feitas;
}

} // namespace quintaro::cli
