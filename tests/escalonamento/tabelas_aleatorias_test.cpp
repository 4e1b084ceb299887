// Many thousands of random tables, typed as a student would type them, through
// "Preencher", the quantum box and "MOSTRAR GRAFICO" with each of the five
// criteria on the same table, and the result buttons. Every action is checked
// by the shared properties (tests/apoio): a run ends within a bounded number
// of loop passes; it either refuses the table with the right message and
// changes nothing, or finishes every process with results of its criterion's
// form and bars that make a single-processor schedule; the five criteria end
// at the same time, and shortest remaining time first has the smallest sum of
// turnarounds.
//
// Each domain's generator is seeded: a failure prints the seed and the script
// of actions since the last fresh window, which ExecutaRoteiro replays. The
// environment variable SIMULADOR_SEMENTE sets another seed.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "escalonamento/escalonamento.h"
#include "tests/apoio/geradores.h"
#include "tests/apoio/roteiro.h"

// How GoogleTest names a domain in its messages.
void PrintTo(const Dominio& d, std::ostream* os) { *os << d.nome; }

namespace {

class TabelasAleatorias : public testing::TestWithParam<Dominio> {};

TEST_P(TabelasAleatorias, CadaAcaoMantemAsPropriedades) {
  const Dominio& d = GetParam();
  const char* outra = std::getenv("SIMULADOR_SEMENTE");
  const uint64_t semente = outra ? std::strtoull(outra, nullptr, 10) : d.semente;
  Gerador g(semente);

  // A fresh window every 50 tables keeps the script of a failure short.
  constexpr int TabelasPorJanela = 50;
  Simulacao s;
  std::string roteiro;
  // Per criterion: tables simulated, refused by the input check, stopped at a zero CPU time.
  std::array<std::array<int, 3>, 5> desfechos{};
  for (int i = 0; i < d.tabelas; ++i) {
    if (i % TabelasPorJanela == 0) {
      s = Simulacao{};
      CarregaTabela(s);
      roteiro.clear();
    }
    for (const std::string& linha : Tabela(d, g, i % TabelasPorJanela == 0)) {
      roteiro += linha + "\n";
      if (linha == "X *") {
        for (size_t c = 0; c < CincoCriterios.size(); ++c) {
          Simulacao copia = s;
          using Tipo = ResultadoExecucao::Tipo;
          const Tipo t = MostraGrafico(copia, CincoCriterios[c]).Resultado;
          ++desfechos[c][t == Tipo::Executou ? 0 : t == Tipo::EntradaInvalida ? 1 : 2];
        }
      }
      const Falhas falhas = AplicaEConfere(s, LeRoteiro(linha).front());
      if (falhas.empty()) continue;
      std::string relato;
      for (const std::string& f : falhas) relato += "  " + f + "\n";
      FAIL() << "seed " << semente << ", table " << i << "\n"
             << relato << "script since the last fresh window:\n"
             << roteiro;
    }
  }

  // Each domain must reach every criterion's procedure often, not only its
  // messages.
  for (size_t c = 0; c < CincoCriterios.size(); ++c) {
    const std::string nome = NomeDoCriterio(CincoCriterios[c]);
    std::cout << d.nome << ", " << nome << ": " << desfechos[c][0] << " tables simulated, "
              << desfechos[c][1] << " refused, " << desfechos[c][2] << " stopped at a zero CPU time\n";
    EXPECT_GE(desfechos[c][0], d.tabelas / 10) << nome;
  }
}

INSTANTIATE_TEST_SUITE_P(Dominios, TabelasAleatorias,
                         testing::Values(Listas(), Digitados(), Largos(), Juntos()),
                         [](const auto& info) { return std::string(info.param.nome); });

// Six identical processes: every choice is a tie, and with CPU time 136 at
// arrival 999 the runs are the longest the check takes.
TEST(TabelasExtremas, SeisProcessosIguais) {
  for (const char* quantum : {"0", "1", "2", "3", "8", "22"})
    for (const char* cpu : {"1", "2", "7", "136"})
      for (const char* chegada : {"0", "999"}) {
        std::string roteiro = std::string("Q ") + quantum + "\n";
        roteiro += "C " + std::string(cpu) + "|" + cpu + "|" + cpu + "|" + cpu + "|" + cpu + "|" + cpu + "\n";
        roteiro += "H " + std::string(chegada) + "|" + chegada + "|" + chegada + "|" + chegada + "|" +
                   chegada + "|" + chegada + "\n";
        roteiro += "P 1|1|1|1|1|1\nX *\n";
        const Falhas falhas = ExecutaRoteiro(roteiro);
        std::string relato;
        for (const std::string& f : falhas) relato += f + "\n";
        EXPECT_TRUE(falhas.empty()) << roteiro << relato;
      }
}

// The checks themselves must catch a fault: a run that leaves a process
// unfinished, bars that overlap or are missing, a refusal that changed the
// state or gave no single message, a message for a simulated table, a zero
// CPU time that did not reset the processes before it.
TEST(TabelasExtremas, AsPropriedadesApontamUmaExecucaoErrada) {
  Simulacao antes;
  CarregaTabela(antes);
  ASSERT_TRUE(AplicaEConfere(antes, LeRoteiro("C 5|3|8|2|4|1").front()).empty());
  ASSERT_TRUE(AplicaEConfere(antes, LeRoteiro("H 0|1|2|3|4|5").front()).empty());
  const Criterio fcfs = Criterio::FCFS;

  Simulacao depois = antes;
  ResultadoExecucao r = MostraGrafico(depois, Criterio::FCFS);
  EXPECT_TRUE(ConfereExecucao(antes, depois, fcfs, r).empty());

  Simulacao inacabado = depois;
  inacabado.TabelaProcessos[3].Situacao = " 2";
  EXPECT_FALSE(ConfereExecucao(antes, inacabado, fcfs, r).empty());

  Simulacao sobreposto = depois;
  sobreposto.BarraGantt[2].Left -= 240;
  EXPECT_FALSE(ConfereExecucao(antes, sobreposto, fcfs, r).empty());

  Simulacao semBarra = depois;
  semBarra.BarraGantt[5].Visible = false;
  EXPECT_FALSE(ConfereExecucao(antes, semBarra, fcfs, r).empty());

  struct Caso {
    const char* Nome;
    ResultadoExecucao Resultado;
    bool MudouOEstado;
  };
  using Tipo = ResultadoExecucao::Tipo;
  const std::string frase = "O tempo de CPU do processo B deve ser um número inteiro de 1 a 136.";
  const Caso casos[] = {
      {"recusada mas mudou o estado", {Tipo::EntradaInvalida, frase}, true},
      {"recusada sem mensagem", {Tipo::EntradaInvalida, ""}, false},
      {"recusada com duas mensagens", {Tipo::EntradaInvalida, frase + " " + frase}, false},
      {"recusada sem nomear um processo", {Tipo::EntradaInvalida, "Entrada errada."}, false},
      {"parada num zero que nao existe", {Tipo::CPUZero, MensagemCPUZero}, false},
      {"executada com mensagem", {Tipo::Executou, frase}, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.Nome);
    EXPECT_FALSE(ConfereExecucao(antes, c.MudouOEstado ? depois : antes, fcfs, c.Resultado).empty());
  }

  // A zero CPU time after a run: the run resets A and B, before C's zero; a
  // state that keeps their results is a fault.
  Simulacao comZero = depois;
  comZero.TabelaProcessos[3].TCPU = 0;
  Simulacao parado = comZero;
  const ResultadoExecucao zero = MostraGrafico(parado, Criterio::FCFS);
  ASSERT_EQ(zero.Resultado, Tipo::CPUZero);
  EXPECT_TRUE(ConfereExecucao(comZero, parado, fcfs, zero).empty());
  EXPECT_FALSE(ConfereExecucao(comZero, comZero, fcfs, zero).empty());
}

}  // namespace
