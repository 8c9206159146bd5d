#pragma once
// Where quintaro-sim finds the game without --pasta: the installed world and the
// player's own folder, the same two the game uses.
#include <filesystem>

namespace quintaro::cli {

// The game folder of this program: beside it (a game folder), its build's jogo/, or the
// installed lib/quintaro2010/ beside bin/; else the current folder.
std::filesystem::path pastajogopadrao(const char* argv0);
// The player's data folder, as the game's desktop library places it: $XDG_DATA_HOME (or
// ~/.local/share) + "Quintaro 2010"; on Windows %APPDATA%. Empty when none is known.
std::filesystem::path pastadadosdousuario();

} // namespace quintaro::cli
