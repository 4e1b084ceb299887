// The input check of "MOSTRAR GRAFICO" over the rows of
// tests/apoio/entradas_recusadas.h: a refused table shows its message,
// reaches no procedure and changes nothing, neither on a freshly loaded
// window nor over the chart and results of an earlier run.
#include <gtest/gtest.h>

#include <string>

#include "core/entrada.h"
#include "core/execucao.h"
#include "escalonamento/escalonamento.h"
#include "tests/apoio/entradas_recusadas.h"
#include "tests/apoio/identico.h"

namespace {

int chamadas = 0;
void Conta(Simulacao&, ObservadorPassos*) { ++chamadas; }
const Escalonadores contadores{Conta, Conta, Conta, Conta, Conta};

// The loaded window with the row's texts filled in.
Simulacao Preenchida(const CasoEntrada& c) {
  Simulacao s;
  CarregaTabela(s);
  EXPECT_TRUE(Preenche(s, ModoPreenchimento::TempoCPU, c.TCPU, '.').Aceito);
  EXPECT_TRUE(Preenche(s, ModoPreenchimento::TempoChegada, c.TCheg, '.').Aceito);
  return s;
}

class EntradaDaExecucao : public testing::TestWithParam<CasoEntrada> {};

TEST_P(EntradaDaExecucao, MensagemENadaMuda) {
  const CasoEntrada& c = GetParam();
  const std::string mensagem = c.Mensagem;
  const auto tipo = mensagem.empty() ? ResultadoExecucao::Tipo::Executou
                                     : ResultadoExecucao::Tipo::EntradaInvalida;

  Simulacao s = Preenchida(c);
  EXPECT_EQ(VerificaEntrada(s, c.Escolhido), mensagem);
  // A slot shown before: a refused run does not hide it.
  MostraBarra(s, 5, 1, 1, 2);
  const Simulacao antes = s;
  chamadas = 0;
  const ResultadoExecucao r = ExecutaSimulacao(s, c.Escolhido, contadores);
  EXPECT_EQ(r.Resultado, tipo);
  EXPECT_EQ(r.Mensagem, mensagem);
  EXPECT_EQ(chamadas, mensagem.empty() ? 1 : 0);
  if (!mensagem.empty()) {
    EXPECT_TRUE(Identico(s, antes));  // the quantum still 0 among the rest
  }

  // Over an earlier run of the worked first-come table by the same criterion:
  // its bars and results stay.
  Simulacao depois;
  CarregaTabela(depois);
  Preenche(depois, ModoPreenchimento::TempoCPU, entradas::CPUFCFS, '.');
  Preenche(depois, ModoPreenchimento::TempoChegada, entradas::ChegadasFCFS, '.');
  ASSERT_EQ(MostraGrafico(depois, c.Escolhido).Resultado,
            ResultadoExecucao::Tipo::Executou);
  Preenche(depois, ModoPreenchimento::TempoCPU, c.TCPU, '.');
  Preenche(depois, ModoPreenchimento::TempoChegada, c.TCheg, '.');
  const Simulacao comGrafico = depois;
  const ResultadoExecucao outra =
      MostraGrafico(depois, c.Escolhido);
  EXPECT_EQ(outra.Resultado, tipo);
  EXPECT_EQ(outra.Mensagem, mensagem);
  if (!mensagem.empty()) {
    EXPECT_TRUE(Identico(depois, comGrafico));
  }
}

INSTANTIATE_TEST_SUITE_P(Criterios, EntradaDaExecucao, testing::ValuesIn(CasosEntrada),
                         [](const auto& info) { return std::string(info.param.Nome); });

}  // namespace
