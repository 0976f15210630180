// The bottom of the stand-in: the last error, the handle table and the
// standard handles, the complete write to a descriptor, and the terminal's
// screen record. It calls nothing else of the stand-in.
#include "base.h"

#include <cerrno>
#include <csignal>
#include <signal.h>
#include <cstdlib>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

constexpr DWORD bothAccess = GENERIC_READ | GENERIC_WRITE;
constexpr WORD defaultAttribute = 7;     // light grey on black
constexpr SHORT fallbackColumns = 80;    // a terminal that will not tell its size
constexpr SHORT fallbackRows = 24;
constexpr SHORT largestCoordinate = 0x7FFF;
constexpr DWORD defaultCursorSize = 25;  // percent of the cell
// ENABLE_PROCESSED_OUTPUT | ENABLE_WRAP_AT_EOL_OUTPUT, a new buffer's mode.
constexpr DWORD defaultOutputMode = 0x3;

DWORD lastError = 0;

PosixHandle standardHandles[] = {
    {STDIN_FILENO, -1, bothAccess, nullptr, nullptr, nullptr},
    {STDOUT_FILENO, -1, bothAccess, nullptr, nullptr, nullptr},
    {STDERR_FILENO, -1, bothAccess, nullptr, nullptr, nullptr},
};

PosixHandle* madeHandles = nullptr;  // files and screen buffers, newest first

bool writeSignalsIgnored = false;

// The terminal's own screen buffer, measured when first asked for.
bool terminalSized = false;
ScreenBuffer terminal;

// A reader that has gone away, or a file grown to the size limit of
// `ulimit -f`, must make the write fail (EPIPE, EFBIG), not end the
// process: Windows reports both as errors of the write. Blocked, the two
// signals only wait, and are dropped when the run ends; one call blocks
// both. The program starts nothing that could inherit the mask.
void ignoreWriteSignals() {
    if (writeSignalsIgnored) return;
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGPIPE);
    sigaddset(&signals, SIGXFSZ);
    sigprocmask(SIG_BLOCK, &signals, nullptr);
    writeSignalsIgnored = true;
}

// A descriptor left non-blocking by whoever started us still gets a
// synchronous write: wait until it takes more.
bool waitWritable(int fd) {
    pollfd watch = {fd, POLLOUT, 0};
    for (;;) {
        const int ready = poll(&watch, 1, -1);
        if (ready > 0) return true;
        if (ready < 0 && errno != EINTR) return false;
    }
}

SHORT clampDimension(unsigned value, SHORT fallback) {
    if (value == 0) return fallback;
    return value > static_cast<unsigned>(largestCoordinate) ? largestCoordinate
                                                            : static_cast<SHORT>(value);
}

ScreenBuffer& terminalScreen(int fd) {
    if (!terminalSized) {
        winsize size{};
        SHORT columns = fallbackColumns;
        SHORT rows = fallbackRows;
        if (ioctl(fd, TIOCGWINSZ, &size) == 0) {
            columns = clampDimension(size.ws_col, fallbackColumns);
            rows = clampDimension(size.ws_row, fallbackRows);
        }
        posixInitScreen(terminal, columns, rows);
        terminalSized = true;
    }
    return terminal;
}

}  // namespace

DWORD GetLastError() { return lastError; }

void SetLastError(DWORD dwErrCode) { lastError = dwErrCode; }

HANDLE GetStdHandle(DWORD nStdHandle) {
    switch (nStdHandle) {
    case STD_INPUT_HANDLE: return &standardHandles[0];
    case STD_OUTPUT_HANDLE: return &standardHandles[1];
    case STD_ERROR_HANDLE: return &standardHandles[2];
    default: SetLastError(ERROR_INVALID_HANDLE); return INVALID_HANDLE_VALUE;
    }
}

PosixHandle* posixHandle(HANDLE handle) {
    for (PosixHandle& known : standardHandles) {
        if (handle == &known) return &known;
    }
    for (PosixHandle* made = madeHandles; made != nullptr; made = made->next) {
        if (handle == made) return made;
    }
    return nullptr;
}

