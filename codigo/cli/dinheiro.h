#pragma once
// What the simulator tells of the human clubs' money and contracts each season.
#include <map>
#include <set>
#include <vector>

#include "dados/jogo.h"

namespace quintaro::cli {

class ContasHumanos {
public:
    // After every played day, before "Continuar >>" (which may close the season and
    // clear its account): the contracts renewed or run out, the cash and the account.
    void observa(const Jogo& jogo);
    // One line per human club for the season just closed; the counts start again.
    void imprime(const Jogo& jogo);

private:
    std::map<int, double> fimcontrato_;           // player -> end date last seen
    std::set<int> expirados_;                     // players whose contract has run out
    std::map<int, int> renovados_, terminados_;   // by club, this season
    std::map<int, std::pair<int64_t, financas_>> contas_;  // by club: cash and account last seen
    struct Elenco {
        int jogadores = 0, comcontrato = 0;
    };
    std::map<int, Elenco> elencos_;  // by club: squad size and players under contract last seen
};

} // namespace quintaro::cli
