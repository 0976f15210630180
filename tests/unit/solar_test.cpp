// Day numbers, the solar position and the day's events, against the
// figures of worked examples (within the rounding of the printed figures).
#include "calendar/civil_days.h"
#include "solar/day_number.h"
#include "solar/solar_position.h"
#include "present/event_shown.h"
#include "solar/sun_day.h"
#include "solar/sun_events.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

namespace {

SunEvents eventsFor(double latitude, double longitude, double zone, int year, int month,
                    int day) {
    SunEvents events{};
    computeSunEvents(latitude, longitude, zone, {year, month, day}, events);
    return events;
}

constexpr double hoursTolerance = 6e-6;  // five printed decimals
constexpr double pi = 3.141592653589793;

}  // namespace

// Every date of four centuries' leap rules, and dates out of the calendar,
// moved by steps within and across months and years: the date reached is
// the count of days moved, and a real date.
TEST(CalendarDateAfter, MovesByTheCountOfDays) {
    const int years[] = {-401, -400, -100, -1, 0, 1900, 1999, 2000, 2024, 2027, 2100, 9999};
    const long long steps[] = {-400, -32, -31, -29, -28, -1, 0, 1, 2, 27, 28, 29, 30, 31, 366};
    for (int year : years) {
        for (int month = 0; month <= 13; ++month) {
            for (int day = 0; day <= 32; ++day) {
                long long y = year, m = month, d = day;
                calendarNormalize(y, m, d);
                const long long from = calendarDaysFromCivil(y, m, d);
                for (long long step : steps) {
                    const CivilDate on = calendarDateAfter({year, month, day}, step);
                    ASSERT_TRUE(calendarIsDate(on.year, on.month, on.day))
                        << year << "-" << month << "-" << day << " " << step;
                    ASSERT_EQ(calendarDaysFromCivil(on.year, on.month, on.day), from + step)
                        << year << "-" << month << "-" << day << " " << step;
                }
            }
        }
    }
}

TEST(DayNumber, CountsDaysFromTheEpoch) {
    struct Row {
        int year, month, day;
        float hour;
        double days;
    };
    const Row rows[] = {
        {2000, 1, 1, 12, 0},       {2001, 6, 21, 12, 537},     {2000, 2, 29, 12, 59},
        {2000, 3, 1, 12, 60},      {2001, 2, 29, 12, 425},     {2001, 3, 1, 12, 425},
        {1900, 2, 28, 12, -36467}, {1900, 3, 1, 12, -36465},   {1900, 2, 29, 12, -36466},
        {2100, 3, 1, 12, 36585},   {2000, 1, 1, 0, -0.5},      {2000, 1, 1, 18, 0.25},
        {2001, 13, 1, 12, 731},    {2002, 1, 1, 12, 731},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.year << "-" << row.month << "-" << row.day << " "
                                        << row.hour);
        EXPECT_EQ(dayNumber(row.year, row.month, row.day, row.hour), row.days);
    }
}

TEST(WrapAngle, ReducesToOneTurn) {
    EXPECT_EQ(wrapAngle(-0.1), 6.183185307179587);
    EXPECT_NEAR(wrapAngle(6 * pi + 0.5), 0.5, 1e-14);
    EXPECT_EQ(wrapAngle(0.0), 0.0);
    EXPECT_EQ(wrapAngle(2 * pi), 0.0);
    EXPECT_EQ(wrapAngle(-1e-17), 6.283185307179586);
    EXPECT_TRUE(std::isnan(wrapAngle(NAN)));
    EXPECT_TRUE(std::isnan(wrapAngle(INFINITY)));
    EXPECT_GE(wrapAngle(1e300), 0.0);  // beyond any 32-bit count of turns
}

