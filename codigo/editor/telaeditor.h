#pragma once
// "Editor de Equipes": the club grid and the national-team grid (two tabs), the
// selected team's details and squad, and every button, menu and key that changes
// them. Each change is written to its file at once by the editor's base.
#include <QPointer>
#include <array>
#include <functional>
#include <memory>

#include "editor/apoioeditor.h"
#include "editor/baseequipes.h"

class QLabel;
class QStackedWidget;
class QTabBar;
class QTableWidget;

namespace quintaro {

class TelaEditor : public JanelaEditor {
    Q_OBJECT
public:
    enum Botao {
        ADICIONAR_EQUIPE, EDITAR_EQUIPE, EXCLUIR_EQUIPE, ADICIONAR_JOGADOR, EDITAR_JOGADOR, DELETAR_JOGADOR,
        TRANSFERIR_JOGADOR, VOLTAR, SAIR, RESTAURAR_EQUIPE, NUM_BOTOES
    };
    TelaEditor(BaseEquipes& base, Telas& telas, QWidget* pai = nullptr);
    ~TelaEditor() override;

    // Called with each dialog once shown, before waiting for it (tests and captures act on it).
    void defineaoabrir(std::function<void(QDialog*)> f) { aoabrir_ = std::move(f); }
    // Shows a dialog over the editor and waits for it.
    void executa(QDialog& d);

    Modo modo() const;
    void definemodo(Modo m);
    QTabBar* abas() const { return abas_; }
    QTableWidget* gridtimes() const { return gridtimes_; }
    QTableWidget* gridselecoes() const { return gridselecoes_; }
    QTableWidget* gridjogadores() const { return gridjogadores_; }
    QPushButton* botao(Botao b) const { return botoes_[b]; }
    QLabel* rotuloescudo() const { return escudo_; }
    QLabel* rotulonome() const { return valores_[0]; }
    QLabel* rotulototal() const { return total_; }
    QLabel* rotulotitulares() const { return titulares_; }
    QLabel* rotuloaviso() const { return aviso_; }
    QLabel* rotulolegenda() const { return legenda_; }

    // The selection: club position, national team's country code, player slot; -1 for none.
    int clubeselecionado() const;
    int selecaoselecionada() const;
    int vagaselecionada() const;
    bool selecionaclube(int clube);
    bool selecionaselecao(int pais);
    bool selecionajogador(int vaga);
    // Row of a player slot in the squad grid, -1 when not shown.
    int linhadavaga(int vaga) const;

    // The player of the squad grid's selected row, dropped on the "Seleções" tab.
    void convocaselecionado();
    // "Sair": the person wants to leave the program, not just the editor.
    bool sair() const { return sair_; }

protected:
    void keyPressEvent(QKeyEvent*) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void montamenus(QLayout* geral);
    QWidget* montadetalhes();
    void preenchetimes();
    void preencheselecoes();
    void pintalinhaclube(int linha, int clube);
    void mostraequipe();
    void preenchejogadores();
    int equipeatual() const;
    void ordenaclubes(int coluna);
    void ordenaselecoes(int coluna);
    // Shows a refusal or a failed write; true when the change was made.
    bool responde(const Resultado& r);
    // After a change of the selected team: its row, details and squad.
    void atualizaequipe();

    void adicionaequipe();
    void editaequipe();
    void excluiequipe();
    void restauraequipe();
    void escolheescudo();
    void adicionajogador();
    void editajogador();
    void excluijogador();
    void transferejogador();
    void alternatitular(int vaga);
    void salva();
    void teclaelenco(int tecla);

    BaseEquipes& base_;
    Telas& telas_;
    std::unique_ptr<Bandeiras> bandeiras_;
    std::function<void(QDialog*)> aoabrir_;
    QTabBar* abas_;
    QStackedWidget* pilha_;
    QTableWidget* gridtimes_;
    QTableWidget* gridselecoes_;
    QTableWidget* gridjogadores_;
    std::array<QPushButton*, NUM_BOTOES> botoes_{};
    QLabel* faixa_;
    QLabel* escudo_;
    std::array<QLabel*, 7> nomescampos_{};
    std::array<QLabel*, 7> valores_{};
    QLabel* corfundo_;
    QLabel* cortexto_;
    QLabel* aviso_;
    QLabel* legenda_;
    QLabel* titulares_;
    QLabel* total_;
    ColunaClube colunaclube_ = ColunaClube::clube;
    bool ordemclubes_ = false;  // the grid starts in the order the files were found
    bool crescenteclube_ = true;
    ColunaSelecao colunaselecao_ = ColunaSelecao::pais;
    bool crescenteselecao_ = true;
    bool sair_ = false;
};

} // namespace quintaro
