/*
 * Shared helpers for the editor's Qt screens. The window class tiles the editor background and
 * falls back to normal painting when none is loaded. The label helpers force plain text, so a
 * typed name is never read as markup. Crest lookups turn a world folder and a name into a path and
 * then into a scaled pixmap; Bandeiras uses the same lookup to build small flag icons from each
 * national team's symbol, caching them by country until esquece drops one. MensagensEditor answers
 * the Telas message calls with plain-text boxes, and copiaescudo brings an outside picture into
 * the player's crest folder under a free name.
 */
#include "editor/apoioeditor.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QSaveFile>

#include "editor/baseequipes.h"
#include "interface/estilo.h"
#include "interface/recursos.h"
#include "interface/rotulohtml.h"
#include "interface/textoqt.h"
#include "utils/arquivo.h"

namespace quintaro {

// The pixmap is tiled over the whole widget rectangle, so any window size is covered without
// scaling; with no background loaded, the base class paints as usual.
void JanelaEditor::paintEvent(QPaintEvent* e) {
    const QPixmap& fundo = Recursos::instancia().fundoeditor();
    if (fundo.isNull()) {
        TelaBase::paintEvent(e);
        return;
    }
    QPainter p(this);
    p.drawTiledPixmap(rect(), fundo);
}

// Red goes in the low byte, green in the next and blue in the third, with the top byte left zero;
// for example red 0x12, green 0x34 and blue 0x56 give 0x00563412.
int32_t paraBgr(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

QLabel* rotulosimples(QWidget* pai, const QString& texto) {
    auto* l = new QLabel(pai);
    // The format is set before the text, so a name holding '<' or '&' is shown literally instead
    // of as rich text.
    l->setTextFormat(Qt::PlainText);
    l->setText(texto);
    claro(l);
    return l;
}

QLabel* rotulocampo(const QString& texto, QWidget* pai) {
    QLabel* l = rotulosimples(pai, texto);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

QString caminhoescudo(const PastasMundo& mundo, const std::string& nome, bool nacional) {
    // The world's own crest is tried first. A national team without one gets an empty path, so no
    // placeholder is drawn as its flag. A club falls back to nullescudo.gif from the crests
    // folder, or to an empty path when that file is missing as well.
    if (const std::string p = escudomundo(mundo, nacional, nome); !p.empty()) return q(p);
    if (nacional) return {};
    const ArquivoMundo vazio = arquivomundo(mundo, "escudos", "nullescudo.gif");
    return vazio.existe() ? q(nomeutf8(vazio.caminho)) : QString();
}

QPixmap imagemescudo(const PastasMundo& mundo, const std::string& nome, bool nacional, int lado) {
    const QString c = caminhoescudo(mundo, nome, nacional);
    // An empty path or an unreadable file gives a null pixmap, so callers only need to test
    // isNull.
    if (c.isEmpty()) return {};
    QPixmap p(c);
    if (p.isNull()) return {};
    // Aspect ratio is kept inside a lado-by-lado square: a 100x50 picture at lado 40 becomes
    // 40x20.
    return p.scaled(lado, lado, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QIcon Bandeiras::icone(int pais) {
    // Every result is cached, empty icons included (a code out of range, or a country with no
    // team, symbol or readable picture), so a failed lookup is not repeated until esquece removes
    // that country.
    if (auto it = cache_.find(pais); it != cache_.end()) return *it;
    QIcon icone;
    if (pais >= 0 && pais < NUM_PAISES && base_.selecao(pais).existe) {
        const std::string simbolo = base_.selecao(pais).registro.simbolo.utf8();
        const QString c = simbolo.empty() ? QString() : caminhoescudo(base_.mundo(), simbolo, true);
        if (!c.isEmpty()) {
            QPixmap p(c);
            // Fitted into a 24x16 box with the aspect ratio kept.
            if (!p.isNull()) icone = QIcon(p.scaled(24, 16, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        }
    }
    cache_.insert(pais, icone);
    return icone;
}

BotaoCor::BotaoCor(const QString& titulo, QWidget* pai) : QPushButton(pai), titulo_(titulo) {
    setFixedSize(90, 24);
    connect(this, &QPushButton::clicked, this, [this] {
        // The dialog opens on the current colour. Cancelling returns an invalid colour, which
        // leaves the stored value untouched.
        const QColor c = QColorDialog::getColor(corbgr(bgr_), this, titulo_);
        if (c.isValid()) defineBgr(paraBgr(c));
    });
    // Every button starts as black (0) until a caller sets its value.
    defineBgr(0);
}

void BotaoCor::defineBgr(int32_t bgr) {
    // The top byte is masked off, so a value read from a file with stray high bits still equals
    // what paraBgr produces. The stylesheet shows the colour by its #rrggbb name.
    bgr_ = bgr & 0x00FFFFFF;
    const QColor c = corbgr(bgr_);
    setStyleSheet(QString("QPushButton{background:%1;border:1px solid #202020;}").arg(c.name()));
}

namespace {
// Over whichever dialog of the editor is open.
QWidget* paidacaixa(QWidget* pai) {
    // The active modal dialog is preferred as parent, so the box opens over the dialog that raised
    // it rather than behind it.
    QWidget* modal = QApplication::activeModalWidget();
    return modal ? modal : pai;
}

void caixa(QWidget* pai, QMessageBox::Icon icone, const QString& titulo, const std::string& texto) {
    QMessageBox m(icone, titulo, {}, QMessageBox::Ok, paidacaixa(pai));
    m.setTextFormat(Qt::PlainText);
    m.setText(q(texto));
    m.exec();
}
} // namespace

void MensagensEditor::mensagem(const std::string& texto) {
    caixa(pai_, QMessageBox::Information, tq("Editor de Equipes"), texto);
}
void MensagensEditor::erro(const std::string& texto) { caixa(pai_, QMessageBox::Critical, tq("Erro"), texto); }

bool MensagensEditor::confirma(const std::string& pergunta) {
    // Sim and Não are added as custom buttons so they follow the player's language. Only a click
    // on Sim returns true, so closing the box counts as no.
    QMessageBox m(QMessageBox::Question, tq("Confirmação"), {}, QMessageBox::NoButton, paidacaixa(pai_));
    m.setTextFormat(Qt::PlainText);
    m.setText(q(pergunta));
    QPushButton* sim = m.addButton(tq("Sim"), QMessageBox::YesRole);
    m.addButton(tq("Não"), QMessageBox::NoRole);
    m.exec();
    return m.clickedButton() == sim;
}

std::string copiaescudo(const PastasMundo& mundo, const QString& origem, const std::string& base,
                        std::string& erro) {
    const QFileInfo info(origem);
    const QImage imagem(origem);
    // The picture is decoded first, both to reject files that are not images and because pictures
    // in other formats are re-encoded from this decoded image.
    if (imagem.isNull()) {
        erro = tq("Não foi possível abrir a imagem %1").arg(info.fileName()).toStdString();
        return {};
    }
    // New crests go to the teams/ the editor writes into (the player's own).
    const QDir escudos(q(nomeutf8(mundo.teamsgravacao() / "escudos")));
    const QString ext = info.suffix().toLower();
    const bool formatodojogo = ext == "png" || ext == "gif" || ext == "bmp";
    // A picture already among the crests (installed or the player's) is used where it is.
    const std::string base0 = info.completeBaseName().toStdString();
    // The picture is reused without copying only when it is already in a game format, its base
    // name fits 25 cp1252 bytes, and looking that name up among the crests resolves to this very
    // file.
    if (formatodojogo && utf8paracp1252(base0).size() <= 25 && QFileInfo(q(escudomundo(mundo, false, base0))).absoluteFilePath() == info.absoluteFilePath())
        return base0;
    // A name is free when the crest lookup finds no file under it in any of the formats it
    // searches.
    auto livre = [&](const QString& nome) { return escudomundo(mundo, false, nome.toStdString()).empty(); };
    const QString raiz = q(base).left(25);
    QString nome = raiz;
    // The bare root is tried first, then 2, 3 and onward up to 99, with the root trimmed so the
    // total stays at 25: "Flamengo" gives "Flamengo2"; a 25-character root keeps 24 characters
    // before "2" and 23 before "10".
    for (int n = 2; !livre(nome); ++n) {
        if (n > 99) {
            erro = tq("Não foi possível copiar o escudo para teams/escudos").toStdString();
            return {};
        }
        const QString sufixo = QString::number(n);
        nome = raiz.left(25 - sufixo.size()) + sufixo;
    }
    // The crest folder is created when the player does not have one yet.
    escudos.mkpath(".");
    // QSaveFile writes to a temporary file that takes the final name only on commit, so a failure
    // leaves no half-written crest behind.
    QSaveFile destino(escudos.filePath(nome + "." + (formatodojogo ? ext : QString("png"))));
    bool ok = destino.open(QIODevice::WriteOnly);
    if (ok && formatodojogo) {
        // Game formats are copied byte for byte, so the stored file is the same as the one chosen.
        QFile f(origem);
        ok = f.open(QIODevice::ReadOnly) && destino.write(f.readAll()) >= 0;
    } else if (ok) {
        // Pictures of other kinds become PNG, one of the three the game looks for.
        ok = imagem.save(&destino, "PNG");
    }
    // Commit is tried only after a successful write; otherwise QSaveFile discards the temporary
    // file when it goes out of scope.
    if (!ok || !destino.commit()) {
        erro = tq("Não foi possível copiar o escudo para teams/escudos").toStdString();
        return {};
    }
    return nome.toStdString();
}

} // namespace quintaro
