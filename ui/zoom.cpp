/*
 * Scales the client area from its design in twips and keeps the factor in `escala_`. The shortcuts
 * and outside callers go through DefineEscala, which clamps the factor, sets the window's font,
 * has AplicaEscala place the controls again and then emits EscalaMudou for the windows that
 * follow.
 */
#include "ui/zoom.h"

#include <algorithm>
#include <cmath>

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QListWidget>
#include <QPointer>
#include <QProxyStyle>
#include <QRadioButton>
#include <QScreen>
#include <QWidget>

#include "ui/controles.h"
#include "ui/controles_janela.h"
#include "ui/delegado_lista.h"
#include "ui/letras_legenda.h"
#include "ui/moldura.h"

namespace {

// The style draws an option button's round mark, and leaves its gap to the
// caption, in pixels of its own that no font changes: under a zoom both grow
// by the zoom's factor with the rest of the window.
class EstiloAmpliado : public QProxyStyle {
 public:
  // Builds a fresh base style by name: QProxyStyle takes ownership of a style object given to it,
  // and the application's own must not be taken.
  explicit EstiloAmpliado(double escala)
      : QProxyStyle(QApplication::style()->name()), escala_(escala) {}

  int pixelMetric(PixelMetric metrica, const QStyleOption* opcao,
                  const QWidget* w) const override {
    const int base = QProxyStyle::pixelMetric(metrica, opcao, w);
    switch (metrica) {
      case PM_ExclusiveIndicatorWidth:
      case PM_ExclusiveIndicatorHeight:
      case PM_RadioButtonLabelSpacing:
        // Rounded to whole pixels: 13 at 1.25 is 16.25, so 16.
        return static_cast<int>(std::lround(base * escala_));
      default:
        return base;
    }
  }

 private:
  double escala_;
};

// At 100 % the option buttons keep the application's style, as if there were
// no zoom; `estilo` is the zoomed style they have now, if any, which lives as
// long as the client area.
void AmpliaOpcoes(const ControlesJanela& controles, QPointer<QStyle>& estilo, double escala) {
  if (!estilo && escala == 1) return;
  // Kept until the end: setStyle takes no ownership, so the buttons use the old style until the
  // loop has moved them to the new one.
  QPointer<QStyle> antigo = estilo;
  estilo = nullptr;
  if (escala != 1) {
    estilo = new EstiloAmpliado(escala);
    estilo->setParent(controles.Cliente);
    estilo->setObjectName(QStringLiteral("EstiloAmpliado"));
  }
  for (QWidget* w : controles.Todos)
    if (auto* opcao = qobject_cast<QRadioButton*>(w)) opcao->setStyle(estilo);
  delete antigo;
}

}  // namespace

QSize TamanhoNaEscala(const QSize& base, double escala, const QSize& tela) {
  // 560 x 300 at 2.5 is 1400 x 750; a free area of 1366 x 728 cuts it to 1366 x 728.
  const QSize tamanho(qRound(base.width() * escala), qRound(base.height() * escala));
  return tela.isEmpty() ? tamanho : tamanho.boundedTo(tela);
}

void DimensionaNaEscala(QWidget& janela, const QSize& base, double escala) {
  const QScreen* tela = janela.screen();
  janela.resize(TamanhoNaEscala(base, escala, tela ? tela->availableGeometry().size() : QSize()));
}

void Zoom::AplicaEscala() {
  AmpliaOpcoes(controles_, estilo_, escala_);
  controles_.Cliente->setFixedSize(Pixels(LarguraClienteTwips, escala_),
                                   Pixels(AlturaClienteTwips, escala_));
  for (const Controle& c : Controles()) {
    QWidget* w = controles_.Controle(c.Id);
    w->setFont(FonteDoControle(c.Pontos, escala_));
    // Worked out from the twips each time, not from the present geometry, so rounding does not
    // build up over repeated zooms.
    w->setGeometry(RetanguloTwips(c.Esquerda, c.Topo, c.Largura, c.Altura, escala_));
    if (auto* moldura = qobject_cast<Moldura*>(w)) moldura->DefineEscala(escala_);
    if (auto* lista = qobject_cast<QListWidget*>(w)) {
      if (auto* delegado = qobject_cast<DelegadoLista*>(lista->itemDelegate())) {
        delegado->DefineEscala(escala_);
        // The view keeps the row positions it has laid out, so it must lay them out again for the
        // new row height.
        lista->doItemsLayout();
      }
    }
  }
  AjustaLetrasDaLegenda(controles_);
}

Zoom::Zoom(QWidget* janela, const ControlesJanela& controles)
    : QObject(janela), janela_(janela), controles_(controles) {
  struct Atalho {
    const char* Nome;
    QList<QKeySequence> Teclas;
    double Passo;  // 0: back to 100 %
  };
  const Atalho atalhos[] = {
      {"ZoomAumenta",
       {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
       PassoEscala},
      {"ZoomDiminui", {QKeySequence(Qt::CTRL | Qt::Key_Minus)}, -PassoEscala},
      {"ZoomRestaura", {QKeySequence(Qt::CTRL | Qt::Key_0)}, 0},
  };
  for (const Atalho& a : atalhos) {
    auto* acao = new QAction(janela);
    acoes_.push_back(acao);
    acao->setObjectName(QString::fromUtf8(a.Nome));
    acao->setShortcuts(a.Teclas);
    acao->setShortcutContext(Qt::WindowShortcut);
    // Copied because `atalhos` is gone once the constructor ends, while the lambda lives on.
    const double passo = a.Passo;
    connect(acao, &QAction::triggered, this,
            [this, passo] { DefineEscala(passo == 0 ? EscalaMinima : escala_ + passo); });
    janela->addAction(acao);
  }
  // Needed for the first placement: DefineEscala(1) would return early, as `escala_` is already 1.
  AplicaEscala();
}

void Zoom::DefineEscala(double escala) {
  escala = std::clamp(escala, EscalaMinima, EscalaMaxima);
  // Clamping comes first, so Ctrl++ at 3 asks for 3.25, gets 3 and stops here without a signal.
  // Steps of 0.25 are exact in a double, so comparing with == works.
  if (escala == escala_) return;
  escala_ = escala;
  janela_->setFont(FonteDoControle(0, escala_));
  AplicaEscala();
  // Emitted last, so listeners find Escala() and the controls already at the new zoom.
  emit EscalaMudou(escala_);
}

void Zoom::AcompanhaJanela(QWidget* outra) {
  // Shares the same action objects, so a key pressed in `outra` changes this one zoom.
  outra->addActions(acoes_);
}
