// The zone in force on a date, the system's or one named on the command
// line: the system's rules for its year say what
// the clock reads at the instant of 12:00 standard time of the date, and
// the difference from UTC is the bias on the clock that day. On Windows the
// rules are the system's own (GetTimeZoneInformationForYear applies the
// dynamic zones' rules of each year, SystemTimeToTzSpecificLocalTime turns
// the instant into that year's local time); the Linux stand-in answers the
// instant from the C library's reading of the zone.
#include "zone/zone_of_date.h"

#include "calendar/time_units.h"
#include "platform/zone_name_at.h"

#include <cmath>
#include <cstring>

namespace {

// The years a SYSTEMTIME can hold.
constexpr long long firstYear = 1601;
constexpr long long lastYear = 30827;
constexpr long long noonMinute = 12 * minutesPerHour;

// The date brought into the calendar and the years the system's calls take:
// month 13 is January of the next year, and a year outside them takes the
// nearest, with February 29 as the 28th where that year has none.
CivilDate dateInRange(const CivilDate& date) {
    long long year = date.year;
    long long month = date.month;
    long long day = date.day;
    calendarNormalize(year, month, day);
    if (year < firstYear || year > lastYear) {
        year = year < firstYear ? firstYear : lastYear;
        if (!calendarIsDate(year, month, day)) day = 28;
    }
    return CivilDate{static_cast<int>(year), static_cast<int>(month), static_cast<int>(day)};
}

SYSTEMTIME systemTimeOf(long long minute) {
    long long year = 0;
    long long month = 0;
    long long day = 0;
    const long long days = calendarFloorDivide(minute, minutesPerDay);
    calendarCivilFromDays(days, year, month, day);
    const long long ofDay = minute - days * minutesPerDay;
    SYSTEMTIME t{};
    t.wYear = static_cast<WORD>(year);
    t.wMonth = static_cast<WORD>(month);
    t.wDay = static_cast<WORD>(day);
    t.wHour = static_cast<WORD>(ofDay / minutesPerHour);
    t.wMinute = static_cast<WORD>(ofDay % minutesPerHour);
    return t;
}

// The rules of `year` for the named zone, or the system's zone when null.
// The system's key record is copied: the call may write to it.
bool askRules(int year, const NamedZone* named, TIME_ZONE_INFORMATION& zone) {
    DYNAMIC_TIME_ZONE_INFORMATION key{};
    if (named != nullptr) key = named->key;
    return GetTimeZoneInformationForYear(static_cast<USHORT>(year), named != nullptr ? &key : nullptr,
                                         &zone) != FALSE;
}

const TIME_ZONE_INFORMATION& rulesOfYear(int year, const NamedZone* named, ZoneMemory& memory) {
    if (!memory.known || memory.year != year || memory.named != named) {
        memory.known = true;
        memory.year = year;
        memory.named = named;
        if (!askRules(year, named, memory.zone)) memory.zone = TIME_ZONE_INFORMATION{};
    }
    return memory.zone;
}

// The key as the system's record holds it; false when it does not fit.
bool setKey(const char* key, DYNAMIC_TIME_ZONE_INFORMATION& record) {
    constexpr int room = sizeof record.TimeZoneKeyName / sizeof record.TimeZoneKeyName[0];
    record = DYNAMIC_TIME_ZONE_INFORMATION{};
    int i = 0;
    for (; key[i] != '\0'; ++i) {
        if (i + 1 >= room) return false;
        record.TimeZoneKeyName[i] = static_cast<unsigned char>(key[i]);
    }
    return true;
}

}  // namespace

bool zoneOpenNamed(const ZoneLookup& found, NamedZone& zone) {
    // Windows knows a zone by its key, the stand-in by the database's name.
    // The name is tried first: the stand-in would take a key that is also
    // a zone of the database ("UTC", the key of Etc/GMT and of Greenwich)
    // for that zone, and on Windows no name of the database with a '/' is
    // a key; "UTC" is the same zone as either.
    const char* const keys[] = {found.name, found.key};
    constexpr int probeYear = 2026;
    zone = NamedZone{};
    if (found.name == nullptr || std::strlen(found.name) >= sizeof zone.name) return false;
    std::strcpy(zone.name, found.name);
    for (const char* key : keys) {
        TIME_ZONE_INFORMATION rules{};
        if (key != nullptr && setKey(key, zone.key) && askRules(probeYear, &zone, rules)) return true;
    }
    return false;
}

