/*
 * Builds a report from the state and a snapshot of the last run. RegistraExecucao takes the
 * snapshot, MesmaTabela later decides whether the table's results still belong to it, and
 * RelatorioDaTabela fills in the results and averages only when they do.
 */
#include "core/relatorio.h"

#include <optional>

#include "core/conversoes.h"
#include "core/resultados.h"

ExecucaoFeita RegistraExecucao(const Simulacao& s, Criterio criterio) {
  ExecucaoFeita e;
  e.criterio = criterio;
  // Read after the run, because ExecutaSimulacao may have replaced the quantum with QuantumPadrao.
  e.Quantum = s.Quantum;
  for (int k = 1; k <= NumeroProcessos; ++k) {
    const Processo& p = s.TabelaProcessos[k];
    e.TCPU[k - 1] = p.TCPU;
    e.TCheg[k - 1] = p.TCheg;
    e.Prior[k - 1] = p.Prior;
  }
  return e;
}

// Compares contents, not whether something was written: priorities changed and then put back match
// again. The quantum is left out, so choosing another one after a run keeps its results.
bool MesmaTabela(const ExecucaoFeita& e, const Simulacao& s) {
  for (int k = 1; k <= NumeroProcessos; ++k) {
    const Processo& p = s.TabelaProcessos[k];
    if (!MesmoConteudo(e.TCPU[k - 1], p.TCPU) || !MesmoConteudo(e.TCheg[k - 1], p.TCheg) ||
        e.Prior[k - 1] != p.Prior)
      return false;
  }
  return true;
}

std::string NomeDaExecucao(Criterio criterio, int16_t quantum) {
  const std::string nome = TituloDoCriterio(criterio);
  switch (criterio) {
    case Criterio::RoundRobin:
      return nome + ", quantum " + std::to_string(quantum);
    case Criterio::Prioridades:
      // A quantum of 0 or below counts as none here.
      return quantum > 0 ? nome + ", quantum " + std::to_string(quantum)
                         : nome + ", sem quantum (turnos de 1)";
    default:
      return nome;
  }
}

Relatorio RelatorioDaTabela(const Simulacao& s, const std::optional<ExecucaoFeita>& ultima,
                            char separador) {
  Relatorio r;
  r.ComResultados = ultima && MesmaTabela(*ultima, s);
  // The title uses the snapshot's quantum, not the current s.Quantum, which may have changed
  // since.
  r.Titulo = r.ComResultados ? NomeDaExecucao(ultima->criterio, ultima->Quantum)
             : ultima ? TituloTabelaAlterada
                      : TituloSemExecucao;
  for (int k = 1; k <= NumeroProcessos; ++k) {
    const Processo& p = s.TabelaProcessos[k];
    std::array<std::string, 7>& linha = r.Celulas[k - 1];
    linha[0] = std::to_string(p.Prior);
    linha[1] = p.TCPU.Texto(separador);
    linha[2] = p.TCheg.Texto(separador);
    if (r.ComResultados) {
      linha[3] = p.TResp.Texto(separador);
      linha[4] = p.TEsp.Texto(separador);
      linha[5] = p.TRet.Texto(separador);
      linha[6] = p.TC.Texto(separador);
    }
  }
  if (r.ComResultados) {
    // The averages as "Medias" would list them now, from their numbers,
    // without the blank of a sign.
    if (const std::optional<MediasTempos> m = MediasDoSimulador(s)) {
      const auto texto = [](double media) {
        const std::string t = TextoComSinal(media);
        // Drops the blank that stands for a plus sign: " 2.5" becomes "2.5", while "-0.5" stays
        // whole.
        return t.substr(t.find_first_not_of(' '));
      };
      r.Medias = {texto(m->TResp), texto(m->TEsp), texto(m->TRet)};
    }
  }
  return r;
}
