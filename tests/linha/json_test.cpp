// A JSON array of texts read back: what the web page's module is given as a
// command line's arguments.
#include "linha/json.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct CasoTextos {
  const char* nome;
  std::string json;
  std::optional<std::vector<std::string>> textos;  // none: not such an array
};

void PrintTo(const CasoTextos& caso, std::ostream* saida) { *saida << caso.nome; }

class Textos : public ::testing::TestWithParam<CasoTextos> {};

TEST_P(Textos, LeOsTextosDaLista) { EXPECT_EQ(TextosJson(GetParam().json), GetParam().textos); }

using Lista = std::vector<std::string>;

INSTANTIATE_TEST_SUITE_P(
    Json, Textos,
    ::testing::Values(
        CasoTextos{"vazia", " [ ] ", Lista{}},
        CasoTextos{"dois_textos", "[\"--cpu\",\n \"1,2\"]", Lista{"--cpu", "1,2"}},
        CasoTextos{"escapes", R"(["a\"b\\c\/d\n\t"])", Lista{"a\"b\\c/d\n\t"}},
        CasoTextos{"nul_escapado", R"(["1\u0000"])", Lista{std::string("1\0", 2)}},
        CasoTextos{"acento_e_par_de_substitutos", R"(["\u00e3\ud83d\ude00"])", Lista{"ã\xF0\x9F\x98\x80"}},
        CasoTextos{"utf8_como_veio", "[\"ção\"]", Lista{"ção"}},
        CasoTextos{"substituto_sozinho_nao_engole_a_virgula", R"(["\ud800,1", "\udc00"])",
                   Lista{"\xEF\xBF\xBD,1", "\xEF\xBF\xBD"}},
        CasoTextos{"nao_e_lista", R"("--cpu")", std::nullopt},
        CasoTextos{"numero_na_lista", "[1]", std::nullopt},
        CasoTextos{"virgula_no_fim", R"(["a",])", std::nullopt},
        CasoTextos{"sem_fechar", R"(["a")", std::nullopt},
        CasoTextos{"texto_sem_fim", R"(["a)", std::nullopt},
        CasoTextos{"controle_cru", "[\"a\nb\"]", std::nullopt},
        CasoTextos{"escape_desconhecido", R"(["\x41"])", std::nullopt},
        CasoTextos{"hex_curto", R"(["\u12"])", std::nullopt},
        CasoTextos{"algo_depois", R"(["a"] x)", std::nullopt}),
    [](const ::testing::TestParamInfo<CasoTextos>& info) { return std::string(info.param.nome); });

}  // namespace
