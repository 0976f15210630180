#!/usr/bin/env python3
"""Writes zone/zone_table.cpp: the names /zone: knows and their Windows keys.

The Windows keys come from CLDR's windowsZones.xml and its other spellings of a
zone from bcp47/timezone.xml (Debian's unicode-cldr-core), the database's own
names and links from tzdata.zi (Debian's tzdata). A name of the database that
CLDR does not map takes the key of a name it is linked with, so Europe/Kyiv
maps as Europe/Kiev does, and a key's main zone is the database's current
name of CLDR's (Asia/Kolkata for CLDR's Asia/Calcutta), the name the answers
show for the key. The program never reads either
file: the table is checked in, and this script is run again when CLDR or the
zone database has changed.

    python3 tools/zones/make_zone_table.py [CLDR_COMMON_DIR [TZDATA_ZI]]
"""

import sys
import xml.etree.ElementTree as ElementTree
from pathlib import Path

CLDR = Path("/usr/share/unicode/cldr/common")
TZDATA = "/usr/share/zoneinfo/tzdata.zi"
OUT = Path(__file__).resolve().parents[2] / "zone" / "zone_table.cpp"
GOLDEN = "001"  # CLDR's territory for a key's main zone


def read_cldr(path):
    """The Windows keys in CLDR's order, each key's main zone, and each name's key."""
    keys, golden, key_of = [], {}, {}
    for zone in ElementTree.parse(path).getroot().iter("mapZone"):
        key, names = zone.get("other"), zone.get("type").split()
        if key not in golden:
            keys.append(key)
        if zone.get("territory") == GOLDEN:
            golden[key] = names[0]
        for name in names:
            key_of.setdefault(name, key)
    return keys, golden, key_of


def read_cldr_aliases(path):
    """CLDR's spellings of one zone, as (first, other) pairs."""
    links = []
    for zone in ElementTree.parse(path).getroot().iter("type"):
        names = (zone.get("alias") or "").split()
        links.extend((names[0], other) for other in names[1:])
    return links


def read_tzdata(path):
    """The database's zones and its links, as (target, alias) pairs."""
    zones, links = [], []
    for line in Path(path).read_text(encoding="ascii").splitlines():
        fields = line.split()
        if fields and fields[0] == "Z":
            zones.append(fields[1])
        elif fields and fields[0] == "L":
            links.append((fields[1], fields[2]))
    return zones, links


def join_links(key_of, zones, links):
    """Every name of either source, with the key of itself or of its link."""
    names = dict(key_of)
    for name in zones:
        names.setdefault(name, None)
    # A link and its target share a key, whichever of the two CLDR names.
    for _ in range(2):
        for target, alias in links:
            key = names.get(alias) or names.get(target)
            for name in (target, alias):
                if names.get(name) is None:
                    names[name] = key
    return names


def c_text(text):
    assert all(c.isalnum() or c in " ()+-./_" for c in text), text
    return '"' + text + '"'


def main():
    cldr = Path(sys.argv[1]) if len(sys.argv) > 1 else CLDR
    tzdata = sys.argv[2] if len(sys.argv) > 2 else TZDATA
    keys, golden, key_of = read_cldr(cldr / "supplemental" / "windowsZones.xml")
    zones, links = read_tzdata(tzdata)
    links += read_cldr_aliases(cldr / "bcp47" / "timezone.xml")
    names = join_links(key_of, zones, links)
    index = {key: i for i, key in enumerate(keys)}
    rows = []
    rows.append("// The zones /zone: knows by name, and the Windows key of each.")
    rows.append("// Written by tools/zones/make_zone_table.py from CLDR's windowsZones.xml")
    rows.append("// and the zone database's tzdata.zi; run it again rather than edit this.")
    rows.append('#include "zone/zone_table.h"')
    rows.append("")
    rows.append("// Each key with its main zone of the database.")
    rows.append("const ZoneKey zoneKeys[] = {")
    current = {alias: target for target, alias in read_tzdata(tzdata)[1]}
    for key in keys:
        rows.append(f"    {{{c_text(key)}, {c_text(current.get(golden[key], golden[key]))}}},")
    rows.append("};")
    rows.append("const int zoneKeyCount = sizeof zoneKeys / sizeof zoneKeys[0];")
    rows.append("")
    rows.append("// The database's names in byte order; zoneNoKey where Windows has none.")
    rows.append("const ZoneName zoneNames[] = {")
    for name in sorted(names):
        key = names[name]
        rows.append(f"    {{{c_text(name)}, {index[key] if key else 'zoneNoKey'}}},")
    rows.append("};")
    rows.append("const int zoneNameCount = sizeof zoneNames / sizeof zoneNames[0];")
    OUT.write_text("\n".join(rows) + "\n", encoding="ascii")
    longest = max(len(name) for name in list(names) + keys)
    assert longest <= 63, f"a name of {longest} bytes: raise zoneNameLongest in request/run_request.h"
    print(f"{OUT}: {len(keys)} keys, {len(names)} names")


if __name__ == "__main__":
    main()
