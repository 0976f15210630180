// The precise mode against the ephemeris tables of tests/data (made by
// tools/reference/make_precise_fixture.mjs and make_ask_fixture.mjs):
// every event, a chosen altitude's crossings and sunrise and sunset from a
// height within half a minute between latitudes -66 and 66, within a
// minute where the Sun's extreme grazes the event's altitude, within three
// minutes nearer the poles; whether each happens, the same for every one;
// and the Sun at a moment within 0.01 degrees of altitude and 0.02 of
// azimuth.
#include "solar/precise_events.h"

#include "reference_table.h"

#include <gtest/gtest.h>

#include <cmath>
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

// Minutes between two times of day, the shorter way round the clock.
double minutesApart(double hours, double otherHours) {
    const double apart = std::fmod(std::fabs(hours - otherHours), 24.0);
    return std::fmin(apart, 24.0 - apart) * 60.0;
}

// The limit in minutes for an event of the tables, and whether it counts
// toward the worst figure.
double limitOf(double latitude, const std::string& want) {
    const bool polar = std::fabs(latitude) > 66.0;
    const bool grazes = want.back() == '~';
    return polar ? 3.0 : grazes ? 1.0 : 0.5;
}

// One event of a table: the same state, and the time within its limit.
void expectEvent(const SunDay& day, SunEventIndex event, double latitude, const std::string& want,
                 double clockHours, double& worst) {
    const EventState state = day.state[event];
    if (want == "above" || want == "below") {
        EXPECT_EQ(state, want == "above" ? StaysAbove : StaysBelow);
        return;
    }
    ASSERT_EQ(state, Happens);
    const double limit = limitOf(latitude, want);
    const double apart = minutesApart(day.value[event] - clockHours, std::stod(want));
    if (limit == 0.5) worst = std::fmax(worst, apart);
    EXPECT_LE(apart, limit);
}

// The angle between two directions on the sky, each an altitude and an
// azimuth in degrees.
double degreesApartOnTheSky(double altitude, double azimuth, double otherAltitude,
                            double otherAzimuth) {
    const double k = M_PI / 180.0;
    const double c = std::sin(altitude * k) * std::sin(otherAltitude * k) +
                     std::cos(altitude * k) * std::cos(otherAltitude * k) *
                         std::cos((azimuth - otherAzimuth) * k);
    return std::acos(std::fmin(1.0, c)) / k;
}

}  // namespace

TEST(ComputePreciseSunEvents, AgreesWithTheEphemeris) {
    const auto rows = referenceTable("precise_reference.csv", 16);
    double worst = 0.0;
    for (const std::vector<std::string>& f : rows) {
        SCOPED_TRACE(f[0] + "," + f[1] + " " + f[2] + "-" + f[3] + "-" + f[4]);
        const double latitude = std::stod(f[0]);
        const CivilDate date = {std::stoi(f[2]), std::stoi(f[3]), std::stoi(f[4])};
        // The table's day is that of the transit nearest 12:00 local mean
        // time, so the clock given is the place's mean time; its times are
        // hours from 0:00 UT.
        const double longitude = std::stod(f[1]);
        const double clockHours = longitude / 15.0;
        SunDay day{};
        computePreciseSunEvents(latitude, longitude, clockHours, date, PreciseAsk{}, day);
        EXPECT_LE(minutesApart(day.value[EventZenithHour] - clockHours, std::stod(f[5])), 0.5);
        for (int i = 0; i < 10; ++i) {
            SCOPED_TRACE(columns[i].name);
            expectEvent(day, columns[i].event, latitude, f[6 + i], clockHours, worst);
        }
    }
    EXPECT_GT(rows.size(), 300u);
    RecordProperty("worst_minutes", std::to_string(worst));
}

