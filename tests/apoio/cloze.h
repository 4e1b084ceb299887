// A reader of the blanks of a Moodle "Embedded answers (Cloze)" question's
// text, as Moodle's importer reads them, strict where a file of ours must
// be: every "{" opens a well-formed blank, every NUMERICAL value is a number
// written with "." (no exponent) and at most 14 significant digits, every
// blank has a right answer. The grammar of a blank:
//   {WEIGHT:TYPE:ALTERNATIVE~ALTERNATIVE...}
//   ALTERNATIVE = [= | %PERCENT%] ANSWER [#FEEDBACK]
// ANSWER ends at the first "~", "#" or "}" after no "\" nor "&" (nor
// "&amp;"); FEEDBACK at the first "~" or "}" after no "\". Both are then read
// as HTML's entities decoded once, "\}" and "\#" as "}" and "#".
#pragma once

#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

struct AlternativaCloze {
  std::string Fracao;                  // "=", "%50%" or empty (no credit)
  std::string Resposta;                // as Moodle keeps it
  std::optional<std::string> Retorno;  // the feedback, HTML as Moodle keeps it
};

struct LacunaCloze {
  std::string Peso, Tipo;
  std::vector<AlternativaCloze> Alternativas;
};

struct LeituraCloze {
  std::vector<LacunaCloze> Lacunas;
  std::string Erro;  // the first fault; empty when the text is sound
};

// HTML's entities decoded: &amp; &lt; &gt; &quot; &apos; &#N; (N below 128).
inline std::string DecodificaHtml(std::string_view texto) {
  std::string saida;
  for (size_t i = 0; i < texto.size(); ++i) {
    if (texto[i] != '&') {
      saida += texto[i];
      continue;
    }
    const size_t fim = texto.find(';', i);
    const std::string nome(texto.substr(i + 1, fim == std::string_view::npos ? 0 : fim - i - 1));
    static const std::pair<const char*, char> nomes[] = {
        {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};
    char c = 0;
    for (const auto& [n, letra] : nomes)
      if (nome == n) c = letra;
    if (!c && nome.size() > 1 && nome[0] == '#') c = static_cast<char>(std::stoi(nome.substr(1)));
    if (!c) {
      saida += '&';
      continue;
    }
    saida += c;
    i = fim;
  }
  return saida;
}

// How Moodle reads an answer's or a feedback's text out of the blank.
inline std::string TextoDaLacuna(std::string_view bruto) {
  std::string t = DecodificaHtml(bruto), saida;
  for (size_t i = 0; i < t.size(); ++i) {
    if (t[i] == '\\' && i + 1 < t.size() && (t[i + 1] == '}' || t[i + 1] == '#')) continue;
    saida += t[i];
  }
  return saida;
}

namespace cloze_detalhe {

// Where the part of a blank that begins at `i` ends: at the first of
// `fins` that does not follow a backslash (nor, for an answer, "&" or "&amp;").
inline size_t FimDaParte(std::string_view t, size_t i, std::string_view fins, bool resposta) {
  for (size_t j = resposta ? i + 1 : i; j < t.size(); ++j) {
    if (fins.find(t[j]) == std::string_view::npos) continue;
    const std::string_view antes = t.substr(0, j);
    const bool escapado = (!antes.empty() && antes.back() == '\\') ||
                          (resposta && (antes.ends_with("&") || antes.ends_with("&amp;")));
    if (!escapado) return j;
  }
  return std::string_view::npos;
}

inline std::string ValidaNumerica(const std::string& resposta) {
  if (resposta == "*") return {};
  static const std::regex numero(R"(^(-?)(\d+(\.\d*)?|\.\d+)(:(\d+(\.\d*)?|\.\d+))?$)");
  std::smatch m;
  if (!std::regex_match(resposta, m, numero)) return "valor numérico malformado: " + resposta;
  std::string algarismos;
  for (char c : m[2].str())
    if (c >= '0' && c <= '9') algarismos += c;
  algarismos.erase(0, algarismos.find_first_not_of('0'));
  while (!algarismos.empty() && algarismos.back() == '0') algarismos.pop_back();
  if (algarismos.size() > 14) return "mais de 14 algarismos significativos: " + resposta;
  return {};
}

}  // namespace cloze_detalhe

inline LeituraCloze LeCloze(std::string_view t) {
  using namespace cloze_detalhe;
  LeituraCloze leitura;
  static const std::regex inicio(R"(^\{([0-9]*):(NUMERICAL|NM|SHORTANSWER|SA|MW|SHORTANSWER_C|SAC|MWC):)");
  size_t i = 0;
  const auto falha = [&](const std::string& erro) {
    leitura.Erro = erro + " (em " + std::to_string(i) + ")";
    return leitura;
  };
  while ((i = t.find_first_of("{}", i)) != std::string_view::npos) {
    std::cmatch m;
    const std::string_view resto = t.substr(i);
    if (t[i] == '}' || !std::regex_search(resto.begin(), resto.end(), m, inicio))
      return falha("chave fora de uma lacuna");
    LacunaCloze lacuna{m[1].str(), m[2].str(), {}};
    const bool numerica = lacuna.Tipo == "NUMERICAL" || lacuna.Tipo == "NM";
    i += static_cast<size_t>(m.length(0));
    bool certa = false;
    for (;;) {
      if (i >= t.size()) return falha("lacuna sem fim");
      AlternativaCloze a;
      if (t[i] == '=') {
        a.Fracao = "=";
        ++i;
      } else if (t[i] == '%') {
        const size_t fim = t.find('%', i + 1);
        if (fim == std::string_view::npos) return falha("porcentagem sem fim");
        a.Fracao = std::string(t.substr(i, fim - i + 1));
        i = fim + 1;
      }
      const size_t fimResposta = FimDaParte(t, i, "~#}", true);
      if (fimResposta == std::string_view::npos) return falha("lacuna sem fim");
      a.Resposta = TextoDaLacuna(t.substr(i, fimResposta - i));
      i = fimResposta;
      if (t[i] == '#') {
        const size_t fimRetorno = FimDaParte(t, i + 1, "~}", false);
        if (fimRetorno == std::string_view::npos) return falha("retorno sem fim");
        a.Retorno = TextoDaLacuna(t.substr(i + 1, fimRetorno - i - 1));
        i = fimRetorno;
      }
      if (numerica)
        if (const std::string erro = ValidaNumerica(a.Resposta); !erro.empty()) return falha(erro);
      certa = certa || a.Fracao == "=";
      lacuna.Alternativas.push_back(std::move(a));
      if (t[i++] == '}') break;
    }
    if (!certa) return falha("lacuna sem resposta certa");
    leitura.Lacunas.push_back(std::move(lacuna));
  }
  return leitura;
}
