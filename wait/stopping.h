// The console's control events (Ctrl+C, Ctrl+Break, a closing console; on
// Linux SIGINT, SIGTERM and SIGHUP) as one event a run can wait on, for
// "/wait" and "/watch", which end with their stopped status when it is set.
#pragma once

#include "platform/win32.h"

// The status a run stopped so ends with, a wait or a watch alike.
constexpr int stoppedStatus = 5;

// Makes the event (once for the process's life) and catches the control
// events until stoppingRelease. Returns the event to wait on, or null when
// they cannot be caught: the run then cannot be stopped but by the system.
HANDLE stoppingCatch();
void stoppingRelease();
