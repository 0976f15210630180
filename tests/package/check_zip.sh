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
# The README is text for Notepad: every line ends with CR LF.
python3 -c 'import sys, zipfile, re
text = zipfile.ZipFile(sys.argv[1]).read("README.txt")
sys.exit(0 if text.endswith(b"\r\n") and not re.search(rb"(?<!\r)\n", text) else 1)' \
    "$work"/daymarks-*-windows-x64.zip || { echo "README.txt lines do not all end with CR LF"; exit 1; }
