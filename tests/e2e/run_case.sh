#!/usr/bin/env bash
# Runs one end-to-end case of cases.txt and compares the exact bytes of
# standard output and standard error, and the exit status.
#
#   run_case.sh CASES EXPECTED NAME PROGRAM [RUNNER...]
#
# A case line is read with the shell's own quoting:
#   NAME STATUS MODE [VAR=VALUE ...] -- [ARGUMENT ...] [== OUTPUT]
# where OUTPUT, when given, is the whole of standard output (one short
# value, no line end) and standard error must be empty.
# The run gets TZ=UTC and LC_ALL=C unless the case sets them, and never a
# LATITUDE or LONGITUDE of the caller's. MODE says where output goes:
#   file      standard output and standard error to files, both compared
#   pipe      standard output and standard error through pipes, both compared
#   full      standard output on /dev/full; standard error compared
#   bothfull  standard output and standard error on /dev/full
#   closed    standard output closed; standard error compared
#   gone      standard output a pipe whose reader has gone; standard error compared
#   fsize     Linux only: standard output a file under a file-size limit of 0
#             (ulimit -f 0); standard error, through a pipe, compared
#   today     the output equals that of the same run given today's date
#             (TODAY_IN=ZONE: the date of that zone's clock, else of TZ's)
#   pty       standard output a pseudo-terminal (no line-end translation)
#   dateline  like file, but only the report's date and zone rows are compared
#   raw       Windows only: the one argument is the command line after the
#             program's name, as typed, for the runtime to split
#   nul       Windows only: as raw, with standard output on the NUL device
# Every run starts in an empty folder holding one file, 40N, so that an
# argument "*" expanded as a wildcard would show.
# The setting PROGRAM=faulty runs the test build with failure injection
# (daymarks_faulty beside PROGRAM) instead of PROGRAM; ONLY=linux marks a
# case of the Linux stand-in that Wine does not share, ONLY=windows one of
# Windows alone; WINE_TZ=ZONE runs the
# case under Wine with that TZ instead, for a zone Wine misreads;
# DAMAGED=KIND sets TZ to a copy of America/New_York's zone file damaged by
# damaged_zone.py in that way; ZONE_COPY=NAME:ZONE sets TZDIR to a zone
# database of the case's own that holds the system's ZONE as NAME alone (a
# name of the database's shape that the table of names does not know, and
# that every system has, since the case makes it).
# Otherwise the expected bytes are EXPECTED/NAME.out and EXPECTED/NAME.err
# (absent: empty).
# In them @ZONE@ stands for the name of the case's TZ now (its abbreviation,
# or under Wine the Windows name), @HOURS@
# for its offset now in hours west of Greenwich, @MM@ and @DD@ for today's
# month and day there. Every row of standard output must be at most 80
# characters before its CR LF; the zenith line is two rows, the transit and
# its altitude, so it may hold up to 160; JSON, table and SVG lines any length. Under
# Wine (E2E_PLATFORM=wine) NAME.wine.err is used where it exists, and a
# standard error with a NAME.err but no NAME.wine.err is only required to
# be non-empty, since the system's message texts are Wine's own.
# E2E_UPDATE=1 writes the expected files instead of comparing them,
# keeping the placeholders a file held (keep_placeholders.py).
set -u
export LC_ALL=C  # bytes, whatever the caller's locale; each case sets its own
cases=$1 expected=$2 name=$3 program=$4
shift 4
runner=("$@")

# A case that does not apply here says why and is counted as skipped.
skip() { echo "skipped: $1"; exit 77; }

line=$(awk -v n="$name" '$1 == n { print; exit }' "$cases")
[ -n "$line" ] || { echo "no case $name in $cases" >&2; exit 2; }
eval "set -- $line"
want_status=$2 mode=$3
shift 3
settings=(TZ=UTC LC_ALL=C)
wine_zone=""
damaged=""
zone_copy=""
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
    case $1 in
    ONLY=linux) [ "${E2E_PLATFORM:-}" = wine ] && skip "a case of the Linux program only" ;;
    ONLY=windows) [ "${E2E_PLATFORM:-}" = wine ] || skip "a case of the Windows program only" ;;
    WINE_TZ=*) [ "${E2E_PLATFORM:-}" = wine ] && wine_zone=${1#WINE_TZ=} ;;
    DAMAGED=*) damaged=${1#DAMAGED=} ;;
    ZONE_COPY=*) zone_copy=${1#ZONE_COPY=} ;;
    PROGRAM=faulty)
        [ "${E2E_PLATFORM:-}" = wine ] && skip "failure injection is a Linux test build"
        program="$(dirname "$program")/daymarks_faulty" ;;
    *) settings+=("$1") ;;
    esac
    shift
