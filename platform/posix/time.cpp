// Local time and the time zone, as the C library reads TZ (zone_at.cpp).
// Windows describes a zone by
// its standard bias and the extra bias of daylight time; the database gives
// the offset in force at any instant, so a year is sampled.
//
// The zone database marks some winters as daylight time with a negative
// saving (Irish time: GMT in winter with the daylight flag, IST in summer).
// Windows sees the same zone as standard time in winter and daylight time in
// summer, and so does this stand-in: of the two offsets a zone uses in a
// year, daylight time is the one further east, whatever the flag says.
#include "base.h"
#include "platform/zone_name_at.h"
#include "zone_at.h"

#include "calendar/civil_days.h"
#include "calendar/time_units.h"

#include <cstring>
#include <ctime>

namespace {

constexpr int monthsPerYear = 12;
constexpr int sampleDay = 15;    // mid-month: far from any month's change of rule
constexpr long sampleHour = 12;  // UTC
constexpr long daysPerWeek = 7;
constexpr long thursday = 4;  // 1970-01-01

// One offset a zone uses in a year.
struct ZoneSample {
    bool seen;
    ZoneAt zone;
    int month;  // a month (1 to 12) on this offset
};

// What a year of a zone looks like to Windows: standard time is the offset
// further west, daylight time the one further east.
struct ZoneYear {
    ZoneSample standard;
    ZoneSample daylight;
};

// A local date and time, from seconds since 1970 on the local clock.
struct LocalTime {
    long long year, month, day;
    long weekday;
    long hour, minute, second;
};

LocalTime localTimeOf(long long localSeconds) {
    LocalTime local{};
    const long long days = calendarFloorDivide(localSeconds, secondsPerDay);
    const long seconds = static_cast<long>(localSeconds - days * secondsPerDay);
    calendarCivilFromDays(days, local.year, local.month, local.day);
    local.weekday = static_cast<long>(((days % daysPerWeek) + daysPerWeek + thursday) % daysPerWeek);
    local.hour = seconds / secondsPerHour;
    local.minute = seconds % secondsPerHour / secondsPerMinute;
    local.second = seconds % secondsPerMinute;
    return local;
}

void toSystemTime(const LocalTime& t, WORD milliseconds, SYSTEMTIME& out) {
    out.wYear = static_cast<WORD>(t.year);
    out.wMonth = static_cast<WORD>(t.month);
    out.wDayOfWeek = static_cast<WORD>(t.weekday);
    out.wDay = static_cast<WORD>(t.day);
    out.wHour = static_cast<WORD>(t.hour);
    out.wMinute = static_cast<WORD>(t.minute);
    out.wSecond = static_cast<WORD>(t.second);
    out.wMilliseconds = milliseconds;
}

void takeSample(const ZoneAt& at, int month, ZoneYear& year) {
    const ZoneSample sample = {true, at, month};
    if (!year.standard.seen) {
        year.standard = sample;
    } else if (!year.daylight.seen && sample.zone.offset != year.standard.zone.offset) {
        year.daylight = sample;
        if (year.daylight.zone.offset < year.standard.zone.offset) {
            const ZoneSample east = year.standard;
            year.standard = year.daylight;
            year.daylight = east;
        }
    }
}

// The zone file of the last record described, or empty for the system's
// zone: SystemTimeToTzSpecificLocalTime converts by it.
char describedZone[posixZonePathRoom];

const char* describedFile() { return describedZone[0] != '\0' ? describedZone : nullptr; }

// Samples a year of the zone of `zoneFile` (null for the system's): the
// zone `first` (in force in month `firstMonth`) when given, then noon UTC
// on the 15th of each month, until two offsets have been seen.
void sampleYear(long long year, const char* zoneFile, const ZoneAt* first, int firstMonth,
                ZoneYear& sampled) {
    sampled = ZoneYear{};
    if (first != nullptr) takeSample(*first, firstMonth, sampled);
    for (int month = 1; month <= monthsPerYear && !sampled.daylight.seen; ++month) {
        const std::time_t when = static_cast<std::time_t>(
            calendarDaysFromCivil(year, month, sampleDay) * secondsPerDay +
            sampleHour * secondsPerHour);
        takeSample(posixZoneAt(when, zoneFile), month, sampled);
    }
}

void copyName(WCHAR* to, const char* from) {
    constexpr int room = platformZoneNameRoom - 1;  // and the terminator
    int i = 0;
    for (; i < room && from[i] != '\0'; ++i) to[i] = static_cast<unsigned char>(from[i]);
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
    zone.Bias = static_cast<std::int32_t>(-(standard.zone.offset / secondsPerMinute));
    copyName(zone.StandardName, standard.zone.name);
    if (!year.daylight.seen) {
        // No change of rule this year: the offset in force is the zone's.
        copyName(zone.DaylightName, standard.zone.name);
        return false;
    }
    const ZoneSample& daylight = year.daylight;
    zone.DaylightBias = static_cast<std::int32_t>(
        -((daylight.zone.offset - standard.zone.offset) / secondsPerMinute));
    copyName(zone.DaylightName, daylight.zone.name);
    zone.StandardDate.wMonth = static_cast<WORD>(standard.month);
    zone.DaylightDate.wMonth = static_cast<WORD>(daylight.month);
    return true;
}

std::time_t nowSeconds(long* nanoseconds) {
    std::time_t injected = 0;
    long injectedNanoseconds = 0;
    if (faultClock(injected, injectedNanoseconds)) {
        if (nanoseconds != nullptr) *nanoseconds = injectedNanoseconds;
        return injected;
    }
    std::timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    if (nanoseconds != nullptr) *nanoseconds = now.tv_nsec;
    return now.tv_sec;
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
    describedZone[0] = '\0';
    const std::time_t now = nowSeconds(nullptr);
    const ZoneAt zone = posixZoneAt(now);
    const LocalTime local = localTimeOf(static_cast<long long>(now) + zone.offset);
    ZoneYear year;
    sampleYear(local.year, nullptr, &zone, static_cast<int>(local.month), year);
    if (!describeYear(year, *lpTimeZoneInformation)) return TIME_ZONE_ID_UNKNOWN;
    return zone.offset == year.daylight.zone.offset ? TIME_ZONE_ID_DAYLIGHT : TIME_ZONE_ID_STANDARD;
}

// A null pdtzi is the system's zone; else its key is a name of the zone
// database, and a name with no zone file there fails with
// ERROR_FILE_NOT_FOUND, as a key missing from Windows' list does.
BOOL GetTimeZoneInformationForYear(USHORT wYear, PDYNAMIC_TIME_ZONE_INFORMATION pdtzi,
                                   LPTIME_ZONE_INFORMATION ptzi) {
    if (ptzi == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    char file[posixZonePathRoom] = "";
    if (pdtzi != nullptr) {
        constexpr int keyRoom = sizeof pdtzi->TimeZoneKeyName / sizeof pdtzi->TimeZoneKeyName[0];
        char name[keyRoom] = "";
        for (int i = 0; i < keyRoom - 1 && pdtzi->TimeZoneKeyName[i] != 0; ++i) {
            const WCHAR unit = pdtzi->TimeZoneKeyName[i];
            name[i] = unit < 0x80 ? static_cast<char>(unit) : '?';
        }
        if (!posixZoneFile(name, file)) {
            SetLastError(ERROR_FILE_NOT_FOUND);
            return FALSE;
        }
    }
    std::strcpy(describedZone, file);
    ZoneYear year;
    sampleYear(wYear, describedFile(), nullptr, 0, year);
    // Two offsets in a year and the daylight flag on neither: the zone
    // changed its standard time (Casey, Moscow in 2011). The year then has
    // no daylight time, and the conversion gives each date its offset.
    if (year.daylight.seen && !year.standard.zone.daylight && !year.daylight.zone.daylight) {
        year.daylight.seen = false;
    }
    describeYear(year, *ptzi);
    return TRUE;
}

// The stand-in converts by the zone of the last record described (the
// system's, or the one GetTimeZoneInformationForYear gave for a key): the
// record must be that one. The offset is the C library's at that instant,
// with no description of the year in between.
BOOL SystemTimeToTzSpecificLocalTime(const TIME_ZONE_INFORMATION* lpTimeZoneInformation,
                                     const SYSTEMTIME* lpUniversalTime, LPSYSTEMTIME lpLocalTime) {
    if (lpTimeZoneInformation == nullptr || lpUniversalTime == nullptr || lpLocalTime == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const SYSTEMTIME& utc = *lpUniversalTime;
    if (utc.wMonth < 1 || utc.wMonth > monthsPerYear || utc.wDay < 1 || utc.wDay > 31 ||
        utc.wHour > 23 || utc.wMinute > 59 || utc.wSecond > 59) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const long long instant = calendarDaysFromCivil(utc.wYear, utc.wMonth, utc.wDay) * secondsPerDay +
                              utc.wHour * secondsPerHour + utc.wMinute * secondsPerMinute + utc.wSecond;
    const long offset = posixZoneAt(static_cast<std::time_t>(instant), describedFile()).offset;
    toSystemTime(localTimeOf(instant + offset), utc.wMilliseconds, *lpLocalTime);
    return TRUE;
}

void GetLocalTime(SYSTEMTIME* lpSystemTime) {
    if (lpSystemTime == nullptr) return;
    long nanoseconds = 0;
    const std::time_t now = nowSeconds(&nanoseconds);
    const LocalTime local = localTimeOf(static_cast<long long>(now) + posixZoneAt(now).offset);
    toSystemTime(local, static_cast<WORD>(nanoseconds / 1000000), *lpSystemTime);
}

void GetSystemTime(SYSTEMTIME* lpSystemTime) {
    if (lpSystemTime == nullptr) return;
    long nanoseconds = 0;
    const std::time_t now = nowSeconds(&nanoseconds);
    toSystemTime(localTimeOf(static_cast<long long>(now)), static_cast<WORD>(nanoseconds / 1000000),
                 *lpSystemTime);
}

// The C library names the zone at every instant: the name goes with the
// offset SystemTimeToTzSpecificLocalTime gives for the same instant.
bool platformZoneNameAt(long long utcSeconds, WCHAR (&name)[platformZoneNameRoom]) {
    const ZoneAt zone = posixZoneAt(static_cast<std::time_t>(utcSeconds), describedFile());
    if (zone.name[0] == '\0') return false;
    copyName(name, zone.name);
    return true;
}
