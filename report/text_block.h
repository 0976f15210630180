// Output gathered in blocks, for the answers that run to many lines (JSON
// Lines and the tables of days): one write per block instead of one per
// field.
#pragma once

#include "calendar/civil_days.h"

constexpr int textBlockSize = 8192;  // bytes

struct TextBlock {
    char text[textBlockSize];
    int length;   // bytes gathered
    bool failed;  // a write failed: the answer ends, and nothing more is written
};

// Writes what is gathered to standard output and empties the block. After
// the first failed write (reported once, or not at all when the reader has
// gone) the block writes nothing more.
void blockFlush(TextBlock& block);

// Appends `length` bytes; a block that would overflow is written out first,
// and a piece longer than a block goes out in block-sized parts.
void blockPut(TextBlock& block, const char* text, int length);

void blockPutText(TextBlock& block, const char* text);

// Appends a number with `decimals` decimals, as "%.*f" writes it and never
// cut, or `null` when the value is not finite.
void blockPutFixed(TextBlock& block, double value, int decimals);

// Appends a number as "%g" writes it, or `null` when it is not finite.
void blockPutGeneral(TextBlock& block, double value);

// Appends a date as YYYY-MM-DD (the year zero-filled to four digits; a
// field below 0 shows as the unsigned value of its bits).
void blockPutDate(TextBlock& block, const CivilDate& date);
