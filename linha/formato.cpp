/*
 * Turns an answered table into one JSON object, a readable text, or a row of a table of answers.
 * The writers read the same simulation state and share helpers, so the averages and the bars are
 * chosen in one place for all of them. The text and the table of answers collect their cells first
 * and leave the padding to AlinhaColunas, which must see every row before it can write the first.
 * Nothing is kept between calls, and an answer is only read.
 */
#include "linha/formato.h"

#include <cmath>
#include <optional>

#include "core/conversoes.h"
#include "core/resultados.h"
#include "linha/passos.h"

namespace {

// These arrays go by position: index c must mean the same result in Campos, NomesJson and
// Cabecalhos, and in the list of values RespostaJson builds. The three averages also take the
// first three JSON names, so TC has to stay last.
constexpr CampoResultado Campos[] = {CampoResultado::TResp, CampoResultado::TEsp,
                                     CampoResultado::TRet, CampoResultado::TC};
constexpr const char* NomesJson[] = {"TResp", "TEsp", "TRet", "TC"};
constexpr const char* Cabecalhos[] = {"T. Resposta", "T. Espera", "T. Retorno", "T. Contexto"};


// The three averages, none when "Medias" would list none.
std::vector<double> NumerosMedias(const Simulacao& s) {
  const std::optional<MediasTempos> m = MediasDoSimulador(s);
  // An empty list, not zeros: the JSON then has an empty "medias" object and the text a row with
  // only its caption.
  if (!m) return {};
  return {m->TResp, m->TEsp, m->TRet};
}

// The averages written as "Medias" writes them (TextoComSinal), without the
// blank of a sign.
std::vector<std::string> TextosMedias(const Simulacao& s) {
  std::vector<std::string> textos;
  for (double media : NumerosMedias(s)) textos.emplace_back(SemBrancos(TextoComSinal(media)));
  return textos;
}

// The bars of the whole schedule that were shown, in slot order.
std::vector<BarraCronograma> BarrasDoCronograma(const Simulacao& s) {
  std::vector<BarraCronograma> barras;
  // Bars of process 0 have no letter to show, the processes being 1 to 6.
  for (const BarraCronograma& b : s.Cronograma)
    if (b.Processo != 0) barras.push_back(b);
  return barras;
}

size_t Largura(const std::string& texto) {
  size_t n = 0;
  // Bytes of the form 10xxxxxx continue a character of UTF-8 and are not counted: "Média" has six
  // bytes and counts five.
  for (unsigned char c : texto) n += (c & 0xC0) != 0x80;
  return n;
}

std::string Junta(const std::vector<std::string>& partes, const std::string& entre) {
  std::string r;
  for (size_t i = 0; i < partes.size(); ++i) r += (i ? entre : "") + partes[i];
  return r;
}

std::string DescricaoCriterio(const Resposta& r) {
  return std::string(r.Criterio.Descricao) + " (" + std::string(r.Criterio.Nome) + ")";
}

}  // namespace

std::string RespostaJson(const Resposta& r, int linha) {
  const Simulacao& s = r.Estado;
  std::string j = "{";
  if (linha > 0) j += "\"linha\": " + std::to_string(linha) + ", ";
  j += "\"criterio\": \"" + std::string(r.Criterio.Nome) + "\", ";
  j += "\"quantum\": " + std::to_string(s.Quantum) + ", \"processos\": [";
  for (int k = 1; k <= NumeroProcessos; ++k) {
    const Processo& p = s.TabelaProcessos[k];
    const Valor* valores[] = {&p.TResp, &p.TEsp, &p.TRet, &p.TC};
    j += std::string(k > 1 ? ", " : "") + "{\"nome\": \"" + LetraProcesso(k) + "\"";
    for (int c = 0; c < 4; ++c)
      j += std::string(", \"") + NomesJson[c] + "\": " + NumeroJson(valores[c]->Numero());
    j += "}";
  }
  j += "], \"medias\": {";
  const std::vector<double> medias = NumerosMedias(s);
  for (size_t c = 0; c < medias.size(); ++c)
    j += std::string(c ? ", " : "") + "\"" + NomesJson[c] + "\": " + NumeroJson(medias[c]);
  j += "}, \"barras\": [";
  bool primeira = true;
  for (const BarraCronograma& b : BarrasDoCronograma(s)) {
    j += std::string(primeira ? "" : ", ") + "{\"processo\": \"" + LetraProcesso(b.Processo) +
         "\", \"inicio\": " + NumeroJson(b.Inicio) + ", \"fim\": " + NumeroJson(b.Fim()) + "}";
    primeira = false;
  }
  j += "]";
  if (r.Passos) j += ", \"passos\": " + PassosJson(*r.Passos);
  return j + "}";
}

