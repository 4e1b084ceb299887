/*
 * Builds a Moodle XML quiz from answered tables. QuestaoMoodle joins the table, the definitions,
 * the grid of figures and the order of execution into one HTML text, whose blanks are written by
 * LacunaNumerica and LacunaCurta; ArquivoMoodle puts the category before the finished questions.
 * Text is escaped in layers and their order matters: a hint goes through HTML first, then the
 * blank's grammar, and last XML, which the helper Texto applies to each element it writes.
 * Questions reach ArquivoMoodle as ready XML and are not escaped again, while names and the
 * category come as plain text.
 */
#include "linha/moodle.h"

#include <cstdio>
#include <cstdlib>

#include "core/conversoes.h"
#include "core/relatorio.h"
#include "core/resultados.h"
#include "core/texto_escapado.h"
#include "pratica/definicoes.h"

namespace {

// Moodle keeps a name of at most 255 characters: a file's name is cut well
// before, at a whole character, so that the criterion and line still fit.
constexpr size_t LimiteNomeArquivo = 100;

std::string NomeCurto(std::string_view caminho) {
  const size_t barra = caminho.find_last_of('/');
  // Only what follows the last slash is kept; in a category's path a slash would start another
  // level.
  std::string_view nome = barra == std::string_view::npos ? caminho : caminho.substr(barra + 1);
  size_t bytes = 0;
  for (size_t pontos = 0; bytes < nome.size() && pontos < LimiteNomeArquivo; ++pontos) {
    // A byte that starts no valid character has size 0 and counts as one, or the cut would stop
    // advancing at it.
    const size_t n = LeSequenciaUtf8(nome.substr(bytes)).Tamanho;
    bytes += n == 0 ? 1 : n;
  }
  return bytes < nome.size() ? std::string(nome.substr(0, bytes)) + "…" : std::string(nome);
}

// The entity HTML writes `c` as; none for a character written as it is.
const char* EntidadeHtml(char c) {
  switch (c) {
    case '&': return "&amp;";
    case '<': return "&lt;";
    case '>': return "&gt;";
    case '"': return "&quot;";
    default: return nullptr;
  }
}

// `texto` with every character that `troca` gives a text for replaced by it.
template <typename Troca>
std::string Trocado(std::string_view texto, Troca troca) {
  // Going byte by byte is right for UTF-8 as long as `troca` replaces only ASCII: the bytes of
  // longer characters are all 0x80 or above.
  std::string saida;
  for (char c : texto) {
    if (const char* t = troca(c))
      saida += t;
    else
      saida += c;
  }
  return saida;
}

std::string Celula(const std::string& tag, const std::string& html) {
  return "<" + tag + ">" + html + "</" + tag + ">";
}

// The processes' times (and priorities under that criterion), the
// criterion and its quantum, as the exercise sheet shows them.
std::string TabelaHtml(const Resposta& r) {
  const bool prioridade = r.Criterio.criterio == Criterio::Prioridades;
  std::string html = "<p>Critério: " + EscapadoHtml(NomeDaExecucao(r.Criterio.criterio, r.Estado.Quantum)) +
                     (prioridade ? " (o menor número é a maior prioridade)" : "") + ".</p>\n";
  html +=
      "<table border=\"1\" cellpadding=\"4\"><tr><th>Processo</th><th>Tempo de CPU</th>"
      "<th>Chegada</th>";
  if (prioridade) html += "<th>Prioridade</th>";
  html += "</tr>\n";
  for (int k = 1; k <= NumeroProcessos; ++k) {
    const Processo& p = r.Estado.TabelaProcessos[k];
    html += "<tr>" + Celula("td", LetraProcesso(k)) + Celula("td", TextoNumero(p.TCPU.Numero(), ',')) +
            Celula("td", TextoNumero(p.TCheg.Numero(), ','));
    if (prioridade) html += Celula("td", std::to_string(p.Prior));
    html += "</tr>\n";
  }
  return html + "</table>\n";
}

// The grid of blanks: a row per process, its four figures; the averages under them.
std::string GradeHtml(const ExecucaoConferida& e, Definicoes definicoes) {
  const CampoResultado campos[] = {CampoResultado::TResp, CampoResultado::TEsp, CampoResultado::TRet,
                                   CampoResultado::TC};
  std::string html = "<table border=\"1\" cellpadding=\"4\"><tr><th>Processo</th>";
  for (CampoResultado c : campos) html += Celula("th", NomeDoCampo(c));
  html += "</tr>\n";
  for (int k = 0; k <= NumeroProcessos; ++k) {
    // k runs from 0 to 6: 0 to 5 give processes 1 to 6, and 6 gives 0, which stands for the
    // averages in the rest of the loop.
    const int processo = k < NumeroProcessos ? k + 1 : 0;  // the averages last
    html += "<tr>" + Celula("td", processo ? LetraProcesso(processo) : "Média");
    for (CampoResultado c : campos) {
      // The context switches are given no average; the empty cell keeps the row as wide as the
      // others.
      if (!processo && c == CampoResultado::TC) {
        html += "<td></td>";
        continue;
      }
      const double certo = processo ? FiguraCerta(e, definicoes, c, processo) : MediaCerta(e, definicoes, c);
      html += Celula("td", LacunaNumerica(certo, DicaDaFigura(e, definicoes, c, processo).Texto));
    }
    html += "</tr>\n";
  }
  return html + "</table>\n";
}

// The order of execution: its canonical notation right, and the same with a
// decimal comma where a run's length has a decimal.
std::string OrdemHtml(const Simulacao& s) {
  std::vector<std::string> certas{OrdemDoCronograma(s)};
  // "A2.5 B1" is accepted as "A2,5 B1" too. With whole lengths the two texts are equal and only
  // one is listed.
  std::string comVirgula = certas.front();
  for (char& c : comVirgula)
    if (c == '.') c = ',';
  if (comVirgula != certas.front()) certas.push_back(comVirgula);
  return "<p>Ordem de execução: cada trecho, a letra do processo e a sua duração; - e a duração "
         "para o processador ocioso; um espaço entre os trechos, sem vírgulas entre eles (por "
         "exemplo: A2 B2 C1 A1 D4 -2 E2 F1).</p>\n<p>" +
         LacunaCurta(certas,
                     "Ordem de execução: compare cada trecho com os passos do escalonamento, "
                     "do primeiro ao último.") +
         "</p>\n";
}

std::string Texto(const std::string& elemento, const std::string& texto, const char* formato = nullptr) {
  // The escaping for XML happens here, so callers pass `texto` without it, even when it is already
  // HTML.
  const std::string atributo = formato ? std::string(" format=\"") + formato + "\"" : "";
  return "    <" + elemento + atributo + ">\n      <text>" + EscapadoXml(texto) + "</text>\n    </" +
         elemento + ">\n";
}

}  // namespace

