/*
 * Reads and writes the world's club (.q10) and national team (.s10) files and turns them into the
 * game's teams and players. Every read copies the file's bytes into a zeroed image, so a short
 * file leaves its tail at zero. The whole-file reads ask for one byte more than the record and
 * check the marker, so a short, long or unmarked file is reported as not whole. converteclube and
 * convertejogadores fill a team and its squad from a club image, and carregaselecoes appends a
 * selection, a team and its players for each usable national team file. Writing sets the marker
 * and a validity flag from the goalkeeper and outfield counts, then saves under the player's teams
 * folder.
 */
#include "dados/arquivosclube.h"

#include <algorithm>
#include <cstring>

#include "dados/elenco.h"
#include "dados/novojogo.h"
#include "dados/vocabulario.h"
#include "utils/arquivo.h"
#include "utils/traducao.h"

namespace quintaro {

namespace fs = std::filesystem;

namespace {
// The mark of a free squad slot. vagalivre and marcavagalivre always compare and write exactly
// these five bytes.
constexpr char PLACEHOLDER[] = "nome\xF8";

// Copies what the file holds into a zeroed image: bytes a short file lacks stay zero.
template <class T>
T imagemde(const std::optional<std::vector<uint8_t>>& bytes) {
    T r = registrozerado<T>();
    // Absent or empty bytes leave the image all zero. At most sizeof(T) bytes are copied: 100
    // bytes read into a 300-byte record leave the last 200 at zero, and a longer file is cut.
    if (bytes && !bytes->empty())
        std::memcpy(static_cast<void*>(&r), bytes->data(), std::min(bytes->size(), sizeof r));
    return r;
}

// A slot holds a player only when its name is neither empty nor the free-slot mark.
bool nomeocupado(const cadeia<35>& n) { return !n.vazia() && !vagalivre(n); }

// Positions and characteristics index the game's tables; a damaged file must not carry them out of range.
int32_t posicaosegura(int64_t p) { return p >= 0 && p <= 4 ? static_cast<int32_t>(p) : MEIO_CAMPO; }
// A characteristic outside 0..13 becomes 0. For an outfield player, convertejogadores then
// replaces that 0 with a drawn value.
int32_t habilidadesegura(int64_t h) { return h >= 0 && h <= 13 ? static_cast<int32_t>(h) : 0; }

// Rows are divisions 0..4 and columns the four sectors copied into capacidades. PRECOS below has
// the same layout.
constexpr int CAPACIDADES[5][4] = {{2000, 9000, 700, 30},
                                   {10000, 40000, 4000, 400},
                                   {7000, 30000, 3000, 300},
                                   {6000, 15000, 1500, 100},
                                   {2000, 9000, 700, 30}};
constexpr int PRECOS[5][4] = {{3, 12, 15, 25}, {10, 15, 25, 80}, {7, 13, 20, 70}, {5, 12, 17, 40}, {3, 12, 15, 30}};
// Starting cash per division, larger when state championships are played.
constexpr int64_t CAIXA_COM_ESTADUAIS[5] = {2500000, 15000000, 12000000, 10000000, 2500000};
constexpr int64_t CAIXA_SEM_ESTADUAIS[5] = {2000000, 12000000, 10000000, 7000000, 2000000};
} // namespace

bool vagalivre(const cadeia<35>& nome) { return nome.bruto() == std::string_view(PLACEHOLDER, 5); }
void marcavagalivre(cadeia<35>& nome) { nome.definebruto(std::string_view(PLACEHOLDER, 5)); }

// A new club file has the format, the marker and every squad slot marked free, so it holds no
// players.
arquivoclube_ novoarquivoclube() {
    arquivoclube_ a = registrozerado<arquivoclube_>();
    a.formato = 1;
    a.numero2 = 1;
    a.cabecalho.marcador = MARCADOR_ARQUIVO;
    for (auto& n : a.elenco.nome) marcavagalivre(n);
    return a;
}

arquivoselecao_ novoarquivoselecao() {
    arquivoselecao_ a = registrozerado<arquivoselecao_>();
    a.formato = 1;
    a.registro.marcador = MARCADOR_ARQUIVO;
    for (auto& n : a.registro.nome) marcavagalivre(n);
    return a;
}

std::vector<EntradaCatalogo> catalogaclubes(const PastasMundo& mundo) {
    std::vector<EntradaCatalogo> r;
    for (const ArquivoMundo& a : listamundo(mundo, {}, ".q10")) {
        const fs::path& p = a.caminho;
        // Only the header is needed: the first four bytes are skipped and the timearq_ that
        // follows is copied.
        auto bytes = learquivo(p, 4 + sizeof(timearq_));
        if (!bytes) continue;
        EntradaCatalogo e;
        e.cabecalho = registrozerado<timearq_>();
        // A file of four bytes or fewer gives an all-zero header, but it is still listed.
        if (bytes->size() > 4)
            std::memcpy(&e.cabecalho, bytes->data() + 4, std::min(bytes->size() - 4, sizeof(timearq_)));
        e.arquivo = a.nome;
        // The header's file name is always replaced by the name the file was listed under.
        e.cabecalho.arquivo.define(e.arquivo);
        // A damaged file of the player's with nothing installed behind it is named, never played.
        if (a.danificado && a.caminho == a.proprio) e.cabecalho.valido = 0;
        r.push_back(e);
    }
    return r;
}

arquivoclube_ lerclube(const PastasMundo& mundo, const std::string& arquivo) {
    const ArquivoMundo a = arquivomundo(mundo, {}, arquivo);
    // A missing file gives an all-zero image, whose marker never matches MARCADOR_ARQUIVO.
    if (!a.existe()) return registrozerado<arquivoclube_>();
    return imagemde<arquivoclube_>(learquivo(a.caminho, sizeof(arquivoclube_)));
}

arquivoselecao_ lerselecao(const fs::path& caminho) {
    return imagemde<arquivoselecao_>(learquivo(caminho, sizeof(arquivoselecao_)));
}

ClubeLido lerclubeinteiro(const PastasMundo& mundo, const std::string& arquivo) {
    const ArquivoMundo a = arquivomundo(mundo, {}, arquivo);
    if (!a.existe()) return ClubeLido{registrozerado<arquivoclube_>(), false};
    return lerclubeinteiro(a.caminho);
}

ClubeLido lerclubeinteiro(const fs::path& caminho) {
    ClubeLido r{registrozerado<arquivoclube_>(), false};
    // One byte more than a whole file, so that a longer one shows.
    const auto bytes = learquivo(caminho, sizeof(arquivoclube_) + 1);
    r.arquivo = imagemde<arquivoclube_>(bytes);
    // Whole only when exactly sizeof bytes came back and the marker matches. A file one byte too
    // long still fills the image but is not whole.
    r.inteiro = bytes && bytes->size() == sizeof(arquivoclube_) && r.arquivo.cabecalho.marcador == MARCADOR_ARQUIVO;
    return r;
}

SelecaoLida lerselecaointeira(const fs::path& caminho) {
    const auto bytes = learquivo(caminho, sizeof(arquivoselecao_) + 1);
    SelecaoLida r{imagemde<arquivoselecao_>(bytes), false};
    r.inteiro = bytes && bytes->size() == sizeof(arquivoselecao_) && r.arquivo.registro.marcador == MARCADOR_ARQUIVO;
    return r;
}

void converteclube(Jogo& jogo, int clube, const arquivoclube_& arq) {
    time_& t = jogo.times.at(static_cast<size_t>(clube));
    const timearq_& c = arq.cabecalho;
    t.nivel = c.nivel;
    t.nome.copia(c.nome);
    t.escudo.copia(c.escudo);
    t.estadio.copia(c.estadio);
    t.cor = c.cor;
    t.cortexto = c.cortexto;
    // A state beyond the 27 would index past the state tables.
    t.estado = c.estado <= 26 ? c.estado : 0;
    // In a custom game every club belongs to PAIS_PERSONALIZADO, whatever its file says.
    t.pais = jogo.personalizado() ? PAIS_PERSONALIZADO : c.pais;
    t.confdiretoria = 100;
    t.conftorcida = 100;
    // Clubs past the league clubs take their division from their level: level 10 gives 4, 15 gives
    // 3, 17 gives 2 and 20 gives 1. Above 25 the division is left as it was.
    if (clube >= jogo.estado.numtimesligas) {
        if (t.nivel < 12) t.divisao = 4;
        else if (t.nivel <= 16) t.divisao = 3;
        else if (t.nivel <= 18) t.divisao = 2;
        else if (t.nivel <= 25) t.divisao = 1;
    }
    // A division outside 0..4 uses row 0 of the tables.
    const int d = t.divisao >= 0 && t.divisao <= 4 ? t.divisao : 0;
    for (int s = 0; s < 4; ++s) {
        t.capacidades[s] = CAPACIDADES[d][s];
        t.precos[s] = PRECOS[d][s];
    }
    const int64_t base = jogo.estado.jogaestaduais ? CAIXA_COM_ESTADUAIS[d] : CAIXA_SEM_ESTADUAIS[d];
    // Cash is the division's base in the game's money plus a drawn number of hundredths of
    // MOEDA_UNIDADE.
    t.caixa = paramoeda(base) + (jogo.aleatorio(99) + 1) * (MOEDA_UNIDADE / 100);
}

void convertejogadores(Jogo& jogo, int clube, const arquivoclube_& arq) {
    const elencoarq_& e = arq.elenco;
    // Appends one player for each taken slot, bound to this club, with full energy and moral 3.
    // The club's team must already exist.
    for (int s = 0; s < VAGAS_CLUBE; ++s) {
        if (!nomeocupado(e.nome[s])) continue;
        jogador_ j = registrozerado<jogador_>();
        j.nome.definebruto(e.nome[s].bruto());
        j.estrela = e.estrela[s];
        j.nacionalidade = e.nacionalidade[s];
        j.idade = e.idade[s];
        j.posicao = posicaosegura(e.posicao[s]);
        j.titular = e.titular[s] != 0 ? 1 : 0;
        j.reservado = e.reservado[s];
        // A side value above 1 becomes 0.
        j.lado = e.lado[s] <= 1 ? e.lado[s] : 0;
        j.habilidade1 = habilidadesegura(e.habilidade1[s]);
        j.habilidade2 = habilidadesegura(e.habilidade2[s]);
        // Players with a position above 0 get a drawn characteristic, from 4 up, in place of each
        // 0.
        if (j.posicao > 0) {
            if (j.habilidade1 == 0) j.habilidade1 = jogo.aleatorio(8) + 4;
            if (j.habilidade2 == 0) j.habilidade2 = jogo.aleatorio(8) + 4;
        }
        // The style is derived only after position and characteristics are settled.
        j.estilo = derivaestilo(j);
        j.time = clube;
        j.energia = 100;
        j.moral = 3;
        jogo.jogadores.push_back(j);
    }
}

int forcaselecao(Jogo& jogo, int nivel, bool titular, bool estrela) {
    // Level strength plus a drawn amount, plus 3 for a starter and 5 for a star.
    return forcapornivel(nivel, FORCA_SELECAO_POR_NIVEL) + jogo.aleatorio(6) + (titular ? 3 : 0) + (estrela ? 5 : 0);
}

// Returns how many national teams were created. Files with a wrong marker or no valid country are
// skipped.
int carregaselecoes(Jogo& jogo) {
    int criadas = 0;
    for (const ArquivoMundo& a : listamundo(pastasmundo(jogo), "selecoes", ".s10")) {
        arquivoselecao_ arq = lerselecao(a.caminho);
        selecaoarq_& r = arq.registro;
        if (r.marcador != MARCADOR_ARQUIVO) continue;
        if (r.pais < 0 || r.pais >= NUM_PAISES) continue;  // no country to play for
        // Mexico is placed in North and Central America; every other country takes its continent
        // from continente().
        r.continente = r.pais == PAIS_MEXICO ? AMERICA_NORTE_CENTRAL : continente(r.pais);

        // Both indices are the sizes before the appends below, so they point at the selection and
        // the team about to be added.
        const int indsel = static_cast<int>(jogo.selecoes.size());
        const int clube = static_cast<int>(jogo.times.size());
        selecao_ s = registrozerado<selecao_>();
        s.pais = r.pais;
        s.continente = r.continente;
        s.nometecnico.copia(r.tecnico);
        s.nivel = r.nivel;
        s.time = clube;
        jogo.selecoes.push_back(s);

        time_ t = registrozerado<time_>();
        t.nome.define(nomepais(r.pais));
        t.nivel = r.nivel;
        t.humano = 0;
        t.cor = r.cor;
        t.cortexto = r.cortexto;
        t.escudo.copia(r.simbolo);
        t.pais = r.pais;
        t.tecnico = -1;
        // For a national team, estado holds the index of its selection, not a state.
        t.estado = indsel;
        t.emtorneio = 1;
        t.escalacao = -1;
        jogo.times.push_back(t);

        // The squad is exactly the players read here: their list spares a walk over the table.
        std::vector<int32_t> elenco;
        for (int k = 0; k < VAGAS_SELECAO; ++k) {
            if (!nomeocupado(r.nome[k])) continue;
            jogador_ j = registrozerado<jogador_>();
            j.nome.definebruto(r.nome[k].bruto());
            j.titular = r.titular[k] != 0 ? 1 : 0;
            j.estrela = r.estrela[k] != 0 ? 1 : 0;
            j.posicao = posicaosegura(r.posicao[k]);
            j.habilidade1 = habilidadesegura(r.habilidade1[k]);
            j.habilidade2 = habilidadesegura(r.habilidade2[k]);
            j.idade = std::clamp<int32_t>(r.idade[k], 0, 99);
            j.lado = r.lado[k] <= 1 ? r.lado[k] : 0;
            j.nacionalidade = r.pais;
            j.posescalacao = 0;
            // lesaoate is set to the current date.
            j.lesaoate = jogo.dataatual;
            j.moral = 3;
            j.energia = 100;
            j.estilo = derivaestilo(j);
            j.time = clube;
            j.forca = forcaselecao(jogo, r.nivel, j.titular == 1, j.estrela != 0);
            jogo.jogadores.push_back(j);
            elenco.push_back(static_cast<int32_t>(jogo.jogadores.size() - 1));
        }
        // Free-kick taker and captain are chosen only after every player is appended, from this
        // squad's list.
        escolhebatedorfalta(jogo, clube, elenco);
        escolhecapitao(jogo, clube, elenco);
        ++criadas;
    }
    return criadas;
}

std::string escudo(const Jogo& jogo, int clube) {
    // An index outside the teams gives an empty string.
    if (clube < 0 || clube >= static_cast<int>(jogo.times.size())) return {};
    const std::string nome = jogo.times[static_cast<size_t>(clube)].escudo.utf8();
    return escudomundo(pastasmundo(jogo), !jogo.clubereal(clube), nome);
}

std::string miniescudo(const Jogo& jogo, int clube) {
    if (clube < 0 || clube >= static_cast<int>(jogo.times.size())) return {};
    const std::string nome = jogo.times[static_cast<size_t>(clube)].escudo.utf8();
    // A crest name that is not a simple file name gives no mini crest, and so does a missing file.
    if (!nomesimples(nome)) return {};
    const ArquivoMundo a = arquivomundo(pastasmundo(jogo), "miniescudos", "mini_" + nome + ".bmp");
    return a.existe() ? nomeutf8(a.caminho) : std::string{};
}

namespace {
ResultadoGravacao falhagravacao(const std::string& arquivo) {
    return {false, preenche(traduz("Não foi possível gravar o arquivo %1"), {arquivo})};
}

// The player's teams/ is made on the first change the editor writes.
fs::path pastagravacao(const PastasMundo& mundo, const fs::path& sub) {
    const fs::path p = mundo.teamsgravacao() / sub;
    // The folder is created only when there is a user folder. A creation error is ignored, and
    // gravaarquivo then reports the failure.
    if (mundo.comusuario()) {
        std::error_code ec;
        fs::create_directories(p, ec);
    }
    return p;
}
} // namespace

ResultadoGravacao gravaclube(const PastasMundo& mundo, timearq_& cabecalho, const elencoarq_& elenco) {
    // The file name defaults to the header's file name plus ".q10".
    return gravaclube(mundo, cabecalho, elenco, cabecalho.arquivo.utf8() + ".q10");
}

ResultadoGravacao gravaclube(const PastasMundo& mundo, timearq_& cabecalho, const elencoarq_& elenco,
                             const std::string& nome) {
    // The marker and validity are written into the caller's header, even when the name is then
    // refused.
    cabecalho.marcador = MARCADOR_ARQUIVO;
    int goleiros = 0, linha = 0;
    for (int s = 0; s < VAGAS_CLUBE; ++s) {
        if (!nomeocupado(elenco.nome[s])) continue;
        (elenco.posicao[s] == GOLEIRO ? goleiros : linha)++;
    }
    // Valid needs at least one goalkeeper and more than ten outfield players: 1 and 10 give 0, 1
    // and 11 give 1.
    cabecalho.valido = goleiros >= 1 && linha > 10 ? 1 : 0;
    // The file name may come from the header: refuse anything that would leave the teams folder.
    if (!nomesimples(nome) || nome == ".q10") return {false, preenche(traduz("Nome de arquivo inválido: %1"), {nome})};
    arquivoclube_ a;
    a.formato = 1;
    a.cabecalho = cabecalho;
    a.numero2 = 1;
    a.elenco = elenco;
    if (!gravaarquivo(pastagravacao(mundo, {}) / caminhoutf8(nome), &a, sizeof a)) return falhagravacao(nome);
    return {true, {}};
}

ResultadoGravacao gravaselecao(const PastasMundo& mundo, selecaoarq_& r) {
    r.marcador = MARCADOR_ARQUIVO;
    int goleiros = 0, linha = 0;
    for (int s = 0; s < VAGAS_SELECAO; ++s) {
        if (!nomeocupado(r.nome[s])) continue;
        (r.posicao[s] == GOLEIRO ? goleiros : linha)++;
    }
    // A national team needs at least two goalkeepers and sixteen outfield players to be valid.
    r.valido = goleiros >= 2 && linha >= 16 ? 1 : 0;
    arquivoselecao_ a;
    a.formato = 1;
    a.registro = r;
    // The file is named after the country number, so saving country 29 writes 29.s10 over any file
    // already there.
    const std::string nome = std::to_string(r.pais) + ".s10";
    if (!gravaarquivo(pastagravacao(mundo, "selecoes") / nome, &a, sizeof a)) return falhagravacao(nome);
    return {true, {}};
}

} // namespace quintaro
