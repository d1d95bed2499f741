#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks what a desktop and a packager see: the program
# with its card library and help page in one folder, the link on PATH, the menu entry, the
# catalogue entry and the icons, both entries valid, the manual page and the changelog, and
# nothing that points back at the build.
# Usage: installed-files.sh <build dir>
set -euo pipefail

build=$(cd "$1" && pwd)
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
appId=com.example.Gapjack

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

cmake --install "$build" --prefix "$prefix" >/dev/null

for file in lib/gapjack/gapjack lib/gapjack/libCardFaces.so lib/gapjack/index.htm \
    share/applications/$appId.desktop share/metainfo/$appId.metainfo.xml \
    share/man/man6/gapjack.6.gz share/doc/gapjack/changelog.gz share/doc/gapjack/copyright; do
  [ -f "$prefix/$file" ] || fail "$file is not installed"
done
[ -x "$prefix/lib/gapjack/gapjack" ] || fail "the program is not executable"
[ "$(readlink "$prefix/bin/gapjack" || true)" = ../lib/gapjack/gapjack ] \
  || fail "bin/gapjack is not a relative link to the program"
[ -e "$prefix/bin/index.htm" ] && fail "the help page is installed beside the link, not the program"
[ -e "$prefix/games" ] && fail "games/ is the Debian package's place for the command, not an installation's"

for size in 16 22 24 32 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$appId.png
  if [ ! -f "$icon" ]; then
    fail "no ${size}px icon"
  elif ! file "$icon" | grep -q "PNG image data, $size x $size,"; then
    fail "the ${size}px icon is $(file -b "$icon")"
  fi
done

# The scalable icon is drawn by the same code as the bitmaps: rendered by the desktop's SVG library
# at the largest bitmap's size, it is that bitmap but for the smoothing of its edges.
svgIcon=$prefix/share/icons/hicolor/scalable/apps/$appId.svg
if [ ! -f "$svgIcon" ]; then
  fail "no scalable icon"
elif ! rsvg-convert --width 256 --height 256 "$svgIcon" -o "$prefix/svg-256.png"; then
  fail "the scalable icon does not render"
else
  difference=$(compare -metric RMSE "$prefix/svg-256.png" "$prefix/share/icons/hicolor/256x256/apps/$appId.png" \
    null: 2>&1 | sed -n 's/.*(\(.*\))/\1/p' || true)
  awk -v d="$difference" 'BEGIN { exit !(d != "" && d < 0.02) }' \
    || fail "the scalable icon differs from the 256px icon (root mean square difference ${difference:-unknown})"
fi

desktopFile=$prefix/share/applications/$appId.desktop
desktop-file-validate "$desktopFile" || fail "desktop-file-validate rejects the menu entry"
# Pedantic, it only remarks on the capitals of the reverse-DNS name, which the menu entry and the
# icons share; a warning or an error is a failure.
appstreamcli validate --pedantic --no-net "$prefix/share/metainfo/$appId.metainfo.xml" >"$prefix/appstream.log" 2>&1 \
  && ! grep -qE '^[EW]:' "$prefix/appstream.log" \
  || { cat "$prefix/appstream.log" >&2; fail "appstreamcli rejects the metainfo"; }
grep -qx "Exec=gapjack" "$desktopFile" || fail "the menu entry does not start gapjack from PATH"
grep -qx "Icon=$appId" "$desktopFile" || fail "the menu entry does not name the installed icon"
grep -q "<launchable type=\"desktop-id\">$appId.desktop</launchable>" "$prefix/share/metainfo/$appId.metainfo.xml" \
  || fail "the metainfo does not launch the menu entry"

# Debug information may name the build tree; what the loader and the program read may not.
for binary in lib/gapjack/gapjack lib/gapjack/libCardFaces.so; do
  if readelf -d "$prefix/$binary" | grep -qE 'RPATH|RUNPATH'; then
    fail "$binary has a run path: $(readelf -d "$prefix/$binary" | grep -E 'RPATH|RUNPATH')"
  fi
  objcopy --strip-debug "$prefix/$binary" "$prefix/stripped"
  grep -qF "$build" "$prefix/stripped" && fail "$binary names the build folder $build"
done
grep -rlF "$build" "$prefix/share" "$prefix/lib/gapjack/index.htm" && fail "installed data names the build folder"
zgrep -qF "$build" "$prefix/share/man/man6/gapjack.6.gz" "$prefix/share/doc/gapjack/changelog.gz" \
  && fail "the manual page or the changelog names the build folder"

# The manual page reads without a complaint from man, and the changelog opens with this version.
manWarnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$prefix/share/man/man6/gapjack.6.gz" 2>&1 >/dev/null)
[ -z "$manWarnings" ] || fail "man warns about the manual page: $manWarnings"
lexgrog "$prefix/share/man/man6/gapjack.6.gz" | grep -qF '"gapjack - ' || fail "the manual page has no whatis entry for gapjack"
version=$(sed -n 's/^project(Gapjack VERSION \([0-9.]*\).*/\1/p' "$(dirname "$0")/../../CMakeLists.txt")
[ "$(zcat "$prefix/share/doc/gapjack/changelog.gz" | head -n1)" = "gapjack ($version) unstable; urgency=medium" ] \
  || fail "the changelog does not start with version $version: $(zcat "$prefix/share/doc/gapjack/changelog.gz" | head -n1)"

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "installed files: layout, entries and icons as expected"
