// Console input: the console's queue of input events (keys, mouse, focus,
// menu and buffer-size events), the input mode, and characters read from
// queued keys or else from the terminal. The queue holds what is written to
// it and, while the input mode has no line input, the keys pressed on the
// terminal: the terminal is then in raw mode (no echo, no lines, signals
// kept, so Ctrl+C stays SIGINT), and its modes are put back when line
// input returns or the process ends. A change of the terminal's size is a
// buffer-size event. With nothing queued an event read ends at once
// instead of waiting; a wait on the input handle waits.
#include "../base.h"
#include "../errors.h"
#include "cells.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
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

// The terminal's modes before raw mode, put back when it ends.
struct RawMode {
    bool on;
    bool saved;
    bool exitHook;
    termios before;
};
RawMode raw = {false, false, false, {}};

constexpr unsigned char escape = 0x1B;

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

bool anyQueued() { return queue.count > 0; }

void push(const INPUT_RECORD& event) {
    if (queue.count == queueRoom) dropOldest();
    at(queue.count) = event;
    ++queue.count;
}

void pushKey(WORD virtualKey, char character) {
    INPUT_RECORD press{};
    press.EventType = KEY_EVENT;
    press.Event.KeyEvent.bKeyDown = TRUE;
    press.Event.KeyEvent.wRepeatCount = 1;
    press.Event.KeyEvent.wVirtualKeyCode = virtualKey;
    press.Event.KeyEvent.uChar.AsciiChar = character;
    push(press);
}

// The key of one byte typed: letters as their capital's key code, digits
// as themselves, Return, Escape, and other printable bytes by character.
void pushByte(unsigned char byte) {
    if (byte >= 'a' && byte <= 'z') {
        pushKey(static_cast<WORD>(byte - 'a' + 'A'), static_cast<char>(byte));
    } else if ((byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9')) {
        pushKey(byte, static_cast<char>(byte));
    } else if (byte == '\r' || byte == '\n') {
        pushKey(VK_RETURN, '\r');
    } else if (byte == escape) {
        pushKey(VK_ESCAPE, static_cast<char>(escape));
    } else if (byte >= 0x20 && byte < 0x7F) {
        pushKey(0, static_cast<char>(byte));
    }
}

// The start of a key's sequence that the last read ended in, kept for the
// next: a terminal may split a sequence between two reads.
constexpr int mostSequence = 16;
struct Pending {
    unsigned char bytes[mostSequence];
    int count;
};
Pending pending = {{}, 0};

// How long an escape alone waits for the rest of a sequence before it is
// the Escape key, milliseconds.
constexpr int escapeWait = 30;

// Where the sequence that starts at `at` ends (the index of its last
// byte), or -1 when the bytes end first.
ssize_t sequenceEnd(const unsigned char* bytes, ssize_t at, ssize_t count) {
    if (at + 1 >= count) return -1;
    if (bytes[at + 1] != '[' && bytes[at + 1] != 'O') return at;  // an escape alone
    ssize_t end = at + 2;
    while (end < count && !(bytes[end] >= 0x40 && bytes[end] <= 0x7E)) ++end;
    return end < count ? end : -1;
}

// The keys of the bytes the terminal sent: an arrow is ESC [ or ESC O and
// a letter; an escape that no '[' or 'O' follows is the Escape key. A
// sequence cut by the end of the bytes waits in `pending` for the next.
void parseKeys(const unsigned char* bytes, ssize_t count) {
    unsigned char joined[mostSequence + 256];
    ssize_t total = 0;
    for (int i = 0; i < pending.count; ++i) joined[total++] = pending.bytes[i];
    pending.count = 0;
    for (ssize_t i = 0; i < count && total < static_cast<ssize_t>(sizeof joined); ++i) joined[total++] = bytes[i];
    for (ssize_t i = 0; i < total; ++i) {
        if (joined[i] != escape) {
            pushByte(joined[i]);
            continue;
        }
        const ssize_t end = sequenceEnd(joined, i, total);
        if (end < 0) {
            // Kept for the next read; a sequence longer than any key's is
            // passed over.
            if (total - i <= mostSequence) {
                for (ssize_t k = i; k < total; ++k) pending.bytes[pending.count++] = joined[k];
            }
            return;
        }
        if (end == i) {
            pushKey(VK_ESCAPE, static_cast<char>(escape));
            continue;
        }
        switch (joined[end]) {
        case 'A': pushKey(VK_UP, 0); break;
        case 'B': pushKey(VK_DOWN, 0); break;
        case 'C': pushKey(VK_RIGHT, 0); break;
        case 'D': pushKey(VK_LEFT, 0); break;
        default: break;  // another key's sequence: passed over
        }
        i = end;
    }
}

// A sequence still cut once the terminal has been quiet a moment: an
// escape alone is the Escape key, the start of another key nothing.
void endPending() {
    if (pending.count == 0) return;
    pollfd ready = {STDIN_FILENO, POLLIN, 0};
    if (poll(&ready, 1, escapeWait) > 0) return;  // the rest is coming: the next read takes it
    if (pending.count == 1) pushKey(VK_ESCAPE, static_cast<char>(escape));
    pending.count = 0;
}

void pushResize() {
    posixMeasureTerminal();
    posixFitShown();
    INPUT_RECORD resized{};
    resized.EventType = WINDOW_BUFFER_SIZE_EVENT;
    resized.Event.WindowBufferSizeEvent.dwSize = posixTerminalSize();
    push(resized);
    posixScreenRedraw();
}

// The write end of the pipe of size changes.
int resizeWriteFd = -1;

void onResize(int) {
    const int saved = errno;
    const char byte = 1;
    const ssize_t written = write(resizeWriteFd, &byte, 1);
    static_cast<void>(written);
    errno = saved;
}

termios rawModes;  // the terminal's modes while raw
struct sigaction stopAction;

// Ctrl+Z: the terminal is given back as it was (its modes, its own screen,
// the cursor) before the process stops; when it goes on, raw mode again,
// and the shown buffer is drawn whole after a size change's event, since
// the terminal may have changed its size meanwhile. Only calls that are
// safe in a signal handler.
void onStop(int) {
    const int saved = errno;
    const bool wasRaw = raw.on;
    if (wasRaw && raw.saved) tcsetattr(STDIN_FILENO, TCSANOW, &raw.before);
    posixScreenAway();
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    sigaction(SIGTSTP, &standard, nullptr);
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &stop, nullptr);
    raise(SIGTSTP);
    // Continued.
    sigaction(SIGTSTP, &stopAction, nullptr);
    if (wasRaw) tcsetattr(STDIN_FILENO, TCSANOW, &rawModes);
    onResize(SIGCONT);
    errno = saved;
}

