// One whole run of DAYMARKS, from the console's opening to its restoring.
#pragma once

#include "request/run_request.h"

// The request, read once: the environment, then the command line over it,
// then the system for what they left. False when the run ends at once,
// with `status`: the usage text printed, an argument refused. The console
// must be open.
bool runReadRequest(int argc, char** argv, RunRequest& request, int& status);


// Takes the argument count and vector as the runtime split the command
// line. Returns the exit status: 0 for every run that gets its text buffer,
// the "/?" run included; 2 when an argument is refused; 1 under "/strict"
// when a write failed; -1 when the text buffer cannot be allocated.
int runDaymarks(int argc, char** argv);