TEST(SolarPosition, MatchesTheWorkedDates) {
    const SolarPosition june = solarPosition(2001, 6, 21);
    EXPECT_EQ(june.days, 537);
    EXPECT_NEAR(june.meanLongitude, 1.566496775, 1e-9);
    EXPECT_NEAR(june.meanAnomaly, 2.911127839, 1e-9);
    EXPECT_NEAR(june.eclipticLongitude, 1.573976348, 1e-9);
    EXPECT_NEAR(june.obliquity, 0.409089620, 1e-9);
    EXPECT_NEAR(june.rightAscension, 1.574262350, 1e-9);
    EXPECT_NEAR(june.declination, 0.409087428, 1e-9);
    EXPECT_NEAR(june.noonOffset, 1.78, 0.005);

    struct Row {
        int year, month, day;
        double noonOffset;  // minutes, two decimals
    };
    const Row rows[] = {
        {2001, 12, 21, -1.85}, {2001, 3, 20, 7.46},   {2001, 9, 21, 1433.03},
        {2001, 9, 22, 1432.67}, {2001, 9, 23, -7.68}, {9999, 7, 19, -1433.36},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.year << "-" << row.month << "-" << row.day);
        EXPECT_NEAR(solarPosition(row.year, row.month, row.day).noonOffset, row.noonOffset, 0.005);
    }
    EXPECT_NEAR(solarPosition(2001, 12, 21).declination, -0.409082254, 1e-9);
    const SolarPosition march = solarPosition(2001, 3, 20);
    EXPECT_NEAR(march.meanLongitude, 6.249822, 1e-6);
    EXPECT_NEAR(march.rightAscension, -0.000812, 1e-6);
    const SolarPosition september = solarPosition(2001, 9, 21);
    EXPECT_NEAR(september.meanLongitude, 3.149153675, 1e-9);
    EXPECT_NEAR(september.rightAscension, 3.118729860, 1e-9);
}

