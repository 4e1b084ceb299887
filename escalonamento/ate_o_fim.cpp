#include "escalonamento/ate_o_fim.h"

#include <cstdint>

#include "core/conversoes.h"

double ExecutaAteOFim(Simulacao& s, int k, double Relogio, int barra) {
  Processo& p = s.TabelaProcessos[k];
  const double chegada = p.TCheg.Numero();
  const double cpu = p.TCPU.Numero();

  const double Espera = Relogio - chegada;
  const double InicioBarra = TwipsPorUnidade * Relogio;
  const int16_t LarguraBarra = Arredonda16Saturado(TwipsPorUnidade * cpu);
  Relogio += cpu;
  const double Retorno = Relogio - chegada;

  // Response time and wait time are the same value without preemption.
  p.TRet = Retorno;
  p.TEsp = Espera;
  p.TResp = Espera;
  MostraBarraTwips(s, barra, InicioBarra + OrigemTwips, LarguraBarra, k);
  return Relogio;
}
