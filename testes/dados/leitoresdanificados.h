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
#include "gestao/ciclo.h"

namespace quintaro::teste {

enum class Leitor { jogosalvo, clube, selecao, configuracao };

// Plays `dias` match days of a loaded game the computer's way, then saves it and
// loads the save back. A damaged value that was taken must not make the game
// save itself into a file it then refuses (a lost game), nor leave the ranges.
inline void jogaerecarrega(Jogo& j, int dias) {
    entranojogo(j);
    for (int jogados = 0, passos = 0; jogados < dias && passos < 50 * dias; ++passos)
        jogados += avancasemtela(j).etapa == Etapa::posrodada;
    if (const char* fora = incoerencia(j))
        throw std::logic_error(std::string("jogo fora das faixas depois de jogar: ") + fora);
    const std::vector<uint8_t> imagem = imagemjogo(j);
    Jogo volta(j.pasta);
    if (imagem.empty() || leimagemjogo(imagem, volta) != ResultadoCarga::ok)
        throw std::logic_error("o jogo salvo depois de jogar é recusado");
}

inline void gravabruto(const std::filesystem::path& p, const uint8_t* d, size_t n) {
    std::ofstream(p, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(d),
                                                               static_cast<std::streamsize>(n));
}

// Reads `d` as a file of that kind from `pasta` (a game folder of its own).
// True when the file was taken (a save loaded, a club or national team made).
// With `dias`, a save that loads is then played that many days, saved and loaded back.
inline bool provaleitor(Leitor qual, const uint8_t* d, size_t n, const std::filesystem::path& pasta, int dias = 0) {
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
        if (dias > 0) jogaerecarrega(j, dias);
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
