/*
 * Builds the national-team tournament screen for one tournament code: a titled window with two
 * tabs, the group tables and the knock-out bracket. Each group's rows come from montaclassificacao
 * over that group's slots in the game state, are sorted again here for display, and are placed two
 * groups to a grid row. The bracket reads the knock-out matches from the game's match list and
 * shows team names and scores only once the tournament phase reaches 4. The tables are kept in
 * members so that grupo and chave can hand them out, and abreselecoes opens the screen for the
 * year's tournament, if there is one.
 */
#include "interface/telaselecoes.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "competicoes/calendario.h"
#include "competicoes/classificacao.h"
#include "competicoes/selecoes.h"
#include "dados/jogo.h"
#include "dados/vocabulario.h"
#include "interface/estilo.h"
#include "interface/quadrosqt.h"
#include "interface/textoqt.h"
#include "utils/traducao.h"

namespace quintaro {

TelaSelecoes::TelaSelecoes(const Jogo& jogo, int codigo, QWidget* pai) : TelaBase(pai) {
    const QString nome = q(nometorneio(codigo));
    setWindowTitle(nome);
    setFixedSize(1100, 700);
    const int sede = sedetorneio(jogo, codigo);
    // The title joins the tournament name, the host country and the game year, as "nome - país
    // ano". It is kept in titulo_ and returned by titulo().
    titulo_ = nome + " - " + q(nomepais(sede)) + " " + QString::number(ano(jogo));
    auto* geral = new QVBoxLayout(this);
    geral->addWidget(quintaro::titulo(titulo_, this), 0, Qt::AlignHCenter);
    abas_ = new QTabWidget(this);
    // The tabs are drawn light: their captions in dark text, not the screen's white.
    QPalette pabas = abas_->tabBar()->palette();
    for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) pabas.setColor(r, Qt::black);
    abas_->tabBar()->setPalette(pabas);
    geral->addWidget(abas_, 1);

    // Groups: two columns of tables, on the screen's dark green so the white headings read.
    auto* pagina = new QWidget(abas_);
    QPalette ppag = pagina->palette();
    ppag.setColor(QPalette::Window, QColor(24, 60, 36));
    pagina->setPalette(ppag);
    pagina->setAutoFillBackground(true);
    auto* grade = new QGridLayout(pagina);
    // Host cities are handed out in turn. Group g takes city g and bracket match n takes city n-1,
    // both modulo the list size. With 4 cities, group E (g=4) reuses the first city. An empty list
    // leaves the city off both tabs.
    const std::vector<std::string_view> cidades = cidadessede(jogo, codigo);
    for (int g = 0; g < gruposdotorneio(codigo); ++g) {
        // gruposselecoes[g] holds the team indices of group g. They are copied into a vector
        // because montaclassificacao takes one.
        const auto& vagas = jogo.estado.gruposselecoes[g];
        std::vector<timesort_> linhas = montaclassificacao(jogo, std::vector<int>(std::begin(vagas), std::end(vagas)), codigo);
        // The sort is stable, so teams tied on points, goal difference, goals scored and wins keep
        // the order montaclassificacao gave them. For example, with two teams on 6 points, +2
        // comes before +1; at 6 points, +1 and 4 goals each, the one with more wins goes first.
        std::stable_sort(linhas.begin(), linhas.end(), [](const timesort_& a, const timesort_& b) {
            if (a.pg != b.pg) return a.pg > b.pg;
            if (a.sg != b.sg) return a.sg > b.sg;
            if (a.gp != b.gp) return a.gp > b.gp;
            return a.v > b.v;
        });
        // Groups are lettered from 'A' by index: g=0 is A and g=3 is D.
        QString rotulogrupo = tq("Grupo %1").arg(QChar('A' + g));
        if (!cidades.empty()) rotulogrupo += " - " + q(cidades[static_cast<size_t>(g) % cidades.size()]);
        auto* caixa = new QVBoxLayout;
        caixa->addWidget(rotulo(rotulogrupo, pagina));
        // The eight number columns follow the header order, which matches the valores array below.
        auto* t = gradeleitura(pagina, {tq("Time"), tq("PG"), tq("J"), tq("V"), tq("E"), tq("D"), tq("GP"), tq("GC"), tq("SG")});
        t->setColumnWidth(0, 190);
        for (int c = 1; c <= 8; ++c) t->setColumnWidth(c, 34);
        t->setRowCount(static_cast<int>(linhas.size()));
        for (int l = 0; l < static_cast<int>(linhas.size()); ++l) {
            const timesort_& r = linhas[static_cast<size_t>(l)];
            t->setItem(l, 0, new QTableWidgetItem(iconeescudo(jogo, r.time), nomeclube(jogo, r.time)));
            const int valores[8] = {r.pg, r.j, r.v, r.e, r.d, r.gp, r.gc, r.sg};
            for (int c = 0; c < 8; ++c) {
                auto* it = new QTableWidgetItem(QString::number(valores[c]));
                it->setTextAlignment(Qt::AlignCenter);
                t->setItem(l, c + 1, it);
            }
        }
        // The table is sized for a header plus four rows of 24 px each, 120 px in all.
        t->setFixedHeight(24 + 4 * 24);
        caixa->addWidget(t);
        // Two groups share each grid row. Group g goes to row g/2 and column g%2, so A and B sit
        // on row 0 and C and D on row 1.
        grade->addLayout(caixa, g / 2, g % 2);
        grupos_.append(t);
    }
    abas_->addTab(pagina, tq("Grupos"));

