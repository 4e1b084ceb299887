// Properties every schedule must have, checked on many random tables that pass
// the run's input check: the run ends, every process finishes with results of
// its criterion's form, and the bars shown are a valid single-processor
// schedule (no overlap, nothing before its arrival, no idle time while a
// process is waiting, each process's bars adding up to its CPU time).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "escalonamento/tabela_teste.h"

namespace {

// Runs each criterion on seeded random tables and on a grid of six equal processes, with no
// expected schedule to compare against. Both tests hand a table and a quantum to Confere, which
// runs the simulation, checks the result columns, then turns the visible bars back into Trecho
// times and holds them against those same columns. A fatal assertion leaves only Confere, not the
// loop calling it, so both loops test HasFailure() and stop at the first bad table.
struct CasoCriterio {
  const char* nome;
  Criterio criterio;
  // Decides between the two forms of SJF; the checks here read it for no other criterion.
  bool naoPreemptivo;
  int primeiroSlot;  // the slot of the first bar
};

void PrintTo(const CasoCriterio& c, std::ostream* os) { *os << c.nome; }

struct Trecho {
  int slot;
  int processo;
  double de;
  double ate;
};

// A random table in one of three shapes: the combo lists' range, the widest
// whole times the check accepts, and arrivals crowded at the start.
Entradas TabelaAleatoria(std::mt19937& gerador, int forma) {
  // The generator is captured by reference, so every draw advances the one sequence the caller
  // seeded.
  auto inteiro = [&](int de, int ate) { return std::uniform_int_distribution<int>(de, ate)(gerador); };
  Entradas e{};
  for (EntradaProcesso& p : e) {
    switch (forma) {
      case 0:
        p = {double(inteiro(1, 22)), double(inteiro(0, 22)), inteiro(-5, 5)};
        break;
      case 1:
        // A CPU time of 136 draws a bar 136 * 240 = 32640 wide, which fits in 16 bits; 137 would
        // need 32880.
        p = {double(inteiro(1, 136)), double(inteiro(0, 999)), inteiro(-32768, 32767)};
        break;
      default:
        // Six processes share four arrival times and three priorities, so ties are unavoidable.
        p = {double(inteiro(1, 6)), double(inteiro(0, 3)), inteiro(0, 2)};
        break;
    }
  }
  return e;
}

std::string Descreve(const Entradas& e, int quantum) {
  std::ostringstream os;
  os << "quantum " << quantum << ":";
  for (const EntradaProcesso& p : e) os << " (" << p.TCPU << ", " << p.TCheg << ", " << p.Prior << ")";
  return os.str();
}

class Invariantes : public testing::TestWithParam<CasoCriterio> {
 protected:
  void Confere(const Entradas& e, int16_t quantum);
};

void Invariantes::Confere(const Entradas& e, int16_t quantum) {
  const CasoCriterio& caso = GetParam();
  Simulacao s = TabelaCom(e, quantum);
  ASSERT_EQ(VerificaEntrada(s, caso.criterio), "");
  ASSERT_EQ(MostraGrafico(s, caso.criterio, caso.naoPreemptivo).Resultado,
            ResultadoExecucao::Tipo::Executou);

  const bool preemptivo = caso.criterio == Criterio::RoundRobin ||
                          caso.criterio == Criterio::Prioridades ||
                          (caso.criterio == Criterio::SJF && !caso.naoPreemptivo);
  for (int k = 1; k <= NumeroProcessos; ++k) {
    SCOPED_TRACE(std::string("processo ") + char('A' + k - 1));
    const Processo& p = s.TabelaProcessos[k];
    EXPECT_EQ(p.Situacao, "-");
    ASSERT_TRUE(p.TResp.EhNumero() && p.TEsp.EhNumero() && p.TRet.EhNumero() && p.TC.EhNumero());
    const double cpu = p.TCPU.Numero(), resp = p.TResp.Numero(), esp = p.TEsp.Numero(),
                 ret = p.TRet.Numero(), tc = p.TC.Numero();
    // A preemptive run counts the remaining time down to 0; the others leave it equal to the CPU
    // time.
    EXPECT_TRUE(Identico(p.TRestante, preemptivo ? Valor(0) : p.TCPU));
    EXPECT_GE(resp, 0);
    EXPECT_GE(tc, 0);
    switch (caso.criterio) {
      case Criterio::FCFS:
        EXPECT_EQ(tc, 0);
        [[fallthrough]];
      case Criterio::SJF:
        EXPECT_EQ(resp, esp);
        EXPECT_EQ(ret, esp + cpu);
        break;
      case Criterio::RoundRobin:
        EXPECT_EQ(esp, ret - cpu);
        break;
      case Criterio::Prioridades:
        EXPECT_EQ(ret, cpu + resp);
        // Under priorities TEsp runs from arrival to finish, while TRet is CPU plus response time
        // and so omits waits after the first start. A process arriving at 0 with CPU 4 that starts
        // at once, is preempted and ends at 10 has TEsp 10 and TRet 4.
        EXPECT_GE(esp, cpu + resp);
        break;
    }
  }

  // The bars, when none fell beyond the last slot.
  if (s.BarraGantt[NumeroSlots - 1].Visible) return;
  std::vector<Trecho> trechos;
  for (int n = 0; n < NumeroSlots; ++n) {
    const SlotGantt& slot = s.BarraGantt[n];
    if (!slot.Visible) continue;
    // A slot is matched to its process by colour alone; 0 means that no process has that colour.
    int processo = 0;
    for (int k = 1; k <= NumeroProcessos; ++k)
      if (CorDoProcesso(s, k) == slot.BackColor) processo = k;
    ASSERT_NE(processo, 0) << "slot " << n;
    // Time 0 lies at 120 and one unit is 240 wide: Left 840 and Width 480 give 3 to 5. Whole times
    // convert exactly, which is why the checks below can use plain equality.
    const double de = (slot.Left - 120) / 240;
    trechos.push_back({n, processo, de, de + slot.Width / 240});
  }
  ASSERT_FALSE(trechos.empty());
  EXPECT_EQ(trechos.front().slot, caso.primeiroSlot);
  for (size_t i = 0; i < trechos.size(); ++i) {
    EXPECT_EQ(trechos[i].slot, trechos.front().slot + int(i)) << "slots are used without gaps";
    if (i > 0) {
      // Equality means back-to-back bars and a larger start means idle time; only an overlap
      // fails.
      EXPECT_GE(trechos[i].de, trechos[i - 1].ate) << "slot " << trechos[i].slot;
    }
  }

  std::map<int, double> executado, inicio, fim;
  for (const Trecho& t : trechos) {
    const double chegada = s.TabelaProcessos[t.processo].TCheg.Numero();
    EXPECT_GE(t.de, chegada) << "slot " << t.slot << " runs before its arrival";
    EXPECT_GT(t.ate, t.de);
    executado[t.processo] += t.ate - t.de;
    // Bars come in slot order, so the first one seen fixes the start and the last one overwrites
    // the finish. Bars 0 to 2 and 4 to 5 give 3 units executed, start 0 and finish 5.
    if (!inicio.count(t.processo)) inicio[t.processo] = t.de;
    fim[t.processo] = t.ate;
  }
  for (int k = 1; k <= NumeroProcessos; ++k) {
    SCOPED_TRACE(std::string("processo ") + char('A' + k - 1));
    const Processo& p = s.TabelaProcessos[k];
    const double chegada = p.TCheg.Numero();
    // A process without a bar reads as 0 here and fails, since its CPU time is at least 1.
    EXPECT_EQ(executado[k], p.TCPU.Numero());
    const double conclusao =
        caso.criterio == Criterio::Prioridades ? p.TEsp.Numero() : p.TRet.Numero();
    EXPECT_EQ(fim[k], chegada + conclusao);
    // Preemptive SJF is left out because its response time equals its whole wait, including waits
    // after the first start, so it need not point to the first bar.
    if (!(caso.criterio == Criterio::SJF && !caso.naoPreemptivo)) {
      EXPECT_EQ(inicio[k], chegada + p.TResp.Numero());
    }
  }

  // Idle time only while no unfinished process has arrived.
  double livre = 0;
  for (const Trecho& t : trechos) {
    // For a gap from 10 to 20, a process that arrived by 10 and finishes after 10 was ready when
    // the processor went idle.
    if (t.de > livre) {
      for (int k = 1; k <= NumeroProcessos; ++k) {
        EXPECT_FALSE(s.TabelaProcessos[k].TCheg.Numero() <= livre && fim[k] > livre)
            << "idle from " << livre << " while " << char('A' + k - 1) << " waits";
      }
    }
    livre = t.ate;
  }
}

TEST_P(Invariantes, TabelasAleatoriasTerminamComEscalonamentoValido) {
  std::mt19937 gerador(20261222);
  const int16_t quanta[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 22};
  for (int i = 0; i < 3000; ++i) {
    const Entradas e = TabelaAleatoria(gerador, i % 3);
    // The 3 shapes and 10 quanta share no factor, so all 30 pairings occur, 100 times each.
    const int16_t quantum = quanta[i % 10];
    SCOPED_TRACE(Descreve(e, quantum));
    Confere(e, quantum);
    if (HasFailure()) return;
  }
}

TEST_P(Invariantes, SeisProcessosIguais) {
  for (int16_t quantum : {0, 1, 2, 3, 8, 22})
    for (double cpu : {1.0, 2.0, 7.0, 136.0})
      for (double chegada : {0.0, 999.0}) {
        Entradas e;
        e.fill({cpu, chegada, 1});
        SCOPED_TRACE(Descreve(e, quantum));
        Confere(e, quantum);
        if (HasFailure()) return;
      }
}

INSTANTIATE_TEST_SUITE_P(
    Criterios, Invariantes,
    testing::Values(CasoCriterio{"fcfs", Criterio::FCFS, false, 0},
                    CasoCriterio{"sjf", Criterio::SJF, true, 0},
                    CasoCriterio{"sjf_preemptivo", Criterio::SJF, false, 1},
                    CasoCriterio{"round_robin", Criterio::RoundRobin, false, 0},
                    CasoCriterio{"prioridades", Criterio::Prioridades, false, 1}),
    [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
