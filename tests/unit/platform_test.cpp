// The Linux stand-in: time zone, environment, text and writes as the
// program relies on them.
#include "platform/win32.h"
#include "platform/posix/test_hooks.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <unistd.h>

namespace {

std::u16string text(const WCHAR* name) { return std::u16string(name); }

// Runs the body with TZ set, and puts the caller's TZ back.
template <typename Body>
void withZone(const char* zone, Body body) {
    const char* saved = std::getenv("TZ");
    const std::string keep = saved != nullptr ? saved : "";
    setenv("TZ", zone, 1);
    tzset();
    body();
    if (saved != nullptr) {
        setenv("TZ", keep.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

// 2026-01-15 and 2026-07-15, 12:00 UTC: a northern winter and summer.
constexpr std::time_t january2026 = 1768478400;
constexpr std::time_t july2026 = 1784116800;

}  // namespace

// The zone as Windows describes it, at an instant given to the stand-in, so
// that nothing here depends on today's date. Of a zone's two offsets in the
// year, daylight time is the one further east: Dublin's winter (GMT, which
// the zone database flags as daylight time with a negative saving) is
// standard time, as Windows' "GMT Standard Time" has it.
TEST(GetTimeZoneInformation, DescribesZonesAsWindowsDoes) {
    struct Row {
        const char* zone;
        std::time_t now;
        DWORD result;
        std::int32_t bias, daylightBias;
        const char16_t* standardName;
        const char16_t* daylightName;
    };
    const Row rows[] = {
        {"America/New_York", january2026, TIME_ZONE_ID_STANDARD, 300, -60, u"EST", u"EDT"},
        {"America/New_York", july2026, TIME_ZONE_ID_DAYLIGHT, 300, -60, u"EST", u"EDT"},
        {"Australia/Sydney", january2026, TIME_ZONE_ID_DAYLIGHT, -600, -60, u"AEST", u"AEDT"},
        {"Australia/Sydney", july2026, TIME_ZONE_ID_STANDARD, -600, -60, u"AEST", u"AEDT"},
        {"Europe/Dublin", january2026, TIME_ZONE_ID_STANDARD, 0, -60, u"GMT", u"IST"},
        {"Europe/Dublin", july2026, TIME_ZONE_ID_DAYLIGHT, 0, -60, u"GMT", u"IST"},
        {"Asia/Kolkata", july2026, TIME_ZONE_ID_UNKNOWN, -330, 0, u"IST", u"IST"},
        {"Etc/UTC", january2026, TIME_ZONE_ID_UNKNOWN, 0, 0, u"UTC", u"UTC"},
        {"EST5EDT,M3.2.0,M11.1.0", july2026, TIME_ZONE_ID_DAYLIGHT, 300, -60, u"EST", u"EDT"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.zone) + (row.now == july2026 ? " in July" : " in January"));
        testSetClock(&row.now);
        withZone(row.zone, [&] {
            TIME_ZONE_INFORMATION zone;
            EXPECT_EQ(GetTimeZoneInformation(&zone), row.result);
            EXPECT_EQ(zone.Bias, row.bias);
            EXPECT_EQ(zone.StandardBias, 0);
            EXPECT_EQ(zone.DaylightBias, row.daylightBias);
            EXPECT_EQ(text(zone.StandardName), row.standardName);
            EXPECT_EQ(text(zone.DaylightName), row.daylightName);
            EXPECT_EQ(zone.DaylightDate.wMonth != 0, row.daylightBias != 0);
        });
        testSetClock(nullptr);
    }
}

// An instant turned into local time by the rules of its year, on the
// transition days too, and by a rule that no Windows record can express.
TEST(SystemTimeToTzSpecificLocalTime, GivesTheOffsetInForceAtTheInstant) {
    struct Row {
        const char* zone;
        WORD year, month, day;
        WORD utcHour;
        WORD localDay, localHour, localMinute;
    };
    const Row rows[] = {
        {"America/New_York", 2026, 1, 15, 17, 15, 12, 0},
        {"America/New_York", 2026, 3, 8, 17, 8, 13, 0},   // sprang forward at 2:00
        {"America/New_York", 2026, 11, 1, 17, 1, 12, 0},  // fell back at 2:00
        {"Australia/Sydney", 2026, 1, 15, 2, 15, 13, 0},
        {"Australia/Sydney", 2026, 7, 4, 2, 4, 12, 0},
        {"Europe/Dublin", 2026, 1, 15, 12, 15, 12, 0},
        {"Europe/Dublin", 2026, 7, 4, 12, 4, 13, 0},
        {"Asia/Kolkata", 2026, 7, 4, 6, 4, 11, 30},
        {"America/New_York", 1950, 7, 4, 17, 4, 13, 0},
        {"America/New_York", 2100, 7, 4, 17, 4, 13, 0},   // past the zone file's transitions
        {"America/New_York", 1500, 7, 4, 17, 4, 12, 3},   // before any rule: local mean time, 4:56:02 west
        // Daylight time 13 hours east from April 1, standard time 6:53 west.
        {"<-1077>6:53NEJCV-13:00,J91,M5.1.3", 2026, 4, 1, 19, 2, 8, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.zone) + " " + std::to_string(row.month) + "-" +
                     std::to_string(row.day));
        withZone(row.zone, [&] {
            TIME_ZONE_INFORMATION zone;
            ASSERT_TRUE(GetTimeZoneInformationForYear(row.year, nullptr, &zone));
            SYSTEMTIME utc{};
            utc.wYear = row.year;
            utc.wMonth = row.month;
            utc.wDay = row.day;
            utc.wHour = row.utcHour;
            SYSTEMTIME local{};
            ASSERT_TRUE(SystemTimeToTzSpecificLocalTime(&zone, &utc, &local));
            EXPECT_EQ(local.wDay, row.localDay);
            EXPECT_EQ(local.wHour, row.localHour);
            EXPECT_EQ(local.wMinute, row.localMinute);
        });
    }
}

TEST(GetLocalTime, GivesTodayInTheZone) {
    withZone("Pacific/Kiritimati", [] {
        SYSTEMTIME now;
        GetLocalTime(&now);
        const std::time_t seconds = std::time(nullptr);
        std::tm local{};
        localtime_r(&seconds, &local);
        EXPECT_EQ(now.wYear, local.tm_year + 1900);
        EXPECT_EQ(now.wMonth, local.tm_mon + 1);
        EXPECT_EQ(now.wDay, local.tm_mday);
    });
}

TEST(GetEnvironmentVariableA, FollowsTheWindowsReturnRules) {
    char buffer[81];
    const std::string fits(79, '7');
    const std::string tooLong(80, '8');
    setenv("DAYMARKS_TEST_VALUE", fits.c_str(), 1);
    EXPECT_EQ(GetEnvironmentVariableA("DAYMARKS_TEST_VALUE", buffer, 80), 79u);
    EXPECT_EQ(std::string(buffer), fits);
    setenv("DAYMARKS_TEST_VALUE", tooLong.c_str(), 1);
    buffer[0] = 'x';
    EXPECT_EQ(GetEnvironmentVariableA("DAYMARKS_TEST_VALUE", buffer, 80), 81u);
    EXPECT_EQ(buffer[0], 'x');  // not copied
    setenv("DAYMARKS_TEST_VALUE", "", 1);
    EXPECT_EQ(GetEnvironmentVariableA("DAYMARKS_TEST_VALUE", buffer, 80), 0u);
    unsetenv("DAYMARKS_TEST_VALUE");
    SetLastError(0);
    EXPECT_EQ(GetEnvironmentVariableA("DAYMARKS_TEST_VALUE", buffer, 80), 0u);
    EXPECT_EQ(GetLastError(), ERROR_ENVVAR_NOT_FOUND);
}

TEST(WideCharToMultiByte, SizesAndConvertsIntoTheAnsiCodePage) {
    const WCHAR name[] = u"Z\u00fcrich \u2013 Zeit";
    EXPECT_EQ(WideCharToMultiByte(GetACP(), 0, name, -1, nullptr, 0, nullptr, nullptr), 14);
    char out[14];
    EXPECT_EQ(WideCharToMultiByte(GetACP(), 0, name, -1, out, sizeof out, nullptr, nullptr), 14);
    EXPECT_STREQ(out, "Z\xFCrich ? Zeit");
    EXPECT_EQ(WideCharToMultiByte(GetACP(), 0, name, -1, out, 4, nullptr, nullptr), 0);
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
}

TEST(WriteFile, ReportsAClosedDescriptor) {
    const int saved = dup(1);
    close(1);
    DWORD written = 5;
    const BOOL ok = WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), "x", 1, &written, nullptr);
    const DWORD error = GetLastError();
    dup2(saved, 1);
    close(saved);
    EXPECT_FALSE(ok);
    EXPECT_EQ(written, 0u);
    EXPECT_EQ(error, ERROR_INVALID_HANDLE);
}

