/*
 * Turns whole-money figures into the text the screens show: word forms built from thousands,
 * millions and billions, a compact "k" form, and digit groups. The word templates pass through
 * traduz and preenche, so a translation may reorder the numbers. tres pads the lower groups to
 * three digits. milhares takes its separator from the translation table, and textoreais builds on
 * milhares.
 */
#include "utils/numeros.h"

#include <cstdio>

#include "utils/traducao.h"

namespace quintaro {

namespace {
// Last three digits of v, zero-padded: 1 234 567 gives "567" and 2 005 gives "005".
std::string tres(int64_t v) {
    char b[8];
    std::snprintf(b, sizeof b, "%03d", static_cast<int>(v % 1000));
    return b;
}
} // namespace

std::string textodinheiro(int64_t n) {
    // Zero goes through the same template as the thousands and reads "0 mil".
    if (n == 0) return preenche(traduz("%1 mil"), {"0"});
    if (n < 0) {
        // INT64_MIN has no positive counterpart, so it comes back as plain digits instead of
        // recursing on -n.
        if (n == INT64_MIN) return std::to_string(n);
        std::string s = textodinheiro(-n);
        return "-" + s;
    }
    if (n < 1000) return std::to_string(n);
    // Below a million the hundreds are dropped: 45 900 gives "45 mil".
    if (n < 1000000) return preenche(traduz("%1 mil"), {std::to_string(n / 1000)});
    // Whole millions leave out the thousands ("2 milhões "), keeping the blank after the word.
    const bool semmil = (n / 1000) % 1000 == 0;
    if (n < 1000000000) {
        const int64_t mi = n / 1000000;
        if (semmil) return preenche(mi == 1 ? traduz("%1 milhão ") : traduz("%1 milhões "), {std::to_string(mi)});
        // 1 500 000 gives mi = 1 and tres(1500) = "500", so the text is "1 milhão 500 mil".
        return preenche(mi == 1 ? traduz("%1 milhão %2 mil") : traduz("%1 milhões %2 mil"),
                        {std::to_string(mi), tres(n / 1000)});
    }
    const int64_t bi = n / 1000000000;
    // semmil tests only the thousands group: 3 007 000 000 gives "3 bilhões 007 milhões ".
    if (semmil)
        return preenche(bi == 1 ? traduz("%1 bilhão %2 milhões ") : traduz("%1 bilhões %2 milhões "),
                        {std::to_string(bi), tres(n / 1000000)});
    return preenche(bi == 1 ? traduz("%1 bilhão %2 milhões %3 mil") : traduz("%1 bilhões %2 milhões %3 mil"),
                    {std::to_string(bi), tres(n / 1000000), tres(n / 1000)});
}

std::string textok(int64_t n) {
    // 9 500 gives "9500", 45 900 gives "45 k" and 2 300 000 gives "2 300 k". Negatives and amounts
    // of a billion or more come back as plain digits.
    if (n < 10000) return std::to_string(n);
    if (n < 1000000) return std::to_string(n / 1000) + " k";
    if (n < 1000000000) return std::to_string(n / 1000000) + " " + tres(n / 1000) + " k";
    return std::to_string(n);
}

std::string agrupado(int64_t n, char separador) {
    const bool negativo = n < 0;
    // The negation is done in unsigned arithmetic, so INT64_MIN's magnitude fits.
    const uint64_t v = negativo ? 0 - static_cast<uint64_t>(n) : static_cast<uint64_t>(n);
    const std::string d = std::to_string(v);
    std::string s;
    for (size_t i = 0; i < d.size(); ++i) {
        // A separator goes before a digit when a multiple of three digits remains after it:
        // "12345" gets one before index 2, giving "12 345".
        if (i > 0 && (d.size() - i) % 3 == 0) s += separador;
        s += d[i];
    }
    return negativo ? "-" + s : s;
}

std::string milhares(int64_t n) { return agrupado(n, traduz(".", "separador de milhares")[0]); }

std::string textoreais(int64_t n) {
    const std::string s = milhares(n);
    // substr(1) drops the '-' that milhares put in front, so the sign goes before the '$'.
    return n < 0 ? "-$" + s.substr(1) : "$" + s;
}

} // namespace quintaro
