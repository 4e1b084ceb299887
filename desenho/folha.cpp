/*
 * Draws an exercise as one page, either a sheet to fill in or its answer key, and writes a run of
 * such pages to a PDF. DesenhaFolha sends its pieces through a Pagina, whose remaining free
 * rectangle is the shared state: each piece starts at its top and shortens it, so the order of
 * calls is the layout. Sheet and key follow the same path, and `gabarito` decides whether figures,
 * averages and bars are filled in. The chart comes last and draws on the free rectangle directly,
 * with an axis computed by EixoDaFolha.
 */
#include "desenho/folha.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <numeric>

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "core/conversoes.h"
#include "core/padrao.h"
#include "core/resultados.h"
#include "desenho/cores.h"
#include "desenho/desenho_gantt.h"
#include "desenho/grade.h"
#include "desenho/grava_arquivo.h"

namespace {

// Both the PDF writer's resolution and the scale the page area is computed in; the two must agree,
// or the area would not match the painter's coordinates.
constexpr int PontosPorPolegada = 300;
constexpr double PontosTitulo = 16;
constexpr double PontosTexto = 11;

QString Numero(double x) { return QString::fromStdString(TextoNumero(x, ',')); }

// The criteria whose heading line names the quantum: priorities as well as round robin.
bool ComQuantum(Criterio c) { return c == Criterio::RoundRobin || c == Criterio::Prioridades; }

// The given data, headings in row 0. One flag adds the priority column to the headings and to the
// rows, so that all rows keep the same length.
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

// TC stays last: the row of averages covers the columns before it and leaves this one blank.
constexpr std::array<CampoResultado, 4> Campos = {CampoResultado::TResp, CampoResultado::TEsp,
                                                  CampoResultado::TRet, CampoResultado::TC};

// The figure of `campo` for process k by the exercise's definitions.
double Figura(const Exercicio& r, const std::array<FigurasPadrao, NumeroProcessos + 1>& padrao,
              CampoResultado campo, int k) {
  const Processo& p = r.Estado.TabelaProcessos[k];
  const bool livro = r.DefinicoesPadrao;
  switch (campo) {
    case CampoResultado::TResp:
      return livro ? padrao[k].TResp : p.TResp.Numero();
    case CampoResultado::TEsp:
      return livro ? padrao[k].TEsp : p.TEsp.Numero();
    case CampoResultado::TRet:
      return livro ? padrao[k].TRet : p.TRet.Numero();
    case CampoResultado::TC:
      // TC has no textbook figure here, so the run's own value serves under either set of
      // definitions.
      break;
  }
  return p.TC.Numero();
}

// The figures to compute, empty on the sheet, the run's on the key, with the
// averages of the three times under them.
QList<QStringList> GradeDasFiguras(const Exercicio& r, bool gabarito) {
  QList<QStringList> linhas{{QStringLiteral("Processo"), QStringLiteral("T. Resposta"),
                             QStringLiteral("T. Espera"), QStringLiteral("T. Retorno"),
                             QStringLiteral("T. Contexto")}};
  const auto padrao = ResultadosPadrao(r.Estado);
  std::array<double, Campos.size()> somas{};
  for (int k = 1; k <= NumeroProcessos; ++k) {
    QStringList linha{QString::fromStdString(LetraProcesso(k))};
    for (size_t c = 0; c < Campos.size(); ++c) {
      const double x = Figura(r, padrao, Campos[c], k);
      // Summed on the sheet too, though only the key prints the averages.
      somas[c] += x;
      linha << (gabarito ? Numero(x) : QStringLiteral("        "));
    }
    linhas << linha;
  }
  QStringList media{QStringLiteral("Média")};
  for (size_t c = 0; c + 1 < Campos.size(); ++c)
    media << (gabarito ? MediaDaFolha(somas[c]) : QString());
  media << QString();
  linhas << media;
  return linhas;
}


// Writes a whole number of hundredths with a decimal comma: 1205 gives "12,05". The sign is put in
// separately because the integer part of -5 is 0, which would lose it; this way -5 gives "-0,05".
QString TextoDuasCasas(long long centesimos) {
  const long long modulo = std::llabs(centesimos);
  return QStringLiteral("%1%2,%3")
      .arg(centesimos < 0 ? QStringLiteral("-") : QString())
      .arg(modulo / 100)
      .arg(modulo % 100, 2, 10, QLatin1Char('0'));
}

// What a page writes, from the top of its area down: each piece moves the
// top of what is left.
class Pagina {
 public:
  Pagina(QPainter& pintor, const QRectF& area)
      : pintor_(pintor),
        titulo_(FontePagina(PontosTitulo, true)),
        texto_(FontePagina(PontosTexto, false)),
        linhaTitulo_(QFontMetricsF(titulo_, pintor.device()).height()),
        linhaTexto_(QFontMetricsF(texto_, pintor.device()).height()),
        livre_(area) {}

