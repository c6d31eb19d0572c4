#!/usr/bin/env bash
# How fast the command line exports, measured in one run next to the program's own floor:
#  - `vivurovad --export out.png picture.txt` for a 100 x 50 picture, against
#    `vivurovad --version` (the same program starting and ending with no work), launches
#    interleaved so that both see the same machine load; the goal is within 1.5 times. Two
#    pictures: a drawing (lines, frames and fills of a few brushes, as the tools make them)
#    and a worst case using every printable character (each distinct glyph is rendered once);
#    and the drawing as UTF-8 text in a comment (`--comment block`, the form with the most to
#    write: an opening and a closing line, a prefix on every line); and a 100 x 50 drawing of
#    boxes (ASCII lines on every fifth row and column) with `--lines single`, each line cell
#    drawn by geometry;
#  - a 20 MB picture exported to UTF-8 text; the goal is under 1 s.
# Each figure is the median of the runs (and the fastest). The files are written as a save
# writes them (synced to the disk), in a temporary folder on the disk of $TMPDIR. Prints figures
# only: speed is judged by reading them, never by a test that fails on a slow machine. Exits
# non-zero only when an export fails or writes something wrong.
#
# With EXPORT_SPEED_KEEP=DIR the launch times (microseconds, one a line) are also copied into
# DIR, for bench/compare.sh's table.
#
# Usage: bench/export_speed.sh [PROGRAM] [RUNS]
#   PROGRAM  default build/release/src/ui/app/vivurovad (cmake --preset release, then build it)
#   RUNS     default 21 launches of each small command and 5 of the 20 MB export
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/release/src/ui/app/vivurovad}
runs=${2:-21}
big_runs=$(( runs < 5 ? runs : 5 ))

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# As a build script runs it: no display.
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

python3 - "$work" <<'PY'
import sys
work = sys.argv[1]
# 100 x 50: every printable ASCII character and a few accents, no two lines alike.
chars = bytes(range(32, 127)) + b"\xe9\xe0\x80\x96"
small = [bytes(chars[(row * 7 + col * 3) % len(chars)] for col in range(100)) for row in range(50)]
open(work + "/every-character.txt", "wb").write(b"\r\n".join(small))
# 100 x 50 drawn: a frame of "#", a filled block of "=", a diagonal of "/", circles of "o".
grid = [bytearray(b" " * 100) for _ in range(50)]
for col in range(100):
    grid[0][col] = grid[49][col] = ord("#")
for row in range(50):
    grid[row][0] = grid[row][99] = ord("#")
for row in range(5, 20):
    for col in range(10, 40):
        grid[row][col] = ord("=")
for step in range(40):
    grid[5 + step][50 + step] = ord("/")
for row in range(25, 45):
    for col in range(5, 45):
        if abs((col - 25) ** 2 / 4 + (row - 35) ** 2 - 64) < 8:
            grid[row][col] = ord("o")
open(work + "/drawing.txt", "wb").write(b"\r\n".join(bytes(line) for line in grid))
# 100 x 50 boxes: "+" where a line every fifth row crosses one every fifth column.
boxes = [bytes(ord("+" if row % 5 == 0 and col % 5 == 0 else "-" if row % 5 == 0 else
                   "|" if col % 5 == 0 else " ") for col in range(100)) for row in range(50)]
