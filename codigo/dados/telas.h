#pragma once
// The screens port: every moment where a rule needs a person, or must show
// something, is one virtual function here. The game answers with Qt screens;
// the simulator and the tests answer automatically or from a script.
// The defaults are the computer's own choices, so a headless game needs nothing else.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quintaro {

struct Jogo;
struct Disputa;

// A penalty in play settled on a penalty screen: the taker and 1 scored / 2 missed.
struct DecisaoPenalti {
    int batedor = -1;
    int resultado = 2;
};

class Telas {
public:
    virtual ~Telas() = default;

    // A message box with one of the game's fixed texts.
    virtual void mensagem(const std::string& texto) {}
    virtual void erro(const std::string& texto) {}
    // A yes/no question; the automatic answer is yes.
    virtual bool confirma(const std::string& pergunta) { return true; }

    // The save-name dialog "Salvar", showing `texto` (what was typed before).
    // Returns the typed name, or empty when the dialog is closed without one.
    // Nobody types a name for the computer: the automatic answer cancels.
    virtual std::string nomesalvar(const std::string& texto) { return {}; }
    // "Confirmação": "O arquivo já existe, sobrescreve-lo?" with "Sim"/"Não";
    // "Não" goes back to the name dialog.
    virtual bool confirmasobrescrever(const std::string& pergunta) { return true; }

    // Match decisions of a human club. No answer (nullopt) means the computer
    // decides by the same rule it uses for its own clubs.
    // Penalty for the human club `atacante` in match `partida` of the round.
    virtual std::optional<DecisaoPenalti> batepenalti(Jogo& jogo, int partida, int atacante, int defensor) {
        return std::nullopt;
    }
    // Penalty of a computer club against the human club `defensor`.
    virtual std::optional<DecisaoPenalti> defendepenalti(Jogo& jogo, int partida, int atacante, int defensor) {
        return std::nullopt;
    }
    // Replacement for the injured `jogador` of the human `clube`: a bench player, or -1 for none.
    virtual std::optional<int> escolhesubstituto(Jogo& jogo, int jogador, int clube) { return std::nullopt; }

    // The in-match tactics screen for side `lado` (1 home, 2 away) of match `partida`
    // of the round: at half time and after a red card to a human club. The person may
    // change tactics and substitute; the round clock waits until it returns.
    virtual void taticas(Jogo& jogo, int partida, int lado) {}
    // Shoot-out takers of the human `clube` ("Desempate por Penaltis - Seleção dos
    // batedores"): its on-pitch players in kicking order. No answer: the computer's order.
    virtual std::optional<std::vector<int>> escolhebatedores(Jogo& jogo, const Disputa& disputa, int clube) {
        return std::nullopt;
    }
    // The shoot-out screen "Decisão por Penaltis", given every kick once decided.
    virtual void disputapenaltis(Jogo& jogo, const Disputa& disputa) {}

    // Season decisions and notices.
    // "Falecimento do jogador": the death of `jogador` of a human club, with the game's two texts.
    virtual void falecimento(Jogo& jogo, int jogador, const std::string& texto1, const std::string& texto2) {}
    // The retirement screen of a human club's player: the name of the youth player to be
    // promoted and his position 0..4. Nobody types a name for the computer: nothing happens.
    virtual std::optional<std::pair<std::string, int>> aposentadoria(Jogo& jogo, int jogador) { return std::nullopt; }
    // "Campeões Estaduais": the state champions of the season, once the finals are over;
    // it returns when the person leaves it with "Continuar >>".
    virtual void campeoesestaduais(Jogo& jogo) {}

    // The coach's career.
    // "Demitido!": the human `tecnico` loses his club; `texto` is the board's letter and
    // `substituto` the line naming who takes his place.
    virtual void demitido(Jogo& jogo, int tecnico, const std::string& texto, const std::string& substituto) {}
    // "Técnico Demitido!": a computer club of a league with a human club changed coach.
    virtual void trocatecnico(Jogo& jogo, int clube, int antigo, int novo, const std::string& motivo) {}
    // "Convite para ser técnico": the club taken among `convites` (-1 = empty entry), or -1
    // for "Rejeitar todos". No answer (nullopt): the coach answers as a sensible one would
    // (a coach without a club takes the best offer; one with a club moves only up).
    virtual std::optional<int> convitetecnico(Jogo& jogo, int tecnico, bool empregado, const std::vector<int>& convites) {
        return std::nullopt;
    }

    // National teams.
    // "Escolha da seleção para treinar na Copa do Mundo" (or "... na Copa América", "... na
    // Eurocopa"): the team taken among `selecoes` (strongest first), or -1 for none. A
    // sensible coach takes the strongest.
    virtual int conviteselecao(Jogo& jogo, int tecnico, int codigo, const std::vector<int>& selecoes) {
        return selecoes.empty() ? -1 : selecoes.front();
    }
    // The call-up screen of the human-coached `selecao` when the tournament starts. False when
    // no screen was shown: the computer calls up the strongest squad for the coach.
    virtual bool convocacao(Jogo& jogo, int selecao) { return false; }

    // Friendlies.
    // "Amistosos de Pré-temporada": "Deseja marcar amistosos de pré-temporada?"; the automatic answer is yes.
    virtual bool amistosospretemporada(Jogo& jogo) { return true; }
    // The friendly screen of the human `clube` ("Marcar amistosos pré-temporada" in the
    // pre-season). False when no screen was shown: the computer arranges for the coach.
    virtual bool marcaramistosos(Jogo& jogo, int clube, bool pretemporada) { return false; }

    // The market. No answer (nullopt) means the coach answers as the computer would.
    // Another human coach offers `valor` for `jogador` of this human club: sell?
    virtual std::optional<bool> vendeparahumano(Jogo& jogo, int jogador, int comprador, int64_t valor) {
        return std::nullopt;
    }
    // "Proposta de compra": the computer club `comprador` offers `valor` for the human club's
    // `jogador`. No answer: the coach sells the players his squad can spare at a fair price.
    virtual std::optional<bool> propostacompra(Jogo& jogo, int jogador, int comprador, int64_t valor) {
        return std::nullopt;
    }
    // "Proposta de empréstimo": the computer club `clube` asks for `jogador` on loan.
    virtual std::optional<bool> propostaemprestimo(Jogo& jogo, int jogador, int clube) { return std::nullopt; }
    // "Venda de jogador em leilão": the auction of `jogador` opens at `preco` (whole $); each
    // eligible human club is asked for its bid in turn (whole $, 0 = none); the outcome is shown.
    virtual void abreleilao(Jogo& jogo, int jogador, int64_t preco) {}
    virtual std::optional<int64_t> lanceleilao(Jogo& jogo, int jogador, int clube, int64_t preco) {
        return std::nullopt;
    }
    virtual void fimleilao(Jogo& jogo, int jogador, const std::string& texto, bool vendido) {}
};

// The do-nothing screens used when nobody is watching.
Telas& telasautomaticas();

} // namespace quintaro
