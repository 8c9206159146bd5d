// libFuzzer target over the readers of a player's files (built with clang and
// -DQUINTARO_FUZZ=ON). The first byte picks the reader (its value modulo 4:
// 0 saved game, 1 club, 2 national team, 3 settings) and, for a saved game with
// bit 4 set (4, 12, ...), plays three days after a good load, saves and loads
// back, so that faults which only show in play are within reach. The rest is the file:
//   build-fuzz/fuzz-leitores -max_total_time=600 build-fuzz/corpus testes/dados/corpus
#include <cstddef>
#include <cstdint>

#include "apoio.h"
#include "dados/leitoresdanificados.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    static quintaro::teste::PastaTemporaria pasta;
    if (tamanho == 0) return 0;
    const auto qual = static_cast<quintaro::teste::Leitor>(dados[0] % 4);
    const int dias = (dados[0] & 4) ? 3 : 0;
    // A fault is a crash or a sanitizer report, or a game that leaves the ranges or
    // saves itself into a file it refuses (thrown, so libFuzzer stops on it).
    quintaro::teste::provaleitor(qual, dados + 1, tamanho - 1, pasta, dias);
    return 0;
}
