#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang 14 into build/fuzz and runs each for a bounded
# time on a copy of its seed corpus, so the repository stays clean. Fails on any crash, hang or
# broken check. FUZZ_SECONDS sets the time per target (60 by default).
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${FUZZ_SECONDS:-60}"
build=build/fuzz

CC=clang-14 CXX=clang++-14 cmake -S fuzz -B "$build" -G Ninja >/dev/null
cmake --build "$build" -j2

# Crash reports with file and line, when the symbolizer is installed.
symbolizer=/usr/lib/llvm-14/bin/llvm-symbolizer
[ -x "$symbolizer" ] && export ASAN_SYMBOLIZER_PATH="$symbolizer"

status=0
for target in file_roundtrip operations recovery_file selection; do
    work="$build/run/$target"
    rm -rf "$work"
    mkdir -p "$work/corpus" "$work/artifacts"
    cp fuzz/corpus/"$target"/* "$work/corpus/"
    args=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
          -artifact_prefix="$work/artifacts/")
    [ -f "fuzz/$target.dict" ] && args+=(-dict="fuzz/$target.dict")

    echo "== ${target}_fuzzer: ${seconds} s"
    if "$build/${target}_fuzzer" "${args[@]}" "$work/corpus" >"$work/log" 2>&1; then
        result=passed
    else
        result=FAILED
        status=1
        tail -n 60 "$work/log"
        ls -l "$work/artifacts"
    fi
    execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log")
    speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$work/log")
    coverage=$(grep -o 'cov: [0-9]* ft: [0-9]*' "$work/log" | tail -n 1 || true)
    corpus=$(find "$work/corpus" -type f | wc -l)
    echo "   ${result}: ${execs:-?} runs, ${speed:-?} runs/s, ${coverage:-no coverage line}," \
         "corpus ${corpus} inputs"
done
exit "$status"
