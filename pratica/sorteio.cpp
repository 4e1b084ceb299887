#include "pratica/sorteio.h"

#include <algorithm>
#include <array>
#include <limits>
#include <set>
#include <stdexcept>

#include "escalonamento/escalonamento.h"

namespace {

// What a level draws from.
struct Faixas {
  int CPUMax, ChegadaMax, PrioridadeMax, QuantumMin, QuantumMax;
};

constexpr std::array<Faixas, NivelMaximo> FaixasDoNivel{{
    {6, 8, 9, 2, 4},
    {10, 15, 4, 1, 4},
    {8, 30, 3, 1, 3},
}};

// Tables drawn for one before giving up: far more than any level needs
// (a few hundred at most), so that a fault cannot loop for ever.
constexpr int TentativasMaximas = 1000000;

constexpr std::array<Criterio, NumeroCriterios> Rodizio{
    Criterio::FCFS, Criterio::SJF, Criterio::SJFPreemptivo, Criterio::RoundRobin,
    Criterio::Prioridades};

bool TemPrioridade(Criterio c) { return c == Criterio::Prioridades; }
bool TemQuantum(Criterio c) { return c == Criterio::RoundRobin || c == Criterio::Prioridades; }

// A bar of the answered schedule, in time units.
struct Trecho {
  int Processo;
  double Inicio, Fim;
  bool operator==(const Trecho&) const = default;
};

std::vector<Trecho> Trechos(const Simulacao& s) {
  std::vector<Trecho> trechos;
  for (const BarraCronograma& b : s.Cronograma) {
    if (b.Processo == 0) continue;
    trechos.push_back({b.Processo, b.Inicio, b.Fim()});
  }
  return trechos;
}

// The table with the processes' letters in reverse order: F's times given to
// A, E's to B, and so on.
TabelaSorteada Invertida(TabelaSorteada t) {
  std::reverse(t.CPU.begin(), t.CPU.end());
  std::reverse(t.Chegada.begin(), t.Chegada.end());
  if (t.Prioridade) std::reverse(t.Prioridade->begin(), t.Prioridade->end());
  return t;
}

// Whether the processes' letters decide something: the schedule of the
// reversed table, its letters turned back, differs from the schedule itself.
// Every tie of every criterion that nothing but the order A to F breaks
// shows so.
bool LetrasDecidem(const TabelaSorteada& t, const std::vector<Trecho>& trechos) {
  std::vector<Trecho> invertidos = Trechos(Executada(Invertida(t)));
  for (Trecho& t : invertidos) t.Processo = NumeroProcessos + 1 - t.Processo;
  return invertidos != trechos;
}

// Whether the processor stops between two runs before the last one ends.
bool TemOcioso(std::vector<Trecho> trechos) {
  std::sort(trechos.begin(), trechos.end(),
            [](const Trecho& a, const Trecho& b) { return a.Inicio < b.Inicio; });
  double fim = trechos.front().Fim;
  for (const Trecho& t : trechos) {
    if (t.Inicio > fim) return true;
    fim = std::max(fim, t.Fim);
  }
  return false;
}

// Two processes of one priority taking turns: a process runs, another of its
// priority runs, then the first again.
bool RevezamIguais(const std::vector<Trecho>& trechos, const Simulacao& s) {
  for (size_t i = 0; i < trechos.size(); ++i)
    for (size_t j = i + 1; j < trechos.size(); ++j) {
      if (trechos[j].Processo == trechos[i].Processo) break;
      const int p = trechos[i].Processo, q = trechos[j].Processo;
      if (s.TabelaProcessos[p].Prior != s.TabelaProcessos[q].Prior) continue;
      for (size_t k = j + 1; k < trechos.size(); ++k)
        if (trechos[k].Processo == p) return true;
    }
  return false;
}

// A process arriving exactly when a slice is cut: the slice's process had time left.
bool ChegaNoCorte(const std::vector<Trecho>& trechos, const Simulacao& s) {
  std::array<double, NumeroProcessos + 1> executado{};
  for (const Trecho& t : trechos) {
    executado[t.Processo] += t.Fim - t.Inicio;
    if (executado[t.Processo] >= s.TabelaProcessos[t.Processo].TCPU.Numero()) continue;
    for (int j = 1; j <= NumeroProcessos; ++j)
      if (j != t.Processo && s.TabelaProcessos[j].TCheg.Numero() == t.Fim) return true;
  }
  return false;
}

template <class Campo>
bool Distintos(const Simulacao& s, Campo campo) {
  std::set<double> vistos;
  for (int k = 1; k <= NumeroProcessos; ++k) vistos.insert(campo(s.TabelaProcessos[k]));
  return vistos.size() == NumeroProcessos;
}

}  // namespace

