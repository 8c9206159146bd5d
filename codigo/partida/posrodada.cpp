/*
 * Builds the texts the post-round screen and the match report show, from the archived match
 * sheets, the archived events and the per-player rating notes. resultadosdodia groups today's
 * sheets by subcompetition and, inside each group, under a heading from cabecalhosumula, then
 * moves the group of a human club to the front. detalhesumula, eventosrelatorio, jogadoressumula
 * and formacaoinicial each read one sheet by its index, which is also the value that events and
 * notes carry in their jogo or sumula field. Out-of-range indices or sides give empty results.
 */
#include "partida/posrodada.h"

#include <algorithm>
#include <cstring>

#include "competicoes/calendario.h"
#include "competicoes/classificacao.h"
#include "competicoes/historico.h"
#include "dados/vocabulario.h"
#include "partida/motor.h"
#include "partida/penaltis.h"
#include "partida/rodada.h"
#include "utils/numeros.h"
#include "utils/traducao.h"

namespace quintaro {

namespace {

bool clubevalido(const Jogo& jogo, int c) { return c >= 0 && static_cast<size_t>(c) < jogo.times.size(); }

// Index 0 and anything past the player table give an empty name, so a missing player just leaves a
// gap in the text.
std::string nomejog(const Jogo& jogo, int j) {
    if (j <= 0 || static_cast<size_t>(j) >= jogo.jogadores.size()) return {};
    return jogo.jogadores[static_cast<size_t>(j)].nome.utf8();
}

// For leagues and national cups chave is an index into ligas; for the two continental codes, 2
// picks the European name and any other value the South American one.
std::string nomegrupo(const Jogo& jogo, int codigo, int chave) {
    switch (codigo) {
        case LIGA:
            if (chave >= 0 && static_cast<size_t>(chave) < jogo.ligas.size())
                return std::string(nomepais(jogo.ligas[static_cast<size_t>(chave)].pais));
            return {};
        case COPANACIONAL:
            if (chave >= 0 && static_cast<size_t>(chave) < jogo.ligas.size())
                return nomecopanacional(jogo.ligas[static_cast<size_t>(chave)].pais);
            return {};
        case CONTINENTAL1: return chave == 2 ? traduz("Liga Campeões") : traduz("Libertadores");
        case CONTINENTAL2: return chave == 2 ? traduz("Liga Europa da UEFA") : traduz("Sul-Americana");
        case ESTADUAL: return std::string(nomeestadual(chave));
        default: return nomecompeticao(codigo, 1);
    }
}

const char* ESTILOS[3] = {TRADUZIVEL("Jogo equilibrado"), TRADUZIVEL("Ataque total"), TRADUZIVEL("Contra-ataque")};
const char* FOCOS[2] = {TRADUZIVEL("Pelo meio"), TRADUZIVEL("Pelas laterais")};
const char* MARCACOES[3] = {TRADUZIVEL("Leve"), TRADUZIVEL("Pesada"), TRADUZIVEL("Muito Pesada")};

// Out-of-range values fall back to the first entry, so a marking of 5 still reads as "Leve".
const char* item(const char* const* lista, int n, int i) { return traduz(i >= 0 && i < n ? lista[i] : lista[0]); }

std::string sufixo(int tipo) {
    switch (tipo) {
        case EV_GOLCONTRA: return traduz(" (contra)");
        case EV_GOLFALTA: return traduz(" (de falta)");
        case EV_PENALTI: return traduz(" (de penalti)");
        case EV_PENALTIPERDIDO: return traduz(" (perdeu penalti)");
        default: return {};
    }
}

// Card values 1, 2 and 3 have icons; any other card value and any unlisted type give an empty
// icon, which eventosrelatorio uses to leave the event out.
std::string iconeevento(const evento_& e) {
    switch (e.tipo) {
        case EV_GOL: case EV_GOLFALTA: case EV_PENALTI: return "i_gol";
        case EV_GOLCONTRA: case EV_PENALTIPERDIDO: return "i_golv";
        case EV_CARTAO: return e.valor == 1 ? "i_ca" : e.valor == 2 ? "i_cv" : e.valor == 3 ? "i_cacv" : "";
        case EV_CONTUSAO: return "i_ct";
        case EV_SUBSTITUICAO: case EV_SUBSTITUICAOCONTUSAO: return "i_sub";
        default: return {};
    }
}

// A missed penalty is not a goal, so it never moves the running score.
bool ehgol(int tipo) { return tipo == EV_GOL || tipo == EV_GOLCONTRA || tipo == EV_GOLFALTA || tipo == EV_PENALTI; }

// The side the goal counts for: the event's club, also for an own goal (its
// player belongs to the other club, the goal does not).
int ladodogol(const evento_& e, int mandante) { return e.time == mandante ? 1 : 2; }

} // namespace

// Steps below 93 belong to the first half; the minute itself comes from minutodocontador.
std::string minutometade(int passo) {
    return std::to_string(minutodocontador(passo)) + (passo < 93 ? traduz("/1º") : traduz("/2º"));
}

// Integer division rounds down: 30 and 70 give 30, and 1 and 2 give 33; detalhesumula takes the
// away share as 100 minus this.
int possemandante(int posse1, int posse2) {
    if (posse1 + posse2 <= 0) return 50;
    return 100 * posse1 / (posse1 + posse2);
}

namespace {

// Group of a club in a table of groups of four; -1 when absent.
template <size_t G>
int grupodoclube(const int32_t (&grupos)[G][4], int clube) {
    // Negative club codes are never reported as found, even when a cell holds the same negative
    // value.
    for (size_t g = 0; g < G; ++g)
        for (int32_t c : grupos[g])
            if (c == clube && c >= 0) return static_cast<int>(g);
    return -1;
}

// The heading a sheet is listed under, with its place among the headings; -1 for none.
std::pair<int, std::string> cabecalhosumula(const Jogo& jogo, const sumula_& f) {
    const int codigo = f.v[sumula::COMPETICAO];
    const int h = f.v[sumula::MANDANTE], v = f.v[sumula::VISITANTE];
    switch (codigo) {
        case LIGA: {
            if (!clubevalido(jogo, h)) return {-1, {}};
            // The heading's place is the home club's division, raised to at least 1, so divisions
            // are listed in order under their own headings.
            const int divisao = std::max(jogo.times[static_cast<size_t>(h)].divisao, 1);
            return {divisao, nomedivisao(divisao)};
        }
        case CONTINENTAL1:
        case CONTINENTAL2: {
            // Group stage: rounds 1..3 of each half; the knockout phases come after.
            const int chave = f.v[sumula::SUBCOMPETICAO];
            if (f.v[sumula::RODADA] >= 4 || (chave != 1 && chave != 2)) return {-1, {}};
            // Four tables are used: CONTINENTAL1 takes 0 and 1, CONTINENTAL2 takes 2 and 3, chosen
            // by subcompetition 1 or 2.
            const auto& grupos = jogo.estado.gruposcontinentais[(codigo == CONTINENTAL1 ? 0 : 2) + chave - 1];
            const int g = grupodoclube(grupos, h);
            // Both clubs must sit in the same group; otherwise the sheet gets no heading.
            if (g < 0 || g != grupodoclube(grupos, v)) return {-1, {}};
            return {g + 1, preenche(traduz("Grupo %1"), {std::to_string(g + 1)})};
        }
        case COPADOMUNDO:
        case COPAAMERICA:
        case EUROCOPA: {
            const auto& grupos = jogo.estado.gruposselecoes;
            const int g = grupodoclube(grupos, h);
            if (g < 0 || g != grupodoclube(grupos, v)) return {-1, {}};
            // National-team groups are lettered: group index 0 reads "Grupo A" and 2 reads "Grupo
            // C", while the place is still g + 1.
            return {g + 1, preenche(traduz("Grupo %1"), {std::string(1, static_cast<char>('A' + g))})};
        }
        default: return {-1, {}};
    }
}

} // namespace

std::vector<GrupoResultados> resultadosdodia(const Jogo& jogo) {
    // Sheets of today by competition, each under its heading (headings in order).
    struct Bloco {
        int ordem;
        std::string cabecalho;
        std::vector<int> sumulas;
    };
    std::vector<GrupoResultados> grupos;
    std::vector<std::vector<Bloco>> blocos;
    const double hoje = jogo.dataatual;
    std::vector<int> humanos;
    for (size_t s = 0; s < jogo.sumulas.size(); ++s) {
        const sumula_& f = jogo.sumulas[s];
        // Only sheets whose stored date equals today's date exactly are listed.
        if (datasumula(f) != hoje) continue;
        const int codigo = f.v[sumula::COMPETICAO];
        const int chave = f.v[sumula::SUBCOMPETICAO];
        auto g = std::find_if(grupos.begin(), grupos.end(), [&](const GrupoResultados& x) { return x.chave == chave; });
        if (g == grupos.end()) {
            grupos.push_back({chave, nomegrupo(jogo, codigo, chave), {}});
            // Groups are keyed by subcompetition alone, and blocos runs parallel to grupos with
            // one list of heading blocks per group, so the two must grow together.
            blocos.emplace_back();
            g = grupos.end() - 1;
        }
        std::vector<Bloco>& b = blocos[static_cast<size_t>(g - grupos.begin())];
        auto [ordem, cab] = cabecalhosumula(jogo, f);
        // Sheets without a heading share the block with order -1.
        auto bl = std::find_if(b.begin(), b.end(), [o = ordem](const Bloco& x) { return x.ordem == o; });
        if (bl == b.end()) {
            b.push_back({ordem, cab, {}});
            bl = b.end() - 1;
        }
        bl->sumulas.push_back(static_cast<int>(s));
        const int h = f.v[sumula::MANDANTE], v = f.v[sumula::VISITANTE];
        const bool humano = (clubevalido(jogo, h) && jogo.times[static_cast<size_t>(h)].humano) ||
                            (clubevalido(jogo, v) && jogo.times[static_cast<size_t>(v)].humano);
        // A subcompetition may be pushed several times; the list only serves as a membership test
        // below.
        if (humano) humanos.push_back(chave);
    }
    for (size_t k = 0; k < grupos.size(); ++k) {
        std::vector<Bloco>& b = blocos[k];
        // The stable sort by heading place keeps sheets in archive order within a heading and puts
        // the headless block (-1) first.
        std::stable_sort(b.begin(), b.end(), [](const Bloco& x, const Bloco& y) { return x.ordem < y.ordem; });
        for (const Bloco& bl : b) {
            // The headless block adds no heading row; its sheets appear directly.
            if (!bl.cabecalho.empty()) grupos[k].linhas.push_back({bl.cabecalho, -1});
            for (int s : bl.sumulas) grupos[k].linhas.push_back({{}, s});
        }
    }
    // The competition of a human club (or a watched league) comes first.
    auto primeiro = grupos.end();
    for (auto it = grupos.begin(); it != grupos.end() && primeiro == grupos.end(); ++it)
        if (std::find(humanos.begin(), humanos.end(), it->chave) != humanos.end()) primeiro = it;
    // Else, for leagues and national cups, the first country with a human club or watched.
    const int codigo = jogo.estado.competicaoatual;
    if (primeiro == grupos.end() && (codigo == LIGA || codigo == COPANACIONAL))
        for (auto it = grupos.begin(); it != grupos.end() && primeiro == grupos.end(); ++it)
            if (it->chave >= 0 && static_cast<size_t>(it->chave) < jogo.ligas.size()) {
                const liga_& l = jogo.ligas[static_cast<size_t>(it->chave)];
                // Only the low byte of either flag is tested.
                if ((l.temhumano & 0xFF) || (l.visualiza & 0xFF)) primeiro = it;
            }
    // Else, for state championships, the state the round screen leads with.
    if (primeiro == grupos.end() && codigo == ESTADUAL)
        primeiro = std::find_if(grupos.begin(), grupos.end(),
                                [&](const GrupoResultados& g) { return g.chave == estadoemdestaque(jogo); });
    // Rotating just the range from the start up to primeiro brings the chosen group to the front
    // and shifts the groups before it back by one; groups after it keep their places.
    if (primeiro != grupos.end()) std::rotate(grupos.begin(), primeiro, primeiro + 1);
    return grupos;
}

DetalheSumula detalhesumula(const Jogo& jogo, int indice) {
    DetalheSumula d;
    if (indice < 0 || static_cast<size_t>(indice) >= jogo.sumulas.size()) return d;
    const int32_t* v = jogo.sumulas[static_cast<size_t>(indice)].v;
    d.mandante = v[sumula::MANDANTE];
    d.visitante = v[sumula::VISITANTE];
    d.gols[0] = v[sumula::GOLSMANDANTE];
    d.gols[1] = v[sumula::GOLSVISITANTE];
    d.placar = std::to_string(d.gols[0]) + " x " + std::to_string(d.gols[1]);
    // Penalty tallies are shown only when the sheet records a shoot-out, e.g. "(P:4x3)".
    if (v[sumula::PENALTIS])
        d.penaltis = "(P:" + std::to_string(v[sumula::PENALTIS1]) + "x" + std::to_string(v[sumula::PENALTIS2]) + ")";
    const int codigo = v[sumula::COMPETICAO];
    // Attendance shows only for codes below COPADOMUNDO other than MUNDIAL, which relies on the
    // order of the competition codes.
    d.mostrapublico = codigo < COPADOMUNDO && codigo != MUNDIAL;
    d.publico = preenche(traduz("%1 pagantes"), {agrupado(v[sumula::PUBLICO])});
    d.setores = preenche(traduz("(G:%1 A:%2 Cd:%3 Cm:%4)"),
                         {std::to_string(v[sumula::PUBLICOSETOR]), std::to_string(v[sumula::PUBLICOSETOR + 1]),
                          std::to_string(v[sumula::PUBLICOSETOR + 2]), std::to_string(v[sumula::PUBLICOSETOR + 3])});
    d.renda = "$" + agrupado(v[sumula::RENDA]);
    // arquivarodada stores each side's counters as possession, steals, shots, wrong passes, fouls
    // and passes, in that order.
    const int32_t* c1 = &v[sumula::CONTADORESMANDANTE];
    const int32_t* c2 = &v[sumula::CONTADORESVISITANTE];
    d.posse[0] = possemandante(c1[0], c2[0]);
    d.posse[1] = 100 - d.posse[0];
    for (int l = 0; l < 2; ++l) {
        const int32_t* c = l == 0 ? c1 : c2;
        d.roubadas[l] = c[1];
        d.finalizacoes[l] = c[2];
        d.passeserrados[l] = c[3];
        d.faltas[l] = c[4];
        d.taticas[l] = std::string(item(ESTILOS, 3, v[sumula::ESTILO + l])) + " / " + item(FOCOS, 2, v[sumula::FOCO + l]) +
                       " / " + item(MARCACOES, 3, v[sumula::MARCACAO + l]);
    }
    int placar[2] = {0, 0};
    // Events are scanned in archive order, so each goal line shows the score just after that goal:
    // a home goal followed by an away goal gives "1x0" and then "1x1".
    for (const evento_& e : jogo.historicoeventos) {
        if (e.jogo != indice) continue;
        if (ehgol(e.tipo)) {
            const int lado = ladodogol(e, d.mandante);
            ++placar[lado - 1];
            std::string t = std::to_string(placar[0]) + "x" + std::to_string(placar[1]) + " " + nomejog(jogo, e.jogador) + " " +
                            minutometade(e.passo) + " ";
            if (e.tipo == EV_GOLCONTRA) t += traduz("(C)", "gol contra");
            else if (e.tipo == EV_GOLFALTA) t += traduz("(F)", "gol de falta");
            else if (e.tipo == EV_PENALTI) t += traduz("(P)", "gol de pênalti");
            d.gols_.push_back({lado, iconeevento(e), t});
        } else if (e.tipo == EV_CARTAO) {
            // Cards go to the list of the club recorded on the event.
            const int lado = e.time == d.mandante ? 1 : 2;
            d.cartoes[lado - 1].push_back({lado, iconeevento(e), nomejog(jogo, e.jogador) + " " + minutometade(e.passo)});
        }
    }
    return d;
}

std::vector<LinhaEvento> eventosrelatorio(const Jogo& jogo, int indice) {
    std::vector<LinhaEvento> linhas;
    if (indice < 0 || static_cast<size_t>(indice) >= jogo.sumulas.size()) return linhas;
    const int mandante = jogo.sumulas[static_cast<size_t>(indice)].v[sumula::MANDANTE];
    int placar[2] = {0, 0};
    int total = 0;
    for (const evento_& e : jogo.historicoeventos) {
        if (e.jogo != indice) continue;
        const std::string icone = iconeevento(e);
        // Events without an icon are neither listed nor counted toward the limit.
        if (icone.empty()) continue;
        ++total;
        // Lines past the 14th are still counted, so the closing "..." row can be added.
        if (total > 14) continue;
        const std::string quando = std::to_string(minutodocontador(e.passo)) + "' - " +
                                   (e.passo < 93 ? traduz("1º", "tempo da partida") : traduz("2º", "tempo da partida"));
        const int lado = e.time == mandante ? 1 : 2;
        std::string t;
        if (ehgol(e.tipo)) {
            ++placar[ladodogol(e, mandante) - 1];
            t = std::to_string(placar[0]) + "x" + std::to_string(placar[1]) + " - " + nomejog(jogo, e.jogador) + sufixo(e.tipo) +
                " - " + quando;
        } else if (e.tipo == EV_SUBSTITUICAO || e.tipo == EV_SUBSTITUICAOCONTUSAO) {
            // A substitution event names the player leaving in jogador and the one coming on in
            // valor, giving "(leaving) entering minute".
            t = "(" + nomejog(jogo, e.jogador) + ") " + nomejog(jogo, e.valor) + " " + quando;
        } else {
            t = nomejog(jogo, e.jogador) + sufixo(e.tipo) + " " + quando;
        }
        linhas.push_back({lado, icone, t});
    }
    // The "..." row goes on the home side with no icon.
    if (total > 14) linhas.push_back({1, "", "..."});
    return linhas;
}

int sumuladapartida(const Jogo& jogo, const partida_& p) {
    if (!p.jogado) return -1;
    // The newest first: the sheets of this season sit at the end.
    for (size_t i = jogo.sumulas.size(); i-- > 0;) {
        const auto& v = jogo.sumulas[i].v;
        if (v[sumula::MANDANTE] != p.mandante || v[sumula::VISITANTE] != p.visitante) continue;
        double dia;
        // The date is a double spread over sheet cells and is copied out byte for byte as
        // arquivarodada wrote it; it must equal the fixture's date exactly.
        std::memcpy(&dia, &v[sumula::DATA], sizeof dia);
        if (dia == p.data) return static_cast<int>(i);
    }
    return -1;
}

std::string textonota(float nota) {
    if (nota <= 0.0f) return traduz("s/n", "sem nota");
    // Ratings move in halves.
    const int meios = static_cast<int>(nota * 2.0f + 0.5f);
    return std::to_string(meios / 2) + (meios % 2 ? traduz(",5", "meio ponto da nota") : "");
}

std::vector<LinhaJogador> jogadoressumula(const Jogo& jogo, int indice, int lado) {
    std::vector<LinhaJogador> linhas;
    if (indice < 0 || static_cast<size_t>(indice) >= jogo.sumulas.size() || (lado != 1 && lado != 2)) return linhas;
    const int clube = jogo.sumulas[static_cast<size_t>(indice)].v[lado == 1 ? sumula::MANDANTE : sumula::VISITANTE];
    std::vector<const notajogo_*> finais;
    // Only who was on the pitch at the final whistle: a player sent off (or injured with
    // nobody to replace him) left it, and shows in the card list instead.
    for (const notajogo_& n : jogo.notasjogo)
        if (n.sumula == indice && n.time == clube && n.escalado) finais.push_back(&n);
    std::vector<const notasubst_*> trocas;
    for (const notasubst_& n : jogo.notassubst)
        if (n.sumula == indice && n.time == clube) trocas.push_back(&n);
    // Codes missing from ORDEMEXIBICAO get 25 and sort after all listed codes; the stable sort
    // keeps note order among equal codes.
    auto ordem = [](int codigo) {
        for (int k = 0; k < 25; ++k)
            if (ORDEMEXIBICAO[k] == codigo) return k;
        return 25;
    };
    std::stable_sort(finais.begin(), finais.end(),
                     [&](const notajogo_* a, const notajogo_* b) { return ordem(a->posicao) < ordem(b->posicao); });
    for (const notajogo_* f : finais) {
        // Walk back from the player at the whistle to the one who started in his place.
        std::vector<const notasubst_*> cadeia;
        int atual = f->jogador;
        // The chain stops after three changes, and records already in it are skipped, so a player
        // who reappears cannot loop the walk.
        while (cadeia.size() < 3) {
            auto t = std::find_if(trocas.begin(), trocas.end(), [&](const notasubst_* n) {
                return n->substituto == atual && std::find(cadeia.begin(), cadeia.end(), n) == cadeia.end();
            });
            if (t == trocas.end()) break;
            // Inserting at the front leaves the starter first. Example: A goes off for B, then B
            // for C, and C is at the whistle. The walk finds B to C and then A to B, giving lines
            // A, B (minute of A to B) and C (minute of B to C), all under C's pitch label.
            cadeia.insert(cadeia.begin(), *t);
            atual = (*t)->jogador;
        }
        const std::string rotulo(rotulocodigo(f->posicao));
        const size_t n = cadeia.size();
        for (size_t i = 0; i <= n; ++i) {
            LinhaJogador l;
            l.jogador = i < n ? cadeia[i]->jogador : f->jogador;
            l.posicao = rotulo;
            l.nome = nomejog(jogo, l.jogador);
            // Replaced players take their injuries and rating from their substitution record; the
            // last player takes them from his end-of-match note.
            l.contundido = (i < n ? cadeia[i]->contusoes : f->contusoes) > 0;
            l.nota = textonota(i < n ? cadeia[i]->nota : f->nota);
            // Each substitute follows the player he replaced, with the minute of the change.
            if (i > 0) {
                l.substituto = true;
                l.minuto = minutometade(cadeia[i - 1]->passo) + " ";
            }
            linhas.push_back(l);
        }
    }
    return linhas;
}

FormacaoInicial formacaoinicial(const Jogo& jogo, int indice, int lado) {
    FormacaoInicial f;
    // Every slot starts at -1, so an early return yields an empty line-up.
    for (int k = 0; k < 11; ++k) f.jogadores[k] = f.codigos[k] = -1;
    if (indice < 0 || static_cast<size_t>(indice) >= jogo.sumulas.size() || (lado != 1 && lado != 2)) return f;
    const int32_t* v = jogo.sumulas[static_cast<size_t>(indice)].v;
    const int jb = lado == 1 ? sumula::TITULARESMANDANTE : sumula::TITULARESVISITANTE;
    const int pb = lado == 1 ? sumula::POSICOESMANDANTE : sumula::POSICOESVISITANTE;
    for (int k = 0; k < 11; ++k) {
        // Player codes of 0 or below are stored as -1; array index k holds line-up slot k + 1.
        f.jogadores[k] = v[jb + k] > 0 ? v[jb + k] : -1;
        f.codigos[k] = v[pb + k];
    }
    f.formacao = textoformacao(f.codigos, 10);
    f.taticas = std::string(item(ESTILOS, 3, v[sumula::ESTILO + lado - 1])) + " / " + item(FOCOS, 2, v[sumula::FOCO + lado - 1]) +
                " / " + item(MARCACOES, 3, v[sumula::MARCACAO + lado - 1]);
    return f;
}

} // namespace quintaro
