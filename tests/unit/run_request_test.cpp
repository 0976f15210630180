// The system's zone with its bias rule, applied once to the request.
#include "request/run_request.h"

#include <gtest/gtest.h>

// Each row builds the same zone afresh and hands it to runSystemZone with a state and the adjust
// flag; the day returned must carry the minutes, the state given and the name in force. Standard
// time gives 300 + 30 = 330 whatever the flag, while daylight time gives 300 - 60 = 240 only when
// the flag is 1.
TEST(RunSystemZone, FollowsStateAndAdjustFlag) {
    struct Row {
        const char* name;
        ZoneState state;
        int adjust;
        double expectedMinutes;
        char16_t nameStart;  // of the name in force, 0 for none
    };
    // Bias 300; StandardBias 30; DaylightBias -60.
    const Row rows[] = {
        {"standard time adds its bias", TIME_ZONE_ID_STANDARD, 0, 330.0, u'S'},
        {"standard time with /adjust still adds it", TIME_ZONE_ID_STANDARD, 1, 330.0, u'S'},
        {"daylight time without /adjust keeps the base bias", TIME_ZONE_ID_DAYLIGHT, 0, 300.0, u'D'},
        {"daylight time with /adjust adds the daylight bias", TIME_ZONE_ID_DAYLIGHT, 1, 240.0, u'D'},
        {"no daylight rules: the bias alone, no name", TIME_ZONE_ID_UNKNOWN, 1, 300.0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Zeroed first, so each name set below is one letter followed by its terminator.
        TIME_ZONE_INFORMATION zone{};
        zone.Bias = 300;
        zone.StandardBias = 30;
        zone.DaylightBias = -60;
        zone.StandardName[0] = u'S';
        zone.DaylightName[0] = u'D';
        const DayZone day = runSystemZone(zone, row.state, row.adjust);
        EXPECT_EQ(day.minutes, row.expectedMinutes);
        EXPECT_EQ(day.state, row.state);
        EXPECT_EQ(day.name[0], static_cast<WCHAR>(row.nameStart));
    }
}
