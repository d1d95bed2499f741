#!/usr/bin/env bash
# Makes docs/screenshot.png: the table in the middle of a hand, the two outer cards turned, the
# middle card face down, the odds announced and Bet and Stand offered. Runs the game on an X server
# of its own and antes until the deck deals a hand with a spread (a pair settles at once, and a
# consecutive hand announces no spread).
set -euo pipefail
source "$(dirname "$0")/common.sh"
gapjack_install_packages
gapjack_build
source "$GAPJACK_ROOT/tools/display.sh"

output=$GAPJACK_ROOT/docs/screenshot.png
gamePid=
trap '[ -n "$gamePid" ] && kill "$gamePid" 2>/dev/null; gapjack_stop_display' EXIT

gapjack_start_display
"$GAPJACK_BUILD/bin/gapjack" &
gamePid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Gapjack$' | head -n1)

# Waits up to ten seconds until the table shows the control $1; prints what it shows.
waitFor() {
  local tries shown
  for tries in $(seq 50); do
    shown=$(gapjack_accessible_windows 5)
    if grep -qFx "  push button|$1" <<<"$shown"; then
      echo "$shown"
      return 0
    fi
    sleep 0.2
  done
  echo "the table never offered $1" >&2
  return 1
}

for hand in $(seq 17); do
  waitFor "Ante Up" >/dev/null
  gapjack_press_keys Return
  # The deal takes two timed waits; a pair is settled with a flash of about 1.5 seconds.
  sleep 1
  shown=$(gapjack_accessible_windows 5)
  if grep -qFx "  push button|Bet" <<<"$shown"; then
    if grep -qE '^  label\|Spread [0-9]+ pays [0-9]+:1$' <<<"$shown"; then
      mkdir -p "$(dirname "$output")"
      import -window "$window" "$output"
      echo "Wrote $output: $(grep -E 'Spread' <<<"$shown" | cut -d'|' -f2)"
      exit 0
    fi
    gapjack_press_keys Shift
  fi
done
echo "no hand with a spread in a whole deck" >&2
exit 1
