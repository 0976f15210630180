#!/usr/bin/env bash
# One case of frames.txt: the frames watch_frames draws, against the
# golden screen. With DAYMARKS_WRITE_FRAMES=1 the golden screen is written
# instead, to be read by eye before it is kept.
#   run_frames.sh WATCH_FRAMES CASES NAME
set -u
tool=$1 cases=$2 name=$3
line=$(grep -E "^$name " "$cases") || { echo "no case $name"; exit 2; }
read -r _ columns rows clock keys _ arguments <<<"$line"
[ "$keys" = - ] && keys=""
golden="$(dirname "$cases")/expected/$name.txt"
# shellcheck disable=SC2086  # the arguments are words of the table
got=$(env -u LATITUDE -u LONGITUDE TZ=UTC LC_ALL=C "$tool" "$columns" "$rows" "$clock" "$keys" $arguments 2>&1)
if [ "${DAYMARKS_WRITE_FRAMES:-}" = 1 ]; then
    printf '%s\n' "$got" >"$golden"
    exit 0
fi
[ -f "$golden" ] || { echo "FAIL $name: no golden screen $golden"; exit 1; }
if ! diff <(printf '%s\n' "$got") "$golden" >/tmp/frames.$$.diff; then
    echo "FAIL $name: the frames differ from $golden"
    head -40 /tmp/frames.$$.diff
    rm -f /tmp/frames.$$.diff
    exit 1
fi
rm -f /tmp/frames.$$.diff
