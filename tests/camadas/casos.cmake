cmake_minimum_required(VERSION 3.25)
# The layer check itself, on small trees made for each case: one file with one
# include, beside the real headers it names. A check that accepts everything,
# or refuses everything, fails here.
#
#   cmake -DVERIFICADOR=<VerificaCamadas.cmake> -DTRABALHO=<scratch dir> -P casos.cmake

# "case|file written|line it holds|accepted or refused"
set(CASOS
  "core inclui o proprio core|core/a.cpp|#include \"core/b.h\"|accepted"
  "core inclui pelo nome local|core/a.cpp|#include \"b.h\"|accepted"
  "core inclui escalonamento|core/a.cpp|#include \"escalonamento/c.h\"|refused"
  "core inclui ui por caminho relativo|core/a.h|#include \"../ui/d.h\"|refused"
  "core inclui QString|core/a.cpp|#include <QString>|refused"
  "escalonamento inclui QtCore/QList|escalonamento/a.cpp|#include <QtCore/QList>|refused"
  "escalonamento inclui qglobal.h|escalonamento/a.cpp|#  include <qglobal.h>|refused"
  "escalonamento inclui core|escalonamento/a.cpp|#include \"core/b.h\"|accepted"
  "escalonamento inclui ui|escalonamento/a.cpp|#include \"ui/d.h\"|refused"
  "escalonamento inclui a biblioteca padrao|escalonamento/a.cpp|#include <queue>|accepted"
  "ui inclui Qt e escalonamento|ui/a.cpp|#include <QWidget>\n#include \"escalonamento/c.h\"|accepted"
  "ui inclui app|ui/a.cpp|#include \"app/e.h\"|refused"
  "app inclui ui|app/a.cpp|#include \"ui/d.h\"|accepted"
  "pasta de fontes sem linha na tabela|extra/a.cpp|int x = 0|refused"
  "testes incluem qualquer camada|tests/a.cpp|#include \"ui/d.h\"|accepted"
)

include(${CMAKE_CURRENT_LIST_DIR}/confere_casos.cmake)
set(falhas)
set(numero 0)
foreach(caso IN LISTS CASOS)
  math(EXPR numero "${numero} + 1")
  string(REPLACE "|" ";" campos "${caso}")
  list(GET campos 0 nome)
  list(GET campos 1 arquivo)
  list(GET campos 2 conteudo)
  list(GET campos 3 esperado)
  string(REPLACE "\\n" "\n" conteudo "${conteudo}")

  set(arvore "${TRABALHO}/${numero}")
  file(REMOVE_RECURSE "${arvore}")
  # The headers the cases name, one per layer, each including nothing.
  foreach(cabecalho core/b.h escalonamento/c.h ui/d.h app/e.h)
    file(WRITE "${arvore}/${cabecalho}" "#pragma once\n")
  endforeach()
  file(WRITE "${arvore}/${arquivo}" "${conteudo}\n")

  ConfereCaso("${nome}" "${esperado}" -DRAIZ=${arvore})
endforeach()
RelataCasos("the layer check")
