// Output gathered in blocks, for the answers that run to many lines (JSON
// Lines and the tables of days): one write per block instead of one per
// field. A year's table puts some fifty thousand pieces, so the common
// case (the piece fits) is inline.
#pragma once

#include "calendar/civil_days.h"
#include "report/line_format.h"

#include <cstring>

constexpr int textBlockSize = 8192;  // bytes, the terminator included

struct TextBlock {
    char text[textBlockSize];
    int length;  // bytes gathered, before the terminator
};

// Writes what is gathered to standard output and empties the block.
void blockFlush(TextBlock& block);

// blockPut's way for a piece that does not fit what is left of the block.
void blockPutSlow(TextBlock& block, const char* text, int length);

// Appends `length` bytes; a block that would overflow is written out first.
// A piece longer than a block is written in block-sized parts.
inline void blockPut(TextBlock& block, const char* text, int length) {
    if (length >= 0 && length < textBlockSize - 1 - block.length) {
        std::memcpy(block.text + block.length, text, static_cast<std::size_t>(length));
        block.length += length;
        return;
    }
    blockPutSlow(block, text, length);
}

inline void blockPutText(TextBlock& block, const char* text) {
    blockPut(block, text, static_cast<int>(std::strlen(text)));
}

// Appends a number with `decimals` decimals, as "%.*f" writes it and never
// cut, or `null` when the value is not finite.
void blockPutFixed(TextBlock& block, double value, int decimals);

// Appends a number as "%g" writes it, or `null` when it is not finite.
void blockPutGeneral(TextBlock& block, double value);

// Appends a date as YYYY-MM-DD (the year zero-filled to four digits).
void blockPutDate(TextBlock& block, const CivilDate& date);
