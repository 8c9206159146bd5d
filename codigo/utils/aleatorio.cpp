#include "utils/aleatorio.h"

#include <chrono>
#if defined(__x86_64__) || defined(__i386__)
#include <x86intrin.h>
#endif

namespace quintaro {

uint32_t FonteRelogio::proxima() {
    // The engine reseeds before most draws, millions of times a season: the processor's
    // cycle counter is a high-resolution clock read in a few cycles, where asking the
    // system for the time costs a tenth of the season.
#if defined(__x86_64__) || defined(__i386__)
    const uint64_t t = __rdtsc();
#else
    const auto t = static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
#endif
    return static_cast<uint32_t>(t) ^ static_cast<uint32_t>(t >> 32);
}

uint32_t FonteDeterministica::proxima() {
    uint64_t z = (estado_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<uint32_t>(z ^ (z >> 31));
}

Aleatorio::Aleatorio() : fonte_(std::make_unique<FonteRelogio>()) { resemeia(); }

Aleatorio::Aleatorio(uint64_t semente) : fonte_(std::make_unique<FonteDeterministica>(semente)) {
    resemeia();
}

void Aleatorio::trocafonte(std::unique_ptr<FonteSemente> fonte) {
    fonte_ = std::move(fonte);
    resemeia();
}

} // namespace quintaro
