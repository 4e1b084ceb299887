/*
 * Grades the typed answers of a table against the figures of its run. Confere goes through the
 * four results and, inside each, the six processes; every text that is not blank counts once in
 * Conferidos and then ends either in Certos or as an entry of Erradas. For a wrong one,
 * FiguraCerta has supplied the right value, MomentoDaFigura tells whether a start or a finish
 * settles it, and PassoDe finds that step for the hint. The steps must come from the same run as
 * the answer, or the hints would name instants of another schedule.
 */
#include "linha/conferencia.h"

#include <cmath>

#include "core/conversoes.h"
#include "core/padrao.h"
#include "escalonamento/relato_passos.h"

namespace {

// Where a figure is decided: at the process's first dispatch or at its finish.
enum class Momento { Inicio, Fim };

Momento MomentoDaFigura(Criterio c, Definicoes d, CampoResultado campo) {
  if (campo == CampoResultado::TC) return Momento::Fim;
  // Round Robin shares the textbook's mapping: only the response is known at the first dispatch,
  // since a process may still wait between its later turns.
  if (d == Definicoes::Padrao || c == Criterio::RoundRobin)
    return campo == CampoResultado::TResp ? Momento::Inicio : Momento::Fim;
  switch (c) {
    case Criterio::FCFS:
    case Criterio::SJF:  // start − arrival, both
      return campo == CampoResultado::TRet ? Momento::Fim : Momento::Inicio;
    case Criterio::SJFPreemptivo:  // the response is the whole wait
      return Momento::Fim;
    default:  // priorities: the turnaround is CPU time + response
      // Response and turnaround are both settled once the process starts, because the turnaround
      // only adds the known CPU time to the response; the wait runs on to the finish.
      return campo == CampoResultado::TEsp ? Momento::Fim : Momento::Inicio;
  }
}

// The step of instant the process starts (its first dispatch) or finishes.
const Passo* PassoDe(const std::vector<Passo>& passos, int k, Momento m) {
  // The first match wins, so for a process that is preempted and resumed the start is its first
  // dispatch; this relies on the steps being in time order.
  for (const Passo& p : passos)
    if (m == Momento::Inicio ? p.Executa == k : p.Termina == k) return &p;
  return nullptr;
}

double Campo(const Processo& p, CampoResultado campo) {
  switch (campo) {
    case CampoResultado::TResp:
      return p.TResp.Numero();
    case CampoResultado::TEsp:
      return p.TEsp.Numero();
    case CampoResultado::TRet:
      return p.TRet.Numero();
    case CampoResultado::TC:
      break;
  }
  return p.TC.Numero();
}

// Where this simulator's figure is not the textbook's, the rule it follows.
std::string Regra(const Resposta& r, CampoResultado campo, int k) {
  const Processo& p = r.Estado.TabelaProcessos[k];
  const Criterio c = r.Criterio.criterio;
  const auto n = [](double x) { return NumeroPasso(x); };
  if (c == Criterio::SJFPreemptivo && campo == CampoResultado::TResp)
    return " Neste simulador, sob SJF preemptivo, a resposta é a espera inteira: " +
           n(p.TRet.Numero()) + " − " + n(p.TCPU.Numero()) + " = " + n(p.TResp.Numero()) + ".";
  // The finish is rebuilt as arrival + wait: an arrival of 2 and a wait of 7 print "9 − 2 = 7".
  if (c == Criterio::Prioridades && campo == CampoResultado::TEsp)
    return " Neste simulador, sob prioridades, a espera vai até o fim: " +
           n(p.TCheg.Numero() + p.TEsp.Numero()) + " − " + n(p.TCheg.Numero()) + " = " +
           n(p.TEsp.Numero()) + ".";
  if (c == Criterio::Prioridades && campo == CampoResultado::TRet)
    return " Neste simulador, sob prioridades, o retorno é CPU + resposta: " + n(p.TCPU.Numero()) +
           " + " + n(p.TResp.Numero()) + " = " + n(p.TRet.Numero()) + ".";
  return {};
}

}  // namespace

std::string NomeDoCampo(CampoResultado campo) {
  switch (campo) {
    case CampoResultado::TResp:
      return "T. Resposta";
    case CampoResultado::TEsp:
      return "T. Espera";
    case CampoResultado::TRet:
      return "T. Retorno";
    case CampoResultado::TC:
      break;
  }
  return "T. Contexto";
}

double FiguraCerta(const Resposta& r, Definicoes definicoes, CampoResultado campo, int k) {
  if (definicoes == Definicoes::Padrao && campo != CampoResultado::TC) {
    // The textbook figures are indexed from 1 by process, like TabelaProcessos.
    const FigurasPadrao f = ResultadosPadrao(r.Estado)[k];
    return campo == CampoResultado::TResp ? f.TResp : campo == CampoResultado::TEsp ? f.TEsp : f.TRet;
  }
  return Campo(r.Estado.TabelaProcessos[k], campo);
}

Conferencia Confere(const Resposta& r, const std::vector<Passo>& passos, Definicoes definicoes,
                    const RespostasAluno& respostas) {
  Conferencia c;
  for (int i = 0; i < 4; ++i) {
    if (!respostas[i]) continue;
    const auto campo = static_cast<CampoResultado>(i);
    for (int k = 1; k <= NumeroProcessos; ++k) {
      const std::string& texto = (*respostas[i])[k - 1];
      // A text of blanks and tabs alone counts neither as right nor as wrong.
      if (texto.find_first_not_of(" \t") == std::string::npos) continue;
      ++c.Conferidos;
      const double digitado = LeNumero(texto);
      const double certo = FiguraCerta(r, definicoes, campo, k);
      // The tolerance is absolute up to 1 and relative above it: 1e-9 for a figure of 0.5, 1e-6
      // for one of 1000. It absorbs rounding only, so 0.333 typed for 1/3 is wrong.
      if (std::fabs(digitado - certo) <= 1e-9 * std::max(1.0, std::fabs(certo))) {
        ++c.Certos;
        continue;
      }
      FiguraErrada e{campo, k, digitado, certo, 0, {}};
      const std::string letra = LetraProcesso(k);
      e.Dica = NomeDoCampo(campo) + " de " + letra;
      const Momento m = MomentoDaFigura(r.Criterio.criterio, definicoes, campo);
      if (const Passo* p = PassoDe(passos, k, m)) {
        e.Instante = p->Instante;
        e.Dica += ": veja t=" + NumeroPasso(p->Instante) + ", quando " + letra +
                  (m == Momento::Inicio ? " começa." : " termina.");
      } else {
        e.Dica += ".";
      }
      // The extra rule explains a departure from the textbook, so it would make no sense beside
      // textbook figures.
      if (definicoes == Definicoes::Simulador) e.Dica += Regra(r, campo, k);
      c.Erradas.push_back(std::move(e));
    }
  }
  return c;
}
