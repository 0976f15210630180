// The precise events. The Sun's place is taken at three instants, a day
// apart around 12:00 local mean time of the day whose transit is nearest
// 12:00 of the date's clock, and interpolated between them
// (Meeus, Astronomical Algorithms, chapter 3), so that each event is found
// with the place at its own time (chapter 15): the hour angle at which the
// Sun has the event's altitude is solved again at each new time until the
// time settles, with bisection of the altitude as the fallback.
#include "solar/precise_events.h"

#include "solar/apparent_sun.h"
#include "solar/solar_constants.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double k = degreesToRadians;
constexpr double degreesPerHour = 15.0;
constexpr double halfDay = 0.5;                   // days

// Altitudes of the Sun's centre at the events, degrees, as seen from the
// surface: the refraction and the semi-diameter for sunrise and sunset, the
// centre for the others. Each gets the solar parallax added, since the
// place is the Earth's centre's.
constexpr double semiDiameter = 0.26645;       // degrees at 1 AU
constexpr double parallax = 8.794 / 3600.0;    // degrees at 1 AU
// The dip of the horizon, minutes of arc per root metre of the eye's height.
constexpr double dipPerRootMetre = 1.76;
constexpr double minutesPerDegree = 60.0;
constexpr double rightAngle = 90.0;
constexpr double halfTurn = 180.0;

// When the time of an event has settled, days (about 0.01 s), and how many
// steps it may take before bisection takes over.
constexpr double settled = 1e-7;
constexpr int mostSteps = 12;
constexpr int bisections = 48;  // half a day down to 2e-15 days

// The Sun's place through the three days, as offsets of the interpolation.
struct Track {
    double meanNoon;  // Julian day of 12:00 local mean time of the day of the transit
    double days;      // whole days from the date's mean noon to meanNoon
    double alpha0, alphaA, alphaB;  // right ascension at noon, its two day steps; degrees
    double delta0, deltaA, deltaB;  // declination likewise
    double sidereal0;               // apparent sidereal time at noon, degrees
    double longitude;               // degrees east
    double sinPhi, cosPhi;
    double distance;                // astronomical units
};

// Interpolation of three tabulated values a day apart, n days from the
// middle one (Meeus 3.3).
double interpolate(double middle, double a, double b, double n) {
    return middle + n / 2.0 * (a + b + n * (b - a));
}

// The Sun's declination and local hour angle at n days from noon.
struct Place {
    double delta;      // degrees
    double hourAngle;  // degrees, [-180, 180)
};

Place placeAt(const Track& track, double n) {
    const double alpha = interpolate(track.alpha0, track.alphaA, track.alphaB, n);
    Place place;
    place.delta = interpolate(track.delta0, track.deltaA, track.deltaB, n);
    place.hourAngle = halfTurnAngle(track.sidereal0 + solarSiderealRate * n + track.longitude - alpha);
    return place;
}

// Altitude of the Sun at n days from noon, degrees.
double altitudeAt(const Track& track, double n) {
    const Place place = placeAt(track, n);
    return solarAltitude(track.sinPhi, track.cosPhi, place.delta, place.hourAngle);
}

// The Sun's altitude at a lower culmination near n days from noon, where
// the hour angle is 180 degrees.
double lowerCulmination(const Track& track, double n) {
    const double delta = placeAt(track, n).delta * k;
    return std::asin(solarClampUnit(track.sinPhi * std::sin(delta) - track.cosPhi * std::cos(delta))) *
           radiansToDegrees;
}

// How fast the hour angle grows, degrees a day.
double hourAngleRate(const Track& track) {
    return solarSiderealRate - (track.alphaA + track.alphaB) / 2.0;
}

// The transit nearest noon: where the hour angle is 0. Returns days from noon.
double findTransit(const Track& track) {
    const double rate = hourAngleRate(track);
    double n = 0.0;
    for (int step = 0; step < mostSteps; ++step) {
        const double moved = -placeAt(track, n).hourAngle / rate;
        n += moved;
        if (!(std::fabs(moved) > settled)) break;
    }
    return n;
}

