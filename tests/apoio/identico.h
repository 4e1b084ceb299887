// Identity of cells, processes, slots and whole states, for the tests that
// check an action changed nothing, or that two ways to the same state agree.
// Not the cells' comparison rules (Compara), which let nothing equal 0 and "".
#pragma once

#include <cstddef>

#include "core/simulacao.h"
#include "core/valor.h"

// Same kind and same content: nothing is identical only to nothing.
inline bool Identico(const Valor& a, const Valor& b) { return MesmoConteudo(a, b); }

// Every field.
inline bool Identico(const Processo& a, const Processo& b) {
  return Identico(a.Nome, b.Nome) && a.Cor == b.Cor && a.Situacao == b.Situacao &&
         Identico(a.TCPU, b.TCPU) && Identico(a.TCheg, b.TCheg) && a.Prior == b.Prior &&
         Identico(a.TRestante, b.TRestante) && a.MarcaTC == b.MarcaTC &&
         Identico(a.TResp, b.TResp) && Identico(a.TEsp, b.TEsp) && Identico(a.TRet, b.TRet) &&
         Identico(a.TC, b.TC);
}

// Every property, the process it last showed included.
inline bool Identico(const SlotGantt& a, const SlotGantt& b) {
  return a.Visible == b.Visible && a.Left == b.Left && a.Width == b.Width &&
         a.BackColor == b.BackColor && a.Processo == b.Processo;
}

// Every field of every process, the quantum, every slot. Neither Cronograma
// nor Voltas: two states that show the same are identical.
inline bool Identico(const Simulacao& a, const Simulacao& b) {
  if (a.Quantum != b.Quantum) return false;
  for (std::size_t k = 0; k < a.TabelaProcessos.size(); ++k)
    if (!Identico(a.TabelaProcessos[k], b.TabelaProcessos[k])) return false;
  for (std::size_t n = 0; n < a.BarraGantt.size(); ++n)
    if (!Identico(a.BarraGantt[n], b.BarraGantt[n])) return false;
  return true;
}