std::string RespostaTexto(const Resposta& r) {
  const Simulacao& s = r.Estado;
  std::string t = "Critério: " + DescricaoCriterio(r) + "\n";
  t += "Quantum: " + std::to_string(s.Quantum) + "\n\n";

  std::vector<std::vector<std::string>> linhas{{"Processo"}};
  for (const char* c : Cabecalhos) linhas[0].push_back(c);
  for (int k = 1; k <= NumeroProcessos; ++k) linhas.push_back({LetraProcesso(k)});
  for (CampoResultado campo : Campos) {
    // The column counts from 0 and the rows from 1, row 0 being the heading, so process k is at
    // coluna[k - 1].
    const std::vector<std::string> coluna = ColunaResultado(s, campo, '.');
    for (int k = 1; k <= NumeroProcessos; ++k) linhas[k].push_back(coluna[k - 1]);
  }
  std::vector<std::string> medias = TextosMedias(s);
  // With no averages the row is the caption alone, which AlinhaColunas accepts.
  medias.insert(medias.begin(), "Média");
  linhas.push_back(medias);
  t += AlinhaColunas(linhas, {false, true, true, true, true}) + "\n";

  t += "Barras: " + TextoBarras(r) + "\n";
  if (r.Passos) t += "\n" + PassosTexto(*r.Passos);
  return t;
}

std::string TextoBarras(const Resposta& r) {
  std::vector<std::string> barras;
  for (const BarraCronograma& b : BarrasDoCronograma(r.Estado))
    barras.push_back(LetraProcesso(b.Processo) + " de " + NumeroJson(b.Inicio) + " a " +
                     NumeroJson(b.Fim()));
  return Junta(barras, "; ");
}

std::vector<std::string> LinhaDeResposta(int linha, const Resposta& r) {
  const Simulacao& s = r.Estado;
  std::vector<std::string> celulas{std::to_string(linha), std::string(r.Criterio.Nome),
                                   std::to_string(s.Quantum)};
  for (CampoResultado campo : Campos) celulas.push_back(Junta(ColunaResultado(s, campo, '.'), " "));
  celulas.push_back(Junta(TextosMedias(s), " "));
  return celulas;
}

std::string TabelaDeRespostas(const std::vector<std::vector<std::string>>& linhas) {
  std::vector<std::vector<std::string>> todas{{"Linha", "Critério", "Quantum"}};
  for (const char* c : Cabecalhos) todas[0].push_back(c);
  todas[0].push_back("Médias");
  todas.insert(todas.end(), linhas.begin(), linhas.end());
  // Columns past the third have no entry here and so are aligned left.
  return AlinhaColunas(todas, {true, false, true});
}

std::string AlinhaColunas(const std::vector<std::vector<std::string>>& linhas,
                          const std::vector<bool>& aDireita) {
  std::vector<size_t> larguras;
  for (const auto& linha : linhas)
    for (size_t c = 0; c < linha.size(); ++c) {
      // Rows may differ in length, so the list of widths grows when a row reaches a new column.
      if (c >= larguras.size()) larguras.push_back(0);
      larguras[c] = std::max(larguras[c], Largura(linha[c]));
    }
  std::string t;
  for (const auto& linha : linhas) {
    std::string l;
    for (size_t c = 0; c < linha.size(); ++c) {
      // Never negative, since the width is the largest in the column. Under "Processo", 8 wide,
      // "Média" gets 3 blanks; counted in bytes it would get 2.
      const std::string brancos(larguras[c] - Largura(linha[c]), ' ');
      const bool direita = c < aDireita.size() && aDireita[c];
      l += (c ? "  " : "") + (direita ? brancos + linha[c] : linha[c] + brancos);
    }
    while (!l.empty() && l.back() == ' ') l.pop_back();
    t += l + "\n";
  }
  return t;
}
