#!/usr/bin/env bash
# Draws the README's picture of /watch: the view on an 80 by 24 terminal of
# tmux, captured with its colours and drawn by terminal_to_svg.py and
# rsvg-convert (librsvg2-bin).
#   bash tools/pictures/make_watch_picture.sh [PROGRAM]
set -euo pipefail
cd "$(dirname "$0")/../.."
program=$(realpath "${1:-build/release/daymarks}")
socket=$(mktemp -u)
trap 'tmux -S "$socket" kill-server 2>/dev/null || true' EXIT
tmux -S "$socket" -f /dev/null new-session -d -s watch -x 80 -y 24 \
    "env LANG=C.UTF-8 TERM=xterm $program 51.5N 0.12W /zone:Europe/London /watch"
sleep 2
tmux -S "$socket" capture-pane -e -p -t watch | python3 tools/pictures/terminal_to_svg.py 80 24 |
    rsvg-convert -o doc/watch.png
tmux -S "$socket" send-keys -t watch q
echo "doc/watch.png: $(stat -c %s doc/watch.png) bytes"
