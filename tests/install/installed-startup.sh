#!/usr/bin/env bash
# Starts the installed program on a display of its own. Intact, it opens the table waiting for the
# ante, also from a folder whose name is not valid text. With its card library missing, cut short,
# lacking an operation, or a FIFO in its place, it shows only the box that names the library, and
# ends with a failure status once the box is dismissed. A card library in the current folder is
# never looked at: the system calls show no access to it.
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

# Waits up to ten seconds for the program to end; sets status to its exit status, or "running".
# Run in this shell, not in a subshell: only the program's parent can learn how it ended.
waitForExit() {
  local pid=$1 tries
  for tries in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  status=0
  if kill -0 "$pid" 2>/dev/null; then
    # The program, also where it runs under strace, which outlives a plain kill.
    local child
    for child in /proc/[0-9]*/status; do
      grep -qx "PPid:[[:space:]]*$pid" "$child" 2>/dev/null && child=${child#/proc/} && kill -KILL "${child%/status}" 2>/dev/null
    done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    status=running
  else
    wait "$pid" || status=$?
  fi
}

# Each case runs a copy of the installed tree, which also shows the tree can be moved.
installedCopy() {
  cp -a "$work/installed" "$work/$1"
  echo "$work/$1"
}

# Starts the program in the background from a folder (this script's own unless named), its calls
# that name files traced into a file when one is named; sets pid.
startProgram() {
  local name=$1 prefix=$2 folder=${3:-.} trace=${4:-}
  if [ -n "$trace" ]; then
    (cd "$folder" && exec strace -f -qq -e trace=%file,chdir -o "$trace" "$prefix/bin/gapjack") 2>"$work/$name.log" &
  else
    (cd "$folder" && exec "$prefix/bin/gapjack") 2>"$work/$name.log" &
  fi
  pid=$!
}

expectTable() {
  local name=$1 prefix=$2 shown status
  startProgram "$@"
  shown=$(gapjack_accessible_windows 20 || true)
  grep -qFx 'frame|Gapjack' <<<"$shown" || fail "$name" "no table window; shown: $shown
the program said: $(cat "$work/$name.log")"
  grep -qFx '  status bar|Place ante to deal' <<<"$shown" || fail "$name" "the table does not wait for the ante"
  grep -q '^alert|' <<<"$shown" && fail "$name" "a message box showed"
  gapjack_press_keys ctrl+q
  waitForExit "$pid"
  [ "$status" = 0 ] || fail "$name" "exit status $status after Quit"
}

expectFailureBox() {
  local name=$1 prefix=$2 shown status expected
  expected=$(printf '%s\n' 'alert|Gapjack' '  label|Sorry. Unable to locate or open libCardFaces.so' '  push button|OK')
  startProgram "$@"
  shown=$(gapjack_accessible_windows 20 || true)
  [ "$shown" = "$expected" ] || fail "$name" "expected only the failure box; shown:
$shown"
  gapjack_press_keys Return
  waitForExit "$pid"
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

fifo=$(installedCopy fifo)
rm "$fifo/lib/gapjack/libCardFaces.so"
mkfifo "$fifo/lib/gapjack/libCardFaces.so"
expectFailureBox fifo "$fifo"

# The trace names the program's own library, and never the one in the bait folder, by its full
# name or by a relative one.
expectBaitUntouched() {
  local name=$1 trace=$2 touched
  grep -q 'lib/gapjack/libCardFaces\.so"' "$trace" || fail "$name" "the trace shows no look for the program's own library"
  touched=$(grep -E -e "\"$bait/libCardFaces\.so\"" -e '"([^/"][^"]*)?libCardFaces\.so"' "$trace" || true)
  [ -z "$touched" ] || fail "$name" "the current folder's library was looked at: $(head -n3 <<<"$touched")"
}

# Qt, unable to name the program's folder, looks for its settings and plugins by relative names:
# the program must have left the folder it was started from before any such look.
expectStartFolderLeft() {
  local name=$1 trace=$2 left relative
  left=$(grep -n ' chdir("/' "$trace" | head -n1 | cut -d: -f1)
  relative=$(grep -nE '(AT_FDCWD, |[0-9]  (access|stat|lstat|open|readlink)\()"[^/"]' "$trace" | head -n1 || true)
  [ -z "$relative" ] && return 0
  [ -n "$left" ] && [ "$left" -lt "${relative%%:*}" ] \
    || fail "$name" "a relative name looked up in the start folder: ${relative#*:}"
}

# Qt names a folder that is not valid text "."; the program finds its own all the same, and never
# the library in the current folder, with or without one of its own.
bait=$work/bait
mkdir "$bait"
cp "$work/installed/lib/gapjack/libCardFaces.so" "$bait/"
strange=$(installedCopy $'caf\xe9 \xff')
expectTable not-text "$strange" "$bait" "$work/not-text.trace"
expectBaitUntouched not-text "$work/not-text.trace"
expectStartFolderLeft not-text "$work/not-text.trace"
rm "$strange/lib/gapjack/libCardFaces.so"
expectFailureBox not-text-missing "$strange" "$bait" "$work/not-text-missing.trace"
expectBaitUntouched not-text-missing "$work/not-text-missing.trace"
expectStartFolderLeft not-text-missing "$work/not-text-missing.trace"

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "installed start-up: the table when intact, also in a folder whose name is not text; the failure box for a missing, truncated, incomplete or FIFO card library; the current folder untouched"
