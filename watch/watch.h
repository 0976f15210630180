// "/watch": the day and the Sun live on the console, until a key ends it.
#pragma once

#include "request/run_request.h"
#include "wait/stopping.h"

// The status a watch stopped by Ctrl+C, Ctrl+Break, SIGTERM or a closing
// console ends with, as a wait does.
constexpr int watchStoppedStatus = stoppedStatus;

// Takes over the console with a screen buffer of its own: the place, the
// date and the clock now, the day's events in time order with the next one
// and a countdown to it, the Sun now, a band of the day's light, and a
// status line of the keys (Left and Right the day before and after, T
// today, Q or Esc to end). Wakes once a second and on a key. Returns 0 on
// Q or Esc, watchStoppedStatus when stopped, 2 when standard output is not
// a console (refused with one line on standard error).
int watchRun(const RunRequest& request);
