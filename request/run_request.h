// What one run is asked: the request, gathered from the command line, the
// environment and, for what they leave, the system (today's date, its zone,
// the time now), and never written after that. Beside it, one day's answer:
// the date, the zone in force on it and the Sun's events.
#pragma once

#include "calendar/civil_days.h"
#include "calendar/time_units.h"
#include "platform/win32.h"
#include "solar/sun_day.h"

// Where the zone offset stands: the time-zone query's result, or
// TIME_ZONE_ID_UNKNOWN when the command line gave the zone.
typedef DWORD ZoneState;

// The kind of the single item to print; None prints the full report.
enum class ItemKind : int {
    None = 0,
    ZoneHours = 1,  // the zone, in hours, always decimal
    Time = 2,       // hours, minutes, seconds
    Angle = 3,      // degrees, minutes, seconds
    Word = 4,       // a phase's name
    Percent = 5,    // a part of a whole, in percent
    Distance = 6,   // kilometres
    Number = 7,     // a plain number, such as a magnitude
};

// The request's own values that a print option may ask for alone.
enum class RunValue : int {
    None = 0,  // the item is one of the day's events
    Latitude = 1,
    Longitude = 2,
    Zone = 3,  // the zone in force on the day, in hours west
};

// Room for a zone's name, its terminator included, as the system gives it.
constexpr int runZoneNameRoom = 32;

// A zone in force: its offset and, when the system's rules gave it, its
// state and the name of that state.
struct DayZone {
    double minutes;   // UTC = local time + minutes; positive west
    ZoneState state;  // standard, daylight, or unknown (no name)
    WCHAR name[runZoneNameRoom];  // the name of the state in force; empty without one
};

// The farthest a zone's clock lies from UTC, hours either way: the limit
// of /utc:, and of a zone given as a number under "/strict".
constexpr double runMostZoneHours = 24.0;

// The place's limits, degrees either way.
constexpr double runMostLatitude = 90.0;
constexpr double runMostLongitude = 180.0;

// Longest zone name the table of names holds or a request may give, in
// bytes.
constexpr int zoneNameLongest = 63;

// A zone named on the command line ("/zone:Europe/Paris"), as the system
// knows it.
struct NamedZone {
    char name[zoneNameLongest + 1];  // the database's name, as the answers show it
    DYNAMIC_TIME_ZONE_INFORMATION key;  // the system's key for it
};

constexpr int runNoPlace = -1;

struct RunRequest {
    double latitude;   // decimal degrees, north positive
    double longitude;  // decimal degrees, east positive
    CivilDate date;    // each field the low 16 bits of what was given, else today's
    // The zone: the one the command line gave, else the system's as it
    // stands now with its bias rule. The precise solver takes each date's
    // own instead, unless the command line gave one.
    DayZone zone;
    int zoneGiven;     // 1 when an argument set the zone
    // "/zone:NAME" (with zoneGiven): every date on that zone's own clock,
    // and today is the zone's today.
    int zoneNamed;
    NamedZone named;
    // "/place:NAME": the row of the gazetteer's place, whose place and zone
    // the request took (later arguments may change them); placeNone else.
    int place;
    int adjust;        // add the daylight bias when daylight time is in force
    int decimal;       // print the item as a plain decimal number
    int showSeconds;   // print the seconds of the sexagesimal form
    int symbols;       // print degree, minute, second and colon symbols
    ItemKind itemKind;
    // The value to print alone, when itemKind is not None: one of the day's
    // events (itemEvent), else the request's own itemValue.
    int itemEvent;     // a SunEventIndex, or runNoEvent
    RunValue itemValue;
    int dateGiven;     // runDateYear | runDateMonth | runDateDay, as set
    // "/precise": every event solved for the Sun's place at its own time,
    // and the zone of each date rather than today's.
    int precise;
    int json;          // "/json": the whole answer as JSON
    int ics;           // "/ics": the days as a calendar (iCalendar)
    int svg;           // "/svg": the days as a picture (SVG)
    int moon;          // "/moon": the Moon beside the Sun in /json, /days and /ics
    int seasons;       // "/seasons": the year's equinoxes, solstices and turns of the Earth's distance
    int eclipse;       // "/eclipse": the next solar eclipse seen here and the next lunar eclipse
    int eclipses;      // "/eclipses": every eclipse seen here over the days
    int days;          // "/days:N": N days from the date; 0 for the one day
    int everyMinutes;  // "/every:MIN": the Sun's path every MIN minutes; 0 none
    int strict;        // "/strict": an argument not understood is refused
    // Arguments read as "/strict" reads them: under "/strict", and for
    // every answer for programs (/json, /days, /ics, /svg, /wait, /is:),
    // which must never answer a question that was not asked.
    int readStrictly;
    // The questions of the options with values; each needs the precise
    // solver, except the offset.
    int chosen;            // "/altitude:DEG[,DEG...]": how many altitudes
    double altitudes[sunChosenRoom];  // degrees of the Sun's centre, in the order given
    int azimuthCount;      // "/azimuth:DEG[,DEG...]": how many azimuths
    double azimuths[sunChosenRoom];  // degrees east of north, [0, 360), in the order given
    int elevationGiven;    // "/elevation:METRES"
    double elevation;      // metres above the horizon's level
    int offsetGiven;       // "/offset:MINUTES"
    double offsetMinutes;  // added to a single time item
    int momentGiven;       // "/at:HH:MM[:SS]", or now when a moment item asks
    double momentHours;    // hours of the date's clock, [0, 24)
    // "/wait": wait for the selected time, then end; with it, the window
    // of the local day it is moved into, how late it may be, and "/next".
    int watch;             // "/watch": the day and the Sun live on the console
    int wait;
    int waitMostDays;      // how far ahead it waits at most, with and without "/next"
    int notBeforeGiven;    // "/notbefore:HH:MM"
    double notBeforeHours;
    int notAfterGiven;     // "/notafter:HH:MM"
    double notAfterHours;
    int lateGiven;         // "/late:MINUTES"
    double lateMinutes;
    int next;              // "/next": the next day the time is still to come
    // "/is:PHASE,...": no output, status 0 when the Sun's phase at the
    // moment is one of these (bit 1 << SunPhase), else 1.
    unsigned isPhases;
};

