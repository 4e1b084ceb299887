/*
 * Paints the comparison page, a bar chart of the averages of each run above a line chart of round
 * robin by quantum, and delivers it as an image, an SVG document or a saved file. The image and
 * the SVG go through the same painting routine, so their layout cannot drift apart. Each chart
 * first finds the largest value it will show, derives an axis scale from it, and places both the
 * axis and the data with that scale. One table of series supplies colour, name, column and mark to
 * the bars, the lines and the legends.
 */
#include "desenho/desenho_comparacao.h"

#include <algorithm>
#include <cmath>

#include <QPainter>
#include <QPainterPath>

#include "desenho/arquivo_desenho.h"
#include "desenho/fonte.h"
#include "desenho/modulo_svg_impressao.h"

const QColor CorSerieResposta(0x1F, 0x5F, 0xA8);  // dark blue
const QColor CorSerieEspera(0xE0, 0x8A, 0x00);    // orange
const QColor CorSerieRetorno(0x5E, 0x5E, 0x5E);   // dark grey
const QColor CorSerieTrocas(0x00, 0x00, 0x00);    // black, dashed

namespace {

// Logical units, before any scaling. The plot areas and the heights of titles and legends are
// fixed numbers chosen within this page, so a new size means moving them too.
constexpr int LarguraPagina = 960;
constexpr int AlturaPagina = 680;

// The bar chart's plot area and the line chart's.
const QRect AreaBarras(70, 70, 860, 210);
// Ends 60 units left of the bar chart's edge, which leaves room for the labels and the name of the
// right-hand axis.
const QRect AreaLinhas(70, 410, 800, 190);

enum class Marca { Circulo, Quadrado, Triangulo, Losango };

struct Serie {
  const QColor* Cor;
  const char* Nome;
  ColunaPadrao Coluna;
  Marca Forma;
};
// This order is the order of the bars within a group, of the legend entries and of painting the
// lines, where a later series covers an earlier one.
const Serie Series[] = {{&CorSerieResposta, "Resposta", ColunaPadrao::TResp, Marca::Circulo},
                        {&CorSerieEspera, "Espera", ColunaPadrao::TEsp, Marca::Quadrado},
                        {&CorSerieRetorno, "Retorno", ColunaPadrao::TRet, Marca::Triangulo}};

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The label of a run under its group of bars.
QString Rotulo(const ExecucaoComparada& e) {
  switch (e.criterio) {
    case Criterio::Prioridades:
      // A run that holds no quantum is labelled q=0.
      return QStringLiteral("Prioridades q=%1").arg(e.Quantum.value_or(0));
    case Criterio::RoundRobin:
      return QStringLiteral("RR q=%1").arg(e.Quantum.value_or(0));
    default:
      return QString::fromUtf8(TituloDoCriterio(e.criterio));
  }
}

// Works between save and restore, so the caller's pen and brush survive each mark.
void DesenhaMarca(QPainter& p, QPointF centro, Marca forma, const QColor& cor) {
  p.save();
  p.setPen(QPen(cor, 1.5));
  p.setBrush(cor);
  constexpr double r = 4;
  switch (forma) {
    case Marca::Circulo: p.drawEllipse(centro, r, r); break;
    case Marca::Quadrado: p.drawRect(QRectF(centro.x() - r, centro.y() - r, 2 * r, 2 * r)); break;
    case Marca::Triangulo:
      p.drawPolygon(QPolygonF({centro + QPointF(0, -r - 1), centro + QPointF(r + 1, r),
                               centro + QPointF(-r - 1, r)}));
      break;
    case Marca::Losango:
      // The white fill leaves only the outline in the series colour, unlike the other marks, which
      // are solid.
      p.setBrush(Qt::white);
      p.drawPolygon(QPolygonF({centro + QPointF(0, -r - 1), centro + QPointF(r + 1, 0),
                               centro + QPointF(0, r + 1), centro + QPointF(-r - 1, 0)}));
      break;
  }
  p.restore();
}

// A vertical scale at x `x` of `area`, its labels left of it (or right, for
// the right-hand axis), with horizontal grid lines when asked.
void DesenhaEixoY(QPainter& p, const QRect& area, const EscalaEixo& escala, char separador,
                  bool direita, bool grade) {
  const int x = direita ? area.right() : area.left();
  p.setPen(QPen(Qt::black, 0));
  p.drawLine(x, area.top(), x, area.bottom());
  // A computed Maximo is a whole number of steps; rounding absorbs a floating-point error that
  // truncation could turn into a lost top tick.
  const int passos = static_cast<int>(std::lround(escala.Maximo / escala.Passo));
  for (int i = 0; i <= passos; ++i) {
    const double valor = i * escala.Passo;
    // Measured upwards from the bottom: the value 15 on a scale to 20, in an area 210 high, gives
    // 157.5, so the tick stands 158 units above it.
    const int y = area.bottom() - static_cast<int>(std::lround(area.height() * valor / escala.Maximo));
    // Zero gets no grid line, as each chart draws its own base line there. The pen must return to
    // black afterwards for the tick and its label.
    if (grade && i > 0) {
      p.setPen(QPen(QColor(0xD8, 0xD8, 0xD8), 0));
      p.drawLine(area.left() + 1, y, area.right(), y);
      p.setPen(QPen(Qt::black, 0));
    }
    p.drawLine(direita ? x : x - 4, y, direita ? x + 4 : x, y);
    const QString texto = Q(NumeroCurto(valor, separador));
    const QRect caixa = direita ? QRect(x + 7, y - 8, 50, 16) : QRect(x - 57, y - 8, 50, 16);
    p.drawText(caixa, (direita ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter, texto);
  }
}

// Moves the origin to `centro` before rotating, so the box centred on the origin stays centred on
// that point and the text reads upwards.
void TextoVertical(QPainter& p, QPoint centro, const QString& texto) {
  p.save();
  p.translate(centro);
  p.rotate(-90);
  p.drawText(QRect(-100, -8, 200, 16), Qt::AlignCenter, texto);
  p.restore();
}

void Titulo(QPainter& p, int y, const QString& texto) {
  p.save();
  p.setFont(FonteDoControle(9.75));
  p.drawText(QRect(0, y, LarguraPagina, 22), Qt::AlignHCenter | Qt::AlignVCenter, texto);
  p.restore();
}

// One entry of a legend: a swatch or a line with its mark, then its name.
int Legenda(QPainter& p, int x, int y, const QColor& cor, std::optional<Marca> linha,
            bool tracejada, const QString& nome) {
  if (linha) {
    p.setPen(QPen(cor, 2, tracejada ? Qt::DashLine : Qt::SolidLine));
    p.drawLine(x, y + 7, x + 26, y + 7);
    DesenhaMarca(p, QPointF(x + 13, y + 7), *linha, cor);
  } else {
    p.fillRect(QRect(x + 6, y + 1, 14, 12), cor);
  }
  // The sample may have left a coloured pen, which would colour the name as well.
  p.setPen(Qt::black);
  const int largura = p.fontMetrics().horizontalAdvance(nome);
  p.drawText(QRect(x + 32, y - 1, largura + 4, 16), Qt::AlignLeft | Qt::AlignVCenter, nome);
  // The x at which the next entry starts: 32 for the sample, the name's width and a gap of 24.
  // Callers chain it to lay entries side by side.
  return x + 32 + largura + 24;
}

double MaximoPadrao(const std::vector<const ExecucaoComparada*>& execucoes) {
  // Starting from 0 means that an empty list or only negative values give 0, for which
  // EscalaDoMaximo returns its default scale.
  double m = 0;
  for (const ExecucaoComparada* e : execucoes)
    for (const Serie& s : Series) m = std::max(m, ValorPadrao(*e, s.Coluna));
  return m;
}

void DesenhaBarras(QPainter& p, const std::vector<ExecucaoComparada>& execucoes, char separador) {
  Titulo(p, 8, QString::fromUtf8("Médias padrão de cada execução"));
  int x = AreaBarras.left() + 180;
  for (const Serie& s : Series) x = Legenda(p, x, 40, *s.Cor, std::nullopt, false, QString::fromUtf8(s.Nome));

  // Only runs that executed count towards the scale; a refused one still keeps its place among the
  // groups below.
  std::vector<const ExecucaoComparada*> executadas;
  for (const ExecucaoComparada& e : execucoes)
    if (e.Executou()) executadas.push_back(&e);
  const EscalaEixo escala = EscalaDoMaximo(MaximoPadrao(executadas));
  DesenhaEixoY(p, AreaBarras, escala, separador, false, true);
  TextoVertical(p, QPoint(AreaBarras.left() - 52, AreaBarras.center().y()),
                QString::fromUtf8("tempo médio"));

  // At least one group, so that an empty list does not divide by zero.
  const int grupos = std::max<int>(1, static_cast<int>(execucoes.size()));
  const double largura = AreaBarras.width() / static_cast<double>(grupos);
  constexpr int LarguraBarra = 16;
  for (size_t i = 0; i < execucoes.size(); ++i) {
    const ExecucaoComparada& e = execucoes[i];
    // Each position is rounded from the exact width, so errors do not add up. With 8 runs the
    // width is 107.5: run 1 starts at 70 + 108 = 178 and has its centre at 70 + 161 = 231.
    const int esquerda = AreaBarras.left() + static_cast<int>(std::lround(largura * i));
    const int centro = AreaBarras.left() + static_cast<int>(std::lround(largura * (i + 0.5)));
    if (e.Executou()) {
      // Half of the three bars' 48 units, 24, left of the centre. A fourth series would need this
      // factor changed.
      int xb = centro - 3 * LarguraBarra / 2;
      for (const Serie& s : Series) {
        // A negative average is drawn as no bar, since a height below 0 makes no valid rectangle.
        const double v = std::max(0.0, ValorPadrao(e, s.Coluna));
        const int altura = static_cast<int>(std::lround(AreaBarras.height() * v / escala.Maximo));
        // QRect's bottom() is the last row inside the area, hence the + 1: the bar fills exactly
        // `altura` rows and ends on that row.
        p.fillRect(QRect(xb, AreaBarras.bottom() - altura + 1, LarguraBarra, altura), *s.Cor);
        xb += LarguraBarra;
      }
    } else {
      p.setPen(QColor(0x60, 0x60, 0x60));
      TextoVertical(p, QPoint(centro, AreaBarras.bottom() - 50), QStringLiteral("recusado"));
    }
    p.setPen(Qt::black);
    p.drawText(QRect(esquerda + 2, AreaBarras.bottom() + 6, static_cast<int>(largura) - 4, 34),
               Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, Rotulo(e));
  }
  // Drawn after the bars, because they cover the bottom row where this line lies.
  p.setPen(QPen(Qt::black, 0));
  p.drawLine(AreaBarras.left(), AreaBarras.bottom(), AreaBarras.right(), AreaBarras.bottom());
}

// Where quantum q stands across the lines' chart: the middle of its share.
double XDoQuantum(int q) {
  constexpr int Quanta = QuantumMaximo - QuantumMinimo + 1;
  // With 8 quanta each share is 100 units wide, so quantum 2 stands at 70 + 800 * 1.5 / 8 = 220.
  return AreaLinhas.left() + AreaLinhas.width() * (q - QuantumMinimo + 0.5) / Quanta;
}

// The lines' horizontal axis: a tick and its number per quantum, and its name.
void DesenhaEixoDosQuanta(QPainter& p) {
  p.setPen(QPen(Qt::black, 0));
  p.drawLine(AreaLinhas.left(), AreaLinhas.bottom(), AreaLinhas.right(), AreaLinhas.bottom());
  for (int q = QuantumMinimo; q <= QuantumMaximo; ++q) {
    const int xq = static_cast<int>(std::lround(XDoQuantum(q)));
    p.drawLine(xq, AreaLinhas.bottom(), xq, AreaLinhas.bottom() + 4);
    p.drawText(QRect(xq - 20, AreaLinhas.bottom() + 6, 40, 16), Qt::AlignCenter, QString::number(q));
  }
  p.drawText(QRect(AreaLinhas.left(), AreaLinhas.bottom() + 24, AreaLinhas.width(), 16),
             Qt::AlignCenter, QStringLiteral("quantum"));
}

void DesenhaLinhas(QPainter& p, const std::vector<ExecucaoComparada>& execucoes, char separador) {
  Titulo(p, 330, QString::fromUtf8("Round Robin: médias padrão e trocas de processo por quantum"));
  int x = AreaLinhas.left() + 110;
  for (const Serie& s : Series) x = Legenda(p, x, 372, *s.Cor, s.Forma, false, QString::fromUtf8(s.Nome));
  Legenda(p, x, 372, CorSerieTrocas, Marca::Losango, true,
          QString::fromUtf8("Trocas (eixo à direita)"));

  // Keeps the order of `execucoes`, and the lines join the points in that order: the quanta must
  // come in ascending order for a line to run from left to right.
  std::vector<const ExecucaoComparada*> rr;
  for (const ExecucaoComparada& e : execucoes)
    if (e.criterio == Criterio::RoundRobin && e.Executou()) rr.push_back(&e);
  const EscalaEixo tempos = EscalaDoMaximo(MaximoPadrao(rr));
  double maxTrocas = 0;
  for (const ExecucaoComparada* e : rr) maxTrocas = std::max<double>(maxTrocas, e->Trocas);
  const EscalaEixo trocas = EscalaDoMaximo(maxTrocas);
  DesenhaEixoY(p, AreaLinhas, tempos, separador, false, true);
  // No grid for this axis: its steps need not meet those of the left one, and two sets of lines
  // would be hard to read.
  DesenhaEixoY(p, AreaLinhas, trocas, separador, true, false);
  TextoVertical(p, QPoint(AreaLinhas.left() - 52, AreaLinhas.center().y()),
                QString::fromUtf8("tempo médio"));
  TextoVertical(p, QPoint(AreaLinhas.right() + 62, AreaLinhas.center().y()),
                QStringLiteral("trocas"));

  DesenhaEixoDosQuanta(p);
  // The axes are already drawn, so a table that round robin refused shows an empty chart with this
  // sentence in it.
  if (rr.empty()) {
    p.drawText(AreaLinhas, Qt::AlignCenter, QString::fromUtf8("O Round Robin não simulou esta tabela."));
    return;
  }

  const auto ponto = [&](const ExecucaoComparada& e, double v, const EscalaEixo& escala) {
    return QPointF(XDoQuantum(e.Quantum.value_or(QuantumMinimo)),
                   AreaLinhas.bottom() - AreaLinhas.height() * std::max(0.0, v) / escala.Maximo);
  };
  p.setRenderHint(QPainter::Antialiasing, true);
  const auto linha = [&](const QColor& cor, Marca forma, bool tracejada, auto valor,
                         const EscalaEixo& escala) {
    QPainterPath caminho;
    for (size_t i = 0; i < rr.size(); ++i) {
      const QPointF pt = ponto(*rr[i], valor(*rr[i]), escala);
      if (i == 0) caminho.moveTo(pt);
      else caminho.lineTo(pt);
    }
    p.setPen(QPen(cor, 2, tracejada ? Qt::DashLine : Qt::SolidLine));
    // drawPath also fills an open path when a brush is set, so the brush is cleared first.
    p.setBrush(Qt::NoBrush);
    p.drawPath(caminho);
    // Marks come after the line and lie over it. With a single run the path has no segment, and
    // the mark alone shows the value.
    for (const ExecucaoComparada* e : rr) DesenhaMarca(p, ponto(*e, valor(*e), escala), forma, cor);
  };
  for (const Serie& s : Series)
    linha(*s.Cor, s.Forma, false, [&s](const ExecucaoComparada& e) { return ValorPadrao(e, s.Coluna); },
          tempos);
  linha(CorSerieTrocas, Marca::Losango, true, [](const ExecucaoComparada& e) { return double(e.Trocas); },
        trocas);
  p.setRenderHint(QPainter::Antialiasing, false);
}

}  // namespace

QSize TamanhoDesenhoComparacao() { return {LarguraPagina, AlturaPagina}; }

EscalaEixo EscalaDoMaximo(double maximo) {
  // Written as a negation so that NaN is caught together with zero and negative values.
  if (!(maximo > 0) || !std::isfinite(maximo)) return {};
  // The power of ten at or below a sixth of the maximum: for 17, 17 / 6 is about 2.83 and the
  // power is 1.
  const double potencia = std::pow(10.0, std::floor(std::log10(maximo / 6)));
  for (double base : {1.0, 2.0, 5.0, 10.0}) {
    const double passo = base * potencia;
    // Takes the first step that needs at most 6 intervals. For 17, steps of 1 and 2 need 17 and 9,
    // a step of 5 needs 4, so the axis ends at 20. The 1e-9 keeps a quotient just above a whole
    // number through rounding from adding an interval.
    if (std::ceil(maximo / passo - 1e-9) <= 6) return {std::ceil(maximo / passo - 1e-9) * passo, passo};
  }
  return {maximo, maximo};
}

void DesenhaComparacao(QPainter& pintor, const std::vector<ExecucaoComparada>& execucoes,
                       char separador) {
  pintor.save();
  // Needed for the image too: a new QImage has uninitialised pixels.
  pintor.fillRect(QRect(QPoint(0, 0), TamanhoDesenhoComparacao()), Qt::white);
  // Set before any drawing, because the legends measure their names with the current font.
  pintor.setFont(FonteDoControle(0));
  pintor.setPen(Qt::black);
  DesenhaBarras(pintor, execucoes, separador);
  DesenhaLinhas(pintor, execucoes, separador);
  pintor.restore();
}

QImage ImagemComparacao(const std::vector<ExecucaoComparada>& execucoes, char separador,
                        double escala) {
  const QSize tamanho = TamanhoDesenhoComparacao() * escala;
  QImage imagem(tamanho, QImage::Format_RGB32);
  // The resolution does not follow `escala`: at 2 the image has 1920 by 1360 pixels and a physical
  // size twice as large.
  imagem.setDotsPerMeterX(PontosPorMetro);
  imagem.setDotsPerMeterY(PontosPorMetro);
  QPainter pintor(&imagem);
  pintor.scale(escala, escala);
  DesenhaComparacao(pintor, execucoes, separador);
  // Painting must finish before the image is handed to the caller.
  pintor.end();
  return imagem;
}

std::optional<QByteArray> SvgComparacao(const std::vector<ExecucaoComparada>& execucoes,
                                        char separador, QString* erro) {
  return SvgPintado(TamanhoDesenhoComparacao(), QString::fromUtf8("Comparação dos critérios"),
                    Q(DescricaoComparacao(execucoes, separador)),
                    [&](QPainter& pintor) { DesenhaComparacao(pintor, execucoes, separador); }, erro);
}

Desenho DesenhoDaComparacao(const std::vector<ExecucaoComparada>& execucoes, char separador) {
  // The functions hold `execucoes` by reference, so the returned Desenho must not outlive that
  // vector; the separator is copied.
  return {[&execucoes, separador](QString* erro) { return SvgComparacao(execucoes, separador, erro); },
          [&execucoes, separador] { return ImagemComparacao(execucoes, separador); },
          [] { return QString::fromUtf8("Não foi possível gerar o PNG."); }};
}

bool SalvaComparacao(const std::vector<ExecucaoComparada>& execucoes, const QString& arquivo,
                     QString* erro, char separador) {
  // The temporary Desenho lasts until the call returns, well within the life of `execucoes`.
  return SalvaDesenho(arquivo, DesenhoDaComparacao(execucoes, separador), erro);
}
