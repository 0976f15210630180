// The list of eclipses seen from a place (/eclipses): as CSV, a row each,
// solar and lunar in one set of columns; as JSON Lines, an object each.
#pragma once

#include "report/text_block.h"
#include "request/run_request.h"
#include "solar/sun_day.h"

void printEclipseListHeader(TextBlock& out);

// The eclipse of `body` (BodySolarEclipse or BodyLunarEclipse) the day
// holds, as a row of the list.
void printEclipseListRow(const RunRequest& request, const RunDay& day, SunBody body, TextBlock& out);

// Whether the day holds an eclipse of `body` of its own date: its maximum
// falls on the date.
bool reportEclipseListHolds(const RunDay& day, SunBody body);
