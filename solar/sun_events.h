// The day's events for one place, date and zone: every pair of events is
// placed around the Sun's transit by a half-day arc.
#pragma once

#include "calendar/civil_days.h"

// Event times are local clock hours of the caller's zone, reduced modulo 24
// with their sign kept: normally [0, 24), negative when the unreduced time
// is, always within (-24, 24).
struct SunEvents {
    double declination;     // degrees, north positive
    double dayLength;       // hours, [0, 24]
    double sunrise;
    double sunset;
    double zenithHour;      // the transit, the Sun's greatest altitude
    double zenithAngle;     // degrees: the Sun's altitude at the transit
    double civilAm;
    double civilPm;
    double nauticalAm;
    double nauticalPm;
    double astronomicalAm;
    double astronomicalPm;
    double firstLight;
    double lastLight;
};

// Hours reduced to one day: the remainder of a division by 24 with the
// sign of the hours (25.5 gives 1.5, -0.637 stays -0.637, 24 gives 0).
double solarReduceHours(double hours);

// Fills every field of `events`, in record order, for a latitude and
// longitude in degrees (north and east positive), the zone in hours east of
// Greenwich and the year, month and day of `date`. Every pair of events
// lies around the transit by a half-day arc H in [0, pi], from
// cos H = -tan(latitude) tan(declination'), the declination moved by the
// event's angle toward the observer's pole. A product above 0.99999 gives
// pi: the Sun stays above the angle all day. A product below -1 (for the
// horizon, polar night) counts as -1 and gives 0, as does one that is not
// a number, which only an absurd latitude makes: on a day whose horizon arc
// vanishes the day length is 0 and sunrise, sunset and the transit fall
// together, as does every twilight whose arc vanishes too. Returns 1.
int computeSunEvents(double latitude, double longitude, double zoneHours, const CivilDate& date,
                     SunEvents& events);

// The half-day arcs, by the angle each is for.
enum SunArc : int {
    ArcHorizon = 0,  // sunrise and sunset
    ArcCivil,
    ArcNautical,
    ArcAstronomical,
    ArcLight,        // first and last light
    sunArcCount,
};

// computeSunEvents, noting in `below` (bit 1 << SunArc) each arc whose
// product fell below -1: the Sun stays below that arc's angle all day, and
// its pair of times, which the arc of 0 puts at the transit, mark nothing.
int computeSunEventsNoting(double latitude, double longitude, double zoneHours, const CivilDate& date,
                           SunEvents& events, unsigned& below);
