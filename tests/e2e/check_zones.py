#!/usr/bin/env python3
"""Checks /zone:NAME against Python's zoneinfo, in 48 zones of every
continent (the half- and quarter-hour zones, Chatham, Lord Howe's half-hour
daylight time, Troll, Casey, Nuuk, zones whose rules changed, and the names
of Greenwich's time):
  - at random dates of 1970-2037, the JSON's offset, abbreviation and
    daylight state are zoneinfo's at 12:00 of the date's standard time (in
    a year in which a zone changed its standard offset too, the name of
    the offset in force);
  - a table of 2020-2030 (/days with /timezone) puts every change of clock
    on its day;
  - on the day of each change of 2020-2030 and the day before, /days:2
    /json says the same as zoneinfo;
  - the names /zones lists are taken by /zone:, and names that are paths,
    too long, empty or hold control bytes are refused with status 2 and,
    under strace, open no file; no name opens one outside the database.
Under Wine (a runner given) the zones are Windows' own rules, which start
in 2010 for the zones checked here; Windows names a time as Windows does,
so names are not compared, and a few zones whose Windows rules differ from
the database's are left out (the manual page lists them).

    check_zones.py PROGRAM [RUNNER...]
"""
import concurrent.futures
import csv
import datetime
import functools
import io
import json
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
from zoneinfo import ZoneInfo

from checking import complete

ZONES = [
    "Europe/London", "Europe/Paris", "Europe/Berlin", "Europe/Moscow", "Europe/Istanbul",
    "Europe/Dublin", "Europe/Lisbon", "Atlantic/Azores", "Atlantic/Reykjavik",
    "Africa/Cairo", "Africa/Casablanca", "Africa/Johannesburg", "Africa/Lagos", "Africa/Nairobi",
    "Asia/Kolkata", "Asia/Kathmandu", "Asia/Tehran", "Asia/Kabul", "Asia/Yangon", "Asia/Tokyo",
    "Asia/Shanghai", "Asia/Dubai", "Asia/Jerusalem", "Asia/Pyongyang",
    "Australia/Sydney", "Australia/Adelaide", "Australia/Darwin", "Australia/Eucla",
    "Australia/Lord_Howe", "Pacific/Auckland", "Pacific/Chatham", "Pacific/Kiritimati",
    "Pacific/Apia", "Pacific/Honolulu",
    "America/New_York", "America/Chicago", "America/Phoenix", "America/Los_Angeles",
    "America/St_Johns", "America/Sao_Paulo", "America/Santiago", "America/Mexico_City",
    "America/Caracas", "America/Nuuk", "Antarctica/Troll", "Antarctica/Casey",
    "Etc/GMT", "GMT",
]
# Zones Windows does not have (Troll), or whose Windows rules are not the
# database's in the years checked under Wine.
NOT_ON_WINDOWS = {"Antarctica/Troll", "Antarctica/Casey", "Africa/Casablanca", "Africa/Cairo",
                  "Europe/Moscow", "Asia/Pyongyang", "America/Nuuk"}
FIRST_WINDOWS_YEAR = 2010
ZONE_DIRECTORY = "/usr/share/zoneinfo"
HOSTILE = ["../../etc/passwd", "/etc/passwd", "Europe/../../../etc/passwd", "", "Europe//Paris",
           "Europe/Paris/", "a" * 5000, "Europe/Paris\x01", "Europe/\x1b[31mParis", "..",
           "Europe\\Paris", "posix/../../../../etc/passwd"]
# Refused too, after a look for the file in the zone database.
UNKNOWN = ["CON", "Europe/Nowhere", "Europe"]


def run(program, arguments, status=0):
    env = {k: v for k, v in os.environ.items() if k not in ("LATITUDE", "LONGITUDE", "TZ")}
    env.update({"TZ": "UTC", "LC_ALL": "C"})
    done = complete(program + arguments, env, status)
    assert done.returncode == status, (arguments, done.returncode, done.stderr)
    return done.stdout.decode("latin-1"), done.stderr.decode("latin-1")


@functools.lru_cache(maxsize=None)
def year_offsets(name, year):
    """The year's two offsets as the program sees them (mid-month samples,
    the western one standard time, the eastern one daylight time), and
    whether the database gives any of its months a negative saving."""
    zone, seen, negative, flagged = ZoneInfo(name), [], False, False
    for month in range(1, 13):
        at = datetime.datetime(year, month, 15, 12, tzinfo=datetime.timezone.utc).astimezone(zone)
        negative = negative or at.dst() < datetime.timedelta(0)
        if at.utcoffset() not in seen and len(seen) < 2:
            seen.append(at.utcoffset())
            flagged = flagged or at.dst() != datetime.timedelta(0)
    # Two offsets, neither of them daylight time: the zone changed its
    # standard time that year (Casey), and has no daylight time.
    two = len(seen) == 2 and flagged
    return min(seen), (max(seen) if two else None), negative


