#include "linha/resposta.h"

#include <algorithm>

#include "core/conversoes.h"
#include "core/entrada.h"
#include "core/texto_escapado.h"
#include "escalonamento/escalonamento.h"

namespace {

Resposta Recusa(std::string mensagem) {
  Resposta r;
  r.Mensagem = std::move(mensagem);
  return r;
}

std::string MensagemLista(const std::string& nome, std::string_view lista) {
  const auto itens = std::count(lista.begin(), lista.end(), ',') + 1;
  return nome + ": são esperados 6 números separados por vírgulas, não " + std::to_string(itens) +
         ".";
}

// The quantum box's items.
bool ItemDoQuantum(std::string_view texto) {
  texto = SemBrancos(texto);
  static_assert(QuantumMinimo >= 0 && QuantumMaximo <= 9, "every item is one digit");
  return texto.size() == 1 && texto[0] >= '0' + QuantumMinimo && texto[0] <= '0' + QuantumMaximo;
}

// Whether the window would read `texto` as a 0 nobody typed: no digit where
// the number starts ("nan", "inf", a fullwidth digit, a no-break space before
// it), or a 0 that more text follows which no number holds ("0x10"). Blank
// texts are the empty box, which reads as 0 too.
bool NaoEhNumero(std::string_view texto) {
  std::string t;
  for (char c : texto)
    if (c != ' ' && c != '\t' && c != '\n') t += c;
  if (t.empty()) return false;
  const auto digito = [&](size_t i) { return i < t.size() && t[i] >= '0' && t[i] <= '9'; };
  size_t i = 0, digitos = 0;
  if (t[i] == '+' || t[i] == '-') ++i;
  for (bool ponto = false; digito(i) || (!ponto && i < t.size() && t[i] == '.'); ++i) {
    if (t[i] == '.') ponto = true;
    else ++digitos;
  }
  if (digitos == 0) return true;
  if (LeNumero(t) != 0) return false;
  if (i < t.size() && (t[i] == 'E' || t[i] == 'e' || t[i] == 'D' || t[i] == 'd')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    while (digito(i)) ++i;
  }
  return i != t.size();
}

// The first text of the lists, A to F in each, that is not a number, named by
// its part, its process and itself; "" when every text is one.
std::string PrimeiroNaoNumero(
    const std::initializer_list<std::pair<const std::string*, const std::array<std::string, NumeroProcessos>*>>& listas) {
  for (const auto& [nome, textos] : listas) {
    if (!textos) continue;
    for (int k = 1; k <= NumeroProcessos; ++k) {
      const std::string& texto = (*textos)[k - 1];
      if (NaoEhNumero(texto))
        return *nome + ": \"" + EscapadoCurto(texto) + "\" (processo " + LetraProcesso(k) +
               ") não é um número.";
    }
  }
  return {};
}

// A refusal's message after the naming of a text that is no number, if any.
std::string DepoisDoNaoNumero(const std::string& naoNumero, const std::string& mensagem) {
  return naoNumero.empty() ? mensagem : naoNumero + " " + mensagem;
}

}  // namespace

TabelaPedida PreencheTabela(const Pedido& pedido, const NomesCampos& nomes) {
  TabelaPedida t;
  const auto cpu = SeparaSeis(pedido.CPU);
  if (!cpu) return {MensagemLista(nomes.CPU, pedido.CPU), {}, {}};
  const auto chegada = SeparaSeis(pedido.Chegada);
  if (!chegada) return {MensagemLista(nomes.Chegada, pedido.Chegada), {}, {}};
  std::optional<std::array<std::string, NumeroProcessos>> prioridade;
  if (pedido.Prioridade) {
    prioridade = SeparaSeis(*pedido.Prioridade);
    if (!prioridade) return {MensagemLista(nomes.Prioridade, *pedido.Prioridade), {}, {}};
  }
  const bool comQuantum = pedido.Quantum && !SemBrancos(*pedido.Quantum).empty();
  if (comQuantum && !ItemDoQuantum(*pedido.Quantum)) return {MensagemQuantum, {}, {}};
  t.NaoNumero = PrimeiroNaoNumero(
      {{&nomes.CPU, &*cpu}, {&nomes.Chegada, &*chegada}, {&nomes.Prioridade, prioridade ? &*prioridade : nullptr}});

  Simulacao& s = t.Estado;
  CarregaTabela(s);
  // The separator only shapes the rows of the input lists, which nobody reads here.
  Preenche(s, ModoPreenchimento::TempoCPU, *cpu, '.');
  Preenche(s, ModoPreenchimento::TempoChegada, *chegada, '.');
  if (prioridade) {
    const ResultadoPreenchimento p = Preenche(s, ModoPreenchimento::Prioridades, *prioridade, '.');
    if (!p.Aceito) return {DepoisDoNaoNumero(t.NaoNumero, p.Mensagem), {}, {}};
  }
  if (comQuantum) DefineQuantum(s, *pedido.Quantum);
  return t;
}

Resposta Responde(const Pedido& pedido, const NomesCampos& nomes, bool comPassos) {
  const auto criterio = CriterioDoNome(pedido.Criterio);
  if (!criterio)
    return Recusa(nomes.Criterio + ": \"" + EscapadoCurto(pedido.Criterio) +
                  "\" não é um critério; use fcfs, sjf, srtf, rr ou prioridades.");
  TabelaPedida tabela = PreencheTabela(pedido, nomes);
  if (!tabela.Mensagem.empty()) return Recusa(tabela.Mensagem);

  Resposta r;
  r.Criterio = *criterio;
  r.Estado = std::move(tabela.Estado);
  ColetorPassos passos;
  const ResultadoExecucao execucao =
      MostraGrafico(r.Estado, criterio->criterio, comPassos ? &passos : nullptr);
  // The times refused, with the decimal of a limit written as the names ask.
  if (execucao.Resultado == ResultadoExecucao::Tipo::EntradaInvalida)
    return Recusa(
        DepoisDoNaoNumero(tabela.NaoNumero, VerificaEntrada(r.Estado, criterio->criterio, nomes.Separador)));
  if (execucao.Resultado != ResultadoExecucao::Tipo::Executou)
    return Recusa(DepoisDoNaoNumero(tabela.NaoNumero, execucao.Mensagem));
  // A text that is no number is refused, with the window's own message after
  // it when the window refuses the table too.
  if (!tabela.NaoNumero.empty()) return Recusa(tabela.NaoNumero);
  r.Aceita = true;
  if (comPassos) r.Passos = std::move(passos.Passos);
  return r;
}
