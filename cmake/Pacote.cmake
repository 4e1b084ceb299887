# The Debian package simulador_<version>_<arch>.deb, built by CPack from the
# install rules (scripts/empacota.sh). Its Depends come from dpkg-shlibdeps,
# read off the installed program's shared libraries, and name besides the
# one package no library of the program shows.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME simulador)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${SIMULADOR_MANTENEDOR}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Stripped as Debian's dh_strip does (debug data, the compiler's .comment and
# .note sections), in the staged tree before CPack packs it.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/Despoja.cmake)
set(CPACK_SIMULADOR_STRIP ${CMAKE_STRIP})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "teaching simulator of CPU scheduling")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${SIMULADOR_MANTENEDOR}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own dialogs (save, print, replace) in the user's language: the program
# loads Qt's translations at start; CPack adds the libraries' packages to it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-translations-l10n)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://github.com/varnelo/simulador)
# The window's captions are measured in Liberation Sans; without it the
# window falls back to the default sans-serif, so the font is recommended.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-liberation)
# The synopsis is the summary above; this is the extended description.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[Simulador de Varnelo is a classroom tool for operating systems courses,
with a Portuguese interface. The student describes six processes, A to F,
by their CPU time, arrival time and priority, picks a scheduling criterion
and sees the Gantt chart of the schedule under a time axis from 0 to 50.

The criteria are first come first served, shortest job first without and
with preemption, round robin with a time quantum, and priorities. For every
process it lists the response, wait and turnaround times and the context
switches, and their averages.

The same simulator, compiled to WebAssembly, comes as a web page under
/usr/share/simulador/web: it runs in any browser, served or opened from
disk.]=])

include(CPack)
