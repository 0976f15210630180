// Output gathered in blocks, for the answers that run to many lines (JSON
// Lines and the tables of days): one write per block instead of one per
// field.
#pragma once

#include "calendar/civil_days.h"
#include "report/line_format.h"

constexpr int textBlockSize = 8192;  // bytes, the terminator included

struct TextBlock {
    char text[textBlockSize];
    int length;  // bytes gathered, before the terminator
};

// Appends `length` bytes; a block that would overflow is written out first.
// A piece longer than a block is written in block-sized parts.
void blockPut(TextBlock& block, const char* text, int length);
void blockPutText(TextBlock& block, const char* text);

// Appends one value formatted as reportFormat formats it (at most one line
// of reportLineWidth characters), or `null` when the value is not finite.
void blockPutNumber(TextBlock& block, const char* format, double value);

// Appends a date as YYYY-MM-DD.
void blockPutDate(TextBlock& block, const CivilDate& date);

// Writes what is gathered to standard output and empties the block.
void blockFlush(TextBlock& block);
