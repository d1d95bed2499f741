#!/usr/bin/env bash
# Build Gapjack if needed and run every test, headless; then the random play and the card library's
# tests once more under the sanitizers; then the Windows build's tests under Wine; then the browser
# build's tests under node and the page's in Chromium, Firefox and WebKit.
set -euo pipefail
source "$(dirname "$0")/tools/common.sh"
source "$GAPJACK_ROOT/tools/sanitizer-tests.sh"
source "$GAPJACK_ROOT/tools/windows-tests.sh"
source "$GAPJACK_ROOT/tools/web.sh"
source "$GAPJACK_ROOT/tools/web-tests.sh"
gapjack_install_packages
gapjack_build
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$GAPJACK_BUILD" --output-on-failure --parallel "$(nproc)"
gapjack_sanitizer_tests
gapjack_windows_tests
gapjack_web_tests
