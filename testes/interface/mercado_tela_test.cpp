// The market's screens driven as a person would: buying, offering, selling, listing, the
// auction, the search and the latest transfers.
// The small world first: its helpers name a variable as Qt names a keyword.
#include "gestao/mundociclo.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

#include "gestao/computador.h"
#include "gestao/mercado.h"
#include "interface/rotulohtml.h"
#include "interface/telaclube.h"
#include "interface/telahistorico.h"
#include "gestao/painelclube.h"
#include "interface/telasmercado.h"
#include "interface/telasqt.h"

using namespace quintaro;
using namespace quintaro::teste;

namespace {

// 20 Brazilian clubs in two divisions; the first `humanos` are human, club 0 in turn.
Jogo mundomercado(int humanos = 1) {
    Jogo jogo = mundociclo(11, humanos, 20, 4);
    for (time_& t : jogo.times) {
        t.caixa = paramoeda(int64_t{20000000});
        t.cor = 0x00205020;
        t.cortexto = 0x00FFFFFF;
    }
    for (size_t i = 1; i < jogo.jogadores.size(); ++i) {
        jogo.jogadores[i].passe = paramoeda(int64_t{1000000});
        jogo.jogadores[i].salario = paramoeda(int64_t{10000});
    }
    jogo.estado.timeatual = 0;
    return jogo;
}

int primeiro(const Jogo& jogo, int clube, int posicao) {
    for (size_t i = 1; i < jogo.jogadores.size(); ++i)
        if (jogo.jogadores[i].time == clube && jogo.jogadores[i].posicao == posicao) return static_cast<int>(i);
    return -1;
}

// Answers the next modal screen of type T with `f`, as a person would.
template <class T>
void quandoabrir(std::function<void(T*)> f) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, f] {
        T* t = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!t) return;
        timer->stop();
        timer->deleteLater();
        f(t);
    });
    timer->start();
}

// Closes the next message box with the button that reads `botao` (the first one when empty),
// keeping its text.
void responde(QString& texto, const QString& botao = {}) {
    quandoabrir<QMessageBox>([&texto, botao](QMessageBox* m) {
        texto = m->text();
        for (QAbstractButton* b : m->buttons())
            if (botao.isEmpty() || b->text() == botao) {
                b->click();
                return;
            }
    });
}

} // namespace

TEST(MercadoTela, CompraJogadorListadoDeOutroClube) {
    Jogo jogo = mundomercado();
    const int j = primeiro(jogo, 3, ATACANTE);
    listajogador(jogo, j, 900000);
    TelaElencoClube tela(jogo, 3);
    tela.selecionajogador(j);
    EXPECT_FALSE(tela.botaocomprar()->isHidden());
    EXPECT_TRUE(tela.botaocomprar()->isEnabled());
    EXPECT_TRUE(tela.botaooferta()->isEnabled());
    EXPECT_FALSE(tela.botaoemprestimo()->isEnabled());
    QString texto;
    responde(texto);
    tela.botaocomprar()->click();
    EXPECT_EQ(texto, "Jogador comprado com sucesso.");
    EXPECT_EQ(jogo.jogadores[static_cast<size_t>(j)].time, 0);
    EXPECT_EQ(reais(jogo.times[0].caixa), 20000000 - 900000);
    EXPECT_EQ(tela.jogadorselecionado(), -1);  // he left this squad
    EXPECT_FALSE(tela.botaocomprar()->isEnabled());
}

// The other club's view shows how its board and supporters stand with its coach.
TEST(MercadoTela, VisaoDoClubeMostraAsConfiancas) {
    Jogo jogo = mundomercado();
    jogo.times[3].confdiretoria = 37;
    jogo.times[3].conftorcida = 64;
    TelaElencoClube tela(jogo, 3);
    tela.show();
    QStringList textos;
    for (const RotuloHtml* r : tela.findChildren<RotuloHtml*>()) textos << r->textoSimples();
    EXPECT_TRUE(textos.contains("Confiança da diretoria:")) << textos.join(" | ").toStdString();
    EXPECT_TRUE(textos.contains("Confiança da torcida:"));
    EXPECT_EQ(tela.barradiretoria()->value(), 37);
    EXPECT_EQ(tela.barratorcida()->value(), 64);
    EXPECT_TRUE(tela.barradiretoria()->isVisible());
}

