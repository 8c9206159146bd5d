#pragma once
// The one door for money: every change of a club's cash and of its season account
// goes through these few bookings, so that what the balance sheet shows adds up and
// a test can tell a booking from a change made behind its back.
#include <cstdint>

#include "dados/jogo.h"

namespace quintaro {

// Whole $ into or out of `caixa`. Cash may become negative.
void credita(Jogo& jogo, int clube, int64_t valor);
void debita(Jogo& jogo, int clube, int64_t valor);
// The few bookings smaller than a whole $ (the cents a transfer leaves), in `moeda` units.
void creditamoeda(Jogo& jogo, int clube, moeda valor);
// A redraw (season start, new coach): the cash becomes `valor` whole $.
void redefinecaixa(Jogo& jogo, int clube, int64_t valor);

// The club's season account, grown to the clubs table when needed.
financas_& contadoclube(Jogo& jogo, int clube);
// One field of the account: `lancaconta` adds, `defineconta` replaces; both keep
// the field within 32 bits.
void lancaconta(Jogo& jogo, int clube, int32_t financas_::*campo, int64_t valor);
void defineconta(Jogo& jogo, int clube, int32_t financas_::*campo, int64_t valor);

// Sum of every field of an account, which the bookings' running total follows.
int64_t somaconta(const financas_& f);

} // namespace quintaro
