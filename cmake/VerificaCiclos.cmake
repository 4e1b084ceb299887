cmake_minimum_required(VERSION 3.25)
# Checks that no #include circle joins the program's files.
#
#   cmake -DRAIZ=<source tree> [-DPASTA=<folder>] -P VerificaCiclos.cmake
#
# A header and the source of the same name are one unit ("ui/form1" for
# ui/form1.h and ui/form1.cpp); a unit uses another when one of its files
# includes that one's header. Fails, naming the units, when two or more use
# each other round a circle: then neither can be read, built or tested without
# the other. The tests, the benchmarks and the build trees are not read; with
# PASTA, only that folder's files (the layer check keeps circles from crossing
# folders).

if(NOT IS_DIRECTORY "${RAIZ}")
  message(FATAL_ERROR "RAIZ must name the source tree (got '${RAIZ}')")
endif()

file(GLOB_RECURSE arquivos RELATIVE "${RAIZ}" "${RAIZ}/*.h" "${RAIZ}/*.cpp")
list(FILTER arquivos EXCLUDE REGEX "^(build|tests|bench|node_modules)/|/node_modules/|^\\.")
if(PASTA)
  list(FILTER arquivos INCLUDE REGEX "^${PASTA}/")
endif()

set(unidades)
foreach(arquivo IN LISTS arquivos)
  string(REGEX REPLACE "\\.(h|cpp)$" "" unidade "${arquivo}")
  list(APPEND unidades "${unidade}")
endforeach()
list(REMOVE_DUPLICATES unidades)

# The units each unit uses, itself left out.
foreach(arquivo IN LISTS arquivos)
  string(REGEX REPLACE "\\.(h|cpp)$" "" unidade "${arquivo}")
  get_filename_component(pasta "${arquivo}" DIRECTORY)
  file(STRINGS "${RAIZ}/${arquivo}" inclusoes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(linha IN LISTS inclusoes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\\.h\".*" "\\1" nome "${linha}")
    if(nome STREQUAL linha)
      continue()
    endif()
    # "b.h" beside the file, or a path from the root.
    if(NOT nome MATCHES "/" AND pasta)
      set(nome "${pasta}/${nome}")
    endif()
    if(NOT nome STREQUAL unidade AND nome IN_LIST unidades)
      list(APPEND usa_${unidade} "${nome}")
    endif()
  endforeach()
endforeach()

# Units that use no unit still standing fall, and units that no unit still
# standing uses; what stands at the end lies on a circle or between two.
set(restantes ${unidades})
set(mudou TRUE)
while(mudou)
  set(mudou FALSE)
  set(usadas)
  foreach(unidade IN LISTS restantes)
    foreach(outra IN LISTS usa_${unidade})
      if(outra IN_LIST restantes)
        list(APPEND usadas "${outra}")
        list(APPEND ainda_${unidade} "${outra}")
      endif()
    endforeach()
  endforeach()
  set(proximas)
  foreach(unidade IN LISTS restantes)
    if(ainda_${unidade} AND unidade IN_LIST usadas)
      list(APPEND proximas "${unidade}")
    else()
      set(mudou TRUE)
    endif()
    unset(ainda_${unidade})
  endforeach()
  set(restantes ${proximas})
endwhile()

if(restantes)
  set(texto)
  foreach(unidade IN LISTS restantes)
    set(dentro)
    foreach(outra IN LISTS usa_${unidade})
      if(outra IN_LIST restantes)
        list(APPEND dentro "${outra}")
      endif()
    endforeach()
    list(REMOVE_DUPLICATES dentro)
    list(JOIN dentro ", " dentro)
    string(APPEND texto "  ${unidade} uses ${dentro}\n")
  endforeach()
  message(FATAL_ERROR "include circle:\n${texto}")
endif()