TEST(MercadoTela, OfertaComValorErradoNaoMudaNadaEDepoisCompra) {
    Jogo jogo = mundomercado();
    const int j = primeiro(jogo, 4, ZAGUEIRO);
    TelaOferta tela(jogo, j, 0);
    tela.campo()->setText("12a");
    EXPECT_FALSE(tela.botaopropor()->isEnabled());
    EXPECT_EQ(tela.aviso(), "Digite um número inteiro positivo, em milhares de $.");
    tela.campo()->setText("30000");  // 30 million: more than the club has
    EXPECT_FALSE(tela.botaopropor()->isEnabled());
    EXPECT_EQ(tela.aviso(), "Valor maior que seu dinheiro em caixa");
    tela.campo()->setText("0");
    EXPECT_FALSE(tela.botaopropor()->isEnabled());
    EXPECT_EQ(jogo.jogadores[static_cast<size_t>(j)].time, 4);
    // Four centre backs: 1.2 times his value is enough.
    tela.campo()->setText("1200");
    ASSERT_TRUE(tela.botaopropor()->isEnabled());
    QString texto;
    responde(texto);
    tela.botaopropor()->click();
    EXPECT_EQ(texto, "Jogador comprado com sucesso.");
    EXPECT_TRUE(tela.feita());
    EXPECT_EQ(jogo.jogadores[static_cast<size_t>(j)].time, 0);
    EXPECT_EQ(jogo.financas[4].vendas, 1200000);
}

TEST(MercadoTela, ListarParaVendaETirarDaLista) {
    Jogo jogo = mundomercado();
    const int j = primeiro(jogo, 0, MEIO_CAMPO);
    TelaVenda tela(jogo, j);
    EXPECT_TRUE(tela.textomulta().startsWith("Multa estimada para este jogador: 30%"));
    tela.opcaolista()->setChecked(true);
    tela.campolista()->setText("1,5");
    tela.botaoconfirmar()->click();
    EXPECT_EQ(tela.aviso(), "Digite um número inteiro positivo, em milhares de $.");
    EXPECT_EQ(jogo.jogadores[static_cast<size_t>(j)].avenda, 0);
    tela.campolista()->setText("1500");
    tela.botaoconfirmar()->click();
    EXPECT_EQ(jogo.jogadores[static_cast<size_t>(j)].avenda, 1);
    EXPECT_EQ(reais(jogo.jogadores[static_cast<size_t>(j)].precopedido), 1500000);
    // Another coach sees him for sale.
    TelaElencoClube outro(jogo, 0);
    QString situacao;
    for (int l = 0; l < outro.lista()->rowCount(); ++l)
        if (outro.lista()->item(l, 0)->data(Qt::UserRole).toInt() == j) situacao = outro.lista()->item(l, 7)->text();
    EXPECT_EQ(situacao, "Disponível para venda - $1 milhão 500 mil");
    retiradalista(jogo, j);
    EXPECT_EQ(jogo.jogadores[static_cast<size_t>(j)].avenda, 0);
}

TEST(MercadoTela, LeilaoComLanceDeOutroHumano) {
    Jogo jogo = mundomercado(2);
    TelasQt telas;
    jogo.telas = &telas;
    TelaLeilao::espera() = 10;
    const int j = primeiro(jogo, 0, MEIO_CAMPO);
    QString licitante, avisocaixa, oferta, avisodepois = "?";
    telas.defineaoabrirleilao([&](TelaLeilao* t) {
        auto* timer = new QTimer;
        timer->setInterval(5);
        int passo = 0;
        QObject::connect(timer, &QTimer::timeout, [=, &licitante, &avisocaixa, &oferta, &avisodepois]() mutable {
            if (!t->botaoofertar()->isEnabled()) return;
            if (passo == 0) {
                licitante = t->textolicitante().trimmed();
                t->campo()->setText("abc");  // not a number: ignored
                t->botaoofertar()->click();
                t->campo()->setText("99000");  // more than the club has
                t->botaoofertar()->click();
                avisocaixa = t->aviso();
                t->campo()->setText("5000");
                avisodepois = t->aviso();  // the warning went with the value it was about
                oferta = t->textooferta().trimmed();
                ++passo;
                t->botaoofertar()->click();
                timer->stop();
                timer->deleteLater();
            }
        });
        timer->start();
    });
    const ResultadoLeilao r = leilao(jogo, j, 1000000, true);
    EXPECT_EQ(licitante, "(Clube 1) - Dinheiro em caixa: $20 milhões");
    EXPECT_EQ(avisocaixa, "Valor maior que seu dinheiro em caixa");
    EXPECT_TRUE(avisodepois.isEmpty()) << avisodepois.toStdString();
    EXPECT_EQ(oferta, "$5 milhões");
    // 5 million is more than the value and more than 3 times the price: the human club buys.
    ASSERT_TRUE(r.vendido);
    EXPECT_EQ(r.comprador, 1);
    EXPECT_EQ(r.preco, 5000000);
    EXPECT_EQ(r.texto, "Vendido ao Clube 1 por $5 milhões ");
}

