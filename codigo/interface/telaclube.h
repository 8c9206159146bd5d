#pragma once
// The club screen: the hub between two match days.
#include <QColor>
#include <QWidget>

#include "interface/telabase.h"

class QFrame;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QToolBar;
class QToolButton;
class QStackedWidget;

namespace quintaro {

struct Jogo;
class RotuloHtml;

class TelaClube : public TelaBase {
    Q_OBJECT
public:
    enum Coluna { ID = 0, STATUS, POSICAO, CONDICAO, NOME, LADO, FORCA, ENERGIA, SALARIO, PASSE, GOLS, HABILIDADES, IDADE, MORAL, NUM_COLUNAS };

    TelaClube(Jogo& jogo, int clube, QWidget* pai = nullptr);

    // Re-reads everything from the game (header, squad list, panels).
    void atualiza();
    int clube() const { return clube_; }
    QTableWidget* lista() const { return lista_; }
    // Player index of a list row.
    int jogadordalinha(int linha) const;
    void selecionajogador(int jogador);
    int jogadorselecionado() const { return selecionado_; }

    QString textodivisao() const;
    QString textocaixa() const;
    QString textoproximo() const;
    QString textolocal() const;
    QString textostatus() const;
    QString textocontrato() const;
    QPushButton* botaoescalar() const { return escalar_; }
    QPushButton* botaovender() const { return vender_; }
    QPushButton* botaocontrato() const { return contrato_; }
    QPushButton* botaoaposentar() const { return aposentar_; }
    QPushButton* botaonumero() const { return numero_; }
    QPushButton* botaoconfrontos() const { return botaoconfrontos_; }
    // The head-to-head view's "(ver todos os confrontos)" link and its "Últimas temporadas"
    // lines, the club's own first.
    RotuloHtml* verconfrontos() const { return verconfrontos_; }
    // The head-to-head lines themselves: they open the opponent in the club view.
    RotuloHtml* linhasconfrontos() const { return confrontos_; }
    // The picture of the player panel: opens the picked player's history.
    QToolButton* fotojogador() const { return foto_; }
    RotuloHtml* linhaultimas(int k) const { return ultimas_[k]; }
    QString textoconfrontos() const;
    // The club's colours as painted now: the texts and the energy bars.
    QColor cortexto() const;
    QColor corbarras() const;
    // "Cores do time": the colours screen; "OK" repaints the whole screen in the new colours.
    void corestime();
    // The referee picture of the next match: hint "Árbitro: " + name; opens the referee window.
    QToolButton* botaoarbitro() const { return arbitro_; }
    // The short note after a save ("Jogo salvo"); empty once it has gone.
    QString textoaviso() const;
    // Hot seat: "Vez de " + coach + " (" + club + ")" across the screen for a moment when the
    // turn has passed to this coach; empty once it has gone.
    void anunciavez();
    QString textovez() const;
    // The inbox (F7) and the unread line of the header, refreshed when the inbox closes.
    void abrecaixapostal();
    QString textonoticias() const;

    // "Opções" (F3).
    void abreopcoes();
    // "Jogos do seu time" (F4, Ctrl+J).
    void abrejogosdotime();
    // The toolbar, its entries named ("opcoes", "tabeladejogos", "financas", ...).
    QToolBar* barra() const { return barra_; }
    // The squad menu (right click) of a player, as it would open.
    void montamenuelenco(QMenu* menu, int jogador);

signals:
    void escalarTime();
    void sairDoJogo();
    // "Se demitir", once the coach has confirmed it.
    void seDemitiu();

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void showEvent(QShowEvent*) override;

private:
    void montatopo(QWidget* pai);
    void montabarra();
    // Toolbar entries of the competitions: fixtures, cup brackets, standings.
    void montabarracompeticoes();
    // Toolbar entries of the money: balance sheet, bank loan, stadium; and the contract screen.
    void montabarrafinancas();
    // Toolbar entries of the history: the club's fixtures, champions, top scorers, rankings.
    void montabarrahistorico();
    // "Histórico do Jogador" in the squad menu.
    void menuhistorico(QMenu* menu, int jogador);
    // The coach's name and a squad row's double click into the history, once both exist.
    void ligahistorico();
    void abrecontrato();
    void preenchelista();
    void mostrajogador();
    void mostraproximo();
    void mostraconfrontos(bool mostrar);
    void escolhenumerodialogo();
    // The player actions shared by the buttons and the squad menu.
    void vende();
    void retiralista();
    void aposenta();
    QColor corenergia() const;
    void salvar();
    // "Jogos Amistosos" (F9): the friendly screen of the coach in turn.
    void abreamistosos();
    // The toolbar's entries in the order the player knows them.
    void ordenabarra();

    Jogo& jogo_;
    int clube_;
    int selecionado_ = -1;
    QToolBar* barra_;
    QLabel* escudo_;
    RotuloHtml *nome_, *tecnico_, *data_, *divisao_, *caixa_, *noticias_, *numjogadores_;
    void montacarreira(QMenu* opcoes, QAction* antesde);
    QProgressBar *diretoria_, *torcida_;
    QLabel* moral_;
    QTableWidget* lista_;
    QStackedWidget* painel_;
    RotuloHtml *jognome_, *jogdados_, *jogstatus_, *jogcontrato_;
    QLabel* escudoadv_;
    RotuloHtml *advnome_, *competicao_, *local_, *confrontos_, *verconfrontos_;
    RotuloHtml* ultimas_[2];
    QPushButton *escalar_, *vender_, *contrato_, *aposentar_, *numero_, *botaoconfrontos_;
    QToolButton* arbitro_ = nullptr;
    QToolButton* foto_ = nullptr;
    RotuloHtml* aviso_ = nullptr;
    QFrame* faixavez_ = nullptr;
    RotuloHtml* vez_ = nullptr;
    void mostraarbitro();
};

} // namespace quintaro
