// Random tables for the tests that search instead of listing: the texts a
// student types into the combo boxes, in four domains, and the script lines
// (tests/apoio/roteiro.h) of one table's actions.
#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "core/simulacao.h"

using Gerador = std::mt19937_64;

// A whole number drawn evenly from de to ate, both included.
int Sorteia(Gerador& g, int de, int ate);
// Whether an event of probability p happens.
bool Chance(Gerador& g, double p);

// The texts that a combo box takes for one process: one for the CPU time, one
// for the arrival time, one for the priority (k is 1 for A .. 6 for F), and
// the quantum chosen; with the domain's seed and number of tables.
struct Dominio {
  const char* nome;
  uint64_t semente;
  int tabelas;
  std::function<std::string(Gerador&, int k)> cpu, chegada, prioridade, quantum;
};

// What the lists of the combo boxes offer: times 0 to 20 (F up to 22), so a
// zero CPU time is common; priorities -5 to 5 typed; quantum items 1 to 8, or
// 0 as after "Limpar".
Dominio Listas();

// What typing gives: mostly small whole times, and now and then a text at or
// past the limits of the input check, a fraction, a sign, an exponent, a
// letter or nothing at all.
Dominio Digitados();

// The widest whole times that every criterion takes: CPU 1 to 136, arrivals 0
// to 999, any 16-bit priority; long runs, many slices and turns.
Dominio Largos();

// Short jobs crowded at the start: many ties of arrival, CPU time and priority.
Dominio Juntos();

// A table as "Preencher" and the quantum box leave it, from the domain's
// texts: the loaded window, the three columns filled, the quantum chosen.
Simulacao TabelaDoDominio(const Dominio& d, Gerador& g);

// One table's actions: the three columns filled (a column left as it was now
// and then), sometimes a "Limpar" or a quantum first, the five criteria run on
// the same table ("X *"), and a result button.
std::vector<std::string> Tabela(const Dominio& d, Gerador& g, bool primeira);
