// The Moon's geocentric place against Meeus' worked example (47.a) and the
// astronomy-engine table of tests/data (tools/reference/make_moon_fixture.mjs):
// within a hundredth of a degree on the sky and 30 km of distance.
#include "solar/apparent_moon.h"

#include "reference_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace {

// Degrees between two places on the sky, for small separations.
double apart(double ra, double dec, double otherRa, double otherDec) {
    const double pi = std::acos(-1.0);
    const double dra = std::remainder(ra - otherRa, 360.0) * std::cos(otherDec * pi / 180.0);
    return std::hypot(dra, dec - otherDec);
}

}  // namespace

// 1992 April 12 at 0:00 TD (the example's instant is dynamical time, so
// Delta T, about a minute, is taken off to give the universal time asked).
TEST(ApparentMoon, MatchesTheWorkedExample) {
    const double deltaT = 59.0 / 86400.0;
    const ApparentMoon moon = apparentMoon(2448724.5 - deltaT);
    EXPECT_NEAR(moon.latitude, -3.229126, 0.0005);
    EXPECT_NEAR(moon.distance, 368409.7, 5.0);
    EXPECT_LE(apart(moon.rightAscension, moon.declination, 134.688470, 13.768368), 0.001);
}

TEST(ApparentMoon, AgreesWithTheEphemeris) {
    const auto rows = referenceTable("moon_reference.csv", 4);
    double worst = 0.0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row[0]);
        const std::vector<double> f = referenceNumbers(row);
        const ApparentMoon moon = apparentMoon(f[0]);
        const double sky = apart(moon.rightAscension, moon.declination, f[1], f[2]);
        EXPECT_LE(sky, 0.01);
        EXPECT_NEAR(moon.distance, f[3], 30.0);
        worst = std::fmax(worst, sky);
    }
    EXPECT_EQ(rows.size(), 400u);
    RecordProperty("worst_degrees", std::to_string(worst));
}

// Far beyond the series' years every value is still a number.
TEST(ApparentMoon, AbsurdDatesGiveFiniteValues) {
    for (double day : {-1e300, -1e12, 0.0, 1e12, 1e300}) {
        const ApparentMoon moon = apparentMoon(day);
        EXPECT_TRUE(std::isfinite(moon.rightAscension) && std::isfinite(moon.declination) &&
                    std::isfinite(moon.distance))
            << day;
    }
}

#include "calendar/civil_days.h"
#include "solar/seasons.h"
#include "solar/apparent_sun.h"
#include "solar/moon_events.h"

namespace {

double minutesApart(double hours, double otherHours) { return std::fabs(hours - otherHours) * 60.0; }

// A time of the table, or the state it names.
void expectTime(EventState state, double hours, const std::string& want, std::vector<double>& errors) {
    if (want == "none" || want == "above" || want == "below") {
        const EventState named = want == "none" ? NoneThatDay : want == "above" ? StaysAbove : StaysBelow;
        EXPECT_EQ(state, named) << want;
        return;
    }
    ASSERT_EQ(state, Happens) << want;
    const double apartMinutes = minutesApart(hours, std::stod(want));
    EXPECT_LE(apartMinutes, 1.0) << want;
    errors.push_back(apartMinutes);
}

}  // namespace

