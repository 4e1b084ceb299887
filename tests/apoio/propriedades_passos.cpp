#include "tests/apoio/propriedades_passos.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/conversoes.h"
#include "escalonamento/escalonamento.h"
#include "tests/apoio/identico.h"
#include "tests/apoio/linha_do_tempo.h"

namespace {

// A stretch of one process, or of idleness (processo 0), in time units.
struct Trecho {
  int processo;
  double de, ate;
};

// The bars of the whole schedule in slot order, in time units, without those
// of no width, each stretch of one process merged.
std::vector<Trecho> TrechosDasBarras(const Simulacao& s) {
  std::vector<Trecho> trechos;
  for (const BarraCronograma& b : s.Cronograma) {
    if (b.Processo == 0 || b.Duracao <= 0) continue;
    const double de = b.Inicio;
    const double ate = b.Fim();
    if (!trechos.empty() && trechos.back().processo == b.Processo && trechos.back().ate == de)
      trechos.back().ate = ate;
    else
      trechos.push_back({b.Processo, de, ate});
  }
  return trechos;
}

// The steps' stretches: from each step whose `executa` is a process to the
// next step with another; without those `semBarra` says no bar shows.
template <class SemBarra>
std::vector<Trecho> TrechosDosPassos(const std::vector<Passo>& passos, SemBarra semBarra) {
  std::vector<Trecho> trechos;
  for (size_t i = 0; i + 1 < passos.size(); ++i) {
    const int k = passos[i].Executa;
    if (k == 0 || semBarra(passos[i].Instante, passos[i + 1].Instante)) continue;
    if (!trechos.empty() && trechos.back().processo == k && trechos.back().ate == passos[i].Instante)
      trechos.back().ate = passos[i + 1].Instante;
    else
      trechos.push_back({k, passos[i].Instante, passos[i + 1].Instante});
  }
  return trechos;
}

// What the whole schedule ran of one process before an instant: its CPU time
// less each of its stretches' part before the instant, taken away in schedule
// order. Asked at instants that only grow, the stretches wholly before one
// instant stay so for the next and their sum is kept, and a stretch after the
// instant takes away +0: the figure is bit for bit the one the sum over every
// stretch gives, which is what is done when the instants or the stretches are
// out of order.
class RestanteDoProcesso {
 public:
  RestanteDoProcesso(double cpu, std::vector<Trecho> trechos)
      : cpu_(cpu), trechos_(std::move(trechos)), acumulado_(cpu) {
    for (size_t j = 0; j < trechos_.size(); ++j)
      emOrdem_ = emOrdem_ && trechos_[j].de <= trechos_[j].ate &&
                 (j == 0 || trechos_[j - 1].ate <= trechos_[j].de);
  }

  double Ate(double t) {
    if (!emOrdem_ || t < ultimo_) return Soma(t);
    ultimo_ = t;
    for (; inteiros_ < trechos_.size() && trechos_[inteiros_].ate <= t; ++inteiros_)
      acumulado_ -= Parte(trechos_[inteiros_], t);
    return inteiros_ < trechos_.size() ? acumulado_ - Parte(trechos_[inteiros_], t) : acumulado_;
  }

 private:
  static double Parte(const Trecho& b, double t) { return std::max(0.0, std::min(t, b.ate) - b.de); }
  double Soma(double t) const {
    double r = cpu_;
    for (const Trecho& b : trechos_) r -= Parte(b, t);
    return r;
  }

  double cpu_;
  std::vector<Trecho> trechos_;
  bool emOrdem_ = true;
  double ultimo_ = -INFINITY;
  size_t inteiros_ = 0;  // the stretches wholly before the last instant asked
  double acumulado_;     // the CPU time less those
};

}  // namespace

