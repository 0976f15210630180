#!/usr/bin/env bash
# "/watch" on a terminal, read back from tmux: the view's clock, the Sun
# now and the events against the moment items and /json of the same place
# and instant; the clock moves; Right and T step the date and come back; a
# new size is drawn, a small one asks for room; Q ends it with 0 and
# SIGTERM with 5, the shell's screen and the terminal's modes as they were.
#   check_watch.sh PROGRAM
set -u
program=$1
. "$(dirname "$0")/../tmux_pane.sh" "the view"
place=(40.7128N 74.006W /zone:America/New_York)
start_shell 80 24
t send-keys -t run "$program ${place[*]} /watch; echo status \$? > $work/status; stty -a > $work/after" Enter
shows "Q or Esc end" || fail "the view is not shown"

# A whole frame: two captures a moment apart that agree (the view redraws
# each second), so the clock and the Sun's row are of one second.
frame() {
    local last="" now_screen
    for _ in $(seq 100); do
        now_screen=$(t capture-pane -p -t run)
        [ "$now_screen" = "$last" ] && { printf '%s\n' "$now_screen"; return 0; }
        last=$now_screen
        sleep 0.05
    done
    printf '%s\n' "$now_screen"
}
screen=$(frame)
now=$(sed -n '1s/.*now \([0-9:]*\).*/\1/p' <<<"$screen")
date=$(sed -n '1s/.* \([0-9]\{4\}-[0-9][0-9]-[0-9][0-9]\) .*/\1/p' <<<"$screen")
[ -n "$now" ] && [ -n "$date" ] || fail "no clock in the title"
altitude=$("$program" "${place[@]}" "$date" "/at:$now" /sunaltitude /dd)
azimuth=$("$program" "${place[@]}" "$date" "/at:$now" /sunazimuth /dd)
phase=$("$program" "${place[@]}" "$date" "/at:$now" /phase)
want=$(printf ' Sun  altitude %.1f°  azimuth %.1f°  %s,' "$altitude" "$azimuth" "$phase")
sed -n 3p <<<"$screen" | grep -qF -- "$want" || fail "the Sun's row is not the items' at $now: $want"
# Every event's time on the screen is the JSON's.
json=$("$program" "${place[@]}" "$date" /json)
while read -r clock; do
    grep -q "T$clock" <<<"$json" || fail "$clock is no event of the JSON"
done < <(sed -n '7,23p' <<<"$screen" | grep -o '[0-9][0-9]:[0-9][0-9]:[0-9][0-9]')

# A second later the clock has moved.
sleep 1.2
[ "$(t capture-pane -p -t run | sed -n '1s/.*now \([0-9:]*\).*/\1/p')" != "$now" ] || fail "the clock did not move"

t send-keys -t run Right
tomorrow=$(date -d "$date + 1 day" +%F)
shows "$tomorrow" || fail "Right did not show the day after"
shows "Not today" || fail "another day does not say it is not today"
t send-keys -t run t
shows " $date " || fail "T did not come back to today"

# A new size is drawn within a second; a console too small asks for room
# until it has it.
t resize-window -t run -x 100 -y 30
for _ in $(seq 30); do
    [ "$(t capture-pane -p -t run | sed -n 30p | grep -c 'Q or Esc end')" = 1 ] && break
    sleep 0.1
done
t capture-pane -p -t run | sed -n 30p | grep -q 'Q or Esc end' || fail "the status line is not on the new last row"
[ "$(t capture-pane -p -t run | sed -n 4p | tr -d ' ' | wc -m)" -gt 40 ] || fail "the band is not as wide as the console"
t resize-window -t run -x 30 -y 10
shows "/watch needs 40 x 12" || fail "a small console is not asked for room"
t resize-window -t run -x 80 -y 24
shows "Q or Esc end" || fail "the view did not come back at a size it fits"

t send-keys -t run q
for _ in $(seq 100); do [ -s "$work/after" ] && break; sleep 0.1; done
[ "$(cat "$work/status")" = "status 0" ] || fail "Q ended with $(cat "$work/status")"
screen=$(t capture-pane -p -t run)
grep -q "the shell was here" <<<"$screen" || fail "the shell's screen did not come back"
cmp -s "$work/before" "$work/after" || fail "the terminal's modes changed"

# A date given is shown first, on the same time of its own clock.
rm -f "$work/status"
t send-keys -t run "$program ${place[*]} 2027-06-21 /watch; echo status \$? > $work/status" Enter
shows " 2027-06-21 " || fail "the date given is not shown first"
shows "Not today" || fail "the date given does not say it is not today"
t send-keys -t run t
shows " $(TZ=America/New_York date +%F) " || fail "T did not come to today from a date given"
t send-keys -t run Escape
for _ in $(seq 100); do [ "$(cat "$work/status" 2>/dev/null)" = "status 0" ] && break; sleep 0.1; done
[ "$(cat "$work/status")" = "status 0" ] || fail "Esc ended with $(cat "$work/status")"

# Ctrl+C ends it with 5.
rm -f "$work/status"
t send-keys -t run "$program ${place[*]} /watch; echo status \$? > $work/status" Enter
shows "Q or Esc end" || fail "the view is not shown for Ctrl+C"
t send-keys -t run C-c
for _ in $(seq 100); do [ "$(cat "$work/status" 2>/dev/null)" = "status 5" ] && break; sleep 0.1; done
[ "$(cat "$work/status")" = "status 5" ] || fail "Ctrl+C ended with $(cat "$work/status")"
shows "the shell was here" || fail "the shell's screen did not come back after Ctrl+C"

# SIGTERM ends it with 5, restoring the same.
rm -f "$work/after" "$work/status"
t send-keys -t run "$program ${place[*]} /watch; echo status \$? > $work/status; stty -a > $work/after" Enter
shows "Q or Esc end" || fail "the view is not shown again"
shell=$(t display-message -p -t run '#{pane_pid}')
view=$(pgrep -P "$shell" | head -n 1)
[ -n "$view" ] || fail "no view to stop"
kill -TERM "$view"
for _ in $(seq 100); do grep -q status "$work/status" 2>/dev/null && [ "$(cat "$work/status")" = "status 5" ] && break; sleep 0.1; done
[ "$(cat "$work/status")" = "status 5" ] || fail "SIGTERM ended with $(cat "$work/status")"
shows "the shell was here" || fail "the shell's screen did not come back after SIGTERM"
for _ in $(seq 100); do [ -s "$work/after" ] && break; sleep 0.1; done
cmp -s "$work/before" "$work/after" || fail "the terminal's modes changed after SIGTERM"
echo "the view: its clock, the Sun and the events against the items, the day keys, sizes, a date given, Q, Esc, Ctrl+C and SIGTERM"
