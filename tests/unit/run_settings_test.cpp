// The zone adjustment, made once after the command line.
#include "settings/run_settings.h"

#include <gtest/gtest.h>

// The adjustment works in place: the settings go in with 300 minutes and are read back after one
// call. Only standard time (300 + 30) and daylight time with the flag (300 - 60) move the figure;
// TIME_ZONE_ID_UNKNOWN leaves it even with the flag set.
TEST(ApplyZoneAdjustment, FollowsStateAndAdjustFlag) {
    struct Row {
        const char* name;
        ZoneState state;
        int adjust;
        double expectedMinutes;
    };
    // Bias 300; StandardBias 30; DaylightBias -60.
    const Row rows[] = {
        {"standard time adds its bias", TIME_ZONE_ID_STANDARD, 0, 330.0},
        {"standard time with /adjust still adds it", TIME_ZONE_ID_STANDARD, 1, 330.0},
        {"daylight time without /adjust keeps the base bias", TIME_ZONE_ID_DAYLIGHT, 0, 300.0},
        {"daylight time with /adjust adds the daylight bias", TIME_ZONE_ID_DAYLIGHT, 1, 240.0},
        {"a zone from the command line is kept", TIME_ZONE_ID_UNKNOWN, 1, 300.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        RunSettings settings{};
        // Must come before the assignments, so that the defaults it sets cannot replace the row's
        // values.
        initRunSettings(settings);
        settings.timeZone.Bias = 300;
        settings.timeZone.StandardBias = 30;
        settings.timeZone.DaylightBias = -60;
        // Kept equal to Bias, as the expected figures count from 300.
        settings.zoneMinutes = 300.0;
        settings.zoneState = row.state;
        settings.adjust = row.adjust;
        applyZoneAdjustment(settings);
        EXPECT_EQ(settings.zoneMinutes, row.expectedMinutes);
    }
}
