/*
 * Copies the process table's times and finished marks into arrays indexed by process from 1, slot
 * 0 staying unused; ChegadasDaSituacao parses the status texts anew on each call.
 */
#include "escalonamento/tabela_da_execucao.h"

#include "core/conversoes.h"

TabelaDaExecucao::TabelaDaExecucao(const Simulacao& s) : s_(s) {
  for (int i = 1; i <= NumeroProcessos; ++i) {
    const Processo& p = s.TabelaProcessos[i];
    Chegada[i] = p.TCheg.Numero();
    CPU[i] = p.TCPU.Numero();
    Restante[i] = p.TRestante.Numero();
    Terminado[i] = p.Situacao == "-";
  }
}

std::array<double, NumeroProcessos + 1> TabelaDaExecucao::ChegadasDaSituacao() const {
  std::array<double, NumeroProcessos + 1> chegadas{};
  for (int i = 1; i <= NumeroProcessos; ++i) chegadas[i] = LeNumero(s_.TabelaProcessos[i].Situacao);
  return chegadas;
}
