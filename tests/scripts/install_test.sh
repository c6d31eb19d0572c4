#!/usr/bin/env bash
# `cmake --install` into a fresh prefix: the program, its menu entry, its icon, its manual pages
# and its software-centre entry land where a Linux desktop looks for them, and nothing else; the
# menu entry passes desktop-file-validate and says what the desktop needs, and the installed
# program runs from the prefix with nothing else: its help, and an export with no display at all.
# Usage: install_test.sh BUILD_DIR
set -u
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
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

has_line() {  # has_line FILE LINE: FILE holds LINE exactly
    grep -qxF -- "$2" "$1"
}

cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "FAIL cmake --install"; exit 1; }

app_id=io.github.vivurovad.Vivurovad
desktop=$prefix/share/applications/$app_id.desktop
installed_files() { (cd "$prefix" && find . -type f | sed 's|^\./||' | LC_ALL=C sort); }
check "exactly the program's files" diff <(installed_files) - <<EOF
bin/vivurovad
share/applications/$app_id.desktop
share/doc/vivurovad/changelog.gz
share/doc/vivurovad/copyright
share/icons/hicolor/scalable/apps/vivurovad.svg
share/man/en/man1/vivurovad.1.gz
share/man/man1/vivurovad.1.gz
share/metainfo/$app_id.metainfo.xml
EOF
check "program installed and runnable" test -x "$prefix/bin/vivurovad"
check "icon as a scalable hicolor icon" \
    cmp "$prefix/share/icons/hicolor/scalable/apps/vivurovad.svg" \
    "$(dirname "$0")/../../src/ui/window/pictures/icon.svg"
check "desktop-file-validate" desktop-file-validate "$desktop"
check "manual page as man reads it" bash -c "gzip -dc '$prefix/share/man/man1/vivurovad.1.gz' | grep -qx '.SH NOM'"
check "English manual page as man reads it" bash -c "gzip -dc '$prefix/share/man/en/man1/vivurovad.1.gz' | grep -qx '.SH NAME'"
check "metainfo launches the desktop entry" \
    grep -qF "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" \
    "$prefix/share/metainfo/$app_id.metainfo.xml"
for line in "Type=Application" "Name=Vivurovad" "GenericName=Dessin en caractères" \
    "Comment=Dessiner avec des caractères de texte sur une grille de cellules" \
    "GenericName[en]=Character drawing" "Comment[en]=Draw with text characters on a grid of cells" \
    "Exec=vivurovad %f" "Icon=vivurovad" "MimeType=text/plain;" "Categories=Graphics;"; do
    check "desktop entry: $line" has_line "$desktop" "$line"
done

# The installed program, run from the prefix with no display.
work=$prefix/work
mkdir "$work"
printf 'ab\r\n\xe9\r\n' >"$work/dessin.txt"
run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/vivurovad" "$@"; }
check "installed --help is French" bash -c "$(declare -f run); prefix='$prefix'; run --help | grep -q 'Affiche cette aide.'"
check "installed --export writes UTF-8 text" bash -c \
    "$(declare -f run); prefix='$prefix'; run --export '$work/dessin-utf8.txt' '$work/dessin.txt' && printf 'ab\n\xc3\xa9\n' | cmp - '$work/dessin-utf8.txt'"
check "installed --export draws a PNG" bash -c \
    "$(declare -f run); prefix='$prefix'; run --export '$work/dessin.png' '$work/dessin.txt' && head -c 4 '$work/dessin.png' | grep -q PNG"

echo "$passed passed, $failures failed"
[ "$failures" -eq 0 ]