// The chosen altitudes of a place-day solved together, one a slot of the
// list; the golden and blue hours are crossings of the same -4 and +6
// degrees, so they are held to the same rows.
TEST(ComputePreciseSunEvents, FindsChosenAltitudesPeriodsAndTheHorizonFromAHeight) {
    const auto rows = referenceTable("altitude_reference.csv", 9);
    // The periods' bounds at the table's altitudes, morning and evening.
    struct Bound {
        double altitude;
        SunEventIndex morning;
        SunEventIndex evening;
    };
    const Bound bounds[] = {{-4, EventGoldenAmStart, EventGoldenPmEnd},
                            {-4, EventBlueAmEnd, EventBluePmStart},
                            {6, EventGoldenAmEnd, EventGoldenPmStart}};
    double worst = 0.0;
    int periods = 0;
    for (std::size_t first = 0; first < rows.size();) {
        // The rows of one place-day: its altitudes, then the horizon.
        std::size_t last = first;
        while (last < rows.size() && rows[last][5] != "horizon") ++last;
        ASSERT_LT(last, rows.size());
        const std::vector<std::string>& f = rows[first];
        SCOPED_TRACE(f[0] + "," + f[1] + " " + f[2] + "-" + f[3] + "-" + f[4]);
        const double latitude = std::stod(f[0]);
        const double longitude = std::stod(f[1]);
        const double clockHours = longitude / 15.0;  // the table's day, as above
        const CivilDate date = {std::stoi(f[2]), std::stoi(f[3]), std::stoi(f[4])};
        PreciseAsk ask{};
        ask.chosen = static_cast<int>(last - first);
        ASSERT_LE(ask.chosen, sunMostChosen());
        for (int slot = 0; slot < ask.chosen; ++slot) ask.altitudes[slot] = std::stod(rows[first + slot][5]);
        SunDay day{};
        computePreciseSunEvents(latitude, longitude, clockHours, date, ask, day);
        for (int slot = 0; slot < ask.chosen; ++slot) {
            const std::vector<std::string>& g = rows[first + slot];
            SCOPED_TRACE("at " + g[5]);
            for (const SunEventRow& row : sunEventRows) {
                if (row.rule == PreciseChosen && row.slot == slot) {
                    expectEvent(day, row.index, latitude, g[row.side < 0 ? 7 : 8], clockHours, worst);
                }
            }
            for (const Bound& bound : bounds) {
                if (std::stod(g[5]) != bound.altitude) continue;
                expectEvent(day, bound.morning, latitude, g[7], clockHours, worst);
                expectEvent(day, bound.evening, latitude, g[8], clockHours, worst);
                ++periods;
            }
        }
        // Blue hour opens at civil twilight.
        EXPECT_EQ(day.state[EventBlueAmStart], day.state[EventCivilAm]);
        EXPECT_EQ(day.value[EventBlueAmStart], day.value[EventCivilAm]);
        EXPECT_EQ(day.value[EventBluePmEnd], day.value[EventCivilPm]);

        const std::vector<std::string>& h = rows[last];
        SCOPED_TRACE("horizon from " + h[6] + " m");
        PreciseAsk high{};
        high.horizonDip = preciseHorizonDip(std::stod(h[6]));
        computePreciseSunEvents(latitude, longitude, clockHours, date, high, day);
        expectEvent(day, EventSunrise, latitude, h[7], clockHours, worst);
        expectEvent(day, EventSunset, latitude, h[8], clockHours, worst);
        first = last + 1;
    }
    EXPECT_GT(rows.size(), 600u);
    EXPECT_GT(periods, 400);
    RecordProperty("worst_minutes", std::to_string(worst));
}

