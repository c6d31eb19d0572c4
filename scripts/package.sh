#!/usr/bin/env bash
# Builds the Debian package vivurovad_<version>_amd64.deb at the repository's root, from a
# release build of its own (build/package) made with Debian's hardening flags, through CPack's
# DEB generator: the program, its menu entry, icon, manual page and software-centre entry,
# with the dependencies that dpkg-shlibdeps finds in the program's libraries.
# Prints the package's path on its last line.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

build=build/package
# Debian's flags: the stack protector, _FORTIFY_SOURCE and a read-only relocation table bound
# at start-up, which lintian looks for in a packaged program.
cmake -S . -B "$build" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX=/usr \
    -DVIVUROVAD_BUILD_TESTS=OFF \
    -DVIVUROVAD_BUILD_BENCH=OFF \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(DEB_BUILD_MAINT_OPTIONS=hardening=+bindnow dpkg-buildflags --get LDFLAGS)"
# Everything the package holds: the program, its compressed manual page and changelog.
cmake --build "$build"
# The package is written by the build folder's CPack configuration, then taken to the root,
# where the README's install line expects it.
rm -f "$build"/vivurovad_*_amd64.deb
(cd "$build" && cpack -G DEB)
debs=("$build"/vivurovad_*_amd64.deb)
mv -f "${debs[0]}" .
echo "$PWD/$(basename "${debs[0]}")"
