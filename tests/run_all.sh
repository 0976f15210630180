#!/usr/bin/env bash
# Builds DAYMARKS and runs the whole test suite, warnings treated as errors,
# in four steps:
#  1. unit and end-to-end: the Linux program's unit tests, end-to-end cases,
#     toolkit checks and package checks;
#  2. sanitizers: the same built with AddressSanitizer, UndefinedBehavior-
#     Sanitizer and leak checks;
#  3. Windows under Wine: the end-to-end cases and toolkit checks for the
#     program cross-built with MinGW-w64;
#  4. fuzzing: the whole run under libFuzzer for FUZZ_SECONDS (60 in CI, 15
#     else), counted as one test.
# Each step prints a heading and its counts; what the build and the tests
# print goes to build/logs/, and a failure shows the end of its log. Outside
# CI a step whose tools are missing is skipped with what to install; in CI
# (CI=true) every step must run. Ends with one line for all steps, and
# fails when any test failed.
set -uo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)
logs=build/logs
mkdir -p "$logs"

total_passed=0 total_failed=0 total_skipped=0
summary=()

# record NAME PASSED FAILED SKIPPED
record() {
    summary+=("$(printf '%-22s %d passed, %d failed, %d skipped' "$1:" "$2" "$3" "$4")")
    total_passed=$((total_passed + $2))
    total_failed=$((total_failed + $3))
    total_skipped=$((total_skipped + $4))
    printf '%s: %d passed, %d failed, %d skipped\n' "$1" "$2" "$3" "$4"
}

# A step that cannot run: in CI that is a failure, elsewhere a skip.
unavailable() {  # unavailable NAME WHAT-TO-INSTALL
    if [ "${CI:-}" = true ]; then
        echo "CI needs $2"
        record "$1" 0 1 0
    else
        echo "skipped: install $2 to run this step"
        record "$1" 0 0 1
    fi
}

# Runs a command with its output in the log; on failure shows the log's end.
quietly() {  # quietly LOG COMMAND...
    local log=$1
    shift
    if ! "$@" >>"$log" 2>&1; then
        echo "failed: $*  (the end of $log:)"
        tail -n 40 "$log" | sed 's/^/    /'
        return 1
    fi
}

# Configures, builds and tests one preset, and records its counts.
ctest_step() {  # ctest_step NAME PRESET
    local name=$1 preset=$2 log="$logs/$2.log" junit="$logs/$2.xml"
    : >"$log"
    rm -f "$junit"
    if ! quietly "$log" cmake --preset "$preset" || ! quietly "$log" cmake --build --preset "$preset" -j "$jobs"; then
        record "$name" 0 1 0
        return
    fi
    ctest --preset "$preset" -j "$jobs" --output-junit "$PWD/$junit" >>"$log" 2>&1
    if [ ! -f "$junit" ]; then
        echo "failed: ctest wrote no results (see $log)"
        record "$name" 0 1 0
        return
    fi
    local tests failures skipped
    tests=$(sed -n 's/^[[:space:]]*tests="\([0-9]*\)".*/\1/p' "$junit" | head -n 1)
    failures=$(sed -n 's/^[[:space:]]*failures="\([0-9]*\)".*/\1/p' "$junit" | head -n 1)
    skipped=$(sed -n 's/^[[:space:]]*skipped="\([0-9]*\)".*/\1/p' "$junit" | head -n 1)
    if [ "${failures:-0}" != 0 ]; then
        echo "failed tests (details in $log):"
        grep -E '^[[:space:]]+[0-9]+ - .*\(Failed|Timeout|Exception' "$log" | sed 's/^[[:space:]]*/    /'
    fi
    if [ "${skipped:-0}" != 0 ]; then
        echo "skipped tests, by reason:"
        skip_reasons "$junit" | sed 's/^/    /'
    fi
    record "$name" $((tests - failures - skipped)) "$failures" "$skipped"
}

# The reason each skipped test gave (its "skipped: ..." line), with how
# many tests gave it.
skip_reasons() {  # skip_reasons JUNIT
    python3 - "$1" <<'PY' 2>/dev/null || echo "(python3 is needed to list the reasons)"
import collections, sys, xml.etree.ElementTree as tree
reasons = collections.Counter()
for case in tree.parse(sys.argv[1]).iter("testcase"):
    if case.find("skipped") is None:
        continue
    out = case.findtext("system-out") or ""
    lines = [l for l in out.splitlines() if l.startswith("skipped: ")]
    reasons[lines[-1][len("skipped: "):] if lines else "no reason given"] += 1
for reason, count in sorted(reasons.items()):
    print(f"{count:4d}  {reason}")
PY
}

heading() { printf '\n== %s ==\n' "$1"; }

have_gtest() { [ -f /usr/include/gtest/gtest.h ] || [ -f /usr/local/include/gtest/gtest.h ]; }
have_build_tools() { command -v cmake >/dev/null && command -v ninja >/dev/null && command -v g++ >/dev/null; }

heading "1. unit and end-to-end"
if ! have_build_tools; then
    unavailable "unit and end-to-end" "cmake, ninja-build and g++"
elif ! have_gtest; then
    unavailable "unit and end-to-end" "libgtest-dev and libgmock-dev"
else
    ctest_step "unit and end-to-end" ci
fi

heading "2. sanitizers"
if ! have_build_tools || ! have_gtest; then
    unavailable "sanitizers" "cmake, ninja-build, g++ and libgtest-dev"
else
    ctest_step "sanitizers" sanitize
fi

heading "3. Windows under Wine"
if ! command -v x86_64-w64-mingw32-g++ >/dev/null || ! command -v cmake >/dev/null ||
    [ ! -x "$(cmake -P cmake/wine.cmake)" ]; then
    unavailable "Windows under Wine" "g++-mingw-w64-x86-64 and wine64"
else
    ctest_step "Windows under Wine" mingw
fi

heading "4. fuzzing"
fuzz_probe() {
    echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' |
        clang++ -x c++ -fsanitize=fuzzer,address - -o "$logs/fuzz_probe" >/dev/null 2>&1
}
if ! command -v clang++ >/dev/null || ! fuzz_probe; then
    unavailable "fuzzing" "clang and its runtime (libclang-rt-14-dev)"
else
    log="$logs/fuzz.log"
    : >"$log"
    seconds=${FUZZ_SECONDS:-$([ "${CI:-}" = true ] && echo 60 || echo 15)}
    mkdir -p build/fuzz/corpus
    if quietly "$log" cmake --preset fuzz && quietly "$log" cmake --build --preset fuzz -j "$jobs" &&
        quietly "$log" build/fuzz/tests/fuzz/daymarks_fuzz -max_total_time="$seconds" \
            -print_final_stats=1 -artifact_prefix=build/fuzz/ build/fuzz/corpus tests/fuzz/corpus &&
        mkdir -p build/fuzz/corpus_watch &&
        quietly "$log" build/fuzz/tests/fuzz/daymarks_fuzz_watch -max_total_time="$(( (seconds + 2) / 3 ))" \
            -print_final_stats=1 -artifact_prefix=build/fuzz/watch- build/fuzz/corpus_watch; then
        grep -E '^stat::number_of_executed_units' "$log" | sed 's/^stat::/    /'
        record "fuzzing" 1 0 0
    else
        record "fuzzing" 0 1 0
    fi
fi

printf '\n'
for line in "${summary[@]}"; do echo "$line"; done
echo "all steps: $total_passed passed, $total_failed failed, $total_skipped skipped"
[ "$total_failed" = 0 ]
