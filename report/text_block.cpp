// Gathering output in blocks.
#include "report/text_block.h"

#include "console/console.h"

#include <cmath>
#include <cstring>

void blockFlush(TextBlock& block) {
    if (block.length == 0) return;
    block.text[block.length] = '\0';
    consoleWriteOutput(block.text);
    block.length = 0;
}

void blockPut(TextBlock& block, const char* text, int length) {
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

void blockPutText(TextBlock& block, const char* text) {
    blockPut(block, text, static_cast<int>(std::strlen(text)));
}

void blockPutNumber(TextBlock& block, const char* format, double value) {
    if (!std::isfinite(value)) {
        blockPutText(block, "null");
        return;
    }
    char number[reportLineWidth + 1];
    blockPut(block, number, reportFormat(number, reportLineWidth, format, value));
}

void blockPutDate(TextBlock& block, const CivilDate& date) {
    char text[reportLineWidth + 1];
    blockPut(block, text,
             reportFormat(text, reportLineWidth, "%04u-%02u-%02u", static_cast<unsigned>(date.year),
                          static_cast<unsigned>(date.month), static_cast<unsigned>(date.day)));
}
