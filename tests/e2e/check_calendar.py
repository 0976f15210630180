#!/usr/bin/env python3
"""Reads the calendars of /days:N /ics back with Python's icalendar
(Debian's python3-icalendar), on Linux and under Wine:
  - a year in London: an event for each sunrise and sunset, each starting at
    the /json instant of that day and event (in UTC, to the second), with
    the local time in its summary; the UIDs unique, and the same bytes from
    run to run;
  - every line ends with CR LF and holds at most 75 octets;
  - Tromso's polar night has no sunrise and no sunset, and its days either
    side have them;
  - a selected time (/civilam, /altitude:6 /altitudepm) is the only event
    of each day.

    check_calendar.py PROGRAM [RUNNER...]
"""
import datetime
import json
import os
import sys

from checking import check, failures, finish, run

try:
    import icalendar
except ImportError:
    # Debian's package serves Debian's Python; another one on the PATH
    # hands over to it.
    if sys.executable != "/usr/bin/python3" and os.path.exists("/usr/bin/python3"):
        os.execv("/usr/bin/python3", ["/usr/bin/python3"] + sys.argv)
    raise





def events(text):
    calendar = icalendar.Calendar.from_ical(text)
    return [c for c in calendar.walk() if c.name == "VEVENT"]


def check_year(program):
    question = ["51.5N", "0.12W", "/zone:Europe/London", "2026-01-01", "/days:365"]
    raw = run(program, question + ["/ics"])
    check(raw == run(program, question + ["/ics"]), "London: not the same bytes from run to run")
    lines = raw.split(b"\r\n")
    check(lines[-1] == b"" and all(b"\n" not in line and len(line) <= 75 for line in lines),
          "London: a line without CR LF or over 75 octets")
    found = events(raw)
    check(len(found) == 730, f"London: {len(found)} events, not 730")
    uids = [str(e["UID"]) for e in found]
    check(len(set(uids)) == len(uids), "London: UIDs that repeat")
    by_uid = {str(e["UID"]): e for e in found}
    for line in run(program, question + ["/json"]).decode().splitlines():
        day = json.loads(line)
        for key, name in (("sunrise", "Sunrise"), ("sunset", "Sunset")):
            local = datetime.datetime.fromisoformat(day[key]["time"])
            uid = f"{local.strftime('%Y%m%d')}-{key}-51.5000N-0.1200W@daymarks"
            event = by_uid.get(uid)
            if event is None:
                failures.append(f"London {day['date']}: no {key}")
                continue
            start = event.decoded("DTSTART")
            check(start == local.astimezone(datetime.timezone.utc),
                  f"London {day['date']} {key}: {start}, the JSON says {local}")
            check(str(event["SUMMARY"]) == f"{name} {local.strftime('%H:%M')}",
                  f"London {day['date']} {key}: {event['SUMMARY']}")


def check_polar(program):
    found = events(run(program, ["69.6492N", "18.9553E", "/zone:Europe/Oslo", "2026-11-20", "/days:70", "/ics"]))
    days = {str(e["UID"])[:8] for e in found}
    check("20261221" not in days, "Tromso: a sunrise or sunset in the polar night")
    check("20261120" in days and "20270128" in days, "Tromso: no sun either side of the polar night")
    check(len(found) % 2 == 0 and len(found) > 0, f"Tromso: {len(found)} events")


def check_selected(program):
    place = ["40.7128N", "74.006W", "/zone:America/New_York", "2026-07-04", "/days:3"]
    for chosen, key, summary in ((["/civilam"], "civil_am", "Civil dawn "),
                                 (["/altitude:6", "/altitudepm"], "altitude_pm", "Evening altitude 6\u00b0 ")):
        found = events(run(program, place + chosen + ["/ics"]))
        check(len(found) == 3, f"{chosen}: {len(found)} events, not 3")
        check(all(f"-{key}-" in str(e["UID"]) and str(e["SUMMARY"]).startswith(summary) for e in found),
              f"{chosen}: {[str(e['SUMMARY']) for e in found]}")


def main():
    program = sys.argv[2:] + sys.argv[1:2]
    check_year(program)
    check_polar(program)
    check_selected(program)
    finish("calendars read back: a year of London, Tromso's polar night, a selected time")


if __name__ == "__main__":
    main()