open(work + "/boxes.txt", "wb").write(b"\r\n".join(boxes))
# 20 MB of 100-character lines.
line = bytes(chars[col % len(chars)] for col in range(100)) + b"\r\n"
open(work + "/big.txt", "wb").write(line * (20_000_000 // len(line) + 1))
PY

now_us() { echo "${EPOCHREALTIME/./}"; }
# Runs the command, appends its wall time in microseconds to FILE.
timed() {
    local file=$1 start end
    shift
    start=$(now_us)
    "$@" >/dev/null
    end=$(now_us)
    echo $((end - start)) >>"$file"
}
# "median fastest" of a file of microseconds, in milliseconds.
summary() {
    sort -n "$1" | awk '{ t[NR] = $1 } END { printf "%.1f %.1f\n", t[int((NR + 1) / 2)] / 1000, t[1] / 1000 }'
}

# One launch of each first, not counted: disk caches, the font cache.
"$program" --version >/dev/null
"$program" --export "$work/out.png" "$work/drawing.txt"
: >"$work/version.us"
: >"$work/drawing.us"
: >"$work/every.us"
: >"$work/comment.us"
: >"$work/lines.us"
for _ in $(seq "$runs"); do
    timed "$work/version.us" "$program" --version
    timed "$work/drawing.us" "$program" --export "$work/drawing.png" "$work/drawing.txt"
    timed "$work/every.us" "$program" --export "$work/out.png" "$work/every-character.txt"
    timed "$work/comment.us" "$program" --export "$work/comment.txt" --comment block \
        "$work/drawing.txt"
    timed "$work/lines.us" "$program" --export "$work/lines.png" --lines single "$work/boxes.txt"
done
: >"$work/text.us"
for _ in $(seq "$big_runs"); do
    timed "$work/text.us" "$program" --export "$work/big-utf8.txt" "$work/big.txt"
done

# What was written must be right, or the figures mean nothing.
python3 - "$work" <<'PY'
import struct, sys
work = sys.argv[1]
png = open(work + "/out.png", "rb").read()
assert png[:8] == b"\x89PNG\r\n\x1a\n", "out.png is no PNG"
assert struct.unpack(">II", png[16:24]) == (800, 750), "out.png is not 100 x 50 cells"
text = open(work + "/big-utf8.txt", "rb").read()
source = open(work + "/big.txt", "rb").read()
expected = source.decode("cp1252").replace("\r\n", "\n").rstrip("\n") + "\n"
assert text == expected.encode("utf-8"), "big-utf8.txt is not the picture in UTF-8"
comment = open(work + "/comment.txt", "rb").read()
drawing = open(work + "/drawing.txt", "rb").read().decode("cp1252").split("\r\n")
expected = ["/*"] + [(" * " + line).rstrip() for line in drawing] + [" */"]
assert comment == ("\n".join(expected) + "\n").encode("utf-8"), "comment.txt is not the comment"
lines = open(work + "/lines.png", "rb").read()
assert lines[:8] == b"\x89PNG\r\n\x1a\n", "lines.png is no PNG"
assert struct.unpack(">II", lines[16:24]) == (800, 750), "lines.png is not 100 x 50 cells"
PY

if [ -n "${EXPORT_SPEED_KEEP:-}" ]; then
    mkdir -p "$EXPORT_SPEED_KEEP"
    cp "$work"/*.us "$EXPORT_SPEED_KEEP"/
fi

read -r version_median version_best < <(summary "$work/version.us")
read -r drawing_median drawing_best < <(summary "$work/drawing.us")
read -r every_median every_best < <(summary "$work/every.us")
read -r text_median text_best < <(summary "$work/text.us")
read -r comment_median comment_best < <(summary "$work/comment.us")
read -r lines_median lines_best < <(summary "$work/lines.us")
echo "Export speed ($runs launches each, median and fastest; load before: $(cut -d' ' -f1-3 /proc/loadavg))"
row() { printf '  %-52s %8s ms  (fastest %s ms)\n' "$@"; }
ratio() {  # ratio MEDIAN BASE_MEDIAN FASTEST BASE_FASTEST
    awk -v a="$1" -v b="$2" -v fa="$3" -v fb="$4" 'BEGIN {
        printf "  %-52s %8.2f x  (fastest %.2f x; goal: at most 1.5)\n", "  / --version", a / b, fa / fb }'
}
row "vivurovad --version" "$version_median" "$version_best"
row "vivurovad --export out.png, 100 x 50 drawing" "$drawing_median" "$drawing_best"
ratio "$drawing_median" "$version_median" "$drawing_best" "$version_best"
row "vivurovad --export out.png, 100 x 50 every character" "$every_median" "$every_best"
ratio "$every_median" "$version_median" "$every_best" "$version_best"
row "vivurovad --export out.txt --comment block, drawing" "$comment_median" "$comment_best"
ratio "$comment_median" "$version_median" "$comment_best" "$version_best"
row "vivurovad --export out.png --lines single, boxes" "$lines_median" "$lines_best"
ratio "$lines_median" "$version_median" "$lines_best" "$version_best"
printf '  %-52s %8s ms  (fastest %s ms; goal: under 1000)\n' \
    "vivurovad --export out.txt (20 MB picture)" "$text_median" "$text_best"
