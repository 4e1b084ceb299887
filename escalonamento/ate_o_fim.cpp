#include "escalonamento/ate_o_fim.h"

#include <cstdint>

#include "core/conversoes.h"

double ExecutaAteOFim(Simulacao& s, int k, double Relogio, int barra) {
  Processo& p = s.TabelaProcessos[k];
  const double chegada = p.TCheg.Numero();
  const double cpu = p.TCPU.Numero();

  const double Espera = Relogio - chegada;
  const double InicioBarra = TwipsPorUnidade * Relogio;
  const int16_t LarguraBarra = Arredonda16Saturado(TwipsPorUnidade * cpu);
  Relogio += cpu;
  const double Retorno = Relogio - chegada;

  // Response time and wait time are the same value without preemption.
  p.TRet = Retorno;
  p.TEsp = Espera;
  p.TResp = Espera;
  MostraBarraTwips(s, barra, InicioBarra + OrigemTwips, LarguraBarra, k);
  return Relogio;
}

namespace {

// k first with what it has left at `t`, then the processes waiting.
std::vector<ProcessoNaFila> FilaCom(const RelatoPassos& relato, const Simulacao& s, int k,
                                    double restante, const std::vector<int>& espera) {
  std::vector<ProcessoNaFila> fila;
  if (k != 0) fila.push_back(relato.NaFila(k, restante));
  for (int i : espera) fila.push_back(relato.NaFila(i, s.TabelaProcessos[i].TCPU.Numero()));
  return fila;
}

}  // namespace

void RelataAteOFim(RelatoPassos& relato, const Simulacao& s, int k, double inicio, double fim,
                   const std::string& escolha, const std::string& extra,
                   const EsperaNoInstante& espera) {
  const Processo& p = s.TabelaProcessos[k];
  const std::string nome = LetraProcesso(k);
  const double chegada = p.TCheg.Numero(), cpu = p.TCPU.Numero();

  Passo& comeco = relato.Em(inicio);
  comeco.Executa = k;
  comeco.Fila = FilaCom(relato, s, k, cpu, espera(inicio));
  comeco.Motivo += (comeco.Motivo.empty() ? "" : " ") + escolha + " " + nome +
                   " começa: tempo de resposta e de espera " +
                   ContaPasso(inicio, chegada, p.TEsp.Numero()) + "." + extra;

  for (double t : relato.ChegadasEntre(inicio, fim)) {
    Passo& passo = relato.Em(t);
    passo.Executa = k;
    passo.Fila = FilaCom(relato, s, k, cpu - (t - inicio), espera(t));
    passo.Motivo = LetrasComE(passo.Chegam) +
                   (passo.Chegam.size() == 1 ? " chega e espera" : " chegam e esperam") +
                   ": sem preempção, " + nome + " segue até terminar em " + NumeroPasso(fim) + ".";
  }

  Passo& final = relato.Em(fim);
  // A CPU time too small to move the clock (FCFS takes any above 0) starts
  // and ends k at one instant: a process that finished there keeps the step's
  // finish, and k's is told in its sentence.
  if (final.Termina == 0) final.Termina = k;
  final.Executa = 0;
  final.Fila = FilaCom(relato, s, 0, 0, espera(fim));
  final.Motivo += (final.Motivo.empty() ? "" : " ") + nome + " termina: tempo de retorno " +
                  ContaPasso(fim, chegada, p.TRet.Numero()) + ".";
}
