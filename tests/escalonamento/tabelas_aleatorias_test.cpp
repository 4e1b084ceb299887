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
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "escalonamento/escalonamento.h"
#include "tests/apoio/roteiro.h"

namespace {

using Gerador = std::mt19937_64;

int Inteiro(Gerador& g, int de, int ate) { return std::uniform_int_distribution<int>(de, ate)(g); }
bool Chance(Gerador& g, double p) { return std::bernoulli_distribution(p)(g); }

template <size_t N>
std::string Um(Gerador& g, const char* const (&textos)[N]) {
  return textos[Inteiro(g, 0, N - 1)];
}

// The texts that a combo box takes for one process: one for the CPU time, one
// for the arrival time, one for the priority (k is 1 for A .. 6 for F).
struct Dominio {
  const char* nome;
  uint64_t semente;
  int tabelas;
  std::function<std::string(Gerador&, int k)> cpu, chegada, prioridade, quantum;
};

// What the lists of the combo boxes offer: times 0 to 20 (F up to 22), so a
// zero CPU time is common; priorities -5 to 5 typed; quantum items 1 to 8, or
// 0 as after "Limpar".
Dominio Listas() {
  auto tempo = [](Gerador& g, int k) { return std::to_string(Inteiro(g, 0, k == 6 ? 22 : 20)); };
  return {"listas_dos_combos", 20261222, 20000, tempo, tempo,
          [](Gerador& g, int) { return std::to_string(Inteiro(g, -5, 5)); },
          [](Gerador& g, int) { return std::to_string(Inteiro(g, 0, 8)); }};
}

// What typing gives: mostly small whole times, and now and then a text at or
// past the limits of the input check, a fraction, a sign, an exponent, a
// letter or nothing at all.
Dominio Digitados() {
  static const char* const tempos[] = {
      "-3",     "-1",     "-0",     "-0.5",   "0",      "0.01",    "0.5",     "1",
      "1.5",    "2.5",    "136",    "136.4",  "136.5",  "136.6",   "137",     "998",
      "999",    "999.5",  "1000",   "32766",  "32767",  "32767.5", "32768",   "-32768",
      "-32768.5", "-32769", "1e300", "-1e300", "1e400", "abc",     "",        " 7x",
      "2,5",    "1D2",    "&H10",   "1 2",    "+4",     "4e",      "-",       ".",
      " ",      "0.00001", "1E15",  "12345678901234567", "5\t",   "0.1",     "1e-300", "7 "};
  static const char* const prioridades[] = {
      "2.5", "3.5",     "-2.5",  "7.9",    "1e2",    "x",     "32767", "32767.5",
      "32768", "-32768", "-32768.5", "-32769", "1e300", "-0",   "",      "-1"};
  static const char* const quanta[] = {"0", "1", "2", "3", "8", "22", "-3", "99999",
                                       "1e300", "abc", "2.5", "3.5", "", "136"};
  auto tempo = [](Gerador& g, int) {
    return Chance(g, 0.85) ? std::to_string(Inteiro(g, 0, 30)) : Um(g, tempos);
  };
  return {"textos_digitados", 4519, 20000, tempo, tempo,
          [](Gerador& g, int) {
            return Chance(g, 0.8) ? std::to_string(Inteiro(g, -5, 5)) : Um(g, prioridades);
          },
          [](Gerador& g, int) { return Um(g, quanta); }};
}

// The widest whole times that every criterion takes: CPU 1 to 136, arrivals 0
// to 999, any 16-bit priority; long runs, many slices and turns.
Dominio Largos() {
  return {"inteiros_largos", 977, 1500,
          [](Gerador& g, int) { return std::to_string(Inteiro(g, 1, 136)); },
          [](Gerador& g, int) { return std::to_string(Inteiro(g, 0, 999)); },
          [](Gerador& g, int) { return std::to_string(Inteiro(g, -32768, 32767)); },
          [](Gerador& g, int) { return std::to_string(Chance(g, 0.1) ? 22 : Inteiro(g, 0, 8)); }};
}

// Short jobs crowded at the start: many ties of arrival, CPU time and priority.
Dominio Juntos() {
  return {"chegadas_juntas", 31337, 10000,
          [](Gerador& g, int) { return std::to_string(Inteiro(g, 1, 6)); },
          [](Gerador& g, int) { return std::to_string(Inteiro(g, 0, 3)); },
          [](Gerador& g, int) { return std::to_string(Inteiro(g, 0, 2)); },
          [](Gerador& g, int) { return std::to_string(Inteiro(g, 0, 3)); }};
}

void PrintTo(const Dominio& d, std::ostream* os) { *os << d.nome; }

std::string Linha(char letra, const std::function<std::string(Gerador&, int)>& texto, Gerador& g) {
  std::string linha(1, letra);
  linha += ' ';
  for (int k = 1; k <= NumeroProcessos; ++k) linha += (k > 1 ? "|" : "") + texto(g, k);
  return linha;
}

// One table's actions: the three columns filled (a column left as it was now
// and then), sometimes a "Limpar" or a quantum first, the five criteria run on
// the same table, and a result button.
std::vector<std::string> Tabela(const Dominio& d, Gerador& g, bool primeira) {
  std::vector<std::string> linhas;
  if (!primeira && Chance(g, 0.05)) linhas.push_back("L");
  if (Chance(g, 0.7)) linhas.push_back("Q " + d.quantum(g, 0));
  if (primeira || Chance(g, 0.9)) linhas.push_back(Linha(Chance(g, 0.5) ? 'C' : 'c', d.cpu, g));
  if (primeira || Chance(g, 0.9)) linhas.push_back(Linha(Chance(g, 0.5) ? 'H' : 'h', d.chegada, g));
  if (Chance(g, 0.8)) linhas.push_back(Linha('P', d.prioridade, g));
  linhas.push_back("X *");
  if (Chance(g, 0.3)) linhas.push_back(std::string(Chance(g, 0.5) ? "R " : "r ") + "1234"[Inteiro(g, 0, 3)]);
  if (Chance(g, 0.3)) linhas.push_back("M");
  return linhas;
}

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
          const std::string m = MensagemEsperada(s, CincoCriterios[c].criterio);
          ++desfechos[c][m.empty() ? 0 : m == MensagemCPUZero ? 2 : 1];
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
    const std::string nome = NomeDaEscolha(CincoCriterios[c]);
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
// unfinished, or a table the check should refuse.
TEST(TabelasExtremas, AsPropriedadesApontamUmaExecucaoErrada) {
  Simulacao antes;
  CarregaTabela(antes);
  ASSERT_TRUE(AplicaEConfere(antes, LeRoteiro("C 5|3|8|2|4|1").front()).empty());
  ASSERT_TRUE(AplicaEConfere(antes, LeRoteiro("H 0|1|2|3|4|5").front()).empty());
  const Escolha fcfs{Criterio::FCFS, false};

  Simulacao depois = antes;
  ResultadoExecucao r = MostraGrafico(depois, Criterio::FCFS, false);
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

  ResultadoExecucao aceitou{ResultadoExecucao::Tipo::Executou, ""};
  Simulacao recusar = antes;
  recusar.TabelaProcessos[2].TCheg = 2.5;
  EXPECT_FALSE(ConfereExecucao(recusar, depois, {Criterio::SJF, true}, aceitou).empty());
}

}  // namespace
