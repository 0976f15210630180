// Waiting for a time of the day. The time is found as a UTC instant (the
// event on the date's own clock, moved by "/offset" and into the window of
// "/notbefore" and "/notafter"), so a change of daylight time during the
// wait changes nothing. The wait is in steps of at most a minute, each
// followed by a fresh reading of the wall clock: a suspended computer, a
// clock set by hand or by the network makes it late by a minute at most,
// and no work is done in between.
#include "wait/wait.h"

#include "command/refusal.h"
#include "calendar/time_units.h"
#include "present/event_shown.h"
#include "console/console.h"
#include "report/line_format.h"
#include "report/local_time.h"
#include "report/single_item.h"
#include "wait/stopping.h"
#include "zone/zone_of_date.h"

#include <cmath>
#include <cstring>

namespace {

constexpr long long millisecondsPerMinute = 60 * millisecondsPerSecond;

// The time to wait for, on one day.
struct WaitTime {
    RunDay day;
    double hours;       // from the start of day.date, on its clock
    long long instant;  // UTC, milliseconds since 1970
    // A season, weeks from the day, is printed on the date it falls on.
    bool dated;
    CivilDate on;
};

// The day's time, or false when the event does not happen that day.
bool timeOfDay(const RunRequest& request, const RunDay& day, WaitTime& time) {
    time.day = day;
    const int index = request.itemEvent;
    double hours = sunHoursFromDate(time.day.sun, index) + request.offsetMinutes / minutesPerHour;
    const double minutes = runClockMinutes(time.day, index);
    if (time.day.sun.state[index] != Happens || !std::isfinite(hours) || !std::isfinite(minutes)) {
        return false;
    }
    if (request.notBeforeGiven && hours < request.notBeforeHours) hours = request.notBeforeHours;
    if (request.notAfterGiven && hours > request.notAfterHours) hours = request.notAfterHours;
    time.hours = hours;
    time.dated = sunEventRow(index).ahead != 0;
    time.on = calendarDateAfter(time.day.date, static_cast<long long>(std::floor(hours / hoursPerDay)));
    const double utcSeconds = runUtcSeconds(time.day, hours, minutes);
    time.instant = std::llround(utcSeconds * millisecondsPerSecond);
    return true;
}

// The hour of the day to print for the wait's time: that of the second the
// wait ends in (the hours of "/notbefore:07:00:30" are a hair below the
// half minute in binary, and the instant is rounded to the millisecond),
// or the hours themselves in decimal.
double printedHours(const RunRequest& request, const WaitTime& time) {
    constexpr double millisecondsPerHour = 3600.0 * millisecondsPerSecond;
    const double clock = calendarHoursOfDay(time.hours);
    if (request.decimal != 0) return clock;
    const double seconds = std::floor(std::round(clock * millisecondsPerHour) / millisecondsPerSecond);
    return (seconds + 0.5) / secondsPerHour;  // the middle of that second, whatever floors it
}

// What the messages call the event: its key, in words ("civil pm").
void eventName(const RunRequest& request, char (&text)[runTextBufferSize]) {
    reportFormat(text, reportLineWidth, "%s", eventShown(request.itemEvent).key);
    for (char* at = text; *at != '\0'; ++at) {
        if (*at == '_') *at = ' ';
    }
}

// "19:49:05 (Europe/London)" or "19:49:05 (UTC+01:00)": the time on the
// clock of its zone, for the messages.
void clockText(const RunRequest& request, const WaitTime& time, char (&text)[runTextBufferSize]) {
    RunRequest plain = request;
    plain.decimal = 0;
    plain.showSeconds = 1;
    plain.symbols = 1;
    char clock[runTextBufferSize];
    reportItemText(plain, ItemKind::Time, printedHours(plain, time), clock);
    // A day after the one asked for ("/next") says which; a season says
    // its own date.
    const CivilDate& day = time.dated ? time.on : time.day.date;
    const CivilDate& asked = request.date;
    if (day.year != asked.year || day.month != asked.month || day.day != asked.day) {
        char date[runTextBufferSize];
        reportDateText(date, day);
        const int length = static_cast<int>(std::strlen(clock));
        reportFormat(clock + length, reportLineWidth - length, " on %s", date);
    }
    char zone[runTextBufferSize];
    if (reportZoneLabel(request, time.day.zone, zone)) {
        reportFormat(text, reportLineWidth, "%s (%s)", clock, zone);
    } else {
        reportFormat(text, reportLineWidth, "%s", clock);
    }
}

// A span as a person reads it: "2 d 5 h", "3 h 12 min", "12 min", "40 s".
void spanText(long long milliseconds, char (&text)[runTextBufferSize]) {
    // A day and a half at most: /next waits up to a year.
    const unsigned long long seconds = static_cast<unsigned long long>(milliseconds) / millisecondsPerSecond;
    const unsigned minutes = static_cast<unsigned>(seconds / secondsPerMinute);
    if (minutes >= minutesPerDay) {
        reportFormat(text, reportLineWidth, "%u d %u h", minutes / minutesPerDay,
                     minutes % minutesPerDay / minutesPerHour);
    } else if (minutes >= minutesPerHour) {
        reportFormat(text, reportLineWidth, "%u h %u min", minutes / minutesPerHour, minutes % minutesPerHour);
    } else if (minutes > 0) {
        reportFormat(text, reportLineWidth, "%u min", minutes);
    } else {
        reportFormat(text, reportLineWidth, "%u s", static_cast<unsigned>(seconds));
    }
}

// One line on standard error, as a refusal is written, for a wait that ends
// otherwise than at its time.
void sayWait(const char* problem) { appRefuse("/wait:", problem); }

// The time as the single item prints it, on standard output: a season's
// with its date.
void printTime(const RunRequest& request, const WaitTime& time, char* buffer) {
    if (time.dated) {
        reportDatePrefix(time.on, buffer);
        consoleWriteOutput(buffer);
    }
    reportItemText(request, ItemKind::Time, printedHours(request, time), buffer);
    consoleWriteOutput(buffer);
}

// The countdown, written over itself: the line's new length.
int showProgress(const RunRequest& request, const WaitTime& time, long long left, int shown) {
    char name[runTextBufferSize];
    char clock[runTextBufferSize];
    char span[runTextBufferSize];
    eventName(request, name);
    clockText(request, time, clock);
    spanText(left, span);
    char line[runTextBufferSize];
    int length = reportFormat(line, reportLineWidth - 1, "\rwaiting %s for %s at %s", span, name, clock);
    const int written = length;
    while (length <= shown && length < reportLineWidth) line[length++] = ' ';
    line[length] = '\0';
    consoleWriteText(consoleState.errorHandle, line);
    return written;
}

void clearProgress(int shown) {
    char line[runTextBufferSize + 1];
    int length = 0;
    line[length++] = '\r';
    while (length < shown && length < reportLineWidth) line[length++] = ' ';
    line[length++] = '\r';
    line[length] = '\0';
    consoleWriteText(consoleState.errorHandle, line);
}

// One step of the wait: true when a control event stopped it.
bool waitStep(HANDLE stopEvent, DWORD milliseconds) {
    if (stopEvent != nullptr) {
        const DWORD result = WaitForSingleObject(stopEvent, milliseconds);
        if (result == WAIT_OBJECT_0) return true;
        if (result != WAIT_FAILED) return false;
    }
    Sleep(milliseconds);
    return false;
}

int waitUntil(const RunRequest& request, const WaitTime& time, char* buffer) {
    printTime(request, time, buffer);
    HANDLE stopEvent = stoppingCatch();
    // A person watching sees the countdown; a pipe or a file gets nothing.
    CONSOLE_SCREEN_BUFFER_INFO screen{};
    const bool watched = GetConsoleScreenBufferInfo(consoleState.errorHandle, &screen) != FALSE;
    // The time printed stays in sight: the countdown takes the next line.
    if (watched && GetConsoleScreenBufferInfo(consoleState.outputHandle, &screen)) {
        consoleWriteText(consoleState.errorHandle, "\r\n");
    }
    int shown = 0;
    bool stopped = false;
    for (;;) {
        const long long left = time.instant - zoneUtcMilliseconds();
        if (left <= 0) break;
        if (watched) shown = showProgress(request, time, left, shown);
        const long long step = left < millisecondsPerMinute ? left : millisecondsPerMinute;
        if (waitStep(stopEvent, static_cast<DWORD>(step))) {
            stopped = true;
            break;
        }
    }
    if (shown > 0) clearProgress(shown);
    if (stopEvent != nullptr) stoppingRelease();
    if (!stopped) return 0;
    char name[runTextBufferSize];
    char clock[runTextBufferSize];
    eventName(request, name);
    clockText(request, time, clock);
    char problem[2 * runTextBufferSize];
    reportFormat(problem, sizeof problem - 1, "stopped before %s at %s", name, clock);
    sayWait(problem);
    return waitStoppedStatus;
}

}  // namespace

