// The full report: a title and seventeen lines for the place and the day.
#pragma once

#include "settings/run_settings.h"
#include "solar/sun_events.h"

// Formats each line into `buffer` (the run's 81-byte text buffer) and writes
// it to standard output at once. Nothing is reported to the caller; a
// failed write is reported by the console layer and the report goes on.
void printFullReport(const RunSettings& settings, const SunEvents& events, char* buffer);

// The zone letter shown for `zoneMinutes`: the military letter of its
// whole-hour quotient, or J (the observer's local time, which no zone
// owns) for a quotient outside -12..14 or a value that is not a number.
char reportZoneLetter(const RunSettings& settings);
