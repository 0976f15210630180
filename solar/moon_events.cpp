// The Moon's day, found by stepping an hour at a time through the date on
// its clock and solving each step in which the upper limb crosses the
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
constexpr double earthRadius = solarEarthRadius;
constexpr double moonRadius = solarMoonRadius;
constexpr int mostRootSteps = 24;         // of false position; a handful is the rule
constexpr double fullTurn = 360.0;
constexpr double quarterTurn = 90.0;

// The Moon as a place sees it.
struct Seen {
    double altitude;    // degrees, topocentric, unrefracted
    double hourAngle;   // degrees, [-180, 180)
    double semiDiameter;
    double azimuth;     // degrees east of north
    double distance;    // kilometres from the observer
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

// The Moon's place at a point of the grid, from the memory when a day
// before worked it out. The track's points stand on a fixed grid of
// universal time, so the days of a table share four of each day's seven,
// and a place is the same whichever day asked for it first.
ApparentMoon moonOnGrid(double julianDay, MoonMemory& memory) {
    for (int i = 0; i < memory.used; ++i) {
        if (memory.julianDay[i] == julianDay) return memory.moon[i];
    }
    const ApparentMoon moon = apparentMoon(julianDay);
    const int at = memory.next;
    memory.julianDay[at] = julianDay;
    memory.moon[at] = moon;
    memory.next = (at + 1) % moonRememberedRoom;
    if (memory.used < moonRememberedRoom) ++memory.used;
    return moon;
}

// A track over the day from `start`: the grid point before it, less a
// step, through six steps on (a day and a half).
Track trackFrom(double start, MoonMemory& memory) {
    Track track;
    track.first = std::floor(start / trackStep) * trackStep - trackStep;
    for (int i = 0; i < trackPoints; ++i) {
        const ApparentMoon moon = moonOnGrid(track.first + i * trackStep, memory);
        track.ra[i] = moon.rightAscension;
        if (i > 0) track.ra[i] = track.ra[i - 1] + halfTurnAngle(track.ra[i] - track.ra[i - 1]);
        track.dec[i] = moon.declination;
        track.distance[i] = moon.distance;
    }
    return track;
}

// Lagrange's cubic through the four points around `x` (in steps from the
// first point): the four weights, and where they start.
struct Weights {
    int base;
    double of[4];
};

Weights weightsAt(double x) {
    Weights w;
    w.base = static_cast<int>(std::floor(x)) - 1;
    if (w.base < 0) w.base = 0;
    if (w.base > trackPoints - 4) w.base = trackPoints - 4;
    const double u = x - w.base;  // 0 to 3 across the four points
    const double u0 = u;
    const double u1 = u - 1.0;
    const double u2 = u - 2.0;
    const double u3 = u - 3.0;
    w.of[0] = -u1 * u2 * u3 / 6.0;
    w.of[1] = u0 * u2 * u3 / 2.0;
    w.of[2] = -u0 * u1 * u3 / 2.0;
    w.of[3] = u0 * u1 * u2 / 6.0;
    return w;
}

double cubic(const double (&values)[trackPoints], const Weights& w) {
    return w.of[0] * values[w.base] + w.of[1] * values[w.base + 1] + w.of[2] * values[w.base + 2] +
           w.of[3] * values[w.base + 3];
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
            const Weights w = weightsAt(x);
            return {cubic(track->ra, w), cubic(track->dec, w), cubic(track->distance, w)};
        }
    }
    const ApparentMoon moon = apparentMoon(julianDay);
    return {moon.rightAscension, moon.declination, moon.distance};
}

// The observer's place from the Earth's centre, in equatorial radii, at
// the level of the ellipsoid.
struct Observer {
    double sinPhi;  // of the latitude, the local vertical's
    double cosPhi;
    double rhoSin;  // of the geocentric latitude, times the distance
    double rhoCos;
};

Observer observerAt(double latitude) {
    const double phi = latitude * k;
    const SolarGeocentric place = solarGeocentricOf(latitude);
    return {std::sin(phi), std::cos(phi), place.rhoSin, place.rhoCos};
}

