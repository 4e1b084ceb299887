// The result columns and the averages of the last run.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/simulacao.h"

enum class CampoResultado { TResp, TEsp, TRet, TC };

// Six lines, A to F: TextoNumero of a number (with `separador`), an empty line
// for the empty text.
std::vector<std::string> ColunaResultado(const Simulacao& s, CampoResultado campo,
                                         char separador);

struct ResultadoMedias {
  bool Calculado = true;
  std::vector<std::string> Linhas;  // the nine lines of the averages list
  std::string Mensagem;             // why there are no averages, when not Calculado
};

// Averages of TResp, TEsp and TRet over the six processes, written with
// TextoComSinal. A TResp or TEsp that still holds a text (a run stopped at a CPU
// time of 0) gives no averages but a message.
ResultadoMedias Medias(const Simulacao& s);

// The three averages over the six processes, in time units: the simulator's
// own here, the textbook's in core/padrao.h.
struct MediasTempos {
  double TResp = 0;
  double TEsp = 0;
  double TRet = 0;
};

// The numbers "Medias" lists: each sum over A to F divided by 6; none while a
// TResp or TEsp holds a text.
std::optional<MediasTempos> MediasDoSimulador(const Simulacao& s);
