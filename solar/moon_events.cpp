// The Moon's day, found by stepping an hour at a time through the date on
// its clock and bisecting each step in which the upper limb crosses the
// horizon or the Moon crosses the meridian; the Moon moves too fast for the
// Sun's way of solving around one transit.
#include "solar/moon_events.h"

#include "calendar/time_units.h"
#include "solar/apparent_moon.h"
#include "solar/apparent_sun.h"
#include "solar/solar_constants.h"
#include "solar/sun_longitude.h"

#include <cmath>

namespace {

constexpr double k = degreesToRadians;
constexpr double earthRadius = 6378.14;   // kilometres, equatorial
constexpr double moonRadius = 1737.4;     // kilometres
constexpr double kilometresPerAu = 149597870.7;
constexpr double refraction = 34.0 / 60.0;  // degrees at the horizon
constexpr double j2000 = 2451545.0;
constexpr double siderealRate = 360.98564736629;  // degrees a day
constexpr int steps = 24;                 // of an hour through the day
constexpr int bisections = 24;            // an hour down to a fifth of a millisecond
constexpr double fullTurn = 360.0;
constexpr double quarterTurn = 90.0;

double clampUnit(double x) { return x > 1.0 ? 1.0 : x < -1.0 ? -1.0 : x; }

// The Moon as a place sees it.
struct Seen {
    double altitude;    // degrees, topocentric, unrefracted
    double hourAngle;   // degrees, [-180, 180)
    double semiDiameter;
    double azimuth;     // degrees east of north
};

// The Moon's place through a day, taken every few hours and interpolated
// between (four points, a cubic), so that the hundreds of times a day is
// searched cost a few operations each instead of the series.
constexpr int trackPoints = 7;
constexpr double trackStep = 6.0 / 24.0;  // days
struct Track {
    double first;  // Julian day of the first point
    double ra[trackPoints];  // degrees, unwrapped
    double dec[trackPoints];
    double distance[trackPoints];
};

Track trackFrom(double start) {
    Track track;
    track.first = start - trackStep;
    for (int i = 0; i < trackPoints; ++i) {
        const ApparentMoon moon = apparentMoon(track.first + i * trackStep);
        track.ra[i] = moon.rightAscension;
        if (i > 0) track.ra[i] = track.ra[i - 1] + halfTurnAngle(track.ra[i] - track.ra[i - 1]);
        track.dec[i] = moon.declination;
        track.distance[i] = moon.distance;
    }
    return track;
}

// Lagrange's cubic through the four points around `x` (in steps from the
// first point).
double cubic(const double (&values)[trackPoints], double x) {
    int base = static_cast<int>(std::floor(x)) - 1;
    if (base < 0) base = 0;
    if (base > trackPoints - 4) base = trackPoints - 4;
    double total = 0.0;
    for (int i = 0; i < 4; ++i) {
        double weight = 1.0;
        for (int j = 0; j < 4; ++j) {
            if (j != i) weight *= (x - (base + j)) / (i - j);
        }
        total += weight * values[base + i];
    }
    return total;
}

struct Place {
    double rightAscension;
    double declination;
    double distance;
};

Place placeOn(const Track* track, double julianDay) {
    if (track != nullptr) {
        const double x = (julianDay - track->first) / trackStep;
        if (x >= 0.0 && x <= trackPoints - 1) {
            return {cubic(track->ra, x), cubic(track->dec, x), cubic(track->distance, x)};
        }
    }
    const ApparentMoon moon = apparentMoon(julianDay);
    return {moon.rightAscension, moon.declination, moon.distance};
}

Seen seenFrom(double latitude, double longitude, double julianDay, const Track* track = nullptr) {
    const Place moon = placeOn(track, julianDay);
    const double sidereal = 280.46061837 + siderealRate * (julianDay - j2000);
    Seen seen;
    seen.hourAngle = halfTurnAngle(sidereal + longitude - moon.rightAscension);
    const double phi = latitude * k;
    const double delta = moon.declination * k;
    const double h = seen.hourAngle * k;
    const double geocentric = std::asin(clampUnit(std::sin(phi) * std::sin(delta) +
                                                  std::cos(phi) * std::cos(delta) * std::cos(h)));
    // The parallax lowers the Moon by up to a degree (Meeus 40).
    const double parallax = std::asin(clampUnit(earthRadius / moon.distance));
    seen.altitude = (geocentric - std::asin(clampUnit(std::sin(parallax) * std::cos(geocentric)))) * radiansToDegrees;
    seen.semiDiameter = std::asin(clampUnit(moonRadius / moon.distance)) * radiansToDegrees;
    const double fromSouth = std::atan2(std::sin(h), std::cos(h) * std::sin(phi) - std::tan(delta) * std::cos(phi));
    seen.azimuth = std::fmod(fromSouth * radiansToDegrees + 180.0 + fullTurn, fullTurn);
    return seen;
}

// The upper limb's height above the refracted horizon, degrees.
double aboveHorizon(double latitude, double longitude, double julianDay, double dip, const Track& track) {
    const Seen seen = seenFrom(latitude, longitude, julianDay, &track);
    return seen.altitude + seen.semiDiameter + refraction + dip;
}

template <typename F>
double bisect(F value, double from, double to) {
    const bool risingAtFrom = value(from) < 0.0;
    for (int i = 0; i < bisections; ++i) {
        const double middle = (from + to) / 2.0;
        if ((value(middle) < 0.0) == risingAtFrom) {
            from = middle;
        } else {
            to = middle;
        }
    }
    return (from + to) / 2.0;
}

double sunLongitude(double julianDay) { return sunApparentLongitude(julianDay); }

}  // namespace

