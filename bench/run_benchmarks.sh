#!/usr/bin/env bash
# Prints every performance figure of DAYMARKS for the machine it runs on,
# each beside its baseline measured in the same run:
#  - whole-process time against an empty statically linked C program, for
#    a full report given its zone and date, for the common case (no zone and
#    no date, so the system's zone and today's date are read) with
#    TZ=America/New_York and with TZ unset and a daylight-saving
#    /etc/localtime, for a single item captured by the shell in a loop, and
#    for /precise, for one day's /json, for a report on a named zone's
#    clock (/zone:Europe/London); under Wine against an empty
#    MinGW-w64 program;
#  - instructions of a full report, start-up included (callgrind), in both
#    modes; the stripped program's size; peak and anonymous memory;
#  - the cost of one computeSunEvents call (Google Benchmark);
#  - for a year's table under /precise (/days:366) in each of its shapes,
#    JSON Lines, the full table and one item's column: instructions per day
#    beyond a one-day run, and the whole process's time per day; and the
#    full table on /zone:Europe/London; the full table and JSON Lines with
#    the Moon (/moon);
#  - a year as a calendar (/ics) and as a picture (/svg);
#  - a real /wait of WAIT_SECONDS (120): its CPU time, its wakes (strace)
#    and its peak memory;
#  - /watch on a terminal (tmux) for WATCH_SECONDS (60): its CPU time and
#    its share of one core; and for WATCH_BUSY_SECONDS (60) of keys and
#    resizes: its share of one core and its resident memory.
# Every program is first copied into one folder, so that all of them sit in
# the page cache alike, and each round times them interleaved in an order
# that turns round by round; a figure is the median of the rounds' ratios.
# Needs hyperfine and valgrind; Wine and MinGW-w64 for the Windows figure,
# and root for the /etc/localtime case (a private mount namespace).
#   ROUNDS=30 bash bench/run_benchmarks.sh
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${ROUNDS:-30}
jobs=$(nproc 2>/dev/null || echo 2)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --preset bench >/dev/null
cmake --build --preset bench -j "$jobs" >/dev/null
bin=$work/bin
mkdir -p "$bin"
cp build/bench/daymarks "$bin/daymarks"
cp build/bench/bench/empty_static "$bin/empty"
cp build/bench/bench/peak_memory "$bin/peak_memory"

report=(40.7128N 74.006W 2001-06-21 5)
common=(40.7128N 74.006W)
item=(40.7128N 74.006W 2001-06-21 5 /sunrise)
zoned=(51.5072N 0.1276W 2026-06-21 /zone:Europe/London)
loop=200  # shell captures a loop

# rounds NAME COMMAND... : times the commands round by round, rotating their
# order, and writes NAME.ratios: each command's median over the first's.
rounds() {
    local name=$1
    shift
    local commands=("$@") count=$#
    for ((round = 0; round < rounds; round++)); do
        local order=()
        for ((i = 0; i < count; i++)); do order+=("${commands[(i + round) % count]}"); done
        # hyperfine warns of outliers on every round here; its messages are
        # shown only when it fails.
        if ! hyperfine -N --style none --warmup 3 --runs 20 --export-json "$work/$name.$round.json" \
            "${order[@]}" >/dev/null 2>"$work/hyperfine.log"; then
            cat "$work/hyperfine.log" >&2
            return 1
        fi
    done
    python3 - "$work" "$name" "$rounds" "${commands[@]}" <<'PY'
import json, statistics, sys
work, name, rounds, commands = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4:]
ratios = {c: [] for c in commands[1:]}
base = []
for r in range(rounds):
    results = {x["command"]: statistics.median(x["times"])
               for x in json.load(open(f"{work}/{name}.{r}.json"))["results"]}
    base.append(results[commands[0]])
    for c in commands[1:]:
        ratios[c].append(results[c] / results[commands[0]])
with open(f"{work}/{name}.ratios", "w") as out:
    print(f"{statistics.median(base) * 1e6:.1f}", file=out)
    for c in commands[1:]:
        print(f"{statistics.median(ratios[c]):.3f}", file=out)
PY
}
ratio() { sed -n "$(($2 + 1))p" "$work/$1.ratios"; }

echo "DAYMARKS benchmarks: $(uname -srm); $(nproc) cores; $(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1)"
echo "$rounds rounds; each figure the median of the rounds' ratios"
echo

