// The run, in order: open the console, read the request (the environment,
// the command line, then what the system knows for what they left), compute
// each day asked for, print, give back the memory and restore the console.
#include "app/run.h"

#include "app/answers.h"
#include "command/command_line.h"
#include "command/decimal.h"
#include "command/refusal.h"
#include "zone/zone_of_date.h"
#include "calendar/time_units.h"
#include "console/console.h"
#include "report/line_format.h"
#include "report/local_time.h"
#include "platform/argument_text.h"

#include <cmath>

namespace {

// The exit status of a strict run in which a write failed, and of a run
// without its text buffer.
constexpr int runWriteFailedStatus = 1;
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
// command line gave. JSON ignores a print option, that of a moment too: it
// gains a moment only with "/at:".
void readNow(RunRequest& request) {
    const bool asksMoment =
        request.isPhases != 0 || (runSelectsEvent(request) && request.json == 0 &&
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

// The words of the variable DAYMARKS, set once as a home ("/place:Lyon
// /precise"), before the command line's: split at blanks, a double quote
// keeping blanks until the next ("/place:\"Paris, Texas\"").
constexpr std::size_t variableRoom = 4096;
constexpr int mostVariableWords = 128;
constexpr int mostArguments = 4096;
struct Arguments {
    char text[variableRoom];
    char* words[mostArguments + mostVariableWords + 1];
    int count;
    int fromVariable;
};
Arguments arguments;

void splitVariable(Arguments& into) {
    into.fromVariable = 0;
    if (platformEnvironmentUtf8(commandLineVariable, into.text, sizeof into.text) == 0) return;
    char* from = into.text;
    char* to = into.text;
    while (*from != '\0' && into.fromVariable < mostVariableWords) {
        while (*from == ' ' || *from == '\t') ++from;
        if (*from == '\0') break;
        into.words[1 + into.fromVariable++] = to;
        bool quoted = false;
        while (*from != '\0' && (quoted || (*from != ' ' && *from != '\t'))) {
            if (*from == '"') {
                quoted = !quoted;
                ++from;
                continue;
            }
            *to++ = *from++;
        }
        if (*from != '\0') ++from;
        *to++ = '\0';
    }
}

}  // namespace

bool runReadRequest(int argc, char** argv, RunRequest& request, int& status) {
    initRunRequest(request);
    readEnvironment(request);
    // The variable's words first, then the command line's.
    splitVariable(arguments);
    arguments.words[0] = argc > 0 ? argv[0] : nullptr;
    arguments.count = 1 + arguments.fromVariable;
    for (int i = 1; i < argc && arguments.count < mostArguments + mostVariableWords; ++i) {
        arguments.words[arguments.count++] = argv[i];
    }
    arguments.words[arguments.count] = nullptr;
    const CommandLineOutcome outcome = arguments.count > 1
                                           ? readCommandLine(arguments.count, arguments.words, request,
                                                             arguments.fromVariable)
                                           : CommandLineOutcome::RunGoesOn;
    status = outcome == CommandLineOutcome::Refused ? runRefusedStatus : 0;
    // The usage text, the help and the version written under "/strict"
    // must have reached their reader, as any answer must.
    if (outcome == CommandLineOutcome::Answered && request.strict && consoleState.writeFailures != 0) {
        status = runWriteFailedStatus;
    }
    if (outcome != CommandLineOutcome::RunGoesOn) return false;
    if (answerRefused(request)) {
        status = runRefusedStatus;
        return false;
    }
    // The answers for programs take the precise solver and each date's own
    // clock (a program cannot see the almanac model's errors), and so does
    // every question the default model has no answer to.
    request.precise = answerTakesPrecise(request) ? 1 : 0;
    readToday(request);
    if (strictDateRefused(request) || answerCannotWrite(request)) {
        status = runRefusedStatus;
        return false;
    }
    readNow(request);
    readSystemZone(request);
    return true;
}

int runDaymarks(int argc, char** argv) {
    consoleOpen();
    char* buffer = static_cast<char*>(LocalAlloc(LMEM_ZEROINIT, runTextBufferSize));
    int status = runNoBufferStatus;
    if (buffer != nullptr) {
        RunRequest request;
        if (runReadRequest(argc, argv, request, status)) {
            status = answerWrite(request, buffer);
            if (status == 0 && request.strict && consoleState.writeFailures != 0) status = runWriteFailedStatus;
        }
        LocalFree(buffer);
    }
    consoleClose();
    return status;
}
