#include "tests/apoio/identico.h"
#include "tests/apoio/propriedades.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>

#include "core/conversoes.h"
#include "tests/apoio/linha_do_tempo.h"

std::string Num(double x) {
  std::ostringstream os;
  os.precision(17);
  os << x;
  return os.str();
}

namespace {

// Equal up to the last bits that a different order of the same additions changes.
bool Perto(double a, double b) {
  return std::fabs(a - b) <= 1e-9 * std::max({1.0, std::fabs(a), std::fabs(b)});
}

bool ContaRestante(Criterio c) {
  return !(c == Criterio::FCFS || c == Criterio::SJF);
}

struct Barra {
  int slot;
  int processo;
  double esquerda;  // twips, as the slot holds them
  double largura;
};

// What the window filled in and loaded, which no run changes.
bool MesmasEntradas(const Processo& a, const Processo& b) {
  return Identico(a.Nome, b.Nome) && a.Cor == b.Cor && Identico(a.TCPU, b.TCPU) &&
         Identico(a.TCheg, b.TCheg) && a.Prior == b.Prior;
}

// One sentence, on one line, about one process: "... processo X ...".
bool UmaMensagem(const std::string& m) {
  if (m.empty() || m.back() != '.' || m.find('\n') != std::string::npos ||
      m.find(". ") != std::string::npos)
    return false;
  int processos = 0;
  for (int k = 1; k <= NumeroProcessos; ++k)
    if (m.find("processo " + LetraProcesso(k) + " ") != std::string::npos) ++processos;
  return processos == 1;
}

// The slots a criterion shows, and the schedule they draw.
void ConfereBarras(const Simulacao& antes, const Simulacao& depois, Criterio c,
                   Relato& falha) {
  const bool fcfs = c == Criterio::FCFS;
  // Each process's colour, for every slot and entry.
  std::array<uint32_t, NumeroProcessos + 1> cores{};
  for (int k = 0; k <= NumeroProcessos; ++k) cores[k] = CorDoProcesso(k);
  const auto corDe = [&](int k) { return k >= 0 && k <= NumeroProcessos ? cores[k] : 0u; };
  std::vector<Barra> barras;
  barras.reserve(depois.Cronograma.size());
  for (int n = 0; n < NumeroSlots; ++n) {
    const SlotGantt& slot = depois.BarraGantt[n];
    if (!slot.Visible) {
      // Hidden by the run: everything else of the slot stays.
      SlotGantt esperado = antes.BarraGantt[n];
      esperado.Visible = false;
      falha(Identico(slot, esperado),
            [&] { return "slot " + std::to_string(n) + " hidden but changed"; });
      continue;
    }
    const int processo = slot.Processo;
    falha(processo >= 1 && processo <= NumeroProcessos && cores[processo] == slot.BackColor,
          [&] { return "slot " + std::to_string(n) + " not in its process's colour"; });
    if (processo < 1 || processo > NumeroProcessos) return;
    barras.push_back({n, processo, slot.Left, slot.Width});
  }
  falha(!barras.empty(), [&] { return "no bar shown"; });
  if (barras.empty()) return;

  // The whole schedule: its first 60 entries are the visible slots, and what
  // goes past slot 59 joins the bars read from the slots.
  const auto& cronograma = depois.Cronograma;
  for (int n = 0; n < NumeroSlots; ++n) {
    const SlotGantt& slot = depois.BarraGantt[n];
    const bool registrada = static_cast<size_t>(n) < cronograma.size() && cronograma[n].Processo != 0;
    falha(registrada == slot.Visible, [&] {
      return "schedule entry " + std::to_string(n) +
             (slot.Visible ? " missing for a shown slot" : " recorded for a hidden slot");
    });
    if (!registrada || !slot.Visible) continue;
    const BarraCronograma& b = cronograma[n];
    const SlotGantt mostrado = SlotDaBarra(b);
    falha(b == BarraDoSlot(slot) && mostrado.Left == slot.Left && mostrado.Width == slot.Width &&
              corDe(b.Processo) == slot.BackColor,
          [&] { return "schedule entry " + std::to_string(n) + " differs from its slot"; });
  }
  for (size_t n = NumeroSlots; n < cronograma.size(); ++n) {
    const BarraCronograma& b = cronograma[n];
    falha(b.Processo >= 1 && b.Processo <= NumeroProcessos, [&] {
      return "schedule entry " + std::to_string(n) + " of process " + std::to_string(b.Processo);
    });
    if (b.Processo < 1 || b.Processo > NumeroProcessos) return;
    const SlotGantt fora = SlotDaBarra(b);
    barras.push_back({static_cast<int>(n), b.Processo, fora.Left, fora.Width});
  }

  // The slots in use: 0 to 5 for the two that run each process once, from 1 up
  // for the two that grow a bar per stretch or turn, from 0 up for round robin.
  const bool umaPorProcesso = fcfs || c == Criterio::SJF;
  const int primeiro = (c == Criterio::Prioridades || c == Criterio::SJFPreemptivo) ? 1 : 0;
  falha(barras.front().slot == primeiro,
        [&] { return "first bar in slot " + std::to_string(barras.front().slot); });
  for (size_t i = 0; i < barras.size(); ++i)
    falha(barras[i].slot == primeiro + static_cast<int>(i),
          [&] { return "slot " + std::to_string(barras[i].slot) + " shown after a gap"; });
  if (umaPorProcesso)
    falha(barras.size() == NumeroProcessos, [&] { return "not one bar per process"; });

  // FCFS rounds each width to whole twips; its times may be fractions and its
  // edges single-precision numbers far from the origin.
  const auto folga = [&](double x) { return fcfs ? 0.5 + 1e-6 * std::fabs(x) : 0.0; };
  const auto& T = depois.TabelaProcessos;
  for (size_t i = 0; i < barras.size(); ++i) {
    const Barra& b = barras[i];
    const auto nome = [&] {
      return "slot " + std::to_string(b.slot) + " (" + LetraProcesso(b.processo) + ")";
    };
    const double chegada = T[b.processo].TCheg.Numero();
    // FCFS rounds the width to whole twips: a CPU time below 1/480 unit has none.
    falha(fcfs ? b.largura >= 0 : b.largura > 0, [&] { return nome() + " has no width"; });
    falha(b.esquerda >= static_cast<float>(TwipsDoInstante(chegada)),
          [&] { return nome() + " starts before its arrival"; });
    if (i > 0) {
      const Barra& a = barras[i - 1];
      falha(b.esquerda >= a.esquerda + a.largura - folga(b.esquerda),
            [&] { return nome() + " overlaps the bar before"; });
    }
  }

  // Per process: the sum of its widths, where its first bar starts and where
  // its last ends (0 for a process without bars).
  std::array<double, NumeroProcessos + 1> largura{}, inicio{}, fim{};
  std::array<bool, NumeroProcessos + 1> temBarra{};
  for (const Barra& b : barras) {
    largura[b.processo] += b.largura;
    if (!temBarra[b.processo]) inicio[b.processo] = b.esquerda;
    temBarra[b.processo] = true;
    fim[b.processo] = b.esquerda + b.largura;
  }
  bool chegadasInteiras = true;
  for (int k = 1; k <= NumeroProcessos; ++k) {
    const Processo& p = T[k];
    const auto nome = [&] { return "process " + LetraProcesso(k); };
    const double cpu = p.TCPU.Numero(), chegada = p.TCheg.Numero();
    chegadasInteiras = chegadasInteiras && EhInteiro(chegada);
    const double esperada = fcfs ? std::nearbyint(TwipsDaDuracao(cpu)) : TwipsDaDuracao(cpu);
    falha(largura[k] == esperada, [&] {
      return nome() + "'s bars are " + Num(largura[k]) + " twips wide, not " + Num(esperada);
    });
    const double conclusao = TwipsDoInstante(Conclusao(depois, c, k));
    falha(std::fabs(fim[k] - conclusao) <= folga(conclusao), [&] {
      return nome() + "'s last bar ends at " + Num(fim[k]) + " twips, its results at " +
             Num(conclusao);
    });
    if (c != Criterio::SJFPreemptivo) {  // there TResp is the whole wait
      const double primeiroDespacho = TwipsDoInstante(chegada + p.TResp.Numero());
      falha(std::fabs(inicio[k] - primeiroDespacho) <= folga(primeiroDespacho),
            [&] { return nome() + "'s first bar does not start at arrival + TResp"; });
    }
  }

  // Idle time only while no unfinished process has arrived. FCFS compares a
  // fractional arrival with the candidate's rounded one, so with fractions a
  // later arrival may be taken first and the processor wait for it.
  if (!chegadasInteiras) return;
  double livre = TwipsDoInstante(0);  // time 0; FCFS starts a negative arrival there
  for (const Barra& b : barras) {
    if (b.esquerda > livre + folga(b.esquerda)) {
      for (int k = 1; k <= NumeroProcessos; ++k) {
        const double chegada = TwipsDoInstante(T[k].TCheg.Numero());
        falha(!(chegada < b.esquerda && fim[k] > livre + folga(livre)), [&] {
          return "idle before slot " + std::to_string(b.slot) + " while " + LetraProcesso(k) +
                 " waits";
        });
      }
    }
    livre = std::max(livre, b.esquerda + b.largura);
  }
}

}  // namespace

