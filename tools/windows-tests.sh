# Sourced by test.sh after the Linux tests: cross-builds for Windows, with MinGW-w64 in a tree of
# its own, and runs its tests under Wine: most without a display, and the program itself on
# displays of their own (Xvfb) that its desktop tests (tests/win32/desktop) and the installer's
# test start.

gapjack_windows_tests() {
  local build
  build=$(gapjack_configure_windows)
  echo "Windows build: $build"
  cmake --build "$build" --parallel "$(nproc)"
  ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)"
}
