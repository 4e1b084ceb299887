cmake_minimum_required(VERSION 3.25)
# Runs PROGRAMA with ARGUMENTOS and requires its exit status and its whole
# standard output to be the expected ones.
#
#   cmake -DPROGRAMA=<path> -DARGUMENTOS=<list> -DSTATUS=<n> -DSAIDA=<text> -P executa.cmake
execute_process(COMMAND ${PROGRAMA} ${ARGUMENTOS}
                RESULT_VARIABLE status OUTPUT_VARIABLE saida ERROR_VARIABLE erros)
if(NOT status STREQUAL STATUS OR NOT saida STREQUAL SAIDA)
  message(FATAL_ERROR "${PROGRAMA} ${ARGUMENTOS}: status ${status} (expected ${STATUS})\n"
                      "output:\n${saida}\nexpected:\n${SAIDA}\nerrors:\n${erros}")
endif()
