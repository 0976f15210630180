// Events, timed waits and the console's control handler, over POSIX. An
// event is a pipe: setting it writes a byte, which a signal handler may do,
// and a wait polls the read end. Only manual-reset events that start unset
// are made, and they last as long as the process. The signals a terminal
// or a service manager sends stand for the console's control events:
// SIGINT is Ctrl+C; SIGTERM, SIGHUP and SIGQUIT (Ctrl and backslash) are
// Ctrl+Break, so that the handler, which runs inside the signal handler
// here, never waits in it as Windows lets it do for a closed console.
#include "base.h"

#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {

constexpr int mostEvents = 4;
constexpr long millisecondsPerSecond = 1000;
constexpr long nanosecondsPerMillisecond = 1000000;

struct PosixEvent {
    int readEnd;
    int writeEnd;
};
PosixEvent events[mostEvents];
int eventCount = 0;

PHANDLER_ROUTINE controlHandler = nullptr;
// What the signals did before the handler was added, put back when it goes.
constexpr int handledSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
constexpr int handledCount = sizeof handledSignals / sizeof handledSignals[0];
struct sigaction before[handledCount];
bool added = false;

PosixEvent* eventOf(HANDLE handle) {
    for (int i = 0; i < eventCount; ++i) {
        if (handle == &events[i]) return &events[i];
    }
    return nullptr;
}

void onSignal(int signal) {
    const int saved = errno;
    PHANDLER_ROUTINE handler = controlHandler;
    if (handler != nullptr) handler(signal == SIGINT ? CTRL_C_EVENT : CTRL_BREAK_EVENT);
    errno = saved;
}

long long monotonicMilliseconds() {
    std::timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * millisecondsPerSecond + now.tv_nsec / nanosecondsPerMillisecond;
}

}  // namespace

HANDLE CreateEventW(SECURITY_ATTRIBUTES*, BOOL bManualReset, BOOL bInitialState, LPCWSTR) {
    int ends[2];
    if (!bManualReset || bInitialState || eventCount == mostEvents) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    events[eventCount] = PosixEvent{ends[0], ends[1]};
    return &events[eventCount++];
}

BOOL SetEvent(HANDLE hEvent) {
    const PosixEvent* event = eventOf(hEvent);
    if (event == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    const char set = 1;
    // A full pipe is a set event already.
    const ssize_t written = write(event->writeEnd, &set, 1);
    static_cast<void>(written);
    return TRUE;
}

namespace {

// Whether the console's input already holds events.
bool inputQueued() { return posixInputQueued != nullptr && posixInputQueued(); }

// Waits for any of the handles: events, and the console's input (standard
// input on a terminal, with the terminal's changes of size), which is
// signalled while it holds events. Returns WAIT_OBJECT_0 + the index of
// the first signalled, WAIT_TIMEOUT or WAIT_FAILED.
DWORD waitForAny(DWORD count, const HANDLE* handles, DWORD milliseconds) {
    constexpr DWORD mostHandles = 4;
    if (count == 0 || count > mostHandles || handles == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return WAIT_FAILED;
    }
    pollfd watched[2 * mostHandles];
    DWORD owner[2 * mostHandles];
    nfds_t watchedCount = 0;
    int input = -1;
    for (DWORD i = 0; i < count; ++i) {
        if (posixIsConsoleInput(handles[i])) {
            if (input < 0) input = static_cast<int>(i);
            watched[watchedCount] = {STDIN_FILENO, POLLIN, 0};
            owner[watchedCount++] = i;
            if (posixResizeFd >= 0) {
                watched[watchedCount] = {posixResizeFd, POLLIN, 0};
                owner[watchedCount++] = i;
            }
            continue;
        }
        const PosixEvent* event = eventOf(handles[i]);
        if (event == nullptr) {
            SetLastError(ERROR_INVALID_HANDLE);
            return WAIT_FAILED;
        }
        watched[watchedCount] = {event->readEnd, POLLIN, 0};
        owner[watchedCount++] = i;
    }
    if (posixBeforeWait != nullptr) posixBeforeWait();
    if (faultFailWait()) {
        SetLastError(ERROR_INVALID_HANDLE);
        return WAIT_FAILED;
    }
    bool stop = false;
    if (faultWait(milliseconds, stop)) {
        // The tests' clock moved instead; a control event may come with it.
        if (stop && controlHandler != nullptr) controlHandler(CTRL_C_EVENT);
        milliseconds = 0;
    }
    const long long end = monotonicMilliseconds() + milliseconds;
    for (;;) {
        if (input >= 0 && inputQueued()) return WAIT_OBJECT_0 + static_cast<DWORD>(input);
        long long left = -1;  // INFINITE
        if (milliseconds != INFINITE) {
            left = end - monotonicMilliseconds();
            if (left < 0) left = 0;
        }
        for (nfds_t i = 0; i < watchedCount; ++i) watched[i].revents = 0;
        const int ready = poll(watched, watchedCount, static_cast<int>(left));
        if (ready == 0) return WAIT_TIMEOUT;
        if (ready < 0) {
            if (errno == EINTR) continue;
            SetLastError(ERROR_INVALID_HANDLE);
            return WAIT_FAILED;
        }
        bool inputMoved = false;
        for (nfds_t i = 0; i < watchedCount; ++i) {
            if (watched[i].revents == 0) continue;
            if (static_cast<int>(owner[i]) != input) return WAIT_OBJECT_0 + owner[i];
            inputMoved = true;
        }
        // The terminal's bytes become events; a part of a key's sequence
        // alone makes none, and the wait goes on.
        if (inputMoved && posixInputArrived != nullptr) posixInputArrived();
        if (inputMoved && !inputQueued() && posixInputArrived == nullptr) {
            return WAIT_OBJECT_0 + static_cast<DWORD>(input);
        }
    }
}

}  // namespace

DWORD WaitForSingleObject(HANDLE hHandle, DWORD dwMilliseconds) {
    return waitForAny(1, &hHandle, dwMilliseconds);
}

DWORD WaitForMultipleObjects(DWORD nCount, const HANDLE* lpHandles, BOOL bWaitAll, DWORD dwMilliseconds) {
    if (bWaitAll) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return WAIT_FAILED;
    }
    return waitForAny(nCount, lpHandles, dwMilliseconds);
}

void Sleep(DWORD dwMilliseconds) {
    if (posixBeforeWait != nullptr) posixBeforeWait();
    std::timespec left = {static_cast<std::time_t>(dwMilliseconds / millisecondsPerSecond),
                          static_cast<long>(dwMilliseconds % millisecondsPerSecond) * nanosecondsPerMillisecond};
    while (nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
}

// One handler, added or taken away; taking it away puts back what the
// signals did before.
BOOL SetConsoleCtrlHandler(PHANDLER_ROUTINE HandlerRoutine, BOOL Add) {
    if (Add && HandlerRoutine != nullptr) {
        controlHandler = HandlerRoutine;
        if (added) return TRUE;
        struct sigaction action {};
        action.sa_handler = onSignal;
        sigemptyset(&action.sa_mask);
        for (int i = 0; i < handledCount; ++i) sigaction(handledSignals[i], &action, &before[i]);
        added = true;
        return TRUE;
    }
    if (!Add && added) {
        for (int i = 0; i < handledCount; ++i) sigaction(handledSignals[i], &before[i], nullptr);
        added = false;
    }
    controlHandler = nullptr;
    return TRUE;
}
