# Run by CPack on the staged files, after the installation and before it makes the Debian package.

set(usr "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
set(programDir "${usr}/${CPACK_GAPJACK_PROGRAM_DIR}")

# Debian keeps the commands of games in /usr/games, where an ordinary installation has bin/. The
# command stays a relative link into the program's folder.
file(MAKE_DIRECTORY "${usr}/games")
file(RELATIVE_PATH target "${usr}/games" "${programDir}/gapjack")
file(CREATE_LINK "${target}" "${usr}/games/gapjack" SYMBOLIC)
file(REMOVE "${usr}/${CPACK_GAPJACK_COMMAND}")
get_filename_component(commandDir "${usr}/${CPACK_GAPJACK_COMMAND}" DIRECTORY)
file(GLOB leftInCommandDir "${commandDir}/*")
if(NOT leftInCommandDir)
  file(REMOVE_RECURSE "${commandDir}")
endif()

# The packages that provide the libraries the program and its card library link to. dpkg-shlibdeps
# wants a debian/control beside it, which it does not read.
set(work "${CPACK_TOPLEVEL_DIRECTORY}/library-dependencies")
file(MAKE_DIRECTORY "${work}/debian")
file(TOUCH "${work}/debian/control")
execute_process(
  COMMAND dpkg-shlibdeps -O "${programDir}/gapjack" "${programDir}/libCardFaces.so"
  WORKING_DIRECTORY "${work}"
  OUTPUT_VARIABLE found
  ERROR_VARIABLE complaints
  RESULT_VARIABLE status
  OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT status EQUAL 0 OR NOT found MATCHES "^shlibs:Depends=(.+)$")
  message(FATAL_ERROR "dpkg-shlibdeps found no dependencies (status ${status}): ${complaints}")
endif()
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CPACK_DEBIAN_PACKAGE_DEPENDS}, ${CMAKE_MATCH_1}")
file(REMOVE_RECURSE "${work}")
