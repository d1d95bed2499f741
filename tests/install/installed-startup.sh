#!/usr/bin/env bash
# Starts the installed program on a display of its own. Intact, it opens the table waiting for the
# ante. With its card library missing, cut short, or lacking an operation, it shows only the box
# that names the library, and ends with a failure status once the box is dismissed.
# Usage: installed-startup.sh <build dir> <card library that lacks an operation>
set -euo pipefail

build=$1
incompleteLibrary=$2
source "$(dirname "$0")/../../tools/display.sh"

work=$(mktemp -d)
trap 'gapjack_stop_display; rm -rf "$work"' EXIT

failures=0
fail() {
  echo "FAIL [$1]: $2" >&2
  failures=$((failures + 1))
}

# Waits up to ten seconds for the program to end; prints its exit status, or "running".
waitForExit() {
  local pid=$1 tries status=0
  for tries in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo running
  else
    wait "$pid" || status=$?
    echo "$status"
  fi
}

# Each case runs a copy of the installed tree, which also shows the tree can be moved.
installedCopy() {
  cp -a "$work/installed" "$work/$1"
  echo "$work/$1"
}

expectTable() {
  local name=$1 prefix=$2 pid shown status
  "$prefix/bin/gapjack" 2>"$work/$name.log" &
  pid=$!
  shown=$(gapjack_accessible_windows 20 || true)
  grep -qFx 'frame|Gapjack' <<<"$shown" || fail "$name" "no table window; shown: $shown"
  grep -qFx '  label|Place ante to deal' <<<"$shown" || fail "$name" "the table does not wait for the ante"
  grep -q '^alert|' <<<"$shown" && fail "$name" "a message box showed"
  gapjack_press_keys ctrl+q
  status=$(waitForExit "$pid")
  [ "$status" = 0 ] || fail "$name" "exit status $status after Quit"
}

expectFailureBox() {
  local name=$1 prefix=$2 pid shown status expected
  expected=$(printf '%s\n' 'alert|Gapjack' '  label|Sorry. Unable to locate or open libCardFaces.so' '  push button|OK')
  "$prefix/bin/gapjack" 2>"$work/$name.log" &
  pid=$!
  shown=$(gapjack_accessible_windows 20 || true)
  [ "$shown" = "$expected" ] || fail "$name" "expected only the failure box; shown:
$shown"
  gapjack_press_keys Return
  status=$(waitForExit "$pid")
  case $status in
    0) fail "$name" "exit status 0 after the failure" ;;
    running) fail "$name" "still running after the box was dismissed" ;;
  esac
}

cmake --install "$build" --prefix "$work/installed" >/dev/null
gapjack_start_display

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
echo "installed start-up: the table when intact; the failure box for a missing, truncated or incomplete card library"