// What the terminal has sent, as events; called by a wait on the input.
void takeTerminal() {
    if (posixResizeFd >= 0) {
        char drained[64];
        bool resized = false;
        while (read(posixResizeFd, drained, sizeof drained) > 0) resized = true;
        if (resized) pushResize();
    }
    if (!raw.on) return;
    unsigned char bytes[256];
    for (;;) {
        pollfd ready = {STDIN_FILENO, POLLIN, 0};
        if (poll(&ready, 1, 0) <= 0) break;
        const ssize_t got = read(STDIN_FILENO, bytes, sizeof bytes);
        if (got <= 0) break;
        parseKeys(bytes, got);
    }
    endPending();
}

void endRawMode() {
    if (raw.on && raw.saved) tcsetattr(STDIN_FILENO, TCSANOW, &raw.before);
    raw.on = false;
}

// Raw mode on the terminal: keys as they are pressed, no echo; the
// terminal's size changes reported.
void startRawMode() {
    if (raw.on || isatty(STDIN_FILENO) != 1) return;
    if (!raw.saved) {
        if (tcgetattr(STDIN_FILENO, &raw.before) != 0) return;
        raw.saved = true;
    }
    termios keys = raw.before;
    keys.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
    keys.c_iflag &= static_cast<tcflag_t>(~(ICRNL | IXON));
    keys.c_cc[VMIN] = 0;
    keys.c_cc[VTIME] = 0;
    if (tcsetattr(STDIN_FILENO, TCSANOW, &keys) != 0) return;
    rawModes = keys;
    raw.on = true;
    if (!raw.exitHook) raw.exitHook = std::atexit(endRawMode) == 0;
    if (posixResizeFd < 0) {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) == 0) {
            resizeWriteFd = ends[1];
            posixResizeFd = ends[0];
            struct sigaction action {};
            action.sa_handler = onResize;
            sigemptyset(&action.sa_mask);
            action.sa_flags = SA_RESTART;
            sigaction(SIGWINCH, &action, nullptr);
            stopAction.sa_handler = onStop;
            sigemptyset(&stopAction.sa_mask);
            stopAction.sa_flags = SA_RESTART;
            sigaction(SIGTSTP, &stopAction, nullptr);
        }
    }
}

}  // namespace

BOOL GetConsoleMode(HANDLE hConsoleHandle, DWORD* lpMode) {
    if (lpMode == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (posixIsConsoleInput(hConsoleHandle)) {
        *lpMode = queue.mode;
        return TRUE;
    }
    const ScreenBuffer* screen = posixScreen(hConsoleHandle);
    if (screen == nullptr) return FALSE;
    *lpMode = screen->mode;
    return TRUE;
}

BOOL SetConsoleMode(HANDLE hConsoleHandle, DWORD dwMode) {
    if (posixIsConsoleInput(hConsoleHandle)) {
        queue.mode = dwMode;
        posixInputQueued = anyQueued;
        posixInputArrived = takeTerminal;
        if ((dwMode & ENABLE_LINE_INPUT) == 0) {
            startRawMode();
        } else {
            endRawMode();
        }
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
