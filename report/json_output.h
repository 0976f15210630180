// The day's whole answer for programs: one JSON object (RFC 8259) on one
// line, in ASCII.
#pragma once

#include "calendar/civil_days.h"
#include "report/text_block.h"
#include "request/run_request.h"
#include "solar/sun_day.h"

// Appends the object for the day and the line end (CR LF) to `out`. Numbers
// carry the report's decimals; an event that does not happen has a null
// time and hours; each time is an ISO 8601 local date-time with the zone's
// offset, on the calendar day on which the event falls on that clock. A
// value that is not finite (only absurd input makes one) is null.
void printJsonDay(const RunRequest& request, const RunDay& day, TextBlock& out);

// One eclipse of a list (/eclipses /json) as a line of JSON: the place,
// "eclipse" ("solar" or "lunar"), then its members as in the day's object.
void printJsonEclipse(const RunRequest& request, const RunDay& day, SunBody body, TextBlock& out);
