#!/usr/bin/env bash
# Runs the Windows build's programs under Wine, headless, in a Wine prefix of the build's own.
#
#   wine-run.sh PREFIX PROGRAM.exe [ARGUMENT...]   runs the program; its exit code is the result
#   wine-run.sh PREFIX --start                     makes the prefix if it is new, starts its services
#                                                  and keeps its wineserver running until --stop
#   wine-run.sh PREFIX --stop                      ends the wineserver and every program in the prefix
#
# The build's tests run through the first form (CMake's cross-compiling emulator); the other two
# surround them, so parallel tests never race to make the prefix and nothing stays running after.
set -euo pipefail

if [ $# -lt 2 ]; then
  echo "usage: $0 PREFIX PROGRAM.exe [ARGUMENT...] | PREFIX --start | PREFIX --stop" >&2
  exit 2
fi

# Wine takes only an absolute prefix.
WINEPREFIX=$(realpath -m "$1")
export WINEPREFIX
shift
export WINEDEBUG=-all
# No .NET and no Gecko: installing them would ask with dialogs. No menu builder: it would write
# menu entries and file associations into the caller's home.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# Most programs here open no window: Wine keeps off any display the caller has, unless the caller
# names one in GAPJACK_WINE_DISPLAY, for a prefix whose windows a test drives; the desktop takes
# its driver when the prefix starts.
unset DISPLAY WAYLAND_DISPLAY
if [ -n "${GAPJACK_WINE_DISPLAY:-}" ]; then
  export DISPLAY=$GAPJACK_WINE_DISPLAY
fi

boot_log=$WINEPREFIX.log

case $1 in
--start)
  mkdir -p "$WINEPREFIX"
  # The server, and the services the boot starts, stay after this script: their output goes to
  # files, or they would hold the caller's pipes open until --stop.
  wineserver -p </dev/null >/dev/null 2>&1 || true
  if [ -f "$WINEPREFIX/system.reg" ]; then
    boot=(wineboot)
  else
    echo "Making the Wine prefix $WINEPREFIX"
    boot=(wineboot --init)
  fi
  # The test settings go in at every start, so a changed file reaches a prefix made before it.
  # The desktop reads its driver when it starts, and the boot has started it: Wine starts once
  # more, now with the settings.
  settings=$(realpath "$(dirname "$0")/wine-prefix.reg")
  if ! { "${boot[@]}" && wine regedit /S "Z:${settings//\//\\}" &&
    wineserver -k && wineserver -w && wineserver -p && wineboot; } </dev/null >"$boot_log" 2>&1; then
    echo "Wine could not make or start $WINEPREFIX:" >&2
    cat "$boot_log" >&2
    exit 1
  fi
  ;;
--stop)
  # A prefix never made has nothing running.
  [ -d "$WINEPREFIX" ] || exit 0
  wineserver -k 2>/dev/null || true
  # Returns once the server has gone, so nothing of Wine outlives the caller.
  wineserver -w
  ;;
*)
  exec wine "$@"
  ;;
esac
