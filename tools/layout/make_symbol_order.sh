#!/usr/bin/env bash
# Writes cmake/symbol_order.txt, the order in which the linker (lld) lays
# out the Linux program's functions and data: what a typical run executes
# and touches comes first and together, so that a run faults in a few pages
# of the program instead of one here and there across all of it.
# Traces the release build over the runs below, each under step_trace
# (every instruction, start-up included) and valgrind's lackey (every load
# and store). Run it again after a change that moves the hot path; a stale
# order costs a few page faults, never a wrong result.
#   bash tools/layout/make_symbol_order.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
command -v valgrind >/dev/null || { echo "make_symbol_order.sh: install valgrind" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --preset release >/dev/null
cmake --build --preset release >/dev/null
program=build/release/daymarks
cc -O2 -I tools -o "$work/step_trace" tools/layout/step_trace.c

# TZ=... and the arguments of each traced run, the commonest first.
runs=(
    "America/New_York|40.7128N 74.006W 2001-06-21 5"
    "America/New_York|40.7128N 74.006W"
    "|40.7128N 74.006W"
    "America/New_York|40.7128N 74.006W 2001-06-21 5 /sunrise"
    "America/New_York|40.7128N 74.006W 2001-06-21 5 /precise"
    "America/New_York|40.7128N 74.006W /precise"
    "Australia/Sydney|33.8688S 151.2093E 2001-12-21 -11"
    "Europe/London|51.4769N 0.0005W 2001-03-20"
)
traces=()
for i in "${!runs[@]}"; do
    zone=${runs[i]%%|*}
    read -r -a args <<<"${runs[i]#*|}"
    if [ -n "$zone" ]; then set_zone=(env TZ="$zone"); else set_zone=(env -u TZ); fi
    "${set_zone[@]}" "$work/step_trace" "$program" "${args[@]}" >"$work/steps.$i"
    "${set_zone[@]}" valgrind --tool=lackey --trace-mem=yes --log-file="$work/memory.$i" \
        "$program" "${args[@]}" >/dev/null
    traces+=("$work/steps.$i" "$work/memory.$i")
done
python3 tools/layout/symbol_order.py "$program" "${traces[@]}" >cmake/symbol_order.txt
echo "cmake/symbol_order.txt: $(wc -l <cmake/symbol_order.txt) symbols"
