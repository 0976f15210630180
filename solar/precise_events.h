// The day's events to the half minute: each one solved for the Sun's
// altitude at the event itself, from the apparent place of apparent_sun.h.
#pragma once

#include "calendar/civil_days.h"
#include "solar/sun_day.h"

// Fills `day`, its events and their states, for a latitude and longitude in degrees
// (north and east positive), the zone in hours east of Greenwich and the
// year, month and day of `date`, read as a date of the proleptic Gregorian
// calendar. The day is that of the transit nearest 12:00 of the date's clock:
// each morning event lies in the half day before it, each evening event in
// the half day after. Sunrise and sunset are the upper limb's, with 34' of
// refraction; civil, nautical and astronomical twilight the centre's at 6,
// 12 and 18 degrees below the horizon, first and last light at 24; all seen
// from the Earth's surface. An event that does not happen has the time 0
// and its state says why; the day length is then the Sun's time above the
// horizon in that day (24 or 0 when it neither rises nor sets). Each time
// is its hours from 0:00 of the date on the date's clock, below 0 for one
// of the day before and 24 or more for one of the day after, with the whole
// days from the date to the day it falls on in `day.dayShift`. The declination and the
// altitude are those at the transit. Finite for any finite input.
// Each event's altitude is that of its row in sunEventRows.
//
// `ask` adds what a run may ask beyond that: the crossings of a chosen
// altitude (the centre's, seen from the surface without refraction, like
// the twilights); a horizon lowered by the dip of an observer's height,
// which moves sunrise and sunset alone; and the Sun's altitude, azimuth
// and phase at a moment of the date's clock. What is not asked for is 0.
struct PreciseAsk {
    int chosen;                       // how many altitudes to solve the pairs of
    double altitudes[sunChosenRoom];  // degrees, by slot
    double horizonDip;      // degrees the horizon lies below the level
    int momentGiven;        // 1: place the Sun at momentHours
    double momentHours;     // hours of the date's clock, [0, 24)
    int crossingAzimuths;             // 1: the azimuths of the crossings, found with them
    int azimuthCount;                 // how many azimuths to find the crossings of
    double azimuths[sunChosenRoom];   // degrees east of north, by slot
};

void computePreciseSunEvents(double latitude, double longitude, double zoneHours,
                            const CivilDate& date, const PreciseAsk& ask, SunDay& day);

// The Sun's place at one moment of its path through the day: its altitude
// seen from the surface without refraction and with it, its azimuth east of
// north, degrees, and the phase of light it makes.
struct SunPathPoint {
    double altitude;
    double refracted;
    double azimuth;
    SunPhase phase;
};

// The Sun at each of `count` moments, `hours` from 0:00 of the date on the
// clock of `zoneHours` (a day and a little more either way), from the one
// track of the date's transit: the very place the moment items give.
void preciseSunPath(double latitude, double longitude, double zoneHours, const CivilDate& date,
                    double horizonDip, const double* hours, int count, SunPathPoint* points);

// The dip of the horizon, degrees, for an eye `metres` above the level
// it is seen across: 1.76 minutes of arc times the root of the height (the
// geometric dip with the usual terrestrial refraction).
double preciseHorizonDip(double metres);
