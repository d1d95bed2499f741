# Sourced by test.sh last: builds the game with Emscripten (tools/web.sh), runs the shared tests
# under node through ctest, then plays the page (tests/emscripten/browser) in each engine, one run
# of node's test runner for each: Chromium with playwright-core, Firefox ESR with puppeteer-core
# over WebDriver BiDi, and WebKitGTK's MiniBrowser through WebKitWebDriver on Xvfb; GAPJACK_BROWSERS
# names fewer.

gapjack_web_tests() {
  local build
  build=$(gapjack_configure_web)
  echo "Web build: $build"
  cmake --build "$build" --parallel "$(nproc)"
  ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)"
  gapjack_install_playwright "$build"
  local engine status=0
  for engine in ${GAPJACK_BROWSERS:-chromium firefox webkit}; do
    echo "The page's tests in $engine"
    local run=(node --test --test-concurrency=1 "$GAPJACK_ROOT"/tests/emscripten/browser/*.test.js)
    # WebKitGTK's browser needs a display, large enough for the largest page the tests ask for.
    [ "$engine" = webkit ] && run=(xvfb-run -a -s "-screen 0 1920x1200x24" "${run[@]}")
    GAPJACK_BROWSER=$engine GAPJACK_WEB_SITE="$build/bin" GAPJACK_WEB_PACKAGE="$build/site" \
      NODE_PATH="$build/npm/node_modules" "${run[@]}" || status=1
  done
  return $status
}
