/*
 * Builds a read-only table of one club's matches, done wholly in the constructor. The constructor
 * collects the indexes of the matches where the club is home or away and stable-sorts them by
 * date. It then fills one row per match with the date, the competition's name, home or away, the
 * opponent with its badge, and the score. The competition's name depends on whether the club's
 * country is in South America.
 */
#include "interface/telajogostime.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "dados/jogo.h"
#include "dados/vocabulario.h"
#include "interface/estilo.h"
#include "interface/quadrosqt.h"
#include "interface/textoqt.h"
#include "utils/data.h"

namespace quintaro {

TelaJogosTime::TelaJogosTime(Jogo& jogo, int clube, QWidget* pai) : TelaDoClube(jogo, clube, pai) {
    setWindowTitle("Jogos do seu time");
    resize(760, 600);
    auto* geral = new QVBoxLayout(this);
    RotuloHtml* cabecalho = titulo("Jogos do " + nomeclube(jogo, clube), this);
    cabecalho->setCorPadrao(palette().color(QPalette::WindowText));
    geral->addWidget(cabecalho);
    grade_ = gradeleitura(this, {"Data", "Competição", "", "Adversário", "Placar"});
    grade_->setColumnWidth(DATA, 90);
    grade_->setColumnWidth(COMPETICAO, 230);
    grade_->setColumnWidth(LOCAL, 50);
    grade_->setColumnWidth(ADVERSARIO, 220);
    grade_->horizontalHeader()->setStretchLastSection(true);
    geral->addWidget(grade_, 1);
    // Indexes into jogo.partidas are kept rather than copies, and each row reads its match back
    // through them.
    std::vector<size_t> jogos;
    for (size_t p = 0; p < jogo.partidas.size(); ++p)
        if (jogo.partidas[p].mandante == clube || jogo.partidas[p].visitante == clube) jogos.push_back(p);
    // stable_sort keeps matches on the same date in their order in jogo.partidas.
    std::stable_sort(jogos.begin(), jogos.end(),
                     [&](size_t a, size_t b) { return jogo.partidas[a].data < jogo.partidas[b].data; });
    // continente is 1 only for a valid club index whose country is in South America; otherwise it
    // is 0, including for an out-of-range club.
    const int continente = clube >= 0 && static_cast<size_t>(clube) < jogo.times.size()
                               ? quintaro::continente(jogo.times[static_cast<size_t>(clube)].pais) == AMERICA_DO_SUL
                               : 0;
    grade_->setRowCount(static_cast<int>(jogos.size()));
    for (int l = 0; l < static_cast<int>(jogos.size()); ++l) {
        const partida_& p = jogo.partidas[jogos[static_cast<size_t>(l)]];
        const bool casa = p.mandante == clube;
        // A negative opponent shows "a definir" with no badge.
        const int adversario = casa ? p.visitante : p.mandante;
        grade_->setItem(l, DATA, new QTableWidgetItem(q(textodata(p.data))));
        grade_->setItem(l, COMPETICAO, new QTableWidgetItem(q(nomecompeticao(p.competicao, continente))));
        grade_->setItem(l, LOCAL, new QTableWidgetItem(casa ? "Casa" : "Fora"));
        auto* adv = new QTableWidgetItem(adversario >= 0 ? nomeclube(jogo, adversario) : QString("a definir"));
        if (adversario >= 0) adv->setIcon(iconeescudo(jogo, adversario));
        grade_->setItem(l, ADVERSARIO, adv);
        QString placar;
        // An unplayed match leaves the score cell empty. For example, 2 x 1 with penalties 4 x 3
        // shows "2 x 1 (4 x 3)". The part in brackets appears only when either penalty count is
        // nonzero.
        if (p.jogado) {
            placar = QString::number(p.golsmandante) + " x " + QString::number(p.golsvisitante);
            if (p.penaltismandante || p.penaltisvisitante)
                placar += " (" + QString::number(p.penaltismandante) + " x " + QString::number(p.penaltisvisitante) + ")";
        }
        auto* it = new QTableWidgetItem(placar);
        it->setTextAlignment(Qt::AlignCenter);
        grade_->setItem(l, PLACAR, it);
    }
    rodapefechar(this, geral);
}

} // namespace quintaro
