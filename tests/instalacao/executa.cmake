cmake_minimum_required(VERSION 3.25)
# Runs PROGRAMA with ARGUMENTOS and requires its exit status and its whole
# standard output to be the expected ones: SAIDA, or, when REFERENCIA names
# another build of the program, what that one prints. With ARQUIVO, the file
# the arguments name must be written, and be the one REFERENCIA writes.
#
# The arguments are a list, or separated by "|".
#
#   cmake -DPROGRAMA=<path> -DARGUMENTOS=<list> -DSTATUS=<n> -DSAIDA=<text> -P executa.cmake
#   cmake -DPROGRAMA=<path> -DARGUMENTOS=<list> -DSTATUS=<n> -DREFERENCIA=<path>
#         [-DARQUIVO=<file>] -P executa.cmake
string(REPLACE "|" ";" ARGUMENTOS "${ARGUMENTOS}")
if(ARQUIVO)
  get_filename_component(pasta "${ARQUIVO}" DIRECTORY)
  get_filename_component(nome "${ARQUIVO}" NAME)
  set(referencia "${pasta}/referencia-${nome}")
  file(REMOVE "${ARQUIVO}" "${referencia}")
endif()
if(REFERENCIA)
  set(argumentos_referencia ${ARGUMENTOS})
  if(ARQUIVO)
    list(TRANSFORM argumentos_referencia REPLACE "^${ARQUIVO}$" "${referencia}")
  endif()
  execute_process(COMMAND ${REFERENCIA} ${argumentos_referencia} OUTPUT_VARIABLE SAIDA)
endif()
execute_process(COMMAND ${PROGRAMA} ${ARGUMENTOS}
                RESULT_VARIABLE status OUTPUT_VARIABLE saida ERROR_VARIABLE erros)
if(NOT status STREQUAL STATUS OR NOT saida STREQUAL SAIDA)
  message(FATAL_ERROR "${PROGRAMA} ${ARGUMENTOS}: status ${status} (expected ${STATUS})\n"
                      "output:\n${saida}\nexpected:\n${SAIDA}\nerrors:\n${erros}")
endif()
if(ARQUIVO)
  if(NOT EXISTS "${ARQUIVO}")
    message(FATAL_ERROR "${PROGRAMA} ${ARGUMENTOS}: ${ARQUIVO} not written\nerrors:\n${erros}")
  endif()
  file(SHA256 "${ARQUIVO}" escrito)
  file(SHA256 "${referencia}" esperado)
  if(NOT escrito STREQUAL esperado)
    message(FATAL_ERROR "${ARQUIVO} differs from what ${REFERENCIA} writes")
  endif()
endif()
