#!/usr/bin/env bash
# Builds DAYMARKS and runs the whole test suite, warnings treated as errors:
#  1. the Linux program's unit tests and end-to-end cases;
#  2. the same, built with AddressSanitizer and UndefinedBehaviorSanitizer
#     (leak checks included);
#  3. the end-to-end cases for the Windows program, cross-built with
#     MinGW-w64 and run under Wine;
#  4. the whole run under libFuzzer for FUZZ_SECONDS (60 in CI, 15 else).
# Without the cross compiler and Wine, or clang, a step is reported as
# skipped, except in CI, where every step must run.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)

# Every CTest summary goes to a log as well, for the closing count.
log=$(mktemp)
trap 'rm -f "$log"' EXIT
suite() { ctest --preset "$1" -j "$jobs" | tee -a "$log"; }

missing() {
    if [ "${CI:-}" = true ]; then
        echo "CI needs $1" >&2
        exit 1
    fi
    echo "skipped: install $1 to run this step"
}

cmake --preset ci
cmake --build --preset ci -j "$jobs"
suite ci

cmake --preset sanitize
cmake --build --preset sanitize -j "$jobs"
suite sanitize

if command -v x86_64-w64-mingw32-g++ >/dev/null && [ -x /usr/lib/wine/wine64 ]; then
    cmake --preset mingw
    cmake --build --preset mingw -j "$jobs"
    suite mingw
else
    missing "g++-mingw-w64-x86-64 and wine64 (the Windows tests)"
fi

if command -v clang++ >/dev/null; then
    cmake --preset fuzz
    cmake --build --preset fuzz -j "$jobs"
    seconds=${FUZZ_SECONDS:-$([ "${CI:-}" = true ] && echo 60 || echo 15)}
    mkdir -p build/fuzz/corpus
    build/fuzz/tests/fuzz/daymarks_fuzz -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix=build/fuzz/ build/fuzz/corpus tests/fuzz/corpus 2>&1 | tail -4
else
    missing "clang and libclang-rt-14-dev (the fuzzer)"
fi

# One closing line for the whole suite: every CTest test of every step.
awk '/tests failed out of/ { failed += $4; total += $NF }
     END { printf "all steps: %d passed, %d failed\n", total - failed, failed }' "$log"
