// Sun events from the Sun's position at noon. Twilights are found like the
// horizon crossing, with the declination moved by the event angle; the
// angles are this model's own (not 6, 12 and 18 degrees).
#include "solar/sun_events.h"

#include "solar/solar_constants.h"
#include "solar/solar_position.h"

#include <cmath>

namespace {

constexpr double k = degreesToRadians;

// Half of a 0.53 degree solar disc plus 34 minutes of refraction, degrees.
constexpr double horizonAngle = 0.5 * 0.53 + 34.0 / 60.0;
// The twilight angles are (180/pi) sin d for d = 6, 12 and 18 degrees: the
// sine of each depression taken as an angle in radians.
constexpr double civilAngle = 5.9891278325;          // degrees
constexpr double nauticalAngle = 11.9123655186;      // degrees
constexpr double astronomicalAngle = 17.7055417851;  // degrees
constexpr double lightAngle = 24.0;                  // degrees: first and last light

// Not 1: a product just short of 1 already gives the full arc.
constexpr double fullArcThreshold = 0.99999;
constexpr double shortestDay = 0.0001;  // hours; anything shorter counts as none

constexpr double hoursPerHalfTurn = 12.0;
constexpr double degreesPerHour = 15.0;

// The half-day arc for an angle in radians; `latitudeTangent` is
// tan(latitude * k), the same for every arc of a place, so it is found once.
// A product below -1 sets `arc`'s bit of `below`: the Sun stays below the
// angle all day.
double halfArc(double latitude, double latitudeTangent, double declination, double angle, SunArc arc,
               unsigned& below) {
    double s = angle;
    if (!(latitude >= 0.0)) s = -s;
    double f = latitudeTangent * std::tan(declination + s);
    if (f < -1.0) below |= 1u << arc;
    if (f > fullArcThreshold) {
        f = 1.0;
    } else if (!(f >= -1.0)) {
        f = -1.0;
    }
    return std::asin(f) + solarPi / 2.0;
}

double arcHours(double arc) { return hoursPerHalfTurn * arc / solarPi; }

}  // namespace

// Remainder of a division by 24 with the sign of x, exact, as C's fmod
// gives it: 25.5 gives 1.5, -0.637 stays -0.637, 24 gives 0 and -24 gives -0.
double solarReduceHours(double x) { return std::fmod(x, hoursPerDay); }

int computeSunEvents(double latitude, double longitude, double zoneHours, const CivilDate& date,
                     SunEvents& events) {
    unsigned below = 0;
    return computeSunEventsNoting(latitude, longitude, zoneHours, date, events, below);
}

int computeSunEventsNoting(double latitude, double longitude, double zoneHours, const CivilDate& date,
                           SunEvents& events, unsigned& below) {
    below = 0;
    const double phi = latitude;  // degrees
    const SolarPosition p = solarPosition(date.year, date.month, date.day);
    const double delta = p.declination;  // radians
    const double q = p.noonOffset;       // minutes from 12:00 mean solar time to the transit

    // Half-day arcs, radians: h0 the horizon's, hc civil twilight's, and
    // below hn, ha and hl nautical, astronomical and first light's. Each
    // morning event lies arcHours(h) before the transit; tc, in hours, is
    // how much earlier civil twilight falls than sunrise.
    const double tanPhi = std::tan(phi * k);
    const double h0 = halfArc(phi, tanPhi, delta, horizonAngle * k, ArcHorizon, below);
    const double hc = halfArc(phi, tanPhi, delta, k * civilAngle, ArcCivil, below);
    const double tc = arcHours(hc - h0);

    double dayLength = h0 * radiansToDegrees * (2.0 / degreesPerHour);
    if (!(dayLength >= shortestDay)) dayLength = 0.0;

    const double rise = ((hoursPerHalfTurn - arcHours(h0)) + zoneHours) -
                        longitude / degreesPerHour + q / minutesPerHour;
    const double set = ((arcHours(h0) + hoursPerHalfTurn) + zoneHours) -
                       longitude / degreesPerHour + q / minutesPerHour;
    const double noon = arcHours(h0) + rise;

    // The Sun's altitude at the transit, 90 - |latitude - declination|.
    const double deltaDegrees = delta * radiansToDegrees;
    const double altitude =
        deltaDegrees > phi ? (90.0 + phi) - deltaDegrees : deltaDegrees + 90.0 - phi;

    const double hn = halfArc(phi, tanPhi, delta, k * nauticalAngle, ArcNautical, below);
    const double ha = halfArc(phi, tanPhi, delta, k * astronomicalAngle, ArcAstronomical, below);
    const double hl = halfArc(phi, tanPhi, delta, k * lightAngle, ArcLight, below);

    events.declination = deltaDegrees;
    events.dayLength = dayLength;
    events.sunrise = solarReduceHours(rise);
    events.sunset = solarReduceHours(set);
    events.zenithHour = solarReduceHours(noon);
    events.zenithAngle = altitude;
    events.civilAm = solarReduceHours(rise - tc);
    events.civilPm = solarReduceHours(set + tc);
    events.nauticalAm = solarReduceHours(rise - arcHours(hn - h0));
    events.nauticalPm = solarReduceHours(set + arcHours(hn - h0));
    events.astronomicalAm = solarReduceHours(rise - arcHours(ha - h0));
    events.astronomicalPm = solarReduceHours(set + arcHours(ha - h0));
    events.firstLight = solarReduceHours(rise - arcHours(hl - h0));
    events.lastLight = solarReduceHours(set + arcHours(hl - h0));
    return 1;
}
