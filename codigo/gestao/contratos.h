#pragma once
// Contracts of the human clubs' players: what a player demands, signing, the
// reminders of contracts running out and the automatic renewal of ended ones.
#include <cstdint>
#include <string>

#include "dados/jogo.h"
#include "utils/traducao.h"

namespace quintaro {

// "Contrato por:" choices, by index (Portuguese: the screen translates them).
enum DuracaoContrato : int { SEIS_MESES = 0, UM_ANO = 1, DOIS_ANOS = 2 };
inline constexpr const char* NOMES_DURACAO[3] = {TRADUZIVEL("6 meses"), TRADUZIVEL("1 ano"), TRADUZIVEL("2 anos")};
// The up/down control of "Novo salário:" moves by this much within these bounds.
inline constexpr int64_t PASSO_SALARIO = 500;

// The least weekly wage (whole $) the player accepts for a contract of length `duracao`.
int64_t exigencia(const Jogo& jogo, int jogador, int duracao);

// What "Oferecer" met: signed, above the player's limit, refused (he names his
// minimum), or an offer the game cannot take (the message says why).
enum class RespostaContrato { assinado, acimadolimite, recusado, invalido };
struct Proposta {
    RespostaContrato resposta = RespostaContrato::invalido;
    int64_t exigencia = 0;  // the demand for this length
    std::string mensagem;   // empty once signed
};
// "Oferecer" with a weekly wage `oferta` (whole $) for the length `duracao`.
Proposta propoecontrato(Jogo& jogo, int jogador, int64_t oferta, int duracao);

// Signing at `salario` whole $ a week: off the sale list, new end date, thanks for a
// raise above 30 %, the club's wage bill recomputed.
void assinacontrato(Jogo& jogo, int jogador, int64_t salario, int duracao);

// Run while a human club's screen is built: renews ended contracts for 12 weeks when
// the option is on, and sends the "ending" and "ended" reminders the options ask for.
void avisoscontrato(Jogo& jogo, int clube);

} // namespace quintaro
