#!/usr/bin/env python3
"""Checks the answers for programs against the report, as a user's script
would read them:
  - every JSON output of the end-to-end table parses (Python's json), and
    its values agree with the report of the same command line under
    /precise without /json, event by event: the same decimal hours, a local time within a
    second of them on the right calendar day, and the same states;
  - a year of days in New York under /precise changes its offset on
    8 March and on 1 November 2026;
  - a table of days parses with Python's csv module, alone: its dates,
    offsets and times are those of the JSON of the same days;
  - the phase at a moment changes at the printed times of the events: a
    second before sunrise it is civil, a second after it day, and so on
    down to night;
  - a year of Attu, Adak and Nome, on clocks far from their longitudes:
    the report and the single items under /precise, the JSON, the table
    and the calendar give every event the same instant and clock time,
    and hours counted from 0:00 of the date;
  - 200 random place-days in 40 zones (tests/data/answers_reference.csv,
    made by tools/reference/make_answers_fixture.mjs): the offset is
    zoneinfo's, each event the ephemeris's, in time order, and the table
    says the same as the JSON.

    check_answers.py CASES PROGRAM [RUNNER...]
"""
import concurrent.futures
import csv
import datetime
import io
import json
import os
import re
import shlex
import subprocess
import sys

from checking import complete

PERIODS = ["blue_hour_am", "golden_hour_am", "golden_hour_pm", "blue_hour_pm"]
ROWS = {  # report labels, in order from first light to last light
    "first_light": "First light:", "astronomical_am": " Astronomical twilight:",
    "nautical_am": "  Nautical twilight:", "civil_am": "   Civil twilight:",
    "sunrise": "    Sunrise:", "transit": "     Zenith (noon):", "sunset": "    Sunset:",
    "civil_pm": "   Civil twilight:", "nautical_pm": "  Nautical twilight:",
    "astronomical_pm": " Astronomical twilight:", "last_light": "Last light:",
}


def run(program, settings, arguments):
    env = {k: v for k, v in os.environ.items() if k not in ("LATITUDE", "LONGITUDE")}
    env.update({"TZ": "UTC", "LC_ALL": "C"})
    env.update(settings)
    done = complete(program + arguments, env)
    if done.returncode != 0:
        raise subprocess.CalledProcessError(done.returncode, program + arguments, done.stdout, done.stderr)
    return done.stdout.decode("latin-1")


def json_cases(cases):
    for line in open(cases):
        if not line[:1].isalpha() or "/json" not in line.lower():
            continue
        try:
            words = shlex.split(line)
        except ValueError:  # bash's own quoting ($'...'): a refusal case, not an answer
            continue
        if words[1] != "0" or "--" not in words:
            continue
        at = words.index("--")
        settings = dict(w.split("=", 1) for w in words[3:at] if "=" in w and not w.startswith("ONLY"))
        arguments = words[at + 1:]
        if "==" in arguments:
            continue
        if any(a.lower() == "/json" for a in arguments) and "PROGRAM" not in settings:
            yield words[0], settings, arguments


def report_rows(report):
    """Decimal hours or the state, by key, in the report's order."""
    rows = report.split("\r\n")[9:20]
    found = {}
    for key, line in zip(ROWS, rows):
        assert line.startswith(ROWS[key]), (key, line)
        m = re.search(r"\((-?[0-9.]+)h\)", line)
        found[key] = float(m.group(1)) if m else ("stays_above" if "above" in line else "stays_below")
    return found


def check_json(name, program, settings, arguments):
    text = run(program, settings, arguments)
    assert text.endswith("\r\n") and text.isascii(), name
    objects = [json.loads(line) for line in text.split("\r\n")[:-1]]
    if len(objects) > 1:
        return
    day = objects[0]
    # The report of the same command line: without /json, /days and print
    # options, with the options that steer the answer, and with /precise,
    # which the answers for programs always take.
    kept = [a for a in arguments if not a.startswith("/") or a.lower() in ("/precise", "/adjust")
            or (":" in a and not a.lower().startswith("/days:"))] + ["/precise"]
    full = run(program, settings, kept)
    report = report_rows(full)
    if "altitude_am" in day:
        custom = [line for line in full.split("\r\n") if line.startswith("Altitude ")]
        assert len(custom) == 2, (name, custom)
        for key, line in zip(("altitude_am", "altitude_pm"), custom):
            m = re.search(r"\((-?[0-9.]+)h\)", line)
            assert (day[key]["hours"] == float(m.group(1))) if m else day[key]["time"] is None, (name, key)
    year = int(day["date"][:4])
    for key, want in report.items():
        got = day[key]
        if isinstance(want, str):
            assert got["state"] == want and got["time"] is None and got["hours"] is None, (name, key, got)
            continue
        assert got["state"] == "happens" and got["hours"] == want, (name, key, got, want)
        if not 1 <= year <= 9998:
            # Python's dates end where ISO 8601's four digits do; a time
            # past them is null.
            assert got["time"] is None or got["time"][:4] == day["date"][:4], (name, key, got)
            continue
        base = datetime.date.fromisoformat(day["date"])
        clock = datetime.datetime.fromisoformat(got["time"]).replace(tzinfo=None)
        start = datetime.datetime.combine(base, datetime.time())
        apart = (clock - start).total_seconds() / 3600 - want
        assert abs(apart - 24 * round(apart / 24)) < 1.5 / 3600, (name, key, got, want)


def check_daylight_year(program):
    text = run(program, {"TZ": "America/New_York"},
               ["40.7128N", "74.006W", "2026-01-01", "/precise", "/days:365", "/json"])
    days = [json.loads(line) for line in text.split("\r\n")[:-1]]
    assert len(days) == 365
    changes = [(b["date"], b["zone"]["offset"]) for a, b in zip(days, days[1:])
               if a["zone"]["offset"] != b["zone"]["offset"]]
    assert changes == [("2026-03-08", "-04:00"), ("2026-11-01", "-05:00")], changes
    for d in days:
        assert d["sunrise"]["time"].endswith(d["zone"]["offset"]), d["date"]


