// The test world first: its helpers use a name Qt defines as a macro.
#include "partida/mundopartida.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "interface/rotulohtml.h"
#include "interface/teladisputa.h"
#include "interface/telapenalti.h"
#include "interface/telasqt.h"
#include "partida/penaltis.h"

using namespace quintaro;
using namespace quintaro::teste;

namespace {

// The screens run their steps without pausing.
struct SemPausa {
    // The pace is set to 0 while this object lives and back to 100 when it is destroyed, so a case
    // that stops early on a failed ASSERT still restores the pace for the next test.
    SemPausa() { defineritmopenaltis(0); }
    ~SemPausa() { defineritmopenaltis(100); }
};

// Two full clubs with the computer's line-ups; the second is at home in match 0.
struct Duelo {
    Jogo jogo;
    int a, b, m;
    // Both clubs come from the same seeded world, so a given seed always builds the same squads
    // and line-ups.
    explicit Duelo(uint64_t semente) : jogo(mundo(semente)) {
        a = clubecompleto(jogo, "Primeiro", 60);
        b = clubecompleto(jogo, "Segundo", 60);
        escalacaocomputador(jogo, a);
        escalacaocomputador(jogo, b);
        // The home club `b` is passed first and the away club `a` second, which makes `a` side 2
        // and `b` side 1 in the tests below.
        m = novojogodarodada(jogo, b, a, 3);
        jogo.rodada.automatico = false;
    }
    // Indexes the world's player vector directly; `j` must be a valid player index taken from the
    // engine's own results.
    jogador_& jogador(int j) { return jogo.jogadores[static_cast<size_t>(j)]; }
    // The name is converted from UTF-8 so it compares exactly with the screen's narration and list
    // rows.
    QString nome(int j) { return QString::fromStdString(jogador(j).nome.utf8()); }
};

// Set pieces of side `lado` after an injury check until a penalty is given; its event.
const evento_* atepenalti(Jogo& jogo, int m, int lado) {
    // Each pass rebuilds the same set piece and simulates one step; after 5000 tries without a
    // penalty event the caller receives nullptr, which it ASSERTs against.
    for (int k = 0; k < 5000; ++k) {
        // The match is fetched and its fields are set again on every pass, so each try starts from
        // the forced state whatever the previous step left behind.
        jogo_& p = jogode(jogo, m);
        // The step alternates between 40 and 42: k=0 gives 40, k=1 gives 42, k=2 gives 40 again.
        p.passo = 40 + (k % 2) * 2;
        p.comabola = lado;
        p.zona = 5;
        p.estadojogada = CONTUSAOATENDIDA;
        // Only events added by this step are scanned; older penalties in the round's list are
        // ignored.
        const size_t antes = jogo.rodada.eventos.size();
        simulapasso(jogo, m);
        for (size_t i = antes; i < jogo.rodada.eventos.size(); ++i)
            if (jogo.rodada.eventos[i].tipo == EV_PENALTI || jogo.rodada.eventos[i].tipo == EV_PENALTIPERDIDO)
                return &jogo.rodada.eventos[i];
    }
    // The returned pointer points into the event vector, so callers read it before anything else
    // adds events.
    return nullptr;
}

} // namespace

