#!/usr/bin/env bash
# What a terminal shows of a screen buffer the toolkit draws, read back
# from tmux: the buffer on the terminal's alternate screen (its text, its
# code page 437 characters in UTF-8, its colours), a change of the
# terminal's size drawn again at the new size, an arrow key read as its
# key code, and afterwards the terminal's own screen and modes as they were.
#   screen_on_terminal.sh PROGRAM
set -u
program=$1
. "$(dirname "$0")/../tmux_pane.sh" "what a terminal shows"

# A shell whose screen holds a line of its own, then the program.
start_shell 60 16
t set-option -t run remain-on-exit on >/dev/null
t send-keys -t run "$program $work/report; stty -a > $work/after; echo done" Enter

shows "DAYMARKS screen" || fail "the buffer is not shown"
screen=$(t capture-pane -p -t run)
grep -qF "░▒▓ 20° ┌─┐" <<<"$screen" || fail "code page 437 is not shown in UTF-8"
grep -qF "60 x 16" <<<"$screen" || fail "the buffer is not the terminal's size"
grep -q "the shell was here" <<<"$screen" && fail "the buffer is drawn over the shell's screen"
# Yellow on blue: the title's attribute as the terminal's colours.
t capture-pane -p -e -t run | grep -q $'\e\\[93m\e\\[44mDAYMARKS\\|\e\\[93;44mDAYMARKS\\|\e\\[44m\e\\[93mDAYMARKS\\|\e\\[44;93mDAYMARKS' ||
    fail "the title's colours are not the attribute's"

t resize-window -t run -x 50 -y 12
shows "50 x 12" || fail "a new size is not drawn"

t send-keys -t run Right
shows "done" || fail "the program did not end on a key"
grep -qx "key 39" "$work/report" || fail "the arrow key read as $(cat "$work/report")"
grep -qx "resized" "$work/report" || fail "no resize event"
screen=$(t capture-pane -p -t run)
grep -q "the shell was here" <<<"$screen" || fail "the shell's screen did not come back"
grep -q "DAYMARKS screen" <<<"$screen" && fail "the buffer stayed on the screen"
# The modes, past the first line's size (the window was resized).
cmp -s <(sed 1d "$work/before") <(sed 1d "$work/after") ||
    { diff "$work/before" "$work/after"; fail "the terminal's modes changed"; }
echo "what the terminal shows: the buffer, its characters and colours, a resize, a key, the screen and modes restored"
