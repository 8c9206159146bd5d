#pragma once
// The editor's dialogs for a club or a national team: "Adicionar Equipe" / "Editar
// Equipe", "Adicionar Seleção" / "Editar Seleção", and the crest picker "Selecione o
// arquivo". A dialog checks nothing itself: "OK" hands what was filled in to the
// editor, which either takes it (the dialog closes) or answers why not (it stays open).
#include <QComboBox>
#include <filesystem>
#include <functional>

#include "editor/apoioeditor.h"
#include "editor/baseequipes.h"

class QLineEdit;
class QListWidget;
class QListWidgetItem;

namespace quintaro {

// Runs a dialog over the editor: shows it, lets whoever watches act on it, waits for it.
using Executa = std::function<void(QDialog&)>;

// The list of the 202 countries: typing a letter jumps to the first country starting
// with it ("M" to the first starting with "Ma").
class ComboPaises : public QComboBox {
    Q_OBJECT
public:
    ComboPaises(Bandeiras* bandeiras, QWidget* pai);
    void definepais(int pais);
    int pais() const;

protected:
    void keyPressEvent(QKeyEvent*) override;
};

class DialogoEscudo : public JanelaEditor {
    Q_OBJECT
public:
    // The pictures of teams/escudos (clubs) or teams/selecoes (national teams).
    DialogoEscudo(const PastasMundo& mundo, bool nacional, QWidget* pai = nullptr);
    QListWidget* lista() const { return lista_; }
    QPushButton* botaook() const { return ok_; }
    // After "OK": the chosen name without extension, empty when its picture cannot be loaded.
    std::string escolhido() const { return escolhido_; }

private:
    void mostraprevia();
    QString caminho(const QListWidgetItem* item) const;
    PastasMundo mundo_;
    bool nacional_;
    QListWidget* lista_;
    QLabel* previa_;
    QPushButton* ok_;
    std::string escolhido_;
};

class DialogoClube : public JanelaEditor {
    Q_OBJECT
public:
    enum Campo { COMPLETO, ABREVIADO, TECNICO, ESTADIO, ARQUIVO, NUM_CAMPOS };
    // `novo`: "Adicionar Equipe", with the file name and the crest; otherwise "Editar Equipe".
    DialogoClube(bool novo, const DadosClube& inicial, const PastasMundo& mundo, Bandeiras* bandeiras,
                 QWidget* pai = nullptr);
    // Called by "OK"; true closes the dialog.
    void defineaceite(std::function<bool(const DadosClube&, const QString& escudo)> f) { aceite_ = std::move(f); }
    DadosClube dados() const;
    // The picture chosen for the crest (new club), as the file dialog would give it.
    void defineescudo(const QString& caminho);
    QString escudo() const { return escudo_; }

    QLineEdit* campo(Campo c) const { return campos_[c]; }
    ComboPaises* combopais() const { return pais_; }
    QComboBox* comboestado() const { return estado_; }
    QComboBox* combonivel() const { return nivel_; }
    BotaoCor* corfundo() const { return corfundo_; }
    BotaoCor* cortexto() const { return cortexto_; }
    QPushButton* botaook() const { return ok_; }
    QPushButton* botaocancelar() const { return cancelar_; }
    bool estadovisivel() const;

private:
    bool novo_;
    DadosClube inicial_;
    QLineEdit* campos_[NUM_CAMPOS] = {};
    ComboPaises* pais_;
    QLabel* rotuloestado_;
    QComboBox* estado_;
    QComboBox* nivel_;
    BotaoCor* corfundo_;
    BotaoCor* cortexto_;
    QPushButton* botaoescudo_ = nullptr;
    QPushButton* ok_;
    QPushButton* cancelar_;
    QString escudo_;
    std::function<bool(const DadosClube&, const QString&)> aceite_;
};

class DialogoSelecao : public JanelaEditor {
    Q_OBJECT
public:
    // `novo`: "Adicionar Seleção"; otherwise "Editar Seleção" (coach, colours and level).
    DialogoSelecao(bool novo, const DadosSelecao& inicial, const PastasMundo& mundo, Bandeiras* bandeiras,
                   Executa executa, QWidget* pai = nullptr);
    void defineaceite(std::function<bool(const DadosSelecao&)> f) { aceite_ = std::move(f); }
    DadosSelecao dados() const;

    ComboPaises* combopais() const { return pais_; }
    QLineEdit* campotecnico() const { return tecnico_; }
    QComboBox* combonivel() const { return nivel_; }
    BotaoCor* corfundo() const { return corfundo_; }
    BotaoCor* cortexto() const { return cortexto_; }
    QPushButton* botaosimbolo() const { return simbolo_; }
    QPushButton* botaook() const { return ok_; }
    QPushButton* botaocancelar() const { return cancelar_; }

private:
    void mostrasimbolo();
    PastasMundo mundo_;
    DadosSelecao inicial_;
    std::string nomesimbolo_;
    ComboPaises* pais_;
    QLineEdit* tecnico_;
    QComboBox* nivel_;
    BotaoCor* corfundo_;
    BotaoCor* cortexto_;
    QPushButton* simbolo_ = nullptr;
    QPushButton* ok_;
    QPushButton* cancelar_;
    std::function<bool(const DadosSelecao&)> aceite_;
};

} // namespace quintaro
