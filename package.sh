#!/usr/bin/env bash
# Build Gapjack and make its packages in this folder:
#   ./package.sh           the Debian package, gapjack_<version>_<arch>.deb
#   ./package.sh windows   the Windows installer, gapjack-<version>-x64.msi, and the zip for
#                          players who do not install, gapjack-<version>-windows-x64.zip
#   ./package.sh web       the site for any static web host, as the folder gapjack-<version>-web
#                          and its zip, gapjack-<version>-web.zip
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
web)
  source "$GAPJACK_ROOT/tools/web.sh"
  build=$(gapjack_configure_web)
  cmake --build "$build" --parallel "$(nproc)" --target web_package
  rm -rf "$GAPJACK_ROOT"/gapjack-*-web "$GAPJACK_ROOT"/gapjack-*-web.zip
  cp -r "$build"/packages/gapjack-*-web "$build"/packages/gapjack-*-web.zip "$GAPJACK_ROOT"/
  ls -d "$GAPJACK_ROOT"/gapjack-*-web "$GAPJACK_ROOT"/gapjack-*-web.zip
  ;;
*)
  echo "usage: $0 [debian | windows | web]" >&2
  exit 2
  ;;
esac
