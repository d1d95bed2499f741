#!/usr/bin/env bash
# Build Gapjack if needed and run every test, headless.
source "$(dirname "$0")/tools/common.sh"
gapjack_install_packages
gapjack_build
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$GAPJACK_BUILD" --output-on-failure --parallel "$(nproc)"
