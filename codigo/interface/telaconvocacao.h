#pragma once
// The call-up screen of a national team coached by a human coach: a search among the
// players of the country at real clubs and the squad called up so far.
#include "interface/telabase.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace quintaro {

struct Jogo;
class RotuloHtml;

class TelaConvocacao : public TelaBase {
    Q_OBJECT
public:
    TelaConvocacao(Jogo& jogo, int selecao, QWidget* pai = nullptr);

    QTableWidget* candidatos() const { return candidatos_; }
    QTableWidget* convocados() const { return convocados_; }
    QLineEdit* nome() const { return nome_; }
    QComboBox* posicao() const { return posicao_; }
    QCheckBox* estrelas() const { return estrelas_; }
    QPushButton* botaoprocurar() const { return procurar_; }
    QPushButton* botaoconvocar() const { return convocar_; }
    QPushButton* botaodispensar() const { return dispensar_; }
    QString aviso() const;
    // Player index of a row of either list.
    int jogadordalinha(const QTableWidget* t, int linha) const;

    void procura();

private:
    void preenche(QTableWidget* t, const std::vector<int>& jogadores);
    void atualizaconvocados();

    Jogo& jogo_;
    int selecao_;
    QLineEdit* nome_;
    QComboBox *posicao_, *habilidade1_, *habilidade2_;
    QSpinBox *idade_, *valor_, *forca_;
    QCheckBox* estrelas_;
    QPushButton *procurar_, *convocar_, *dispensar_;
    QTableWidget *candidatos_, *convocados_;
    RotuloHtml* aviso_;
};

} // namespace quintaro