std::string CategoriaMoodle(const OrigemQuiz& origem) {
  std::string nome = "$course$/top/Escalonamento de CPU/";
  if (origem.Arquivo) {
    nome += NomeCurto(*origem.Arquivo);
  } else {
    nome += "semente " + std::to_string(origem.Semente) + ", nível " + std::to_string(origem.Nivel);
    if (origem.SoCriterio) nome += ", " + std::string(NomeNaLinha(*origem.SoCriterio));
  }
  if (origem.Usadas == Definicoes::Padrao) nome += ", padrão";
  return nome;
}

std::string NomeQuestaoMoodle(const OrigemQuiz& origem, Criterio criterio, int numero) {
  std::string nome(NomeNaLinha(criterio));
  if (origem.Arquivo) return nome + ", " + NomeCurto(*origem.Arquivo) + ", linha " + std::to_string(numero);
  return nome + ", nível " + std::to_string(origem.Nivel) + ", semente " + std::to_string(origem.Semente) +
         ", nº " + std::to_string(numero);
}

std::string QuestaoMoodle(const std::string& nome, const Resposta& r, Definicoes definicoes) {
  // An empty list that lives for the whole run, so that the one given to `e` outlives it even when
  // the answer has no steps.
  static const std::vector<Passo> semPassos;
  const ExecucaoConferida e{r.Estado, r.Criterio.criterio, r.Passos ? *r.Passos : semPassos};
  const std::string html =
      TabelaHtml(r) + "<p>" + EscapadoHtml(TextoDasDefinicoes(r.Criterio.criterio, definicoes)) +
      "</p>\n<p>Calcule os quatro resultados de cada processo e as três médias. Escreva um decimal "
      "como o idioma do curso o escreve (em português, 1,33; em inglês, 1.33); um valor que não é "
      "inteiro, com duas casas decimais ou mais.</p>\n" +
      GradeHtml(e, definicoes) + OrdemHtml(r.Estado);
  // `nome` is plain and is made HTML here; `html` already is HTML and gets only the escaping for
  // XML, or its tags would show as text.
  return "  <question type=\"cloze\">\n" + Texto("name", EscapadoHtml(nome)) +
         Texto("questiontext", html, "html") + Texto("generalfeedback", "", "html") +
         "    <penalty>0.3333333</penalty>\n    <hidden>0</hidden>\n    <idnumber></idnumber>\n"
         "  </question>\n";
}

std::string ArquivoMoodle(const std::string& categoria, const std::vector<std::string>& questoes) {
  // Moodle puts the questions that follow this entry into its category, so it must come first.
  std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n  <question type=\"category\">\n" +
                    Texto("category", EscapadoHtml(categoria)) + "  </question>\n";
  for (const std::string& q : questoes) xml += q;
  return xml + "</quiz>\n";
}