def expected(name, date):
    """zoneinfo's offset (minutes east), abbreviation and daylight state at
    12:00 of the date's standard time."""
    standard, daylight, negative = year_offsets(name, date.year)
    noon = datetime.datetime(date.year, date.month, date.day, 12, tzinfo=datetime.timezone.utc)
    local = (noon - standard).astimezone(ZoneInfo(name))
    offset = local.utcoffset()
    if daylight is None:
        is_daylight = False
    elif negative:
        # The database gives this zone's winter a negative saving (Dublin):
        # here, as on Windows, its summer is the daylight time.
        is_daylight = offset == daylight
    else:
        is_daylight = local.dst() > datetime.timedelta(0)
    return int(offset.total_seconds() // 60), local.tzname(), is_daylight


def compare(name, day, wine, failures):
    date = datetime.date.fromisoformat(day["date"])
    minutes, abbreviation, daylight = expected(name, date)
    zone = day["zone"]
    names = not wine
    got = (zone["minutes_east"], zone["daylight"]) + ((zone["name"],) if names else ())
    want = (minutes, daylight) + ((abbreviation,) if names else ())
    if zone.get("id") != name or got != want:
        failures.append(f"{name} {date}: got {zone}, zoneinfo {want}")


def changes(name, first, last):
    """The dates on which the zone's offset at standard noon changes."""
    dates, before = [], None
    day = datetime.date(first, 1, 1)
    while day.year <= last:
        now = expected(name, day)[0]
        if before is not None and now != before:
            dates.append(day)
        before, day = now, day + datetime.timedelta(days=1)
    return dates


def check_zone(program, name, wine, seed):
    failures = []
    draw = random.Random(seed)
    first_random = FIRST_WINDOWS_YEAR if wine else 1970
    for _ in range(6):
        date = datetime.date(draw.randint(first_random, 2037), draw.randint(1, 12), draw.randint(1, 28))
        out, _ = run(program, ["0N", "0E", date.isoformat(), f"/zone:{name}", "/json"])
        compare(name, json.loads(out), wine, failures)
    # Every day of 2020-2030 on its own offset.
    days = (datetime.date(2031, 1, 1) - datetime.date(2020, 1, 1)).days
    out, _ = run(program, ["0N", "0E", "2020-01-01", f"/zone:{name}", f"/days:{days}", "/timezone"])
    for row in csv.DictReader(io.StringIO(out)):
        date = datetime.date.fromisoformat(row["date"])
        minutes = expected(name, date)[0]
        sign, hours, mins = row["offset"][0], int(row["offset"][1:3]), int(row["offset"][4:6])
        got = (hours * 60 + mins) * (-1 if sign == "-" else 1)
        if got != minutes:
            failures.append(f"{name} {date}: table offset {row['offset']}, zoneinfo {minutes} min")
    # The day of each change, and the day before.
    for date in changes(name, 2020, 2030)[: 4 if wine else None]:
        start = (date - datetime.timedelta(days=1)).isoformat()
        out, _ = run(program, ["0N", "0E", start, f"/zone:{name}", "/days:2", "/json"])
        for line in out.splitlines():
            compare(name, json.loads(line), wine, failures)
    return failures


def check_names(program, wine):
    failures = []
    out, err = run(program, ["/zones"])
    names = out.split("\r\n")
    if names[-1] != "" or err:
        failures.append("/zones: its lines do not all end with CR LF, or it wrote to standard error")
    names = names[:-1]
    # Asked for, the list is the answer, whatever stands around it.
    if run(program, ["/zone:Nowhere", "/zones", "5"])[0] != out:
        failures.append("/zones: not the answer after a name that is refused")
    for name in ZONES:
        if (name in names) == (wine and name == "Antarctica/Troll"):
            failures.append(f"/zones: {name} is {'listed' if wine else 'missing'}")
    # Every name listed is taken (a sample under Wine, where a run is slow).
    sample = random.Random(7).sample(names, 40) if wine else names
    for name in sample:
        out, _ = run(program, ["0N", "0E", "2026-01-15", f"/zone:{name}", "/timezone"])
        if out == "":
            failures.append(f"/zone:{name} printed nothing")
    for name in HOSTILE + UNKNOWN:
        out, err = run(program, [f"/zone:{name}", "/timezone"], status=2)
        if out or err.count("\n") != 1 or not err.startswith("DAYMARKS: /zone: "):
            failures.append(f"/zone:{name[:40]!r}: {out!r} {err!r}")
    if not wine:
        failures += check_files_opened(program)
    return failures


def check_files_opened(program):
    """Under strace, a hostile name opens no file, and a name of the
    database's shape nothing outside the zone database."""
    if shutil.which("strace") is None:
        print("strace is not installed: the files a name opens are not checked")
        return []
    failures = []
    for name in HOSTILE + UNKNOWN + ["Europe/Paris", "posix/Europe/Paris"]:
        with tempfile.NamedTemporaryFile("r") as trace:
            done = subprocess.run(["strace", "-f", "-qq", "-e", "trace=%file", "-o", trace.name]
                                  + program + [f"/zone:{name}", "/timezone"],
                                  capture_output=True, env={"TZ": "UTC", "PATH": os.environ["PATH"]})
            calls = [line for line in trace.read().splitlines() if "execve(" not in line
                     and "/proc/self/exe" not in line and '""' not in line]
        if done.returncode not in (0, 2) or (calls == [] and done.returncode == 0):
            print(f"strace cannot follow the program here ({done.returncode}): not checked")
            return []
        paths = [re.search(r'"([^"]*)"', line).group(1) for line in calls if '"' in line]
        outside = [p for p in paths if not p.startswith(ZONE_DIRECTORY + "/")]
        if outside or (name in HOSTILE and paths):
            failures.append(f"/zone:{name[:40]!r} opened {paths}")
    return failures


def main():
    program = sys.argv[2:] + sys.argv[1:2]
    wine = len(sys.argv) > 2
    zones = [z for z in ZONES if not (wine and z in NOT_ON_WINDOWS)]
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 4) as pool:
        results = list(pool.map(lambda z: check_zone(program, z[1], wine, z[0]), enumerate(zones)))
    failures = [f for r in results for f in r] + check_names(program, wine)
    if failures:
        print("\n".join(failures[:60]))
        print(f"{len(failures)} differences")
        sys.exit(1)
    print(f"{len(zones)} zones agree with zoneinfo; /zones and the refused names hold")


if __name__ == "__main__":
    main()
