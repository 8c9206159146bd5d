#pragma once
// The screens port answered by the game's own dialogs.
#include <QPointer>
#include <QString>
#include <functional>

#include "dados/telas.h"

class QWidget;

namespace quintaro {

class TelaBase;
class TelaBatedores;
class TelaLeilao;
class TelaRodada;

class TelasQt : public Telas {
public:
    explicit TelasQt(QWidget* pai = nullptr) : pai_(pai) {}
    void definepai(QWidget* pai) { pai_ = pai; }

    void mensagem(const std::string& texto) override;
    void erro(const std::string& texto) override;
    bool confirma(const std::string& pergunta) override;
    std::string nomesalvar(const std::string& texto) override;
    bool confirmasobrescrever(const std::string& pergunta) override;
    void campeoesestaduais(Jogo& jogo) override;
    bool amistosospretemporada(Jogo& jogo) override;
    bool marcaramistosos(Jogo& jogo, int clube, bool pretemporada) override;

    // The coach's career: the dismissal screens and the job offers.
    void demitido(Jogo& jogo, int tecnico, const std::string& texto, const std::string& substituto) override;
    void trocatecnico(Jogo& jogo, int clube, int antigo, int novo, const std::string& motivo) override;
    std::optional<int> convitetecnico(Jogo& jogo, int tecnico, bool empregado, const std::vector<int>& convites) override;
    // The invitation to lead a national team, and its call-up screen when the tournament starts.
    int conviteselecao(Jogo& jogo, int tecnico, int codigo, const std::vector<int>& selecoes) override;
    bool convocacao(Jogo& jogo, int selecao) override;
    // Called with each career screen as it opens (tests and captures watch them).
    void defineaoabrircarreira(std::function<void(TelaBase*)> f) { aoabrircarreira_ = std::move(f); }

    // Penalties and shoot-outs: the two penalty screens, the takers screen
    // (kept open between the two clubs of a two-human shoot-out) and the
    // shoot-out screen, which closes the takers screen when it ends.
    std::optional<DecisaoPenalti> batepenalti(Jogo& jogo, int partida, int atacante, int defensor) override;
    std::optional<DecisaoPenalti> defendepenalti(Jogo& jogo, int partida, int atacante, int defensor) override;
    std::optional<std::vector<int>> escolhebatedores(Jogo& jogo, const Disputa& disputa, int clube) override;
    void disputapenaltis(Jogo& jogo, const Disputa& disputa) override;
    // Called with each penalty or shoot-out screen as it opens (tests and captures watch them).
    void defineaoabrirpenaltis(std::function<void(TelaBase*)> f) { aoabrirpenaltis_ = std::move(f); }

    // The human match view: the in-match tactics screen and the injury substitution picker.
    void taticas(Jogo& jogo, int partida, int lado) override;
    std::optional<int> escolhesubstituto(Jogo& jogo, int jogador, int clube) override;
    // The round screen on show, where substitutions made on the tactics screen appear at once.
    void definerodada(TelaRodada* rodada);

    // The market: proposals to the coach in turn, a sale between two human clubs, the auction
    // screen kept open while the human clubs bid (telasqtmercado.cpp).
    std::optional<bool> vendeparahumano(Jogo& jogo, int jogador, int comprador, int64_t valor) override;
    std::optional<bool> propostacompra(Jogo& jogo, int jogador, int comprador, int64_t valor) override;
    std::optional<bool> propostaemprestimo(Jogo& jogo, int jogador, int clube) override;
    void abreleilao(Jogo& jogo, int jogador, int64_t preco) override;
    std::optional<int64_t> lanceleilao(Jogo& jogo, int jogador, int clube, int64_t preco) override;
    void fimleilao(Jogo& jogo, int jogador, const std::string& texto, bool vendido) override;
    // Called with the auction screen as it opens (tests and captures watch it).
    void defineaoabrirleilao(std::function<void(TelaLeilao*)> f) { aoabrirleilao_ = std::move(f); }

    // "Falecimento do jogador": the notice of a human club's player who died.
    void falecimento(Jogo& jogo, int jogador, const std::string& texto1, const std::string& texto2) override;
    // Called with the notice as it opens (tests and captures watch it).
    void defineaoabrirfalecimento(std::function<void(TelaBase*)> f) { aoabrirfalecimento_ = std::move(f); }

    // "aposentar": the name and position of the youth player promoted in the retiring one's place.
    std::optional<std::pair<std::string, int>> aposentadoria(Jogo& jogo, int jogador) override;

private:
    QWidget* pai_;
    std::function<void(TelaBase*)> aoabrirpenaltis_;
    std::function<void(TelaBase*)> aoabrircarreira_;
    std::function<void(TelaBase*)> aoabrirfalecimento_;
    QPointer<TelaBatedores> batedores_;
    QPointer<TelaRodada> rodada_;
    QPointer<TelaLeilao> leilao_;
    std::function<void(TelaLeilao*)> aoabrirleilao_;
};

// Yes/no question with the game's "Sim" and "Não" buttons.
bool perguntasimnao(QWidget* pai, const QString& titulo, const QString& pergunta);

} // namespace quintaro
