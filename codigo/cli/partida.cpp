/*
 * Runs a single match between two clubs from the world folder's catalogue and prints it as text.
 * Each club is built into a fresh game state from its club file. The computer then picks both
 * line-ups, and the motor plays the match to the end. The output lists every event of the round
 * with its minute, half and club, then the final score and a table of the match's two-sided
 * counters.
 */
#include "cli/partida.h"

#include <cstdio>

#include "cli/escrita.h"
#include "dados/arquivosclube.h"
#include "dados/elenco.h"
#include "dados/novojogo.h"
#include "partida/escalacao.h"
#include "partida/motor.h"
#include "utils/arquivo.h"
#include "utils/numeros.h"
#include "utils/traducao.h"

namespace quintaro::cli {

namespace {

// Loads a club of the catalogue by its short name; -1 when there is none.
int carregaclube(Jogo& jogo, const std::vector<EntradaCatalogo>& catalogo, const std::string& nome) {
    for (const EntradaCatalogo& e : catalogo) {
        if (!(e.cabecalho.nome == nome)) continue;
        const arquivoclube_ arq = lerclube(pastasmundo(jogo), e.arquivo);
        const int clube = static_cast<int>(jogo.times.size());
        time_ t = registrozerado<time_>();
        t.tecnico = -1;
        t.escalacao = -1;
        t.batedorfalta = -1;
        t.capitao = -1;
        jogo.times.push_back(t);
        jogo.estado.numtimesoutros += 1;
        converteclube(jogo, clube, arq);
        convertejogadores(jogo, clube, arq);
        calculaforcas(jogo, clube);
        escolhecapitao(jogo, clube);
        escolhebatedorfalta(jogo, clube);
        recontaelenco(jogo, clube);
        return clube;
    }
    return -1;
}

// The minute the round shows for a step.
int minuto(int passo) {
    // Steps 0 and 1 both show minute 1.
    if (passo <= 1) return 1;
    // Steps below 93 belong to the first half and the rest to the second, and each half counts two
    // steps per minute. For example, step 40 shows minute 20, and step 120 shows minute 14 (120 −
    // 92 = 28, halved).
    return static_cast<int>(passo < 93 ? arredonda(passo / 2.0) : arredonda((passo - 92) / 2.0));
}

std::string nomejogador(const Jogo& jogo, int j) {
    // Index 0 is treated like an out-of-range index and shows "?".
    if (j <= 0 || static_cast<size_t>(j) >= jogo.jogadores.size()) return "?";
    return jogo.jogadores[static_cast<size_t>(j)].nome.utf8();
}

std::string descricao(const Jogo& jogo, const evento_& e) {
    const std::string nome = nomejogador(jogo, e.jogador);
    switch (e.tipo) {
        case EV_GOL: return preenche(traduz("Gol: %1"), {nome});
        case EV_GOLCONTRA: return preenche(traduz("Gol: %1 (contra)"), {nome});
        case EV_GOLFALTA: return preenche(traduz("Gol: %1 (de falta)"), {nome});
        case EV_PENALTI: return preenche(traduz("Gol: %1 (de penalti)"), {nome});
        case EV_PENALTIPERDIDO: return preenche(traduz("%1 (perdeu penalti)"), {nome});
        case EV_CARTAO:
            // A card's valor picks the text: 1 is a yellow card, 3 is a second yellow with sending
            // off, and any other value is a red card.
            return preenche(e.valor == 1   ? traduz("Cartão amarelo: %1")
                            : e.valor == 3 ? traduz("Segundo amarelo, expulso: %1")
                                           : traduz("Cartão vermelho: %1"),
                            {nome});
        case EV_CONTUSAO: return preenche(traduz("Contusão: %1"), {nome});
        case EV_SUBSTITUICAO:
        // For substitutions, valor holds a second player's index, which is shown after the event's
        // own player.
        case EV_SUBSTITUICAOCONTUSAO: return preenche(traduz("Substituição: (%1) %2"), {nome, nomejogador(jogo, e.valor)});
        default: return nome;
    }
}

} // namespace

int partida(const PastasMundo& mundo, std::optional<uint64_t> semente, const std::string& mandante,
            const std::string& visitante) {
    Jogo jogo(mundo.instalada);
    jogo.pastadados = mundo.usuario;
    // With a seed, the match's random choices repeat from run to run. Without one, the generator
    // Jogo was built with is kept.
    if (semente) jogo.rng = Aleatorio(*semente);
    jogo.estado.temporada = 1;
    jogo.estado.competicaoatual = 1;
    jogo.estado.formato = 4;
    jogo.dataatual = codificadata(2010, 1, 20);
    jogo.rodada.automatico = true;

    const auto catalogo = catalogaclubes(mundo);
    // Both clubs are looked up before either result is checked. When both are missing, only the
    // home club is reported.
    const int a = carregaclube(jogo, catalogo, mandante);
    const int b = carregaclube(jogo, catalogo, visitante);
    for (auto [clube, nome] : {std::pair{a, &mandante}, std::pair{b, &visitante}})
        if (clube < 0) {
            escreveerro(preenche(traduz("Clube não encontrado em %1: %2\n"), {nomeutf8(mundo.instalada / "teams"), *nome}));
            return 1;
        }

    escalacaocomputador(jogo, a);
    escalacaocomputador(jogo, b);
    // Runs after both sides have their computer line-up.
    encerraescalacoes(jogo);
    // The returned index points into jogo.rodada.jogosdarodada and is read back once the match has
    // been played.
    const int m = novojogodarodada(jogo, a, b, 3);
    jogaatefim(jogo, m);

    const jogo_& p = jogo.rodada.jogosdarodada[static_cast<size_t>(m)];
    const std::string na = jogo.times[static_cast<size_t>(a)].nome.utf8();
    const std::string nb = jogo.times[static_cast<size_t>(b)].nome.utf8();
    std::printf("%s x %s\n", na.c_str(), nb.c_str());
    for (const evento_& e : jogo.rodada.eventos) {
        // Any event whose club is not the home side is shown under the away club's name.
        const std::string& clube = e.time == a ? na : nb;
        const char* tempo = e.passo < 93 ? traduz("1º", "tempo") : traduz("2º", "tempo");
        std::printf("%3d' %s  %-25s %s\n", minuto(e.passo), tempo, clube.c_str(),
                    descricao(jogo, e).c_str());
    }
    escreve(preenche(traduz("Fim de Jogo (passo %1): %2 %3 x %4 %5\n\n"),
                     {numero(p.passo), na, numero(p.gols[1]), numero(p.gols[2]), nb}));
    std::printf("%-20s %12s %12s\n", "", na.substr(0, 12).c_str(), nb.substr(0, 12).c_str());
    const struct {
        const char* nome;
        par_ valor;
    } linhas[] = {{TRADUZIVEL("Gols"), p.gols},
                  {TRADUZIVEL("Posse (passos)"), p.posse},
                  {TRADUZIVEL("Finalizações"), p.finalizacoes},
                  {TRADUZIVEL("Roubadas bola"), p.roubadas},
                  {TRADUZIVEL("Passes certos"), p.passes},
                  {TRADUZIVEL("Passes errados"), p.passeserrados},
                  {TRADUZIVEL("Faltas cometidas"), p.faltas},
                  {TRADUZIVEL("Pênaltis"), p.penaltis},
                  {TRADUZIVEL("Amarelos"), p.amarelos},
                  {TRADUZIVEL("Vermelhos"), p.vermelhos},
                  {TRADUZIVEL("Contusões"), p.contusoes},
                  {TRADUZIVEL("Substituições rest."), p.substituicoes}};
    for (const auto& l : linhas) {
        // Pad by characters, not bytes: the labels carry accents.
        std::string rotulo = traduz(l.nome);
        size_t largura = 0;
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so only lead bytes are counted.
        // For example, "Pênaltis" is 9 bytes but 8 characters, so it gets 12 spaces to reach 20.
        for (unsigned char c : rotulo) largura += (c & 0xC0) != 0x80;
        rotulo.append(largura < 20 ? 20 - largura : 0, ' ');
        std::printf("%s %12d %12d\n", rotulo.c_str(), l.valor[1], l.valor[2]);
    }
    return 0;
}

} // namespace quintaro::cli
