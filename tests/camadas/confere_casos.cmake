# What the cases of a check script share: the script run on one small tree,
# its verdict against the one expected, and the report of every case.
# VERIFICADOR names the script; `falhas` gathers the cases that went wrong.

# Runs VERIFICADOR with the -D arguments that follow `esperado` ("accepted"
# or "refused") and notes the case `nome` in `falhas` when it answers otherwise.
function(ConfereCaso nome esperado)
  execute_process(COMMAND ${CMAKE_COMMAND} ${ARGN} -P ${VERIFICADOR}
                  RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE relato)
  if(status EQUAL 0)
    set(obtido accepted)
  else()
    set(obtido refused)
  endif()
  if(NOT obtido STREQUAL esperado)
    list(APPEND falhas "${nome}: ${obtido}, expected ${esperado}\n${relato}")
    set(falhas "${falhas}" PARENT_SCOPE)
  endif()
endfunction()

# Fails listing every case noted, or tells that the CASOS of `verificacao` were
# all as expected.
function(RelataCasos verificacao)
  if(falhas)
    list(JOIN falhas "\n" texto)
    message(FATAL_ERROR "${texto}")
  endif()
  list(LENGTH CASOS total)
  message(STATUS "${total} cases of ${verificacao} as expected")
endfunction()
