#!/usr/bin/env bash
# Builds the Windows ZIP and checks what it holds.
#   check_zip.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$build" && cpack -G ZIP -B "$work" >/dev/null)
entries=$(python3 -c 'import sys, zipfile; print(" ".join(sorted(zipfile.ZipFile(sys.argv[1]).namelist())))' \
    "$work"/daymarks-*-windows-x64.zip)
[ "$entries" = "README.txt daymarks.exe" ] || { echo "unexpected entries: $entries"; exit 1; }
