#include "solar/solar_eclipse.h"

#include "solar/apparent_moon.h"
#include "solar/eclipse_sky.h"
#include "solar/least_search.h"
#include "solar/sky_frame.h"
#include "solar/solar_constants.h"

#include <cmath>
#include <limits>

namespace {

// Beyond this ecliptic latitude at new moon the Moon's shadow misses the
// Earth.
constexpr double mostLatitude = 1.8;
constexpr double sampleDays = 1.0 / 72.0;   // twenty minutes
constexpr double searchDays = 0.3;          // either side of the new moon: the place's maximum is within hours
constexpr double closeEnoughDays = 1e-6;    // a tenth of a second
constexpr double partialDays = 0.15;        // a partial phase is under three and a half hours each side
constexpr double centralDays = 0.01;        // a central phase under fifteen minutes each side
constexpr double nextMoonDays = 1.0;
constexpr int mostMonths = 12 * 60;         // a place may wait decades for one
constexpr double visibleStepDays = 1.0 / 288.0;  // five minutes: the Sun is looked for above the horizon
const double notReached = std::numeric_limits<double>::quiet_NaN();

struct Place {
    double latitude;
    double longitude;
    const EclipseTrack* track;
};

// The two discs from the place at one instant, degrees.
struct Discs {
    double apart;
    double sun;
    double moon;         // the mean radius's
    double moonCentral;  // the least radius's
};

Discs discsAt(const Place& place, double julianDay) {
    const EclipseSky sky = eclipseTrackAt(*place.track, julianDay);
    const SkyVector observer = eclipseObserverAt(place.latitude, place.longitude, julianDay);
    const SkyVector sun = skyMinus(sky.sun, observer);
    const SkyVector moon = skyMinus(sky.moon, observer);
    const double moonDistance = skyLength(moon);
    return {skyAngle(sun, moon), eclipseApparentRadius(eclipseSunRadius, skyLength(sun)),
            eclipseApparentRadius(solarMoonRadius, moonDistance),
            eclipseApparentRadius(eclipseMoonCentralRadius, moonDistance)};
}

double apartAt(double julianDay, const void* place) { return discsAt(*static_cast<const Place*>(place), julianDay).apart; }

// How far the discs are from touching outside (partial) or inside
// (central); negative while they overlap that far.
double partialGap(const Discs& discs) { return discs.apart - (discs.sun + discs.moon); }
double centralGap(const Discs& discs) { return discs.apart - std::fabs(discs.moonCentral - discs.sun); }

struct Contact {
    const Place* place;
    double (*gap)(const Discs&);
};
double gapAt(double julianDay, const void* contact) {
    const Contact& of = *static_cast<const Contact*>(contact);
    return of.gap(discsAt(*of.place, julianDay));
}
double contact(const Place& place, double (*gap)(const Discs&), double inside, double away) {
    const Contact of{&place, gap};
    return solarCrossingWithin(gapAt, &of, inside, away, closeEnoughDays);
}

// The part of the Sun's disc (radius `a`) the Moon's (radius `b`) covers,
// their centres `d` apart: the area of the lens the two circles share.
double coveredPart(double a, double b, double d) {
    if (d >= a + b) return 0.0;
    if (d <= std::fabs(a - b)) return b >= a ? 1.0 : (b * b) / (a * a);
    const double alpha = std::acos(solarClampUnit((d * d + a * a - b * b) / (2.0 * d * a)));
    const double beta = std::acos(solarClampUnit((d * d + b * b - a * a) / (2.0 * d * b)));
    const double lens = a * a * (alpha - std::sin(2.0 * alpha) / 2.0) + b * b * (beta - std::sin(2.0 * beta) / 2.0);
    return lens / (solarPi * a * a);
}

bool sunUp(double altitude) { return altitude + solarRefraction(altitude) > 0.0; }

SolarEclipse noEclipse() {
    SolarEclipse eclipse{};
    eclipse.kind = SolarNone;
    for (int i = 0; i < solarContactCount; ++i) {
        eclipse.at[i] = notReached;
        eclipse.altitude[i] = notReached;
        eclipse.azimuth[i] = notReached;
    }
    return eclipse;
}

// Whether the Sun is up at some moment of the eclipse: at a contact, or
// at one of the moments five minutes apart between the first and the last.
bool seen(const SolarEclipse& eclipse, const Place& place) {
    for (bool up : eclipse.aboveHorizon) {
        if (up) return true;
    }
    for (double t = eclipse.at[ContactFirst] + visibleStepDays; t < eclipse.at[ContactLast]; t += visibleStepDays) {
        if (sunUp(eclipseSunHorizon(*place.track, place.latitude, place.longitude, t).altitude)) return true;
    }
    return false;
}

// The centres' angle from the Earth's centre, on a track.
double geocentricApart(double julianDay, const void* track) {
    const EclipseSky sky = eclipseTrackAt(*static_cast<const EclipseTrack*>(track), julianDay);
    return skyAngle(sky.sun, sky.moon);
}

}  // namespace

