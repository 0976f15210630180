#!/usr/bin/env bash
# Builds DAYMARKS and runs the whole test suite: unit tests and end-to-end
# cases of the Linux program, warnings treated as errors.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)

cmake --preset ci
cmake --build --preset ci -j "$jobs"
ctest --preset ci -j "$jobs"
