#!/usr/bin/env bash
# Builds everything and runs every test: unit, widget (offscreen) and end-to-end (Xvfb); then
# the same tests again built with AddressSanitizer and UndefinedBehaviorSanitizer; then the
# fuzz targets for a bounded time; then the Debian package, built, checked, installed, run and
# removed (as root, or through sudo). Arguments go to the first ctest (for instance -R soak).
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

if [ -x scripts/fuzz.sh ]; then
    stage "fuzzing"
    scripts/fuzz.sh
fi

stage "package"
tests/scripts/package_test.sh

stage "all stages passed"