TEST(MercadoTela, LeilaoPelaTelaDeVendaSemOutroHumano) {
    Jogo jogo = mundomercado();
    TelasQt telas;
    jogo.telas = &telas;
    TelaLeilao::espera() = 10;
    jogo.ciclo.humormercado = 0.1;
    const int j = primeiro(jogo, 0, ATACANTE);
    QString resultado;
    telas.defineaoabrirleilao([&](TelaLeilao* t) {
        QObject::connect(t, &QDialog::finished, [&resultado, t] { resultado = t->textoresultado().trimmed(); });
    });
    TelaVenda tela(jogo, j);
    tela.opcaoleilao()->setChecked(true);
    tela.campoleilao()->setText("1200");  // 1.2 times his value: above 1.1 with this mood
    tela.botaoconfirmar()->click();
    EXPECT_EQ(resultado, "Não houve compradores");
    EXPECT_EQ(jogo.jogadores[static_cast<size_t>(j)].time, 0);
}

TEST(MercadoTela, ProcurarGoleirosEVerTransferencias) {
    Jogo jogo = mundomercado();
    TelaProcurar tela(jogo);
    tela.combo(TelaProcurar::POSICAO)->setCurrentIndex(1);  // "Goleiro"
    tela.botaoprocurar()->click();
    EXPECT_EQ(tela.lista()->rowCount(), 40);
    EXPECT_EQ(tela.lista()->item(0, 3)->text(), "Goleiro");
    tela.opcao(1)->setChecked(true);  // only those offered for loan
    tela.botaoprocurar()->click();
    EXPECT_EQ(tela.lista()->rowCount(), 0);

    transfere(jogo, primeiro(jogo, 5, GOLEIRO), 6, 750000, true);
    TelaTransferencias t(jogo);
    ASSERT_EQ(t.lista()->rowCount(), 1);
    EXPECT_EQ(t.lista()->item(0, 2)->text(), "Clube 5");
    EXPECT_EQ(t.lista()->item(0, 3)->text(), "Clube 6");
    EXPECT_EQ(t.lista()->item(0, 4)->text(), "$750 mil");
    const int k = t.selecao()->findText("Jogadores - Clube 7");
    EXPECT_LT(k, 0);  // clubs without moves are not offered
    t.selecao()->setCurrentIndex(t.selecao()->findText("Jogadores - Clube 6"));
    EXPECT_EQ(t.lista()->rowCount(), 1);
}

// A purchase made in a club view opened over the club screen, straight from the toolbar or
// through the player search, shows at once in the club screen's cash and squad and in the
// view's own "N jogadores".
TEST(MercadoTela, CompraNaVisaoDeOutroClubeAtualizaATelaDoClube) {
    for (bool pelabusca : {false, true}) {
        SCOPED_TRACE(pelabusca ? "Procurar jogador" : "Ver todos os times");
        Jogo jogo = mundomercado();
        const int j = primeiro(jogo, 3, ATACANTE);
        listajogador(jogo, j, 900000);
        TelaClube clube(jogo, 0);
        clube.show();
        const int linhas = clube.lista()->rowCount();
        const QString caixa = clube.textocaixa();
        TelaElencoClube* vista = nullptr;
        if (pelabusca) {
            TelaProcurar* busca = abreprocurar(jogo, &clube);
            ASSERT_NE(busca, nullptr);
            busca->campnome()->setText(QString::fromStdString(jogo.jogadores[static_cast<size_t>(j)].nome.utf8()));
            busca->botaoprocurar()->click();
            ASSERT_GE(busca->lista()->rowCount(), 1);
            busca->abreclubedalinha(0);
            vista = busca->findChild<TelaElencoClube*>();
        } else {
            vista = abreelencoclube(jogo, 3, &clube);
        }
        ASSERT_NE(vista, nullptr);
        const int elencoantes = jogo.times[3].elenco;
        EXPECT_TRUE(vista->textocabecalho().endsWith(QString::number(elencoantes) + " jogadores"));
        vista->selecionajogador(j);
        QString texto;
        responde(texto);
        vista->botaocomprar()->click();
        ASSERT_EQ(texto, "Jogador comprado com sucesso.");
        EXPECT_EQ(clube.lista()->rowCount(), linhas + 1);
        EXPECT_NE(clube.textocaixa(), caixa);
        EXPECT_EQ(clube.textocaixa(), "$ 19 milhões 100 mil");
        EXPECT_TRUE(vista->textocabecalho().endsWith(QString::number(elencoantes - 1) + " jogadores"));
        vista->close();
    }
}

