#pragma once
// One damaged input through the readers a player's files go through: the saved
// game loader, the club and national-team readers and the settings reader.
// Used by the mutation test and by the libFuzzer target alike.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "dados/arquivosclube.h"
#include "dados/coerencia.h"
#include "dados/configuracao.h"
#include "dados/jogosalvo.h"

namespace quintaro::teste {

enum class Leitor { jogosalvo, clube, selecao, configuracao };

inline void gravabruto(const std::filesystem::path& p, const uint8_t* d, size_t n) {
    std::ofstream(p, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(d),
                                                               static_cast<std::streamsize>(n));
}

// Reads `d` as a file of that kind from `pasta` (a game folder of its own).
// True when the file was taken (a save loaded, a club or national team made).
inline bool provaleitor(Leitor qual, const uint8_t* d, size_t n, const std::filesystem::path& pasta) {
    Telas calado;
    switch (qual) {
    case Leitor::jogosalvo: {
        gravabruto(pasta / "sav" / "danificado.s10", d, n);
        Jogo j(pasta);
        j.telas = &calado;
        if (carregajogo(j, "danificado.s10") != ResultadoCarga::ok) return false;
        previa(pasta, "danificado.s10");
        // What the game goes on with keeps every guarded value in range.
        if (!coerente(j)) throw std::logic_error("jogo carregado fora das faixas");
        return true;
    }
    case Leitor::clube: {
        gravabruto(pasta / "teams" / "danificado.q10", d, n);
        Jogo j(pasta);
        j.telas = &calado;
        for (const EntradaCatalogo& e : catalogaclubes(pasta)) (void)e.jogavel();
        const arquivoclube_ arq = lerclube(pasta, "danificado.q10");
        j.times.push_back(registrozerado<time_>());
        converteclube(j, 0, arq);
        convertejogadores(j, 0, arq);
        escudo(j, 0);
        miniescudo(j, 0);
        return j.jogadores.size() > 1;
    }
    case Leitor::selecao: {
        gravabruto(pasta / "teams" / "selecoes" / "65.s10", d, n);
        Jogo j(pasta);
        j.telas = &calado;
        return carregaselecoes(j) > 0;
    }
    case Leitor::configuracao: {
        gravabruto(pasta / "quintaro.ini", d, n);
        estadojogo_ e = registrozerado<estadojogo_>();
        lerconfiguracao(pasta, e);
        gravaconfiguracao(pasta, "opsom", "1");
        return true;
    }
    }
    return false;
}

} // namespace quintaro::teste
