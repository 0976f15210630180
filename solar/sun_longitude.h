// The Sun's apparent ecliptic longitude to a few seconds of arc, from the
// larger terms of the VSOP87 theory of the Earth (Meeus, Astronomical
// Algorithms, chapter 32 and appendix III): for the Moon's phases, where
// the Sun's low-accuracy series would move a principal phase by a minute.
#pragma once

#include "solar/sky_frame.h"

// Degrees, [0, 360), of the true equinox of date (nutation and aberration
// taken), at a Julian day of universal time.
double sunApparentLongitude(double julianDay);

// The same, given the Sun's distance then (astronomical units), which the
// aberration takes.
double sunApparentLongitudeAt(double julianDay, double distance);

// The distance from the Earth's centre to the Sun's, astronomical units, by
// the same theory's radius vector: the Earth itself, not the centre it and
// the Moon turn about, so the Moon's pull on it moves the perihelion by up
// to a day from year to year.
double sunEarthDistance(double julianDay);
