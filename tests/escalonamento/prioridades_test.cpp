// The priority scheduler, driven through the run of "MOSTRAR GRAFICO".
//
// Timelines: one letter per time unit ("A".."F"), "." for an idle unit. Every
// maximal run of one letter is one turn, and turns take the slots 1, 2, ... in
// order: a process only loses the processor to another one, and the processor
// only idles once the queue has run empty, after a process finished.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/execucao.h"
#include "escalonamento/escalonamento.h"
#include "escalonamento/tabela_teste.h"

namespace {

// Every turn of a timeline as the bar of its slot, slots numbered from 1.
std::vector<BarraEsperada> TurnosDaLinha(const std::string& linha) {
  std::vector<BarraEsperada> turnos;
  for (size_t t = 0; t < linha.size(); ++t) {
    if (linha[t] == '.') continue;
    const int processo = linha[t] - 'A' + 1;
    if (t > 0 && linha[t - 1] == linha[t]) {
      turnos.back().Ate = static_cast<double>(t + 1);
    } else {
      const int slot = static_cast<int>(turnos.size()) + 1;
      turnos.push_back({slot, processo, static_cast<double>(t), static_cast<double>(t + 1)});
    }
  }
  return turnos;
}

// The turns that have a slot on the chart (slots up to 59).
std::vector<BarraEsperada> BarrasVisiveis(const std::vector<BarraEsperada>& turnos) {
  std::vector<BarraEsperada> visiveis;
  for (const BarraEsperada& b : turnos)
    if (b.Slot < NumeroSlots) visiveis.push_back(b);
  return visiveis;
}

// The timeline that the shown slots draw: the visible turns, with the idle
// units between them.
std::string LinhaVisivel(const std::string& linha) {
  const std::vector<BarraEsperada> visiveis = BarrasVisiveis(TurnosDaLinha(linha));
  if (visiveis.empty()) return {};
  return linha.substr(0, static_cast<size_t>(visiveis.back().Ate));
}

struct Resultados {
  Coluna TResp, TEsp, TRet, TC;
};

void ConfereFim(const Simulacao& s) {
  for (int k = 1; k <= NumeroProcessos; ++k) {
    SCOPED_TRACE(std::string("processo ") + static_cast<char>('A' + k - 1));
    EXPECT_EQ(s.TabelaProcessos[k].Situacao, "-");
    EXPECT_TRUE(s.TabelaProcessos[k].TRestante == 0);
  }
}

Simulacao Executa(const Entradas& entradas, int16_t quantum) {
  Simulacao s = TabelaCom(entradas, quantum);
  EXPECT_EQ(MostraGrafico(s, Criterio::Prioridades, false).Resultado,
            ResultadoExecucao::Tipo::Executou);
  return s;
}

// Worked table: (CPU time, arrival, priority).
const Entradas Exemplo = {{{4, 0, 3}, {3, 1, 2}, {2, 2, 2}, {1, 3, 1}, {2, 13, 3}, {2, 13, 3}}};

TEST(Prioridades, ExemploQuantum2) {
  Simulacao s = Executa(Exemplo, 2);

  ConfereBarras(s, {{1, 1, 0, 1},     // B (better) replaces A at 1
                    {2, 2, 1, 3},     // C arrives at 2 and waits for B's slice
                    {3, 4, 3, 4},     // D replaces the queue C, B
                    {4, 3, 4, 6},     // A, then B in its place, then C in front of B
                    {5, 2, 6, 7},
                    {6, 1, 7, 10},    // A alone: one bar past its slice
                    {7, 6, 13, 15},   // E admitted first, F in front of it
                    {8, 5, 15, 17}});
  EXPECT_EQ(LinhaDoTempo(s), "ABBDCCBAAA...FFEE");

  const int16_t marcas[] = {1, 2, 3, 3, 7, 7};
  for (int k = 1; k <= NumeroProcessos; ++k)
    EXPECT_EQ(s.TabelaProcessos[k].MarcaTC, marcas[k - 1]) << "processo " << k;

  ConfereResultados(s, {0, 0, 2, 0, 2, 0}, {10, 6, 4, 1, 4, 2}, {4, 3, 4, 1, 4, 2},
                    {5, 3, 1, 0, 1, 0});
  ConfereFim(s);
  EXPECT_EQ(s.Quantum, 2);
}

TEST(Prioridades, ExemploSemQuantum) {
  Simulacao s = Executa(Exemplo, 0);

  ConfereBarras(s, {{1, 1, 0, 1},
                    {2, 2, 1, 2},
                    {3, 3, 2, 3},
                    {4, 4, 3, 4},
                    {5, 3, 4, 5},
                    {6, 2, 5, 7},
                    {7, 1, 7, 10},
                    {8, 6, 13, 14},
                    {9, 5, 14, 15},
                    {10, 6, 15, 16},
                    {11, 5, 16, 17}});
  ConfereResultados(s, {0, 0, 0, 0, 1, 0}, {10, 6, 3, 1, 4, 3}, {4, 3, 2, 1, 3, 2},
                    {6, 4, 2, 0, 3, 2});
  ConfereFim(s);
  EXPECT_EQ(s.Quantum, 0);  // no default slice is put in
}

struct CasoPrioridades {
  std::string Nome;
  Entradas Tabela;
  int16_t Quantum;
  std::string Linha;  // the whole schedule, beyond slot 59 too
  std::optional<Resultados> Esperados;
};

void PrintTo(const CasoPrioridades& caso, std::ostream* os) { *os << caso.Nome; }

class Escalas : public testing::TestWithParam<CasoPrioridades> {};

TEST_P(Escalas, TurnosBarrasEResultados) {
  const CasoPrioridades& caso = GetParam();
  Simulacao s = Executa(caso.Tabela, caso.Quantum);

  EXPECT_EQ(LinhaDoTempo(s), LinhaVisivel(caso.Linha));
  ConfereBarras(s, BarrasVisiveis(TurnosDaLinha(caso.Linha)));
  if (caso.Esperados) {
    const Resultados& r = *caso.Esperados;
    ConfereResultados(s, r.TResp, r.TEsp, r.TRet, r.TC);
  }
  ConfereFim(s);
  EXPECT_EQ(s.Quantum, caso.Quantum);
}

const Entradas SeisIguaisCPU1 = {{{1, 0, 1}, {1, 0, 1}, {1, 0, 1}, {1, 0, 1}, {1, 0, 1}, {1, 0, 1}}};
const Entradas SeisIguaisCPU2 = {{{2, 0, 1}, {2, 0, 1}, {2, 0, 1}, {2, 0, 1}, {2, 0, 1}, {2, 0, 1}}};
const Resultados SeisIguaisCPU2Alternando = {
    {5, 4, 3, 2, 1, 0}, {12, 11, 10, 9, 8, 7}, {7, 6, 5, 4, 3, 2}, {11, 10, 9, 8, 7, 6}};
// 11 units each, one unit per turn: 66 turns.
const Entradas SeisIguaisCPU11 = {
    {{11, 0, 0}, {11, 0, 0}, {11, 0, 0}, {11, 0, 0}, {11, 0, 0}, {11, 0, 0}}};
const Resultados SeisIguaisCPU11Alternando = {{5, 4, 3, 2, 1, 0},
                                              {66, 65, 64, 63, 62, 61},
                                              {16, 15, 14, 13, 12, 11},
                                              {65, 64, 63, 62, 61, 60}};

std::string Repete(const std::string& rodada, int vezes) {
  std::string linha;
  for (int n = 0; n < vezes; ++n) linha += rodada;
  return linha;
}

INSTANTIATE_TEST_SUITE_P(
    Prioridades, Escalas,
    testing::Values(
        // Admitted in one scan, equals run in the reverse of scan order.
        CasoPrioridades{"SeisIguaisCPU1", SeisIguaisCPU1, 0, "FEDCBA",
                        Resultados{{5, 4, 3, 2, 1, 0},
                                   {6, 5, 4, 3, 2, 1},
                                   {6, 5, 4, 3, 2, 1},
                                   {5, 4, 3, 2, 1, 0}}},
        CasoPrioridades{"SeisIguaisCPU2Quantum2", SeisIguaisCPU2, 2, "FFEEDDCCBBAA",
                        Resultados{{10, 8, 6, 4, 2, 0},
                                   {12, 10, 8, 6, 4, 2},
                                   {12, 10, 8, 6, 4, 2},
                                   {5, 4, 3, 2, 1, 0}}},
        CasoPrioridades{"SeisIguaisCPU2Quantum1", SeisIguaisCPU2, 1, "FEDCBAFEDCBA",
                        SeisIguaisCPU2Alternando},
        CasoPrioridades{"SeisIguaisCPU2Quantum0", SeisIguaisCPU2, 0, "FEDCBAFEDCBA",
                        SeisIguaisCPU2Alternando},
        CasoPrioridades{"SeisIguaisCPU2QuantumNegativo", SeisIguaisCPU2, -1, "FEDCBAFEDCBA",
                        SeisIguaisCPU2Alternando},
        // The queue fills up to six, each newcomer just ahead of the process
        // whose slice has just ended.
        CasoPrioridades{"SeisIguaisChegandoUmAUm",
                        {{{3, 0, 0}, {3, 1, 0}, {3, 2, 0}, {3, 3, 0}, {3, 4, 0}, {3, 5, 0}}},
                        0,
                        "ABACBDAECFBDECFDEF",
                        std::nullopt},
        CasoPrioridades{"PrioridadeNegativaVenceZero",
                        {{{2, 0, 0}, {2, 0, -1}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}}},
                        0,
                        "BBFEDCAA",
                        Resultados{{6, 0, 5, 4, 3, 2},
                                   {8, 2, 6, 5, 4, 3},
                                   {8, 2, 6, 5, 4, 3},
                                   {5, 0, 4, 3, 2, 1}}},
        // B arrives at 2, in the middle of A's slice of 4: A's bar ends at 2,
        // and A comes back in a new turn once B has finished.
        CasoPrioridades{"MelhorInterrompeAFatia",
                        {{{5, 0, 2}, {2, 2, 1}, {1, 0, 3}, {1, 0, 3}, {1, 0, 3}, {1, 0, 3}}},
                        4,
                        "AABBAAAFEDC",
                        Resultados{{0, 0, 10, 9, 8, 7},
                                   {7, 2, 11, 10, 9, 8},
                                   {5, 2, 11, 10, 9, 8},
                                   {2, 0, 6, 5, 4, 3}}},
        // B, of A's priority, arrives at 1 and waits for A's slice of 3.
        CasoPrioridades{"IgualEsperaAFatia",
                        {{{4, 0, 1}, {2, 1, 1}, {1, 0, 2}, {1, 0, 2}, {1, 0, 2}, {1, 0, 2}}},
                        3,
                        "AAABBAFEDC",
                        Resultados{{0, 2, 9, 8, 7, 6},
                                   {6, 4, 10, 9, 8, 7},
                                   {4, 4, 10, 9, 8, 7},
                                   {2, 0, 6, 5, 4, 3}}},
        // The same with slices of one unit: B joins at once.
        CasoPrioridades{"IgualEntraComFatiaDeUm",
                        {{{4, 0, 1}, {2, 1, 1}, {1, 0, 2}, {1, 0, 2}, {1, 0, 2}, {1, 0, 2}}},
                        1,
                        "ABABAAFEDC",
                        std::nullopt},
        // Idle at the start and between arrivals: no bar, no slot, no count.
        CasoPrioridades{"Ociosidade",
                        {{{2, 3, 0}, {1, 3, 0}, {1, 8, 0}, {1, 8, 1}, {2, 20, 0}, {1, 20, 0}}},
                        2,
                        "...BAA..CD..........FEE",
                        Resultados{{1, 0, 0, 1, 1, 0},
                                   {3, 1, 1, 2, 3, 1},
                                   {3, 1, 1, 2, 3, 1},
                                   {1, 0, 0, 1, 1, 0}}},
        // 66 turns: all results in full, the turns from 60 on have no slot.
        CasoPrioridades{"MaisDe59TurnosQuantum0", SeisIguaisCPU11, 0, Repete("FEDCBA", 11),
                        SeisIguaisCPU11Alternando},
        CasoPrioridades{"MaisDe59TurnosQuantum1", SeisIguaisCPU11, 1, Repete("FEDCBA", 11),
                        SeisIguaisCPU11Alternando}),
    [](const testing::TestParamInfo<CasoPrioridades>& info) { return info.param.Nome; });

