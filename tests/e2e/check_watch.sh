#!/usr/bin/env bash
# "/watch" on a terminal, read back from tmux: the view's clock, the Sun
# now and the events against the moment items and /json of the same place
# and instant; the clock moves; Right and T step the date and come back,
# also with a hundred arrows at once; a new size is drawn, the least whole,
# a small one asks for room; standard input that is no console is
# refused; Ctrl+Z gives the terminal back and fg takes it again; Q ends it
# with 0, SIGTERM, Ctrl+C and Ctrl+\ with 5, the shell's screen and the
# terminal's modes as they were.
# With the failure-injection build, a wait that fails ends the view with 1
# and one line, the terminal given back.
#   check_watch.sh PROGRAM [FAULTY_PROGRAM]
set -u
program=$1
faulty=${2:-}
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
# The screen's tenths against the items' decimals: the two reach the
# same second by different sums, so a value on a twentieth may round
# either way.
sun_row=$(sed -n 2p <<<"$screen")
read -r shown_altitude shown_azimuth shown_phase < <(sed -n 's/^ Sun  altitude \([-0-9.]*\)°  azimuth \([0-9.]*\)°  \([a-z]*\),.*/\1 \2 \3/p' <<<"$sun_row")
awk -v a="$altitude" -v b="${shown_altitude:-x}" -v c="$azimuth" -v d="${shown_azimuth:-x}" \
    'BEGIN { exit !(b != "x" && d != "x" && (a - b) ^ 2 <= 0.0026 && (c - d) ^ 2 <= 0.0026) }' &&
    [ "$shown_phase" = "$phase" ] || fail "the Sun's row is not the items' at $now: $altitude $azimuth $phase"
# Every event's time on the screen is the JSON's, and there are the day's.
json=$("$program" "${place[@]}" "$date" /json)
events=0
while read -r clock; do
    grep -q "T$clock" <<<"$json" || fail "$clock is no event of the JSON"
    events=$((events + 1))
done < <(sed -n '9,23p' <<<"$screen" | grep -o '^ [ >] [0-9][0-9]:[0-9][0-9]:[0-9][0-9]' | grep -o '[0-9:]*$')
[ "$events" -ge 10 ] || fail "only $events events on the screen"

# A second later the clock has moved.
sleep 1.2
[ "$(t capture-pane -p -t run | sed -n '1s/.*now \([0-9:]*\).*/\1/p')" != "$now" ] || fail "the clock did not move"

t send-keys -t run Right
tomorrow=$(date -d "$date + 1 day" +%F)
shows "$tomorrow" || fail "Right did not show the day after"
shows "Not today" || fail "another day does not say it is not today"
t send-keys -t run t
shows " $date " || fail "T did not come back to today"
# A hundred arrows in one write: each is a key, none the Escape key.
arrows=$(printf '\033[C%.0s' $(seq 100))
t send-keys -t run -l "$arrows"
shows " $(date -d "$date + 100 days" +%F) " || fail "a hundred Rights did not step a hundred days"
t send-keys -t run t
shows " $date " || fail "T did not come back after the arrows"

# A new size is drawn within a second; a console too small asks for room
# until it has it.
t resize-window -t run -x 100 -y 30
for _ in $(seq 30); do
    [ "$(t capture-pane -p -t run | sed -n 30p | grep -c 'Q or Esc end')" = 1 ] && break
    sleep 0.1
done
t capture-pane -p -t run | sed -n 30p | grep -q 'Q or Esc end' || fail "the status line is not on the new last row"
[ "$(t capture-pane -p -t run | sed -n 3p | tr -d ' ' | wc -m)" -gt 40 ] || fail "the band is not as wide as the console"
# The least sizes keep the title, the clock and the keys whole.
for size in "40 12" "53 24"; do
    read -r columns rows <<<"$size"
    t resize-window -t run -x "$columns" -y "$rows"
    for _ in $(seq 30); do
        [ "$(t capture-pane -p -t run | sed -n "${rows}p" | grep -c 'Q or Esc end')" = 1 ] && break
        sleep 0.1
    done
    screen=$(t capture-pane -p -t run)
    sed -n 1p <<<"$screen" | grep -q "now [0-9][0-9]:[0-9][0-9]:[0-9][0-9]" || fail "no whole clock at $columns x $rows"
    sed -n 1p <<<"$screen" | grep -q "$date" || fail "no date in the title at $columns x $rows"
    sed -n "${rows}p" <<<"$screen" | grep -q "T today  *Q or Esc end" || fail "the keys are cut at $columns x $rows"
    grep -q "^ > [0-9:]*  in " <<<"$screen" || fail "no next event at $columns x $rows"
done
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

