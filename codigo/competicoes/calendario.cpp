/*
 * Builds the season calendar, giving each numbered match day a date and a competition code, and
 * moves the current day along it. montacalendario sets the dates in a fixed weekly rhythm, then
 * stamps codes from per-format day tables according to the game's options, the season and the
 * year. proximodia reads those codes, along with pending friendlies and whether the national-team
 * tournament is under way, and moves diaatual through definediaatual so dataatual keeps in step.
 */
#include "competicoes/calendario.h"

#include <algorithm>
#include <span>

#include "competicoes/selecoes.h"

namespace quintaro {

namespace {

// Days of each code, divisions of 20 clubs.
constexpr int DIAS20_0[] = {3, 6, 37, 50, 104, 110, 116, 125, 142};
constexpr int DIAS20_1[] = {36, 39, 42, 45, 48, 51, 54, 57, 60, 63, 66, 69, 72, 75, 90, 93, 96, 99, 102,
                            105, 108, 111, 114, 117, 120, 121, 123, 126, 129, 130, 132, 133, 135, 136,
                            138, 139, 141, 144};
constexpr int DIAS20_2[] = {43, 49, 55, 64, 70, 76, 94, 100, 106, 112};
constexpr int DIAS20_3[] = {9, 10, 12, 13, 15, 16, 18, 21, 24, 27, 30, 33};
constexpr int DIAS20_4[] = {19, 22, 25, 28, 34, 40, 46, 52, 58, 61, 67, 73, 92, 98};
constexpr int DIAS20_5[] = {145, 146, 147};
constexpr int DIAS20_6[] = {59, 62, 68, 74, 91, 97, 103, 109, 115, 118, 124, 127, 131, 137};

// Divisions of 10 clubs.
constexpr int DIAS10_0[] = {3, 6, 9, 31, 39, 42, 46, 50, 56, 62, 74, 92, 104, 117, 123, 129, 135, 141};
constexpr int DIAS10_1[] = {45, 48, 51, 54, 57, 60, 63, 66, 69, 72, 75, 90, 93, 96, 99, 102, 105, 108};
constexpr int DIAS10_2[] = {34, 37, 49, 55, 61, 67, 73, 91, 97, 103};
constexpr int DIAS10_3[] = {12, 13, 15, 16, 18, 19, 21, 24, 27, 30, 33, 36};
constexpr int DIAS10_4[] = {23, 26, 29, 41, 44, 53, 59, 65, 71, 77, 95, 101, 107, 110};
constexpr int DIAS10_5[] = {144, 145, 147};
constexpr int DIAS10_6[] = {22, 25, 28, 40, 43, 52, 58, 64, 70, 76, 94, 100, 106, 109};

// The national-team tournaments share these days in both formats.
constexpr int DIAS_SELECOES[] = {78, 79, 81, 82, 84, 85, 87};

// Codes 0 to 6 pick the table for the club-count format; every other code, 7, 8 and 9 included,
// gets the same national-team days.
std::span<const int> diasdocodigo(bool vinte, int codigo) {
    switch (codigo) {
        case 0: return vinte ? std::span<const int>(DIAS20_0) : std::span<const int>(DIAS10_0);
        case 1: return vinte ? std::span<const int>(DIAS20_1) : std::span<const int>(DIAS10_1);
        case 2: return vinte ? std::span<const int>(DIAS20_2) : std::span<const int>(DIAS10_2);
        case 3: return vinte ? std::span<const int>(DIAS20_3) : std::span<const int>(DIAS10_3);
        case 4: return vinte ? std::span<const int>(DIAS20_4) : std::span<const int>(DIAS10_4);
        case 5: return vinte ? std::span<const int>(DIAS20_5) : std::span<const int>(DIAS10_5);
        case 6: return vinte ? std::span<const int>(DIAS20_6) : std::span<const int>(DIAS10_6);
        default: return DIAS_SELECOES;
    }
}

// True only for a friendly booked on exactly this date and not yet played; a played one on the
// same date does not count.
bool amistosopendente(const Jogo& jogo, data d) {
    for (const amistoso_& a : jogo.amistosos)
        if (!a.jogado && a.data == d) return true;
    return false;
}

} // namespace

void montacalendario(Jogo& jogo) {
    const estadojogo_& e = jogo.estado;
    const int a = ano(jogo);

    // Day 1 is the first Wednesday of the year; then Wednesday, Thursday, Sunday, ...
    data d = codificadata(a, 1, 1);
    while (diadasemana(d) != 4) d += 1;
    for (int n = 1; n <= DIAS_TEMPORADA; ++n) {
        // The gaps repeat 1, 3, 3: from day 1 on a Wednesday, days 2 to 5 fall on Thursday (+1),
        // Sunday (+3), Wednesday (+3) and Thursday (+1), three match days a week.
        if (n > 1) d += ((n - 2) % 3 == 0) ? 1 : 3;
        // Every day starts with code -1, no competition, so a day listed in no marked table is
        // skipped by proximodia.
        jogo.calendario[n] = diajogo_{n, d, -1};
    }

    const bool vinte = formato20(jogo);
    // Each call overwrites the codes of its days, so if two marked tables share a day the later
    // call wins.
    auto marca = [&](int codigo) {
        for (int dia : diasdocodigo(vinte, codigo)) jogo.calendario[dia].competicao = codigo;
    };
    marca(0);
    marca(1);
    if (e.jogacopanacional) marca(2);
    if (e.jogaestaduais) marca(3);
    // Both continental tables wait for the second season; code 5 days are marked under the same
    // option as code 4.
    if (e.jogacontinental1 && e.temporada > 1) {
        marca(4);
        marca(5);
    }
    if (e.jogacontinental2 && e.temporada > 1) marca(6);
    // With ano as 2009 plus the season, season 1 (2010, and 2010 % 4 == 2) marks the World Cup
    // days, 2011 the Copa América days and 2012 the Euro days.
    if (e.jogacopamundo && a % 4 == 2) marca(7);
    if (e.jogacopaamerica && a % 4 == 3) marca(8);
    if (e.jogaeurocopa && a % 4 == 0) marca(9);

    // A current day outside 1..DIAS_TEMPORADA leaves dataatual as it was.
    if (e.diaatual >= 1 && e.diaatual <= DIAS_TEMPORADA) jogo.dataatual = jogo.calendario[e.diaatual].data;
}

std::vector<data> datasdacompeticao(const Jogo& jogo, int competicao) {
    std::vector<data> datas;
    for (const diajogo_& dia : jogo.calendario)
        if (dia.competicao == competicao) datas.push_back(dia.data);
    return datas;
}

void definediaatual(Jogo& jogo, int dia) {
    jogo.estado.diaatual = dia;
    if (dia >= 1 && dia <= DIAS_TEMPORADA) jogo.dataatual = jogo.calendario[dia].data;
}

int proximodia(Jogo& jogo) {
    // The scan starts after the current day, or at day 1 when diaatual is 0 or less. It stops
    // short of the last day, which the fallback below always lands on.
    for (int n = std::max(jogo.estado.diaatual + 1, 1); n < DIAS_TEMPORADA; ++n) {
        const diajogo_& dia = jogo.calendario[n];
        // A national-team day counts only while the year's tournament is under way.
        if ((dia.competicao >= 1 && dia.competicao <= 6) ||
            (dia.competicao >= 7 && dia.competicao <= 9 && torneioemandamento(jogo)) ||
            (dia.competicao == 0 && amistosopendente(jogo, dia.data))) {
            definediaatual(jogo, n);
            return dia.competicao;
        }
    }
    definediaatual(jogo, DIAS_TEMPORADA);
    return jogo.calendario[DIAS_TEMPORADA].competicao;
}

// Linear scan; the first league of that country wins.
int ligadopais(const Jogo& jogo, int pais) {
    for (size_t i = 0; i < jogo.ligas.size(); ++i)
        if (jogo.ligas[i].pais == pais) return static_cast<int>(i);
    return -1;
}

} // namespace quintaro