TEST(Prioridades, MaisDe59TurnosMostraSlots1a59) {
  Simulacao s = Executa(SeisIguaisCPU11, 0);
  EXPECT_FALSE(s.BarraGantt[0].Visible);
  for (int n = 1; n < NumeroSlots; ++n) {
    SCOPED_TRACE("slot " + std::to_string(n));
    EXPECT_TRUE(s.BarraGantt[n].Visible);
    EXPECT_FLOAT_EQ(s.BarraGantt[n].Left, 120 + 240 * (n - 1));
    EXPECT_FLOAT_EQ(s.BarraGantt[n].Width, 240);
  }
}

TEST(Prioridades, UsaOQuantumDeixadoPeloRoundRobin) {
  const Entradas tabela = {{{3, 0, 0}, {3, 0, 0}, {3, 0, 0}, {3, 0, 0}, {3, 0, 0}, {3, 0, 0}}};
  Simulacao s = TabelaCom(tabela, 0);
  MostraGrafico(s, Criterio::RoundRobin, false);
  ASSERT_EQ(s.Quantum, 22);

  ASSERT_EQ(MostraGrafico(s, Criterio::Prioridades, false).Resultado,
            ResultadoExecucao::Tipo::Executou);
  EXPECT_EQ(s.Quantum, 22);
  // Slices of 22: each process runs to its end in one turn.
  EXPECT_EQ(LinhaDoTempo(s), "FFFEEEDDDCCCBBBAAA");
  ConfereBarras(s, TurnosDaLinha("FFFEEEDDDCCCBBBAAA"));
  ConfereResultados(s, {15, 12, 9, 6, 3, 0}, {18, 15, 12, 9, 6, 3}, {18, 15, 12, 9, 6, 3},
                    {5, 4, 3, 2, 1, 0});
}

