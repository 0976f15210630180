#!/usr/bin/env bash
# The manual page formats with groff without a single warning.
#   check_manual_page.sh PAGE
set -u
if ! command -v groff >/dev/null; then
    [ "${CI:-}" = true ] && { echo "CI needs groff"; exit 1; }
    echo "skipped: install groff-base to check the manual page"
    exit 77
fi
out=$(groff -man -ww -z "$1" 2>&1)
status=$?
if [ "$status" != 0 ] || [ -n "$out" ]; then
    echo "$out"
    exit 1
fi
