#pragma once
// What the editor's screens share: their background, plain-text labels for what a
// person typed, colours as the files keep them, crests and flags, message boxes.
#include <QHash>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QString>
#include <filesystem>
#include <string>

#include "dados/pastasmundo.h"
#include "dados/telas.h"
#include "interface/telabase.h"

namespace quintaro {

class BaseEquipes;

// The editor's windows: the editor background (img/f02.bmp) when there is one.
class JanelaEditor : public TelaBase {
    Q_OBJECT
public:
    using TelaBase::TelaBase;

protected:
    void paintEvent(QPaintEvent*) override;
};

// 0x00BBGGRR, as the files keep colours.
int32_t paraBgr(const QColor& c);

// A label that never reads mark-up: names are shown exactly as typed.
QLabel* rotulosimples(QWidget* pai, const QString& texto = {});
// A field name on the editor background.
QLabel* rotulocampo(const QString& texto, QWidget* pai);

// Crest picture of a club (teams/escudos) or a national team (teams/selecoes): the
// first of .png, .gif, .bmp; for a club without one, teams/escudos/nullescudo.gif.
QString caminhoescudo(const PastasMundo& mundo, const std::string& nome, bool nacional);
QPixmap imagemescudo(const PastasMundo& mundo, const std::string& nome, bool nacional, int lado);

// Small flags from the national teams' symbols, made once per country.
class Bandeiras {
public:
    explicit Bandeiras(const BaseEquipes& base) : base_(base) {}
    QIcon icone(int pais);
    void esquece(int pais) { cache_.remove(pais); }

private:
    const BaseEquipes& base_;
    QHash<int, QIcon> cache_;
};

// A button showing a colour; a click opens the colour dialog.
class BotaoCor : public QPushButton {
    Q_OBJECT
public:
    BotaoCor(const QString& titulo, QWidget* pai);
    void defineBgr(int32_t bgr);
    int32_t bgr() const { return bgr_; }

private:
    QString titulo_;
    int32_t bgr_ = 0;
};

// Message boxes whose text is plain: a club or player name may hold anything.
class MensagensEditor : public Telas {
public:
    explicit MensagensEditor(QWidget* pai = nullptr) : pai_(pai) {}
    void definepai(QWidget* pai) { pai_ = pai; }
    void mensagem(const std::string& texto) override;
    void erro(const std::string& texto) override;
    bool confirma(const std::string& pergunta) override;

private:
    QWidget* pai_;
};

// Copies a picture chosen anywhere into teams/escudos under a name of at most 25
// characters that no crest uses yet (`base` first). Returns that name without its
// extension, or empty with `erro` filled when the picture cannot be read or written.
std::string copiaescudo(const PastasMundo& mundo, const QString& origem, const std::string& base,
                        std::string& erro);

} // namespace quintaro
