/*
 * Implements the controls a human coach uses during a running match and the texts the tactics
 * screen reads. Each line-up change first passes ladocontrolavel, which requires a valid round
 * match m, a side of 1 or 2, a line-up for that side and a human club. Each successful change then
 * calls calculaforca through recalcula, so the side's strength follows the new line-up. Shirts
 * 1..11 map to titulares slots and 12..18 to reservas places 1..7, and soltacamisa turns a drag
 * between two shirts into a swap or a substitution. The display helpers only read Jogo.
 */
#include "partida/controle.h"

#include <algorithm>

#include "competicoes/calendario.h"
#include "dados/telas.h"
#include "dados/vocabulario.h"
#include "partida/escalacao.h"
#include "partida/motor.h"
#include "partida/registros.h"
#include "partida/rodada.h"
#include "utils/numeros.h"

namespace quintaro {

namespace {

// Indexes the round's match list and returns null outside it. The functions taking m reject a bad
// m through this check or through escalacaodolado.
const jogo_* partidavalida(const Jogo& jogo, int m) {
    if (m < 0 || static_cast<size_t>(m) >= jogo.rodada.jogosdarodada.size()) return nullptr;
    return &jogo.rodada.jogosdarodada[static_cast<size_t>(m)];
}

// Sides are indexed 1 and 2 in the match's escalacao array. The stored value is an index into
// rodada.escalacoes, and a negative or out-of-range value gives null.
escalacao_* escalacaodolado(Jogo& jogo, int m, int lado) {
    const jogo_* p = partidavalida(jogo, m);
    if (!p || lado < 1 || lado > 2) return nullptr;
    const int e = p->escalacao[lado];
    if (e < 0 || static_cast<size_t>(e) >= jogo.rodada.escalacoes.size()) return nullptr;
    return &jogo.rodada.escalacoes[static_cast<size_t>(e)];
}

const escalacao_* escalacaodolado(const Jogo& jogo, int m, int lado) {
    // This only takes an address and writes nothing, then hands it back as const.
    return escalacaodolado(const_cast<Jogo&>(jogo), m, lado);
}

const jogador_* jogadorvalido(const Jogo& jogo, int j) {
    // The check j > 0 rejects index 0 as well as negatives. An empty bench place, stored as -1,
    // therefore never counts as a player.
    return j > 0 && static_cast<size_t>(j) < jogo.jogadores.size() ? &jogo.jogadores[static_cast<size_t>(j)] : nullptr;
}
jogador_* jogadorvalido(Jogo& jogo, int j) {
    return j > 0 && static_cast<size_t>(j) < jogo.jogadores.size() ? &jogo.jogadores[static_cast<size_t>(j)] : nullptr;
}

// Has no bounds checks of its own, so it is called only after the caller has validated m and lado.
void recalcula(Jogo& jogo, int m, int lado) { calculaforca(jogo, jogo.rodada.jogosdarodada[static_cast<size_t>(m)].escalacao[lado]); }

} // namespace

bool ladocontrolavel(const Jogo& jogo, int m, int lado) {
    const jogo_* p = partidavalida(jogo, m);
    if (!p || lado < 1 || lado > 2 || !escalacaodolado(jogo, m, lado)) return false;
    const int c = p->time[lado];
    return c >= 0 && static_cast<size_t>(c) < jogo.times.size() && jogo.times[static_cast<size_t>(c)].humano;
}

bool movejogador(Jogo& jogo, int m, int lado, int slot, int codigo) {
    // slot < SLOT_GOLEIRO excludes the goalkeeper's slot. Only the pitch code in posicoes changes;
    // the player keeps his slot.
    if (!ladocontrolavel(jogo, m, lado) || slot < 1 || slot >= SLOT_GOLEIRO || !campo::codigovalido(codigo)) return false;
    escalacao_& e = *escalacaodolado(jogo, m, lado);
    if (!emcampo(jogo, e.titulares[slot])) return false;
    e.posicoes[slot] = codigo;
    recalcula(jogo, m, lado);
    return true;
}

bool trocatitulares(Jogo& jogo, int m, int lado, int slota, int slotb) {
    if (!ladocontrolavel(jogo, m, lado) || slota == slotb) return false;
    // Goalkeeper slots are allowed here. The posicoes entries stay where they are, so each swapped
    // player takes over the other's pitch code.
    if (slota < 1 || slota > NUM_TITULARES || slotb < 1 || slotb > NUM_TITULARES) return false;
    escalacao_& e = *escalacaodolado(jogo, m, lado);
    if (!emcampo(jogo, e.titulares[slota]) || !emcampo(jogo, e.titulares[slotb])) return false;
    std::swap(e.titulares[slota], e.titulares[slotb]);
    recalcula(jogo, m, lado);
    return true;
}

Substituicao substituijogador(Jogo& jogo, int m, int lado, int slot, int lugar, int* evento) {
    // Bad input returns invalida before the limit is checked. The limit message therefore appears
    // only for a pair that could otherwise be substituted.
    if (!ladocontrolavel(jogo, m, lado) || slot < 1 || slot > NUM_TITULARES || lugar < 1 || lugar > NUM_RESERVAS)
        return Substituicao::invalida;
    escalacao_& e = *escalacaodolado(jogo, m, lado);
    const int sai = e.titulares[slot], entra = e.reservas[lugar];
    // Only a player on the pitch leaves, only a player on the bench comes on.
    if (!emcampo(jogo, sai) || !jogadorvalido(jogo, entra)) return Substituicao::invalida;
    jogo_& p = jogo.rodada.jogosdarodada[static_cast<size_t>(m)];
    if (p.substituicoes[lado] <= 0) {
        if (jogo.telas) jogo.telas->mensagem(traduz(TEXTO_LIMITESUBSTITUICOES));
        return Substituicao::limite;
    }
    // The bench place is set to -1, so the incoming player cannot come on twice and his old shirt
    // shows empty. The outgoing player is not put on the bench, so he cannot return.
    jogo.jogadores[static_cast<size_t>(sai)].escalado = 0;
    jogador_& novo = jogo.jogadores[static_cast<size_t>(entra)];
    novo.escalado = 1;
    novo.posescalacao = 0;
    novo.marcajogo = 1;
    e.titulares[slot] = entra;
    e.reservas[lugar] = -1;
    p.substituicoes[lado] -= 1;
    // The event index is written through evento only when the pointer is non-null. Strength is
    // recalculated after all the line-up fields are updated.
    const int ev = registraevento(jogo, lado, sai, m, entra, EV_SUBSTITUICAO);
    if (evento) *evento = ev;
    recalcula(jogo, m, lado);
    return Substituicao::feita;
}

bool soltacamisa(Jogo& jogo, int m, int lado, int origem, int destino, int* evento) {
    if (origem < 1 || origem > NUM_CAMISAS || destino < 1 || destino > NUM_CAMISAS || origem == destino) return false;
    // For example, origem 3 and destino 14 give slot 3 and bench place 14 - 11 = 3; origem 14 and
    // destino 3 give the same pair. A substitution that hits the limit or is invalid returns
    // false.
    const bool titorigem = origem <= NUM_TITULARES, titdestino = destino <= NUM_TITULARES;
    if (titorigem && titdestino) return trocatitulares(jogo, m, lado, origem, destino);
    if (titorigem == titdestino) return false;  // two bench shirts
    const int slot = titorigem ? origem : destino;
    const int lugar = (titorigem ? destino : origem) - NUM_TITULARES;
    return substituijogador(jogo, m, lado, slot, lugar, evento) == Substituicao::feita;
}

// This does not go through ladocontrolavel; it is keyed by club, not by match, and only requires a
// human club. Field 2 accepts 0..1 and fields 0 and 1 accept 0..2; anything else changes nothing.
bool mudatatica(Jogo& jogo, int clube, int campo, int valor) {
    if (clube < 0 || static_cast<size_t>(clube) >= jogo.times.size() || campo < 0 || campo > 2) return false;
    time_& t = jogo.times[static_cast<size_t>(clube)];
    const int maximo = campo == 2 ? 1 : 2;
    if (!t.humano || valor < 0 || valor > maximo) return false;
    t.taticas[campo] = valor;
    return true;
}

int jogadordacamisa(const Jogo& jogo, int m, int lado, int camisa) {
    const escalacao_* e = escalacaodolado(jogo, m, lado);
    if (!e || camisa < 1 || camisa > NUM_CAMISAS) return -1;
    // A starter who is off the pitch gives -1 even though his slot still holds him.
    if (camisa <= NUM_TITULARES) {
        const int j = e->titulares[camisa];
        return emcampo(jogo, j) ? j : -1;
    }
    const int j = e->reservas[camisa - NUM_TITULARES];
    return jogadorvalido(jogo, j) ? j : -1;
}

// Returns an empty TextoCamisa when the shirt has no player. Starters get their pitch code's label
// and an improviso hint, and bench players get their group letter plus a Lado part in the hint.
TextoCamisa textocamisa(const Jogo& jogo, int m, int lado, int camisa) {
    TextoCamisa t;
    const int j = jogadordacamisa(jogo, m, lado, camisa);
    const jogador_* p = jogadorvalido(jogo, j);
    if (!p) return t;
    t.nome = p->nome.utf8();
    t.numero = p->camisa > 0 ? p->camisa : 0;
    const bool banco = camisa > NUM_TITULARES;
    if (banco) {
        t.rotulo = std::string(1, letraposicao(p->posicao));
    } else {
        // Not null here, because jogadordacamisa already found a player through the same line-up.
        const int codigo = escalacaodolado(jogo, m, lado)->posicoes[camisa];
        t.rotulo = std::string(rotulocodigo(codigo));
        const bool grupo = campo::codigovalido(codigo) && p->posicao == campo::GRUPO[codigo];
        // There is no hint when the code's group matches the player's position, or when a
        // midfielder plays code 10 or 17.
        const bool ala = p->posicao == MEIO_CAMPO && (codigo == 10 || codigo == 17);
        if (campo::codigovalido(codigo) && !grupo && !ala)
            t.improviso = preenche(traduz("%1 improvisado como %2"), {std::string(1, letraposicao(p->posicao)), t.rotulo});
    }
    t.energia = std::to_string(p->energia) + "%";
    t.dica = preenche(traduz("Energia:%1% Força:%2 %3/%4"), {std::to_string(p->energia), std::to_string(p->forca),
                                                             siglahabilidade(p->habilidade1), siglahabilidade(p->habilidade2)});
    if (banco) t.dica += preenche(traduz(" Lado:%1"), {letralado(p->lado)});
    return t;
}

std::pair<int, int> posseatual(const Jogo& jogo, int m) {
    const jogo_* p = partidavalida(jogo, m);
    if (!p) return {50, 50};
    double posse[3] = {0, static_cast<double>(p->posse[1]), static_cast<double>(p->posse[2])};
    for (int lado = 1; lado <= 2; ++lado) {
        const int outrolado = 3 - lado;
        if (p->gols[lado] < p->gols[outrolado]) posse[lado] = static_cast<double>(arredonda(posse[lado] * 0.9));
    }
    for (int lado = 1; lado <= 2; ++lado) {
        const int c = p->time[lado];
        if (c >= 0 && static_cast<size_t>(c) < jogo.times.size() && jogo.times[static_cast<size_t>(c)].taticas[0] == 2)
            posse[lado] = static_cast<double>(arredonda(posse[lado] * 0.7));
    }
    // If both shares are zero, they become 1 and 1 so the division cannot be by zero, which gives
    // 50/50.
    if (posse[1] == 0 && posse[2] == 0) posse[1] = posse[2] = 1;
    const int casa = static_cast<int>(arredonda(100.0 * posse[1] / (posse[1] + posse[2])));
    return {casa, 100 - casa};
}

std::string minutotatica(const Jogo& jogo) {
    const int c = jogo.rodada.contador;
    if (c == PASSO_INTERVALO) return traduz("I", "intervalo");
    // The round screen writes the minute on even counters and keeps it through stoppage time.
    const int mostrado = std::min(c - c % 2, PASSO_ACRESCIMOS);
    return std::to_string(minutodocontador(mostrado)) + "'";
}

std::string tempotatica(const Jogo& jogo) {
    if (jogo.rodada.contador == PASSO_INTERVALO) return "";
    // Any half other than 2 is shown as the first half.
    return jogo.rodada.tempo == 2 ? traduz("2º", "tempo da partida") : traduz("1º", "tempo da partida");
}

int primeiramao(const Jogo& jogo, int m) {
    const jogo_* p = partidavalida(jogo, m);
    if (!p || p->partida < 0 || static_cast<size_t>(p->partida) >= jogo.partidas.size()) return -1;
    const partida_& volta = jogo.partidas[static_cast<size_t>(p->partida)];
    const int codigo = volta.competicao;
    // Only the Copa nacional (any round), continental rounds from 4 and estadual round 8 count as
    // two-legged ties here.
    const bool matamata = codigo == COPANACIONAL || ((codigo == CONTINENTAL1 || codigo == CONTINENTAL2) && volta.rodada >= 4) ||
                          (codigo == ESTADUAL && volta.rodada == 8);
    if (!matamata) return -1;
    // Searches backwards from the match before this one for a played match with the same
    // competition, country and round and the two clubs reversed. The nearest earlier match wins,
    // and -1 is returned when none has been played yet.
    for (int f = p->partida - 1; f >= 0; --f) {
        const partida_& ida = jogo.partidas[static_cast<size_t>(f)];
        if (ida.competicao != codigo || ida.pais != volta.pais || ida.rodada != volta.rodada) continue;
        if (ida.mandante == volta.visitante && ida.visitante == volta.mandante && ida.jogado) return f;
    }
    return -1;
}

std::string textotecnico(const Jogo& jogo, int clube) {
    if (clube < 0 || static_cast<size_t>(clube) >= jogo.times.size()) return preenche(traduz("Tec: %1"), {""});
    const time_& t = jogo.times[static_cast<size_t>(clube)];
    std::string nome;
    if (t.tecnico >= 0 && static_cast<size_t>(t.tecnico) < jogo.tecnicos.size())
        nome = jogo.tecnicos[static_cast<size_t>(t.tecnico)].nome.utf8();
    const int codigo = jogo.estado.competicaoatual;
    // The national team's own coach is used only when the club coach's name is empty and the
    // current competition code is 7..9. If several selecoes share this club, the last one in the
    // list wins.
    if (nome.empty() && codigo >= 7 && codigo <= 9)
        for (const selecao_& s : jogo.selecoes)
            if (s.time == clube) nome = s.nometecnico.utf8();
    return preenche(traduz("Tec: %1"), {nome});
}

// Reads the club's line-up through times[clube].escalacao, not through a match. A bench player is
// offered only when he is valid and not already escalado.
OpcoesSubstituto opcoessubstituto(const Jogo& jogo, int jogador, int clube) {
    OpcoesSubstituto o;
    const jogador_* ferido = jogadorvalido(jogo, jogador);
    if (!ferido || clube < 0 || static_cast<size_t>(clube) >= jogo.times.size()) return o;
    const int e = jogo.times[static_cast<size_t>(clube)].escalacao;
    if (e < 0 || static_cast<size_t>(e) >= jogo.rodada.escalacoes.size()) return o;
    const escalacao_& l = jogo.rodada.escalacoes[static_cast<size_t>(e)];
    std::vector<int> banco;
    for (int lugar = 1; lugar <= NUM_RESERVAS; ++lugar) {
        const int j = l.reservas[lugar];
        const jogador_* p = jogadorvalido(jogo, j);
        if (p && !p->escalado) banco.push_back(j);
    }
    auto grupo = [&](int j) { return jogo.jogadores[static_cast<size_t>(j)].posicao; };
    // When a goalkeeper is injured, only bench goalkeepers are offered. With none on the bench,
    // improvisagoleiro is set and every outfield player is listed.
    if (ferido->posicao == GOLEIRO) {
        for (int j : banco)
            if (grupo(j) == GOLEIRO) o.jogadores.push_back(j);
        if (!o.jogadores.empty()) return o;
        o.improvisagoleiro = true;
    }
    // Players are listed by group, in the order lateral, zagueiro, meio-campo, atacante. Bench
    // goalkeepers are never offered for an outfield injury.
    for (int g : {LATERAL, ZAGUEIRO, MEIO_CAMPO, ATACANTE})
        for (int j : banco)
            if (grupo(j) == g) o.jogadores.push_back(j);
    return o;
}

} // namespace quintaro