def check_table(program):
    """A table read alone: every event's local date and time with its own
    offset is what the JSON of the same days gives, the row's offset the
    date's; angles are signed decimal degrees; the whole table is ASCII."""
    zone = {"TZ": "Europe/Madrid"}
    days = ["40.4168N", "3.7038W", "2026-03-27", "/days:5"]  # over the change of clock
    text = run(program, zone, days)
    assert text.isascii() and all(line.endswith("\r") for line in text.split("\n")[:-1])
    rows = list(csv.reader(io.StringIO(text, newline="")))
    header = rows[0]
    assert header[:3] == ["date", "offset", "first_light"] and "transit_altitude" in header, header
    answers = [json.loads(line) for line in run(program, zone, days + ["/json"]).split("\r\n")[:-1]]
    assert len(rows) == 6 and len(answers) == 5
    offsets = set()
    for row, day in zip(rows[1:], answers):
        fields = dict(zip(header, row))
        assert fields["date"] == day["date"] and fields["offset"] == day["zone"]["offset"], (row, day)
        offsets.add(fields["offset"])
        # The events, and each period's start and end in columns of their own.
        events = [(key, day[key]) for key in list(ROWS) + ["nadir"]]
        events += [(f"{period}_{end}", day[period][end]) for period in PERIODS for end in ("start", "end")]
        assert [key for key in header if key.endswith(("_start", "_end"))] == [k for k, _ in events[-8:]]
        for key, event in events:
            want = event["time"]
            assert (fields[key] == "") if want is None else \
                fields[key].replace(" ", "T") == want, (key, fields[key], want)
        assert float(fields["nadir_altitude"]) == day["nadir"]["altitude"], fields
        assert float(fields["declination"]) == day["declination"], fields
    assert offsets == {"+01:00", "+02:00"}, offsets
    # To the minute with /hm; an item's column carries its date and offset.
    rows = list(csv.reader(io.StringIO(run(program, zone, days + ["/sunset", "/hm"]), newline="")))
    assert rows[0] == ["date", "offset", "sunset"] and len(rows) == 6, rows[0]
    assert all(re.fullmatch(r"\d{4}-\d\d-\d\d \d\d:\d\d[+-]\d\d:\d\d", r[2]) for r in rows[1:]), rows
    rows = list(csv.reader(io.StringIO(run(program, {}, ["33.87S", "/days:2", "/lat"]), newline="")))
    assert rows[1][2] == "-33.870000", rows


# Each event, with the phases just before and just after it.
CHANGES = [
    ("astronomical_am", "night", "astronomical"), ("nautical_am", "astronomical", "nautical"),
    ("civil_am", "nautical", "civil"), ("sunrise", "civil", "day"),
    ("sunset", "day", "civil"), ("civil_pm", "civil", "nautical"),
    ("nautical_pm", "nautical", "astronomical"), ("astronomical_pm", "astronomical", "night"),
]


def check_phase_changes(program):
    checked = 0
    for zone, place, date in [("America/New_York", ["40.7128N", "74.006W"], "2026-03-20"),
                              ("Europe/Oslo", ["59.91N", "10.75E"], "2026-11-02"),
                              ("Etc/UTC", ["0.5S", "36.8E"], "2026-07-04")]:
        question = place + [date, "/precise"]
        day = json.loads(run(program, {"TZ": zone}, question + ["/json"]))
        for key, before, after in CHANGES:
            time = day[key]["time"]
            if time is None or not time.startswith(date):
                continue
            clock = datetime.datetime.fromisoformat(time).replace(tzinfo=None)
            for step, want in ((-1, before), (+1, after)):
                moment = clock + datetime.timedelta(seconds=step)
                if moment.date() != clock.date():
                    continue
                at = "/at:" + moment.strftime("%H:%M:%S")
                got = run(program, {"TZ": zone}, question + [at, "/phase"])
                assert got == want, (zone, key, at, got, want)
                checked += 1
    assert checked >= 40, checked


EVENTS = ["first_light", "astronomical_am", "nautical_am", "civil_am", "sunrise", "sunset",
          "civil_pm", "nautical_pm", "astronomical_pm", "last_light"]


def instant(local, offset):
    """The UTC instant of a local ISO 8601 date-time on an offset "+hh:mm"."""
    sign = -1 if offset[0] == "-" else 1
    east = datetime.timedelta(hours=int(offset[1:3]), minutes=int(offset[4:6])) * sign
    return datetime.datetime.fromisoformat(local[:19]) - east


def on_wall_clock(time, zone):
    """Whether an ISO 8601 time with its offset is the wall clock of the
    zone at its own instant, as zoneinfo reads the zone."""
    from zoneinfo import ZoneInfo
    moment = datetime.datetime.fromisoformat(time)
    return moment.astimezone(ZoneInfo(zone)).isoformat() == moment.isoformat()


