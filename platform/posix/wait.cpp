// Events, timed waits and the console's control handler, over POSIX. An
// event is a pipe: setting it writes a byte, which a signal handler may do,
// and a wait polls the read end. Only manual-reset events that start unset
// are made, and they last as long as the process. The signals a terminal
// or a service manager sends stand for the console's control events:
// SIGINT is Ctrl+C; SIGTERM and SIGHUP are Ctrl+Break, so that the
// handler, which runs inside the signal handler here, never waits in it as
// Windows lets it do for a closed console.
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
constexpr int handledSignals[] = {SIGINT, SIGTERM, SIGHUP};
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

DWORD WaitForSingleObject(HANDLE hHandle, DWORD dwMilliseconds) {
    const PosixEvent* event = eventOf(hHandle);
    if (event == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return WAIT_FAILED;
    }
    bool stop = false;
    if (faultWait(dwMilliseconds, stop)) {
        // The tests' clock moved instead; a control event may come with it.
        if (stop && controlHandler != nullptr) controlHandler(CTRL_C_EVENT);
        dwMilliseconds = 0;
    }
    const long long end = monotonicMilliseconds() + dwMilliseconds;
    for (;;) {
        long long left = -1;  // INFINITE
        if (dwMilliseconds != INFINITE) {
            left = end - monotonicMilliseconds();
            if (left < 0) left = 0;
        }
        pollfd watched = {event->readEnd, POLLIN, 0};
        const int ready = poll(&watched, 1, static_cast<int>(left));
        if (ready > 0) return WAIT_OBJECT_0;
        if (ready == 0) return WAIT_TIMEOUT;
        if (errno != EINTR) {
            SetLastError(ERROR_INVALID_HANDLE);
            return WAIT_FAILED;
        }
    }
}

void Sleep(DWORD dwMilliseconds) {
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
