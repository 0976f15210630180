#!/usr/bin/env python3
"""Measures both modes of the program against the reference table: for the
place-days of tests/data/precise_reference.csv between latitudes -66 and 66,
the error of each event in minutes (median / 95th percentile / largest), and
how often the program and the ephemeris disagree on whether an event happens.

usage: accuracy.py PROGRAM [TABLE]
"""
import csv, os, re, subprocess, sys

program = sys.argv[1]
here = os.path.dirname(os.path.abspath(__file__))
table = sys.argv[2] if len(sys.argv) > 2 else os.path.join(here, "../../tests/data/precise_reference.csv")

# Report rows, in the order printed, and the table column of each.
rows = [("First light", "light_am"), ("Astronomical twilight", "astronomical_am"),
        ("Nautical twilight", "nautical_am"), ("Civil twilight", "civil_am"), ("Sunrise", "sunrise_am"),
        ("Zenith (noon)", "transit"), ("Sunset", "sunrise_pm"), ("Civil twilight", "civil_pm"),
        ("Nautical twilight", "nautical_pm"), ("Astronomical twilight", "astronomical_pm"),
        ("Last light", "light_pm")]
events = [("sunrise", ["sunrise_am"]), ("sunset", ["sunrise_pm"]), ("transit", ["transit"]),
          ("civil twilight", ["civil_am", "civil_pm"]), ("nautical twilight", ["nautical_am", "nautical_pm"]),
          ("astronomical twilight", ["astronomical_am", "astronomical_pm"]),
          ("first and last light", ["light_am", "light_pm"])]

def report(place, extra):
    latitude, longitude = float(place["latitude"]), float(place["longitude"])
    args = [program, "%r%s" % (abs(latitude), "S" if latitude < 0 else "N"),
            "%r%s" % (abs(longitude), "W" if longitude < 0 else "E"),
            "%s-%s-%s" % (place["year"], place["month"], place["day"]), "0"] + extra
    out = subprocess.run(args, stdout=subprocess.PIPE, env={"TZ": "UTC"}).stdout.decode("latin-1")
    times = {}
    lines = out.split("\r\n")[9:]  # from first light on
    for (label, column), line in zip(rows, lines):
        m = re.search(r"\((-?[0-9.]+)h\)", line)
        times[column] = float(m.group(1)) if m else None
    return times

def apart(hours, other):
    d = abs(hours - other) % 24
    return min(d, 24 - d) * 60

def quantile(values, q):
    values = sorted(values)
    return values[min(len(values) - 1, int(q * len(values)))]

everything = list(csv.DictReader(open(table)))
for title, keep in (("between latitudes -66 and 66", lambda lat: abs(lat) <= 66),
                    ("beyond 66 degrees", lambda lat: abs(lat) > 66)):
    places = [p for p in everything if keep(float(p["latitude"]))]
    print("\n%d place-days %s" % (len(places), title))
    for mode, extra in (("default", []), ("precise", ["/precise"])):
        errors = {name: [] for name, _ in events}
        disagree = 0  # the program and the ephemeris differ on whether an event happens
        for place in places:
            got = report(place, extra)
            for name, columns in events:
                for column in columns:
                    want = place[column]
                    if (want in ("above", "below")) != (got[column] is None):
                        disagree += 1
                    elif got[column] is not None:
                        errors[name].append(apart(got[column], float(want.rstrip("~"))))
        print("%s mode: %d events on which it and the ephemeris differ on whether one happens" %
              (mode, disagree))
        for name, _ in events:
            e = errors[name]
            if e:
                print("| %s | %.2f / %.2f / %.2f |" % (name, quantile(e, 0.5), quantile(e, 0.95), max(e)))
