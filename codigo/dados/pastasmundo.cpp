/*
 * Works out which file the game reads for each name in the world: the installed game folder or the
 * player's own folder. arquivomundo and listamundo find the candidate paths under teams/<sub>/ in
 * both folders and hand them to resolve. resolve checks a player's .q10 or .s10 copy for wholeness
 * and falls back to the installed file when that copy is damaged. escudomundo searches crests on
 * its own, by folder and then by extension, while avisosmundo and restauraoriginal use the lookups
 * to report damaged copies or delete one.
 */
#include "dados/pastasmundo.h"

#include <algorithm>
#include <map>

#include "dados/arquivosclube.h"
#include "dados/jogo.h"
#include "utils/arquivo.h"
#include "utils/texto.h"
#include "utils/traducao.h"

namespace quintaro {

namespace fs = std::filesystem;

namespace {

// Returns everything from the last dot, lowercased and with the dot, so "Time.Q10" gives ".q10"
// and "a.b.q10" gives ".q10"; a name without a dot gives an empty string.
std::string extensao(const std::string& nome) {
    const size_t p = nome.rfind('.');
    return p == std::string::npos ? std::string{} : minusculas(nome.substr(p));
}

// fs::equivalent reports false, with ec set, when either path does not exist; the lexical
// comparison still treats two spellings of the same path as one folder.
bool mesmapasta(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    if (fs::equivalent(a, b, ec)) return true;
    return a.lexically_normal() == b.lexically_normal();
}

// A club or national-team file is whole when it has the size of its image and the marker.
// Pictures and other files are taken as they are.
bool inteiro(const fs::path& p, const std::string& nome) {
    // Only club (.q10) and national-team (.s10) files are read to check them; any other extension
    // counts as whole without being opened.
    const std::string ext = extensao(nome);
    if (ext == ".q10") return lerclubeinteiro(p).inteiro;
    if (ext == ".s10") return lerselecaointeira(p).inteiro;
    return true;
}

// Either path may be empty, meaning that folder has no file of this name; only the player's copy
// is ever checked for damage.
ArquivoMundo resolve(std::string nome, const fs::path& instalado, const fs::path& proprio) {
    ArquivoMundo a;
    a.nome = std::move(nome);
    a.instalado = !instalado.empty();
    a.proprio = proprio;
    if (!proprio.empty()) {
        a.danificado = !inteiro(proprio, a.nome);
        // A damaged player's copy gives way only when an installed file exists; without one,
        // caminho still points at the damaged copy, and danificado is how callers tell.
        a.caminho = a.danificado && a.instalado ? instalado : proprio;
    } else {
        a.caminho = instalado;
    }
    return a;
}

} // namespace

PastasMundo::PastasMundo(fs::path pasta, fs::path dousuario) : instalada(std::move(pasta)), usuario(std::move(dousuario)) {
    // The game folder given as the player's is just the game folder.
    if (comusuario() && mesmapasta(instalada, usuario)) usuario.clear();
}

PastasMundo pastasmundo(const Jogo& jogo) { return PastasMundo(jogo.pasta, jogo.pastadados); }

ArquivoMundo arquivomundo(const PastasMundo& m, const fs::path& sub, const std::string& nome) {
    // A name that fails nomesimples gets an entry with no paths, so existe() is false and no path
    // is built from it.
    if (!nomesimples(nome)) return ArquivoMundo{nome, {}, {}, false, false};
    const fs::path instalado = m.instalada / "teams" / sub / caminhoutf8(nome);
    const fs::path proprio = m.comusuario() ? m.usuario / "teams" / sub / caminhoutf8(nome) : fs::path{};
    return resolve(nome, existearquivo(instalado) ? instalado : fs::path{},
                   !proprio.empty() && existearquivo(proprio) ? proprio : fs::path{});
}

std::vector<ArquivoMundo> listamundo(const PastasMundo& m, const fs::path& sub, const std::string& ext) {
    // By name: the same order as one folder's scan, whichever folder a file is in.
    std::map<std::string, std::pair<fs::path, fs::path>> nomes;
    // The map key is the exact file name, so an installed file and a player's file of the same
    // name share one entry; names that differ only in letter case stay separate.
    for (const fs::path& p : listaarquivos(m.instalada / "teams" / sub, ext)) nomes[nomeutf8(p.filename())].first = p;
    if (m.comusuario())
        for (const fs::path& p : listaarquivos(m.usuario / "teams" / sub, ext))
            nomes[nomeutf8(p.filename())].second = p;
    std::vector<ArquivoMundo> r;
    r.reserve(nomes.size());
    // first is the installed path and second the player's, and either may be empty for a name
    // found in only one folder.
    for (const auto& [nome, caminhos] : nomes) r.push_back(resolve(nome, caminhos.first, caminhos.second));
    return r;
}

std::string escudomundo(const PastasMundo& m, bool nacional, const std::string& nome) {
    if (!nomesimples(nome)) return {};
    // The player's picture wins whatever its kind, so that a new crest of his replaces the installed one.
    const char* sub = nacional ? "selecoes" : "escudos";
    // The player's folder comes first, and every extension is tried there before the installed
    // folder, so a player's .bmp beats an installed .png.
    for (const fs::path* raiz : {&m.usuario, &m.instalada}) {
        if (raiz->empty()) continue;
        for (const char* ext : {".png", ".gif", ".bmp"}) {
            const fs::path p = *raiz / "teams" / sub / caminhoutf8(nome + ext);
            if (existearquivo(p)) return nomeutf8(p);
        }
    }
    return {};
}

std::string avisodanificado(const ArquivoMundo& a) {
    const std::string pasta = nomeutf8(a.proprio.parent_path());
    // The message says whether the installed file takes over or the file cannot be used at all.
    if (a.instalado)
        return preenche(traduz("O arquivo \"%1\" da sua pasta de times (%2) está danificado; o jogo usa o arquivo original "
                               "instalado."),
                        {a.nome, pasta});
    return preenche(traduz("O arquivo \"%1\" da sua pasta de times (%2) está danificado e não pode ser usado."), {a.nome, pasta});
}

std::vector<std::string> avisosmundo(const PastasMundo& m) {
    std::vector<std::string> r;
    // Without a player's folder no file can be damaged, because only the player's copies are
    // checked.
    if (!m.comusuario()) return r;
    for (const auto& [sub, ext] : {std::pair<const char*, const char*>{"", ".q10"}, {"selecoes", ".s10"}})
        for (const ArquivoMundo& a : listamundo(m, sub, ext))
            if (a.danificado) r.push_back(avisodanificado(a));
    return r;
}

std::string restauraoriginal(const PastasMundo& m, const fs::path& sub, const std::string& nome) {
    const ArquivoMundo a = arquivomundo(m, sub, nome);
    // Restoring needs both a player's copy and an installed file of the same name.
    if (!a.alterado()) return preenche(traduz("O arquivo %1 não tem original instalado para restaurar"), {nome});
    std::error_code ec;
    fs::remove(a.proprio, ec);
    // A removal error counts as a failure only if the file is still there, so a copy that is
    // already gone still counts as restored.
    if (ec && existearquivo(a.proprio)) return preenche(traduz("Não foi possível excluir o arquivo %1"), {nomeutf8(a.proprio)});
    return {};
}

} // namespace quintaro
