#!/usr/bin/env bash
# Builds everything and runs every test: unit, widget (offscreen) and end-to-end (Xvfb).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset debug
cmake --build --preset debug
ctest --preset debug "$@"
