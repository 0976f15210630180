#include "solar/lunar_eclipse.h"

#include "solar/apparent_moon.h"
#include "solar/eclipse_sky.h"
#include "solar/least_search.h"
#include "solar/solar_constants.h"
#include "solar/sky_frame.h"

#include <cmath>
#include <limits>

namespace {

constexpr double danjonEnlargement = 1.0 + 1.0 / 85.0;
// Beyond this ecliptic latitude at full moon the Moon misses the penumbra.
constexpr double mostLatitude = 1.8;
constexpr double searchDays = 0.25;         // either side of the full moon for the greatest eclipse
constexpr double closeEnoughDays = 1e-6;    // a tenth of a second
constexpr double nextMoonDays = 1.0;        // after one full moon, the search for the next starts a day on
constexpr double longestEclipseDays = 0.3;  // a penumbral eclipse lasts under six and a half hours
constexpr int mostMonths = 60;              // every year holds two at least
constexpr double lookStepDays = 1.0 / 288.0;  // five minutes: the Moon is looked for above the horizon
const double notReached = std::numeric_limits<double>::quiet_NaN();

// The shadow and the Moon at one instant, degrees as the Earth's centre
// sees them.
struct Shadow {
    double apart;      // the Moon's centre from the shadow's axis
    double umbra;      // the radii of the umbra and the penumbra
    double penumbra;
    double moon;       // the Moon's radius
};

Shadow shadowAt(const EclipseTrack& track, double julianDay) {
    const EclipseSky sky = eclipseTrackAt(track, julianDay);
    const SkyVector away = {-sky.sun.x, -sky.sun.y, -sky.sun.z};
    const double moonDistance = skyLength(sky.moon);
    const double sunDistance = skyLength(sky.sun);
    const double moonParallax = eclipseApparentRadius(solarEarthRadius, moonDistance);
    const double sunParallax = eclipseApparentRadius(solarEarthRadius, sunDistance);
    const double sunRadius = eclipseApparentRadius(eclipseSunRadius, sunDistance);
    const double cone = danjonEnlargement * moonParallax + sunParallax;
    return {skyAngle(sky.moon, away), cone - sunRadius, cone + sunRadius,
            eclipseApparentRadius(solarMoonRadius, moonDistance)};
}

// The Moon's distance from the axis on a track, for the search for its
// least.
double apartAt(double julianDay, const void* track) {
    return shadowAt(*static_cast<const EclipseTrack*>(track), julianDay).apart;
}

// How far the Moon's centre is inside (negative) or outside a contact's
// circle: the umbra's or the penumbra's radius, plus or less the Moon's.
enum Circle { PenumbraOuter, UmbraOuter, UmbraInner };
double outside(const Shadow& shadow, Circle circle) {
    switch (circle) {
    case PenumbraOuter: return shadow.apart - (shadow.penumbra + shadow.moon);
    case UmbraOuter: return shadow.apart - (shadow.umbra + shadow.moon);
    case UmbraInner: return shadow.apart - (shadow.umbra - shadow.moon);
    }
    return 0.0;
}

// The contact between `inside` (where the Moon is within the circle) and
// `away` (where it is out).
struct Contact {
    const EclipseTrack* track;
    Circle circle;
};
double outsideAt(double julianDay, const void* contact) {
    const Contact& of = *static_cast<const Contact*>(contact);
    return outside(shadowAt(*of.track, julianDay), of.circle);
}
double contact(const EclipseTrack& track, Circle circle, double inside, double away) {
    const Contact of{&track, circle};
    return solarCrossingWithin(outsideAt, &of, inside, away, closeEnoughDays);
}

}  // namespace

LunarEclipse lunarEclipseAt(double fullMoon) {
    LunarEclipse eclipse{LunarNone, notReached, notReached, notReached, notReached,
                         notReached, notReached, notReached, 0.0, 0.0};
    if (!std::isfinite(fullMoon) || std::fabs(apparentMoon(fullMoon).latitude) > mostLatitude) return eclipse;
    EclipseTrack track;
    eclipseTrackAround(fullMoon, track);
    const double greatest =
        solarLeastWithin(apartAt, &track, fullMoon - searchDays, fullMoon + searchDays, closeEnoughDays);
    const Shadow at = shadowAt(track, greatest);
    eclipse.umbralMagnitude = (at.umbra + at.moon - at.apart) / (2.0 * at.moon);
    eclipse.penumbralMagnitude = (at.penumbra + at.moon - at.apart) / (2.0 * at.moon);
    if (!(eclipse.penumbralMagnitude > 0.0)) return eclipse;
    eclipse.greatest = greatest;
    const double before = greatest - longestEclipseDays;
    const double after = greatest + longestEclipseDays;
    eclipse.kind = LunarPenumbral;
    eclipse.penumbralStart = contact(track, PenumbraOuter, greatest, before);
    eclipse.penumbralEnd = contact(track, PenumbraOuter, greatest, after);
    if (outside(at, UmbraOuter) < 0.0) {
        eclipse.kind = LunarPartial;
        eclipse.partialStart = contact(track, UmbraOuter, greatest, before);
        eclipse.partialEnd = contact(track, UmbraOuter, greatest, after);
    }
    if (outside(at, UmbraInner) < 0.0) {
        eclipse.kind = LunarTotal;
        eclipse.totalStart = contact(track, UmbraInner, greatest, before);
        eclipse.totalEnd = contact(track, UmbraInner, greatest, after);
    }
    return eclipse;
}

double lunarEclipseContact(const LunarEclipse& eclipse, int contact) {
    const double at[lunarContactCount] = {eclipse.penumbralStart, eclipse.partialStart, eclipse.totalStart,
                                          eclipse.greatest, eclipse.totalEnd, eclipse.partialEnd,
                                          eclipse.penumbralEnd};
    return contact >= 0 && contact < lunarContactCount ? at[contact] : notReached;
}

LunarEclipseSeen lunarEclipseSeenFrom(const LunarEclipse& eclipse, double latitude, double longitude) {
    LunarEclipseSeen seen{};
    for (double& altitude : seen.altitude) altitude = notReached;
    if (eclipse.kind == LunarNone) return seen;
    EclipseTrack track;
    eclipseTrackAround(eclipse.greatest, track);
    const auto up = [&](double julianDay, double& altitude) {
        altitude = eclipseMoonHorizon(track, latitude, longitude, julianDay).altitude;
        return altitude + solarRefraction(altitude) > 0.0;
    };
    for (int contact = 0; contact < lunarContactCount; ++contact) {
        const double at = lunarEclipseContact(eclipse, contact);
        if (!std::isfinite(at)) continue;
        seen.aboveHorizon[contact] = up(at, seen.altitude[contact]);
        seen.seen = seen.seen || seen.aboveHorizon[contact];
    }
    double altitude = 0.0;
    for (double t = eclipse.penumbralStart + lookStepDays; !seen.seen && t < eclipse.penumbralEnd; t += lookStepDays) {
        seen.seen = up(t, altitude);
    }
    return seen;
}

LunarEclipse lunarEclipseFrom(double julianDay, MoonMemory& moons) {
    // From a full moon before, whose eclipse may still be under way.
    double from = julianDay - longestEclipseDays;
    LunarEclipse eclipse{};
    for (int month = 0; month < mostMonths; ++month) {
        const double full = moonNextQuarter(from, 2, moons);
        eclipse = lunarEclipseAt(full);
        if (eclipse.kind != LunarNone && eclipse.penumbralEnd >= julianDay) return eclipse;
        from = full + nextMoonDays;
        if (!std::isfinite(from)) break;
    }
    return eclipse;
}