Falhas ConferePassos(const Simulacao& depois, Criterio c, const std::vector<Passo>& passos) {
  Falhas falhas;
  Relato falha(falhas);
  const auto& T = depois.TabelaProcessos;
  falha(!passos.empty(), [] { return "no step told"; });
  if (passos.empty()) return falhas;

  // FCFS's times may be fractions and its widths are rounded to whole twips;
  // the other criteria's are whole units, exact in every field.
  const bool fcfs = c == Criterio::FCFS;
  const auto perto = [&](double a, double b) {
    return fcfs ? std::fabs(a - b) <= (0.5 + 1e-6 * std::fabs(TwipsDoInstante(a))) / TwipsDaDuracao(1)
                : a == b;
  };
  bool chegadasInteiras = true;
  for (int k = 1; k <= NumeroProcessos; ++k) chegadasInteiras = chegadasInteiras && EhInteiro(T[k].TCheg.Numero());

  // Every finish has its step, and only those; the instant of each is where
  // the rest of the checks take the process as finished.
  std::array<double, NumeroProcessos + 1> fim{};
  std::array<int, NumeroProcessos + 1> finais{};
  for (const Passo& p : passos) {
    if (p.Termina < 1 || p.Termina > NumeroProcessos) {
      falha(p.Termina == 0, [&] { return "a step ends process " + std::to_string(p.Termina); });
      continue;
    }
    ++finais[p.Termina];
    fim[p.Termina] = p.Instante;
  }
  double ultimo = 0;
  for (int k = 1; k <= NumeroProcessos; ++k) {
    const double conclusao = Conclusao(depois, c, k);
    ultimo = k == 1 ? conclusao : std::max(ultimo, conclusao);
    // A run too short to move FCFS's clock ends at the instant it starts,
    // where another process may have finished: one step, one finish told.
    if (fcfs && finais[k] == 0 && T[k].TEsp.Numero() == T[k].TRet.Numero()) {
      fim[k] = passos.front().Instante;
      for (const Passo& p : passos)
        if (std::fabs(p.Instante - conclusao) < std::fabs(fim[k] - conclusao)) fim[k] = p.Instante;
      falha(perto(fim[k], conclusao),
            [&] { return LetraProcesso(k) + "'s finish at " + Num(conclusao) + " has no step"; });
      continue;
    }
    falha(finais[k] == 1, [&] {
      return LetraProcesso(k) + " finishes in " + std::to_string(finais[k]) + " steps";
    });
    falha(finais[k] != 1 || perto(fim[k], conclusao), [&] {
      return LetraProcesso(k) + "'s finish told at " + Num(fim[k]) + ", its results at " + Num(conclusao);
    });
  }
  if (!falhas.empty()) return falhas;
  const Passo& derradeiro = passos.back();
  falha(derradeiro.Termina != 0 && derradeiro.Executa == 0 && derradeiro.Fila.empty() &&
            perto(derradeiro.Instante, ultimo),
        [&] { return "the last step, at " + Num(derradeiro.Instante) + ", is not the last finish"; });

  // What the whole schedule ran of each process before an instant.
  const std::vector<Trecho> barras = TrechosDasBarras(depois);
  std::vector<RestanteDoProcesso> restantes;
  for (int k = 0; k <= NumeroProcessos; ++k) {
    std::vector<Trecho> dele;
    for (const Trecho& b : barras)
      if (b.processo == k) dele.push_back(b);
    restantes.emplace_back(k == 0 ? 0 : T[k].TCPU.Numero(), std::move(dele));
  }
  const auto restante = [&](int k, double t) { return restantes[k].Ate(t); };

  for (size_t i = 0; i < passos.size(); ++i) {
    const Passo& p = passos[i];
    const double t = p.Instante;
    const auto onde = [&] { return "step " + std::to_string(i) + " (t=" + Num(t) + "): "; };
    falha(i == 0 || t > passos[i - 1].Instante, [&] { return onde() + "not after the step before"; });
    std::vector<int> chegam;
    for (int k = 1; k <= NumeroProcessos; ++k)
      if (T[k].TCheg.Numero() == t) chegam.push_back(k);
    falha(p.Chegam == chegam, [&] { return onde() + "not the processes that arrive then"; });

    std::array<bool, NumeroProcessos + 1> naFila{};
    for (const ProcessoNaFila& f : p.Fila) {
      const int k = f.Processo;
      const bool valido = k >= 1 && k <= NumeroProcessos && !naFila[k];
      falha(valido, [&] { return onde() + "queue entry of process " + std::to_string(k); });
      if (!valido) continue;
      naFila[k] = true;
      falha(f.Chegada == T[k].TCheg.Numero() && f.Prioridade == T[k].Prior,
            [&] { return onde() + LetraProcesso(k) + "'s arrival or priority in the queue"; });
      const double r = restante(k, t);
      falha(perto(f.Restante, r) || (fcfs && std::fabs(f.Restante - r) <= 1e-9 * std::max(1.0, std::fabs(r))),
            [&] { return onde() + LetraProcesso(k) + " has " + Num(f.Restante) + " left, not " + Num(r); });
    }
    for (int k = 1; k <= NumeroProcessos; ++k) {
      const bool esperado = T[k].TCheg.Numero() <= t && fim[k] > t;
      falha(naFila[k] == esperado, [&] {
        return onde() + LetraProcesso(k) + (esperado ? " missing from" : " wrongly in") + " the queue";
      });
    }
    if (p.Executa != 0)
      falha(!p.Fila.empty() && p.Fila.front().Processo == p.Executa,
            [&] { return onde() + "the process that runs is not the first of the queue"; });
    else
      falha(p.Fila.empty() || (fcfs && !chegadasInteiras) || t < 0,
            [&] { return onde() + "idle while a process waits"; });
  }
  for (int k = 1; k <= NumeroProcessos; ++k) {
    const double chegada = T[k].TCheg.Numero();
    bool contada = false;
    for (const Passo& p : passos) contada = contada || p.Instante == chegada;
    falha(contada, [&] { return LetraProcesso(k) + "'s arrival at " + Num(chegada) + " has no step"; });
  }

  // The schedule, rebuilt.
  // FCFS rounds a bar's width to whole twips: a run shorter than half a
  // twip has a bar of no width.
  const std::vector<Trecho> dosPassos = TrechosDosPassos(passos, [&](double de, double ate) {
    return fcfs ? std::nearbyint(TwipsDaDuracao(ate - de)) == 0 : de == ate;
  });
  falha(dosPassos.size() == barras.size(), [&] {
    return "the steps give " + std::to_string(dosPassos.size()) + " stretches, the bars " +
           std::to_string(barras.size());
  });
  for (size_t i = 0; i < std::min(dosPassos.size(), barras.size()); ++i) {
    const Trecho &a = dosPassos[i], &b = barras[i];
    falha(a.processo == b.processo && perto(a.de, b.de) && perto(a.ate, b.ate), [&] {
      return "stretch " + std::to_string(i) + ": the steps give " + LetraProcesso(a.processo) +
             " from " + Num(a.de) + " to " + Num(a.ate) + ", the bars " + LetraProcesso(b.processo) +
             " from " + Num(b.de) + " to " + Num(b.ate);
    });
  }
  // A step near an instant lies within the widest of perto's tolerances
  // (none but FCFS's), doubled for the rounding of the bounds; with the
  // steps in order of instant only those are looked at.
  bool crescentes = true;
  double folga = 0;
  for (size_t i = 0; i < passos.size(); ++i) {
    crescentes = crescentes && (i == 0 || passos[i - 1].Instante < passos[i].Instante);
    if (fcfs)
      folga = std::max(folga, 2 * (0.5 + 1e-6 * std::fabs(TwipsDoInstante(passos[i].Instante))) /
                                  TwipsDaDuracao(1));
  }
  const auto primeiroPerto = [&](double de) {
    if (!crescentes) return passos.begin();
    return std::lower_bound(passos.begin(), passos.end(), de - folga,
                            [](const Passo& p, double t) { return p.Instante < t; });
  };
  for (const BarraCronograma& b : depois.Cronograma) {
    if (b.Processo == 0 || b.Duracao <= 0) continue;
    const double de = b.Inicio;
    bool comPasso = false;
    for (auto p = primeiroPerto(de); p != passos.end() && !(crescentes && p->Instante > de + folga); ++p)
      comPasso = comPasso || (p->Executa == b.Processo && perto(p->Instante, de));
    falha(comPasso, [&] {
      return "the bar of " + LetraProcesso(b.Processo) + " from " + Num(de) + " starts at no step of it";
    });
  }
  return falhas;
}

Falhas ConfereObservador(const Simulacao& antes, const Simulacao& depois, Criterio c,
                         const ResultadoExecucao& r) {
  Falhas falhas;
  Simulacao com = antes;
  ColetorPassos coletor;
  const ResultadoExecucao rc = MostraGrafico(com, c, &coletor);
  if (!(rc.Resultado == r.Resultado && rc.Mensagem == r.Mensagem))
    falhas.push_back("the observer changed the run's outcome");
  if (!(Identico(com, depois) && com.Cronograma == depois.Cronograma && com.Voltas == depois.Voltas))
    falhas.push_back("the observer changed the state the run left");
  if (!falhas.empty()) return falhas;
  if (r.Resultado != ResultadoExecucao::Tipo::Executou) {
    if (!coletor.Passos.empty()) falhas.push_back("steps told for a table not simulated");
    return falhas;
  }
  if (ContaPassos(c)) falhas = ConferePassos(depois, c, coletor.Passos);
  return falhas;
}
