#!/usr/bin/env bash
# The Windows packages as a player gets them. Makes the installer and the zip as
# `./package.sh windows` does, checks the installer's tables with msiinfo and the zip's files, then
# installs silently under Wine, in a Wine prefix of its own made afresh, and checks: the three
# files in C:\Program Files\Gapjack, the Start menu shortcut to the program, the entry among the
# installed programs with its icon, version, maker and web address; the game started from that
# folder, whose name holds a blank, and its help page reaching the browser as one argument; a later
# version's installer replacing the installed game. Then uninstalls silently, as the entry's
# uninstall command does, and compares the prefix's registry and files with how they were before
# the install: nothing of ours may be left.
# Usage: windows-install.sh <build dir> <program folder> <recording-browser.exe> <icon> <wxs>
set -euo pipefail

build=$(cd "$1" && pwd)
programFolder=$2
browser=$3
icon=$4
wxs=$5
here=$(cd "$(dirname "$0")" && pwd)
source=$(cd "$here/../.." && pwd)
wineRun=$source/tests/wine-run.sh
source "$source/tools/display.sh"
prefix=$build/install-test-prefix
# Fixed for good: it is what tells a later version of the game that this one is to be replaced.
upgradeCode={9D6A8423-D532-4A2E-AF8E-F6FB567FB9B8}
webAddress=https://gapjack.example.com/
maker="Gapjack developers"

work=$(mktemp -d)
cleanUp() {
  "$wineRun" "$prefix" --stop || true
  gapjack_stop_display
  rm -rf "$work"
}
trap cleanUp EXIT

failures=0
fail() {
  echo "FAIL [$1]: $2" >&2
  failures=$((failures + 1))
}

wine() {
  "$wineRun" "$prefix" "$@"
}

