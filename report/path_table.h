// The Sun's path through a day, a line a moment: the time on the clock of
// its instant, the Sun's altitude without and with refraction, its azimuth
// and the phase of light, and with "/moon" the Moon's altitude, azimuth and
// lit part. A CSV table under one header line, or JSON Lines with "/json".
#pragma once

#include "report/text_block.h"
#include "request/run_request.h"
#include "solar/moon_events.h"
#include "solar/precise_events.h"

// The CSV header; nothing for JSON Lines.
void printPathHeader(const RunRequest& request, TextBlock& out);

// One day's moments: each `hours` from 0:00 of the date on the date's
// clock, on the clock of `minutes` (as DayZone counts them), with the Sun's
// place and, with "/moon", the Moon's.
void printPathDay(const RunRequest& request, const RunDay& run, const double* hours, const double* minutes,
                  const SunPathPoint* sun, const MoonPathPoint* moon, int count, TextBlock& out);
