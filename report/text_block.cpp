// Gathering output in blocks.
#include "report/text_block.h"

#include "console/console.h"

#include <cmath>

void blockFlush(TextBlock& block) {
    if (block.length == 0) return;
    block.text[block.length] = '\0';
    consoleWriteOutput(block.text);
    block.length = 0;
}

void blockPutSlow(TextBlock& block, const char* text, int length) {
    constexpr int room = textBlockSize - 1;  // the terminator's byte
    while (length > 0) {
        if (block.length + length > room) blockFlush(block);
        const int piece = length < room ? length : room;
        std::memcpy(block.text + block.length, text, static_cast<std::size_t>(piece));
        block.length += piece;
        text += piece;
        length -= piece;
    }
}

void blockPutFixed(TextBlock& block, double value, int decimals) {
    if (!std::isfinite(value)) {
        blockPutText(block, "null");
        return;
    }
    char number[reportNumberRoom];
    blockPut(block, number, reportFixed(number, value, decimals));
}

void blockPutGeneral(TextBlock& block, double value) {
    // Below this a whole number has no more digits than "%g" shows, so the
    // fixed digits (without the format's parsing) are the same.
    constexpr double mostWholeGeneral = 1e6;
    if (!std::isfinite(value)) {
        blockPutText(block, "null");
        return;
    }
    if (value == std::floor(value) && std::fabs(value) < mostWholeGeneral) {
        blockPutFixed(block, value, 0);
        return;
    }
    char number[reportLineWidth + 1];
    blockPut(block, number, reportFormat(number, reportLineWidth, "%g", value));
}

namespace {

// Appends `value` in decimal, zero-filled to `width` digits.
void putDigits(TextBlock& block, unsigned value, int width) {
    constexpr int mostDigits = 10;  // of a 32-bit unsigned
    if (width > mostDigits) width = mostDigits;
    char digits[mostDigits];
    int first = mostDigits;
    do {
        digits[--first] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    while (mostDigits - first < width) digits[--first] = '0';
    const int length = mostDigits - first;
    if (block.length + length >= textBlockSize) blockFlush(block);
    // A few bytes: a loop is cheaper than a call to memcpy.
    for (int i = 0; i < length; ++i) block.text[block.length + i] = digits[first + i];
    block.length += length;
}

}  // namespace

void blockPutDate(TextBlock& block, const CivilDate& date) {
    constexpr int dateLength = 10;  // YYYY-MM-DD
    constexpr int yearDigits = 4;
    constexpr int monthDigits = 2;
    constexpr int mostYear = 9999;
    const bool common = date.year >= 0 && date.year <= mostYear && date.month >= 0 &&
                        date.month < 100 && date.day >= 0 && date.day < 100;
    if (!common) {
        // A year before 0 shows as the unsigned value of its bits.
        putDigits(block, static_cast<unsigned>(date.year), yearDigits);
        blockPut(block, "-", 1);
        putDigits(block, static_cast<unsigned>(date.month), monthDigits);
        blockPut(block, "-", 1);
        putDigits(block, static_cast<unsigned>(date.day), monthDigits);
        return;
    }
    if (block.length + dateLength >= textBlockSize) blockFlush(block);
    char* at = block.text + block.length;
    at[0] = static_cast<char>('0' + date.year / 1000);
    at[1] = static_cast<char>('0' + date.year / 100 % 10);
    at[2] = static_cast<char>('0' + date.year / 10 % 10);
    at[3] = static_cast<char>('0' + date.year % 10);
    at[4] = '-';
    at[5] = static_cast<char>('0' + date.month / 10);
    at[6] = static_cast<char>('0' + date.month % 10);
    at[7] = '-';
    at[8] = static_cast<char>('0' + date.day / 10);
    at[9] = static_cast<char>('0' + date.day % 10);
    block.length += dateLength;
}
