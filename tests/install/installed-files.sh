#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks what a desktop and a packager see: the program
# with its card library and help page in one folder, the link on PATH, the menu entry, the
# catalogue entry and the icons, both entries valid, and nothing that points back at the build.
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
    share/applications/$appId.desktop share/metainfo/$appId.metainfo.xml; do
  [ -f "$prefix/$file" ] || fail "$file is not installed"
done
[ -x "$prefix/lib/gapjack/gapjack" ] || fail "the program is not executable"
[ "$(readlink "$prefix/bin/gapjack" || true)" = ../lib/gapjack/gapjack ] \
  || fail "bin/gapjack is not a relative link to the program"
[ -e "$prefix/bin/index.htm" ] && fail "the help page is installed beside the link, not the program"

for size in 16 22 24 32 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$appId.png
  if [ ! -f "$icon" ]; then
    fail "no ${size}px icon"
  elif ! file "$icon" | grep -q "PNG image data, $size x $size,"; then
    fail "the ${size}px icon is $(file -b "$icon")"
  fi
done

desktopFile=$prefix/share/applications/$appId.desktop
desktop-file-validate "$desktopFile" || fail "desktop-file-validate rejects the menu entry"
appstreamcli validate --no-net "$prefix/share/metainfo/$appId.metainfo.xml" >"$prefix/appstream.log" 2>&1 \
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

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "installed files: layout, entries and icons as expected"
