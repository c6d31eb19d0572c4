#!/usr/bin/env bash
# Builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset release
cmake --build --preset release --target vivurovad

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Vivurovad needs a graphical desktop: no DISPLAY or WAYLAND_DISPLAY is set." >&2
    echo "Run this from a desktop session, or start a virtual one, for instance:" >&2
    echo "  xvfb-run -s '-screen 0 1024x768x24' scripts/run.sh" >&2
    exit 1
fi
exec build/release/src/ui/app/vivurovad "$@"