std::string NumeroMoodle(double x) {
  if (x == 0) return "0";
  // "%.13e" rounds to 14 significant digits and tells where the point goes;
  // only its digits are read, whatever the locale's point is.
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.13e", x);
  std::string algarismos;
  const char* c = buffer;
  for (; *c && *c != 'e'; ++c)
    if (*c >= '0' && *c <= '9') algarismos += *c;
  const int expoente = std::atoi(c + 1);
  std::string inteira = "0", fracao;
  if (expoente >= 0) {
    // The whole part needs expoente + 1 digits: 1e20 has 14 and is filled with zeros to 21. The
    // max keeps resize from cutting the decimals of smaller numbers.
    algarismos.resize(std::max(algarismos.size(), static_cast<size_t>(expoente) + 1), '0');
    inteira = algarismos.substr(0, expoente + 1);
    fracao = algarismos.substr(expoente + 1);
  } else {
    // 0.05 has exponent -2, so one zero goes before its digits, giving the decimals 05 once the
    // zeros at the end are dropped.
    fracao = std::string(static_cast<size_t>(-expoente - 1), '0') + algarismos;
  }
  while (!fracao.empty() && fracao.back() == '0') fracao.pop_back();
  return (x < 0 ? "-" : "") + inteira + (fracao.empty() ? "" : "." + fracao);
}

std::string ToleranciaMoodle(double x) {
  const std::string texto = NumeroMoodle(x);
  const size_t ponto = texto.find('.');
  // 1.25 gets tolerance 0; 1.3333333333333 gets 0.005 and so accepts 1.33, which is 0.0033 away,
  // but not 1.3, 0.033 away.
  return ponto == std::string::npos || texto.size() - ponto - 1 <= 2 ? "0" : "0.005";
}

std::string EscapadoHtml(std::string_view texto) { return Trocado(texto, EntidadeHtml); }

std::string EscapadoXml(std::string_view texto) {
  std::string xml;
  for (size_t i = 0; i < texto.size();) {
    const SequenciaUtf8 s = LeSequenciaUtf8(texto.substr(i));
    const char c = texto[i];
    char hex[8];
    if (s.Tamanho == 0) {  // no character: XML takes none of its bytes
      // The byte 0xFF becomes the four characters \xFF; the loop then moves on by one byte, so a
      // character right after it is still read.
      std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned char>(c));
      xml += hex;
    } else if ((s.Ponto < 0x20 && c != '\t' && c != '\n' && c != '\r') || s.Ponto == 0xFFFE ||
               s.Ponto == 0xFFFF) {
      // Four digits are enough: these points are below 0x20 or one of the two named in the test.
      std::snprintf(hex, sizeof hex, "\\u%04X", static_cast<unsigned>(s.Ponto));
      xml += hex;
    } else if (c == '\'') {
      xml += "&apos;";
    } else {
      xml += EscapadoHtml(texto.substr(i, s.Tamanho));
    }
    i += s.Tamanho == 0 ? 1 : s.Tamanho;
  }
  return xml;
}

std::string EscapadoNaLacuna(std::string_view texto, bool curta) {
  // One pass over the text, so the backslash put before "}" or "#" is not taken for one of the
  // text's own and escaped again.
  return Trocado(texto, [curta](char c) -> const char* {
    switch (c) {
      case '\\': return "&#92;";
      case '~': return "&#126;";  // "\~" would keep its backslash
      case '}': return "\\}";
      case '#': return "\\#";
      case '*': return curta ? "\\*" : nullptr;
      default: return EntidadeHtml(c);
    }
  });
}

// Moodle shows the feedback as HTML after reading it as a blank's text.
std::string LacunaNumerica(double certo, const std::string& dica) {
  // The hint is escaped twice: a<b becomes a&lt;b for HTML, then a&amp;lt;b for the blank. The
  // bare "*" takes any answer that the first one did not.
  return "{1:NUMERICAL:=" + NumeroMoodle(certo) + ":" + ToleranciaMoodle(certo) + "~*#" +
         EscapadoNaLacuna(EscapadoHtml(dica)) + "}";
}

std::string LacunaCurta(const std::vector<std::string>& certas, const std::string& dica) {
  std::string lacuna = "{1:SHORTANSWER:";
  // With `curta` true, a "*" in a right text matches only itself, while the one added last stays
  // bare to catch the rest. "A2.5" and "A2,5" give =A2.5~=A2,5~*# and the hint.
  for (const std::string& certa : certas) lacuna += "=" + EscapadoNaLacuna(certa, true) + "~";
  return lacuna + "*#" + EscapadoNaLacuna(EscapadoHtml(dica)) + "}";
}
