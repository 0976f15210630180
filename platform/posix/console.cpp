// The console as this stand-in keeps it. A standard handle is a console
// when its descriptor is a terminal; the terminal's screen buffer is
// modelled with the terminal's size, and CreateConsoleScreenBuffer makes
// more buffers in memory. Title, code pages, sizes, windows, attributes and
// cursors live in these records only: nothing here ever writes to the
// terminal or changes its modes, so a run leaves the terminal as it found it.
#include "internal.h"

#include <cstring>
#include <new>
#include <sys/ioctl.h>

namespace {

constexpr UINT oemCodePage = 437;        // the console's code page on a US system
constexpr WORD defaultAttribute = 7;     // light grey on black
constexpr SHORT fallbackColumns = 80;    // a terminal that will not tell its size
constexpr SHORT fallbackRows = 24;
constexpr SHORT largestCoordinate = 0x7FFF;
constexpr std::size_t titleRoom = 1024;  // characters kept of a title, terminator included
constexpr DWORD defaultCursorSize = 25;  // percent of the cell
// ENABLE_PROCESSED_OUTPUT | ENABLE_WRAP_AT_EOL_OUTPUT, a new buffer's mode.
constexpr DWORD defaultOutputMode = 0x3;

struct ConsoleModel {
    bool sized;             // the terminal's buffer has been measured
    ScreenBuffer terminal;  // the terminal's own screen buffer
    ScreenBuffer* active;   // the buffer made active, null for the terminal's
    WCHAR title[titleRoom];
    UINT inputCodePage;
    UINT outputCodePage;
};

ConsoleModel model = {false, {}, nullptr, {}, oemCodePage, oemCodePage};

SHORT clampDimension(unsigned value, SHORT fallback) {
    if (value == 0) return fallback;
    return value > static_cast<unsigned>(largestCoordinate) ? largestCoordinate
                                                            : static_cast<SHORT>(value);
}

void initScreen(ScreenBuffer& screen, SHORT columns, SHORT rows) {
    CONSOLE_SCREEN_BUFFER_INFO& info = screen.info;
    info.dwSize = {columns, rows};
    info.dwCursorPosition = {0, 0};
    info.wAttributes = defaultAttribute;
    info.srWindow = {0, 0, static_cast<SHORT>(columns - 1), static_cast<SHORT>(rows - 1)};
    info.dwMaximumWindowSize = {columns, rows};
    screen.cursor = {defaultCursorSize, TRUE};
    screen.mode = defaultOutputMode;
    screen.cells = nullptr;
}

ScreenBuffer& terminalScreen(int fd) {
    if (!model.sized) {
        winsize size{};
        SHORT columns = fallbackColumns;
        SHORT rows = fallbackRows;
        if (ioctl(fd, TIOCGWINSZ, &size) == 0) {
            columns = clampDimension(size.ws_col, fallbackColumns);
            rows = clampDimension(size.ws_row, fallbackRows);
        }
        initScreen(model.terminal, columns, rows);
        model.sized = true;
    }
    return model.terminal;
}

// Gives the buffer a new size, keeping the cells that still fit.
bool resizeCells(ScreenBuffer& screen, COORD size) {
    if (screen.cells != nullptr) {
        const std::size_t count = static_cast<std::size_t>(size.X) * static_cast<std::size_t>(size.Y);
        CHAR_INFO* cells = new (std::nothrow) CHAR_INFO[count];
        if (cells == nullptr) return false;
        for (SHORT y = 0; y < size.Y; ++y) {
            for (SHORT x = 0; x < size.X; ++x) {
                CHAR_INFO& cell = cells[static_cast<std::size_t>(y) * size.X + x];
                if (x < screen.info.dwSize.X && y < screen.info.dwSize.Y) {
                    cell = screen.cells[static_cast<std::size_t>(y) * screen.info.dwSize.X + x];
                } else {
                    posixBlankCell(cell, screen.info.wAttributes);
                }
            }
        }
        delete[] screen.cells;
        screen.cells = cells;
    }
    screen.info.dwSize = size;
    return true;
}

}  // namespace

