#!/usr/bin/env bash
# scripts/install-deps.sh --check, which scripts/test.sh runs before building, must stop on a
# program that the tests run but that is not on PATH, naming the program and its package; and
# must pass when every listed program is there. Each case runs the check with a PATH of links
# to every listed program but the hidden one.
# Usage: install_deps_check_test.sh PATH/TO/scripts/install-deps.sh
set -u
script=$1
bin=$(mktemp -d)
trap 'rm -rf "$bin"' EXIT
failures=0
passed=0

mapfile -t listed < <("$script" --list)
if [ ${#listed[@]} -lt 10 ]; then
    echo "FAIL the list holds ${#listed[@]} programs"
    exit 1
fi

# check HIDDEN: runs the check with every listed program on PATH except HIDDEN (none if "").
check() {
    local hidden=$1 line program
    rm -f "$bin"/*
    for line in "${listed[@]}"; do
        program=${line%% *}
        [ "$program" = "$hidden" ] && continue
        ln -s "$(command -v "$program")" "$bin/$program"
    done
    PATH=$bin "$bin/bash" "$script" --check 2>&1
}

for hidden in xdotool import Xvfb strace clang++-14; do
    package=""
    for line in "${listed[@]}"; do [ "${line%% *}" = "$hidden" ] && package=${line#* }; done
    if [ -z "$package" ]; then
        echo "FAIL $hidden is not in the list"
        failures=$((failures + 1))
        continue
    fi
    said=$(check "$hidden")
    status=$?
    if [ "$status" -eq 0 ]; then
        echo "FAIL without $hidden the check passed"
        failures=$((failures + 1))
    elif ! grep -qxF "Missing program: $hidden (Debian package $package)." <<<"$said"; then
        echo "FAIL without $hidden the check said: $said"
        failures=$((failures + 1))
    elif [ "$(grep -c '^Missing program' <<<"$said")" -ne 1 ]; then
        echo "FAIL without $hidden the check named more: $said"
        failures=$((failures + 1))
    else
        echo "ok   without $hidden: $(head -n 1 <<<"$said")"
        passed=$((passed + 1))
    fi
done

if ! said=$(check "") || [ -n "$said" ]; then
    echo "FAIL with every program there the check said: $said"
    failures=$((failures + 1))
else
    echo "ok   with every program there the check passes in silence"
    passed=$((passed + 1))
fi

echo "$passed passed, $failures failed"
[ "$failures" -eq 0 ]
