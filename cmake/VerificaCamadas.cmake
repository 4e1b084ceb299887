cmake_minimum_required(VERSION 3.25)
# Checks every #include of the layers against the layers each may use.
#
#   cmake -DRAIZ=<source tree> -P VerificaCamadas.cmake
#
# Fails, listing each offending line, when a layer includes a header of a
# layer its row does not name, when a plain layer includes Qt, or when a
# folder of sources has no row.

# One row per layer: "layer|layers it may include|qt or plain". A layer always
# includes its own headers.
set(CAMADAS
  "core||plain"
  "escalonamento|core|plain"
  "pratica|core escalonamento|plain"
  "comparacao|core escalonamento|plain"
  "linha|core escalonamento pratica comparacao|plain"
  "desenho|core comparacao|qt"
  "svg_impressao|desenho|qt"
  "ui|core escalonamento pratica comparacao desenho|qt"
  "app|core escalonamento pratica comparacao linha desenho ui|qt"
  "web|core escalonamento pratica comparacao linha|plain"
)
# Folders of the tree that hold no layer: tests, benchmarks, tooling, data.
set(FORA_DAS_CAMADAS tests bench build cmake dados scripts)

if(NOT IS_DIRECTORY "${RAIZ}")
  message(FATAL_ERROR "RAIZ must name the source tree (got '${RAIZ}')")
endif()

set(nomes)
foreach(linha IN LISTS CAMADAS)
  string(REPLACE "|" ";" campos "${linha}")
  list(GET campos 0 nome)
  list(GET campos 1 usadas)
  list(GET campos 2 tipo)
  separate_arguments(usadas UNIX_COMMAND "${usadas}")
  list(APPEND nomes ${nome})
  set(usadas_${nome} ${nome} ${usadas})
  set(tipo_${nome} ${tipo})
endforeach()

set(violacoes)

# Every folder with sources is a layer with a row, or is named as none.
file(GLOB pastas RELATIVE "${RAIZ}" "${RAIZ}/*")
foreach(pasta IN LISTS pastas)
  if(NOT IS_DIRECTORY "${RAIZ}/${pasta}" OR pasta MATCHES "^\\." OR pasta IN_LIST FORA_DAS_CAMADAS
     OR pasta IN_LIST nomes)
    continue()
  endif()
  file(GLOB_RECURSE fontes "${RAIZ}/${pasta}/*.h" "${RAIZ}/${pasta}/*.cpp")
  if(fontes)
    list(APPEND violacoes "${pasta}/: sources in a folder with no row in the table of layers")
  endif()
endforeach()

# The layer a quoted or angled include names, seen from `arquivo`; empty when
# it is no header of the tree (the standard library, Qt, a generated file).
function(camada_do_include arquivo caminho saida)
  get_filename_component(pasta "${arquivo}" DIRECTORY)
  set(alvo)
  if(caminho MATCHES "^\\.\\.?/")
    get_filename_component(alvo "${pasta}/${caminho}" ABSOLUTE)
  elseif(EXISTS "${RAIZ}/${caminho}")
    set(alvo "${RAIZ}/${caminho}")
  elseif(EXISTS "${pasta}/${caminho}")
    set(alvo "${pasta}/${caminho}")
  endif()
  set(camada)
  if(alvo)
    file(RELATIVE_PATH relativo "${RAIZ}" "${alvo}")
    if(relativo MATCHES "^([^/]+)/")
      set(camada "${CMAKE_MATCH_1}")
    endif()
  endif()
  set(${saida} "${camada}" PARENT_SCOPE)
endfunction()

foreach(camada IN LISTS nomes)
  if(NOT IS_DIRECTORY "${RAIZ}/${camada}")
    continue()
  endif()
  file(GLOB_RECURSE fontes "${RAIZ}/${camada}/*.h" "${RAIZ}/${camada}/*.cpp")
  foreach(arquivo IN LISTS fontes)
    file(RELATIVE_PATH nome_arquivo "${RAIZ}" "${arquivo}")
    file(STRINGS "${arquivo}" linhas)
    set(numero 0)
    foreach(linha IN LISTS linhas)
      math(EXPR numero "${numero} + 1")
      if(NOT linha MATCHES "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]+)[>\"]")
        continue()
      endif()
      set(caminho "${CMAKE_MATCH_2}")
      # Qt's headers: <QString>, <QtCore/QString>, <qglobal.h>.
      if("${CMAKE_MATCH_1}" STREQUAL "<" AND caminho MATCHES "^(Qt[A-Za-z]*/)?(Q[A-Za-z0-9]*|q[a-z0-9_]*\\.h)$")
        if(tipo_${camada} STREQUAL "plain")
          list(APPEND violacoes "${nome_arquivo}:${numero}: includes Qt (${caminho}), but ${camada} is plain C++")
        endif()
        continue()
      endif()
      camada_do_include("${arquivo}" "${caminho}" usada)
      if(usada AND NOT usada IN_LIST usadas_${camada})
        list(JOIN usadas_${camada} ", " permitidas)
        list(APPEND violacoes
             "${nome_arquivo}:${numero}: includes ${caminho}, but ${camada} may include only ${permitidas}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(violacoes)
  list(JOIN violacoes "\n" texto)
  message(FATAL_ERROR "Layer rule broken:\n${texto}")
endif()
message(STATUS "Every include of every layer is allowed")
