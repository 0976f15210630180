// The toolkit's thin wrappers: queries of the screen-buffer information,
// buffer size, window, attributes, new buffers and the cursor. A query that
// fails leaves its record zero, so what is derived from it is 0-based.
#include "console/screen/console_screen.h"

namespace {

// CreateConsoleScreenBuffer's arguments: read and write access, shared for
// reading and writing, a text-mode buffer.
constexpr DWORD bufferAccess = GENERIC_READ | GENERIC_WRITE;
constexpr DWORD bufferSharing = FILE_SHARE_READ | FILE_SHARE_WRITE;

// The record is zeroed again on failure so that nothing a failed call may have written into it
// reaches a caller.
CONSOLE_SCREEN_BUFFER_INFO query(HANDLE handle) {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (!GetConsoleScreenBufferInfo(handle, &info)) info = CONSOLE_SCREEN_BUFFER_INFO{};
    return info;
}

CONSOLE_CURSOR_INFO cursorOf(HANDLE handle) {
    CONSOLE_CURSOR_INFO cursor{};
    if (!GetConsoleCursorInfo(handle, &cursor)) cursor = CONSOLE_CURSOR_INFO{};
    return cursor;
}

// SetConsoleCursorInfo takes size and visibility together, so the current size is read first and
// passed back. If that read fails the size is 0, outside the 1 to 100 the platform accepts, and
// the set fails too.
BOOL setVisible(HANDLE handle, BOOL visible) {
    CONSOLE_CURSOR_INFO cursor = cursorOf(handle);
    cursor.bVisible = visible;
    return SetConsoleCursorInfo(handle, &cursor);
}

// Counts the whole buffer, scrollback included, not just the window: 120 columns by 9000 rows give
// 1,080,000 cells, far past 16 bits. A failed query gives 0, so the fills that use it touch
// nothing.
DWORD cellCount(const CONSOLE_SCREEN_BUFFER_INFO& info) {
    return static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwSize.Y);
}

}  // namespace

SHORT consoleBufferWidth(HANDLE handle) { return query(handle).dwSize.X; }
SHORT consoleBufferHeight(HANDLE handle) { return query(handle).dwSize.Y; }
SHORT consoleWindowLeft(HANDLE handle) { return query(handle).srWindow.Left; }
SHORT consoleWindowTop(HANDLE handle) { return query(handle).srWindow.Top; }
// Right and bottom are the last column and row inside the window, so its width is right - left +
// 1.
SHORT consoleWindowRight(HANDLE handle) { return query(handle).srWindow.Right; }
SHORT consoleWindowBottom(HANDLE handle) { return query(handle).srWindow.Bottom; }
SHORT consoleCursorX(HANDLE handle) { return query(handle).dwCursorPosition.X; }
SHORT consoleCursorY(HANDLE handle) { return query(handle).dwCursorPosition.Y; }

// The height is passed back as it was, because the platform sets both dimensions at once. An
// amount of -10 on 80 columns asks for 70, and that requested width is returned whatever the
// resize answers.
SHORT consoleGrowWidth(HANDLE handle, SHORT amount) {
    const CONSOLE_SCREEN_BUFFER_INFO info = query(handle);
    const SHORT width = static_cast<SHORT>(info.dwSize.X + amount);
    SetConsoleScreenBufferSize(handle, COORD{width, info.dwSize.Y});
    return width;
}

SHORT consoleGrowHeight(HANDLE handle, SHORT amount) {
    const CONSOLE_SCREEN_BUFFER_INFO info = query(handle);
    const SHORT height = static_cast<SHORT>(info.dwSize.Y + amount);
    SetConsoleScreenBufferSize(handle, COORD{info.dwSize.X, height});
    return height;
}

BOOL consoleSetBufferSize(HANDLE handle, SHORT width, SHORT height) {
    return SetConsoleScreenBufferSize(handle, COORD{width, height});
}

// Only characters are written, from the buffer's origin, so cells scrolled out of the window are
// blanked as well.
BOOL consoleClear(HANDLE handle) {
    DWORD written = 0;
    return FillConsoleOutputCharacterA(handle, ' ', cellCount(query(handle)), COORD{0, 0},
                                       &written);
}

// This sets the colour of text written from now on; cells already on the screen keep theirs.
BOOL consoleRestoreAttribute(HANDLE handle) {
    return SetConsoleTextAttribute(handle, consoleState.savedAttribute);
}

