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

#include "ui/controles.h"
#include "ui/delegado_lista.h"
#include "ui/letras_legenda.h"
#include "ui/moldura.h"

namespace {

// The style draws an option button's round mark, and leaves its gap to the
// caption, in pixels of its own that no font changes: under a zoom both grow
// by the zoom's factor with the rest of the window.
class EstiloAmpliado : public QProxyStyle {
 public:
  explicit EstiloAmpliado(double escala)
      : QProxyStyle(QApplication::style()->name()), escala_(escala) {}

  int pixelMetric(PixelMetric metrica, const QStyleOption* opcao,
                  const QWidget* w) const override {
    const int base = QProxyStyle::pixelMetric(metrica, opcao, w);
    switch (metrica) {
      case PM_ExclusiveIndicatorWidth:
      case PM_ExclusiveIndicatorHeight:
      case PM_RadioButtonLabelSpacing:
        return static_cast<int>(std::lround(base * escala_));
      default:
        return base;
    }
  }

 private:
  double escala_;
};

// At 100 % the option buttons keep the application's style, as if there were
// no zoom; the zoomed style of a window lives as long as its client area.
void AmpliaOpcoes(QWidget* cliente, double escala) {
  constexpr const char* NomeEstilo = "EstiloAmpliado";
  QPointer<QStyle> antigo = cliente->findChild<QStyle*>(QString::fromUtf8(NomeEstilo),
                                                        Qt::FindDirectChildrenOnly);
  if (!antigo && escala == 1) return;
  QStyle* novo = nullptr;
  if (escala != 1) {
    novo = new EstiloAmpliado(escala);
    novo->setParent(cliente);
    novo->setObjectName(QString::fromUtf8(NomeEstilo));
  }
  for (QRadioButton* opcao : cliente->findChildren<QRadioButton*>()) opcao->setStyle(novo);
  delete antigo;
}

}  // namespace

void AplicaEscala(QWidget* cliente, double escala) {
  AmpliaOpcoes(cliente, escala);
  cliente->setFixedSize(Pixels(LarguraClienteTwips, escala), Pixels(AlturaClienteTwips, escala));
  for (const Controle& c : Controles()) {
    auto* w = cliente->findChild<QWidget*>(QString::fromUtf8(c.Nome));
    if (!w) continue;
    w->setFont(FonteDoControle(c.Pontos, escala));
    w->setGeometry(RetanguloTwips(c.Esquerda, c.Topo, c.Largura, c.Altura, escala));
    if (auto* moldura = qobject_cast<Moldura*>(w)) moldura->DefineEscala(escala);
    if (auto* lista = qobject_cast<QListWidget*>(w)) {
      if (auto* delegado = qobject_cast<DelegadoLista*>(lista->itemDelegate())) {
        delegado->DefineEscala(escala);
        lista->doItemsLayout();
      }
    }
  }
  AjustaLetrasDaLegenda(cliente);
}

Zoom::Zoom(QWidget* janela, QWidget* cliente)
    : QObject(janela), janela_(janela), cliente_(cliente) {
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
    acao->setObjectName(QString::fromUtf8(a.Nome));
    acao->setShortcuts(a.Teclas);
    acao->setShortcutContext(Qt::WindowShortcut);
    const double passo = a.Passo;
    connect(acao, &QAction::triggered, this,
            [this, passo] { DefineEscala(passo == 0 ? EscalaMinima : escala_ + passo); });
    janela->addAction(acao);
  }
  AplicaEscala(cliente_, escala_);
}

void Zoom::DefineEscala(double escala) {
  escala = std::clamp(escala, EscalaMinima, EscalaMaxima);
  if (escala == escala_) return;
  escala_ = escala;
  janela_->setFont(FonteDoControle(0, escala_));
  AplicaEscala(cliente_, escala_);
  emit EscalaMudou(escala_);
}

void Zoom::AcompanhaJanela(QWidget* outra) {
  for (const char* nome : {"ZoomAumenta", "ZoomDiminui", "ZoomRestaura"})
    outra->addAction(janela_->findChild<QAction*>(QString::fromUtf8(nome)));
}
