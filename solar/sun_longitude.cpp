// The Earth's heliocentric longitude and distance by the larger terms of
// VSOP87 (Meeus, appendix III, the Earth's L0 to L4 and R0 to R4), the
// longitude turned into the Sun's apparent geocentric longitude (chapter
// 25's higher accuracy): the FK5 frame, the nutation's main term and the
// aberration.
#include "solar/sun_longitude.h"

#include "solar/apparent_sun.h"
#include "solar/solar_constants.h"

#include <cmath>

namespace {

// The tables count time in thousands of Julian years, 1000 * 365.25 days, so every day count is
// divided by this before a series is summed.
constexpr double daysPerMillennium = 365250.0;
constexpr double arcsecondsPerDegree = 3600.0;
// Multiplied by daysPerMillennium where it is used, since the limit is passed in days: 1e4 *
// 365250 = 3.6525e9.
constexpr double bound = 1e4;  // millennia: the series lose all meaning long before

// A term A cos(B + C tau), A in 1e-8 radians.
struct Periodic {
    // The phase b is in radians and c in radians per millennium: 6283.07585 is close to 1000
    // turns, a yearly term. The radius tables share this type, with a in 1e-8 astronomical units.
    double a, b, c;
};

// A row with b and c zero is a constant, as cos 0 is 1: the first gives 1.75347046 radians, about
// 100.47 degrees.
const Periodic l0[] = {
    {175347046, 0, 0},
    {3341656, 4.6692568, 6283.0758500},
    {34894, 4.62610, 12566.15170},
    {3497, 2.7441, 5753.3849},
    {3418, 2.8289, 3.5231},
    {3136, 3.6277, 77713.7715},
    {2676, 4.4181, 7860.4194},
    {2343, 6.1352, 3930.2097},
    {1324, 0.7425, 11506.7698},
    {1273, 2.0371, 529.6910},
    {1199, 1.1096, 1577.3435},
    {990, 5.233, 5884.927},
    {902, 2.045, 26.298},
    {857, 3.508, 398.149},
    {780, 1.179, 5223.694},
    {753, 2.533, 5507.553},
    {505, 4.583, 18849.228},
    {492, 4.205, 775.523},
    {357, 2.920, 0.067},
    {317, 5.849, 11790.629},
    {284, 1.899, 796.298},
    {271, 0.315, 10977.079},
    {243, 0.345, 5486.778},
    {206, 4.806, 2544.314},
    {205, 1.869, 5573.143},
    {202, 2.458, 6069.777},
    {156, 0.833, 213.299},
    {132, 3.411, 2942.463},
    {126, 1.083, 20.775},
    {115, 0.645, 0.980},
    {103, 0.636, 4694.003},
    {102, 0.976, 15720.839},
    {102, 4.267, 7.114},
    {99, 6.21, 2146.17},
    {98, 0.68, 155.42},
    {86, 5.98, 161000.69},
    {85, 1.30, 6275.96},
    {85, 3.67, 71430.70},
    {80, 1.81, 17260.15},
};

// The constant row is the mean motion, 6283.31966747 radians per millennium. It exceeds the yearly
// 6283.07585 because longitude is counted from the moving equinox.
const Periodic l1[] = {
    {628331966747, 0, 0},
    {206059, 2.678235, 6283.075850},
    {4303, 2.6351, 12566.1517},
    {425, 1.590, 3.523},
    {119, 5.796, 26.298},
    {109, 2.966, 1577.344},
    {93, 2.59, 18849.23},
    {72, 1.14, 529.69},
    {68, 1.87, 398.15},
    {67, 4.41, 5507.55},
    {59, 2.89, 5223.69},
    {56, 2.17, 155.42},
    {45, 0.40, 796.30},
    {36, 0.47, 775.52},
};

const Periodic l2[] = {
    {52919, 0, 0},
    {8720, 1.0721, 6283.0758},
    {309, 0.867, 12566.152},
    {27, 0.05, 3.52},
    {16, 5.19, 26.30},
    {16, 3.68, 155.42},
    {10, 0.76, 18849.23},
    {9, 2.06, 77713.77},
};

const Periodic l3[] = {
    {289, 5.844, 6283.076},
    {35, 0, 0},
    {17, 5.49, 12566.15},
};

// A phase of 3.142 with no rate is a negative constant, here about -114.
const Periodic l4[] = {
    {114, 3.142, 0},
    {8, 4.13, 6283.08},
};

// The Earth's radius vector, R0 to R4, in 1e-8 astronomical units.
const Periodic r0[] = {
    {100013989, 0, 0},
    {1670700, 3.0984635, 6283.0758500},
    {13956, 3.05525, 12566.15170},
    {3084, 5.1985, 77713.7715},
    {1628, 1.1739, 5753.3849},
    {1576, 2.8469, 7860.4194},
    {925, 5.453, 11506.770},
    {542, 4.564, 3930.210},
    {472, 3.661, 5884.927},
    {346, 0.964, 5507.553},
    {329, 5.900, 5223.694},
    {307, 0.299, 5573.143},
    {243, 4.273, 11790.629},
    {212, 5.847, 1577.344},
    {186, 5.022, 10977.079},
    {175, 3.012, 18849.228},
    {110, 5.055, 5486.778},
    {98, 0.89, 6069.78},
    {86, 5.69, 15720.84},
    {86, 1.27, 161000.69},
    {65, 0.27, 17260.15},
    {63, 0.92, 529.69},
    {57, 2.01, 83996.85},
    {56, 5.24, 71430.70},
    {49, 3.25, 2544.31},
    {47, 2.58, 775.52},
    {45, 5.54, 9437.76},
    {43, 6.01, 6275.96},
    {39, 5.36, 4694.00},
    {38, 2.39, 8827.39},
    {37, 0.83, 19651.05},
    {37, 4.90, 12139.55},
    {36, 1.67, 12036.46},
    {35, 1.84, 2942.46},
    {33, 0.24, 7084.90},
    {32, 0.18, 5088.63},
    {32, 1.78, 398.15},
    {28, 1.21, 6286.60},
    {28, 1.90, 6279.55},
    {26, 4.59, 10447.39},
};

// These rows are multiplied by tau, so the yearly one makes the annual swing in distance change
// slowly over the centuries.
const Periodic r1[] = {
    {103019, 1.107490, 6283.075850},
    {1721, 1.0644, 12566.1517},
    {702, 3.142, 0},
    {32, 1.02, 18849.23},
    {31, 2.84, 5507.55},
    {25, 1.32, 5223.69},
    {18, 1.42, 1577.34},
    {10, 5.91, 10977.08},
    {9, 1.42, 6275.96},
    {9, 0.27, 5486.78},
};

const Periodic r2[] = {
    {4359, 5.7846, 6283.0758},
    {124, 5.579, 12566.152},
    {12, 3.14, 0},
    {9, 3.63, 77713.77},
    {6, 1.87, 5573.14},
    {3, 5.47, 18849.23},
};

const Periodic r3[] = {
    {145, 4.273, 6283.076},
    {7, 3.92, 12566.15},
};

const Periodic r4[] = {
    {4, 2.56, 6283.08},
};

// N is deduced from the table, so rows can be added or removed without a count to keep in step.
// The total stays in the table's 1e-8 units, and the callers divide.
template <int N>
double sum(const Periodic (&terms)[N], double tau) {
    double total = 0.0;
    for (const Periodic& term : terms) total += term.a * std::cos(term.b + term.c * tau);
    return total;
}

}  // namespace

