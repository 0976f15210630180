// The run, in order: open the console, gather the defaults, read the
// command line, adjust the zone, compute the day's events, print, give back
// the memory and restore the console. One pass; nothing loops or retries.
#include "app/run.h"

#include "app/command_line.h"
#include "app/decimal.h"
#include "app/zone_of_date.h"
#include "calendar/civil_days.h"
#include "settings/run_settings.h"
#include "console/console.h"
#include "report/day_table.h"
#include "report/full_report.h"
#include "report/json_output.h"
#include "report/line_format.h"
#include "report/single_item.h"
#include "solar/precise_events.h"
#include "solar/solar_constants.h"
#include "solar/sun_events.h"

#include <cmath>

namespace {

// The exit status of a run whose arguments were refused, and of a strict
// run in which a write failed.
constexpr int runRefusedStatus = 2;
constexpr int runWriteFailedStatus = 1;

// Under "/strict", the date that today's fields completed must exist too
// ("2026-02" on the 30th does not).
bool strictDateRefused(const RunSettings& settings) {
    const SYSTEMTIME& d = settings.date;
    if (!settings.strict || calendarIsDate(d.wYear, d.wMonth, d.wDay)) return false;
    char line[runTextBufferSize];
    reportFormat(line, reportLineWidth,
                 "DAYMARKS: the date comes to %04u-%02u-%02u, which is not a date of the calendar\r\n",
                 static_cast<unsigned>(d.wYear), static_cast<unsigned>(d.wMonth),
                 static_cast<unsigned>(d.wDay));
    consoleWriteText(consoleState.errorHandle, line);
    return true;
}

// A value of 1 to 79 characters replaces the field; unset, empty, or 80
// characters or more (the platform then reports the size it would need)
// leave it alone.
void readEnvironmentDegrees(const char* name, char* buffer, double& field) {
    const DWORD length = GetEnvironmentVariableA(name, buffer, runEnvironmentLimit);
    if (length > 0 && length < runEnvironmentBufferSize) field = readDecimal(buffer);
}

void readEnvironment(RunSettings& settings) {
    char* buffer = static_cast<char*>(LocalAlloc(LMEM_ZEROINIT, runEnvironmentBufferSize));
    if (buffer == nullptr) return;
    readEnvironmentDegrees("LATITUDE", buffer, settings.latitude);
    readEnvironmentDegrees("LONGITUDE", buffer, settings.longitude);
    LocalFree(buffer);
}

// The system's zone and its bias, unless the command line gave the zone.
// A failed query leaves no record to trust: no zone name, no bias.
void readTimeZone(RunSettings& settings) {
    if (settings.zoneGiven) return;
    settings.zoneState = GetTimeZoneInformation(&settings.timeZone);
    if (settings.zoneState == TIME_ZONE_ID_INVALID) {
        settings.timeZone = TIME_ZONE_INFORMATION{};
        settings.zoneState = TIME_ZONE_ID_UNKNOWN;
    }
    settings.zoneMinutes = settings.timeZone.Bias;
}

// Today's local date for every field of the date the command line left.
void readToday(RunSettings& settings) {
    if (settings.dateGiven == runDateWhole) return;
    SYSTEMTIME today;
    GetLocalTime(&today);
    SYSTEMTIME& date = settings.date;
    if (!(settings.dateGiven & runDateYear)) date.wYear = today.wYear;
    if (!(settings.dateGiven & runDateMonth)) date.wMonth = today.wMonth;
    if (!(settings.dateGiven & runDateDay)) date.wDay = today.wDay;
}

// The time of day now, for a question about the Sun at a moment that names
// none: the system's local time, or UTC on the zone the command line gave.
void readNow(RunSettings& settings) {
    const bool asksMoment =
        runSelectsEvent(settings) &&
        sunEventRow(static_cast<SunEventIndex>(settings.itemEvent)).rule == PreciseMoment;
    if (settings.momentGiven || !asksMoment) return;
    SYSTEMTIME now;
    if (settings.zoneGiven) {
        GetSystemTime(&now);
    } else {
        GetLocalTime(&now);
    }
    double hours = now.wHour + static_cast<double>(now.wMinute) / minutesPerHour +
                   static_cast<double>(now.wSecond) / secondsPerHour;
    if (settings.zoneGiven) {
        // Hours east of UTC, brought into the day; an absurd zone gives
        // some hour of it.
        const double east = -settings.zoneMinutes / minutesPerHour;
        hours = std::fmod(hours + std::fmod(east, hoursPerDay) + hoursPerDay, hoursPerDay);
        if (!(hours >= 0.0 && hours < hoursPerDay)) hours = 0.0;
    }
    settings.momentGiven = 1;
    settings.momentHours = hours;
}

// The day's events for the date in the settings: under "/precise" on that
// date's own clock, else on the zone already in the settings.
void computeDay(RunSettings& settings, SunDay& day) {
    const CivilDate date = {settings.date.wYear, settings.date.wMonth, settings.date.wDay};
    if (settings.precise) {
        readZoneOfDate(settings);
        PreciseAsk ask{};
        ask.customGiven = settings.customGiven;
        ask.customAltitude = settings.customAltitude;
        ask.horizonDip = preciseHorizonDip(settings.elevation);
        ask.momentGiven = settings.momentGiven;
        ask.momentHours = settings.momentHours;
        computePreciseSunEvents(settings.latitude, settings.longitude,
                                -settings.zoneMinutes / minutesPerHour, date, ask, day);
    } else {
        computeSunEvents(settings.latitude, settings.longitude,
                         -settings.zoneMinutes / minutesPerHour, date, day.events);
    }
}

// The block that gathers the answers for programs: 8 KB, kept off the stack.
TextBlock answers;

void printJson(const RunSettings& settings, const SunDay& day) {
    TextBlock& out = answers;
    const CivilDate date = {settings.date.wYear, settings.date.wMonth, settings.date.wDay};
    printJsonDay(settings, date, day, out);
    blockFlush(out);
}

// "/days:N": N days from the requested one, as JSON Lines or a table.
void printDays(RunSettings& settings) {
    TextBlock& out = answers;
    const CivilDate first = {settings.date.wYear, settings.date.wMonth, settings.date.wDay};
    if (!settings.json) printTableHeader(settings, out);
    for (int i = 0; i < settings.days; ++i) {
        const CivilDate date = calendarDateAfter(first, i);
        settings.date.wYear = static_cast<WORD>(date.year);
        settings.date.wMonth = static_cast<WORD>(date.month);
        settings.date.wDay = static_cast<WORD>(date.day);
        SunDay day{};
        computeDay(settings, day);
        if (settings.json) {
            printJsonDay(settings, date, day, out);
        } else {
            printTableRow(settings, date, day, out);
        }
    }
    blockFlush(out);
}

}  // namespace

