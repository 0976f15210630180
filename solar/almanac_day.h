// The day's answer by the default model: its fourteen values, and which
// events do not happen because the Sun stays below their angle all day.
#pragma once

#include "solar/sun_day.h"

// Fills the day's values as computeSunEvents does and marks StaysBelow the
// pairs whose half-day arc had no result (the product below -1); every
// other event happens, on the date's own reduced hours (no day moved).
void computeAlmanacSunDay(double latitude, double longitude, double zoneHours, const CivilDate& date,
                          SunDay& day);
