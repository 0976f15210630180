// Gathering output in blocks.
#include "report/text_block.h"

#include "console/console.h"
#include "report/line_format.h"
#include "report/local_time.h"

#include <cmath>
#include <cstring>

// Gathers an answer's bytes in a fixed block, so that many small pieces leave in few writes. The
// number and date helpers format into a buffer of their own and hand it to blockPut, which flushes
// before a piece would overflow. The last bytes go out only when the caller flushes.
void blockFlush(TextBlock& block) {
    if (block.length == 0) return;
    if (!block.failed) {
        block.failed = !consoleWriteAnswer(block.text, static_cast<DWORD>(block.length));
    }
    // Emptied after a failure too, so later pieces still find room and are dropped.
    block.length = 0;
}

void blockPut(TextBlock& block, const char* text, int length) {
    while (length > 0) {
        if (block.length + length > textBlockSize) blockFlush(block);
        // From an empty block, 20000 bytes leave as 8192 and 8192, with 3616 still gathered.
        const int piece = length < textBlockSize ? length : textBlockSize;
        std::memcpy(block.text + block.length, text, static_cast<std::size_t>(piece));
        block.length += piece;
        text += piece;
        length -= piece;
    }
}

void blockPutText(TextBlock& block, const char* text) {
    blockPut(block, text, static_cast<int>(std::strlen(text)));
}

void blockPutFixed(TextBlock& block, double value, int decimals) {
    if (!std::isfinite(value)) {
        blockPutText(block, "null");
        return;
    }
    char number[reportNumberRoom];
    blockPut(block, number, reportNumber(number, value, 'f', decimals));
}

void blockPutGeneral(TextBlock& block, double value) {
    if (!std::isfinite(value)) {
        blockPutText(block, "null");
        return;
    }
    char number[reportNumberRoom];
    blockPut(block, number, reportNumber(number, value, 'g', reportDecimals));
}

void blockPutDate(TextBlock& block, const CivilDate& date) {
    char text[reportLineWidth + 1];
    blockPut(block, text, reportDateText(text, date));
}
