# The Windows build's benchmarks, run under Wine on Xvfb by bench.sh: start-up against a bare
# Win32 window; the played hand's CPU share is measured from outside (windows-hand-cpu.py).

# The floor for any Win32 program: an empty window of the table's size.
add_executable(BareWindow BareWindow.cpp)
set_target_properties(BareWindow PROPERTIES WIN32_EXECUTABLE ON)
target_include_directories(BareWindow PRIVATE ${PROJECT_SOURCE_DIR}/assets)
target_link_options(BareWindow PRIVATE -static -s)

# Starts the game and the bare window in turn and reports their medians.
add_executable(WineStartupBench WineStartupBench.cpp)
target_link_libraries(WineStartupBench PRIVATE shell32 gdi32 user32)
target_link_options(WineStartupBench PRIVATE -static)
