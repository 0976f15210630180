// Tables of days: CSV (RFC 4180, CR LF), a header line and one row a day.
#pragma once

#include "calendar/civil_days.h"
#include "report/text_block.h"
#include "request/run_request.h"
#include "solar/sun_day.h"

// The header: the date and, with a print option, that item alone, else
// every column of the table of events the run asks for (the Sun's events,
// its transit, the day's length and the declination, then the others and
// the Moon's), named as in the JSON.
void printTableHeader(const RunRequest& request, TextBlock& out);

// One day's row. Times follow the format options (HH:MM:SS, /hm or /dd),
// angles are decimal degrees, a selected item is written as it would be
// alone, and an event that does not happen is an empty field.
void printTableRow(const RunRequest& request, const RunDay& day, TextBlock& out);
