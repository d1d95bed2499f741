# Sourced by test.sh last: builds the game with Emscripten (tools/web.sh), runs the shared tests
# under node through ctest, then plays the page in headless Chromium (tests/emscripten/browser)
# with playwright-core from npm, reported by node's test runner.

# The version the browser tests were written against; npm installs it into the build tree.
GAPJACK_PLAYWRIGHT=playwright-core@1.66.0

gapjack_web_tests() {
  local build
  build=$(gapjack_configure_web)
  echo "Web build: $build"
  cmake --build "$build" --parallel "$(nproc)"
  ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)"
  [ -d "$build/npm/node_modules/playwright-core" ] ||
    npm install --no-audit --no-fund --silent --prefix "$build/npm" "$GAPJACK_PLAYWRIGHT"
  GAPJACK_WEB_SITE="$build/bin" GAPJACK_WEB_PACKAGE="$build/site" NODE_PATH="$build/npm/node_modules" \
    node --test --test-concurrency=1 "$GAPJACK_ROOT"/tests/emscripten/browser/*.test.js
}