// The Moon seen from an observer, the place's trigonometry worked out once
// for the day's hundreds of instants.
Seen seenFrom(const Observer& observer, double longitude, double julianDay, const Track* track = nullptr,
             bool withAzimuth = false) {
    const Place moon = placeOn(track, julianDay);
    const double sidereal = solarMeanSidereal(julianDay);
    Seen seen;
    seen.hourAngle = halfTurnAngle(sidereal + longitude - moon.rightAscension);
    const double delta = moon.declination * k;
    const double h = seen.hourAngle * k;
    // The Moon from the observer, in equatorial radii: x toward the
    // meridian on the equator, y toward the west, z toward the pole.
    const double d = moon.distance / earthRadius;
    const double x = d * std::cos(delta) * std::cos(h) - observer.rhoCos;
    const double y = d * std::cos(delta) * std::sin(h);
    const double z = d * std::sin(delta) - observer.rhoSin;
    const double r = std::sqrt(x * x + y * y + z * z);
    seen.altitude = solarAltitudeOf(x, z, r, observer.sinPhi, observer.cosPhi);
    // A quarter of a degree, from the observer's distance: the sine and the
    // angle differ by a part in a hundred thousand.
    seen.semiDiameter = moonRadius / (r * earthRadius) * radiansToDegrees;
    seen.distance = r * earthRadius;
    seen.azimuth = 0.0;
    if (!withAzimuth) return seen;
    seen.azimuth = solarHorizontalOf(x, y, z, observer.sinPhi, observer.cosPhi).azimuth;
    return seen;
}

// The upper limb's height above the refracted horizon, degrees.
double limbAbove(const Seen& seen, double dip) {
    return seen.altitude + seen.semiDiameter + solarHorizonRefraction + dip;
}

// The root of `value` between `from` and `to`, where it changes sign: false
// position with the Illinois step (the end that stays has its value halved),
// a handful of evaluations to a hundredth of a second.
template <typename F>
double rootBetween(F value, double from, double to) {
    constexpr double closeEnough = 1e-7;  // days
    double a = from;
    double b = to;
    double fa = value(a);
    double fb = value(b);
    if (fa == 0.0) return a;
    if (fb == 0.0 || (fa < 0.0) == (fb < 0.0)) return b;
    int kept = 0;  // which end stayed last: -1 a, +1 b
    for (int i = 0; i < mostRootSteps && b - a > closeEnough; ++i) {
        const double c = b - fb * (b - a) / (fb - fa);
        const double fc = value(c);
        if (fc == 0.0) return c;
        if ((fc < 0.0) == (fa < 0.0)) {
            a = c;
            fa = fc;
            if (kept == 1) fb /= 2.0;
            kept = 1;
        } else {
            b = c;
            fb = fc;
            if (kept == -1) fa /= 2.0;
            kept = -1;
        }
    }
    return b - fb * (b - a) / (fb - fa);
}

// The Julian day (universal time) of 0:00 of the date on its clock.
double startOfDate(const CivilDate& date, double zoneHours) {
    const double start = julianDayOfDate(date.year, date.month, date.day) - zoneHours / hoursPerDay;
    return std::isfinite(start) ? start : solarJ2000;
}

}  // namespace

void moonAltitudeAzimuth(double latitude, double longitude, double julianDay, double& altitude,
                         double& azimuth) {
    const Seen seen = seenFrom(observerAt(latitude), longitude, julianDay, nullptr, true);
    altitude = seen.altitude;
    azimuth = seen.azimuth;
}

namespace {

// The crossings of one kind, in time order, as many as a date can hold.
struct Crossings {
    double at[moonMostCrossings];
    int count;
};

void addCrossing(Crossings& crossings, double at) {
    if (crossings.count < moonMostCrossings) crossings.at[crossings.count++] = at;
}

}  // namespace

