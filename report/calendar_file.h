// A calendar of the days (iCalendar, RFC 5545): an event for each chosen
// event of each day, at its UTC instant, with its name and local time.
#pragma once

#include "report/text_block.h"
#include "request/run_request.h"
#include "solar/sun_day.h"

// The calendar's head: its version, its maker and its name.
void printCalendarStart(const RunRequest& request, TextBlock& out);

// One day's events: the selected time, else sunrise and sunset; an event
// that does not happen that day has none. Each has a UID made of the date,
// the event and the place, so a newer file updates what an older one put in
// a calendar, and a DTSTAMP of its own date, so the file is the same from
// run to run.
void printCalendarDay(const RunRequest& request, const RunDay& day, TextBlock& out);

// The eclipse of `body` the day holds (BodySolarEclipse or
// BodyLunarEclipse), as one event from its first contact to its last with
// every contact in its description.
void printCalendarEclipse(const RunRequest& request, const RunDay& day, SunBody body, TextBlock& out);

void printCalendarEnd(TextBlock& out);
