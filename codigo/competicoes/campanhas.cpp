/*
 * Turns the game's history tables into the rows the club history screens show. historicotimes
 * entries, whose tipo is a competition code, resultado a placing or cup stage and detalhe a
 * division, feed the retrospect, the last seasons and the title counts. resultados feed match
 * tallies and head-to-head records, while partidas, amistosos, jogosmundial and sumulas are merged
 * into this season's fixtures list. colocacoes, artilheiros, presencas, estatisticas and
 * historicoartilheiros give champions and top scorers. The public functions that index times check
 * the club first; the private helpers that index it are only reached after such a check.
 */
#include "competicoes/campanhas.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <tuple>

#include "competicoes/calendario.h"
#include "competicoes/classificacao.h"
#include "competicoes/historico.h"
#include "dados/vocabulario.h"
#include "utils/data.h"
#include "utils/traducao.h"

namespace quintaro {

namespace {

// Accepts 0..size-1 only, so the -1 used for an unset side fails.
bool clubevalido(const Jogo& jogo, int c) { return c >= 0 && c < static_cast<int>(jogo.times.size()); }

bool sulamericano(const Jogo& jogo, int clube) {
    // An invalid club counts as not South American and so gets the European names.
    return clubevalido(jogo, clube) && continente(jogo.times[static_cast<size_t>(clube)].pais) == AMERICA_DO_SUL;
}

// Continental cup names in the club's continent, as the registry gives them.
std::string nomecontinental(const Jogo& jogo, int clube, int codigo) {
    return nomecompeticao(codigo, sulamericano(jogo, clube) ? AMERICA_DO_SUL : EUROPA);
}

// Expects a valid club. Codes 1 to 3 take the club's country or state, 4 and 6 its continent, and
// any other code the registry name with 0.
std::string nomeretrospecto(const Jogo& jogo, int clube, int codigo, int divisao) {
    const time_& t = jogo.times[static_cast<size_t>(clube)];
    switch (codigo) {
        case 1: return nomeliga(t.pais, divisao);
        case 2: return nomecopanacional(t.pais);
        case 3: return preenche(traduz("Camp. %1", "estadual"), {nomeestadual(t.estado)});
        case 4:
        case 6: return nomecontinental(jogo, clube, codigo);
        default: return nomecompeticao(codigo, 0);
    }
}

// "3º - 1ª divisão": a place in a league division.
std::string textodivisao(int lugar, int divisao) {
    return preenche(traduz("%1 - %2 divisão"), {textoordinal(lugar), textoordinal(divisao, true)});
}

// The text of a finished cup run (entry `resultado`), "Elim. na " for past seasons.
std::string textocopa(int codigo, int resultado, bool atual) {
    // resultado 1 is always the title. The club world cup (5) stores a final placing, and anything
    // past 4th reads as out in the first phase.
    if (resultado == 1) return traduz("Campeão", "colocação");
    if (codigo == 5) {
        switch (resultado) {
            case 2: return traduz("Vice-Campeão");
            case 3: return traduz("3º lugar");
            case 4: return traduz("4º lugar");
            default: return traduz("Elim. 1ª fase");
        }
    }
    // The national cup's final is stage 5 and the continental cups' is 7; being stopped at the
    // final means runner-up.
    const int final = codigo == 2 ? 5 : 7;
    if (resultado == final) return traduz("Vice-Campeão");
    // A national-cup resultado of 0 is read as phase 1. Example: continental resultado 5 gives
    // nomefasecopa(4, 5), stage 3, "Quartas", so "Elim. na Quartas" for a past season and "Elim.
    // Quartas" for this one.
    const int fase = codigo == 2 && resultado == 0 ? 1 : resultado;
    return preenche(atual ? traduz("Elim. %1") : traduz("Elim. na %1"), {nomefasecopa(codigo, fase)});
}

} // namespace

std::string nomefasecopa(int codigo, int fase) {
    // The continental cups count their stages from 3; the national cup from 1.
    const int etapa = codigo == 2 ? fase : (fase >= 3 ? fase - 2 : 0);
    // These names go inside "Elim. na ..." and "Joga ...", so each has its own entry.
    switch (etapa) {
        case 1: return traduz("1ª fase", "fase da copa");
        case 2: return traduz("Oitavas", "fase da copa");
        case 3: return traduz("Quartas", "fase da copa");
        case 4: return traduz("Semi-final", "fase da copa");
        case 5: return traduz("Final", "fase da copa");
        case 6: return traduz("Campeão", "colocação");
        default: return "";
    }
}

std::string ultimastemporadas(const Jogo& jogo, int clube, int n) {
    // std::greater keeps the newest season first. Only finished league seasons (tipo 1, before the
    // current one) go in, and a later entry for the same season replaces the earlier one.
    std::map<int, const historicotime_*, std::greater<int>> porano;
    for (const historicotime_& h : jogo.historicotimes)
        if (h.time == clube && h.tipo == 1 && h.temporada < jogo.estado.temporada) porano[h.temporada] = &h;
    std::string texto;
    for (const auto& [temporada, h] : porano) {
        // n counts the seasons still to write. Example: n = 2 with seasons 1 to 3 finished gives
        // "2012: ...; 2011: ..."; n <= 0 falls through to the fallback text.
        if (n-- <= 0) break;
        if (!texto.empty()) texto += "; ";
        texto += std::to_string(2009 + temporada) + ": " + textodivisao(h->resultado, h->detalhe);
    }
    return texto.empty() ? traduz("Nenhuma temporada encerrada") : texto;
}

int divisaonatemporada(const Jogo& jogo, int clube, int temporada) {
    if (!clubevalido(jogo, clube)) return 0;
    // The history is read only for past seasons and only for divisions 1..4. Otherwise the club's
    // present division is used, with a negative one shown as 0.
    if (temporada != jogo.estado.temporada)
        for (const historicotime_& h : jogo.historicotimes)
            if (h.time == clube && h.tipo == 1 && h.temporada == temporada && h.detalhe >= 1 && h.detalhe <= 4) return h.detalhe;
    return std::max(0, jogo.times[static_cast<size_t>(clube)].divisao);
}

std::vector<LinhaRetrospecto> retrospecto(const Jogo& jogo, int clube) {
    std::vector<LinhaRetrospecto> linhas;
    if (!clubevalido(jogo, clube)) return linhas;
    const time_& t = jogo.times[static_cast<size_t>(clube)];
    const estadojogo_& e = jogo.estado;
    const int atual = e.temporada;

    // (season, code) -> row, newest season first, codes ascending.
    std::map<std::pair<int, int>, LinhaRetrospecto> mapa;
    auto linha = [&](int temporada, int codigo) -> LinhaRetrospecto& {
        // operator[] creates an empty row on first use. A second history entry for the same season
        // and code rewrites that one row, not a new one.
        LinhaRetrospecto& l = mapa[{-temporada, codigo}];
        l.temporada = temporada;
        l.codigo = codigo;
        return l;
    };

    for (const historicotime_& h : jogo.historicotimes) {
        // Only tipo 1..6 become rows.
        if (h.time != clube || h.tipo < 1 || h.tipo > 6) continue;
        LinhaRetrospecto& l = linha(h.temporada, h.tipo);
        const bool esta = h.temporada == atual;
        switch (h.tipo) {
            case 1:
                l.campeonato = nomeretrospecto(jogo, clube, 1, h.detalhe);
                l.colocacao = textodivisao(h.resultado, h.detalhe);
                l.titulo = h.resultado == 1;
                break;
            case 3:
                l.campeonato = nomeretrospecto(jogo, clube, 3, 0);
                l.colocacao = textodivisao(h.resultado, h.detalhe);
                // A state championship is a title only when the club is first of group 1.
                l.titulo = h.resultado == 1 && h.detalhe == 1;
                break;
            default:
                l.campeonato = nomeretrospecto(jogo, clube, h.tipo, 0);
                l.colocacao = textocopa(h.tipo, h.resultado, esta);
                l.titulo = h.resultado == 1;
                break;
        }
    }
    // A past cup whose champion's own entry is missing still shows the title from the placings.
    for (auto& [chave, l] : mapa) {
        // Only cup rows not yet marked as won are checked. The lookup target is the club's country
        // for the national cup, and 1 for a South American club or 0 otherwise for the continental
        // cups.
        if ((l.codigo == 2 || l.codigo == 4 || l.codigo == 6) && !l.titulo) {
            const int alvo = l.codigo == 2 ? t.pais : (sulamericano(jogo, clube) ? 1 : 0);
            if (campeaodecopa(jogo, l.codigo, alvo, l.temporada) == clube) {
                l.colocacao = traduz("Campeão", "colocação");
                l.titulo = true;
            }
        }
    }

    // This season's competitions still being played.
    auto emandamento = [&](int codigo, const std::string& texto) {
        // A row built from this season's history is kept as it is; only competitions with no entry
        // yet get an "in progress" text.
        if (mapa.count({-atual, codigo})) return;
        LinhaRetrospecto& l = linha(atual, codigo);
        l.campeonato = nomeretrospecto(jogo, clube, codigo, t.divisao);
        l.colocacao = texto;
    };
    if (t.divisao >= 1) emandamento(1, preenche(traduz("Na %1 divisão"), {textoordinal(t.divisao, true)}));
    // The cup stage is clamped to 1..5 and the continental round is capped at 7. Example:
    // rodadalib 5 reads "Joga Quartas", while rodadalib below 4 reads as the first phase.
    if (e.jogacopanacional && t.nacopa)
        emandamento(2, preenche(traduz("Joga %1"), {nomefasecopa(2, std::clamp(e.fasecopa, 1, 5))}));
    if (e.jogaestaduais && t.noestadual && t.grupoestadual >= 1)
        emandamento(3, preenche(traduz("Na %1 divisão"), {textoordinal(t.grupoestadual, true)}));
    if (t.nalibertadores)
        emandamento(4, e.rodadalib < 4 ? traduz("Joga 1ª Fase")
                                       : preenche(traduz("Joga %1"), {nomefasecopa(4, std::min(e.rodadalib, 7))}));
    if (t.nasulamericana)
        emandamento(6, e.rodadasul < 4 ? traduz("Joga 1ª Fase")
                                       : preenche(traduz("Joga %1"), {nomefasecopa(6, std::min(e.rodadasul, 7))}));
    // Unlike the fixtures list, this row depends only on the club's flag, not on jogacontinental1.
    if (t.nomundial) emandamento(5, traduz("Joga 1ª fase"));

    // Matches of each season and code from the results history.
    for (const resultadohist_& r : jogo.resultados) {
        if (r.mandante != clube && r.visitante != clube) continue;
        auto it = mapa.find({-r.temporada, r.competicao});
        if (it == mapa.end()) continue;
        LinhaRetrospecto& l = it->second;
        const bool casa = r.mandante == clube;
        const int pro = casa ? r.golsmandante : r.golsvisitante, contra = casa ? r.golsvisitante : r.golsmandante;
        l.j += 1;
        l.gp += pro;
        l.gc += contra;
        if (pro > contra) l.v += 1;
        else if (pro < contra) l.d += 1;
        else l.e += 1;
    }
    // linhas follows the map's key order, newest season first.
    for (auto& [chave, l] : mapa) linhas.push_back(std::move(l));
    return linhas;
}

// An invalid club gets all zeros.
TitulosClube titulosdoclube(const Jogo& jogo, int clube) {
    TitulosClube t;
    if (!clubevalido(jogo, clube)) return t;
    for (const historicotime_& h : jogo.historicotimes) {
        if (h.time != clube || h.resultado != 1) continue;
        switch (h.tipo) {
            case 1:
                // Only resultado 1 counts, and league titles only for divisions 1..4. State titles
                // come from the club's own counter below, not from history.
                if (h.detalhe >= 1 && h.detalhe <= 4) t.divisao[h.detalhe] += 1;
                break;
            case 2: t.copa += 1; break;
            case 4: t.continental1 += 1; break;
            case 5: t.mundial += 1; break;
            case 6: t.continental2 += 1; break;
            default: break;  // state titles are counted by the club itself
        }
    }
    t.estadual = jogo.times[static_cast<size_t>(clube)].titulosestaduais;
    return t;
}

// The order of the lines is fixed, and a zero count gives no line, so a club with no titles gets
// an empty list.
std::vector<std::string> linhastitulosclube(const Jogo& jogo, int clube) {
    std::vector<std::string> v;
    const TitulosClube t = titulosdoclube(jogo, clube);
    auto linha = [&](const std::string& rotulo, int n) {
        if (n > 0) v.push_back(rotulo + " " + std::to_string(n));
    };
    linha(traduz("Nacional:"), t.divisao[1]);
    linha(traduz("2ª divisão:"), t.divisao[2]);
    linha(traduz("3ª divisão:"), t.divisao[3]);
    linha(traduz("4ª divisão:"), t.divisao[4]);
    linha(traduz("Copa:"), t.copa);
    linha(nomecontinental(jogo, clube, 4) + ":", t.continental1);
    linha(nomecontinental(jogo, clube, 6) + ":", t.continental2);
    linha(traduz("Mundial:"), t.mundial);
    linha(traduz("Estadual:"), t.estadual);
    return v;
}

std::vector<ColunaTitulos> quadrotitulos(const Jogo& jogo, int clube) {
    std::vector<ColunaTitulos> v;
    if (!clubevalido(jogo, clube)) return v;
    const time_& c = jogo.times[static_cast<size_t>(clube)];
    const TitulosClube t = titulosdoclube(jogo, clube);
    const bool sul = sulamericano(jogo, clube);
    // Every column is added even at zero. "%02d" pads to two digits: 3 becomes "(03)" and 123
    // becomes "(123)", which still fits the 16-byte buffer.
    auto coluna = [&](std::string titulo, int n) {
        char texto[16];
        std::snprintf(texto, sizeof texto, "(%02d)", n);
        v.push_back({std::move(titulo), n, texto});
    };
    coluna(sul ? traduz("Libertadores") : traduz("Liga dos Campeões"), t.continental1);
    coluna(sul ? traduz("Sul- Americana") : traduz("Liga Europa"), t.continental2);
    coluna(nomecopanacional(c.pais), t.copa);
    // The league's first division as the registry names it ("Camp. " and the adjective).
    coluna(nomeliga(c.pais, 1), t.divisao[1]);
    // The state column exists only for Brazilian clubs whose state index is in 0..26.
    if (c.pais == PAIS_BRASIL && c.estado >= 0 && c.estado < 27)
        coluna(preenche(traduz("Camp. %1", "estadual"), {nomeestadual(c.estado)}), t.estadual);
    coluna(traduz("Mundial", "competição"), t.mundial);
    return v;
}

std::string nomefiltro(const Jogo& jogo, int clube, FiltroJogos f) {
    const bool sul = sulamericano(jogo, clube);
    switch (f) {
        case FiltroJogos::todos: return traduz("Todos os jogos");
        case FiltroJogos::amistosos: return traduz("Amistosos");
        case FiltroJogos::nacional: return traduz("Nacional", "competição");
        case FiltroJogos::estadual: return traduz("Estadual", "competição");
        case FiltroJogos::copa: return traduz("Copa", "competição");
        case FiltroJogos::continental1: return sul ? traduz("Libertadores") : traduz("Liga Campeões");
        case FiltroJogos::continental2: return sul ? traduz("Sul-Americana") : traduz("Liga Europa");
        case FiltroJogos::mundial: return traduz("Mundial Interclubes");
        case FiltroJogos::selecoes: return traduz("Seleções");
    }
    // Reached only for a value outside the enumerators, since the switch names each of them.
    return {};
}

namespace {

bool passafiltro(FiltroJogos f, int codigo) {
    switch (f) {
        case FiltroJogos::todos: return true;
        case FiltroJogos::amistosos: return codigo == 0;
        case FiltroJogos::nacional: return codigo == 1;
        case FiltroJogos::copa: return codigo == 2;
        case FiltroJogos::estadual: return codigo == 3;
        case FiltroJogos::continental1: return codigo == 4;
        case FiltroJogos::mundial: return codigo == 5;
        case FiltroJogos::continental2: return codigo == 6;
        // Any code from 7 up counts as a national-team match.
        case FiltroJogos::selecoes: return codigo >= 7;
    }
    return false;
}

// The fixtures list's name of a match's competition.
std::string campeonatodojogo(const Jogo& jogo, int clube, int codigo, int estado) {
    const int pais = jogo.times[static_cast<size_t>(clube)].pais;
    switch (codigo) {
        case 0: return traduz("Amistoso");
        case 1: return nomecampeonato(pais);
        case 2: return nomecopanacional(pais);
        case 3: return preenche(traduz("Camp. %1", "estadual"), {nomeestadual(estado)});
        case 4: return sulamericano(jogo, clube) ? traduz("Libertadores") : traduz("Liga Campeões");
        case 6: return sulamericano(jogo, clube) ? traduz("Sul-Americana") : traduz("Liga Europa");
        case 5: return traduz("Mundial Interclubes");
        default: return nomecompeticao(codigo, 0);
    }
}

} // namespace

std::vector<JogoDoClube> jogosdoclube(const Jogo& jogo, int clube, FiltroJogos filtro) {
    std::vector<JogoDoClube> v;
    if (!clubevalido(jogo, clube)) return v;
    // The sheets of this season's matches, by clubs and date.
    std::map<std::tuple<int, int, data>, int> sumulas;
    for (size_t i = 0; i < jogo.sumulas.size(); ++i) {
        const sumula_& s = jogo.sumulas[i];
        if (s.v[sumula::MANDANTE] == clube || s.v[sumula::VISITANTE] == clube)
            sumulas.emplace(std::make_tuple(s.v[sumula::MANDANTE], s.v[sumula::VISITANTE], datasumula(s)), static_cast<int>(i));
    }
    auto achasumula = [&](int m, int vis, data d) {
        auto it = sumulas.find({m, vis, d});
        return it == sumulas.end() ? -1 : it->second;
    };
    auto adiciona = [&](data dia, int codigo, int mandante, int visitante, bool jogado, int gm, int gv, int estado) {
        // The filter is applied first. A sheet is looked up only for played matches, and its crowd
        // and takings fill the row.
        if (!passafiltro(filtro, codigo)) return;
        JogoDoClube j;
        j.dia = dia;
        j.codigo = codigo;
        j.emcasa = mandante == clube;
        j.adversario = j.emcasa ? visitante : mandante;
        j.jogado = jogado;
        j.golspro = j.emcasa ? gm : gv;
        j.golscontra = j.emcasa ? gv : gm;
        j.sumula = jogado ? achasumula(mandante, visitante, dia) : -1;
        if (j.sumula >= 0) {
            const sumula_& s = jogo.sumulas[static_cast<size_t>(j.sumula)];
            j.publico = s.v[sumula::PUBLICO];
            j.renda = s.v[sumula::RENDA];
        }
        j.campeonato = campeonatodojogo(jogo, clube, codigo, estado);
        v.push_back(std::move(j));
    };

    for (const partida_& p : jogo.partidas) {
        if (p.mandante != clube && p.visitante != clube) continue;
        // Fixtures with an unset side (-1) are skipped even when the other side is the club.
        if (p.mandante < 0 || p.visitante < 0) continue;
        const size_t antes = v.size();
        adiciona(p.data, p.competicao, p.mandante, p.visitante, p.jogado != 0, p.golsmandante, p.golsvisitante, p.pais);
        // The size check is true only when the filter let the row in. For a played fixture its own
        // crowd and takings then replace the sheet's.
        if (v.size() > antes && p.jogado) {
            v.back().publico = p.publico;
            v.back().renda = p.renda;
        }
    }
    // A friendly booked on the calendar also has its fixture, listed above: one line each.
    auto temfixture = [&](const amistoso_& a) {
        for (const partida_& p : jogo.partidas)
            if (p.competicao == 0 && p.data == a.data && p.mandante == a.mandante && p.visitante == a.visitante) return true;
        return false;
    };
    for (const amistoso_& a : jogo.amistosos) {
        if (a.mandante < 0 || a.visitante < 0 || (a.mandante != clube && a.visitante != clube)) continue;
        // A friendly with a matching fixture was already listed. For the others the score comes
        // from the sheet, and the match counts as played only when it is marked played and a sheet
        // exists; otherwise it shows 0x0, unplayed.
        if (temfixture(a)) continue;
        const int s = achasumula(a.mandante, a.visitante, a.data);
        const int gm = s >= 0 ? jogo.sumulas[static_cast<size_t>(s)].v[sumula::GOLSMANDANTE] : 0;
        const int gv = s >= 0 ? jogo.sumulas[static_cast<size_t>(s)].v[sumula::GOLSVISITANTE] : 0;
        adiciona(a.data, 0, a.mandante, a.visitante, a.jogado && s >= 0, gm, gv, -1);
    }
    // The club world cup keeps its pairings apart; each round has its own day.
    if (jogo.estado.jogacontinental1) {
        const std::vector<data> dias = datasdacompeticao(jogo, 5);
        for (size_t p = 0; p < jogo.jogosmundial.size(); ++p) {
            const jogomundial_& m = jogo.jogosmundial[p];
            if (m.time1 < 0 || m.time2 < 0 || (m.time1 != clube && m.time2 != clube)) continue;
            // Pairings are stored two per round: indices 0 and 1 are round 0 on dias[0], indices 2
            // and 3 are round 1 on dias[1]. A round with no calendar day gets date 0.
            const size_t fase = p / 2;
            const data dia = fase < dias.size() ? dias[fase] : 0;
            // The sheet tells which side the round put first.
            if (achasumula(m.time1, m.time2, dia) < 0 && achasumula(m.time2, m.time1, dia) >= 0)
                adiciona(dia, 5, m.time2, m.time1, m.vencedor >= 0, m.gols2, m.gols1, -1);
            else
                adiciona(dia, 5, m.time1, m.time2, m.vencedor >= 0, m.gols1, m.gols2, -1);
        }
    }
    // Stable sort: rows on the same date keep their insertion order of fixtures, then friendlies,
    // then club world cup.
    std::stable_sort(v.begin(), v.end(), [](const JogoDoClube& a, const JogoDoClube& b) { return a.dia < b.dia; });
    return v;
}

std::string_view abreviacaodia(data d) {
    // diadasemana runs 1..7 from Sunday; any other value gives an empty string.
    switch (diadasemana(d)) {
        case 1: return traduz("dom", "dia da semana");
        case 2: return traduz("seg", "dia da semana");
        case 3: return traduz("ter", "dia da semana");
        case 4: return traduz("qua", "dia da semana");
        case 5: return traduz("qui", "dia da semana");
        case 6: return traduz("sex", "dia da semana");
        case 7: return traduz("sáb", "dia da semana");
        default: return "";
    }
}

std::string textodatajogo(data d) { return textodata(d) + " " + std::string(abreviacaodia(d)); }

std::string textoresultado(const JogoDoClube& j) {
    // The score is read from the club's side, so an away win shows as, for example, 2x1.
    if (!j.jogado) return "-";
    return std::to_string(j.golspro) + "x" + std::to_string(j.golscontra);
}

ResumoConfrontos historicoconfrontos(const Jogo& jogo, int clube1, int clube2) {
    ResumoConfrontos r;
    // Both home and away meetings count; the tallies are from clube1's side, and jogos follows the
    // order of resultados.
    for (const resultadohist_& h : jogo.resultados) {
        const bool ida = h.mandante == clube1 && h.visitante == clube2;
        const bool volta = h.mandante == clube2 && h.visitante == clube1;
        if (!ida && !volta) continue;
        r.jogos.push_back({h.temporada, h.competicao, h.mandante, h.visitante, h.golsmandante, h.golsvisitante});
        const int pro = ida ? h.golsmandante : h.golsvisitante, contra = ida ? h.golsvisitante : h.golsmandante;
        r.golspro += pro;
        r.golscontra += contra;
        if (pro > contra) r.vitorias += 1;
        else if (pro < contra) r.derrotas += 1;
        else r.empates += 1;
    }
    return r;
}

std::string textoresumoconfrontos(const ResumoConfrontos& r) {
    const size_t n = r.jogos.size();
    // Only n == 1 takes the singular text, so no meetings reads "0 jogos".
    return preenche(n == 1 ? traduz("%1 jogo: v %2, d %3, gp %4, gc %5") : traduz("%1 jogos: v %2, d %3, gp %4, gc %5"),
                    {std::to_string(n), std::to_string(r.vitorias), std::to_string(r.derrotas), std::to_string(r.golspro),
                     std::to_string(r.golscontra)});
}

std::vector<LinhaCampeao> campeoesde(const Jogo& jogo, int competicao) {
    // std::greater gives newest season first. For each place the first matching entry wins, and
    // the coach comes from the champion's entry.
    std::map<int, LinhaCampeao, std::greater<int>> porano;
    for (const colocacao_& c : jogo.colocacoes) {
        if (c.competicao != competicao || (c.lugar != 1 && c.lugar != 2)) continue;
        LinhaCampeao& l = porano[c.temporada];
        l.temporada = c.temporada;
        if (c.lugar == 1 && l.campeao < 0) {
            l.campeao = c.time;
            l.tecnico = c.tecnico;
        }
        if (c.lugar == 2 && l.vice < 0) l.vice = c.time;
    }
    std::vector<LinhaCampeao> v;
    for (auto& [ano, l] : porano)
        if (l.campeao >= 0) v.push_back(l);
    return v;
}

std::vector<int> competicoescomcampeao(const Jogo& jogo) {
    // Code 0 and codes outside the registry size are ignored, so the result starts at 1 in
    // registry order.
    std::vector<bool> tem(jogo.competicoes.size(), false);
    for (const colocacao_& c : jogo.colocacoes)
        if (c.lugar == 1 && c.competicao > 0 && c.competicao < static_cast<int>(tem.size())) tem[static_cast<size_t>(c.competicao)] = true;
    std::vector<int> v;
    for (size_t i = 1; i < tem.size(); ++i)
        if (tem[i]) v.push_back(static_cast<int>(i));
    return v;
}

std::vector<LinhaArtilheiro> artilheirosde(const Jogo& jogo, int competicao) {
    std::vector<LinhaArtilheiro> v;
    if (competicao > 0) {
        std::map<int, int> jogos;
        for (const presenca_& p : jogo.presencas)
            if (p.competicao == competicao) jogos[p.jogador] = p.njogos;
        for (const artilheiro_& a : jogo.artilheiros)
            if (a.competicao == competicao && a.gols > 0) v.push_back({a.jogador, a.time, a.gols, jogos[a.jogador]});
    } else {
        std::map<int, size_t> onde;
        // For the all-seasons table, stats are summed per player id (ids <= 0 skipped), with the
        // first club seen as a start. onde maps each player to his row in v.
        for (const estatjogador_& s : jogo.estatisticas) {
            if (s.jogador <= 0) continue;
            auto [it, novo] = onde.emplace(s.jogador, v.size());
            if (novo) v.push_back({s.jogador, s.time, 0, 0});
            LinhaArtilheiro& l = v[it->second];
            l.gols += s.gols;
            l.jogos += s.njogos;
        }
        // The club a player is at now, when he has one.
        for (LinhaArtilheiro& l : v) {
            // The current club replaces the one from the stats only for a player id inside
            // jogadores whose club is not negative.
            const int t = l.jogador < static_cast<int>(jogo.jogadores.size()) ? jogo.jogadores[static_cast<size_t>(l.jogador)].time : -1;
            if (t >= 0) l.time = t;
        }
        v.erase(std::remove_if(v.begin(), v.end(), [](const LinhaArtilheiro& l) { return l.gols <= 0; }), v.end());
    }
    // Most goals first, with fewer matches breaking ties; full ties keep their input order.
    std::stable_sort(v.begin(), v.end(), [](const LinhaArtilheiro& a, const LinhaArtilheiro& b) {
        if (a.gols != b.gols) return a.gols > b.gols;
        return a.jogos < b.jogos;
    });
    return v;
}

std::vector<historicoartilheiro_> artilheirosanteriores(const Jogo& jogo) {
    // The copy is reversed before a stable sort by season, so within one season the entries stored
    // last come first.
    std::vector<historicoartilheiro_> v(jogo.historicoartilheiros.rbegin(), jogo.historicoartilheiros.rend());
    std::stable_sort(v.begin(), v.end(), [](const historicoartilheiro_& a, const historicoartilheiro_& b) {
        return a.temporada > b.temporada;
    });
    return v;
}

} // namespace quintaro
