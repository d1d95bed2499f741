#!/usr/bin/env bash
# Build Gapjack if needed and start it.
set -euo pipefail
source "$(dirname "$0")/tools/common.sh"
gapjack_install_packages
gapjack_build
exec "$GAPJACK_BUILD/bin/gapjack"
