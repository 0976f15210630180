// "/wait": the selected time of the date, found, printed, and waited for
// on the wall clock.
#pragma once

#include "settings/run_request.h"

// The statuses a wait ends with besides 0 (the time came, or was late
// within "/late") and the refusals' 2.
constexpr int waitMissedStatus = 3;   // the time had passed
constexpr int waitNoTimeStatus = 4;   // the event does not happen (within 366 days with /next)
constexpr int waitStoppedStatus = 5;  // Ctrl+C, Ctrl+Break, a closed console, SIGTERM

// Finds the time (on the requested date, or with "/next" the first day it
// is still to come), prints it as the single item, and waits for it in
// steps of at most a minute, reading the wall clock at each, with a line
// counting down on standard error when that is a console. A time more than
// 366 days ahead is refused. Returns the run's status.
int waitForTime(const RunRequest& request, char* buffer);
