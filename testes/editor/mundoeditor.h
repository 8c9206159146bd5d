/*
 * Builds small game folders for the editor's tests. Each builder fills one club or national-team
 * record in memory and passes it to the game's own writers, gravaclube and gravaselecao. Each
 * record starts from novoarquivoclube or novoarquivoselecao, so any field not set here keeps that
 * record's default. bytesde reads a file back whole; danifica uses it to truncate a written file,
 * and the tests use it to compare files byte for byte.
 */
#pragma once
// Small game folders for the editor's tests, written with the game's own writers.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "apoio.h"
#include "dados/arquivosclube.h"
#include "utils/arquivo.h"

namespace quintaro::teste {

// A file that learquivo cannot read comes back as an empty vector, so comparing a missing file
// means comparing against zero bytes.
inline std::vector<uint8_t> bytesde(const std::filesystem::path& p) { return learquivo(p).value_or(std::vector<uint8_t>{}); }

// A club of `jogadores` players: a goalkeeper first, then outfield players; 11 starters.
inline void clubeeditor(const std::filesystem::path& pasta, const std::string& arquivo, const std::string& nome, int pais,
                        int nivel, int jogadores) {
    arquivoclube_ a = novoarquivoclube();
    timearq_& c = a.cabecalho;
    c.pais = static_cast<uint8_t>(pais);
    c.nivel = static_cast<uint8_t>(nivel);
    c.nome.define(nome);
    c.nomecompleto.define(nome + " Futebol Clube");
    c.estadio.define("Estádio de " + nome);
    c.arquivo.define(arquivo);
    c.tecnico.define("Técnico " + nome);
    c.cor = 0x000000C0;
    c.cortexto = 0x00FFFFFF;
    // Counts above VAGAS_CLUBE are cut off there. From slot 1 on, the position cycles as 1 + s %
    // 4, so slot 5 gets 2 and slot 4 gets 1. Slots 0 to 10 are the starters.
    for (int s = 0; s < jogadores && s < VAGAS_CLUBE; ++s) {
        a.elenco.nome[s].define(nome + " " + std::to_string(s + 1));
        a.elenco.posicao[s] = static_cast<uint8_t>(s == 0 ? 0 : 1 + s % 4);
        a.elenco.titular[s] = s < 11;
        a.elenco.idade[s] = static_cast<uint8_t>(20 + s % 15);
        a.elenco.nacionalidade[s] = static_cast<uint8_t>(pais);
        a.elenco.habilidade1[s] = s == 0 ? 2 : 9;
        a.elenco.habilidade2[s] = s == 0 ? 1 : 11;
        a.elenco.lado[s] = static_cast<uint8_t>(s % 2);
    }
    gravaclube(pasta, a.cabecalho, a.elenco);
}

inline void selecaoeditor(const std::filesystem::path& pasta, int pais, int nivel, int jogadores) {
    selecaoarq_ r = novoarquivoselecao().registro;
    r.pais = pais;
    r.nivel = nivel;
    r.tecnico.define("Técnico da seleção");
    // The first three called-up players are position 0 with skills 1 and 2. From k = 3 on, the
    // position is 1 + k % 4, so k = 3 gets 4 and k = 4 gets 1.
    for (int k = 0; k < jogadores; ++k) {
        r.nome[k].define("Convocado " + std::to_string(k + 1));
        r.posicao[k] = k < 3 ? 0 : 1 + k % 4;
        r.idade[k] = 20 + k % 10;
        r.habilidade1[k] = k < 3 ? 1 : 5;
        r.habilidade2[k] = k < 3 ? 2 : 6;
    }
    r.numjogadores = jogadores;
    gravaselecao(pasta, r);
}

// A file cut short: the editor must show it and leave it alone.
inline void danifica(const std::filesystem::path& arquivo, size_t tamanho) {
    // resize shortens the bytes, or pads with zeros if tamanho is larger, and the file is then
    // rewritten from scratch because of trunc.
    std::vector<uint8_t> b = bytesde(arquivo);
    b.resize(tamanho);
    std::ofstream(arquivo, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(b.data()),
                                                                   static_cast<std::streamsize>(b.size()));
}

} // namespace quintaro::teste
