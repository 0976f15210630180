// The Sun and the Moon as an eclipse needs them: their places as vectors
// from the Earth's centre (kilometres, of the true equator and equinox of
// date), sampled over a window of hours and interpolated between, and the
// place of an observer on the Earth turning under them.
#pragma once

struct SkyVector {
    double x, y, z;
};

// The Sun and the Moon at one instant.
struct EclipseSky {
    SkyVector sun;
    SkyVector moon;
};

// The two from their series at a Julian day of universal time: the Sun's
// apparent longitude and distance by the larger terms of VSOP87, the
// Moon's apparent place by the lunar theory's main terms.
EclipseSky eclipseSkyAt(double julianDay);

// A window of hours around a new or full moon, sampled every hour: an
// eclipse's searches ask for hundreds of instants, each a cubic between
// four samples instead of the series (under a metre off).
constexpr int eclipseTrackHours = 20;
struct EclipseTrack {
    double first;  // Julian day of the first sample
    EclipseSky at[eclipseTrackHours + 1];
};
void eclipseTrackAround(double julianDay, EclipseTrack& track);
// Within the window; an instant outside it takes the cubic of its end.
EclipseSky eclipseTrackAt(const EclipseTrack& track, double julianDay);

// An observer at sea level at a latitude and longitude (degrees, east
// positive), as a vector from the Earth's centre at a Julian day of
// universal time, on the ellipsoid the Moon's parallax takes.
SkyVector eclipseObserverAt(double latitude, double longitude, double julianDay);

SkyVector skyMinus(const SkyVector& a, const SkyVector& b);
double skyLength(const SkyVector& a);
// The angle between two directions, degrees.
double skyAngle(const SkyVector& a, const SkyVector& b);

// The radii the eclipses take beside the Earth's and the Moon's mean one:
// the Sun's (IAU 2015), and the Moon's least, through its valleys, that
// the central phase of a solar eclipse takes; kilometres.
constexpr double eclipseSunRadius = 695700.0;
constexpr double eclipseMoonCentralRadius = 1736.0;

// A body's apparent radius at a distance, degrees.
double eclipseApparentRadius(double radius, double distance);

// The Sun's altitude and azimuth, degrees, at an instant of a track for an
// observer (the geometric altitude of its centre, the azimuth east of
// north), seen from the observer's place.
struct EclipseHorizon {
    double altitude;
    double azimuth;
};
EclipseHorizon eclipseSunHorizon(const EclipseTrack& track, double latitude, double longitude, double julianDay);
// The same of the Moon.
EclipseHorizon eclipseMoonHorizon(const EclipseTrack& track, double latitude, double longitude, double julianDay);
