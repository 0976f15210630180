// The Sun's position: mean longitude and anomaly, the equation of centre,
// the obliquity of the ecliptic, right ascension and declination, and the
// offset of the transit from 12:00 mean solar time (the equation of time,
// with its sign reversed).
#include "solar/solar_position.h"

#include "solar/day_number.h"
#include "solar/solar_constants.h"

#include <cmath>
#include <cstdint>

namespace {

constexpr double k = degreesToRadians;
constexpr float noonHour = 12.0f;

// Mean longitude and mean anomaly at the epoch and their daily motions.
constexpr double meanLongitudeAtEpoch = 280.461 * k;
constexpr double meanLongitudePerDay = 0.9856474 * k;
constexpr double meanAnomalyAtEpoch = 357.528 * k;
constexpr double meanAnomalyPerDay = 0.9856002585 * k;
// Equation of centre, first and second terms.
constexpr double centreFirst = 1.915 * k;
constexpr double centreSecond = 0.02 * k;
// Obliquity of the ecliptic at the epoch and its daily change.
constexpr double obliquityAtEpoch = 23.4393 * k;
constexpr double obliquityPerDay = 3.563e-7 * k;

// A count of turns beyond this cannot be held in 32 bits; no day number of
// a 16-bit year comes near it (about 6.4e4 turns).
constexpr double turnsLimit = 2147483648.0;

// The Sun's mean longitude, mean anomaly and ecliptic longitude (radians)
// for a day number, into the position.
void sunLongitude(double days, SolarPosition& p) {
    p.meanLongitude = wrapAngle(meanLongitudeAtEpoch + meanLongitudePerDay * days);
    p.meanAnomaly = wrapAngle(meanAnomalyAtEpoch + meanAnomalyPerDay * days);
    p.eclipticLongitude = wrapAngle((p.meanLongitude + std::sin(p.meanAnomaly) * centreFirst) +
                                    std::sin(2.0 * p.meanAnomaly) * centreSecond);
}

}  // namespace

double wrapAngle(double angle) {
    const double turns = angle / solarTwoPi;
    double fraction;
    if (std::fabs(turns) < turnsLimit) {
        fraction = turns - static_cast<std::int32_t>(turns);
    } else {
        fraction = turns - std::trunc(turns);  // also keeps a NaN a NaN
    }
    double r = fraction * solarTwoPi;
    if (!(r >= 0.0)) r = solarTwoPi + r;
    return r;
}

SolarPosition solarPosition(int year, int month, int day) {
    SolarPosition p;
    p.days = dayNumber(year, month, day, noonHour);
    sunLongitude(p.days, p);
    p.obliquity = obliquityAtEpoch - obliquityPerDay * p.days;
    const double lambda = p.eclipticLongitude;
    p.rightAscension = std::atan2(std::sin(lambda) * std::cos(p.obliquity), std::cos(lambda));
    p.declination = std::asin(std::sin(lambda) * std::sin(p.obliquity));
    // The test is on the mean longitude, not on e: right ascension jumps
    // from +pi to -pi when lambda passes pi, while L wraps at 2pi, so on a
    // day or two a year e lands a whole turn away (the event times then
    // move by 24 hours, which their reduction to one day mostly undoes).
    double e = p.meanLongitude - p.rightAscension;
    if (p.meanLongitude < solarPi) e += solarTwoPi;
    p.noonOffset = (1.0 - e / solarTwoPi) * minutesPerDay;
    return p;
}
