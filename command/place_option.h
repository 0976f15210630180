// "/place:NAME", a place of the gazetteer by its name, and "/places:TEXT",
// the places a text names.
#pragma once

#include "request/run_request.h"

// Sets the request's latitude, longitude and zone (as "/zone:" sets it)
// to those of the most populous place the value names; false when it
// names none or its zone cannot be opened. The range is not used.
bool readPlace(const char* value, double low, double high, RunRequest& request);

// What a refused value is wrong with, into `problem` (`room` bytes and a
// terminator): what to write, or the names near it.
bool explainPlace(const char* value, double low, double high, char* problem, int room);

// On a console: which place a name that several places have was taken
// for, and how to name another; into `note` (`room` bytes and a
// terminator), false when the name is one place's alone.
bool placeChoiceNote(const char* value, char* note, int room);

// Writes the places a text names to standard output, one a line: name,
// region, country, latitude, longitude, zone, population, tab between
// them. False, with one line on standard error, when it names none.
bool placeWriteList(const char* value);
