#!/usr/bin/env bash
# Injects system-call failures into picture saving and reading with strace: each failure must
# give its message, never "ok", and must leave the old file as it was and nothing beside it.
# A save writes into an unnamed file (O_TMPFILE), or into a hidden named one where unnamed files
# are refused (refuse_tmpfile shows that case); both roads meet the same faults.
# Usage: files_fault_test.sh PATH/TO/files_probe PATH/TO/refuse_tmpfile
set -u
probe=$1
refuse_tmpfile=$2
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
passed=0

fail() {
    echo "FAIL $*"
    failures=$((failures + 1))
}

# expect NAME EXPECTED-OUTPUT FILE EXPECTED-CONTENT -- STRACE-OPTIONS... -- COMMAND...
expect() {
    local name=$1 wanted=$2 file=$3 content=$4
    shift 5
    local options=()
    while [ "$1" != "--" ]; do options+=("$1"); shift; done
    shift
    local got
    got=$(strace -f -qq -o /dev/null "${options[@]}" "$@")
    if [ "$got" != "$wanted" ]; then
        fail "$name: printed '$got', wanted '$wanted'"
    elif ! cmp -s "$file" <(printf '%s' "$content"); then
        fail "$name: $file changed"
    elif [ "$(ls -A "$dir" | wc -l)" != 2 ]; then
        fail "$name: leftovers in $dir: $(ls -A "$dir")"
    else
        echo "ok   $name"
        passed=$((passed + 1))
    fi
}

# expect_trace NAME PATTERN -- STRACE-OPTIONS... -- COMMAND...
# The save must go through, and its trace (descriptors shown as paths, every line break made a
# space) must match the extended regular expression PATTERN. The probe is one thread: no -f.
expect_trace() {
    local name=$1 pattern=$2
    shift 3
    local options=()
    while [ "$1" != "--" ]; do options+=("$1"); shift; done
    shift
    local log="$dir.trace" got
    got=$(strace -qq -y -o "$log" "${options[@]}" "$@")
    local calls
    calls=$(tr '\n' ' ' <"$log")
    rm -f "$log"
    if [ "$got" != ok ]; then
        fail "$name: printed '$got', wanted 'ok'"
    elif ! grep -Eq -- "$pattern" <<<"$calls"; then
        fail "$name: the trace does not show it: $calls"
    elif [ "$(ls -A "$dir" | wc -l)" != 2 ]; then
        fail "$name: leftovers in $dir: $(ls -A "$dir")"
    else
        echo "ok   $name"
        passed=$((passed + 1))
    fi
}

target="$dir/dessin été.txt"
big="$dir/grand.txt"
head -c 200000 /dev/zero | tr '\0' 'x' >"$big"
stream="Erreur à l'enregistrement de flux"
create="Ne peut créer le fichier $target"
new=$(head -c 1000 /dev/zero | tr '\0' 'x')
# The hidden name as strace writes it: bytes past ASCII in octal.
hidden='"\.dessin \\303\\251t\\303\\251\.txt\.vivurovad-[0-9]+\.tmp"'
folder="[0-9]+<$dir>"

for road in unnamed named; do
    runner=("$probe")
    [ "$road" = named ] && runner=("$refuse_tmpfile" "$probe")
    printf '%s' "$old" >"$target"
    expect "$road file: disk full on write" "$stream" "$target" "$old" -- \
        -e trace=write -e inject=write:error=ENOSPC:when=1 -- "${runner[@]}" write "$target" 1000
    expect "$road file: I/O error on write" "$stream" "$target" "$old" -- \
        -e trace=write -e inject=write:error=EIO:when=1 -- "${runner[@]}" write "$target" 1000
    # Data the disk never took: the old file must stay.
    expect "$road file: I/O error on sync" "$stream" "$target" "$old" -- \
        -e trace=fsync -e inject=fsync:error=EIO:when=1 -- "${runner[@]}" write "$target" 1000
    expect "$road file: replacing fails" "$create" "$target" "$old" -- \
        -e trace=rename,renameat,renameat2 -e inject=rename,renameat,renameat2:error=EBUSY -- \
        "${runner[@]}" write "$target" 1000
