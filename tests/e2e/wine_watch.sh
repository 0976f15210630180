#!/usr/bin/env bash
# /watch of the Windows program on Wine's console (a pseudo-terminal gives
# it one): the helper starts the view, dumps the active screen buffer with
# the toolkit's consoleDumpText once it is drawn, presses Q and checks that
# the view ended with 0 and the console still takes writes (Wine's console
# on a terminal keeps one screen for all its buffers, so what the view
# gives back is checked on Linux). The dump
# must hold the view's rows, and its clock and Sun must be those the moment
# items give for the instant it shows.
#   wine_watch.sh WINE WIN_HELPER PROGRAM
set -u
wine=$1 helper=$2 program=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
report="$work/watch.txt"
dump="$work/screen.txt"
place=(40.7128N 74.006W /zone:America/New_York)
IN_PTY_SHOWN="$work/shown" python3 "$(dirname "$0")/../in_pty.py" "$wine" "$helper" watch "Z:${report//\//\\}" "Z:${dump//\//\\}" \
    "Z:${program//\//\\}" "${place[@]}" /watch
status=$?
fail() { echo "FAIL: $1 (status $status)"; cat "$report" 2>/dev/null; sed 's/^/  | /' "$dump" 2>/dev/null; exit 1; }
[ "$(cat "$report" 2>/dev/null)" = ok ] && [ "$status" = 0 ] || fail "the view on Wine's console"
screen=$(tr -d '\r' <"$dump")
now=$(sed -n '1s/.*now \([0-9:]*\).*/\1/p' <<<"$screen")
date=$(sed -n '1s/.* \([0-9]\{4\}-[0-9][0-9]-[0-9][0-9]\) .*/\1/p' <<<"$screen")
[ -n "$now" ] && [ -n "$date" ] || fail "no clock in the title"
grep -qF "America/New_York UTC-0" <<<"$screen" || fail "no zone and offset in the title"
altitude=$("$wine" "$program" "${place[@]}" "$date" "/at:$now" /sunaltitude /dd 2>/dev/null)
want=$(printf ' Sun  altitude %.1f' "$altitude")
grep -qF -- "$want" <<<"$screen" || fail "the Sun's row is not the item's at $now: $want"
# The marker of now under the band: code page 437's triangle, 0x1E, in
# the buffer, and drawn by Wine on the terminal as the character.
grep "^00 " "$dump" | grep -q $'\x1e' || fail "no marker of now under the band"
grep -q "▲" "$work/shown" || fail "Wine's console did not draw the marker of now"
echo "the view on Wine's console: drawn, dumped, the Sun of its instant, the marker of now, a hundred Rights, Q ends it with 0"
