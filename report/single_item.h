// One selected value alone, with no label and no line end, for scripts.
#pragma once

#include "request/run_request.h"
#include "solar/sun_day.h"

// Writes the selected item (request.itemEvent or itemValue) to standard output: in decimal
// for the zone (in hours) or with "/dd", else as hours or degrees, minutes
// and (unless "/dm" or "/hm") seconds, with or without symbols; a latitude
// or longitude carries its hemisphere letter. The whole text stays within
// one line of the text buffer's 80 characters. An event whose state is not
// Happens prints "none", in every format.
void printSingleItem(const RunRequest& request, const RunDay& day, char* buffer);

// The selected item's value: an event's moved by "/offset" when it is a
// time, a setting's as it stands.
double reportSelectedValue(const RunRequest& request, const RunDay& day);

// Whether the selected item has a value that day (a setting always has).
bool reportSelectedHappens(const RunRequest& request, const RunDay& day);

// The text printSingleItem writes for the selected item when it happens,
// in one piece, into `text` (reportLineWidth characters and a terminator).
// Returns its length.
int reportSelectedText(const RunRequest& request, const RunDay& day, char* text);

// The text printSingleItem writes for `value` as a value of `kind` (the
// selected item's own kind, or ItemKind::Time for any event's hours), in one piece,
// into `text` (reportLineWidth characters and a terminator). Only an Angle
// that is the selected latitude or longitude carries a hemisphere letter.
// Returns its length.
int reportItemText(const RunRequest& request, ItemKind kind, double value, char* text);

// The date a time weeks from the date is printed with, "YYYY-MM-DD ", into
// `text`; its length.
int reportDatePrefix(const CivilDate& on, char* text);
