// What each figure of an exercise means, in words for the student: the
// simulator's definitions per criterion (what the window's lists show) or
// the textbook's, in two sentences.
#pragma once

#include <string>

#include "core/execucao.h"
#include "pratica/conferencia.h"

// "Definições do simulador para FCFS: T. Resposta = T. Espera = início −
// chegada; T. Retorno = fim − chegada. T. Contexto: ..." The context switches
// are the simulator's under both definitions.
std::string TextoDasDefinicoes(Criterio criterio, Definicoes definicoes);
