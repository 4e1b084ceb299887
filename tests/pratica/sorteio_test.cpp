// Exercises drawn at random: the mapping of the generator to ranges, the
// same tables from the same seed, and every level's promises checked on many
// drawn tables by their schedules.
#include "linha/linha_sorteada.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "linha/arquivo_tabela.h"
#include "linha/resposta.h"

namespace {

TEST(Sorteia, CadaValorDaFaixaSaiENadaForaDela) {
  const std::pair<int, int> faixas[] = {{0, 0}, {1, 6}, {0, 8}, {1, 10}, {0, 30}, {-3, 3}};
  std::mt19937 g(20261222);
  for (const auto& [minimo, maximo] : faixas) {
    std::map<int, int> vezes;
    for (int i = 0; i < 20000; ++i) ++vezes[Sorteia(g, minimo, maximo)];
    EXPECT_EQ(vezes.begin()->first, minimo);
    EXPECT_EQ(vezes.rbegin()->first, maximo);
    EXPECT_EQ(static_cast<int>(vezes.size()), maximo - minimo + 1);
    // Each of n values about 20000 / n times: no value favoured.
    for (const auto& [valor, n] : vezes)
      EXPECT_NEAR(n, 20000.0 / vezes.size(), 0.1 * 20000.0 / vezes.size() + 60) << valor;
  }
}

// The mapping is the project's own: the first draws of a seed are fixed on
// every machine. mt19937 seeded 5489 (the standard's default) gives
// 3499211612 first, 581869302 second: 3499211612 % 6 = 2, 581869302 % 6 = 0.
TEST(Sorteia, PrimeirasSaidasDeUmaSementeSaoFixas) {
  std::mt19937 g(5489);
  EXPECT_EQ(Sorteia(g, 1, 6), 3);
  EXPECT_EQ(Sorteia(g, 1, 6), 1);
}

// The lines of the tables drawn from a seed.
std::vector<std::string> Linhas(uint32_t semente, int quantas, int nivel,
                                std::optional<Criterio> criterio) {
  std::vector<std::string> linhas;
  for (const TabelaSorteada& t : SorteiaTabelas(semente, quantas, nivel, criterio))
    linhas.push_back(LinhaDaTabela(t));
  return linhas;
}

TEST(SorteiaTabelas, MesmaSementeMesmasTabelasECriteriosEmRodizio) {
  const auto a = Linhas(7, 10, 2, std::nullopt);
  EXPECT_EQ(a, Linhas(7, 10, 2, std::nullopt));
  EXPECT_NE(a, Linhas(8, 10, 2, std::nullopt));
  const char* const rodizio[] = {"fcfs;", "sjf;", "srtf;", "rr;", "prioridades;"};
  for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].rfind(rodizio[i % 5], 0), 0u) << a[i];
  for (const std::string& linha : Linhas(7, 4, 1, Criterio::RoundRobin))
    EXPECT_EQ(linha.rfind("rr;", 0), 0u) << linha;
}

// B 0-6, C 6-7, F 7-11, D 11-14, E 14-19, A 19-21.
const std::string FixadaNivel1 = "fcfs;2,6,1,3,5,4;8,0,1,6,7,4;;";
// C 6-12 in two slices, F arriving at 12 as C is cut with 1 left; idle 17-20.
const std::string FixadaNivel3 = "rr;1,5,7,7,8,4;27,20,6,26,20,12;;3";

// A few seeds pinned: the same tables on every machine and build. Each row
// checked by hand against its level (level 1: CPU times the six of 1 to 6,
// arrivals up to 8 with one at 0; level 3: an arrival from 15 on).
TEST(SorteiaTabelas, SementesFixadas) {
  EXPECT_EQ(Linhas(1, 1, 1, Criterio::FCFS).front(), FixadaNivel1);
  EXPECT_EQ(Linhas(2, 1, 3, Criterio::RoundRobin).front(), FixadaNivel3);
}

// What a drawn file reads back as: every line a table --tabela answers.
TEST(SorteiaTabelas, ArquivoLidoDeVoltaPelaTabela) {
  std::string arquivo = std::string(CabecalhoTabela) + "\n";
  for (const std::string& linha : Linhas(11, 15, 3, std::nullopt)) arquivo += linha + "\n";
  const ArquivoTabela lido = LeTabela(arquivo, "sorteio.csv");
  ASSERT_TRUE(lido.Erro.empty()) << lido.Erro;
  ASSERT_EQ(lido.Linhas.size(), 15u);
  for (const LinhaTabela& l : lido.Linhas) {
    ASSERT_TRUE(l.Erro.empty()) << l.Erro;
    EXPECT_TRUE(Responde(l.Tabela, NomesDosCampos()).Aceita) << l.Numero;
  }
}

// One drawn schedule as the tests read it: each run's process and times.
struct Corrida {
  int Processo;
  double Inicio, Fim;
  bool operator==(const Corrida&) const = default;
};

std::vector<Corrida> Corridas(const Simulacao& s) {
  std::vector<Corrida> c;
  for (const BarraCronograma& b : s.Cronograma)
    if (b.Processo != 0)
      c.push_back({b.Processo, b.Inicio, b.Fim()});
  return c;
}