export TZ=America/New_York
rounds direct "$bin/empty" "$bin/daymarks ${report[*]}" "$bin/daymarks ${common[*]}" \
    "$bin/daymarks ${report[*]} /precise" "$bin/daymarks ${common[*]} /json" \
    "$bin/daymarks ${report[*]} /json" "$bin/daymarks ${zoned[*]}"
capture() { printf 'for i in $(seq %d); do x=$(%s); done' "$loop" "$1"; }
rounds shell "bash -c '$(capture "$bin/empty")'" "bash -c '$(capture "$bin/daymarks ${item[*]}")'"

# TZ unset: the system's /etc/localtime, made a daylight-saving zone in a
# mount namespace of our own.
system_zone="not measured (needs root for a private /etc/localtime)"
if [ "$(id -u)" = 0 ] && command -v unshare >/dev/null &&
    unshare --mount true 2>/dev/null && [ -f /usr/share/zoneinfo/America/New_York ]; then
    unshare --mount bash -c "
        mount --bind /usr/share/zoneinfo/America/New_York /etc/localtime
        unset TZ
        $(declare -f rounds)
        work='$work' rounds=$rounds
        rounds localtime '$bin/empty' '$bin/daymarks ${common[*]}'
    "
    system_zone="$(ratio localtime 1)"
fi

# Windows under Wine against an empty MinGW-w64 program.
wine_figure="not measured (needs g++-mingw-w64-x86-64 and wine64)"
wine=$(cmake -P cmake/wine.cmake)
if command -v x86_64-w64-mingw32-gcc >/dev/null && [ -x "$wine" ]; then
    cmake --preset mingw -DDAYMARKS_TESTS=OFF >/dev/null
    cmake --build --preset mingw --target daymarks -j "$jobs" >/dev/null
    cp build/mingw/daymarks.exe "$bin/daymarks.exe"
    x86_64-w64-mingw32-gcc -O2 -static -o "$bin/empty.exe" bench/empty.c
    export WINEPREFIX=$work/wineprefix WINEDEBUG=-all
    "$wine" "$bin/empty.exe" >/dev/null 2>&1 || true  # makes the prefix
    saved=$rounds
    rounds=$(( rounds < 10 ? rounds : 10 ))
    rounds wine "$wine $bin/empty.exe" "$wine $bin/daymarks.exe ${report[*]}"
    rounds=$saved
    wine_figure="$(ratio wine 1)"
    "$(dirname "$wine")/wineserver" -k 2>/dev/null || true
    cmake --preset mingw -DDAYMARKS_TESTS=ON >/dev/null
fi

instructions() {  # instructions PROGRAM [ARG...]: callgrind's count for one run
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null |
        awk '/Collected :/ { print $NF }'
}
full=$(instructions "$bin/daymarks" "${report[@]}")
precise=$(instructions "$bin/daymarks" "${report[@]}" /precise)
# A place by name against the same run with its coordinates and zone.
by_name=$(instructions "$bin/daymarks" /place:Paris 2026-06-21 /sunrise)
by_coordinates=$(instructions "$bin/daymarks" 48.85341N 2.3488E /zone:Europe/Paris 2026-06-21 /sunrise)
none=$(instructions "$bin/empty")
strip -o "$work/stripped" "$bin/daymarks"
strip -o "$work/stripped_empty" "$bin/empty"
size=$(stat -c %s "$work/stripped")
empty_size=$(stat -c %s "$work/stripped_empty")
read -r peak anon faults < <("$bin/peak_memory" "$bin/daymarks" "${report[@]}")
read -r _ _ common_faults < <("$bin/peak_memory" "$bin/daymarks" "${common[@]}")
read -r empty_peak empty_anon empty_faults < <("$bin/peak_memory" "$bin/empty")
call=$(build/bench/bench/sun_events_bench --benchmark_min_time=1 --benchmark_format=json 2>/dev/null |
    python3 -c 'import json, sys; b = json.load(sys.stdin)["benchmarks"][0]; print("%.2f %s" % (b["cpu_time"], b["time_unit"]))')

