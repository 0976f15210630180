// Constants shared by the solar computation.
#pragma once

#include "calendar/time_units.h"

constexpr double solarPi = 3.141592653589793;
constexpr double solarTwoPi = 2.0 * solarPi;
constexpr double degreesToRadians = 0.017453292519943295;  // pi / 180
constexpr double radiansToDegrees = 57.29577951308232;     // 180 / pi
constexpr double solarJ2000 = 2451545.0;                   // Julian day of 2000 January 1, 12:00
constexpr double solarDaysPerCentury = 36525.0;            // a Julian century
constexpr double kilometresPerAu = 149597870.7;            // the astronomical unit (IAU 2012)
// The Earth's equatorial radius and flattening (IAU 1976), which the Moon's
// parallax takes, and the Moon's mean radius, kilometres.
constexpr double solarEarthRadius = 6378.14;
constexpr double solarEarthFlattening = 1.0 / 298.257;
constexpr double solarMoonRadius = 1737.4;
// Greenwich mean sidereal time at J2000.0 and its rate (Meeus 12.4),
// degrees and degrees a day.
constexpr double solarSiderealAtJ2000 = 280.46061837;
constexpr double solarSiderealRate = 360.98564736629;
// The standard refraction at the horizon, 34 arc minutes: what a rising or
// setting limb is lifted by.
constexpr double solarHorizonRefraction = 34.0 / 60.0;

// A sine or cosine worked out from products, kept within [-1, 1] for the
// inverse functions.
constexpr double solarClampUnit(double x) { return x > 1.0 ? 1.0 : x < -1.0 ? -1.0 : x; }
