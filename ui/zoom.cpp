#include "ui/zoom.h"

#include <algorithm>

#include <QAction>
#include <QKeySequence>
#include <QListWidget>

#include "ui/controles.h"
#include "ui/delegado_lista.h"
#include "ui/letras_legenda.h"
#include "ui/moldura.h"

void AplicaEscala(QWidget* cliente, double escala) {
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
}
