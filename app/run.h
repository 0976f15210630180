// One whole run of DAYMARKS, from the console's opening to its restoring.
#pragma once

#include "calendar/civil_days.h"
#include "settings/run_request.h"

// Takes the argument count and vector as the runtime split the command
// line. Returns the exit status: 0 for every run that gets its text buffer,
// the "/?" run included; 2 when an argument is refused; 1 under "/strict"
// when a write failed; -1 when the text buffer cannot be allocated.
int runDaymarks(int argc, char** argv);

// The answer for one date of a request: the zone in force (under
// "/precise", the date's own unless the request gives one) and the day's
// events by the request's model.
RunDay runComputeDay(const RunRequest& request, const CivilDate& date);
