#pragma once
// The player's own folder for saves and settings: on Linux the user's data
// folder (for example ~/.local/share/Quintaro 2010), so that they survive the
// program's folder being rebuilt, cleaned or installed read-only.
#include <QString>
#include <string>

namespace quintaro {

struct Jogo;

// The user's data folder for this program, as the desktop defines it.
QString pastadadosdosistema();
// The folder every game made from now on keeps its saves and settings in
// (empty: the game folder itself, as the tests and the captures use).
void definepastadados(const QString& pasta);
QString pastadados();
// Gives a new game the folder above.
void usapastadados(Jogo& jogo);
// "Sobre o jogo": the version and where the player's things are kept.
QString textosobre();
// Writes one option of the settings file in the player's folder, making the folder first:
// a new player's choices must not wait for his first save to be kept.
void gravaopcao(const Jogo& jogo, const std::string& chave, const std::string& texto);
// A first start (no settings file yet in the player's folder) writes the standard list
// colours, so the squad list does not start with every row red.
void preparaconfiguracao(const Jogo& jogo);

} // namespace quintaro