done
[ $# -gt 0 ] && shift
arguments=("$@")
# Under Wine a zone that Wine cannot read as Windows does is replaced by one
# that Windows describes the same way.
[ -n "$wine_zone" ] && settings+=("TZ=$wine_zone")
inline=""
has_inline=0
count=${#arguments[@]}
if [ "$count" -ge 2 ] && [ "${arguments[count - 2]}" = "==" ]; then
    inline=${arguments[count - 1]}
    has_inline=1
    arguments=("${arguments[@]:0:count-2}")
fi

# Outside CI a case whose tool or zone data is missing is skipped, saying
# what to install; in CI it fails.
missing() {
    if [ "${CI:-}" = true ]; then
        echo "FAIL $name: CI needs $1"
        exit 1
    fi
    echo "skipped: install $1 to run this case"
    exit 77
}
for setting in "${settings[@]}"; do
    case $setting in
    TZ=/*) ;;  # a zone file by its path, there or not on purpose
    TZ=*/*) [ -f "/usr/share/zoneinfo/${setting#TZ=}" ] || missing tzdata ;;
    esac
done
case $mode in gone | pty) command -v python3 >/dev/null || missing python3 ;; esac
if [ -n "$zone_copy" ]; then
    [ -f "/usr/share/zoneinfo/${zone_copy#*:}" ] || missing tzdata
fi
if [ -n "$damaged" ]; then
    command -v python3 >/dev/null || missing python3
    [ -f /usr/share/zoneinfo/America/New_York ] || missing tzdata
fi
case $mode in pty) command -v script >/dev/null || missing bsdutils ;; esac

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/cwd"
: >"$work/cwd/40N"
if [ -n "$damaged" ]; then
    python3 "$(dirname "$0")/damaged_zone.py" "$damaged" /usr/share/zoneinfo/America/New_York \
        "$work/zone" || exit 1
    settings+=("TZ=$work/zone")
fi
if [ -n "$zone_copy" ]; then
    mkdir -p "$work/zoneinfo/$(dirname "${zone_copy%%:*}")"
    cp "/usr/share/zoneinfo/${zone_copy#*:}" "$work/zoneinfo/${zone_copy%%:*}"
    settings+=("TZDIR=$work/zoneinfo")
fi
cd "$work/cwd"

run() {
    env -u LATITUDE -u LONGITUDE "${settings[@]}" "${runner[@]}" "$program" "$@"
}

# One run of the case by its mode; its status is the function's.
execute() {
    case $mode in
    file | dateline) run "${arguments[@]}" >"$work/out" 2>"$work/err" </dev/null ;;
    pipe)
        (run "${arguments[@]}" 2>&3 </dev/null | cat >"$work/out"; exit "${PIPESTATUS[0]}") 3>&1 | cat >"$work/err"
        return "${PIPESTATUS[0]}"
        ;;
    full) run "${arguments[@]}" >/dev/full 2>"$work/err" </dev/null ;;
    bothfull) run "${arguments[@]}" >/dev/full 2>/dev/full </dev/null ;;
    closed) run "${arguments[@]}" >&- 2>"$work/err" </dev/null ;;
    gone)
        # The pipe's read end is closed before the program starts.
        python3 - "$work/err" env -u LATITUDE -u LONGITUDE "${settings[@]}" "${runner[@]}" \
            "$program" "${arguments[@]}" <<'PY'
import os, subprocess, sys
read_end, write_end = os.pipe()
os.close(read_end)
with open(sys.argv[1], "wb") as err:
    status = subprocess.run(sys.argv[2:], stdout=write_end, stderr=err,
                            stdin=subprocess.DEVNULL).returncode
