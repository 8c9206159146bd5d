/*
 * Reads whole files with a size cap and writes them so a crash never leaves a half-written file
 * under the real name; also holds small path and folder helpers. A write first deletes temporaries
 * of that file whose owning process is gone. It then creates a new temporary, named from the
 * process number and a shared atomic sequence, writes the pieces and flushes and syncs them. Only
 * then does the temporary take the target's name, and the folder is synced so the rename itself
 * persists.
 */
#include "utils/arquivo.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

#include <atomic>
#include <cerrno>
#include <limits>

#include "utils/texto.h"

#if __has_include(<unistd.h>)
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>
#define QUINTARO_POSIX 1
#endif

namespace quintaro {

namespace fs = std::filesystem;

// Reads in 64 KiB blocks until `maximo` bytes or a short read, then `ferror` tells end of file
// from failure. For `maximo` 100000 the first read asks 65536 bytes and the second 34464.
std::optional<std::vector<uint8_t>> learquivo(const fs::path& caminho, size_t maximo) {
    std::error_code ec;
    if (!fs::is_regular_file(caminho, ec)) return std::nullopt;
    FILE* f = std::fopen(caminho.c_str(), "rb");
    if (!f) return std::nullopt;
    std::vector<uint8_t> b;
    uint8_t bloco[65536];
    while (b.size() < maximo) {
        size_t quer = std::min(sizeof bloco, maximo - b.size());
        size_t n = std::fread(bloco, 1, quer, f);
        b.insert(b.end(), bloco, bloco + n);
        if (n < quer) break;
    }
    bool erro = std::ferror(f) != 0;
    std::fclose(f);
    if (erro) return std::nullopt;
    return b;
}

bool gravaarquivo(const fs::path& caminho, const void* bytes, size_t tamanho) {
    return gravaarquivo(caminho, std::vector<Trecho>{{bytes, tamanho}});
}

namespace {

// Temporary files are named <file>.<process>.<sequence>.tmp: unique to each
// write, so two saves of one name at the same moment never share one, and
// never listed as a save (their extension is not the save's).
std::atomic<uint64_t> sequencia{0};

uint64_t processo() {
#ifdef QUINTARO_POSIX
    return static_cast<uint64_t>(::getpid());
#else
    return 0;
#endif
}

// The process number of a temporary file of `alvo` in `nome`, when it is one.
std::optional<uint64_t> donotemporario(const std::string& nome, const std::string& alvo) {
    // The name must be `alvo`, a dot and something more. For `alvo` "liga.sav",
    // "liga.sav.4321.7.tmp" leaves `resto` "4321.7.tmp", with `p1` 4 and `p2` 6, so the process is
    // 4321 and the sequence "7".
    if (nome.size() <= alvo.size() + 1 || nome.compare(0, alvo.size(), alvo) != 0 || nome[alvo.size()] != '.')
        return std::nullopt;
    std::string resto = nome.substr(alvo.size() + 1);
    // 0 is never a live process in `processovivo`, so a regular file of this name is always
    // removed.
    if (resto == "tmp") return 0;  // the single temporary name earlier versions used
    const size_t p1 = resto.find('.');
    if (p1 == std::string::npos || p1 == 0) return std::nullopt;
    const size_t p2 = resto.find('.', p1 + 1);
    if (p2 == std::string::npos || p2 == p1 + 1 || resto.substr(p2) != ".tmp") return std::nullopt;
    auto digitos = [](const std::string& s) {
        // At most 19 digits keeps `stoull` below the 64-bit limit, so it cannot throw on overflow.
        return !s.empty() && s.size() <= 19 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    const std::string pid = resto.substr(0, p1), seq = resto.substr(p1 + 1, p2 - p1 - 1);
    if (!digitos(pid) || !digitos(seq)) return std::nullopt;
    return std::stoull(pid);
}

bool processovivo(uint64_t pid) {
#ifdef QUINTARO_POSIX
    // A number outside `pid_t` cannot be a process, so its file counts as abandoned.
    if (pid == 0 || pid > static_cast<uint64_t>(std::numeric_limits<pid_t>::max())) return false;
    if (pid == processo()) return true;  // another write of this process may be under way
    // Signal 0 only probes. Any error other than ESRCH, such as EPERM for another user's process,
    // counts as alive, so that file is kept.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH;
#else
    // Without a process probe every numbered temporary is treated as live; only the old plain
    // ".tmp" name is cleared.
    return pid != 0;
#endif
}

// A write that was killed half-way left its temporary file behind; the next
// write of the same file clears it. Files of writes still running are left alone.
void removetemporariosabandonados(const fs::path& caminho) {
    const std::string alvo = caminho.filename().string();
    std::error_code ec;
    // A bare file name lives in the current folder.
    for (fs::directory_iterator it(caminho.parent_path().empty() ? fs::path(".") : caminho.parent_path(), ec), fim;
         !ec && it != fim; it.increment(ec)) {
        auto dono = donotemporario(it->path().filename().string(), alvo);
        std::error_code ec2;
        if (dono && !processovivo(*dono) && it->is_regular_file(ec2)) fs::remove(it->path(), ec2);
    }
}

void sincronizapasta(const fs::path& pasta) {
#ifdef QUINTARO_POSIX
    // Errors are ignored: the file's own data was already synced before the rename.
    const int fd = ::open(pasta.empty() ? "." : pasta.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#endif
}

} // namespace

bool gravaarquivo(const fs::path& caminho, const std::vector<Trecho>& trechos) {
    removetemporariosabandonados(caminho);
    fs::path temp;
    FILE* f = nullptr;
    // A name taken by someone else (EEXIST) moves on to the next sequence number. Any other open
    // failure, such as a missing folder, gives up at once.
    for (int tentativa = 0; !f && tentativa < 100; ++tentativa) {
        temp = caminho;
        temp += "." + std::to_string(processo()) + "." + std::to_string(sequencia++) + ".tmp";
        f = std::fopen(temp.c_str(), "wbx");  // created here or not at all
        if (!f && errno != EEXIST) return false;
    }
    if (!f) return false;
    bool ok = true;
    for (const Trecho& t : trechos)
        ok = ok && (t.tamanho == 0 || std::fwrite(t.bytes, 1, t.tamanho, f) == t.tamanho);
    // `ok` comes last so flush, sync and close still run after a failed write, and the file is
    // always closed.
    ok = std::fflush(f) == 0 && ok;
#ifdef QUINTARO_POSIX
    ok = ::fsync(::fileno(f)) == 0 && ok;
#endif
    ok = std::fclose(f) == 0 && ok;
    std::error_code ec;
    // On failure the temporary is deleted and the old file keeps its content.
    if (ok) fs::rename(temp, caminho, ec);
    if (!ok || ec) {
        fs::remove(temp, ec);
        return false;
    }
    sincronizapasta(caminho.parent_path());
    return true;
}

fs::path caminhoutf8(const std::string& nome) {
    // Reinterpreting the bytes as `char8_t` makes the path read them as UTF-8 whatever the locale.
    return fs::path(std::u8string(reinterpret_cast<const char8_t*>(nome.data()), nome.size()));
}

std::string nomeutf8(const fs::path& p) {
    std::u8string s = p.u8string();
    return std::string(reinterpret_cast<const char*>(s.data()), s.size());
}

bool nomesimples(const std::string& nome) {
    if (nome.empty() || nome == "." || nome == "..") return false;
    return nome.find('/') == std::string::npos && nome.find('\\') == std::string::npos &&
           nome.find('\0') == std::string::npos;
}

std::vector<fs::path> listaarquivos(const fs::path& pasta, const std::string& extensao) {
    std::vector<fs::path> r;
    std::error_code ec;
    // `extension()` includes the leading dot, so `extensao` must carry it too, as in ".sav".
    const std::string ext = minusculas(extensao);
    for (fs::directory_iterator it(pasta, ec), fim; !ec && it != fim; it.increment(ec)) {
        std::error_code ec2;
        if (!it->is_regular_file(ec2)) continue;
        if (minusculas(it->path().extension().string()) == ext) r.push_back(it->path());
    }
    // Directory iteration order is unspecified; sorting fixes it.
    std::sort(r.begin(), r.end());
    return r;
}

bool existearquivo(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

} // namespace quintaro