// Solar midnight, the lowest point before the transit, and the Sun's
// altitude there.
TEST(ComputePreciseSunEvents, FindsSolarMidnight) {
    const auto rows = referenceTable("nadir_reference.csv", 7);
    double worst = 0.0;
    for (const std::vector<std::string>& f : rows) {
        SCOPED_TRACE(f[0] + "," + f[1] + " " + f[2] + "-" + f[3] + "-" + f[4]);
        const double longitude = std::stod(f[1]);
        const double clockHours = longitude / 15.0;
        const CivilDate date = {std::stoi(f[2]), std::stoi(f[3]), std::stoi(f[4])};
        SunDay day{};
        computePreciseSunEvents(std::stod(f[0]), longitude, clockHours, date, PreciseAsk{}, day);
        EXPECT_EQ(day.state[EventNadir], Happens);
        const double apart = minutesApart(day.value[EventNadir] - clockHours, std::stod(f[5]));
        EXPECT_LE(apart, 0.5);
        worst = std::fmax(worst, apart);
        EXPECT_NEAR(day.value[EventNadirAltitude], std::stod(f[6]), 0.02);
        // Before the transit, by about half a day.
        EXPECT_NEAR(day.value[EventZenithHour] - day.value[EventNadir], 12.0, 0.25);
    }
    EXPECT_EQ(rows.size(), 200u);
    RecordProperty("worst_minutes", std::to_string(worst));
}

TEST(ComputePreciseSunEvents, PlacesTheSunAtAMoment) {
    const auto rows = referenceTable("moment_reference.csv", 8);
    double worstAltitude = 0.0;
    double worstAzimuth = 0.0;
    for (const std::vector<std::string>& f : rows) {
        SCOPED_TRACE(f[0] + "," + f[1] + " " + f[2] + "-" + f[3] + "-" + f[4] + " " + f[5] + "h");
        const CivilDate date = {std::stoi(f[2]), std::stoi(f[3]), std::stoi(f[4])};
        PreciseAsk ask{};
        ask.momentGiven = 1;
        ask.momentHours = std::stod(f[5]);
        SunDay day{};
        computePreciseSunEvents(std::stod(f[0]), std::stod(f[1]), 0.0, date, ask, day);
        const double altitude = std::stod(f[6]);
        EXPECT_NEAR(day.value[EventSunAltitude], altitude, 0.01);
        worstAltitude = std::fmax(worstAltitude, std::fabs(day.value[EventSunAltitude] - altitude));
        // The azimuth within 0.02 degrees below 70 degrees of altitude; near
        // the zenith or the nadir a small error of place is a large one of
        // azimuth, so there the direction on the sky is held to 0.01.
        const double azimuth = std::stod(f[7]);
        if (std::fabs(altitude) < 70.0) {
            const double apart = std::fmod(std::fabs(day.value[EventSunAzimuth] - azimuth), 360.0);
            EXPECT_LE(std::fmin(apart, 360.0 - apart), 0.02);
            worstAzimuth = std::fmax(worstAzimuth, std::fmin(apart, 360.0 - apart));
        }
        EXPECT_LE(degreesApartOnTheSky(day.value[EventSunAltitude], day.value[EventSunAzimuth], altitude, azimuth),
                  0.01);
    }
    EXPECT_EQ(rows.size(), 200u);
    RecordProperty("worst_altitude_degrees", std::to_string(worstAltitude));
    RecordProperty("worst_azimuth_degrees", std::to_string(worstAzimuth));
}

// The day of the date on its own clock, wherever the clock is: the transit
// nearest 12:00 of that clock, each event in hours from 0:00 of the date
// (negative before it, beyond 24 after it), at Chatham, Kiritimati, Apia,
// Tongatapu and Attu, a day from their longitudes, at two places whose
// clock keeps near the Sun, and on days whose transit falls within minutes
// of a midnight of a clock half a day from the longitude.
TEST(ComputePreciseSunEvents, TakesTheDayOfTheDatesOwnClock) {
    const auto rows = referenceTable("clock_reference.csv", 18);
    const auto hoursOf = [](const SunDay& day, SunEventIndex event) { return sunHoursFromDate(day, event); };
    for (const std::vector<std::string>& f : rows) {
        SCOPED_TRACE(f[0] + " " + f[3] + "-" + f[4] + "-" + f[5]);
        const CivilDate date = {std::stoi(f[3]), std::stoi(f[4]), std::stoi(f[5])};
        SunDay day{};
        computePreciseSunEvents(std::stod(f[1]), std::stod(f[2]), std::stod(f[6]), date, PreciseAsk{}, day);
        EXPECT_NEAR(hoursOf(day, EventZenithHour), std::stod(f[7]), 0.5 / 60.0);
        for (int i = 0; i < 10; ++i) {
            SCOPED_TRACE(columns[i].name);
            const std::string& want = f[8 + i];
            if (want == "above" || want == "below") {
                EXPECT_EQ(day.state[columns[i].event], want == "above" ? StaysAbove : StaysBelow);
                continue;
            }
            ASSERT_EQ(day.state[columns[i].event], Happens);
            EXPECT_NEAR(hoursOf(day, columns[i].event), std::stod(want), 0.5 / 60.0);
        }
    }
    EXPECT_EQ(rows.size(), 90u);
}