def zoneinfo_offset(zone, date):
    """The offset zoneinfo gives at 12:00 of the date's standard time."""
    from zoneinfo import ZoneInfo
    tz = ZoneInfo(zone)
    day = datetime.date.fromisoformat(date)
    standard = min(datetime.datetime(day.year, m, 1, 12, tzinfo=tz).utcoffset() for m in (1, 7))
    noon = datetime.datetime.combine(day, datetime.time(12)) - standard
    east = noon.replace(tzinfo=datetime.timezone.utc).astimezone(tz).utcoffset()
    minutes = int(east.total_seconds() // 60)
    return "%s%02d:%02d" % ("-" if minutes < 0 else "+", abs(minutes) // 60, abs(minutes) % 60)


# Under Wine each zone is Windows' zone of its name, and for these Windows'
# rules differ from the database's in the years since 2010 (Cairo's
# daylight time, Moscow on +04:00 in 2011-2014, Mexico's daylight time in
# 2011), or Wine reads them otherwise (Lord Howe's half hour, Dublin's
# winter); Windows' rules are taken from 2010 on.
WINE_OTHER_ZONES = {"Africa/Cairo", "Australia/Lord_Howe", "Europe/Dublin",
                    "Europe/Moscow", "America/Mexico_City"}
WINDOWS_FIRST_YEAR = 2010


def check_place_day(program, row, windows):
    latitude, longitude = float(row["latitude"]), float(row["longitude"])
    place = ["%.4f%s" % (abs(latitude), "S" if latitude < 0 else "N"),
             "%.4f%s" % (abs(longitude), "W" if longitude < 0 else "E"), row["date"]]
    # Under Wine the zone is named with /zone: (Windows' key for it), since
    # Wine's reading of the host's TZ is not the database's in every
    # version (Wine 10 reads America/Phoenix as a zone with daylight time).
    zone = {"TZ": row["zone"]}
    if windows:
        zone = {}
        place.append("/zone:" + row["zone"])
    day = json.loads(run(program, zone, place + ["/json"]))
    where = (row["zone"], row["date"])
    offset = day["zone"]["offset"]
    assert offset == zoneinfo_offset(row["zone"], row["date"]), (where, offset)
    times = []
    for key in ["transit"] + EVENTS:
        want, got = row[key], day[key]
        if want in ("above", "below"):
            assert got["state"] == "stays_" + want, (where, key, got)
            continue
        assert got["state"] == "happens" and on_wall_clock(got["time"], row["zone"]), (where, key, got)
        apart = abs((instant(got["time"], got["time"][19:]) - instant(want, row["offset"])).total_seconds())
        assert apart <= (120 if want.endswith("~") else 60), (where, key, got["time"], want)
        if key != "transit":
            times.append(instant(got["time"], got["time"][19:]))
    assert times == sorted(times), (where, times)
    table = list(csv.DictReader(io.StringIO(run(program, zone, place + ["/days:1"]), newline="")))
    assert table[0]["offset"] == offset, (where, table[0])
    for key in EVENTS:
        got = table[0][key]
        assert (got == "") == (day[key]["time"] is None), (where, key, got)
        assert not got or got.replace(" ", "T") == day[key]["time"], (where, key, got)


# Places whose clock is far from their longitude, on it: events fall before
# the date (Attu's mornings), after it (its evenings) and near midnight.
FAR_CLOCKS = [
    ("Attu", ["52.93N", "172.92E", "/zone:America/Adak"]),
    ("Adak", ["51.88N", "176.66W", "/zone:America/Adak"]),
    ("Nome", ["64.50N", "165.41W", "/zone:America/Nome"]),
]
ITEMS = {"first_light": "/FirstLight", "astronomical_am": "/AstronomicalAM", "nautical_am": "/NauticalAM",
         "civil_am": "/CivilAM", "sunrise": "/Sunrise", "transit": "/ZenithHour", "sunset": "/Sunset",
         "civil_pm": "/CivilPM", "nautical_pm": "/NauticalPM", "astronomical_pm": "/AstronomicalPM",
         "last_light": "/LastLight"}


def check_day_read_back(program, name, place, day):
    """One day's report and two of its single items against its JSON: the
    clock fields the instant's, the decimal hours the JSON's."""
    where = (name, day["date"])
    question = place[:2] + [day["date"], place[2], "/precise"]
    base = datetime.datetime.fromisoformat(day["date"])
    report = run(program, {}, question).split("\r\n")[9:20]
    for (key, label), line in zip(ROWS.items(), report):
        got = day[key]
        assert line.startswith(label), (where, key, line)
        if got["time"] is None:
            assert "--:--:--" in line, (where, key, line)
            continue
        clock = got["time"][11:19]
        hours = (datetime.datetime.fromisoformat(got["time"][:19]) - base).total_seconds() / 3600
        assert f" {clock} (" in line and -1e-6 <= got["hours"] - hours < 1 / 3600 + 1e-6, (where, key, line, got)
        decimal = float(re.search(r"\((-?[0-9.]+)h\)", line).group(1))
        assert decimal == got["hours"], (where, key, line, got)
    number = int(base.strftime("%j"))
    keys = list(ITEMS)
    clock_key, decimal_key = keys[number % len(keys)], keys[(number + 5) % len(keys)]
    out = run(program, {}, question + [ITEMS[clock_key]])
    want = day[clock_key]["time"]
    assert out == ("none" if want is None else want[11:19]), (where, clock_key, out, want)
    out = run(program, {}, question + [ITEMS[decimal_key], "/dd"])
    want = day[decimal_key]["hours"]
    assert (out == "none") if want is None else abs(float(out) - want) < 1e-4, (where, decimal_key, out, want)


def calendar_events(text):
    """DTSTART and SUMMARY of each event of an iCalendar text."""
    lines = text.replace("\r\n ", "").split("\r\n")
    starts = [l[len("DTSTART:"):] for l in lines if l.startswith("DTSTART:")]
    summaries = [l[len("SUMMARY:"):] for l in lines if l.startswith("SUMMARY:")]
    return list(zip(starts, summaries))


def check_far_clocks(program, windows):
    """A year of each far clock read back every way it can be asked."""
    checked = 0
    for name, place in FAR_CLOCKS:
        year = place[:2] + ["2026-01-01", place[2], "/days:365"]
        days = [json.loads(line) for line in run(program, {}, year + ["/json"]).split("\r\n")[:-1]]
        assert len(days) == 365, name
        for day in days:
            base = datetime.datetime.fromisoformat(day["date"])
            for key in ROWS:
                got = day[key]
                if got["time"] is None:
                    continue
                local = datetime.datetime.fromisoformat(got["time"][:19])
                hours = (local - base).total_seconds() / 3600
                assert on_wall_clock(got["time"], place[2][len("/zone:"):]), (name, day["date"], key, got)
                # The hours and the time name one instant, floored to its second.
                assert -1e-6 <= got["hours"] - hours < 1 / 3600 + 1e-6, (name, day["date"], key, got)
        table = list(csv.DictReader(io.StringIO(run(program, {}, year), newline="")))
        for row, day in zip(table, days):
            assert row["date"] == day["date"] and row["offset"] == day["zone"]["offset"], (name, row)
            for key in ROWS:
                want = day[key]["time"]
                assert (row[key] == "") if want is None else row[key].replace(" ", "T") == want, \
                    (name, row["date"], key, row[key], want)
        for item, key in (([], "sunrise"), ([], "sunset"), (["/CivilPM"], "civil_pm")):
            events = calendar_events(run(program, {}, year + ["/ics"] + item))
            wanted = [day[key]["time"] for day in days if day[key]["time"] is not None]
            if not item:  # sunrise and sunset by turns, each day's in time order
                events = [e for e in events if e[1].startswith("Sunrise" if key == "sunrise" else "Sunset")]
            assert len(events) == len(wanted), (name, key, len(events), len(wanted))
            for (start, summary), want in zip(events, wanted):
                utc = instant(want, want[19:]).strftime("%Y%m%dT%H%M%SZ")
                assert start == utc and summary.endswith(" " + want[11:16]), (name, key, start, summary, want)
        sample = days[::7] if windows else days
        with concurrent.futures.ThreadPoolExecutor(max_workers=8) as pool:
            list(pool.map(lambda day: check_day_read_back(program, name, place, day), sample))
        checked += len(sample)
    return checked


PHASE_NAMES = {"new", "waxing_crescent", "first_quarter", "waxing_gibbous", "full", "waning_gibbous",
               "last_quarter", "waning_crescent"}
MOON_PLACES = [
    ("London", ["51.5N", "0.12W", "/zone:Europe/London"]),
    ("Tromso", ["69.65N", "18.96E", "/zone:Europe/Oslo"]),
]
MOON_ITEMS = {"rise": "/MoonRise", "set": "/MoonSet", "transit": "/MoonTransit"}
PRINCIPAL = {"new": "New moon", "first_quarter": "First quarter", "full": "Full moon",
             "last_quarter": "Last quarter"}


def check_moon(program, windows):
    """Sixty days of the Moon read back every way it can be asked: the JSON
    with /moon is the Sun's JSON and the Moon's object; the table, the items
    and the calendars say what the JSON says."""
    checked = 0
    for name, place in MOON_PLACES:
        span = place[:2] + ["2026-11-20", place[2], "/days:60"]
        sun = run(program, {}, span + ["/json"]).split("\r\n")[:-1]
        days = [json.loads(line) for line in run(program, {}, span + ["/json", "/moon"]).split("\r\n")[:-1]]
        assert len(days) == 60, name
        for plain, day in zip(sun, days):
            moon = day.pop("moon")
            assert json.loads(plain) == day, (name, day["date"])
            day["moon"] = moon
            base = datetime.datetime.fromisoformat(day["date"])
            for key in MOON_ITEMS:
                got = moon[key]
                assert (got["time"] is None) == (got["state"] != "happens"), (name, day["date"], key, got)
                # Every value of an event that does not happen is null.
                assert got["time"] is not None or got.get("altitude") is None, (name, day["date"], key, got)
                if got["time"] is not None:
                    hours = (datetime.datetime.fromisoformat(got["time"][:19]) - base).total_seconds() / 3600
                    assert 0 <= hours < 24 and -1e-6 <= got["hours"] - hours < 1 / 3600 + 1e-6, (name, key, got)
            assert 0 <= moon["illumination"] <= 1 and moon["phase"] in PHASE_NAMES, (name, moon)
            for key, when in moon["next_phases"].items():
                assert when > day["date"] and on_wall_clock(when, place[2][len("/zone:"):]), (name, key, when)
        states = {day["moon"][key]["state"] for day in days for key in MOON_ITEMS}
        assert "none_that_day" in states, (name, states)
        assert any(day["moon"]["transit"]["time"] is None for day in days), (name, "every date has a transit")
        # The lists hold every rise and set of the date, the first as the event.
        for day in days:
            for key, event in (("rises", "rise"), ("sets", "set")):
                times = day["moon"][key]
                assert times == sorted(times) and (times[:1] == [day["moon"][event]["time"]] or
                                                   (not times and day["moon"][event]["time"] is None)), (name, day["date"], key)
        table = list(csv.DictReader(io.StringIO(run(program, {}, span + ["/moon"]), newline="")))
        for row, day in zip(table, days):
            moon = day["moon"]
            for key in MOON_ITEMS:
                want = moon[key]["time"]
                got = row["moon_" + key]
                assert (got == "") if want is None else got.replace(" ", "T") == want, (name, key, got, want)
            assert float(row["moon_illumination"]) == moon["illumination"] and row["moon_phase"] == moon["phase"], row
            assert float(row["moon_distance"]) == moon["distance"], row
            assert float(row["moon_observer_distance"]) == moon["observer_distance"], row
        # The distance alone, as the item prints it: the JSON's to the
        # kilometre (the JSON has its tenth).
        first = days[0]
        item = run(program, {}, place[:2] + [first["date"], place[2], "/moondistance"]).strip()
        assert item.isdigit() and abs(int(item) - first["moon"]["distance"]) <= 0.55, (name, item, first["moon"]["distance"])
        for key, item in MOON_ITEMS.items():
            events = calendar_events(run(program, {}, span + ["/ics", item]))
            wanted = [day["moon"][key]["time"] for day in days if day["moon"][key]["time"] is not None]
            assert [e[0] for e in events] == [instant(w, w[19:]).strftime("%Y%m%dT%H%M%SZ") for w in wanted], (name, key)
        # Each principal phase of the span once, at the instant the JSON gives.
        phases = sorted({(when, key) for day in days for key, when in day["moon"]["next_phases"].items()
                         if when[:10] <= days[-1]["date"]})
        events = calendar_events(run(program, {}, span + ["/ics", "/MoonPhase"]))
        assert len(events) == len(phases) >= 8, (name, events, phases)
        for (start, summary), (when, key) in zip(events, phases):
            assert start == instant(when, when[19:]).strftime("%Y%m%dT%H%M%SZ"), (name, start, when)
            assert summary == PRINCIPAL[key] + " " + when[11:16], (name, summary, when)
        for day in days[::9 if windows else 3]:
            question = place[:2] + [day["date"], place[2]]
            moon = day["moon"]
            for key, item in MOON_ITEMS.items():
                want = moon[key]["time"]
                assert run(program, {}, question + [item]) == ("none" if want is None else want[11:19]), (name, key)
            # The items of the moment at 12:00 are the day's values.
            percent = run(program, {}, question + ["/at:12:00", "/MoonIllumination"])
            assert percent == f"{moon['illumination'] * 100:.0f}%", (name, percent, moon)
            assert run(program, {}, question + ["/at:12:00", "/MoonPhase"]) == moon["phase"], (name, moon)
            checked += 1
    return checked


MOON_STATES = {"none": "none_that_day", "above": "stays_above", "below": "stays_below"}


def check_moon_reference(program, table):
    """Every twenty-fifth place-day of the Moon's ephemeris table asked as a
    script asks it: rise, set and transit within a minute (or the same
    state), the illumination within 0.005, the principal phases within a
    minute."""
    rows = list(csv.DictReader(open(table)))[::25]

    def check(row):
        lat, lon, zone = float(row["latitude"]), float(row["longitude"]), int(row["zone"])
        date = f"{int(row['year']):04d}-{int(row['month']):02d}-{int(row['day']):02d}"
        place = [f"{abs(lat)}{'N' if lat >= 0 else 'S'}", f"{abs(lon)}{'E' if lon >= 0 else 'W'}"]
        offset = f"{'+' if zone >= 0 else '-'}{abs(zone):02d}:00"
        moon = json.loads(run(program, {}, place + [date, "/utc:" + offset, "/json", "/moon"]))["moon"]
        for key in ("rise", "set", "transit"):
            want, got = row[key], moon[key]
            if want in MOON_STATES:
                assert got["state"] == MOON_STATES[want], (row, key, got)
            else:
                assert got["state"] == "happens" and abs(got["hours"] - float(want)) * 60 <= 1.0, (row, key, got)
        assert abs(moon["illumination"] - float(row["illumination"])) <= 0.005, (row, moon)
        start = datetime.datetime.fromisoformat(date + "T00:00:00" + offset)
        epoch = datetime.datetime(2000, 1, 1, 12, tzinfo=datetime.timezone.utc)
        for key, column in (("new", "new"), ("first_quarter", "first"), ("full", "full"), ("last_quarter", "last")):
            when = datetime.datetime.fromisoformat(moon["next_phases"][key])
            julian = 2451545.0 + (when - epoch).total_seconds() / 86400
            # The time is floored to its second.
            assert abs(julian - float(row[column])) * 1440 <= 1.0 + 1 / 60, (row, key, when)
        assert when > start

    with concurrent.futures.ThreadPoolExecutor(max_workers=8) as pool:
        list(pool.map(check, rows))
    return len(rows)


def check_reference(program, table, windows):
    """Random places and dates in many zones, each asked as a script asks:
    the offset is zoneinfo's for the date, every event is the ephemeris's
    instant within a minute (two where the Sun grazes its altitude) and
    written on the date it falls on that clock, the events are in time
    order, and the table of the same day says the same."""
    rows = [row for row in csv.DictReader(open(table))
            if not windows or (row["zone"] not in WINE_OTHER_ZONES
                               and int(row["date"][:4]) >= WINDOWS_FIRST_YEAR)]
    with concurrent.futures.ThreadPoolExecutor(max_workers=8) as pool:
        list(pool.map(lambda row: check_place_day(program, row, windows), rows))
    return len(rows)


# The days the clocks change, from the day before to the day after: in
# Europe and the US at night, in Sydney the other way round, in Havana at
# midnight (its 00:00 is skipped in March, its 00:00 to 01:00 twice in
# November).
CHANGE_DAYS = [
    ("Paris", ["48.85N", "2.35E"], "Europe/Paris", ["2027-03-27", "2027-10-30"]),
    ("New York", ["40.71N", "74.01W"], "America/New_York", ["2027-03-13", "2027-11-06"]),
    ("Sydney", ["33.87S", "151.21E"], "Australia/Sydney", ["2027-04-03", "2027-10-02"]),
    ("Havana", ["23.13N", "82.38W"], "America/Havana", ["2027-03-13", "2027-11-06"]),
]
CHANGE_ITEMS = {"nadir": "/Nadir", "first_light": "/FirstLight", "sunrise": "/Sunrise"}


def json_times(value, path=()):
    """Every ISO time of a JSON answer, by where it stands."""
    if isinstance(value, dict):
        for key, inner in value.items():
            yield from json_times(inner, path + (key,))
    elif isinstance(value, str) and re.fullmatch(r"\d{4}-\d\d-\d\dT.*[+-]\d\d:\d\d", value):
        yield path, value


def check_changes_of_clock(program, windows):
    """Across each change of clock every time is the wall clock of its own
    instant, and the JSON, the table, the calendar, the items and the
    report say the same of it; the Moon's days are the wall clock's."""
    from zoneinfo import ZoneInfo
    checked = 0
    for name, place, zone, starts in CHANGE_DAYS:
        if windows and zone == "America/Havana":
            continue  # Windows' Cuba rules change at other hours than the database's
        other_clock = 0
        for start in starts:
            span = place + [start, "/zone:" + zone, "/days:3"]
            days = [json.loads(line) for line in run(program, {}, span + ["/json", "/moon", "/at:00:30"]).split("\r\n")[:-1]]
            for day in days:
                base = datetime.datetime.fromisoformat(day["date"])
                for path, time in json_times(day):
                    assert on_wall_clock(time, zone), (name, day["date"], path, time)
                    other_clock += not time.endswith(day["zone"]["offset"])
                    event = day
                    for key in path[:-1]:
                        event = event[key]
                    if path[-1] == "time" and "hours" in event:
                        hours = (datetime.datetime.fromisoformat(time[:19]) - base).total_seconds() / 3600
                        assert -1e-6 <= event["hours"] - hours < 1 / 3600 + 1e-6, (name, path, event)
                checked += 1
            # Every moonrise and moonset once: those of the wall clock's days
            # are those of the same hours on one fixed clock.
            found = sorted(instant(t, t[19:]) for day in days for key in ("rises", "sets") for t in day["moon"][key])
            first = datetime.datetime.fromisoformat(days[0]["date"]).replace(tzinfo=ZoneInfo(zone))
            last = (datetime.datetime.fromisoformat(days[-1]["date"]) + datetime.timedelta(days=1)).replace(
                tzinfo=ZoneInfo(zone))
            before = (datetime.date.fromisoformat(start) - datetime.timedelta(days=1)).isoformat()
            fixed = [json.loads(line) for line in run(program, {}, place + [before, "/utc:Z", "/days:5", "/json", "/moon"]).split("\r\n")[:-1]]
            window = [instant(t, t[19:]) for day in fixed for key in ("rises", "sets") for t in day["moon"][key]]
            low, high = first.astimezone(datetime.timezone.utc).replace(tzinfo=None), last.astimezone(datetime.timezone.utc).replace(tzinfo=None)
            assert found == sorted(t for t in window if low <= t < high), (name, start, found)
            table = list(csv.DictReader(io.StringIO(run(program, {}, span + ["/moon"]), newline="")))
            for row, day in zip(table, days):
                for key, got in row.items():
                    want = day.get(key) or day["moon"].get(key[len("moon_"):]) or {}
                    if isinstance(want, dict) and "time" in want:
                        assert (got == "") if want["time"] is None else got.replace(" ", "T") == want["time"], \
                            (name, row["date"], key, got, want)
            # Each calendar event at an instant the JSON gives, titled with its wall clock.
            wanted = {}
            for day in days:
                for path, time in json_times(day):
                    wanted.setdefault(instant(time, time[19:]).strftime("%Y%m%dT%H%M%SZ"), set()).add(time[11:16])
            events = calendar_events(run(program, {}, span + ["/ics", "/moon"]))
            assert events, (name, start)
            for stamp, summary in events:
                assert stamp in wanted and summary[-5:] in wanted[stamp], (name, stamp, summary)
            for day in days:
                question = place + [day["date"], "/zone:" + zone, "/precise"]
                for key, item in CHANGE_ITEMS.items():
                    want = day[key]["time"]
                    assert run(program, {}, question + [item]) == want[11:19], (name, day["date"], key, want)
                want = day["moon"]["rise"]["time"]
                got = run(program, {}, question + ["/MoonRise"])
                assert got == ("none" if want is None else want[11:19]), (name, day["date"], got, want)
                report = run(program, {}, question).split("\r\n")[9:20]
                for (key, label), line in zip(ROWS.items(), report):
                    want = day[key]["time"]
                    assert line.startswith(label) and (want is None or f" {want[11:19]} (" in line), (name, key, line)
        assert other_clock > 0, (name, "no time on the other clock")
    return checked



def check_path(program):
    """The Sun's path read back: each moment's altitude and azimuth are the
    moment items' at that time; the moments step by the minutes asked in
    elapsed time over the wall clock's day, 23 and 25 hours on the days
    Paris's clocks change, each on the wall clock of its instant."""
    from zoneinfo import ZoneInfo
    place = ["51.5N", "0.12W", "2026-06-21", "/zone:Europe/London"]
    rows = list(csv.DictReader(io.StringIO(run(program, {}, place + ["/every:180"]), newline="")))
    assert len(rows) == 8, rows
    for row in rows:
        clock = row["time"][11:16]
        for key, item in (("altitude", "/SunAltitude"), ("azimuth", "/SunAzimuth")):
            got = float(run(program, {}, place + ["/at:" + clock, item, "/dd"]))
            assert abs(got - float(row[key])) < 1e-4 * max(1.0, abs(got)), (clock, key, got, row[key])
    checked = len(rows)
    for date, hours in (("2027-03-28", 23), ("2027-10-31", 25)):
        text = run(program, {}, ["48.85N", "2.35E", date, "/zone:Europe/Paris", "/every:15", "/json"])
        times = [json.loads(line)["time"] for line in text.split("\r\n")[:-1]]
        assert len(times) == hours * 4, (date, len(times))
        instants = [datetime.datetime.fromisoformat(t) for t in times]
        assert all(b - a == datetime.timedelta(minutes=15) for a, b in zip(instants, instants[1:])), date
        assert all(on_wall_clock(t, "Europe/Paris") for t in times) and times[0][11:19] == "00:00:00", date
        following = datetime.datetime.combine(datetime.date.fromisoformat(date) + datetime.timedelta(days=1),
                                              datetime.time(), tzinfo=ZoneInfo("Europe/Paris"))
        assert instants[-1] + datetime.timedelta(minutes=15) == following, (date, times[-1])
        checked += len(times)
    return checked



def check_azimuths(program):
    """The azimuths read back every way: each crossing's azimuth is the
    table's column and the item's value, and each crossing of a chosen
    azimuth is the table's, the item's and the calendar's."""
    place = ["40.71N", "74.01W", "2026-03-01", "/zone:America/New_York"]
    days = [json.loads(line) for line in run(program, {}, place + ["/days:30", "/json", "/moon"]).split("\r\n")[:-1]]
    table = list(csv.DictReader(io.StringIO(run(program, {}, place + ["/days:30", "/moon"]), newline="")))
    checked = 0
    for day, row in zip(days, table):
        for key in ("sunrise", "sunset", "civil_am", "civil_pm", "nautical_am", "nautical_pm", "astronomical_am",
                    "astronomical_pm"):
            want = day[key]["azimuth"]
            assert (row[key + "_azimuth"] == "") if want is None else float(row[key + "_azimuth"]) == want, (key, row)
            checked += 1
        for key in ("rise", "set"):
            want = day["moon"][key].get("azimuth")
            got = row["moon_" + key + "_azimuth"]
            assert (got == "") if want is None else float(got) == want, (key, day["date"], got, want)
    for day in days[::10]:
        question = place[:2] + [day["date"], place[3]]
        got = float(run(program, {}, question + ["/SunriseAzimuth", "/dd"]))
        assert abs(got - day["sunrise"]["azimuth"]) < 1e-3, (day["date"], got)
    # A chosen azimuth, due south: one crossing a day, at the transit.
    span = place + ["/days:30", "/azimuth:180"]
    days = [json.loads(line) for line in run(program, {}, span + ["/json"]).split("\r\n")[:-1]]
    table = list(csv.DictReader(io.StringIO(run(program, {}, span), newline="")))
    events = [e for e in calendar_events(run(program, {}, span + ["/ics"])) if e[1].startswith("Sun at azimuth")]
    assert len(events) == len(days), len(events)
    for day, row, (start, summary) in zip(days, table, events):
        crossings = day["azimuths"][0]["crossings"]
        assert len(crossings) == 1 and abs(crossings[0]["hours"] - day["transit"]["hours"]) < 1 / 60, day["date"]
        assert row["azimuth_first"].replace(" ", "T") == crossings[0]["time"] and row["azimuth_second"] == "", row
        time = crossings[0]["time"]
        assert start == instant(time, time[19:]).strftime("%Y%m%dT%H%M%SZ") and summary.endswith(time[11:16]), summary
        checked += 1
    got = run(program, {}, place + ["/azimuth:180", "/azimuthtime"])
    assert got == days[0]["azimuths"][0]["crossings"][0]["time"][11:19], got
    return checked


SEASON_ITEMS = {"march_equinox": "/MarchEquinox", "june_solstice": "/JuneSolstice",
                "september_equinox": "/SeptemberEquinox", "december_solstice": "/DecemberSolstice",
                "perihelion": "/Perihelion", "aphelion": "/Aphelion"}


def check_seasons(program):
    """The seasons read back every way, in Sydney across the turn of a year:
    each instant on the clock zoneinfo has at it, the same in JSON, the
    table, the item (its date and time, and with /offset: a day back) and
    the calendar, which holds each year's once."""
    place = ["33.87S", "151.21E", "2027-12-31", "/zone:Australia/Sydney"]
    days = [json.loads(line) for line in run(program, {}, place + ["/days:2", "/json", "/seasons"]).split("\r\n")[:-1]]
    table = list(csv.DictReader(io.StringIO(run(program, {}, place + ["/days:2", "/seasons"]), newline="")))
    events = calendar_events(run(program, {}, place + ["/days:2", "/ics", "/seasons"]))
    seasons = [e for e in events if not e[1].startswith(("Sunrise", "Sunset"))]
    assert len(seasons) == 2 * len(SEASON_ITEMS), seasons
    checked = 0
    for day, row in zip(days, table):
        year = int(day["date"][:4])
        assert day["seasons"]["year"] == year, day["seasons"]
        for key, item in SEASON_ITEMS.items():
            time = day["seasons"][key]
            assert time.startswith(str(year)) and on_wall_clock(time, "Australia/Sydney"), (key, time)
            assert row[key].replace(" ", "T") == time, (key, row[key], time)
            question = place[:2] + [day["date"], place[3]]
            assert run(program, {}, question + [item]) == time[:10] + " " + time[11:19], (key, time)
            back = (datetime.datetime.fromisoformat(time) - datetime.timedelta(days=1)).strftime("%Y-%m-%d %H:%M")
            assert run(program, {}, question + [item, "/hm", "/offset:-1440"]) == back, (key, back)
            utc = instant(time, time[19:]).strftime("%Y%m%dT%H%M%SZ")
            assert (utc, SEASONS_WORDS[key] + " " + time[11:16]) in seasons, (key, utc)
            checked += 1
        for key in ("perihelion_distance", "aphelion_distance"):
            assert float(row[key]) == day["seasons"][key], (key, row[key])
    return checked


SEASONS_WORDS = {"march_equinox": "March equinox", "june_solstice": "June solstice",
                 "september_equinox": "September equinox", "december_solstice": "December solstice",
                 "perihelion": "Perihelion", "aphelion": "Aphelion"}


SOLAR_CONTACTS = {"first_contact": "start", "second_contact": "central_start", "maximum": "maximum",
                  "third_contact": "central_end", "last_contact": "end"}
LUNAR_CONTACTS = {"penumbral_start": "start", "partial_start": "partial_start", "total_start": "total_start",
                  "greatest": "greatest", "total_end": "total_end", "partial_end": "partial_end",
                  "penumbral_end": "end"}
ECLIPSE_ITEMS = {("solar", "start"): "/SolarEclipseStart", ("solar", "central_start"): "/SolarEclipseCentralStart",
                 ("solar", "maximum"): "/SolarEclipseMaximum", ("solar", "central_end"): "/SolarEclipseCentralEnd",
                 ("solar", "end"): "/SolarEclipseEnd", ("lunar", "start"): "/LunarEclipseStart",
                 ("lunar", "partial_start"): "/LunarEclipsePartialStart",
                 ("lunar", "total_start"): "/LunarEclipseTotalStart", ("lunar", "greatest"): "/LunarEclipseGreatest",
                 ("lunar", "total_end"): "/LunarEclipseTotalEnd", ("lunar", "partial_end"): "/LunarEclipsePartialEnd",
                 ("lunar", "end"): "/LunarEclipseEnd"}
LIST_COLUMNS = {"solar": {"start": "first_contact", "central_start": "second_contact", "maximum": "maximum",
                          "central_end": "third_contact", "end": "last_contact"},
                "lunar": {"start": "penumbral_start", "partial_start": "partial_start",
                          "central_start": "total_start", "maximum": "greatest", "central_end": "total_end",
                          "partial_end": "partial_end", "end": "penumbral_end"}}


def check_eclipses(program):
    """The eclipses read back every way, in London across its change of
    clock and in Cadiz: each contact the same in the day's JSON, its table,
    the items and the list of eclipses (CSV, JSON Lines and calendar),
    each on the clock zoneinfo has at its instant."""
    checked = 0
    for place, zone in ((["51.5N", "0.12W"], "Europe/London"), (["36.527N", "6.288W"], "Europe/Madrid")):
        question = place + ["2026-01-01", "/zone:" + zone]
        day = json.loads(run(program, {}, question + ["/json", "/eclipse"]))
        row = list(csv.DictReader(io.StringIO(run(program, {}, question + ["/days:1", "/eclipse"]), newline="")))[0]
        for body, contacts in (("solar", SOLAR_CONTACTS), ("lunar", LUNAR_CONTACTS)):
            eclipse = day[body + "_eclipse"]
            assert row[body + "_eclipse_kind"] == eclipse["kind"], (body, row[body + "_eclipse_kind"])
            for member, name in contacts.items():
                event = eclipse[member]
                key = body + "_eclipse_" + name
                got = run(program, {}, question + [ECLIPSE_ITEMS[(body, name)]])
                if event["time"] is None:
                    assert event["state"] == "not_reached" and row[key] == "" and got == "none", (body, member)
                    continue
                time = event["time"]
                assert on_wall_clock(time, zone), (body, member, time)
                assert row[key].replace(" ", "T") == time, (body, member, row[key], time)
                assert got == time[:10] + " " + time[11:19], (body, member, got, time)
                assert float(row[key + "_altitude"]) == event["altitude"], (body, member)
                assert row[key + "_seen"] == ("true" if event["visible"] else "false"), (body, member)
                checked += 1
    # The list of 2026 and 2027 at Cadiz: each of its rows is the day's
    # JSON of its date, the JSON Lines and the calendar the same.
    span = ["36.527N", "6.288W", "2026-01-01", "/zone:Europe/Madrid", "/days:730", "/eclipses"]
    table = list(csv.DictReader(io.StringIO(run(program, {}, span), newline="")))
    lines = [json.loads(line) for line in run(program, {}, span + ["/json"]).split("\r\n")[:-1]]
    events = calendar_events(run(program, {}, span + ["/ics"]))
    assert len(table) == len(lines) == len(events) and len(table) >= 4, (len(table), len(lines), len(events))
    assert [r["eclipse"] for r in table].count("solar") >= 2, table
    for row, line, (start, summary) in zip(table, lines, events):
        eclipse = row["eclipse"]
        day = json.loads(run(program, {}, span[:2] + [row["date"], span[3], "/json", "/eclipse"]))[eclipse + "_eclipse"]
        assert line["eclipse"] == eclipse and line["kind"] == row["kind"] == day["kind"], (row, line["kind"])
        for column, member in LIST_COLUMNS[eclipse].items():
            want = day[member]["time"]
            assert (row[column] == "") if want is None else row[column].replace(" ", "T") == want, (column, row)
            assert line[member]["time"] == want, (member, line[member])
        assert day[LIST_COLUMNS[eclipse]["maximum"]]["time"][:10] == row["date"], row
        first = day[LIST_COLUMNS[eclipse]["start"]]["time"]
        assert start == instant(first, first[19:]).strftime("%Y%m%dT%H%M%SZ"), (start, first)
        assert summary.startswith(eclipse.capitalize() + " eclipse " + first[11:16]), summary
        checked += 1
    return checked


def main():
    cases, program, runner = sys.argv[1], sys.argv[2], sys.argv[3:]
    runner_then_program = runner + [program]
    checked = 0
    for name, settings, arguments in json_cases(cases):
        check_json(name, runner_then_program, settings, arguments)
        checked += 1
    assert checked >= 5, checked
    check_daylight_year(runner_then_program)
    check_table(runner_then_program)
    check_phase_changes(runner_then_program)
    far = check_far_clocks(runner_then_program, bool(runner))
    changes = check_changes_of_clock(runner_then_program, bool(runner))
    path = check_path(runner_then_program)
    azimuths = check_azimuths(runner_then_program)
    seasons = check_seasons(runner_then_program)
    eclipses = check_eclipses(runner_then_program)
    reference = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "answers_reference.csv")
    places = check_reference(runner_then_program, reference, bool(runner))
    moon = check_moon(runner_then_program, bool(runner))
    moon_table = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "moon_days_reference.csv")
    moon_places = check_moon_reference(runner_then_program, moon_table)
    print(f"{checked} JSON cases agree with their reports; the year and the table read back;"
          f" the phase changes at the events; {far} far-clock days agree every way; {changes} days across changes of clock on the wall clock every way; {path} moments of the Sun's path read back; {azimuths} azimuths read back; {seasons} seasons read back; {eclipses} eclipses' contacts read back; {places} place-days agree with the ephemeris and zoneinfo;"
          f" {moon} days of the Moon read back every way; {moon_places} place-days of the Moon agree with the ephemeris")


if __name__ == "__main__":
    main()
