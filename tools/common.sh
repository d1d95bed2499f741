# The scripts' shared steps: install the Debian packages that the build, the game and its tests
# need, then configure and build once. Sourced by run.sh, test.sh, bench.sh, package.sh,
# tools/screenshot.sh and tools/update-references.sh, each of which sets its own shell options.

GAPJACK_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
GAPJACK_BUILD=${GAPJACK_BUILD:-$GAPJACK_ROOT/build}

# Debian 12 packages the build, the game and its tests need.
GAPJACK_PACKAGES=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-svg-dev libgl-dev libglib2.0-dev
  libgtest-dev libbenchmark-dev
  fonts-liberation
  # The desktop's default face, which the menu bar and the About box use in the reference pictures.
  fonts-dejavu-core
  desktop-file-utils appstream librsvg2-bin
  dpkg-dev file lintian
  xvfb xauth xdotool x11-utils imagemagick openbox tzdata strace
  dbus-daemon at-spi2-core python3-gi gir1.2-atspi-2.0
  # The Windows build: MinGW-w64's compilers with the POSIX threading model, GoogleTest's sources
  # to build for Windows, and Wine to run its tests.
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
  mingw-w64-x86-64-dev googletest wine wine64
  # Its desktop tests: scripts that drive it on Xvfb with xdotool and read the screen with
  # ImageMagick (both above).
  python3
  # The Windows installer's maker and its table reader.
  wixl msitools
  # The browser's build: Emscripten, and node to run its tests; the page's tests' browsers:
  # Chromium, Firefox ESR, and WebKitGTK's driver with its MiniBrowser (run on Xvfb, above).
  emscripten nodejs chromium firefox-esr webkit2gtk-driver
)
# npm comes with NodeSource's node, which Debian's npm package would conflict with.
command -v npm >/dev/null || GAPJACK_PACKAGES+=(npm)

gapjack_missing_packages() {
  local pkg
  for pkg in "${GAPJACK_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || echo "$pkg"
  done
}

gapjack_install_packages() {
  local missing
  missing=$(gapjack_missing_packages | tr '\n' ' ')
  [ -z "${missing// /}" ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: $missing"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    # shellcheck disable=SC2086
    apt-get install -y -qq --no-install-recommends $missing
  else
    echo "Missing Debian packages. Install them with:" >&2
    echo "  sudo apt-get install $missing" >&2
    exit 1
  fi
}

gapjack_build() {
  cmake -S "$GAPJACK_ROOT" -B "$GAPJACK_BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$GAPJACK_BUILD" --parallel "$(nproc)"
}

# Configures the Windows cross build, beside the ordinary tree so runs with different trees keep
# apart, and prints its folder. Its pictures are drawn by the Linux build in $GAPJACK_BUILD.
gapjack_configure_windows() {
  local build=${GAPJACK_WIN64_BUILD:-$GAPJACK_BUILD-win64}
  # The toolchain counts only when the tree is first made; CMake warns if it is given again.
  local toolchain=()
  [ -f "$build/CMakeCache.txt" ] || toolchain=(--toolchain "$GAPJACK_ROOT/cmake/mingw-w64.cmake")
  # The front-end is named, so a tree first made before the Windows window existed builds it too.
  cmake -S "$GAPJACK_ROOT" -B "$build" "${toolchain[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DGAPJACK_FRONTEND=win32 -DGAPJACK_HOST_BUILD="$GAPJACK_BUILD" >/dev/null || return 1
  echo "$build"
}
