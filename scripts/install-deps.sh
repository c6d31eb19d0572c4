#!/usr/bin/env bash
# Installs the Debian packages that the build, the program and the tests need, when missing;
# and keeps the list of every outside program that the scripts and the tests run, with the
# package that provides it, so that a missing one is named before anything is built.
#
#   scripts/install-deps.sh           install what the build and the tests need
#   scripts/install-deps.sh --check   only check that every program the tests run is on PATH
#   scripts/install-deps.sh --bench   install and check what bench/compare.sh needs besides
#   scripts/install-deps.sh --list    print "program package" for every program the tests run
#
# A test or a script that starts running a new outside program adds a line to a list below
# (the package is what `dpkg -S "$(command -v PROGRAM)"` names, or the package that pulls it
# in). Programs of Debian's Essential packages are listed too: a fresh system always has them,
# but a PATH that lost them fails just the same.
set -euo pipefail

# Package, then the programs of it that scripts/test.sh, the build, the tests,
# scripts/fuzz.sh and scripts/package.sh run (CPack strips the program and runs
# dpkg-shlibdeps, which reads it with objdump).
test_programs='
cmake        cmake cpack ctest
ninja-build  ninja
g++          g++
pkgconf      pkg-config
clang-14     clang-14 clang++-14
lld          ld.lld
ccache       ccache
xvfb         Xvfb
x11-utils    xdpyinfo xprop xwininfo
xdotool      xdotool
desktop-file-utils desktop-file-validate
dpkg         dpkg dpkg-deb dpkg-query
dpkg-dev     dpkg-buildflags dpkg-shlibdeps
binutils     objdump strip
apt          apt-get
lintian      lintian
groff-base   groff
appstream    appstreamcli
gzip         gzip
tar          tar
imagemagick  import
python3      python3
dbus-daemon  dbus-run-session dbus-daemon
strace       strace
util-linux   unshare
mount        mount
bash         bash
dash         sh
coreutils    basename cp cut date dirname env head id ln ls mkdir mktemp mv nproc rm seq sort tail tr wc
mawk         awk
diffutils    cmp diff
findutils    find
grep         grep
sed          sed
'

# Package, then the programs that only bench/compare.sh runs, on top of the ones above.
bench_programs='
kolourpaint  kolourpaint
emacs-nox    emacs
tmux         tmux
x11-utils    xev
coreutils    cat date sleep stdbuf
git          git
'

# Packages that bring libraries, headers, fonts or translations rather than a program the
# scripts run. xauth is for xvfb-run, which scripts/run.sh suggests to those without a desktop;
# python3-xlib for the end-to-end drop test's XDND source (tests/e2e/xdnd_source.py), another
# program's clipboard (tests/e2e/clipboard_owner.py) and the random run's window watch (tests/e2e/random_run.py); python3-markdown-it for the CommonMark parser that
# reads the Markdown comment form (tests/scripts/comment_forms_test.py); python3-pyatspi for the
# assistive-technology client of the accessibility test (tests/e2e/accessibility_test.py), and
# at-spi2-core for the accessibility bus it reads through (at-spi-bus-launcher and
# at-spi2-registryd, which D-Bus starts from /usr/libexec, off the PATH). qt6-l10n-tools brings
# lupdate, lconvert and lrelease, which the build runs from Qt's own folder (/usr/lib/qt6/bin,
# not on PATH) to check the English translation and compile it, and qt6-tools-dev the CMake
# package (Qt6LinguistTools) that finds them; qt6-translations-l10n Qt's own French texts.
other_packages=(
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-translations-l10n libqt6svg6
    qt6-l10n-tools qt6-tools-dev
    zlib1g-dev
    libgl-dev libvulkan-dev
    libgtest-dev libbenchmark-dev
    fonts-dejavu-core
    libclang-rt-14-dev llvm-14
    xauth
    python3-xlib
    python3-markdown-it
    python3-pyatspi
    at-spi2-core
)

# Prints the packages of a program list, one a line.
packages_of() {
    local package programs
    while read -r package programs; do
        [ -n "$package" ] && echo "$package"
    done <<<"$1"
}

# Names every program of the list that is not on PATH, with its package; fails if any is not.
check_programs() {
    local package programs program missing=0
    while read -r package programs; do
        for program in $programs; do
            if ! command -v "$program" >/dev/null 2>&1; then
                echo "Missing program: $program (Debian package $package)." >&2
                missing=1
            fi
        done
    done <<<"$1"
    if [ "$missing" -ne 0 ]; then
        echo "Install the packages named above, or run scripts/install-deps.sh." >&2
        return 1
    fi
}

# Prints "program package" for every program of the list, one a line.
list_programs() {
    local package programs program
    while read -r package programs; do
        for program in $programs; do echo "$program $package"; done
    done <<<"$1"
}

install_packages() {
    local package missing=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    echo "Installing: ${missing[*]}"
    local as_root=()
    [ "$(id -u)" -ne 0 ] && as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

case "${1:-}" in
    "")
        mapfile -t packages < <(packages_of "$test_programs")
        install_packages "${packages[@]}" "${other_packages[@]}"
        ;;
    --check)
        check_programs "$test_programs"
        ;;
    --list)
        list_programs "$test_programs"
        ;;
    --bench)
        mapfile -t packages < <(packages_of "$test_programs$bench_programs")
        install_packages "${packages[@]}" "${other_packages[@]}"
        check_programs "$test_programs$bench_programs"
        ;;
    *)
        echo "usage: $0 [--check | --list | --bench]" >&2
        exit 2
        ;;
esac
