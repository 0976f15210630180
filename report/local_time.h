// The local times of the answers for programs: an event as a date and a
// clock time on the day's offset, and the offset as ISO 8601 writes it.
#pragma once

#include "calendar/civil_days.h"
#include "request/run_request.h"


// The zone's offset east of Greenwich as ISO 8601 writes it ("-04:00"),
// into `text` (reportLineWidth characters and a terminator); false when it
// has none to write.
bool reportOffsetText(const DayZone& zone, char* text);
// The same of an offset in DayZone's minutes.
bool reportOffsetOfMinutes(double minutes, char* text);

// The zone a run's times are on, as its answers name it: a zone named on
// the command line by its name ("Europe/London"), else the offset of
// `zone` ("UTC+01:00"), into `text` (reportLineWidth characters and a
// terminator); false when there is neither.
bool reportZoneLabel(const RunRequest& request, const DayZone& zone, char* text);

// Whole seconds of a time or a length in hours, as the report's clock
// fields show them: floored from the magnitude, with the sign kept.
long long reportWholeSeconds(double hours);

// The whole seconds of an event `hours` from the start of its date, into
// `seconds`: those of its clock on the day it falls on, floored, so that
// they name the second the clock shows; false for hours that name no
// calendar day worth writing (only absurd longitudes or zones come near
// them).
bool reportEventSeconds(double hours, long long& seconds);

// The date as "YYYY-MM-DD", each field as the record holds it, into `text`
// (reportLineWidth characters and a terminator). Returns the length.
int reportDateText(char* text, const CivilDate& date);

// The place as "51.5000N" `between` "0.1200W", into `text`
// (reportLineWidth characters and a terminator): the names a calendar and
// a picture give it.
void reportPlaceText(const RunRequest& request, char* text, char between);

// The place "/place:" named as "Paris, FR", in UTF-8, into `text`
// (reportLineWidth characters and a terminator), with characters XML
// would read as markup written as its entities when `forXml`; else the
// coordinates as reportPlaceText writes them with a blank between.
void reportPlaceName(const RunRequest& request, char* text, bool forXml);

// The local date and time `seconds` after the start of `date` (brought into
// the calendar), as "YYYY-MM-DD" `separator` "hh:mm:ss", without the
// seconds unless `withSeconds`, into `text` (reportLineWidth characters and
// a terminator). Returns the length, or 0 when ISO 8601's four-digit year
// cannot hold the date.
int reportLocalTime(char* text, const CivilDate& date, long long seconds, char separator,
                    bool withSeconds);
