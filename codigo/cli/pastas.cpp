/*
 * Finds the two folders the command-line tool needs when it is not told where they are: the
 * installed game world and the player's data folder. The game folder is searched relative to the
 * running program's real location. The data folder is built from environment variables, and the
 * rules differ between Windows and other systems.
 */
#include "cli/pastas.h"

#include <cstdlib>

#include "utils/arquivo.h"

namespace quintaro::cli {

namespace fs = std::filesystem;

namespace {
constexpr char NOME_PASTA_DADOS[] = "Quintaro 2010";

bool pastadejogo(const fs::path& p) {
    std::error_code ec;
    // Any filesystem error is swallowed through ec and simply means "not a game folder". An empty
    // path never qualifies.
    return !p.empty() && fs::is_directory(p / "teams", ec);
}

fs::path pastadoprograma(const char* argv0) {
    std::error_code ec;
    // The real program, also when it was started through a link.
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) exe = fs::weakly_canonical(fs::path(argv0 ? argv0 : ""), ec);
    return exe.parent_path();
}
} // namespace

fs::path pastajogopadrao(const char* argv0) {
    const fs::path dir = pastadoprograma(argv0);
    // The candidates are tried in order and the first one holding a teams/ folder wins. It is
    // returned in normalised form, so "bin/../lib/quintaro2010" comes back as "lib/quintaro2010".
    for (const fs::path& p : {dir, dir / "jogo", dir / ".." / "lib" / "quintaro2010"})
        if (pastadejogo(p)) return p.lexically_normal();
    return ".";
}

fs::path pastadadosdousuario() {
#ifdef _WIN32
    if (const char* a = std::getenv("APPDATA"); a && *a) return caminhoutf8(a) / NOME_PASTA_DADOS;
    return {};
#else
    // XDG_DATA_HOME is used only when it is an absolute path. A relative or empty value falls
    // through to HOME.
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x == '/') return caminhoutf8(x) / NOME_PASTA_DADOS;
    if (const char* h = std::getenv("HOME"); h && *h) return caminhoutf8(h) / ".local" / "share" / NOME_PASTA_DADOS;
    return {};
#endif
}

} // namespace quintaro::cli
