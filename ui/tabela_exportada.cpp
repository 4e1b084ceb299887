/*
 * Converts the process table to tab-separated text and reads such text back into a Pedido.
 * LinhasTabela lays out the report's rows and TextoTabela joins them; LeTabelaCopiada accepts that
 * layout with or without a title line and takes only the input columns from it.
 */
#include "ui/tabela_exportada.h"

#include <QRegularExpression>

#include "core/simulacao.h"

namespace {

const QStringList Cabecalho{QStringLiteral("Processo"), QStringLiteral("Prior"),
                            QStringLiteral("TCPU"),     QStringLiteral("TCheg"),
                            QStringLiteral("TResp"),    QStringLiteral("TEsp"),
                            QStringLiteral("TRet"),     QStringLiteral("TC")};

// The column of a row each average goes under: TResp, TEsp, TRet.
constexpr int ColunasDasMedias[] = {4, 5, 6};

// Number cells as TextoNumero writes them, with either separator.
bool CelulaNumerica(const QString& celula) {
  // Accepts "-2", "1,5" and "1.5E+10"; rejects an empty cell, "1." and "1E5", as the exponent
  // needs a sign.
  static const QRegularExpression numero(QStringLiteral("^-?[0-9]+([.,][0-9]+)?(E[+-][0-9]+)?$"),
                                         QRegularExpression::CaseInsensitiveOption);
  return numero.match(celula).hasMatch();
}

// The criterion and quantum of the run a title names, if it names one.
void LeTitulo(const QString& titulo, Pedido& tabela) {
  for (int c = 0; c < NumeroCriterios; ++c) {
    const auto criterio = static_cast<Criterio>(c);
    // 0 first: the names that show no quantum are the same for every one.
    for (int16_t quantum : {0, 1, 2, 3, 4, 5, 6, 7, 8, int(QuantumPadrao)}) {
      if (QString::fromStdString(NomeDaExecucao(criterio, quantum)) != titulo) continue;
      tabela.Criterio = NomeNaLinha(criterio);
      if (quantum >= QuantumMinimo && quantum <= QuantumMaximo) tabela.Quantum = std::to_string(quantum);
      return;
    }
  }
}

}  // namespace

std::optional<Pedido> LeTabelaCopiada(const QString& texto, char separador) {
  QStringList linhas;
  for (QString linha : texto.split(QChar('\n'))) {
    if (linha.endsWith(QChar('\r'))) linha.chop(1);
    if (!linha.trimmed().isEmpty()) linhas << linha;
  }
  const auto cabecalho = [](const QString& linha) {
    // Only the first four columns must match, so a table without the result columns is accepted
    // too.
    return linha.split(QChar('\t')).mid(0, 4) == Cabecalho.mid(0, 4);
  };
  qsizetype inicio = 0;
  if (!linhas.isEmpty() && !cabecalho(linhas[0])) inicio = 1;  // the title
  // With six processes this asks for seven lines, or eight with a title. Lines after the
  // processes, such as the averages, are ignored.
  if (linhas.size() < inicio + 1 + NumeroProcessos || !cabecalho(linhas[inicio])) return std::nullopt;
  Pedido tabela;
  if (inicio == 1) LeTitulo(linhas[0].trimmed(), tabela);
  std::string colunas[3];  // Prior, TCPU, TCheg
  for (int k = 1; k <= NumeroProcessos; ++k) {
    const QStringList celulas = linhas[inicio + k].split(QChar('\t'));
    if (celulas.size() < 4 || celulas[0].trimmed() != QString::fromStdString(LetraProcesso(k)))
      return std::nullopt;
    for (int c = 0; c < 3; ++c) {
      QString celula = celulas[c + 1].trimmed();
      if (!CelulaNumerica(celula)) return std::nullopt;
      // The decimal comma has to go because commas separate the processes in the joined column:
      // "2,5" followed by "3" becomes "2.5,3".
      celula.replace(QChar(separador), QChar('.')).replace(QChar(','), QChar('.'));
      colunas[c] += (k > 1 ? "," : "") + celula.toStdString();
    }
  }
  tabela.Prioridade = colunas[0];
  tabela.CPU = colunas[1];
  tabela.Chegada = colunas[2];
  return tabela;
}

QList<QStringList> LinhasTabela(const Relatorio& relatorio) {
  QList<QStringList> linhas{Cabecalho};
  for (int k = 1; k <= NumeroProcessos; ++k) {
    QStringList linha{QString::fromStdString(LetraProcesso(k))};
    for (const std::string& celula : relatorio.Celulas[k - 1])
      linha << QString::fromStdString(celula);
    linhas << linha;
  }
  if (relatorio.Medias) {
    // Starts as a full row of empty cells, so columns without an average stay blank and the others
    // keep their positions.
    QStringList linha(Cabecalho.size());
    linha[0] = QString::fromUtf8("Média");
    for (size_t i = 0; i < relatorio.Medias->size(); ++i)
      linha[ColunasDasMedias[i]] = QString::fromStdString((*relatorio.Medias)[i]);
    linhas << linha;
  }
  return linhas;
}

QString TextoTabela(const QList<QStringList>& linhas) {
  QString texto;
  for (const QStringList& linha : linhas) texto += linha.join(QChar('\t')) + QChar('\n');
  return texto;
}

QString TextoTabela(const QString& titulo, const QList<QStringList>& linhas) {
  return titulo + QChar('\n') + TextoTabela(linhas);
}
