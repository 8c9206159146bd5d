/*
 * Holds the editor's in-memory copy of every club file (.q10) and national-team file (.s10) of a
 * world, and routes each change through it. Loading lists the club files and then reads them one
 * by one (carregatudo, or listaclubes followed by lerclube for each index so a caller can pace
 * it); national teams go into a fixed table indexed by country code. Each change first runs its
 * checks, then copies the held ClubeEditor or SelecaoEditor, edits the copy and writes it through
 * gravaclube_ or gravaselecao_. The held copy is replaced only when the write succeeds, so memory
 * follows the disk. Files read as damaged are refused for change until rewritten with salvaclube
 * or salvaselecao.
 */
#include "editor/baseequipes.h"

#include <algorithm>
#include <system_error>

#include "utils/arquivo.h"
#include "utils/texto.h"
#include "utils/traducao.h"

namespace quintaro {

namespace fs = std::filesystem;

namespace {

// A slot holds a player only when its name is neither empty nor the free-slot placeholder.
bool ocupada(const cadeia<35>& n) { return !n.vazia() && !vagalivre(n); }

// Text as the person typed it, without the spaces around it.
std::string aparado(const std::string& s) {
    // Only space, tab, CR and LF are trimmed, so "  Zico \n" becomes "Zico" and a text of nothing
    // but spaces becomes empty.
    const size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(" \t\r\n") - a + 1);
}

// Lengths are measured in cp1252 bytes, the unit the file fields are limited in.
size_t tamanho1252(const std::string& utf8) { return utf8paracp1252(utf8).size(); }

// Lower case without accents, so that "Águia" sorts among the "A".
std::string chave(std::string_view cp1252) {
    // Each byte from 0xC0 up is replaced by the table entry at c - 0xC0, lower bytes pass through,
    // and ASCII capitals are then lowercased. The resulting keys compare byte by byte with
    // std::string's operator<.
    static const char* SEM_ACENTO =
        "AAAAAAACEEEEIIII" "DNOOOOOxOUUUUYTs"   // C0..DF
        "aaaaaaaceeeeiiii" "dnooooo/ouuuuyty";  // E0..FF
    std::string r;
    r.reserve(cp1252.size());
    for (unsigned char c : cp1252) {
        char x = c >= 0xC0 ? SEM_ACENTO[c - 0xC0] : static_cast<char>(c);
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        r += x;
    }
    return r;
}

std::string muitolongo(const std::string& campo, int maximo) {
    return preenche(traduz("%1 muito longo (máximo de %2 caracteres)"), {campo, std::to_string(maximo)});
}

// A required text field: empty (or only spaces) gives `vazio`, longer than the file keeps gives "... muito longo".
// Both texts come marked with TRADUZIVEL and are shown in the player's language.
std::string confere(const std::string& texto, int maximo, const char* vazio, const char* campo) {
    if (texto.empty()) return traduz(vazio);
    // Because the limit counts cp1252 bytes, a 25-letter name full of accents fits 25 even though
    // its UTF-8 form takes about 50 bytes.
    if (tamanho1252(texto) > static_cast<size_t>(maximo)) return muitolongo(traduz(campo), maximo);
    return {};
}

// A file name the game can open on any system: no folder separators nor the characters Windows refuses.
bool nomearquivovalido(const std::string& nome) {
    if (!nomesimples(nome) || nome.back() == '.' || nome.back() == ' ') return false;
    for (unsigned char c : nome)
        if (c < 32 || std::string_view("\\/:*?\"<>|").find(static_cast<char>(c)) != std::string_view::npos) return false;
    return true;
}

// Levels 0 through 50 are accepted, plus the single value NIVEL_ESPECIAL.
bool nivelvalido(int n) { return (n >= 0 && n <= 50) || n == NIVEL_ESPECIAL; }

std::string somenteleitura(const std::string& arquivo) {
    return preenche(traduz("O arquivo %1 está danificado e foi aberto só para leitura. Para regravá-lo com o que pôde "
                           "ser lido, use Salvar (F2)."),
                    {arquivo});
}

// Characteristics that fit the position: a goalkeeper's 0..3, the others' 4..13.
bool habilidadesvalidas(const DadosJogador& d) {
    // For example, a goalkeeper with characteristic 5 is refused, and so is a defender with
    // characteristic 2.
    auto cabe = [&](int h) { return d.posicao == GOLEIRO ? h >= 0 && h <= 3 : h >= 4 && h <= 13; };
    return cabe(d.habilidade1) && cabe(d.habilidade2);
}

Resultado validajogador(const DadosJogador& d, bool clube) {
    // The name is checked first so that its specific message wins. All other faults share one
    // generic message, and nationality is checked only for club players, since a national-team
    // player takes the team's country.
    Resultado r = validanomejogador(aparado(d.nome));
    if (!r) return r;
    if (d.posicao < GOLEIRO || d.posicao > ATACANTE || d.idade < IDADE_MINIMA || d.idade > IDADE_MAXIMA ||
        !habilidadesvalidas(d) || (d.lado != 0 && d.lado != 1) || (clube && (d.pais < 0 || d.pais >= NUM_PAISES)))
        return Resultado::recusado(traduz("Dados do jogador inválidos"));
    return {};
}

int primeiralivre(const cadeia<35>* nomes, int vagas) {
    // The placeholder marks a free slot; an empty name is free as well.
    for (int s = 0; s < vagas; ++s)
        if (vagalivre(nomes[s])) return s;
    for (int s = 0; s < vagas; ++s)
        if (nomes[s].vazia()) return s;
    return -1;
}

int contaocupadas(const cadeia<35>* nomes, int vagas) {
    int n = 0;
    for (int s = 0; s < vagas; ++s) n += ocupada(nomes[s]);
    return n;
}

std::string nomeexibido(const ClubeEditor& c) {
    // The file name is shown when the short name is empty, so no club is listed without a label.
    return c.cabecalho.nome.vazia() ? c.cabecalho.arquivo.utf8() : c.cabecalho.nome.utf8();
}

void poejogadorclube(elencoarq_& e, int s, const DadosJogador& d) {
    // Only these fields are written; the starter flag and any other byte of the slot keep their
    // values, so callers set titular themselves.
    e.nome[s].define(aparado(d.nome));
    e.posicao[s] = static_cast<uint8_t>(d.posicao);
    e.lado[s] = static_cast<uint8_t>(d.lado);
    e.habilidade1[s] = static_cast<uint8_t>(d.habilidade1);
    e.habilidade2[s] = static_cast<uint8_t>(d.habilidade2);
    e.idade[s] = static_cast<uint8_t>(d.idade);
    e.nacionalidade[s] = static_cast<uint8_t>(d.pais);
    e.estrela[s] = d.estrela ? 1 : 0;
}

// The player's copy is what the editor shows, also a damaged one, so that it can be mended or restored.
ClubeEditor leclube(const ArquivoMundo& a) {
    ClubeEditor c;
    c.arquivo = a.nome;
    // The player's own copy is read when there is one, otherwise the installed file. The stored
    // file-name field is then reset to the stem of the real name ("santos.q10" gives "santos"),
    // whatever the file held.
    const ClubeLido lido = lerclubeinteiro(a.dousuario() ? a.proprio : a.caminho);
    c.cabecalho = lido.arquivo.cabecalho;
    c.elenco = lido.arquivo.elenco;
    c.danificado = !lido.inteiro;
    c.cabecalho.arquivo.define(nomeutf8(caminhoutf8(a.nome).stem()));
    c.proprio = a.dousuario();
    c.instalado = a.instalado;
    return c;
}

SelecaoEditor leselecao(const ArquivoMundo& a, int pais) {
    SelecaoEditor s;
    const SelecaoLida lida = lerselecaointeira(a.dousuario() ? a.proprio : a.caminho);
    // The entry exists even when damaged, and it is also counted as damaged when the code recorded
    // inside differs from the one in its file name, so it can still be selected for restoring.
    s.existe = true;
    s.registro = lida.arquivo.registro;
    s.danificado = !lida.inteiro || s.registro.pais != pais;
    s.proprio = a.dousuario();
    s.instalado = a.instalado;
    return s;
}

void poejogadorselecao(selecaoarq_& r, int s, const DadosJogador& d) {
    // National-team records have no nationality per slot; the team's country stands for all of its
    // players.
    r.nome[s].define(aparado(d.nome));
    r.posicao[s] = d.posicao;
    r.lado[s] = static_cast<uint8_t>(d.lado);
    r.habilidade1[s] = d.habilidade1;
    r.habilidade2[s] = d.habilidade2;
    r.idade[s] = d.idade;
    r.estrela[s] = d.estrela ? 1 : 0;
}

} // namespace

