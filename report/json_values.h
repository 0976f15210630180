// The times of the answers for programs as JSON writes them: a local
// date-time with its offset, as a string, or null.
#pragma once

#include "calendar/civil_days.h"
#include "report/line_format.h"
#include "report/text_block.h"
#include "request/run_request.h"

// A time `seconds` from the start of `date`, as a local date-time with
// `offset`, or null when ISO 8601's four-digit year cannot hold it.
void reportPutJsonLocalTime(TextBlock& out, const CivilDate& date, long long seconds, const char* offset);

// An event at `hours` from the start of the date, its seconds floored as
// the report's clock fields show them.
void reportPutJsonEventTime(TextBlock& out, const CivilDate& date, double hours, const char* offset);

// The offset a time is written with: `dateOffset`, the date's, or the other
// clock's it falls on, written into `room`.
const char* reportJsonOffset(const RunDay& run, double minutes, const char* dateOffset,
                             char (&room)[reportLineWidth + 1]);

// A time of the day on the clock of its own instant: with `dateOffset`,
// the date's offset as written, when it is that clock's.
void reportPutJsonOwnTime(TextBlock& out, const RunDay& run, int index, const char* dateOffset);

// The same, the date's offset written here.
void reportPutJsonTime(TextBlock& out, const RunDay& run, int index);
