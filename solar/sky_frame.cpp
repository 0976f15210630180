// The frame of the sky, written once: the calendar's Julian days, angles
// brought into a turn, Delta T, the nutation's main term and the obliquity
// (Meeus, Astronomical Algorithms, chapters 22 and 25), and the horizon's
// coordinates (chapter 13).
#include "solar/sky_frame.h"

#include "calendar/civil_days.h"
#include "solar/solar_constants.h"

#include <cmath>

namespace {

constexpr double k = degreesToRadians;
constexpr double unixEpochJulianDay = 2440587.5;  // 1970 January 1, 0:00 UT
constexpr double daysPerYear = 365.25;
constexpr double fullTurn = 360.0;

}  // namespace

// A month or day out of range is folded into a real date first, as the day count takes a normal
// one. 2000 January 1 lies 10957 days after the epoch, so it gives 2451544.5, half a day before
// solarJ2000.
double julianDayOfDate(long year, long month, long day) {
    long long y = year;
    long long m = month;
    long long d = day;
    calendarNormalize(y, m, d);
    return unixEpochJulianDay + static_cast<double>(calendarDaysFromCivil(y, m, d));
}

double fullTurnAngle(double degrees) {
    // The remainder keeps the sign of the angle, so a negative one needs a turn added: -30 stays
    // -30 here and becomes 330.
    const double r = std::fmod(degrees, 360.0);
    return r < 0.0 ? r + 360.0 : r;
}

double halfTurnAngle(double degrees) {
    // Takes away the nearest whole number of turns: 190 is one turn and -170, and 180 itself goes
    // to -180, which keeps the upper end open.
    const double r = degrees - 360.0 * std::floor(degrees / 360.0 + 0.5);
    // Rounding in the division can leave r at the upper end, which belongs to the lower one.
    return r >= 180.0 ? r - 360.0 : r;
}

double solarDeltaT(double year) {
    const double u = (year - 1820.0) / 100.0;
    // Written as a negated range so that a NaN year leaves here too, as a NaN, and reaches none of
    // the polynomials.
    if (!(year >= 1900.0 && year < 2150.0)) return -20.0 + 32.0 * u * u;
    if (year < 1920.0) {
        const double t = year - 1900.0;
        return -2.79 + t * (1.494119 + t * (-0.0598939 + t * (0.0061966 - 0.000197 * t)));
    }
    if (year < 1941.0) {
        const double t = year - 1920.0;
        return 21.20 + t * (0.84493 + t * (-0.076100 + 0.0020936 * t));
    }
    if (year < 1961.0) {
        const double t = year - 1950.0;
        return 29.07 + 0.407 * t - t * t / 233.0 + t * t * t / 2547.0;
    }
    if (year < 1986.0) {
        const double t = year - 1975.0;
        return 45.45 + 1.067 * t - t * t / 260.0 - t * t * t / 718.0;
    }
    if (year < 2005.0) {
        const double t = year - 2000.0;
        return 63.86 + t * (0.3345 + t * (-0.060374 + t * (0.0017275 + t * (0.000651814 + 0.00002373599 * t))));
    }
    if (year < 2050.0) {
        const double t = year - 2000.0;
        return 62.92 + t * (0.32217 + 0.005589 * t);
    }
    // The last term fades to 0 at 2150, where the long-term parabola takes over without a step. At
    // 2050 it takes off 56.28 s and leaves 93.0 s, which meets the branch above.
    return -20.0 + 32.0 * u * u - 0.5628 * (2150.0 - year);
}

double solarDynamicalDays(double julianDay, double boundDays) {
    const double days = julianDay - solarJ2000;
    // The negated test also catches a NaN, which comes out as -boundDays. Delta T is not added to
    // a bound.
    if (!(std::fabs(days) < boundDays)) return days > 0.0 ? boundDays : -boundDays;
    // Delta T changes slowly, so a decimal year counted from 2000.0 by mean years is close enough
    // for it.
    return days + solarDeltaT(2000.0 + days / daysPerYear) / secondsPerDay;
}

SolarNutation solarNutation(double centuries) {
    const double t = centuries;
    const double node = 125.04 - 1934.136 * t;
    // Degrees, arc minutes and arc seconds nested: 23 degrees 26 minutes 21.448 seconds, or about
    // 23.4393 degrees, at t = 0.
    const double meanObliquity =
        23.0 + (26.0 + (21.448 - t * (46.8150 + t * (0.00059 - t * 0.001813))) / 60.0) / 60.0;
    return SolarNutation{-0.00478 * std::sin(node * k), meanObliquity + 0.00256 * std::cos(node * k)};
}

double solarRefraction(double altitude) {
    constexpr double lowest = -1.0;
    constexpr double zenithTerm = 0.0019279;  // arc minutes: 0 at 90 degrees
    constexpr double arcMinutesPerDegree = 60.0;
    // A NaN altitude fails the test as well and gets no refraction.
    if (!(altitude >= lowest)) return 0.0;
    // At altitude 0 the tangent is that of about 2.02 degrees, which gives some 29 arc minutes, or
    // 0.48 degree.
    const double minutes = 1.02 / std::tan((altitude + 10.3 / (altitude + 5.11)) * k) + zenithTerm;
    return minutes / arcMinutesPerDegree;
}

double solarAltitudeOf(double x, double z, double length, double sinPhi, double cosPhi) {
    // Rounding can carry the quotient just past 1 near the zenith, where the arcsine would be NaN
    // without the clamp.
    return std::asin(solarClampUnit((z * sinPhi + x * cosPhi) / length)) * radiansToDegrees;
}

SolarHorizontal solarHorizontalOf(double x, double y, double z, double sinPhi, double cosPhi) {
    const double north = z * cosPhi - x * sinPhi;
    // y points west, so its negative points east. The added turn brings a negative angle into
    // range: due west is -90 and becomes 270.
    const double azimuth = std::fmod(std::atan2(-y, north) * radiansToDegrees + fullTurn, fullTurn);
    return SolarHorizontal{solarAltitudeOf(x, z, std::sqrt(x * x + y * y + z * z), sinPhi, cosPhi), azimuth};
}

// The direction of a declination and an hour angle, as a unit vector.
SolarHorizontal solarHorizontal(double sinPhi, double cosPhi, double declination, double hourAngle) {
    const double h = hourAngle * k;
    const double d = declination * k;
    return solarHorizontalOf(std::cos(d) * std::cos(h), std::cos(d) * std::sin(h), std::sin(d), sinPhi, cosPhi);
}

double solarAltitude(double sinPhi, double cosPhi, double declination, double hourAngle) {
    const double d = declination * k;
    // The altitude does not depend on y, so its sine and product are spared here.
    return solarAltitudeOf(std::cos(d) * std::cos(hourAngle * k), std::sin(d), 1.0, sinPhi, cosPhi);
}

double solarMeanSidereal(double julianDay) { return solarSiderealAtJ2000 + solarSiderealRate * (julianDay - solarJ2000); }

SolarGeocentric solarGeocentricOf(double latitude) {
    // The parametric latitude of the ellipsoid. The equator gives 0 and 1; the pole gives the
    // polar radius, 1 less the flattening, and about 0.
    const double u = std::atan((1.0 - solarEarthFlattening) * std::tan(latitude * k));
    return {(1.0 - solarEarthFlattening) * std::sin(u), std::cos(u)};
}
