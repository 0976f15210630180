// "/watch": the day and the Sun live on the console, until a key ends it.
// The loop over an answer's days drives it as every answer: the watch
// says which day comes next (waiting for the next second or a key), the
// loop computes that day, and the watch draws it.
#pragma once

#include "day/compute_day.h"
#include "platform/win32.h"
#include "request/run_request.h"
#include "wait/stopping.h"
#include "watch/watch_frame.h"

// The status a watch stopped by Ctrl+C, Ctrl+Break, SIGTERM or a closing
// console ends with, as a wait does.
constexpr int watchStoppedStatus = stoppedStatus;
// The status of a watch that lost its console: a wait or a read of its
// keys failed.
constexpr int watchLostStatus = 1;
// How far the shown date goes from today, either way: a century, as
// "/days" goes.
constexpr int watchMostDaysAway = 36600;

// What the frames of one date need beside the day itself, worked out when
// the date changes.
struct WatchDayNeeds {
    bool known;
    CivilDate date;
    RunDay tomorrow;
    bool yesterdayKnown;
    double yesterdayLength;
    bool polarAgainKnown;
    CivilDate polarAgain;
    WatchPath path;
};

// What a watch keeps between its frames.
struct WatchSession {
    // The shown date's day, solved once for the date; each frame's is it
    // with the moment solved again.
    bool solvedKnown;
    RunDay solved;
    RunDay shown;
    HANDLE buffer;
    HANDLE input;
    SHORT columns;
    SHORT rows;
    int daysFromToday;  // the date shown, from today on the date's clock
    bool open;          // the console is the watch's, to give back
    bool framed;        // a frame has been asked for: the next waits first
    HANDLE stopEvent;
    DWORD inputMode;
    long long nowMs;    // the frame's instant, UTC milliseconds
    long long today;    // today's days since 1970 on today's clock, at the frame's instant
    int status;
    WatchDayNeeds needs;
};

// Takes over the console with a screen buffer of its own: the place, the
// date and the clock now, the day's events in time order with the next one
// and a countdown to it, the Sun now, a band of the day's light, the notes
// of the day and the Moon, and a line of the keys (Left and Right the day
// before and after, T today, Q or Esc to end). False, with the status 2
// and one line on standard error, when standard output or standard input
// is not a console, the zone has no clock, or the date given is further
// from today than the view goes.
bool watchOpen(const RunRequest& request, DayMemory& memory, WatchSession& session);

// The next frame: after the first, waits for the next second or a key and
// takes the key. Gives the date to show and, in `asked`, the request with
// the moment now on today's clock (and the Moon); false when the watch
// ends (Q or Esc, 0; stopped, watchStoppedStatus; the console lost,
// watchLostStatus).
bool watchNext(const RunRequest& request, DayMemory& memory, WatchSession& session, CivilDate& date,
               RunRequest& asked);

// The date and the request of the frame at `nowMs` (UTC milliseconds) with
// the session's days from today: the date shown and the moment now on its
// clock. Sets the session's instant and today.
void watchMoment(const RunRequest& request, DayMemory& memory, WatchSession& session, long long nowMs,
                 CivilDate& date, RunRequest& asked);

// The day of a frame: the date solved whole when it is new to the
// session, else its solved day with the Sun and the Moon at the moment of
// `asked`.
const RunDay& watchDayOf(const RunRequest& asked, const CivilDate& date, DayMemory& memory, WatchSession& session);

// What a key does to the view: false when it ends it (Q or Esc).
bool watchTakeKey(WatchSession& session, WORD key);

// The frame of `day`, the day the loop computed for `asked`, at a size.
void watchFrameOf(const RunRequest& asked, const RunDay& day, DayMemory& memory, WatchSession& session, int columns,
                  int rows, WatchFrame& frame);

// Draws the frame of `day` on the console.
void watchDraw(const RunRequest& request, const RunRequest& asked, const RunDay& day, DayMemory& memory,
               WatchSession& session);

// Gives the console back, as it was; returns the watch's status.
int watchClose(WatchSession& session);