#include "solar/moon_events.h"

#include <map>

// The azimuths of sunrise and sunset and of the twilights' crossings, and
// of moonrise and moonset, within 0.02 degrees of the ephemeris's at its
// instants (each event found within a minute of its own).
TEST(EventAzimuths, AgreeWithTheEphemeris) {
    const auto rows = referenceTable("azimuth_reference.csv", 8);
    const std::map<std::string, std::pair<int, int>> events = {
        {"sunrise", {EventSunrise, EventSunriseAzimuth}},
        {"sunset", {EventSunset, EventSunsetAzimuth}},
        {"civil_am", {EventCivilAm, EventCivilAmAzimuth}},
        {"civil_pm", {EventCivilPm, EventCivilPmAzimuth}},
        {"nautical_am", {EventNauticalAm, EventNauticalAmAzimuth}},
        {"nautical_pm", {EventNauticalPm, EventNauticalPmAzimuth}},
        {"astronomical_am", {EventAstronomicalAm, EventAstronomicalAmAzimuth}},
        {"astronomical_pm", {EventAstronomicalPm, EventAstronomicalPmAzimuth}},
    };
    double worst = 0.0;
    int moons = 0;
    MoonMemory memory{};
    for (const std::vector<std::string>& f : rows) {
        SCOPED_TRACE(f[0] + "," + f[1] + " " + f[2] + "-" + f[3] + "-" + f[4] + " " + f[5]);
        const double latitude = std::stod(f[0]);
        const double longitude = std::stod(f[1]);
        const CivilDate date = {std::stoi(f[2]), std::stoi(f[3]), std::stoi(f[4])};
        double hours = 0.0;
        double azimuth = 0.0;
        if (f[5] == "moon_rise" || f[5] == "moon_set") {
            MoonDay moon{};
            computeMoonDay(latitude, longitude, 0.0, date, 0.0, memory, moon);
            const bool rise = f[5] == "moon_rise";
            ASSERT_EQ(rise ? moon.riseState : moon.setState, Happens);
            hours = rise ? moon.rise : moon.set;
            azimuth = rise ? moon.riseAzimuth : moon.setAzimuth;
            ++moons;
        } else {
            const auto& [event, companion] = events.at(f[5]);
            const double clockHours = longitude / 15.0;
            SunDay day{};
            PreciseAsk ask{};
            ask.crossingAzimuths = 1;
            computePreciseSunEvents(latitude, longitude, clockHours, date, ask, day);
            ASSERT_EQ(day.state[event], Happens);
            ASSERT_EQ(day.state[companion], Happens);
            hours = day.value[event] - clockHours;
            azimuth = day.value[companion];
        }
        ASSERT_LE(minutesApart(hours, std::stod(f[6])), 1.0);
        const double apart = std::fabs(std::remainder(azimuth - std::stod(f[7]), 360.0));
        EXPECT_LE(apart, 0.02);
        worst = std::fmax(worst, apart);
    }
    EXPECT_GT(rows.size(), 1500u);
    EXPECT_GT(moons, 300);
    RecordProperty("worst_degrees", std::to_string(worst));
}