# A year's table, New York, every day on its own clock.
year=(40.7128N 74.006W 2026-01-01 /precise)
days=366
per_day() {  # per_day SHAPE...: instructions a day beyond a one-day run
    local one many
    one=$(instructions "$bin/daymarks" "${year[@]}" "$@")
    many=$(instructions "$bin/daymarks" "${year[@]}" "$@" /days:$days)
    echo $(((many - one) / (days - 1)))
}
year_time() {  # year_time SHAPE...: microseconds a day of the whole process
    hyperfine -N --style none --warmup 3 --runs 30 --export-json "$work/year.json" \
        "$bin/daymarks ${year[*]} $* /days:$days" >/dev/null 2>"$work/hyperfine.log" ||
        { cat "$work/hyperfine.log" >&2; return 1; }
    python3 -c 'import json, statistics, sys
r = json.load(open(sys.argv[1]))["results"][0]
print("%.1f" % (statistics.median(r["times"]) * 1e6 / int(sys.argv[2])))' "$work/year.json" "$days"
}
# A real wait of WAIT_SECONDS (120 by default) for an altitude the Sun
# crosses then: the CPU time it costs, how often it wakes (its timed polls,
# counted by strace when there is one), and its peak memory.
wait_seconds=${WAIT_SECONDS:-120}
wait_args() {
    python3 -c 'import sys; sys.path.insert(0, "tests/e2e"); import check_wait
arguments, _ = check_wait.crossing_soon([sys.argv[1]], int(sys.argv[2])); print(" ".join(arguments))' \
        "$bin/daymarks" "$1"
}
# The arguments are found first: their Python is not the wait's cost.
wait_now=$(wait_args "$wait_seconds")
wait_cpu=$({ TIMEFORMAT='%U %S'; time "$bin/daymarks" $wait_now >/dev/null; } 2>&1 |
    awk '{ printf "%.0f", ($1 + $2) * 1000 }')
wait_wakes="not counted (needs strace)"
if command -v strace >/dev/null; then
    wait_now=$(wait_args "$wait_seconds")
    strace -f -qq -e trace=poll -o "$work/wait.trace" "$bin/daymarks" $wait_now >/dev/null
    wait_wakes=$(grep -c 'poll(' "$work/wait.trace")
fi
read -r wait_peak _ _ < <("$bin/peak_memory" "$bin/daymarks" $(wait_args 5))

# /watch on an 80 by 24 terminal of tmux for WATCH_SECONDS (60 by
# default): the CPU time the scheduler counts for it (schedstat, in
# nanoseconds), from a second after its start.
# The view in a tmux of its own on SOCKET, a second after its start: its
# process in watch_pid, its CPU time so far in watch_start.
start_watch() {
    socket=$1
    tmux -S "$socket" -f /dev/null new-session -d -s watch -x 80 -y 24 \
        "exec $bin/daymarks 51.5N 0.12W /zone:Europe/London /watch"
    sleep 1
    watch_pid=$(tmux -S "$socket" display-message -p -t watch '#{pane_pid}')
    watch_start=$(cut -d' ' -f1 "/proc/$watch_pid/schedstat")
}
# Q, and the tmux gone.
end_watch() {
    tmux -S "$socket" send-keys -t watch q
    sleep 0.5
    tmux -S "$socket" kill-server 2>/dev/null || true
}
watch_seconds=${WATCH_SECONDS:-60}
watch_cpu="not measured (needs tmux)"
if command -v tmux >/dev/null; then
    start_watch "$work/tmux"
    sleep "$watch_seconds"
    watch_end=$(cut -d' ' -f1 "/proc/$watch_pid/schedstat")
    end_watch
    watch_cpu=$(awk -v s="$watch_start" -v e="$watch_end" -v d="$watch_seconds" \
        'BEGIN { printf "%.1f ms / %.3f %%", (e - s) / 1e6, (e - s) / 1e9 / d * 100 }')
fi

# /watch while keys and resizes arrive, for WATCH_BUSY_SECONDS (60): ten
# arrows a second (Right and Left by turns) and a new size every half
# second; its CPU share, and its resident memory at the start and the end
# and at its peak (WATCH_BUSY_SECONDS=3600 for the hour of resizes).
busy_seconds=${WATCH_BUSY_SECONDS:-60}
watch_busy="not measured (needs tmux)"
if command -v tmux >/dev/null; then
    start_watch "$work/tmux-busy"
    rss_start=$(awk '/^VmRSS/ { print $2 }' "/proc/$watch_pid/status")
    sizes=("80 24" "120 40" "40 12" "160 50" "53 24")
    for ((tick = 0; tick < busy_seconds * 10; ++tick)); do
        if ((tick % 2 == 0)); then tmux -S "$socket" send-keys -t watch Right; else tmux -S "$socket" send-keys -t watch Left; fi
        if ((tick % 5 == 0)); then
            read -r columns rows <<<"${sizes[$((tick / 5 % ${#sizes[@]}))]}"
            tmux -S "$socket" resize-window -t watch -x "$columns" -y "$rows"
        fi
        sleep 0.1
    done
    watch_end=$(cut -d' ' -f1 "/proc/$watch_pid/schedstat")
    rss_end=$(awk '/^VmRSS/ { print $2 }' "/proc/$watch_pid/status")
    rss_peak=$(awk '/^VmHWM/ { print $2 }' "/proc/$watch_pid/status")
    end_watch
    watch_busy=$(awk -v s="$watch_start" -v e="$watch_end" -v d="$busy_seconds" \
        'BEGIN { printf "%.3f %%", (e - s) / 1e9 / d * 100 }')
    watch_busy="$watch_busy / $rss_start, $rss_end, $rss_peak KiB"