// Rise, set and transit within a minute, the phase within 0.005 of the
// disc, the principal phases within a minute.
TEST(MoonDays, AgreeWithTheEphemeris) {
    const auto rows = referenceTable("moon_days_reference.csv", 15);
    std::vector<double> errors;
    std::vector<double> polarErrors;  // beyond 66 degrees
    double worstPhase = 0.0;
    double worstPhaseAngle = 0.0;
    double worstQuarter = 0.0;
    MoonMemory memory{};  // the table's days share it, as a span's do
    for (const auto& f : rows) {
        SCOPED_TRACE(f[0] + "," + f[1] + " " + f[3] + "-" + f[4] + "-" + f[5]);
        const double latitude = std::stod(f[0]);
        const double longitude = std::stod(f[1]);
        const double zone = std::stod(f[2]);
        const CivilDate date = {std::stoi(f[3]), std::stoi(f[4]), std::stoi(f[5])};
        MoonDay day{};
        computeMoonDay(latitude, longitude, zone, date, 0.0, memory, day);
        std::vector<double>& band = std::fabs(latitude) > 66.0 ? polarErrors : errors;
        expectTime(day.riseState, day.rise, f[6], band);
        expectTime(day.setState, day.set, f[7], band);
        expectTime(day.transitState, day.transit, f[8], band);
        const double start = julianDayOfDate(date.year, date.month, date.day) - zone / 24.0;
        const MoonPhase phase = moonPhaseAt(start + 0.5);
        EXPECT_NEAR(phase.illumination, std::stod(f[9]), 0.005);
        worstPhase = std::fmax(worstPhase, std::fabs(phase.illumination - std::stod(f[9])));
        worstPhaseAngle = std::fmax(worstPhaseAngle, std::fabs(phase.phaseAngle - std::stod(f[10])));
        // A principal phase within a day after noon names the day; a name
        // between them has none within a day either side.
        const MoonPhaseName name = moonPhaseNameAt(start + 0.5, memory);
        for (int quarter = 0; quarter < 4; ++quarter) {
            const double after = std::stod(f[11 + quarter]) - (start + 0.5);
            if (after > 0.0 && after < 0.99) {
                EXPECT_EQ(name, 2 * quarter) << quarter;
            }
        }
        for (int quarter = 0; quarter < 4; ++quarter) {
            const double apartMinutes = std::fabs(moonNextQuarter(start, quarter, memory) - std::stod(f[11 + quarter])) * 1440.0;
            EXPECT_LE(apartMinutes, 1.0) << quarter;
            worstQuarter = std::fmax(worstQuarter, apartMinutes);
        }
    }
    EXPECT_EQ(rows.size(), 2500u);
    ASSERT_GT(errors.size(), 4000u);
    ASSERT_GT(polarErrors.size(), 500u);
    for (std::vector<double>* band : {&errors, &polarErrors}) {
        std::sort(band->begin(), band->end());
        EXPECT_LE((*band)[band->size() * 99 / 100], 0.1);
        EXPECT_LE(band->back(), 0.25);
    }
    RecordProperty("median_minutes", std::to_string(errors[errors.size() / 2]));
    RecordProperty("p99_minutes", std::to_string(errors[errors.size() * 99 / 100]));
    RecordProperty("worst_minutes", std::to_string(errors.back()));
    RecordProperty("polar_p99_minutes", std::to_string(polarErrors[polarErrors.size() * 99 / 100]));
    RecordProperty("polar_worst_minutes", std::to_string(polarErrors.back()));
    RecordProperty("worst_phase_angle", std::to_string(worstPhaseAngle));
    RecordProperty("worst_illumination", std::to_string(worstPhase));
    RecordProperty("worst_quarter_minutes", std::to_string(worstQuarter));
}

// The Moon at a moment, seen from a place: within 0.02 degrees of altitude,
// and of azimuth wherever it stands within 70 degrees of the horizon (near
// the zenith or the nadir a small error of place is a large one of
// azimuth).
TEST(MoonMoments, AgreeWithTheEphemeris) {
    const auto rows = referenceTable("moon_moment_reference.csv", 5);
    double worstAltitude = 0.0;
    double worstAzimuth = 0.0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row[0] + "," + row[1] + " at " + row[2]);
        const std::vector<double> f = referenceNumbers(row);
        double altitude = 0.0;
        double azimuth = 0.0;
        moonAltitudeAzimuth(f[0], f[1], f[2], altitude, azimuth);
        EXPECT_NEAR(altitude, f[3], 0.01);
        worstAltitude = std::fmax(worstAltitude, std::fabs(altitude - f[3]));
        if (std::fabs(f[3]) < 70.0) {
            const double apartAzimuth = std::fabs(std::remainder(azimuth - f[4], 360.0));
            EXPECT_LE(apartAzimuth, 0.02);
            worstAzimuth = std::fmax(worstAzimuth, apartAzimuth);
        }
    }
    EXPECT_EQ(rows.size(), 400u);
    RecordProperty("worst_altitude", std::to_string(worstAltitude));
    RecordProperty("worst_azimuth", std::to_string(worstAzimuth));
}

