/*
 * Keeps one bar, overwritten by each Define, and flushes it through Mostra before another slot
 * replaces it.
 */
#include "escalonamento/barra_crescente.h"

void BarraCrescente::Define(int n, double esquerda, double largura, int k) {
  if (pendente_ && n != n_) Mostra();
  pendente_ = true;
  n_ = n;
  esquerda_ = esquerda;
  largura_ = largura;
  k_ = k;
}

void BarraCrescente::Mostra() {
  if (pendente_) MostraBarraTwips(s_, n_, esquerda_, largura_, k_);
  pendente_ = false;
}