bool posixIsStandardHandle(const PosixHandle* handle) {
    for (const PosixHandle& known : standardHandles) {
        if (handle == &known) return true;
    }
    return false;
}

PosixHandle* posixNewHandle(int fd, DWORD access, ScreenBuffer* screen, ScreenWriter writeScreen) {
    PosixHandle* handle = static_cast<PosixHandle*>(std::calloc(1, sizeof(PosixHandle)));
    if (handle == nullptr) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    *handle = PosixHandle{fd, -1, access, screen, writeScreen, madeHandles};
    madeHandles = handle;
    return handle;
}

void posixForgetHandle(PosixHandle* handle) {
    for (PosixHandle** link = &madeHandles; *link != nullptr; link = &(*link)->next) {
        if (*link == handle) {
            *link = handle->next;
            std::free(handle);
            return;
        }
    }
}

bool posixIsTerminal(PosixHandle* handle) {
    if (handle->terminal < 0) handle->terminal = handle->fd >= 0 && isatty(handle->fd) ? 1 : 0;
    return handle->terminal == 1;
}

bool posixIsConsoleInput(HANDLE handle) {
    PosixHandle* known = posixHandle(handle);
    return known == &standardHandles[0] && posixIsTerminal(known);
}

void posixInitScreen(ScreenBuffer& screen, SHORT columns, SHORT rows) {
    CONSOLE_SCREEN_BUFFER_INFO& info = screen.info;
    info.dwSize = {columns, rows};
    info.dwCursorPosition = {0, 0};
    info.wAttributes = defaultAttribute;
    info.srWindow = {0, 0, static_cast<SHORT>(columns - 1), static_cast<SHORT>(rows - 1)};
    info.dwMaximumWindowSize = {columns, rows};
    screen.cursor = {defaultCursorSize, TRUE};
    screen.mode = defaultOutputMode;
    screen.cells = nullptr;
    screen.resizeCells = nullptr;
}

ScreenBuffer* posixScreen(HANDLE handle) {
    PosixHandle* known = posixHandle(handle);
    if (known != nullptr && known->screen != nullptr) return known->screen;
    if (known == nullptr || !posixIsTerminal(known) || known == &standardHandles[0]) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    return &terminalScreen(known->fd);
}

bool (*posixInputQueued)() = nullptr;
void (*posixInputArrived)() = nullptr;
int posixResizeFd = -1;
void (*posixBeforeWait)() = nullptr;

void posixMeasureTerminal() {
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0) return;
    const SHORT columns = clampDimension(size.ws_col, fallbackColumns);
    const SHORT rows = clampDimension(size.ws_row, fallbackRows);
    if (!terminalSized) {
        posixInitScreen(terminal, columns, rows);
        terminalSized = true;
        return;
    }
    CONSOLE_SCREEN_BUFFER_INFO& info = terminal.info;
    info.dwSize = {columns, rows};
    info.srWindow = {0, 0, static_cast<SHORT>(columns - 1), static_cast<SHORT>(rows - 1)};
    info.dwMaximumWindowSize = {columns, rows};
    if (info.dwCursorPosition.X >= columns) info.dwCursorPosition.X = static_cast<SHORT>(columns - 1);
    if (info.dwCursorPosition.Y >= rows) info.dwCursorPosition.Y = static_cast<SHORT>(rows - 1);
}

COORD posixTerminalSize() {
    return terminalSized ? terminal.info.dwSize : COORD{fallbackColumns, fallbackRows};
}

std::size_t posixWriteAll(int fd, const unsigned char* bytes, std::size_t count) {
    ignoreWriteSignals();
    std::size_t done = 0;
    while (done < count) {
        const ssize_t wrote = write(fd, bytes + done, count - done);
        if (wrote > 0) {
            done += static_cast<std::size_t>(wrote);
        } else if (wrote < 0 && errno == EINTR) {
            continue;
        } else if (wrote < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!waitWritable(fd)) return done;
        } else {
            if (wrote == 0) errno = EIO;  // a write that takes nothing would loop for ever
            return done;
        }
    }
    return done;
}
