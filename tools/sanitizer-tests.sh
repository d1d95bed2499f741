# Sourced by test.sh after the ordinary run: builds the random play, the hidden controls and the card library's tests
# with AddressSanitizer and UndefinedBehaviorSanitizer in a tree of their own, and runs them there.
# Any report of either sanitizer ends the test with a failure.

gapjack_sanitizer_tests() {
  # Beside the ordinary tree, so runs with different trees keep apart.
  local build=${GAPJACK_ASAN_BUILD:-$GAPJACK_BUILD-asan}
  echo "Sanitizer build: $build"
  cmake -S "$GAPJACK_ROOT" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGAPJACK_SANITIZE=ON >/dev/null
  cmake --build "$build" --parallel "$(nproc)" --target random_play_test hidden_controls_test cards_test CardFaces
  # LeakSanitizer runs as well: these tests, Qt and fontconfig included, leave nothing it reports,
  # so nothing is suppressed.
  ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:print_stacktrace=1 \
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    ctest --test-dir "$build" --output-on-failure -R '^(random_play_test|hidden_controls_test|cards_test)$'
}
