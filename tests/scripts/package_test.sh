#!/usr/bin/env bash
# The Debian package, as a user gets it: built by scripts/package.sh, holding exactly the
# program's files with the right fields, passed by lintian, installed with apt-get, run from
# /usr/bin with no build folder around, then removed leaving none of its files.
# Installing needs root (or sudo); the package is always removed again, so that no later test
# finds a vivurovad on PATH.
set -u
cd "$(dirname "$0")/../.." || exit 1
failures=0
passed=0

check() {  # check NAME COMMAND...: one line per case, FAIL with the command's output
    local name=$1 output
    shift
    if output=$("$@" 2>&1); then
        passed=$((passed + 1))
        echo "ok   $name"
    else
        failures=$((failures + 1))
        echo "FAIL $name"
        [ -n "$output" ] && printf '%s\n' "$output" | sed 's/^/     /'
    fi
}

as_root=()
[ "$(id -u)" -ne 0 ] && as_root=(sudo)
installed() { [ "$(dpkg-query -W -f='${Status}' vivurovad 2>/dev/null)" = "install ok installed" ]; }
if installed || [ -e /usr/bin/vivurovad ]; then
    echo "FAIL vivurovad is already installed: remove it (apt-get remove vivurovad) first"
    exit 1
fi

deb=$(scripts/package.sh | tail -n 1) || { echo "FAIL scripts/package.sh"; exit 1; }
version=$(build/package/src/ui/app/vivurovad --version | sed 's/^vivurovad //')
check "named vivurovad_<program's version>_amd64.deb" \
    test "$(basename "$deb")" = "vivurovad_${version}_amd64.deb"

# The control fields.
field() { dpkg-deb --field "$deb" "$1"; }
field_is() { [ "$(field "$1")" = "$2" ] || { echo "$1: $(field "$1")"; return 1; }; }
check "Package: vivurovad" field_is Package vivurovad
check "Version: $version" field_is Version "$version"
check "Architecture: amd64" field_is Architecture amd64
# dpkg-shlibdeps's, from the libraries the program links, and the SVG icon engine it loads.
depends_on() { field Depends | tr ',' '\n' | grep -qE "^ *$1( |$)" || field Depends; }
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 zlib1g libqt6svg6; do
    check "Depends on $library" depends_on "$library"
done
description_has() { field Description | sed -n "$1" | grep -qF -- "$2"; }
check "English summary line" description_has 1p "draw pictures out of text characters"
check "French line in the long description" description_has '2,$p' "Dessiner avec des caractères"
check "dpkg-deb --info" dpkg-deb --info "$deb"

# The contents: the program's files and their folders, nothing else, owned by root.
app_id=io.github.vivurovad.Vivurovad
files="/usr/bin/vivurovad
/usr/share/applications/$app_id.desktop
/usr/share/doc/vivurovad/changelog.gz
/usr/share/doc/vivurovad/copyright
/usr/share/icons/hicolor/scalable/apps/vivurovad.svg
/usr/share/man/en/man1/vivurovad.1.gz
/usr/share/man/man1/vivurovad.1.gz
/usr/share/metainfo/$app_id.metainfo.xml"
contents=$(dpkg-deb --contents "$deb")
check "dpkg-deb --contents: exactly the program's files" \
    diff <(awk '$1 !~ /^d/ { sub(/^\./, "", $6); print $6 }' <<<"$contents" | LC_ALL=C sort) - <<<"$files"
folders_hold_files() {  # every folder is one a file lies under: no empty one left behind
    local folder status=0
    for folder in $(awk '$1 ~ /^d/ { sub(/^\./, "", $6); print $6 }' <<<"$contents"); do
        grep -q "^$folder" <<<"$files" || { echo "stray folder $folder"; status=1; }
    done
    return "$status"
}
check "no folder but the files' own" folders_hold_files
odd_modes() {  # folders 0755, the program 0755, the rest 0644, all root's; prints the others
    awk '$2 != "root/root" || !(($1 ~ /^d/ && $1 == "drwxr-xr-x") ||
        ($6 == "./usr/bin/vivurovad" && $1 == "-rwxr-xr-x") ||
        ($1 !~ /^d/ && $6 != "./usr/bin/vivurovad" && $1 == "-rw-r--r--"))' <<<"$contents"
}
check "owned by root, folders and program 0755, files 0644" test -z "$(odd_modes)"
copyright_says_gpl3() {
    dpkg-deb --fsys-tarfile "$deb" | tar -xOf - ./usr/share/doc/vivurovad/copyright |
        grep -qx 'License: GPL-3+'
}
check "the copyright file gives the licence GPL-3+" copyright_says_gpl3

# lintian: an error fails; warnings and notes are shown.
check "lintian: no error" lintian --fail-on error --display-info "$deb"
lintian --display-info "$deb" 2>/dev/null | sed 's/^/     lintian: /'

# Installed as a user installs it, then run from /usr/bin far from any build folder.
check "apt-get install ./$(basename "$deb")" \
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "$PWD/$(basename "$deb")"
trap 'installed && "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get remove -y vivurovad >/dev/null' EXIT
away=$(mktemp -d)
printf 'ab\r\n\xe9\r\n' >"$away/dessin.txt"
run() { (cd "$away" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM PATH=/usr/bin:/bin vivurovad "$@"); }
check "vivurovad on PATH is /usr/bin's" test "$(PATH=/usr/bin:/bin command -v vivurovad)" = /usr/bin/vivurovad
check "installed --version prints vivurovad $version" test "$(run --version)" = "vivurovad $version"
exports_text() { run --export dessin-utf8.txt dessin.txt && printf 'ab\n\xc3\xa9\n' | cmp - "$away/dessin-utf8.txt"; }
check "installed --export writes UTF-8 text" exports_text
exports_png() { run --export dessin.png --scale 2 dessin.txt && head -c 4 "$away/dessin.png" | grep -q PNG; }
check "installed --export draws a PNG at scale 2" exports_png
refuses_malformed() { run --export x.txt --comment nope dessin.txt; [ $? -eq 2 ]; }
check "installed --export exits 2 on a malformed command line" refuses_malformed
rm -rf "$away"

# Removed: none of its files left.
check "apt-get remove -y vivurovad" \
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get remove -y vivurovad
check "no longer installed" bash -c "$(declare -f installed); ! installed"
while read -r file; do
    check "removed: $file" test ! -e "$file"
done <<<"$files"
check "removed: /usr/share/doc/vivurovad" test ! -e /usr/share/doc/vivurovad

echo "$passed passed, $failures failed"
[ "$failures" -eq 0 ]
