#!/usr/bin/env bash
# A desktop test leaves nothing running however it ends: killed outright in the middle (as ctest
# kills a test at its time-out, when no exit trap runs) or ended by its program. Each run carries a
# probe in its environment, which everything it starts inherits, the session bus's daemons
# included; a few seconds after the end no process may carry it, and the X server that was asked
# to end has removed its socket.
# Usage: desktop-leftovers.sh
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
fail() {
  echo "FAIL [$1]: $2" >&2
  failures=$((failures + 1))
}

# The processes that carry the probe $1, one "pid name" line each.
probed() {
  local environ pid
  for environ in $(grep -lzxF "GAPJACK_LEFTOVER_PROBE=$1" /proc/[0-9]*/environ 2>/dev/null || true); do
    pid=${environ#/proc/}
    pid=${pid%/environ}
    echo "$pid $(cat "/proc/$pid/comm" 2>/dev/null)"
  done
}

# Waits up to five seconds until no process carries the probe $2; a failure of case $1 lists those
# left, which are then ended here.
expectNothingLeft() {
  local name=$1 probe=$2 deadline=$((SECONDS + 5)) left
  while left=$(probed "$probe") && [ -n "$left" ] && [ "$SECONDS" -lt "$deadline" ]; do
    sleep 0.1
  done
  [ -z "$left" ] && return 0
  fail "$name" "left running: $(tr '\n' ',' <<<"$left")"
  cut -d' ' -f1 <<<"$left" | xargs -r kill -KILL 2>/dev/null || true
}

# The X server's socket goes with it. Another server may take its display number at once, so the
# socket is known by its inode while the program ran ($2 holds the line the program wrote). The
# server keeps no lock file: -displayfd leaves it out.
expectDisplayFreed() {
  local name=$1 display socketInode
  read -r display socketInode <"$2"
  display=${display#:}
  [ "$(stat -c %i "/tmp/.X11-unix/X$display" 2>/dev/null)" = "$socketInode" ] \
    && fail "$name" "the socket of display :$display is left"
  return 0
}

# Stands in for a test program: writes which display it runs on and the inode of its server's
# socket, then waits, or ends with status 3 when told "end".
program=$work/program
cat >"$program" <<'PROGRAM'
#!/bin/sh
echo "$DISPLAY $(stat -c %i "/tmp/.X11-unix/X${DISPLAY#:}")" >"$GAPJACK_PROGRAM_STARTED.new"
mv "$GAPJACK_PROGRAM_STARTED.new" "$GAPJACK_PROGRAM_STARTED"
[ "${1:-}" = end ] && exit 3
exec sleep 600
PROGRAM
chmod +x "$program"

# Kills $1 and every process below it with SIGKILL, as ctest kills a test at its time-out: each is
# stopped first, so that it starts no more, then its children are killed, then it.
killTree() {
  local pid=$1 status
  kill -STOP "$pid" 2>/dev/null || return 0
  for status in $(grep -lE "^PPid:[[:space:]]+$pid\$" /proc/[0-9]*/status 2>/dev/null || true); do
    status=${status#/proc/}
    killTree "${status%/status}"
  done
  kill -KILL "$pid" 2>/dev/null || true
}

# Runs a desktop script ($3...) whose program waits, and once it runs, with the
# display, both buses, the registry and the window manager up, kills the script with SIGKILL: the
# script alone when $2 is "script", or with every process below it when $2 is "tree".
killedInTheMiddle() {
  local name=$1 how=$2 probe="$1-$$-$RANDOM" started=$work/$1.started pid tries shown helper
  shift 2
  GAPJACK_LEFTOVER_PROBE=$probe GAPJACK_PROGRAM_STARTED=$started "$@" >"$work/$name.log" 2>&1 &
  pid=$!
  for tries in $(seq 300); do
    [ -e "$started" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if [ ! -e "$started" ]; then
    fail "$name" "the program never started: $(cat "$work/$name.log")"
    kill -KILL "$pid" 2>/dev/null || true
  else
    shown=$(probed "$probe" | cut -d' ' -f2 | sort | tr '\n' ' ')
    for helper in Xvfb dbus-daemon at-spi-bus-laun at-spi2-registr openbox sleep; do
      grep -qw -- "$helper" <<<"$shown" || fail "$name" "no $helper among what the script started: $shown"
    done
    [ "$(grep -ow dbus-daemon <<<"$shown" | wc -l)" -ge 2 ] || fail "$name" "not both buses: $shown"
    case $how in
      script) kill -KILL "$pid" ;;
      tree) killTree "$pid" ;;
    esac
  fi
  wait "$pid" 2>/dev/null || true
  expectNothingLeft "$name" "$probe"
  # Killed outright along with the script, the X server has no chance to remove its socket; the
  # next server on that display takes it over.
  [ "$how" = script ] && [ -e "$started" ] && expectDisplayFreed "$name" "$started"
  return 0
}

killedInTheMiddle on-desktop script "$here/on-desktop.sh" "$program"
killedInTheMiddle on-desktop-as-ctest-kills tree "$here/on-desktop.sh" "$program"
killedInTheMiddle screen-reader-bus script "$here/screen-reader-bus.sh" "$program"

# Ended by its program, the script ends with the program's status and leaves nothing either.
probe="normal-end-$$-$RANDOM"
status=0
GAPJACK_LEFTOVER_PROBE=$probe GAPJACK_PROGRAM_STARTED=$work/normal.started "$here/on-desktop.sh" "$program" end \
  >"$work/normal.log" 2>&1 || status=$?
[ "$status" = 3 ] || fail normal "exit status $status, not the program's 3: $(cat "$work/normal.log")"
expectNothingLeft normal "$probe"
[ -e "$work/normal.started" ] && expectDisplayFreed normal "$work/normal.started"

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "desktop scripts: nothing left running when killed outright in the middle or ended by their program"