# A Windows path for a file of this system, as Wine's drive Z: shows it.
windowsPath() {
  local path=${1//\//\\}
  echo "Z:$path"
}

# --- The packages -----------------------------------------------------------------------------

cmake -DPROGRAM_FOLDER="$programFolder" -DICON="$icon" -DWXS="$wxs" -DOUTPUT_DIR="$work/packages" \
  -DBASE_NAME=gapjack-2.0 -P "$source/packaging/windows/WindowsPackages.cmake" >"$work/packages.log" 2>&1 \
  || { cat "$work/packages.log" >&2; exit 1; }
msi=$work/packages/gapjack-2.0-x64.msi
zip=$work/packages/gapjack-2.0-windows-x64.zip

# The installer's tables, as msiinfo exports them: one row a line, tab-separated.
table() {
  # Run in the work folder: the export of a table with files writes them out beside it.
  (cd "$work" && msiinfo export "$msi" "$1") | tail -n +4 | tr -d '\r'
}
tables=$(msiinfo tables "$msi")
for name in File Component Shortcut Upgrade Property Icon Feature; do
  grep -qx "$name" <<<"$tables" || fail tables "the installer has no $name table"
done
property() {
  table Property | awk -F'\t' -v name="$1" '$1 == name { print $2 }'
}
for expected in "ALLUSERS=1" "ProductName=Gapjack" "ProductVersion=2.0.0" "Manufacturer=$maker" \
  "UpgradeCode=$upgradeCode" "ARPPRODUCTICON=gapjack.ico" "ARPURLINFOABOUT=$webAddress" \
  "ARPHELPLINK=$webAddress" "ARPNOMODIFY=1"; do
  actual=$(property "${expected%%=*}")
  [ "$actual" = "${expected#*=}" ] || fail property "${expected%%=*} is \"$actual\", not \"${expected#*=}\""
done
[ "$(table File | cut -f3 | sort | tr '\n' ' ')" = "CardFaces.dll gapjack.exe index.htm " ] \
  || fail files "the installer's files: $(table File | cut -f3 | tr '\n' ' ')"
# Every component in Program Files\Gapjack, installed with the 64-bit registry view.
table Component | awk -F'\t' '$3 != "INSTALLDIR" || $4 != 256 { exit 1 }' \
  || fail components "$(table Component)"
table Directory | grep -qx $'INSTALLDIR\tProgramFiles64Folder\tGapjack' \
  || fail folder "not installed into Program Files\\Gapjack: $(table Directory)"
table Shortcut | awk -F'\t' '$2 == "ProgramMenuFolder" && $3 == "Gapjack" && $5 == "[#gapjack.exe]" { found = 1 } END { exit !found }' \
  || fail shortcut-table "no Start menu shortcut to the program: $(table Shortcut)"
# Replaces an older version at install, and refuses to go over a newer one.
table Upgrade | grep -q "^$upgradeCode"$'\t\t2.0.0\t' || fail upgrade "older versions are not replaced: $(table Upgrade)"
table Upgrade | grep -q "^$upgradeCode"$'\t2.0.0\t' || fail upgrade "newer versions are not detected: $(table Upgrade)"
table InstallExecuteSequence | grep -q '^RemoveExistingProducts' || fail upgrade "no RemoveExistingProducts"
[ "$(table Icon | cut -f1)" = gapjack.ico ] || fail icon-table "$(table Icon)"

# The zip: the same three files, in one folder.
[ "$(cmake -E tar tf "$zip" | sort | tr '\n' ' ')" = "Gapjack/CardFaces.dll Gapjack/gapjack.exe Gapjack/index.htm " ] \
  || fail zip "the zip holds: $(cmake -E tar tf "$zip" | tr '\n' ' ')"
mkdir "$work/unzipped"
(cd "$work/unzipped" && cmake -E tar xf "$zip")
for file in gapjack.exe CardFaces.dll index.htm; do
  cmp -s "$work/unzipped/Gapjack/$file" "$programFolder/$file" || fail zip "Gapjack/$file differs from the build's"
done

# --- Install ----------------------------------------------------------------------------------

gapjack_start_display
export GAPJACK_WINE_DISPLAY=$DISPLAY
rm -rf "$prefix" "$prefix.log"
"$wineRun" "$prefix" --start

# The whole registry as lines "key<TAB>value", one for each value and one for each key, each
# value on one line; Wine's export is UTF-16.
registryLines() {
  wine regedit /E "$(windowsPath "$work/export.reg")" </dev/null
  iconv -f UTF-16 -t UTF-8 "$work/export.reg" | tr -d '\r' | awk '
    /^\[/ { key = $0; print key; next }
    /^$/ || /^Windows Registry Editor/ { next }
    { sub(/^ +/, ""); line = line $0 }
    /\\$/ { sub(/\\$/, "", line); next }
    { print key "\t" line; line = "" }' | LC_ALL=C sort
}
fileLines() {
  (cd "$prefix" && find drive_c | LC_ALL=C sort)
}
registryLines >"$work/registry-before"
fileLines >"$work/files-before"

wine msiexec /i "$(windowsPath "$msi")" /qn </dev/null || fail install "msiexec /i … /qn ended with status $?"

installed="$prefix/drive_c/Program Files/Gapjack"
for file in gapjack.exe CardFaces.dll index.htm; do
  cmp -s "$installed/$file" "$programFolder/$file" || fail installed-files "C:\\Program Files\\Gapjack\\$file is missing or differs"
done
[ "$(ls "$installed" | tr '\n' ' ')" = "CardFaces.dll gapjack.exe index.htm " ] \
  || fail installed-files "the folder holds: $(ls "$installed" | tr '\n' ' ')"

# Wine's installer puts the shortcut of a per-machine install in the user's Start menu; Windows
# puts it in the one of all users. Either is the Start menu.
shortcut=
for menu in "$prefix/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs" \
  "$prefix"/drive_c/users/*/AppData/Roaming/Microsoft/Windows/"Start Menu"/Programs; do
  [ -f "$menu/Gapjack.lnk" ] && shortcut=$menu/Gapjack.lnk
done
if [ -z "$shortcut" ]; then
  fail shortcut "no Gapjack.lnk in the Start menu"
else
  # The link names its target in the system's code page; the file name in UTF-16 as well.
  grep -aqF 'C:\Program Files\Gapjack\gapjack.exe' "$shortcut" \
    || fail shortcut "Gapjack.lnk does not lead to C:\\Program Files\\Gapjack\\gapjack.exe"
fi

# The entry among the installed programs: the 64-bit view's uninstall key of the product.
wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s </dev/null | tr -d '\r' >"$work/uninstall-keys"
entry=$(awk '/^HKEY_/ { key = $0 } /^ +DisplayName +REG_SZ +Gapjack$/ { print key }' "$work/uninstall-keys")
entryValue() {
  awk -v key="$entry" -v name="$1" '/^HKEY_/ { inside = ($0 == key) }
    inside && $1 == name { sub(/^ +[^ ]+ +[^ ]+ +/, ""); print }' "$work/uninstall-keys"
}
productCode=${entry##*\\}
if [[ ! $productCode =~ ^\{[0-9A-F-]{36}\}$ ]]; then
  fail uninstall-entry "no entry named Gapjack among the installed programs"
else
  for expected in "DisplayVersion=2.0.0" "Publisher=$maker" "URLInfoAbout=$webAddress" \
    "HelpLink=$webAddress" "NoModify=0x1" "UninstallString=MsiExec.exe /X$productCode"; do
    actual=$(entryValue "${expected%%=*}")
    [ "$actual" = "${expected#*=}" ] || fail uninstall-entry "${expected%%=*} is \"$actual\", not \"${expected#*=}\""
  done
  # Windows shows an installed product's icon from the installer's copy, which the product's
  # registration names.
  productIcon=$(wine reg query 'HKLM\Software\Classes\Installer\Products' /s </dev/null | tr -d '\r' |
    awk '$1 == "ProductIcon" { sub(/^ +[^ ]+ +[^ ]+ +/, ""); print }')
  iconFile=$prefix/drive_c/$(sed 's/^C:\\//; s/\\/\//g' <<<"$productIcon")
  cmp -s "$iconFile" "$icon" || fail uninstall-entry "the product's icon \"$productIcon\" is not the program's icon"
fi

# --- The installed game -----------------------------------------------------------------------

# F1 on the table opens the help page beside the program in the browser, which the test
# prefix makes the recording one: it must get the page's whole path as one argument.
record=$work/browser-arguments
export GAPJACK_TEST_BROWSER GAPJACK_BROWSER_RECORD
GAPJACK_TEST_BROWSER=$(windowsPath "$browser")
GAPJACK_BROWSER_RECORD=$(windowsPath "$record")
(cd "$work" && exec "$wineRun" "$prefix" 'C:\Program Files\Gapjack\gapjack.exe') </dev/null >"$work/game.log" 2>&1 &
gamePid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Gapjack$' | head -n1 || true)
if [ -z "$window" ]; then
  fail start "the game installed in Program Files opened no window titled Gapjack"
else
  # Wine takes keys only for the window with the focus; --sync would wait on Wine forever.
  xdotool windowfocus "$window"
  xdotool key F1
  for tries in $(seq 200); do
    [ -f "$record" ] && break
    sleep 0.1
  done
  [ "$(cat "$record" 2>/dev/null)" = 'C:\Program Files\Gapjack\index.htm' ] \
    || fail help "the browser got \"$(cat "$record" 2>/dev/null || echo nothing)\", not the help page as one argument"
  xdotool windowfocus "$window"
  xdotool key ctrl+q
fi
for tries in $(seq 100); do
  kill -0 "$gamePid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$gamePid" 2>/dev/null; then
  fail quit "the game did not end on Ctrl+Q"
  kill "$gamePid" 2>/dev/null || true
fi
wait "$gamePid" 2>/dev/null || true

# --- Upgrade ----------------------------------------------------------------------------------

# A later version's installer, the same but for its version, replaces this one: one entry is left,
# the later version's, and the uninstall below removes that.
firstProductCode=$productCode
sed 's/ Version="2\.0\.0"/ Version="2.0.1"/' "$wxs" >"$work/later.wxs"
grep -q ' Version="2.0.1"' "$work/later.wxs" || fail upgrade "no version to change in $wxs"
cmake -DPROGRAM_FOLDER="$programFolder" -DICON="$icon" -DWXS="$work/later.wxs" -DOUTPUT_DIR="$work/later" \
  -DBASE_NAME=gapjack-2.0.1 -P "$source/packaging/windows/WindowsPackages.cmake" >"$work/later.log" 2>&1 \
  || { cat "$work/later.log" >&2; exit 1; }
wine msiexec /i "$(windowsPath "$work/later/gapjack-2.0.1-x64.msi")" /qn </dev/null \
  || fail upgrade "msiexec /i of the later version ended with status $?"
wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s </dev/null | tr -d '\r' >"$work/uninstall-keys"
entries=$(awk '/^HKEY_/ { key = $0 } /^ +DisplayName +REG_SZ +Gapjack$/ { print key }' "$work/uninstall-keys")
if [ "$(wc -l <<<"$entries")" -ne 1 ] || [ "$entries" = "$entry" ]; then
  fail upgrade "after the later version's install, the entries are: $entries"
else
  entry=$entries
  productCode=${entry##*\\}
  [ "$(entryValue DisplayVersion)" = 2.0.1 ] || fail upgrade "the entry's version is $(entryValue DisplayVersion)"
fi
cmp -s "$installed/gapjack.exe" "$programFolder/gapjack.exe" || fail upgrade "the program is gone after the upgrade"

# --- Uninstall --------------------------------------------------------------------------------

# As the entry's uninstall command does, by the product code, without the installer file.
if [ -n "$productCode" ]; then
  wine msiexec /x "$productCode" /qn </dev/null || fail uninstall "msiexec /x … /qn ended with status $?"
fi
registryLines >"$work/registry-after"
fileLines >"$work/files-after"

# What the uninstall left or took away, less Wine's own churn: the devices and video keys it
# writes as it starts a desktop, its temporary settings, and the empty folder and keys that
# Windows Installer keeps for itself once it has run, as on Windows.
wineChurn='\[HKEY_LOCAL_MACHINE\\(System|Hardware)\\|\[HKEY_USERS\\[^]\\]*\\Software\\Wine\\|\[HKEY_CURRENT_USER\\Software\\Wine\\'
installerKeys='\[HKEY_LOCAL_MACHINE\\Software\\(Classes\\Installer|Microsoft\\Windows\\CurrentVersion\\Installer)(\\[^]]*)?\]$'
LC_ALL=C comm -3 "$work/registry-before" "$work/registry-after" | sed 's/^\t/added: /; t; s/^/removed: /' |
  grep -Ev "^(added|removed): ($wineChurn)" | grep -Ev "^added: $installerKeys" >"$work/registry-difference" || true
if [ -s "$work/registry-difference" ]; then
  fail registry "the registry after the uninstall differs from before the install:"
  head -n 40 "$work/registry-difference" >&2
fi
# Windows Installer keys products by their codes, also packed: each group's digits reversed, the
# last two groups' byte by byte.
reversed() {
  local text=$1 i out=
  for ((i = ${#text} - 1; i >= 0; i--)); do out+=${text:i:1}; done
  echo "$out"
}
packed() {
  local digits=${1//[{\}-]/}
  echo "$(reversed "${digits:0:8}")$(reversed "${digits:8:4}")$(reversed "${digits:12:4}")$(sed -E 's/(.)(.)/\2\1/g' <<<"${digits:16}")"
}
ours="gapjack|${upgradeCode//[{\}]/}|$(packed "$upgradeCode")"
for code in "$firstProductCode" "$productCode"; do
  [ -n "$code" ] && ours+="|${code//[{\}]/}|$(packed "$code")"
done
# Also where Wine's churn lies: whatever came with the install and names the game.
LC_ALL=C comm -13 "$work/registry-before" "$work/registry-after" | grep -Ei "$ours" >"$work/registry-ours" || true
[ -s "$work/registry-ours" ] && fail registry "keys of ours are left: $(head -n 5 "$work/registry-ours")"

LC_ALL=C comm -3 "$work/files-before" "$work/files-after" | sed 's/^\t/added: /; t; s/^/removed: /' |
  grep -vx 'added: drive_c/windows/Installer' >"$work/file-difference" || true
if [ -s "$work/file-difference" ]; then
  fail files "the prefix's files after the uninstall differ from before the install:"
  head -n 40 "$work/file-difference" >&2
fi
[ -z "$(ls -A "$prefix/drive_c/windows/Installer" 2>/dev/null)" ] \
  || fail files "the installer's cache keeps: $(ls "$prefix/drive_c/windows/Installer")"

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "Windows packages: installer tables, zip, silent install (files, Start menu shortcut, uninstall entry), the installed game started from Program Files and its help page opened, a later version replacing it, silent uninstall leaving the prefix as before"