// Whole years at 78 to 89 degrees and the days around near-grazes, every
// moonrise and moonset of each UTC date: none lost (dates with two of
// either), none made up (a graze that stays on one side of the horizon),
// each within a minute.
TEST(MoonDays, KeepEveryEventNearThePoles) {
    const auto rows = referenceTable("moon_polar_reference.csv", 7);
    struct Wanted {
        std::vector<double> rises;
        std::vector<double> sets;
    };
    std::map<std::string, Wanted> wanted;  // by place and date
    std::vector<std::vector<std::string>> spans;
    auto keyOf = [](const std::string& place, const CivilDate& date) {
        return place + "," + std::to_string(date.year) + "-" + std::to_string(date.month) + "-" + std::to_string(date.day);
    };
    int events = 0;
    for (const auto& f : rows) {
        if (f[5] == "from") {
            spans.push_back(f);
            continue;
        }
        Wanted& day = wanted[keyOf(f[0] + "," + f[1], {std::stoi(f[2]), std::stoi(f[3]), std::stoi(f[4])})];
        (f[5] == "r" ? day.rises : day.sets).push_back(std::stod(f[6]));
        ++events;
    }
    double worst = 0.0;
    int twice = 0;
    int found = 0;
    MoonMemory memory{};
    for (const auto& span : spans) {
        const double latitude = std::stod(span[0]);
        const double longitude = std::stod(span[1]);
        const CivilDate first = {std::stoi(span[2]), std::stoi(span[3]), std::stoi(span[4])};
        for (int days = 0; days < std::stoi(span[6]); ++days) {
            const CivilDate date = calendarDateAfter(first, days);
            const std::string key = keyOf(span[0] + "," + span[1], date);
            SCOPED_TRACE(key);
            MoonDay day{};
            computeMoonDay(latitude, longitude, 0.0, date, 0.0, memory, day);
            std::vector<double> rises;
            std::vector<double> sets;
            if (day.riseState == Happens) rises.push_back(day.rise);
            if (day.riseAgainState == Happens) rises.push_back(day.riseAgain);
            if (day.setState == Happens) sets.push_back(day.set);
            if (day.setAgainState == Happens) sets.push_back(day.setAgain);
            const Wanted& want = wanted[key];
            ASSERT_EQ(rises.size(), want.rises.size());
            ASSERT_EQ(sets.size(), want.sets.size());
            twice += rises.size() > 1 || sets.size() > 1;
            for (std::size_t i = 0; i < rises.size(); ++i) worst = std::fmax(worst, minutesApart(rises[i], want.rises[i]));
            for (std::size_t i = 0; i < sets.size(); ++i) worst = std::fmax(worst, minutesApart(sets[i], want.sets[i]));
            found += static_cast<int>(rises.size() + sets.size());
        }
    }
    EXPECT_LE(worst, 1.0);
    EXPECT_EQ(found, events);
    EXPECT_GT(twice, 10);
    RecordProperty("polar_events", std::to_string(found));
    RecordProperty("polar_dates_with_two", std::to_string(twice));
    RecordProperty("polar_worst_minutes", std::to_string(worst));
}

