# What the checks of a terminal share, sourced after PROGRAM is read: a
# tmux server of their own (left out, and the check skipped, without tmux;
# a failure in CI), a folder `$work` for their files, `t` for tmux, `fail`
# with the pane's text, `shows` to wait for text, and `start_shell` for a
# shell in a pane `run` of a given size whose screen holds a line of its
# own, its terminal's modes in `$work/before`.
#   . tmux_pane.sh WHAT   (WHAT: what the skip says the check reads back)
if ! command -v tmux >/dev/null; then
    [ "${CI:-}" = true ] && { echo "CI needs tmux"; exit 1; }
    echo "skipped: install tmux to read back $1"
    exit 77
fi
work=$(mktemp -d)
socket="$work/tmux"
trap 'tmux -S "$socket" kill-server 2>/dev/null; rm -rf "$work"' EXIT
t() { tmux -S "$socket" "$@"; }
fail() { echo "FAIL: $1"; t capture-pane -p -t run 2>/dev/null | sed 's/^/  | /'; exit 1; }
# Waits up to ten seconds for the pane to show TEXT.
shows() {
    for _ in $(seq 100); do
        t capture-pane -p -t run | grep -qF -- "$1" && return 0
        sleep 0.1
    done
    return 1
}
start_shell() {  # start_shell COLUMNS ROWS
    t -f /dev/null new-session -d -s run -x "$1" -y "$2" \
        "exec env -i PATH=/usr/bin:/bin LANG=C.UTF-8 TERM=xterm bash --norc --noprofile"
    t send-keys -t run "stty -a > $work/before; echo the shell was here" Enter
    shows "the shell was here" || fail "the shell did not start"
}
