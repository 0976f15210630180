// The precise mode against the ephemeris table of tests/data (made by
// tools/reference/make_precise_fixture.mjs): every event within half a
// minute between latitudes -66 and 66, within a minute where the Sun's
// extreme grazes the event's altitude, within three minutes nearer the
// poles; and whether each event happens, the same for every one.
#include "solar/precise_events.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Column {
    const char* name;
    SunEventIndex event;
};

// The table's event columns, in its order.
const Column columns[] = {
    {"sunrise", EventSunrise},         {"civil dawn", EventCivilAm},
    {"nautical dawn", EventNauticalAm}, {"astronomical dawn", EventAstronomicalAm},
    {"first light", EventFirstLight},   {"sunset", EventSunset},
    {"civil dusk", EventCivilPm},       {"nautical dusk", EventNauticalPm},
    {"astronomical dusk", EventAstronomicalPm}, {"last light", EventLastLight},
};

std::vector<std::string> split(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream in(line);
    for (std::string field; std::getline(in, field, ',');) fields.push_back(field);
    return fields;
}

// Minutes between two times of day, the shorter way round the clock.
double minutesApart(double hours, double otherHours) {
    const double apart = std::fmod(std::fabs(hours - otherHours), 24.0);
    return std::fmin(apart, 24.0 - apart) * 60.0;
}

}  // namespace

TEST(ComputePreciseSunEvents, AgreesWithTheEphemeris) {
    std::ifstream table(DAYMARKS_TEST_DATA "/precise_reference.csv");
    ASSERT_TRUE(table.good());
    std::string line;
    std::getline(table, line);  // the heading
    int rows = 0;
    double worst = 0.0;
    while (std::getline(table, line)) {
        const std::vector<std::string> f = split(line);
        ASSERT_EQ(f.size(), 16u) << line;
        ++rows;
        const double latitude = std::stod(f[0]);
        const CivilDate date = {std::stoi(f[2]), std::stoi(f[3]), std::stoi(f[4])};
        SunDay day{};
        computePreciseSunEvents(latitude, std::stod(f[1]), 0.0, date, day);
        const SunEvents& events = day.events;
        SCOPED_TRACE(line);
        const bool polar = std::fabs(latitude) > 66.0;
        EXPECT_LE(minutesApart(events.zenithHour, std::stod(f[5])), 0.5);
        for (int i = 0; i < 10; ++i) {
            const std::string& want = f[6 + i];
            SCOPED_TRACE(columns[i].name);
            const EventState state = day.state[columns[i].event];
            if (want == "above" || want == "below") {
                EXPECT_EQ(state, want == "above" ? StaysAbove : StaysBelow);
                continue;
            }
            ASSERT_EQ(state, Happens);
            const bool grazes = want.back() == '~';
            const double limit = polar ? 3.0 : grazes ? 1.0 : 0.5;
            const double apart = minutesApart(sunEventValue(events, columns[i].event), std::stod(want));
            if (!polar && !grazes) worst = std::fmax(worst, apart);
            EXPECT_LE(apart, limit);
        }
    }
    EXPECT_GT(rows, 300);
    RecordProperty("worst_minutes", std::to_string(worst));
}
