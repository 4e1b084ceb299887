# CPack pre-build script: strips the staged program and its module the way
# Debian's dh_strip does. CPACK_TEMPORARY_INSTALL_DIRECTORY is the tree CPack
# is about to pack.
file(GLOB_RECURSE programas LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/bin/*")
file(GLOB_RECURSE modulos LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/lib/*.so")
if(NOT programas OR NOT modulos)
  message(FATAL_ERROR "No program or no module to strip under ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr")
endif()
list(APPEND programas ${modulos})
foreach(programa IN LISTS programas)
  execute_process(
    COMMAND ${CPACK_SIMULADOR_STRIP} --remove-section=.comment --remove-section=.note --strip-unneeded ${programa}
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
