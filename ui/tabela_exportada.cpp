/*
 * Turns a report into rows of text cells, then joins those rows into tab-separated text. Both
 * stages share the column order of the header, and the title variant only puts a line above the
 * plain one.
 */
#include "ui/tabela_exportada.h"

#include "core/simulacao.h"

namespace {

const QStringList Cabecalho{QStringLiteral("Processo"), QStringLiteral("Prior"),
                            QStringLiteral("TCPU"),     QStringLiteral("TCheg"),
                            QStringLiteral("TResp"),    QStringLiteral("TEsp"),
                            QStringLiteral("TRet"),     QStringLiteral("TC")};

// The column of a row each average goes under: TResp, TEsp, TRet.
constexpr int ColunasDasMedias[] = {4, 5, 6};

}  // namespace

QList<QStringList> LinhasTabela(const Relatorio& relatorio) {
  QList<QStringList> linhas{Cabecalho};
  for (int k = 1; k <= NumeroProcessos; ++k) {
    // The letter fills the first column and the report's cells follow in their own order, which
    // must be that of the header.
    QStringList linha{QString::fromStdString(LetraProcesso(k))};
    for (const std::string& celula : relatorio.Celulas[k - 1])
      linha << QString::fromStdString(celula);
    linhas << linha;
  }
  if (relatorio.Medias) {
    // Starts with as many empty cells as the header has, so the averages can be placed by column:
    // the first goes to index 4, under TResp, and indexes 1 to 3 and 7 stay empty.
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
