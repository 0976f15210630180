#!/usr/bin/env bash
# Draws the README's pictures of a year, London's and Tromso's 2027, with
# the program's /svg and rsvg-convert (librsvg2-bin), at half their size.
#   bash tools/pictures/make_readme_pictures.sh [PROGRAM]
set -euo pipefail
cd "$(dirname "$0")/../.."
program=${1:-build/release/daymarks}
draw() {  # draw NAME PLACE...
    local name=$1
    shift
    "$program" "$@" 2027-01-01 /days:365 /svg | rsvg-convert --width 410 -o "doc/$name-2027.png"
    echo "doc/$name-2027.png: $(stat -c %s "doc/$name-2027.png") bytes"
}
draw london 51.5072N 0.1276W /zone:Europe/London
draw tromso 69.6492N 18.9553E /zone:Europe/Oslo
