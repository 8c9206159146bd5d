/*
 * The inbox: `modelo` turns a message kind and variant into body, sender and subject numbers,
 * drawing the body among a range with the game's generator. Only these numbers are stored. The
 * texts are rebuilt from the ASSUNTOS and TEXTOSMENSAGEM tables and from player and club names
 * each time the inbox shows a message. Read state changes through `lemensagem` and, as a side
 * effect, through `naolidas`. Archiving moves a message to club -1, where no club's queries find
 * it.
 */
#include "gestao/caixapostal.h"

#include <algorithm>

#include "gestao/textosmensagem.h"
#include "utils/numeros.h"
#include "utils/traducao.h"

namespace quintaro {

namespace {

// Zeros mean no body, no sender and no subject, and each renders as empty text. `multavel` raises
// the fine question.
struct Modelo {
    int corpo = 0, remetente = 0, assunto = 0;
    bool multavel = false;
};

// One of a..b, uniformly.
int entre(Jogo& jogo, int a, int b) { return a + jogo.aleatorio(b - a + 1); }

// A draw from the generator happens only for the variants that match, so an unmatched pair
// consumes no random numbers and yields all zeros.
Modelo modelo(Jogo& jogo, int tipo, int variante) {
    switch (tipo) {
        case MSG_BOASVINDAS:
            if (variante == 0) return {73, 1, 1};
            if (variante == 1) return {1, 1, 1};
            break;
        // Every suspension gets sender 1, subject 2 and the fine question. Only variants 2, 3, 5
        // and 10 pick a body; for example, variant 3 draws among 7..11. Any other variant has body
        // 0.
        case MSG_EXPULSAO: {
            int c = 0;
            if (variante == 2) c = entre(jogo, 12, 17);
            else if (variante == 3) c = entre(jogo, 7, 11);
            else if (variante == 5) c = entre(jogo, 4, 6);
            else if (variante == 10) c = entre(jogo, 2, 3);
            return {c, 1, 2, true};
        }
        case MSG_JOGADOR:
            if (variante == 1) return {67, 3, 10};
            if (variante == 2) return {entre(jogo, 53, 54), 3, 11};
            if (variante == 4) return {entre(jogo, 57, 58), 3, 13};
            if (variante == 5) return {entre(jogo, 59, 60), 3, 14};
            if (variante == 6) return {entre(jogo, 62, 63), 3, 11};
            break;
        // Injuries of 2..10 or 15..20 weeks draw a body. Other lengths, 11..14 for example, keep
        // body 0 but still have sender 5 and subject 4.
        case MSG_CONTUSAO: {
            int c = 0;
            const int w = variante;
            if (w == 2) c = entre(jogo, 25, 27);
            else if (w == 3) c = entre(jogo, 28, 29);
            else if (w == 4) c = entre(jogo, 30, 31);
            else if (w == 5 || w == 6) c = entre(jogo, 32, 35);
            else if (w == 7) c = entre(jogo, 36, 37);
            else if (w >= 8 && w <= 10) c = entre(jogo, 38, 41);
            else if (w >= 15 && w <= 20) c = entre(jogo, 42, 45);
            return {c, 5, 4};
        }
        case MSG_GOLEADA: {
            if (variante != 0) break;
            // The body is drawn before the subject, in separate statements, so each always takes
            // the same place in the generator's sequence.
            const int c = entre(jogo, 46, 48);
            return {c, 2, entre(jogo, 5, 7)};
        }
        case MSG_IMPRENSA:
            if (variante == 0) return {entre(jogo, 22, 24), 4, 8};
            if (variante == 1) return {70, 1, 16};
            break;
        case MSG_RACHA:
            if (variante == 0) return {entre(jogo, 51, 52), 1, 9};
            break;
        case MSG_VENDA:
            if (variante == 0) return {69, 1, 15};
            break;
        case MSG_CONTRATO:
            if (variante == 0) return {71, 1, 17};
            if (variante == 1) return {72, 1, 18};
            break;
        case MSG_EMPRESTIMO:
            if (variante == 0) return {74, 1, 19};
            break;
        default: break;
    }
    return {};
}

// An out-of-range index gives an empty name, so subjects and senders still compose.
std::string nomejogador(const Jogo& jogo, int j) {
    if (j < 0 || static_cast<size_t>(j) >= jogo.jogadores.size()) return {};
    return jogo.jogadores[static_cast<size_t>(j)].nome.utf8();
}

std::string nomeclube(const Jogo& jogo, int c) {
    if (c < 0 || static_cast<size_t>(c) >= jogo.times.size()) return {};
    return jogo.times[static_cast<size_t>(c)].nome.utf8();
}

// Only subject numbers 1..19 index the table; 0 gives an empty subject.
const char* textoassunto(int n) { return n >= 1 && n <= 19 ? traduz(ASSUNTOS[n]) : ""; }

} // namespace

int novamensagem(Jogo& jogo, int clube, int tipo, int variante, int valor2, int valor1, int jogador) {
    // A sale names the player sold; without one there is nothing to tell.
    if (tipo == MSG_VENDA && jogador < 1) return -1;
    const Modelo mod = modelo(jogo, tipo, variante);
    mensagem_ m{};
    m.time = clube;
    m.data = jogo.dataatual;
    m.texto = mod.corpo;
    m.remetente = mod.remetente;
    m.assunto = mod.assunto;
    m.jogador = jogador;
    m.valor1 = valor1;
    m.valor2 = valor2;
    m.lido = 0;
    m.multavel = mod.multavel ? 1 : 0;
    jogo.mensagens.push_back(m);
    // Messages are only ever appended here, so this index stays valid and later indices are newer.
    return static_cast<int>(jogo.mensagens.size()) - 1;
}

// The subject number decides where the names go around the subject text. For example, subject 8
// gives player + text + club named by `valor1`, and subject 1 gives text + the club the message
// belongs to.
std::string assuntodamensagem(const Jogo& jogo, const mensagem_& m) {
    const std::string a = textoassunto(m.assunto);
    switch (m.assunto) {
        case 1: return a + nomeclube(jogo, m.time);
        case 2: case 4: case 19: return nomejogador(jogo, m.jogador) + a;
        case 8: return nomejogador(jogo, m.jogador) + a + nomeclube(jogo, m.valor1);
        case 9: case 14: case 16: case 17: case 18: return a + nomejogador(jogo, m.jogador);
        // The second player's index is stored in `valor1`.
        case 13: return a + nomejogador(jogo, m.jogador) + traduz(" e ", "entre os nomes de dois jogadores") +
                        nomejogador(jogo, m.valor1);
        case 15: return nomejogador(jogo, m.jogador) + a + nomeclube(jogo, m.valor1);
        default: return a;
    }
}

std::string remetentedamensagem(const Jogo& jogo, const mensagem_& m) {
    switch (m.remetente) {
        case 1: return traduz("Diretoria");
        case 2: return traduz("Torcida");
        case 3: return preenche(traduz("Jogador: %1"), {nomejogador(jogo, m.jogador)});
        case 4: return traduz("Imprensa");
        case 5: return traduz("Dep. Médico");
        default: return {};
    }
}

std::string corpodamensagem(const mensagem_& m) {
    // The body is shown only for numbers 1..74 whose table entry is not empty. Body 69 is the
    // sale, and gets the price from `valor2` appended.
    std::string c = m.texto >= 1 && m.texto <= 74 && TEXTOSMENSAGEM[m.texto][0] ? traduz(TEXTOSMENSAGEM[m.texto]) : "";
    if (m.texto == 69) c += textodinheiro(m.valor2);
    return c;
}

// Counting also writes: an unread message more than 14 days old is marked read. For example, one
// dated day 100 is marked read on day 115 (15 > 14) but still counted on day 114.
int naolidas(Jogo& jogo, int clube) {
    int n = 0;
    for (mensagem_& m : jogo.mensagens) {
        if (m.time != clube || m.lido) continue;
        if (jogo.dataatual - m.data > 14) m.lido = 1;
        else ++n;
    }
    return n;
}

void lemensagem(Jogo& jogo, int indice) {
    if (indice < 0 || static_cast<size_t>(indice) >= jogo.mensagens.size()) return;
    jogo.mensagens[static_cast<size_t>(indice)].lido = 1;
}

// The answer itself is not used. Either way, the message stops asking.
void respondemulta(Jogo& jogo, int indice, bool) {
    if (indice < 0 || static_cast<size_t>(indice) >= jogo.mensagens.size()) return;
    jogo.mensagens[static_cast<size_t>(indice)].multavel = 0;
}

// Walking the indices downward gives newest first, because messages are only appended.
std::vector<int> mensagensdoclube(const Jogo& jogo, int clube) {
    std::vector<int> r;
    for (int i = static_cast<int>(jogo.mensagens.size()) - 1; i >= 0; --i)
        if (jogo.mensagens[static_cast<size_t>(i)].time == clube) r.push_back(i);
    return r;
}

// Club -1 matches no club index, so these messages vanish from `mensagensdoclube` and `naolidas`.
void arquivamensagens(Jogo& jogo, int clube) {
    for (mensagem_& m : jogo.mensagens)
        if (m.time == clube) m.time = -1;
}

} // namespace quintaro
