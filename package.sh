#!/usr/bin/env bash
# Build Gapjack and make its packages in this folder:
#   ./package.sh           the Debian package, gapjack_<version>_<arch>.deb
#   ./package.sh windows   the Windows installer, gapjack-<version>-x64.msi, and the zip for
#                          players who do not install, gapjack-<version>-windows-x64.zip
set -euo pipefail
source "$(dirname "$0")/tools/common.sh"
gapjack_install_packages
case ${1:-debian} in
debian)
  gapjack_build
  cpack --config "$GAPJACK_BUILD/CPackConfig.cmake" -B "$GAPJACK_BUILD/package"
  cp "$GAPJACK_BUILD"/package/gapjack_*.deb "$GAPJACK_ROOT"/
  ls "$GAPJACK_ROOT"/gapjack_*.deb
  ;;
windows)
  build=$(gapjack_configure_windows)
  cmake --build "$build" --parallel "$(nproc)" --target windows_packages
  cp "$build"/packages/gapjack-*-x64.msi "$build"/packages/gapjack-*-windows-x64.zip "$GAPJACK_ROOT"/
  ls "$GAPJACK_ROOT"/gapjack-*-x64.msi "$GAPJACK_ROOT"/gapjack-*-windows-x64.zip
  ;;
*)
  echo "usage: $0 [debian | windows]" >&2
  exit 2
  ;;
esac
