// Local time and the time zone, from the C library's time-zone database
// (TZ, else the system's local time). Windows describes a zone by its
// standard bias and the extra bias of daylight time; the C library gives
// the offset in force at any instant, so the current year is sampled.
#include "internal.h"

#include <ctime>

namespace {

constexpr int monthsPerYear = 12;
constexpr int sampleDay = 15;    // mid-month: far from any month's change of rule
constexpr int sampleHour = 12;   // UTC
constexpr long secondsPerMinute = 60;

struct ZoneSample {
    bool seen;
    long offset;       // seconds east of UTC
    const char* name;  // the zone's abbreviation
};

void takeSample(const std::tm& local, ZoneSample& standardSample, ZoneSample& daylightSample) {
    ZoneSample& sample = local.tm_isdst > 0 ? daylightSample : standardSample;
    if (sample.seen) return;
    sample.seen = true;
    sample.offset = local.tm_gmtoff;
    sample.name = local.tm_zone;
}

// Seconds since 1970 of noon UTC on the 15th of a month (0-based) of a year
// (counted from 1900, as struct tm does), by the proleptic Gregorian count
// of days; cheaper than asking timegm for each sample.
std::time_t middayOfMonth(int tmYear, int month) {
    constexpr long daysTo1970 = 719468;  // days from 0000-03-01 to 1970-01-01
    long year = tmYear + 1900L;
    const long m = month + 1;
    if (m <= 2) --year;  // the count's year starts on March 1
    const long era = (year >= 0 ? year : year - 399) / 400;
    const long yearOfEra = year - era * 400;
    const long dayOfYear = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + (sampleDay - 1);
    const long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    const long days = era * 146097 + dayOfEra - daysTo1970;
    return static_cast<std::time_t>(days) * 86400 + sampleHour * 3600;
}

void copyName(WCHAR* to, const char* from) {
    constexpr int room = 31;  // 32 units with the terminator
    int i = 0;
    if (from != nullptr) {
        for (; i < room && from[i] != '\0'; ++i) to[i] = static_cast<unsigned char>(from[i]);
    }
    to[i] = 0;
}

void toSystemTime(const std::tm& local, long nanoseconds, SYSTEMTIME* out) {
    out->wYear = static_cast<WORD>(local.tm_year + 1900);
    out->wMonth = static_cast<WORD>(local.tm_mon + 1);
    out->wDayOfWeek = static_cast<WORD>(local.tm_wday);
    out->wDay = static_cast<WORD>(local.tm_mday);
    out->wHour = static_cast<WORD>(local.tm_hour);
    out->wMinute = static_cast<WORD>(local.tm_min);
    out->wSecond = static_cast<WORD>(local.tm_sec > 59 ? 59 : local.tm_sec);
    out->wMilliseconds = static_cast<WORD>(nanoseconds / 1000000);
}

}  // namespace

// Bias is minus the standard offset in minutes, StandardBias 0 and
// DaylightBias minus the extra offset of daylight time. The result is
// TIME_ZONE_ID_UNKNOWN when the current year has no daylight time, else
// standard or daylight by what is in force now.
DWORD GetTimeZoneInformation(TIME_ZONE_INFORMATION* lpTimeZoneInformation) {
    if (lpTimeZoneInformation == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return TIME_ZONE_ID_INVALID;
    }
    *lpTimeZoneInformation = TIME_ZONE_INFORMATION{};
    DWORD injected = TIME_ZONE_ID_UNKNOWN;
    if (faultTimeZone(lpTimeZoneInformation, injected)) return injected;
    tzset();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return TIME_ZONE_ID_INVALID;
    }
    ZoneSample standardSample{false, 0, nullptr};
    ZoneSample daylightSample{false, 0, nullptr};
    const bool daylightNow = local.tm_isdst > 0;
    takeSample(local, standardSample, daylightSample);
    for (int month = 0; month < monthsPerYear; ++month) {
        const std::time_t when = middayOfMonth(local.tm_year, month);
        std::tm there{};
        if (localtime_r(&when, &there) != nullptr) takeSample(there, standardSample, daylightSample);
    }
    TIME_ZONE_INFORMATION& zone = *lpTimeZoneInformation;
    if (!standardSample.seen || !daylightSample.seen) {
        // No change of rule this year: the offset in force is the zone's.
        zone.Bias = static_cast<std::int32_t>(-(local.tm_gmtoff / secondsPerMinute));
        copyName(zone.StandardName, local.tm_zone);
        copyName(zone.DaylightName, local.tm_zone);
        return TIME_ZONE_ID_UNKNOWN;
    }
    zone.Bias = static_cast<std::int32_t>(-(standardSample.offset / secondsPerMinute));
    zone.DaylightBias =
        static_cast<std::int32_t>(-((daylightSample.offset - standardSample.offset) / secondsPerMinute));
    copyName(zone.StandardName, standardSample.name);
    copyName(zone.DaylightName, daylightSample.name);
    return daylightNow ? TIME_ZONE_ID_DAYLIGHT : TIME_ZONE_ID_STANDARD;
}

void GetLocalTime(SYSTEMTIME* lpSystemTime) {
    if (lpSystemTime == nullptr) return;
    std::timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::tm local{};
    if (localtime_r(&now.tv_sec, &local) == nullptr) {
        *lpSystemTime = SYSTEMTIME{};
        return;
    }
    toSystemTime(local, now.tv_nsec, lpSystemTime);
}
