#pragma once
// Pictures of the team editor's screens for the capture walk: loading, both tabs and
// every dialog, each closed with "Cancelar" so that no file of the game folder changes.
#include <QString>

namespace quintaro {

// 0 when every picture was saved.
int capturaeditor(const QString& pastajogo, const QString& destino);

} // namespace quintaro
