#include "ui/ajuda.h"

#include <QAction>
#include <QKeySequence>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "desenho/fonte.h"
#include "ui/controles.h"
#include "ui/zoom.h"

namespace {

// The help's size and reading font at 100 %; the zoom multiplies both.
constexpr QSize TamanhoAjuda(760, 620);
constexpr double PontosAjuda = 10;

}  // namespace

QSize TamanhoDaAjuda(double escala, const QSize& tela) {
  return TamanhoNaEscala(TamanhoAjuda, escala, tela);
}

Ajuda::Ajuda(QWidget& janela, Zoom& zoom) : QObject(&janela), janela_(janela), zoom_(zoom) {
  setObjectName(QStringLiteral("Ajuda"));
  connect(&zoom_, &Zoom::EscalaMudou, this, &Ajuda::AplicaEscala);
}

void Ajuda::Abre() {
  if (!janelaAjuda_) {
    // A window of its own, owned by the main window and closed with it.
    janelaAjuda_ = new QWidget(&janela_, Qt::Window);
    janelaAjuda_->setObjectName(QStringLiteral("JanelaAjuda"));
    janelaAjuda_->setWindowTitle(QString::fromUtf8("Ajuda — ") + QString::fromUtf8(TituloJanela));
    texto_ = new QTextBrowser(janelaAjuda_);
    texto_->setObjectName(QStringLiteral("TextoAjuda"));
    texto_->setAccessibleName(QStringLiteral("Ajuda"));
    texto_->setOpenLinks(true);
    texto_->setOpenExternalLinks(false);
    texto_->setSource(QUrl(QString::fromUtf8(EnderecoAjuda)));
    auto* leiaute = new QVBoxLayout(janelaAjuda_);
    leiaute->setContentsMargins(0, 0, 0, 0);
    leiaute->addWidget(texto_);
    // Esc closes it; the zoom's keys work in it as in the main window.
    auto* fecha = new QAction(janelaAjuda_);
    fecha->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(fecha, &QAction::triggered, janelaAjuda_, &QWidget::close);
    janelaAjuda_->addAction(fecha);
    zoom_.AcompanhaJanela(janelaAjuda_);
    AplicaEscala(zoom_.Escala());
  }
  janelaAjuda_->show();
  janelaAjuda_->raise();
  janelaAjuda_->activateWindow();
  texto_->setFocus(Qt::OtherFocusReason);
}

void Ajuda::AplicaEscala(double escala) {
  if (!janelaAjuda_) return;
  QFont fonte = FonteDoControle(PontosAjuda, escala);
  fonte.setBold(false);
  texto_->setFont(fonte);
  // The page's own sizes are relative to this font; it lays out again.
  texto_->document()->setDefaultFont(fonte);
  DimensionaNaEscala(*janelaAjuda_, TamanhoAjuda, escala);
}