// The Moon's distance at 12:00 within 25 km, and its next perigee and
// apogee within 15 minutes and 25 km, against the ephemeris's search of
// the apsides, from 1900 to 2100.
TEST(MoonDistance, AgreesWithTheEphemeris) {
    const auto rows = referenceTable("moon_distance_reference.csv", 8);
    MoonMemory memory{};
    double worst[5] = {0, 0, 0, 0, 0};
    for (const auto& f : rows) {
        SCOPED_TRACE(f[0] + "-" + f[1] + "-" + f[2]);
        const CivilDate date = {std::stoi(f[0]), std::stoi(f[1]), std::stoi(f[2])};
        MoonDay day{};
        computeMoonAnswer(0.0, 0.0, 0.0, date, 0.0, 0, 0.0, memory, day);
        const double start = julianDayOfDate(date.year, date.month, date.day);
        const double errors[5] = {
            std::fabs(day.distance - std::stod(f[3])),
            std::fabs(start + day.nextPerigee / 24.0 - std::stod(f[4])) * 1440.0,
            std::fabs(day.perigeeDistance - std::stod(f[5])),
            std::fabs(start + day.nextApogee / 24.0 - std::stod(f[6])) * 1440.0,
            std::fabs(day.apogeeDistance - std::stod(f[7])),
        };
        const double limits[5] = {25.0, 15.0, 25.0, 15.0, 25.0};
        for (int i = 0; i < 5; ++i) {
            EXPECT_LE(errors[i], limits[i]) << i;
            worst[i] = std::fmax(worst[i], errors[i]);
        }
    }
    EXPECT_EQ(rows.size(), 120u);
    RecordProperty("worst_distance_km", std::to_string(worst[0]));
    RecordProperty("worst_perigee_minutes", std::to_string(worst[1]));
    RecordProperty("worst_perigee_km", std::to_string(worst[2]));
    RecordProperty("worst_apogee_minutes", std::to_string(worst[3]));
    RecordProperty("worst_apogee_km", std::to_string(worst[4]));
}

// Every year's equinoxes and solstices within a minute, and the Earth's
// perihelion and aphelion within the hours their flat turn allows. The
// reference's distance keeps fewer terms of the theory than ours (none of
// Venus's and Jupiter's pulls of a few hundred kilometres each), so the
// distances agree to 2,500 km here; PyEphem holds them closer (e2e).
TEST(Seasons, AgreeWithTheEphemerisEveryYear) {
    const auto rows = referenceTable("seasons_reference.csv", 9);
    double worstSeason = 0.0, worstTurn = 0.0, worstKm = 0.0;
    for (const auto& f : rows) {
        SCOPED_TRACE(f[0]);
        SolarSeasons seasons{};
        solarSeasonsOf(std::stoi(f[0]), seasons);
        for (int season = 0; season < solarSeasonCount; ++season) {
            const double minutes = std::fabs(seasons.*solarSeasonInstants[season] - std::stod(f[1 + season])) * 1440.0;
            EXPECT_LE(minutes, 1.0) << season;
            worstSeason = std::fmax(worstSeason, minutes);
        }
        const double turns[2][2] = {{seasons.perihelion, seasons.perihelionDistance},
                                    {seasons.aphelion, seasons.aphelionDistance}};
        for (int turn = 0; turn < 2; ++turn) {
            const double hours = std::fabs(turns[turn][0] - std::stod(f[5 + 2 * turn])) * 24.0;
            const double km = std::fabs(turns[turn][1] - std::stod(f[6 + 2 * turn]));
            EXPECT_LE(hours, 2.5) << turn;
            EXPECT_LE(km, 2500.0) << turn;
            worstTurn = std::fmax(worstTurn, hours);
            worstKm = std::fmax(worstKm, km);
        }
    }
    EXPECT_EQ(rows.size(), 201u);
    RecordProperty("worst_season_minutes", std::to_string(worstSeason));
    RecordProperty("worst_turn_hours", std::to_string(worstTurn));
    RecordProperty("worst_turn_km", std::to_string(worstKm));
}
