// A zone on the clock of a given date: the system's, for the precise
// solver, or one named on the command line.
#pragma once

#include "zone/zone_names.h"
#include "calendar/civil_days.h"
#include "platform/win32.h"
#include "request/run_request.h"

// The rules of the year last asked for, kept by whoever asks for many
// dates (a table of days, the view): the system is asked once a year, not
// once a day (on Windows the rules come from the registry). Zero-filled,
// it knows none.
struct ZoneMemory {
    bool known;
    int year;
    const NamedZone* named;  // null for the system's zone
    TIME_ZONE_INFORMATION zone;
};

// The offset in force at 12:00 of the date on the zone's standard time, as
// the system's rules for the date's year give it, with the state
// (standard or daylight time; a zone without daylight rules is on standard
// time, unknown only when the system names no zone) and that state's name. A date beyond the years the system's calls
// take has the nearest year's rules; should the system give no answer, the
// year's standard bias stands. Never fails.
// `named` is null for the system's zone.
DayZone zoneOfDate(const CivilDate& date, const NamedZone* named, ZoneMemory& memory);

// The offset in force at the UTC instant `utcSeconds` (seconds since
// 1970), as DayZone's minutes count it, by the rules of the instant's
// year: the one question a time needs to be written on the wall clock of
// its own instant. `otherwise` where the system's calls take no such year
// or give no answer.
double zoneMinutesAt(long long utcSeconds, const NamedZone* named, double otherwise, ZoneMemory& memory);

// Opens the zone that `found` names as this system knows it: on Windows by
// its key, on the stand-in by the database's name. False when the system
// has no such zone.
bool zoneOpenNamed(const ZoneLookup& found, NamedZone& zone);

// The whole seconds from 1970-01-01 00:00 to a date and time of the
// system's record, on whatever clock it is of.
long long zoneSecondsOf(const SYSTEMTIME& t);

// Now, milliseconds since 1970, UTC.
long long zoneUtcMilliseconds();

// The date and time now on the named zone's clock.
void zoneLocalNow(const NamedZone& named, SYSTEMTIME& local);

// The date and time now on a fixed zone's clock, `minutes` as the system's
// bias counts them; an offset beyond a day either way counts as none.
void zoneFixedNow(double minutes, SYSTEMTIME& local);
