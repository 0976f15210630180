// "/zone:NAME", a zone by the name of the time-zone database or Windows'
// key, and "/zones", the names this system takes.
#pragma once

#include "request/run_request.h"

// Sets the request's zone to the one named; false when neither the table
// of names nor this system knows it. The range is not used.
bool readZone(const char* value, double low, double high, RunRequest& request);

// What a refused name is wrong with, into `problem` (`room` bytes and a
// terminator): no such zone, and the names near it.
bool explainZone(const char* value, double low, double high, char* problem, int room);

// Writes the names "/zone:" takes on this system to standard output, one a
// line: the database's names, then Windows' keys. Without a zone database
// (Linux without tzdata) there is none: one line on standard error says
// so, and the result is false.
bool zoneWriteList();
