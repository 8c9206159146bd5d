/*
 * Exercises the club inbox. `novamensagem` builds a message from a type, a variant, two values and
 * a player, and returns its index. `assuntodamensagem`, `remetentedamensagem` and
 * `corpodamensagem` render the message. `naolidas`, `lemensagem`, `mensagensdoclube`,
 * `arquivamensagens` and `respondemulta` query or change read, listing and fine state. Each case
 * builds a fresh `Caixa` with a fixed seed and date, so random draws and message ages repeat.
 */
#include <gtest/gtest.h>

#include "gestao/caixapostal.h"
#include "utils/numeros.h"

using namespace quintaro;

namespace {
// A minimal world: club 0 "Estrela", club 1 "Cometa", players "Zé Carlos" at 1 and "Tião" at 2,
// date 40400, seed 99.
struct Caixa {
    Jogo jogo{};
    Caixa() {
        jogo.rng.defineSemente(99);
        jogo.dataatual = 40400;
        for (const char* nome : {"Estrela", "Cometa"}) {
            time_ t = registrozerado<time_>();
            t.nome.define(nome);
            jogo.times.push_back(t);
        }
        // Keeps index 0 a blank player record, so the named players land at 1 and 2. The cases
        // pass 0 where no player is meant.
        if (jogo.jogadores.empty()) jogo.jogadores.push_back(registrozerado<jogador_>());
        for (const char* nome : {"Zé Carlos", "Tião"}) {
            jogador_ j = registrozerado<jogador_>();
            j.nome.define(nome);
            jogo.jogadores.push_back(j);
        }
    }
    // Requires at least one message.
    const mensagem_& ultima() const { return jogo.mensagens.back(); }
};
} // namespace

