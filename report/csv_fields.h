// The fields of a table of days: a text as RFC 4180 quotes it, and a clock
// time as the local date and wall clock of its instant with its offset.
#pragma once

#include "calendar/civil_days.h"
#include "report/text_block.h"
#include "request/run_request.h"

// A field as RFC 4180 writes it: quoted, with its quotes doubled, when it
// holds a quote, a comma or a line break.
void reportPutCsvField(TextBlock& out, const char* text);

// A clock time `hours` from the start of the row's date on the clock of
// `minutes`: its local date and time, to the minute with "/hm", and that
// clock's offset; with "/dd" the hours themselves, counted from the start
// of the date on that clock. Empty when no calendar can hold it.
void reportPutClockField(TextBlock& out, const RunRequest& request, const CivilDate& date, double hours,
                         double minutes);
