#!/usr/bin/env bash
# Build Gapjack if needed and start it; `./run.sh web` builds the page and serves it on 127.0.0.1.
set -euo pipefail
source "$(dirname "$0")/tools/common.sh"
gapjack_install_packages
if [ "${1:-}" = web ]; then
  source "$GAPJACK_ROOT/tools/web.sh"
  build=$(gapjack_configure_web)
  cmake --build "$build" --parallel "$(nproc)" --target gapjack_site
  gapjack_serve_page "$build/site"
fi
gapjack_build
exec "$GAPJACK_BUILD/bin/gapjack"
