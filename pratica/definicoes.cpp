/*
 * Chooses fixed Portuguese sentences by criterion and by definitions, then joins them into two
 * layouts. One function words the three times and another the context switches; the last two
 * functions put labels around those results, so a wording changed once changes in both layouts.
 * The definitions never reach the context-switch sentence, which depends on the criterion alone.
 * Nothing is calculated from a run, so a change in how a figure is counted has to be repeated here
 * by hand.
 */
#include "pratica/definicoes.h"

namespace {

constexpr const char* TemposDosLivros =
    "Resposta = primeiro início − chegada; espera = retorno − tempo de CPU; retorno = fim − "
    "chegada.";

}  // namespace

std::string TemposDasDefinicoes(Criterio criterio, Definicoes definicoes) {
  // Tested before the criterion, so the textbook sentence is the same for all of them.
  if (definicoes == Definicoes::Padrao) return TemposDosLivros;
  switch (criterio) {
    case Criterio::FCFS:
    case Criterio::SJF:
      return "Resposta = espera = início − chegada; retorno = fim − chegada.";
    case Criterio::SJFPreemptivo:
      return "Resposta = espera = retorno − tempo de CPU (a espera inteira); retorno = fim − "
             "chegada.";
    case Criterio::RoundRobin:
      break;
    case Criterio::Prioridades:
      return "Resposta = primeiro início − chegada; espera = fim − chegada (o tempo de CPU não é "
             "descontado); retorno = tempo de CPU + resposta.";
  }
  return TemposDosLivros;  // round robin's are the textbook's
}

std::string TrocasDoCriterio(Criterio criterio) {
  switch (criterio) {
    case Criterio::FCFS:
      return "sempre 0.";
    case Criterio::SJF:
      return "quantas execuções de outros processos o processo esperou, inteiras ou em parte.";
    case Criterio::SJFPreemptivo:
      return "as trocas contadas até a última unidade do processo, sem a troca desta, menos a sua "
             "marca (as trocas contadas na unidade em que ele é visto chegado, mais 1 se o "
             "escolhido até ele nessa unidade executou na anterior; quem é visto na primeira "
             "unidade é marcado na seguinte); nunca menos que 0.";
    // Leaves the switch for the return below it, so the function still returns a text after a
    // value that no case matches.
    case Criterio::RoundRobin:
      break;
    case Criterio::Prioridades:
      return "as unidades, da chegada do processo até a sua última, em que a CPU passou a outro "
             "processo, menos 1.";
  }
  return "as trocas desde a chegada do processo até o início da sua última fatia, sem a troca "
         "desta; se ele chegou no meio de uma fatia, a troca dessa fatia também conta.";
}

std::string DefinicoesEmDuasLinhas(Criterio criterio, Definicoes definicoes) {
  // The label changes under the textbook definitions because the count that follows is still the
  // simulator's.
  return TemposDasDefinicoes(criterio, definicoes) +
         (definicoes == Definicoes::Padrao ? "\nT. Contexto, como o simulador conta: "
                                           : "\nT. Contexto: ") +
         TrocasDoCriterio(criterio);
}

std::string TextoDasDefinicoes(Criterio criterio, Definicoes definicoes) {
  const std::string titulo = definicoes == Definicoes::Padrao
                                 ? std::string("Definições dos livros (padrão): ")
                                 : std::string("Definições do simulador para ") +
                                       TituloDoCriterio(criterio) + ": ";
  // Both sentences bring their own full stop, so only a space is needed before what follows.
  return titulo + TemposDasDefinicoes(criterio, definicoes) +
         " T. Contexto: " + TrocasDoCriterio(criterio) +
         " Cada média, a soma dos seis dividida por 6.";
}
