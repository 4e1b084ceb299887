/*
 * Runs one request's table through the criteria and writes the outcome as JSON, as an aligned
 * table or in words. Compara fills the table with PreencheTabela, hands its state to
 * ComparaCriterios and decides whether the whole is accepted. ComparacaoJson and ComparacaoTexto
 * take the resulting runs and keep no state, and both must ask Executou before using a run's
 * figures, since a refused run shows its message instead.
 */
#include "linha/resposta_comparacao.h"

#include <algorithm>

#include "comparacao/compara_criterios.h"
#include "linha/formato.h"
#include "linha/resposta.h"

namespace {

// The order of the three "padrão" headings in ComparacaoTexto, whose cells are filled by walking
// this list.
constexpr ColunaPadrao ColunasPadrao[] = {ColunaPadrao::TResp, ColunaPadrao::TEsp,
                                          ColunaPadrao::TRet};

std::string MediasJson(const MediasTempos& m) {
  return "{\"TResp\": " + NumeroJson(m.TResp) + ", \"TEsp\": " + NumeroJson(m.TEsp) +
         ", \"TRet\": " + NumeroJson(m.TRet) + "}";
}

std::string QuantumTexto(const ExecucaoComparada& e) {
  return e.Quantum ? std::to_string(*e.Quantum) : "-";
}

}  // namespace

RespostaComparacao Compara(const Pedido& pedido, const NomesCampos& nomes) {
  RespostaComparacao r;
  const TabelaPedida tabela = PreencheTabela(pedido, nomes);
  // A text that is no number is refused here too, whatever each run would say.
  if (!tabela.Mensagem.empty() || !tabela.NaoNumero.empty()) {
    // Mensagem goes first because a priority's refusal already carries the text that is no number
    // in front of it; NaoNumero alone means the table was filled but holds a 0 nobody typed.
    r.Mensagem = tabela.Mensagem.empty() ? tabela.NaoNumero : tabela.Mensagem;
    return r;
  }
  r.Execucoes = ComparaCriterios(tabela.Estado);
  std::vector<std::string> mensagens;
  for (const ExecucaoComparada& e : r.Execucoes) {
    // One run that ended is enough to accept the comparison. The messages of refused runs are kept
    // in the order first met, and matter only if no run ended.
    if (e.Executou()) r.Aceita = true;
    else if (std::find(mensagens.begin(), mensagens.end(), e.Mensagem) == mensagens.end())
      mensagens.push_back(e.Mensagem);
  }
  if (!r.Aceita) {
    for (const std::string& m : mensagens) r.Mensagem += (r.Mensagem.empty() ? "" : "\n") + m;
    // A refusal carries no runs, so a caller sees either the runs or a message, never both.
    r.Execucoes.clear();
  }
  return r;
}

std::string PalavrasDaComparacao(const Pedido& pedido, char separador) {
  // The option names would appear only in a refusal's message, which is dropped here, so their
  // choice cannot show in the result.
  const RespostaComparacao r = Compara(pedido, NomesDasOpcoes());
  return r.Aceita ? DescricaoComparacao(r.Execucoes, separador) : std::string();
}

std::string ComparacaoJson(const std::vector<ExecucaoComparada>& execucoes, int linha) {
  std::string j = "[";
  for (size_t i = 0; i < execucoes.size(); ++i) {
    const ExecucaoComparada& e = execucoes[i];
    j += i ? ", {" : "{";
    // The default 0 leaves the field out; with 3, a round robin object starts {"linha": 3,
    // "criterio": "rr", and so on.
    if (linha > 0) j += "\"linha\": " + std::to_string(linha) + ", ";
    j += "\"criterio\": \"" + std::string(CriterioDaLinha(e.criterio).Nome) + "\", \"quantum\": " +
         (e.Quantum ? std::to_string(*e.Quantum) : "null");
    // A refused run closes its own object, so the loop must go on before the figures are added.
    if (!e.Executou()) {
      j += ", \"mensagem\": \"" + e.Mensagem + "\"}";
      continue;
    }
    j += ", \"medias\": " + MediasJson(e.DoSimulador) + ", \"medias_padrao\": " +
         MediasJson(e.Padrao) + ", \"soma_tc\": " + NumeroJson(e.SomaTC) +
         ", \"trocas\": " + std::to_string(e.Trocas) +
         ", \"fim\": " + NumeroJson(e.Fim) + ", \"ocioso\": " + NumeroJson(e.Ocioso) + "}";
  }
  return j + "]";
}

std::string ComparacaoTexto(const std::vector<ExecucaoComparada>& execucoes) {
  // Headings, cells and the flags given to AlinhaColunas go by position, twelve of each: a new
  // column needs all three.
  std::vector<std::vector<std::string>> linhas{
      {"Critério", "Quantum", "Resposta padrão", "Espera padrão", "Retorno padrão",
       "Média T.Resposta", "Média T. Espera", "Média T. Retorno", "Soma T. Contexto", "Trocas",
       "Fim", "Ocioso"}};
  for (size_t i = 0; i < execucoes.size(); ++i) {
    const ExecucaoComparada& e = execucoes[i];
    // A refused run's row stops after these two cells; its message is added once the columns are
    // aligned, so a long sentence does not widen any of them.
    std::vector<std::string> celulas{TituloDoCriterio(e.criterio), QuantumTexto(e)};
    if (e.Executou()) {
      // The mark follows the number, and a blank in its place keeps the
      // digits of the column aligned.
      for (ColunaPadrao c : ColunasPadrao)
        celulas.push_back(NumeroJson(ValorPadrao(e, c)) +
                          (MelhorValor(execucoes, i, c) ? "*" : " "));
      // Trocas is converted because the braced list needs a single type for its values.
      for (double x : {e.DoSimulador.TResp, e.DoSimulador.TEsp, e.DoSimulador.TRet, e.SomaTC,
                       double(e.Trocas), e.Fim, e.Ocioso})
        celulas.push_back(NumeroJson(x));
    }
    linhas.push_back(celulas);
  }
  const std::string tabela =
      AlinhaColunas(linhas, {false, true, true, true, true, true, true, true, true, true, true, true});

  // A refused run's message follows its criterion and quantum.
  std::string t;
  size_t inicio = 0;
  for (size_t i = 0; inicio < tabela.size(); ++i) {
    const size_t fim = tabela.find('\n', inicio);
    t += tabela.substr(inicio, fim - inicio);
    if (i > 0 && !execucoes[i - 1].Executou()) t += "  " + execucoes[i - 1].Mensagem;
    t += "\n";
    inicio = fim + 1;
  }
  return t +
         "\n"
         "* o menor valor da coluna.\n"
         "Resposta, espera e retorno padrão: as definições dos livros, as mesmas para todos os "
         "critérios, tiradas do cronograma inteiro: resposta = primeiro início - chegada, "
         "retorno = fim - chegada, espera = retorno - tempo de CPU.\n"
         "Média T.Resposta, Média T. Espera, Média T. Retorno: as médias que \"Medias\" lista, "
         "pelas regras de cada critério.\n"
         "Soma T. Contexto: a soma de T. Contexto, que cada critério conta à sua maneira. Trocas: "
         "quantas vezes o processador passa de um processo a outro, contadas nas barras do mesmo "
         "modo para todos os critérios: uma barra de outro processo que a anterior conta uma, um "
         "intervalo ocioso entre duas barras conta duas (o processador fica ocioso, depois toma "
         "outro processo). Fim: quando termina a última barra. Ocioso: o tempo sem barra "
         "até o fim.\n";
}
