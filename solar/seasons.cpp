// The equinoxes and solstices are found on the Sun's apparent longitude of
// the larger VSOP87 terms, good to a second of arc, which the Sun crosses
// at a degree a day: a second of arc is half a minute of time. The
// perihelion and aphelion are the turns of the Earth's distance from the
// Sun by the same theory; that distance is flat at a turn (an hour moves it
// by a few metres), so the instant is the uncertain part, by hours.
#include "solar/seasons.h"

#include "solar/least_search.h"
#include "solar/sky_frame.h"
#include "solar/solar_constants.h"
#include "solar/sun_longitude.h"

#include <cmath>

namespace {

constexpr double quarterTurn = 90.0;
// The Sun's mean motion in longitude, days a radian: the step of each
// correction, which brings a guess a day off to within seconds in three.
constexpr double daysPerRadian = 58.13;
constexpr int mostSteps = 12;
constexpr double closeEnoughDays = 1e-6;  // under a tenth of a second
// The days of March, June, September and December the four fall near.
constexpr int seasonMonths[solarSeasonCount] = {3, 6, 9, 12};
constexpr int seasonDays[solarSeasonCount] = {20, 21, 22, 21};

// The mean perihelion of the centre the Earth and the Moon turn about (Meeus
// 38.1): a Julian day of dynamical time and the anomalistic year. The
// Earth's own turn lies within two days of it.
constexpr double meanPerihelion = 2451547.507;
constexpr double anomalisticYear = 365.2596358;
constexpr double searchDays = 4.0;        // either side of the mean turn
constexpr double sampleDays = 0.5;
constexpr double turnCloseEnough = 1e-4;  // days: under nine seconds

double seasonOf(int year, int season) {
    const double target = season * quarterTurn;
    double julianDay = julianDayOfDate(year, seasonMonths[season], seasonDays[season]) + 0.5;
    for (int step = 0; step < mostSteps; ++step) {
        const double correction =
            daysPerRadian * std::sin(halfTurnAngle(target - sunApparentLongitude(julianDay)) * degreesToRadians);
        julianDay += correction;
        if (!(std::fabs(correction) > closeEnoughDays)) break;
    }
    return julianDay;
}

// The Earth's distance from the Sun, negated for an aphelion, so that both
// turns are a least value.
double measure(double julianDay, int aphelion) {
    const double distance = sunEarthDistance(julianDay);
    return aphelion != 0 ? -distance : distance;
}
double measureOf(double julianDay, const void* aphelion) { return measure(julianDay, *static_cast<const int*>(aphelion)); }

// The turn nearest a mean one: the least of samples half a day apart
// within four days of it, narrowed between the samples either side.
double turnNear(double mean, int aphelion) {
    double best = mean - searchDays;
    double bestValue = measure(best, aphelion);
    for (double t = mean - searchDays + sampleDays; t <= mean + searchDays; t += sampleDays) {
        const double value = measure(t, aphelion);
        if (value < bestValue) {
            best = t;
            bestValue = value;
        }
    }
    return solarLeastWithin(measureOf, &aphelion, best - sampleDays, best + sampleDays, turnCloseEnough);
}

// The year's turn: the mean turn of the count of anomalistic years that
// falls in the calendar year (by its dynamical time, a minute off at most,
// which moves no turn in early January or early July across a year's end).
double turnOfYear(int year, int aphelion) {
    const double yearStart = julianDayOfDate(year, 1, 1);
    const double half = aphelion != 0 ? 0.5 : 0.0;
    double k = std::floor((yearStart - meanPerihelion) / anomalisticYear) + half;
    while (meanPerihelion + k * anomalisticYear < yearStart) k += 1.0;
    while (meanPerihelion + (k - 1.0) * anomalisticYear >= yearStart) k -= 1.0;
    return turnNear(meanPerihelion + k * anomalisticYear, aphelion);
}

}  // namespace

double SolarSeasons::* const solarSeasonInstants[solarSeasonCount] = {
    &SolarSeasons::marchEquinox, &SolarSeasons::juneSolstice, &SolarSeasons::septemberEquinox,
    &SolarSeasons::decemberSolstice};

void solarSeasonsOf(int year, SolarSeasons& seasons) {
    for (int season = 0; season < solarSeasonCount; ++season) seasons.*solarSeasonInstants[season] = seasonOf(year, season);
    seasons.perihelion = turnOfYear(year, 0);
    seasons.perihelionDistance = sunEarthDistance(seasons.perihelion) * kilometresPerAu;
    seasons.aphelion = turnOfYear(year, 1);
    seasons.aphelionDistance = sunEarthDistance(seasons.aphelion) * kilometresPerAu;
}

const SolarSeasons& solarSeasonsKept(int year, SeasonsMemory& memory) {
    if (!memory.known || memory.year != year) {
        solarSeasonsOf(year, memory.seasons);
        memory.known = true;
        memory.year = year;
    }
    return memory.seasons;
}
