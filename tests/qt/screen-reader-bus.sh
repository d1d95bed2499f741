#!/usr/bin/env bash
# Plays the game through the accessibility bus, as a screen reader's user would, on a display of
# its own with a window manager: the focus and what it says at every step, and hidden buttons
# that cannot be pressed (screen-reader-bus.py).
# Usage: screen-reader-bus.sh <gapjack program>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../tools/display.sh"

program=$1
gamePid=
trap '[ -n "$gamePid" ] && kill "$gamePid" 2>/dev/null; gapjack_stop_display' EXIT
gapjack_start_display
gapjack_start_window_manager
"$program" 2>/dev/null &
gamePid=$!
/usr/bin/python3 "$here/screen-reader-bus.py"
