#pragma once
// "Marcar amistoso" (and "Marcar amistosos pré-temporada"): a free date, an opponent
// and the venue, then the fee confirmation. Several friendlies may be arranged before
// the screen is closed.
#include <QString>
#include <functional>

#include "interface/telabase.h"

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace quintaro {

struct Jogo;

class TelaAmistoso : public TelaBase {
    Q_OBJECT
public:
    TelaAmistoso(Jogo& jogo, int clube, bool pretemporada, QWidget* pai = nullptr);

    QComboBox* datas() const { return datas_; }
    QComboBox* adversarios() const { return adversarios_; }
    QRadioButton* emcasa() const { return emcasa_; }
    QPushButton* botaomarcar() const { return marcar_; }
    QString resultado() const;
    QString inicio() const;
    // "Confirmação de amistoso" with "Sim"/"Não"; tests answer it themselves.
    void defineconfirmacao(std::function<bool(const QString&)> f) { confirmacao_ = std::move(f); }

private:
    void preenchedatas();
    void escolheudata();
    void marca();

    Jogo& jogo_;
    int clube_;
    bool pretemporada_;
    QComboBox *datas_, *adversarios_;
    QRadioButton *fora_, *emcasa_;
    QPushButton* marcar_;
    QLabel *resultado_, *inicio_;
    std::function<bool(const QString&)> confirmacao_;
};

} // namespace quintaro
