#!/usr/bin/env bash
# Runs the toolkit checks on a console: a pseudo-terminal of their own, on
# which the Linux stand-in models the console and Wine opens a real one. The
# checks pass when their report closes with no failure.
#   run_toolkit.sh PROGRAM [RUNNER...]
set -u
if ! command -v python3 >/dev/null; then
    [ "${CI:-}" = true ] && { echo "CI needs python3"; exit 1; }
    echo "skipped: install python3 to run the toolkit checks on a terminal"
    exit 77
fi
program=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
report="$work/report.txt"
target=$report
case $program in *.exe) target="Z:${report//\//\\}" ;; esac
python3 "$(dirname "$0")/../in_pty.py" "$@" "$program" "$target"
status=$?
if [ ! -f "$report" ]; then
    echo "no report: the checks did not run (status $status)"
    exit 1
fi
cat "$report"
tail -n 1 "$report" | grep -Eq '^[0-9]+ passed, 0 failed$' && [ "$status" = 0 ]
