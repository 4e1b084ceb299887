cmake_minimum_required(VERSION 3.25)
# Checks every #include of the layers against the layers each may use.
#
#   cmake -DRAIZ=<source tree> -P VerificaCamadas.cmake
#
# Fails, listing each offending line, when a layer includes a header of a
# layer its row does not name, when a layer's header includes a header of a
# layer its target does not link PUBLIC (so that whoever links the layer gets
# what its headers name), when a plain layer includes Qt, when a folder of
# sources has no row, or when files of one layer include each other in a
# circle (a.cpp includes b.h and b.cpp includes a.h).
# Where the folder's CMakeLists.txt links the target named after the layer,
# its PUBLIC layers must be the row's fourth column.

# One row per layer: "layer|layers it may include|qt or plain|layers its
# headers may include". A layer always includes its own headers.
set(CAMADAS
  "core||plain|"
  "escalonamento|core|plain|core"
  "pratica|core escalonamento|plain|core"
  "comparacao|core escalonamento|plain|core"
  "linha|core escalonamento pratica comparacao|plain|core escalonamento pratica comparacao"
  "comando|core escalonamento pratica comparacao linha|plain|core comparacao linha"
  "desenho|core comparacao|qt|core comparacao"
  "svg_impressao|desenho|qt|"
  "ui|core escalonamento pratica comparacao desenho|qt|core pratica comparacao desenho"
  "app|core escalonamento pratica comparacao linha comando desenho ui|qt|comando"
  "web|core escalonamento pratica comparacao linha comando|plain|"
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
  list(GET campos 3 publicas)
  separate_arguments(usadas UNIX_COMMAND "${usadas}")
  separate_arguments(publicas UNIX_COMMAND "${publicas}")
  list(APPEND nomes ${nome})
  set(usadas_${nome} ${nome} ${usadas})
  set(publicas_${nome} ${nome} ${publicas})
  set(tipo_${nome} ${tipo})
endforeach()

set(violacoes)

# The row's public layers against the layers the folder's CMakeLists.txt
# links PUBLIC to the target of the layer's name, when it links one.
foreach(camada IN LISTS nomes)
  set(lista "${RAIZ}/${camada}/CMakeLists.txt")
  if(NOT EXISTS "${lista}")
    continue()
  endif()
  file(READ "${lista}" texto)
  if(NOT texto MATCHES "target_link_libraries\\([ \t\n]*${camada}[ \t\n]([^)]*)\\)")
    continue()
  endif()
  string(REGEX REPLACE "[ \t\n]+" ";" palavras "${CMAKE_MATCH_1}")
  set(modo PRIVATE)
  set(ligadas)
  foreach(palavra IN LISTS palavras)
    if(palavra MATCHES "^(PUBLIC|PRIVATE|INTERFACE)$")
      set(modo ${palavra})
    elseif(modo STREQUAL "PUBLIC" AND palavra IN_LIST nomes)
      list(APPEND ligadas ${palavra})
    endif()
  endforeach()
  set(esperadas ${publicas_${camada}})
  list(REMOVE_ITEM esperadas ${camada})
  list(SORT ligadas)
  list(SORT esperadas)
  if(NOT "${ligadas}" STREQUAL "${esperadas}")
    list(JOIN ligadas ", " l)
    list(JOIN esperadas ", " e)
    list(APPEND violacoes "${camada}/CMakeLists.txt: links PUBLIC ${l}, but the row of ${camada} says ${e}")
  endif()
endforeach()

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
function(camada_do_include arquivo caminho saida unidade saida_unidade)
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
  set(incluida)
  if(alvo)
    file(RELATIVE_PATH relativo "${RAIZ}" "${alvo}")
    if(relativo MATCHES "^([^/]+)/")
      set(camada "${CMAKE_MATCH_1}")
    endif()
    string(REGEX REPLACE "\\.(h|cpp)$" "" incluida "${relativo}")
  endif()
  set(${saida} "${camada}" PARENT_SCOPE)
  set(${saida_unidade} "${incluida}" PARENT_SCOPE)
endfunction()

foreach(camada IN LISTS nomes)
  if(NOT IS_DIRECTORY "${RAIZ}/${camada}")
    continue()
  endif()
  file(GLOB_RECURSE fontes "${RAIZ}/${camada}/*.h" "${RAIZ}/${camada}/*.cpp")
  foreach(arquivo IN LISTS fontes)
    file(RELATIVE_PATH nome_arquivo "${RAIZ}" "${arquivo}")
    string(REGEX REPLACE "\\.(h|cpp)$" "" unidade "${nome_arquivo}")
    list(APPEND unidades_${camada} "${unidade}")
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
      camada_do_include("${arquivo}" "${caminho}" usada "${unidade}" incluida)
      if(usada AND NOT usada IN_LIST usadas_${camada})
        list(JOIN usadas_${camada} ", " permitidas)
        list(APPEND violacoes
             "${nome_arquivo}:${numero}: includes ${caminho}, but ${camada} may include only ${permitidas}")
      elseif(usada AND arquivo MATCHES "\\.h$" AND NOT usada IN_LIST publicas_${camada})
        list(JOIN publicas_${camada} ", " permitidas)
        list(APPEND violacoes
             "${nome_arquivo}:${numero}: includes ${caminho} in a header, but ${camada} links PUBLIC only ${permitidas}")
      endif()
      # Within the layer: an edge between two of its files, named without
      # their extension (a.h and a.cpp are one).
      if(usada STREQUAL camada AND NOT incluida STREQUAL unidade)
        string(MAKE_C_IDENTIFIER "${unidade}" id)
        list(APPEND inclui_${id} "${incluida}")
        list(REMOVE_DUPLICATES inclui_${id})
      endif()
    endforeach()
  endforeach()
endforeach()

# Include circles within a layer: the files each file reaches, grown until
# nothing new is reached; a file that reaches itself is in a circle, with
# every file it reaches that reaches it back.
foreach(camada IN LISTS nomes)
  list(REMOVE_DUPLICATES unidades_${camada})
  foreach(u IN LISTS unidades_${camada})
    string(MAKE_C_IDENTIFIER "${u}" id)
    set(alcanca_${id} ${inclui_${id}})
    set(fila ${inclui_${id}})
    while(fila)
      list(POP_FRONT fila v)
      string(MAKE_C_IDENTIFIER "${v}" idv)
      foreach(w IN LISTS inclui_${idv})
        if(NOT w IN_LIST alcanca_${id})
          list(APPEND alcanca_${id} "${w}")
          list(APPEND fila "${w}")
        endif()
      endforeach()
    endwhile()
  endforeach()
  set(relatados)
  foreach(u IN LISTS unidades_${camada})
    string(MAKE_C_IDENTIFIER "${u}" id)
    if(NOT u IN_LIST alcanca_${id} OR u IN_LIST relatados)
      continue()
    endif()
    set(circulo "${u}")
    foreach(v IN LISTS alcanca_${id})
      string(MAKE_C_IDENTIFIER "${v}" idv)
      if(NOT v STREQUAL u AND u IN_LIST alcanca_${idv})
        list(APPEND circulo "${v}")
      endif()
    endforeach()
    list(SORT circulo)
    list(APPEND relatados ${circulo})
    list(JOIN circulo ", " nomes_circulo)
    list(APPEND violacoes "${camada}/: ${nomes_circulo} include each other in a circle")
  endforeach()
endforeach()

if(violacoes)
  list(JOIN violacoes "\n" texto)
  message(FATAL_ERROR "Layer rule broken:\n${texto}")
endif()
message(STATUS "Every include of every layer is allowed")
