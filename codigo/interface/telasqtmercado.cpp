// The market's moments of the screens port, answered with the game's dialogs.
#include <QMessageBox>
#include <QPushButton>

#include "dados/jogo.h"
#include "interface/telasmercado.h"
#include "interface/telasqt.h"
#include "interface/textoqt.h"
#include "utils/numeros.h"

namespace quintaro {

namespace {
// Both helpers index with at(), so a player or club index out of range throws instead of reading
// past the vectors.
QString nomejog(const Jogo& jogo, int j) { return q(jogo.jogadores.at(static_cast<size_t>(j)).nome.utf8()); }
QString nomeclu(const Jogo& jogo, int c) { return q(jogo.times.at(static_cast<size_t>(c)).nome.utf8()); }

// With several coaches at one screen, a question about a player goes to his club's coach
// by name, whoever's turn it is: "Para Ana Souza (Vila Serrana):". The player is named in the
// question or, for a sale to another coach, in its title.
QString destinatario(const Jogo& jogo, int jogador) {
    // With fewer than two human coaches every question is for the one coach, so no addressee is
    // put in front of it.
    if (jogo.estado.numhumanos < 2) return {};
    const int clube = jogo.jogadores.at(static_cast<size_t>(jogador)).time;
    // A player whose club is not a real club gets no addressee either.
    if (!jogo.clubereal(clube)) return {};
    const time_& t = jogo.times[static_cast<size_t>(clube)];
    // A coach index outside the coach list leaves the name empty, and the line then names only the
    // club, as "Para Vila Serrana:\n\n".
    const QString nome = t.tecnico >= 0 && static_cast<size_t>(t.tecnico) < jogo.tecnicos.size()
                             ? q(jogo.tecnicos[static_cast<size_t>(t.tecnico)].nome.utf8())
                             : QString();
    return nome.isEmpty() ? tq("Para %1:\n\n").arg(nomeclu(jogo, clube))
                          : tq("Para %1 (%2):\n\n").arg(nome, nomeclu(jogo, clube));
}
} // namespace

std::optional<bool> TelasQt::vendeparahumano(Jogo& jogo, int jogador, int comprador, int64_t valor) {
    // Here the player's name is the dialog title; the yes/no answer always fills the optional, so
    // this question never comes back empty.
    return perguntasimnao(pai_, nomejog(jogo, jogador),
                          destinatario(jogo, jogador) +
                              tq("%1\nEsta querendo comprar o jogador por $%2\nDeseja vende-lo por este preço?")
                                  .arg(nomeclu(jogo, comprador), q(textodinheiro(valor))));
}

std::optional<bool> TelasQt::propostacompra(Jogo& jogo, int jogador, int comprador, int64_t valor) {
    return perguntasimnao(pai_, tq("Proposta de compra"),
                          destinatario(jogo, jogador) +
                              tq("%1\nEstá querendo comprar o jogador:\n%2\nValor da proposta: $%3\n\n"
                                 "Deseja aceitar a proposta e vender o jogador?")
                                  .arg(nomeclu(jogo, comprador), nomejog(jogo, jogador), q(textodinheiro(valor))));
}

std::optional<bool> TelasQt::propostaemprestimo(Jogo& jogo, int jogador, int clube) {
    // The division shown is that of the club asking for the loan, so a value of 2 reads "2ª
    // divisão".
    const int divisao = jogo.times.at(static_cast<size_t>(clube)).divisao;
    return perguntasimnao(pai_, tq("Proposta de empréstimo"),
                          destinatario(jogo, jogador) +
                              tq("%1 (%2ª divisão)\nEstá querendo por empréstimo o jogador:\n%3\n\nDeseja emprestar o jogador?")
                                  .arg(nomeclu(jogo, clube), QString::number(divisao), nomejog(jogo, jogador)));
}

void TelasQt::abreleilao(Jogo& jogo, int jogador, int64_t preco) {
    // Opening an auction while another screen is still open deletes that one first; QPointer turns
    // null when the screen it tracks is deleted.
    if (leilao_) delete leilao_;
    leilao_ = new TelaLeilao(jogo, jogador, preco, pai_);
    // show() does not wait, so the call returns at once while the modal screen stays up for the
    // bids that lanceleilao asks for.
    leilao_->setWindowModality(Qt::ApplicationModal);
    leilao_->show();
    if (aoabrirleilao_) aoabrirleilao_(leilao_);
}

std::optional<int64_t> TelasQt::lanceleilao(Jogo&, int, int clube, int64_t) {
    // With no auction screen open no bid is asked and the answer is empty; only the club is passed
    // on, since the screen holds the player and price it was opened with.
    if (!leilao_) return std::nullopt;
    return leilao_->pedelance(clube);
}

void TelasQt::fimleilao(Jogo&, int, const std::string& texto, bool) {
    if (!leilao_) return;
    leilao_->mostraresultado(q(texto));
    // Deleting the screen after showing the result resets leilao_ to null, so later bids get an
    // empty answer until abreleilao runs again.
    delete leilao_;
}

} // namespace quintaro
