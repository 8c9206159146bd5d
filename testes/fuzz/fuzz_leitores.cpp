// libFuzzer target over the readers of a player's files (built with clang and
// -DQUINTARO_FUZZ=ON). The first byte picks the reader, the rest is the file:
//   build-fuzz/fuzz-leitores -max_total_time=600 testes/dados/corpus
#include <cstddef>
#include <cstdint>

#include "apoio.h"
#include "dados/leitoresdanificados.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    static quintaro::teste::PastaTemporaria pasta;
    if (tamanho == 0) return 0;
    const auto qual = static_cast<quintaro::teste::Leitor>(dados[0] % 4);
    quintaro::teste::provaleitor(qual, dados + 1, tamanho - 1, pasta);
    return 0;
}