// The text attribute governs later writes and the fill recolours the existing cells, so both are
// needed. The result is that of the last attribute call; the fill's is not reported.
BOOL consoleFillAttribute(HANDLE handle, WORD attribute) {
    SetConsoleTextAttribute(handle, attribute);
    DWORD written = 0;
    FillConsoleOutputAttribute(handle, attribute, cellCount(query(handle)), COORD{0, 0}, &written);
    return SetConsoleTextAttribute(handle, attribute);
}

// The new buffer stays off screen until consoleActivateBuffer is given its handle, which the
// caller must close. Its colour comes from the layer's screen record, which consoleMatchWindowSize
// replaces.
HANDLE consoleCreateBuffer() {
    HANDLE buffer = CreateConsoleScreenBuffer(bufferAccess, bufferSharing, nullptr,
                                              CONSOLE_TEXTMODE_BUFFER, nullptr);
    if (buffer != INVALID_HANDLE_VALUE && buffer != nullptr) {
        consoleFillAttribute(buffer, consoleState.screenInfo.wAttributes);
    }
    return buffer;
}

HANDLE consoleActivateBuffer(HANDLE handle) {
    return SetConsoleActiveScreenBuffer(handle) ? handle : INVALID_HANDLE_VALUE;
}

BOOL consoleSetWindow(HANDLE handle, SHORT left, SHORT top, SHORT right, SHORT bottom) {
    const SMALL_RECT window = {left, top, right, bottom};
    return SetConsoleWindowInfo(handle, TRUE, &window);
}

// The differences are carried over, not the widths, as both edges are inclusive: columns 0 to 79
// moved to left 10 become 10 to 89.
BOOL consoleMoveWindow(HANDLE handle, SHORT left, SHORT top) {
    const SMALL_RECT now = query(handle).srWindow;
    const SMALL_RECT window = {left, top, static_cast<SHORT>(left + (now.Right - now.Left)),
                               static_cast<SHORT>(top + (now.Bottom - now.Top))};
    return SetConsoleWindowInfo(handle, TRUE, &window);
}

BOOL consoleScrollRows(HANDLE handle, SHORT rows) {
    // With FALSE the rectangle holds offsets from the current edges. Equal offsets for top and
    // bottom keep the height, and a negative count moves the window up.
    const SMALL_RECT step = {0, rows, 0, rows};
    return SetConsoleWindowInfo(handle, FALSE, &step);
}

BOOL consoleScrollColumns(HANDLE handle, SHORT columns) {
    const SMALL_RECT step = {columns, 0, columns, 0};
    return SetConsoleWindowInfo(handle, FALSE, &step);
}

// The second window keeps its left and top and takes the first's size; the
// layer's record of the screen then holds the second buffer's information.
int consoleMatchWindowSize(HANDLE handle, HANDLE second) {
    const SMALL_RECT first = query(handle).srWindow;
    // The record is changed before the platform is asked, so it holds the requested window even if
    // the call refuses it. With a first window of columns 0 to 79 and a second starting at 5, the
    // right edge becomes 84.
    consoleState.screenInfo = query(second);
    SMALL_RECT& window = consoleState.screenInfo.srWindow;
    window.Right = static_cast<SHORT>(window.Left + (first.Right - first.Left));
    window.Bottom = static_cast<SHORT>(window.Top + (first.Bottom - first.Top));
    SetConsoleWindowInfo(second, TRUE, &window);
    return 1;
}

BOOL consoleSetCursor(HANDLE handle, SHORT column, SHORT row) {
    return SetConsoleCursorPosition(handle, COORD{column, row});
}

// Home is the window's top left corner, not the buffer's: with the window scrolled down to row
// 200, the cursor goes to row 200.
BOOL consoleCursorHome(HANDLE handle) {
    const SMALL_RECT window = query(handle).srWindow;
    return SetConsoleCursorPosition(handle, COORD{window.Left, window.Top});
}

// The visibility read beforehand is written back with the new size, so a hidden cursor stays
// hidden.
BOOL consoleSetCursorSize(HANDLE handle, DWORD size) {
    CONSOLE_CURSOR_INFO cursor = cursorOf(handle);
    cursor.dwSize = size;
    return SetConsoleCursorInfo(handle, &cursor);
}

DWORD consoleCursorSize(HANDLE handle) { return cursorOf(handle).dwSize; }

BOOL consoleCursorVisible(HANDLE handle) { return cursorOf(handle).bVisible; }

BOOL consoleShowCursor(HANDLE handle) { return setVisible(handle, TRUE); }

BOOL consoleHideCursor(HANDLE handle) { return setVisible(handle, FALSE); }