Resultado validanomejogador(const std::string& nome) {
    // The name is trimmed before both checks, and the limit is 35 cp1252 bytes.
    const std::string n = aparado(nome);
    if (n.empty()) return Resultado::recusado(traduz("Nome do jogador em Branco"));
    if (tamanho1252(n) > 35) return Resultado::recusado(muitolongo(traduz("Nome do jogador"), 35));
    return {};
}

BaseEquipes::BaseEquipes(PastasMundo mundo) : mundo_(std::move(mundo)), selecoes_(NUM_PAISES) {
    // One entry per country code, each with a zeroed record, so a country without a file reads as
    // all zeros.
    for (SelecaoEditor& s : selecoes_) s.registro = registrozerado<selecaoarq_>();
}

int BaseEquipes::listaclubes() {
    // The club list is emptied here; lerclube appends, so club k matches file k only when lerclube
    // is called for 0..n-1 in order.
    arquivos_ = listamundo(mundo_, {}, ".q10");
    clubes_.clear();
    clubes_.reserve(arquivos_.size());
    return static_cast<int>(arquivos_.size());
}

void BaseEquipes::lerclube(int k) {
    // at() throws std::out_of_range for an index outside the listed files.
    const ArquivoMundo& a = arquivos_.at(static_cast<size_t>(k));
    clubes_.push_back(leclube(a));
}

