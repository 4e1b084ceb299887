// The projector zoom: Ctrl++ (or Ctrl+=), Ctrl+- and Ctrl+0 enlarge, reduce and
// reset the whole client area, every control, font, the chart and its bars, by
// one factor applied to the design's geometry in twips. 25 % steps from 100 %
// to 300 %; every start is at 100 %. The zoom touches only the widgets, never
// the simulation's state.
#pragma once

#include <QObject>

class QWidget;

inline constexpr double EscalaMinima = 1;
inline constexpr double EscalaMaxima = 3;
inline constexpr double PassoEscala = 0.25;

// Places every control of the table inside `cliente` at zoom `escala`: its
// rectangle, its font, a list's row height, the chart's drawing and bars, and
// the client area's size (the scroll area keeps all of it reachable).
void AplicaEscala(QWidget* cliente, double escala);

class Zoom : public QObject {
  Q_OBJECT

 public:
  // Adds the zoom's shortcuts to `janela`, as actions with no visible control.
  // The window's own font (its menu bar's) grows with the client area.
  Zoom(QWidget* janela, QWidget* cliente);

  double Escala() const { return escala_; }
  // Held within 100 % .. 300 %.
  void DefineEscala(double escala);

  // The zoom's shortcuts work in `outra` too, a window the main one opens,
  // which follows EscalaMudou.
  void AcompanhaJanela(QWidget* outra);

 signals:
  void EscalaMudou(double escala);

 private:
  QWidget* janela_;
  QWidget* cliente_;
  double escala_ = 1;
};
