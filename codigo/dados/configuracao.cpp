/*
 * Reads and writes the [opcoes] section of quintaro.ini in a given folder. linhasde decodes the
 * file to UTF-8 (plain, with a UTF-8 mark, or UTF-16) and splits it into lines. secaoopcoes turns
 * that section into a map of lowercase keys. lerconfiguracao turns the map into the option fields
 * of estadojogo_, falling back to defaults for missing or out-of-range values. gravaconfiguracao
 * rewrites or inserts one key and leaves every other line as it was.
 */
#include "dados/configuracao.h"

#include <charconv>
#include <cstdio>
#include <map>
#include <sstream>
#include <vector>

#include "utils/arquivo.h"
#include "utils/traducao.h"
#include "utils/texto.h"

namespace quintaro {

namespace fs = std::filesystem;

namespace {
// Named colours stored as 0x00BBGGRR, so clRed is 0x0000FF. textocor uses the table to turn a
// value into a name, and lecor to turn a name into a value. The first matching entry wins.
constexpr std::pair<const char*, int32_t> CORES[] = {
    {"clBlack", 0x000000},  {"clMaroon", 0x000080}, {"clGreen", 0x008000},   {"clOlive", 0x008080},
    {"clNavy", 0x800000},   {"clPurple", 0x800080}, {"clTeal", 0x808000},    {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0}, {"clRed", 0x0000FF},    {"clLime", 0x00FF00},    {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},   {"clFuchsia", 0xFF00FF}, {"clAqua", 0xFFFF00},   {"clWhite", 0xFFFFFF},
    {"clMoneyGreen", 0xC0DCC0}, {"clSkyBlue", 0xF0CAA6}, {"clCream", 0xF0FBFF}, {"clMedGray", 0xA4A0A0}};

// Returns an empty string when the text is empty or only whitespace.
std::string apara(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return {};
    size_t b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}

// Encodes one code point. For example, 0xE9 becomes C3 A9: 0xC0 | (0xE9 >> 6) gives C3, and 0x80 |
// (0xE9 & 0x3F) gives A9.
void poeutf8(std::string& s, uint32_t c) {
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The file as UTF-8 text. Editors on other systems save it with a UTF-8
// byte-order mark or as UTF-16; either is read like the plain file.
std::string textoutf8(const std::vector<uint8_t>& b) {
    const size_t n = b.size();
    if (n >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF) return std::string(b.begin() + 3, b.end());
    bool le = n >= 2 && b[0] == 0xFF && b[1] == 0xFE;
    const bool be = n >= 2 && b[0] == 0xFE && b[1] == 0xFF;
    size_t i = 2;
    if (!le && !be) {
        // No mark: UTF-16 little-endian shows as a zero after each ASCII byte.
        if (n < 2 || b[0] == 0 || b[1] != 0) return std::string(b.begin(), b.end());
        le = true;
        i = 0;
    }
    std::string s;
    auto unidade = [&](size_t k) -> uint32_t { return le ? b[k] | (b[k + 1] << 8) : (b[k] << 8) | b[k + 1]; };
    // A trailing odd byte is dropped.
    for (; i + 1 < n; i += 2) {
        uint32_t c = unidade(i);
        // A high surrogate followed by a low one is joined into one code point. D83D DE00 gives
        // 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. A surrogate without its pair is encoded on its
        // own.
        if (c >= 0xD800 && c < 0xDC00 && i + 3 < n) {
            const uint32_t d = unidade(i + 2);
            if (d >= 0xDC00 && d < 0xE000) {
                c = 0x10000 + ((c - 0xD800) << 10) + (d - 0xDC00);
                i += 2;
            }
        }
        poeutf8(s, c);
    }
    return s;
}

// Lines of the file, kept as they are so a rewrite changes only the key written.
std::vector<std::string> linhasde(const fs::path& arquivo) {
    std::vector<std::string> linhas;
    auto bytes = learquivo(arquivo, 1 << 20);
    // A missing or unreadable file gives no lines, so every option falls back to its default.
    if (!bytes) return linhas;
    std::istringstream in(textoutf8(*bytes));
    for (std::string l; std::getline(in, l);) {
        // Strips the CR of CRLF line endings, so a rewrite does not double it.
        if (!l.empty() && l.back() == '\r') l.pop_back();
        linhas.push_back(l);
    }
    return linhas;
}

// Section names and keys are matched without regard to case, and lines starting with ';' are
// skipped. emplace keeps the first value of a repeated key. Keys from a later [opcoes] section are
// merged in.
std::map<std::string, std::string> secaoopcoes(const fs::path& arquivo) {
    std::map<std::string, std::string> chaves;
    bool dentro = false;
    for (const std::string& bruta : linhasde(arquivo)) {
        const std::string l = apara(bruta);
        if (l.empty() || l[0] == ';') continue;
        if (l[0] == '[') {
            dentro = minusculas(l) == "[opcoes]";
            continue;
        }
        if (!dentro) continue;
        const size_t igual = l.find('=');
        if (igual == std::string::npos) continue;
        chaves.emplace(minusculas(apara(l.substr(0, igual))), apara(l.substr(igual + 1)));
    }
    return chaves;
}

// Takes an optional leading '+' and then requires the whole string to parse as an integer within
// int32. An empty string, "12x" or "3000000000" all give nullopt.
std::optional<int32_t> inteiro(const std::string& s) {
    int64_t v = 0;
    const char* a = s.data();
    const char* b = s.data() + s.size();
    if (a != b && *a == '+') ++a;
    auto [p, ec] = std::from_chars(a, b, v);
    if (ec != std::errc() || p != b || v < INT32_MIN || v > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(v);
}
} // namespace

fs::path arquivoconfiguracao(const fs::path& pasta) { return pasta / "quintaro.ini"; }

// Unnamed values are written as "$" plus 8 hex digits. For example, 0x123456 gives "$00123456".
std::string textocor(int32_t cor) {
    for (auto [nome, valor] : CORES)
        if (valor == cor) return nome;
    char b[16];
    std::snprintf(b, sizeof b, "$%08X", static_cast<uint32_t>(cor));
    return b;
}

// Accepts a colour name in any case, "$" plus hex read as 32 unsigned bits, or a decimal integer.
// A lone "$" falls through to inteiro and fails.
std::optional<int32_t> lecor(const std::string& texto) {
    const std::string t = minusculas(apara(texto));
    for (auto [nome, valor] : CORES)
        if (minusculas(nome) == t) return valor;
    if (t.size() >= 2 && t[0] == '$') {
        uint32_t v = 0;
        auto [p, ec] = std::from_chars(t.data() + 1, t.data() + t.size(), v, 16);
        if (ec == std::errc() && p == t.data() + t.size()) return static_cast<int32_t>(v);
        return std::nullopt;
    }
    return inteiro(t);
}

void lerconfiguracao(const fs::path& pasta, estadojogo_& e) {
    const auto chaves = secaoopcoes(arquivoconfiguracao(pasta));
    auto valor = [&](const char* chave) -> std::optional<int32_t> {
        auto it = chaves.find(chave);
        if (it == chaves.end()) return std::nullopt;
        return inteiro(it->second);
    };
    // A missing key gives the default. Values 0..6 pick from the table, and any other number gives
    // 600.
    auto ritmo = [&](const char* chave, const int (&tabela)[7], int32_t padrao) {
        auto v = valor(chave);
        if (!v) return padrao;
        return *v >= 0 && *v <= 6 ? tabela[*v] : 600;
    };
    e.opvelocidade = ritmo("opvelocidade", VELOCIDADES, 800);
    e.opnhvelocidade = ritmo("opnhvelocidade", VELOCIDADESNH, 600);
    // naozero treats any nonzero value as on and a missing key as `padrao`. um is on only for
    // exactly 1, so a missing key is off.
    auto naozero = [&](const char* chave, bool padrao) -> uint8_t {
        auto v = valor(chave);
        return v ? *v != 0 : padrao;
    };
    auto um = [&](const char* chave) -> uint8_t {
        auto v = valor(chave);
        return v && *v == 1;
    };
    e.opintervalo = naozero("opintervalo", true);
    e.op_verpenalty = um("op_verpenalty");
    e.opvertrocatecnicos = naozero("opvertrocatecnicos", false);
    e.opsom = naozero("opsom", true);
    e.opcontrato = naozero("opcontrato", false);
    e.opcornalista = um("opcornalista");
    e.opnegrito = um("opnegrito");
    e.opescalacao = naozero("opescalacao", false);
    auto salvar = valor("opsalvar");
    // Out-of-range or missing values give 0.
    e.opsalvar = salvar && *salvar >= 0 && *salvar <= 3 ? *salvar : 0;
    auto emails = valor("opemails");
    e.opemails = emails && *emails >= 0 && *emails <= 3 ? *emails : 0;
    int32_t* ver[4] = {&e.opver41, &e.opver42, &e.opver61, &e.opver62};
    const char* nomesver[4] = {"opver41", "opver42", "opver61", "opver62"};
    for (int k = 0; k < 4; ++k) {
        auto v = valor(nomesver[k]);
        *ver[k] = v && (*v == 0 || *v == 1) ? *v : 0;
    }
    int32_t* cores[5] = {&e.cor0, &e.cor1, &e.cor2, &e.cor3, &e.cor4};
    bool falhou = false;
    // The five colours are all or nothing: a missing or unreadable one sets all five to 255.
    for (int k = 0; k < 5; ++k) {
        auto it = chaves.find("cor" + std::to_string(k));
        std::optional<int32_t> c = it == chaves.end() ? std::nullopt : lecor(it->second);
        if (!c) {
            falhou = true;
            break;
        }
        *cores[k] = *c;
    }
    if (falhou)
        for (int32_t* c : cores) *c = 255;
}

std::optional<Idioma> idiomaconfigurado(const fs::path& pasta) {
    const auto chaves = secaoopcoes(arquivoconfiguracao(pasta));
    const auto it = chaves.find("idioma");
    Idioma i;
    if (it == chaves.end() || !leidioma(minusculas(it->second), i)) return std::nullopt;
    return i;
}

// Replaces the key's line inside the first [opcoes] section, using the caller's spelling of the
// key. If the key is absent, a new line goes right after the section's last non-blank line, so
// trailing blank lines stay below it. If the section is absent, it is appended at the end of the
// file. The file is always written back with CRLF endings.
void gravaconfiguracao(const fs::path& pasta, const std::string& chave, const std::string& texto) {
    const fs::path arquivo = arquivoconfiguracao(pasta);
    std::vector<std::string> linhas = linhasde(arquivo);
    const std::string alvo = minusculas(chave);
    bool dentro = false, feito = false;
    int fimsecao = -1;
    for (size_t i = 0; i < linhas.size() && !feito; ++i) {
        const std::string l = apara(linhas[i]);
        if (!l.empty() && l[0] == '[') {
            // The search stops at the header after [opcoes], so only the first such section is
            // searched or extended.
            if (dentro) break;
            dentro = minusculas(l) == "[opcoes]";
            if (dentro) fimsecao = static_cast<int>(i) + 1;
            continue;
        }
        if (!dentro) continue;
        if (!l.empty()) fimsecao = static_cast<int>(i) + 1;
        const size_t igual = l.find('=');
        if (igual != std::string::npos && minusculas(apara(l.substr(0, igual))) == alvo) {
            linhas[i] = chave + "=" + texto;
            feito = true;
        }
    }
    if (!feito) {
        if (fimsecao < 0) {
            linhas.push_back("[opcoes]");
            fimsecao = static_cast<int>(linhas.size());
        }
        linhas.insert(linhas.begin() + fimsecao, chave + "=" + texto);
    }
    std::string saida;
    for (const std::string& l : linhas) saida += l + "\r\n";
    gravaarquivo(arquivo, saida.data(), saida.size());
}

} // namespace quintaro
