#pragma once
// The market's screens: another club's squad with its deals, the offer, the sale, the
// auction, the latest transfers and the player search.
#include <QPointer>
#include <functional>

#include "interface/telabase.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace quintaro {

struct Jogo;
class RotuloHtml;

// Told of every deal made in a club view, wherever it was opened from (the standings, the
// fixtures, the search): the club screen underneath refreshes its cash and squad.
class AvisoMercado : public QObject {
    Q_OBJECT
public:
    static AvisoMercado& instancia();
signals:
    void negociou();
};

// Another club's squad seen by the human club in turn, with "Comprar", "Fazer uma oferta"
// and "Pegar por empréstimo" where they apply.
class TelaElencoClube : public TelaBase {
    Q_OBJECT
public:
    TelaElencoClube(Jogo& jogo, int clube, QWidget* pai = nullptr);
    QTableWidget* lista() const { return lista_; }
    void selecionajogador(int jogador);
    int jogadorselecionado() const;
    QPushButton* botaocomprar() const { return comprar_; }
    QPushButton* botaooferta() const { return oferta_; }
    QPushButton* botaoemprestimo() const { return emprestimo_; }
    // "Confiança da diretoria:" and "Confiança da torcida:".
    QProgressBar* barradiretoria() const { return diretoria_; }
    QProgressBar* barratorcida() const { return torcida_; }
    // The last message shown by a deal (tests read it).
    QString ultimamensagem() const { return mensagem_; }
    // "N jogadores" of the header line.
    QString textocabecalho() const;
    void preenche();

signals:
    // A deal changed squads or cash: whoever shows them refreshes.
    void negociou();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void atualizabotoes();
    void avisanegocio();
    void avisa(const QString& texto);
    void compra();
    void faroferta();
    void pedeemprestimo();

    Jogo& jogo_;
    int clube_, comprador_;
    QTableWidget* lista_;
    QPushButton *comprar_, *oferta_, *emprestimo_;
    RotuloHtml* cabecalho_;
    QProgressBar *diretoria_, *torcida_;
    QString mensagem_;
};

// "Fazer proposta pelo jogador".
class TelaOferta : public TelaBase {
    Q_OBJECT
public:
    TelaOferta(Jogo& jogo, int jogador, int comprador, QWidget* pai = nullptr);
    QLineEdit* campo() const { return campo_; }
    QPushButton* botaopropor() const { return propor_; }
    QString aviso() const;
    bool feita() const { return feita_; }
    QString resultado() const { return resultado_; }

private:
    void valida();
    void propoe();

    Jogo& jogo_;
    int jogador_, comprador_;
    QLineEdit* campo_;
    QPushButton* propor_;
    RotuloHtml* aviso_;
    bool feita_ = false;
    QString resultado_;
};

// "Venda de jogador": the auction or the listing of a human club's player.
class TelaVenda : public TelaBase {
    Q_OBJECT
public:
    TelaVenda(Jogo& jogo, int jogador, QWidget* pai = nullptr);
    QRadioButton* opcaoleilao() const { return leilao_; }
    QRadioButton* opcaolista() const { return lista_; }
    QLineEdit* campoleilao() const { return precoleilao_; }
    QLineEdit* campolista() const { return precolista_; }
    QPushButton* botaoconfirmar() const { return confirmar_; }
    QString aviso() const;
    QString textomulta() const;

private:
    void confirma();

    Jogo& jogo_;
    int jogador_;
    QRadioButton *leilao_, *lista_;
    QLineEdit *precoleilao_, *precolista_;
    QPushButton* confirmar_;
    RotuloHtml *aviso_, *multa_;
};

// "Venda de jogador em leilão": one auction, open while the human clubs bid in turn.
class TelaLeilao : public TelaBase {
    Q_OBJECT
public:
    TelaLeilao(Jogo& jogo, int jogador, qint64 preco, QWidget* pai = nullptr);
    // Waits for the club's bid ("Ofertar"); whole $.
    qint64 pedelance(int clube);
    // Shows the outcome for 2.5 seconds, then closes.
    void mostraresultado(const QString& texto);
    QLineEdit* campo() const { return campo_; }
    QPushButton* botaoofertar() const { return ofertar_; }
    QString textolicitante() const;
    QString textoresultado() const;
    QString textooferta() const;
    QString aviso() const;
    // Milliseconds the outcome stays on screen (tests shorten it).
    static int& espera();

private:
    void oferta();

    Jogo& jogo_;
    int jogador_;
    int clube_ = -1;
    qint64 lance_ = 0;
    bool respondido_ = false;
    RotuloHtml *licitante_, *resultado_, *textooferta_, *aviso_;
    QLineEdit* campo_;
    QPushButton* ofertar_;
};

// "Últimas transferências".
class TelaTransferencias : public TelaBase {
    Q_OBJECT
public:
    TelaTransferencias(Jogo& jogo, QWidget* pai = nullptr);
    QComboBox* selecao() const { return selecao_; }
    QTableWidget* lista() const { return lista_; }

private:
    void preenche();

    Jogo& jogo_;
    QComboBox* selecao_;
    QTableWidget* lista_;
};

// "Procurar": the player search.
class TelaProcurar : public TelaBase {
    Q_OBJECT
public:
    TelaProcurar(Jogo& jogo, QWidget* pai = nullptr);
    QLineEdit* campnome() const { return nome_; }
    QComboBox* combo(int i) const { return combos_[i]; }
    QCheckBox* opcao(int i) const { return opcoes_[i]; }
    QPushButton* botaoprocurar() const { return procurar_; }
    QTableWidget* lista() const { return lista_; }
    enum { POSICAO = 0, IDADE, FORCA, VALOR, HAB1, HAB2, NACIONALIDADE, LIGA, NUM_COMBOS };
    void procura();
    // The club view of a found player's club (double click on his row).
    void abreclubedalinha(int linha);

signals:
    // A deal made in a club view opened from here.
    void negociou();

private:
    Jogo& jogo_;
    QLineEdit* nome_;
    QComboBox* combos_[NUM_COMBOS];
    QCheckBox* opcoes_[3];
    QPushButton* procurar_;
    RotuloHtml* estado_;
    QTableWidget* lista_;
    bool procurou_ = false;
};

// Opens another club's squad over `pai`; null when `clube` is no club.
TelaElencoClube* abreelencoclube(Jogo& jogo, int clube, QWidget* pai);
void abretransferencias(Jogo& jogo, QWidget* pai);
TelaProcurar* abreprocurar(Jogo& jogo, QWidget* pai);
// The squad menu's market items for a player of the human club: "Pôr para empréstimo" /
// "Não pôr para empréstimo", and for a player held on loan "Cancelar Empréstimo" and
// "Comprar jogador". `depois` runs after any of them changed the game.
void acoesmercadoelenco(QMenu* menu, Jogo& jogo, int jogador, QWidget* pai, std::function<void()> depois);
// The raise question of a deal; true for "Aceitar".
bool perguntaaumento(QWidget* pai, const QString& texto);

} // namespace quintaro
