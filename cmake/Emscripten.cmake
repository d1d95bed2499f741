# What a build with Emscripten (emcmake cmake -S . -B build-web) needs beyond its toolchain:
# C++ exceptions in every part, for the hand's waits unwind by one when a new game starts; and
# node, with the flags Debian's Emscripten needs there, to run the tests as the Windows build's
# run under Wine.
add_compile_options(-fexceptions)
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1)

find_program(GAPJACK_NODE node REQUIRED)
# Emscripten 3.1.6's loader would otherwise fetch() its own file under a node that has fetch().
set(CMAKE_CROSSCOMPILING_EMULATOR ${GAPJACK_NODE} --no-experimental-fetch)
# GoogleTest without threads, which a program for node here has not.
set(gtest_disable_pthreads ON CACHE BOOL "No threads under Emscripten" FORCE)
# Emscripten's own JavaScript steps look for their modules (acorn) where Debian puts them, which
# NodeSource's node does not search.
set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