void computeMoonDay(double latitude, double longitude, double zoneHours, const CivilDate& date,
                    double horizonDip, MoonMemory& memory, MoonDay& day, const MoonSpan& span) {
    day = MoonDay{};
    const double dateStart = startOfDate(date, zoneHours);
    double hoursLong = span.to - span.from;
    const bool spanKnown = std::isfinite(hoursLong) && hoursLong >= 1.0 && hoursLong <= 2.0 * hoursPerDay;
    const double start = dateStart + (spanKnown ? span.from : 0.0) / hoursPerDay;
    if (!spanKnown) hoursLong = hoursPerDay;
    // Steps of an hour or a little less across the span.
    const int count = static_cast<int>(std::ceil(hoursLong - 1e-9));
    const double step = hoursLong / count / hoursPerDay;
    const Track track = trackFrom(start, memory);
    const Observer observer = observerAt(latitude);
    auto height = [&](double jd) { return limbAbove(seenFrom(observer, longitude, jd, &track), horizonDip); };
    auto meridian = [&](double jd) { return seenFrom(observer, longitude, jd, &track).hourAngle; };
    Crossings rises{};
    Crossings sets{};
    bool transited = false;
    bool everAbove = false;
    bool everBelow = false;
    // The height above the horizon and the hour angle at one instant, from
    // one place of the Moon.
    auto both = [&](double jd, double& angle) {
        const Seen seen = seenFrom(observer, longitude, jd, &track);
        angle = seen.hourAngle;
        return limbAbove(seen, horizonDip);
    };
    double angleBefore = 0.0;
    double before = both(start, angleBefore);
    for (int i = 0; i < count; ++i) {
        const double from = start + i * step;
        const double to = from + step;
        double angleAfter = 0.0;
        const double after = both(to, angleAfter);
        const double middle = height(from + step / 2.0);
        (before >= 0.0 ? everAbove : everBelow) = true;
        (middle >= 0.0 ? everAbove : everBelow) = true;
        // The height through the step as a parabola through its ends and
        // middle: a dip below the horizon (or a rise above it) shorter than
        // the step shows as a turn between the ends of the same sign.
        const double a = (before + after) / 2.0 - middle;
        const double b = (after - before) / 2.0;
        double turnAt = -1.0;
        if (a != 0.0) {
            const double x = -b / (2.0 * a);  // -1 at `from`, +1 at `to`
            if (x > -1.0 && x < 1.0) turnAt = from + (x + 1.0) / 2.0 * step;
        }
        if (turnAt > 0.0 && (before >= 0.0) == (after >= 0.0)) {
            const double turned = height(turnAt);
            (turned >= 0.0 ? everAbove : everBelow) = true;
            if ((turned >= 0.0) != (before >= 0.0)) {
                // Two crossings, one on each side of the turn, in time order.
                const double first = rootBetween(height, from, turnAt);
                const double second = rootBetween(height, turnAt, to);
                addCrossing(before < 0.0 ? rises : sets, (first - dateStart) * hoursPerDay);
                addCrossing(before < 0.0 ? sets : rises, (second - dateStart) * hoursPerDay);
            }
        } else if ((before >= 0.0) != (after >= 0.0)) {
            addCrossing(before < 0.0 ? rises : sets, (rootBetween(height, from, to) - dateStart) * hoursPerDay);
        }
        // The upper meridian crossing: the hour angle passing 0 upward (its
        // jump from +180 to -180 is the lower one).
        if (!transited && angleBefore < 0.0 && angleAfter >= 0.0 && angleAfter - angleBefore < quarterTurn) {
            const double at = rootBetween(meridian, from, to);
            day.transit = (at - dateStart) * hoursPerDay;
            day.transitAltitude = seenFrom(observer, longitude, at, &track).altitude;
            transited = true;
        }
        before = after;
        angleBefore = angleAfter;
    }
    (before >= 0.0 ? everAbove : everBelow) = true;
    const EventState allDay = everAbove && !everBelow   ? StaysAbove
                             : everBelow && !everAbove ? StaysBelow
                                                       : NoneThatDay;
    day.rise = rises.count > 0 ? rises.at[0] : 0.0;
    day.set = sets.count > 0 ? sets.at[0] : 0.0;
    auto azimuthAt = [&](double hours) {
        return seenFrom(observer, longitude, dateStart + hours / hoursPerDay, &track, true).azimuth;
    };
    if (rises.count > 0) day.riseAzimuth = azimuthAt(day.rise);
    if (sets.count > 0) day.setAzimuth = azimuthAt(day.set);
    day.riseAgain = rises.count > 1 ? rises.at[1] : 0.0;
    day.setAgain = sets.count > 1 ? sets.at[1] : 0.0;
    day.riseState = rises.count > 0 ? Happens : allDay;
    day.setState = sets.count > 0 ? Happens : allDay;
    day.riseAgainState = rises.count > 1 ? Happens : NoneThatDay;
    day.setAgainState = sets.count > 1 ? Happens : NoneThatDay;
    day.transitState = transited ? Happens : NoneThatDay;
    // At 12:00 of the date's clock, from the day's track.
    const double noon = dateStart + 0.5;
    day.distance = placeOn(&track, noon).distance;
    day.observerDistance = seenFrom(observer, longitude, noon, &track).distance;
}

