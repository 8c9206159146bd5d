#pragma once
// What a loaded game must hold before it is taken over: indices that point into
// the tables, and values inside the range a game can reach. Later rules index
// and add with these values without looking, so a damaged file that carries
// anything else is refused instead of played.
#include <cstddef>
#include <cstdint>
#include <span>

#include "dados/jogo.h"

namespace quintaro {

// Where a guarded value lives: the state block (`tabela` = -1) or every record
// of one of the 34 saved tables (`tabela` = its place in the file, 0-based),
// `quantos` values of `largura` bytes from `deslocamento` on.
struct CampoGuardado {
    const char* nome;
    int tabela;
    size_t deslocamento;
    int largura;  // 4 or 8
    int quantos;
    int64_t minimo, maximo;
};

std::span<const CampoGuardado> camposguardados();

// Bytes and record count of saved table `tabela` (0..33) of a game.
struct VistaTabela {
    uint8_t* dados;
    size_t registros;
    size_t tamanho;
};
VistaTabela vistatabela(Jogo& jogo, int tabela);

// The state block's own values, checked before any table is read.
bool blococoerente(const estadojogo_& estado);
// True when every index and every guarded value of the game is in range.
bool coerente(const Jogo& jogo);

} // namespace quintaro
