// The Sun's position at 12:00 of a date, from a low-precision model of a few
// terms (the almanac's formulae for the Sun's coordinates).
#pragma once

struct SolarPosition {
    double days;               // day number of 12:00 of the date
    double meanLongitude;      // L, radians, [0, 2pi]
    double meanAnomaly;        // g, radians, [0, 2pi]
    double eclipticLongitude;  // lambda, radians, [0, 2pi]
    double obliquity;          // epsilon, radians
    double rightAscension;     // alpha, radians, (-pi, pi]
    double declination;        // delta, radians, north positive
    double noonOffset;         // minutes from 12:00 mean solar time to the transit
};

// The angle reduced to one turn, [0, 2pi]: 2pi itself only when a negative
// remainder is too small to change 2pi + r.
double wrapAngle(double angle);

// The whole position for 12:00 of the date.
SolarPosition solarPosition(int year, int month, int day);
