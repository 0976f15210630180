// The run, in order: open the console, read the request (the environment,
// the command line, then what the system knows for what they left), compute
// each day asked for, print, give back the memory and restore the console.
#include "app/run.h"

#include "app/command_line.h"
#include "app/compute_day.h"
#include "app/decimal.h"
#include "app/refusal.h"
#include "app/wait.h"
#include "app/zone_of_date.h"
#include "calendar/time_units.h"
#include "console/console.h"
#include "report/calendar_file.h"
#include "report/day_table.h"
#include "report/full_report.h"
#include "report/json_output.h"
#include "report/line_format.h"
#include "report/local_time.h"
#include "report/single_item.h"
#include "report/year_picture.h"

#include <cmath>

namespace {

// The exit status of a strict run in which a write failed, and of a run
// without its text buffer.
constexpr int runWriteFailedStatus = 1;
// "/is:" when the Sun's phase is none of those named.
constexpr int runPhaseNotStatus = 1;
constexpr int runNoBufferStatus = -1;

// A value of 1 to 79 characters replaces the field; unset, empty, or 80
// characters or more (the platform then reports the size it would need)
// leave it alone.
void readEnvironmentDegrees(const char* name, char* buffer, double& field) {
    const DWORD length = GetEnvironmentVariableA(name, buffer, runEnvironmentLimit);
    if (length > 0 && length < runEnvironmentBufferSize) field = readDecimal(buffer);
}

void readEnvironment(RunRequest& request) {
    char* buffer = static_cast<char*>(LocalAlloc(LMEM_ZEROINIT, runEnvironmentBufferSize));
    if (buffer == nullptr) return;
    readEnvironmentDegrees("LATITUDE", buffer, request.latitude);
    readEnvironmentDegrees("LONGITUDE", buffer, request.longitude);
    LocalFree(buffer);
}

// The system's zone now and its bias, unless the command line gave the
// zone or the precise solver takes each date's. A failed query leaves no
// record to trust: no zone name, no bias.
void readSystemZone(RunRequest& request) {
    if (request.zoneGiven || request.precise) return;
    TIME_ZONE_INFORMATION zone{};
    ZoneState state = GetTimeZoneInformation(&zone);
    if (state == TIME_ZONE_ID_INVALID) {
        zone = TIME_ZONE_INFORMATION{};
        state = TIME_ZONE_ID_UNKNOWN;
    }
    request.zone = runSystemZone(zone, state, request.adjust);
}

// Today's local date for every field of the date the command line left:
// the named zone's today, a wait's on the zone it was given, else the
// system's.
void readToday(RunRequest& request) {
    if (request.dateGiven == runDateWhole) return;
    SYSTEMTIME today;
    if (request.zoneNamed) {
        zoneLocalNow(request.named, today);
    } else if (request.wait && request.zoneGiven) {
        zoneFixedNow(request.zone.minutes, today);
    } else {
        GetLocalTime(&today);
    }
    if (!(request.dateGiven & runDateYear)) request.date.year = today.wYear;
    if (!(request.dateGiven & runDateMonth)) request.date.month = today.wMonth;
    if (!(request.dateGiven & runDateDay)) request.date.day = today.wDay;
}

// The time of day now, for a question about the Sun at a moment that names
// none: the system's local time, the named zone's, or UTC on the zone the
// command line gave.
void readNow(RunRequest& request) {
    const bool asksMoment =
        request.isPhases != 0 || (runSelectsEvent(request) &&
                                  sunEventRow(request.itemEvent).rule == PreciseMoment);
    if (request.momentGiven || !asksMoment) return;
    SYSTEMTIME now;
    if (request.zoneNamed) {
        zoneLocalNow(request.named, now);
    } else if (request.zoneGiven) {
        GetSystemTime(&now);
    } else {
        GetLocalTime(&now);
    }
    double hours = now.wHour + static_cast<double>(now.wMinute) / minutesPerHour +
                   static_cast<double>(now.wSecond) / secondsPerHour;
    if (request.zoneGiven && !request.zoneNamed) {
        // Hours east of UTC, brought into the day; an absurd zone gives
        // some hour of it.
        const double east = -request.zone.minutes / minutesPerHour;
        hours = calendarHoursOfDay(hours + std::fmod(east, hoursPerDay));
        if (!(hours >= 0.0 && hours < hoursPerDay)) hours = 0.0;
    }
    request.momentGiven = 1;
    request.momentHours = hours;
}

// Read strictly, the date that today's fields completed must exist too
// ("2026-02" on the 30th does not).
bool strictDateRefused(const RunRequest& request) {
    const CivilDate& d = request.date;
    if (!request.readStrictly || calendarIsDate(d.year, d.month, d.day)) return false;
    char date[runTextBufferSize];
    reportDateText(date, d);
    char problem[runTextBufferSize];
    reportFormat(problem, reportLineWidth, "comes to %s, which is not a date of the calendar", date);
    appRefuse("the date", problem);
    return true;
}

// The request, read once: the environment, then the command line over it,
// then the system for what they left. False when the run ends at once,
// with `status`: the usage text printed, an argument refused.
bool readRequest(int argc, char** argv, RunRequest& request, int& status) {
    initRunRequest(request);
    readEnvironment(request);
    const CommandLineOutcome outcome =
        argc > 1 ? readCommandLine(argc, argv, request) : CommandLineOutcome::RunGoesOn;
    status = outcome == CommandLineOutcome::Refused ? runRefusedStatus : 0;
    // The usage text, the help and the version written under "/strict"
    // must have reached their reader, as any answer must.
    if (outcome == CommandLineOutcome::Answered && request.strict && consoleState.writeFailures != 0) {
        status = runWriteFailedStatus;
    }
    if (outcome != CommandLineOutcome::RunGoesOn) return false;
    // The answers for programs take the precise solver and each date's own
    // clock: a program cannot see the almanac model's errors.
    if (runWritesShape(request)) request.precise = 1;
    readToday(request);
    if (strictDateRefused(request)) {
        status = runRefusedStatus;
        return false;
    }
    readNow(request);
    readSystemZone(request);
    return true;
}

// The block that gathers the answers for programs: 8 KB, kept off the stack.
TextBlock answers;
// The lines of a picture, gathered as its columns are drawn.
PictureLines pictureLines;

// "/svg": a column for each day, or for every few days of a long span.
void printPicture(const RunRequest& request, int days) {
    TextBlock& out = answers;
    const int step = pictureStep(days);
    const int columns = (days + step - 1) / step;
    pictureLines.columns = 0;
    printPictureStart(request, days, out);
    for (int column = 0; column < columns && !out.failed; ++column) {
        const RunDay day = runComputeDay(request, calendarDateAfter(request.date, static_cast<long long>(column) * step));
        printPictureColumn(day, column, columns, pictureLines, out);
    }
    if (!out.failed) printPictureEnd(request, pictureLines, out);
    blockFlush(out);
}

// "/days:N": N days from the requested one, as JSON Lines, a calendar or a
// table, until a write fails. A calendar without "/days" is of one day.
void printDays(const RunRequest& request) {
    TextBlock& out = answers;
    const int days = request.days > 0 ? request.days : 1;
    if (request.svg) {
        printPicture(request, days);
        return;
    }
    if (request.ics) {
        printCalendarStart(request, out);
    } else if (!request.json) {
        printTableHeader(request, out);
    }
    for (int i = 0; i < days && !out.failed; ++i) {
        const RunDay day = runComputeDay(request, calendarDateAfter(request.date, i));
        if (request.ics) {
            printCalendarDay(request, day, out);
        } else if (request.json) {
            printJsonDay(request, day, out);
        } else {
            printTableRow(request, day, out);
        }
    }
    if (request.ics && !out.failed) printCalendarEnd(out);
    blockFlush(out);
}

// The words a person at a console gets before the report or the single
// item, on standard error; a batch file's files and pipes get none, so its
// bytes never change: each argument read otherwise than "/strict" reads
// it, and the times on standard time while the system is on daylight time.
void sayOnConsole(const RunRequest& request) {
    CONSOLE_SCREEN_BUFFER_INFO screen{};
    if (GetConsoleScreenBufferInfo(consoleState.errorHandle, &screen) == FALSE) return;
    commandLineWriteNotes();
    const bool systemZone = !request.zoneGiven && !request.precise;
    if (systemZone && !request.adjust && request.zone.state == TIME_ZONE_ID_DAYLIGHT) {
        appRefuse("times", "are on standard time; /adjust or /zone:NAME gives the clock's");
    }
}

// The answer, and the run's status unless a write fails: 0, or how a
// wait ended.
int printAnswer(const RunRequest& request, char* buffer) {
    answers.length = 0;
    answers.failed = false;
    if (request.wait) return waitForTime(request, buffer);
    if (request.isPhases != 0) {
        const RunDay day = runComputeDay(request, request.date);
        return (request.isPhases & (1u << day.sun.phase)) != 0 ? 0 : runPhaseNotStatus;
    }
    if (request.days > 0 || request.ics || request.svg) {
        printDays(request);
        return 0;
    }
    const RunDay day = runComputeDay(request, request.date);
    if (request.json) {
        printJsonDay(request, day, answers);
        blockFlush(answers);
    } else if (request.itemKind != ItemKind::None) {
        sayOnConsole(request);
        printSingleItem(request, day, buffer);
    } else {
        sayOnConsole(request);
        printFullReport(request, day, buffer);
    }
    return 0;
}

}  // namespace

int runDaymarks(int argc, char** argv) {
    consoleOpen();
    char* buffer = static_cast<char*>(LocalAlloc(LMEM_ZEROINIT, runTextBufferSize));
    int status = runNoBufferStatus;
    if (buffer != nullptr) {
        RunRequest request;
        if (readRequest(argc, argv, request, status)) {
            status = printAnswer(request, buffer);
            if (status == 0 && request.strict && consoleState.writeFailures != 0) status = runWriteFailedStatus;
        }
        LocalFree(buffer);
    }
    consoleClose();
    return status;
}
