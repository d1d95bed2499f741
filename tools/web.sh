# Sourced by run.sh, package.sh and tools/web-tests.sh: the game built with Emscripten, in a tree
# of its own beside the ordinary one, whose folder site/ is the whole site (the page, the program,
# the card pictures drawn by the Linux build in $GAPJACK_BUILD, the help page, the icons, the
# manifest and the service worker).

# Emscripten's own JavaScript steps look for their modules where Debian puts them, which
# NodeSource's node does not search.
export NODE_PATH=/usr/share/nodejs

# Configures the tree and prints its folder.
gapjack_configure_web() {
  local build=${GAPJACK_WEB_BUILD:-$GAPJACK_BUILD-web}
  # The toolchain counts only when the tree is first made.
  local configure=(cmake)
  [ -f "$build/CMakeCache.txt" ] || configure=(emcmake cmake)
  "${configure[@]}" -S "$GAPJACK_ROOT" -B "$build" -DCMAKE_BUILD_TYPE=Release -DGAPJACK_FRONTEND=emscripten \
    -DGAPJACK_HOST_BUILD="$GAPJACK_BUILD" >/dev/null || return 1
  echo "$build"
}

# Serves the site on 127.0.0.1 with Python's own server until interrupted, and opens it in the
# desktop's browser where there is a desktop.
gapjack_serve_page() {
  local site=$1 port=${GAPJACK_WEB_PORT:-8000}
  local address="http://127.0.0.1:$port/"
  echo "Gapjack is at $address (Ctrl+C ends the server)"
  if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && command -v xdg-open >/dev/null; then
    (sleep 1 && xdg-open "$address" >/dev/null 2>&1) &
  fi
  exec python3 -m http.server --bind 127.0.0.1 --directory "$site" "$port"
}

# The versions the browser tests and the page's benchmark were written against, the browsers'
# drivers (Chromium's, and Firefox's over WebDriver BiDi; neither fetches a browser) and the
# accessibility checker; npm installs them into the build tree's npm/ folder.
GAPJACK_PLAYWRIGHT=playwright-core@1.66.0
GAPJACK_PUPPETEER=puppeteer-core@26.2.0
GAPJACK_AXE=axe-core@4.14.1

gapjack_install_playwright() {
  local build=$1 package missing=0
  for package in "$GAPJACK_PLAYWRIGHT" "$GAPJACK_PUPPETEER" "$GAPJACK_AXE"; do
    [ -d "$build/npm/node_modules/${package%@*}" ] || missing=1
  done
  [ "$missing" = 0 ] ||
    npm install --no-audit --no-fund --silent --prefix "$build/npm" "$GAPJACK_PLAYWRIGHT" "$GAPJACK_PUPPETEER" "$GAPJACK_AXE"
}
