// Where a window the main window opens goes, so that it does not cover the
// main window's table.
#pragma once

#include <optional>

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// The top-left corner, with its frame, of a window of frame size `tamanho`
// beside the main window's frame `principal`, inside the screen's available
// area `tela`: to its right, else to its left, the top edges level (moved
// down or up only as far as keeps it on the screen). None when neither side
// has room.
std::optional<QPoint> PosicaoAoLado(const QRect& principal, const QSize& tamanho,
                                    const QRect& tela);

// Moves `janela`, not yet shown, beside `principal` when its screen has room;
// leaves it where the system puts it otherwise.
void PoeAoLado(QWidget& janela, const QWidget& principal);
