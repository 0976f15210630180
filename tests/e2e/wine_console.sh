#!/usr/bin/env bash
# The Windows program on a real console: on a pseudo-terminal Wine gives it
# one. The helper records the console, runs the program on it and checks
# that the report reached the screen, with the word a console gets for an
# argument read otherwise than /strict reads it, and that the console is as
# it was.
#   wine_console.sh WINE WIN_HELPER PROGRAM
set -u
wine=$1 helper=$2 program=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
report="$work/console.txt"
python3 "$(dirname "$0")/../in_pty.py" "$wine" "$helper" console "Z:${report//\//\\}" \
    '"today" was passed over' "Z:${program//\//\\}" 40N 75W 2001-06-21 5 today
status=$?
if [ "$(cat "$report" 2>/dev/null)" != ok ] || [ "$status" != 0 ]; then
    echo "FAIL: console check (status $status):"
    cat "$report" 2>/dev/null
    exit 1
fi
