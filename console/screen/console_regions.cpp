// The toolkit's operations with logic of their own over screen cells: the
// status line, the cell-by-cell region copy with terminal-like scrolling,
// the text dump, and text in two attributes.
#include "console/screen/console_screen.h"

namespace {

const char couldNotRead[] = "Could not read buffer ";
const char readingConsole[] = "Error reading console ";
const char readingBuffer[] = "Error reading from buffer ";
const char writingBuffer[] = "Error writing to buffer ";
const char lineBreak[] = "\r\n";

// Where the status line stands and where the cursor was before it was drawn.
struct StatusLineState {
    SHORT left;
    SHORT right;
    SHORT row;
    SHORT width;
    SHORT cursorX;
    SHORT cursorY;
};

StatusLineState statusLine;

bool isBlank(char c) { return c == ' '; }

// A coordinate counted in int, brought into the 16-bit range. 32767 is past
// every cell, since a buffer holds at most 32767 columns or rows.
SHORT clampCoordinate(int value) {
    constexpr int largest = 0x7FFF;
    constexpr int smallest = -0x8000;
    return static_cast<SHORT>(value > largest ? largest : value < smallest ? smallest : value);
}

// The standard white-space class of the C locale; bytes above 0x7F are not.
bool isWhiteSpace(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Cuts the caller's text in place: line breaks at its start are passed over
// (but still written), the text ends at the next one, and at the width.
void cutStatusText(char* text, SHORT width) {
    char* at = text;
    while (*at == '\r' || *at == '\n') ++at;
    for (; *at != '\0'; ++at) {
        if (*at == '\r' || *at == '\n') {
            *at = '\0';
            break;
        }
    }
    SHORT length = 0;
    while (text[length] != '\0' && length < width) ++length;
    text[length] = '\0';
}

void restoreStatusRow(HANDLE handle) {
    consoleRestoreAttribute(handle);
    SMALL_RECT rect = {statusLine.left, statusLine.row, statusLine.right, statusLine.row};
    WriteConsoleOutputA(handle, consoleState.statusSave, COORD{statusLine.width, 1}, COORD{0, 0},
                        &rect);
    GlobalFree(consoleState.statusSave);
    consoleState.statusSave = nullptr;
}

// Saves the cells of the window's bottom row; false when they cannot be had.
bool saveStatusRow(HANDLE handle) {
    statusLine.left = consoleWindowLeft(handle);
    statusLine.right = consoleWindowRight(handle);
    statusLine.row = consoleWindowBottom(handle);
    statusLine.width = static_cast<SHORT>(statusLine.right - statusLine.left + 1);
    const SIZE_T bytes =
        sizeof(CHAR_INFO) * static_cast<SIZE_T>(statusLine.width > 0 ? statusLine.width : 1);
    consoleState.statusSave = static_cast<CHAR_INFO*>(GlobalAlloc(GMEM_ZEROINIT, bytes));
    SMALL_RECT rect = {statusLine.left, statusLine.row, statusLine.right, statusLine.row};
    // A failed allocation shows as a failed read.
    if (consoleState.statusSave == nullptr ||
        !ReadConsoleOutputA(handle, consoleState.statusSave, COORD{statusLine.width, 1},
                            COORD{0, 0}, &rect)) {
        consoleReportError(couldNotRead, GetLastError());
        if (consoleState.statusSave != nullptr) GlobalFree(consoleState.statusSave);
        consoleState.statusSave = nullptr;
        return false;
    }
    // The platform may have clipped the row; the width stays as it was.
    statusLine.left = rect.Left;
    statusLine.right = rect.Right;
    statusLine.row = rect.Top;
    return true;
}

}  // namespace

int consoleStatusLine(HANDLE handle, char* text, WORD attribute) {
    if (text == nullptr) {
        if (consoleState.statusSave != nullptr) restoreStatusRow(handle);
        return 1;
    }
    if (consoleState.statusSave == nullptr && !saveStatusRow(handle)) return 0;
    SetConsoleTextAttribute(handle, attribute);
    const COORD start = {statusLine.left, statusLine.row};
    DWORD written = 0;
    const DWORD width = statusLine.width > 0 ? static_cast<DWORD>(statusLine.width) : 0;
    FillConsoleOutputAttribute(handle, attribute, width, start, &written);
    FillConsoleOutputCharacterA(handle, ' ', width, start, &written);
    statusLine.cursorX = consoleCursorX(handle);
    statusLine.cursorY = consoleCursorY(handle);
    SetConsoleCursorPosition(handle, start);
    cutStatusText(text, statusLine.width);
    consoleWriteText(handle, text);
    SetConsoleCursorPosition(handle, COORD{statusLine.cursorX, statusLine.cursorY});
    consoleRestoreAttribute(handle);
    return 1;
}

WORD consoleCopyRegion(HANDLE handle, SHORT x1, SHORT y1, SHORT x2, SHORT y2, HANDLE target,
                       SHORT tx, SHORT ty, WORD attribute) {
    CHAR_INFO fill{};
    fill.Char.AsciiChar = ' ';
    fill.Attributes = attribute;

    // Coordinates are counted in int: a loop over SHORT to a bound of 32767
    // would wrap before it could pass it.
    const SHORT width = clampCoordinate(x2 - x1 + 1);
    const SHORT height = clampCoordinate(y2 - y1 + 1);
    if (consoleBufferWidth(target) < width) {
        SetConsoleScreenBufferSize(target, COORD{width, consoleBufferHeight(target)});
    }
    if (consoleBufferHeight(target) < height) {
        SetConsoleScreenBufferSize(target, COORD{consoleBufferWidth(target), height});
    }
    const COORD size = {consoleBufferWidth(target), consoleBufferHeight(target)};
    const SMALL_RECT scroll = {0, 1, static_cast<SHORT>(size.X - 1), static_cast<SHORT>(size.Y - 1)};

    int rows = 0;
    int blankRows = 0;
    int tr = ty;
    for (int sr = y1; sr <= y2; ++sr) {
        ++blankRows;
        if (tr > size.Y - 1) {
            tr = size.Y - 1;
            ScrollConsoleScreenBufferA(target, &scroll, nullptr, COORD{0, 0}, &fill);
        }
        int tc = tx;
        for (int sc = x1; sc <= x2; ++sc, ++tc) {
            CHAR_INFO cell{};
            SMALL_RECT from = {static_cast<SHORT>(sc), static_cast<SHORT>(sr), static_cast<SHORT>(sc),
                               static_cast<SHORT>(sr)};
            if (!ReadConsoleOutputA(handle, &cell, COORD{1, 1}, COORD{0, 0}, &from)) {
                consoleReportError(readingBuffer, GetLastError());
                break;
            }
            const SHORT column = clampCoordinate(tc);
            const SHORT row = clampCoordinate(tr);
            SMALL_RECT to = {column, row, column, row};
            if (!WriteConsoleOutputA(target, &cell, COORD{1, 1}, COORD{0, 0}, &to)) {
                consoleReportError(writingBuffer, GetLastError());
                break;
            }
            if (!isBlank(cell.Char.AsciiChar)) blankRows = 0;
        }
        ++tr;
        ++rows;
    }
    return static_cast<WORD>(rows - blankRows);
}

// Line breaks fall every W characters from the first one read, so they
// match the screen's rows when the dump starts at column 0. A run of blanks
// that reaches the end of a row is left out; one that reaches the end of
// what was read ends the dump (no line break follows it). A width of 0
// writes the characters as they are, without breaks.
int consoleDumpText(HANDLE handle, SHORT column, SHORT row, DWORD count) {
    const DWORD width = static_cast<DWORD>(consoleBufferWidth(handle) > 0 ? consoleBufferWidth(handle) : 0);
    char* bytes = static_cast<char*>(LocalAlloc(LMEM_ZEROINIT, count > 0 ? count : 1));
    if (bytes == nullptr) return 1;
    DWORD read = 0;
    if (!ReadConsoleOutputCharacterA(handle, bytes, count, COORD{column, row}, &read)) {
        consoleReportError(readingConsole, GetLastError());
        LocalFree(bytes);
        return 1;
    }
    if (read > count) read = count;
    DWORD i = 0;
    while (i < read) {
        if (width > 0 && isBlank(bytes[i])) {
            const DWORD rowEnd = (i / width + 1) * width;
            const DWORD end = rowEnd < read ? rowEnd : read;
            DWORD j = i;
            while (j < end && isBlank(bytes[j])) ++j;
            if (j == end) i = end;
            if (i == read) break;
        }
        if (width > 0 && i != 0 && i % width == 0) consoleWriteText(consoleState.outputHandle, lineBreak);
        consoleWriteChar(consoleState.outputHandle, static_cast<unsigned char>(bytes[i]));
        ++i;
    }
    LocalFree(bytes);
    return 1;
}

unsigned consoleWriteTwoAttributes(HANDLE handle, const char* text, WORD wordAttribute,
                                   WORD spaceAttribute) {
    unsigned written = 0;
    const unsigned char* at = reinterpret_cast<const unsigned char*>(text);
    while (*at != '\0') {
        SetConsoleTextAttribute(handle, wordAttribute);
        for (; *at != '\0' && !isWhiteSpace(*at); ++at) written += consoleWriteChar(handle, *at);
        SetConsoleTextAttribute(handle, spaceAttribute);
        for (; *at != '\0' && isWhiteSpace(*at); ++at) written += consoleWriteChar(handle, *at);
    }
    return written;
}