TEST(ComputeSunEvents, MatchesTheWorkedPlaces) {
    struct Row {
        const char* name;
        double latitude, longitude, zone;
        int year, month, day;
        SunEvents want;  // fields in record order
    };
    const Row rows[] = {
        {"40N 75W June", 40, -75, -5, 2001, 6, 21,
         {23.43898, 14.96421, 4.54756, 19.51177, 12.02966, 73.43898, 4.14619, 19.91313, 3.59432,
          20.46500, 2.88630, 21.17303, 1.62764, 22.43169}},
        {"equator", 0, 0, 0, 2001, 6, 21,
         {23.43898, 12, 6.02966, 18.02966, 12.02966, 66.56102, 6.02966, 18.02966, 6.02966,
          18.02966, 6.02966, 18.02966, 6.02966, 18.02966}},
        {"midnight sun", 70, 25, 1, 2001, 6, 21,
         {23.43898, 24, -0.63700, 23.36300, 11.36300, 43.43898, -0.63700, 23.36300, -0.63700,
          23.36300, -0.63700, 23.36300, -0.63700, 23.36300}},
        {"short day", 66, 0, 0, 2001, 12, 21,
         {-23.43869, 2.76402, 10.58720, 13.35122, 11.96921, 0.56131, 8.96323, 14.97519, 7.78657,
          16.15185, 6.83802, 17.10040, 5.88515, 18.05327}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const SunEvents got =
            eventsFor(row.latitude, row.longitude, row.zone, row.year, row.month, row.day);
        const double* g = &got.declination;
        const double* w = &row.want.declination;
        for (int i = 0; i < 14; ++i) {
            SCOPED_TRACE(i + 1);
            EXPECT_NEAR(g[i], w[i], hoursTolerance);
        }
    }
    const SunEvents south = eventsFor(-40, -75, -5, 2001, 6, 21);
    EXPECT_NEAR(south.dayLength, 9.27318, hoursTolerance);
    EXPECT_NEAR(south.sunrise, 7.39307, hoursTolerance);
    EXPECT_NEAR(south.sunset, 16.66625, hoursTolerance);
    EXPECT_NEAR(south.zenithHour, 12.02966, hoursTolerance);
    EXPECT_NEAR(south.zenithAngle, 26.56102, hoursTolerance);
    EXPECT_NEAR(south.firstLight, 5.99828, hoursTolerance);
    EXPECT_NEAR(south.lastLight, 18.06105, hoursTolerance);
    EXPECT_EQ(eventsFor(0, 0, 0, 2001, 6, 21).dayLength, 12.0);
}

TEST(ComputeSunEvents, KeepsTheSignOfTimesBeforeTheDay) {
    const SunEvents before = eventsFor(40, 0, -12, 2001, 9, 20);
    EXPECT_NEAR(before.sunrise, -6.21038, hoursTolerance);
    EXPECT_NEAR(before.zenithHour, -0.11031, hoursTolerance);
    EXPECT_NEAR(before.sunset, 5.98977, hoursTolerance);
    // A noon offset a whole day too large moves only the negative times.
    const SunEvents window = eventsFor(40, 0, -12, 2001, 9, 21);
    EXPECT_NEAR(window.sunrise, 17.80548, hoursTolerance);
    EXPECT_NEAR(window.zenithHour, 23.88379, hoursTolerance);
    EXPECT_NEAR(window.sunset, 5.96210, hoursTolerance);
}

// The full arc comes only above the threshold 0.99999, not at 1: as the
// latitude climbs toward the midsummer polar circle, the day lengthens to
// the arc of asin(0.99999) (23.966 hours) and then jumps to 24.
TEST(ComputeSunEvents, GivesTheFullDayOnlyAboveTheThreshold) {
    double below = 60.0;  // the day is shorter than 24 hours
    double above = 70.0;  // the Sun stays up
    ASSERT_LT(eventsFor(below, 0, 0, 2001, 6, 21).dayLength, 24.0);
    ASSERT_EQ(eventsFor(above, 0, 0, 2001, 6, 21).dayLength, 24.0);
    while (std::nextafter(below, above) < above) {
        const double middle = below + (above - below) / 2;
        if (middle <= below || middle >= above) break;
        (eventsFor(middle, 0, 0, 2001, 6, 21).dayLength < 24.0 ? below : above) = middle;
    }
    constexpr double longest = 23.965835;  // hours: 24 less the 2.05 minutes of acos(0.99999)
    EXPECT_NEAR(eventsFor(below, 0, 0, 2001, 6, 21).dayLength, longest, 1e-6);
    EXPECT_EQ(eventsFor(above, 0, 0, 2001, 6, 21).dayLength, 24.0);
}

TEST(ComputeSunEvents, PolarNightHasNoDayAndNoNaN) {
    const SunEvents night = eventsFor(70, 25, 1, 2001, 12, 21);
    EXPECT_EQ(night.dayLength, 0.0);
    EXPECT_EQ(night.sunrise, night.sunset);
    EXPECT_EQ(night.sunrise, night.zenithHour);
    EXPECT_LT(night.civilAm, night.sunrise);  // twilight still comes and goes
    EXPECT_GT(night.lastLight, night.sunset);
    const SunEvents pole = eventsFor(89, 0, 0, 2001, 12, 21);
    EXPECT_EQ(pole.dayLength, 0.0);
    EXPECT_EQ(pole.sunrise, pole.zenithHour);
}

TEST(ComputeSunEvents, EveryLatitudeAndDayGivesFiniteTimes) {
    for (double latitude = -90; latitude <= 90; latitude += 0.5) {
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= 31; day += 5) {
                const SunEvents e = eventsFor(latitude, 13, 1, 2001, month, day);
                for (const SunEventRow& row : sunEventRows) {
                    if (row.almanac == nullptr) continue;
                    ASSERT_TRUE(std::isfinite(e.*row.almanac))
                        << latitude << " " << month << "-" << day << " " << eventShown(row.index).key;
                }
                ASSERT_GE(e.dayLength, 0.0);
                ASSERT_LE(e.dayLength, 24.0);
            }
        }
    }
}

// Far beyond a place on Earth, every value stays finite: a latitude past
// the pole, longitudes and zones of 1e300 hours, and a date of 16-bit
// fields that is no date at all.
TEST(ComputeSunEvents, AbsurdInputsGiveFiniteValues) {
    const double absurd[] = {91, -1e300, 1e300};
    for (double value : absurd) {
        SCOPED_TRACE(value);
        SunEvents e{};
        computeSunEvents(value, value, value, {65535, 0, 99}, e);
        for (const SunEventRow& row : sunEventRows) {
            if (row.almanac == nullptr) continue;
            EXPECT_TRUE(std::isfinite(e.*row.almanac)) << eventShown(row.index).key;
        }
    }
}

