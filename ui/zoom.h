// The projector zoom: Ctrl++ (or Ctrl+=), Ctrl+- and Ctrl+0 enlarge, reduce and
// reset the whole client area, every control, font, the chart and its bars, by
// one factor applied to the design's geometry in twips. 25 % steps from 100 %
// to 300 %; every start is at 100 %. The zoom touches only the widgets, never
// the simulation's state.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSize>

class QAction;
class QStyle;
class QWidget;
struct ControlesJanela;

inline constexpr double EscalaMinima = 1;
inline constexpr double EscalaMaxima = 3;
inline constexpr double PassoEscala = 0.25;

// The size at zoom `escala` of a window that is `base` at 100 %: grown with
// the zoom, but never past `tela`, the screen's free area (none when empty),
// so that its contents fit inside the screen instead of running off it.
QSize TamanhoNaEscala(const QSize& base, double escala, const QSize& tela);

// Resizes `janela`, a window of its own, to TamanhoNaEscala within the free
// area of its screen.
void DimensionaNaEscala(QWidget& janela, const QSize& base, double escala);

class Zoom : public QObject {
  Q_OBJECT

 public:
  // Adds the zoom's shortcuts to `janela`, as actions with no visible control.
  // The window's own font (its menu bar's) grows with the client area.
  // `controles` are the window's, which outlive the zoom.
  Zoom(QWidget* janela, const ControlesJanela& controles);

  double Escala() const { return escala_; }
  // Held within 100 % .. 300 %.
  void DefineEscala(double escala);

  // The zoom's shortcuts work in `outra` too, a window the main one opens,
  // which follows EscalaMudou.
  void AcompanhaJanela(QWidget* outra);

 signals:
  void EscalaMudou(double escala);

 private:
  // Places every control of the table at the zoom: its rectangle, its font,
  // a list's row height, the option buttons' marks, the chart's drawing and
  // bars, and the client area's size (the scroll area keeps all of it
  // reachable).
  void AplicaEscala();

  QWidget* janela_;
  const ControlesJanela& controles_;
  double escala_ = 1;
  // Ctrl++, Ctrl+- and Ctrl+0, the actions every following window shares.
  QList<QAction*> acoes_;
  // The option buttons' style while the zoom is not 100 %.
  QPointer<QStyle> estilo_;
};
