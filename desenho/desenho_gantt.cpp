#include "desenho/desenho_gantt.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QPainter>

#include "desenho/arquivo_desenho.h"
#include "desenho/fonte.h"
#include "desenho/grade.h"
#include "desenho/modulo_svg_impressao.h"

namespace {

// Room right of the last tick for its label, and the page's height: that of
// the window's chart frame.
constexpr double MargemDireita = 360;
constexpr double AlturaPagina = 1815;
// Times far past anything a table the run accepts reaches (FCFS arrivals
// stop at 32767, its six bars at 819 units): a bound that keeps every
// coordinate an int.
constexpr int TempoExtremo = 40000;

bool Finita(const BarraCronograma& b) {
  return b.Processo != 0 && std::isfinite(b.Inicio) && std::isfinite(b.Duracao);
}

int MultiploDe5Abaixo(double t) {
  return static_cast<int>(std::floor(std::clamp(t, -1.0 * TempoExtremo, 1.0 * TempoExtremo) / 5) * 5);
}

int MultiploDe5Acima(double t) {
  return static_cast<int>(std::ceil(std::clamp(t, -1.0 * TempoExtremo, 1.0 * TempoExtremo) / 5) * 5);
}

// The chart's own name, before the run's in a page's title.
QString TituloCompleto(const QString& titulo) {
  const QString nome = QStringLiteral("Gráfico de Gantt");
  return titulo.isEmpty() ? nome : nome + QStringLiteral(" — ") + titulo;
}

// The pixel rectangle on the page of a bar in its slot's twips.
QRect RetanguloNaPagina(const EscalaGantt& escala, const SlotGantt& slot) {
  return RetanguloSlot(slot.Left - TwipsPorUnidade * escala.Inicio, slot.Width);
}


// Relative luminance of an sRGB colour (WCAG 2).
double Luminancia(const QColor& cor) {
  const auto canal = [](double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * canal(cor.redF()) + 0.7152 * canal(cor.greenF()) + 0.0722 * canal(cor.blueF());
}

// How far a letter may stand out on either side of a narrow bar: half a time unit.
constexpr double MargemLetra = 120;

}  // namespace

EscalaGantt EscalaDoCronograma(const Simulacao& s) {
  EscalaGantt escala;
  for (const BarraCronograma& b : s.Cronograma) {
    if (!Finita(b)) continue;
    const double inicio = b.Inicio;
    const double fim = inicio + std::max(0.0, b.Duracao);
    escala.Inicio = std::min(escala.Inicio, MultiploDe5Abaixo(inicio));
    escala.Fim = std::max(escala.Fim, MultiploDe5Acima(fim));
  }
  return escala;
}

double TwipsDoTempo(const EscalaGantt& escala, double t) {
  return XDoTempo(t - escala.Inicio);
}

QRect RetanguloBarraDesenho(const EscalaGantt& escala, const BarraCronograma& barra) {
  return RetanguloNaPagina(escala, SlotDaBarra(barra));
}

QSize TamanhoDesenhoGantt(const Simulacao& s) {
  const EscalaGantt escala = EscalaDoCronograma(s);
  return QSize(Pixels(TwipsDoTempo(escala, escala.Fim) + MargemDireita), Pixels(AlturaPagina));
}

void DesenhaEixo(QPainter& pintor, const EixoGantt& eixo, double escala, const QColor& corEixo) {
  const int espessuraMarca = std::max(1, static_cast<int>(std::lround(escala)));
  const int baseMarcas = Pixels(EixoAltura, escala);
  pintor.setPen(QPen(Qt::black, 0));
  for (int t = eixo.PrimeiraMarca; t <= eixo.UltimaMarca; ++t) {
    const int x = Pixels(XDoTempo(t - eixo.Origem), escala);
    const int topo = Pixels(t % 5 == 0 ? MarcaLongaTopo : MarcaCurtaTopo, escala);
    if (espessuraMarca == 1)
      pintor.drawLine(x, topo, x, baseMarcas);
    else
      pintor.fillRect(QRect(x, topo, espessuraMarca, baseMarcas - topo + 1), Qt::black);
  }
  const int espessuraEixo = static_cast<int>(std::lround(EspessuraEixoPixels * escala));
  const int inicio = Pixels(eixo.InicioTwips, escala);
  pintor.fillRect(QRect(inicio, baseMarcas - espessuraEixo / 2,
                        Pixels(eixo.FimTwips, escala) - inicio + espessuraMarca, espessuraEixo),
                  corEixo);
}

double BordaEmPixels(double coordenada, double pixel) {
  return std::floor(coordenada / pixel + 0.5) * pixel;
}

void DesenhaBarra(QPainter& pintor, const QRect& r, const QColor& cor, double pixel) {
  if (r.isEmpty()) return;
  // Every edge on a whole device pixel, the nearest to the bar's own (a half
  // rounds up), so that no fill rule of any path decides a pixel on an edge.
  const double esquerda = BordaEmPixels(r.x(), pixel);
  const double direita = BordaEmPixels(r.x() + r.width(), pixel);
  const double topo = BordaEmPixels(r.y(), pixel);
  const double base = BordaEmPixels(r.y() + r.height(), pixel);
  const QRectF fora(QPointF(esquerda, topo), QPointF(direita, base));
  const QRectF dentro =
      QRectF(QPointF(esquerda + pixel, topo + pixel), QPointF(direita - pixel, base - pixel))
          .normalized();
  // The colour first, then the border as the four bands around the inside:
  // a drawing keeps one rectangle of the bar's colour, its whole extent.
  pintor.fillRect(fora, cor);
  const QRectF faixas[] = {
      QRectF(fora.topLeft(), QPointF(fora.right(), dentro.top())),
      QRectF(QPointF(fora.left(), dentro.bottom()), fora.bottomRight()),
      QRectF(QPointF(fora.left(), dentro.top()), dentro.bottomLeft()),
      QRectF(dentro.topRight(), QPointF(fora.right(), dentro.bottom())),
  };
  for (const QRectF& faixa : faixas)
    if (faixa.width() > 0 && faixa.height() > 0) pintor.fillRect(faixa, Qt::black);
}

QColor CorDaLetra(const QColor& fundo) {
  const double l = Luminancia(fundo);
  // Contrast with black (l + 0.05) / 0.05 against white 1.05 / (l + 0.05).
  return (l + 0.05) * (l + 0.05) >= 0.05 * 1.05 ? QColor(Qt::black) : QColor(Qt::white);
}

void DesenhaLetra(QPainter& pintor, const QRect& r, const QColor& fundo, const QString& letra,
                  double escala) {
  const int margem = Pixels(MargemLetra, escala);
  pintor.setPen(CorDaLetra(fundo));
  pintor.drawText(r.adjusted(-margem, 0, margem, 0), Qt::AlignCenter, letra);
}

void DesenhaGantt(QPainter& pintor, const Simulacao& s, const PaletasSistema& paletas,
                  const QString& titulo) {
  DesenhaGanttAte(pintor, s, paletas, std::numeric_limits<double>::infinity(), titulo);
}

void DesenhaGanttAte(QPainter& pintor, const Simulacao& s, const PaletasSistema& paletas,
                     double ate, const QString& titulo) {
  const EscalaGantt escala = EscalaDoCronograma(s);
  const QSize tamanho = TamanhoDesenhoGantt(s);
  pintor.save();
  pintor.fillRect(QRect(QPoint(0, 0), tamanho), Qt::white);

  // The scale: a one-digit label starts at its tick, each further character
  // moves it 120 twips left, as "10" to "50" stand in the window.
  const QFont fonte = FonteDoControle(8.25);
  pintor.setFont(fonte);
  pintor.setPen(Qt::black);
  // The title in the band above the scale's labels, as long as the page.
  if (!titulo.isEmpty())
    pintor.drawText(RetanguloTwips(OrigemTwips, 0, tamanho.width() * TwipsPorPixel, EscalaTopo),
                    Qt::AlignLeft | Qt::AlignVCenter, TituloCompleto(titulo));
  for (int t = escala.Inicio; t <= escala.Fim; t += 5) {
    const QString texto = QString::number(t);
    const double esquerda = TwipsDoTempo(escala, t) - RecuoPorAlgarismo * (texto.size() - 1.0);
    pintor.drawText(RetanguloTwips(esquerda, EscalaTopo, RecuoPorAlgarismo * texto.size() + 255.0,
                                   EscalaAltura),
                    Qt::AlignLeft | Qt::AlignVCenter, texto);
  }

  DesenhaEixo(pintor,
              {escala.Inicio, escala.Fim, escala.Inicio, TwipsDoTempo(escala, escala.Inicio),
               TwipsDoTempo(escala, escala.Fim)},
              1, CorQt(CorMolduraJanela, paletas.Janela, paletas.Menu));

  // Bars in slot order, a later one over an earlier one, each with the thin
  // border that shows a bar in the page's own colour; one device pixel of the
  // page wide, however the painter scales it.
  const double escalaPintor = std::abs(pintor.worldTransform().m11());
  const double pixel = escalaPintor > 0 ? 1 / escalaPintor : 1;
  for (const BarraCronograma& b : s.Cronograma) {
    if (!Finita(b)) continue;
    if (b.Inicio >= ate) continue;
    SlotGantt slot = SlotDaBarra(b);
    slot.Width = std::min<double>(slot.Width, TwipsPorUnidade * (ate - b.Inicio));
    const QRect r = RetanguloNaPagina(escala, slot);
    const QColor cor = CorQt(CorDoProcesso(b.Processo), paletas.Janela, paletas.Menu);
    DesenhaBarra(pintor, r, cor, pixel);
    DesenhaLetra(pintor, r, cor, QString::fromStdString(LetraProcesso(b.Processo)), 1);
  }

  // The marker: a line through the scale and the bars, dark blue, which no
  // process colour is.
  if (std::isfinite(ate)) {
    const int x = Pixels(TwipsDoTempo(escala, ate));
    pintor.fillRect(QRect(x - 1, Pixels(EscalaTopo + EscalaAltura), 3,
                          Pixels(SlotTopo + SlotAltura + 120 - EscalaTopo - EscalaAltura)),
                    QColor(0x00, 0x20, 0x80));
  }
  pintor.restore();
}

QImage ImagemGantt(const Simulacao& s, const PaletasSistema& paletas, const QString& titulo) {
  const QSize tamanho = TamanhoDesenhoGantt(s);
  if (tamanho.width() > LarguraMaximaPng) return {};
  QImage imagem(tamanho, QImage::Format_RGB32);
  imagem.setDotsPerMeterX(PontosPorMetro);
  imagem.setDotsPerMeterY(PontosPorMetro);
  QPainter pintor(&imagem);
  DesenhaGantt(pintor, s, paletas, titulo);
  pintor.end();
  return imagem;
}

std::optional<QByteArray> SvgGantt(const Simulacao& s, const PaletasSistema& paletas,
                                   const QString& titulo, QString* erro) {
  return SvgPintado(TamanhoDesenhoGantt(s), TituloCompleto(titulo), {},
                    [&](QPainter& pintor) { DesenhaGantt(pintor, s, paletas, titulo); }, erro);
}

QRectF DesenhaGanttNoLugar(QPainter& pintor, const Simulacao& s, const PaletasSistema& paletas,
                           const QRectF& livre) {
  const ModuloSvgImpressao* modulo = ModuloCarregado(nullptr);
  if (!modulo) return {};
  // The document's viewBox is the page's size in whole pixels.
  const QRectF lugar = LugarNaPagina(QSizeF(TamanhoDesenhoGantt(s)), livre);
  if (const std::optional<QByteArray> svg = SvgGantt(s, paletas); svg && !lugar.isEmpty())
    modulo->DesenhaSvg(*svg, pintor, lugar);
  return lugar;
}

Desenho DesenhoDoGantt(const Simulacao& s, const PaletasSistema& paletas, const QString& titulo) {
  return {[&s, paletas, titulo](QString* erro) { return SvgGantt(s, paletas, titulo, erro); },
          [&s, paletas, titulo] { return ImagemGantt(s, paletas, titulo); },
          [&s] {
            return QStringLiteral(
                       "O gráfico tem %1 pixels de largura, mais que os %2 de um PNG; "
                       "grave-o como SVG.")
                .arg(TamanhoDesenhoGantt(s).width())
                .arg(LarguraMaximaPng);
          }};
}

bool SalvaGantt(const Simulacao& s, const QString& arquivo, QString* erro,
                const PaletasSistema& paletas, const QString& titulo) {
  return SalvaDesenho(arquivo, DesenhoDoGantt(s, paletas, titulo), erro);
}
