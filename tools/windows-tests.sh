# Sourced by test.sh after the Linux tests: cross-builds for Windows, with MinGW-w64 in a tree of
# its own, and runs its tests under Wine: most without a display, and the program itself on
# displays of their own (Xvfb) that its desktop tests start (tests/win32/desktop).

gapjack_windows_tests() {
  # Beside the ordinary tree, so runs with different trees keep apart.
  local build=${GAPJACK_WIN64_BUILD:-$GAPJACK_BUILD-win64}
  echo "Windows build: $build"
  # The toolchain counts only when the tree is first made; CMake warns if it is given again.
  local toolchain=()
  [ -f "$build/CMakeCache.txt" ] || toolchain=(--toolchain "$GAPJACK_ROOT/cmake/mingw-w64.cmake")
  # Its card pictures are drawn by the card library of the Linux build in $GAPJACK_BUILD.
  cmake -S "$GAPJACK_ROOT" -B "$build" "${toolchain[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DGAPJACK_HOST_BUILD="$GAPJACK_BUILD" >/dev/null
  cmake --build "$build" --parallel "$(nproc)"
  ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)"
}
