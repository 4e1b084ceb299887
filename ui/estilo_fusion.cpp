/*
 * Wraps Fusion in a proxy style that answers one standard icon request with a placeholder engine.
 * The engine keeps the style and the icon's kind, fetches the real icon at the first call that
 * needs it, and forwards drawing and measuring to it.
 */
#include "ui/estilo_fusion.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>

namespace {

// An icon that asks the style for a standard icon the first time it is used.
class IconePadraoAdiado : public QIconEngine {
 public:
  IconePadraoAdiado(const QStyle* estilo, QStyle::StandardPixmap qual)
      : estilo_(estilo), qual_(qual) {}

  void paint(QPainter* pintor, const QRect& area, QIcon::Mode modo, QIcon::State estado) override {
    Icone().paint(pintor, area, Qt::AlignCenter, modo, estado);
  }
  QPixmap pixmap(const QSize& tamanho, QIcon::Mode modo, QIcon::State estado) override {
    return Icone().pixmap(tamanho, modo, estado);
  }
  QPixmap scaledPixmap(const QSize& tamanho, QIcon::Mode modo, QIcon::State estado,
                       qreal escala) override {
    return Icone().pixmap(tamanho, escala, modo, estado);
  }
  QSize actualSize(const QSize& tamanho, QIcon::Mode modo, QIcon::State estado) override {
    return Icone().actualSize(tamanho, modo, estado);
  }
  QList<QSize> availableSizes(QIcon::Mode modo, QIcon::State estado) override {
    return Icone().availableSizes(modo, estado);
  }
  bool isNull() override { return Icone().isNull(); }
  // The copy carries over an icon already fetched, so it isn't fetched twice.
  QIconEngine* clone() const override { return new IconePadraoAdiado(*this); }
  QString key() const override { return QStringLiteral("IconePadraoAdiado"); }

 private:
  // The flag, not the icon, records that the fetch was done, so an empty result is not asked for
  // again.
  const QIcon& Icone() {
    if (!lido_) {
      if (estilo_) icone_ = estilo_->standardIcon(qual_);
      lido_ = true;
    }
    return icone_;
  }

  // If the style dies before the first use, this becomes null and the icon stays empty.
  QPointer<const QStyle> estilo_;
  QStyle::StandardPixmap qual_;
  bool lido_ = false;
  QIcon icone_;
};

class EstiloFusion : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  // The engine gets the base style, not this proxy: asking the proxy again would return another
  // placeholder, without end.
  QIcon standardIcon(StandardPixmap qual, const QStyleOption* opcao,
                     const QWidget* widget) const override {
    // Only the plain request the menu bar makes is deferred; any other goes
    // straight to Fusion.
    if (qual == SP_ToolBarHorizontalExtensionButton && !opcao)
      return QIcon(new IconePadraoAdiado(baseStyle(), qual));
    return QProxyStyle::standardIcon(qual, opcao, widget);
  }
};

}  // namespace

QStyle* CriaEstiloFusion() {
  QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"));
  // The proxy takes ownership of the Fusion object.
  return fusion ? new EstiloFusion(fusion) : nullptr;
}
