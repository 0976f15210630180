// One day's answer for a request: the zone in force on the date and the
// day's events by the request's model.
#pragma once

#include "calendar/civil_days.h"
#include "request/run_request.h"

// The answer for one date of a request: the zone in force (a named zone's
// on every date; under "/precise", the system's of the date unless the
// request gives one) and the day's events by the request's model.
RunDay runComputeDay(const RunRequest& request, const CivilDate& date);
