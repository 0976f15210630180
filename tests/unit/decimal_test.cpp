// The number reader: the longest prefix that is a decimal number, '.' as
// the point, no hexadecimal, infinity or NaN forms, signed zeros.
#include "command/decimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace {

struct DecimalCase {
    const char* text;
    double value;
    bool negativeZero;  // the result must be -0
};

const double inf = std::numeric_limits<double>::infinity();

const DecimalCase decimalCases[] = {
    {"40", 40.0, false},
    {"  \t-74.006", -74.006, false},
    {"+5.5", 5.5, false},
    {"74.5W", 74.5, false},
    {"40E5", 4000000.0, false},
    {"40.5E", 40.5, false},
    {"1e", 1.0, false},
    {"1e+", 1.0, false},
    {"2E-3x", 0.002, false},
    {".5", 0.5, false},
    {"5.", 5.0, false},
    {"5.e2", 500.0, false},
    {"5:30", 5.0, false},
    {"N40", 0.0, false},
    {"", 0.0, false},
    {".", 0.0, false},
    {"-", 0.0, true},
    {"-0", 0.0, true},
    {"-.", 0.0, true},
    {" -x", 0.0, true},
    {"0x10", 0.0, false},
    {"inf", 0.0, false},
    {"-nan", 0.0, true},
    {"1,5", 1.0, false},
    {"0.1", 0.1, false},
    {"1e400", inf, false},
    {"-1e400", -inf, false},
    {"1e-400", 0.0, false},
    {"-1e-400", 0.0, true},
    {"0.000e999999999999999999", 0.0, false},
    {"1e-320", 1e-320, false},
    {"2e308", inf, false},
    {"1.7976931348623157e308", 1.7976931348623157e308, false},
    {"9007199254740993", 9007199254740992.0, false},  // halfway: rounds to even
};

}  // namespace

TEST(ReadDecimal, FollowsTheNumberGrammar) {
    for (const DecimalCase& row : decimalCases) {
        SCOPED_TRACE(row.text);
        const double got = readDecimal(row.text);
        EXPECT_EQ(got, row.value);
        EXPECT_EQ(std::signbit(got), row.negativeZero || row.value < 0);
    }
}

TEST(ReadDecimal, ReadsAVeryLongNumber) {
    std::string digits(10000, '9');
    EXPECT_EQ(readDecimal(digits.c_str()), inf);
    std::string small = "0." + std::string(9000, '0') + "1";
    EXPECT_EQ(readDecimal(small.c_str()), 0.0);
    std::string exact = std::string(5000, '0') + "42." + std::string(5000, '0');
    EXPECT_EQ(readDecimal(exact.c_str()), 42.0);
}

// Correct rounding on every kind of input, against the C library's strtod:
// random digit strings of every length and exponent, and the midpoints
// between neighbouring doubles written out exactly, as they are and nudged
// up in a further digit.
TEST(ReadDecimal, RoundsAsTheCLibraryDoes) {
    std::uint64_t state = 0x9E3779B97F4A7C15ull;
    auto next = [&] {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    };
    char number[1200];
    for (int i = 0; i < 4000; ++i) {
        if (i % 2 == 0) {
            const int digits = 1 + static_cast<int>(next() % (i % 10 == 0 ? 900 : 25));
            const int point = static_cast<int>(next() % (digits + 1));
            int length = 0;
            for (int d = 0; d < digits; ++d) {
                if (d == point) number[length++] = '.';
                number[length++] = static_cast<char>('0' + next() % 10);
            }
            std::snprintf(number + length, sizeof number - length, "e%d",
                          static_cast<int>(next() % 700) - 350);
        } else {
            // The midpoint of a normal double and the next one up is exact
            // in long double (its 64 bits hold the 54 it needs).
            const std::uint64_t bits = 0x0010000000000000ull + next() % 0x7FD0000000000000ull;
            double low = 0.0;
            std::memcpy(&low, &bits, sizeof low);
            const long double middle = (static_cast<long double>(low) + std::nextafter(low, 1e308)) / 2;
            std::snprintf(number, sizeof number, "%.780Le", middle);
            char* e = std::strchr(number, 'e');
            char exponent[16];
            std::snprintf(exponent, sizeof exponent, "%s", e);
            char* end = e;
            while (end[-1] == '0') --end;
            if (i % 4 == 1) *end++ = '1';  // just above the midpoint
            std::snprintf(end, sizeof number - static_cast<std::size_t>(end - number), "%s", exponent);
        }
        SCOPED_TRACE(number);
        ASSERT_EQ(readDecimal(number), std::strtod(number, nullptr));
    }
}
