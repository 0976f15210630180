// The zone in force at any instant, from the time-zone database as the C
// library would read it (zone_rules.cpp): the TZ variable names a file of
// the database, a file by its path, or gives POSIX rules; unset, the
// system's /etc/localtime; empty, UTC.
#pragma once

#include <ctime>

struct ZoneAt {
    long offset;      // seconds east of UTC
    bool daylight;    // what the database calls daylight time
    char name[16];    // the abbreviation, NUL-terminated
};

// The zone at the UTC instant `t`. Reads TZ anew on every call and the
// database only when TZ has changed. A zone that cannot be read is UTC.
ZoneAt posixZoneAt(std::time_t t);

// a / b rounded down, for b > 0.
long long posixFloorDivide(long long a, long long b);

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar
// (month 1 to 12), and back.
long posixDaysFromCivil(long year, long month, long day);
void posixCivilFromDays(long days, long& year, long& month, long& day);