  void Titulo(const QString& s) { Escreve(titulo_, s, 0.5 * linhaTitulo_); }
  // A paragraph, wrapped to the page's width, and `depois` lines of the text below it.
  void Texto(const QString& s, double depois) { Escreve(texto_, s, depois * linhaTexto_); }
  void Grade(const QList<QStringList>& tabela, double fracaoDaLargura) {
    livre_.setTop(livre_.top() +
                  DesenhaGrade(pintor_, livre_.topLeft(), livre_.width() * fracaoDaLargura, tabela) +
                  linhaTexto_);
  }
  // Skips a height that was drawn with the painter directly and so did not move the free area.
  void Desce(double altura) { livre_.setTop(livre_.top() + altura); }
  QRectF Livre() const { return livre_; }
  double LinhaTexto() const { return linhaTexto_; }
  const QFont& FonteTexto() const { return texto_; }

 private:
  void Escreve(const QFont& fonte, const QString& s, double depois) {
    const int forma = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    pintor_.setFont(fonte);
    pintor_.setPen(Qt::black);
    // drawText reports here the rectangle the wrapped text took; its height, not a fixed line
    // count, moves the top of the free area.
    QRectF usado;
    pintor_.drawText(livre_, forma, s, &usado);
    livre_.setTop(livre_.top() + usado.height() + depois);
  }