// One day's answer.
struct RunDay {
    CivilDate date;  // as the request or the table of days names it
    DayZone zone;    // in force on that date, at 12:00 of its standard time
    SunDay sun;
    // The offset in force at each time's own instant, as zone.minutes
    // counts it: the date's, but for the times on the far side of a change
    // of clock (a night the clocks go forward, a principal phase of the
    // Moon weeks away). A time's value is hours on that clock from 0:00 of
    // the date, so what it shows is the wall clock at its instant.
    double clock[sunEventCount];
    // The moment's offset, and the moment on that clock: "/at:02:30" on
    // the night the clocks go forward names 03:30 of daylight time.
    double momentMinutes;
    double momentHours;
};

// The offset a time of the day is written on.
inline double runClockMinutes(const RunDay& day, int index) { return day.clock[index]; }

// Seconds since 1970, UTC, of `hours` from 0:00 of the day's date on the
// clock of `minutes`.
inline double runUtcSeconds(const RunDay& day, double hours, double minutes) {
    return static_cast<double>(calendarDaysFromCivil(day.date.year, day.date.month, day.date.day)) *
               secondsPerDay +
           hours * secondsPerHour + minutes * secondsPerMinute;
}

// The instant of a time of the day, moved by `extraHours`.
inline double runEventUtcSeconds(const RunDay& day, int index, double extraHours = 0.0) {
    return runUtcSeconds(day, day.sun.value[index] + extraHours, day.clock[index]);
}

constexpr int runNoEvent = -1;

// Whether the selected item is one of the day's events (else a value of
// the request).
inline bool runSelectsEvent(const RunRequest& request) {
    return request.itemEvent >= 0 && request.itemEvent < sunEventCount;
}

// Whether the selected item is one of the seasons' instants.
inline bool runItemIsSeasons(const RunRequest& request) {
    return runSelectsEvent(request) && sunEventRow(request.itemEvent).body == BodySeasons;
}

// Whether the selected item is one of an eclipse's values.
inline bool runItemIsEclipses(const RunRequest& request) {
    if (!runSelectsEvent(request)) return false;
    const SunBody body = sunEventRow(request.itemEvent).body;
    return body == BodySolarEclipse || body == BodyLunarEclipse;
}

// Whether the selected item is one of the Moon's values.
inline bool runItemIsMoons(const RunRequest& request) {
    return runSelectsEvent(request) && sunEventRow(request.itemEvent).body == BodyMoon;
}

// What a day's answer holds beyond the fixed events: the Moon for "/moon"
// and for an item of the Moon's.
inline SunAsked runAsked(const RunRequest& request) {
    return SunAsked{request.chosen, request.momentGiven != 0, request.moon != 0 || runItemIsMoons(request),
                    request.azimuthCount, request.seasons != 0 || runItemIsSeasons(request),
                    request.eclipse != 0 || request.eclipses != 0 || runItemIsEclipses(request)};
}

constexpr int runDateYear = 1;
constexpr int runDateMonth = 2;
constexpr int runDateDay = 4;
constexpr int runDateWhole = runDateYear | runDateMonth | runDateDay;

// The military time-zone letters from 12 hours east (index 0) through Z
// (Greenwich, index 12) to 12 hours west (index 24), then M twice more for
// the zones 13 and 14 hours east.
extern const char runZoneLetters[];
constexpr int runZoneLetterCount = 27;

// The text buffer: 80 characters and a terminator.
constexpr SIZE_T runTextBufferSize = 81;
// The environment buffer, and the limit given when reading into it.
constexpr SIZE_T runEnvironmentBufferSize = 81;
constexpr DWORD runEnvironmentLimit = 80;

// The start values of a request: place 0, 0; format flags at their
// defaults; no single item; nothing given yet.
void initRunRequest(RunRequest& request);

// The zone the command line gives, `minutes` as the system's bias counts
// them; no state and no name, and any zone named before is gone.
void runGiveZone(RunRequest& request, double minutes);

// The system's zone as it stands now, with its bias added once: the
// daylight bias with "/adjust" on daylight time, the standard bias on
// standard time whether or not "/adjust" was given, and nothing on daylight
// time without "/adjust". The name is that of the state in force.
DayZone runSystemZone(const TIME_ZONE_INFORMATION& zone, ZoneState state, int adjust);
