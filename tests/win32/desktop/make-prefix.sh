#!/usr/bin/env bash
# Makes the Wine prefix in which the desktop tests run the game at one DPI: the build's test
# settings (tests/wine-prefix.reg), a display without a window manager, Arial, and the DPI as the
# system's text size (LogPixels). A prefix made from the same settings before is kept: making one
# takes about 20 s. Leaves nothing of Wine running.
#   make-prefix.sh PREFIX DPI
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
wine_run=$here/../../wine-run.sh

if [ $# -ne 2 ] || ! [[ $2 =~ ^[0-9]+$ ]]; then
  echo "usage: $0 PREFIX DPI" >&2
  exit 2
fi
prefix=$(realpath -m "$1")
dpi=$2
settings=("$here/../../wine-prefix.reg" "$here/desktop-prefix.reg")
stamp="$prefix/gapjack-desktop.stamp"
wanted="dpi=$dpi $(cat "${settings[@]}" | sha256sum | cut -c1-16)"
if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$wanted" ]; then
  exit 0
fi

# Whatever this stops, the prefix's server ends with it.
trap '"$wine_run" "$prefix" --stop' EXIT
"$wine_run" "$prefix" --start
export WINEPREFIX=$prefix WINEDEBUG=-all
unset DISPLAY WAYLAND_DISPLAY
wine regedit /S "Z:${here//\//\\}\\desktop-prefix.reg" </dev/null >/dev/null 2>&1
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f </dev/null >/dev/null 2>&1
echo "$wanted" >"$stamp"