// Each index has one row, found by its index; every label is 24
// characters wide, and in the report each morning event comes before the
// transit and each evening event after it. Each print option names one
// row, and every row with a column has its own.
TEST(SunEventRows, NameEveryEventOnce) {
    int seen[sunEventCount] = {};
    int seenInSky[sunEventCount] = {};
    bool pastTransit = false;
    std::set<std::string> options;
    std::set<int> columns;
    for (const SunEventRow& sky : sunEventRows) {
        ASSERT_GE(sky.index, 0);
        ASSERT_LT(sky.index, sunEventCount);
        ++seenInSky[sky.index];
        EXPECT_EQ(&sunEventRow(sky.index), &sky);
    }
    for (const EventShown& row : eventShownRows) {
        SCOPED_TRACE(row.key);
        ASSERT_GE(row.index, 0);
        ASSERT_LT(row.index, sunEventCount);
        ++seen[row.index];
        EXPECT_EQ(&eventShown(row.index), &row);
        if (row.label != nullptr) {
            EXPECT_EQ(std::string(row.label).size(), 24u);
        }
        if (row.index == EventZenithHour) pastTransit = true;
        const int side = sunEventRow(row.index).side;
        if (side != 0 && row.report == ReportTime) {
            EXPECT_EQ(side > 0, pastTransit);
        }
        if (row.option != nullptr) {
            EXPECT_TRUE(options.insert(row.option).second);
        }
        if (row.column > 0) {
            EXPECT_TRUE(columns.insert(row.column).second);
        }
    }
    for (int count : seen) EXPECT_EQ(count, 1);
    for (int count : seenInSky) EXPECT_EQ(count, 1);
    EXPECT_EQ(shownTableColumns.count, static_cast<int>(columns.size()));
}

// The phase of light at an hour, by the events that bound each band: a
// plain day, a polar day, a day whose Sun never reaches civil twilight's
// depth (white night), and a polar night.
TEST(SunPhaseAtHours, FollowsTheBandsEdges) {
    SunDay day{};
    const int edges[][2] = {{EventAstronomicalAm, EventAstronomicalPm}, {EventNauticalAm, EventNauticalPm},
                            {EventCivilAm, EventCivilPm}, {EventSunrise, EventSunset}};
    const double at[][2] = {{4.0, 20.0}, {4.5, 19.5}, {5.0, 19.0}, {5.5, 18.5}};
    for (int i = 0; i < 4; ++i) {
        day.value[edges[i][0]] = at[i][0];
        day.value[edges[i][1]] = at[i][1];
    }
    const struct {
        double hours;
        SunPhase phase;
    } plain[] = {{3.9, PhaseNight}, {4.0, PhaseAstronomical}, {4.6, PhaseNautical}, {5.2, PhaseCivil},
                 {12.0, PhaseDay}, {18.5, PhaseCivil}, {19.2, PhaseNautical}, {19.7, PhaseAstronomical},
                 {20.0, PhaseNight}};
    for (const auto& c : plain) EXPECT_EQ(sunPhaseAtHours(day, c.hours), c.phase) << c.hours;
    SunDay polar = day;
    polar.state[EventSunrise] = polar.state[EventSunset] = StaysAbove;
    EXPECT_EQ(sunPhaseAtHours(polar, 0.5), PhaseDay);
    SunDay white = day;
    for (const int event : {EventAstronomicalAm, EventAstronomicalPm, EventNauticalAm, EventNauticalPm}) {
        white.state[event] = StaysAbove;
    }
    white.state[EventCivilAm] = white.state[EventCivilPm] = Happens;
    EXPECT_EQ(sunPhaseAtHours(white, 0.5), PhaseNautical);
    SunDay night{};
    for (const auto& pair : edges) night.state[pair[0]] = night.state[pair[1]] = StaysBelow;
    EXPECT_EQ(sunPhaseAtHours(night, 12.0), PhaseNight);
}
