cmake_minimum_required(VERSION 3.25)
# The layer check itself, on small trees made for each case: a file or a few
# ("a.cpp+b.h", their texts likewise split by "+"), beside the headers they name. A check that accepts everything,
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
  "cabecalho de ui inclui pratica que ui liga em publico|ui/a.h|#include \"pratica/f.h\"|accepted"
  "cabecalho de ui inclui escalonamento que ui liga em privado|ui/a.h|#include \"escalonamento/c.h\"|refused"
  "ui liga pratica em publico como sua linha diz|ui/praticar.h+ui/CMakeLists.txt|#include \"pratica/f.h\"+target_link_libraries(ui PUBLIC Qt6::Widgets desenho core pratica comparacao linha PRIVATE escalonamento)|accepted"
  "ui/praticar.h inclui pratica e ui liga pratica em privado|ui/praticar.h+ui/CMakeLists.txt|#include \"pratica/f.h\"+target_link_libraries(ui PUBLIC Qt6::Widgets desenho core comparacao linha PRIVATE pratica escalonamento)|refused"
  "dois arquivos de ui se incluem|ui/a.cpp+ui/a.h+ui/b.cpp+ui/b.h|#include \"ui/b.h\"+#pragma once+#include \"ui/a.h\"+#pragma once|refused"
  "tres arquivos de ui em circulo|ui/a.cpp+ui/b.cpp+ui/c.cpp|#include \"ui/b.h\"+#include \"ui/c.h\"+#include \"ui/a.h\"|refused"
  "arquivos de ui em cadeia sem circulo|ui/a.cpp+ui/b.cpp+ui/b.h|#include \"ui/b.h\"+#include \"ui/d.h\"+#pragma once|accepted"
  "um arquivo que inclui o proprio cabecalho|ui/a.cpp+ui/a.h|#include \"ui/a.h\"+#pragma once|accepted"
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
  foreach(cabecalho core/b.h escalonamento/c.h ui/d.h app/e.h pratica/f.h ui/a.h ui/b.h ui/c.h)
    file(WRITE "${arvore}/${cabecalho}" "#pragma once\n")
  endforeach()
  string(REPLACE "+" ";" arquivos "${arquivo}")
  string(REPLACE "+" ";" conteudos "${conteudo}")
  foreach(a c IN ZIP_LISTS arquivos conteudos)
    file(WRITE "${arvore}/${a}" "${c}\n")
  endforeach()

  ConfereCaso("${nome}" "${esperado}" -DRAIZ=${arvore})
endforeach()
RelataCasos("the layer check")
