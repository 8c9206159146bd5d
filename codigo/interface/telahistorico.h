#pragma once
// The history screens: a club's retrospect and titles, its fixtures this season, the
// meetings of two clubs, a player's history, the champions of every competition, the
// top scorers, and the club and coach rankings.
#include <QString>
#include <QStringList>

#include "competicoes/campanhas.h"
#include "interface/telabase.h"
#include "interface/telafinancas.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace quintaro {

struct Jogo;
class RotuloHtml;

// "Retrospecto": the club season by season, its titles and its titles table, and the
// two club charts.
class TelaRetrospecto : public TelaDoClube {
    Q_OBJECT
public:
    enum Coluna { ANO = 0, CAMPEONATO, COLOCACAO, J, V, D, E, GP, GC, NUM_COLUNAS };
    TelaRetrospecto(Jogo& jogo, int clube, QWidget* pai = nullptr);
    QString titulo() const;
    QTableWidget* grade() const { return grade_; }
    // "Títulos" and its lines.
    QString textotitulos() const;
    QTableWidget* quadro() const { return quadro_; }
    QPushButton* botaorodadas() const { return rodadas_; }
    QPushButton* botaotemporadas() const { return temporadas_; }

private:
    RotuloHtml *titulo_, *titulos_;
    QTableWidget *grade_, *quadro_;
    QPushButton *rodadas_, *temporadas_;
};

// The club fixtures list of this season with its filter; a played match opens its report.
class TelaJogosTime : public TelaDoClube {
    Q_OBJECT
public:
    enum Coluna { DATA = 0, LOCAL, ADVERSARIO, RESULTADO, CAMPEONATO, PUBLICO, RENDA, NUM_COLUNAS };
    TelaJogosTime(Jogo& jogo, int clube, QWidget* pai = nullptr);
    QComboBox* filtro() const { return filtro_; }
    QTableWidget* grade() const { return grade_; }
    void mostra(FiltroJogos f);
    // The match sheet of a row, -1 when not played.
    int sumuladalinha(int linha) const;

private:
    QComboBox* filtro_;
    QTableWidget* grade_;
    std::vector<JogoDoClube> jogos_;
};

// "Mostrar confrontos": every meeting of two clubs and its summary.
class TelaConfrontos : public TelaBase {
    Q_OBJECT
public:
    enum Coluna { ANO = 0, LOCAL, COMPETICAO, RESULTADO, NUM_COLUNAS };
    TelaConfrontos(Jogo& jogo, int clube1, int clube2, QWidget* pai = nullptr);
    QComboBox* clube1() const { return clube1_; }
    QComboBox* clube2() const { return clube2_; }
    QPushButton* botaomostrar() const { return mostrar_; }
    QTableWidget* grade() const { return grade_; }
    QString resumo() const;

private:
    void mostra();
    Jogo& jogo_;
    QComboBox *clube1_, *clube2_;
    QPushButton* mostrar_;
    QTableWidget* grade_;
    RotuloHtml* resumo_;
};

// A player's matches season by season ("<<", ">>") and his chart.
class TelaHistoricoJogador : public TelaBase {
    Q_OBJECT
public:
    enum Coluna { DATA = 0, JOGO, NOTA, NUM_COLUNAS };
    TelaHistoricoJogador(Jogo& jogo, int jogador, QWidget* pai = nullptr);
    QTableWidget* grade() const { return grade_; }
    QString textotemporada() const;
    // The line under the matches: why there are none to list (empty when there are).
    QString textonotas() const;
    QPushButton* botaoanterior() const { return anterior_; }
    QPushButton* botaoproxima() const { return proxima_; }
    QPushButton* botaografico() const { return grafico_; }
    int temporada() const { return temporada_; }

private:
    void mostra();
    Jogo& jogo_;
    int jogador_;
    int temporada_;
    std::vector<int> temporadas_;
    RotuloHtml *nome_, *resumo_, *notas_;
    QTableWidget* grade_;
    QPushButton *anterior_, *proxima_, *grafico_;
};

// "Galeria de Troféus": the champions of one competition season by season ("Ver:").
class TelaCampeoes : public TelaBase {
    Q_OBJECT
public:
    enum Coluna { ANO = 0, CLUBE, VICE, TECNICO, NUM_COLUNAS };
    explicit TelaCampeoes(Jogo& jogo, QWidget* pai = nullptr);
    QComboBox* ver() const { return ver_; }
    QTableWidget* grade() const { return grade_; }
    // What the gallery says while it has no champion to show (empty otherwise).
    QString textovazio() const;

private:
    void mostra();
    Jogo& jogo_;
    QComboBox* ver_;
    QTableWidget* grade_;
    RotuloHtml* vazio_;
};

// "Artilheiros": this season's scorers of a competition, every season's totals, or the
// past seasons' top scorers; the first 100 rows unless asked for all.
class TelaArtilheiros : public TelaBase {
    Q_OBJECT
public:
    static constexpr int TODAS = -1, ANTERIORES = -2;  // the "Ver:" entries that are not a competition
    explicit TelaArtilheiros(Jogo& jogo, QWidget* pai = nullptr);
    QComboBox* ver() const { return ver_; }
    QTableWidget* grade() const { return grade_; }
    QString nota() const;
    QPushButton* botaotodos() const { return todos_; }

private:
    void mostra();
    Jogo& jogo_;
    bool mostratodos_ = false;
    QComboBox* ver_;
    QTableWidget* grade_;
    RotuloHtml* nota_;
    QPushButton* todos_;
};

// "Ranking de clubes": "Ranking por Colocação" and "Ranking por pontos corridos", by
// country or "Internacional".
class TelaRankingClubes : public TelaBase {
    Q_OBJECT
public:
    explicit TelaRankingClubes(Jogo& jogo, QWidget* pai = nullptr);
    QComboBox* ver() const { return ver_; }
    QTabWidget* abas() const { return abas_; }
    QTableWidget* colocacao() const { return colocacao_; }
    QTableWidget* pontoscorridos() const { return corridos_; }
    QString legenda() const;
    static QStringList colunascolocacao(bool internacional);

private:
    void mostra();
    Jogo& jogo_;
    QComboBox* ver_;
    QTabWidget* abas_;
    QTableWidget *colocacao_, *corridos_;
    RotuloHtml* legenda_;
};

// "Ranking de Técnicos": the coaches of a country or "Internacional" with their title
// columns; the selected coach's titles listed beside.
class TelaRankingTecnicos : public TelaBase {
    Q_OBJECT
public:
    enum Coluna { TECNICO = 0, TIME, M, L, S, N, C, E, PONTOS, NUM_COLUNAS };
    explicit TelaRankingTecnicos(Jogo& jogo, QWidget* pai = nullptr);
    QComboBox* ver() const { return ver_; }
    QTableWidget* grade() const { return grade_; }
    QString obs() const;
    QString titulos() const;

private:
    void mostra();
    void mostratitulos();
    Jogo& jogo_;
    QComboBox* ver_;
    QTableWidget* grade_;
    RotuloHtml *obs_, *titulos_;
};

// Opening them over another screen (modal, deleted when closed).
TelaRetrospecto* abreretrospecto(Jogo& jogo, int clube, QWidget* pai);
TelaJogosTime* abrejogostime(Jogo& jogo, int clube, QWidget* pai);
TelaConfrontos* abreconfrontos(Jogo& jogo, int clube1, int clube2, QWidget* pai);
TelaHistoricoJogador* abrehistoricojogador(Jogo& jogo, int jogador, QWidget* pai);

} // namespace quintaro
