/*
 * Turns the texts of one table column, or of the quantum box, into stored numbers. Priorities are
 * all converted before any is stored, since one of them can refuse the column; times are stored as
 * LeNumero reads them, and their ranges are checked when a run calls VerificaEntrada.
 */
#include "core/entrada.h"

#include "core/conversoes.h"

ResultadoPreenchimento Preenche(Simulacao& s, ModoPreenchimento modo,
                                const std::array<std::string, NumeroProcessos>& textos,
                                char separador) {
  ResultadoPreenchimento r;
  auto& tabela = s.TabelaProcessos;

  if (modo == ModoPreenchimento::Prioridades) {
    // Holds the converted values until all six have fitted, so a refusal at process D leaves A to
    // C unchanged too.
    std::array<int16_t, NumeroProcessos> prioridades{};
    for (int k = 1; k <= NumeroProcessos; ++k) {
      auto p = Arredonda16SeCabe(LeNumero(textos[k - 1]));
      if (!p) {
        r.Aceito = false;
        r.Mensagem = "A prioridade do processo " + LetraProcesso(k) +
                     " deve estar entre -32768 e 32767.";
        return r;
      }
      prioridades[k - 1] = *p;
    }
    for (int k = 1; k <= NumeroProcessos; ++k) tabela[k].Prior = prioridades[k - 1];
    for (int k = 1; k <= NumeroProcessos; ++k) r.Linhas.push_back(std::to_string(tabela[k].Prior));
    return r;
  }

  Valor Processo::*campo = modo == ModoPreenchimento::TempoCPU ? &Processo::TCPU : &Processo::TCheg;
  for (int k = 1; k <= NumeroProcessos; ++k) tabela[k].*campo = LeNumero(textos[k - 1]);
  for (int k = 1; k <= NumeroProcessos; ++k)
    r.Linhas.push_back(TextoNumero((tabela[k].*campo).Numero(), separador));
  return r;
}

void DefineQuantum(Simulacao& s, std::string_view texto) {
  // A half goes to the even neighbour: "2.5" stores 2, "3.5" stores 4.
  if (auto q = Arredonda16SeCabe(LeNumero(texto))) s.Quantum = *q;
}
