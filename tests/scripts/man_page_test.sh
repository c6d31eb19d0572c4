#!/usr/bin/env bash
# The manual page reads without a warning from groff, and keeps up with the program: every
# option that `vivurovad --help` lists appears in it with its value, and so does every form of
# --comment and every style of --lines that the program accepts. PROGRAM answers in the page's
# language: its help's value names (SORTIE, OUTPUT) are the page's.
# Usage: man_page_test.sh PROGRAM MAN_PAGE
set -u
program=$1
page=$2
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

# groff says nothing of a page it reads without trouble; anything on stderr is a warning.
no_groff_warning() {
    local warnings
    if ! warnings=$(groff -man -ww -z "$page" 2>&1) || [ -n "$warnings" ]; then
        printf '%s\n' "$warnings"
        return 1
    fi
}
check "groff -man -ww -z prints no warning" no_groff_warning

# The page as a reader sees it, on lines long enough and unhyphenated so that an option and its
# value stay together.
rendered=$(groff -man -Tascii -P-cbou -rLL=300n -rHY=0 "$page" 2>/dev/null)
in_page() { grep -qF -- "$1" <<<"$rendered" || { echo "not in the page: $1"; return 1; }; }
# A comment form or a line style as the term of its own paragraph ("   heavy   ..."), rather than
# a word of the text around.
described_in_page() {
    grep -qE -- "^ +$1( {2,}|$)" <<<"$rendered" || { echo "no paragraph for $1 in the page"; return 1; }
}

help=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --help) || { echo "FAIL --help"; exit 1; }
# The help's option lines start with two spaces and a dash, as "  -h, --help  Affiche..." or
# "  --export <SORTIE>  Écrit...": the names and the value, before the description's two spaces.
options=$(sed -n 's/^  \(-[^ ].*\)$/\1/p' <<<"$help" | sed 's/  .*//')
[ -n "$options" ] || { echo "FAIL no option found in --help:"; printf '%s\n' "$help"; exit 1; }
while IFS= read -r entry; do
    # As the page shows it: "-h, --help", "--export SORTIE".
    shown=$(tr -d '<>' <<<"$entry")
    check "option $shown in the page" in_page "$shown"
done <<<"$options"

# The forms, from the program's complaint about a missing one:
# "... après --comment : slashes, hash ou markdown. Voir « vivurovad --help ».", or in English
# "... after --comment: slashes, hash or markdown. See ...".
complaint=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --export sortie.txt --comment 2>&1)
forms=$(sed -e 's/.*: //' -e 's/\..*//' -e 's/,//g' -e 's/ ou / /' -e 's/ or / /' <<<"$complaint")
[ "$(wc -w <<<"$forms")" -ge 2 ] || { echo "FAIL no comment form in: $complaint"; exit 1; }
for form in $forms; do
    check "comment form $form in the page" described_in_page "$form"
done

# The line styles, from the program's complaint about a missing one, likewise.
complaint=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --export sortie.txt --lines 2>&1)
styles=$(sed -e 's/.*: //' -e 's/\..*//' -e 's/,//g' -e 's/ ou / /' -e 's/ or / /' <<<"$complaint")
[ "$(wc -w <<<"$styles")" -ge 2 ] || { echo "FAIL no line style in: $complaint"; exit 1; }
for style in $styles; do
    check "line style $style in the page" described_in_page "$style"
done

echo "$passed passed, $failures failed"
[ "$failures" -eq 0 ]
