/*
 * Keeps the process table, the chart's slots and the schedule in step. A bar given in time units
 * or in twips ends in MostraBarraTwips, which builds the slot in single precision and records the
 * times read back from it, so both tell the same bar. Clearing the table also hides the slots, and
 * hiding them empties the schedule.
 */
#include "core/simulacao.h"

uint32_t CorDoProcesso(int k) {
  if (k < 0 || k > NumeroProcessos) return 0;
  return CoresProcessos[k];
}

BarraCronograma BarraDoSlot(const SlotGantt& slot) {
  return {slot.Processo, InicioDoSlot(slot.Left), DuracaoDoSlot(slot.Width)};
}

SlotGantt SlotDaBarra(const BarraCronograma& barra) {
  return {true, static_cast<float>(XDoTempo(barra.Inicio)),
          static_cast<float>(TwipsPorUnidade * barra.Duracao), CorDoProcesso(barra.Processo),
          barra.Processo};
}

void MostraBarraTwips(Simulacao& s, int n, double esquerda, double largura, int k) {
  const SlotGantt slot{true, static_cast<float>(esquerda), static_cast<float>(largura),
                       CorDoProcesso(k), k};
  if (n >= 0 && n < LimiteCronograma) {
    // Slot numbers may skip: showing slot 5 in an empty schedule grows it to 6 entries, and 0 to 4
    // stay with Processo 0.
    if (static_cast<size_t>(n) >= s.Cronograma.size()) s.Cronograma.resize(n + 1);
    s.Cronograma[n] = BarraDoSlot(slot);
  }
  if (n >= 0 && n < NumeroSlots) s.BarraGantt[n] = slot;
}

void MostraBarra(Simulacao& s, int n, double inicio, double duracao, int k) {
  MostraBarraTwips(s, n, XDoTempo(inicio), TwipsPorUnidade * duracao, k);
}

void EscondeBarras(Simulacao& s) {
  for (SlotGantt& slot : s.BarraGantt) slot.Visible = false;
  s.Cronograma.clear();
}

void LimpaTabela(Simulacao& s) {
  s.Quantum = 0;
  EscondeBarras(s);
  for (int k = 1; k <= NumeroProcessos; ++k) {
    Processo& p = s.TabelaProcessos[k];
    p.Prior = 0;
    p.TCheg = 0;
    p.TCPU = 0;
    p.TRet = 0;
    p.TEsp = 0;
    p.TResp = 0;
    p.TC = 0;
  }
}

std::string LetraProcesso(int k) { return std::string(1, static_cast<char>('A' + k - 1)); }

void CarregaTabela(Simulacao& s) {
  for (int k = 1; k <= NumeroProcessos; ++k) {
    s.TabelaProcessos[k].Nome = LetraProcesso(k);
    // The cast makes a system colour negative: 0x80000005 is written as -2147483643.
    s.TabelaProcessos[k].Cor = std::to_string(static_cast<int32_t>(CoresProcessos[k]));
  }
  LimpaTabela(s);
}
