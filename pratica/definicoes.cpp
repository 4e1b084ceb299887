#include "pratica/definicoes.h"

namespace {

// The three times as this simulator computes them under `criterio`.
const char* TemposDoSimulador(Criterio criterio) {
  switch (criterio) {
    case Criterio::FCFS:
    case Criterio::SJF:
      return "T. Resposta = T. Espera = início − chegada; T. Retorno = fim − chegada.";
    case Criterio::SJFPreemptivo:
      return "T. Espera = T. Retorno − tempo de CPU, e T. Resposta é a espera inteira; "
             "T. Retorno = fim − chegada.";
    case Criterio::RoundRobin:
      return "T. Resposta = primeiro início − chegada; T. Espera = T. Retorno − tempo de CPU; "
             "T. Retorno = fim − chegada.";
    case Criterio::Prioridades:
      break;
  }
  return "T. Resposta = primeiro início − chegada; T. Espera = fim − chegada (sem descontar o "
         "tempo de CPU); T. Retorno = tempo de CPU + T. Resposta.";
}

}  // namespace

std::string TextoDasDefinicoes(Criterio criterio, Definicoes definicoes) {
  std::string texto =
      definicoes == Definicoes::Padrao
          ? "Definições dos livros (padrão): T. Resposta = primeiro início − chegada; T. Espera = "
            "T. Retorno − tempo de CPU; T. Retorno = fim − chegada."
          : std::string("Definições do simulador para ") + TituloDoCriterio(criterio) + ": " +
                TemposDoSimulador(criterio);
  texto += criterio == Criterio::FCFS
               ? " T. Contexto: sempre 0 no FCFS; cada média, a soma dos seis dividida por 6."
               : " T. Contexto: as trocas que o simulador conta para este critério (veja a ajuda, "
                 "F1); cada média, a soma dos seis dividida por 6.";
  return texto;
}
