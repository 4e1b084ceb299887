// The answers as text and JSON: the averages are the numbers "Medias" lists,
// and the bars their times in time units.
#include "linha/formato.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/conversoes.h"
#include "core/resultados.h"
#include "linha/resposta.h"

namespace {

Resposta Respondida(const char* criterio, const char* cpu, const char* chegada,
                    std::optional<std::string> quantum = std::nullopt) {
  Pedido p;
  p.Criterio = criterio;
  p.CPU = cpu;
  p.Chegada = chegada;
  p.Quantum = std::move(quantum);
  Resposta r = Responde(p, NomesDasOpcoes());
  EXPECT_TRUE(r.Aceita) << r.Mensagem;
  return r;
}

// Worked schedules, their results checked by hand against each criterion's
// rules: the averages and the bars of the JSON answer.
struct CasoResposta {
  const char* Nome;
  const char* Criterio;
  const char* CPU;
  const char* Chegada;
  std::optional<std::string> Quantum;
  std::string Medias;  // the "medias" object
  std::string Barras;  // the "barras" list
};

void PrintTo(const CasoResposta& c, std::ostream* os) { *os << c.Nome; }

const std::string A = "{\"processo\": \"A\", ", B = "{\"processo\": \"B\", ",
                  C = "{\"processo\": \"C\", ", D = "{\"processo\": \"D\", ",
                  E = "{\"processo\": \"E\", ", F = "{\"processo\": \"F\", ";

class RespostaTeste : public testing::TestWithParam<CasoResposta> {};

TEST_P(RespostaTeste, MediasEBarrasDoJson) {
  const CasoResposta& c = GetParam();
  const std::string json = RespostaJson(Respondida(c.Criterio, c.CPU, c.Chegada, c.Quantum));
  EXPECT_NE(json.find("\"medias\": " + c.Medias + ", "), std::string::npos) << json;
  EXPECT_NE(json.find("\"barras\": " + c.Barras + "}"), std::string::npos) << json;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, RespostaTeste,
    testing::Values(
        // Shortest job first: A 0-5, then C, D, B, E by CPU time; F after idling.
        CasoResposta{"sjf", "sjf", "5,3,1,2,4,2", "0,1,2,3,4,20", std::nullopt,
                     "{\"TResp\": 3.33333333333333, \"TEsp\": 3.33333333333333, \"TRet\": "
                     "6.16666666666667}",
                     "[" + A + "\"inicio\": 0, \"fim\": 5}, " + C + "\"inicio\": 5, \"fim\": 6}, " +
                         D + "\"inicio\": 6, \"fim\": 8}, " + B + "\"inicio\": 8, \"fim\": 11}, " +
                         E + "\"inicio\": 11, \"fim\": 15}, " + F +
                         "\"inicio\": 20, \"fim\": 22}]"},
        // Fractions: A runs 1.5 units, then each other one unit, all arrived at 0.
        // Waits 0, 1.5, 2.5, 3.5, 4.5, 5.5 (sum 17.5); turnarounds sum 24.
        CasoResposta{"fcfs_fracoes", "fcfs", "1.5,1,1,1,1,1", "0,0,0,0,0,0", std::nullopt,
                     "{\"TResp\": 2.91666666666667, \"TEsp\": 2.91666666666667, \"TRet\": 4}",
                     "[" + A + "\"inicio\": 0, \"fim\": 1.5}, " + B +
                         "\"inicio\": 1.5, \"fim\": 2.5}, " + C + "\"inicio\": 2.5, \"fim\": 3.5}, " +
                         D + "\"inicio\": 3.5, \"fim\": 4.5}, " + E +
                         "\"inicio\": 4.5, \"fim\": 5.5}, " + F + "\"inicio\": 5.5, \"fim\": 6.5}]"}),
    [](const auto& info) { return std::string(info.param.Nome); });

// The averages the answers give are the numbers "Medias" lists in the window,
// whatever the criterion: each reads back from its List7 line.
TEST(RespostaTeste, MediasSaoAsDaListaDasMedias) {
  for (const char* criterio : {"fcfs", "sjf", "srtf", "rr", "prioridades"}) {
    SCOPED_TRACE(criterio);
    const Resposta r = Respondida(criterio, "7,3,1,9,4,2", "0,1,2,3,4,5");
    const ResultadoMedias m = Medias(r.Estado);
    ASSERT_TRUE(m.Calculado);
    const std::string json = RespostaJson(r);
    const std::string esperado = "\"medias\": {\"TResp\": " + NumeroJson(LeNumero(m.Linhas[1])) +
                                 ", \"TEsp\": " + NumeroJson(LeNumero(m.Linhas[4])) +
                                 ", \"TRet\": " + NumeroJson(LeNumero(m.Linhas[7])) + "}";
    EXPECT_NE(json.find(esperado), std::string::npos) << json;
    const std::string texto = RespostaTexto(r);
    for (int i : {1, 4, 7})
      EXPECT_NE(texto.find(std::string(SemBrancos(m.Linhas[i]))), std::string::npos) << texto;
  }
}

}  // namespace
