#!/usr/bin/env bash
# Write faults injected with strace into saves of several MB, beyond the small saves of
# tests/ui/files_fault_test.sh: each must print its message, leave the old file as it was and
# leave nothing else in the folder.
# A save hands the whole picture to one write() call; a second write happens only after a
# short first one, which a file-size limit brings about here.
# Usage: write_faults_test.sh PATH/TO/files_probe PATH/TO/refuse_tmpfile
set -u
probe=$1
refuse_tmpfile=$2
if ! command -v strace >/dev/null || ! strace -qq -o /dev/null true 2>/dev/null; then
    echo "strace is missing or cannot trace here: skipped"
    exit 77
fi

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
old=$'old picture\r\n'
target="$dir/dessin été.txt"
size=6000000
stream="Erreur à l'enregistrement de flux"
failures=0
passed=0

# expect NAME EXPECTED-OUTPUT EXPECTED-CONTENT COMMAND...   (the command runs the probe)
expect() {
    local name=$1 wanted=$2 content=$3
    shift 3
    printf '%s' "$old" >"$target"
    local got
    got=$("$@")
    if [ "$got" != "$wanted" ]; then
        echo "FAIL $name: printed '$got', wanted '$wanted'"
        failures=$((failures + 1))
    elif ! cmp -s "$target" <(printf '%s' "$content"); then
        echo "FAIL $name: the file holds $(wc -c <"$target") bytes, not the expected picture"
        failures=$((failures + 1))
    elif [ "$(ls -A "$dir")" != "$(basename "$target")" ]; then
        echo "FAIL $name: left in the folder: $(ls -A "$dir")"
        failures=$((failures + 1))
    else
        echo "ok   $name"
        passed=$((passed + 1))
    fi
}

traced() {
    strace -f -qq -o /dev/null "$@"
}

# Without /proc, the unnamed file is named through AT_EMPTY_PATH rather than /proc/self/fd.
without_proc() {
    unshare --mount sh -c 'mount -t tmpfs none /proc && exec "$@"' sh "$@"
}

new=$(head -c $size /dev/zero | tr '\0' 'x')

expect "disk full on the first write of $size bytes" "$stream" "$old" \
    traced -e trace=write -e inject=write:error=ENOSPC:when=1 "$probe" write "$target" $size
# The first write stops at the 1 MB limit; the disk is full at the second.
expect "disk full on the second write, after 1 MB went to the file" "$stream" "$old" \
    bash -c 'ulimit -f 1024 && exec "$@"' bash \
    strace -f -qq -o /dev/null -e trace=write -e inject=write:error=ENOSPC:when=2 \
    "$probe" write "$target" $size
expect "I/O error on sync of $size bytes" "$stream" "$old" \
    traced -e trace=fsync -e inject=fsync:error=EIO:when=1 "$probe" write "$target" $size
# The finished unnamed file cannot get its hidden name in the folder before replacing the old one.
expect "no room for the hidden name" "Ne peut créer le fichier $target" "$old" \
    traced -e trace=linkat -e inject=linkat:error=ENOSPC "$probe" write "$target" $size

# Where unnamed files are refused, the picture goes into the hidden file from the start.
if "$refuse_tmpfile" true; then
    expect "hidden named file: disk full on the first write" "$stream" "$old" \
        traced -e trace=write -e inject=write:error=ENOSPC:when=1 \
        "$refuse_tmpfile" "$probe" write "$target" $size
    expect "hidden named file: disk full on the second write, after 1 MB went to the file" \
        "$stream" "$old" bash -c 'ulimit -f 1024 && exec "$@"' bash \
        strace -f -qq -o /dev/null -e trace=write -e inject=write:error=ENOSPC:when=2 \
        "$refuse_tmpfile" "$probe" write "$target" $size
    expect "hidden named file: I/O error on sync" "$stream" "$old" \
        traced -e trace=fsync -e inject=fsync:error=EIO:when=1 \
        "$refuse_tmpfile" "$probe" write "$target" $size
    expect "hidden named file: no fault" "ok" "$new" "$refuse_tmpfile" "$probe" write "$target" $size
else
    echo "skip hidden named file cases: no seccomp filter can be set here"
fi
if without_proc true 2>/dev/null; then
    expect "no /proc: no fault" "ok" "$new" without_proc "$probe" write "$target" $size
    expect "no /proc: I/O error on sync" "$stream" "$old" \
        without_proc strace -f -qq -o /dev/null -e trace=fsync -e inject=fsync:error=EIO:when=1 \
        "$probe" write "$target" $size
else
    echo "skip the cases without /proc: cannot hide it here (needs root for unshare)"
fi
# Without a fault the same save goes through: the cases above failed for their fault alone.
expect "no fault" "ok" "$new" traced -e trace=none "$probe" write "$target" $size

echo "$passed passed, $failures failed"
[ "$failures" -eq 0 ]
