#include "desenho/desenho_gantt.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>

#include "desenho/arquivo_desenho.h"
#include "desenho/fonte.h"

namespace {

// Room right of the last tick for its label, and the page's height: that of
// the window's chart frame.
constexpr double MargemDireita = 360;
constexpr double AlturaPagina = 1815;
// Times far past anything a table the run accepts reaches (FCFS arrivals
// stop at 32767, its six bars at 819 units): a bound that keeps every
// coordinate an int.
constexpr int TempoExtremo = 40000;
// 96 dots per inch, the logical resolution the window's pixels are measured in.
constexpr int PontosPorMetro = 3780;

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

// Black letters on light bars, white on dark ones (the menu-text colour of E).
QColor CorDaLetra(const QColor& fundo) { return fundo.lightness() < 128 ? Qt::white : Qt::black; }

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

  pintor.setPen(QPen(Qt::black, 0));
  const int baseMarcas = Pixels(EixoAltura);
  for (int t = escala.Inicio; t <= escala.Fim; ++t) {
    const int x = Pixels(TwipsDoTempo(escala, t));
    pintor.drawLine(x, Pixels(t % 5 == 0 ? MarcaLongaTopo : MarcaCurtaTopo), x, baseMarcas);
  }
  const int inicioEixo = Pixels(TwipsDoTempo(escala, escala.Inicio));
  const int fimEixo = Pixels(TwipsDoTempo(escala, escala.Fim));
  pintor.fillRect(QRect(inicioEixo, baseMarcas - EspessuraEixoPixels / 2, fimEixo - inicioEixo + 1,
                        EspessuraEixoPixels),
                  CorQt(CorMolduraJanela, paletas.Janela, paletas.Menu));

  // Bars in slot order, a later one over an earlier one, each with the thin
  // border that shows a bar in the page's own colour.
  for (const BarraCronograma& b : s.Cronograma) {
    if (!Finita(b)) continue;
    if (b.Inicio >= ate) continue;
    SlotGantt slot = SlotDaBarra(b);
    slot.Width = std::min<double>(slot.Width, TwipsPorUnidade * (ate - b.Inicio));
    const QRect r = RetanguloNaPagina(escala, slot);
    const QColor cor = CorQt(CorDoProcesso(b.Processo), paletas.Janela, paletas.Menu);
    pintor.fillRect(r, cor);
    pintor.setPen(QPen(Qt::black, 0));
    pintor.setBrush(Qt::NoBrush);
    if (r.width() > 1)
      pintor.drawRect(r.adjusted(0, 0, -1, -1));
    else
      pintor.drawLine(r.left(), r.top(), r.left(), r.bottom());
    pintor.setPen(CorDaLetra(cor));
    pintor.drawText(r.adjusted(-8, 0, 8, 0), Qt::AlignCenter,
                    QString::fromStdString(LetraProcesso(b.Processo)));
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

QByteArray SvgGantt(const Simulacao& s, const PaletasSistema& paletas, const QString& titulo) {
  QByteArray svg;
  QBuffer buffer(&svg);
  QSvgGenerator gerador;
  gerador.setOutputDevice(&buffer);
  const QSize tamanho = TamanhoDesenhoGantt(s);
  gerador.setSize(tamanho);
  gerador.setViewBox(QRect(QPoint(0, 0), tamanho));
  gerador.setResolution(PontosPorMetro * 254 / 10000);
  gerador.setTitle(TituloCompleto(titulo));
  QPainter pintor(&gerador);
  DesenhaGantt(pintor, s, paletas, titulo);
  pintor.end();
  return svg;
}

Desenho DesenhoDoGantt(const Simulacao& s, const PaletasSistema& paletas, const QString& titulo) {
  return {[&s, paletas, titulo] { return SvgGantt(s, paletas, titulo); },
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
