#!/usr/bin/env bash
# Rewrites the reference pictures that the tests compare with, after an intended change of the
# looks: builds, then runs every test labelled "pictures" with GAPJACK_UPDATE_REFERENCES=1.
# Look at the new pictures before committing them; the commit then shows them.
set -euo pipefail
source "$(dirname "$0")/common.sh"
gapjack_install_packages
gapjack_build
# Written afresh, so that a picture no test makes any more goes too.
rm -f "$GAPJACK_ROOT"/tests/*/references/*.png
GAPJACK_UPDATE_REFERENCES=1 QT_QPA_PLATFORM=offscreen \
  ctest --test-dir "$GAPJACK_BUILD" -L pictures --output-on-failure
git -C "$GAPJACK_ROOT" status --short -- tests