// The time at which the altitude crosses `target` between `from` and `to`
// (days from noon), the altitude at `from` being below it, by bisection.
double bisectAltitude(const Track& track, double target, double from, double to) {
    for (int step = 0; step < bisections; ++step) {
        const double middle = (from + to) / 2.0;
        if (altitudeAt(track, middle) < target) {
            from = middle;
        } else {
            to = middle;
        }
    }
    return (from + to) / 2.0;
}

// The lower culmination before the transit, where the hour angle is 180
// degrees. Returns days from noon.
double findNadir(const Track& track, double transit) {
    const double rate = hourAngleRate(track);
    double n = transit - halfDay;
    for (int step = 0; step < mostSteps; ++step) {
        const double moved = halfTurnAngle(halfTurn - placeAt(track, n).hourAngle) / rate;
        n += moved;
        if (!(std::fabs(moved) > settled)) break;
    }
    return n;
}

// The time of an event of altitude `target` on one side of the transit:
// `side` -1 for the morning, +1 for the evening.
double solveEvent(const Track& track, double transit, double target, double side) {
    const double rate = hourAngleRate(track);
    const double sinTarget = std::sin(target * k);
    double n = transit;
    for (int step = 0; step < mostSteps; ++step) {
        const Place place = placeAt(track, n);
        const double c = (sinTarget - track.sinPhi * std::sin(place.delta * k)) /
                         (track.cosPhi * std::cos(place.delta * k));
        if (!(c >= -1.0 && c <= 1.0)) break;  // grazing, or at a pole: bisect
        const double wanted = side * std::acos(c) * radiansToDegrees;
        const double moved = halfTurnAngle(wanted - place.hourAngle) / rate;
        n += moved;
        if (std::fabs(moved) <= settled && std::fabs(n - transit) <= halfDay) return n;
    }
    // The altitude climbs from the lower culmination to the transit and
    // falls after it.
    return side < 0 ? bisectAltitude(track, target, transit - halfDay, transit)
                    : bisectAltitude(track, target, transit + halfDay, transit);
}

// Where an event n days from the date's mean noon falls on the date's
// clock: its hours from 0:00 of the date (negative before it, 24 or more
// after it), and the whole days from the date to the day it falls on.
// Longitudes and zones so absurd that no calendar day holds the sum keep
// some hour of the day, on the date itself.
struct ClockPlace {
    double hours;
    int days;
};

ClockPlace clockPlaceOf(double longitude, double zoneHours, double n) {
    constexpr double mostHours = 1e6;
    const double fromDate = (12.0 - longitude / degreesPerHour) + hoursPerDay * n + zoneHours;
    if (std::fabs(fromDate) < mostHours) {
        return {fromDate, static_cast<int>(std::floor(fromDate / hoursPerDay))};
    }
    // Each term reduced first, so that the sum cannot overflow.
    const double reduced = solarReduceHours(solarReduceHours(12.0 - longitude / degreesPerHour) +
                                            solarReduceHours(hoursPerDay * n) + solarReduceHours(zoneHours));
    return {calendarHoursOfDay(reduced), 0};
}

// The parallax's lift at an apparent altitude of `seen` degrees: what a
// place seen from the Earth's centre adds to one seen from the surface.
double parallaxAt(const Track& track, double seen) {
    return parallax / track.distance * std::cos(seen * k);
}

// The geocentric altitude the solver looks for, for one seen from the
// surface.
double targetOf(const Track& track, double seen) { return seen + parallaxAt(track, seen); }

// The Sun's azimuth at n days from noon, degrees east of north, [0, 360).
double azimuthAt(const Track& track, double n) {
    const Place place = placeAt(track, n);
    return solarHorizontal(track.sinPhi, track.cosPhi, place.delta, place.hourAngle).azimuth;
}

// The whole days between 12:00 local mean time of the date and the mean
// noon nearest 12:00 of the date's clock: 0 wherever the clock keeps within
// half a day of the Sun, +1 or -1 where it is a day off (Kiritimati at
// +14 hours on a longitude of -157, Chatham at +12:45 on -176.6). Absurd
// longitudes and zones are held to two days.
double clockDays(double longitude, double zoneHours) {
    constexpr double mostDays = 2.0;
    const double days = std::round((longitude / degreesPerHour - zoneHours) / hoursPerDay);
    if (std::isnan(days)) return 0.0;
    return std::clamp(days, -mostDays, mostDays);
}

