# A display of our own for scripts that drive the program from outside: an X server on the first
# free display number, with no window manager, and a session bus on which the program's
# accessibility bridge tells what its windows show (read with tools/accessible-windows.py).
# Source this file, then call gapjack_start_display (optionally with a screen size, 1024x768 unless
# told), and gapjack_stop_display when done (an EXIT trap is best). gapjack_start_window_manager
# adds a light window manager, as a desktop has. Whatever these start ends once the script has
# ended, however it ended (gapjack_end_with_script).

GAPJACK_TOOLS=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# Marks everything the script starts from now on with an entry in its environment, and sets a
# watcher outside the script on it: once the script has ended, the watcher ends every process so
# marked. An EXIT trap does not run when the script is killed outright, as ctest kills a test at
# its time-out, and the session bus forks away from the script, out of reach of a kill of its
# children; the mark is inherited by all, the bus's own daemons included.
gapjack_end_with_script() {
  local watching=
  GAPJACK_DISPLAY_OWNER="$$-$RANDOM$RANDOM"
  # In a session of its own, it outlives a kill of the script's process group or of its children.
  read -r -t 10 watching < <(setsid -f /usr/bin/python3 "$GAPJACK_TOOLS/clean-up-after.py" "$$" \
    "GAPJACK_DISPLAY_OWNER=$GAPJACK_DISPLAY_OWNER" </dev/null 2>/dev/null) || true
  if [ "$watching" != watching ]; then
    echo "could not set a watcher on this script's processes" >&2
    return 1
  fi
  export GAPJACK_DISPLAY_OWNER
}

gapjack_start_display() {
  local size=${1:-1024x768} numberFile tries
  gapjack_end_with_script || return 1
  numberFile=$(mktemp)
  # -displayfd picks a free display itself, so several scripts can start servers at once.
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$numberFile" </dev/null >/dev/null 2>&1 &
  GAPJACK_XVFB_PID=$!
  # Bounds that a loaded machine, starting several servers at once, stays well inside.
  for tries in $(seq 300); do
    grep -q '^[0-9]' "$numberFile" && break
    kill -0 "$GAPJACK_XVFB_PID" 2>/dev/null || break
    sleep 0.1
  done
  if ! grep -q '^[0-9]' "$numberFile"; then
    rm -f "$numberFile"
    echo "Xvfb did not start" >&2
    return 1
  fi
  DISPLAY=":$(head -n1 "$numberFile")"
  export DISPLAY
  rm -f "$numberFile"
  # Qt must talk to this server, not draw off screen as the unit tests do.
  unset QT_QPA_PLATFORM WAYLAND_DISPLAY

  local busFile
  busFile=$(mktemp)
  dbus-daemon --session --fork --nopidfile --print-address=3 --print-pid=4 \
    3>"$busFile" 4>"$busFile.pid" </dev/null >/dev/null 2>&1
  DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$busFile")
  GAPJACK_BUS_PID=$(head -n1 "$busFile.pid")
  rm -f "$busFile" "$busFile.pid"
  export DBUS_SESSION_BUS_ADDRESS
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  # Asking once starts the accessibility bus, so the program finds it when it starts.
  gapjack_accessible_windows 0 >/dev/null 2>&1 || true
}

# Openbox on the display: it frames the windows, places them where they ask and tells the work
# area. Returns once it manages the screen.
gapjack_start_window_manager() {
  local tries
  openbox --sm-disable </dev/null >/dev/null 2>&1 &
  GAPJACK_WM_PID=$!
  for tries in $(seq 400); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    kill -0 "$GAPJACK_WM_PID" 2>/dev/null || break
    sleep 0.05
  done
  echo "openbox did not start" >&2
  return 1
}

gapjack_stop_display() {
  if [ -n "${GAPJACK_WM_PID:-}" ]; then
    kill "$GAPJACK_WM_PID" 2>/dev/null
    wait "$GAPJACK_WM_PID" 2>/dev/null
  fi
  [ -n "${GAPJACK_BUS_PID:-}" ] && kill "$GAPJACK_BUS_PID" 2>/dev/null
  if [ -n "${GAPJACK_XVFB_PID:-}" ]; then
    kill "$GAPJACK_XVFB_PID" 2>/dev/null
    wait "$GAPJACK_XVFB_PID" 2>/dev/null
  fi
  GAPJACK_WM_PID= GAPJACK_BUS_PID= GAPJACK_XVFB_PID=
  return 0
}

# What the program's windows show, one "role|name" line each; waits up to $1 seconds for a window.
# The system's own Python has the GObject bindings to the accessibility bus.
gapjack_accessible_windows() {
  /usr/bin/python3 "$GAPJACK_TOOLS/accessible-windows.py" Gapjack "$1"
}

# Sends keys to the program's visible window, which gets the focus first: with no window manager,
# keys sent to an unfocused window are dropped.
gapjack_press_keys() {
  local window
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Gapjack$' | head -n1)
  [ -n "$window" ] || { echo "no window titled Gapjack" >&2; return 1; }
  xdotool windowfocus --sync "$window"
  xdotool key "$@"
}
