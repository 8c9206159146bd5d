/*
 * Converts text between the Windows-1252 bytes the files keep and UTF-8, and adds two small text
 * helpers. Bytes 0x80–0x9F go through the C1 table in both directions. Bytes 0xA0–0xFF equal their
 * code points, so they are written or read directly. poe encodes one code point as UTF-8. Every
 * value it receives here is below 0x10000, so it needs at most three bytes.
 */
#include "utils/texto.h"

#include <cctype>

namespace quintaro {

namespace {
// Windows-1252 0x80..0x9F; the five unassigned bytes map to the C1 code points so they survive a round trip.
constexpr char16_t C1[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

void poe(std::string& s, uint32_t cp) {
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
}
} // namespace

std::string cp1252parautf8(std::string_view in) {
    std::string s;
    // Each input byte becomes at most three UTF-8 bytes; doubling the size is only a first
    // reservation.
    s.reserve(in.size() * 2);
    for (unsigned char b : in) {
        if (b < 0x80) s += static_cast<char>(b);
        else if (b < 0xA0) poe(s, C1[b - 0x80]);
        else poe(s, b);
    }
    return s;
}

std::string utf8paracp1252(std::string_view in) {
    std::string s;
    s.reserve(in.size());
    size_t i = 0;
    while (i < in.size()) {
        unsigned char b = static_cast<unsigned char>(in[i]);
        uint32_t cp;
        size_t n;
        // The lead byte fixes the sequence length and its payload bits. A stray continuation byte
        // or an invalid lead becomes '?' and is skipped on its own.
        if (b < 0x80) { cp = b; n = 1; }
        else if ((b & 0xE0) == 0xC0) { cp = b & 0x1F; n = 2; }
        else if ((b & 0xF0) == 0xE0) { cp = b & 0x0F; n = 3; }
        else if ((b & 0xF8) == 0xF0) { cp = b & 0x07; n = 4; }
        else { s += '?'; ++i; continue; }
        // A sequence cut short by the end of the input yields a single '?' and ends the
        // conversion.
        if (i + n > in.size()) { s += '?'; break; }
        bool ok = true;
        for (size_t k = 1; k < n; ++k) {
            unsigned char c = static_cast<unsigned char>(in[i + k]);
            if ((c & 0xC0) != 0x80) { ok = false; break; }
            cp = (cp << 6) | (c & 0x3F);
        }
        // Only the lead byte is consumed, so the byte that broke the sequence is read again as a
        // new start: "\xC3A" gives "?A".
        if (!ok) { s += '?'; ++i; continue; }
        i += n;
        if (cp < 0x80) { s += static_cast<char>(cp); continue; }
        // Code points 0xA0–0xFF are the same byte in Windows-1252. Code points 0x80–0x9F fall
        // through to the table, whose C1 entries let those bytes round-trip.
        if (cp >= 0xA0 && cp <= 0xFF) { s += static_cast<char>(cp); continue; }
        char out = '?';
        // Linear search of the 32 table entries. Anything not found, including every four-byte
        // sequence, becomes '?'.
        for (int k = 0; k < 32; ++k)
            if (C1[k] == cp) { out = static_cast<char>(0x80 + k); break; }
        s += out;
    }
    return s;
}

std::string literalmarcacao(std::string_view texto) {
    std::string r;
    r.reserve(texto.size());
    for (char c : texto) {
        switch (c) {
            case '<': r += "&lt;"; break;
            case '>': r += "&gt;"; break;
            case '&': r += "&amp;"; break;
            // Single quotes are left as they are; only these four marks are escaped.
            case '"': r += "&quot;"; break;
            default: r += c;
        }
    }
    return r;
}

std::string minusculas(std::string s) {
    // The cast keeps bytes above 0x7F from reaching tolower as negative values.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

} // namespace quintaro