// Each row fixes a type and variant and checks the message's fields. The body index must fall in
// [corpomin, corpomax], because some variants draw among several bodies; for example, "expulso 2"
// accepts 12..17. Only the expulsion rows expect the fine question (`multavel`).
TEST(CaixaPostal, CadaTipoTemCorpoAssuntoERemetente) {
    struct Caso {
        const char* nome;
        int tipo, variante, valor2, valor1, jogador;
        int corpomin, corpomax;
        // The "goleada" row leaves this empty because its subject is drawn.
        const char* assunto;    // empty = only checks the prefix below
        const char* remetente;
        bool multavel;
    };
    const Caso casos[] = {
        {"novo jogo", 0, 0, 0, 0, 0, 73, 73, "Bem vindo ao Estrela", "Diretoria", false},
        {"assume clube", 0, 1, 0, 0, 0, 1, 1, "Bem vindo ao Estrela", "Diretoria", false},
        {"expulso 10", 1, 10, 0, 0, 1, 2, 3, "Zé Carlos expulso", "Diretoria", true},
        {"expulso 2", 1, 2, 0, 0, 1, 12, 17, "Zé Carlos expulso", "Diretoria", true},
        {"aumento", 2, 1, 0, 0, 1, 67, 67, "Agradecimento", "Jogador: Zé Carlos", false},
        {"briga", 2, 4, 0, 2, 1, 57, 58, "Briga entre Zé Carlos e Tião", "Jogador: Zé Carlos", false},
        {"torcida", 2, 5, 0, 0, 2, 59, 60, "Torcida briga com Tião", "Jogador: Tião", false},
        {"contusao 7", 3, 7, 0, 0, 2, 36, 37, "Tião contundido", "Dep. Médico", false},
        {"goleada", 4, 0, 0, 0, 0, 46, 48, "", "Torcida", false},
        {"estrela", 9, 0, 0, 1, 2, 22, 24, "Tião vai para o Cometa", "Imprensa", false},
        {"racha", 11, 0, 0, 0, 2, 51, 52, "Racha no elenco causado por Tião", "Diretoria", false},
        {"venda", 12, 0, 2500000, 1, 1, 69, 69, "Zé Carlos vendido ao Cometa", "Diretoria", false},
        {"contrato acabando", 13, 0, 0, 0, 1, 71, 71, "Contrato se encerrando: Zé Carlos", "Diretoria", false},
        {"emprestimo", 14, 0, -1, -1, 1, 74, 74, "Zé Carlos não pode voltar.", "Diretoria", false},
        {"par sem produtor", 7, 3, 0, 0, 0, 0, 0, "", "", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Caixa cx;
        // The value arguments go in the order `valor2`, then `valor1`. On a fresh inbox the first
        // message gets index 0.
        const int i = novamensagem(cx.jogo, 0, c.tipo, c.variante, c.valor2, c.valor1, c.jogador);
        ASSERT_EQ(i, 0);
        const mensagem_& m = cx.ultima();
        EXPECT_EQ(m.time, 0);
        EXPECT_EQ(m.data, 40400);
        EXPECT_EQ(m.lido, 0);
        EXPECT_EQ(m.multavel, c.multavel ? 1 : 0);
        EXPECT_GE(m.texto, c.corpomin);
        EXPECT_LE(m.texto, c.corpomax);
        if (*c.assunto) EXPECT_EQ(assuntodamensagem(cx.jogo, m), c.assunto);
        EXPECT_EQ(remetentedamensagem(cx.jogo, m), c.remetente);
    }
}

// With seed 99, sixty rout messages must hit each of the subjects 5, 6 and 7. `visto` is indexed
// by subject minus 5.
TEST(CaixaPostal, GoleadaSorteiaUmDosTresAssuntos) {
    Caixa cx;
    for (int k = 0; k < 60; ++k) novamensagem(cx.jogo, 0, MSG_GOLEADA, 0);
    bool visto[3] = {};
    for (const mensagem_& m : cx.jogo.mensagens) {
        ASSERT_GE(m.assunto, 5);
        ASSERT_LE(m.assunto, 7);
        visto[m.assunto - 5] = true;
    }
    EXPECT_TRUE(visto[0] && visto[1] && visto[2]);
}

TEST(CaixaPostal, VendaMostraOPrecoNoCorpo) {
    Caixa cx;
    novamensagem(cx.jogo, 0, MSG_VENDA, 0, 2500000, 1, 1);
    // The sale price passed as `valor2` appears in the body, formatted by `textodinheiro`.
    EXPECT_EQ(corpodamensagem(cx.ultima()),
              std::string("O jogador que estava à venda foi vendido por ") + textodinheiro(2500000));
}

// `naolidas` counts only the given club's messages aged 14 days or less, measured from
// `dataatual`. A message 15 days old is found read afterwards, while one exactly 14 days old still
// counts.
TEST(CaixaPostal, NaoLidasContaSoAsDoClubeEAsDeAte14Dias) {
    Caixa cx;
    cx.jogo.dataatual = 40400 - 15;
    novamensagem(cx.jogo, 0, MSG_CONTRATO, 1, 0, 0, 1);   // 15 days old today: read by itself
    cx.jogo.dataatual = 40400 - 14;
    novamensagem(cx.jogo, 0, MSG_CONTRATO, 1, 0, 0, 1);   // exactly 14: still counted
    cx.jogo.dataatual = 40400;
    novamensagem(cx.jogo, 0, MSG_CONTRATO, 0, 0, 0, 2);
    novamensagem(cx.jogo, 1, MSG_CONTRATO, 0, 0, 0, 2);   // the other club's
    EXPECT_EQ(naolidas(cx.jogo, 0), 2);
    // The oldest message was created unread 15 days ago. It is read now only because of the count
    // above.
    EXPECT_EQ(cx.jogo.mensagens[0].lido, 1);
    EXPECT_EQ(naolidas(cx.jogo, 1), 1);

    lemensagem(cx.jogo, 2);
    EXPECT_EQ(naolidas(cx.jogo, 0), 1);
    // Indices are listed newest first. Index 3 belongs to club 1 and is left out.
    EXPECT_EQ(mensagensdoclube(cx.jogo, 0), (std::vector<int>{2, 1, 0}));

    arquivamensagens(cx.jogo, 0);
    // After archiving, nothing is listed for club 0 and nothing is unread.
    EXPECT_TRUE(mensagensdoclube(cx.jogo, 0).empty());
    EXPECT_EQ(naolidas(cx.jogo, 0), 0);
}

TEST(CaixaPostal, RespostaDaMultaFechaAPergunta) {
    Caixa cx;
    const int i = novamensagem(cx.jogo, 0, MSG_EXPULSAO, 5, 0, 0, 1);
    ASSERT_EQ(cx.ultima().multavel, 1);
    // Answering the fine, here accepting it, clears the question flag.
    respondemulta(cx.jogo, i, true);
    EXPECT_EQ(cx.ultima().multavel, 0);
}

TEST(CaixaPostal, VendaSemJogadorNaoViraMensagemEVarianteDesconhecidaFicaSemCorpo) {
    Caixa cx;
    // A sale with player 0 is rejected with -1 and adds no message.
    EXPECT_EQ(novamensagem(cx.jogo, 0, MSG_VENDA, 0, 100000, 1, 0), -1);
    EXPECT_TRUE(cx.jogo.mensagens.empty());
    for (int tipo : {MSG_GOLEADA, MSG_RACHA, MSG_VENDA, MSG_EMPRESTIMO}) {
        // Variant 3 of these four types is still stored, but with body index 0.
        const int i = novamensagem(cx.jogo, 0, tipo, 3, 0, 0, 1);
        ASSERT_GE(i, 0);
        EXPECT_EQ(cx.jogo.mensagens[static_cast<size_t>(i)].texto, 0) << tipo;
    }
}
