/*
 * Keeps the simulation's state and runs it, remembering what the last run started from so that its
 * steps can be worked out later. Executa changes the state without an observer, and Explicacao
 * repeats the run on the saved copy on first request, then reuses the result.
 */
#include "ui/sessao.h"

#include "escalonamento/escalonamento.h"

ExecucaoExplicada ExecutaComPassos(Simulacao estado, Criterio criterio) {
  ColetorPassos coletor;
  ExecucaoExplicada e;
  e.Resultado = MostraGrafico(estado, criterio, &coletor);
  e.Depois = std::move(estado);
  e.Passos = std::move(coletor.Passos);
  return e;
}

Sessao::Sessao(QObject* dono) : QObject(dono) { setObjectName(QStringLiteral("Sessao")); }

const ExecucaoExplicada& Sessao::Explicacao() const {
  // The run itself listens to nobody: its copy is run again with the observer.
  if (!explicacao_) {
    // The method returns a reference, so the empty answer has to outlive the call.
    static const ExecucaoExplicada nenhuma;
    if (!ultima_) return nenhuma;
    explicacao_ = ExecutaComPassos(ultima_->Antes, ultima_->Escolhido);
  }
  return *explicacao_;
}

void Sessao::Carrega() { CarregaTabela(estado_); }

ResultadoPreenchimento Sessao::Preenche(ModoPreenchimento modo,
                                        const std::array<std::string, NumeroProcessos>& textos,
                                        char separador) {
  return ::Preenche(estado_, modo, textos, separador);
}

void Sessao::DefineQuantum(const std::string& texto) { ::DefineQuantum(estado_, texto); }

void Sessao::Limpa() {
  LimpaTabela(estado_);
  copias_.reset();
  ultima_.reset();
  explicacao_.reset();
  emit Mudou(Mudanca::Limpou);
}

ResultadoExecucao Sessao::Executa(Criterio criterio) {
  // Copied before MostraGrafico, which works on estado_ itself; afterwards the starting state
  // would be gone.
  Execucao antes{estado_, criterio};
  const ResultadoExecucao r = MostraGrafico(estado_, criterio);
  explicacao_.reset();
  if (r.Resultado != ResultadoExecucao::Tipo::Executou) {
    // copias_ is left alone here, so the earlier run stays available to the copies.
    ultima_.reset();
    emit Mudou(Mudanca::Recusou);
    return r;
  }
  copias_ = RegistraExecucao(estado_, criterio);
  ultima_ = std::move(antes);
  emit Mudou(Mudanca::Executou);
  return r;
}