void BaseEquipes::lerselecoes() {
    // Every entry is reset first, so a team whose file disappeared since the last read is no
    // longer shown.
    for (SelecaoEditor& s : selecoes_) {
        s = SelecaoEditor{};
        s.registro = registrozerado<selecaoarq_>();
    }
    for (const ArquivoMundo& a : listamundo(mundo_, "selecoes", ".s10")) {
        // The file is named after its country code; any other name has no place.
        const std::string nome = nomeutf8(caminhoutf8(a.nome).stem());
        // Only names of one to three decimal digits can be a country code; anything else is
        // skipped.
        if (nome.empty() || nome.size() > 3 || !std::all_of(nome.begin(), nome.end(), [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        const int pais = std::stoi(nome);
        // Codes from NUM_PAISES up are skipped, and so are names with leading zeros, which fail
        // the round trip: "29" is accepted, "029" and "250" are not.
        if (pais >= NUM_PAISES || std::to_string(pais) != nome) continue;
        selecoes_[static_cast<size_t>(pais)] = leselecao(a, pais);
    }
}

void BaseEquipes::carregatudo() {
    const int n = listaclubes();
    for (int k = 0; k < n; ++k) lerclube(k);
    lerselecoes();
}

// ------------------------------------------------------------------ grids

std::vector<int> BaseEquipes::ordemclubes(ColunaClube coluna, bool crescente) const {
    // Returns a permutation of club indices, while clubes_ itself stays in place, so indices held
    // elsewhere stay valid. Sort keys are computed once per club instead of on every comparison.
    const size_t n = clubes_.size();
    std::vector<std::string> nomes(n);
    for (size_t i = 0; i < n; ++i) nomes[i] = chave(utf8paracp1252(nomeexibido(clubes_[i])));
    std::vector<int> ordem(n);
    for (size_t i = 0; i < n; ++i) ordem[i] = static_cast<int>(i);
    auto nivel = [&](int i) { return clubes_[static_cast<size_t>(i)].cabecalho.nivel; };
    auto pais = [&](int i) { return clubes_[static_cast<size_t>(i)].cabecalho.pais; };
    auto nome = [&](int i) -> const std::string& { return nomes[static_cast<size_t>(i)]; };
    // The stable sort keeps equal entries in index order. Level ties are always broken by
    // ascending name, whatever the direction chosen.
    std::stable_sort(ordem.begin(), ordem.end(), [&](int a, int b) {
        switch (coluna) {
            case ColunaClube::clube: return crescente ? nome(a) < nome(b) : nome(b) < nome(a);
            case ColunaClube::nivel:
                if (nivel(a) != nivel(b)) return crescente ? nivel(a) < nivel(b) : nivel(b) < nivel(a);
                return nome(a) < nome(b);
            // This column ignores crescente.
            case ColunaClube::pais:
                // Country code ascending, then the strongest first, then by name.
                if (pais(a) != pais(b)) return pais(a) < pais(b);
                if (nivel(a) != nivel(b)) return nivel(a) > nivel(b);
                return nome(a) < nome(b);
        }
        return false;
    });
    return ordem;
}

std::vector<int> BaseEquipes::ordemselecoes(ColunaSelecao coluna, bool crescente) const {
    // Only listed teams take part, and names come from the country table rather than from the
    // files. The country column sorts by numeric code.
    std::vector<int> ordem;
    for (int p = 0; p < NUM_PAISES; ++p)
        if (selecoes_[static_cast<size_t>(p)].listada()) ordem.push_back(p);
    auto nome = [](int p) { return chave(utf8paracp1252(nomepais(p))); };
    auto nivel = [&](int p) { return selecoes_[static_cast<size_t>(p)].registro.nivel; };
    std::stable_sort(ordem.begin(), ordem.end(), [&](int a, int b) {
        switch (coluna) {
            case ColunaSelecao::selecao: return crescente ? nome(a) < nome(b) : nome(b) < nome(a);
            case ColunaSelecao::nivel:
                if (nivel(a) != nivel(b)) return crescente ? nivel(a) < nivel(b) : nivel(b) < nivel(a);
                return nome(a) < nome(b);
            case ColunaSelecao::pais: return crescente ? a < b : b < a;
        }
        return false;
    });
    return ordem;
}

// ------------------------------------------------------------------ writing

Resultado BaseEquipes::gravaclube_(int c, ClubeEditor& novo) {
    const ResultadoGravacao g = gravaclube(mundo_, novo.cabecalho, novo.elenco, novo.arquivo);
    // On failure the held list is left as it was. On success the copy is marked undamaged and
    // marked as the player's own when the world has a user folder. c = -1 skips the store, so
    // novoclube can append the new club itself.
    if (!g.ok) return Resultado::falhou(g.mensagem);
    novo.danificado = false;
    novo.proprio = mundo_.comusuario();
    if (c >= 0) clubes_[static_cast<size_t>(c)] = novo;
    return {};
}

Resultado BaseEquipes::gravaselecao_(int pais, SelecaoEditor& nova) {
    // The slot's code is forced into the record before writing, so the file's content agrees with
    // its name, which leselecao checks on the next read.
    nova.registro.pais = pais;
    const ResultadoGravacao g = gravaselecao(mundo_, nova.registro);
    if (!g.ok) return Resultado::falhou(g.mensagem);
    nova.existe = true;
    nova.danificado = false;
    nova.proprio = mundo_.comusuario();
    selecoes_[static_cast<size_t>(pais)] = nova;
    return {};
}

Resultado BaseEquipes::podemudarclube(int c) const {
    if (c < 0 || c >= numclubes()) return Resultado::recusado(traduz("Selecione um time"));
    const ClubeEditor& e = clubes_[static_cast<size_t>(c)];
    // A damaged club is refused with the message that points the player to Salvar, which goes
    // through salvaclube without this check.
    if (e.danificado) return Resultado::recusado(somenteleitura(e.arquivo));
    return {};
}

Resultado BaseEquipes::podemudarselecao(int pais) const {
    if (pais < 0 || pais >= NUM_PAISES || !selecoes_[static_cast<size_t>(pais)].listada())
        return Resultado::recusado(traduz("Selecione uma seleção"));
    if (selecoes_[static_cast<size_t>(pais)].danificado)
        return Resultado::recusado(somenteleitura(std::to_string(pais) + ".s10"));
    return {};
}

// ------------------------------------------------------------------ clubs

DadosClube BaseEquipes::dadosclube(int c) const {
    const timearq_& h = clube(c).cabecalho;
    DadosClube d;
    d.nomecompleto = h.nomecompleto.utf8();
    d.nome = h.nome.utf8();
    d.tecnico = h.tecnico.utf8();
    d.estadio = h.estadio.utf8();
    d.arquivo = h.arquivo.utf8();
    d.pais = h.pais;
    d.estado = h.estado;
    d.nivel = h.nivel;
    d.cor = h.cor;
    d.cortexto = h.cortexto;
    d.escudo = h.escudo.utf8();
    return d;
}

namespace {
// The fields both club dialogs check, in the order the person meets them.
std::string validaclube(const DadosClube& d, bool novo) {
    // Fields are checked in the order the dialog shows them, and the first message found is
    // returned. The limits are 25, 25, 25 and 30 cp1252 bytes.
    for (const std::string& m : {confere(aparado(d.nomecompleto), 25, TRADUZIVEL("Nome completo não informado"), TRADUZIVEL("Nome completo")),
                                 confere(aparado(d.nome), 25, TRADUZIVEL("Nome abreviado não informado"), TRADUZIVEL("Nome abreviado")),
                                 confere(aparado(d.tecnico), 25, TRADUZIVEL("Técnico não informado"), TRADUZIVEL("Nome do técnico")),
                                 confere(aparado(d.estadio), 30, TRADUZIVEL("Estádio não informado"), TRADUZIVEL("Nome do estádio"))})
        if (!m.empty()) return m;
    // The file name is checked only for a new club, because editing never renames the file.
    if (novo) {
        const std::string a = aparado(d.arquivo);
        if (std::string m = confere(a, 25, TRADUZIVEL("Nome arquivo não informado"), TRADUZIVEL("Nome do arquivo")); !m.empty()) return m;
        if (!nomearquivovalido(a)) return traduz("Nome de arquivo inválido: não use \\ / : * ? \" < > |");
    }
    if (d.pais < 0 || d.pais >= NUM_PAISES) return traduz("Escolha o país do time");
    if (!nivelvalido(d.nivel)) return traduz("Nível inicial inválido");
    // Here the crest name is only checked for length.
    if (tamanho1252(d.escudo) > 25) return muitolongo(traduz("Nome do escudo"), 25);
    return {};
}
} // namespace

Resultado BaseEquipes::novoclube(const DadosClube& d) {
    if (std::string m = validaclube(d, true); !m.empty()) return Resultado::recusado(m);
    const std::string arquivo = aparado(d.arquivo) + ".q10";
    // On the systems the game came from, names differ only by case are one file.
    const std::string k = minusculas(arquivo);
    // Names are compared in lower case against every loaded club. The world is also asked
    // directly, including for a copy of the player's own, so that a file missing from the list is
    // not overwritten.
    const bool repetido = std::any_of(clubes_.begin(), clubes_.end(), [&](const ClubeEditor& c) { return minusculas(c.arquivo) == k; });
    const ArquivoMundo existente = arquivomundo(mundo_, {}, arquivo);
    if (repetido || existente.existe() || existente.dousuario())
        return Resultado::recusado(traduz("Arquivo já existe, escolha outro nome"));
    const arquivoclube_ a = novoarquivoclube();
    ClubeEditor c;
    c.arquivo = arquivo;
    c.cabecalho = a.cabecalho;
    c.elenco = a.elenco;
    timearq_& h = c.cabecalho;
    h.nomecompleto.define(aparado(d.nomecompleto));
    h.nome.define(aparado(d.nome));
    h.tecnico.define(aparado(d.tecnico));
    h.estadio.define(aparado(d.estadio));
    h.arquivo.define(aparado(d.arquivo));
    h.escudo.define(d.escudo);
    h.pais = static_cast<uint8_t>(d.pais);
    // A state is kept only for Brazil, clamped to 0..26; every other country stores 0.
    h.estado = static_cast<uint8_t>(d.pais == PAIS_BRASIL ? std::clamp(d.estado, 0, 26) : 0);
    h.nivel = static_cast<uint8_t>(d.nivel);
    h.cor = d.cor;
    h.cortexto = d.cortexto;
    // Index -1 stops gravaclube_ from overwriting an entry, and the club is appended only after
    // its file was written.
    Resultado r = gravaclube_(-1, c);
    if (r) clubes_.push_back(c);
    return r;
}

Resultado BaseEquipes::editaclube(int c, const DadosClube& d) {
    if (Resultado r = podemudarclube(c); !r) return r;
    if (std::string m = validaclube(d, false); !m.empty()) return Resultado::recusado(m);
    // The file name and the crest are not changed here; the crest goes through escudoclube.
    ClubeEditor novo = clube(c);
    timearq_& h = novo.cabecalho;
    // Only what changed is copied, so the bytes of the other fields stay as they were.
    auto texto = [](auto& campo, const std::string& valor) {
        // The trimmed stored text is compared with the new value, so an unchanged field keeps its
        // stored bytes exactly, trailing spaces included.
        if (aparado(campo.utf8()) != valor) campo.define(valor);
    };
    texto(h.nomecompleto, aparado(d.nomecompleto));
    texto(h.nome, aparado(d.nome));
    texto(h.tecnico, aparado(d.tecnico));
    texto(h.estadio, aparado(d.estadio));
    if (h.pais != d.pais) h.pais = static_cast<uint8_t>(d.pais);
    // The state changes only while the club is Brazilian; a club moved to another country keeps
    // its previous state byte.
    if (d.pais == PAIS_BRASIL && h.estado != d.estado) h.estado = static_cast<uint8_t>(std::clamp(d.estado, 0, 26));
    if (h.nivel != d.nivel) h.nivel = static_cast<uint8_t>(d.nivel);
    if (h.cor != d.cor) h.cor = d.cor;
    if (h.cortexto != d.cortexto) h.cortexto = d.cortexto;
    return gravaclube_(c, novo);
}

Resultado BaseEquipes::podeexcluirclube(int c) const {
    if (c < 0 || c >= numclubes()) return Resultado::recusado(traduz("Selecione um time"));
    const ClubeEditor& e = clube(c);
    // The installed world is never touched from the player's side: only his own clubs go.
    if (mundo_.comusuario() && e.instalado)
        return Resultado::recusado(preenche(traduz("O time %1 vem com o jogo instalado e não pode ser excluído. As suas "
                                                   "alterações nele podem ser desfeitas com \"Restaurar original\"."),
                                            {nomeexibido(e)}));
    return {};
}

Resultado BaseEquipes::excluiclube(int c) {
    if (Resultado r = podeexcluirclube(c); !r) return r;
    const ClubeEditor& e = clube(c);
    // Removes the player's own copy when there is one, otherwise the installed file.
    const fs::path p = e.proprio ? mundo_.usuario / "teams" / caminhoutf8(e.arquivo)
                                 : mundo_.instalada / "teams" / caminhoutf8(e.arquivo);
    std::error_code ec;
    fs::remove(p, ec);
    // An error is ignored when the file no longer exists anyway, so a file already removed
    // elsewhere still leaves the list.
    if (ec && existearquivo(p)) return Resultado::falhou(preenche(traduz("Não foi possível excluir o arquivo %1"), {e.arquivo}));
    clubes_.erase(clubes_.begin() + c);
    return {};
}

Resultado BaseEquipes::restauraclube(int c) {
    if (c < 0 || c >= numclubes()) return Resultado::recusado(traduz("Selecione um time"));
    if (!clube(c).alterado()) return Resultado::recusado(traduz("Este time não foi alterado por você"));
    // restauraoriginal returns an empty text on success. The club is then read again from disk, so
    // the entry matches the file that is now in effect.
    if (std::string m = restauraoriginal(mundo_, {}, clube(c).arquivo); !m.empty()) return Resultado::falhou(m);
    clubes_[static_cast<size_t>(c)] = leclube(arquivomundo(mundo_, {}, clube(c).arquivo));
    return {};
}

Resultado BaseEquipes::restauraselecao(int pais) {
    // existe is checked rather than listada, so a team whose file has no coach can still be
    // restored.
    if (pais < 0 || pais >= NUM_PAISES || !selecao(pais).existe) return Resultado::recusado(traduz("Selecione uma seleção"));
    if (!selecao(pais).alterado()) return Resultado::recusado(traduz("Esta seleção não foi alterada por você"));
    const std::string nome = std::to_string(pais) + ".s10";
    if (std::string m = restauraoriginal(mundo_, "selecoes", nome); !m.empty()) return Resultado::falhou(m);
    selecoes_[static_cast<size_t>(pais)] = leselecao(arquivomundo(mundo_, "selecoes", nome), pais);
    return {};
}

Resultado BaseEquipes::escudoclube(int c, const std::string& nome) {
    if (Resultado r = podemudarclube(c); !r) return r;
    // Only the crest field changes, limited to 25 cp1252 bytes.
    if (tamanho1252(nome) > 25) return Resultado::recusado(muitolongo(traduz("Nome do escudo"), 25));
    ClubeEditor novo = clube(c);
    novo.cabecalho.escudo.define(nome);
    return gravaclube_(c, novo);
}

Resultado BaseEquipes::salvaclube(int c) {
    // Rewrites the held copy unchanged and skips podemudarclube, which makes it the way a damaged
    // club becomes writable again.
    if (c < 0 || c >= numclubes()) return Resultado::recusado(traduz("Selecione um time"));
    ClubeEditor novo = clube(c);
    return gravaclube_(c, novo);
}

// ------------------------------------------------------------------ national teams

DadosSelecao BaseEquipes::dadosselecao(int pais) const {
    const selecaoarq_& r = selecao(pais).registro;
    DadosSelecao d;
    d.pais = pais;
    d.tecnico = r.tecnico.utf8();
    d.nivel = r.nivel;
    d.cor = r.cor;
    d.cortexto = r.cortexto;
    d.simbolo = r.simbolo.utf8();
    return d;
}

namespace {
std::string validaselecao(const DadosSelecao& d) {
    // Coach up to 30 cp1252 bytes, level 1..25, symbol up to 30 bytes.
    if (std::string m = confere(aparado(d.tecnico), 30, TRADUZIVEL("Nome do técnico não inserido"), TRADUZIVEL("Nome do técnico")); !m.empty())
        return m;
    if (d.nivel < 1 || d.nivel > 25) return traduz("Nível inválido");
    if (tamanho1252(d.simbolo) > 30) return muitolongo(traduz("Nome do símbolo"), 30);
    return {};
}
} // namespace

Resultado BaseEquipes::novaselecao(const DadosSelecao& d) {
    if (d.pais < 0 || d.pais >= NUM_PAISES) return Resultado::recusado(traduz("Escolha o país da seleção"));
    if (std::string m = validaselecao(d); !m.empty()) return Resultado::recusado(m);
    if (selecao(d.pais).listada())
        return Resultado::recusado(traduz("Esta seleção já existe, você pode edita-la clicando em editar"));
    // Starting from the held entry keeps the players of a file that exists but is not listed.
    // numjogadores is then recounted from the occupied slots, so those kept players are counted.
    SelecaoEditor nova = selecao(d.pais);
    // A file without a coach is not listed, but its players are kept.
    if (!nova.existe) nova.registro = novoarquivoselecao().registro;
    selecaoarq_& r = nova.registro;
    r.continente = 0;
    r.tecnico.define(aparado(d.tecnico));
    r.nivel = d.nivel;
    r.cor = d.cor;
    r.cortexto = d.cortexto;
    r.simbolo.define(d.simbolo);
    r.numjogadores = contaocupadas(r.nome, VAGAS_SELECAO);
    return gravaselecao_(d.pais, nova);
}

Resultado BaseEquipes::editaselecao(int pais, const DadosSelecao& d) {
    if (Resultado r = podemudarselecao(pais); !r) return r;
    if (std::string m = validaselecao(d); !m.empty()) return Resultado::recusado(m);
    SelecaoEditor nova = selecao(pais);
    selecaoarq_& r = nova.registro;
    // The symbol is not changed here; simboloselecao sets it.
    if (aparado(r.tecnico.utf8()) != aparado(d.tecnico)) r.tecnico.define(aparado(d.tecnico));
    r.nivel = d.nivel;
    r.cor = d.cor;
    r.cortexto = d.cortexto;
    return gravaselecao_(pais, nova);
}

Resultado BaseEquipes::simboloselecao(int pais, const std::string& nome) {
    if (Resultado r = podemudarselecao(pais); !r) return r;
    if (tamanho1252(nome) > 30) return Resultado::recusado(muitolongo(traduz("Nome do símbolo"), 30));
    SelecaoEditor nova = selecao(pais);
    nova.registro.simbolo.define(nome);
    return gravaselecao_(pais, nova);
}

Resultado BaseEquipes::salvaselecao(int pais) {
    // Like salvaclube: an unchanged rewrite that bypasses the damaged check, which is how a
    // damaged team is mended.
    if (pais < 0 || pais >= NUM_PAISES || !selecao(pais).listada()) return Resultado::recusado(traduz("Selecione uma seleção"));
    SelecaoEditor nova = selecao(pais);
    return gravaselecao_(pais, nova);
}

// ------------------------------------------------------------------ players

std::vector<int> BaseEquipes::vagasocupadas(Modo m, int equipe) const {
    // Occupied slots come back in slot order; an index out of range gives an empty list.
    std::vector<int> r;
    if (m == Modo::clubes) {
        if (equipe < 0 || equipe >= numclubes()) return r;
        const elencoarq_& e = clube(equipe).elenco;
        for (int s = 0; s < VAGAS_CLUBE; ++s)
            if (ocupada(e.nome[s])) r.push_back(s);
    } else {
        if (equipe < 0 || equipe >= NUM_PAISES) return r;
        const selecaoarq_& e = selecao(equipe).registro;
        for (int s = 0; s < VAGAS_SELECAO; ++s)
            if (ocupada(e.nome[s])) r.push_back(s);
    }
    return r;
}

int BaseEquipes::titulares(Modo m, int equipe) const {
    int n = 0;
    // Only occupied slots are counted, so a starter flag left on a freed slot does not count
    // toward the limit.
    for (int s : vagasocupadas(m, equipe)) n += jogador(m, equipe, s).titular;
    return n;
}

DadosJogador BaseEquipes::jogador(Modo m, int equipe, int s) const {
    DadosJogador d;
    if (m == Modo::clubes) {
        const elencoarq_& e = clube(equipe).elenco;
        d.nome = e.nome[s].utf8();
        d.posicao = e.posicao[s];
        d.pais = e.nacionalidade[s];
        d.idade = e.idade[s];
        d.habilidade1 = e.habilidade1[s];
        d.habilidade2 = e.habilidade2[s];
        d.lado = e.lado[s];
        d.estrela = e.estrela[s] != 0;
        d.titular = e.titular[s] != 0;
    } else {
        const selecaoarq_& r = selecao(equipe).registro;
        d.nome = r.nome[s].utf8();
        d.posicao = r.posicao[s];
        // National-team slots carry no nationality, so the team's code is reported.
        d.pais = equipe;
        d.idade = r.idade[s];
        d.habilidade1 = r.habilidade1[s];
        d.habilidade2 = r.habilidade2[s];
        d.lado = r.lado[s];
        d.estrela = r.estrela[s] != 0;
        d.titular = r.titular[s] != 0;
    }
    return d;
}

Resultado BaseEquipes::adicionajogador(Modo m, int equipe, const DadosJogador& d) {
    if (Resultado r = m == Modo::clubes ? podemudarclube(equipe) : podemudarselecao(equipe); !r) return r;
    if (Resultado r = validanomejogador(d.nome); !r) return r;
    // The count is checked against MAX_JOGADORES_LISTA before the slot search, because the file
    // may have more slots than that; the slot search can still refuse when no slot is free.
    if (static_cast<int>(vagasocupadas(m, equipe).size()) >= MAX_JOGADORES_LISTA)
        return Resultado::recusado(traduz("Você já tem 25 jogadores no time"));
    if (Resultado r = validajogador(d, m == Modo::clubes); !r) return r;
    if (m == Modo::clubes) {
        ClubeEditor novo = clube(equipe);
        const int s = primeiralivre(novo.elenco.nome, VAGAS_CLUBE);
        if (s < 0) return Resultado::recusado(traduz("Você já tem 25 jogadores no time"));
        poejogadorclube(novo.elenco, s, d);
        novo.elenco.titular[s] = 0;
        Resultado r = gravaclube_(equipe, novo);
        // A nationality that was saved becomes the default for the next player, through
        // paispadrao.
        if (r) paisescolhido_ = d.pais;
        return r;
    }
    SelecaoEditor nova = selecao(equipe);
    selecaoarq_& reg = nova.registro;
    const int s = primeiralivre(reg.nome, VAGAS_SELECAO);
    if (s < 0) return Resultado::recusado(traduz("Você já tem 25 jogadores no time"));
    poejogadorselecao(reg, s, d);
    reg.titular[s] = 0;
    reg.numjogadores = std::max(0, int{reg.numjogadores}) + 1;  // a copy: the packed field is not aligned
    return gravaselecao_(equipe, nova);
}

Resultado BaseEquipes::editajogador(Modo m, int equipe, int vaga, const DadosJogador& d) {
    if (Resultado r = m == Modo::clubes ? podemudarclube(equipe) : podemudarselecao(equipe); !r) return r;
    const std::vector<int> ocupadas = vagasocupadas(m, equipe);
    if (std::find(ocupadas.begin(), ocupadas.end(), vaga) == ocupadas.end()) return Resultado::recusado(traduz("Selecione um jogador"));
    if (Resultado r = validajogador(d, m == Modo::clubes); !r) return r;
    if (m == Modo::clubes) {
        ClubeEditor novo = clube(equipe);
        // The starter flag is not touched by the put functions, so editing keeps the player's
        // starter status.
        poejogadorclube(novo.elenco, vaga, d);
        return gravaclube_(equipe, novo);
    }
    SelecaoEditor nova = selecao(equipe);
    poejogadorselecao(nova.registro, vaga, d);
    return gravaselecao_(equipe, nova);
}

Resultado BaseEquipes::excluijogador(Modo m, int equipe, int vaga) {
    if (Resultado r = m == Modo::clubes ? podemudarclube(equipe) : podemudarselecao(equipe); !r) return r;
    const std::vector<int> ocupadas = vagasocupadas(m, equipe);
    if (std::find(ocupadas.begin(), ocupadas.end(), vaga) == ocupadas.end()) return Resultado::recusado(traduz("Selecione um jogador"));
    if (m == Modo::clubes) {
        ClubeEditor novo = clube(equipe);
        // The slot is marked with the placeholder rather than cleared, so primeiralivre reuses it
        // first; its other bytes stay.
        marcavagalivre(novo.elenco.nome[vaga]);
        return gravaclube_(equipe, novo);
    }
    SelecaoEditor nova = selecao(equipe);
    marcavagalivre(nova.registro.nome[vaga]);
    nova.registro.numjogadores = std::max(0, nova.registro.numjogadores - 1);
    return gravaselecao_(equipe, nova);
}

Resultado BaseEquipes::alternatitular(Modo m, int equipe, int vaga) {
    if (Resultado r = m == Modo::clubes ? podemudarclube(equipe) : podemudarselecao(equipe); !r) return r;
    const std::vector<int> ocupadas = vagasocupadas(m, equipe);
    if (std::find(ocupadas.begin(), ocupadas.end(), vaga) == ocupadas.end()) return Resultado::recusado(traduz("Selecione um jogador"));
    const bool era = jogador(m, equipe, vaga).titular;
    // Turning a starter off is always allowed; turning one on is refused once MAX_TITULARES are
    // marked.
    if (!era && titulares(m, equipe) >= MAX_TITULARES) return Resultado::recusado(traduz("Já há 11 titulares marcados"));
    if (m == Modo::clubes) {
        ClubeEditor novo = clube(equipe);
        novo.elenco.titular[vaga] = era ? 0 : 1;
        return gravaclube_(equipe, novo);
    }
    SelecaoEditor nova = selecao(equipe);
    nova.registro.titular[vaga] = era ? 0 : 1;
    return gravaselecao_(equipe, nova);
}

Resultado BaseEquipes::envelhece(int c, int vaga) {
    if (Resultado r = podemudarclube(c); !r) return r;
    if (vaga < 0 || vaga >= VAGAS_CLUBE || !ocupada(clube(c).elenco.nome[vaga])) return Resultado::recusado(traduz("Selecione um jogador"));
    // At IDADE_MAXIMA this succeeds without writing anything.
    if (clube(c).elenco.idade[vaga] >= IDADE_MAXIMA) return {};  // already the oldest age a player may have
    ClubeEditor novo = clube(c);
    ++novo.elenco.idade[vaga];
    return gravaclube_(c, novo);
}

Resultado BaseEquipes::definelado(int c, int vaga, int lado) {
    if (Resultado r = podemudarclube(c); !r) return r;
    if (vaga < 0 || vaga >= VAGAS_CLUBE || !ocupada(clube(c).elenco.nome[vaga])) return Resultado::recusado(traduz("Selecione um jogador"));
    if (lado != 0 && lado != 1) return Resultado::recusado(traduz("Lado inválido"));
    // An unchanged side returns success without rewriting the file.
    if (clube(c).elenco.lado[vaga] == lado) return {};
    ClubeEditor novo = clube(c);
    novo.elenco.lado[vaga] = static_cast<uint8_t>(lado);
    return gravaclube_(c, novo);
}

Resultado BaseEquipes::movejogador(int origem, int vaga, int destino) {
    if (Resultado r = podemudarclube(origem); !r) return r;
    if (destino < 0 || destino >= numclubes()) return Resultado::recusado(traduz("Escolha o time de destino"));
    if (Resultado r = podemudarclube(destino); !r) return r;
    if (vaga < 0 || vaga >= VAGAS_CLUBE || !ocupada(clube(origem).elenco.nome[vaga])) return Resultado::recusado(traduz("Selecione um jogador"));
    if (destino == origem) return Resultado::recusado(traduz("O jogador já é deste time"));
    ClubeEditor novodestino = clube(destino);
    elencoarq_& d = novodestino.elenco;
    const int s = primeiralivre(d.nome, VAGAS_CLUBE);
    // Both a free slot and a count under the list limit are required, as the slot count and the
    // limit differ.
    if (s < 0 || contaocupadas(d.nome, VAGAS_CLUBE) >= MAX_JOGADORES_LISTA)
        return Resultado::recusado(preenche(traduz("O time %1 já tem 25 jogadores"), {nomeexibido(novodestino)}));
    const elencoarq_& o = clube(origem).elenco;
    // The name is copied field to field rather than through UTF-8, and the moved player starts as
    // a reserve.
    d.nome[s].copia(o.nome[vaga]);
    d.posicao[s] = o.posicao[vaga];
    d.habilidade1[s] = o.habilidade1[vaga];
    d.habilidade2[s] = o.habilidade2[vaga];
    d.idade[s] = o.idade[vaga];
    d.nacionalidade[s] = o.nacionalidade[vaga];
    d.estrela[s] = o.estrela[vaga];
    // His foot goes with him; the slot's reserved byte stays with the slot.
    d.lado[s] = o.lado[vaga];
    d.titular[s] = 0;
    // The destination is written first, and this copy of its previous state is kept for rolling
    // back.
    const ClubeEditor destinoantes = clube(destino);
    if (Resultado r = gravaclube_(destino, novodestino); !r) return r;
    ClubeEditor novaorigem = clube(origem);
    marcavagalivre(novaorigem.elenco.nome[vaga]);
    Resultado r = gravaclube_(origem, novaorigem);
    // A failure in the source write makes the rollback below run. When the destination restore
    // succeeds, the source's failure is returned as it was; otherwise the note about the duplicate
    // is appended.
    if (r) return r;
    // The player must not end up in two clubs: the destination goes back to what it was.
    ClubeEditor volta = destinoantes;
    if (gravaclube_(destino, volta)) return r;
    r.mensagem += "\n" + preenche(traduz("O jogador ficou também no arquivo %1."), {destinoantes.arquivo});
    return r;
}

Resultado BaseEquipes::convoca(int c, int vaga) {
    // Only the club index is checked, not podemudarclube, because the club file is read but not
    // written.
    if (c < 0 || c >= numclubes()) return Resultado::recusado(traduz("Selecione um time"));
    if (vaga < 0 || vaga >= VAGAS_CLUBE || !ocupada(clube(c).elenco.nome[vaga])) return Resultado::recusado(traduz("Selecione um jogador"));
    const elencoarq_& e = clube(c).elenco;
    const int pais = e.nacionalidade[vaga];
    const std::string nomep(pais < NUM_PAISES ? nomepais(pais) : "?");
    if (pais >= NUM_PAISES || !selecao(pais).listada()) return Resultado::recusado(preenche(traduz("A seleção de %1 não existe"), {nomep}));
    if (Resultado r = podemudarselecao(pais); !r) return r;
    SelecaoEditor nova = selecao(pais);
    selecaoarq_& r = nova.registro;
    // A duplicate is an occupied slot whose raw name bytes equal the club player's.
    for (int s = 0; s < VAGAS_SELECAO; ++s)
        if (ocupada(r.nome[s]) && r.nome[s].bruto() == e.nome[vaga].bruto())
            return Resultado::recusado(preenche(traduz("%1 já está na seleção de %2"), {e.nome[vaga].utf8(), nomep}));
    const int s = primeiralivre(r.nome, VAGAS_SELECAO);
    if (s < 0) return Resultado::recusado(preenche(traduz("A seleção de %1 já tem 28 jogadores"), {nomep}));
    r.nome[s].copia(e.nome[vaga]);
    r.idade[s] = e.idade[vaga];
    r.posicao[s] = e.posicao[vaga];
    r.habilidade1[s] = e.habilidade1[vaga];
    r.habilidade2[s] = e.habilidade2[vaga];
    r.estrela[s] = e.estrela[vaga] ? 1 : 0;
    r.lado[s] = e.lado[vaga];
    r.titular[s] = 0;
    // The count is clamped at 0 before incrementing, as in adicionajogador.
    r.numjogadores = std::max(0, int{r.numjogadores}) + 1;
    return gravaselecao_(pais, nova);
}

int BaseEquipes::paispadrao(int c) const {
    // The last nationality saved by adicionajogador wins; otherwise the club's own country is
    // used, or Brasil when c is out of range.
    if (paisescolhido_ >= 0) return paisescolhido_;
    return c >= 0 && c < numclubes() ? clube(c).cabecalho.pais : PAIS_BRASIL;
}

} // namespace quintaro
