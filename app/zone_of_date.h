// The zone on the clock of the requested date, for "/precise".
#pragma once

#include "settings/run_settings.h"

// Unless the command line gave the zone: the system's rules for the
// date's year decide whether standard or daylight time is in force at
// 12:00 local time of the date, and `zoneMinutes`, `zoneState` and
// `timeZone` become that bias, that state and that year's record. A date
// beyond what the rules cover takes the nearest year's; should the system
// give no answer, the year's standard bias stands. Never fails.
void readZoneOfDate(RunSettings& settings);
