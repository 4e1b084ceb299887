# CPack pre-build script: strips the staged program the way Debian's dh_strip
# does. CPACK_TEMPORARY_INSTALL_DIRECTORY is the tree CPack is about to pack.
file(GLOB_RECURSE programas LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/bin/*")
if(NOT programas)
  message(FATAL_ERROR "Nothing to strip under ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/bin")
endif()
foreach(programa IN LISTS programas)
  execute_process(
    COMMAND ${CPACK_SIMULADOR_STRIP} --remove-section=.comment --remove-section=.note --strip-unneeded ${programa}
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
