// One selected value alone, with no label and no line end, for scripts.
#pragma once

#include "settings/run_settings.h"
#include "solar/sun_day.h"

// Writes the selected item (settings.itemEvent or itemSetting) to standard output: in decimal
// for the zone (in hours) or with "/dd", else as hours or degrees, minutes
// and (unless "/dm" or "/hm") seconds, with or without symbols; a latitude
// or longitude carries its hemisphere letter. The whole text stays within
// one line of the text buffer's 80 characters. An event whose state is not
// Happens prints "none", in every format.
void printSingleItem(const RunSettings& settings, const SunDay& day, char* buffer);

// The text printSingleItem writes for `value` of the selected kind, in one
// piece, into `text` (reportLineWidth characters and a terminator).
// Returns its length.
int reportItemText(const RunSettings& settings, double value, char* text);
