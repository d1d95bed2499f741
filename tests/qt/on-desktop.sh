#!/usr/bin/env bash
# Runs a test program on a display of its own with a light window manager, as a player's desktop
# would show the game: windows get frames, and another window can lie over the table.
# Usage: on-desktop.sh [WIDTHxHEIGHT] program [arguments...]
set -euo pipefail
source "$(dirname "$0")/../../tools/display.sh"

size=1024x768
if [[ $1 =~ ^[0-9]+x[0-9]+$ ]]; then
  size=$1
  shift
fi
trap gapjack_stop_display EXIT
gapjack_start_display "$size"
gapjack_start_window_manager
QT_QPA_PLATFORM=xcb "$@"
