#pragma once
// The translation tables the build makes from traducoes/*.ts: sorted by source text, then by
// disambiguation (bytewise), for a binary search.
#include <cstddef>

namespace quintaro {

struct ParTraducao {
    const char* fonte;
    const char* desambiguacao;  // "" for none
    const char* traducao;
};

extern const ParTraducao TRADUCOES_INGLES[];
extern const std::size_t NTRADUCOES_INGLES;

} // namespace quintaro
