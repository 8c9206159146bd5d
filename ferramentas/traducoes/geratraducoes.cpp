// The game's Qt Linguist files, for the build and for whoever keeps them:
//   geratraducoes SAIDA.cpp ARQUIVO.ts...   the C++ table the game reads its texts from. Only
//       finished translations go in (an unfinished one leaves the Portuguese text). One source
//       text translated two ways (in two contexts, with the same disambiguation) stops the
//       build: the game looks texts up by their words alone.
//   geratraducoes --completa ARQUIVO.ts     a text that is unfinished in one place but translated
//       in another (lupdate files each place of the code apart) takes that translation.
//   geratraducoes --faltam ARQUIVO.ts       lists the texts with no finished translation
//       anywhere in the file; fails when there is one.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

std::string desfazentidades(const std::string& s) {
    std::string r;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '&') {
            r += s[i];
            continue;
        }
        const size_t fim = s.find(';', i);
        if (fim == std::string::npos) {
            r += s[i];
            continue;
        }
        const std::string nome = s.substr(i + 1, fim - i - 1);
        unsigned long codigo = 0;
        if (nome == "amp") r += '&';
        else if (nome == "lt") r += '<';
        else if (nome == "gt") r += '>';
        else if (nome == "quot") r += '"';
        else if (nome == "apos") r += '\'';
        else if (!nome.empty() && nome[0] == '#') {
            codigo = nome.size() > 1 && (nome[1] == 'x' || nome[1] == 'X') ? std::stoul(nome.substr(2), nullptr, 16)
                                                                           : std::stoul(nome.substr(1), nullptr, 10);
            // UTF-8 of the code point.
            if (codigo < 0x80) r += static_cast<char>(codigo);
            else if (codigo < 0x800) {
                r += static_cast<char>(0xC0 | (codigo >> 6));
                r += static_cast<char>(0x80 | (codigo & 0x3F));
            } else if (codigo < 0x10000) {
                r += static_cast<char>(0xE0 | (codigo >> 12));
                r += static_cast<char>(0x80 | ((codigo >> 6) & 0x3F));
                r += static_cast<char>(0x80 | (codigo & 0x3F));
            } else {
                r += static_cast<char>(0xF0 | (codigo >> 18));
                r += static_cast<char>(0x80 | ((codigo >> 12) & 0x3F));
                r += static_cast<char>(0x80 | ((codigo >> 6) & 0x3F));
                r += static_cast<char>(0x80 | (codigo & 0x3F));
            }
        } else {
            r += s.substr(i, fim - i + 1);
        }
        i = fim;
    }
    return r;
}

// The text of the first <marca ...>...</marca> in `bloco`; `atributos` gets what the opening
// tag carries. False when the element is missing; an empty element (<marca/>) is empty text.
bool elemento(const std::string& bloco, const std::string& marca, std::string& texto, std::string* atributos = nullptr) {
    size_t ini = 0;
    while (true) {
        ini = bloco.find("<" + marca, ini);
        if (ini == std::string::npos) return false;
        const char depois = bloco[ini + 1 + marca.size()];
        if (depois == '>' || depois == ' ' || depois == '/') break;
        ini += 1;
    }
    const size_t fimabertura = bloco.find('>', ini);
    if (fimabertura == std::string::npos) return false;
    const std::string abertura = bloco.substr(ini, fimabertura - ini);
    if (atributos) *atributos = abertura;
    if (!abertura.empty() && abertura.back() == '/') {
        texto.clear();
        return true;
    }
    const size_t fim = bloco.find("</" + marca + ">", fimabertura);
    if (fim == std::string::npos) return false;
    texto = desfazentidades(bloco.substr(fimabertura + 1, fim - fimabertura - 1));
    return true;
}

std::string literal(const std::string& s) {
    std::string r = "\"";
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            r += '\\';
            r += static_cast<char>(c);
        } else if (c == '\n') r += "\\n";
        else if (c < 0x20) {
            char b[8];
            std::snprintf(b, sizeof b, "\\%03o", c);
            r += b;
        } else r += static_cast<char>(c);
    }
    return r + "\"";
}

std::string escapa(const std::string& s) {
    std::string r;
    for (char c : s) {
        if (c == '&') r += "&amp;";
        else if (c == '<') r += "&lt;";
        else if (c == '>') r += "&gt;";
        else if (c == '"') r += "&quot;";
        else if (c == '\'') r += "&apos;";
        else r += c;
    }
    return r;
}

bool learquivo(const char* nome, std::string& texto) {
    std::ifstream f(nome, std::ios::binary);
    if (!f) {
        std::cerr << nome << ": não abre\n";
        return false;
    }
    std::stringstream ss;
    ss << f.rdbuf();
    texto = ss.str();
    return true;
}

using Chave = std::pair<std::string, std::string>;  // source text, disambiguation

struct Mensagem {
    size_t ini, fim;  // the <message> element's bytes in the file
    Chave chave;
    std::string traducao;
    bool terminada;
};

