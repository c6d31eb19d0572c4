#!/usr/bin/env bash
# Startup to the first mapped window, and resident memory once idle, of our program
# next to a minimal Qt window, each launched several times under one Xvfb server.
# Usage: bench/startup.sh [runs]   (after a release build)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-7}
build=build/release

display=:97
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

# Prints "milliseconds-to-map resident-kB" for one launch.
measure() {
    local title=$1; shift
    local start end pid
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1 &
    pid=$!
    until xdotool search --onlyvisible --name "^${title}\$" >/dev/null 2>&1; do
        if ! kill -0 "$pid" 2>/dev/null || [ $(( $(date +%s%N) - start )) -gt 30000000000 ]; then
            echo "$* did not show a window named '$title'" >&2
            exit 1
        fi
    done
    end=$(date +%s%N)
    sleep 1.5
    local rss
    rss=$(awk '/^VmRSS/ {print $2}' "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$(( (end - start) / 1000000 )) $rss"
}

summarise() {
    local name=$1 file=$2
    sort -n -k1 "$file" | awk -v name="$name" '{t[NR]=$1} END {printf "%-22s startup ms: median %d min %d max %d\n", name, t[int((NR+1)/2)], t[1], t[NR]}'
    sort -n -k2 "$file" | awk -v name="$name" '{m[NR]=$2} END {printf "%-22s idle RSS MB: median %.1f min %.1f max %.1f\n", name, m[int((NR+1)/2)]/1024, m[1]/1024, m[NR]/1024}'
}

ours=$(mktemp) floor=$(mktemp)
for _ in $(seq "$runs"); do
    measure "Minimal Qt window" "$build/bench/minimal_window" >>"$floor"
    measure "Vivurovad" "$build/src/ui/vivurovad" >>"$ours"
done
summarise "minimal Qt window" "$floor"
summarise "Vivurovad" "$ours"
median() { sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }
floor_ms=$(cut -d' ' -f1 "$floor" | median) ours_ms=$(cut -d' ' -f1 "$ours" | median)
floor_kb=$(cut -d' ' -f2 "$floor" | median) ours_kb=$(cut -d' ' -f2 "$ours" | median)
awk -v a="$ours_ms" -v b="$floor_ms" -v c="$ours_kb" -v d="$floor_kb" \
    'BEGIN {printf "ratios (ours / minimal): startup %.2f, idle memory %.2f\n", a / b, c / d}'
rm -f "$ours" "$floor"