// A fixture's row as its place and date, for a trace, and its date.
std::string placeAndDate(const std::vector<std::string>& f) {
    return f[0] + "," + f[1] + " " + f[2] + "-" + f[3] + "-" + f[4];
}
CivilDate dateOf(const std::vector<std::string>& f) { return {std::stoi(f[2]), std::stoi(f[3]), std::stoi(f[4])}; }

// The Sun's path through the day: its altitude and azimuth at moments
// against the ephemeris, and the refraction against its "normal" one above
// 5 degrees, where the formulas agree.
TEST(PreciseSunPath, AgreesWithTheEphemeris) {
    const auto rows = referenceTable("path_reference.csv", 9);
    double worstAltitude = 0.0;
    double worstRefracted = 0.0;
    for (const std::vector<std::string>& f : rows) {
        SCOPED_TRACE(placeAndDate(f) + " " + f[5]);
        const CivilDate date = dateOf(f);
        const double hours = std::stod(f[5]);
        SunPathPoint point{};
        preciseSunPath(std::stod(f[0]), std::stod(f[1]), 0.0, date, 0.0, &hours, 1, &point);
        const double altitude = std::stod(f[6]);
        EXPECT_NEAR(point.altitude, altitude, 0.01);
        worstAltitude = std::fmax(worstAltitude, std::fabs(point.altitude - altitude));
        if (std::fabs(altitude) < 70.0) {
            EXPECT_LE(std::fabs(std::remainder(point.azimuth - std::stod(f[8]), 360.0)), 0.02);
        }
        if (altitude > 5.0) {
            EXPECT_NEAR(point.refracted, std::stod(f[7]), 0.02);
            worstRefracted = std::fmax(worstRefracted, std::fabs(point.refracted - std::stod(f[7])));
        }
        if (altitude < -1.0) {
            EXPECT_EQ(point.refracted, point.altitude);
        }
    }
    EXPECT_EQ(rows.size(), 400u);
    RecordProperty("worst_altitude", std::to_string(worstAltitude));
    RecordProperty("worst_refracted", std::to_string(worstRefracted));
}

// The moments of a UT date at which the Sun's centre crosses an azimuth
// (none, one or two, between the tropics where it turns back): each within
// 0.2 minutes of the ephemeris's, with its altitude within 0.02 degrees,
// and none made up.
TEST(AzimuthCrossings, AgreeWithTheEphemeris) {
    const auto rows = referenceTable("crossing_reference.csv", 11);
    double worst = 0.0;
    int twice = 0;
    for (const std::vector<std::string>& f : rows) {
        SCOPED_TRACE(placeAndDate(f) + " at " + f[5]);
        const CivilDate date = dateOf(f);
        PreciseAsk ask{};
        ask.azimuthCount = 1;
        ask.azimuths[0] = std::stod(f[5]);
        SunDay day{};
        computePreciseSunEvents(std::stod(f[0]), std::stod(f[1]), 0.0, date, ask, day);
        const int count = std::stoi(f[6]);
        const int crossing[2][2] = {{EventAzimuth1First, EventAzimuth1FirstAltitude},
                                    {EventAzimuth1Second, EventAzimuth1SecondAltitude}};
        for (int i = 0; i < 2; ++i) {
            ASSERT_EQ(day.state[crossing[i][0]], i < count ? Happens : NoneThatDay) << i;
            if (i >= count) continue;
            const double apart = minutesApart(day.value[crossing[i][0]], std::stod(f[7 + 2 * i]));
            EXPECT_LE(apart, 0.2) << i;
            EXPECT_NEAR(day.value[crossing[i][1]], std::stod(f[8 + 2 * i]), 0.02) << i;
            worst = std::fmax(worst, apart);
        }
        twice += count == 2;
    }
    EXPECT_GT(rows.size(), 290u);
    EXPECT_GT(twice, 10);
    RecordProperty("worst_minutes", std::to_string(worst));
}
