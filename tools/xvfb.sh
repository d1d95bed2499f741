# An X server of our own for scripts that need a real display: on the first free display number,
# with no window manager. Source this file; call gapjack_stop_xvfb when done (an EXIT trap is best).

gapjack_start_xvfb() {
  local numberFile tries
  numberFile=$(mktemp)
  # -displayfd picks a free display itself, so several scripts can start servers at once.
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$numberFile" 2>/dev/null &
  GAPJACK_XVFB_PID=$!
  for tries in $(seq 100); do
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
  # Qt must talk to this server, not draw off screen as the other tests do.
  unset QT_QPA_PLATFORM WAYLAND_DISPLAY
}

gapjack_stop_xvfb() {
  if [ -n "${GAPJACK_XVFB_PID:-}" ]; then
    kill "$GAPJACK_XVFB_PID" 2>/dev/null || true
    wait "$GAPJACK_XVFB_PID" 2>/dev/null || true
    GAPJACK_XVFB_PID=
  fi
}
