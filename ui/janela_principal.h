// What the windows the main window opens may ask of it, as operations of the
// window itself and never by pressing its buttons. They read its table from
// the record of its work (ui/sessao.h).
#pragma once

#include <vector>

#include "core/execucao.h"
#include "core/passo.h"
#include "core/simulacao.h"
#include "linha/linha_sorteada.h"
#include "linha/pedido.h"

class JanelaPrincipal {
 public:
  // The criterion the options choose now.
  virtual Criterio CriterioEscolhido() const = 0;
  // Types a table into the boxes and options as a student would: "Limpar",
  // each column through "Preencher" (the CPU times last, so that the fill
  // mode and the boxes show that column), the quantum's item when it has
  // one, the criterion's options. The chart and every result list, the
  // averages' too, are left empty. `tabela` is one that ParaDigitar accepted
  // and wrote (linha/tabela_da_janela.h), or a drawn one: six texts in each
  // list; any other changes nothing.
  virtual void DigitaTabela(const Pedido& tabela) = 0;
  // A drawn table typed so.
  void PreencheExercicio(const TabelaSorteada& tabela) { DigitaTabela(PedidoDaSorteada(tabela)); }
  // "MOSTRAR GRAFICO"'s run of the table in the window.
  virtual void ExecutaTabela() = 0;
  // The steps window showing the steps of another run (an exercise's) at the
  // step of instant `instante`.
  virtual void MostraPassos(const Simulacao& estado, std::vector<Passo> passos,
                            double instante) = 0;

 protected:
  ~JanelaPrincipal() = default;
};
