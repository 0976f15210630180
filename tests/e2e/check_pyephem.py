#!/usr/bin/env python3
"""The Sun's path, the events' azimuths and the azimuths' crossings against
PyEphem (Debian's python3-ephem), on Linux and under Wine:

    check_pyephem.py PROGRAM [RUNNER...]

At 8 places from 69N to 55S and 5 dates from 1950 to 2049, PyEphem places
the Sun at each time the program gives, with no air (pressure 0) and with
its own refraction (1010 hPa, 10 C), and the differences are held to:
the altitude 0.01 degree, the azimuth 0.02 (away from the zenith, where
a tiny shift turns the azimuth far; there the arc on the sky is held to
0.01), the refracted altitude 0.02 above 5 degrees, an event's azimuth
0.02 and a crossing of an azimuth 0.2 minute. The year's equinoxes and
solstices of 12 years from 1900 to 2100 are held to PyEphem's within a
minute, and the Earth's distance from the Sun at the perihelion and the
aphelion within 500 km of PyEphem's there, and the least (or greatest)
of PyEphem's distances a day either way."""
import datetime
import json
import math
import os
import sys

from checking import check, finish, run

try:
    import ephem
except ImportError:
    # Debian's package serves Debian's Python; another one on the PATH
    # hands over to it.
    if sys.executable != "/usr/bin/python3" and os.path.exists("/usr/bin/python3"):
        os.execv("/usr/bin/python3", ["/usr/bin/python3"] + sys.argv)
    raise

PLACES = [(0.0, 0.0), (51.5, -0.12), (-33.87, 151.21), (64.15, -21.94),
          (69.65, 18.96), (-54.8, -68.3), (35.68, 139.69), (40.71, -74.01)]
DATES = ["1950-03-20", "1987-06-21", "2001-09-23", "2026-12-21", "2049-02-14"]
AZIMUTHS = [90, 135, 180, 225, 270]
EVENTS = ("astronomical_am", "nautical_am", "civil_am", "sunrise",
          "sunset", "civil_pm", "nautical_pm", "astronomical_pm")

ALTITUDE = 0.01
AZIMUTH = 0.02
ARC = 0.01
NEAR_ZENITH = 85.0
REFRACTED = 0.02
REFRACTED_ABOVE = 5.0
CROSSING_MINUTES = 0.2


def place(lat, lon):
    return [f"{abs(lat)}{'N' if lat >= 0 else 'S'}", f"{abs(lon)}{'E' if lon >= 0 else 'W'}"]


def sun_at(lat, lon, when, pressure=0.0):
    """PyEphem's altitude and azimuth of the Sun, degrees, at a UTC time."""
    observer = ephem.Observer()
    observer.lat, observer.lon, observer.elevation = str(lat), str(lon), 0
    observer.pressure, observer.temp = pressure, 10.0
    observer.date = ephem.Date(when)
    sun = ephem.Sun()
    sun.compute(observer)
    return math.degrees(sun.alt), math.degrees(sun.az)


def instant(text):
    moment = datetime.datetime.fromisoformat(text.replace(" ", "T"))
    return moment.astimezone(datetime.timezone.utc).replace(tzinfo=None)


def turn(degrees):
    return (degrees + 180.0) % 360.0 - 180.0


def check_path(program, lat, lon, date, worst):
    lines = run(program, place(lat, lon) + [date, "0", "/every:20", "/json"]).decode().splitlines()
    check(len(lines) == 72, f"{lat} {lon} {date}: {len(lines)} moments, not 72")
    for line in lines:
        row = json.loads(line)
        when = instant(row["time"])
        alt, az = sun_at(lat, lon, when)
        miss = turn(row["azimuth"] - az)
        where = f"{lat} {lon} {row['time']}"
        worst["altitude"] = max(worst["altitude"], abs(row["altitude"] - alt))
        check(abs(row["altitude"] - alt) <= ALTITUDE, f"{where}: altitude {row['altitude']} against {alt:.6f}")
        check(abs(miss * math.cos(math.radians(alt))) <= ARC, f"{where}: azimuth {row['azimuth']} against {az:.6f}")
        if abs(alt) < NEAR_ZENITH:
            worst["azimuth"] = max(worst["azimuth"], abs(miss))
            check(abs(miss) <= AZIMUTH, f"{where}: azimuth {row['azimuth']} against {az:.6f}")
        refracted, _ = sun_at(lat, lon, when, 1010.0)
        if refracted > REFRACTED_ABOVE:
            worst["refracted"] = max(worst["refracted"], abs(row["refracted_altitude"] - refracted))
            check(abs(row["refracted_altitude"] - refracted) <= REFRACTED,
                  f"{where}: refracted altitude {row['refracted_altitude']} against {refracted:.6f}")