std::vector<Mensagem> mensagens(const std::string& ts) {
    std::vector<Mensagem> r;
    for (size_t ini = ts.find("<message"); ini != std::string::npos; ini = ts.find("<message", ini + 1)) {
        const size_t fim = ts.find("</message>", ini);
        if (fim == std::string::npos) break;
        const std::string bloco = ts.substr(ini, fim - ini);
        Mensagem m{ini, fim, {}, {}, false};
        std::string atributos;
        if (!elemento(bloco, "source", m.chave.first) || !elemento(bloco, "translation", m.traducao, &atributos)) continue;
        elemento(bloco, "comment", m.chave.second);
        m.terminada = atributos.find("type=") == std::string::npos && !m.traducao.empty();
        r.push_back(std::move(m));
    }
    return r;
}

// Finished translations by text; false (and a message) when one text has two.
bool traducoes(const char* nome, const std::string& ts, std::map<Chave, std::string>& tabela) {
    bool ok = true;
    for (const Mensagem& m : mensagens(ts)) {
        if (!m.terminada) continue;
        auto [it, nova] = tabela.emplace(m.chave, m.traducao);
        if (!nova && it->second != m.traducao) {
            std::cerr << nome << ": \"" << m.chave.first << "\" traduzido de dois modos: \"" << it->second << "\" e \""
                      << m.traducao << "\"\n";
            ok = false;
        }
    }
    return ok;
}

int completa(const char* nome) {
    std::string ts;
    std::map<Chave, std::string> tabela;
    if (!learquivo(nome, ts) || !traducoes(nome, ts, tabela)) return 1;
    std::string novo;
    size_t copiado = 0;
    int completadas = 0;
    for (const Mensagem& m : mensagens(ts)) {
        const auto it = tabela.find(m.chave);
        if (m.terminada || it == tabela.end()) continue;
        // The <translation> element: empty (<translation .../>) or with its text.
        const size_t t = ts.find("<translation", m.ini);
        const size_t abertura = ts.find('>', t);
        const size_t fimt = ts[abertura - 1] == '/' ? abertura + 1
                                                    : ts.find("</translation>", abertura) + std::string("</translation>").size();
        novo += ts.substr(copiado, t - copiado) + "<translation>" + escapa(it->second) + "</translation>";
        copiado = fimt;
        ++completadas;
    }
    novo += ts.substr(copiado);
    std::ofstream saida(nome, std::ios::binary);
    saida << novo;
    std::cout << completadas << " textos completados com a tradução de outro lugar\n";
    return saida ? 0 : 1;
}

int faltam(const char* nome) {
    std::string ts;
    std::map<Chave, std::string> tabela;
    if (!learquivo(nome, ts) || !traducoes(nome, ts, tabela)) return 1;
    std::map<Chave, int> sem;
    for (const Mensagem& m : mensagens(ts))
        if (!m.terminada && !tabela.count(m.chave)) ++sem[m.chave];
    for (const auto& [chave, n] : sem)
        std::cout << "  \"" << chave.first << "\"" << (chave.second.empty() ? "" : " (" + chave.second + ")") << "\n";
    return sem.empty() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--completa") return completa(argv[2]);
    if (argc == 3 && std::string(argv[1]) == "--faltam") return faltam(argv[2]);
    if (argc < 2) {
        std::cerr << "uso: geratraducoes SAIDA.cpp ARQUIVO.ts... | --completa ARQUIVO.ts | --faltam ARQUIVO.ts\n";
        return 2;
    }
    std::map<Chave, std::string> tabela;
    bool ok = true;
    for (int a = 2; a < argc; ++a) {
        std::string ts;
        if (!learquivo(argv[a], ts)) return 1;
        ok = traducoes(argv[a], ts, tabela) && ok;
    }
    if (!ok) return 1;
    std::ostringstream out;
    out << "// Made by geratraducoes from the Qt Linguist files: do not edit.\n"
           "#include \"utils/traducaotabela.h\"\n\nnamespace quintaro {\n\nconst ParTraducao TRADUCOES_INGLES[] = {\n";
    for (const auto& [chave, traducao] : tabela)
        out << "    {" << literal(chave.first) << ", " << literal(chave.second) << ", " << literal(traducao) << "},\n";
    if (tabela.empty()) out << "    {\"\", \"\", \"\"},\n";
    out << "};\nconst std::size_t NTRADUCOES_INGLES = " << tabela.size() << ";\n\n} // namespace quintaro\n";
    // Rewritten only when it changes, so that a touched .ts with the same texts rebuilds nothing.
    const std::string novo = out.str();
    {
        std::ifstream antigo(argv[1], std::ios::binary);
        std::stringstream a;
        a << antigo.rdbuf();
        if (antigo && a.str() == novo) return 0;
    }
    std::ofstream saida(argv[1], std::ios::binary);
    saida << novo;
    return saida ? 0 : 1;
}
