// The Sun's apparent place from the low-accuracy series of Meeus,
// Astronomical Algorithms (2nd ed.), chapter 25, with the obliquity of
// chapter 22 and the sidereal time of chapter 12: good to about 0.01 degree
// between the years 1900 and 2100, and finite for any finite date.
#pragma once

struct ApparentSun {
    double rightAscension;  // degrees, [0, 360)
    double declination;     // degrees, north positive
    double distance;        // astronomical units
    double siderealTime;    // apparent sidereal time at Greenwich, degrees, [0, 360)
    double longitude;       // apparent ecliptic longitude, degrees
};

// The Julian day of 0:00 UT of a date of the proleptic Gregorian calendar.
// Months outside 1 to 12 count on into the next years or back into the
// earlier ones (month 13 is January of the next year); days count on too.
double julianDayOfDate(long year, long month, long day);

// The Sun's apparent right ascension, declination and distance, and the
// apparent sidereal time, at a Julian day of universal time. A date beyond
// a million years of J2000.0 takes the place at that bound.
ApparentSun apparentSun(double julianDay);

// An angle in degrees brought to [-180, 180), or to [0, 360).
double halfTurnAngle(double degrees);
double fullTurnAngle(double degrees);
