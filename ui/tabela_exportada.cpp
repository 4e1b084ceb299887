#include "ui/tabela_exportada.h"

#include "core/simulacao.h"

namespace {

const QStringList Cabecalho{QStringLiteral("Processo"), QStringLiteral("Prior"),
                            QStringLiteral("TCPU"),     QStringLiteral("TCheg"),
                            QStringLiteral("TResp"),    QStringLiteral("TEsp"),
                            QStringLiteral("TRet"),     QStringLiteral("TC")};

// Where "Medias" puts each average among its nine lines (heading, value,
// empty line, three times), and the column each goes under.
constexpr int LinhasDasMedias = 9;
struct MediaNaColuna {
  int Linha;
  int Coluna;  // index in a row of the table
};
constexpr MediaNaColuna Medias[] = {{1, 4}, {4, 5}, {7, 6}};

}  // namespace

QList<QStringList> LinhasTabela(const ColunasTabela& colunas, const QStringList& linhasMedias) {
  QList<QStringList> linhas{Cabecalho};
  for (int k = 1; k <= NumeroProcessos; ++k) {
    QStringList linha{QString::fromStdString(LetraProcesso(k))};
    for (const QStringList& coluna : colunas) linha << coluna.value(k - 1);
    linhas << linha;
  }
  if (linhasMedias.size() == LinhasDasMedias) {
    QStringList linha(Cabecalho.size());
    linha[0] = QString::fromUtf8("Média");
    for (const MediaNaColuna& m : Medias) linha[m.Coluna] = linhasMedias[m.Linha].trimmed();
    linhas << linha;
  }
  return linhas;
}

QString TextoTabela(const QList<QStringList>& linhas) {
  QString texto;
  for (const QStringList& linha : linhas) texto += linha.join(QChar('\t')) + QChar('\n');
  return texto;
}
