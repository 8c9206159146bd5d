#pragma once
// Where the world's files are read from and written to. The installed game folder holds
// the world that ships with the game (teams/, which may be read-only); the player's own
// folder (the user's data folder, beside the saves and the settings) holds a teams/ of
// the same layout, written by the team editor. A file there stands in for the installed
// file of the same name. Every reader of a club, national-team or crest file asks here,
// so that the game, the catalogue, the editor and quintaro-sim see one world.
#include <filesystem>
#include <string>
#include <type_traits>
#include <vector>

namespace quintaro {

struct Jogo;

struct PastasMundo {
    std::filesystem::path instalada;  // the game folder (with teams/)
    std::filesystem::path usuario;    // the player's folder; empty: the game folder is the whole world

    PastasMundo() = default;
    // One folder alone is a whole world, read and written in place (quintaro-sim --pasta, the tests):
    // anything that names a folder stands for it.
    template <class P>
        requires std::is_convertible_v<const P&, std::filesystem::path> &&
                 (!std::is_same_v<std::remove_cvref_t<P>, PastasMundo>)
    PastasMundo(const P& pasta) : instalada(std::filesystem::path(pasta)) {}  // NOLINT: implicit on purpose
    PastasMundo(std::filesystem::path pasta, std::filesystem::path dousuario);

    bool comusuario() const { return !usuario.empty(); }
    // The teams/ the editor writes into: the player's when there is one.
    std::filesystem::path teamsgravacao() const { return (comusuario() ? usuario : instalada) / "teams"; }
};

// The world of a game: its folder and its player's folder.
PastasMundo pastasmundo(const Jogo& jogo);

// One file of teams/<sub>/ (sub empty for the club files) as the world sees it.
struct ArquivoMundo {
    std::string nome;                // file name with its extension (UTF-8)
    std::filesystem::path caminho;   // the file to read; empty when there is none
    std::filesystem::path proprio;   // the player's copy, empty when there is none
    bool instalado = false;          // the installed folder has a file of this name
    bool danificado = false;         // the player's copy is damaged (the installed one is read, if any)

    bool existe() const { return !caminho.empty(); }
    bool dousuario() const { return !proprio.empty(); }
    // The player changed a file that ships with the game.
    bool alterado() const { return dousuario() && instalado; }
};

// The player's file wins when it is whole; a damaged copy of a club or national-team file
// gives way to the installed one of the same name, when there is one.
ArquivoMundo arquivomundo(const PastasMundo& m, const std::filesystem::path& sub, const std::string& nome);
// Every file of teams/<sub>/ with the extension (case-insensitive), installed and the
// player's together, one entry per name, in name order.
std::vector<ArquivoMundo> listamundo(const PastasMundo& m, const std::filesystem::path& sub,
                                     const std::string& extensao);
// A crest (clubs: teams/escudos/) or national-team symbol (teams/selecoes/) by its name
// without extension: ".png", ".gif", ".bmp" in that order; UTF-8 path or empty.
std::string escudomundo(const PastasMundo& m, bool nacional, const std::string& nome);

// One message per damaged club or national-team file of the player's folder, saying which
// file it is and what the game reads instead.
std::vector<std::string> avisosmundo(const PastasMundo& m);
std::string avisodanificado(const ArquivoMundo& a);

// Takes the player's copy of an installed file away, so that the installed one counts
// again. Empty when done, else the game's message.
std::string restauraoriginal(const PastasMundo& m, const std::filesystem::path& sub, const std::string& nome);

} // namespace quintaro