void moonAltitudeAzimuth(double latitude, double longitude, double julianDay, double& altitude,
                         double& azimuth) {
    const Seen seen = seenFrom(latitude, longitude, julianDay);
    altitude = seen.altitude;
    azimuth = seen.azimuth;
}

void computeMoonDay(double latitude, double longitude, double zoneHours, const CivilDate& date,
                    double horizonDip, MoonDay& day) {
    day = MoonDay{};
    double start = julianDayOfDate(date.year, date.month, date.day) - zoneHours / hoursPerDay;
    if (!std::isfinite(start)) start = j2000;
    const double step = 1.0 / steps;
    const Track track = trackFrom(start);
    auto height = [&](double jd) { return aboveHorizon(latitude, longitude, jd, horizonDip, track); };
    auto meridian = [&](double jd) { return seenFrom(latitude, longitude, jd, &track).hourAngle; };
    bool risen = false;
    bool set = false;
    bool transited = false;
    bool everAbove = false;
    bool everBelow = false;
    double before = height(start);
    double angleBefore = meridian(start);
    for (int i = 0; i < steps; ++i) {
        const double from = start + i * step;
        const double to = from + step;
        const double after = height(to);
        const double angleAfter = meridian(to);
        (before >= 0.0 ? everAbove : everBelow) = true;
        // The height through the step as a parabola through its ends and
        // middle: a dip below the horizon (or a rise above it) shorter than
        // the step shows as a turn between the ends of the same sign.
        const double middle = height(from + step / 2.0);
        (middle >= 0.0 ? everAbove : everBelow) = true;
        double turnAt = -1.0;  // where the parabola turns, within the step
        const double a = (before + after) / 2.0 - middle;
        const double b = (after - before) / 2.0;
        if (a != 0.0) {
            const double x = -b / (2.0 * a);  // -1 at `from`, +1 at `to`
            if (x > -1.0 && x < 1.0) turnAt = from + (x + 1.0) / 2.0 * step;
        }
        double riseFrom = from;
        double riseTo = to;
        double setFrom = from;
        double setTo = to;
        if (turnAt > 0.0 && (before >= 0.0) == (after >= 0.0)) {
            const double turned = height(turnAt);
            (turned >= 0.0 ? everAbove : everBelow) = true;
            if ((turned >= 0.0) != (before >= 0.0)) {
                // Two crossings: one on each side of the turn.
                if (before < 0.0) {
                    riseTo = turnAt;
                    setFrom = turnAt;
                } else {
                    setTo = turnAt;
                    riseFrom = turnAt;
                }
                if (!risen) {
                    day.rise = (bisect(height, riseFrom, riseTo) - start) * hoursPerDay;
                    risen = true;
                }
                if (!set) {
                    day.set = (bisect(height, setFrom, setTo) - start) * hoursPerDay;
                    set = true;
                }
            }
        }
        if (!risen && before < 0.0 && after >= 0.0) {
            day.rise = (bisect(height, from, to) - start) * hoursPerDay;
            risen = true;
        }
        if (!set && before >= 0.0 && after < 0.0) {
            day.set = (bisect(height, from, to) - start) * hoursPerDay;
            set = true;
        }
        // The upper culmination: the hour angle passing 0 upward (its jump
        // from +180 to -180 is the lower one).
        if (!transited && angleBefore < 0.0 && angleAfter >= 0.0 && angleAfter - angleBefore < quarterTurn) {
            const double at = bisect(meridian, from, to);
            day.transit = (at - start) * hoursPerDay;
            day.transitAltitude = seenFrom(latitude, longitude, at, &track).altitude;
            transited = true;
        }
        before = after;
        angleBefore = angleAfter;
    }
    (before >= 0.0 ? everAbove : everBelow) = true;
    const MoonState allDay = everAbove && !everBelow   ? MoonStaysAbove
                             : everBelow && !everAbove ? MoonStaysBelow
                                                       : MoonNoneThatDay;
    day.riseState = risen ? MoonHappens : allDay;
    day.setState = set ? MoonHappens : allDay;
    day.transitState = transited ? MoonHappens : MoonNoneThatDay;
}

MoonPhase moonPhaseAt(double julianDay) {
    const ApparentMoon moon = apparentMoon(julianDay);
    const ApparentSun sun = apparentSun(julianDay);
    const double leads = halfTurnAngle(moon.longitude - sunLongitude(julianDay));
    // The elongation and the phase angle (Meeus 48.2, 48.3).
    const double elongation =
        std::acos(clampUnit(std::cos(moon.latitude * k) * std::cos(leads * k)));
    const double sunDistance = sun.distance * kilometresPerAu;
    const double phaseAngle = std::atan2(sunDistance * std::sin(elongation),
                                         moon.distance - sunDistance * std::cos(elongation));
    MoonPhase phase;
    phase.phaseAngle = phaseAngle * radiansToDegrees;
    phase.illumination = (1.0 + std::cos(phaseAngle)) / 2.0;
    phase.waxing = leads > 0.0;
    return phase;
}

double moonNextQuarter(double julianDay, int quarter) {
    auto offset = [&](double jd) {
        return halfTurnAngle(apparentMoon(jd).longitude - sunLongitude(jd) - quarter * quarterTurn);
    };
    constexpr double searchStep = 1.0;  // days: the offset gains about 12 degrees a day
    constexpr int mostSteps = 32;       // more than a month
    double from = julianDay;
    double before = offset(from);
    for (int i = 0; i < mostSteps; ++i) {
        const double to = from + searchStep;
        const double after = offset(to);
        if (before < 0.0 && after >= 0.0 && after - before < quarterTurn) return bisect(offset, from, to);
        from = to;
        before = after;
    }
    return julianDay;
}
