#!/usr/bin/env bash
# Builds everything and runs every test, stage by stage, stopping at the first failing stage
# and naming it:
#  1. the sanitizer build (AddressSanitizer and UndefinedBehaviorSanitizer, assertions on) and
#     every test on it: unit, widget (offscreen), fault and end-to-end (Xvfb) tests, the
#     benchmarks built and the export speed script run;
#  2. the release build, without sanitizers, and the strace fault tests, which cannot run under
#     the sanitizers (see the asan test preset);
#  3. side by side: two random runs of the sanitizer build under Xvfb, and the Debian package,
#     built, checked, installed, run and removed (as root, or through sudo);
#  4. the fuzz targets, for a bounded time each.
# Arguments go to the first stage's ctest (for instance -R soak).
set -euo pipefail
cd "$(dirname "$0")/.."

current_stage=""
stage() {
    current_stage=$*
    printf '\n== %s (%d s so far)\n' "$*" "$SECONDS"
}
trap 'status=$?; [ "$status" -ne 0 ] && [ -n "$current_stage" ] &&
      printf "\n== FAILED: %s (after %d s)\n" "$current_stage" "$SECONDS"' EXIT

scripts/install-deps.sh
# Every outside program the tests run, named with its package if missing, before a long build.
scripts/install-deps.sh --check

# The compiler cache: a build of a clean clone compiles only what changed since the last run on
# this machine. Paths are taken relative to the clone, so that a clone elsewhere hits the same
# entries; the precompiled Qt headers are cached too (ccache checks the header's contents, and
# nothing here uses __DATE__ or __TIME__).
if [ -z "${CMAKE_CXX_COMPILER_LAUNCHER:-}" ] && command -v ccache >/dev/null; then
    export CMAKE_CXX_COMPILER_LAUNCHER=ccache CMAKE_C_COMPILER_LAUNCHER=ccache
    export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1
    export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
    # Options that name the clone's own folder, left out of the hash so that they do not make
    # every clone compile anew: Qt Test's QT_TESTCASE_BUILDDIR and QT_TESTCASE_SOURCEDIR, which
    # only QFINDTESTDATA reads (no test does), and the package's -ffile-prefix-map, which maps
    # each clone's folder to "." alike.
    export CCACHE_IGNOREOPTIONS="-DQT_TESTCASE_BUILDDIR=* -DQT_TESTCASE_SOURCEDIR=* -ffile-prefix-map=*"
fi

stage "sanitizer build and tests"
cmake --preset asan
cmake --build --preset asan
ctest --preset asan "$@"

stage "release build and the strace fault tests"
cmake --preset release
cmake --build --preset release --target files_probe refuse_tmpfile
ctest --preset strace

# Runs commands side by side, each with its output kept in a file; prints each output once all
# have ended, and fails naming those that failed. Arguments: NAME COMMAND, as two words each.
side_by_side() {
    local logs names=() pids=() index failed=()
    logs=$(mktemp -d)
    while [ $# -gt 0 ]; do
        names+=("$1")
        bash -c "$2" >"$logs/${#pids[@]}" 2>&1 &
        pids+=($!)
        shift 2
    done
    for index in "${!pids[@]}"; do
        wait "${pids[$index]}" || failed+=("${names[$index]}")
    done
    for index in "${!pids[@]}"; do
        printf -- '-- %s\n' "${names[$index]}"
        cat "$logs/$index"
    done
    rm -rf "$logs"
    if [ ${#failed[@]} -gt 0 ]; then
        printf 'FAILED: %s\n' "${failed[@]}"
        return 1
    fi
}

stage "random runs of the sanitizer build, and the package"
# One run with a fixed seed, so that what passed keeps passing, and one with a new seed each
# time, so that the runs keep finding; both seeds are printed. Each runs a number of events
# rather than a time (RANDOM_RUN_EVENTS, 500 by default: what a 90-second run made alone on a
# quiet 2-core machine), so that sharing the cores never makes a run shorter. They run side by
# side, each on its own X server and in folders of its own, and mostly wait for the program;
# the package's build, checks, install and removal take the cores meanwhile, and the fuzz
# targets build.
events=${RANDOM_RUN_EVENTS:-500}
side_by_side \
    "random run, seed 1" \
    "python3 tests/e2e/random_run.py build/asan/src/ui/app/vivurovad --seed 1 --events $events" \
    "random run, new seed" \
    "python3 tests/e2e/random_run.py build/asan/src/ui/app/vivurovad --events $events" \
    "package" "tests/scripts/package_test.sh" \
    "fuzz targets' build" "scripts/fuzz.sh --build-only"

stage "fuzzing"
# Alone, as the fuzzers keep every core busy for their whole time.
scripts/fuzz.sh --run-only

current_stage=""
stage "all stages passed"
