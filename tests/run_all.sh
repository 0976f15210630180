#!/usr/bin/env bash
# Builds DAYMARKS and runs the whole test suite, warnings treated as errors:
# the Linux program's unit tests and end-to-end cases, then the same
# end-to-end cases for the Windows program, cross-built with MinGW-w64 and
# run under Wine. Without the cross compiler or Wine the Windows half is
# reported as skipped, except in CI, where it must run.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)

cmake --preset ci
cmake --build --preset ci -j "$jobs"
ctest --preset ci -j "$jobs"

if command -v x86_64-w64-mingw32-g++ >/dev/null && [ -x /usr/lib/wine/wine64 ]; then
    cmake --preset mingw
    cmake --build --preset mingw -j "$jobs"
    ctest --preset mingw -j "$jobs"
elif [ "${CI:-}" = true ]; then
    echo "the Windows tests need g++-mingw-w64-x86-64 and wine64" >&2
    exit 1
else
    echo "Windows tests skipped: install g++-mingw-w64-x86-64 and wine64 to run them"
fi
