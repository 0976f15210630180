// The Sun's apparent place by the series of Meeus, Astronomical Algorithms,
// chapters 22 and 25; sidereal time by chapter 12. Universal time stands in
// for dynamical time: the difference, about a minute, moves the Sun by less
// than 0.001 degree.
#include "solar/apparent_sun.h"

#include "calendar/civil_days.h"
#include "solar/solar_constants.h"

#include <cmath>

namespace {

constexpr double k = degreesToRadians;
// The series lose all meaning long before this; it keeps T^3 finite.
constexpr double centuryBound = 10000.0;          // Julian centuries from J2000.0

}  // namespace

ApparentSun apparentSun(double julianDay) {
    double days = julianDay - solarJ2000;
    if (days > centuryBound * solarDaysPerCentury) days = centuryBound * solarDaysPerCentury;
    if (days < -centuryBound * solarDaysPerCentury) days = -centuryBound * solarDaysPerCentury;
    const double t = days / solarDaysPerCentury;  // Julian centuries from J2000.0

    // Mean longitude, mean anomaly and eccentricity (25.2 to 25.4).
    const double l0 = fullTurnAngle(280.46646 + 36000.76983 * t + 0.0003032 * t * t);
    const double m = fullTurnAngle(357.52911 + 35999.05029 * t - 0.0001537 * t * t);
    const double e = 0.016708634 - 0.000042037 * t - 0.0000001267 * t * t;
    // Equation of the centre; true longitude and anomaly.
    const double c = (1.914602 - 0.004817 * t - 0.000014 * t * t) * std::sin(m * k) +
                     (0.019993 - 0.000101 * t) * std::sin(2.0 * m * k) +
                     0.000289 * std::sin(3.0 * m * k);
    const double trueLongitude = l0 + c;
    const double trueAnomaly = m + c;
    const double distance = 1.000001018 * (1.0 - e * e) / (1.0 + e * std::cos(trueAnomaly * k));
    // Apparent longitude: aberration and the nutation, on the true
    // obliquity.
    const SolarNutation earth = solarNutation(t);
    const double nutation = earth.longitude;
    const double lambda = trueLongitude - 0.00569 + nutation;
    const double epsilon = earth.obliquity;

    ApparentSun sun;
    const double sinLambda = std::sin(lambda * k);
    sun.rightAscension =
        fullTurnAngle(std::atan2(std::cos(epsilon * k) * sinLambda, std::cos(lambda * k)) * radiansToDegrees);
    sun.declination = std::asin(std::sin(epsilon * k) * sinLambda) * radiansToDegrees;
    sun.distance = distance;
    sun.longitude = fullTurnAngle(lambda);
    // Mean sidereal time at Greenwich (12.4) and the equation of the
    // equinoxes, which turns it into the apparent one.
    const double meanSidereal = solarSiderealAtJ2000 + solarSiderealRate * days +
                                t * t * (0.000387933 - t / 38710000.0);
    sun.siderealTime = fullTurnAngle(meanSidereal + nutation * std::cos(epsilon * k));
    return sun;
}
