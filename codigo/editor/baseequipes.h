#pragma once
// The team editor's working copy of the club and national-team files, and every
// editing rule the screens call. Each change goes to its file at once through the
// game's writers, and the copy changes only once the file holds it: a failed write
// leaves both the file and the copy as they were. No Qt here.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "dados/arquivosclube.h"
#include "dados/pastasmundo.h"
#include "dados/vocabulario.h"

namespace quintaro {

// One club file as the editor holds it.
struct ClubeEditor {
    std::string arquivo;   // name on disk, with its extension (UTF-8)
    timearq_ cabecalho;    // its file-name field holds the name without ".q10"
    elencoarq_ elenco;
    bool danificado = false;  // shown, never written unless the person saves it (F2)
    bool proprio = false;     // the file is the player's own (in the player's teams/)
    bool instalado = false;   // the game ships a file of this name
    // The player changed a club that ships with the game: it can be restored.
    bool alterado() const { return proprio && instalado; }
};

// The national-team file of one country code (202 places).
struct SelecaoEditor {
    bool existe = false;       // teams/selecoes/<code>.s10 was read
    bool danificado = false;
    selecaoarq_ registro;
    bool proprio = false;
    bool instalado = false;
    bool alterado() const { return proprio && instalado; }
    // In the grid: a whole file with a coach, or a damaged one (so that it can be seen).
    bool listada() const { return existe && (danificado || !registro.tecnico.vazia()); }
};

// What the club dialogs fill in (UTF-8 text).
struct DadosClube {
    std::string nomecompleto, nome, tecnico, estadio, arquivo;  // arquivo: without ".q10"
    int pais = PAIS_BRASIL;
    int estado = 0;
    int nivel = 0;          // 0..50 or 255
    int32_t cor = 0x00FFFFFF;      // 0x00BBGGRR
    int32_t cortexto = 0;
    std::string escudo;     // crest name without extension; empty = none
};

struct DadosSelecao {
    int pais = PAIS_BRASIL;
    std::string tecnico;
    int nivel = 15;         // 1..25
    int32_t cor = 0x00FFFFFF;
    int32_t cortexto = 0;
    std::string simbolo;
};

struct DadosJogador {
    std::string nome;
    int posicao = GOLEIRO;
    int pais = PAIS_BRASIL;   // ignored for a national team: its players are of its country
    int idade = 25;           // 16..42
    int habilidade1 = 0, habilidade2 = 0;  // goalkeeper 0..3, the others 4..13
    int lado = 0;             // 0 right, 1 left
    bool estrela = false;
    bool titular = false;     // shown only; the dialogs never change it
};

enum class Modo { clubes, selecoes };

// The answer of an editing operation: done, refused (a message for the person, nothing
// changed), or failed (a file could not be written; the old one stays as it was).
struct Resultado {
    enum Tipo { ok, recusa, falha } tipo = ok;
    std::string mensagem;
    explicit operator bool() const { return tipo == ok; }
    static Resultado recusado(std::string m) { return {recusa, std::move(m)}; }
    static Resultado falhou(std::string m) { return {falha, std::move(m)}; }
};

enum class ColunaClube { clube, pais, nivel };
enum class ColunaSelecao { selecao, pais, nivel };

constexpr int IDADE_MINIMA = 16, IDADE_MAXIMA = 42;
constexpr int MAX_JOGADORES_LISTA = 25;  // both modes, though a national-team file has 28 slots
constexpr int MAX_TITULARES = 11;
constexpr int NIVEL_ESPECIAL = 255;      // a club level the game plays as 9

class BaseEquipes {
public:
    // The world the editor reads (the installed teams/ under the player's own); every change
    // is written to the player's teams/, or in place when the world is one folder.
    explicit BaseEquipes(PastasMundo mundo);
    const PastasMundo& mundo() const { return mundo_; }

    // Loading in steps, so that the loading screen can count: the club files found,
    // one read each (in that order), then every national-team file.
    int listaclubes();
    void lerclube(int k);
    void lerselecoes();
    void carregatudo();

    const std::vector<ClubeEditor>& clubes() const { return clubes_; }
    const ClubeEditor& clube(int c) const { return clubes_.at(static_cast<size_t>(c)); }
    const SelecaoEditor& selecao(int pais) const { return selecoes_.at(static_cast<size_t>(pais)); }
    int numclubes() const { return static_cast<int>(clubes_.size()); }

    // The grids' rows in the order of a header click: club positions / country codes.
    std::vector<int> ordemclubes(ColunaClube coluna, bool crescente = true) const;
    std::vector<int> ordemselecoes(ColunaSelecao coluna, bool crescente = true) const;

    // Clubs and national teams.
    DadosClube dadosclube(int c) const;
    DadosSelecao dadosselecao(int pais) const;
    Resultado novoclube(const DadosClube& d);   // the new club goes to the end of the list
    Resultado editaclube(int c, const DadosClube& d);
    Resultado excluiclube(int c);
    // Whether the club may be deleted at all (asked before the person confirms).
    Resultado podeexcluirclube(int c) const;
    Resultado escudoclube(int c, const std::string& nome);
    Resultado salvaclube(int c);               // F2: written again as it is (also a damaged one)
    Resultado novaselecao(const DadosSelecao& d);
    Resultado editaselecao(int pais, const DadosSelecao& d);
    Resultado simboloselecao(int pais, const std::string& nome);
    Resultado salvaselecao(int pais);
    // Takes the player's copy away, so that the installed file counts again (and is shown).
    Resultado restauraclube(int c);
    Resultado restauraselecao(int pais);

    // Players of a club (equipe = club position) or a national team (equipe = country code).
    // `vaga` is the slot 0..24 (club) or 0..27 (national team).
    std::vector<int> vagasocupadas(Modo m, int equipe) const;
    int titulares(Modo m, int equipe) const;
    DadosJogador jogador(Modo m, int equipe, int vaga) const;
    Resultado adicionajogador(Modo m, int equipe, const DadosJogador& d);
    Resultado editajogador(Modo m, int equipe, int vaga, const DadosJogador& d);
    Resultado excluijogador(Modo m, int equipe, int vaga);
    Resultado alternatitular(Modo m, int equipe, int vaga);
    Resultado envelhece(int clube, int vaga);                // F5: one year more, not above 42
    Resultado definelado(int clube, int vaga, int lado);     // F8 left, F9 right
    Resultado movejogador(int origem, int vaga, int destino);  // "Transferir jogador"
    Resultado convoca(int clube, int vaga);                  // dragged onto the national teams

    // Whether a team's file may be changed (a damaged one is only shown); the refusal says why.
    Resultado podemudar(Modo m, int equipe) const {
        return m == Modo::clubes ? podemudarclube(equipe) : podemudarselecao(equipe);
    }

    // The country offered for the next player of a club: the last one chosen, else the club's.
    int paispadrao(int clube) const;

private:
    Resultado gravaclube_(int c, ClubeEditor& novo);
    Resultado gravaselecao_(int pais, SelecaoEditor& nova);
    Resultado podemudarclube(int c) const;
    Resultado podemudarselecao(int pais) const;

    PastasMundo mundo_;
    std::vector<ArquivoMundo> arquivos_;
    std::vector<ClubeEditor> clubes_;
    std::vector<SelecaoEditor> selecoes_;
    int paisescolhido_ = -1;
};

// Messages of the checks, for screens that check a field before the whole form.
Resultado validanomejogador(const std::string& nome);

} // namespace quintaro
