// The full report: a title and seventeen lines for the place and the day.
#pragma once

#include "request/run_request.h"
#include "solar/sun_day.h"

// Formats each line into `buffer` (the run's 81-byte text buffer) and writes
// it to standard output at once; an event whose state is not Happens shows
// dashes and the side the Sun stays on. Nothing is reported to the caller;
// a failed write is reported by the console layer and the report goes on.
void printFullReport(const RunRequest& request, const RunDay& day, char* buffer);
