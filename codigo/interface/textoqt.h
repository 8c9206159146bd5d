#pragma once
// The core's UTF-8 text as Qt text.
#include <QCoreApplication>
#include <QFontMetrics>
#include <QString>
#include <string_view>

namespace quintaro {

inline QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// A screen's own text in the player's language (written in Portuguese; see utils/traducao.h).
// `desambiguacao` tells apart two uses of one Portuguese text; it is never shown.
inline QString tq(const char* fonte, const char* desambiguacao = nullptr) {
    return QCoreApplication::translate("Quintaro", fonte, desambiguacao);
}

// A player's name where room is short, the one way every screen shortens it: whole when it
// fits, otherwise the first word and the next word's initial ("Alexandre G."); cut with
// "…" only when even that does not fit.
// `corta` false keeps the short form whole (a label that is fitted again where it is drawn).
inline QString nomecurto(const QString& nome, const QFontMetrics& fm, int largura, bool corta = true) {
    if (fm.horizontalAdvance(nome) <= largura) return nome;
    const int espaco = nome.indexOf(' ');
    const QString curto = espaco < 0 || espaco + 1 >= nome.size() ? nome : nome.left(espaco + 2) + ".";
    return !corta || fm.horizontalAdvance(curto) <= largura ? curto : fm.elidedText(curto, Qt::ElideRight, largura);
}

} // namespace quintaro
