// The zone in force on the requested date: the system's rules for its year
// turn 12:00 local time of the date into UTC, and the difference is the
// bias on the clock that day. On Windows the rules are the system's own
// (dynamic time zones, so a year's rules are that year's); the Linux
// stand-in answers from the zone database.
#include "app/zone_of_date.h"

#include "calendar/civil_days.h"
#include "calendar/time_units.h"

namespace {

// The years a SYSTEMTIME can hold.
constexpr long long firstYear = 1601;
constexpr long long lastYear = 30827;
constexpr WORD noonHour = 12;

// 12:00 of the date, brought into the calendar and the years the system's
// calls take: month 13 is January of the next year, and a year outside
// them takes the nearest, with February 29 as the 28th where that year has
// none.
SYSTEMTIME noonOfDate(const SYSTEMTIME& date) {
    long long year = date.wYear;
    long long month = date.wMonth;
    long long day = date.wDay;
    calendarNormalize(year, month, day);
    if (year < firstYear || year > lastYear) {
        year = year < firstYear ? firstYear : lastYear;
        long long checkYear = year;
        long long checkMonth = month;
        long long checkDay = day;
        calendarNormalize(checkYear, checkMonth, checkDay);
        if (checkMonth != month) day = 28;
    }
    SYSTEMTIME noon{};
    noon.wYear = static_cast<WORD>(year);
    noon.wMonth = static_cast<WORD>(month);
    noon.wDay = static_cast<WORD>(day);
    noon.wHour = noonHour;
    return noon;
}

long long minuteOf(const SYSTEMTIME& t) {
    return calendarDaysFromCivil(t.wYear, t.wMonth, t.wDay) * minutesPerDay +
           t.wHour * minutesPerHour + t.wMinute;
}

// The rules of the year last asked for: a table of days asks the system
// once a year, not once a day (on Windows they come from the registry).
struct YearRules {
    bool known;
    WORD year;
    TIME_ZONE_INFORMATION zone;
};
YearRules lastRules;

const TIME_ZONE_INFORMATION& rulesOfYear(WORD year) {
    if (!lastRules.known || lastRules.year != year) {
        lastRules.known = true;
        lastRules.year = year;
        if (!GetTimeZoneInformationForYear(year, nullptr, &lastRules.zone)) {
            lastRules.zone = TIME_ZONE_INFORMATION{};
        }
    }
    return lastRules.zone;
}

}  // namespace

void readZoneOfDate(RunSettings& settings) {
    if (settings.zoneGiven) return;
    const SYSTEMTIME noon = noonOfDate(settings.date);
    const TIME_ZONE_INFORMATION& zone = rulesOfYear(noon.wYear);
    settings.timeZone = zone;
    const bool daylightRules = zone.DaylightDate.wMonth != 0 && zone.DaylightBias != 0;
    const long long standardBias = static_cast<long long>(zone.Bias) + zone.StandardBias;
    const long long daylightBias = static_cast<long long>(zone.Bias) + zone.DaylightBias;
    long long bias = daylightRules ? standardBias : zone.Bias;
    SYSTEMTIME utc{};
    if (TzSpecificLocalTimeToSystemTime(&zone, &noon, &utc)) bias = minuteOf(utc) - minuteOf(noon);
    settings.zoneMinutes = static_cast<double>(bias);
    if (!daylightRules) {
        settings.zoneState = TIME_ZONE_ID_UNKNOWN;
    } else {
        settings.zoneState = bias == daylightBias ? TIME_ZONE_ID_DAYLIGHT : TIME_ZONE_ID_STANDARD;
    }
}
