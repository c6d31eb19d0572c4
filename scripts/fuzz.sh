#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang 14 into build/fuzz and runs each for a bounded
# time on a copy of its seed corpus, so the repository stays clean. Fails on any crash, hang or
# broken check. FUZZ_SECONDS sets the time per target (60 by default).
#   scripts/fuzz.sh              build, then run
#   scripts/fuzz.sh --build-only only build (the test command builds them while it does other
#                                work, and runs them once the machine's cores are free)
#   scripts/fuzz.sh --run-only   only run what was built
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${FUZZ_SECONDS:-60}"
build=build/fuzz
mode=${1:-all}
case "$mode" in
    all | --build-only | --run-only) ;;
    *) echo "usage: scripts/fuzz.sh [--build-only | --run-only]" >&2; exit 2 ;;
esac

if [ "$mode" != --run-only ]; then
    CC=clang-14 CXX=clang++-14 cmake -S fuzz -B "$build" -G Ninja >/dev/null
    cmake --build "$build" -j"$(nproc)"
fi
[ "$mode" = --build-only ] && exit 0

# Crash reports with file and line, when the symbolizer is installed.
symbolizer=/usr/lib/llvm-14/bin/llvm-symbolizer
[ -x "$symbolizer" ] && export ASAN_SYMBOLIZER_PATH="$symbolizer"

targets=(file_roundtrip operations pasted_data recovery_file selection)
# Each fuzzer is one process on one core: as many run at once as the machine has cores, each
# for its whole time.
parallel=$(nproc)

# Runs one target on a fresh copy of its corpus; its exit status is the fuzzer's.
run_target() {
    local target=$1 work="$build/run/$1"
    rm -rf "$work"
    mkdir -p "$work/corpus" "$work/artifacts"
    cp fuzz/corpus/"$target"/* "$work/corpus/"
    local args=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
                -artifact_prefix="$work/artifacts/")
    [ -f "fuzz/$target.dict" ] && args+=(-dict="fuzz/$target.dict")
    "$build/${target}_fuzzer" "${args[@]}" "$work/corpus" >"$work/log" 2>&1
}

# What a target's run found, once it has ended.
report_target() {
    local target=$1 result=$2 work="$build/run/$1"
    echo "== ${target}_fuzzer: ${seconds} s"
    if [ "$result" != passed ]; then
        tail -n 60 "$work/log"
        ls -l "$work/artifacts"
    fi
    local execs speed coverage corpus
    execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log")
    speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$work/log")
    coverage=$(grep -o 'cov: [0-9]* ft: [0-9]*' "$work/log" | tail -n 1 || true)
    corpus=$(find "$work/corpus" -type f | wc -l)
    echo "   ${result}: ${execs:-?} runs, ${speed:-?} runs/s, ${coverage:-no coverage line}," \
         "corpus ${corpus} inputs"
}

status=0
for ((first = 0; first < ${#targets[@]}; first += parallel)); do
    batch=("${targets[@]:first:parallel}")
    pids=()
    for target in "${batch[@]}"; do
        run_target "$target" &
        pids+=($!)
    done
    for index in "${!batch[@]}"; do
        if wait "${pids[$index]}"; then
            report_target "${batch[$index]}" passed
        else
            status=1
            report_target "${batch[$index]}" FAILED
        fi
    done
done
exit "$status"