# Ctrl+Z gives the terminal back, cooked, with the shell's screen; fg
# takes it again, drawn whole, its keys raw again.
rm -f "$work/status" "$work/stopped"
t send-keys -t run "$program ${place[*]} /watch; echo status \$? > $work/status" Enter
shows "Q or Esc end" || fail "the view is not shown for Ctrl+Z"
t send-keys -t run C-z
shows "the shell was here" || fail "Ctrl+Z did not give the shell's screen back"
t send-keys -t run "stty -a > $work/stopped" Enter
for _ in $(seq 100); do [ -s "$work/stopped" ] && break; sleep 0.1; done
cmp -s "$work/before" "$work/stopped" || fail "the terminal's modes are not the shell's while stopped"
# (bash goes on with the rest of a command line when its job stops: the
# status is fg's.)
rm -f "$work/status"
t send-keys -t run "fg; echo status \$? > $work/status" Enter
shows "Q or Esc end" || fail "fg did not draw the view again"
shows "Evening golden hour" || shows "Sunrise" || fail "fg did not draw the view whole"
t send-keys -t run q
for _ in $(seq 100); do [ "$(cat "$work/status" 2>/dev/null)" = "status 0" ] && break; sleep 0.1; done
[ "$(cat "$work/status" 2>/dev/null)" = "status 0" ] || fail "Q after fg did not end the view at once"

# Standard input that is no console is refused at once.
for from in "echo q |" "< /dev/null"; do
    rm -f "$work/status"
    if [ "$from" = "echo q |" ]; then
        t send-keys -t run "echo q | $program ${place[*]} /watch 2> $work/error; echo status \$? > $work/status" Enter
    else
        t send-keys -t run "$program ${place[*]} /watch < /dev/null 2> $work/error; echo status \$? > $work/status" Enter
    fi
    for _ in $(seq 50); do [ -s "$work/status" ] && break; sleep 0.1; done
    [ "$(cat "$work/status" 2>/dev/null)" = "status 2" ] || fail "input $from ended with $(cat "$work/status" 2>/dev/null)"
    grep -q "^DAYMARKS: /watch reads its keys from the console" "$work/error" || fail "input $from: $(cat "$work/error")"
done

# A terminal that says it is 32767 x 32767: the view's cells stay within
# what it draws (a few megabytes, where a model of the whole would take
# gigabytes).
rm -f "$work/status"
t send-keys -t run "stty rows 32767 cols 32767; $program ${place[*]} /watch; echo status \$? > $work/status; stty rows 24 cols 80" Enter
view=""
for _ in $(seq 50); do
    view=$(pgrep -P "$(t display-message -p -t run '#{pane_pid}')" daymarks | head -n 1)
    [ -n "$view" ] && grep -q VmHWM "/proc/$view/status" 2>/dev/null && break
    sleep 0.1
done
[ -n "$view" ] || fail "no view on the huge terminal"
sleep 0.5
kill -WINCH "$view"
sleep 0.5
peak=$(awk '/^VmHWM/ { print $2 }' "/proc/$view/status")
t send-keys -t run q
for _ in $(seq 100); do [ -s "$work/status" ] && break; sleep 0.1; done
[ "${peak:-0}" -lt 65536 ] || fail "the view took $peak kB on a 32767 x 32767 terminal"
[ "$(cat "$work/status" 2>/dev/null)" = "status 0" ] || fail "the huge terminal's view ended with $(cat "$work/status" 2>/dev/null)"

t send-keys -t run "clear; echo the shell was here" Enter
shows "the shell was here" || fail "the shell did not clear its screen"

# Ctrl+\ ends it with 5, restoring the same.
rm -f "$work/status" "$work/after"
t send-keys -t run "$program ${place[*]} /watch; echo status \$? > $work/status; stty -a > $work/after" Enter
shows "Q or Esc end" || fail "the view is not shown for Ctrl+\\"
t send-keys -t run 'C-\'
for _ in $(seq 100); do [ -s "$work/after" ] && break; sleep 0.1; done
[ "$(cat "$work/status")" = "status 5" ] || fail "Ctrl+\\ ended with $(cat "$work/status")"
shows "the shell was here" || fail "the shell's screen did not come back after Ctrl+\\"
cmp -s "$work/before" "$work/after" || fail "the terminal's modes changed after Ctrl+\\"

# The shell's screen from the top, so that its line stays in sight.
# A wait that fails ends the view at once, with a line that says so.
if [ -n "$faulty" ]; then
    rm -f "$work/status" "$work/after"
    t send-keys -t run "DAYMARKS_FAIL_WAIT=3 $faulty ${place[*]} /watch 2> $work/error; echo status \$? > $work/status; stty -a > $work/after" Enter
    for _ in $(seq 50); do [ -s "$work/after" ] && break; sleep 0.1; done
    [ "$(cat "$work/status" 2>/dev/null)" = "status 1" ] || fail "a failed wait ended the view with $(cat "$work/status" 2>/dev/null)"
    [ "$(cat "$work/error")" = "DAYMARKS: /watch lost the console: a wait failed (6)"$'\r' ] ||
        fail "a failed wait said: $(cat "$work/error")"
    cmp -s "$work/before" "$work/after" || fail "the terminal's modes changed after a failed wait"
fi

t send-keys -t run "clear; echo the shell was here" Enter
shows "the shell was here" || fail "the shell did not clear its screen"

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
echo "the view: its clock, the Sun and the events against the items, the day keys and a hundred arrows, sizes, a date given, Ctrl+Z and fg, input refused, a failed wait, Q, Esc, Ctrl+C, Ctrl+\\ and SIGTERM"