std::string NomeDoCriterio(Criterio c) {
  switch (c) {
    case Criterio::FCFS:
      return "fcfs";
    case Criterio::SJF:
      return "sjf";
    case Criterio::SJFPreemptivo:
      return "sjf_preemptivo";
    case Criterio::RoundRobin:
      return "round_robin";
    case Criterio::Prioridades:
      return "prioridades";
  }
  return "?";
}

uint64_t LimiteVoltas(const Simulacao& s) {
  double soma = 0, ultima = 0;
  for (int k = 1; k <= NumeroProcessos; ++k) {
    soma += std::max(0.0, s.TabelaProcessos[k].TCPU.Numero());
    ultima = std::max(ultima, s.TabelaProcessos[k].TCheg.Numero());
  }
  return static_cast<uint64_t>(8 * (std::ceil(soma) + 6) +
                               7 * (std::ceil(ultima) + std::ceil(soma) + 2));
}

double Conclusao(const Simulacao& depois, Criterio criterio, int k) {
  const Processo& p = depois.TabelaProcessos[k];
  return p.TCheg.Numero() +
         (criterio == Criterio::Prioridades ? p.TEsp.Numero() : p.TRet.Numero());
}

Falhas ConfereExecucao(const Simulacao& antes, const Simulacao& depois, Criterio c,
                       const ResultadoExecucao& r) {
  Falhas falhas;
  Relato falha(falhas);
  using Tipo = ResultadoExecucao::Tipo;

  // A zero CPU time stops the run before anything else; which other tables a
  // criterion refuses, and with which words, the rows of
  // tests/apoio/entradas_recusadas.h say.
  bool algumZero = false;
  for (int k = 1; k <= NumeroProcessos; ++k)
    algumZero = algumZero || antes.TabelaProcessos[k].TCPU.Numero() == 0;
  if (algumZero) {
    falha(r.Resultado == Tipo::CPUZero && r.Mensagem == MensagemCPUZero,
          [&] { return "a zero CPU time gave \"" + r.Mensagem + "\""; });
  } else {
    falha(r.Resultado != Tipo::CPUZero,
          [&] { return "no CPU time is 0, yet \"" + r.Mensagem + "\""; });
  }
  if (!falhas.empty()) return falhas;
  const Tipo tipo = r.Resultado;

  if (tipo == Tipo::Executou) {
    falha(r.Mensagem.empty(),
          [&] { return "a simulated table with the message \"" + r.Mensagem + "\""; });
  }
  if (tipo == Tipo::EntradaInvalida) {
    falha(UmaMensagem(r.Mensagem),
          [&] { return "not one message about one process: \"" + r.Mensagem + "\""; });
    falha(Identico(depois, antes) && depois.Cronograma == antes.Cronograma,
          [&] { return "a rejected table changed the state"; });
    return falhas;
  }
  if (tipo == Tipo::CPUZero) {
    // Each process before the first zero back to the start of a run: no
    // response or wait time, no switch, its arrival as its status, all of its
    // CPU time left; everything else as it was.
    Simulacao esperado = antes;
    for (int k = 1; k <= NumeroProcessos && !(antes.TabelaProcessos[k].TCPU.Numero() == 0); ++k) {
      const Processo& a = antes.TabelaProcessos[k];
      const Processo& p = depois.TabelaProcessos[k];
      const auto nome = [&] { return "process " + LetraProcesso(k) + " before the zero: "; };
      falha(MesmasEntradas(a, p), [&] { return nome() + "an input field changed"; });
      falha(p.TResp.EhTexto() && p.TResp.Texto().empty() && p.TEsp.EhTexto() &&
                p.TEsp.Texto().empty(),
            [&] { return nome() + "a response or wait time is not empty"; });
      falha(Identico(p.TRet, Valor(0)) && Identico(p.TC, Valor(0)) && p.MarcaTC == 0,
            [&] { return nome() + "TRet, TC or its mark is not 0"; });
      falha(p.Situacao == TextoComSinal(p.TCheg.Numero()),
            [&] { return nome() + "status \"" + p.Situacao + "\""; });
      falha(Identico(p.TRestante, p.TCPU),
            [&] { return nome() + "TRestante " + p.TRestante.Texto(); });
      esperado.TabelaProcessos[k] = p;
    }
    falha(Identico(depois, esperado) && depois.Cronograma == antes.Cronograma,
          [&] { return "a zero CPU time did more than reset the processes before it"; });
    return falhas;
  }

  falha(depois.Voltas <= LimiteVoltas(antes), [&] {
    return std::to_string(depois.Voltas) + " loop passes, more than the bound " +
           std::to_string(LimiteVoltas(antes));
  });
  const int16_t quantum =
      c == Criterio::RoundRobin && antes.Quantum < 1 ? int16_t{22} : antes.Quantum;
  falha(depois.Quantum == quantum, [&] { return "Quantum " + std::to_string(depois.Quantum); });
  falha(Identico(depois.TabelaProcessos[0], antes.TabelaProcessos[0]),
        [&] { return "process 0 changed"; });

  for (int k = 1; k <= NumeroProcessos; ++k) {
    const Processo& a = antes.TabelaProcessos[k];
    const Processo& p = depois.TabelaProcessos[k];
    const auto nome = [&] { return "process " + LetraProcesso(k) + ": "; };
    falha(MesmasEntradas(a, p), [&] { return nome() + "an input field changed"; });
    falha(p.Situacao == "-", [&] { return nome() + "not finished"; });
    falha(Identico(p.TRestante, ContaRestante(c) ? Valor(0) : a.TCPU),
          [&] { return nome() + "TRestante " + p.TRestante.Texto(); });
    const bool numeros = p.TResp.EhNumero() && p.TEsp.EhNumero() && p.TRet.EhNumero() &&
                         p.TC.EhNumero() && std::isfinite(p.TResp.Numero()) &&
                         std::isfinite(p.TEsp.Numero()) && std::isfinite(p.TRet.Numero()) &&
                         std::isfinite(p.TC.Numero());
    falha(numeros, [&] { return nome() + "a result is not a finite number"; });
    if (!numeros) continue;
    const double cpu = p.TCPU.Numero(), resp = p.TResp.Numero(), esp = p.TEsp.Numero(),
                 ret = p.TRet.Numero(), tc = p.TC.Numero();
    const auto valores = [&] {
      return std::string() + " (TResp " + Num(resp) + ", TEsp " + Num(esp) + ", TRet " + Num(ret) +
             ", TC " + Num(tc) + ")";
    };
    falha(resp >= 0 && tc >= 0 && EhInteiro(tc),
          [&] { return nome() + "negative or fractional result" + valores(); });
    switch (c) {
      case Criterio::FCFS:
        falha(tc == 0, [&] { return nome() + "FCFS counts a switch" + valores(); });
        [[fallthrough]];
      case Criterio::SJF:
      case Criterio::SJFPreemptivo:
        falha(resp == esp, [&] { return nome() + "TResp differs from TEsp" + valores(); });
        [[fallthrough]];
      case Criterio::RoundRobin:
        falha(Perto(ret, esp + cpu),
              [&] { return nome() + "TRet is not TEsp + TCPU" + valores(); });
        break;
      case Criterio::Prioridades:
        falha(esp >= ret, [&] { return nome() + "TEsp below TRet" + valores(); });
        falha(ret == cpu + resp, [&] { return nome() + "TRet is not TCPU + TResp" + valores(); });
        break;
    }
  }
  if (!falhas.empty()) return falhas;
  ConfereBarras(antes, depois, c, falha);
  return falhas;
}

Falhas ConfereCincoCriterios(const Simulacao& antes, const std::array<Simulacao, 5>& depois) {
  Falhas falhas;
  std::array<double, 5> fim{}, soma{};
  for (size_t i = 0; i < depois.size(); ++i) {
    for (int k = 1; k <= NumeroProcessos; ++k) {
      const double conclusao = Conclusao(depois[i], CincoCriterios[i], k);
      fim[i] = k == 1 ? conclusao : std::max(fim[i], conclusao);
      soma[i] += conclusao - antes.TabelaProcessos[k].TCheg.Numero();
    }
  }
  const size_t srt = 2;  // shortest remaining time first, in CincoCriterios
  for (size_t i = 0; i < depois.size(); ++i) {
    const std::string nome = NomeDoCriterio(CincoCriterios[i]);
    if (fim[i] != fim[0])
      falhas.push_back(nome + " ends at " + Num(fim[i]) + ", fcfs at " + Num(fim[0]));
    if (soma[i] < soma[srt])
      falhas.push_back(nome + " has a sum of turnarounds " + Num(soma[i]) +
                       " below shortest remaining time's " + Num(soma[srt]));
  }
  return falhas;
}
