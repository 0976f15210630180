// One day's answer for a request: the zone in force on the date and the
// day's events by the request's model.
#pragma once

#include "calendar/civil_days.h"
#include "request/run_request.h"
#include "solar/moon_events.h"
#include "solar/precise_events.h"
#include "solar/lunar_eclipse.h"
#include "solar/seasons.h"
#include "solar/solar_eclipse.h"
#include "zone/zone_of_date.h"

// What the days of one span keep for the next: the zone's rules of the
// year and the Moon's places and phases. Owned by the span that asks (the
// loop over an answer's days, the view), zero-filled at its start.
constexpr int dayZonesKept = 3;
// The last eclipses found, each from the instant it was asked for: it
// answers every instant up to its end. `moons` serves their searches for
// new and full moons.
struct EclipseMemory {
    MoonMemory moons;
    bool solarKnown;
    double solarFrom;
    SolarEclipse solar;
    bool lunarKnown;
    double lunarFrom;
    LunarEclipse lunar;
    LunarEclipseSeen seen;
};

// The first solar eclipse seen from the request's place, and the first
// lunar eclipse (with how the place sees it, in `memory.seen`), not over at
// a Julian day of universal time; kept in `memory` for the instants up to
// their ends.
const SolarEclipse& runSolarEclipseFrom(const RunRequest& request, double julianDay, EclipseMemory& memory);
const LunarEclipse& runLunarEclipseFrom(const RunRequest& request, double julianDay, EclipseMemory& memory);

struct DayMemory {
    ZoneMemory zone;
    MoonMemory moon;
    SeasonsMemory seasons;
    EclipseMemory eclipses;
    // The zones of the last dates asked for, by their days since 1970: the
    // day after a date is asked for ahead and is the next date's own.
    struct KeptZone {
        bool known;
        long long days;
        DayZone zone;
    } zones[dayZonesKept];
    int nextZone;
};

// The answer for one date of a request: the zone in force (a named zone's
// on every date; under "/precise", the system's of the date unless the
// request gives one) and the day's events by the request's model.
RunDay runComputeDay(const RunRequest& request, const CivilDate& date, DayMemory& memory);

// The Sun (and with "/moon" the Moon) at the request's moment on the
// day's date, into the day's rows of the moment, its events left as they
// were solved: what a live view asks each second of a day it solved once.
// The very place the moment items give.
void runComputeMoment(const RunRequest& request, RunDay& day, DayMemory& memory);

// The moments of a day's path and the Sun and the Moon at each: every
// "/every:" minutes of elapsed time from 0:00 of the date's wall clock to
// 0:00 of the next date's (23 or 25 hours on the days the clocks change),
// each `hours` from 0:00 of the date on its clock with the offset in force
// at it, and with "/moon" the Moon.
constexpr int runPathRoom = 25 * 60 + 1;
struct RunPath {
    int count;
    double hours[runPathRoom];
    double minutes[runPathRoom];
    SunPathPoint sun[runPathRoom];
    MoonPathPoint moon[runPathRoom];
};
void runComputePath(const RunRequest& request, const RunDay& day, DayMemory& memory, RunPath& path);

// The offset in force at an instant (seconds since 1970, UTC) for the
// day's times: by the zone's rules where the day follows them, else the
// date's.
double runMinutesAt(const RunRequest& request, const RunDay& day, double utcSeconds, DayMemory& memory);
