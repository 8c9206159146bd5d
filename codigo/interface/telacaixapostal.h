#pragma once
// "Sua caixa de emails": the club's messages, newest first; reading one marks it
// read, and a sending-off message asks whether to fine the player.
#include <QString>
#include <functional>
#include <vector>

#include "interface/telabase.h"

class QPushButton;
class QTableWidget;
class QTextEdit;
class QWidget;

namespace quintaro {

struct Jogo;
class RotuloHtml;

class TelaCaixaPostal : public TelaBase {
    Q_OBJECT
public:
    enum Coluna { DATA = 0, ASSUNTO, DE, LIDO, NUM_COLUNAS };

    TelaCaixaPostal(Jogo& jogo, int clube, QWidget* pai = nullptr);
    QTableWidget* grade() const { return grade_; }
    QString corpo() const;
    // The fine question's panel and its answers.
    QWidget* painelmulta() const { return multa_; }
    QPushButton* botaosim() const { return sim_; }
    QPushButton* botaonao() const { return nao_; }

private:
    void preenche();
    void le(int linha);

    Jogo& jogo_;
    int clube_;
    std::vector<int> mensagens_;
    int aberta_ = -1;
    QTableWidget* grade_;
    QTextEdit* corpo_;
    QWidget* multa_;
    QPushButton *sim_, *nao_;
};

// The line of the club screen's header for n unread messages.
QString textonaolidas(int n);
// The inbox picture ("Abrir caixa de emails (F7)") beside the header's unread line.
QWidget* botaocaixapostal(QWidget* pai, QWidget* linha, std::function<void()> abrir);

} // namespace quintaro
