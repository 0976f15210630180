// The zone in force on a date: the system's rules for its year say what
// the clock reads at the instant of 12:00 standard time of the date, and
// the difference from UTC is the bias on the clock that day. On Windows the
// rules are the system's own (GetTimeZoneInformationForYear applies the
// dynamic zones' rules of each year, SystemTimeToTzSpecificLocalTime turns
// the instant into that year's local time); the Linux stand-in answers the
// instant from the C library's reading of the zone.
#include "app/zone_of_date.h"

#include "calendar/time_units.h"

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

long long secondOf(const SYSTEMTIME& t) {
    return calendarDaysFromCivil(t.wYear, t.wMonth, t.wDay) * secondsPerDay +
           t.wHour * secondsPerHour + t.wMinute * secondsPerMinute + t.wSecond;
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

// The rules of the year last asked for: a table of days asks the system
// once a year, not once a day (on Windows they come from the registry).
struct YearRules {
    bool known;
    int year;
    TIME_ZONE_INFORMATION zone;
};
YearRules lastRules;

const TIME_ZONE_INFORMATION& rulesOfYear(int year) {
    if (!lastRules.known || lastRules.year != year) {
        lastRules.known = true;
        lastRules.year = year;
        if (!GetTimeZoneInformationForYear(static_cast<USHORT>(year), nullptr, &lastRules.zone)) {
            lastRules.zone = TIME_ZONE_INFORMATION{};
        }
    }
    return lastRules.zone;
}

}  // namespace

DayZone zoneOfDate(const CivilDate& asked) {
    const CivilDate date = dateInRange(asked);
    const TIME_ZONE_INFORMATION& zone = rulesOfYear(date.year);
    const bool daylightRules = zone.DaylightDate.wMonth != 0 && zone.DaylightBias != 0;
    const long long standardBias = static_cast<long long>(zone.Bias) + zone.StandardBias;
    const long long daylightBias = static_cast<long long>(zone.Bias) + zone.DaylightBias;
    long long bias = daylightRules ? standardBias : zone.Bias;
    const long long noon = calendarDaysFromCivil(date.year, date.month, date.day) * minutesPerDay + noonMinute;
    const SYSTEMTIME utc = systemTimeOf(noon + standardBias);
    SYSTEMTIME local{};
    if (SystemTimeToTzSpecificLocalTime(&zone, &utc, &local)) {
        // Whole minutes, as Windows keeps every bias: local mean time
        // before a zone's first rule is seconds off them.
        bias = calendarFloorDivide(secondOf(utc) - secondOf(local) + secondsPerMinute / 2, secondsPerMinute);
    }
    // A zone without daylight rules is on its standard time all year, and
    // named so when the system names it (India Standard Time, IST).
    ZoneState state = zone.StandardName[0] != 0 ? TIME_ZONE_ID_STANDARD : TIME_ZONE_ID_UNKNOWN;
    if (daylightRules) state = bias == daylightBias ? TIME_ZONE_ID_DAYLIGHT : TIME_ZONE_ID_STANDARD;
    DayZone day = runSystemZone(zone, state, 0);
    day.minutes = static_cast<double>(bias);
    return day;
}
