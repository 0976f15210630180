// One day's answer for a request: the zone in force on the date and the
// day's events by the request's model.
#pragma once

#include "calendar/civil_days.h"
#include "request/run_request.h"

// The answer for one date of a request: the zone in force (a named zone's
// on every date; under "/precise", the system's of the date unless the
// request gives one) and the day's events by the request's model.
RunDay runComputeDay(const RunRequest& request, const CivilDate& date);

// The offset in force at an instant (seconds since 1970, UTC) for the
// day's times: by the zone's rules where the day follows them, else the
// date's.
double runMinutesAt(const RunRequest& request, const RunDay& day, double utcSeconds);
