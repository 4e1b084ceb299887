/*
 * Reads the results a run left in the process table, either as one column of texts or as averages.
 * MediasDoSimulador does the arithmetic and Medias turns its numbers into list lines, or its empty
 * result into a message.
 */
#include "core/resultados.h"

#include "core/conversoes.h"

std::vector<std::string> ColunaResultado(const Simulacao& s, CampoResultado campo,
                                         char separador) {
  std::vector<std::string> linhas;
  for (int k = 1; k <= NumeroProcessos; ++k) {
    const Processo& p = s.TabelaProcessos[k];
    const Valor& v = campo == CampoResultado::TResp  ? p.TResp
                     : campo == CampoResultado::TEsp ? p.TEsp
                     : campo == CampoResultado::TRet ? p.TRet
                                                     : p.TC;
    linhas.push_back(v.Texto(separador));
  }
  return linhas;
}

std::optional<MediasTempos> MediasDoSimulador(const Simulacao& s) {
  double SomaResposta = 0, SomaEspera = 0, SomaRetorno = 0;
  for (int k = 1; k <= NumeroProcessos; ++k) {
    const Processo& p = s.TabelaProcessos[k];
    // ReiniciaProcesso leaves these two as empty texts but sets TRet to 0, so TRet needs no test.
    // One such process discards the sums made so far.
    if (p.TResp.EhTexto() || p.TEsp.EhTexto()) return std::nullopt;
    SomaResposta += p.TResp.Numero();
    SomaEspera += p.TEsp.Numero();
    SomaRetorno += p.TRet.Numero();
  }
  return MediasTempos{SomaResposta / 6, SomaEspera / 6, SomaRetorno / 6};
}

ResultadoMedias Medias(const Simulacao& s) {
  ResultadoMedias r;
  const std::optional<MediasTempos> m = MediasDoSimulador(s);
  if (!m) {
    r.Calculado = false;
    r.Mensagem =
        "Há processos sem tempo de resposta ou de espera. Mostre o gráfico antes de calcular "
        "as médias.";
    return r;
  }
  // Three groups of label, value and empty line. An average of 2.5 is listed after four blanks:
  // three here and one from TextoComSinal.
  r.Linhas = {"Média T.Resposta", "   " + TextoComSinal(m->TResp), "",
              "Média T. Espera",  "   " + TextoComSinal(m->TEsp),  "",
              "Média T. Retorno", "   " + TextoComSinal(m->TRet),  ""};
  return r;
}
