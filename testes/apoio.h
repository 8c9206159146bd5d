#pragma once
// Shared test helpers: a private game folder per test, removed afterwards.
#include <atomic>
#include <filesystem>
#include <string>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace quintaro::teste {

class PastaTemporaria {
public:
    PastaTemporaria() {
        static std::atomic<int> contador{0};
        caminho_ = std::filesystem::temp_directory_path() /
                   ("quintaro-teste-" + std::to_string(::getpid()) + "-" + std::to_string(contador++));
        std::filesystem::remove_all(caminho_);
        for (const char* p : {"teams/escudos", "teams/selecoes", "teams/miniescudos", "img", "sons", "sav"})
            std::filesystem::create_directories(caminho_ / p);
    }
    ~PastaTemporaria() {
        std::error_code ec;
        std::filesystem::remove_all(caminho_, ec);
    }
    PastaTemporaria(const PastaTemporaria&) = delete;
    PastaTemporaria& operator=(const PastaTemporaria&) = delete;
    const std::filesystem::path& caminho() const { return caminho_; }
    operator const std::filesystem::path&() const { return caminho_; }

private:
    std::filesystem::path caminho_;
};

// While alive, no file of this process may grow past `bytes`, as on a full
// disk: a write beyond fails instead of stopping the process. Works as root too,
// where taking permissions away does not.
class DiscoCheio {
public:
    explicit DiscoCheio(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &antes_);
        sinal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit r = antes_;
        r.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &r);
    }
    ~DiscoCheio() {
        ::setrlimit(RLIMIT_FSIZE, &antes_);
        std::signal(SIGXFSZ, sinal_);
    }
    DiscoCheio(const DiscoCheio&) = delete;
    DiscoCheio& operator=(const DiscoCheio&) = delete;

private:
    rlimit antes_{};
    void (*sinal_)(int) = nullptr;
};

} // namespace quintaro::teste
