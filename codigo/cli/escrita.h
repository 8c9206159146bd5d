#pragma once
// The simulator's lines in the player's language. A line is a translated template whose
// %1..%9 take values already written the printf way, so that columns and decimals come out
// exactly as before whatever order another language puts them in.
#include <cstdarg>
#include <cstdio>
#include <string>
#include <type_traits>

namespace quintaro::cli {

// One value as printf writes it ("%.1f", "%2d", ...).
[[gnu::format(printf, 1, 2)]] inline std::string formata(const char* formato, ...) {
    char texto[256];
    va_list valores;
    va_start(valores, formato);
    std::vsnprintf(texto, sizeof texto, formato, valores);
    va_end(valores);
    return texto;
}

// A whole number as %d, %zu or %lld write it (unsigned stays unsigned).
template <class Inteiro>
std::string numero(Inteiro n) {
    static_assert(std::is_integral_v<Inteiro>, "a decimal goes through formata");
    return std::to_string(n);
}

inline void escreve(const std::string& linha) { std::fputs(linha.c_str(), stdout); }
inline void escreveerro(const std::string& linha) { std::fputs(linha.c_str(), stderr); }

} // namespace quintaro::cli
