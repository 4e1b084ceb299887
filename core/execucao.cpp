#include "core/execucao.h"

#include "core/conversoes.h"

const char* TituloDoCriterio(Criterio criterio) {
  switch (criterio) {
    case Criterio::FCFS: return "FCFS";
    case Criterio::SJF: return "SJF não preemptivo";
    case Criterio::SJFPreemptivo: return "SJF preemptivo";
    case Criterio::RoundRobin: return "Round Robin";
    case Criterio::Prioridades: return "Prioridades";
  }
  return "";
}

void ReiniciaProcesso(Processo& p) {
  p.TResp = "";
  p.TEsp = "";
  p.TRet = 0;
  p.TC = 0;
  p.MarcaTC = 0;
  p.Situacao = TextoComSinal(p.TCheg.Numero());
  p.TRestante = p.TCPU;
}

std::string VerificaEntrada(const Simulacao& s, Criterio criterio, char separador) {
  for (int k = 1; k <= NumeroProcessos; ++k) {
    const std::string letra = LetraProcesso(k);
    const double cpu = s.TabelaProcessos[k].TCPU.Numero();
    const double chegada = s.TabelaProcessos[k].TCheg.Numero();
    if (criterio == Criterio::FCFS) {
      // 240 x 136.5 = 32760 twips is the widest bar a 16-bit width holds.
      if (!(cpu > 0 && cpu <= 136.5))
        return "O tempo de CPU do processo " + letra + " deve ser maior que 0 e no máximo 136" + separador + "5.";
      // The procedure rounds the arrival as its status text holds it (15
      // significant digits), which can round up past the number itself.
      if (!Arredonda16SeCabe(chegada) || !Arredonda16SeCabe(LeNumero(TextoComSinal(chegada))))
        return "O tempo de chegada do processo " + letra + " deve estar entre -32768 e 32767.";
    } else {
      // Whole units keep every clock, scan time and width within 16 bits:
      // the clock never passes 999 + 6 x 136.
      if (!(EhInteiro(cpu) && cpu >= 1 && cpu <= 136))
        return "O tempo de CPU do processo " + letra + " deve ser um número inteiro de 1 a 136.";
      if (!(EhInteiro(chegada) && chegada >= 0 && chegada <= 999))
        return "O tempo de chegada do processo " + letra +
               " deve ser um número inteiro de 0 a 999.";
    }
  }
  return {};
}

ResultadoExecucao ExecutaSimulacao(Simulacao& s, Criterio criterio,
                                   const Escalonadores& procedimentos,
                                   ObservadorPassos* observador) {
  auto& tabela = s.TabelaProcessos;

  bool algumZero = false;
  for (int k = 1; k <= NumeroProcessos; ++k) algumZero = algumZero || tabela[k].TCPU == Valor(0);
  if (algumZero) {
    for (int k = 1; k <= NumeroProcessos; ++k) {
      if (tabela[k].TCPU == Valor(0)) break;
      ReiniciaProcesso(tabela[k]);
    }
    return {ResultadoExecucao::Tipo::CPUZero, MensagemCPUZero};
  }

  if (std::string mensagem = VerificaEntrada(s, criterio); !mensagem.empty())
    return {ResultadoExecucao::Tipo::EntradaInvalida, mensagem};

  for (int k = 1; k <= NumeroProcessos; ++k) ReiniciaProcesso(tabela[k]);
  EscondeBarras(s);
  s.Voltas = 0;

  // 0 is "none chosen". A quantum below 0 cannot come from the quantum box's
  // items, only from a program; it would make no slice, so round robin takes
  // it as none chosen too. Priorities get the quantum as it stands.
  if (criterio == Criterio::RoundRobin && s.Quantum < QuantumMinimo) s.Quantum = QuantumPadrao;
  procedimentos[static_cast<int>(criterio)](s, observador);
  return {ResultadoExecucao::Tipo::Executou, {}};
}
