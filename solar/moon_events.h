// The Moon's day for a place and a date on its clock: rise, set and
// transit, and its phase; and the instants of the principal phases.
#pragma once

#include "solar/moon_apsides.h"

#include "calendar/civil_days.h"
#include "solar/apparent_moon.h"
#include "solar/event_state.h"

// The most rises (or sets) a date can hold: near the poles the Moon can
// rise, set and rise again within one day.
constexpr int moonMostCrossings = 2;

struct MoonDay {
    // Hours from 0:00 of the date on its clock, within the span searched:
    // the first rise and set of the date, and the second when there is one
    // (riseAgainState, setAgainState NoneThatDay without it).
    double rise;
    double set;
    double riseAgain;
    double setAgain;
    EventState riseAgainState;
    EventState setAgainState;
    double transit;
    double transitAltitude;  // degrees, topocentric, unrefracted
    // The azimuths of the first rise and the first set, east of north.
    double riseAzimuth;
    double setAzimuth;
    EventState riseState;
    EventState setState;
    EventState transitState;
    // At 12:00 of the date's clock: the illuminated fraction of the disc,
    // the phase angle (degrees), 1 waxing or 0 waning, and the phase's name
    // (a MoonPhaseName).
    double illumination;
    double phaseAngle;
    double waxing;
    double phaseName;
    // The next new moon, first quarter, full moon and last quarter after
    // 0:00 of the date, hours from it.
    double nextNew;
    double nextFirstQuarter;
    double nextFull;
    double nextLastQuarter;
    // At 12:00 of the date's clock: the distance from the Earth's centre
    // and from the observer, kilometres; and the next perigee and apogee
    // after 0:00 of the date, hours from it, with their distances.
    double distance;
    double observerDistance;
    double nextPerigee;
    double perigeeDistance;
    double nextApogee;
    double apogeeDistance;
    // At the moment asked, when one is: altitude and azimuth, degrees, and
    // the illumination and the phase's name.
    double altitude;
    double azimuth;
    double illuminationMoment;
    double phaseNameMoment;
};

// What the Moon's solver keeps between the days of a span, owned by the
// span that asks (a table of days, the view): the places of the Moon on a
// fixed grid of universal time, which neighbouring days share, and the
// last answer for each principal phase, which holds for every instant up
// to it. Zero-filled, it holds nothing.
constexpr int moonRememberedRoom = 16;
struct MoonMemory {
    double julianDay[moonRememberedRoom];
    ApparentMoon moon[moonRememberedRoom];
    int used;
    int next;
    // For each quarter: the first instant after `from` is `at`.
    double quarterFrom[4];
    double quarterAt[4];
    bool quarterKnown[4];
    // For the perigee and the apogee, the same.
    MoonApsisMemory apsides;
};

// The hours of the date's clock a Moon's day is searched over: 0:00 to
// 24:00, or on a day the clocks change the wall clock's day, 23 or 25
// hours long (from 1 to 24 the night they go forward an hour).
struct MoonSpan {
    double from = 0.0;
    double to = 24.0;
};

// Rise and set are the moments the upper limb, seen from the surface (the
// Moon's parallax taken from the observer's place on the ellipsoid),
// crosses the horizon with 34' of refraction, lowered by `horizonDip`
// degrees; the transit is the upper meridian crossing (near the poles the
// Moon's highest can be many minutes from it). Finite for any finite input.
void computeMoonDay(double latitude, double longitude, double zoneHours, const CivilDate& date,
                    double horizonDip, MoonMemory& memory, MoonDay& day, const MoonSpan& span = MoonSpan{});

// The whole Moon's day: rise, set and transit as computeMoonDay finds them,
// the phase at noon, the principal phases to come after the span's start,
// and with `momentGiven` the Moon's place at `momentHours` of the date's
// clock.
void computeMoonAnswer(double latitude, double longitude, double zoneHours, const CivilDate& date,
                       double horizonDip, int momentGiven, double momentHours, MoonMemory& memory, MoonDay& day,
                       const MoonSpan& span = MoonSpan{});

// The Moon at one moment of a day's path: altitude (topocentric,
// unrefracted) and azimuth east of north, degrees, and the lit part of the
// disc.
struct MoonPathPoint {
    double altitude;
    double azimuth;
    double illumination;
};

// The Moon at each of `count` moments, `hours` from 0:00 of the date on the
// clock of `zoneHours`: its place from the day's track, the lit part
// between its values on the whole hours, which it follows to a part in
// ten thousand.
void moonPath(double latitude, double longitude, double zoneHours, const CivilDate& date, const double* hours,
              int count, MoonMemory& memory, MoonPathPoint* points);

// The Moon at a Julian day of universal time, for a place: altitude
// (topocentric, unrefracted) and azimuth east of north, degrees.
void moonAltitudeAzimuth(double latitude, double longitude, double julianDay, double& altitude,
                         double& azimuth);

// The phase at a Julian day of universal time: the illuminated fraction of
// the disc (0 to 1), the phase angle (degrees, 0 full to 180 new), and
// whether it is waxing.
struct MoonPhase {
    double illumination;
    double phaseAngle;
    bool waxing;
    double leads;  // degrees the Moon's longitude leads the Sun's, [-180, 180)
};
MoonPhase moonPhaseAt(double julianDay);

// The first instant after `julianDay` (universal time) at which the Moon's
// longitude leads the Sun's by `quarter` * 90 degrees: 0 new moon, 1 first
// quarter, 2 full moon, 3 last quarter.
double moonNextQuarter(double julianDay, int quarter, MoonMemory& memory);

// The phase's name at a Julian day of universal time: a principal phase's
// within a day of it, else the crescent or gibbous between.
enum MoonPhaseName : int {
    MoonNew = 0,
    MoonWaxingCrescent,
    MoonFirstQuarter,
    MoonWaxingGibbous,
    MoonFull,
    MoonWaningGibbous,
    MoonLastQuarter,
    MoonWaningCrescent,
};
MoonPhaseName moonPhaseNameAt(double julianDay, MoonMemory& memory);

// "new", "waxing_crescent", "first_quarter", "waxing_gibbous", "full",
// "waning_gibbous", "last_quarter", "waning_crescent".
const char* moonPhaseWord(MoonPhaseName name);