Track makeTrack(double latitude, double longitude, const CivilDate& date, double days) {
    Track track;
    track.days = days;
    track.meanNoon = julianDayOfDate(date.year, date.month, date.day) +
                     (12.0 - longitude / degreesPerHour) / hoursPerDay + track.days;
    const ApparentSun before = apparentSun(track.meanNoon - 1.0);
    const ApparentSun noon = apparentSun(track.meanNoon);
    const ApparentSun after = apparentSun(track.meanNoon + 1.0);
    track.alpha0 = noon.rightAscension;
    track.alphaA = halfTurnAngle(noon.rightAscension - before.rightAscension);
    track.alphaB = halfTurnAngle(after.rightAscension - noon.rightAscension);
    track.delta0 = noon.declination;
    track.deltaA = noon.declination - before.declination;
    track.deltaB = after.declination - noon.declination;
    track.sidereal0 = noon.siderealTime;
    track.longitude = halfTurnAngle(longitude);
    track.sinPhi = std::sin(latitude * k);
    track.cosPhi = std::cos(latitude * k);
    track.distance = noon.distance;
    return track;
}

// The Sun's track around the date's own transit, the one nearest 12:00 of
// the date's clock, and that transit in days from the track's noon. The
// mean noon nearest 12:00 of the clock almost always gives it; where a
// clock is about half a day from its longitude, the transit falls within
// minutes of a midnight, and the equation of time can carry it past that
// midnight into the day before or after: the track then moves a day, back
// to the date.
Track trackOfDate(double latitude, double longitude, double zoneHours, const CivilDate& date,
                  double& transit) {
    const double days = clockDays(longitude, zoneHours);
    Track track = makeTrack(latitude, longitude, date, days);
    transit = findTransit(track);
    const ClockPlace place = clockPlaceOf(longitude, zoneHours, transit + days);
    if (place.days == 1 || place.days == -1) {
        // The transit of the day before or after may be the nearer; where
        // the date holds none (the two fall just either side of it) the
        // nearer to 12:00 is the date's, and at a tie the one found first.
        const Track moved = makeTrack(latitude, longitude, date, days - place.days);
        const double other = findTransit(moved);
        const ClockPlace otherPlace = clockPlaceOf(longitude, zoneHours, other + moved.days);
        if (std::fabs(otherPlace.hours - 12.0) < std::fabs(place.hours - 12.0)) {
            track = moved;
            transit = other;
        }
    }
    return track;
}

// The phase at a geocentric altitude, against the very targets the events
// are solved for (the horizon of sunrise and sunset, then the twilights'),
// so that it changes at the times the events are printed.
SunPhase phaseAt(const Track& track, double horizon, double altitude) {
    const double seen[] = {horizon, sunEventRow(EventCivilAm).altitude,
                           sunEventRow(EventNauticalAm).altitude,
                           sunEventRow(EventAstronomicalAm).altitude};
    const SunPhase phases[] = {PhaseDay, PhaseCivil, PhaseNautical, PhaseAstronomical};
    for (int i = 0; i < 4; ++i) {
        if (altitude >= targetOf(track, seen[i])) return phases[i];
    }
    return PhaseNight;
}

// Days from mean noon of a moment `hours` into the date on the clock of
// `zoneHours`. Any real place and zone (within 24 hours) gives two days
// or less either way; absurd ones are held there, so that the
// interpolation stays finite.
double daysOfMoment(double longitude, double zoneHours, double hours) {
    constexpr double mostDays = 2.0;
    const double n = (hours - zoneHours - (12.0 - longitude / degreesPerHour)) / hoursPerDay;
    return n > mostDays ? mostDays : n < -mostDays ? -mostDays : n;
}

// How far an azimuth has turned past a target, degrees, [-180, 180).
double pastAzimuth(double azimuth, double target) { return halfTurnAngle(azimuth - target); }