def check_day(program, lat, lon, date, worst, counts):
    day = json.loads(run(program, place(lat, lon) + [date, "0", "/json", "/precise",
                                                     "/azimuth:" + ",".join(map(str, AZIMUTHS))]))
    for key in EVENTS:
        event = day[key]
        if event["time"] is None:
            continue
        alt, az = sun_at(lat, lon, instant(event["time"]))
        if abs(alt) < NEAR_ZENITH:
            miss = abs(turn(event["azimuth"] - az))
            worst["event"] = max(worst["event"], miss)
            counts["event"] += 1
            check(miss <= AZIMUTH, f"{lat} {lon} {date} {key}: azimuth {event['azimuth']} against {az:.6f}")
    check([entry["degrees"] for entry in day["azimuths"]] == AZIMUTHS, f"{lat} {lon} {date}: {day['azimuths']}")
    for entry in day["azimuths"]:
        for crossing in entry["crossings"]:
            when = instant(crossing["time"])
            step = datetime.timedelta(seconds=30)
            rate = turn(sun_at(lat, lon, when + step)[1] - sun_at(lat, lon, when - step)[1])  # degrees a minute
            minutes = turn(sun_at(lat, lon, when)[1] - entry["degrees"]) / rate
            worst["crossing"] = max(worst["crossing"], abs(minutes))
            counts["crossing"] += 1
            check(abs(minutes) <= CROSSING_MINUTES,
                  f"{lat} {lon} {date}: azimuth {entry['degrees']} crossed {minutes:.3f} min from PyEphem's")


SEASON_YEARS = [1900, 1931, 1957, 1988, 2000, 2017, 2024, 2026, 2027, 2050, 2077, 2100]
SEASON_MINUTES = 1.0
TURN_KM = 500.0
KM_PER_AU = 149597870.7


def earth_distance(when):
    sun = ephem.Sun()
    sun.compute(ephem.Date(when))
    return sun.earth_distance * KM_PER_AU


def check_seasons(program, worst):
    """The seasons of each year, at a place on a zone of its own."""
    finders = {"march_equinox": ephem.next_vernal_equinox, "june_solstice": ephem.next_summer_solstice,
               "september_equinox": ephem.next_autumnal_equinox, "december_solstice": ephem.next_winter_solstice}
    for year in SEASON_YEARS:
        seasons = json.loads(run(program, ["40.7N", "74W", f"{year}-06-01", "/zone:America/New_York", "/json",
                                           "/seasons"]))["seasons"]
        check(seasons["year"] == year, f"{year}: the seasons of {seasons['year']}")
        for key, finder in finders.items():
            theirs = ephem.Date(finder(f"{year}/1/1")).datetime()
            minutes = abs((instant(seasons[key]) - theirs).total_seconds()) / 60.0
            worst["season"] = max(worst["season"], minutes)
            check(minutes <= SEASON_MINUTES, f"{year} {key}: {seasons[key]} against {theirs} UTC")
        for key, sign in (("perihelion", 1.0), ("aphelion", -1.0)):
            when = instant(seasons[key])
            km = abs(seasons[key + "_distance"] - earth_distance(when))
            worst["distance"] = max(worst["distance"], km)
            check(km <= TURN_KM, f"{year} {key}: {seasons[key + '_distance']} km, {km:.0f} from PyEphem's")
            day = datetime.timedelta(days=1)
            turned = all(sign * (earth_distance(when + step) - earth_distance(when)) > 0 for step in (-day, day))
            check(turned, f"{year} {key}: PyEphem's distance does not turn at {seasons[key]}")


def main():
    program = sys.argv[2:] + sys.argv[1:2]
    worst = dict.fromkeys(("altitude", "azimuth", "refracted", "event", "crossing", "season", "distance"), 0.0)
    counts = {"event": 0, "crossing": 0}
    for lat, lon in PLACES:
        for date in DATES:
            check_path(program, lat, lon, date, worst)
            check_day(program, lat, lon, date, worst, counts)
    check(counts["event"] > 100 and counts["crossing"] > 150, f"too few cases: {counts}")
    check_seasons(program, worst)
    finish("against PyEphem, worst: altitude {altitude:.4f}, azimuth {azimuth:.4f}, refracted {refracted:.4f}, "
           "event azimuth {event:.4f}, crossing {crossing:.3f} min, season {season:.3f} min, "
           "turn's distance {distance:.0f} km".format(**worst))


if __name__ == "__main__":
    main()
