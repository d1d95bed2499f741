# GoogleTest for the target system, built here from Debian's sources (package googletest): no
# GoogleTest built for Windows is packaged. Its own build names the targets GTest::gtest and
# GTest::gtest_main, as find_package(GTest) does in the native build.
set(GAPJACK_GOOGLETEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest's sources, built for the target system")
if(NOT EXISTS ${GAPJACK_GOOGLETEST_SOURCE_DIR}/CMakeLists.txt)
  message(FATAL_ERROR "No GoogleTest sources in ${GAPJACK_GOOGLETEST_SOURCE_DIR}: install Debian's googletest package")
endif()
set(BUILD_GMOCK OFF CACHE BOOL "The tests use GoogleTest alone" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "GoogleTest is built for the tests only" FORCE)
add_subdirectory(${GAPJACK_GOOGLETEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
