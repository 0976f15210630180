// Console input: the console's queue of input events (keys, mouse, focus,
// menu and buffer-size events), the input mode, and characters read from
// queued keys or else from the terminal. The queue holds what is written to
// it; nothing here reads the terminal's key presses or changes its modes, so
// with nothing queued an event read ends at once instead of waiting.
#include "../base.h"
#include "../errors.h"

#include <cerrno>
#include <unistd.h>

namespace {

constexpr DWORD queueRoom = 1024;  // events the queue holds

struct InputQueue {
    INPUT_RECORD events[queueRoom];
    DWORD first;  // index of the oldest event
    DWORD count;
    DWORD mode;
};

// ENABLE_PROCESSED_INPUT | ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT, as a new
// console starts.
InputQueue queue = {{}, 0, 0, 0x7};

bool checkInput(HANDLE handle) {
    if (posixIsConsoleInput(handle)) return true;
    SetLastError(ERROR_INVALID_HANDLE);
    return false;
}

INPUT_RECORD& at(DWORD n) { return queue.events[(queue.first + n) % queueRoom]; }

void dropOldest() {
    queue.first = (queue.first + 1) % queueRoom;
    --queue.count;
}

DWORD copyOut(INPUT_RECORD* to, DWORD length) {
    DWORD n = 0;
    for (; n < length && n < queue.count; ++n) to[n] = at(n);
    return n;
}

}  // namespace

BOOL SetConsoleMode(HANDLE hConsoleHandle, DWORD dwMode) {
    if (posixIsConsoleInput(hConsoleHandle)) {
        queue.mode = dwMode;
        return TRUE;
    }
    ScreenBuffer* screen = posixScreen(hConsoleHandle);
    if (screen == nullptr) return FALSE;
    screen->mode = dwMode;
    return TRUE;
}

BOOL PeekConsoleInputA(HANDLE hConsoleInput, INPUT_RECORD* lpBuffer, DWORD nLength,
                       DWORD* lpNumberOfEventsRead) {
    if (lpNumberOfEventsRead != nullptr) *lpNumberOfEventsRead = 0;
    if (!checkInput(hConsoleInput)) return FALSE;
    const DWORD n = lpBuffer != nullptr ? copyOut(lpBuffer, nLength) : 0;
    if (lpNumberOfEventsRead != nullptr) *lpNumberOfEventsRead = n;
    return TRUE;
}

// Takes the oldest events. An empty queue fails with ERROR_HANDLE_EOF: there
// is nothing here that could ever fill it while the caller waits.
BOOL ReadConsoleInputA(HANDLE hConsoleInput, INPUT_RECORD* lpBuffer, DWORD nLength,
                       DWORD* lpNumberOfEventsRead) {
    if (lpNumberOfEventsRead != nullptr) *lpNumberOfEventsRead = 0;
    if (!checkInput(hConsoleInput)) return FALSE;
    if (queue.count == 0) {
        SetLastError(ERROR_HANDLE_EOF);
        return FALSE;
    }
    const DWORD n = lpBuffer != nullptr ? copyOut(lpBuffer, nLength) : 0;
    for (DWORD i = 0; i < n; ++i) dropOldest();
    if (lpNumberOfEventsRead != nullptr) *lpNumberOfEventsRead = n;
    return TRUE;
}

BOOL WriteConsoleInputA(HANDLE hConsoleInput, const INPUT_RECORD* lpBuffer, DWORD nLength,
                        DWORD* lpNumberOfEventsWritten) {
    if (lpNumberOfEventsWritten != nullptr) *lpNumberOfEventsWritten = 0;
    if (!checkInput(hConsoleInput)) return FALSE;
    DWORD n = 0;
    for (; lpBuffer != nullptr && n < nLength && queue.count < queueRoom; ++n) {
        at(queue.count) = lpBuffer[n];
        ++queue.count;
    }
    if (lpNumberOfEventsWritten != nullptr) *lpNumberOfEventsWritten = n;
    return TRUE;
}

BOOL FlushConsoleInputBuffer(HANDLE hConsoleInput) {
    if (!checkInput(hConsoleInput)) return FALSE;
    queue.first = 0;
    queue.count = 0;
    return TRUE;
}

BOOL GetNumberOfConsoleInputEvents(HANDLE hConsoleInput, DWORD* lpNumberOfEvents) {
    if (!checkInput(hConsoleInput) || lpNumberOfEvents == nullptr) return FALSE;
    *lpNumberOfEvents = queue.count;
    return TRUE;
}

// Characters of queued key presses first (other events are passed over, as
// a console does); with none queued, what the terminal gives.
BOOL ReadConsoleA(HANDLE hConsoleInput, LPVOID lpBuffer, DWORD nNumberOfCharsToRead,
                  DWORD* lpNumberOfCharsRead, LPVOID) {
    if (lpNumberOfCharsRead != nullptr) *lpNumberOfCharsRead = 0;
    if (!checkInput(hConsoleInput)) return FALSE;
    char* to = static_cast<char*>(lpBuffer);
    DWORD n = 0;
    while (n < nNumberOfCharsToRead && queue.count > 0) {
        const INPUT_RECORD event = at(0);
        dropOldest();
        if (event.EventType == KEY_EVENT && event.Event.KeyEvent.bKeyDown &&
            event.Event.KeyEvent.uChar.AsciiChar != 0) {
            to[n++] = event.Event.KeyEvent.uChar.AsciiChar;
        }
    }
    if (n == 0 && nNumberOfCharsToRead > 0) {
        ssize_t got;
        do {
            got = read(STDIN_FILENO, to, nNumberOfCharsToRead);
        } while (got < 0 && errno == EINTR);
        if (got < 0) {
            posixSetErrno(errno);
            return FALSE;
        }
        n = static_cast<DWORD>(got);
    }
    if (lpNumberOfCharsRead != nullptr) *lpNumberOfCharsRead = n;
    return TRUE;
}
