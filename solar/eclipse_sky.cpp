/*
 * Places the Sun and the Moon as vectors from the Earth's centre, on the equator's axes, and finds
 * where an observer sees them. The series run once for each hourly sample of a track; later
 * instants are cubics through four samples, so eclipseTrackAround has to fill a track before
 * anything reads it. The horizon functions subtract the observer's vector from the interpolated
 * body, both in kilometres, then turn the difference to altitude and azimuth.
 */
#include "solar/eclipse_sky.h"

#include "solar/apparent_moon.h"
#include "solar/sky_frame.h"
#include "solar/solar_constants.h"
#include "solar/sun_longitude.h"

#include <cmath>

namespace {

constexpr double k = degreesToRadians;
constexpr double hourDays = 1.0 / hoursPerDay;
constexpr double boundDays = 1e7 * 365.25;  // the series' bound, far beyond their meaning

SkyVector fromAngles(double rightAscension, double declination, double distance) {
    const double a = rightAscension * k;
    const double d = declination * k;
    return {distance * std::cos(d) * std::cos(a), distance * std::cos(d) * std::sin(a), distance * std::sin(d)};
}

// Four samples a step apart, at offsets -1, 0, 1, 2, taken at `u` steps
// past the second (Lagrange's cubic).
double cubic(double a, double b, double c, double d, double u) {
    // Each weight is 1 at its own sample and 0 at the other three, so the curve passes through all
    // four. At u = 0.5 they are -0.0625, 0.5625, 0.5625 and -0.0625, adding up to 1.
    const double wa = -u * (u - 1.0) * (u - 2.0) / 6.0;
    const double wb = (u + 1.0) * (u - 1.0) * (u - 2.0) / 2.0;
    const double wc = -(u + 1.0) * u * (u - 2.0) / 2.0;
    const double wd = (u + 1.0) * u * (u - 1.0) / 6.0;
    return wa * a + wb * b + wc * c + wd * d;
}

SkyVector cubicOf(const SkyVector& a, const SkyVector& b, const SkyVector& c, const SkyVector& d, double u) {
    return {cubic(a.x, b.x, c.x, d.x, u), cubic(a.y, b.y, c.y, d.y, u), cubic(a.z, b.z, c.z, d.z, u)};
}

// The turn from the equator to the observer's horizon of a direction, as
// the Moon's rise and set take it.
EclipseHorizon horizonOf(const SkyVector& seen, double latitude, double longitude, double julianDay) {
    const double theta = fullTurnAngle(solarMeanSidereal(julianDay) + longitude) * k;
    const double x = seen.x * std::cos(theta) + seen.y * std::sin(theta);
    // Theta is the local sidereal angle: x points along the equator to the meridian, and y is
    // positive west of it, as the hour angle grows.
    const double y = seen.x * std::sin(theta) - seen.y * std::cos(theta);
    const double phi = latitude * k;
    const SolarHorizontal horizontal = solarHorizontalOf(x, y, seen.z, std::sin(phi), std::cos(phi));
    return {horizontal.altitude, horizontal.azimuth};
}

}  // namespace

EclipseSky eclipseSkyAt(double julianDay) {
    EclipseSky sky;
    const double distance = sunEarthDistance(julianDay);
    const double longitude = sunApparentLongitudeAt(julianDay, distance) * k;
    const double centuries = solarDynamicalDays(julianDay, boundDays) / solarDaysPerCentury;
    const double obliquity = solarNutation(centuries).obliquity * k;
    const double km = distance * kilometresPerAu;
    // The Sun is taken to lie on the ecliptic, at latitude 0, so one turn by the obliquity about
    // the x axis is enough.
    sky.sun = {km * std::cos(longitude), km * std::sin(longitude) * std::cos(obliquity),
               km * std::sin(longitude) * std::sin(obliquity)};
    const ApparentMoon moon = apparentMoon(julianDay);
    sky.moon = fromAngles(moon.rightAscension, moon.declination, moon.distance);
    return sky;
}

