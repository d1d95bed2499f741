# Sourced by test.sh last: builds the game with Emscripten (tools/web.sh), runs the shared tests
# under node through ctest, then plays the page in headless Chromium (tests/emscripten/browser)
# with playwright-core from npm, reported by node's test runner.

gapjack_web_tests() {
  local build
  build=$(gapjack_configure_web)
  echo "Web build: $build"
  cmake --build "$build" --parallel "$(nproc)"
  ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)"
  gapjack_install_playwright "$build"
  GAPJACK_WEB_SITE="$build/bin" GAPJACK_WEB_PACKAGE="$build/site" NODE_PATH="$build/npm/node_modules" \
    node --test --test-concurrency=1 "$GAPJACK_ROOT"/tests/emscripten/browser/*.test.js
}
