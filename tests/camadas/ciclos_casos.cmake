cmake_minimum_required(VERSION 3.25)
# The include-circle check on small trees made for each case: a few files of
# one line each. A check that accepts everything, or refuses everything, fails
# here.
#
#   cmake -DVERIFICADOR=<VerificaCiclos.cmake> -DTRABALHO=<scratch dir> -P ciclos_casos.cmake

# "case|accepted or refused|file|its include|file|its include..."
set(CASOS
  "um usa o outro|accepted|ui/a.cpp|ui/b.h|ui/b.h|"
  "em fila|accepted|ui/a.cpp|ui/b.h|ui/b.cpp|ui/c.h|ui/c.h|"
  "o proprio cabecalho|accepted|ui/a.cpp|ui/a.h|ui/a.h|"
  "fonte e cabecalho um do outro|refused|ui/a.cpp|ui/b.h|ui/b.cpp|ui/a.h|ui/a.h||ui/b.h|"
  "pelo nome local|refused|ui/a.cpp|b.h|ui/b.cpp|a.h|ui/a.h||ui/b.h|"
  "tres em roda|refused|ui/a.h|ui/b.h|ui/b.h|ui/c.h|ui/c.h|ui/a.h"
  "roda fora da pasta lida|accepted|linha/a.h|linha/b.h|linha/b.h|linha/a.h|ui/c.h|"
)

include(${CMAKE_CURRENT_LIST_DIR}/confere_casos.cmake)
set(falhas)
list(LENGTH CASOS total)
math(EXPR ultimo "${total} - 1")
foreach(indice RANGE ${ultimo})
  list(GET CASOS ${indice} caso)
  # Each file of the case, one include or none.
  string(REPLACE "|" ";" campos "${caso}")
  list(POP_FRONT campos nome esperado)
  set(arvore "${TRABALHO}/${indice}")
  file(REMOVE_RECURSE "${arvore}")
  while(campos)
    list(POP_FRONT campos arquivo incluido)
    if(incluido)
      file(WRITE "${arvore}/${arquivo}" "#include \"${incluido}\"\n")
    else()
      file(WRITE "${arvore}/${arquivo}" "#pragma once\n")
    endif()
  endwhile()

  ConfereCaso("${nome}" "${esperado}" -DRAIZ=${arvore} -DPASTA=ui)
endforeach()
RelataCasos("the include-circle check")
