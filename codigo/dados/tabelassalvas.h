#pragma once
// The 34 saved tables in file order, for the code that walks them all.
#include "dados/jogo.h"

namespace quintaro {

// The 34 saved tables in file order. Growing tables are visited as f(t...),
// fixed ones as f(count word, t...). With several games the same table of each
// is handed over together.
template <class F, class... J>
inline void paracadatabela(F&& f, J&... j) {
    f(j.jogadores...);
    f(j.times...);
    f(j.selecoes...);
    f(j.tecnicos...);
    f(4, j.precospadrao...);  // the count word is one less than its five rows
    f(j.financas...);
    f(j.resultados...);
    f(16, j.jogosselecoes...);
    f(6, j.jogosmundial...);
    f(27, j.estaduais...);
    f(j.sumulas...);
    f(j.convocados...);
    f(j.mensagens...);
    f(j.amistosos...);
    f(j.ligas...);
    f(j.partidas...);
    f(j.historicoeventos...);
    f(j.colocacoes...);
    f(j.campeoes...);
    f(j.historicoartilheiros...);
    f(j.historicotimes...);
    f(j.transferencias...);
    f(j.contratacoestecnicos...);
    f(j.obras...);
    f(j.emprestimos...);
    f(j.candidatosquarta...);
    f(j.notasjogo...);
    f(j.notassubst...);
    f(j.estatisticas...);
    f(j.artilheiros...);
    f(j.presencas...);
    f(j.competicoes...);
    f(j.historicotecnicos...);
    f(j.escalacoessalvas...);
}

} // namespace quintaro
