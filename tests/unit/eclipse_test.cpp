// Eclipses against astronomy-engine's from 1900 to 2100: every lunar eclipse
// found, none made up, its kind and contacts; every solar eclipse seen at
// 14 places, its kind, contacts, obscuration and the Sun's altitude.
#include "solar/lunar_eclipse.h"
#include "solar/solar_eclipse.h"
#include "solar/sky_frame.h"

#include "reference_table.h"

#include <cmath>
#include <string>

namespace {

constexpr double minutesPerDay = 1440.0;
// A phase shorter than this either side of the greatest eclipse is a
// graze, where the shadow's edge barely passes the Moon's: there a
// kilometre of the shadow's radius moves a contact by minutes, and the
// reference's shadow (the Earth's mean radius with 88 km of air) is 6 km
// wider than Danjon's, which moves a magnitude by 0.0017.
constexpr double grazeMinutes = 30.0;
constexpr double grazeReach = 4.0;          // minutes
constexpr double magnitudeReach = 0.002;    // a kind may differ this near a magnitude of 0
constexpr double secondsPerDay = 86400.0;
constexpr double grazeMagnitude = 0.01;
constexpr double pathEdgeSeconds = 60.0;

std::string kindName(LunarEclipseKind kind) {
    switch (kind) {
    case LunarPenumbral: return "penumbral";
    case LunarPartial: return "partial";
    case LunarTotal: return "total";
    case LunarNone: break;
    }
    return "none";
}

}  // namespace

// Every one, walked from 1900 as a table of years walks them: the list is
// the reference's, kind by kind, and each contact within a minute.
TEST(LunarEclipse, EveryOneFrom1900To2100) {
    const auto rows = referenceTable("lunar_eclipses_reference.csv", 5);
    MoonMemory moons{};
    double from = julianDayOfDate(1900, 1, 1);
    const double end = julianDayOfDate(2101, 1, 1);
    double worst = 0.0;
    double worstGreatest = 0.0;
    double worstGraze = 0.0;
    int nearEdge = 0;
    std::size_t at = 0;
    for (;;) {
        const LunarEclipse eclipse = lunarEclipseFrom(from, moons);
        if (!(eclipse.greatest < end)) break;
        from = eclipse.penumbralEnd + 1e-3;
        ASSERT_LT(at, rows.size()) << "made up: " << eclipse.greatest;
        const auto& f = rows[at++];
        SCOPED_TRACE(f[1]);
        const double greatest = std::stod(f[1]);
        // The umbral magnitude decides between penumbral and partial, and
        // 1 less it between partial and total.
        const double edge = std::fmin(std::fabs(eclipse.umbralMagnitude), std::fabs(eclipse.umbralMagnitude - 1.0));
        if (edge > magnitudeReach) {
            EXPECT_EQ(kindName(eclipse.kind), f[0]);
        } else if (kindName(eclipse.kind) != f[0]) {
            ++nearEdge;
            continue;
        }
        const double minutes = std::fabs(eclipse.greatest - greatest) * minutesPerDay;
        worstGreatest = std::fmax(worstGreatest, minutes);
        EXPECT_LE(minutes, 1.0);
        const double halves[3] = {std::stod(f[2]), std::stod(f[3]), std::stod(f[4])};
        const double starts[3] = {eclipse.penumbralStart, eclipse.partialStart, eclipse.totalStart};
        const double ends[3] = {eclipse.penumbralEnd, eclipse.partialEnd, eclipse.totalEnd};
        for (int phase = 0; phase < 3; ++phase) {
            if (halves[phase] == 0.0) {
                EXPECT_TRUE(std::isnan(starts[phase]) && std::isnan(ends[phase])) << phase;
                continue;
            }
            const double errors[2] = {std::fabs((starts[phase] - greatest) * minutesPerDay + halves[phase]),
                                      std::fabs((ends[phase] - greatest) * minutesPerDay - halves[phase])};
            const bool graze = halves[phase] < grazeMinutes;
            for (double error : errors) {
                EXPECT_LE(error, graze ? grazeReach : 1.0) << phase;
                (graze ? worstGraze : worst) = std::fmax(graze ? worstGraze : worst, error);
            }
        }
    }
    EXPECT_EQ(at, rows.size()) << "missed from " << (at < rows.size() ? rows[at][1] : "");
    EXPECT_LE(nearEdge, 3);
    RecordProperty("worst_contact_minutes", std::to_string(worst));
    RecordProperty("worst_graze_minutes", std::to_string(worstGraze));
    RecordProperty("worst_greatest_minutes", std::to_string(worstGreatest));
    RecordProperty("kinds_at_the_edge", std::to_string(nearEdge));
}