sys.exit(status if status >= 0 else 128 - status)
PY
        ;;
    fsize)
        [ "${E2E_PLATFORM:-}" = wine ] && skip "Windows has no file-size limit"
        { (ulimit -f 0; run "${arguments[@]}" >"$work/out" 2>&3 </dev/null) 3>&1 | cat >"$work/err"; } 2>&1
        return "${PIPESTATUS[0]}"
        ;;
    today)
        run "${arguments[@]}" >"$work/out" 2>"$work/err" </dev/null
        status=$?
        # TODAY_IN=ZONE: today as that zone's clock has it, else as TZ's.
        today_in=()
        for setting in "${settings[@]}"; do
            case $setting in TODAY_IN=*) today_in=("TZ=${setting#TODAY_IN=}") ;; esac
        done
        today=$(env "${settings[@]}" "${today_in[@]}" date +%Y-%m-%d)
        run "${arguments[@]}" "$today" >"$work/want" 2>/dev/null </dev/null
        if ! cmp -s "$work/out" "$work/want"; then
            echo "FAIL $name: output differs from the run given $today"
            diff <(od -c "$work/want") <(od -c "$work/out") | head -20
            exit 1
        fi
        [ "$status" = "$want_status" ] || { echo "FAIL $name: status $status, want $want_status"; exit 1; }
        exit 0
        ;;
    pty)
        # Wine draws its own console on a terminal: the Windows console checks
        # are their own test.
        [ "${E2E_PLATFORM:-}" = wine ] && skip "Wine draws its own console; the Windows console checks are their own test"
        quoted=$(printf '%q ' env -u LATITUDE -u LONGITUDE "${settings[@]}" "${runner[@]}" \
            "$program" "${arguments[@]}")
        # script runs its command with $SHELL; printf %q writes bytes above
        # 0x7F as $'...', which only bash reads.
        SHELL=/bin/bash script -qec "stty -onlcr; $quoted" /dev/null >"$work/out" 2>"$work/err" </dev/null
        ;;
    raw | nul)
        [ "${E2E_PLATFORM:-}" = wine ] || skip "a case of the Windows command line only"
        helper="$(dirname "$program")/win_helper.exe"
        windows_program="Z:${program//\//\\}"
        env -u LATITUDE -u LONGITUDE "${settings[@]}" "${runner[@]}" "$helper" "$mode" \
            "$windows_program" "${arguments[0]}" >"$work/out" 2>"$work/err" </dev/null
        ;;
    *) echo "unknown mode $mode" >&2; exit 2 ;;
    esac
}

execute
status=$?
# Under load Wine now and then fails to start a process (status 1 with
# nothing written), or its loader fails as the process ends (status 127
# and the loader's "Inconsistency detected by ld.so"). The program itself
# never exits with either, so such a run is tried again.
wine_failed() {
    [ "${E2E_PLATFORM:-}" = wine ] || return 1
    if [ "$status" = 1 ]; then
        [ ! -s "$work/out" ] && [ ! -s "$work/err" ]
    else
        [ "$status" = 127 ] && grep -q "Inconsistency detected by ld.so" "$work/err" 2>/dev/null
    fi
}
for retry in 1 2; do
    wine_failed || break
    execute
    status=$?
done
if [ "$mode" = dateline ]; then
    sed -n 6,7p "$work/out" >"$work/line"
    mv "$work/line" "$work/out"
fi

# The zone's name now, or at 12:00 of a given date, as the platform shows it.
zone_name() {  # zone_name [DATE]
    local name
    name=$(env "${settings[@]}" date ${1:+-d "$1 12:00"} +%Z)
    if [ "${E2E_PLATFORM:-}" = wine ]; then
        # Wine names a zone as Windows does.
        case $name in
        EST) name="Eastern Standard Time" ;;
        EDT) name="Eastern Daylight Time" ;;
        AEST) name="AUS Eastern Standard Time" ;;
        AEDT) name="AUS Eastern Daylight Time" ;;
        GMT) name="GMT Standard Time" ;;
        BST) name="GMT Daylight Time" ;;
        IST) name="India Standard Time" ;;
        +14) name="Line Islands Standard Time" ;;
        esac
    fi
    printf '%s' "$name"
}
zone=$(zone_name)
offset=$(env "${settings[@]}" date +%z)
hours=$(awk -v o="$offset" 'BEGIN { s = substr(o, 1, 1) == "-" ? 1 : -1
    printf "%g", s * (substr(o, 2, 2) + substr(o, 4, 2) / 60) }')
