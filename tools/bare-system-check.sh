#!/usr/bin/env bash
# Checks the Debian package on a bare Debian 12: makes the base system with debootstrap, installs
# the package there with apt-get as a user would, then starts `gapjack` from PATH as an ordinary
# user on an X server inside that system and saves a screenshot of the screen to look at.
# Prints what apt-get added for the game, and fails when the game does not show its window.
# Run as root, with the Debian mirror reachable; nothing outside a fresh folder under /var/tmp is
# changed, and the folder is removed at the end.
# Usage: tools/bare-system-check.sh <gapjack_*.deb> <screenshot.png> [apt-get option...]
#   e.g. --no-install-recommends, to check that the dependencies alone suffice.
# GAPJACK_BARE_BASE may name a tree that debootstrap made before, copied instead of made afresh.
set -euo pipefail

if ! command -v debootstrap >/dev/null; then
  echo "needs debootstrap: apt-get install debootstrap" >&2
  exit 2
fi
if [ $# -lt 2 ] || [ "$(id -u)" -ne 0 ]; then
  echo "usage (as root): $0 <gapjack_*.deb> <screenshot.png> [apt-get option...]" >&2
  exit 2
fi
package=$(realpath "$1")
screenshot=$(realpath "$2")
shift 2
aptOptions=("$@")

work=$(mktemp -d /var/tmp/gapjack-bare.XXXXXX)
root=$work/root
xvfbPid= gamePid=
cleanUp() {
  [ -n "$gamePid" ] && kill "$gamePid" 2>/dev/null
  [ -n "$xvfbPid" ] && kill "$xvfbPid" 2>/dev/null
  wait 2>/dev/null
  local mounted ok=1
  for mounted in "$root/dev" "$root/proc"; do
    mountpoint -q "$mounted" && { umount "$mounted" || umount -l "$mounted" || ok=0; }
  done
  # Never remove the tree while the system's /dev may still be mounted in it.
  if [ "$ok" = 1 ] && ! grep -qF " $root/" /proc/mounts; then
    rm -rf "$work"
  else
    echo "left $work in place: something is still mounted there" >&2
  fi
}
trap cleanUp EXIT

inRoot() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive "$@"; }
installedPackages() { inRoot dpkg-query -W -f '${Package}\n' | sort; }

if [ -n "${GAPJACK_BARE_BASE:-}" ]; then
  echo "== copying the base system from $GAPJACK_BARE_BASE"
  cp -a "$GAPJACK_BARE_BASE" "$root"
else
  echo "== debootstrap --variant=minbase bookworm"
  # debootstrap's own default mirror; the system's package sources are used from then on.
  debootstrap --variant=minbase bookworm "$root" >"$work/debootstrap.log" 2>&1 \
    || { tail -20 "$work/debootstrap.log" >&2; exit 1; }
fi
# The same Debian sources as this system: updates and security fixes included.
rm -f "$root/etc/apt/sources.list"
cp /etc/apt/sources.list "$root/etc/apt/" 2>/dev/null || true
cp /etc/apt/sources.list.d/*.sources /etc/apt/sources.list.d/*.list "$root/etc/apt/sources.list.d/" 2>/dev/null || true
cp /etc/resolv.conf "$root/etc/resolv.conf"
mount -t proc proc "$root/proc"
mount --bind /dev "$root/dev"

echo "== the base system: $(installedPackages | wc -l) packages"
inRoot apt-get update -qq
installedPackages >"$work/before"
cp "$package" "$root/tmp/"
echo "== apt-get install ${aptOptions[*]} ./$(basename "$package")"
inRoot sh -c "cd /tmp && apt-get install -y -q ${aptOptions[*]} ./$(basename "$package")" >"$work/install.log" 2>&1 \
  || { tail -30 "$work/install.log" >&2; exit 1; }
installedPackages >"$work/with-game"
echo "== added for the game: $(comm -13 "$work/before" "$work/with-game" | wc -l) packages"
comm -13 "$work/before" "$work/with-game" | tr "\n" " " | fold -s -w 100; echo

# The X server comes after, without its recommendations, so that it brings no fonts or toolkit
# the game should have brought itself.
inRoot apt-get install -y -q --no-install-recommends xvfb >"$work/xvfb.log" 2>&1 \
  || { tail -30 "$work/xvfb.log" >&2; exit 1; }
installedPackages >"$work/with-x"
echo "== added for the X server: $(comm -13 "$work/with-game" "$work/with-x" | tr '\n' ' ')"
if comm -13 "$work/with-game" "$work/with-x" | grep -E '^(fonts-|libqt6|qt6-)'; then
  echo "FAIL: the X server brought fonts or Qt, which would hide a missing dependency" >&2
  exit 1
fi
if inRoot sh -c 'command -v fc-match' >/dev/null; then
  echo "== fontconfig's face for Arial: $(inRoot fc-match Arial)"
fi

# A user of the system's own, with the PATH Debian gives users, starts the command by name.
inRoot useradd --create-home player
numberFile=$work/display
chroot "$root" Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp -fbdir /tmp 3>"$numberFile" \
  </dev/null >"$work/xvfb-run.log" 2>&1 &
xvfbPid=$!
for _ in $(seq 100); do
  grep -q '^[0-9]' "$numberFile" && break
  sleep 0.1
done
display=":$(head -n1 "$numberFile")"
echo "== the X server in the bare system is on $display"
chroot --userspec=player:player "$root" env -i HOME=/home/player USER=player DISPLAY="$display" \
  PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games sh -c 'cd && exec gapjack' \
  </dev/null >"$work/game.log" 2>&1 &
gamePid=$!

# The server's framebuffer is a file in the bare system; the window has come once the picture
# shows more than the black screen for a second.
frame=$root/tmp/Xvfb_screen0
shown=0
for _ in $(seq 30); do
  sleep 1
  kill -0 "$gamePid" 2>/dev/null || break
  if [ -f "$frame" ] && [ "$(convert "xwd:$frame" -format '%k' info:)" -gt 1 ]; then
    sleep 1
    shown=1
    break
  fi
done
[ -f "$frame" ] && convert "xwd:$frame" "$screenshot"
echo "== the game's output:"
cat "$work/game.log"
if [ "$shown" != 1 ] || ! kill -0 "$gamePid" 2>/dev/null; then
  echo "FAIL: the game did not show a window, or ended" >&2
  exit 1
fi
echo "== the game runs; screenshot in $screenshot"
