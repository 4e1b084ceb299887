// The result columns and the averages of the last run.
#pragma once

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
