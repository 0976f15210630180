// The frame every body's place is given in: angles and Julian days, the
// time scales, the Earth's orientation (the nutation's main term and the
// obliquity) and the turn from the equator to the horizon. Each is written
// once here for the Sun's solvers and the Moon's.
#pragma once

// The Julian day of 0:00 UT of a date of the proleptic Gregorian calendar.
// Months outside 1 to 12 count on into the next years or back into the
// earlier ones (month 13 is January of the next year); days count on too.
double julianDayOfDate(long year, long month, long day);

// An angle in degrees brought to [-180, 180), or to [0, 360).
double halfTurnAngle(double degrees);
double fullTurnAngle(double degrees);

// Delta T, seconds: dynamical less universal time in `year` (a decimal
// year), by the polynomials of Espenak and Meeus from 1900 to 2150 and their
// long-term parabola outside them.
double solarDeltaT(double year);

// Days from J2000.0 on dynamical time at a Julian day of universal time;
// beyond `boundDays` either way, that bound, where series lose all meaning
// but stay finite.
double solarDynamicalDays(double julianDay, double boundDays);

// The Earth's orientation `centuries` from J2000.0 (Meeus 22): the main
// term of the nutation in longitude, whose argument is the Moon's ascending
// node, and the true obliquity of the ecliptic, degrees.
struct SolarNutation {
    double longitude;
    double obliquity;
};
SolarNutation solarNutation(double centuries);

// Greenwich mean sidereal time at a Julian day of universal time, degrees,
// not brought into a turn.
double solarMeanSidereal(double julianDay);

// A place at sea level on the ellipsoid seen from the Earth's centre
// (Meeus 11), in equatorial radii: its geocentric latitude's sine and
// cosine, each times its distance. At 78 degrees the place is 0.3 % nearer
// the centre than the equator, and the Moon's parallax that much less.
struct SolarGeocentric {
    double rhoSin;
    double rhoCos;
};
SolarGeocentric solarGeocentricOf(double latitude);

// The refraction that lifts a body at a true (geometric) altitude, degrees:
// Saemundsson's formula for the standard atmosphere (Meeus 16.4, 1010 hPa
// and 10 degrees Celsius), 0 at the zenith; none below -1 degree, where a
// body is out of sight and the formula stops being one.
double solarRefraction(double altitude);

// A place on the sky turned to the horizon of a latitude (its sine and
// cosine): the geometric altitude and the azimuth east of north, degrees,
// from the declination and the hour angle (degrees, west positive).
struct SolarHorizontal {
    double altitude;
    double azimuth;  // [0, 360)
};
SolarHorizontal solarHorizontal(double sinPhi, double cosPhi, double declination, double hourAngle);
// The same of a direction given as a vector from the observer (any length):
// x toward the meridian on the equator, y toward the west, z toward the
// pole. The one turn to the horizon, which the angles' form takes too.
SolarHorizontal solarHorizontalOf(double x, double y, double z, double sinPhi, double cosPhi);
// Its altitude alone, for a solver that asks it hundreds of times; `length`
// is the vector's (1 for a unit vector).
double solarAltitudeOf(double x, double z, double length, double sinPhi, double cosPhi);
// The altitude alone, for a solver that asks it hundreds of times.
double solarAltitude(double sinPhi, double cosPhi, double declination, double hourAngle);
