// The run, in order: open the console, gather the defaults, read the
// command line, adjust the zone, compute the day's events, print, give back
// the memory and restore the console. One pass; nothing loops or retries.
#include "app/run.h"

#include "app/command_line.h"
#include "app/decimal.h"
#include "app/run_settings.h"
#include "console/console.h"
#include "report/full_report.h"
#include "report/single_item.h"
#include "solar/sun_events.h"

namespace {

constexpr double minutesPerHour = 60.0;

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

// A failed query leaves no record to trust: no zone name, no bias.
void readTimeZone(RunSettings& settings) {
    settings.zoneState = GetTimeZoneInformation(&settings.timeZone);
    if (settings.zoneState == TIME_ZONE_ID_INVALID) {
        settings.timeZone = TIME_ZONE_INFORMATION{};
        settings.zoneState = TIME_ZONE_ID_UNKNOWN;
    }
}

}  // namespace

int runDaymarks(int argc, char** argv) {
    RunSettings settings{};
    SunEvents events{};
    initRunSettings(settings);
    consoleOpen();

    char* buffer = static_cast<char*>(LocalAlloc(LMEM_ZEROINIT, runTextBufferSize));
    if (buffer == nullptr) {
        consoleClose();  // give back what the console layer holds
        return -1;
    }

    readTimeZone(settings);
    readEnvironment(settings);
    settings.zoneMinutes = settings.timeZone.Bias;
    GetLocalTime(&settings.date);

    if (argc > 1 && !readCommandLine(argc, argv, settings, events)) {
        LocalFree(buffer);
        consoleClose();
        return 0;
    }

    applyZoneAdjustment(settings);
    computeSunEvents(settings.latitude, settings.longitude,
                     -settings.zoneMinutes / minutesPerHour, settings.date, events);

    if (settings.itemKind != None) {
        printSingleItem(settings, events, buffer);
    } else {
        printFullReport(settings, events, buffer);
    }

    LocalFree(buffer);
    consoleClose();
    return 0;
}