  // Members are initialised in this order, and the line heights are measured from the fonts, so
  // the fonts must be declared before them.
  QPainter& pintor_;
  const QFont titulo_, texto_;
  const double linhaTitulo_, linhaTexto_;
  QRectF livre_;
};

bool Desenhavel(const BarraCronograma& b) {
  return b.Processo != 0 && std::isfinite(b.Inicio) && std::isfinite(b.Duracao) && b.Duracao > 0;
}

// The empty chart: the band for the bars in light grey lines, one a unit,
// the axis under it with a tick every unit, long and labelled every 5.
void DesenhaEixoDaFolha(QPainter& pintor, const EixoFolha& eixo, double alturaLetra) {
  const double espessura = alturaLetra / 12;
  const double y = eixo.YEixo();
  // Grey lines go first, so that the black axis covers their lower ends.
  pintor.setPen(QPen(QColor(0xC0, 0xC0, 0xC0), espessura / 2));
  for (int t = eixo.Inicio; t <= eixo.Fim(); ++t)
    pintor.drawLine(QPointF(eixo.X(t), eixo.TopoBarras), QPointF(eixo.X(t), y));
  pintor.drawLine(QPointF(eixo.X(eixo.Inicio), eixo.TopoBarras),
                  QPointF(eixo.X(eixo.Fim()), eixo.TopoBarras));
  pintor.setPen(QPen(Qt::black, espessura));
  pintor.drawLine(QPointF(eixo.X(eixo.Inicio), y), QPointF(eixo.X(eixo.Fim()), y));
  for (int t = eixo.Inicio; t <= eixo.Fim(); ++t) {
    // Holds for times before 0 too, as -5 % 5 is 0. The axis starts at a multiple of 5, so its
    // first tick is long and labelled.
    const bool longa = t % 5 == 0;
    const double x = eixo.X(t);
    pintor.drawLine(QPointF(x, y), QPointF(x, y + (longa ? alturaLetra * 0.8 : alturaLetra * 0.4)));
    if (longa)
      pintor.drawText(QRectF(x - 2 * alturaLetra, y + alturaLetra * 0.9, 4 * alturaLetra, alturaLetra),
                      Qt::AlignHCenter | Qt::AlignTop, QString::number(t));
  }
}

// The key's bars in the band, each cut to the axis, with its process letter
// where it fits; returns the end of the schedule.
double DesenhaBarrasDaFolha(QPainter& pintor, const EixoFolha& eixo, const Simulacao& s,
                            double alturaLetra) {
  const PaletasSistema paletas = PaletasDaAplicacao();
  pintor.setPen(QPen(Qt::black, alturaLetra / 12));
  double fimDoCronograma = eixo.Inicio;
  for (const BarraCronograma& b : s.Cronograma) {
    if (!Desenhavel(b)) continue;
    // Taken before the bar is cut or skipped, so a bar wholly past the axis still counts towards
    // the schedule's end.
    fimDoCronograma = std::max(fimDoCronograma, b.Fim());
    const double inicio = std::max<double>(b.Inicio, eixo.Inicio);
    const double fim = std::min<double>(b.Fim(), eixo.Fim());
    if (!(fim > inicio)) continue;
    const QRectF r(QPointF(eixo.X(inicio), eixo.TopoBarras), QPointF(eixo.X(fim), eixo.YEixo()));
    const QColor cor = CorQt(CorDoProcesso(b.Processo), paletas.Janela, paletas.Menu);
    pintor.setBrush(cor);
    pintor.drawRect(r);
    const QString letra = QString::fromStdString(LetraProcesso(b.Processo));
    if (r.width() >= QFontMetricsF(pintor.font(), pintor.device()).horizontalAdvance(letra)) {
      // The letter's pen may be white; restoring brings back the black outline for the next bar.
      pintor.save();
      pintor.setPen(CorDaLetra(cor));
      pintor.drawText(r, Qt::AlignCenter, letra);
      pintor.restore();
    }
  }
  return fimDoCronograma;
}

// The chart at the top of what is left of the page: the axis on both pages,
// the bars on the key, and there where a schedule past the axis ends.
void DesenhaGraficoDaFolha(Pagina& pagina, QPainter& pintor, const Simulacao& s, bool gabarito) {
  const double letra = pagina.LinhaTexto();
  const EixoFolha eixo = EixoDaFolha(s, pagina.Livre(), AlturaLinhaGrade(pintor.device()));
  pintor.save();
  pintor.setFont(pagina.FonteTexto());
  DesenhaEixoDaFolha(pintor, eixo, letra);
  // Without bars the end is the axis's start, so the note below never appears on the sheet.
  const double fim = gabarito ? DesenhaBarrasDaFolha(pintor, eixo, s, letra) : eixo.Inicio;
  pintor.restore();
  if (fim > eixo.Fim()) {
    // The chart has not moved the free area, so go down past the band and 2.5 text lines more:
    // ticks and labels reach 1.9 lines below the axis.
    pagina.Desce(eixo.YEixo() - pagina.Livre().top() + 2.5 * letra);
    pagina.Texto(QStringLiteral("O escalonamento passa do fim do eixo (%1) e termina em %2.")
                     .arg(eixo.Fim())
                     .arg(Numero(fim)),
                 0);
  }
}

}  // namespace

EixoFolha EixoDaFolha(const Simulacao& s, const QRectF& livre, double alturaBarras) {
  EixoFolha eixo;
  // The same start as the Gantt drawing: 0, or for an earlier bar the multiple of 5 at or below
  // it, as -5 for -3.
  eixo.Inicio = EscalaDoCronograma(s).Inicio;
  // One unit more than UnidadesDoEixo fits the width, and the axis starts half a unit in, so an
  // axis of that length leaves half a unit free at either end.
  eixo.Unidade = livre.width() / (UnidadesDoEixo + 1);
  eixo.Esquerda = livre.left() + eixo.Unidade / 2;
  eixo.TopoBarras = livre.top();
  eixo.AlturaBarras = alturaBarras;
  return eixo;
}