ScreenBuffer* posixScreen(HANDLE handle) {
    PosixHandle* known = posixHandle(handle);
    if (known != nullptr && known->screen != nullptr) return known->screen;
    if (known == nullptr || !posixIsTerminal(known) ||
        posixIsConsoleInput(handle)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    return &terminalScreen(known->fd);
}

CHAR_INFO* posixCells(ScreenBuffer* screen) {
    if (screen->cells == nullptr) {
        const COORD size = screen->info.dwSize;
        const std::size_t count = static_cast<std::size_t>(size.X) * static_cast<std::size_t>(size.Y);
        screen->cells = new (std::nothrow) CHAR_INFO[count];
        if (screen->cells == nullptr) return nullptr;
        for (std::size_t i = 0; i < count; ++i) posixBlankCell(screen->cells[i], screen->info.wAttributes);
    }
    return screen->cells;
}

// The title is kept in wide characters, as a Windows console keeps it.
DWORD GetConsoleTitleW(LPWSTR lpConsoleTitle, DWORD nSize) {
    if (lpConsoleTitle == nullptr || nSize == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::size_t length = 0;
    while (model.title[length] != 0) ++length;
    if (length > nSize - 1) length = nSize - 1;
    std::memcpy(lpConsoleTitle, model.title, length * sizeof(WCHAR));
    lpConsoleTitle[length] = 0;
    return static_cast<DWORD>(length);
}

BOOL SetConsoleTitleW(LPCWSTR lpConsoleTitle) {
    if (lpConsoleTitle == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::size_t length = 0;
    while (length < titleRoom - 1 && lpConsoleTitle[length] != 0) ++length;
    std::memcpy(model.title, lpConsoleTitle, length * sizeof(WCHAR));
    model.title[length] = 0;
    return TRUE;
}

UINT GetConsoleCP() { return model.inputCodePage; }

UINT GetConsoleOutputCP() { return model.outputCodePage; }

BOOL SetConsoleCP(UINT wCodePageID) {
    model.inputCodePage = wCodePageID;
    return TRUE;
}

BOOL SetConsoleOutputCP(UINT wCodePageID) {
    model.outputCodePage = wCodePageID;
    return TRUE;
}

BOOL GetConsoleScreenBufferInfo(HANDLE hConsoleOutput,
                                CONSOLE_SCREEN_BUFFER_INFO* lpConsoleScreenBufferInfo) {
    const ScreenBuffer* screen = posixScreen(hConsoleOutput);
    if (screen == nullptr || lpConsoleScreenBufferInfo == nullptr) return FALSE;
    *lpConsoleScreenBufferInfo = screen->info;
    return TRUE;
}

// As on Windows, the buffer may not be smaller than its window.
BOOL SetConsoleScreenBufferSize(HANDLE hConsoleOutput, COORD dwSize) {
    ScreenBuffer* screen = posixScreen(hConsoleOutput);
    if (screen == nullptr) return FALSE;
    const SMALL_RECT& window = screen->info.srWindow;
    if (dwSize.X < 1 || dwSize.Y < 1 || dwSize.X <= window.Right || dwSize.Y <= window.Bottom) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (!resizeCells(*screen, dwSize)) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return FALSE;
    }
    COORD& cursor = screen->info.dwCursorPosition;
    if (cursor.X >= dwSize.X) cursor.X = static_cast<SHORT>(dwSize.X - 1);
    if (cursor.Y >= dwSize.Y) cursor.Y = static_cast<SHORT>(dwSize.Y - 1);
    return TRUE;
}

// As on Windows, the window must lie inside the buffer and be no larger
// than the largest window.
BOOL SetConsoleWindowInfo(HANDLE hConsoleOutput, BOOL bAbsolute,
                          const SMALL_RECT* lpConsoleWindow) {
    ScreenBuffer* screen = posixScreen(hConsoleOutput);
    if (screen == nullptr) return FALSE;
    if (lpConsoleWindow == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    CONSOLE_SCREEN_BUFFER_INFO& info = screen->info;
    SMALL_RECT window = *lpConsoleWindow;
    if (!bAbsolute) {
        const SMALL_RECT& now = info.srWindow;
        window = {static_cast<SHORT>(now.Left + window.Left),
                  static_cast<SHORT>(now.Top + window.Top),
                  static_cast<SHORT>(now.Right + window.Right),
                  static_cast<SHORT>(now.Bottom + window.Bottom)};
    }
    const bool inside = window.Left >= 0 && window.Top >= 0 && window.Right >= window.Left &&
                        window.Bottom >= window.Top && window.Right < info.dwSize.X &&
                        window.Bottom < info.dwSize.Y;
    const bool fits = window.Right - window.Left < info.dwMaximumWindowSize.X &&
                      window.Bottom - window.Top < info.dwMaximumWindowSize.Y;
    if (!inside || !fits) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    info.srWindow = window;
    return TRUE;
}

// A new buffer has the size of the terminal's, or 80 by 24 without one.
HANDLE CreateConsoleScreenBuffer(DWORD dwDesiredAccess, DWORD, const SECURITY_ATTRIBUTES*,
                                 DWORD dwFlags, LPVOID) {
    if (dwFlags != CONSOLE_TEXTMODE_BUFFER) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    ScreenBuffer* screen = new (std::nothrow) ScreenBuffer;
    if (screen == nullptr) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return INVALID_HANDLE_VALUE;
    }
    const COORD size = model.sized ? model.terminal.info.dwSize : COORD{fallbackColumns, fallbackRows};
    initScreen(*screen, size.X, size.Y);
    PosixHandle* handle =
        posixNewHandle(-1, dwDesiredAccess & (GENERIC_READ | GENERIC_WRITE), screen);
    if (handle == nullptr) {
        delete screen;
        return INVALID_HANDLE_VALUE;
    }
    return handle;
}

// Which buffer is active changes nothing that is drawn: nothing is.
BOOL SetConsoleActiveScreenBuffer(HANDLE hConsoleOutput) {
    ScreenBuffer* screen = posixScreen(hConsoleOutput);
    if (screen == nullptr) return FALSE;
    model.active = screen == &model.terminal ? nullptr : screen;
    return TRUE;
}

BOOL SetConsoleTextAttribute(HANDLE hConsoleOutput, WORD wAttributes) {
    ScreenBuffer* screen = posixScreen(hConsoleOutput);
    if (screen == nullptr) return FALSE;
    screen->info.wAttributes = wAttributes;
    return TRUE;
}

BOOL SetConsoleCursorPosition(HANDLE hConsoleOutput, COORD dwCursorPosition) {
    ScreenBuffer* screen = posixScreen(hConsoleOutput);
    if (screen == nullptr) return FALSE;
    const COORD size = screen->info.dwSize;
    if (dwCursorPosition.X < 0 || dwCursorPosition.Y < 0 || dwCursorPosition.X >= size.X ||
        dwCursorPosition.Y >= size.Y) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    screen->info.dwCursorPosition = dwCursorPosition;
    return TRUE;
}

BOOL GetConsoleCursorInfo(HANDLE hConsoleOutput, CONSOLE_CURSOR_INFO* lpConsoleCursorInfo) {
    const ScreenBuffer* screen = posixScreen(hConsoleOutput);
    if (screen == nullptr || lpConsoleCursorInfo == nullptr) return FALSE;
    *lpConsoleCursorInfo = screen->cursor;
    return TRUE;
}

// As on Windows, a cursor fills 1 to 100 percent of its cell.
BOOL SetConsoleCursorInfo(HANDLE hConsoleOutput, const CONSOLE_CURSOR_INFO* lpConsoleCursorInfo) {
    ScreenBuffer* screen = posixScreen(hConsoleOutput);
    if (screen == nullptr) return FALSE;
    if (lpConsoleCursorInfo == nullptr || lpConsoleCursorInfo->dwSize < 1 ||
        lpConsoleCursorInfo->dwSize > 100) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    screen->cursor = *lpConsoleCursorInfo;
    return TRUE;
}
