#pragma once
// The coach's career: the board's and supporters' confidence, dismissals and
// their replacements, job offers, resignation and the list of human coaches.
// A coach takes or leaves a club only through `assumeclube` and `deixaclube`.
#include <string>
#include <vector>

#include "dados/jogo.h"

namespace quintaro {

// Confidence of one club after one match. desfecho: 1 win, 0 draw, 2 loss; lado: 1 when the
// home side won or the club drew at home, 2 when the away side won or the club drew away;
// difnivel = own `nivel` − opponent's. Competition 1 league, 3 state championship, others
// (continental cups) move only by the difference of level.
void atualizaconfianca(Jogo& jogo, int competicao, int clube, int desfecho, int lado, int difnivel);
// Both clubs of a finished match.
void confiancadapartida(Jogo& jogo, int competicao, int mandante, int golsmandante, int golsvisitante, int visitante);
// Every match of the competition played on the day `dia` (league, state championship,
// continental cups).
void confiancadodia(Jogo& jogo, int competicao, data dia);

void assumeclube(Jogo& jogo, int clube, int tecnico);
void deixaclube(Jogo& jogo, int clube, int tecnico);

// Replacement for a computer club's dismissed coach: the coach found and whether he is
// poached from another club (-1 when nobody is found).
struct Substituto {
    int tecnico = -1;
    bool aliciado = false;
};
Substituto substitutocomputador(Jogo& jogo, int clube, bool diadeliga);
// Replacement for a human club's coach: always a coach, a new one when nobody else is free.
int substitutohumano(Jogo& jogo, int clube);

// Every club with a division gets a coach when it has none (a club that came up from
// outside the divisions after its coach was taken away).
void completatecnicos(Jogo& jogo);

// The texts of the dismissal screens, in the player's language.
std::string motivodemissaohumano(const time_& t);
std::string motivodemissaocomputador(const time_& t);
// Dismisses the human coach of `clube` with the reason given (already translated): the "Demitido!" screen, the
// replacement, the coach without a club.
void demitehumano(Jogo& jogo, int clube, const std::string& motivo);
// After league and state-championship days (`codigo` is the day's competition).
void verificademissoes(Jogo& jogo, int codigo);
// Human coaches whose club has no national division lose it (`inicio`: at the season
// start, where a Brazilian club still in an active state group is spared).
void demitesemdivisao(Jogo& jogo, bool inicio);

// Job offers (up to four clubs; -1 = empty).
std::vector<int> ofertasdesempregado(Jogo& jogo, int tecnico, bool diaestadual);
std::vector<int> ofertasempregado(Jogo& jogo, int clube);
std::vector<int> ofertasfimtemporada(Jogo& jogo, int clube);
// "Assumir time": the human coach takes the offering club.
void aceitaconvite(Jogo& jogo, int tecnico, int clube);
// Shows the offers (when the first is a club) and takes the one chosen; true when taken.
bool mostraconvites(Jogo& jogo, int tecnico, const std::vector<int>& convites);
// The offers of the cycle: after a league day, after a state day, at the season end.
void convitesdodia(Jogo& jogo, int codigo);
void convitesfimtemporada(Jogo& jogo);

// "Se demitir" for the coach in turn.
void sedemite(Jogo& jogo);
// "Se demitir" on the club screen: the coach leaves, and the turn passes to the next human
// coach who plays today, or the round starts.
void sedemiteepassaavez(Jogo& jogo);

// Human coaches, employed or not, in coach order.
std::vector<int> tecnicoshumanos(const Jogo& jogo);
std::vector<int> tecnicoshumanossemclube(const Jogo& jogo);
// "Adicionar novo": empty on success, else the refusal.
std::string adicionatecnicohumano(Jogo& jogo, const std::string& nome);
// "Remover selecionado": empty on success, else the refusal.
std::string removetecnicohumano(Jogo& jogo, int tecnico);

// Coach moves, newest first (indices into `contratacoestecnicos`).
std::vector<int> contratacoesrecentes(const Jogo& jogo);

// The messages the match books send to human clubs during a round.
void instalaavisos(Jogo& jogo);

} // namespace quintaro