// The human club picks the taker; the narration follows the game's draws and the
// engine records the kick the screen decided.
TEST(TelaPenalti, HumanoBateOuDefende) {
    struct Caso {
        const char* nome;
        bool humanobate;
    };
    // Both cases use the same seed, so the only difference between them is which side the human
    // club is on.
    const Caso casos[] = {{"o clube humano bate", true}, {"o computador bate contra o humano", false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Declared inside the loop, so the pace is reset and restored once per case.
        SemPausa sempausa;
        Duelo d(41);
        Jogo& jogo = d.jogo;
        // Side 2 (the away club `a`) is human; it takes the kicks, or faces them from side 1.
        jogo.times[static_cast<size_t>(d.a)].humano = 1;
        // The penalty goes to side 2 (away `a`, human) when the human kicks; otherwise it goes to
        // side 1 (home `b`), which kicks against the human.
        const int lado = c.humanobate ? 2 : 1;
        TelasQt telas;
        // The engine opens its screens through this object, so the callback below runs
        // synchronously inside `simulapasso`.
        jogo.telas = &telas;

        int aberturas = 0, escolhido = -1, goleiro = -1, batedor = -1;
        QStringList textos;
        DecisaoPenalti decisao;
        // Seeded again just before the click, so it replays the same draws the screen makes
        // afterwards.
        Aleatorio sorte(1);
        telas.defineaoabrirpenaltis([&](TelaBase* t) {
            auto* tela = qobject_cast<TelaPenalti*>(t);
            // A failed ASSERT here only returns from the lambda; the outer checks on `aberturas`
            // and `textos` then report the failure.
            ASSERT_NE(tela, nullptr);
            ++aberturas;
            EXPECT_EQ(tela->humanobate(), c.humanobate);
            // The screen's texts, decision and goalkeeper are copied when the dialog finishes,
            // while the screen still exists.
            QObject::connect(tela, &QDialog::finished, tela, [&, tela] {
                textos = tela->textos();
                decisao = tela->decisao();
                goleiro = tela->goleiro();
            });
            // When the computer kicks there is no list to fill, and the taker is already decided
            // when the screen opens.
            if (!c.humanobate) {
                // The narration has begun: its first draw came before this call.
                EXPECT_EQ(tela->lista(), nullptr);
                batedor = tela->decisao().batedor;
                return;
            }
            // The list has its heading.
            auto* cabecalho = tela->findChild<RotuloHtml*>("titulobatedor");
            ASSERT_NE(cabecalho, nullptr);
            EXPECT_EQ(cabecalho->textoSimples(), "Penalti a favor - escolha o batedor:");
            // The players on the pitch, goalkeeper first and forwards last; "Bater" waits for a row.
            QTableWidget* lista = tela->lista();
            const std::vector<int32_t> campo = jogadoresemcampo(jogo, d.a);
            ASSERT_EQ(lista->rowCount(), static_cast<int>(campo.size()));
            for (int i = 0; i < lista->rowCount(); ++i) EXPECT_EQ(tela->jogadordalinha(i), campo[static_cast<size_t>(i)]);
            EXPECT_EQ(lista->item(0, 0)->text(), "G");
            EXPECT_EQ(lista->item(lista->rowCount() - 1, 0)->text(), "A");
            const jogador_& j0 = d.jogador(campo[0]);
            EXPECT_EQ(lista->item(0, 3)->text(), QString::number(j0.energia) + "%");
            EXPECT_EQ(lista->item(0, 4)->text(), "Ref/Col");
            EXPECT_FALSE(tela->botaobater()->isEnabled());
            // The second-to-last row is chosen, which is never the goalkeeper's row.
            const int linha = lista->rowCount() - 2;
            escolhido = tela->jogadordalinha(linha);
            lista->selectRow(linha);
            ASSERT_TRUE(tela->botaobater()->isEnabled());
            // The game's seed is copied just before the click, so that every draw made from here
            // on can be repeated in the same order.
            sorte.defineSemente(jogo.rng.semente());
            QTest::mouseClick(tela->botaobater(), Qt::LeftButton);
            // The button is hidden after the click, so a second kick cannot be started from the
            // same screen.
            EXPECT_TRUE(tela->botaobater()->isHidden());
        });

        const evento_* ev = atepenalti(jogo, d.m, lado);
        ASSERT_NE(ev, nullptr);
        // The screen must open exactly once for the single penalty that was found.
        ASSERT_EQ(aberturas, 1);
        ASSERT_EQ(textos.size(), 3);
        // A result of 1 must come with a scored-penalty event; any other result must come with a
        // missed one.
        EXPECT_EQ(ev->tipo, decisao.resultado == 1 ? EV_PENALTI : EV_PENALTIPERDIDO);
        EXPECT_EQ(ev->jogador, decisao.batedor);
        if (c.humanobate) {
            EXPECT_EQ(decisao.batedor, escolhido);
            EXPECT_EQ(goleiro, goleirocontrahumano(jogo, jogo.times[static_cast<size_t>(d.b)].escalacao));
            // The game's draws in their order: the step-up, the run-up, the kick, the outcome.
            const char* prepara[5] = {" coloca a bola na marca.", " prepara para bater.", " ajeita com carinho.",
                                      " se concentra para chutar.", " parece um pouco nervoso,<br> mas mesmo assim vai bater."};
            const char* corrida[4] = {"Corre pra bola, bate o penalty e...", "Enfia um bicudo na bola e...",
                                      "Bate com força e...", "Manda uma bomba e..."};
            // The draws must be consumed in the screen's order: 5 step-up phrases, then 4 run-up
            // phrases, then the shot, then the outcome phrase.
            EXPECT_EQ(textos[0], d.nome(escolhido) + prepara[sorte.aleatorio(5)]);
            EXPECT_EQ(textos[1], corrida[sorte.aleatorio(4)]);
            // The shot draws 0..99 and adds 1; with a chance of 75, draws 0..74 score and 75..99
            // miss.
            const bool gol = sorte.aleatorio(100) + 1 <= chancepenalti(d.jogador(escolhido), d.jogador(goleiro));
            EXPECT_EQ(decisao.resultado, gol ? 1 : 2);
            // The phrase is drawn whether or not the kick scores, so the sequence stays aligned in
            // both branches.
            const int frase = sorte.aleatorio(11);
            if (!gol) {
                const char* perdeu[11] = {"O goleiro defendeu!", "Explode no travessão!", "Pra fora, longe do gol!",
                                          "A bola bate na trave e sai!", "O goleiro fez grande defesa!",
                                          "Chuta a bola por cima!", "Isola a bola na arquibancada!",
                                          "Mas o que é isso? Escorregou e chutou fraquinho nas mãos do goleiro!",
                                          "Perde bisonhamente o penalti, chutando na arquibancada!",
                                          "Com paradinha! O goleiro defende!!!",
                                          "Fraquinho, fraquinho. O goleiro até riu do batedor!"};
                EXPECT_EQ(textos[2], perdeu[frase]);
            } else if (frase == 5) {
                EXPECT_EQ(textos[2], "Cobrança perfeita de " + d.nome(escolhido) + "! Gol!!!");
            } else {
                EXPECT_TRUE(textos[2].contains("Gol") || textos[2].contains("gol")) << textos[2].toStdString();
            }
        } else {
            // The computer's taker must be the one the engine picks against a human club from
            // `b`'s line-up.
            EXPECT_EQ(batedor, batedorcontrahumano(jogo, d.b, jogo.times[static_cast<size_t>(d.b)].escalacao));
            EXPECT_EQ(decisao.batedor, batedor);
            EXPECT_EQ(goleiro, goleirohumano(jogo, jogo.times[static_cast<size_t>(d.a)].escalacao));
            // Only the opening name is checked here, because this case's draws are not replayed.
            EXPECT_TRUE(textos[0].startsWith(d.nome(batedor) + " "));
            const QStringList corrida = {"Chuta forte e...", "Enfia um bicudo na bola e...", "Bate com força e...",
                                         "Manda uma bomba e..."};
            EXPECT_TRUE(corrida.contains(textos[1]));
        }
    }
}

// Two human clubs: the first club's order is stored before the second sees its
// list; the shoot-out screen shows every kick and the winner, then both screens close.
TEST(TelaDisputa, DoisClubesHumanosEscolhemEmSequencia) {
    SemPausa sempausa;
    Duelo d(9);
    Jogo& jogo = d.jogo;
    jogo.times[static_cast<size_t>(d.a)].humano = 1;
    jogo.times[static_cast<size_t>(d.b)].humano = 1;
    TelasQt telas;
    jogo.telas = &telas;

    const std::vector<int32_t> campoa = jogadoresemcampo(jogo, d.a), campob = jogadoresemcampo(jogo, d.b);
    // The order logic below assumes a full side of 11 players on the pitch.
    ASSERT_EQ(campoa.size(), 11u);
    // The goalkeeper first by hand, the rest automatically from the bottom of the list up.
    std::vector<int> ordema = {campoa[0]};
    // For [g, p1 … p10] this gives [g, p10, p9 … p1]. The size_t counter stops at 1, so the
    // goalkeeper is not added twice.
    for (size_t k = campoa.size() - 1; k >= 1; --k) ordema.push_back(campoa[k]);
    // Club `b` uses only the automatic order, which is the whole list reversed.
    std::vector<int> ordemb(campob.rbegin(), campob.rend());

    int passos = 0, disputas = 0;
    QPointer<TelaBatedores> batedores;
    std::vector<QString> linhas[2];
    QString placar[2], vencedor;
    bool batedoresvisivel = false;
    telas.defineaoabrirpenaltis([&](TelaBase* t) {
        // One callback handles both the order-selection screens and the shoot-out screen, telling
        // them apart by their type.
        if (auto* b = qobject_cast<TelaBatedores*>(t)) {
            ++passos;
            batedores = b;
            EXPECT_EQ(b->windowTitle(), "Desempate por Penaltis - Seleção dos batedores");
            EXPECT_TRUE(b->jogadoresnaordem().empty());
            EXPECT_FALSE(b->botaoproximo()->isEnabled());
            if (passos == 1) {
                EXPECT_EQ(b->clube(), d.a);
                EXPECT_EQ(b->passo(), 1);
                EXPECT_EQ(b->jogadoresdisponiveis(), std::vector<int>(campoa.begin(), campoa.end()));
                // The goalkeeper row is moved by hand; "Próximo" stays disabled until no players
                // are left available.
                b->disponiveis()->selectRow(0);
                QTest::mouseClick(b->botaomover(), Qt::LeftButton);
                EXPECT_EQ(b->jogadoresnaordem(), std::vector<int>{campoa[0]});
                EXPECT_EQ(b->ordem()->item(0, 0)->text(), "G");
                EXPECT_FALSE(b->botaoproximo()->isEnabled());
            } else {
                ASSERT_EQ(passos, 2);
                EXPECT_EQ(b->clube(), d.b);
                EXPECT_EQ(b->passo(), 2);
                EXPECT_EQ(b->jogadoresdisponiveis(), std::vector<int>(campob.begin(), campob.end()));
                // The first club's order is already the shoot-out's.
                EXPECT_EQ(std::vector<int>(jogo.rodada.disputa.ordem[0].begin(), jogo.rodada.disputa.ordem[0].end()), ordema);
            }
            QTest::mouseClick(b->botaoautomatico(), Qt::LeftButton);
            EXPECT_TRUE(b->jogadoresdisponiveis().empty());
            ASSERT_TRUE(b->botaoproximo()->isEnabled());
            // "Próximo" stores this club's order and either opens the second club's screen or
            // starts the shoot-out.
            QTest::mouseClick(b->botaoproximo(), Qt::LeftButton);
            return;
        }
        auto* s = qobject_cast<TelaDisputa*>(t);
        ASSERT_NE(s, nullptr);
        ++disputas;
        EXPECT_EQ(s->windowTitle(), "Decisão por Penaltis");
        EXPECT_EQ(s->nomeclube(1), "Primeiro");
        EXPECT_EQ(s->nomeclube(2), "Segundo");
        EXPECT_EQ(s->placar(1), "0");
        // Records that the selection screen is still shown when the shoot-out screen opens.
        batedoresvisivel = batedores && batedores->isVisible();
        // Scores, rows and the winner text are copied on `acabou`, before the screens close.
        QObject::connect(s, &TelaDisputa::acabou, s, [&, s] {
            for (int lado = 1; lado <= 2; ++lado) {
                placar[lado - 1] = s->placar(lado);
                for (int k = 0; k < s->lista(lado)->rowCount(); ++k) linhas[lado - 1].push_back(s->linha(lado, k));
            }
            vencedor = s->resultado();
        });
    });

    const int v = desempate(jogo, 2, -1, d.a, d.b);
    EXPECT_EQ(passos, 2);
    EXPECT_EQ(disputas, 1);
    EXPECT_TRUE(batedoresvisivel);
    EXPECT_TRUE(batedores.isNull());  // closed with the shoot-out
    const Disputa& r = jogo.rodada.disputa;
    EXPECT_EQ(std::vector<int>(r.ordem[0].begin(), r.ordem[0].end()), ordema);
    EXPECT_EQ(std::vector<int>(r.ordem[1].begin(), r.ordem[1].end()), ordemb);
    EXPECT_EQ(placar[0], QString::number(r.placar[0]));
    EXPECT_EQ(placar[1], QString::number(r.placar[1]));
    // `v` is the winning side, 1 or 2, and that side's score must be strictly higher.
    EXPECT_GT(r.placar[v == 1 ? 0 : 1], r.placar[v == 1 ? 1 : 0]);
    EXPECT_EQ(vencedor, (v == 1 ? "Primeiro" : "Segundo") + QString(" venceu."));
    // Every kick in its side's list, in order, with its outcome.
    size_t n[2] = {0, 0};
    // Kicks are walked in the order they were taken; `n` counts each side's rows so far, so every
    // kick must match the next row of its own side.
    for (const Cobranca& c : r.cobrancas) {
        const int i = c.lado - 1;
        ASSERT_LT(n[i], linhas[i].size());
        EXPECT_EQ(linhas[i][n[i]++], d.nome(c.batedor) + (c.gol ? " Gol" : " Perdeu"));
    }
    // After the loop, each list must have no rows beyond the kicks that were taken.
    EXPECT_EQ(n[0], linhas[0].size());
    EXPECT_EQ(n[1], linhas[1].size());
    // The match is marked as decided on penalties.
    EXPECT_EQ(jogode(jogo, d.m).decididopenaltis, 1);
}
