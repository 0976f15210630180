// The system's zone on the clock of a given date, for the precise solver.
#pragma once

#include "calendar/civil_days.h"
#include "settings/run_request.h"

// The offset in force at 12:00 of the date on the zone's standard time, as
// the system's rules for the date's year give it, with the state
// (standard or daylight time; a zone without daylight rules is on standard
// time, unknown only when the system names no zone) and that state's name. A date beyond the years the system's calls
// take has the nearest year's rules; should the system give no answer, the
// year's standard bias stands. Never fails.
DayZone zoneOfDate(const CivilDate& date);