long long zoneSecondsOf(const SYSTEMTIME& t) {
    return calendarDaysFromCivil(t.wYear, t.wMonth, t.wDay) * secondsPerDay +
           t.wHour * secondsPerHour + t.wMinute * secondsPerMinute + t.wSecond;
}

long long zoneUtcMilliseconds() {
    SYSTEMTIME now{};
    GetSystemTime(&now);
    return zoneSecondsOf(now) * millisecondsPerSecond + now.wMilliseconds;
}

void zoneLocalNow(const NamedZone& named, SYSTEMTIME& local) {
    SYSTEMTIME utc{};
    GetSystemTime(&utc);
    ZoneMemory memory{};
    const TIME_ZONE_INFORMATION& zone = rulesOfYear(utc.wYear, &named, memory);
    if (!SystemTimeToTzSpecificLocalTime(&zone, &utc, &local)) zoneFixedNow(zone.Bias, local);
}

void zoneFixedNow(double minutes, SYSTEMTIME& local) {
    SYSTEMTIME utc{};
    GetSystemTime(&utc);
    const long long bias = std::isfinite(minutes) && std::fabs(minutes) <= minutesPerDay
                               ? static_cast<long long>(std::floor(minutes))
                               : 0;
    const long long minute = calendarFloorDivide(zoneSecondsOf(utc), secondsPerMinute) - bias;
    local = systemTimeOf(minute);
    local.wSecond = utc.wSecond;
}

double zoneMinutesAt(long long utcSeconds, const NamedZone* named, double otherwise, ZoneMemory& memory) {
    const long long minute = calendarFloorDivide(utcSeconds, secondsPerMinute);
    const long long days = calendarFloorDivide(minute, minutesPerDay);
    if (days < calendarDaysFromCivil(firstYear, 1, 1) || days >= calendarDaysFromCivil(lastYear + 1, 1, 1)) {
        return otherwise;
    }
    SYSTEMTIME utc = systemTimeOf(minute);
    utc.wSecond = static_cast<WORD>(utcSeconds - minute * secondsPerMinute);
    const TIME_ZONE_INFORMATION& zone = rulesOfYear(utc.wYear, named, memory);
    SYSTEMTIME local{};
    if (SystemTimeToTzSpecificLocalTime(&zone, &utc, &local) == FALSE) return otherwise;
    // Whole minutes, as the offset of a date is found.
    return static_cast<double>(
        calendarFloorDivide(zoneSecondsOf(utc) - zoneSecondsOf(local) + secondsPerMinute / 2, secondsPerMinute));
}

DayZone zoneOfDate(const CivilDate& asked, const NamedZone* named, ZoneMemory& memory) {
    const CivilDate date = dateInRange(asked);
    const TIME_ZONE_INFORMATION& zone = rulesOfYear(date.year, named, memory);
    const bool daylightRules = zone.DaylightDate.wMonth != 0 && zone.DaylightBias != 0;
    const long long standardBias = static_cast<long long>(zone.Bias) + zone.StandardBias;
    const long long daylightBias = static_cast<long long>(zone.Bias) + zone.DaylightBias;
    long long bias = daylightRules ? standardBias : zone.Bias;
    const long long noon = calendarDaysFromCivil(date.year, date.month, date.day) * minutesPerDay + noonMinute;
    const SYSTEMTIME utc = systemTimeOf(noon + standardBias);
    SYSTEMTIME local{};
    const bool converted = SystemTimeToTzSpecificLocalTime(&zone, &utc, &local) != FALSE;
    if (converted) {
        // Whole minutes, as Windows keeps every bias: local mean time
        // before a zone's first rule is seconds off them.
        bias = calendarFloorDivide(zoneSecondsOf(utc) - zoneSecondsOf(local) + secondsPerMinute / 2, secondsPerMinute);
    }
    // A zone without daylight rules is on its standard time all year, and
    // named so when the system names it (India Standard Time, IST).
    ZoneState state = zone.StandardName[0] != 0 ? TIME_ZONE_ID_STANDARD : TIME_ZONE_ID_UNKNOWN;
    if (daylightRules) state = bias == daylightBias ? TIME_ZONE_ID_DAYLIGHT : TIME_ZONE_ID_STANDARD;
    DayZone day = runSystemZone(zone, state, 0);
    day.minutes = static_cast<double>(bias);
    // Where the system names the zone at the instant, the name is that of
    // the offset just found, not of the year's standard or daylight time.
    static_assert(platformZoneNameRoom == runZoneNameRoom, "a name fits as it is");
    if (converted && state != TIME_ZONE_ID_UNKNOWN) platformZoneNameAt(zoneSecondsOf(utc), day.name);
    return day;
}
