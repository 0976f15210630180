#!/usr/bin/env bash
# Prints, for this machine and this build, every performance figure of
# DAYMARKS, each beside its baseline from the same run:
#  - whole-process time of a full report and of a single item against an
#    empty statically linked C program: the median of the per-round ratios
#    over ROUNDS rounds (default 30), each round timing all three programs
#    with hyperfine, so that the runs are interleaved round by round;
#  - instructions of one full-report run, start-up included (callgrind);
#  - peak memory of a run against the empty program (bench/peak_memory.c);
#  - the cost of one computeSunEvents call (Google Benchmark).
# Needs hyperfine and valgrind (Debian packages).
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${ROUNDS:-30}
jobs=$(nproc 2>/dev/null || echo 2)

cmake --preset bench >/dev/null
cmake --build --preset bench -j "$jobs" >/dev/null
program=build/bench/daymarks
empty=build/bench/bench/empty_static
report_args=(40.7128N 74.006W 2001-06-21 5)
item_args=(40.7128N 74.006W 2001-06-21 5 /sunrise)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "DAYMARKS benchmarks on $(nproc) cores, $(uname -m), ${rounds} rounds"
echo
for ((round = 1; round <= rounds; round++)); do
    hyperfine -N --style none --warmup 5 --runs 30 --export-json "$work/round$round.json" \
        "$empty" "$program ${report_args[*]}" "$program ${item_args[*]}" >/dev/null
done
python3 - "$work" "$rounds" <<'PY'
import json, statistics, sys
work, rounds = sys.argv[1], int(sys.argv[2])
report, item, base = [], [], []
for r in range(1, rounds + 1):
    results = json.load(open(f"{work}/round{r}.json"))["results"]
    empty, full, single = (statistics.median(x["times"]) for x in results)
    base.append(empty)
    report.append(full / empty)
    item.append(single / empty)
print(f"whole process, empty static C program: {statistics.median(base) * 1e6:8.1f} us (median)")
print(f"whole process, full report:            {statistics.median(report):8.3f} x the empty program (goal 1.15)")
print(f"whole process, single item:            {statistics.median(item):8.3f} x the empty program (goal 1.15)")
PY

instructions() {  # instructions PROGRAM [ARG...]: callgrind's count for one run
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null |
        awk '/Collected :/ { print $NF }'
}
full=$(instructions "$program" "${report_args[@]}")
none=$(instructions "$empty")
echo "instructions, full report:             $(printf '%8d' "$full") (empty program $none; goal 150000)"

peak() { build/bench/bench/peak_memory "$@"; }
echo "peak memory, full report:              $(printf '%8d' "$(peak "$program" "${report_args[@]}")") KiB (empty program $(peak "$empty") KiB)"

build/bench/bench/sun_events_bench --benchmark_min_time=1 --benchmark_format=json 2>/dev/null |
    python3 -c 'import json, sys
b = json.load(sys.stdin)["benchmarks"][0]
print("computeSunEvents, one call:            %8.1f %s (goal 500 ns)" % (b["cpu_time"], b["time_unit"]))'
