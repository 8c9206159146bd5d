#pragma once
// Friendlies: human coaches arrange them on the calendar's free days (code 0), against
// any real club, paying the computer club's fee at once. A friendly day is played only
// when a friendly was arranged on it; it brings the home club its gate receipts and
// costs energy, but counts for no table, confidence or training.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "dados/jogo.h"

namespace quintaro {

// The calendar days (1..148) on which the club may arrange a friendly, in day order. In
// pre-season mode only up to the first league or state-championship day, whose text
// ("Camp. nacional se inicia em " / "Camp. estadual se inicia em " + date) goes to `inicio`.
std::vector<int> datasamistoso(const Jogo& jogo, int clube, bool pretemporada, std::string* inicio = nullptr);
// Real clubs other than the club, by name in byte order.
std::vector<int> adversariosamistoso(const Jogo& jogo, int clube);
// The fee the opponent asks, in whole $ ("Em casa": the club plays at home).
int64_t cotaamistoso(const Jogo& jogo, int clube, int adversario, bool emcasa);

enum class ResultadoAmistoso { marcado, ocupado, semdinheiro, recusado };
// Arranges a friendly on calendar day `dia`. `confirma` is the "Confirmação de amistoso"
// answer, asked with the dialogue's text only after the engagement and cash checks.
// No `confirma` means "Sim".
ResultadoAmistoso marcaamistoso(Jogo& jogo, int clube, int adversario, int dia, bool emcasa,
                                const std::function<bool(const std::string&)>& confirma = {});
// The confirmation text of the dialogue for that opponent and fee.
std::string textoconfirmacaoamistoso(const Jogo& jogo, int adversario, int64_t cota);
// The result line of the screen for an answer.
std::string textoresultadoamistoso(const Jogo& jogo, ResultadoAmistoso r, int adversario, int64_t cota);

// A pending friendly of the club on that calendar day.
bool temamistoso(const Jogo& jogo, int clube, int dia);
// Some pending friendly on that calendar day; one that involves a human club.
bool diadeamistoso(const Jogo& jogo, int dia);
bool humanoemamistoso(const Jogo& jogo, int dia);
// The pending friendlies of the current day (indices into `amistosos`), in list order.
std::vector<int> amistososdodia(const Jogo& jogo);
// After a friendly day: its friendlies are played.
void encerraamistososdodia(Jogo& jogo);
// A coach leaving his club: the club's pending friendlies are cancelled (no fee comes
// back), except on a friendly day.
void cancelaamistosos(Jogo& jogo, int clube);

// The pre-season offer at the season boundary: "Amistosos de Pré-temporada" asked once,
// then the pre-season friendly screen of each human coach in slot order.
void ofereceamistosospretemporada(Jogo& jogo);
// What a coach with no screen arranges: home friendlies on the free dates (in the pre-season,
// or in the season from the club screen), each against the opponent whose expected gate best
// pays its fee (and the week's wages on the early days that charge them), none where nothing
// pays; two in a season at most.
void amistosoautomatico(Jogo& jogo, int clube, bool pretemporada = true);

} // namespace quintaro
