// "/watch": the day and the Sun live on the console, until a key ends it.
// The loop over an answer's days drives it as every answer: the watch
// says which day comes next (waiting for the next second or a key), the
// loop computes that day, and the watch draws it.
#pragma once

#include "day/compute_day.h"
#include "platform/win32.h"
#include "request/run_request.h"
#include "wait/stopping.h"

// The status a watch stopped by Ctrl+C, Ctrl+Break, SIGTERM or a closing
// console ends with, as a wait does.
constexpr int watchStoppedStatus = stoppedStatus;

// What a watch keeps between its frames.
struct WatchSession {
    HANDLE buffer;
    HANDLE input;
    SHORT columns;
    SHORT rows;
    int daysFromToday;  // the date shown, from today on the date's clock
    bool statusShown;
    bool open;          // the console is the watch's, to give back
    bool framed;        // a frame has been asked for: the next waits first
    HANDLE stopEvent;
    DWORD inputMode;
    long long nowMs;    // the frame's instant, UTC milliseconds
    int status;
};

// Takes over the console with a screen buffer of its own: the place, the
// date and the clock now, the day's events in time order with the next one
// and a countdown to it, the Sun now, a band of the day's light, and a
// status line of the keys (Left and Right the day before and after, T
// today, Q or Esc to end). False, with the status 2 and one line on
// standard error, when standard output is not a console or the zone has no
// clock.
bool watchOpen(const RunRequest& request, DayMemory& memory, WatchSession& session);

// The next frame: after the first, waits for the next second or a key and
// takes the key. Gives the date to show and, in `asked`, the request with
// the moment now on today's clock; false when the watch ends (Q or Esc, 0;
// stopped, watchStoppedStatus).
bool watchNext(const RunRequest& request, DayMemory& memory, WatchSession& session, CivilDate& date,
               RunRequest& asked);

// Draws the frame of `day`, the day the loop computed for `asked`.
void watchDraw(const RunRequest& request, const RunRequest& asked, const RunDay& day, DayMemory& memory,
               WatchSession& session);

// Gives the console back, as it was; returns the watch's status.
int watchClose(WatchSession& session);
