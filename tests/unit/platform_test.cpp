// The Linux stand-in: time zone, environment, text and writes as the
// program relies on them.
#include "platform/win32.h"

#include <gtest/gtest.h>

#include <cstdlib>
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

bool daylightNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_isdst > 0;
}

}  // namespace

TEST(GetTimeZoneInformation, DescribesZonesWithAndWithoutDaylightTime) {
    struct Row {
        const char* zone;
        std::int32_t bias, daylightBias;
        const char16_t* standardName;
        const char16_t* daylightName;
        bool daylightRules;
    };
    const Row rows[] = {
        {"America/New_York", 300, -60, u"EST", u"EDT", true},
        {"Australia/Sydney", -600, -60, u"AEST", u"AEDT", true},
        {"Asia/Kolkata", -330, 0, u"IST", u"IST", false},
        {"UTC", 0, 0, u"UTC", u"UTC", false},
        {"EST5EDT,M3.2.0,M11.1.0", 300, -60, u"EST", u"EDT", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.zone);
        withZone(row.zone, [&] {
            TIME_ZONE_INFORMATION zone;
            const DWORD result = GetTimeZoneInformation(&zone);
            EXPECT_EQ(zone.Bias, row.bias);
            EXPECT_EQ(zone.StandardBias, 0);
            EXPECT_EQ(zone.DaylightBias, row.daylightBias);
            EXPECT_EQ(text(zone.StandardName), row.standardName);
            if (row.daylightRules) {
                EXPECT_EQ(text(zone.DaylightName), row.daylightName);
                EXPECT_EQ(result, daylightNow() ? TIME_ZONE_ID_DAYLIGHT : TIME_ZONE_ID_STANDARD);
            } else {
                EXPECT_EQ(result, TIME_ZONE_ID_UNKNOWN);
            }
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