// The first two moments of the date's clock, 0:00 to 24:00, at which the
// Sun's centre crosses azimuth `target`, in days from the track's noon:
// the azimuth taken every few minutes and each crossing (not the jump on
// the far side, past the opposite azimuth) solved by bisection. Returns how
// many (0 to 2).
int azimuthCrossings(const Track& track, double longitude, double zoneHours, double target, double (&at)[2]) {
    constexpr int steps = 288;          // five minutes each
    constexpr double farSide = 90.0;    // a turn this big in a step is the jump, not a crossing
    constexpr int halvings = 30;        // to a hundredth of a second
    const double from = daysOfMoment(longitude, zoneHours, 0.0) - track.days;
    const double to = daysOfMoment(longitude, zoneHours, hoursPerDay) - track.days;
    const double step = (to - from) / steps;
    int count = 0;
    double before = pastAzimuth(azimuthAt(track, from), target);
    for (int i = 1; i <= steps && count < 2; ++i) {
        const double n = from + i * step;
        const double after = pastAzimuth(azimuthAt(track, n), target);
        if ((before < 0.0) != (after < 0.0) && std::fabs(after - before) < farSide) {
            double a = n - step;
            double b = n;
            double fa = before;
            for (int h = 0; h < halvings; ++h) {
                const double m = (a + b) / 2.0;
                const double fm = pastAzimuth(azimuthAt(track, m), target);
                if ((fm < 0.0) == (fa < 0.0)) {
                    a = m;
                    fa = fm;
                } else {
                    b = m;
                }
            }
            at[count++] = (a + b) / 2.0;
        }
        before = after;
    }
    return count;
}

// A crossing solved: the altitude seen, its side of the transit and the
// row that holds it.
struct Solved {
    double seen;
    int side;
    int index;
};

int solvedBefore(const Solved* solved, int count, double seen, int side) {
    for (int i = 0; i < count; ++i) {
        if (solved[i].seen == seen && solved[i].side == side) return solved[i].index;
    }
    return -1;
}

}  // namespace

void preciseSunPath(double latitude, double longitude, double zoneHours, const CivilDate& date,
                    double horizonDip, const double* hours, int count, SunPathPoint* points) {
    double transit = 0.0;
    const Track track = trackOfDate(latitude, longitude, zoneHours, date, transit);
    const double horizon = -(solarHorizonRefraction + semiDiameter / track.distance) - horizonDip;
    for (int i = 0; i < count; ++i) {
        const double n = daysOfMoment(longitude, zoneHours, hours[i]) - track.days;
        const double geocentric = altitudeAt(track, n);
        SunPathPoint& point = points[i];
        point.altitude = geocentric - parallaxAt(track, geocentric);
        point.refracted = point.altitude + solarRefraction(point.altitude);
        point.azimuth = azimuthAt(track, n);
        point.phase = phaseAt(track, horizon, geocentric);
    }
}

double preciseHorizonDip(double metres) {
    return metres > 0.0 ? dipPerRootMetre * std::sqrt(metres) / minutesPerDegree : 0.0;
}

