// The Sun's apparent place from the low-accuracy series of Meeus,
// Astronomical Algorithms (2nd ed.), chapter 25, with the obliquity of
// chapter 22 and the sidereal time of chapter 12: good to about 0.01 degree
// between the years 1900 and 2100, and finite for any finite date.
#pragma once

#include "solar/sky_frame.h"

struct ApparentSun {
    double rightAscension;  // degrees, [0, 360)
    double declination;     // degrees, north positive
    double distance;        // astronomical units
    double siderealTime;    // apparent sidereal time at Greenwich, degrees, [0, 360)
    double longitude;       // apparent ecliptic longitude, degrees
};

// The Sun's apparent right ascension, declination and distance, and the
// apparent sidereal time, at a Julian day of universal time. A date beyond
// a million years of J2000.0 takes the place at that bound.
ApparentSun apparentSun(double julianDay);
