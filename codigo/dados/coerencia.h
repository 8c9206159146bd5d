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

// An index kept in the state block (`tabela` = -1) or in every record of a saved
// table: `quantos` int32 values from `deslocamento` on point into saved table
// `alvo` (players 0, clubs 1, coaches 3, match sheets 10), or are -1 for none.
struct IndiceGuardado {
    const char* nome;
    int tabela;
    size_t deslocamento;
    int quantos;
    int alvo;
};
std::span<const IndiceGuardado> indicesguardados();

// A date (a double day count) kept in every record of a saved table.
struct DataGuardada {
    const char* nome;
    int tabela;
    size_t deslocamento;
};
std::span<const DataGuardada> datasguardadas();
// A date the calendar can take apart and a rule can count whole days from:
// finite, from year 1 to year 9999.
bool datavalida(double d);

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
// The name of the first table or value out of range, null when the game is whole
// (for the tools and tests that tell why a file was refused).
const char* incoerencia(const Jogo& jogo);

} // namespace quintaro
