// The year's great days of the Sun: the equinoxes and solstices, when the
// Sun's apparent geocentric longitude is 0, 90, 180 and 270 degrees, and
// the Earth's perihelion and aphelion, its least and greatest distance
// from the Sun.
#pragma once

struct SolarSeasons {
    // Julian days, universal time.
    double marchEquinox;
    double juneSolstice;
    double septemberEquinox;
    double decemberSolstice;
    double perihelion;
    double perihelionDistance;  // kilometres from the Sun's centre
    double aphelion;
    double aphelionDistance;
};

// The four instants in the order of the year, as the Sun's longitude
// reaches 0, 90, 180 and 270 degrees.
constexpr int solarSeasonCount = 4;
extern double SolarSeasons::* const solarSeasonInstants[solarSeasonCount];

// The equinoxes, solstices, perihelion and aphelion of a year of the
// calendar, in universal time on the Delta T the Sun's other answers take.
void solarSeasonsOf(int year, SolarSeasons& seasons);

// The last year's answer, kept for the next date of a span; zero-filled,
// none.
struct SeasonsMemory {
    bool known;
    int year;
    SolarSeasons seasons;
};
const SolarSeasons& solarSeasonsKept(int year, SeasonsMemory& memory);
