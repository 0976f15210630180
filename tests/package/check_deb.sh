#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a scratch root with dpkg-deb -x
# and checks its contents, its fields and the installed program's output.
#   check_deb.sh BUILD_DIR EXPECTED_REPORT
set -euo pipefail
build=$1 expected=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$build" && cpack -G DEB -B "$work/out" >/dev/null)
deb=$(ls "$work"/out/daymarks_*.deb)
arch=$(dpkg --print-architecture)
[ "$(dpkg-deb -f "$deb" Package)" = daymarks ] || { echo "wrong package name"; exit 1; }
[ "$(dpkg-deb -f "$deb" Architecture)" = "$arch" ] || { echo "wrong architecture"; exit 1; }
# Zones by name need the zone database, and nothing else is needed.
depends=$(dpkg-deb -f "$deb" Depends)
[ "$depends" = tzdata ] || { echo "depends on \"$depends\", not on tzdata alone"; exit 1; }
dpkg-deb -x "$deb" "$work/root"
for file in usr/share/man/man1/daymarks.1.gz usr/share/doc/daymarks/copyright \
    usr/share/doc/daymarks/changelog.gz usr/share/lintian/overrides/daymarks; do
    [ -f "$work/root/$file" ] || { echo "no $file"; exit 1; }
done
# An install into /usr/local is the program's, not the package's: no
# lintian override there.
cmake --install "$build" --prefix "$work/local" >/dev/null
[ -x "$work/local/bin/daymarks" ] || { echo "no program in an install to a prefix"; exit 1; }
[ ! -e "$work/local/share/lintian" ] || { echo "an install to a prefix holds the lintian override"; exit 1; }
TZ=UTC "$work/root/usr/bin/daymarks" 40N 75W 2001-06-21 5 >"$work/report"
cmp "$work/report" "$expected"
