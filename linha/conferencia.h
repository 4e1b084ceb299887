// A student's answers to a table checked against the run's own figures: the
// four results of each process, each wrong one with the right value and a
// hint that names the step where it is decided.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/passo.h"
#include "core/resultados.h"
#include "linha/resposta.h"

// Which figures the answers are checked by. "do simulador": what the window's
// lists show, per criterion. "padrão": the textbook's, from the whole
// schedule (response = first start − arrival, wait = turnaround − CPU time,
// turnaround = end − arrival); the context switches are the simulator's in both.
enum class Definicoes { Simulador, Padrao };

// The student's texts for one result, A to F; an empty text is not checked.
using RespostasCampo = std::array<std::string, NumeroProcessos>;
// TResp, TEsp, TRet, TC, in that order; a field that is none is not checked.
using RespostasAluno = std::array<std::optional<RespostasCampo>, 4>;

struct FiguraErrada {
  CampoResultado Campo;
  int Processo = 0;   // 1 .. 6
  double Digitado = 0;
  double Certo = 0;
  double Instante = 0;  // the step where the figure is decided
  std::string Dica;     // "T. Espera de B: veja t=8, quando B começa."
};

struct Conferencia {
  int Conferidos = 0;
  int Certos = 0;
  std::vector<FiguraErrada> Erradas;
};

// The right figure of `campo` for process k under the definitions.
double FiguraCerta(const Resposta& r, Definicoes definicoes, CampoResultado campo, int k);

// The caption of a result as the window's buttons name it: "T. Resposta" ...
std::string NomeDoCampo(CampoResultado campo);

// Checks the answers of an answered table, the steps of its run given (the
// hints name them; with no steps, the hint names none). A text is read as the
// boxes read it (LeNumero); a figure is right when it equals the right one.
Conferencia Confere(const Resposta& r, const std::vector<Passo>& passos, Definicoes definicoes,
                    const RespostasAluno& respostas);
