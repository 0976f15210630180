// The year's great days of the Sun: the equinoxes and solstices, when the
// Sun's apparent geocentric longitude is 0, 90, 180 and 270 degrees, and
// the Earth's perihelion and aphelion, its least and greatest distance
// from the Sun.
#pragma once

enum SolarSeason : int {
    SeasonMarchEquinox = 0,
    SeasonJuneSolstice,
    SeasonSeptemberEquinox,
    SeasonDecemberSolstice,
    solarSeasonCount,
};

struct SolarSeasons {
    double instant[solarSeasonCount];  // Julian days, universal time
    double perihelion;                 // Julian days, universal time
    double perihelionDistance;         // kilometres from the Sun's centre
    double aphelion;
    double aphelionDistance;
};

// The equinoxes, solstices, perihelion and aphelion of a year of the
// calendar, in universal time on the Delta T the Sun's other answers take.
void solarSeasonsOf(int year, SolarSeasons& seasons);