SolarEclipse solarEclipseAt(double latitude, double longitude, double newMoon) {
    SolarEclipse eclipse = noEclipse();
    if (!std::isfinite(newMoon) || std::fabs(apparentMoon(newMoon).latitude) > mostLatitude) return eclipse;
    EclipseTrack track;
    eclipseTrackAround(newMoon, track);
    const Place place{latitude, longitude, &track};
    // The discs twenty minutes apart: where they come closest, then that
    // narrowed. Their gap changes by under 0.3 degree in twenty minutes, so
    // samples that stay further apart than that see no eclipse.
    double nearest = newMoon - searchDays;
    double nearestApart = apartAt(nearest, &place);
    for (double t = nearest + sampleDays; t <= newMoon + searchDays; t += sampleDays) {
        const double apart = apartAt(t, &place);
        if (apart < nearestApart) {
            nearest = t;
            nearestApart = apart;
        }
    }
    const Discs sampled = discsAt(place, nearest);
    constexpr double sampledReach = 0.3;
    if (nearestApart > sampled.sun + sampled.moon + sampledReach) return eclipse;
    const double maximum = solarLeastWithin(apartAt, &place, nearest - sampleDays, nearest + sampleDays, closeEnoughDays);
    const Discs at = discsAt(place, maximum);
    if (!(partialGap(at) < 0.0)) return eclipse;
    eclipse.kind = SolarPartial;
    eclipse.at[ContactMaximum] = maximum;
    eclipse.at[ContactFirst] = contact(place, partialGap, maximum, maximum - partialDays);
    eclipse.at[ContactLast] = contact(place, partialGap, maximum, maximum + partialDays);
    if (centralGap(at) < 0.0) {
        eclipse.kind = at.moonCentral > at.sun ? SolarTotal : SolarAnnular;
        eclipse.at[ContactSecond] = contact(place, centralGap, maximum, maximum - centralDays);
        eclipse.at[ContactThird] = contact(place, centralGap, maximum, maximum + centralDays);
    }
    eclipse.magnitude = (at.sun + at.moon - at.apart) / (2.0 * at.sun);
    eclipse.obscuration = eclipse.kind == SolarTotal ? 1.0 : coveredPart(at.sun, at.moon, at.apart);
    for (int i = 0; i < solarContactCount; ++i) {
        if (!std::isfinite(eclipse.at[i])) continue;
        const EclipseHorizon sun = eclipseSunHorizon(track, latitude, longitude, eclipse.at[i]);
        eclipse.altitude[i] = sun.altitude;
        eclipse.azimuth[i] = sun.azimuth;
        eclipse.aboveHorizon[i] = sunUp(sun.altitude);
    }
    if (!seen(eclipse, place)) return noEclipse();
    return eclipse;
}

SolarEclipse solarEclipseFrom(double latitude, double longitude, double julianDay, MoonMemory& moons) {
    double from = julianDay - partialDays;
    for (int month = 0; month < mostMonths; ++month) {
        const double newMoon = moonNextQuarter(from, 0, moons);
        const SolarEclipse eclipse = solarEclipseAt(latitude, longitude, newMoon);
        if (eclipse.kind != SolarNone && eclipse.at[ContactLast] >= julianDay) return eclipse;
        from = newMoon + nextMoonDays;
        if (!std::isfinite(from)) break;
    }
    return noEclipse();
}

bool solarEclipseAnywhere(double newMoon) {
    if (!std::isfinite(newMoon) || std::fabs(apparentMoon(newMoon).latitude) > mostLatitude) return false;
    EclipseTrack track;
    eclipseTrackAround(newMoon, track);
    // From the Earth's centre: an observer on the Earth moves the Moon by
    // up to its parallax (less the Sun's), so the penumbra reaches the
    // Earth when the centres come within the two radii and that.
    const double least = solarLeastWithin(geocentricApart, &track, newMoon - searchDays, newMoon + searchDays, closeEnoughDays);
    const EclipseSky sky = eclipseTrackAt(track, least);
    const double sunDistance = skyLength(sky.sun);
    const double moonDistance = skyLength(sky.moon);
    const double reach = eclipseApparentRadius(eclipseSunRadius, sunDistance) +
                         eclipseApparentRadius(solarMoonRadius, moonDistance) +
                         eclipseApparentRadius(solarEarthRadius, moonDistance) -
                         eclipseApparentRadius(solarEarthRadius, sunDistance);
    return skyAngle(sky.sun, sky.moon) < reach;
}
