// A student's answers to a run checked against the run's own figures: the
// four results of each process and the three averages, each wrong one with
// the right value and a hint that names the step where it is decided, and
// the order of execution written as runs (pratica/ordem_execucao.h).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/execucao.h"
#include "core/passo.h"
#include "core/resultados.h"
#include "core/simulacao.h"
#include "pratica/ordem_execucao.h"

// Which figures the answers are checked by. "do simulador": what the window's
// lists show, per criterion. "padrão": the textbook's, from the whole
// schedule (response = first start − arrival, wait = turnaround − CPU time,
// turnaround = end − arrival); the context switches are the simulator's in both.
enum class Definicoes { Simulador, Padrao };

// The student's texts for one result, A to F; an empty text is not checked.
using RespostasCampo = std::array<std::string, NumeroProcessos>;

struct RespostasAluno {
  // TResp, TEsp, TRet, TC, in the order of CampoResultado; none: not checked.
  std::array<std::optional<RespostasCampo>, 4> Campos;
  // The averages of TResp, TEsp and TRet; an empty text is not checked.
  std::array<std::string, 3> Medias;
};

// The run checked: its state afterwards, its criterion and its steps.
struct ExecucaoConferida {
  const Simulacao& Estado;
  Criterio Escolhido;
  const std::vector<Passo>& Passos;
};

struct FiguraErrada {
  CampoResultado Campo;
  int Processo = 0;     // 1 .. 6; 0 for an average
  double Digitado = 0;  // the typed number; 0 for a text that is no number
  double Certo = 0;
  std::optional<double> Instante;  // the step where the figure is decided
  std::string Dica;     // "T. Espera de B: veja t=4, quando B termina."
  bool NaoNumero = false;  // the typed text is no number
};

struct Conferencia {
  int Conferidos = 0;
  int Certos = 0;
  // Whether each figure checked was right: [campo][k - 1]; the averages in [3].
  std::array<std::array<std::optional<bool>, NumeroProcessos>, 4> Marcas;
  std::array<std::optional<bool>, 3> MarcasMedias;
  std::vector<FiguraErrada> Erradas;
  // A number past the range of a double, named with its field: then nothing
  // is marked ("T. Espera de B: \"1e309\" passa do maior número.").
  std::string Recusa;
};

// The right figure of `campo` for process k under the definitions.
double FiguraCerta(const ExecucaoConferida& e, Definicoes definicoes, CampoResultado campo, int k);
// The right average of TResp, TEsp or TRet: the six figures summed A to F, / 6.
double MediaCerta(const ExecucaoConferida& e, Definicoes definicoes, CampoResultado campo);

// The caption of a result as the window's buttons name it: "T. Resposta" ...
std::string NomeDoCampo(CampoResultado campo);

// The hint of a wrong figure of `campo` for process k, 1 .. 6, or for its
// average (k 0): "T. Espera de B: veja t=4, quando B termina.", with the
// instant of the step it names, when it names one. What Confere gives each
// wrong figure; the same without a student's answer.
struct DicaFigura {
  std::string Texto;
  std::optional<double> Instante;
};
DicaFigura DicaDaFigura(const ExecucaoConferida& e, Definicoes definicoes, CampoResultado campo, int k);

// Checks the answers by MarcaFigura, `separador` the decimal sign taken
// besides ".". A text that is no number is wrong, its hint saying so.
Conferencia Confere(const ExecucaoConferida& e, Definicoes definicoes,
                    const RespostasAluno& respostas, char separador = '.');

