// The control handler: it sets the event, and holds a closing console open
// a moment so that the run can give the console back and end itself, since
// Windows ends the process when the handler returns.
#include "wait/stopping.h"

namespace {

constexpr DWORD closingGrace = 3000;  // milliseconds

HANDLE stopEvent = nullptr;

BOOL WINAPI onControl(DWORD kind) {
    SetEvent(stopEvent);
    if (kind == CTRL_CLOSE_EVENT || kind == CTRL_LOGOFF_EVENT || kind == CTRL_SHUTDOWN_EVENT) {
        Sleep(closingGrace);
    }
    return TRUE;
}

}  // namespace

HANDLE stoppingCatch() {
    if (stopEvent == nullptr) stopEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (stopEvent == nullptr || !SetConsoleCtrlHandler(onControl, TRUE)) return nullptr;
    return stopEvent;
}

void stoppingRelease() { SetConsoleCtrlHandler(onControl, FALSE); }