QString MediaDaFolha(double soma) {
  const double media = soma / NumeroProcessos;
  // Whole averages need no decimals, and values that are not finite must leave here, before
  // llround.
  if (!std::isfinite(media) || media == std::round(media)) return Numero(media);
  const double centesimos = soma * 100;
  // The sum must be whole hundredths but for binary rounding error, as 0.1 + 0.2 is. The upper
  // bound keeps the later product by 100 within a long long.
  if (std::fabs(centesimos) < 1e15 && std::fabs(centesimos - std::round(centesimos)) <= 1e-6) {
    long long numerador = std::llround(centesimos), denominador = 100LL * NumeroProcessos;
    // The divisor is positive even for a negative sum, so the sign stays in the numerator. A zero
    // sum has already returned.
    const long long divisor = std::gcd(numerador, denominador);
    numerador /= divisor;
    denominador /= divisor;
    // Reached when rounding error alone kept the average from being whole.
    if (denominador == 1) return Numero(static_cast<double>(numerador));
    // Rounded half away from zero, from the exact fraction.
    const long long vezes100 = numerador * 100;
    long long arredondado = vezes100 / denominador;
    // Division truncates towards zero and the remainder takes the numerator's sign, hence the
    // absolute value and the step by sign: -1/8 goes from -12 to -13 hundredths.
    if (2 * std::llabs(vezes100 % denominador) >= denominador) arredondado += numerador < 0 ? -1 : 1;
    QString texto = TextoDuasCasas(arredondado);
    // Only short fractions are shown; 1/600 would give just "0,00".
    if (denominador <= 60 && std::llabs(numerador) < 10000)
      texto += QStringLiteral(" (%1/%2)").arg(numerador).arg(denominador);
    return texto;
  }
  // A double that is not whole is below 2^52 in size, so a hundred times it still fits a long
  // long.
  return TextoDuasCasas(std::llround(media * 100));
}

void DesenhaFolha(QPainter& pintor, const QRectF& area, const Exercicio& r, int numero,
                  bool gabarito) {
  pintor.save();
  Pagina pagina(pintor, area);
  const QString sufixo = gabarito ? QStringLiteral(" — gabarito") : QString();
  pagina.Titulo(QStringLiteral("Exercício %1%2").arg(numero).arg(sufixo));
  pagina.Texto(QStringLiteral("Nome: ") + QString(44, '_') + QStringLiteral("   Turma: ") +
                   QString(14, '_'),
               1);
  QString criterio = QString::fromStdString(r.Descricao);
  if (ComQuantum(r.Escolhido)) criterio += QStringLiteral(", quantum %1").arg(r.Estado.Quantum);
  pagina.Texto(QStringLiteral("Critério: ") + criterio, 0.5);
  pagina.Grade(TabelaDosProcessos(r), 0.5);
  const QString definicoes = r.DefinicoesPadrao
                                 ? QStringLiteral("pelas definições padrão (as dos livros)")
                                 : QStringLiteral("pelas definições do simulador");
  pagina.Texto(gabarito ? QStringLiteral("Resultados %1:").arg(definicoes)
                        : QStringLiteral("Calcule os resultados %1:").arg(definicoes),
               0.25);
  pagina.Texto(QString::fromStdString(r.Definicoes), 0.5);
  pagina.Grade(GradeDasFiguras(r, gabarito), 1);
  pagina.Texto(gabarito ? QStringLiteral("Gráfico de Gantt:")
                        : QStringLiteral("Desenhe o gráfico de Gantt:"),
               0.5);
  // This must stay last: the chart moves the free area only when it writes its note, so a piece
  // after it would land on the bars.
  DesenhaGraficoDaFolha(pagina, pintor, r.Estado, gabarito);
  pintor.restore();
}

bool SalvaFolhas(size_t paginas, const ExercicioDaPagina& exercicio, const QString& arquivo, bool gabarito,
                 QString* erro) {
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
        // Begun after the page setup, since the first page takes its layout when painting starts.
        QPainter pintor(&pdf);
        // Only the size is kept: the painter's origin is already the corner inside the margins. A4
        // less 15 mm a side leaves 180 by 267 mm, about 2126 by 3154 pixels.
        const QRectF area(QPointF(0, 0), pdf.pageLayout().paintRectPixels(PontosPorPolegada).size());
        for (size_t i = 0; i < paginas; ++i) {
          // The first page is open once painting begins, so only later ones are added.
          if (i > 0) pdf.newPage();
          DesenhaFolha(pintor, area, exercicio(i), static_cast<int>(i) + 1, gabarito);
        }
        // Ended by hand, so that the document is complete and a failure is known before the
        // callback returns; a text returned is the error, nullopt success.
        if (!pintor.end()) return QStringLiteral("Não foi possível gerar o PDF %1.").arg(arquivo);
        return std::nullopt;
      },
      erro);
}
