// Local time and the time zone, from the C library's time-zone database
// (TZ, else the system's local time). Windows describes a zone by its
// standard bias and the extra bias of daylight time; the C library gives
// the offset in force at any instant, so a year is sampled.
//
// The zone database marks some winters as daylight time with a negative
// saving (Irish time: GMT in winter with the daylight flag, IST in summer).
// Windows sees the same zone as standard time in winter and daylight time in
// summer, and so does this stand-in: of the two offsets a zone uses in a
// year, daylight time is the one further east, whatever the flag says.
#include "base.h"

#include <ctime>

namespace {

constexpr int monthsPerYear = 12;
constexpr int sampleDay = 15;    // mid-month: far from any month's change of rule
constexpr int sampleHour = 12;   // UTC
constexpr long secondsPerMinute = 60;
constexpr long secondsPerDay = 86400;
constexpr long minutesPerDay = 1440;
constexpr int tmYearBase = 1900;
// Years whose rules the database gives reliably; a year outside takes the
// rules of the nearest of them.
constexpr int firstRuleYear = 1970;
constexpr int lastRuleYear = 2037;

// One offset a zone uses in a year.
struct ZoneSample {
    bool seen;
    long offset;       // seconds east of UTC
    const char* name;  // the zone's abbreviation
    int month;         // a month (1 to 12) on this offset
};

// What a year of a zone looks like to Windows: standard time is the offset
// further west, daylight time the one further east.
struct ZoneYear {
    ZoneSample standard;
    ZoneSample daylight;
};

void takeSample(const std::tm& local, ZoneYear& year) {
    const ZoneSample sample = {true, local.tm_gmtoff, local.tm_zone, local.tm_mon + 1};
    if (!year.standard.seen) {
        year.standard = sample;
    } else if (!year.daylight.seen && sample.offset != year.standard.offset) {
        year.daylight = sample;
        if (year.daylight.offset < year.standard.offset) {
            const ZoneSample east = year.standard;
            year.standard = year.daylight;
            year.daylight = east;
        }
    }
}

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar
// (month 1 to 12), counting years from March so that leap days fall last.
long daysFromCivil(long year, long month, long day) {
    constexpr long daysTo1970 = 719468;  // days from 0000-03-01 to 1970-01-01
    if (month <= 2) --year;
    const long era = (year >= 0 ? year : year - 399) / 400;
    const long yearOfEra = year - era * 400;
    const long dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + (day - 1);
    const long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - daysTo1970;
}

// The date of a count of days from 1970-01-01; the inverse of daysFromCivil.
void civilFromDays(long days, long& year, long& month, long& day) {
    days += 719468;
    const long era = (days >= 0 ? days : days - 146096) / 146097;
    const long dayOfEra = days - era * 146097;
    const long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long shifted = (5 * dayOfYear + 2) / 153;
    day = dayOfYear - (153 * shifted + 2) / 5 + 1;
    month = shifted < 10 ? shifted + 3 : shifted - 9;
    year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
}

// Samples a year (counted from 1900, as struct tm does): the local time
// `first` when given, then noon UTC on the 15th of each month, until two
// offsets have been seen.
void sampleYear(int tmYear, const std::tm* first, ZoneYear& year) {
    year = ZoneYear{};
    if (first != nullptr) takeSample(*first, year);
    for (int month = 0; month < monthsPerYear && !year.daylight.seen; ++month) {
        const std::time_t when = static_cast<std::time_t>(
            daysFromCivil(tmYear + tmYearBase, month + 1, sampleDay) * secondsPerDay +
            sampleHour * 3600);
        std::tm there{};
        if (localtime_r(&when, &there) != nullptr) takeSample(there, year);
    }
}

void copyName(WCHAR* to, const char* from) {
    constexpr int room = 31;  // 32 units with the terminator
    int i = 0;
    if (from != nullptr) {
        for (; i < room && from[i] != '\0'; ++i) to[i] = static_cast<unsigned char>(from[i]);
    }
    to[i] = 0;
}

// Bias is minus the standard offset in minutes, StandardBias 0 and
// DaylightBias minus the extra offset of daylight time. Of the transition
// dates only the month is given: a month on each time, so that a zone with
// daylight rules has a DaylightDate.wMonth that is not 0, as on Windows.
// Returns whether the year has daylight time.
bool describeYear(const ZoneYear& year, TIME_ZONE_INFORMATION& zone) {
    zone = TIME_ZONE_INFORMATION{};
    const ZoneSample& standard = year.standard;
    zone.Bias = static_cast<std::int32_t>(-(standard.offset / secondsPerMinute));
    copyName(zone.StandardName, standard.name);
    if (!year.daylight.seen) {
        // No change of rule this year: the offset in force is the zone's.
        copyName(zone.DaylightName, standard.name);
        return false;
    }
    const ZoneSample& daylight = year.daylight;
    zone.DaylightBias =
        static_cast<std::int32_t>(-((daylight.offset - standard.offset) / secondsPerMinute));
    copyName(zone.DaylightName, daylight.name);
    zone.StandardDate.wMonth = static_cast<WORD>(standard.month);
    zone.DaylightDate.wMonth = static_cast<WORD>(daylight.month);
    return true;
}

int ruleYear(long year) {
    return static_cast<int>(year < firstRuleYear ? firstRuleYear
                            : year > lastRuleYear ? lastRuleYear
                                                  : year);
}

std::time_t nowSeconds(long* nanoseconds) {
    std::time_t injected = 0;
    if (faultClock(injected)) {
        if (nanoseconds != nullptr) *nanoseconds = 0;
        return injected;
    }
    std::timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    if (nanoseconds != nullptr) *nanoseconds = now.tv_nsec;
    return now.tv_sec;
}

void toSystemTime(const std::tm& local, long nanoseconds, SYSTEMTIME* out) {
    out->wYear = static_cast<WORD>(local.tm_year + tmYearBase);
    out->wMonth = static_cast<WORD>(local.tm_mon + 1);
    out->wDayOfWeek = static_cast<WORD>(local.tm_wday);
    out->wDay = static_cast<WORD>(local.tm_mday);
    out->wHour = static_cast<WORD>(local.tm_hour);
    out->wMinute = static_cast<WORD>(local.tm_min);
    out->wSecond = static_cast<WORD>(local.tm_sec > 59 ? 59 : local.tm_sec);
    out->wMilliseconds = static_cast<WORD>(nanoseconds / 1000000);
}

}  // namespace

