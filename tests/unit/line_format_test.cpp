// The report's formatter gives the C library's bytes for every format the
// report uses, cuts long lines at the room given and keeps their line end.
#include "report/line_format.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Doubles of every magnitude, with whole, half and awkward fractions.
double sample(std::uint64_t i) {
    // The product wraps modulo 2^64 and the shift folds its high bits into the low ones, so values
    // look scattered but are the same on each run.
    std::uint64_t x = i * 0x9E3779B97F4A7C15ull;
    x ^= x >> 31;
    const double mantissa = static_cast<double>(x % 100000007) / 1000.0;
    // Exponents run from -20 to 19; i = 45 gives 5 - 20 = -15. As 7 and 40 share no factor, 280
    // consecutive samples pair every case below with every exponent.
    const int exponent = static_cast<int>(i % 40) - 20;
    const double value = mantissa * std::pow(10.0, exponent);
    switch (i % 7) {
    case 0: return std::floor(value);
    // While the value is small enough to hold a half, this is an exact tie for the formats without
    // decimals.
    case 1: return std::floor(value) + 0.5;
    case 2: return -value;
    default: return value;
    }
}

}  // namespace

TEST(ReportFormat, MatchesTheCLibraryForEveryReportFormat) {
    const char* formats[] = {"%f", "%g", "%02g", "%.f", "%3.f", "%02.f", "(%fh)\r\n"};
    // The room passed to reportFormat leaves out the terminator, hence the extra character.
    char ours[reportLineWidth + 1];
    char theirs[512];
    for (std::uint64_t i = 0; i < 20000; ++i) {
        const double value = sample(i);
        for (const char* format : formats) {
            std::snprintf(theirs, sizeof theirs, format, value);
            // Longer texts would be cut by reportFormat and could not match the C library's.
            if (std::strlen(theirs) > static_cast<std::size_t>(reportLineWidth)) continue;
            reportFormat(ours, reportLineWidth, format, value);
            ASSERT_STREQ(ours, theirs) << format << " of " << value;
        }
    }
    // Holds signed zeros, subnormals, infinities and rounding edges: with "%.f" the ties 0.5, 1.5
    // and 2.5 give 0, 2 and 2, and with "%g" 999999.5 carries over to 1e+06.
    const double special[] = {0.0, -0.0, 5e-324, 1e-320, 0.5, 1.5, 2.5, 1e15, 123456.5, 1e-5,
                              0.0001, 999999.5, 9.9999995, 23.9999999, 40.99999999, INFINITY,
                              -INFINITY, 1.7976931348623157e308};
    for (double value : special) {
        for (const char* format : formats) {
            std::snprintf(theirs, sizeof theirs, format, value);
            if (std::strlen(theirs) > static_cast<std::size_t>(reportLineWidth)) continue;
            reportFormat(ours, reportLineWidth, format, value);
            EXPECT_STREQ(ours, theirs) << format << " of " << value;
        }
    }
}

TEST(ReportFormat, FormatsTheOtherConversions) {
    char text[reportLineWidth + 1];
    // Widths are minimums, so 65535 keeps its five digits under %02u and the length is 4 + 1 + 2 +
    // 1 + 5 = 13.
    EXPECT_EQ(reportFormat(text, 80, "%04u-%02u-%02u", 5u, 6u, 65535u), 13);
    EXPECT_STREQ(text, "0005-06-65535");
    reportFormat(text, 80, "%0*.f%s%02.f%s", 3, 40.0, "\xF8 ", 7.0, "'");
    EXPECT_STREQ(text, "040\xF8 07'");
    // The sign counts towards the width and zeros go after it: -5 in width 3 is "-05".
    reportFormat(text, 80, "%0*.f|%0*.f", 2, -0.0, 3, -5.0);
    EXPECT_STREQ(text, "-0|-05");
    reportFormat(text, 80, "%g(%c) %c", -5.5, 'E', 248);
    EXPECT_STREQ(text, "-5.5(E) \xF8");
    // A NaN loses its sign here, where the C library on Linux would write "-nan".
    reportFormat(text, 80, "%f %02.f %3.f %g", NAN, -NAN, INFINITY, -INFINITY);
    EXPECT_STREQ(text, "nan nan inf -inf");
}

TEST(ReportFormat, CutsAtTheRoomAndKeepsTheLineEnd) {
    char text[reportLineWidth + 1];
    // 1e300 has 301 digits; the cut keeps 78 of them and then the line end, 80 characters in all.
    EXPECT_EQ(reportFormat(text, 80, "%.f\r\n", 1e300), 80);
    EXPECT_EQ(std::string(text).substr(78), "\r\n");
    EXPECT_EQ(std::string(text, 5), "10000");
    EXPECT_EQ(reportFormat(text, 10, "%.f", 1e300), 10);
    EXPECT_STREQ(text, "1000000000");
    char wide[2 * reportLineWidth + 1];
    EXPECT_EQ(reportFormat(wide, 2 * reportLineWidth, "%s", std::string(200, 'x').c_str()), 160);
    // With no room even the line end is dropped, but the terminator is still written.
    EXPECT_EQ(reportFormat(text, 0, "abc\r\n"), 0);
    EXPECT_STREQ(text, "");
}

// A conversion that cannot be rendered leaves an empty text, not the rest
// of the line around a hole.
TEST(ReportFormat, LeavesAnEmptyTextOnAFormattingError) {
    char text[reportLineWidth + 1];
    // The number alone would take 502 characters, and the result is 0 rather than a text cut at
    // 80; the "a" before it goes too.
    EXPECT_EQ(reportFormat(text, 80, "a%.500fb", 1.0), 0);
    EXPECT_STREQ(text, "");
}
