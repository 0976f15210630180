// The Moon's apparent geocentric place from the main terms of the lunar
// theory ELP-2000/82 as Meeus, Astronomical Algorithms (2nd ed.), chapter
// 47, truncates it: good to about a hundredth of a degree between 1900 and
// 2100, and finite for any finite date.
#pragma once

struct ApparentMoon {
    double rightAscension;  // degrees, [0, 360), of the true equator and equinox of date
    double declination;     // degrees, north positive
    double distance;        // kilometres from the Earth's centre
    double longitude;       // apparent ecliptic longitude of date, degrees, [0, 360)
    double latitude;        // ecliptic latitude, degrees
};

// The Moon's place at a Julian day of universal time. A date beyond a
// million years of J2000.0 takes the place at that bound.
ApparentMoon apparentMoon(double julianDay);