// The sale screen chooses nothing by itself, and an auction starting far below the player's
// value is asked about first: "Não" leaves him where he was.
TEST(MercadoTela, VendaNaoEscolheSozinhaEPerguntaAntesDeLeilaoBarato) {
    Jogo jogo = mundomercado();
    const int j = primeiro(jogo, 0, MEIO_CAMPO);
    TelaVenda tela(jogo, j);
    tela.show();
    EXPECT_FALSE(tela.opcaoleilao()->isChecked());
    EXPECT_FALSE(tela.opcaolista()->isChecked());
    EXPECT_FALSE(tela.botaoconfirmar()->isEnabled());
    tela.opcaoleilao()->setChecked(true);
    ASSERT_TRUE(tela.botaoconfirmar()->isEnabled());
    QString pergunta;
    responde(pergunta, "Não");
    tela.botaoconfirmar()->click();  // empty: the $100 mil minimum, a tenth of his value
    EXPECT_TRUE(pergunta.contains("muito abaixo do valor do passe")) << pergunta.toStdString();
    EXPECT_TRUE(pergunta.contains("$100 mil")) << pergunta.toStdString();
    EXPECT_EQ(jogo.jogadores[static_cast<size_t>(j)].time, 0);
    EXPECT_TRUE(tela.isVisible());
    // A price typed for the listing picks the listing.
    QTest::keyClicks(tela.campolista(), "1500");
    EXPECT_TRUE(tela.opcaolista()->isChecked());
    tela.botaoconfirmar()->click();
    EXPECT_EQ(jogo.jogadores[static_cast<size_t>(j)].avenda, 1);
}

// On the club screen the head-to-head lines open the opponent's squad, and the player
// panel's picture the picked player's history.
TEST(MercadoTela, ConfrontosAbremOAdversarioEAFotoOHistorico) {
    Jogo jogo = mundomercado();
    TelaClube clube(jogo, 0);
    clube.show();
    const int adversario = proximojogo(jogo, 0).adversario;
    ASSERT_GE(adversario, 0);
    emit clube.linhasconfrontos()->clicado();
    TelaElencoClube* vista = clube.findChild<TelaElencoClube*>();
    ASSERT_NE(vista, nullptr);
    EXPECT_EQ(vista->windowTitle().toStdString(), jogo.times[static_cast<size_t>(adversario)].nome.utf8());
    vista->close();
    EXPECT_FALSE(clube.fotojogador()->isVisible());  // nobody picked yet
    const int j = primeiro(jogo, 0, ATACANTE);
    clube.selecionajogador(j);
    ASSERT_TRUE(clube.fotojogador()->isVisible());
    clube.fotojogador()->click();
    EXPECT_EQ(clube.findChildren<TelaHistoricoJogador*>().size(), 1);
}

// Hot seat: a question about a player goes to his club's coach by name and names the player,
// whoever's turn it is.
TEST(MercadoTela, PerguntasNomeiamOTecnicoEOJogador) {
    Jogo jogo = mundomercado(2);
    tecnico_ t = registrozerado<tecnico_>();
    t.nome.define("Bruno Lima");
    t.time = 1;
    jogo.tecnicos.push_back(t);
    jogo.times[1].tecnico = static_cast<int>(jogo.tecnicos.size()) - 1;
    jogo.estado.timeatual = 0;  // the other coach's turn
    TelasQt telas;
    const int j = primeiro(jogo, 1, ATACANTE);
    const QString jogador = QString::fromStdString(jogo.jogadores[static_cast<size_t>(j)].nome.utf8());
    struct Caso {
        const char* nome;
        std::function<void()> pergunta;
        QString trecho;
    } casos[] = {
        {"outro humano compra", [&] { telas.vendeparahumano(jogo, j, 0, 1000000); },
         "Esta querendo comprar o jogador por $1 milhão"},  // the player names the window
        {"computador compra", [&] { telas.propostacompra(jogo, j, 5, 1000000); }, "comprar o jogador:\n" + jogador},
        {"computador pede emprestado", [&] { telas.propostaemprestimo(jogo, j, 5); }, "por empréstimo o jogador:\n" + jogador},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QString texto;
        responde(texto, "Não");
        c.pergunta();
        EXPECT_TRUE(texto.startsWith("Para Bruno Lima (Clube 1):")) << texto.toStdString();
        EXPECT_TRUE(texto.contains(c.trecho)) << texto.toStdString();
    }
}
