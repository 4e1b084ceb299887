// What each figure of an exercise means, in words for the student: the
// simulator's definitions per criterion (what the window's lists show) or
// the textbook's, and how the simulator counts the context switches, which
// are the same under both. The sheets, their keys and the Moodle questions
// say them with these texts.
#pragma once

#include <string>

#include "core/execucao.h"
#include "pratica/conferencia.h"

// The three times in one sentence: "Resposta = espera = início − chegada;
// retorno = fim − chegada."
std::string TemposDasDefinicoes(Criterio criterio, Definicoes definicoes);

// How the simulator counts a process's context switches under `criterio`,
// ending in a full stop: "sempre 0."
std::string TrocasDoCriterio(Criterio criterio);

// The definitions a sheet asks for, in two lines: the three times, then the
// context switches ("T. Contexto: ..."; under the textbook's definitions
// "T. Contexto, como o simulador conta: ...").
std::string DefinicoesEmDuasLinhas(Criterio criterio, Definicoes definicoes);

// The definitions a question asks for, in a few sentences: "Definições do
// simulador para FCFS: Resposta = ... T. Contexto: sempre 0. Cada média, a
// soma dos seis dividida por 6."
std::string TextoDasDefinicoes(Criterio criterio, Definicoes definicoes);