void moonPath(double latitude, double longitude, double zoneHours, const CivilDate& date, const double* hours,
              int count, MoonMemory& memory, MoonPathPoint* points) {
    const double start = startOfDate(date, zoneHours);
    const Track track = trackFrom(start, memory);
    const Observer observer = observerAt(latitude);
    // The lit part on the whole hours around the moments, reused while they
    // stay in one hour.
    double hourBefore = 0.0;
    double litBefore = 0.0;
    double litAfter = 0.0;
    bool known = false;
    for (int i = 0; i < count; ++i) {
        const double jd = start + hours[i] / hoursPerDay;
        const Seen seen = seenFrom(observer, longitude, jd, &track, true);
        const double hour = std::floor(hours[i]);
        if (!known || hour != hourBefore) {
            hourBefore = hour;
            litBefore = moonPhaseAt(start + hour / hoursPerDay).illumination;
            litAfter = moonPhaseAt(start + (hour + 1.0) / hoursPerDay).illumination;
            known = std::isfinite(hour);
        }
        const double part = hours[i] - hour;
        points[i] = {seen.altitude, seen.azimuth, litBefore + (litAfter - litBefore) * part};
    }
}

MoonPhase moonPhaseAt(double julianDay) {
    const ApparentMoon moon = apparentMoon(julianDay);
    const ApparentSun sun = apparentSun(julianDay);
    const double leads = halfTurnAngle(moon.longitude - sunApparentLongitudeAt(julianDay, sun.distance));
    // The elongation and the phase angle (Meeus 48.2, 48.3).
    const double elongation =
        std::acos(solarClampUnit(std::cos(moon.latitude * k) * std::cos(leads * k)));
    const double sunDistance = sun.distance * kilometresPerAu;
    const double phaseAngle = std::atan2(sunDistance * std::sin(elongation),
                                         moon.distance - sunDistance * std::cos(elongation));
    MoonPhase phase;
    phase.phaseAngle = phaseAngle * radiansToDegrees;
    phase.illumination = (1.0 + std::cos(phaseAngle)) / 2.0;
    phase.waxing = leads > 0.0;
    phase.leads = leads;
    return phase;
}

namespace {

// How far the Moon's longitude leads the Sun's past a quarter's, degrees,
// [-180, 180).
double pastQuarter(double julianDay, int quarter) {
    return halfTurnAngle(apparentMoon(julianDay).longitude - sunApparentLongitude(julianDay) - quarter * quarterTurn);
}


// The quarter solved by the secant from where the mean synodic rate puts
// it: five or six steps to a millisecond.
double solveQuarter(double julianDay, int quarter) {
    constexpr double meanRate = fullTurn / 29.530588853;  // degrees a day the Moon gains on the Sun
    constexpr double closeEnough = 1e-8;                   // days
    constexpr int mostSteps = 12;
    double togo = -pastQuarter(julianDay, quarter);
    if (togo <= 0.0) togo += fullTurn;
    for (int month = 0; month < 2; ++month) {
        double t0 = julianDay + togo / meanRate + month * fullTurn / meanRate;
        double f0 = pastQuarter(t0, quarter);
        double t1 = t0 - f0 / meanRate;
        for (int i = 0; i < mostSteps && std::fabs(t1 - t0) > closeEnough; ++i) {
            const double f1 = pastQuarter(t1, quarter);
            const double t2 = f1 != f0 ? t1 - f1 * (t1 - t0) / (f1 - f0) : t1;
            t0 = t1;
            f0 = f1;
            t1 = t2;
        }
        // Started just after a quarter, the estimate may fall back on it.
        if (t1 > julianDay && std::isfinite(t1)) return t1;
    }
    return julianDay;
}

}  // namespace

