#!/usr/bin/env bash
# Build Gapjack and make its Debian package, gapjack_<version>_<arch>.deb, in this folder.
set -euo pipefail
source "$(dirname "$0")/tools/common.sh"
gapjack_install_packages
gapjack_build
cpack --config "$GAPJACK_BUILD/CPackConfig.cmake" -B "$GAPJACK_BUILD/package"
cp "$GAPJACK_BUILD"/package/gapjack_*.deb "$GAPJACK_ROOT"/
ls "$GAPJACK_ROOT"/gapjack_*.deb
