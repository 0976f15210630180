#!/usr/bin/env bash
# Installs the Debian packages DAYMARKS needs, on Debian 12 (bookworm) or
# later: the one list that the README, CI and a new machine share. The
# build needs CMake 3.25 or later and a C++20 compiler (g++ 12), so Ubuntu
# 22.04, with CMake 3.22, is too old; Ubuntu 24.04 should do.
#   install-deps.sh          what the whole test suite needs (the build too)
#   install-deps.sh --build  only what building the program needs
# Runs apt-get through sudo unless it is already root.
set -euo pipefail

# Building the program, and the zone database its zones by name read on
# Linux (the quick start runs on New York's clock).
build_packages=(cmake ninja-build g++ tzdata)

# The tests: GoogleTest, the end-to-end drivers (python3, script from
# bsdutils), the named zones (tzdata), the manual page and package checks
# (groff-base, lintian), the files a zone's name may open (strace), the
# calendars read back (python3-icalendar), the Sun placed by PyEphem
# (python3-ephem), the pictures checked and
# rendered (libxml2-utils, librsvg2-bin, chromium), the
# Windows program under Wine, what a terminal shows of the screen toolkit
# (tmux), and the fuzzer and leak checks (clang, and below the runtime of
# the clang it brings).
test_packages=(libgtest-dev libgmock-dev python3 python3-icalendar python3-ephem bsdutils tzdata groff-base lintian strace
               libxml2-utils librsvg2-bin chromium tmux
               g++-mingw-w64-x86-64 wine64 clang)

packages=("${build_packages[@]}")
case ${1:-} in
--build) ;;
"") packages+=("${test_packages[@]}") ;;
*) echo "usage: install-deps.sh [--build]" >&2; exit 2 ;;
esac

as_root=()
if [ "$(id -u)" != 0 ]; then
    command -v sudo >/dev/null || { echo "install-deps.sh: run it as root, or install sudo" >&2; exit 1; }
    as_root=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update
install() { "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "$@"; }
install "${packages[@]}"

# The fuzzer's runtime comes with clang's own version: libclang-rt-14-dev
# on Debian 12. Where no such package exists, clang's common package
# carries it.
if [ -z "${1:-}" ]; then
    version=$(clang --version | sed -n 's/.*clang version \([0-9]*\).*/\1/p' | head -n 1)
    if apt-cache show "libclang-rt-$version-dev" >/dev/null 2>&1; then
        install "libclang-rt-$version-dev"
    fi
fi
