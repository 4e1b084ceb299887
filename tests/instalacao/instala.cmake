cmake_minimum_required(VERSION 3.25)
# Installs the build tree under a scratch DESTDIR with the package's prefix
# and compares the files installed with the expected list, exactly; then
# checks that the desktop entry's Exec names an installed program.
#
#   cmake -DCONSTRUCAO=<build dir> -DDESTINO=<scratch dir> -DPREFIXO=/usr
#         -DESPERADOS=<list, relative to DESTINO> -DDESKTOP=<installed entry> -P instala.cmake

file(REMOVE_RECURSE "${DESTINO}")
set(ENV{DESTDIR} "${DESTINO}")
execute_process(COMMAND ${CMAKE_COMMAND} --install ${CONSTRUCAO} --prefix ${PREFIXO}
                RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE relato)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${relato}")
endif()

file(GLOB_RECURSE instalados LIST_DIRECTORIES false RELATIVE "${DESTINO}" "${DESTINO}/*")
list(SORT instalados)
list(SORT ESPERADOS)
if(NOT instalados STREQUAL ESPERADOS)
  set(sobram ${instalados})
  list(REMOVE_ITEM sobram ${ESPERADOS})
  set(faltam ${ESPERADOS})
  list(REMOVE_ITEM faltam ${instalados})
  list(JOIN sobram "\n  " sobram)
  list(JOIN faltam "\n  " faltam)
  message(FATAL_ERROR "Installed files differ from the expected list.\nUnexpected:\n  ${sobram}\nMissing:\n  ${faltam}")
endif()

file(STRINGS "${DESTINO}/${DESKTOP}" exec REGEX "^Exec=")
if(NOT exec MATCHES "^Exec=([^ ]+)")
  message(FATAL_ERROR "${DESKTOP} has no Exec line")
endif()
set(programa "${DESTINO}${PREFIXO}/bin/${CMAKE_MATCH_1}")
if(NOT IS_ABSOLUTE "${CMAKE_MATCH_1}" AND NOT EXISTS "${programa}")
  message(FATAL_ERROR "Exec=${CMAKE_MATCH_1} names no program installed in ${PREFIXO}/bin")
endif()
list(LENGTH instalados total)
message(STATUS "${total} files installed, as expected")