    // Bracket: every knock-out match, with its slot labels until its teams are known.
    chave_ = gradeleitura(abas_, {tq("Jogo"), tq("Local"), tq("Time 1"), tq("Placar"), tq("Time 2")});
    // Code 7 has 16 knock-out rows, and its round names start at "Oitavas". Any other code has 8
    // rows, starting at "Quartas". Row n reads jogosselecoes[n-1] and takes its round name from
    // entry n-1 of the matching table below.
    const int ultimo = codigo == 7 ? 16 : 8;
    static const char* FASESCOPA[] = {TRADUZIVEL("Oitavas"), TRADUZIVEL("Oitavas"), TRADUZIVEL("Oitavas"),
                                      TRADUZIVEL("Oitavas"), TRADUZIVEL("Oitavas"), TRADUZIVEL("Oitavas"),
                                      TRADUZIVEL("Oitavas"), TRADUZIVEL("Oitavas"), TRADUZIVEL("Quartas"),
                                      TRADUZIVEL("Quartas"), TRADUZIVEL("Quartas"), TRADUZIVEL("Quartas"),
                                      TRADUZIVEL("Semi"), TRADUZIVEL("Semi"), TRADUZIVEL("Final"), TRADUZIVEL("3º lugar")};
    static const char* FASESOUTRAS[] = {TRADUZIVEL("Quartas"), TRADUZIVEL("Quartas"), TRADUZIVEL("Quartas"),
                                        TRADUZIVEL("Quartas"), TRADUZIVEL("Semi"),    TRADUZIVEL("Semi"),
                                        TRADUZIVEL("Final"),   TRADUZIVEL("3º lugar")};
    chave_->setRowCount(ultimo);
    for (int n = 1; n <= ultimo; ++n) {
        const jogoselecao_& s = jogo.jogosselecoes[static_cast<size_t>(n - 1)];
        // Before phase 4, or while either side is still negative, the row shows the slot labels
        // from rotulochave and an empty score.
        const bool definido = jogo.estado.faseselecoes >= 4 && s.time1 >= 0 && s.time2 >= 0;
        // l is 1 or 2 for the side. rotulochave uses it with the match number to label the slot.
        auto lado = [&](int time, int l) {
            return definido ? new QTableWidgetItem(iconeescudo(jogo, time), nomeclube(jogo, time))
                            : new QTableWidgetItem(q(rotulochave(codigo, n, l)));
        };
        const char* fase = codigo == 7 ? FASESCOPA[n - 1] : FASESOUTRAS[n - 1];
        chave_->setItem(n - 1, 0, new QTableWidgetItem(QString::number(n) + " - " + tq(fase)));
        chave_->setItem(n - 1, 1, new QTableWidgetItem(cidades.empty() ? QString() : q(cidades[static_cast<size_t>(n - 1) % cidades.size()])));
        chave_->setItem(n - 1, 2, lado(s.time1, 1));
        chave_->setItem(n - 1, 3, new QTableWidgetItem(definido ? q(s.placar.utf8()) : QString()));
        chave_->setItem(n - 1, 4, lado(s.time2, 2));
    }
    chave_->setColumnWidth(0, 130);
    chave_->setColumnWidth(1, 150);
    chave_->setColumnWidth(2, 260);
    chave_->setColumnWidth(3, 130);
    chave_->horizontalHeader()->setStretchLastSection(true);
    abas_->addTab(chave_, tq("Mata-mata"));
    // Once the knock-out phase has been reached, the bracket tab is shown first.
    if (jogo.estado.faseselecoes >= 4) abas_->setCurrentIndex(1);
    rodapefechar(this, geral);
}

// A g outside the stored groups gives nullptr instead of failing.
QTableWidget* TelaSelecoes::grupo(int g) const { return g >= 0 && g < grupos_.size() ? grupos_[g] : nullptr; }

void abreselecoes(const Jogo& jogo, QWidget* pai) {
    const int codigo = torneiodoano(jogo);
    // torneiodoano gives 0 when the year has no tournament, and then nothing opens.
    if (!codigo) return;
    abretela(new TelaSelecoes(jogo, codigo, pai));
}

} // namespace quintaro
