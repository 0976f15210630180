// The instant a quantity that changes smoothly is least: the turn of a
// distance (a perigee, an apogee, a perihelion, an aphelion) narrowed by
// golden sections, which need no derivative and no more than one new value
// a step; and the instant it crosses 0, an eclipse's contact, by halving.
#pragma once

// The instant within [low, high] (Julian days) at which `measure` of it is
// least, to within `closeEnough` days; `measure` turns once within them and
// is handed `context` to say what it measures.
double solarLeastWithin(double (*measure)(double julianDay, const void* context), const void* context, double low,
                        double high, double closeEnough);

// The instant between `inside`, where `gap` of it is negative, and `away`,
// where it is not, to within `closeEnough` days; `gap` is handed `context`.
double solarCrossingWithin(double (*gap)(double julianDay, const void* context), const void* context, double inside,
                           double away, double closeEnough);
