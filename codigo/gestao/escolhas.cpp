/*
 * Builds the world of a new game from the catalogue and the choices made on the setup screens.
 * montacampeonato and montapersonalizado reset the game through comecamundo, create the leagues,
 * append each league's playable clubs to jogo.times and then call the division draw; prep.arquivos
 * keeps each club's catalogue file at the same index. The club chooser then reads the leagues
 * through listasdivisoes or colunasdivisoes, which aplicaregional may first change by moving
 * Brazil's fourth division into a regional pool. escolhetime then gives one club to each human
 * coach in turn, and legendaescolha captions the button for the next coach.
 */
#include "gestao/escolhas.h"

#include <algorithm>
#include <limits>
#include <map>

#include "competicoes/calendario.h"
#include "competicoes/sorteios.h"
#include "dados/vocabulario.h"
#include "utils/traducao.h"

namespace quintaro {

namespace {

// A league of four divisions of 20 slots, with every slot and every final-order place set to -1 so
// later readers see them as empty.
liga_ novaliga(int pais) {
    liga_ l = registrozerado<liga_>();
    for (int d = 0; d < 4; ++d)
        for (int s = 0; s < 20; ++s) l.divisoes[d][s] = l.ordemfinal[d][s] = -1;
    l.pais = pais;
    return l;
}

// The division draw's part that belongs to the new game: the league's playable clubs of
// the catalogue become club entries (in catalogue order) counted as league clubs.
void adicionaclubesliga(Jogo& jogo, PreparacaoJogo& prep, int pais, int limite) {
    // Clubs are taken in catalogue order until `limite` have been added, so a cap keeps the first
    // ones; montacampeonato passes the int maximum, so in practice it has no cap.
    int postos = 0;
    for (const EntradaCatalogo& e : prep.catalogo) {
        if (postos >= limite) break;
        if (!e.jogavel() || e.cabecalho.pais != pais) continue;
        time_ t = registrozerado<time_>();
        t.nome.copia(e.cabecalho.nome);
        t.escudo.copia(e.cabecalho.escudo);  // the chooser shows the small crests
        t.pais = pais;
        t.nivel = e.cabecalho.nivel;
        // State codes above 26 fall back to 0, which keeps them inside the range jogaestadual
        // accepts.
        t.estado = e.cabecalho.estado <= 26 ? e.cabecalho.estado : 0;
        t.tecnico = -1;
        t.escalacao = -1;
        jogo.times.push_back(t);
        // Resized on every push so that prep.arquivos[i] always names the catalogue file of
        // jogo.times[i].
        prep.arquivos.resize(jogo.times.size());
        prep.arquivos.back() = e.arquivo;
        ++jogo.estado.numtimesligas;
        ++postos;
    }
}

// Every list and counter that a build fills is emptied and the human slots are freed, so a
// repeated build starts from nothing instead of appending to the previous one.
void comecamundo(Jogo& jogo, PreparacaoJogo& prep) {
    jogo.ligas.clear();
    jogo.times.clear();
    prep.arquivos.clear();
    jogo.estado.numtimesligas = 0;
    jogo.estado.numtimesoutros = 0;
    for (int& t : jogo.estado.timeshumanos) t = -1;
    for (int& t : jogo.estado.tecnicoshumanos) t = -1;
    jogo.estado.regional = 0;
}

// A club plays a state championship only when its state code indexes one, that championship is
// active, and the club sits in one of its groups (1..numgrupos).
bool jogaestadual(const Jogo& jogo, const time_& t) {
    if (t.estado < 0 || t.estado >= 27) return false;
    const estadual_& e = jogo.estaduais[static_cast<size_t>(t.estado)];
    return e.ativo && t.grupoestadual >= 1 && t.grupoestadual <= e.numgrupos;
}

} // namespace

std::vector<PaisCatalogo> contajogaveis(const std::vector<EntradaCatalogo>& catalogo) {
    // The std::map keeps countries in ascending code order and lists only those with at least one
    // playable club.
    std::map<int, int> porpais;
    for (const EntradaCatalogo& e : catalogo)
        if (e.jogavel()) ++porpais[e.cabecalho.pais];
    std::vector<PaisCatalogo> r;
    for (auto [pais, n] : porpais) r.push_back({pais, n});
    return r;
}

std::vector<PaisCatalogo> ligasoferecidas(const std::vector<EntradaCatalogo>& catalogo) {
    std::vector<PaisCatalogo> r;
    for (const PaisCatalogo& p : contajogaveis(catalogo))
        if (p.times >= MINIMO_LIGA) r.push_back(p);
    return r;
}

int paisdojogo(const std::vector<PaisCatalogo>& ofertas) {
    // Brasil is chosen wherever it sits in the list; otherwise the first entry, which is the
    // lowest code when the list comes from ligasoferecidas.
    for (const PaisCatalogo& p : ofertas)
        if (p.pais == PAIS_BRASIL) return PAIS_BRASIL;
    return ofertas.empty() ? -1 : ofertas.front().pais;
}

std::string legendacopa(int pais) {
    if (pais == PAIS_BRASIL) return traduz("Jogar Copa do Brasil");
    return preenche(traduz("Jogar Copa do(a) %1"), {nomepais(pais)});
}

std::string legendacontinental1(int pais) {
    return continente(pais) != EUROPA ? traduz("Jogar Taça Libertadores") : traduz("Jogar Copa dos Campeões");
}

std::string legendacontinental2(int pais) {
    return continente(pais) != EUROPA ? traduz("Jogar Copa Sul-Americana") : traduz("Jogar Liga Europa da UEFA");
}

std::string montacampeonato(Jogo& jogo, PreparacaoJogo& prep, const OpcoesCampeonato& op) {
    // The refusal comes before comecamundo, so a refused build leaves the previous world
    // untouched.
    if (op.ligas.empty()) return traduz(MSG_SELECIONE_LIGA);
    comecamundo(jogo, prep);
    estadojogo_& e = jogo.estado;
    for (int pais : op.ligas) jogo.ligas.push_back(novaliga(pais));
    e.pais = op.pais;
    e.formato = op.formato;
    // An out-of-range number of human coaches is clamped; for example, 0 becomes 1.
    e.numhumanos = std::clamp(op.numhumanos, 1, MAX_HUMANOS);
    e.jogacopanacional = op.copa;
    // State championships exist only for a Brazilian home country, and the second continental cup
    // needs the first one to be on.
    e.jogaestaduais = op.estaduais && op.pais == PAIS_BRASIL;
    e.jogacontinental1 = op.continental1;
    e.jogacontinental2 = op.continental1 && op.continental2;
    e.jogacopamundo = op.copamundo;
    e.gruposreais = op.gruposreais;
    e.jogaeurocopa = op.eurocopa;
    e.jogacopaamerica = op.copaamerica;
    e.nomecopa.define(op.pais == PAIS_BRASIL ? std::string("Copa do Brasil") : "Copa " + std::string(nomepais(op.pais)));
    // Each league's clubs are appended and its divisions drawn before the next league's clubs are
    // added.
    for (size_t l = 0; l < jogo.ligas.size(); ++l) {
        adicionaclubesliga(jogo, prep, jogo.ligas[l].pais, std::numeric_limits<int>::max());
        sorteiadivisoes(jogo, static_cast<int>(l));
    }
    // Drawn once after all leagues exist, because aplicaregional and clubesregionais read the
    // state groups.
    if (e.jogaestaduais) sorteiaestaduais(jogo);
    return {};
}

int timesselecionados(const std::vector<EntradaCatalogo>& catalogo, const std::vector<int>& paises) {
    int n = 0;
    for (const EntradaCatalogo& e : catalogo)
        if (e.jogavel() && std::find(paises.begin(), paises.end(), e.cabecalho.pais) != paises.end()) ++n;
    return n;
}

bool montapersonalizado(Jogo& jogo, PreparacaoJogo& prep, const OpcoesPersonalizado& op) {
    // Checked before anything changes, so a refusal leaves both the game and the catalogue as they
    // were.
    if (timesselecionados(prep.catalogo, op.paises) < MINIMO_PERSONALIZADO) return false;
    comecamundo(jogo, prep);
    // Every catalogue entry of a marked country, playable or not, is relabelled with the custom
    // country so that adicionaclubesliga takes them all as one league; prep.catalogo stays changed
    // after the call.
    for (EntradaCatalogo& e : prep.catalogo)
        if (std::find(op.paises.begin(), op.paises.end(), e.cabecalho.pais) != op.paises.end())
            e.cabecalho.pais = PAIS_PERSONALIZADO;
    estadojogo_& est = jogo.estado;
    est.pais = PAIS_PERSONALIZADO;
    est.formato = op.formato;
    est.numhumanos = std::clamp(op.numhumanos, 1, MAX_HUMANOS);
    est.jogacopanacional = op.copa;
    est.jogaestaduais = est.jogacontinental1 = est.jogacontinental2 = 0;
    est.jogacopamundo = est.jogaeurocopa = est.jogacopaamerica = est.gruposreais = 0;
    est.nomecopa.define("Copa Internacional");
    liga_ l = novaliga(PAIS_PERSONALIZADO);
    // The only league, marked at once as having a human; escolhetime skips this marking in custom
    // mode.
    l.temhumano = 1;
    jogo.ligas.push_back(l);
    adicionaclubesliga(jogo, prep, PAIS_PERSONALIZADO, MAXIMO_PERSONALIZADO);
    sorteiadivisoes(jogo, 0);
    return true;
}

bool escolhaporlistas(const Jogo& jogo) { return formato20(jogo) && !jogo.personalizado(); }

// Returns the first Brazilian league in order; without one, the first league, or -1 when there are
// none.
int ligainicial(const Jogo& jogo) {
    for (size_t l = 0; l < jogo.ligas.size(); ++l)
        if (jogo.ligas[l].pais == PAIS_BRASIL) return static_cast<int>(l);
    return jogo.ligas.empty() ? -1 : 0;
}

std::vector<int> clubesregionais(const Jogo& jogo) {
    std::vector<int> r;
    // Only the league clubs at the front of jogo.times are checked. Division 4 counts like no
    // division, so the pool is the same before and after aplicaregional moves the fourth division
    // to 0.
    for (int i = 0; i < jogo.estado.numtimesligas && i < static_cast<int>(jogo.times.size()); ++i) {
        const time_& t = jogo.times[static_cast<size_t>(i)];
        if (t.pais == PAIS_BRASIL && (t.divisao == 0 || t.divisao == 4) && jogaestadual(jogo, t)) r.push_back(i);
    }
    return r;
}

bool aplicaregional(Jogo& jogo) {
    // Once set, the rule stays applied: a further call changes nothing and reports true.
    if (jogo.estado.regional) return true;
    if (!escolhaporlistas(jogo) || !jogo.estado.jogaestaduais) return false;
    int liga = -1;
    // The loop has no break, so the last Brazilian league found is the one used.
    for (size_t l = 0; l < jogo.ligas.size(); ++l)
        if (jogo.ligas[l].pais == PAIS_BRASIL) liga = static_cast<int>(l);
    if (liga < 0 || jogo.ligas[static_cast<size_t>(liga)].numdivisoes != 4) return false;
    int fora = 0;
    for (int i = 0; i < jogo.estado.numtimesligas; ++i) {
        const time_& t = jogo.times[static_cast<size_t>(i)];
        if (t.pais == PAIS_BRASIL && t.divisao == 0 && jogaestadual(jogo, t)) ++fora;
    }
    // The 32 are counted only among Brazilian clubs with no division that play in a state group;
    // fourth-division clubs are not part of this count.
    if (fora < 32) return false;
    const std::vector<int> pool = clubesregionais(jogo);
    liga_& l = jogo.ligas[static_cast<size_t>(liga)];
    // The drawn 4th division leaves for the regional pool; its order stays until the state
    // championships form the division (the offers of their days are drawn from it).
    for (int s = 0; s < 20; ++s) {
        const int c = l.divisoes[3][s];
        // Every fourth-division club loses its division, including one in no state group, which
        // then belongs neither to a division nor to the pool.
        if (c >= 0) jogo.times[static_cast<size_t>(c)].divisao = 0;
        l.divisoes[3][s] = -1;
    }
    for (int c : pool) jogo.times[static_cast<size_t>(c)].divisao = 0;
    jogo.estado.regional = 1;
    return true;
}

std::vector<std::vector<int>> colunasdivisoes(const Jogo& jogo, int liga) {
    std::vector<std::vector<int>> r;
    if (liga < 0 || liga >= static_cast<int>(jogo.ligas.size())) return r;
    const liga_& l = jogo.ligas[static_cast<size_t>(liga)];
    // Gives at most four columns and only up to numdivisoes; empty slots are skipped, so a column
    // can be shorter than 20.
    for (int d = 0; d < l.numdivisoes && d < 4; ++d) {
        std::vector<int> col;
        for (int s = 0; s < 20; ++s)
            if (l.divisoes[d][s] >= 0) col.push_back(l.divisoes[d][s]);
        r.push_back(col);
    }
    return r;
}

std::vector<std::vector<int>> listasdivisoes(const Jogo& jogo, int liga) {
    std::vector<std::vector<int>> r = colunasdivisoes(jogo, liga);
    if (liga >= 0 && liga < static_cast<int>(jogo.ligas.size()) && jogo.ligas[static_cast<size_t>(liga)].pais == PAIS_BRASIL &&
        jogo.estado.regional) {
        // Makes sure a fourth list exists even when colunasdivisoes returned fewer, then replaces
        // it with the pool.
        r.resize(4);
        r[3] = clubesregionais(jogo);
    }
    for (auto& lista : r)
        std::stable_sort(lista.begin(), lista.end(), [&](int a, int b) {
            // Names are compared as UTF-8 bytes, not by locale; the stable sort keeps slot order
            // among equal names.
            return jogo.times[static_cast<size_t>(a)].nome.utf8() < jogo.times[static_cast<size_t>(b)].nome.utf8();
        });
    return r;
}

std::string escolhetime(Jogo& jogo, PreparacaoJogo& prep, int vez, int clube, const std::string& nome) {
    // Only league clubs (the first numtimesligas entries) can be chosen.
    if (vez < 0 || vez >= MAX_HUMANOS || clube < 0 || clube >= jogo.estado.numtimesligas ||
        clube >= static_cast<int>(jogo.times.size()))
        return traduz("Time inválido");
    time_& t = jogo.times[static_cast<size_t>(clube)];
    if (t.humano) return traduz(MSG_TIME_HUMANO);
    t.humano = 1;
    // The coach's slot takes the club, and the club becomes the current one; a club that is
    // already human was refused above, so no club gets two coaches.
    jogo.estado.timeshumanos[vez] = clube;
    jogo.estado.timeatual = clube;
    // In real mode every league of the club's country is marked as having a human; the custom
    // league was marked when it was built.
    if (!jogo.personalizado())
        for (liga_& l : jogo.ligas)
            if (l.pais == t.pais) l.temhumano = 1;
    prep.nomestecnicos[static_cast<size_t>(vez)] = nome;
    return {};
}

std::string legendaescolha(const Jogo& jogo, int vez) {
    // With 3 humans, vez 0 reads "Escolher time 2", vez 1 reads "Escolher time 3" and vez 2 reads
    // "Iniciar jogo".
    if (vez + 1 >= jogo.estado.numhumanos) return traduz("Iniciar jogo");
    return preenche(traduz("Escolher time %1"), {std::to_string(vez + 2)});
}

} // namespace quintaro