struct CasoEntradaInvalida {
  std::string Nome;
  int Processo;
  double TCPU;
  double TCheg;
  std::string Mensagem;
};

void PrintTo(const CasoEntradaInvalida& caso, std::ostream* os) { *os << caso.Nome; }

class EntradaInvalida : public testing::TestWithParam<CasoEntradaInvalida> {};

TEST_P(EntradaInvalida, RecusadaSemMudarNada) {
  const CasoEntradaInvalida& caso = GetParam();
  Simulacao s = Executa(Exemplo, 2);  // a chart and results from an earlier run
  s.TabelaProcessos[caso.Processo].TCPU = caso.TCPU;
  s.TabelaProcessos[caso.Processo].TCheg = caso.TCheg;
  const Simulacao antes = s;

  const ResultadoExecucao r = MostraGrafico(s, Criterio::Prioridades, false);
  EXPECT_EQ(r.Resultado, ResultadoExecucao::Tipo::EntradaInvalida);
  EXPECT_EQ(r.Mensagem, caso.Mensagem);
  EXPECT_TRUE(Identico(s, antes));
}

INSTANTIATE_TEST_SUITE_P(
    Prioridades, EntradaInvalida,
    testing::Values(
        CasoEntradaInvalida{"CPUFracionario", 3, 2.5, 2,
                            "O tempo de CPU do processo C deve ser um número inteiro de 1 a 136."},
        CasoEntradaInvalida{
            "ChegadaNegativa", 5, 2, -1,
            "O tempo de chegada do processo E deve ser um número inteiro de 0 a 999."}),
    [](const testing::TestParamInfo<CasoEntradaInvalida>& info) { return info.param.Nome; });

}  // namespace
