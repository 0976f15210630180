// The console as this stand-in keeps it: title, code pages, and the size
// and window of a screen buffer. A standard handle is a console when its
// descriptor is a terminal. These live in records only: nothing here ever
// writes to the terminal or changes its modes, so a run leaves the terminal
// as it found it.
#include "base.h"

#include <cstring>

namespace {

constexpr UINT oemCodePage = 437;        // the console's code page on a US system
constexpr std::size_t titleRoom = 1024;  // characters kept of a title, terminator included

struct ConsoleModel {
    WCHAR title[titleRoom];
    UINT inputCodePage;
    UINT outputCodePage;
};

ConsoleModel model = {{}, oemCodePage, oemCodePage};

}  // namespace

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
    // Cells, where the toolkit made them, keep what still fits.
    if (screen->resizeCells != nullptr && !screen->resizeCells(*screen, dwSize)) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return FALSE;
    }
    screen->info.dwSize = dwSize;
    // As on Windows, the largest window is the buffer's size within the
    // largest the screen (here the terminal) can show.
    const COORD terminal = posixTerminalSize();
    screen->info.dwMaximumWindowSize = {dwSize.X < terminal.X ? dwSize.X : terminal.X,
                                        dwSize.Y < terminal.Y ? dwSize.Y : terminal.Y};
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

