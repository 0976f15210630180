// Screen buffers of the toolkit: making them, and their attribute and
// cursor. A new buffer writes into its own cells.
#include "../base.h"
#include "cells.h"

#include <cstdlib>

// A new buffer has the size of the terminal's, or 80 by 24 without one.
HANDLE CreateConsoleScreenBuffer(DWORD dwDesiredAccess, DWORD, const SECURITY_ATTRIBUTES*,
                                 DWORD dwFlags, LPVOID) {
    if (dwFlags != CONSOLE_TEXTMODE_BUFFER) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    ScreenBuffer* screen = static_cast<ScreenBuffer*>(std::calloc(1, sizeof(ScreenBuffer)));
    if (screen == nullptr) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return INVALID_HANDLE_VALUE;
    }
    COORD size = posixTerminalSize();
    if (size.X > posixMostFollowed.X) size.X = posixMostFollowed.X;
    if (size.Y > posixMostFollowed.Y) size.Y = posixMostFollowed.Y;
    posixInitScreen(*screen, size.X, size.Y);
    PosixHandle* handle = posixNewHandle(-1, dwDesiredAccess & (GENERIC_READ | GENERIC_WRITE),
                                         screen, posixScreenWrite);
    if (handle == nullptr) {
        std::free(screen);
        return INVALID_HANDLE_VALUE;
    }
    return handle;
}

// A buffer made here is drawn on the terminal while it is active; the
// terminal's own buffer is the terminal's screen.
BOOL SetConsoleActiveScreenBuffer(HANDLE hConsoleOutput) {
    ScreenBuffer* screen = posixScreen(hConsoleOutput);
    if (screen == nullptr) return FALSE;
    const PosixHandle* known = posixHandle(hConsoleOutput);
    posixShowActive(screen, known == nullptr || known->screen == nullptr);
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
    posixScreenChanged(screen);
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
    posixScreenChanged(screen);
    return TRUE;
}
