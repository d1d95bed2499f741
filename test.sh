#!/usr/bin/env bash
# Build Gapjack if needed and run every test, headless; then the random play and the card library's
# tests once more under the sanitizers.
set -euo pipefail
source "$(dirname "$0")/tools/common.sh"
source "$GAPJACK_ROOT/tools/sanitizer-tests.sh"
gapjack_install_packages
gapjack_build
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$GAPJACK_BUILD" --output-on-failure --parallel "$(nproc)"
gapjack_sanitizer_tests