int Sorteia(std::mt19937& gerador, int minimo, int maximo) {
  const uint64_t faixa = static_cast<uint64_t>(maximo) - minimo + 1;
  const uint64_t saidas = uint64_t{1} << 32;  // mt19937 gives 32 bits
  const uint64_t limite = saidas - saidas % faixa;
  uint64_t x;
  do x = gerador();
  while (x >= limite);
  return minimo + static_cast<int>(x % faixa);
}

Simulacao Executada(const TabelaSorteada& t) {
  Simulacao s;
  CarregaTabela(s);
  for (int k = 1; k <= NumeroProcessos; ++k) {
    s.TabelaProcessos[k].TCPU = t.CPU[k - 1];
    s.TabelaProcessos[k].TCheg = t.Chegada[k - 1];
    if (t.Prioridade) s.TabelaProcessos[k].Prior = static_cast<int16_t>((*t.Prioridade)[k - 1]);
  }
  if (t.Quantum) s.Quantum = static_cast<int16_t>(*t.Quantum);
  MostraGrafico(s, t.Escolhido);
  return s;
}

bool CumpreNivel(const TabelaSorteada& tabela, int nivel) {
  if (nivel < NivelMinimo || nivel > NivelMaximo) return false;
  const Simulacao s = Executada(tabela);
  const Criterio c = tabela.Escolhido;
  const std::vector<Trecho> trechos = Trechos(s);
  if (trechos.empty()) return false;
  double fim = 0, ultimaChegada = 0, primeiraChegada = std::numeric_limits<double>::max();
  for (const Trecho& t : trechos) fim = std::max(fim, t.Fim);
  for (int k = 1; k <= NumeroProcessos; ++k) {
    const double chegada = s.TabelaProcessos[k].TCheg.Numero();
    ultimaChegada = std::max(ultimaChegada, chegada);
    primeiraChegada = std::min(primeiraChegada, chegada);
  }
  if (fim > FimMaximoSorteado) return false;

  switch (nivel) {
    case 1:
      return Distintos(s, [](const Processo& p) { return p.TCPU.Numero(); }) &&
             (!TemPrioridade(c) || Distintos(s, [](const Processo& p) { return p.Prior; })) &&
             primeiraChegada == 0 && !TemOcioso(trechos) && !LetrasDecidem(tabela, trechos);
    case 2:
      return LetrasDecidem(tabela, trechos);
    default:
      return TemOcioso(trechos) && ultimaChegada >= 15 &&
             (!TemPrioridade(c) || RevezamIguais(trechos, s)) &&
             (c != Criterio::RoundRobin || ChegaNoCorte(trechos, s));
  }
}

TabelaSorteada SorteiaTabela(std::mt19937& gerador, int nivel, Criterio criterio) {
  if (nivel < NivelMinimo || nivel > NivelMaximo) throw std::invalid_argument("nivel");
  const Faixas& f = FaixasDoNivel[nivel - 1];
  for (int tentativa = 0; tentativa < TentativasMaximas; ++tentativa) {
    TabelaSorteada t;
    t.Escolhido = criterio;
    if (nivel == 1) {
      // Six distinct times of 1 to 6: the six in an order drawn.
      for (int k = 0; k < NumeroProcessos; ++k) t.CPU[k] = k + 1;
      for (int k = NumeroProcessos - 1; k > 0; --k) std::swap(t.CPU[k], t.CPU[Sorteia(gerador, 0, k)]);
    } else {
      for (int& x : t.CPU) x = Sorteia(gerador, 1, f.CPUMax);
    }
    for (int& x : t.Chegada) x = Sorteia(gerador, 0, f.ChegadaMax);
    if (TemPrioridade(criterio)) {
      t.Prioridade.emplace();
      for (int& x : *t.Prioridade) x = Sorteia(gerador, 1, f.PrioridadeMax);
    }
    if (TemQuantum(criterio)) t.Quantum = Sorteia(gerador, f.QuantumMin, f.QuantumMax);
    if (CumpreNivel(t, nivel)) return t;
  }
  throw std::runtime_error("no table of the level drawn");
}

std::vector<TabelaSorteada> SorteiaTabelas(uint32_t semente, int quantas, int nivel,
                                           std::optional<Criterio> criterio) {
  std::mt19937 gerador(semente);
  std::vector<TabelaSorteada> tabelas;
  for (int i = 0; i < quantas; ++i)
    tabelas.push_back(SorteiaTabela(gerador, nivel, criterio.value_or(Rodizio[i % Rodizio.size()])));
  return tabelas;
}
