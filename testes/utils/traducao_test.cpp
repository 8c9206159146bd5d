#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include "utils/traducao.h"
#include "utils/traducaotabela.h"

using namespace quintaro;

namespace {

// Sets environment variables for one test and puts the old values back.
class Ambiente {
public:
    void define(const char* nome, const char* valor) {
        if (!antigos.count(nome)) {
            const char* v = std::getenv(nome);
            antigos[nome] = v ? std::optional<std::string>(v) : std::nullopt;
        }
        if (valor) setenv(nome, valor, 1);
        else unsetenv(nome);
    }
    ~Ambiente() {
        for (const auto& [nome, valor] : antigos) {
            if (valor) setenv(nome.c_str(), valor->c_str(), 1);
            else unsetenv(nome.c_str());
        }
    }

private:
    std::map<std::string, std::optional<std::string>> antigos;
};

// Back to Portuguese whatever the test did.
struct EmIngles {
    EmIngles() { defineidioma(Idioma::ingles); }
    ~EmIngles() { defineidioma(Idioma::portugues); }
};

} // namespace

TEST(Traducao, ValoresNoLugarEmQualquerOrdem) {
    struct Caso {
        const char* modelo;
        std::string esperado;
    };
    const Caso casos[] = {
        {"Vez de %1 (%2)", "Vez de Ana (Porto Alto)"},
        {"%2: turn of %1", "Porto Alto: turn of Ana"},
        {"%1%1", "AnaAna"},
        {"100% de %1", "100% de Ana"},     // a percent sign with no digit stays
        {"%3 e %9", "%3 e %9"},            // no such value: the marker stays
        {"fim %", "fim %"},
    };
    for (const Caso& c : casos) EXPECT_EQ(preenche(c.modelo, {"Ana", "Porto Alto"}), c.esperado) << c.modelo;
}

TEST(Traducao, CodigosDeIdioma) {
    struct Caso {
        const char* codigo;
        std::optional<Idioma> idioma;
    };
    const Caso casos[] = {{"pt", Idioma::portugues}, {"pt_BR.UTF-8", Idioma::portugues}, {"en", Idioma::ingles},
                          {"en_GB", Idioma::ingles},  {"en-US", Idioma::ingles},         {"en_US.UTF-8@euro", Idioma::ingles},
                          {"C", std::nullopt},        {"", std::nullopt},                {"es_ES", std::nullopt},
                          {"eng", std::nullopt}};
    for (const Caso& c : casos) {
        Idioma i = Idioma::portugues;
        EXPECT_EQ(leidioma(c.codigo, i), c.idioma.has_value()) << c.codigo;
        if (c.idioma) EXPECT_EQ(i, *c.idioma) << c.codigo;
    }
}

TEST(Traducao, IdiomaDoSistemaPelasVariaveisDoAmbiente) {
    struct Caso {
        const char *language, *lcall, *lcmessages, *lang;
        Idioma esperado;
    };
    const Caso casos[] = {
        {nullptr, nullptr, nullptr, nullptr, Idioma::portugues},
        {nullptr, nullptr, nullptr, "en_GB.UTF-8", Idioma::ingles},
        {nullptr, nullptr, nullptr, "pt_BR.UTF-8", Idioma::portugues},
        {nullptr, nullptr, nullptr, "de_DE.UTF-8", Idioma::portugues},  // no German: the source language
        {nullptr, "C.UTF-8", nullptr, "en_US.UTF-8", Idioma::portugues},  // LC_ALL decides over LANG
        {nullptr, nullptr, "en_US.UTF-8", "pt_BR.UTF-8", Idioma::ingles},
        {"es:en_GB:pt", nullptr, nullptr, "pt_BR.UTF-8", Idioma::ingles},  // the first language the game has
        {"pt_BR:en", nullptr, nullptr, "en_US.UTF-8", Idioma::portugues},
        {"", nullptr, nullptr, "en_US.UTF-8", Idioma::ingles},
    };
    for (const Caso& c : casos) {
        Ambiente a;
        a.define("LANGUAGE", c.language);
        a.define("LC_ALL", c.lcall);
        a.define("LC_MESSAGES", c.lcmessages);
        a.define("LANG", c.lang);
        EXPECT_EQ(idiomadosistema(), c.esperado)
            << (c.language ? c.language : "-") << " " << (c.lcall ? c.lcall : "-") << " " << (c.lang ? c.lang : "-");
    }
}

// The build's table is searched with the order it was sorted in: every entry is found, so
// a text with accents (bytes above 127) is not lost to a signed comparison.
TEST(Traducao, TodaEntradaDaTabelaEhEncontrada) {
    ASSERT_GT(NTRADUCOES_INGLES, 0u);
    for (size_t i = 0; i < NTRADUCOES_INGLES; ++i) {
        const ParTraducao& p = TRADUCOES_INGLES[i];
        EXPECT_STREQ(traducaoingles(p.fonte, p.desambiguacao), p.traducao) << p.fonte;
    }
}

// A translation keeps every value of its text (a lost "%2" would drop a name or a number) and
// the blanks at its ends, where the game glues texts together. A value the Portuguese leaves
// out may be used when the disambiguation names it ("%2 o adjetivo").
TEST(Traducao, TraducaoGuardaOsValoresEAsPontas) {
    auto valores = [](std::string_view t) {
        std::string r;
        for (size_t i = 0; i + 1 < t.size(); ++i)
            if (t[i] == '%' && t[i + 1] >= '1' && t[i + 1] <= '9') r += t[i + 1];
        std::sort(r.begin(), r.end());
        r.erase(std::unique(r.begin(), r.end()), r.end());
        return r;
    };
    auto contem = [](const std::string& todos, const std::string& alguns) {
        return std::includes(todos.begin(), todos.end(), alguns.begin(), alguns.end());
    };
    for (size_t i = 0; i < NTRADUCOES_INGLES; ++i) {
        const ParTraducao& p = TRADUCOES_INGLES[i];
        const std::string_view fonte(p.fonte), traducao(p.traducao);
        std::string oferecidos = valores(fonte) + valores(p.desambiguacao);
        std::sort(oferecidos.begin(), oferecidos.end());
        EXPECT_TRUE(contem(oferecidos, valores(traducao))) << fonte << " => " << traducao;
        if (valores(p.desambiguacao).empty())
            EXPECT_EQ(valores(traducao), valores(fonte)) << fonte << " => " << traducao;
        if (!fonte.empty() && fonte.front() == ' ') EXPECT_EQ(traducao.front(), ' ') << "[" << fonte << "] => [" << traducao << "]";
        if (!fonte.empty() && fonte.back() == ' ') EXPECT_EQ(traducao.back(), ' ') << "[" << fonte << "] => [" << traducao << "]";
    }
}

TEST(Traducao, PortuguesDevolveOProprioTextoEInglesATraducao) {
    const char* fonte = "Opções";
    EXPECT_EQ(traduz(fonte), fonte);
    EXPECT_EQ(traduz(nullptr), nullptr);
    EmIngles ingles;
    EXPECT_STREQ(traduz(fonte), "Options");
    EXPECT_STREQ(traduz("Texto que ninguém traduziu"), "Texto que ninguém traduziu");
    EXPECT_STREQ(traduz(""), "");
}
