#!/usr/bin/env bash
# Starts the installed program on a display of its own. Intact, it opens the table waiting for the
# ante. With its card library missing, cut short, or lacking an operation, it shows only the box
# that names the library, and ends with a failure status once the box is dismissed.
# Usage: installed-startup.sh <build dir> <card library that lacks an operation>
set -euo pipefail

build=$1
incompleteLibrary=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../tools/xvfb.sh"

work=$(mktemp -d)
busPid=
cleanup() {
  [ -n "$busPid" ] && kill "$busPid" 2>/dev/null
  gapjack_stop_xvfb
  rm -rf "$work"
}
trap cleanup EXIT

failures=0
fail() {
  echo "FAIL [$1]: $2" >&2
  failures=$((failures + 1))
}

# A session bus of our own, so the program's accessibility bridge can tell us what its windows
# show; the desktop's accessibility services start on it when first asked for.
startSessionBus() {
  dbus-daemon --session --fork --nopidfile --print-address=3 --print-pid=4 \
    3>"$work/bus-address" 4>"$work/bus-pid" </dev/null >/dev/null 2>&1
  DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus-address")
  busPid=$(head -n1 "$work/bus-pid")
  export DBUS_SESSION_BUS_ADDRESS
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  # Starts the accessibility bus before the program looks for it.
  /usr/bin/python3 "$here/accessible-windows.py" Gapjack 0 >/dev/null 2>&1 || true
}

# Waits up to ten seconds for the program to end; prints its exit status, or "running".
waitForExit() {
  local pid=$1 tries
  for tries in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo running
  else
    local status=0
    wait "$pid" || status=$?
    echo "$status"
  fi
}

pressKeys() {
  local window
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Gapjack$' | head -n1)
  xdotool windowfocus --sync "$window"
  xdotool key "$1"
}

# Each case runs a copy of the installed tree, which also shows the tree can be moved.
installedCopy() {
  local copy="$work/$1"
  cp -a "$work/installed" "$copy"
  echo "$copy"
}

expectTable() {
  local name=$1 prefix=$2 pid shownWindows status
  "$prefix/bin/gapjack" 2>"$work/$name.log" &
  pid=$!
  shownWindows=$(/usr/bin/python3 "$here/accessible-windows.py" Gapjack 20 || true)
  grep -qFx 'frame|Gapjack' <<<"$shownWindows" || fail "$name" "no table window; shown: $shownWindows"
  grep -qFx '  label|Place ante to deal' <<<"$shownWindows" || fail "$name" "table not waiting for the ante"
  grep -q '^alert|' <<<"$shownWindows" && fail "$name" "a message box showed"
  pressKeys ctrl+q
  status=$(waitForExit "$pid")
  [ "$status" = 0 ] || fail "$name" "exit status $status after Quit"
}

expectFailureBox() {
  local name=$1 prefix=$2 pid shownWindows status expected
  expected=$(printf '%s\n' 'alert|Gapjack' '  label|Sorry. Unable to locate or open libCardFaces.so' '  push button|OK')
  "$prefix/bin/gapjack" 2>"$work/$name.log" &
  pid=$!
  shownWindows=$(/usr/bin/python3 "$here/accessible-windows.py" Gapjack 20 || true)
  [ "$shownWindows" = "$expected" ] || fail "$name" "expected only the failure box; shown:
$shownWindows"
  pressKeys Return
  status=$(waitForExit "$pid")
  case $status in
    0) fail "$name" "exit status 0 after the failure" ;;
    running) fail "$name" "still running after the box was dismissed" ;;
  esac
}

cmake --install "$build" --prefix "$work/installed" >/dev/null
gapjack_start_xvfb
startSessionBus

expectTable intact "$(installedCopy intact)"

missing=$(installedCopy missing)
rm "$missing/lib/gapjack/libCardFaces.so"
expectFailureBox missing "$missing"

truncated=$(installedCopy truncated)
head -c 1000 "$work/installed/lib/gapjack/libCardFaces.so" >"$truncated/lib/gapjack/libCardFaces.so"
expectFailureBox truncated "$truncated"

incomplete=$(installedCopy incomplete)
cp "$incompleteLibrary" "$incomplete/lib/gapjack/libCardFaces.so"
expectFailureBox incomplete "$incomplete"

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "installed start-up: table when intact; failure box for a missing, truncated or incomplete card library"
