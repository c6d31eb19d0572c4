#!/usr/bin/env bash
# Builds everything and runs every test: unit, widget (offscreen) and end-to-end (Xvfb); then
# the same tests again built with AddressSanitizer and UndefinedBehaviorSanitizer; then random
# runs of that sanitizer build under Xvfb; then the fuzz targets for a bounded time; then the
# Debian package, built, checked, installed, run and removed (as root, or through sudo).
# Arguments go to the first ctest (for instance -R soak).
# The sanitizer stage leaves out the strace fault tests (see the asan test preset).
set -euo pipefail
cd "$(dirname "$0")/.."

stage() { printf '\n== %s (%d s so far)\n' "$*" "$SECONDS"; }

scripts/install-deps.sh
# Every outside program the tests run, named with its package if missing, before a long build.
scripts/install-deps.sh --check

stage "debug build and tests"
cmake --preset debug
cmake --build --preset debug
ctest --preset debug "$@"

stage "sanitizer build and tests"
cmake --preset asan
cmake --build --preset asan
ctest --preset asan

stage "random runs of the sanitizer build"
# One run with a fixed seed, so that what passed keeps passing, and one with a new seed each
# time, so that the runs keep finding; both seeds are printed. RANDOM_RUN_SECONDS sets the time
# of each (90 s by default).
python3 tests/e2e/random_run.py build/asan/src/ui/app/vivurovad --seed 1
python3 tests/e2e/random_run.py build/asan/src/ui/app/vivurovad

if [ -x scripts/fuzz.sh ]; then
    stage "fuzzing"
    scripts/fuzz.sh
fi

stage "package"
tests/scripts/package_test.sh

stage "all stages passed"
