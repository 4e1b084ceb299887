#include "core/simulacao.h"

#include "core/conversoes.h"

bool Identico(const Processo& a, const Processo& b) {
  return Identico(a.Nome, b.Nome) && a.Cor == b.Cor && a.Situacao == b.Situacao &&
         Identico(a.TCPU, b.TCPU) && Identico(a.TCheg, b.TCheg) && a.Prior == b.Prior &&
         Identico(a.TRestante, b.TRestante) && a.MarcaTC == b.MarcaTC &&
         Identico(a.TResp, b.TResp) && Identico(a.TEsp, b.TEsp) && Identico(a.TRet, b.TRet) &&
         Identico(a.TC, b.TC);
}

bool Identico(const SlotGantt& a, const SlotGantt& b) {
  return a.Visible == b.Visible && a.Left == b.Left && a.Width == b.Width &&
         a.BackColor == b.BackColor;
}

bool Identico(const Simulacao& a, const Simulacao& b) {
  if (a.Quantum != b.Quantum) return false;
  for (size_t k = 0; k < a.TabelaProcessos.size(); ++k)
    if (!Identico(a.TabelaProcessos[k], b.TabelaProcessos[k])) return false;
  for (size_t n = 0; n < a.BarraGantt.size(); ++n)
    if (!Identico(a.BarraGantt[n], b.BarraGantt[n])) return false;
  return true;
}

uint32_t CorDoProcesso(const Simulacao& s, int k) {
  if (k < 0 || k > NumeroProcessos) return 0;
  double valor = LeNumero(s.TabelaProcessos[k].Cor);
  if (!(valor >= INT32_MIN && valor <= INT32_MAX)) return 0;
  return static_cast<uint32_t>(static_cast<int32_t>(valor));
}

void MostraBarraTwips(Simulacao& s, int n, double esquerda, double largura, int k) {
  if (n >= 0 && n < LimiteCronograma) {
    if (static_cast<size_t>(n) >= s.Cronograma.size()) s.Cronograma.resize(n + 1);
    s.Cronograma[n] = {k, static_cast<float>(esquerda), static_cast<float>(largura)};
  }
  if (n < 0 || n >= NumeroSlots) return;
  SlotGantt& slot = s.BarraGantt[n];
  slot.Visible = true;
  slot.Left = static_cast<float>(esquerda);
  slot.BackColor = CorDoProcesso(s, k);
  slot.Width = static_cast<float>(largura);
}

void MostraBarra(Simulacao& s, int n, double inicio, double duracao, int k) {
  MostraBarraTwips(s, n, XDoTempo(inicio), TwipsPorUnidade * duracao, k);
}

void EscondeBarras(Simulacao& s) {
  for (SlotGantt& slot : s.BarraGantt) slot.Visible = false;
  s.Cronograma.clear();
}

void LimpaTabela(Simulacao& s) {
  s.Quantum = 0;
  EscondeBarras(s);
  for (int k = 1; k <= NumeroProcessos; ++k) {
    Processo& p = s.TabelaProcessos[k];
    p.Prior = 0;
    p.TCheg = 0;
    p.TCPU = 0;
    p.TRet = 0;
    p.TEsp = 0;
    p.TResp = 0;
    p.TC = 0;
  }
}

std::string LetraProcesso(int k) { return std::string(1, static_cast<char>('A' + k - 1)); }

void CarregaTabela(Simulacao& s) {
  // &H000000FF, &H0000FF00, &H00FF8080, &H0000FFFF, menu text, window background
  static const char* const cores[] = {"255",   "65280",       "16744576",
                                      "65535", "-2147483641", "-2147483643"};
  for (int k = 1; k <= NumeroProcessos; ++k) {
    s.TabelaProcessos[k].Nome = LetraProcesso(k);
    s.TabelaProcessos[k].Cor = cores[k - 1];
  }
  LimpaTabela(s);
}
