// The bar of a turn that grows one unit at a time, for the criteria that show
// the running turn's slot again after every unit.
#pragma once

#include "core/simulacao.h"

// Holds the last showing of the current slot and shows it once, when a showing
// names another slot or when Mostra is called at the end of the run. The slot
// then holds exactly what showing it after every unit leaves in it, without
// reading the process colour once per unit. Slot numbers only grow from one
// turn to the next, so a slot is never shown again once left.
class BarraCrescente {
 public:
  explicit BarraCrescente(Simulacao& s) : s_(s) {}

  // As MostraBarraTwips(s, n, esquerda, largura, k), shown later.
  void Define(int n, double esquerda, double largura, int k);
  // Shows the held bar, if any.
  void Mostra();

 private:
  Simulacao& s_;
  bool pendente_ = false;
  int n_ = 0, k_ = 0;
  double esquerda_ = 0, largura_ = 0;
};
