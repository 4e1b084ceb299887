// The help: F1, or "Ajuda" in the window's context menu, opens one window
// over the program's own help page (a Qt resource): how to fill and run a
// table, each criterion's rules, the results and context switches as each
// criterion defines them, a worked example, the shortcuts and the command
// line. It is not modal, closes with Esc, and follows the window's zoom. The
// menu "Instrucoes" still opens nothing.
#pragma once

#include <QObject>

#include <QSize>

class QTextBrowser;
class QWidget;
class Zoom;

// The help page inside the program's resources.
inline constexpr const char* EnderecoAjuda = "qrc:/ajuda/ajuda.html";

// The help window's size at zoom `escala`: 760 x 620 pixels at 100 %, grown
// with the zoom, but never past `tela`, the screen's free area, so that the
// text wraps inside the screen instead of running off it.
QSize TamanhoDaAjuda(double escala, const QSize& tela);

class Ajuda : public QObject {
  Q_OBJECT

 public:
  // The help of `janela`, whose zoom it follows; the window's context menu
  // entry "Ajuda", with the platform's help key (F1), calls Abre.
  Ajuda(QWidget& janela, Zoom& zoom);

  // Shows the help window, made on first use, and brings it to the front.
  void Abre();

  // The help window and its text, null until first opened.
  QWidget* Janela() const { return janelaAjuda_; }
  QTextBrowser* Texto() const { return texto_; }

 private:
  void AplicaEscala(double escala);

  QWidget& janela_;
  Zoom& zoom_;
  QWidget* janelaAjuda_ = nullptr;
  QTextBrowser* texto_ = nullptr;
};
