#!/usr/bin/env bash
# Injects system-call failures into picture saving and reading with strace: each failure must
# give its message, never "ok", and must leave the old file as it was.
# Usage: files_fault_test.sh PATH/TO/files_probe
set -u
probe=$1
if ! command -v strace >/dev/null; then
    echo "strace is not installed: skipped"
    exit 77
fi
if ! strace -qq -o /dev/null true 2>/dev/null; then
    echo "strace cannot trace here: skipped"
    exit 77
fi

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
old=$'old picture\r\n'
failures=0

# expect NAME EXPECTED-OUTPUT FILE EXPECTED-CONTENT -- STRACE-OPTIONS... -- PROBE-ARGUMENTS...
expect() {
    local name=$1 wanted=$2 file=$3 content=$4
    shift 5
    local options=()
    while [ "$1" != "--" ]; do options+=("$1"); shift; done
    shift
    local got
    got=$(strace -f -qq -o /dev/null "${options[@]}" "$probe" "$@")
    if [ "$got" != "$wanted" ]; then
        echo "FAIL $name: printed '$got', wanted '$wanted'"
        failures=$((failures + 1))
    elif ! cmp -s "$file" <(printf '%s' "$content"); then
        echo "FAIL $name: $file changed"
        failures=$((failures + 1))
    elif [ "$(ls -A "$dir" | wc -l)" != 2 ]; then
        echo "FAIL $name: leftovers in $dir: $(ls -A "$dir")"
        failures=$((failures + 1))
    else
        echo "ok   $name"
    fi
}

target="$dir/dessin été.txt"
big="$dir/grand.txt"
head -c 200000 /dev/zero | tr '\0' 'x' >"$big"
stream="Erreur à l'enregistrement de flux"

printf '%s' "$old" >"$target"
expect "disk full on write" "$stream" "$target" "$old" -- \
    -e trace=write -e inject=write:error=ENOSPC:when=1 -- write "$target" 1000
expect "I/O error on write" "$stream" "$target" "$old" -- \
    -e trace=write -e inject=write:error=EIO:when=1 -- write "$target" 1000
# Data the disk never took: commit() would go on regardless.
expect "I/O error on sync" "$stream" "$target" "$old" -- \
    -e trace=fsync -e inject=fsync:error=EIO:when=1 -- write "$target" 1000
expect "replacing fails" "Ne peut créer le fichier $target" "$target" "$old" -- \
    -e trace=rename,renameat,renameat2 -e inject=rename,renameat,renameat2:error=EBUSY -- \
    write "$target" 1000
# The read error comes at the second block, after part of the file was read.
expect "I/O error part-way through reading" "Ne peut ouvrir le fichier $big" "$target" "$old" -- \
    -P "$big" -e trace=read -e inject=read:error=EIO:when=2 -- read "$big"
# Without a fault the same save goes through: the cases above failed for their fault alone.
expect "no fault" "ok" "$target" "$(head -c 1000 /dev/zero | tr '\0' 'x')" -- \
    -e trace=none -- write "$target" 1000

echo "$((6 - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
