// Everything that steers one run, gathered from the system, the environment
// and the command line, and the zone adjustment made once after them.
#pragma once

#include "platform/win32.h"
#include "solar/sun_day.h"

// Where the zone offset stands: the time-zone query's result, or
// TIME_ZONE_ID_UNKNOWN when the command line gave the zone.
typedef DWORD ZoneState;

// The kind of the single item to print; None prints the full report.
enum ItemKind : int {
    None = 0,
    ZoneHours = 1,  // the zone, in hours, always decimal
    Time = 2,       // hours, minutes, seconds
    Angle = 3,      // degrees, minutes, seconds
    Word = 4,       // the phase's name
};

struct RunSettings {
    double latitude;              // decimal degrees, north positive
    double longitude;             // decimal degrees, east positive
    double zoneMinutes;           // UTC = local time + zoneMinutes; positive west
    ZoneState zoneState;
    TIME_ZONE_INFORMATION timeZone;  // the system's record, as queried
    SYSTEMTIME date;              // only wYear, wMonth and wDay are used
    int adjust;                   // add the daylight bias when daylight time is in force
    int decimal;                  // print the item as a plain decimal number
    int showSeconds;              // print the seconds of the sexagesimal form
    int symbols;                  // print degree, minute, second and colon symbols
    ItemKind itemKind;
    // The value to print alone, when itemKind is not None: one of the day's
    // events (itemEvent), else the setting itemSetting. It is read when
    // printing, after the zone adjustment and the computation.
    int itemEvent;                      // a SunEventIndex, or runNoEvent
    double RunSettings::*itemSetting;   // latitude, longitude or zoneMinutes
    // What the command line gave, so that the system is asked only for the
    // rest: the time-zone query and today's date cost a read of the zone
    // database, which a run given its zone and whole date does not need.
    int zoneGiven;                // 1 when an argument set the zone
    int dateGiven;                // runDateYear | runDateMonth | runDateDay, as set
    // "/precise": every event solved for the Sun's place at its own time,
    // and the zone of the requested date rather than today's.
    int precise;
    int json;                     // "/json": the whole answer as JSON
    int days;                     // "/days:N": N days from the date; 0 for the one day
    int strict;                   // "/strict": an argument not understood is refused
    // The questions of the options with values; each needs the precise
    // solver, except the offset.
    int customGiven;              // "/altitude:DEG"
    double customAltitude;        // degrees of the Sun's centre
    int elevationGiven;           // "/elevation:METRES"
    double elevation;             // metres above the horizon's level
    int offsetGiven;              // "/offset:MINUTES"
    double offsetMinutes;         // added to a single time item
    int momentGiven;              // "/at:HH:MM[:SS]"; else now, when a moment item asks
    double momentHours;           // hours of the date's clock, [0, 24)
};

constexpr int runMostDays = 36600;  // a century
constexpr double runMostElevation = 20000.0;  // metres
constexpr double runMostOffset = 1440.0;       // minutes, a day either way

constexpr int runNoEvent = -1;

// Whether the selected item is one of the day's events (else a setting).
inline bool runSelectsEvent(const RunSettings& settings) {
    return settings.itemEvent >= 0 && settings.itemEvent < sunEventCount;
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

// The start values of a run: place 0, 0; format flags at their defaults;
// no single item; nothing given yet.
void initRunSettings(RunSettings& settings);

// Adds the system's bias once, after all arguments: the daylight bias with
// "/adjust" on daylight time, the standard bias on standard time whether or
// not "/adjust" was given, and nothing for a zone from the command line or
// daylight time without "/adjust".
void applyZoneAdjustment(RunSettings& settings);
