#include "ui/posicao_janela.h"

#include <algorithm>

#include <QScreen>
#include <QWidget>

namespace {
// Between the two frames.
constexpr int Folga = 8;
}  // namespace

std::optional<QPoint> PosicaoAoLado(const QRect& principal, const QSize& tamanho,
                                    const QRect& tela) {
  if (tamanho.height() > tela.height()) return std::nullopt;
  const int y = std::clamp(principal.top(), tela.top(), tela.bottom() + 1 - tamanho.height());
  const int direita = principal.right() + 1 + Folga;
  if (direita + tamanho.width() <= tela.right() + 1) return QPoint(direita, y);
  const int esquerda = principal.left() - Folga - tamanho.width();
  if (esquerda >= tela.left()) return QPoint(esquerda, y);
  return std::nullopt;
}

void PoeAoLado(QWidget& janela, const QWidget& principal) {
  const QScreen* tela = principal.screen();
  if (!tela) return;
  // The new window's frame is not known before it is shown: the main
  // window's margins stand for it.
  const QSize margens = principal.frameGeometry().size() - principal.geometry().size();
  const std::optional<QPoint> canto =
      PosicaoAoLado(principal.frameGeometry(), janela.size() + margens, tela->availableGeometry());
  if (canto) janela.move(*canto);
}
