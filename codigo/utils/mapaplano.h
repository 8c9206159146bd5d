#pragma once
// A map from 64-bit keys to table lines, kept in one flat array (open addressing, linear
// probing): the statistics indices add tens of thousands of keys a season and look one up
// at every appearance, and a node per key costs an allocation and a cache miss each.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace quintaro {

class MapaLinhas {
public:
    void clear() {
        entradas_.clear();
        usadas_ = 0;
    }

    // The line kept for `chave`, or -1.
    int32_t procura(uint64_t chave) const {
        if (entradas_.empty()) return -1;
        const size_t mascara = entradas_.size() - 1;
        for (size_t i = espalha(chave) & mascara;; i = (i + 1) & mascara) {
            const Entrada& e = entradas_[i];
            if (e.linha < 0) return -1;
            if (e.chave == chave) return e.linha;
        }
    }

    // Keeps `linha` (>= 0) for `chave`, in place of any earlier one.
    void atribui(uint64_t chave, int32_t linha) {
        if (2 * (usadas_ + 1) > entradas_.size()) cresce();
        const size_t mascara = entradas_.size() - 1;
        for (size_t i = espalha(chave) & mascara;; i = (i + 1) & mascara) {
            Entrada& e = entradas_[i];
            if (e.linha < 0) {
                e = {chave, linha};
                ++usadas_;
                return;
            }
            if (e.chave == chave) {
                e.linha = linha;
                return;
            }
        }
    }

private:
    struct Entrada {
        uint64_t chave = 0;
        int32_t linha = -1;  // -1: empty
    };

    // splitmix64's finaliser: the keys pack small numbers in a few bit fields.
    static size_t espalha(uint64_t x) {
        x ^= x >> 30;
        x *= 0xbf58476d1ce4e5b9ULL;
        x ^= x >> 27;
        x *= 0x94d049bb133111ebULL;
        x ^= x >> 31;
        return static_cast<size_t>(x);
    }

    void cresce() {
        std::vector<Entrada> antigas;
        antigas.swap(entradas_);
        entradas_.assign(antigas.empty() ? 1024 : 2 * antigas.size(), Entrada{});
        usadas_ = 0;
        for (const Entrada& e : antigas)
            if (e.linha >= 0) atribui(e.chave, e.linha);
    }

    std::vector<Entrada> entradas_;  // a power of two in size, at most half full
    size_t usadas_ = 0;
};

} // namespace quintaro
