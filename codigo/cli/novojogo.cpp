/*
 * Builds a new game from the command-line options and prints its summary. montanovojogo first
 * catalogues the club files and checks the format, the countries and the number of coaches. It
 * then builds either a personalised championship or one from the offered leagues, gives each coach
 * a club and starts the game. Any refusal prints a message to stderr and returns false. Countries
 * and clubs are found through lower-case, accent-free keys, so typed names need not match accents
 * or case.
 */
#include "cli/novojogo.h"

#include <cstdio>
#include <cstdlib>

#include "cli/escrita.h"
#include "competicoes/calendario.h"
#include "dados/arquivosclube.h"
#include "dados/pastasmundo.h"
#include "dados/vocabulario.h"
#include "gestao/escolhas.h"
#include "utils/data.h"
#include "utils/texto.h"
#include "utils/traducao.h"

namespace quintaro::cli {

namespace {

// Lower case without accents, so "italia" finds "Itália".
std::string chave(const std::string& utf8) {
    // Each byte from 0xC0 up is replaced by the entry of this 64-character table at its offset
    // from 0xC0; lower bytes are kept as they are.
    static const char* SEM_ACENTO =
        "AAAAAAACEEEEIIII" "DNOOOOOxOUUUUYTs"   // C0..DF
        "aaaaaaaceeeeiiii" "dnooooo/ouuuuyty";  // E0..FF
    std::string r;
    // The text is first turned into CP-1252, so each accented letter is a single byte the table
    // can index.
    for (unsigned char c : utf8paracp1252(utf8)) {
        char x = c >= 0xC0 ? SEM_ACENTO[c - 0xC0] : static_cast<char>(c);
        // Capitals, including those the table yields, are lowered afterwards.
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        r += x;
    }
    return r;
}

int paisdonome(const std::string& nome) {
    char* fim = nullptr;
    const long codigo = std::strtol(nome.c_str(), &fim, 10);
    // A text that is wholly a number is a country code: "39" gives 39 when it is below NUM_PAISES
    // and -1 otherwise, while "39x" falls through to the name search.
    if (!nome.empty() && fim && *fim == 0) return codigo >= 0 && codigo < NUM_PAISES ? static_cast<int>(codigo) : -1;
    const std::string k = chave(nome);
    for (int p = 0; p < NUM_PAISES; ++p)
        if (chave(std::string(nomepais(p))) == k) return p;
    return -1;
}

int clubedonome(const Jogo& jogo, const PreparacaoJogo& prep, const std::string& nome) {
    const std::string k = chave(nome);
    // Only the league clubs, the first numtimesligas slots, are searched, and the first match
    // wins. A name matches the club's file name with or without ".q10", or the club's own name.
    for (int i = 0; i < jogo.estado.numtimesligas; ++i) {
        const std::string arquivo = chave(prep.arquivos[static_cast<size_t>(i)]);
        if (arquivo == k || arquivo == k + ".q10" || chave(jogo.times[static_cast<size_t>(i)].nome.utf8()) == k) return i;
    }
    return -1;
}

// Pads to a width in characters, not bytes, so accented names line up.
std::string coluna(const std::string& utf8, size_t largura) {
    size_t n = 0;
    for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
    return n >= largura ? utf8 : utf8 + std::string(largura - n, ' ');
}

std::string nomeclube(const Jogo& jogo, int c) {
    return c >= 0 && c < static_cast<int>(jogo.times.size()) ? jogo.times[static_cast<size_t>(c)].nome.utf8() : "?";
}

} // namespace

bool montanovojogo(Jogo& jogo, const OpcoesNovoJogo& op) {
    PreparacaoJogo prep;
    for (const std::string& aviso : avisosmundo(pastasmundo(jogo))) std::fprintf(stderr, "%s\n", aviso.c_str());
    prep.catalogo = catalogaclubes(pastasmundo(jogo));
    if (prep.catalogo.empty()) {
        escreveerro(preenche(traduz("Nenhum clube encontrado em %1\n"), {(jogo.pasta / "teams").string()}));
        return false;
    }
    // The format is checked as 10 or 20 and only afterwards mapped to the game's FORMATO_
    // constants.
    if (op.formato != 10 && op.formato != 20) {
        escreveerro(traduz("Formato deve ser 20 ou 10\n"));
        return false;
    }
    std::vector<int> paises;
    for (const std::string& nome : op.ligas) {
        const int p = paisdonome(nome);
        // An unknown country stops the build before the game itself is touched.
        if (p < 0) {
            escreveerro(preenche(traduz("País desconhecido: %1\n"), {nome}));
            return false;
        }
        paises.push_back(p);
    }
    const int formato = op.formato == 20 ? FORMATO_20 : FORMATO_10;
    const int humanos = op.humanos;
    // The coach count is checked for both kinds of championship.
    if (humanos < 1 || humanos > MAX_HUMANOS) {
        escreveerro(traduz("Número de treinadores humanos deve ser de 1 a 6\n"));
        return false;
    }
    if (op.personalizado) {
        OpcoesPersonalizado p;
        p.paises = paises;
        p.numhumanos = humanos;
        p.formato = formato;
        p.copa = op.copa;
        // A refused personalised championship is reported with the minimum club count and how many
        // clubs the chosen countries provide.
        if (!montapersonalizado(jogo, prep, p)) {
            escreveerro(preenche(traduz("O campeonato personalizado precisa de pelo menos %1 clubes (%2 selecionados)\n"),
                                 {numero(MINIMO_PERSONALIZADO), numero(timesselecionados(prep.catalogo, paises))}));
            return false;
        }
    } else {
        const std::vector<PaisCatalogo> ofertas = ligasoferecidas(prep.catalogo);
        // The grid lists the offered countries in code order; the marks follow it.
        OpcoesCampeonato c;
        // Looping over the offers puts the leagues in offer order, whatever order --ligas gave,
        // and the find skips a country named twice.
        for (const PaisCatalogo& o : ofertas)
            for (int p : paises)
                if (p == o.pais && std::find(c.ligas.begin(), c.ligas.end(), p) == c.ligas.end()) c.ligas.push_back(p);
        // Countries without an offered league are warned about and dropped, not refused.
        for (int p : paises)
            if (std::find(c.ligas.begin(), c.ligas.end(), p) == c.ligas.end())
                escreveerro(preenche(traduz("%1 não tem clubes para uma liga; ignorado\n"), {nomepais(p)}));
        c.pais = paisdojogo(ofertas);
        c.numhumanos = humanos;
        c.formato = formato;
        c.copa = op.copa;
        c.estaduais = op.estaduais;
        // --sem-continentais turns off both continental cups, and --sem-selecoes turns off the
        // national-team competitions and the real groups.
        c.continental1 = c.continental2 = op.continentais;
        c.copamundo = c.eurocopa = c.copaamerica = c.gruposreais = op.selecoes;
        // A non-empty text is the refusal, printed as it comes.
        const std::string recusa = montacampeonato(jogo, prep, c);
        if (!recusa.empty()) {
            std::fprintf(stderr, "%s\n", recusa.c_str());
            return false;
        }
    }
    // Runs once the championship is built and before the coaches take their clubs.
    if (escolhaporlistas(jogo)) aplicaregional(jogo);
    for (int k = 0; k < humanos; ++k) {
        int clube = -1;
        // Clubs are looked up only now, since clubedonome searches the club slots the championship
        // filled.
        if (k < static_cast<int>(op.times.size())) {
            clube = clubedonome(jogo, prep, op.times[static_cast<size_t>(k)]);
            if (clube < 0) {
                escreveerro(preenche(traduz("Time não encontrado nas ligas: %1\n"), {op.times[static_cast<size_t>(k)]}));
                return false;
            }
        } else {
            // Without a choice, coach k takes slot k of the 1st division of the league the chooser opens on.
            const liga_& l = jogo.ligas[static_cast<size_t>(ligainicial(jogo))];
            clube = l.divisoes[0][k];
        }
        // Coaches without a given name are called "Técnico" followed by their number from 1.
        const std::string nome = k < static_cast<int>(op.nomes.size()) ? op.nomes[static_cast<size_t>(k)]
                                                                        : "Técnico " + std::to_string(k + 1);
        // escolhetime returns an empty text on success; a refusal is printed with the club's name
        // and stops the build.
        const std::string recusa = escolhetime(jogo, prep, k, clube, nome);
        if (!recusa.empty()) {
            std::fprintf(stderr, "%s: %s\n", recusa.c_str(), nomeclube(jogo, clube).c_str());
            return false;
        }
    }
    // The game starts only once every coach has a club, and the first screen it chose is reported.
    const PrimeiraTela tela = inicializajogo(jogo, prep);
    escreve(preenche(traduz("Primeira tela: %1\n"),
                     {tela == PrimeiraTela::clube ? traduz("clube", "primeira tela") : traduz("rodada", "primeira tela")}));
    return true;
}

void resumonovojogo(const Jogo& jogo) {
    const estadojogo_& e = jogo.estado;
    escreve(preenche(traduz("Novo jogo %1, divisões de %2 clubes, país %3, copa \"%4\"\n"),
                     {numero(ano(jogo)), numero(timespordivisao(jogo)), nomepais(e.pais), e.nomecopa.utf8()}));
    auto simnao = [](bool joga) { return joga ? traduz("sim") : traduz("não"); };
    escreve(preenche(traduz("Competições: copa %1, estaduais %2, continentais %3/%4, Copa do Mundo %5, Copa América %6, "
                            "Eurocopa %7\n"),
                     {simnao(e.jogacopanacional), simnao(e.jogaestaduais), simnao(e.jogacontinental1),
                      simnao(e.jogacontinental2), simnao(e.jogacopamundo), simnao(e.jogacopaamerica),
                      simnao(e.jogaeurocopa)}));
    for (const liga_& l : jogo.ligas) {
        escreve(preenche(traduz("Liga %1: %2 clubes, %3 divisões%4\n"),
                         {nomepais(l.pais), numero(l.numtimes), numero(l.numdivisoes),
                          l.pais == PAIS_BRASIL && e.regional ? traduz(" (+ divisão regional)") : ""}));
        int nadivisao = 0;
        for (int d = 0; d < l.numdivisoes; ++d) {
            int n = 0;
            // Each division is read as 20 slots, and slots below 0 are not counted.
            for (int s = 0; s < 20; ++s) n += l.divisoes[d][s] >= 0;
            nadivisao += n;
            escreve(preenche(traduz("  %1ª divisão: %2 clubes\n"), {numero(d + 1), numero(n)}));
        }
        // Clubs of the league placed in no division: 44 clubs with 40 placed gives 4.
        escreve(preenche(traduz("  fora das divisões: %1 clubes\n"), {numero(l.numtimes - nadivisao)}));
    }
    escreve(preenche(traduz("Clubes estrangeiros: %1; seleções: %2; jogadores: %3; técnicos: %4; partidas: %5\n"),
                     {numero(e.numtimesoutros), numero(jogo.selecoes.size()), numero(jogo.jogadores.size() - 1),
                      numero(jogo.tecnicos.size()), numero(jogo.partidas.size())}));
    escreve(preenche(traduz("Dia %1 (%2), competição atual %3\n"),
                     {numero(e.diaatual), textodata(jogo.dataatual), numero(e.competicaoatual)}));
    for (int k = 0; k < e.numhumanos; ++k) {
        const int c = e.timeshumanos[k];
        // Coaches whose slot holds no real club are skipped.
        if (!jogo.clubereal(c)) continue;
        const time_& t = jogo.times[static_cast<size_t>(c)];
        const int tec = e.tecnicoshumanos[k];
        escreve(preenche(traduz("Treinador %1: %2, %3 (%4)\n"),
                         {numero(k + 1), tec >= 0 ? jogo.tecnicos[static_cast<size_t>(tec)].nome.utf8() : "?", t.nome.utf8(),
                          nomeliga(t.pais, t.divisao)}));
        // Up to five upcoming matches per coach, with date, competition, and home and away club.
        for (int p : proximosjogos(jogo, c, 5)) {
            const partida_& m = jogo.partidas[static_cast<size_t>(p)];
            std::printf("  %s  %s %s x %s\n", textodata(m.data).c_str(), coluna(competicaodapartida(jogo, p), 28).c_str(),
                        nomeclube(jogo, m.mandante).c_str(), nomeclube(jogo, m.visitante).c_str());
        }
    }
}

} // namespace quintaro::cli
