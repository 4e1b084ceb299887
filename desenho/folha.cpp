#include "desenho/folha.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "core/conversoes.h"
#include "core/resultados.h"
#include "desenho/desenho_gantt.h"
#include "desenho/geometria.h"
#include "desenho/grade.h"
#include "desenho/grava_arquivo.h"
#include "desenho/modulo_svg_impressao.h"

namespace {

constexpr int PontosPorPolegada = 300;
constexpr double PontosTitulo = 16;
constexpr double PontosTexto = 11;
constexpr int FimDoEixo = 54;  // the chart a drawn table's schedule fits in

QString Numero(double x) { return QString::fromStdString(TextoNumero(x, ',')); }

bool ComQuantum(Criterio c) { return c == Criterio::RoundRobin || c == Criterio::Prioridades; }

QList<QStringList> TabelaDosProcessos(const Exercicio& r) {
  const bool prioridade = r.Escolhido == Criterio::Prioridades;
  QList<QStringList> linhas{{QStringLiteral("Processo"), QStringLiteral("Tempo de CPU"),
                             QStringLiteral("Chegada")}};
  if (prioridade) linhas[0] << QStringLiteral("Prioridade");
  for (int k = 1; k <= NumeroProcessos; ++k) {
    const Processo& p = r.Estado.TabelaProcessos[k];
    QStringList linha{QString::fromStdString(LetraProcesso(k)), Numero(p.TCPU.Numero()),
                      Numero(p.TCheg.Numero())};
    if (prioridade) linha << QString::number(p.Prior);
    linhas << linha;
  }
  return linhas;
}

// The figures to compute, empty on the sheet, the run's on the key.
QList<QStringList> GradeDasFiguras(const Exercicio& r, bool gabarito) {
  QList<QStringList> linhas{{QStringLiteral("Processo"), QStringLiteral("T. Resposta"),
                             QStringLiteral("T. Espera"), QStringLiteral("T. Retorno"),
                             QStringLiteral("T. Contexto")}};
  for (int k = 1; k <= NumeroProcessos; ++k) {
    QStringList linha{QString::fromStdString(LetraProcesso(k))};
    for (CampoResultado c : {CampoResultado::TResp, CampoResultado::TEsp, CampoResultado::TRet,
                             CampoResultado::TC})
      linha << (gabarito ? QString::fromStdString(ColunaResultado(r.Estado, c, ',')[k - 1])
                         : QStringLiteral("        "));
    linhas << linha;
  }
  QStringList media{QStringLiteral("Média")};
  const std::optional<MediasTempos> medias = MediasDoSimulador(r.Estado);
  for (double m : {medias ? medias->TResp : 0, medias ? medias->TEsp : 0, medias ? medias->TRet : 0})
    media << (gabarito && medias ? Numero(m) : QString());
  media << QString();
  linhas << media;
  return linhas;
}

// An empty time axis from 0 to FimDoEixo across `largura`, ticks every unit
// and labels every 5. Returns the height used.
double DesenhaEixo(QPainter& pintor, const QPointF& canto, double largura, double alturaLetra) {
  pintor.save();
  const double passo = largura / (FimDoEixo + 1);
  const double y = canto.y() + 4 * alturaLetra;
  pintor.setPen(QPen(Qt::black, alturaLetra / 12));
  pintor.drawLine(QPointF(canto.x(), y), QPointF(canto.x() + passo * FimDoEixo, y));
  for (int t = 0; t <= FimDoEixo; ++t) {
    const double x = canto.x() + passo * t;
    pintor.drawLine(QPointF(x, y - (t % 5 == 0 ? alturaLetra : alturaLetra / 2)), QPointF(x, y));
    if (t % 5 == 0)
      pintor.drawText(QRectF(x - 2 * alturaLetra, y + alturaLetra / 4, 4 * alturaLetra, alturaLetra),
                      Qt::AlignHCenter | Qt::AlignTop, QString::number(t));
  }
  pintor.restore();
  return 6 * alturaLetra;
}

}  // namespace