done
# The unnamed file cannot take its hidden name: the folder is full, or its quota used up.
expect "naming the unnamed file fails" "$create" "$target" "$old" -- \
    -e trace=linkat -e inject=linkat:error=EDQUOT -- "$probe" write "$target" 1000
# The fourth open in the folder, after the folder's own, its listing's and the refused O_TMPFILE.
expect "named file: cannot be created" "$create" "$target" "$old" -- \
    -e trace=openat -e inject=openat:error=ENOSPC:when=4 -P "$dir" -- \
    "$refuse_tmpfile" "$probe" write "$target" 1000
# The rename is done but may not last a power cut: the save says so, with the new picture in.
unsynced="Le dessin a été enregistré dans « $target », mais il pourrait ne pas survivre à une \
coupure de courant : le dossier n'a pas pu être synchronisé"
expect "I/O error on the folder's sync after the rename" "$unsynced" "$target" "$new" -- \
    -e trace=fsync -e inject=fsync:error=EIO:when=2 -- "$probe" write "$target" 1000
# The read error comes at the second block, after part of the file was read.
expect "I/O error part-way through reading" "Ne peut ouvrir le fichier $big" "$target" "$new" -- \
    -P "$big" -e trace=read -e inject=read:error=EIO:when=2 -- "$probe" read "$big"

# What each road does, call by call, when nothing fails.
unnamed="openat\($folder, \"\.\", O_WRONLY\|O_CLOEXEC\|O_TMPFILE, 0600\) += "
expect_trace "unnamed file: written, synced, named, renamed, then the folder synced" \
    "$unnamed([0-9]+)<[^ ]*\(deleted\) fsync\(\1<[^ ]*\(deleted\)\) += 0 linkat\([^)]*\) += 0 renameat2?\($folder, $hidden, $folder, \"dessin \\\\303\\\\251t\\\\303\\\\251\.txt\"(, 0)?\) += 0 fsync\($folder\) += 0 $" \
    -- -e trace=openat,fsync,linkat,renameat,renameat2 -- "$probe" write "$target" 1000
expect_trace "O_TMPFILE refused: the hidden file is created, synced, renamed, the folder synced" \
    "$unnamed-1 EOPNOTSUPP [^)]*\) openat\($folder, $hidden, O_WRONLY\|O_CREAT\|O_EXCL\|O_CLOEXEC, 0600\) += ([0-9]+)<$dir/[^>]*> fsync\(\1<$dir/[^>]*>\) += 0 renameat2?\($folder, $hidden, $folder, [^)]*\) += 0 fsync\($folder\) += 0 $" \
    -- -e trace=openat,fsync,linkat,renameat,renameat2 -- \
    "$refuse_tmpfile" "$probe" write "$target" 1000
# Without /proc, or on a kernel that refuses AT_EMPTY_PATH to this user, the other way names it.
expect_trace "no /proc: the unnamed file is named through AT_EMPTY_PATH" \
    "\"/proc/self/fd/[0-9]+\", $folder, $hidden, AT_SYMLINK_FOLLOW\) += -1 ENOENT [^)]*\) \(INJECTED\) linkat\([0-9]+<[^ ]*\(deleted\), \"\", $folder, $hidden, AT_EMPTY_PATH\) += 0 $" \
    -- -e trace=linkat -e inject=linkat:error=ENOENT:when=1 -- "$probe" write "$target" 1000
expect_trace "neither way can name the unnamed file: the hidden file is written instead" \
    "AT_EMPTY_PATH\) += -1 ENOENT [^)]*\) \(INJECTED\) openat\($folder, $hidden, O_WRONLY\|O_CREAT\|O_EXCL\|O_CLOEXEC, 0600\) += [0-9]+" \
    -- -e trace=linkat,openat -e inject=linkat:error=ENOENT:when=1..2 -- \
    "$probe" write "$target" 1000
if ! cmp -s "$target" <(printf '%s' "$new"); then
    fail "after the saves that went through, $target does not hold the new picture"
fi

echo "$passed passed, $failures failed"
[ "$failures" -eq 0 ]