TEST(LocalAlloc, GivesZeroFilledBlocksThatKnowTheirSize) {
    unsigned char* block = static_cast<unsigned char*>(LocalAlloc(LMEM_ZEROINIT, 81));
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(LocalSize(block), 81u);
    for (int i = 0; i < 81; ++i) EXPECT_EQ(block[i], 0);
    EXPECT_EQ(LocalFree(block), nullptr);
    EXPECT_EQ(LocalFree(nullptr), nullptr);
}

// Odd TZ values mean to the stand-in what they mean to the C library: at
// instants of 2026, the offset that the state and biases give is the one
// localtime_r gives, the state is daylight exactly when localtime_r says so
// (none of these has a negative saving), standard when the year has
// daylight time at all, and the name shown is localtime_r's abbreviation.
TEST(GetTimeZoneInformation, ReadsOddZonesAsTheCLibraryDoes) {
    const char* zones[] = {
        ":EST5EDT,M3.2.0,M11.1.0", "ABC5DEF,M3.2.0",  "ABC5DEF",
        "<+1030>-10:30<+11>-11,M10.1.0,M4.1.0", "AAA-10BBB,M10.1.0,M4.1.0/3", "!!!",
        "BIG25:30",                "SML-26",          "",
        "<+0545>-5:45",            "EST5EDT4,M3.2.0/26,M11.1.0/-1", "America/Nowhere",
        "J1-2J2,J60/0,J300/25",    "<-03>3<-02>,M3.5.0/-2,M10.5.0/-1"};
    const std::time_t instants[] = {1767268800, january2026, 1773662400, 1777032000,
                                    july2026,   1792065600,  1798200000};
    constexpr std::time_t day = 86400;
    constexpr std::time_t year2026 = 1767225600;
    for (const char* name : zones) {
        withZone(name, [&] {
            bool daylightYear = false;
            long firstOffset = 0;
            for (std::time_t t = year2026; t < year2026 + 365 * day; t += day / 4) {
                std::tm local{};
                localtime_r(&t, &local);
                if (t == year2026) firstOffset = local.tm_gmtoff;
                daylightYear = daylightYear || local.tm_gmtoff != firstOffset;
            }
            for (std::time_t now : instants) {
                SCOPED_TRACE(std::string("TZ=") + name + " at " + std::to_string(now));
                std::tm local{};
                localtime_r(&now, &local);
                testSetClock(&now);
                TIME_ZONE_INFORMATION zone;
                const DWORD state = GetTimeZoneInformation(&zone);
                testSetClock(nullptr);
                const DWORD expected = local.tm_isdst > 0 ? TIME_ZONE_ID_DAYLIGHT
                                       : daylightYear     ? TIME_ZONE_ID_STANDARD
                                                          : TIME_ZONE_ID_UNKNOWN;
                EXPECT_EQ(state, expected);
                const std::int32_t bias = zone.Bias + (state == TIME_ZONE_ID_DAYLIGHT
                                                           ? zone.DaylightBias
                                                           : zone.StandardBias);
                EXPECT_EQ(bias * -60L, local.tm_gmtoff);
                const WCHAR* shown =
                    state == TIME_ZONE_ID_DAYLIGHT ? zone.DaylightName : zone.StandardName;
                std::u16string want;
                for (const char* c = local.tm_zone; c != nullptr && *c != '\0'; ++c) want += *c;
                EXPECT_EQ(text(shown), want);
            }
        });
    }
}
