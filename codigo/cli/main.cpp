// quintaro-sim: the game's rules with no screen.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "cli/dias.h"
#include "cli/escrita.h"
#include "cli/novojogo.h"
#include "cli/partida.h"
#include "cli/pastas.h"
#include "cli/temporadas.h"
#include "competicoes/calendario.h"
#include "dados/arquivosclube.h"
#include "dados/jogosalvo.h"
#include "dados/soma.h"
#include "dados/vocabulario.h"
#include "utils/arquivo.h"
#include "utils/texto.h"
#include "utils/traducao.h"

namespace {

using namespace quintaro;

// The command line as parsed by main, which picks the mode in this order: catalogue, then a game
// to build, load or save, then a single match.
struct Opcoes {
    std::filesystem::path pasta;       // the game folder
    bool compasta = false;             // given by --pasta: everything stays inside it
    std::filesystem::path pastadados;  // the player's folder (saves and own world); empty with --pasta
    std::optional<uint64_t> semente;
    bool catalogo = false;
    std::string carregar;  // saved game to continue
    std::optional<std::string> salvar;  // where the game goes at the end of the run
    bool novojogo = false;
    cli::OpcoesNovoJogo novo;
    std::vector<std::string> partida;  // home and away club
    bool jogar = false;                // play until the season's league days are over
    std::optional<int> dias;           // play this many match days
    std::optional<int> temporadas;     // play this many complete seasons
    bool balanco = false;              // with temporadas: only the balance of the world
    bool soma = false;                 // print the game's checksum at the end
    bool perfil = false;               // print matches per second and the phases' shares
};

// Splits on commas and drops empty items: "a,,b," gives "a" and "b", and an empty text gives no
// items. The bound lets a reach the text's size, so the part after a final comma is still checked.
std::vector<std::string> lista(const std::string& texto) {
    std::vector<std::string> r;
    size_t a = 0;
    while (a <= texto.size()) {
        const size_t b = texto.find(',', a);
        const std::string item = texto.substr(a, b == std::string::npos ? std::string::npos : b - a);
        if (!item.empty()) r.push_back(item);
        if (b == std::string::npos) break;
        a = b + 1;
    }
    return r;
}

// Prints the usage to stderr in the player's language; each caller chooses its own exit code.
void uso() {
    cli::escreveerro(quintaro::traduz(
                 "Uso: quintaro-sim [--pasta PASTA] [--semente N] --catalogo\n"
                 "     quintaro-sim [--pasta PASTA] [--semente N] --carregar ARQUIVO [--jogar | --dias N | --temporadas N]\n"
                 "                  [--soma] [--perfil] [--balanco] [--salvar ARQUIVO]\n"
                 "     quintaro-sim [--pasta PASTA] [--semente N] --novo-jogo --ligas PAIS,... [--formato 20|10]\n"
                 "                  [--estaduais] [--sem-copa] [--sem-continentais] [--sem-selecoes] [--personalizado]\n"
                 "                  [--humanos N] [--times TIME,...] [--nomes NOME,...] [--jogar | --dias N | --temporadas N]\n"
                 "                  [--soma] [--perfil] [--balanco]\n"
                 "                  [--salvar ARQUIVO]\n"
                 "     quintaro-sim [--pasta PASTA] [--semente N] --partida \"CLUBE A\" \"CLUBE B\"\n"
                 "  --pasta PASTA       pasta do jogo (com teams/, img/, sons/, sav/); tudo fica nela. Sem ela,\n"
                 "                      o mundo instalado junto com os times e jogos salvos da sua pasta de dados\n"
                 "  --semente N         sorteios reproduzíveis a partir de N\n"
                 "  --idioma pt|en      idioma dos textos (sem ele, o do sistema)\n"
                 "  --catalogo          lista os clubes jogáveis de teams/ por país\n"
                 "  --carregar ARQUIVO  continua um jogo salvo\n"
                 "  --salvar ARQUIVO    salva o jogo ao fim da execução\n"
                 "  --jogar             joga os dias até o fim da liga da temporada (resultados e tabelas)\n"
                 "  --dias N            joga N dias de jogos\n"
                 "  --temporadas N      joga N temporadas completas (campeões, artilheiros, acesso e rebaixamento)\n"
                 "  --soma              mostra a soma de verificação do jogo ao fim (para repetição)\n"
                 "  --perfil            com --temporadas: partidas por segundo e parte de cada fase\n"
                 "  --balanco           com --temporadas: só o equilíbrio do mundo, temporada a temporada (força da\n"
                 "                      1ª divisão, idades, aposentadorias, campeões, receita contra salários)\n"
                 "  --novo-jogo         monta um jogo novo e mostra o resumo\n"
                 "  --ligas PAIS,...    ligas jogadas (nomes ou códigos de país)\n"
                 "  --formato 20|10     clubes por divisão (padrão 20)\n"
                 "  --estaduais         joga os estaduais (só com o Brasil)\n"
                 "  --sem-copa, --sem-continentais, --sem-selecoes  desliga essas competições\n"
                 "  --personalizado     os países de --ligas formam um campeonato personalizado\n"
                 "  --humanos N         treinadores humanos (1 a 6)\n"
                 "  --times TIME,...    time de cada treinador (arquivo ou nome); sem ele, os primeiros da 1ª divisão\n"
                 "  --nomes NOME,...    nome de cada treinador\n"
                 "  --partida A B       joga uma partida entre dois clubes (nomes abreviados)\n"
                 "  ARQUIVO sem pasta é um jogo de PASTA/sav (sem --pasta, da sav/ da sua pasta de dados);\n"
                 "  com pasta, é o próprio caminho do arquivo.\n"
                 "  \".s10\" é acrescentado se o nome não terminar nele; nomes vazios, só de pontos\n"
                 "  ou longos demais são recusados.\n"));
}

// A bare name is a save of the game folder, as the game's own screens name them;
// a name with a folder is that file. Either way the file is a save: ".s10" is
// added unless the name already ends in it, so that it can never be taken for
// a temporary file of another save. Empty, dot-only or folder-escaping names
// are refused, as the game's save dialog refuses them. Empty when refused.
std::filesystem::path caminhosalvo(const Opcoes& op, const std::string& arquivo, bool lendo = false) {
    // Either kind of slash counts as a folder, so a path written with backslashes is also taken as
    // a path.
    const bool compasta = arquivo.find('/') != std::string::npos || arquivo.find('\\') != std::string::npos;
    const std::filesystem::path dado = caminhoutf8(arquivo);
    std::string nome = compasta ? nomeutf8(dado.filename()) : arquivo;
    // The file name must pass nomesimples and hold something other than dots, so "", "." and ".."
    // are refused.
    if (!nomesimples(nome) || nome.find_first_not_of('.') == std::string::npos) return {};
    // The last four characters, lowered, are compared with the save extension, so a name already
    // ending in it in capitals is left as it is.
    const std::string fim = minusculas(nome.size() >= 4 ? nome.substr(nome.size() - 4) : std::string{});
    if (fim != EXTENSAO_JOGOSALVO) nome += EXTENSAO_JOGOSALVO;
    // The name must fit the game's own record of it, or its later saves would go elsewhere.
    if (utf8paracp1252(nome).size() > static_cast<size_t>(MAX_NOME_JOGOSALVO) + 4) return {};
    // A name with a folder keeps that folder; only its file name was checked and extended.
    if (compasta) return dado.parent_path() / caminhoutf8(nome);
    // With --pasta there is no player folder, so every save lives in the game folder's sav.
    if (op.pastadados.empty()) return op.pasta / "sav" / caminhoutf8(nome);
    // The player's saves, as the game keeps them; a save of the game folder still loads.
    const std::filesystem::path proprio = op.pastadados / "sav" / caminhoutf8(nome);
    const std::filesystem::path dojogo = op.pasta / "sav" / caminhoutf8(nome);
    // Only a read can fall back to the game folder, and only when the player's own file is missing
    // and the game folder's exists; writes go to the player's folder.
    return lendo && !existearquivo(proprio) && existearquivo(dojogo) ? dojogo : proprio;
}

// The simulator has no one to show a message to but the terminal; the line
// names the file the message is about.
class TelasTerminal final : public Telas {
public:
    // Set while a file is being loaded or saved so that errors name it; cleared after loading so
    // that later errors do not.
    std::filesystem::path arquivo;
    void mensagem(const std::string& texto) override { std::fprintf(stderr, "%s\n", texto.c_str()); }
    void erro(const std::string& texto) override {
        if (arquivo.empty()) std::fprintf(stderr, "%s\n", texto.c_str());
        else std::fprintf(stderr, "%s: %s\n", nomeutf8(arquivo).c_str(), texto.c_str());
    }
};

void resumo(const Jogo& jogo) {
    const estadojogo_& e = jogo.estado;
    // The season prints as temporada plus 2009, and the player count leaves out slot 0, with an
    // empty list giving 0 instead of wrapping.
    cli::escreve(preenche(quintaro::traduz("Jogo %1: temporada %2, dia %3, %4 clubes, %5 seleções, %6 jogadores, "
                                           "%7 técnicos\n"),
                          {e.nomearquivo.utf8(), cli::numero(e.temporada + 2009), cli::numero(e.diaatual),
                           cli::numero(jogo.inicioselecoes()), cli::numero(jogo.selecoes.size()),
                           cli::numero(jogo.jogadores.empty() ? size_t{0} : jogo.jogadores.size() - 1),
                           cli::numero(jogo.tecnicos.size())}));
}

// Loads the game to continue, runs what was asked (the season play goes here),
// and saves it at the end.
int jogar(const Opcoes& op) {
    TelasTerminal telas;
    Jogo jogo(op.pasta);
    jogo.pastadados = op.pastadados;
    jogo.telas = &telas;
    // The seed replaces the random generator before the game is built or loaded, so both draw
    // reproducibly.
    if (op.semente) jogo.rng = Aleatorio(*op.semente);
    if (op.novojogo) {
        if (!cli::montanovojogo(jogo, op.novo)) return 1;
        cli::resumonovojogo(jogo);
    } else {
        // Without a new game or a load, only --salvar can have brought the run here, and there is
        // nothing to save.
        if (op.carregar.empty()) {
            cli::escreveerro(quintaro::traduz("Não há jogo para salvar: use --carregar ou --novo-jogo\n"));
            return 2;
        }
        // Passed as a read, so a save found only in the game folder can still be loaded.
        telas.arquivo = caminhosalvo(op, op.carregar, true);
        if (telas.arquivo.empty()) {
            cli::escreveerro(preenche(quintaro::traduz("Nome de jogo salvo inválido: \"%1\"\n"), {op.carregar}));
            return 2;
        }
        // A failed load returns 1, while a bad name returns 2 like the other usage errors.
        if (carregajogode(jogo, telas.arquivo) != ResultadoCarga::ok) return 1;
        telas.arquivo.clear();
        // The calendar is built after loading, before any day is played or the summary printed.
        montacalendario(jogo);
        resumo(jogo);
    }
    // Seasons take precedence over --jogar and --dias when both are given.
    if (op.temporadas) {
        const int n = cli::jogatemporadas(jogo, *op.temporadas, op.perfil, op.balanco);
        cli::escreve(preenche(quintaro::traduz("Temporadas jogadas: %1\n"), {cli::numero(n)}));
    } else if (op.jogar || op.dias) {
        const int n = cli::jogadias(jogo, op.dias);
        cli::escreve(preenche(quintaro::traduz("Dias jogados: %1\n"), {cli::numero(n)}));
    }
    // The checksum is printed as 16 hex digits before saving, so it describes the game as it was
    // played.
    if (op.soma)
        cli::escreve(preenche(quintaro::traduz("Soma: %1\n"),
                              {cli::formata("%016llx", static_cast<unsigned long long>(somajogo(jogo)))}));
    if (op.salvar) {
        // main already refused a bad --salvar name with these same arguments, so destino is not
        // empty here.
        const std::filesystem::path destino = caminhosalvo(op, *op.salvar);
        telas.arquivo = destino;
        std::error_code ec;
        // Only the player's data folder may need creating; the error code is not checked here.
        if (!op.pastadados.empty()) std::filesystem::create_directories(destino.parent_path(), ec);
        if (!salvajogoem(jogo, destino)) return 1;
        cli::escreve(preenche(quintaro::traduz("Jogo salvo em %1\n"), {nomeutf8(destino)}));
    }
    return 0;
}

// Pads to a width in characters, not bytes, so accented names line up.
std::string coluna(const std::string& utf8, size_t largura) {
    // Text longer than the width comes back whole.
    size_t n = 0;
    for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
    return n >= largura ? utf8 : utf8 + std::string(largura - n, ' ');
}

int catalogo(const Opcoes& op) {
    // Warnings about the world folders go to stderr before the listing.
    const PastasMundo mundo(op.pasta, op.pastadados);
    for (const std::string& aviso : avisosmundo(mundo)) std::fprintf(stderr, "%s\n", aviso.c_str());
    auto entradas = catalogaclubes(mundo);
    if (entradas.empty()) {
        cli::escreveerro(preenche(quintaro::traduz("Nenhum clube encontrado em %1\n"), {nomeutf8(op.pasta / "teams")}));
        return 1;
    }
    std::map<int, std::vector<const EntradaCatalogo*>> porpais;
    for (const auto& e : entradas)
        if (e.jogavel()) porpais[e.cabecalho.pais].push_back(&e);
    int ligas = 0;
    for (auto& [pais, lista] : porpais) {
        std::printf("== %s (%d)\n", std::string(nomepais(pais)).c_str(), pais);
        for (const EntradaCatalogo* e : lista) {
            cli::escreve(preenche(quintaro::traduz("   %1 nivel %2"),
                                  {coluna(e->cabecalho.nome.utf8(), 25), cli::formata("%3d", e->cabecalho.nivel)}));
            // The state column is shown only for Brazilian clubs.
            if (pais == PAIS_BRASIL)
                cli::escreve(preenche(quintaro::traduz("  estado %1"), {cli::formata("%2d", e->cabecalho.estado)}));
            std::printf("\n");
        }
    }
    cli::escreve(quintaro::traduz("\nResumo por país (clubes jogáveis):\n"));
    for (auto& [pais, lista] : porpais) {
        // A country is marked as an offered league when it has more than 21 playable clubs, so 21
        // is not enough and 22 is.
        const bool liga = lista.size() > 21;
        ligas += liga;
        cli::escreve(preenche(quintaro::traduz("%1 %2 clubes%3\n"),
                              {coluna(std::string(nomepais(pais)), 28), cli::formata("%4zu", lista.size()),
                               liga ? quintaro::traduz("  [liga oferecida]") : ""}));
    }
    // The file total counts every catalogue entry, playable or not.
    cli::escreve(preenche(quintaro::traduz("Total: %1 arquivos, %2 países, %3 ligas oferecidas\n"),
                          {cli::numero(entradas.size()), cli::numero(porpais.size()), cli::numero(ligas)}));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // The system language is set first, so messages printed while parsing are translated; --idioma
    // can then replace it.
    defineidioma(idiomadosistema());
    Opcoes op;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the next argument as the option's value, or exits with code 2 when the option is
        // the last argument.
        auto valor = [&]() -> std::string {
            if (i + 1 >= argc) {
                cli::escreveerro(preenche(quintaro::traduz("Falta o valor de %1\n"), {a}));
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--pasta") {
            op.pasta = caminhoutf8(valor());
            // With --pasta the game folder serves for everything and no player folder is set.
            op.compasta = true;
        }
        else if (a == "--idioma") {
            const std::string codigo = valor();
            Idioma idioma;
            if (!leidioma(codigo, idioma)) {
                std::fprintf(stderr, "%s\n", preenche(quintaro::traduz("Idioma desconhecido: %1 (pt ou en)"), {codigo}).c_str());
                return 2;
            }
            defineidioma(idioma);
        }
        else if (a == "--semente") op.semente = std::strtoull(valor().c_str(), nullptr, 10);
        else if (a == "--catalogo") op.catalogo = true;
        else if (a == "--carregar") op.carregar = valor();
        else if (a == "--salvar") op.salvar = valor();
        else if (a == "--jogar") op.jogar = true;
        else if (a == "--dias") op.dias = std::atoi(valor().c_str());
        else if (a == "--temporadas") op.temporadas = std::max(0, std::atoi(valor().c_str()));
        else if (a == "--soma") op.soma = true;
        else if (a == "--perfil") op.perfil = true;
        else if (a == "--balanco") op.balanco = true;
        else if (a == "--novo-jogo") op.novojogo = true;
        else if (a == "--ligas") op.novo.ligas = lista(valor());
        else if (a == "--formato") op.novo.formato = std::atoi(valor().c_str());
        else if (a == "--estaduais") op.novo.estaduais = true;
        else if (a == "--sem-copa") op.novo.copa = false;
        else if (a == "--sem-continentais") op.novo.continentais = false;
        else if (a == "--sem-selecoes") op.novo.selecoes = false;
        else if (a == "--personalizado") op.novo.personalizado = true;
        else if (a == "--humanos") op.novo.humanos = std::atoi(valor().c_str());
        else if (a == "--times") op.novo.times = lista(valor());
        else if (a == "--nomes") op.novo.nomes = lista(valor());
        else if (a == "--partida") {
            // --partida reads two values: the home club, then the away club.
            op.partida.push_back(valor());
            op.partida.push_back(valor());
        }
        else if (a == "--ajuda" || a == "-h" || a == "--help") { uso(); return 0; }
        else {
            cli::escreveerro(preenche(quintaro::traduz("Opção desconhecida: %1\n"), {a}));
            uso();
            return 2;
        }
    }
    // Defaults are resolved only after every option is read, so --pasta anywhere on the line turns
    // them off.
    if (!op.compasta) {
        op.pasta = cli::pastajogopadrao(argv[0]);
        op.pastadados = cli::pastadadosdousuario();
    }
    // The catalogue runs before anything else, whatever other options were given.
    if (op.catalogo) return catalogo(op);
    // A bad --salvar name is refused before any game is built or played, so a long run is not lost
    // at its end.
    if (op.salvar && caminhosalvo(op, *op.salvar).empty()) {
        cli::escreveerro(preenche(quintaro::traduz("Nome de jogo salvo inválido: \"%1\"\n"), {*op.salvar}));
        return 2;
    }
    // --salvar on its own also leads here, where jogar reports that there is no game.
    if (op.novojogo || !op.carregar.empty() || op.salvar) return jogar(op);
    // A single match is played only when there is no game to build, load or save.
    if (!op.partida.empty()) return cli::partida(PastasMundo(op.pasta, op.pastadados), op.semente, op.partida[0], op.partida[1]);
    // With nothing to do, the usage is printed and the exit code is 2.
    uso();
    return 2;
}
