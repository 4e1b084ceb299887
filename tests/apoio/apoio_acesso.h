// What the window tests of readability, keyboard, screen readers and zoom
// share beyond apoio_janela.h: the part of a list row that the list shows.
#pragma once

#include "tests/apoio/apoio_janela.h"

// Row i of the list as far as the list shows it.
inline QRect LinhaVisivel(const QListWidget* lista, int i) {
  return lista->visualItemRect(lista->item(i)).intersected(lista->viewport()->rect());
}