void DesenhaFolha(QPainter& pintor, const QRectF& area, const Exercicio& r, int numero,
                  bool gabarito) {
  pintor.save();
  const QFont titulo = FontePagina(PontosTitulo, true);
  const QFont texto = FontePagina(PontosTexto, false);
  const double linhaTitulo = QFontMetricsF(titulo, pintor.device()).height();
  const double linhaTexto = QFontMetricsF(texto, pintor.device()).height();
  QRectF livre = area;
  const auto escreve = [&](const QFont& fonte, const QString& s, double altura) {
    pintor.setFont(fonte);
    pintor.setPen(Qt::black);
    pintor.drawText(livre, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, s);
    livre.setTop(livre.top() + altura);
  };

  escreve(titulo,
          QStringLiteral("Exercício %1%2").arg(numero).arg(gabarito ? QStringLiteral(" — gabarito")
                                                                    : QString()),
          1.5 * linhaTitulo);
  QString criterio = QString::fromStdString(r.Descricao);
  if (ComQuantum(r.Escolhido))
    criterio += QStringLiteral(", quantum %1").arg(r.Estado.Quantum);
  escreve(texto, QStringLiteral("Critério: ") + criterio, 2 * linhaTexto);
  livre.setTop(livre.top() + DesenhaGrade(pintor, livre.topLeft(), livre.width() / 2,
                                          TabelaDosProcessos(r)) +
               linhaTexto);
  escreve(texto,
          gabarito ? QStringLiteral("Resultados (definições do simulador):")
                   : QStringLiteral("Calcule os resultados (definições do simulador):"),
          1.5 * linhaTexto);
  livre.setTop(livre.top() + DesenhaGrade(pintor, livre.topLeft(), livre.width(),
                                          GradeDasFiguras(r, gabarito)) +
               linhaTexto);
  escreve(texto,
          gabarito ? QStringLiteral("Gráfico de Gantt:")
                   : QStringLiteral("Desenhe o gráfico de Gantt:"),
          1.5 * linhaTexto);
  if (gabarito) {
    DesenhaGanttNoLugar(pintor, r.Estado, PaletasDaAplicacao(), livre);
  } else {
    DesenhaEixo(pintor, livre.topLeft(), livre.width(), linhaTexto);
  }
  pintor.restore();
}

bool SalvaFolhas(size_t paginas, const ExercicioDaPagina& exercicio, const QString& arquivo, bool gabarito,
                 QString* erro) {
  // The key's charts are drawn by the module of SVG files: none, no file.
  if (gabarito && !ModuloCarregado(erro)) return false;
  // Each page goes into the temporary file as it is finished, so that the
  // memory holds one page, however many there are.
  return GravaArquivoAosPoucos(
      arquivo, QStringLiteral("pdf"),
      [&](QIODevice& saida) -> std::optional<QString> {
        QPdfWriter pdf(&saida);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageOrientation(QPageLayout::Portrait);
        pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        pdf.setResolution(PontosPorPolegada);
        pdf.setTitle(gabarito ? QStringLiteral("Gabarito") : QStringLiteral("Folha de exercícios"));
        pdf.setCreator(QStringLiteral("Simulador de Varnelo"));
        QPainter pintor(&pdf);
        const QRectF area(QPointF(0, 0), pdf.pageLayout().paintRectPixels(PontosPorPolegada).size());
        for (size_t i = 0; i < paginas; ++i) {
          if (i > 0) pdf.newPage();
          DesenhaFolha(pintor, area, exercicio(i), static_cast<int>(i) + 1, gabarito);
        }
        if (!pintor.end()) return QStringLiteral("Não foi possível gerar o PDF %1.").arg(arquivo);
        return std::nullopt;
      },
      erro);
}
