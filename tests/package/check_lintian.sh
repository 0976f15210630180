#!/usr/bin/env bash
# Builds the Debian package and has lintian check it: no error, no warning.
#   check_lintian.sh BUILD_DIR
set -euo pipefail
build=$1
if ! command -v lintian >/dev/null; then
    [ "${CI:-}" = true ] && { echo "CI needs lintian"; exit 1; }
    echo "skipped: install lintian to check the package"
    exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$build" && cpack -G DEB -B "$work" >/dev/null)
# As root lintian says so on standard error; only its findings count.
findings=$(lintian --tag-display-limit 0 --fail-on error,warning "$work"/daymarks_*.deb 2>/dev/null) || {
    echo "$findings"
    exit 1
}
[ -z "$findings" ] || { echo "$findings"; exit 1; }