void eclipseTrackAround(double julianDay, EclipseTrack& track) {
    // Ten hours before the middle, so the given instant falls on sample 10 of 0 to 20.
    track.first = julianDay - (eclipseTrackHours / 2) * hourDays;
    for (int i = 0; i <= eclipseTrackHours; ++i) track.at[i] = eclipseSkyAt(track.first + i * hourDays);
}

EclipseSky eclipseTrackAt(const EclipseTrack& track, double julianDay) {
    const double steps = (julianDay - track.first) * hoursPerDay;
    // NaN and infinity have no int to convert to; index 1 keeps the reads inside the array, and u
    // carries the value into the result.
    int i = std::isfinite(steps) ? static_cast<int>(std::floor(steps)) : 1;
    // The cubic reads samples i - 1 to i + 2, so i stays within 1 to 18. 10.25 steps give i = 10
    // and u = 0.25; 0.4 steps give i = 1 and u = -0.6.
    if (i < 1) i = 1;
    if (i > eclipseTrackHours - 2) i = eclipseTrackHours - 2;
    const double u = steps - i;
    const EclipseSky* a = &track.at[i - 1];
    EclipseSky sky;
    sky.sun = cubicOf(a[0].sun, a[1].sun, a[2].sun, a[3].sun, u);
    sky.moon = cubicOf(a[0].moon, a[1].moon, a[2].moon, a[3].moon, u);
    return sky;
}


SkyVector eclipseObserverAt(double latitude, double longitude, double julianDay) {
    const SolarGeocentric place = solarGeocentricOf(latitude);
    // The same angle as in horizonOf, so that the observer's place and horizon turn together.
    const double theta = fullTurnAngle(solarMeanSidereal(julianDay) + longitude) * k;
    const double across = solarEarthRadius * place.rhoCos;
    return {across * std::cos(theta), across * std::sin(theta), solarEarthRadius * place.rhoSin};
}

SkyVector skyMinus(const SkyVector& a, const SkyVector& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

double skyLength(const SkyVector& a) { return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z); }

double skyAngle(const SkyVector& a, const SkyVector& b) {
    // The arc tangent of the cross and dot products keeps its precision
    // at the small angles an eclipse turns on, where an arc cosine loses it.
    const double cx = a.y * b.z - a.z * b.y;
    const double cy = a.z * b.x - a.x * b.z;
    const double cz = a.x * b.y - a.y * b.x;
    const double dot = a.x * b.x + a.y * b.y + a.z * b.z;
    return std::atan2(std::sqrt(cx * cx + cy * cy + cz * cz), dot) * radiansToDegrees;
}

double eclipseApparentRadius(double radius, double distance) {
    // A sight line touching the sphere meets its radius at a right angle, hence the arc sine:
    // 695700 km seen from 149597870.7 km gives about 0.266 degree.
    return std::asin(solarClampUnit(radius / distance)) * radiansToDegrees;
}

EclipseHorizon eclipseSunHorizon(const EclipseTrack& track, double latitude, double longitude, double julianDay) {
    const EclipseSky sky = eclipseTrackAt(track, julianDay);
    const SkyVector seen = skyMinus(sky.sun, eclipseObserverAt(latitude, longitude, julianDay));
    return horizonOf(seen, latitude, longitude, julianDay);
}

EclipseHorizon eclipseMoonHorizon(const EclipseTrack& track, double latitude, double longitude, double julianDay) {
    const EclipseSky sky = eclipseTrackAt(track, julianDay);
    // Seen from the Earth's centre instead, a Moon near the horizon would stand about a degree too
    // high.
    const SkyVector seen = skyMinus(sky.moon, eclipseObserverAt(latitude, longitude, julianDay));
    return horizonOf(seen, latitude, longitude, julianDay);
}
