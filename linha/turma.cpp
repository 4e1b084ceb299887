/*
 * Gathers graded answer lines into a sheet and writes it as CSV. AnotaConferida and AnotaRecusada
 * append rows in the order they are called; checked lines also add to the class totals by kind,
 * from which TextoDaFolhaDaTurma works out the shares at the end.
 */
#include "linha/turma.h"

namespace {

// The sheet's names of the kinds, the fields a heading of answers names them by.
constexpr const char* NomesDasFiguras[NumeroFigurasDaTurma] = {"TResp", "TEsp",   "TRet",
                                                               "TC",    "medias", "ordem"};

// Raises the line's and the class's counts together, so the two parts of the sheet agree.
void Conta(FolhaDaTurma& folha, NotaDaLinha& nota, FiguraDaTurma figura, bool certa) {
  const auto i = static_cast<size_t>(figura);
  ++folha.Conferidos[i];
  ++nota.Total;
  if (!certa) return;
  ++folha.Certos[i];
  ++nota.Certos;
}

}  // namespace

void AnotaConferida(FolhaDaTurma& folha, std::string aluno, int linha, const Conferencia& c,
                    std::optional<bool> ordemCerta) {
  NotaDaLinha nota{std::move(aluno), linha};
  // The index of Marcas becomes the kind, so its rows must follow the order of FiguraDaTurma. An
  // empty mark was not checked and counts neither as right nor as wrong.
  for (size_t f = 0; f < c.Marcas.size(); ++f)
    for (const std::optional<bool>& marca : c.Marcas[f])
      if (marca) Conta(folha, nota, static_cast<FiguraDaTurma>(f), *marca);
  for (const std::optional<bool>& marca : c.MarcasMedias)
    if (marca) Conta(folha, nota, FiguraDaTurma::Medias, *marca);
  if (ordemCerta) Conta(folha, nota, FiguraDaTurma::Ordem, *ordemCerta);
  folha.Linhas.push_back(std::move(nota));
}

void AnotaRecusada(FolhaDaTurma& folha, std::string aluno, int linha) {
  folha.Linhas.push_back({std::move(aluno), linha, true});
}

std::string FracaoComUmaCasa(int certos, int total, int escala) {
  if (total <= 0) return {};
  // Whole tenths, with half the divisor added so that a half goes up: 1 of 8 over 10 is 208 / 16 =
  // 13, written "1,3". Integers keep binary fractions from tipping a half down.
  const long long decimos = (20LL * escala * certos + total) / (2LL * total);
  return std::to_string(decimos / 10) + "," + std::to_string(decimos % 10);
}

std::string CampoCsv(std::string_view texto) {
  const bool formula = !texto.empty() && std::string_view("=+-@\t\r").find(texto[0]) != std::string_view::npos;
  if (!formula && texto.find_first_of(";\"\n\r") == std::string_view::npos) return std::string(texto);
  // The apostrophe goes inside the quotes: =1+1 becomes "'=1+1".
  std::string campo = formula ? "\"'" : "\"";
  for (char c : texto) campo += c == '"' ? std::string("\"\"") : std::string(1, c);
  return campo + "\"";
}

std::string TextoDaFolhaDaTurma(const FolhaDaTurma& folha) {
  // The literal is split after \xBF because the "a" of "aluno" is a hexadecimal digit and would
  // join the escape.
  std::string t = "\xEF\xBB\xBF" "aluno;linha;certos;total;nota\n";
  for (const NotaDaLinha& n : folha.Linhas) {
    t += CampoCsv(n.Aluno) + ";" + std::to_string(n.Linha) + ";";
    if (!n.Recusada)
      t += std::to_string(n.Certos) + ";" + std::to_string(n.Total) + ";" +
           FracaoComUmaCasa(n.Certos, n.Total, 10);
    else
      t += ";;";
    t += "\n";
  }
  t += "\nfigura;certos;total;acerto (%)\n";
  for (size_t f = 0; f < NumeroFigurasDaTurma; ++f)
    t += std::string(NomesDasFiguras[f]) + ";" + std::to_string(folha.Certos[f]) + ";" +
         std::to_string(folha.Conferidos[f]) + ";" +
         FracaoComUmaCasa(folha.Certos[f], folha.Conferidos[f], 100) + "\n";
  return t;
}
