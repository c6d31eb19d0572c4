#!/usr/bin/env bash
# Our speed and memory next to the floors and the peers, all measured in this one run,
# written to docs/performance.md as one table:
#  - our Google Benchmark programs (release build): the core on the largest grid, the
#    canvas and the window under Qt's offscreen platform, big files;
#  - the command line's exports next to `vivurovad --version` (bench/export_speed.sh);
#  - startup to the first mapped window and idle resident memory, under one Xvfb
#    server, of our program, of a minimal Qt 6 window (bench/minimal_window) and of
#    KolourPaint; the start and idle memory of Emacs;
#  - the same drawing job in Emacs artist-mode (bench/emacs_artist.el): filling a
#    100 x 50 area of spaces and writing 5,000 cells one by one.
# KolourPaint, emacs-nox and tmux are installed here when missing (scripts/install-deps.sh
# --bench lists them): only this script needs them.
#
# Usage: bench/compare.sh [runs]      (default 7; every figure is taken runs times)
# BUILD_DIR=build/other bench/compare.sh builds there instead of build/release.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-7}
build=${BUILD_DIR:-build/release}

scripts/install-deps.sh --bench

if [ "$build" = build/release ]; then
    cmake --preset release >/dev/null
    cmake --build --preset release
else
    cmake --preset release -B "$build" >/dev/null
    cmake --build "$build"
fi

work=$(mktemp -d)
xvfb=""
cleanup() {
    [ -n "${WATCH_PID:-}" ] && kill "$WATCH_PID" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    tmux -L vivurovad-bench kill-server 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
load_before=$(cut -d' ' -f1-3 /proc/loadavg)

echo "== Benchmarks ($runs repetitions each)"
for program in core_bench ui_bench window_bench files_bench; do
    echo "   $program"
    QT_QPA_PLATFORM=offscreen "$build/bench/$program" --benchmark_repetitions="$runs" \
        --benchmark_min_time=0.2 --benchmark_out="$work/$program.json" \
        --benchmark_out_format=json >/dev/null 2>>"$work/bench.log"
done

echo "== The command line's exports ($((runs * 3)) launches each)"
EXPORT_SPEED_KEEP="$work/export" bench/export_speed.sh "$build/src/ui/app/vivurovad" $((runs * 3))

echo "== Startup and idle memory under Xvfb ($runs launches each)"
display=:$((90 + RANDOM % 9))
# -noreset: a server resets when its last client (the probe below) leaves, dropping a client
# that connected meanwhile.
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=$display
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
# A fresh settings folder, so no one's settings change the figures or get changed.
mkdir -p "$work/config" "$work/runtime"
chmod 700 "$work/runtime"
export XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime

# xev reports every top-level window mapped on the display, as it happens: no polling
# that would take a core from the program being timed (only one runs at a time).
coproc WATCH { exec stdbuf -oL xev -root -event substructure; }
now_us() { echo "${EPOCHREALTIME/./}"; }

# Appends "name milliseconds-to-map resident-kB" for one launch of a program.
launch() {
    local name=$1
    shift
    local start end="" pid rss line
    # Whatever the last program's windows reported is old news.
    while IFS= read -r -t 0.2 line <&"${WATCH[0]}"; do :; done
    start=$(now_us)
    "$@" >/dev/null 2>&1 &
    pid=$!
    while IFS= read -r -t 30 line <&"${WATCH[0]}"; do
        if [[ $line == MapNotify* ]]; then
            end=$(now_us)
            break
        fi
    done
    sleep 2
    rss=$(awk '/^VmRSS/ {print $2}' "/proc/$pid/status" 2>/dev/null || echo 0)
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    [ -n "$end" ] && echo "$name $(((end - start) / 1000)) $rss" >>"$work/startup.txt"
    return 0
}
# One launch of each first, not counted: disk caches, first-run settings.
: >"$work/startup.txt"
launch warmup "$build/src/ui/app/vivurovad"
launch warmup env LANGUAGE=en "$build/src/ui/app/vivurovad"
launch warmup "$build/bench/minimal_window"
launch warmup kolourpaint
: >"$work/startup.txt"
for _ in $(seq "$runs"); do
    launch vivurovad "$build/src/ui/app/vivurovad"
    # In English: its texts loaded from the translation built into the program.
    launch vivurovad_en env LANGUAGE=en "$build/src/ui/app/vivurovad"
    launch minimal "$build/bench/minimal_window"
    launch kolourpaint kolourpaint
done
kill "$WATCH_PID" "$xvfb" 2>/dev/null || true
wait "$xvfb" 2>/dev/null || true
xvfb=""

echo "== Emacs: start, idle memory, artist-mode job"
# emacs-nox opens no X window: its start is timed twice, in batch (start and quit) and
# in a terminal (tmux), up to its first wait for a key (a zero-delay timer runs then,
# after the first screen is drawn), where its idle memory is read.
: >"$work/emacs.txt"
for _ in $(seq "$runs"); do
    start=$(now_us)
    emacs -Q --batch --eval '(kill-emacs)'
    end=$(now_us)
    echo "batch $(((end - start) / 1000))" >>"$work/emacs.txt"
done
ready=$work/emacs-ready
for run in $(seq 0 "$runs"); do
    rm -f "$ready"
    start=$(now_us)
    tmux -L vivurovad-bench new-session -d -x 100 -y 40 \
        "emacs -Q -nw --eval '(run-with-timer 0 nil (lambda () (write-region (format \"%d\" (truncate (* 1e6 (float-time)))) nil \"$ready\")))'"
    for _ in $(seq 300); do [ -s "$ready" ] && break; sleep 0.1; done
    sleep 2
    pid=$(tmux -L vivurovad-bench list-panes -F '#{pane_pid}')
    rss=$(awk '/^VmRSS/ {print $2}' "/proc/$pid/status")
    tmux -L vivurovad-bench kill-server
    # The first one warms the caches.
    if [ "$run" -gt 0 ] && [ -s "$ready" ]; then
        echo "terminal $((($(cat "$ready") - start) / 1000)) $rss" >>"$work/emacs.txt"
    fi
done
emacs -Q --batch -l bench/emacs_artist.el "$runs" 2>/dev/null >"$work/artist.txt"

echo "== Writing docs/performance.md"
cpu=$(awk -F': ' '/^model name/ {print $2; exit}' /proc/cpuinfo)
commit=$(git rev-parse --short HEAD 2>/dev/null || echo unknown)
python3 bench/performance_table.py "$work" "$runs" \
    "$(date -u '+%Y-%m-%d %H:%M UTC'), commit $commit, $(nproc) x $cpu, load before the run $load_before" \
    >docs/performance.md
cat docs/performance.md
# The table marks a missed goal; they are named again here, last, where no one can miss them.
if grep -q '^- Missed:' docs/performance.md; then
    echo "== Goals missed"
    grep '^- Missed:' docs/performance.md
fi
