#include "escalonamento/relato_passos.h"

#include "core/conversoes.h"

RelatoPassos::RelatoPassos(const Simulacao& s, ObservadorPassos* observador)
    : s_(s), observador_(observador) {}

Passo& RelatoPassos::Em(double t) {
  if (aberto_ && passo_.Instante != t) Encerra();
  if (!aberto_) {
    passo_ = Passo{};
    passo_.Instante = t;
    for (int k = 1; k <= NumeroProcessos; ++k)
      if (s_.TabelaProcessos[k].TCheg.Numero() == t) passo_.Chegam.push_back(k);
    aberto_ = true;
  }
  return passo_;
}

void RelatoPassos::Encerra() {
  if (!aberto_) return;
  aberto_ = false;
  if (observador_) observador_->Registra(passo_);
}

ProcessoNaFila RelatoPassos::NaFila(int k, double restante) const {
  const Processo& p = s_.TabelaProcessos[k];
  return {k, p.TCheg.Numero(), restante, p.Prior};
}

std::string NumeroPasso(double x) { return TextoNumero(x, ','); }

std::string ListaComE(const std::vector<std::string>& itens) {
  std::string texto;
  for (size_t i = 0; i < itens.size(); ++i) {
    if (i > 0) texto += i + 1 == itens.size() ? " e " : ", ";
    texto += itens[i];
  }
  return texto;
}

std::string LetrasComE(const std::vector<int>& processos) {
  std::vector<std::string> letras;
  for (int k : processos) letras.push_back(LetraProcesso(k));
  return ListaComE(letras);
}
