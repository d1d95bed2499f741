#!/usr/bin/env bash
# Makes the Debian package from the build, as ./package.sh does but in a folder of its own, and
# checks it with Debian's lintian, which must print nothing at its default level: no error and no
# warning. Then what lintian does not look at: the command in /usr/games as a relative link into
# the program's folder, the run-time dependencies that no library check can find, and no
# maintainer scripts, so no ldconfig for the private card library.
# Usage: debian-package.sh <build dir>
set -euo pipefail

build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log" >&2; exit 1; }
package=$(echo "$work"/gapjack_*.deb)
[ -f "$package" ] || { cat "$work/cpack.log" >&2; echo "FAIL: no package made" >&2; exit 1; }

# As root lintian adds a notice on its error output; the tags come on the standard output.
status=0
lintian --fail-on error,warning "$package" >"$work/lintian.log" || status=$?
if [ "$status" -ne 0 ] || [ -s "$work/lintian.log" ]; then
  cat "$work/lintian.log" >&2
  fail "lintian reports the package (status $status)"
fi

dpkg-deb -x "$package" "$work/root"
[ "$(readlink "$work/root/usr/games/gapjack" || true)" = ../lib/gapjack/gapjack ] \
  || fail "usr/games/gapjack is not a relative link to the program"
[ -x "$work/root/usr/games/gapjack" ] || fail "usr/games/gapjack does not reach the program"
[ -e "$work/root/usr/bin" ] && fail "the package has a usr/bin: $(ls "$work/root/usr/bin")"

depends=$(dpkg-deb -f "$package" Depends)
for needed in qt6-qpa-plugins fonts-liberation libqt6widgets6 libglib2.0-0; do
  grep -qE "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends lacks $needed: $depends"
done

dpkg-deb -e "$package" "$work/control"
scripts=$(cd "$work/control" && ls | grep -vxE 'control|md5sums' || true)
[ -z "$scripts" ] || fail "maintainer scripts in the package: $scripts"

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "Debian package: lintian silent; the command in /usr/games, run-time dependencies, no maintainer scripts"