// Every solar eclipse somewhere on the Earth: each new moon from 1900 to
// 2100 that the reference has an eclipse at, and none else.
TEST(SolarEclipse, EveryOneOnTheEarthFrom1900To2100) {
    const auto rows = referenceTable("solar_eclipses_reference.csv", 2);
    MoonMemory moons{};
    double from = julianDayOfDate(1900, 1, 1);
    const double end = julianDayOfDate(2101, 1, 1);
    std::size_t at = 0;
    int months = 0;
    for (;;) {
        const double newMoon = moonNextQuarter(from, 0, moons);
        if (!(newMoon < end)) break;
        from = newMoon + 1.0;
        ++months;
        const bool listed = at < rows.size() && std::fabs(std::stod(rows[at][1]) - newMoon) < 0.5;
        EXPECT_EQ(solarEclipseAnywhere(newMoon), listed) << newMoon;
        if (listed) ++at;
    }
    EXPECT_EQ(at, rows.size());
    EXPECT_GT(months, 2480);
}

// At 14 places, every eclipse the reference sees there, by walking from
// 1900: the same list, kinds, contacts within a minute (the central ones
// within 20 seconds), the obscuration within 0.01 and the Sun's altitude
// at each contact within 0.02 degree.
TEST(SolarEclipse, EveryOneSeenAtFourteenPlaces) {
    const auto rows = referenceTable("local_eclipses_reference.csv", 15);
    const double end = julianDayOfDate(2101, 1, 1);
    std::size_t at = 0;
    double worst = 0.0, worstCentral = 0.0, worstObscuration = 0.0, worstAltitude = 0.0;
    int seen = 0, extra = 0, pathEdges = 0;
    // The central phases' lengths less the reference's, which takes the
    // Moon's mean radius for them too.
    double totalLonger = 0.0, annularLonger = 0.0;
    int totals = 0, annulars = 0;
    while (at < rows.size()) {
        const std::string place = rows[at][0];
        const double latitude = std::stod(rows[at][1]);
        const double longitude = std::stod(rows[at][2]);
        MoonMemory moons{};
        double from = julianDayOfDate(1900, 1, 1);
        for (;;) {
            const SolarEclipse eclipse = solarEclipseFrom(latitude, longitude, from, moons);
            if (!(eclipse.at[ContactMaximum] < end)) break;
            from = eclipse.at[ContactLast] + 1e-3;
            const bool listed = at < rows.size() && rows[at][0] == place &&
                                std::fabs(std::stod(rows[at][9]) - eclipse.at[ContactMaximum]) < 0.5;
            if (!listed) {
                // Seen here only while the Sun is up between the contacts,
                // or at a contact as it rises or sets.
                ++extra;
                const bool edge = std::fabs(eclipse.altitude[ContactFirst]) < 1.5 ||
                                  std::fabs(eclipse.altitude[ContactLast]) < 1.5 ||
                                  (!eclipse.aboveHorizon[ContactFirst] && !eclipse.aboveHorizon[ContactLast]);
                EXPECT_TRUE(edge) << place << " made up: " << eclipse.at[ContactMaximum];
                continue;
            }
            const auto& f = rows[at++];
            SCOPED_TRACE(place + " " + f[9]);
            ++seen;
            const char* kinds[] = {"none", "partial", "annular", "total"};
            // At the edge of the central path a central phase of seconds
            // comes and goes with a hundred metres of the Moon's radius.
            const double centralSeconds = (eclipse.at[ContactThird] - eclipse.at[ContactSecond]) * secondsPerDay;
            if (kinds[eclipse.kind] != f[3]) {
                const bool edge = centralSeconds < pathEdgeSeconds || (f[7].empty() && std::stod(f[4]) > 0.999);
                EXPECT_TRUE(edge) << kinds[eclipse.kind] << " " << f[3];
                ++pathEdges;
                continue;
            }
            // A graze, where the Moon's limb just touches the Sun's, has
            // contacts as uncertain as the limb.
            const double reach = eclipse.magnitude < grazeMagnitude ? grazeReach : 1.0;
            const int columns[solarContactCount] = {5, 7, 9, 11, 13};
            for (int contact = 0; contact < solarContactCount; ++contact) {
                const std::string& when = f[columns[contact]];
                if (when.empty()) {
                    EXPECT_TRUE(std::isnan(eclipse.at[contact])) << contact;
                    continue;
                }
                const double minutes = std::fabs(eclipse.at[contact] - std::stod(when)) * minutesPerDay;
                const bool central = contact == ContactSecond || contact == ContactThird;
                EXPECT_LE(minutes, central ? 20.0 / 60.0 : reach) << contact;
                if (central) {
                    worstCentral = std::fmax(worstCentral, minutes);
                } else if (reach == 1.0) {
                    worst = std::fmax(worst, minutes);
                }
                // The Sun climbs or sinks by up to a quarter of a degree a
                // minute: the altitude is held at the contact's own instant.
                constexpr double mostDegreesAMinute = 0.25;
                const double altitude = std::fabs(eclipse.altitude[contact] - std::stod(f[columns[contact] + 1])) -
                                        mostDegreesAMinute * minutes;
                EXPECT_LE(altitude, 0.02) << contact;
                worstAltitude = std::fmax(worstAltitude, altitude);
            }
            if (!f[7].empty()) {
                const double theirs = (std::stod(f[11]) - std::stod(f[7])) * secondsPerDay;
                (eclipse.kind == SolarTotal ? totalLonger : annularLonger) += centralSeconds - theirs;
                ++(eclipse.kind == SolarTotal ? totals : annulars);
            }
            const double obscuration = std::fabs(eclipse.obscuration - std::stod(f[4]));
            EXPECT_LE(obscuration, 0.01);
            worstObscuration = std::fmax(worstObscuration, obscuration);
        }
        while (at < rows.size() && rows[at][0] == place) {
            ADD_FAILURE() << place << " missed: " << rows[at][9];
            ++at;
        }
    }
    EXPECT_GT(seen, 1000);
    EXPECT_LE(pathEdges, 2);
    // The least radius makes a total phase shorter and an annular one
    // longer, by a few seconds.
    ASSERT_GT(totals, 5);
    ASSERT_GT(annulars, 5);
    EXPECT_LT(totalLonger / totals, -1.5);
    EXPECT_GT(annularLonger / annulars, 1.5);
    RecordProperty("total_longer_seconds", std::to_string(totalLonger / totals));
    RecordProperty("annular_longer_seconds", std::to_string(annularLonger / annulars));
    RecordProperty("kinds_at_the_path_edge", std::to_string(pathEdges));
    RecordProperty("seen", std::to_string(seen));
    RecordProperty("seen_here_alone", std::to_string(extra));
    RecordProperty("worst_contact_minutes", std::to_string(worst));
    RecordProperty("worst_central_seconds", std::to_string(worstCentral * 60.0));
    RecordProperty("worst_obscuration", std::to_string(worstObscuration));
    RecordProperty("worst_altitude", std::to_string(worstAltitude));
}