double moonNextQuarter(double julianDay, int quarter, MoonMemory& memory) {
    if (quarter < 0 || quarter > 3) quarter = 0;
    // The last answer holds for every instant between where it was asked
    // and the quarter it found.
    if (memory.quarterKnown[quarter] && julianDay >= memory.quarterFrom[quarter] &&
        julianDay < memory.quarterAt[quarter]) {
        return memory.quarterAt[quarter];
    }
    const double at = solveQuarter(julianDay, quarter);
    memory.quarterKnown[quarter] = true;
    memory.quarterFrom[quarter] = julianDay;
    memory.quarterAt[quarter] = at;
    return at;
}

namespace {

// The name at an instant where the Moon leads the Sun by `leads` degrees.
MoonPhaseName phaseNameOf(double julianDay, double leads, MoonMemory& memory) {
    const double fromNew = leads < 0.0 ? leads + fullTurn : leads;
    const int nearest = static_cast<int>(std::floor(fromNew / quarterTurn + 0.5)) % 4;
    constexpr double withinDays = 1.0;
    if (moonNextQuarter(julianDay - withinDays, nearest, memory) <= julianDay + withinDays) {
        return static_cast<MoonPhaseName>(2 * nearest);
    }
    return static_cast<MoonPhaseName>(2 * static_cast<int>(fromNew / quarterTurn) + 1);
}

}  // namespace

MoonPhaseName moonPhaseNameAt(double julianDay, MoonMemory& memory) {
    return phaseNameOf(julianDay, halfTurnAngle(apparentMoon(julianDay).longitude - sunApparentLongitude(julianDay)),
                       memory);
}

const char* moonPhaseWord(MoonPhaseName name) {
    switch (name) {
    case MoonNew: return "new";
    case MoonWaxingCrescent: return "waxing_crescent";
    case MoonFirstQuarter: return "first_quarter";
    case MoonWaxingGibbous: return "waxing_gibbous";
    case MoonFull: return "full";
    case MoonWaningGibbous: return "waning_gibbous";
    case MoonLastQuarter: return "last_quarter";
    default: return "waning_crescent";
    }
}

void computeMoonAnswer(double latitude, double longitude, double zoneHours, const CivilDate& date,
                       double horizonDip, int momentGiven, double momentHours, MoonMemory& memory, MoonDay& day,
                       const MoonSpan& span) {
    computeMoonDay(latitude, longitude, zoneHours, date, horizonDip, memory, day, span);
    const double start = startOfDate(date, zoneHours);
    // The principal phases to come after the wall clock's midnight.
    const double spanStart = std::isfinite(span.from) ? start + span.from / hoursPerDay : start;
    const double noon = start + 0.5;
    const MoonPhase phase = moonPhaseAt(noon);
    day.illumination = phase.illumination;
    day.phaseAngle = phase.phaseAngle;
    day.waxing = phase.waxing ? 1.0 : 0.0;
    day.phaseName = phaseNameOf(noon, phase.leads, memory);
    double* const next[4] = {&day.nextNew, &day.nextFirstQuarter, &day.nextFull, &day.nextLastQuarter};
    for (int quarter = 0; quarter < 4; ++quarter) {
        *next[quarter] = (moonNextQuarter(spanStart, quarter, memory) - start) * hoursPerDay;
    }
    const MoonApsis perigee = moonNextApsis(spanStart, false, memory.apsides);
    const MoonApsis apogee = moonNextApsis(spanStart, true, memory.apsides);
    day.nextPerigee = (perigee.julianDay - start) * hoursPerDay;
    day.perigeeDistance = perigee.distance;
    day.nextApogee = (apogee.julianDay - start) * hoursPerDay;
    day.apogeeDistance = apogee.distance;
    if (momentGiven) {
        const double moment = start + momentHours / hoursPerDay;
        moonAltitudeAzimuth(latitude, longitude, moment, day.altitude, day.azimuth);
        const MoonPhase then = moonPhaseAt(moment);
        day.illuminationMoment = then.illumination;
        day.phaseNameMoment = phaseNameOf(moment, then.leads, memory);
    }
}
