// The record of the window's work: the simulation's state, the last run that
// scheduled (the state it started from and its criterion, and what the copies
// name) and that run's steps. The main window's handlers change it through its
// operations; the windows that follow the last run, the copies, the printout
// and the saved chart read it, and hear of every run and every "Limpar" by
// one signal, sent once the state is what it announces.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QObject>

#include "core/entrada.h"
#include "core/execucao.h"
#include "core/passo.h"
#include "core/relatorio.h"
#include "core/simulacao.h"

// A table run on a copy with the steps' observer: the state after the run,
// the run's outcome and its steps, in order (none when it did not schedule).
struct ExecucaoExplicada {
  Simulacao Depois;
  ResultadoExecucao Resultado;
  std::vector<Passo> Passos;

  bool Executou() const { return Resultado.Resultado == ResultadoExecucao::Tipo::Executou; }
};

// Runs `estado` by `criterio` as "MOSTRAR GRAFICO" does, telling every step.
ExecucaoExplicada ExecutaComPassos(Simulacao estado, Criterio criterio);

class Sessao : public QObject {
  Q_OBJECT

 public:
  // What changed: a run that scheduled, a run refused (a CPU time of 0 or
  // times the criterion cannot simulate), or "Limpar".
  enum class Mudanca { Executou, Recusou, Limpou };
  Q_ENUM(Mudanca)

  explicit Sessao(QObject* dono = nullptr);

  // The process table, quantum and bar slots as the window left them.
  const Simulacao& Estado() const { return estado_; }
  // The last run that scheduled since the window opened or "Limpar", whose
  // bars the chart still shows (a refused run keeps it): what copies and
  // printouts name.
  const std::optional<ExecucaoFeita>& ExecucaoDasCopias() const { return copias_; }

  // A run to explain: none before the first, after "Limpar" and after a
  // refused run.
  bool TemExecucao() const { return ultima_.has_value(); }
  // That run's state after it and its steps, made once, when first asked for.
  const ExecucaoExplicada& Explicacao() const;

  // The window's load: the table's names and colours, then emptied.
  void Carrega();
  // "Preencher" in `modo` with the six boxes' texts; "Limpar"; the quantum's item.
  ResultadoPreenchimento Preenche(ModoPreenchimento modo,
                                  const std::array<std::string, NumeroProcessos>& textos,
                                  char separador);
  void Limpa();
  void DefineQuantum(const std::string& texto);
  // "MOSTRAR GRAFICO" by `criterio`.
  ResultadoExecucao Executa(Criterio criterio);

 signals:
  void Mudou(Sessao::Mudanca mudanca);

 private:
  struct Execucao {
    Simulacao Antes;
    Criterio Escolhido;
  };

  Simulacao estado_;
  std::optional<ExecucaoFeita> copias_;
  std::optional<Execucao> ultima_;
  mutable std::optional<ExecucaoExplicada> explicacao_;
};
