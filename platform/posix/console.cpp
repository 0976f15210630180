// The console as this stand-in keeps it. A standard handle is a console
// when its descriptor is a terminal; the console's screen buffer is modelled
// with the terminal's size. Title, code pages, buffer size and window live
// in this record only: nothing here ever writes to the terminal or changes
// its modes, so a run leaves the terminal as it found it.
#include "internal.h"

#include <cstring>
#include <sys/ioctl.h>

namespace {

constexpr UINT oemCodePage = 437;        // the console's code page on a US system
constexpr WORD defaultAttribute = 7;     // light grey on black
constexpr SHORT fallbackColumns = 80;    // a terminal that will not tell its size
constexpr SHORT fallbackRows = 24;
constexpr SHORT largestCoordinate = 0x7FFF;
constexpr std::size_t titleRoom = 1024;  // bytes kept of a title, terminator included

struct ConsoleModel {
    bool sized;  // the screen buffer has been measured from the terminal
    CONSOLE_SCREEN_BUFFER_INFO screen;
    char title[titleRoom];
    UINT inputCodePage;
    UINT outputCodePage;
};

ConsoleModel model = {false, {}, {}, oemCodePage, oemCodePage};

SHORT clampDimension(unsigned value, SHORT fallback) {
    if (value == 0) return fallback;
    return value > static_cast<unsigned>(largestCoordinate) ? largestCoordinate
                                                            : static_cast<SHORT>(value);
}

// The screen buffer behind a terminal handle, or null with the last error
// set for a file, a pipe or anything else.
CONSOLE_SCREEN_BUFFER_INFO* screenOf(HANDLE handle) {
    PosixHandle* known = posixHandle(handle);
    if (known == nullptr || !posixIsTerminal(known)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    if (!model.sized) {
        winsize size{};
        SHORT columns = fallbackColumns;
        SHORT rows = fallbackRows;
        if (ioctl(known->fd, TIOCGWINSZ, &size) == 0) {
            columns = clampDimension(size.ws_col, fallbackColumns);
            rows = clampDimension(size.ws_row, fallbackRows);
        }
        CONSOLE_SCREEN_BUFFER_INFO& screen = model.screen;
        screen.dwSize = {columns, rows};
        screen.dwCursorPosition = {0, 0};
        screen.wAttributes = defaultAttribute;
        screen.srWindow = {0, 0, static_cast<SHORT>(columns - 1), static_cast<SHORT>(rows - 1)};
        screen.dwMaximumWindowSize = {columns, rows};
        model.sized = true;
    }
    return &model.screen;
}

}  // namespace

DWORD GetConsoleTitleA(LPSTR lpConsoleTitle, DWORD nSize) {
    if (lpConsoleTitle == nullptr || nSize == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::size_t length = std::strlen(model.title);
    if (length > nSize - 1) length = nSize - 1;
    std::memcpy(lpConsoleTitle, model.title, length);
    lpConsoleTitle[length] = '\0';
    return static_cast<DWORD>(length);
}

BOOL SetConsoleTitleA(LPCSTR lpConsoleTitle) {
    if (lpConsoleTitle == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::size_t length = std::strlen(lpConsoleTitle);
    if (length > titleRoom - 1) length = titleRoom - 1;
    std::memcpy(model.title, lpConsoleTitle, length);
    model.title[length] = '\0';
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
    const CONSOLE_SCREEN_BUFFER_INFO* screen = screenOf(hConsoleOutput);
    if (screen == nullptr || lpConsoleScreenBufferInfo == nullptr) return FALSE;
    *lpConsoleScreenBufferInfo = *screen;
    return TRUE;
}

// As on Windows, the buffer may not be smaller than its window.
BOOL SetConsoleScreenBufferSize(HANDLE hConsoleOutput, COORD dwSize) {
    CONSOLE_SCREEN_BUFFER_INFO* screen = screenOf(hConsoleOutput);
    if (screen == nullptr) return FALSE;
    const SMALL_RECT& window = screen->srWindow;
    if (dwSize.X < 1 || dwSize.Y < 1 || dwSize.X <= window.Right || dwSize.Y <= window.Bottom) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    screen->dwSize = dwSize;
    return TRUE;
}

// As on Windows, the window must lie inside the buffer and be no larger
// than the largest window.
BOOL SetConsoleWindowInfo(HANDLE hConsoleOutput, BOOL bAbsolute,
                          const SMALL_RECT* lpConsoleWindow) {
    CONSOLE_SCREEN_BUFFER_INFO* screen = screenOf(hConsoleOutput);
    if (screen == nullptr || lpConsoleWindow == nullptr) {
        if (screen != nullptr) SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    SMALL_RECT window = *lpConsoleWindow;
    if (!bAbsolute) {
        const SMALL_RECT& now = screen->srWindow;
        window = {static_cast<SHORT>(now.Left + window.Left),
                  static_cast<SHORT>(now.Top + window.Top),
                  static_cast<SHORT>(now.Right + window.Right),
                  static_cast<SHORT>(now.Bottom + window.Bottom)};
    }
    const bool inside = window.Left >= 0 && window.Top >= 0 && window.Right >= window.Left &&
                        window.Bottom >= window.Top && window.Right < screen->dwSize.X &&
                        window.Bottom < screen->dwSize.Y;
    const bool fits = window.Right - window.Left < screen->dwMaximumWindowSize.X &&
                      window.Bottom - window.Top < screen->dwMaximumWindowSize.Y;
    if (!inside || !fits) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    screen->srWindow = window;
    return TRUE;
}
