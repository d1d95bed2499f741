# Shared by run.sh and test.sh: install what the build needs, then configure and build once.
set -euo pipefail

GAPJACK_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
GAPJACK_BUILD=${GAPJACK_BUILD:-$GAPJACK_ROOT/build}

# Debian 12 packages the build, the game and its tests need.
GAPJACK_PACKAGES=(
  cmake g++ make pkg-config
  qt6-base-dev libgl-dev libglib2.0-dev
  libgtest-dev libbenchmark-dev
  fonts-liberation
  desktop-file-utils appstream
  dpkg-dev file
  xvfb xauth xdotool x11-utils imagemagick strace
  dbus-daemon at-spi2-core python3-gi gir1.2-atspi-2.0
)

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