fi

json_day=$(per_day /json)
table_day=$(per_day)
item_day=$(per_day /sunrise)
json_time=$(year_time /json)
table_time=$(year_time)
item_time=$(year_time /sunrise)
zoned_time=$(year_time /zone:Europe/London)
moon_day=$(per_day /moon)
moon_time=$(year_time /moon)
moon_json_time=$(year_time /json /moon)
ics_time=$(year_time /ics)
# A year's picture: the whole process's time and the picture's size.
svg_time=$(year_time /svg)
svg_size=$("$bin/daymarks" "${year[@]}" /days:$days /svg | wc -c)

printf '| figure | measured |\n|---|---|\n'
printf '| full report given zone and date, whole process | %s x an empty static C program (%s us) |\n' "$(ratio direct 1)" "$(ratio direct 0)"
printf '| common case, no zone and no date, TZ=America/New_York | %s x |\n' "$(ratio direct 2)"
printf '| common case, TZ unset, /etc/localtime New York | %s |\n' "$system_zone"
printf '| single item captured by the shell, a loop of %d | %s x the same loop around the empty program |\n' "$loop" "$(ratio shell 1)"
printf '| full report with /precise, whole process | %s x |\n' "$(ratio direct 3)"
printf '| one day as JSON, no zone and no date, whole process | %s x |\n' "$(ratio direct 4)"
printf '| one day as JSON given zone and date, whole process | %s x |\n' "$(ratio direct 5)"
printf '| full report given /zone:Europe/London and the date, whole process | %s x |\n' "$(ratio direct 6)"
printf '| Windows program under Wine, full report | %s x an empty MinGW-w64 program |\n' "$wine_figure"
printf '| instructions of a full report, start-up included | %s (empty program %s) |\n' "$full" "$none"
printf '| instructions with /precise | %s (%+d) |\n' "$precise" "$((precise - full))"
printf '| instructions of /place:Paris, one item / the same with coordinates | %s / %s |\n' "$by_name" "$by_coordinates"
printf '| stripped program | %s bytes (empty program %s) |\n' "$size" "$empty_size"
printf '| peak memory (VmHWM) / anonymous (RssAnon) | %s / %s KiB (empty program %s / %s) |\n' "$peak" "$anon" "$empty_peak" "$empty_anon"
printf '| page faults, full report / common case | %s / %s (empty program %s) |\n' "$faults" "$common_faults" "$empty_faults"
printf '| one computeSunEvents call | %s |\n' "$call"
printf '| a year under /precise, /json: instructions / time per day | %s / %s us |\n' "$json_day" "$json_time"
printf '| a year under /precise, full table: instructions / time per day | %s / %s us |\n' "$table_day" "$table_time"
printf '| a year under /precise, one item: instructions / time per day | %s / %s us |\n' "$item_day" "$item_time"
printf '| a year under /precise on /zone:Europe/London, full table: time per day | %s us |\n' "$zoned_time"
printf '| a year under /precise with /moon, full table: instructions / time per day | %s / %s us |\n' "$moon_day" "$moon_time"
printf '| a year under /precise with /moon, /json: time per day | %s us |\n' "$moon_json_time"
printf '| a year as a calendar (/ics): time per day | %s us |\n' "$ics_time"
printf '| a year as a picture (/svg): time of the whole process / size | %s ms / %s bytes |\n' \
    "$(awk -v t="$svg_time" -v d="$days" 'BEGIN { printf "%.1f", t * d / 1000 }')" "$svg_size"
printf '| /wait of %s s: CPU time / wakes / peak memory | %s ms / %s / %s KiB |\n' "$wait_seconds" "$wait_cpu" "$wait_wakes" "$wait_peak"
printf '| /watch for %s s on a terminal: CPU time / share of one core | %s |\n' "$watch_seconds" "$watch_cpu"
printf '| /watch for %s s of keys and resizes: share of one core / memory at start, end, peak | %s |\n' "$busy_seconds" "$watch_busy"
