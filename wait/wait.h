// "/wait": the selected time of the date, found, printed, and waited for
// on the wall clock.
#pragma once

#include "request/run_request.h"
#include "wait/stopping.h"

// The statuses a wait ends with besides 0 (the time came, or was late
// within "/late") and the refusals' 2.
constexpr int waitMissedStatus = 3;   // the time had passed
constexpr int waitNoTimeStatus = 4;   // the event does not happen (within 366 days with /next)
constexpr int waitStoppedStatus = stoppedStatus;  // Ctrl+C, Ctrl+Break, a closed console, SIGTERM

// The wait over the days it may take: the requested date, or with
// "/next" each day from it until the time is still to come. It finds the
// day's time, prints it as the single item, and waits for it in steps of
// at most a minute, reading the wall clock at each, with a line counting
// down on standard error when that is a console. A time further ahead
// than the limit the table of options gives the wait (366 days) is
// refused.
struct WaitRun {
    long long now;  // when the wait began, UTC milliseconds since 1970
    bool done;      // the wait has ended, with `status`
    int status;
};

// The days a wait may look at: 1, or 367 with "/next".
int waitDays(const RunRequest& request);
void waitStart(WaitRun& run);
// The day `ahead` days after the requested date; `run.done` when the wait
// has ended on it.
void waitDay(const RunRequest& request, const RunDay& day, int ahead, char* buffer, WaitRun& run);
// After the last day: a time that came on none of them.
void waitEnd(const RunRequest& request, WaitRun& run);
