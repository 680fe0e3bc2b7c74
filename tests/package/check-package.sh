#!/usr/bin/env bash
# Builds the Debian package and checks it as a machine that installs it would see it: unpacked into a
# fresh root with dpkg -x, it holds the programs, the help file, the menu entry and the icon and
# nothing else; its dependencies name the package of every library the programs link and what they
# load at run time; the unpacked vorlan-gen writes the demo schema's tree as expected and tells the
# package's version; the unpacked Vorlan starts (offscreen) and stays up.
set -euo pipefail
cd "$(dirname "$0")/../.."

fail() { echo "package check: $*" >&2; exit 1; }

deb=$(scripts/package.sh | tail -n 1)
[ -f "$deb" ] || fail "no package built"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root=$work/root
dpkg-deb -x "$deb" "$root"

# The control fields.
field() { dpkg-deb --field "$deb" "$1"; }
version=$(sed -n 's/^project(Vorlan VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
[ "$(field Package)" = vorlan ] || fail "package name $(field Package)"
[ "$(field Version)" = "$version" ] || fail "version $(field Version), the project's is $version"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "architecture $(field Architecture)"
dpkg-deb --info "$deb" >/dev/null

# Depends as package names, alternatives split.
depends=$(field Depends | tr ',|' '\n\n' | sed 's/([^)]*)//; s/:any//; s/^ *//; s/ *$//' | sort -u)
has_dependency() { grep -qx "$1" <<<"$depends"; }
for package in tdsodbc qt6-translations-l10n; do
  has_dependency "$package" || fail "Depends lacks $package: $(field Depends)"
done
if grep -E -- '-dev$' <<<"$depends"; then fail "Depends names a build package"; fi

# Exactly these files, nothing of the tests or the fixture server.
expected_files="./usr/bin/Update
./usr/bin/Vorlan
./usr/bin/vorlan-gen
./usr/share/applications/vorlan.desktop
./usr/share/icons/hicolor/scalable/apps/vorlan.svg
./usr/share/vorlan/Note.txt"
check_files() {
  local files
  files=$(cd "$root" && find . -type f -o -type l | sort)
  [ "$files" = "$expected_files" ] || fail "$1: the files differ from the expected ones:
$(diff <(echo "$expected_files") <(echo "$files") || true)"
}
check_files "unpacked"

# Every library a program links is found and comes from a package that Depends names.
# The package holding a library; with /usr merged, dpkg may know it under /lib or /usr/lib.
owner_of() {
  local candidate
  for candidate in "$1" "$(realpath "$1")" "/usr$1" "${1#/usr}"; do
    dpkg -S "$candidate" 2>/dev/null | head -n 1 | cut -d: -f1 | grep . && return 0
  done
  return 1
}
for program in Vorlan vorlan-gen Update; do
  binary=$root/usr/bin/$program
  ldd "$binary" >"$work/ldd" || fail "ldd $program"
  if grep -q "not found" "$work/ldd"; then fail "$program: $(grep 'not found' "$work/ldd")"; fi
  for needed in $(readelf -d "$binary" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
    # "name => path (address)", or for the dynamic loader "path (address)".
    path=$(awk -v lib="$needed" '$1 == lib && $2 == "=>" { print $3 } $1 ~ "/" lib "$" { print $1 }' "$work/ldd")
    [ -n "$path" ] || fail "$program: $needed not resolved"
    owner=$(owner_of "$path") || fail "$program: no package holds $path"
    has_dependency "$owner" || fail "$program links $needed from $owner, which Depends does not name"
  done
done

# The menu entry: valid, its program and icon in the package.
entry=$root/usr/share/applications/vorlan.desktop
desktop-file-validate "$entry" || fail "the menu entry is not valid"
exec_line=$(sed -n 's/^Exec=//p' "$entry")
icon=$(sed -n 's/^Icon=//p' "$entry")
[ -x "$root/usr/bin/${exec_line%% *}" ] || fail "the menu entry runs $exec_line, not in the package"
[ -f "$root/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "the menu entry's icon $icon is not in the package"

# The unpacked generator: its version, and the demo schema's tree byte for byte.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
mkdir -p "$HOME"
[ "$("$root/usr/bin/vorlan-gen" --version)" = "vorlan-gen $version" ] || fail "vorlan-gen --version"
"$root/usr/bin/vorlan-gen" --snapshot examples/demo.json --out "$work/demo" >"$work/gen.log" 2>&1 ||
  fail "vorlan-gen on the demo schema: $(cat "$work/gen.log")"
# .vorlan holds the record of the run, which the expected tree does not have.
diff -r --exclude=.vorlan tests/cases/demo/expected "$work/demo" >/dev/null ||
  fail "the demo tree differs from tests/cases/demo/expected"

# The unpacked desktop program starts and is still running after a few seconds.
status=0
QT_QPA_PLATFORM=offscreen timeout 5 "$root/usr/bin/Vorlan" >"$work/vorlan.log" 2>&1 || status=$?
[ "$status" -eq 124 ] || fail "Vorlan ended with $status: $(cat "$work/vorlan.log")"
# As an installed copy it keeps its data in the user's folder, not beside the program.
check_files "after a run"

echo "package check: $(basename "$deb") passed"