month=$(env "${settings[@]}" date +%m)
day=$(env "${settings[@]}" date +%d)
# Fills the placeholders of expected bytes on standard input; @ZONE(DATE)@
# is the zone's name at 12:00 of DATE.
fill() {
    local text dated
    text=$(cat; echo x)
    text=${text%x}
    while [[ $text =~ @ZONE\(([0-9-]+)\)@ ]]; do
        dated=${BASH_REMATCH[1]}
        text=${text//"@ZONE($dated)@"/$(zone_name "$dated")}
    done
    printf '%s' "$text" | sed "s/@ZONE@/$zone/g; s/@HOURS@/$hours/g; s/@MM@/$month/g; s/@DD@/$day/g"
}
expect() {  # expect KIND: the expected bytes with their placeholders filled, or empty
    local file="$expected/$name.$1"
    if [ "$has_inline" = 1 ]; then
        [ "$1" = out ] && printf '%s' "$inline" | fill
    elif [ -f "$file" ]; then
        fill <"$file"
    fi
}

if [ "${E2E_UPDATE:-0}" = 1 ] && [ "$has_inline" = 1 ]; then
    echo "$name carries its output on its line: got $(od -An -c "$work/out" | tr -s ' ')"
    exit 0
fi
# Writes a run's bytes as the expected file KIND, keeping the placeholders
# the file held where the run shows what they stand for.
update() {
    local kind=$1 got=$2 file="$expected/$name.$1" token pairs=()
    if [ -f "$file" ] && grep -q '@[A-Z]*\((\?[0-9-]*)\?\)\?@' "$file"; then
        while read -r token; do
            pairs+=("$token=$(printf '%s' "$token" | fill)")
        done < <(grep -o '@[A-Z]*\(([0-9-]*)\)\?@' "$file" | sort -u)
        python3 "$(dirname "$0")/keep_placeholders.py" "$file" "$got" "${pairs[@]}"
    else
        cp "$got" "$file"
    fi
}
if [ "${E2E_UPDATE:-0}" = 1 ]; then
    [ -f "$work/out" ] && update out "$work/out"
    if [ -s "$work/err" ]; then update err "$work/err"; else rm -f "$expected/$name.err"; fi
    echo "updated $name (status $status)"
    exit 0
fi

failed=0
if [ -f "$work/out" ]; then
    # JSON objects and table rows (a comma) are as long as their fields, and
    # so are the lines of a picture (XML, from its first line on).
    long=$(tr -d '\r' <"$work/out" | LC_ALL=C awk 'NR == 1 && /^<\?xml/ { xml = 1 }
        { limit = xml ? 1e9 : /Zenith \(noon\):/ ? 160 : /^\{|,/ ? 1e9 : 80 }
        length($0) > limit { print NR ": " length($0) }' | head -3)
    [ -z "$long" ] || { echo "FAIL $name: lines over 80 characters: $long"; failed=1; }
fi
if [ "$status" != "$want_status" ]; then
    echo "FAIL $name: exit status $status, want $want_status"
    failed=1
fi
if [ -f "$work/out" ] && ! cmp -s <(expect out) "$work/out"; then
    echo "FAIL $name: standard output differs"
    diff <(expect out | od -c) <(od -c "$work/out") | head -20
    failed=1
fi
if [ -f "$work/err" ]; then
    if [ "${E2E_PLATFORM:-}" = wine ] && [ -f "$expected/$name.wine.err" ]; then
        want_err=$(cat "$expected/$name.wine.err"; echo x)
        got_err=$(cat "$work/err"; echo x)
        [ "$want_err" = "$got_err" ] || { echo "FAIL $name: standard error differs"; failed=1; }
    elif [ "${E2E_PLATFORM:-}" = wine ] && [ -f "$expected/$name.err" ]; then
        [ -s "$work/err" ] || { echo "FAIL $name: nothing on standard error"; failed=1; }
    elif ! cmp -s <(expect err) "$work/err"; then
        echo "FAIL $name: standard error differs"
        diff <(expect err | od -c) <(od -c "$work/err") | head -20
        failed=1
    fi
fi
exit $failed
