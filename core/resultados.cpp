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

ResultadoMedias Medias(const Simulacao& s) {
  ResultadoMedias r;
  double SomaResposta = 0, SomaEspera = 0, SomaRetorno = 0;
  for (int k = 1; k <= NumeroProcessos; ++k) {
    const Processo& p = s.TabelaProcessos[k];
    if (p.TResp.EhTexto() || p.TEsp.EhTexto()) {
      r.Calculado = false;
      r.Mensagem =
          "Há processos sem tempo de resposta ou de espera. Mostre o gráfico antes de calcular "
          "as médias.";
      return r;
    }
    SomaResposta += p.TResp.Numero();
    SomaEspera += p.TEsp.Numero();
    SomaRetorno += p.TRet.Numero();
  }
  r.Linhas = {"Média T.Resposta", "   " + TextoComSinal(SomaResposta / 6), "",
              "Média T. Espera",  "   " + TextoComSinal(SomaEspera / 6),   "",
              "Média T. Retorno", "   " + TextoComSinal(SomaRetorno / 6),  ""};
  return r;
}