// The current year's description; the result is TIME_ZONE_ID_UNKNOWN when
// that year has no daylight time, else standard or daylight by the offset
// in force now.
DWORD GetTimeZoneInformation(TIME_ZONE_INFORMATION* lpTimeZoneInformation) {
    if (lpTimeZoneInformation == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return TIME_ZONE_ID_INVALID;
    }
    *lpTimeZoneInformation = TIME_ZONE_INFORMATION{};
    DWORD injected = TIME_ZONE_ID_UNKNOWN;
    if (faultTimeZone(lpTimeZoneInformation, injected)) return injected;
    tzset();
    const std::time_t now = nowSeconds(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return TIME_ZONE_ID_INVALID;
    }
    ZoneYear year;
    sampleYear(local.tm_year, &local, year);
    if (!describeYear(year, *lpTimeZoneInformation)) return TIME_ZONE_ID_UNKNOWN;
    return local.tm_gmtoff == year.daylight.offset ? TIME_ZONE_ID_DAYLIGHT : TIME_ZONE_ID_STANDARD;
}

// Only the system's own zone (a null pdtzi) is known here.
BOOL GetTimeZoneInformationForYear(USHORT wYear, PDYNAMIC_TIME_ZONE_INFORMATION pdtzi,
                                   LPTIME_ZONE_INFORMATION ptzi) {
    if (pdtzi != nullptr || ptzi == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    tzset();
    ZoneYear year;
    sampleYear(ruleYear(wYear) - tmYearBase, nullptr, year);
    describeYear(year, *ptzi);
    return TRUE;
}

// The stand-in converts by the system's zone, the only one it knows: the
// record must be the one GetTimeZoneInformationForYear gave for it. A year
// outside the database's reliable span takes the nearest year's offset for
// the same day and time.
BOOL TzSpecificLocalTimeToSystemTime(const TIME_ZONE_INFORMATION* lpTimeZoneInformation,
                                     const SYSTEMTIME* lpLocalTime, LPSYSTEMTIME lpUniversalTime) {
    if (lpTimeZoneInformation == nullptr || lpLocalTime == nullptr || lpUniversalTime == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const SYSTEMTIME& local = *lpLocalTime;
    if (local.wMonth < 1 || local.wMonth > monthsPerYear || local.wDay < 1 || local.wDay > 31 ||
        local.wHour > 23 || local.wMinute > 59 || local.wSecond > 59) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    tzset();
    std::tm asked{};
    asked.tm_year = ruleYear(local.wYear) - tmYearBase;
    asked.tm_mon = local.wMonth - 1;
    asked.tm_mday = local.wDay;
    asked.tm_hour = local.wHour;
    asked.tm_min = local.wMinute;
    asked.tm_sec = local.wSecond;
    asked.tm_isdst = -1;
    const std::time_t when = mktime(&asked);
    std::tm there{};
    if (when == static_cast<std::time_t>(-1) || localtime_r(&when, &there) == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const long offsetMinutes = there.tm_gmtoff / secondsPerMinute;
    const long localMinutes = local.wHour * 60L + local.wMinute;
    long days = daysFromCivil(local.wYear, local.wMonth, local.wDay);
    long minutes = localMinutes - offsetMinutes;
    while (minutes < 0) {
        minutes += minutesPerDay;
        --days;
    }
    while (minutes >= minutesPerDay) {
        minutes -= minutesPerDay;
        ++days;
    }
    long year = 0;
    long month = 0;
    long day = 0;
    civilFromDays(days, year, month, day);
    SYSTEMTIME& utc = *lpUniversalTime;
    utc = local;
    utc.wYear = static_cast<WORD>(year);
    utc.wMonth = static_cast<WORD>(month);
    utc.wDay = static_cast<WORD>(day);
    utc.wDayOfWeek = static_cast<WORD>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
    utc.wHour = static_cast<WORD>(minutes / 60);
    utc.wMinute = static_cast<WORD>(minutes % 60);
    return TRUE;
}

void GetLocalTime(SYSTEMTIME* lpSystemTime) {
    if (lpSystemTime == nullptr) return;
    long nanoseconds = 0;
    const std::time_t now = nowSeconds(&nanoseconds);
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr) {
        *lpSystemTime = SYSTEMTIME{};
        return;
    }
    toSystemTime(local, nanoseconds, lpSystemTime);
}