int runDaymarks(int argc, char** argv) {
    RunSettings settings{};
    initRunSettings(settings);
    consoleOpen();

    char* buffer = static_cast<char*>(LocalAlloc(LMEM_ZEROINIT, runTextBufferSize));
    if (buffer == nullptr) {
        consoleClose();  // give back what the console layer holds
        return -1;
    }

    readEnvironment(settings);
    const CommandLineOutcome outcome =
        argc > 1 ? readCommandLine(argc, argv, settings) : RunGoesOn;
    if (outcome != RunGoesOn) {
        LocalFree(buffer);
        consoleClose();
        return outcome == ArgumentRefused ? runRefusedStatus : 0;
    }
    // Today's date and the system's zone fill in what the arguments left:
    // the same values as taken before them, without the cost when unused.
    readToday(settings);
    if (strictDateRefused(settings)) {
        LocalFree(buffer);
        consoleClose();
        return runRefusedStatus;
    }
    readNow(settings);
    if (!settings.precise) {
        readTimeZone(settings);
        applyZoneAdjustment(settings);
    }

    if (settings.days > 0) {
        printDays(settings);
    } else {
        SunDay day{};  // every event happens until the solver says otherwise
        computeDay(settings, day);
        if (settings.json) {
            printJson(settings, day);
        } else if (settings.itemKind != None) {
            printSingleItem(settings, day, buffer);
        } else {
            printFullReport(settings, day, buffer);
        }
    }

    LocalFree(buffer);
    consoleClose();
    return settings.strict && consoleState.writeFailures != 0 ? runWriteFailedStatus : 0;
}