// The table with A's times given to B, B's to C, ... F's to A.
Pedido Rodado(const Pedido& p) {
  const auto roda = [](const std::string& lista) {
    auto seis = *SeparaSeis(lista);
    std::rotate(seis.begin(), seis.begin() + 5, seis.end());
    std::string texto;
    for (int k = 0; k < 6; ++k) texto += (k ? "," : "") + seis[k];
    return texto;
  };
  Pedido q = p;
  q.CPU = roda(p.CPU);
  q.Chegada = roda(p.Chegada);
  if (p.Prioridade) q.Prioridade = roda(*p.Prioridade);
  return q;
}

struct Limites {
  int CPU, Chegada, QuantumMin, QuantumMax;
};

class Niveis : public testing::TestWithParam<std::tuple<int, Criterio>> {};

TEST_P(Niveis, DezMilTabelasCumpremAsPromessas) {
  const auto [nivel, criterio] = GetParam();
  const Limites limites[] = {{6, 8, 2, 4}, {10, 15, 1, 4}, {8, 30, 1, 3}};
  const Limites& l = limites[nivel - 1];
  std::mt19937 g(1000 * nivel + static_cast<int>(criterio));
  int comOcioso = 0;
  for (int i = 0; i < 10000; ++i) {
    const TabelaSorteada sorteada = SorteiaTabela(g, nivel, criterio);
    ASSERT_TRUE(CumpreNivel(sorteada, nivel));
    // Read back as --tabela reads the line, and answered as it answers it.
    const std::string linha = LinhaDaTabela(sorteada);
    const ArquivoTabela lido = LeTabela(linha, "sorteio");
    ASSERT_EQ(lido.Linhas.size(), 1u);
    const Pedido& p = lido.Linhas.front().Tabela;
    const Resposta r = Responde(p, NomesDosCampos());
    ASSERT_TRUE(r.Aceita) << linha;
    const auto& t = r.Estado.TabelaProcessos;
    std::set<double> cpus, prioridades;
    double primeira = 1e9, ultima = -1;
    for (int k = 1; k <= 6; ++k) {
      ASSERT_GE(t[k].TCPU.Numero(), 1);
      ASSERT_LE(t[k].TCPU.Numero(), l.CPU);
      ASSERT_GE(t[k].TCheg.Numero(), 0);
      ASSERT_LE(t[k].TCheg.Numero(), l.Chegada);
      cpus.insert(t[k].TCPU.Numero());
      prioridades.insert(t[k].Prior);
      primeira = std::min(primeira, t[k].TCheg.Numero());
      ultima = std::max(ultima, t[k].TCheg.Numero());
    }
    const bool comQuantum = criterio == Criterio::RoundRobin || criterio == Criterio::Prioridades;
    ASSERT_EQ(!p.Quantum->empty(), comQuantum);
    if (comQuantum) {
      ASSERT_GE(std::stoi(*p.Quantum), l.QuantumMin);
      ASSERT_LE(std::stoi(*p.Quantum), l.QuantumMax);
    }
    ASSERT_EQ(p.Prioridade.has_value(), criterio == Criterio::Prioridades);

    std::vector<Corrida> corridas = Corridas(r.Estado);
    ASSERT_FALSE(corridas.empty());
    std::sort(corridas.begin(), corridas.end(),
              [](const Corrida& a, const Corrida& b) { return a.Inicio < b.Inicio; });
    double fim = corridas.front().Fim;
    bool ocioso = false;
    for (const Corrida& c : corridas) {
      ocioso = ocioso || c.Inicio > fim;
      fim = std::max(fim, c.Fim);
    }
    ASSERT_LE(fim, 54) << linha;
    comOcioso += ocioso;
    if (nivel == 1) {
      ASSERT_EQ(cpus.size(), 6u) << linha;
      if (criterio == Criterio::Prioridades) {
        ASSERT_EQ(prioridades.size(), 6u);
      }
      ASSERT_EQ(primeira, 0);
      ASSERT_FALSE(ocioso) << linha;
      // No tie decided by the letters: under any other order of the letters
      // the same processes run at the same times.
      const Resposta rodada = Responde(Rodado(p), NomesDosCampos());
      std::vector<Corrida> deVolta = Corridas(rodada.Estado);
      for (Corrida& c : deVolta) c.Processo = c.Processo == 1 ? 6 : c.Processo - 1;
      std::vector<Corrida> originais = Corridas(r.Estado);
      ASSERT_EQ(deVolta, originais) << linha;
    }
    if (nivel == 3) {
      ASSERT_TRUE(ocioso) << linha;
      ASSERT_GE(ultima, 15);
    }
  }
  if (nivel == 3) {
    EXPECT_EQ(comOcioso, 10000);
  }
}

INSTANTIATE_TEST_SUITE_P(
    PorNivelECriterio, Niveis,
    testing::Combine(testing::Values(1, 2, 3),
                     testing::Values(Criterio::FCFS, Criterio::SJF, Criterio::SJFPreemptivo,
                                     Criterio::RoundRobin, Criterio::Prioridades)),
    [](const auto& info) {
      return "nivel_" + std::to_string(std::get<0>(info.param)) + "_" +
             std::string(NomeNaLinha(std::get<1>(info.param)));
    });

}  // namespace
