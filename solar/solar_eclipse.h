// Solar eclipses seen from a place: the Moon's disc over the Sun's as the
// observer sees both, each from the observer's own place on the Earth (at
// sea level). The partial phase takes the Moon's mean radius, 1737.4 km;
// the central phase (total or annular) its least, 1736.0 km, which the
// valleys of its limb let the Sun's light through. An eclipse is seen from
// the place when the Sun's centre, refracted, stands above the horizon at
// some moment between the first contact and the last.
#pragma once

#include "solar/moon_events.h"

enum SolarEclipseKind : int {
    SolarNone = 0,
    SolarPartial = 1,
    SolarAnnular = 2,
    SolarTotal = 3,
};

// The contacts, in their order.
enum SolarContact : int {
    ContactFirst = 0,
    ContactSecond,   // the central phase begins
    ContactMaximum,  // the discs' centres closest
    ContactThird,    // the central phase ends
    ContactLast,
    solarContactCount,
};

struct SolarEclipse {
    SolarEclipseKind kind;
    // Julian days of universal time; NaN for the second and third contacts
    // of a partial eclipse.
    double at[solarContactCount];
    // The Sun's geometric altitude and azimuth at each, degrees, and
    // whether its refracted centre is above the horizon then.
    double altitude[solarContactCount];
    double azimuth[solarContactCount];
    bool aboveHorizon[solarContactCount];
    double magnitude;    // the part of the Sun's diameter covered, at the maximum
    double obscuration;  // the part of the Sun's disc covered, at the maximum
};

// The first solar eclipse seen from the place that is not over at
// `julianDay`: its last contact at or after it. `moons` serves the search
// for new moons.
SolarEclipse solarEclipseFrom(double latitude, double longitude, double julianDay, MoonMemory& moons);

// The eclipse of the new moon at `newMoon` at the place, seen or not, or
// one of kind SolarNone.
SolarEclipse solarEclipseAt(double latitude, double longitude, double newMoon);

// Whether the new moon at `newMoon` eclipses the Sun anywhere on the Earth:
// the Moon's penumbra touches the Earth.
bool solarEclipseAnywhere(double newMoon);
