// The command line's formatted scans.
#include "command/scan.h"

#include <gtest/gtest.h>

// The scan stops at the first mismatch and returns how many fields it stored, so the rows check
// both that count and that later fields keep their earlier value.
TEST(ScanDegrees, StoresOnlyTheFieldsMatched) {
    struct Row {
        const char* text;
        int stored;
        std::int32_t degrees, minutes, seconds;
        char quadrant;
    };
    // Blanks are skipped before a number but not before a slash: " +30" is read, while "40 /30"
    // stops after one field. In "15.5" the 15 is stored, then the point fails to match the slash.
    // The quadrant is whatever single character comes next, even '/', and text after it is
    // ignored.
    const Row rows[] = {
        {"40/30/15/N", 4, 40, 30, 15, 'N'},
        {" -10/ +30/\t0/s", 4, -10, 30, 0, 's'},
        {"40/30/15/", 3, 40, 30, 15, 0},
        {"40/30/15.5/N", 3, 40, 30, 15, 0},
        {"40/30N", 2, 40, 30, 0, 0},
        {"N/40", 0, 0, 0, 0, 0},
        {"40 /30/15/N", 1, 40, 0, 0, 0},
        {"1/2/3// ", 4, 1, 2, 3, '/'},
        {"99999999999/1/1/N", 4, 1215752191, 1, 1, 'N'},  // 64 bits read, low 32 kept
        {"99999999999999999999/1/1/N", 4, -1, 1, 1, 'N'}, // saturates at 64 bits first
        {"4294967337/1/1/N", 4, 41, 1, 1, 'N'},           // 2^32 + 41
        {"-99999999999999999999/0/0/N", 4, 0, 0, 0, 'N'},  // LONG_MIN's low 32 bits
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        std::int32_t d = 0, m = 0, s = 0;
        char q = 0;
        EXPECT_EQ(scanDegrees(row.text, d, m, s, q), row.stored);
        EXPECT_EQ(d, row.degrees);
        EXPECT_EQ(m, row.minutes);
        EXPECT_EQ(s, row.seconds);
        EXPECT_EQ(q, row.quadrant);
    }
}

TEST(ScanDate, ReadsUnsignedFieldsUntilTheFirstMismatch) {
    struct Row {
        const char* text;
        char separator;
        int stored;
        std::uint32_t year, month, day;
    };
    // A sign is accepted although the fields are unsigned, so "-1" wraps to 0xFFFFFFFF.
    const Row rows[] = {
        {"2005-06-15", '-', 3, 2005, 6, 15},
        {"2005.6.1", '.', 3, 2005, 6, 1},
        {"2005-x", '-', 1, 2005, 7, 7},
        {"2005- 6-+1", '-', 3, 2005, 6, 1},
        {"2001--1-5", '-', 3, 2001, 0xFFFFFFFF, 5},
        {"2005 -06-15", '-', 1, 2005, 7, 7},
        {"99999999999999999999999-1-1", '-', 3, 0xFFFFFFFF, 1, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        // Seeded with 7, a value no row's text holds, so a 7 afterwards shows a field left
        // unwritten.
        std::uint32_t fields[3] = {7, 7, 7};
        EXPECT_EQ(scanDate(row.text, row.separator, fields), row.stored);
        EXPECT_EQ(fields[0], row.year);
        EXPECT_EQ(fields[1], row.month);
        EXPECT_EQ(fields[2], row.day);
    }
}