double sunApparentLongitudeAt(double julianDay, double distance) {
    // The argument is universal time, but the series run on dynamical time, hence the conversion
    // before the division.
    const double tau = solarDynamicalDays(julianDay, bound * daysPerMillennium) / daysPerMillennium;
    const double earth =
        (sum(l0, tau) + tau * (sum(l1, tau) + tau * (sum(l2, tau) + tau * (sum(l3, tau) + tau * sum(l4, tau))))) /
        1e8;
    // The nutation takes centuries, not the millennia of the tables: tau 0.025 is t 0.25.
    const double t = tau * 10.0;  // Julian centuries
    const double nutation = solarNutation(t).longitude;
    // The Sun is opposite the Earth; the FK5 frame moves it by -0.09033".
    const double geometric = earth * radiansToDegrees + 180.0 - 0.09033 / arcsecondsPerDegree;
    // The Sun appears slightly behind its geometric place, hence the minus sign. At distance 1 the
    // shift is -0.00569 degrees; a smaller distance enlarges it, and zero must not be passed.
    const double aberration = -20.4898 / arcsecondsPerDegree / distance;
    // Reduced only here, after every correction: the unreduced angle grows by about 360000 degrees
    // per millennium.
    return fullTurnAngle(geometric + nutation + aberration);
}

double sunApparentLongitude(double julianDay) {
    // The simpler distance suffices: an error of 0.001 in it changes the aberration by only about
    // 0.02 seconds of arc.
    return sunApparentLongitudeAt(julianDay, apparentSun(julianDay).distance);
}

double sunEarthDistance(double julianDay) {
    const double tau = solarDynamicalDays(julianDay, bound * daysPerMillennium) / daysPerMillennium;
    // Nested in powers of tau like the longitude, but no frame, nutation or aberration correction
    // follows, as turning the axes leaves a distance unchanged.
    return (sum(r0, tau) + tau * (sum(r1, tau) + tau * (sum(r2, tau) + tau * (sum(r3, tau) + tau * sum(r4, tau))))) /
           1e8;
}