void computePreciseSunEvents(double latitude, double longitude, double zoneHours,
                            const CivilDate& date, const PreciseAsk& ask, SunDay& day) {
    double transit = 0.0;
    const Track track = trackOfDate(latitude, longitude, zoneHours, date, transit);
    const double transitDelta = placeAt(track, transit).delta;
    // The Sun's highest and lowest altitudes around the transit: at it, and
    // at the lower culminations half a day before and after.
    const double highest = altitudeAt(track, transit);
    const double lowest[2] = {lowerCulmination(track, transit - halfDay),
                              lowerCulmination(track, transit + halfDay)};
    const double horizon = -(solarHorizonRefraction + semiDiameter / track.distance) - ask.horizonDip;

    const SunAsked asked{ask.chosen, ask.momentGiven != 0, false, ask.azimuthCount};
    double risen[2] = {0.0, 0.0};  // hours of the day the Sun is up, before and after the transit
    Solved solved[sunEventCount];
    int solvedCount = 0;
    for (int i = 0; i < sunEventCount; ++i) {
        day.value[i] = 0.0;
        day.state[i] = Happens;
        day.dayShift[i] = 0;
    }
    for (const SunEventRow& row : sunEventRows) {
        double& time = day.value[row.index];
        if (row.body != BodySun) continue;
        if (row.rule == PreciseNadir) {
            const double n = findNadir(track, transit);
            const ClockPlace place = clockPlaceOf(longitude, zoneHours, n + track.days);
            time = place.hours;
            day.dayShift[row.index] = place.days;
            if (row.angle >= 0) day.value[row.angle] = lowerCulmination(track, n);
            continue;
        }
        if (row.rule == PreciseAzimuth) {
            // The crossing's row finds it and its altitude's row.
            if (row.slot >= ask.azimuthCount || row.kind != SunHours) continue;
            double crossings[2] = {0.0, 0.0};
            const int count = azimuthCrossings(track, longitude, zoneHours, ask.azimuths[row.slot], crossings);
            const int which = row.side < 0 ? 0 : 1;
            const EventState state = which < count ? Happens : NoneThatDay;
            day.state[row.index] = state;
            if (row.angle >= 0) day.state[row.angle] = state;
            if (state != Happens) continue;
            const double n = crossings[which];
            const ClockPlace place = clockPlaceOf(longitude, zoneHours, n + track.days);
            time = place.hours;
            day.dayShift[row.index] = place.days;
            const double geocentric = altitudeAt(track, n);
            if (row.angle >= 0) day.value[row.angle] = geocentric - parallaxAt(track, geocentric);
            continue;
        }
        if (row.rule == PreciseOwn || row.rule == PreciseMoment || !sunRowAsked(row, asked)) continue;
        const bool atHorizon = row.rule == PreciseHorizon;
        const double seen = atHorizon                   ? horizon
                            : row.rule == PreciseChosen ? ask.altitudes[row.slot]
                                                        : row.altitude;
        // A crossing already solved for an earlier row (blue hour opens at
        // civil twilight, and golden hour where blue hour ends) is copied.
        const int same = solvedBefore(solved, solvedCount, seen, row.side);
        if (same >= 0) {
            time = day.value[same];
            day.state[row.index] = day.state[same];
            day.dayShift[row.index] = day.dayShift[same];
            const int azimuth = sunEventRow(same).azimuth;
            if (row.azimuth >= 0 && azimuth >= 0) {
                day.value[row.azimuth] = day.value[azimuth];
                day.state[row.azimuth] = day.state[azimuth];
            }
            continue;
        }
        if (solvedCount < sunEventCount) solved[solvedCount++] = {seen, row.side, row.index};
        const double target = targetOf(track, seen);
        const int half = row.side < 0 ? 0 : 1;
        EventState state = Happens;
        if (target > highest) state = StaysBelow;
        if (target < lowest[half]) state = StaysAbove;
        day.state[row.index] = state;
        if (row.azimuth >= 0) day.state[row.azimuth] = state;
        if (state != Happens) {
            if (atHorizon && state == StaysAbove) risen[half] = hoursPerDay / 2.0;
            continue;
        }
        const double n = solveEvent(track, transit, target, row.side);
        const ClockPlace place = clockPlaceOf(longitude, zoneHours, n + track.days);
        time = place.hours;
        day.dayShift[row.index] = place.days;
        if (row.azimuth >= 0 && ask.crossingAzimuths) day.value[row.azimuth] = azimuthAt(track, n);
        if (atHorizon) risen[half] = std::fabs(n - transit) * hoursPerDay;
    }

    day.value[EventDeclination] = transitDelta;
    day.value[EventDayLength] = risen[0] + risen[1];
    const ClockPlace noon = clockPlaceOf(longitude, zoneHours, transit + track.days);
    day.value[EventZenithHour] = noon.hours;
    day.dayShift[EventZenithHour] = noon.days;
    day.value[EventZenithAngle] = transitDelta > latitude ? (rightAngle + latitude) - transitDelta
                                                          : transitDelta + rightAngle - latitude;

    day.phase = PhaseDay;
    if (ask.momentGiven) {
        const double n = daysOfMoment(longitude, zoneHours, ask.momentHours) - track.days;
        const double geocentric = altitudeAt(track, n);
        day.phase = phaseAt(track, horizon, geocentric);
        // Seen from the surface: the parallax lowers the Sun.
        day.value[EventSunAltitude] = geocentric - parallaxAt(track, geocentric);
        day.value[EventSunAzimuth] = azimuthAt(track, n);
        day.value[EventPhase] = day.value[EventSunAltitude];
    }
}