int waitDays(const RunRequest& request) { return request.next ? request.waitMostDays + 1 : 1; }

void waitStart(WaitRun& run) {
    run.now = zoneUtcMilliseconds();
    run.done = false;
    run.status = 0;
}

void waitDay(const RunRequest& request, const RunDay& day, int ahead, char* buffer, WaitRun& run) {
    char name[runTextBufferSize];
    char date[runTextBufferSize];
    char problem[2 * runTextBufferSize];
    eventName(request, name);
    WaitTime time{};
    run.done = true;
    if (!timeOfDay(request, day, time)) {
        if (request.next) {
            run.done = false;
            return;
        }
        reportDateText(date, day.date);
        if (day.sun.state[request.itemEvent] == NotReached) {
            // A contact of an eclipse that does not reach its phase, or no
            // eclipse found at all.
            const SunEventRow& item = sunEventRow(request.itemEvent);
            const char* body = item.body == BodySolarEclipse ? "solar" : "lunar";
            const int kind = sunEclipseKind(item.body);
            if (day.sun.state[kind] == Happens) {
                reportFormat(problem, sizeof problem - 1, "no %s: the next %s eclipse from %s is %s", name, body,
                             date, sunWordOf(day.sun, kind));
            } else {
                reportFormat(problem, sizeof problem - 1, "no %s: no %s eclipse is found after %s", name, body, date);
            }
            sayWait(problem);
            run.status = waitNoTimeStatus;
            return;
        }
        const bool above = day.sun.state[request.itemEvent] == StaysAbove;
        reportFormat(problem, sizeof problem - 1, "no %s on %s: the Sun stays %s its altitude all day", name,
                     date, above ? "above" : "below");
        sayWait(problem);
        run.status = waitNoTimeStatus;
        return;
    }
    if (time.instant >= run.now) {
        // Beyond the reach of /next the wait is no job for a scheduler.
        if (time.instant - run.now > request.waitMostDays * secondsPerDay * millisecondsPerSecond) {
            reportDateText(date, day.date);
            reportFormat(problem, sizeof problem - 1, "waits at most %u days, and %s is further",
                         static_cast<unsigned>(request.waitMostDays), date);
            sayWait(problem);
            run.status = runRefusedStatus;
            return;
        }
        run.status = waitUntil(request, time, buffer);
        return;
    }
    const long long late = run.now - time.instant;
    if (ahead == 0 && request.lateGiven && late <= request.lateMinutes * millisecondsPerMinute) {
        printTime(request, time, buffer);
        run.status = 0;
        return;
    }
    if (!request.next) {
        char clock[runTextBufferSize];
        char span[runTextBufferSize];
        clockText(request, time, clock);
        spanText(late, span);
        reportFormat(problem, sizeof problem - 1, "%s was at %s, %s ago", name, clock, span);
        sayWait(problem);
        run.status = waitMissedStatus;
        return;
    }
    run.done = false;
}

void waitEnd(const RunRequest& request, WaitRun& run) {
    if (run.done) return;
    char name[runTextBufferSize];
    char date[runTextBufferSize];
    char problem[2 * runTextBufferSize];
    eventName(request, name);
    reportDateText(date, request.date);
    reportFormat(problem, sizeof problem - 1, "no %s still to come in the %u days from %s", name,
                 static_cast<unsigned>(request.waitMostDays + 1), date);
    sayWait(problem);
    run.status = waitNoTimeStatus;
}
